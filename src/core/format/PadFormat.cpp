#include "core/format/PadFormat.h"

#include "core/text/TextFile.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int V3 = int(PadVersion::V3);
constexpr int V4 = int(PadVersion::V4);
constexpr int Both = V3 | V4;

// The format's fields as its machine-readable descriptions give them: path
// and expression from the PAD 3.02 description and the PAD 4.0 one, both kept
// in tests/data/format/ (their sources in its README). A row holds for the versions whose
// description has that expression; fields whose expression is empty take any
// value and have no row. The French texts say what the expression asks for.
// clang-format off
const FormatField kFields[] = {
    {.path = "MASTER_PAD_VERSION_INFO/MASTER_PAD_VERSION", .versions = Both, .regex = R"re(^\d.\d+\Z)re", .expected = "la version du format, comme 1.15, 3.11 ou 4.0"},
    {.path = "MASTER_PAD_VERSION_INFO/MASTER_PAD_EDITOR", .versions = Both, .regex = R"re(^[^<\x09]{0,100}\Z)re", .expected = "de 0 à 100 caractères, sans « < » ni tabulation"},
    {.path = "MASTER_PAD_VERSION_INFO/MASTER_PAD_INFO", .versions = Both, .regex = R"re(^[^<\x09]{0,1000}\Z)re", .expected = "de 0 à 1000 caractères, sans « < » ni tabulation"},
    {.path = "MASTER_PAD_VERSION_INFO/CERTIFIED", .versions = V4, .regex = R"re(^[YyNn]\Z)re", .expected = "Y ou N"},
    {.path = "MASTER_PAD_VERSION_INFO/CERTIFICATE_ID", .versions = V4, .regex = R"re(^(crt\-[0-9A-Z]{12}|)\Z)re", .expected = "vide, ou « crt- » suivi de 12 chiffres ou majuscules"},
    {.path = "MASTER_PAD_VERSION_INFO/CERTIFICATE_LICENSE", .versions = V4, .regex = R"re(^(http\:\/\/repository\.appvisor\.com\/crt\-[0-9a-z]{12}|)\Z)re", .expected = "vide, ou http://repository.appvisor.com/crt- suivi de 12 chiffres ou minuscules"},
    {.path = "Company_Info/PublisherID", .versions = V4, .regex = R"re(^pid-[0-9a-z]{12}\Z)re", .expected = "« pid- » suivi de 12 chiffres ou minuscules"},
    {.path = "Company_Info/Company_Name", .versions = Both, .regex = R"re(^[^<\x09]{2,40}\Z)re", .expected = "de 2 à 40 caractères, sans « < » ni tabulation"},
    {.path = "Company_Info/Address_1", .versions = Both, .regex = R"re(^[a-zA-Z0-9\xbc-\xff .\-,#\/\x27]{0,40}\Z)re", .expected = "jusqu'à 40 lettres, chiffres, espaces et . - , # / '"},
    {.path = "Company_Info/Address_2", .versions = Both, .regex = R"re(^[a-zA-Z\xbc-\xff0-9 .\-,#\/\x27]{0,40}\Z)re", .expected = "jusqu'à 40 lettres, chiffres, espaces et . - , # / '"},
    {.path = "Company_Info/City_Town", .versions = Both, .regex = R"re(^[a-zA-Z\xbc-\xff0-9 .\-,#\/\x27]{2,40}\Z)re", .expected = "de 2 à 40 lettres, chiffres, espaces et . - , # / '"},
    {.path = "Company_Info/State_Province", .versions = Both, .regex = R"re(^[a-zA-Z\xbc-\xff0-9 .\-,\/]{0,30}\Z)re", .expected = "jusqu'à 30 lettres, chiffres, espaces et . - , /"},
    {.path = "Company_Info/Zip_Postal_Code", .versions = Both, .regex = R"re(^[^<\x09]{0,20}\Z)re", .expected = "jusqu'à 20 caractères, sans « < » ni tabulation"},
    {.path = "Company_Info/Country", .versions = Both, .regex = R"re(^[a-z A-Z\xbc-\xff\x27-]{2,40}\Z)re", .expected = "de 2 à 40 lettres, espaces, ' et -"},
    {.path = "Company_Info/Company_WebSite_URL", .versions = V3, .regex = R"re(^http:\/\/.{2,70}\Z)re", .expected = "http:// suivi de 2 à 70 caractères"},
    {.path = "Company_Info/Company_WebSite_URL", .versions = V4, .regex = R"re(^(http|https):\/\/.{2,120}\Z)re", .expected = "http:// ou https:// suivi de 2 à 120 caractères"},
    {.path = "Company_Info/Contact_Info/Author_First_Name", .versions = Both, .regex = R"re(^[^<\x09]{2,30}\Z)re", .expected = "de 2 à 30 caractères, sans « < » ni tabulation"},
    {.path = "Company_Info/Contact_Info/Author_Last_Name", .versions = Both, .regex = R"re(^[^<\x09]{2,30}\Z)re", .expected = "de 2 à 30 caractères, sans « < » ni tabulation"},
    {.path = "Company_Info/Contact_Info/Author_Email", .versions = V3, .regex = R"re(^.{2,30}\@.{2,20}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 20, un point, 2 à 20"},
    {.path = "Company_Info/Contact_Info/Author_Email", .versions = V4, .regex = R"re(^.{2,30}\@.{2,63}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 63, un point, 2 à 20"},
    {.path = "Company_Info/Contact_Info/Contact_First_Name", .versions = Both, .regex = R"re(^[^<\x09]{2,30}\Z)re", .expected = "de 2 à 30 caractères, sans « < » ni tabulation"},
    {.path = "Company_Info/Contact_Info/Contact_Last_Name", .versions = Both, .regex = R"re(^[^<\x09]{2,30}\Z)re", .expected = "de 2 à 30 caractères, sans « < » ni tabulation"},
    {.path = "Company_Info/Contact_Info/Contact_Email", .versions = V3, .regex = R"re(^.{2,30}\@.{2,20}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 20, un point, 2 à 20"},
    {.path = "Company_Info/Contact_Info/Contact_Email", .versions = V4, .regex = R"re(^.{2,30}\@.{2,63}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 63, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/Sales_Email", .versions = V3, .regex = R"re(^.{2,30}\@.{2,20}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 20, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/Sales_Email", .versions = V4, .regex = R"re(^.{2,30}\@.{2,63}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 63, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/Support_Email", .versions = V3, .regex = R"re(^.{2,30}\@.{2,20}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 20, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/Support_Email", .versions = V4, .regex = R"re(^.{2,30}\@.{2,63}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 63, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/General_Email", .versions = V3, .regex = R"re(^.{2,30}\@.{2,20}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 20, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/General_Email", .versions = V4, .regex = R"re(^.{2,30}\@.{2,63}\..{2,20}\Z)re", .expected = "une adresse nom@domaine.com : 2 à 30 caractères, @, 2 à 63, un point, 2 à 20"},
    {.path = "Company_Info/Support_Info/Sales_Phone", .versions = Both, .regex = R"re(^\+{0,2}(([0-9#*()-\/_] *){7,40})?\Z)re", .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / _ ; un ou deux + au début"},
    {.path = "Company_Info/Support_Info/Support_Phone", .versions = Both, .regex = R"re(^\+{0,2}(([0-9#*()-\/_] *){7,40})?\Z)re", .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / _ ; un ou deux + au début"},
    {.path = "Company_Info/Support_Info/General_Phone", .versions = Both, .regex = R"re(^\+{0,2}(([0-9#*()-\/_] *){7,40})?\Z)re", .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / _ ; un ou deux + au début"},
    {.path = "Company_Info/Support_Info/Fax_Phone", .versions = Both, .regex = R"re(^\+{0,2}(([0-9#*()-\/_] *){7,40})?\Z)re", .expected = "de 7 à 40 chiffres, espaces et # * ( ) - . / _ ; un ou deux + au début"},
    {.path = "Company_Info/GooglePlusPage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Company_Info/LinkedinPage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Company_Info/TwitterCompanyPage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Company_Info/FacebookCompanyPage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Company_Info/CompanyStorePage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Program_Info/AppID", .versions = V4, .regex = R"re(^app-[0-9a-z]{12}\Z)re", .expected = "« app- » suivi de 12 chiffres ou minuscules"},
    {.path = "Program_Info/Program_Name", .versions = Both, .regex = R"re(^[^<\x09]{1,40}\Z)re", .expected = "de 1 à 40 caractères, sans « < » ni tabulation"},
    {.path = "Program_Info/Program_Version", .versions = Both, .regex = R"re(^[a-zA-Z0-9_.\-]{1,15}\Z)re", .expected = "de 1 à 15 lettres, chiffres, points, tirets ou _"},
    {.path = "Program_Info/Program_Release_Month", .versions = Both, .regex = R"re(^(0[1-9]|1[0-2])\Z)re", .expected = "deux chiffres, de 01 à 12"},
    {.path = "Program_Info/Program_Release_Day", .versions = Both, .regex = R"re(^(0[1-9]|[12][0-9]|3[01])\Z)re", .expected = "deux chiffres, de 01 à 31"},
    {.path = "Program_Info/Program_Release_Year", .versions = Both, .regex = R"re(^(19|20|21)[0-9]{2}\Z)re", .expected = "quatre chiffres, de 1900 à 2199"},
    {.path = "Program_Info/Program_Cost_Dollars", .versions = Both, .regex = R"re(^([0-9]+(\.[0-9]{2})?)?\Z)re", .expected = "vide, ou un nombre avec un point et deux décimales"},
    {.path = "Program_Info/Program_Cost_Other_Code", .versions = Both, .regex = R"re(^(AED|AFN|ALL|AMD|ANG|AOA|ARS|AUD|AWG|AZM|BAM|BBD|BDT|BGN|BHD|BIF|BMD|BND|BOB|BRL|BSD|BTN|BWP|BYR|BZD|CAD|CDF|CHF|CLP|CNY|COP|COU|CRC|CSD|CZK|CUP|CVE|CYP|DJF|DKK|DOP|DZD|EEK|EGP|ERN|ETB|EUR|FJD|FKP|GBP|GEL|GHC|GIP|GMD|GNF|GTQ|GYD|HKD|HNL|HRK|HTG|HUF|IDR|ILS|INR|IQD|IRR|ISK|JMD|JOD|JPY|KES|KGS|KHR|KMF|KPW|KRW|KWD|KYD|KZT|LAK|LBP|LKR|LRD|LSL|LTL|LVL|LYD|MAD|MDL|MGA|MKD|MMK|MNT|MOP|MRO|MTL|MUR|MVR|MWK|MXN|MYR|MZN|NAD|NGN|NIO|NOK|NPR|NZD|OMR|PAB|PEN|PGK|PHP|PKR|PLN|PYG|QAR|RON|RUB|RWF|SAR|SBD|SCR|SDD|SEK|SGD|SHP|SIT|SKK|SLL|SOS|SRD|STD|SYP|SZL|THB|TJS|TMM|TND|TOP|TRY|TTD|TWD|TZS|UAH|UGX|USD|UYU|UZS|VEB|VND|VUV|WST|XAF|XCD|XOF|XPF|YER|ZAR|ZMK|ZWD)?\Z)re", .expected = "vide, ou un code de devise de la liste (EUR, USD...)"},
    {.path = "Program_Info/Program_Cost_Other", .versions = Both, .regex = R"re(^([0-9]+(\.[0-9]{2})?)?\Z)re", .expected = "vide, ou un nombre avec un point et deux décimales"},
    {.path = "Program_Info/Program_Type", .versions = Both, .regex = R"re(^(Shareware|Freeware|Adware|Demo|Commercial|Data Only)\Z)re", .expected = "Shareware, Freeware, Adware, Demo, Commercial ou Data Only"},
    {.path = "Program_Info/Program_Release_Status", .versions = Both, .regex = R"re(^(Major Update|Minor Update|New Release|Beta|Alpha|Media Only)\Z)re", .expected = "Major Update, Minor Update, New Release, Beta, Alpha ou Media Only"},
    {.path = "Program_Info/Program_Install_Support", .versions = Both, .regex = R"re(^(Install and Uninstall|Install Only|No Install Support|Uninstall Only)\Z)re", .expected = "Install and Uninstall, Install Only, No Install Support ou Uninstall Only"},
    {.path = "Program_Info/Program_OS_Support", .versions = V3, .regex = R"re(^((Win 3\.1x|Win95|Win98|WinME|WinNT 3\.x|WinNT 4\.x|WinXP|Windows2000|Windows2003|Windows Tablet PC Edition 2005|Windows Media Center Edition 2005|Windows Vista Starter|Windows Vista Home Basic|Windows Vista Home Premium|Windows Vista Business|Windows Vista Enterprise|Windows Vista Ultimate|Windows Vista Home Basic x64|Windows Vista Home Premium x64|Windows Vista Business x64|Windows Vista Enterprise x64|Windows Vista Ultimate x64|Windows CE|Windows Mobile 2003|Windows Mobile 2005|Unix|Linux|Linux Console|Linux Gnome|Linux GPL|Linux Open Source|MS-DOS|AS\/400|OS\/2|OS\/2 Warp|OS\/2 Warp 4|MAC 68k|Mac PPC|Mac OS 9|Mac OS X|Mac OS X 10\.1|Mac OS X 10\.2|Mac OS X 10\.3|Mac OS X 10\.4|Mac OS X 10\.5|Mac Other|Palm OS 1\.0|Palm OS 2\.0|Palm OS 2\.1|Palm OS 3\.0|Palm OS 3\.1|Palm OS 3\.2|Palm OS 4\.0|Palm OS 5\.0|Palm OS 6\.0|Pocket PC|RIM|Symbian|OpenVMS|Netware|BEOS|Java|Android|Handheld\/Mobile Other|Not Applicable)[, ]*)+\Z)re", .expected = "des systèmes de la liste, séparés par des virgules"},
    {.path = "Program_Info/Program_OS_Support", .versions = V4, .regex = R"re(^((Android|BlackBerry|Handheld\/Mobile Other|iPhone|iPad|iPod|iTouch|Java|Linux|Linux Console|Linux Gnome|Linux GPL|Linux Open Source|Mac OS X|Mac Other|MS-DOS|Netware|OpenVMS|Palm|Pocket PC|Symbian|Unix|Win2000|Win7 x32|Win7 x64|Win98|WinMobile|WinOther|WinServer|WinVista|WinVista x64|WinXP|Windows 8|Windows Phone 7|Windows Phone 8|Windows RT|Other|Not Applicable)[, ]*)+\Z)re", .expected = "des systèmes de la liste, séparés par des virgules"},
    {.path = "Program_Info/Program_Language", .versions = V3, .regex = R"re(^(Abkhazian|Afar|Afrikaans|Albanian|Amharic|Arabic|Armenian|Assamese|Aymara|Azerbaijani|Bashkir|Basque|Bengali|Bhutani|Bihari|Bislama|Breton|Bulgarian|Burmese|Byelorussian|Cambodian|Catalan|Chinese|ChineseSimplified|ChineseTraditional|Corsican|Croatian|Czech|Danish|Dutch|English|Esperanto|Estonian|Faeroese|Fiji|Finnish|French|Frisian|Gaelic|Galician|Georgian|German|Greek|Greenlandic|Guarani|Gujarati|Hausa|Hebrew|Hindi|Hungarian|Icelandic|Indonesian|Interlingua|Interlingue|Inupiak|Irish|Italian|Japanese|Javanese|Kannada|Kashmiri|Kazakh|Kinyarwanda|Kirghiz|Kirundi|Korean|Kurdish|Laothian|Latin|Latvian|Lingala|Lithuanian|Macedonian|Malagasy|Malay|Malayalam|Maltese|Maori|Marathi|Moldavian|Mongolian|Nauru|Nepali|Norwegian|Occitan|Oriya|Oromo|Other|Pashto|Persian|Polish|Portuguese|Punjabi|Quechua|Rhaeto-Romance|Romanian|Russian|Samoan|Sangro|Sanskrit|Serbian|Serbo-Croatian|Sesotho|Setswana|Shona|Sindhi|Singhalese|Siswati|Slovak|Slovenian|Somali|Spanish|Sudanese|Swahili|Swedish|Tagalog|Tajik|Tamil|Tatar|Tegulu|Thai|Tibetan|Tigrinya|Tonga|Tsonga|Turkish|Turkmen|Twi|Ukrainian|Urdu|Uzbek|Vietnamese|Volapuk|Welsh|Wolof|Xhosa|Yiddish|Yoruba|Zulu|,)+\Z)re", .expected = "des langues de la liste, séparées par des virgules sans espace"},
    {.path = "Program_Info/Program_Language", .versions = V4, .regex = R"re(^(Abkhazian|Afar|Afrikaans|Albanian|Amharic|Arabic|Armenian|Assamese|Aymara|Azerbaijani|Bashkir|Basque|Bengali|Bhutani|Bihari|Bislama|Breton|Bulgarian|Burmese|Byelorussian|Cambodian|Catalan|Chinese|ChineseSimplified|ChineseTraditional|Corsican|Croatian|Czech|Danish|Dutch|English|Esperanto|Estonian|Faeroese|Fiji|Finnish|French|Frisian|Gaelic|Galician|Georgian|German|Greek|Greenlandic|Guarani|Gujarati|Hausa|Hebrew|Hindi|Hungarian|Icelandic|Indonesian|Interlingua|Interlingue|Inupiak|Irish|Italian|Japanese|Javanese|Kannada|Kashmiri|Kazakh|Kinyarwanda|Kirghiz|Kirundi|Korean|Kurdish|Laothian|Latin|Latvian|Lingala|Lithuanian|Macedonian|Malagasy|Malay|Malayalam|Maltese|Maori|Marathi|Moldavian|Mongolian|Nauru|Nepali|Norwegian|Occitan|Oriya|Oromo|Other|Pashto|Persian|Polish|Portuguese|Punjabi|Quechua|Rhaeto-Romance|Romanian|Russian|Samoan|Sangro|Sanskrit|Serbian|Serbo-Croatian|Sesotho|Setswana|Shona|Sindhi|Singhalese|Siswati|Slovak|Slovenian|Somali|Spanish|Sudanese|Swahili|Swedish|Tagalog|Tajik|Tamil|Tatar|Telugu|Thai|Tibetan|Tigrinya|Tonga|Tsonga|Turkish|Turkmen|Twi|Ukrainian|Urdu|Uzbek|Vietnamese|Volapuk|Welsh|Wolof|Xhosa|Yiddish|Yoruba|Zulu|,)+\Z)re", .expected = "des langues de la liste, séparées par des virgules sans espace"},
    {.path = "Program_Info/File_Info/File_Size_Bytes", .versions = Both, .regex = R"re(^[0-9]{3,16}\Z)re", .expected = "de 3 à 16 chiffres"},
    {.path = "Program_Info/File_Info/File_Size_K", .versions = Both, .regex = R"re(^[0-9.]{1,12}\Z)re", .expected = "de 1 à 12 chiffres et points"},
    {.path = "Program_Info/File_Info/File_Size_MB", .versions = Both, .regex = R"re(^[0-9.]{1,8}\Z)re", .expected = "de 1 à 8 chiffres et points"},
    {.path = "Program_Info/Expire_Info/Has_Expire_Info", .versions = Both, .regex = R"re(^[YyNn]\Z)re", .expected = "Y ou N"},
    {.path = "Program_Info/Expire_Info/Expire_Count", .versions = Both, .regex = R"re(^[0-9]{0,15}\Z)re", .expected = "jusqu'à 15 chiffres"},
    {.path = "Program_Info/Expire_Info/Expire_Based_On", .versions = Both, .regex = R"re(^(Days|Uses|Either\/Or)?\Z)re", .expected = "vide, Days, Uses ou Either/Or"},
    {.path = "Program_Info/Expire_Info/Expire_Other_Info", .versions = Both, .regex = R"re(^[^<\x09]{0,100}\Z)re", .expected = "jusqu'à 100 caractères, sans « < » ni tabulation"},
    {.path = "Program_Info/Expire_Info/Expire_Month", .versions = Both, .regex = R"re(^(0[1-9]|1[0-2])?\Z)re", .expected = "vide, ou deux chiffres de 01 à 12"},
    {.path = "Program_Info/Expire_Info/Expire_Day", .versions = Both, .regex = R"re(^(0[1-9]|[12][0-9]|3[01])?\Z)re", .expected = "vide, ou deux chiffres de 01 à 31"},
    {.path = "Program_Info/Expire_Info/Expire_Year", .versions = Both, .regex = R"re(^((19|20|21)[0-9]{2})?\Z)re", .expected = "vide, ou quatre chiffres de 1900 à 2199"},
    {.path = "Program_Info/Program_Change_Info", .versions = Both, .regex = R"re(^[^<\x09]{0,300}\Z)re", .expected = "jusqu'à 300 caractères, sans « < » ni tabulation"},
    {.path = "Program_Info/Program_Category_Class", .versions = Both, .regex = R"re(^(Audio & Multimedia::Audio Encoders\/Decoders|Audio & Multimedia::Audio File Players|Audio & Multimedia::Audio File Recorders|Audio & Multimedia::CD Burners|Audio & Multimedia::CD Players|Audio & Multimedia::Multimedia Creation Tools|Audio & Multimedia::Music Composers|Audio & Multimedia::Other|Audio & Multimedia::Presentation Tools|Audio & Multimedia::Rippers & Converters|Audio & Multimedia::Speech|Audio & Multimedia::Video Tools|Business::Accounting & Finance|Business::Calculators & Converters|Business::Databases & Tools|Business::Helpdesk & Remote PC|Business::Inventory & Barcoding|Business::Investment Tools|Business::Math & Scientific Tools|Business::Office Suites & Tools|Business::Other|Business::PIMS & Calendars|Business::Project Management|Business::Vertical Market Apps|Communications::Chat & Instant Messaging|Communications::Dial Up & Connection Tools|Communications::E-Mail Clients|Communications::E-Mail List Management|Communications::Fax Tools|Communications::Newsgroup Clients|Communications::Other Comms Tools|Communications::Other E-Mail Tools|Communications::Pager Tools|Communications::Telephony|Communications::Web\/Video Cams|Desktop::Clocks & Alarms|Desktop::Cursors & Fonts|Desktop::Icons|Desktop::Other|Desktop::Screen Savers: Art|Desktop::Screen Savers: Cartoons|Desktop::Screen Savers: Nature|Desktop::Screen Savers: Other|Desktop::Screen Savers: People|Desktop::Screen Savers: Science|Desktop::Screen Savers: Seasonal|Desktop::Screen Savers: Vehicles|Desktop::Themes & Wallpaper|Development::Active X|Development::Basic, VB, VB DotNet|Development::C \/ C\+\+ \/ C\#|Development::Compilers & Interpreters|Development::Components & Libraries|Development::Debugging|Development::Delphi|Development::Help Tools|Development::Install & Setup|Development::Management & Distribution|Development::Other|Development::Source Editors|Education::Computer|Education::Dictionaries|Education::Geography|Education::Kids|Education::Languages|Education::Mathematics|Education::Other|Education::Reference Tools|Education::Science|Education::Teaching & Training Tools|Games & Entertainment::Action|Games & Entertainment::Adventure & Roleplay|Games & Entertainment::Arcade|Games & Entertainment::Board|Games & Entertainment::Card|Games & Entertainment::Casino & Gambling|Games & Entertainment::Kids|Games & Entertainment::Online Gaming|Games & Entertainment::Other|Games & Entertainment::Puzzle & Word Games|Games & Entertainment::Simulation|Games & Entertainment::Sports|Games & Entertainment::Strategy & War Games|Games & Entertainment::Tools & Editors|Graphic Apps::Animation Tools|Graphic Apps::CAD|Graphic Apps::Converters & Optimizers|Graphic Apps::Editors|Graphic Apps::Font Tools|Graphic Apps::Gallery & Cataloging Tools|Graphic Apps::Icon Tools|Graphic Apps::Other|Graphic Apps::Screen Capture|Graphic Apps::Viewers|Home & Hobby::Astrology\/Biorhythms\/Mystic|Home & Hobby::Astronomy|Home & Hobby::Cataloging|Home & Hobby::Food & Drink|Home & Hobby::Genealogy|Home & Hobby::Health & Nutrition|Home & Hobby::Other|Home & Hobby::Personal Finance|Home & Hobby::Personal Interest|Home & Hobby::Recreation|Home & Hobby::Religion|Network & Internet::Ad Blockers|Network & Internet::Browser Tools|Network & Internet::Browsers|Network & Internet::Download Managers|Network & Internet::File Sharing\/Peer to Peer|Network & Internet::FTP Clients|Network & Internet::Network Monitoring|Network & Internet::Other|Network & Internet::Remote Computing|Network & Internet::Search\/Lookup Tools|Network & Internet::Terminal & Telnet Clients|Network & Internet::Timers & Time Synch|Network & Internet::Trace & Ping Tools|Security & Privacy::Access Control|Security & Privacy::Anti-Spam & Anti-Spy Tools|Security & Privacy::Anti-Virus Tools|Security & Privacy::Covert Surveillance|Security & Privacy::Encryption Tools|Security & Privacy::Other|Security & Privacy::Password Managers|Servers::Firewall & Proxy Servers|Servers::FTP Servers|Servers::Mail Servers|Servers::News Servers|Servers::Other Server Applications|Servers::Telnet Servers|Servers::Web Servers|System Utilities::Automation Tools|System Utilities::Backup & Restore|System Utilities::Benchmarking|System Utilities::Clipboard Tools|System Utilities::File & Disk Management|System Utilities::File Compression|System Utilities::Launchers & Task Managers|System Utilities::Other|System Utilities::Printer|System Utilities::Registry Tools|System Utilities::Shell Tools|System Utilities::System Maintenance|System Utilities::Text\/Document Editors|Web Development::ASP & PHP|Web Development::E-Commerce|Web Development::Flash Tools|Web Development::HTML Tools|Web Development::Java & JavaScript|Web Development::Log Analysers|Web Development::Other|Web Development::Site Administration|Web Development::Wizards & Components|Web Development::XML\/CSS Tools)\Z)re", .expected = "une catégorie « Classe::Sous-classe » de la liste"},
    {.path = "Program_Info/Program_Specific_Category", .versions = Both, .regex = R"re(^(Audio|Business|Development Tools|Education|Games|Graphics|Home\/Hobby|Internet|Miscellaneous|Screen Savers|Utilities)?\Z)re", .expected = "vide, ou Audio, Business, Development Tools, Education, Games, Graphics, Home/Hobby, Internet, Miscellaneous, Screen Savers ou Utilities"},
    {.path = "Program_Info/Program_System_Requirements", .versions = Both, .regex = R"re(^[^<\x09]{0,100}\Z)re", .expected = "jusqu'à 100 caractères, sans « < » ni tabulation"},
    {.path = "Program_Info/FacebookProductPage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Program_Info/GooglePlusProductPage", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Program_Descriptions/English/Keywords", .versions = Both, .regex = R"re(^[^<\x09]{0,250}\Z)re", .expected = "jusqu'à 250 caractères, sans « < » ni tabulation"},
    {.path = "Program_Descriptions/English/Char_Desc_45", .versions = Both, .regex = R"re(^[^<\x09\x0a\x0d]{0,45}\Z)re", .expected = "une ligne de 45 caractères au plus, sans « < » ni tabulation"},
    {.path = "Program_Descriptions/English/Char_Desc_80", .versions = Both, .regex = R"re(^[^<\x09\x0a\x0d]{0,80}\Z)re", .expected = "une ligne de 80 caractères au plus, sans « < » ni tabulation"},
    {.path = "Program_Descriptions/English/Char_Desc_250", .versions = Both, .regex = R"re(^[^<\x09\x0a\x0d]{0,250}\Z)re", .expected = "une ligne de 250 caractères au plus, sans « < » ni tabulation"},
    {.path = "Program_Descriptions/English/Char_Desc_450", .versions = Both, .regex = R"re(^[^<\x09\x0a\x0d]{0,450}\Z)re", .expected = "une ligne de 450 caractères au plus, sans « < » ni tabulation"},
    {.path = "Program_Descriptions/English/Char_Desc_2000", .versions = Both, .regex = R"re(^[^<]{0,2000}\Z)re", .expected = "jusqu'à 2000 caractères, sans « < »"},
    {.path = "Web_Info/Application_URLs/Application_Info_URL", .versions = V3, .regex = R"re(^http:\/\/.{2,120}\Z)re", .expected = "http:// suivi de 2 à 120 caractères"},
    {.path = "Web_Info/Application_URLs/Application_Info_URL", .versions = V4, .regex = R"re(^(http|https):\/\/.{2,120}\Z)re", .expected = "http:// ou https:// suivi de 2 à 120 caractères"},
    {.path = "Web_Info/Application_URLs/Application_Order_URL", .versions = Both, .regex = R"re(^((http|https):\/\/.{2,120})?\Z)re", .expected = "vide, ou http:// ou https:// suivi de 2 à 120 caractères"},
    {.path = "Web_Info/Application_URLs/Application_Screenshot_URL", .versions = V3, .regex = R"re(^http:\/\/.{2,120}\.(gif|jpg|png)\Z)re", .expected = "http:// suivi de 2 à 120 caractères, finissant par .gif, .jpg ou .png"},
    {.path = "Web_Info/Application_URLs/Application_Screenshot_URL", .versions = V4, .regex = R"re(^(http|https):\/\/.{2,120}\.(gif|jpg|png)\Z)re", .expected = "http:// ou https:// suivi de 2 à 120 caractères, finissant par .gif, .jpg ou .png"},
    {.path = "Web_Info/Application_URLs/Application_Icon_URL", .versions = V3, .regex = R"re(^http:\/\/.{2,120}\.(gif|jpg|png)\Z)re", .expected = "http:// suivi de 2 à 120 caractères, finissant par .gif, .jpg ou .png"},
    {.path = "Web_Info/Application_URLs/Application_Icon_URL", .versions = V4, .regex = R"re(^(http|https):\/\/.{2,120}\.(gif|jpg|png)\Z)re", .expected = "http:// ou https:// suivi de 2 à 120 caractères, finissant par .gif, .jpg ou .png"},
    {.path = "Web_Info/Application_URLs/Application_XML_File_URL", .versions = V3, .regex = R"re(^http:\/\/.{2,120}\.(xml|cgi|php|asp)\Z)re", .expected = "http:// suivi de 2 à 120 caractères, finissant par .xml, .cgi, .php ou .asp"},
    {.path = "Web_Info/Application_URLs/Application_XML_File_URL", .versions = V4, .regex = R"re(^(http|https):\/\/.{2,120}\.(xml|cgi|php|asp)\Z)re", .expected = "http:// ou https:// suivi de 2 à 120 caractères, finissant par .xml, .cgi, .php ou .asp"},
    {.path = "Web_Info/Download_URLs/Primary_Download_URL", .versions = V3, .regex = R"re(^(http|ftp):\/\/.{2,120}\.(apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip)\Z)re", .expected = "http:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Primary_Download_URL", .versions = V4, .regex = R"re(^(http|https|ftp):\/\/.{2,120}\.(air|apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip)\Z)re", .expected = "http://, https:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Secondary_Download_URL", .versions = V3, .regex = R"re(^((http|ftp):\/\/.{2,120}\.(apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip))?\Z)re", .expected = "http:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Secondary_Download_URL", .versions = V4, .regex = R"re(^((http|https|ftp):\/\/.{2,120}\.(air|apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip))?\Z)re", .expected = "http://, https:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Additional_Download_URL_1", .versions = V3, .regex = R"re(^((http|ftp):\/\/.{2,120}\.(apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip))?\Z)re", .expected = "http:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Additional_Download_URL_1", .versions = V4, .regex = R"re(^((http|https|ftp):\/\/.{2,120}\.(air|apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip))?\Z)re", .expected = "http://, https:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Additional_Download_URL_2", .versions = V3, .regex = R"re(^((http|ftp):\/\/.{2,120}\.(apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip))?\Z)re", .expected = "http:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Download_URLs/Additional_Download_URL_2", .versions = V4, .regex = R"re(^((http|https|ftp):\/\/.{2,120}\.(air|apk|app|bin|com|exe|dmg|hqx|gz|gzip|jar|msi|rar|sea|sh|sis|sit|sitx|tar|taz|tgx|tgz|uu|z|zip))?\Z)re", .expected = "http://, https:// ou ftp:// suivi de 2 à 120 caractères, finissant par l'extension du fichier (.zip, .exe, .msi...)"},
    {.path = "Web_Info/Application_URLs/Video_Link_1_URL", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Web_Info/Application_URLs/Video_Link_2_URL", .versions = V4, .regex = R"re(^((http|https):\/\/.{4,120}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 4 à 120 caractères"},
    {.path = "Permissions/Distribution_Permissions", .versions = Both, .regex = R"re(^[^<]{0,2000}\Z)re", .expected = "jusqu'à 2000 caractères, sans « < »"},
    {.path = "Permissions/EULA", .versions = Both, .regex = R"re(^[^<]{0,20000}\Z)re", .expected = "jusqu'à 20000 caractères, sans « < »"},
    {.path = "Press_Release/Keywords", .versions = V4, .regex = R"re(^[^<\x09\x0a\x0d]{0,250}\Z)re", .expected = "une ligne de 250 caractères au plus, sans « < » ni tabulation"},
    {.path = "Press_Release/Headline", .versions = V4, .regex = R"re(^([^<\x09\x0a\x0d]{20,100}|)\Z)re", .expected = "vide, ou une ligne de 20 à 100 caractères, sans « < » ni tabulation"},
    {.path = "Press_Release/Summary", .versions = V4, .regex = R"re(^([^<\x09\x0a\x0d]{20,250}|)\Z)re", .expected = "vide, ou une ligne de 20 à 250 caractères, sans « < » ni tabulation"},
    {.path = "Press_Release/Press_Release", .versions = V4, .regex = R"re(^[^<\x09\x0a\x0d]{0,3000}\Z)re", .expected = "une ligne de 3000 caractères au plus, sans « < » ni tabulation"},
    {.path = "Press_Release/Press_Release_Plain", .versions = V4, .regex = R"re(^[^<\x09\x0a\x0d]{0,3000}\Z)re", .expected = "une ligne de 3000 caractères au plus, sans « < » ni tabulation"},
    {.path = "Press_Release/Related_URL", .versions = V4, .regex = R"re(^((http|https):\/\/.{0,100}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 100 caractères au plus"},
    {.path = "NewsFeed/NewsFeed_Feed_URL", .versions = V4, .regex = R"re(^((http|https):\/\/.{0,100}|)\Z)re", .expected = "vide, ou http:// ou https:// suivi de 100 caractères au plus"},
    {.path = "NewsFeed/NewsFeed_Type", .versions = V4, .regex = R"re(^(RSS 0\.90|RSS 0\.91|RSS 0\.92|RSS 0\.93|RSS 0\.94|RSS 1\.0|RSS 2\.0|Atom 0\.3|Atom 1\.0|)\Z)re", .expected = "vide, RSS 0.90 à 0.94, RSS 1.0, RSS 2.0, Atom 0.3 ou Atom 1.0"},
    {.path = "NewsFeed/NewsFeed_Title", .versions = V4, .regex = R"re(^[^<\x09\x0a\x0d]{0,60}\Z)re", .expected = "une ligne de 60 caractères au plus, sans « < » ni tabulation"},
    {.path = "NewsFeed/NewsFeed_Keywords", .versions = V4, .regex = R"re(^[^<\x09]{0,250}\Z)re", .expected = "jusqu'à 250 caractères, sans « < » ni tabulation"},
    {.path = "NewsFeed/NewsFeed_Description_70", .versions = V4, .regex = R"re(^[^<\x09\x0a\x0d]{0,70}\Z)re", .expected = "une ligne de 70 caractères au plus, sans « < » ni tabulation"},
    {.path = "NewsFeed/NewsFeed_Description_250", .versions = V4, .regex = R"re(^[^<\x09\x0a\x0d]{0,250}\Z)re", .expected = "une ligne de 250 caractères au plus, sans « < » ni tabulation"},
    {.path = "ASP/ASP_Member", .versions = V4, .regex = R"re(^[YyNn]\Z)re", .expected = "Y ou N"},

};
// clang-format on

QString unescaped(QStringView text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

/// The names of a list field's expression: the alternatives of the group
/// around its first "|", when the expression is that group alone, made
/// optional or repeated ("^(Days|Uses|Either\/Or)?\Z", "^((Linux|Unix)[, ]*)+\Z").
QStringList alternatives(QStringView regex)
{
    static const QStringList shapes = {QStringLiteral("^()\\Z"), QStringLiteral("^()?\\Z"), QStringLiteral("^()+\\Z"),
                                       QStringLiteral("^(()[, ]*)+\\Z")};
    const qsizetype bar = regex.indexOf(u'|');
    const qsizetype open = bar < 0 ? -1 : regex.lastIndexOf(u'(', bar);
    if (open < 0)
        return {};
    QStringList items;
    qsizetype start = open + 1;
    qsizetype close = -1;
    for (qsizetype i = start; i < regex.size() && close < 0; ++i) {
        if (regex[i] == u'\\') {
            ++i;
        } else if (regex[i] == u'[' || regex[i] == u'{' || regex[i] == u'(') {
            return {}; // a pattern, not a name
        } else if (regex[i] == u'|' || regex[i] == u')') {
            const QString item = unescaped(regex.sliced(start, i - start));
            // The language list also lets a bare comma through; an empty item makes the list optional.
            if (!item.isEmpty() && item != u",")
                items << item;
            start = i + 1;
            if (regex[i] == u')')
                close = i;
        }
    }
    if (close < 0 || !shapes.contains(regex.first(open + 1).toString() + regex.sliced(close).toString()))
        return {};
    return items;
}

qsizetype indexOf(const FormatField &field) { return &field - kFields; }

/// The expressions of text fields, "^[^<\x09]{2,40}\Z": characters but a few, counted. A long description or
/// licence is told at the speed of a search for those few characters, with the expression's verdict.
struct PlainText {
    QString refused;
    int least;
    int most;

    bool accepts(QStringView value) const
    {
        for (const QChar c : refused) {
            if (value.contains(c))
                return false;
        }
        // Characters as the expression counts them: a pair of surrogates is one.
        qsizetype count = value.size();
        for (qsizetype i = 1; i < value.size(); ++i)
            count -= value[i].isLowSurrogate() && value[i - 1].isHighSurrogate() ? 1 : 0;
        return count >= least && count <= most;
    }
};

std::optional<PlainText> plainText(const QString &regex)
{
    static const QRegularExpression shape(
        QStringLiteral("^\\^\\[\\^((?:<|\\\\x[0-9a-f]{2})+)\\]\\{(\\d+),(\\d+)\\}\\\\Z$"));
    const QRegularExpressionMatch match = shape.match(regex);
    if (!match.hasMatch())
        return std::nullopt;
    PlainText text{QString(), match.captured(2).toInt(), match.captured(3).toInt()};
    const QString set = match.captured(1);
    for (qsizetype i = 0; i < set.size(); ++i) {
        if (set[i] == u'\\') {
            text.refused += QChar(set.mid(i + 2, 2).toUShort(nullptr, 16));
            i += 3;
        } else {
            text.refused += set[i];
        }
    }
    return text;
}

const char *const kDescriptionFields[] = {"Keywords",      "Char_Desc_45",  "Char_Desc_80",
                                          "Char_Desc_250", "Char_Desc_450", "Char_Desc_2000"};

} // namespace

namespace PadFormat {

PadVersion versionOf(QStringView masterPadVersion)
{
    return trimmedView(masterPadVersion).startsWith(u'4') ? PadVersion::V4 : PadVersion::V3;
}

std::span<const FormatField> fields() { return kFields; }

const FormatField *find(QStringView path, PadVersion version)
{
    for (const FormatField &field : kFields) {
        if ((field.versions & int(version)) && QLatin1StringView(field.path) == path)
            return &field;
    }
    return nullptr;
}

const QRegularExpression &expression(const FormatField &field)
{
    // Compiled when first matched, once for the program's life.
    static const std::vector<QRegularExpression> expressions = [] {
        std::vector<QRegularExpression> all;
        for (const FormatField &each : kFields)
            all.emplace_back(QString::fromUtf8(each.regex));
        return all;
    }();
    return expressions[size_t(indexOf(field))];
}

bool accepts(const FormatField &field, const QString &value)
{
    static const std::vector<std::optional<PlainText>> plain = [] {
        std::vector<std::optional<PlainText>> all;
        for (const FormatField &each : kFields)
            all.push_back(plainText(QString::fromUtf8(each.regex)));
        return all;
    }();
    if (const std::optional<PlainText> &text = plain[size_t(indexOf(field))])
        return text->accepts(value);
    return expression(field).match(value).hasMatch();
}

const QStringList &values(const FormatField &field)
{
    static const std::vector<QStringList> lists = [] {
        std::vector<QStringList> all;
        for (const FormatField &each : kFields) {
            all.push_back(alternatives(QString::fromUtf8(each.regex)));
        }
        return all;
    }();
    return lists[size_t(indexOf(field))];
}

std::span<const char *const> descriptionFields() { return kDescriptionFields; }

bool isDescriptionField(QStringView name)
{
    return std::any_of(std::begin(kDescriptionFields), std::end(kDescriptionFields),
                       [&](const char *field) { return QLatin1StringView(field) == name; });
}

QString shortName(QStringView path)
{
    const qsizetype last = path.lastIndexOf(u'/');
    const QStringView name = path.sliced(last + 1);
    if (last <= 0 || !isDescriptionField(name))
        return name.toString();
    return path.sliced(path.lastIndexOf(u'/', last - 1) + 1).toString();
}

QString englishPath(QStringView path)
{
    const QLatin1StringView descriptions("Program_Descriptions/");
    if (!path.startsWith(descriptions))
        return path.toString();
    const qsizetype slash = path.indexOf(u'/', descriptions.size());
    return descriptions + QLatin1StringView("English") + path.sliced(slash).toString();
}

} // namespace PadFormat
