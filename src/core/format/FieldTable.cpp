#include "core/format/FieldTable.h"

#include "core/format/PadValueLists.h"

#include <string_view>
#include <unordered_map>

namespace {

using enum FieldKind;
constexpr SheetPart Pub = SheetPart::Publisher;
constexpr SheetPart Prog = SheetPart::Program;
constexpr ChangeReport OnPub = ChangeReport::Publisher;
constexpr ChangeReport OnProg = ChangeReport::Program;
constexpr ChangeReport OnDescr = ChangeReport::Description;
constexpr ChangeReport Silent = ChangeReport::None;
constexpr const char *CheckHint = "Vérifier lien";

// Help contexts 71 to 78: the sheet's own (7) page by page.
const PageDef kMainPages[] = {
    {"TabSheet1", "Infos Editeur", 71}, {"TabSheet2", "Infos Logiciel", 72}, {"TabSheet3", "Descriptions", 73},
    {"TabSheet4", "Infos Web", 74},     {"TabSheet5", "Autorisations", 75},  {"TabSheet6", "AFAS", 76},
    {"TabSheet9", "Extensions", 77},    {"TabSheet10", "Source", 78},
};

const PageDef kDescriptionPages[] = {{"TabSheet7", "Français"}, {"TabSheet8", "Anglais"}};

const BlockDef kBlocks[] = {
    {"TabSheet1", "adresse", nullptr, nullptr, 0, 0},
    {"TabSheet1", "auteur", "Infos Auteur", nullptr, 0, 1},
    {"TabSheet1", "support-email", "Support", "Email -----------------------", 1, 0, 1, 2},
    {"TabSheet1", "support-phone", "Support", "Téléphone -----------------------", 1, 0, 1, 2},
    {"TabSheet2", "produit", nullptr, nullptr, 0, 0, 2, 1},
    {"TabSheet2", "archive", "Infos archive", nullptr, 0, 1},
    {"TabSheet2", "limites", "Limitations", nullptr, 1, 1},
    {"TabSheet2", "bas", nullptr, nullptr, 2, 0, 1, 2},
    {"TabSheet7", "fr", nullptr, nullptr, 0, 0},
    {"TabSheet8", "en", nullptr, nullptr, 0, 0},
    {"TabSheet4", "general", "Infos URL Générales", nullptr, 0, 0},
    {"TabSheet4", "telechargement", "Infos URL Téléchargement", nullptr, 1, 0},
    {"TabSheet5", "autorisations", nullptr, nullptr, 0, 0},
    {"TabSheet6", "adhesions", nullptr, nullptr, 1, 0, 1, 2},
    {"TabSheet9", "extensions", nullptr, nullptr, 0, 0},
    {"TabSheet10", "source", nullptr, nullptr, 0, 0},
};

// clang-format off
const FieldDef kFields[] = {
    // "Infos Editeur": the publisher part.
    {.name = "Edit1", .page = "TabSheet1", .block = "adresse", .label = "Société", .kind = Edit, .limit = 0, .element = "Company_Name", .part = Pub, .report = OnPub},
    {.name = "Edit2", .page = "TabSheet1", .block = "adresse", .label = "Adresse1", .kind = Edit, .limit = 0, .element = "Address_1", .part = Pub, .report = OnPub},
    {.name = "Edit3", .page = "TabSheet1", .block = "adresse", .label = "Adresse2", .kind = Edit, .limit = 0, .element = "Address_2", .part = Pub, .report = OnPub},
    {.name = "Edit4", .page = "TabSheet1", .block = "adresse", .label = "C.P.", .kind = Edit, .limit = 0, .element = "Zip_Postal_Code", .part = Pub, .report = OnPub, .widthChars = 8},
    {.name = "Edit63", .page = "TabSheet1", .block = "adresse", .label = "Etat", .kind = Edit, .limit = 0, .element = "State_Province", .part = Pub, .report = OnPub, .sameRow = true},
    {.name = "Edit5", .page = "TabSheet1", .block = "adresse", .label = "Ville", .kind = Edit, .limit = 0, .element = "City_Town", .part = Pub, .report = OnPub},
    {.name = "Edit6", .page = "TabSheet1", .block = "adresse", .label = "Pays", .kind = Edit, .limit = 0, .element = "Country", .part = Pub, .report = OnPub},
    {.name = "Edit7", .page = "TabSheet1", .block = "adresse", .label = "Site Web", .kind = Edit, .limit = 0, .element = "Company_WebSite_URL", .part = Pub, .report = OnPub, .button = "SpeedButton4", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit69", .page = "TabSheet1", .block = "adresse", .label = "ID éditeur", .kind = Edit, .limit = 0, .element = "PublisherID", .part = Pub, .report = OnPub, .accessibleName = "ID éditeur (PAD 4.0)", .since = "4.0"},
    {.name = "Edit8", .page = "TabSheet1", .block = "auteur", .label = "Nom", .kind = Edit, .limit = 0, .element = "Author_Last_Name", .part = Pub, .report = OnPub, .accessibleName = "Auteur, nom"},
    {.name = "Edit9", .page = "TabSheet1", .block = "auteur", .label = "Prénom", .kind = Edit, .limit = 0, .element = "Author_First_Name", .part = Pub, .report = OnPub, .accessibleName = "Auteur, prénom"},
    {.name = "Edit10", .page = "TabSheet1", .block = "auteur", .label = "Email", .kind = Edit, .limit = 0, .element = "Author_Email", .part = Pub, .report = OnPub, .accessibleName = "Auteur, email"},
    {.name = "Edit25", .page = "TabSheet1", .block = "auteur", .label = "Nom", .kind = Edit, .limit = 0, .element = "Contact_Last_Name", .part = Pub, .report = OnPub, .heading = "Contact", .accessibleName = "Contact, nom"},
    {.name = "Edit56", .page = "TabSheet1", .block = "auteur", .label = "Prénom", .kind = Edit, .limit = 0, .element = "Contact_First_Name", .part = Pub, .report = OnPub, .accessibleName = "Contact, prénom"},
    {.name = "Edit57", .page = "TabSheet1", .block = "auteur", .label = "Email", .kind = Edit, .limit = 0, .element = "Contact_Email", .part = Pub, .report = OnPub, .accessibleName = "Contact, email"},
    {.name = "Edit11", .page = "TabSheet1", .block = "support-email", .label = "Vendeur", .kind = Edit, .limit = 0, .element = "Sales_Email", .part = Pub, .report = OnPub, .accessibleName = "Email vendeur"},
    {.name = "Edit12", .page = "TabSheet1", .block = "support-email", .label = "Support", .kind = Edit, .limit = 0, .element = "Support_Email", .part = Pub, .report = OnPub, .accessibleName = "Email support"},
    {.name = "Edit13", .page = "TabSheet1", .block = "support-email", .label = "Général", .kind = Edit, .limit = 0, .element = "General_Email", .part = Pub, .report = OnPub, .accessibleName = "Email général"},
    {.name = "Edit14", .page = "TabSheet1", .block = "support-phone", .label = "Vendeur", .kind = Edit, .limit = 0, .element = "Sales_Phone", .part = Pub, .report = OnPub, .accessibleName = "Téléphone vendeur"},
    {.name = "Edit15", .page = "TabSheet1", .block = "support-phone", .label = "Support", .kind = Edit, .limit = 0, .element = "Support_Phone", .part = Pub, .report = OnPub, .accessibleName = "Téléphone support"},
    {.name = "Edit16", .page = "TabSheet1", .block = "support-phone", .label = "Général", .kind = Edit, .limit = 0, .element = "General_Phone", .part = Pub, .report = OnPub, .accessibleName = "Téléphone général"},
    {.name = "Edit58", .page = "TabSheet1", .block = "support-phone", .label = "Fax", .kind = Edit, .limit = 0, .element = "Fax_Phone", .part = Pub, .report = OnPub},

    // "Infos Logiciel".
    {.name = "Edit17", .page = "TabSheet2", .block = "produit", .label = "Nom prog", .kind = Edit, .limit = 0, .element = "Program_Name", .part = Prog, .report = OnProg},
    {.name = "Edit18", .page = "TabSheet2", .block = "produit", .label = "Version", .kind = Edit, .limit = 0, .element = "Program_Version", .part = Prog, .report = OnProg},
    {.name = "Edit19", .page = "TabSheet2", .block = "produit", .label = "J", .kind = Edit, .limit = 2, .element = "Program_Release_Day", .part = Prog, .report = OnProg, .rowLabel = "Date version", .widthChars = 3, .accessibleName = "Date version, jour"},
    {.name = "Edit20", .page = "TabSheet2", .block = "produit", .label = "M", .kind = Edit, .limit = 2, .element = "Program_Release_Month", .part = Prog, .report = OnProg, .sameRow = true, .widthChars = 3, .accessibleName = "Date version, mois"},
    {.name = "Edit21", .page = "TabSheet2", .block = "produit", .label = "A", .kind = Edit, .limit = 4, .element = "Program_Release_Year", .part = Prog, .report = OnProg, .sameRow = true, .widthChars = 5, .accessibleName = "Date version, année"},
    {.name = "ComboBox1", .page = "TabSheet2", .block = "produit", .label = "Type", .kind = Combo, .limit = 0, .element = "Program_Type", .part = Prog, .report = OnProg},
    {.name = "ComboBox2", .page = "TabSheet2", .block = "produit", .label = "Type MAJ", .kind = Combo, .limit = 0, .element = "Program_Release_Status", .part = Prog, .report = OnProg},
    {.name = "Edit22", .page = "TabSheet2", .block = "produit", .label = "Prix ($US)", .kind = Edit, .limit = 0, .element = "Program_Cost_Dollars", .part = Prog, .report = OnProg},
    {.name = "ComboBox3", .page = "TabSheet2", .block = "produit", .label = "Prix (Autre)", .kind = Combo, .limit = 0, .element = "Program_Cost_Other_Code", .part = Prog, .report = OnProg, .widthChars = 7, .accessibleName = "Prix (Autre), devise"},
    {.name = "Edit23", .page = "TabSheet2", .block = "produit", .label = nullptr, .kind = Edit, .limit = 0, .element = "Program_Cost_Other", .part = Prog, .report = OnProg, .sameRow = true, .accessibleName = "Prix (Autre), montant"},
    {.name = "ComboBox4", .page = "TabSheet2", .block = "produit", .label = "Installation", .kind = Combo, .limit = 0, .element = "Program_Install_Support", .part = Prog, .report = OnProg},
    {.name = "Edit24", .page = "TabSheet2", .block = "produit", .label = "O.S.", .kind = Edit, .limit = 0, .element = "Program_OS_Support", .part = Prog, .report = OnProg, .button = "SpeedButton3", .buttonKind = ButtonKind::Ellipsis, .buttonHint = "Systèmes supportés"},
    {.name = "CheckListBox1", .page = "TabSheet2", .block = "produit", .label = "Langue", .kind = CheckList, .limit = 0, .element = "Program_Language", .part = Prog, .report = OnProg},
    {.name = "Edit26", .page = "TabSheet2", .block = "archive", .label = "Fichier actuel", .kind = Edit, .limit = 0, .element = "Filename_Versioned", .part = Prog, .report = OnProg},
    {.name = "Edit27", .page = "TabSheet2", .block = "archive", .label = "Fichier préc", .kind = Edit, .limit = 0, .element = "Filename_Previous", .part = Prog, .report = OnProg},
    {.name = "Edit28", .page = "TabSheet2", .block = "archive", .label = "Fichier généré", .kind = Edit, .limit = 0, .element = "Filename_Generic", .part = Prog, .report = OnProg},
    {.name = "Edit29", .page = "TabSheet2", .block = "archive", .label = "Nom long", .kind = Edit, .limit = 0, .element = "Filename_Long", .part = Prog, .report = OnProg},
    {.name = "Edit30", .page = "TabSheet2", .block = "archive", .label = "Taille (by)", .kind = Edit, .limit = 0, .element = "File_Size_Bytes", .part = Prog, .report = OnProg},
    {.name = "Edit31", .page = "TabSheet2", .block = "archive", .label = "Taille (Kb)", .kind = Edit, .limit = 0, .element = "File_Size_K", .part = Prog, .report = OnProg},
    {.name = "Edit32", .page = "TabSheet2", .block = "archive", .label = "Taille (Mb)", .kind = Edit, .limit = 0, .element = "File_Size_MB", .part = Prog, .report = OnProg},
    {.name = "CheckBox1", .page = "TabSheet2", .block = "limites", .label = "A des Infos limites", .kind = CheckBox, .limit = 0, .element = "Has_Expire_Info", .part = Prog, .report = OnProg},
    {.name = "Edit33", .page = "TabSheet2", .block = "limites", .label = "Nbr jours/Utils", .kind = Edit, .limit = 0, .element = "Expire_Count", .part = Prog, .report = OnProg},
    {.name = "Edit34", .page = "TabSheet2", .block = "limites", .label = "J", .kind = Edit, .limit = 2, .element = "Expire_Day", .part = Prog, .report = OnProg, .rowLabel = "Date expiration", .widthChars = 3, .accessibleName = "Date expiration, jour"},
    {.name = "Edit35", .page = "TabSheet2", .block = "limites", .label = "M", .kind = Edit, .limit = 2, .element = "Expire_Month", .part = Prog, .report = OnProg, .sameRow = true, .widthChars = 3, .accessibleName = "Date expiration, mois"},
    {.name = "Edit36", .page = "TabSheet2", .block = "limites", .label = "A", .kind = Edit, .limit = 4, .element = "Expire_Year", .part = Prog, .report = OnProg, .sameRow = true, .widthChars = 5, .accessibleName = "Date expiration, année"},
    {.name = "RadioGroup1", .page = "TabSheet2", .block = "limites", .label = "Critère", .kind = RadioGroup, .limit = 0, .element = "Expire_Based_On", .part = Prog, .report = OnProg, .items = "Jours|Utilisations|Autre"},
    {.name = "Edit37", .page = "TabSheet2", .block = "limites", .label = "Autre limite", .kind = Edit, .limit = 0, .element = "Expire_Other_Info", .part = Prog, .report = OnProg},
    {.name = "Edit38", .page = "TabSheet2", .block = "bas", .label = "Modification", .kind = Edit, .limit = 0, .element = "Program_Change_Info", .part = Prog, .report = OnProg},
    {.name = "ComboBox5", .page = "TabSheet2", .block = "bas", .label = "Catégorie", .kind = Combo, .limit = 0, .element = "Program_Specific_Category", .part = Prog, .report = OnProg, .sameRow = true},
    {.name = "ComboBox6", .page = "TabSheet2", .block = "bas", .label = "Classe", .kind = Combo, .limit = 0, .element = "Program_Category_Class", .part = Prog, .report = OnProg, .accessibleName = "Catégorie, classe (PAD 3.11 et 4.0)", .since = "2.0"},
    {.name = "Edit70", .page = "TabSheet2", .block = "bas", .label = "ID programme", .kind = Edit, .limit = 0, .element = "AppID", .part = Prog, .report = OnProg, .sameRow = true, .accessibleName = "ID programme (PAD 4.0)", .since = "4.0"},
    {.name = "Edit39", .page = "TabSheet2", .block = "bas", .label = "Configuration", .kind = Edit, .limit = 0, .element = "Program_System_Requirements", .part = Prog, .report = OnProg},
    {.name = "Edit40", .page = "TabSheet2", .block = "bas", .label = "Cat. proposée", .kind = Edit, .limit = 0, .element = "Program_Categories", .part = Prog, .report = OnProg, .sameRow = true},
    {.name = "CheckBox2", .page = "TabSheet2", .block = "bas", .label = "Java VM inclus", .kind = CheckBox, .limit = 0, .element = "Includes_JAVA_VM", .part = Prog, .report = OnProg},
    {.name = "CheckBox3", .page = "TabSheet2", .block = "bas", .label = "VB Runtime inclus", .kind = CheckBox, .limit = 0, .element = "Includes_VB_Runtime", .part = Prog, .report = OnProg, .sameRow = true},
    {.name = "CheckBox4", .page = "TabSheet2", .block = "bas", .label = "DirectX inclus", .kind = CheckBox, .limit = 0, .element = "Includes_DirectX", .part = Prog, .report = OnProg, .sameRow = true},

    // "Descriptions": the six labels at the left serve both languages.
    {.name = "Edit41", .page = "TabSheet7", .block = "fr", .label = "Mots-Clé", .kind = Edit, .limit = 0, .element = "Keywords", .part = Prog, .report = OnProg, .accessibleName = "Mots-Clé, français", .scope = "French"},
    {.name = "Edit42", .page = "TabSheet7", .block = "fr", .label = "Descr. 45 car", .kind = Edit, .limit = 45, .element = "Char_Desc_45", .part = Prog, .report = OnProg, .accessibleName = "Descr. 45 car, français", .scope = "French"},
    {.name = "Edit43", .page = "TabSheet7", .block = "fr", .label = "Descr. 80 car", .kind = Edit, .limit = 80, .element = "Char_Desc_80", .part = Prog, .report = OnProg, .accessibleName = "Descr. 80 car, français", .scope = "French"},
    {.name = "Memo1", .page = "TabSheet7", .block = "fr", .label = "Descr. 250 car", .kind = Memo, .limit = 250, .element = "Char_Desc_250", .part = Prog, .report = OnDescr, .accessibleName = "Descr. 250 car, français", .scope = "French"},
    {.name = "Memo2", .page = "TabSheet7", .block = "fr", .label = "Descr. 450 car", .kind = Memo, .limit = 450, .element = "Char_Desc_450", .part = Prog, .report = OnDescr, .accessibleName = "Descr. 450 car, français", .scope = "French"},
    {.name = "Memo3", .page = "TabSheet7", .block = "fr", .label = "Descr. 2000 car", .kind = Memo, .limit = 2000, .element = "Char_Desc_2000", .part = Prog, .report = OnDescr, .accessibleName = "Descr. 2000 car, français", .scope = "French"},
    {.name = "Edit44", .page = "TabSheet8", .block = "en", .label = "Mots-Clé", .kind = Edit, .limit = 0, .element = "Keywords", .part = Prog, .report = OnProg, .accessibleName = "Mots-Clé, anglais", .scope = "English"},
    {.name = "Edit45", .page = "TabSheet8", .block = "en", .label = "Descr. 45 car", .kind = Edit, .limit = 45, .element = "Char_Desc_45", .part = Prog, .report = OnProg, .accessibleName = "Descr. 45 car, anglais", .scope = "English"},
    {.name = "Edit46", .page = "TabSheet8", .block = "en", .label = "Descr. 80 car", .kind = Edit, .limit = 80, .element = "Char_Desc_80", .part = Prog, .report = OnProg, .accessibleName = "Descr. 80 car, anglais", .scope = "English"},
    {.name = "Memo4", .page = "TabSheet8", .block = "en", .label = "Descr. 250 car", .kind = Memo, .limit = 250, .element = "Char_Desc_250", .part = Prog, .report = OnDescr, .accessibleName = "Descr. 250 car, anglais", .scope = "English"},
    {.name = "Memo5", .page = "TabSheet8", .block = "en", .label = "Descr. 450 car", .kind = Memo, .limit = 450, .element = "Char_Desc_450", .part = Prog, .report = OnDescr, .accessibleName = "Descr. 450 car, anglais", .scope = "English"},
    {.name = "Memo6", .page = "TabSheet8", .block = "en", .label = "Descr. 2000 car", .kind = Memo, .limit = 2000, .element = "Char_Desc_2000", .part = Prog, .report = OnDescr, .accessibleName = "Descr. 2000 car, anglais", .scope = "English"},

    // "Infos Web".
    {.name = "Edit47", .page = "TabSheet4", .block = "general", .label = "Infos Application", .kind = Edit, .limit = 0, .element = "Application_Info_URL", .part = Prog, .report = OnProg, .button = "SpeedButton5", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit48", .page = "TabSheet4", .block = "general", .label = "Infos Commande", .kind = Edit, .limit = 0, .element = "Application_Order_URL", .part = Prog, .report = OnProg, .button = "SpeedButton6", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit49", .page = "TabSheet4", .block = "general", .label = "Screenshot", .kind = Edit, .limit = 0, .element = "Application_Screenshot_URL", .part = Prog, .report = OnProg, .button = "SpeedButton7", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit50", .page = "TabSheet4", .block = "general", .label = "Icône", .kind = Edit, .limit = 0, .element = "Application_Icon_URL", .part = Prog, .report = OnProg, .button = "SpeedButton8", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit51", .page = "TabSheet4", .block = "general", .label = "Fichier PAD XML", .kind = Edit, .limit = 0, .element = "Application_XML_File_URL", .part = Prog, .report = OnProg, .button = "SpeedButton9", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit52", .page = "TabSheet4", .block = "telechargement", .label = "URL primaire", .kind = Edit, .limit = 0, .element = "Primary_Download_URL", .part = Prog, .report = OnProg, .button = "SpeedButton10", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit53", .page = "TabSheet4", .block = "telechargement", .label = "URL Secondaitre", .kind = Edit, .limit = 0, .element = "Secondary_Download_URL", .part = Prog, .report = OnProg, .button = "SpeedButton11", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit54", .page = "TabSheet4", .block = "telechargement", .label = "URL Additionnel 1", .kind = Edit, .limit = 0, .element = "Additional_Download_URL_1", .part = Prog, .report = OnProg, .button = "SpeedButton12", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},
    {.name = "Edit55", .page = "TabSheet4", .block = "telechargement", .label = "URL Additionnel 2", .kind = Edit, .limit = 0, .element = "Additional_Download_URL_2", .part = Prog, .report = OnProg, .button = "SpeedButton13", .buttonKind = ButtonKind::LinkCheck, .buttonHint = CheckHint},

    // "Autorisations".
    {.name = "Memo7", .page = "TabSheet5", .block = "autorisations", .label = "Autorisation de diffusion", .kind = Memo, .limit = 0, .element = "Distribution_Permissions", .part = Prog, .report = OnProg, .button = "SpeedButton1", .buttonKind = ButtonKind::Ellipsis, .buttonHint = "Lire un fichier texte"},
    {.name = "Memo8", .page = "TabSheet5", .block = "autorisations", .label = "Licence Utilisateur", .kind = Memo, .limit = 0, .element = "EULA", .part = Prog, .report = OnProg, .button = "SpeedButton2", .buttonKind = ButtonKind::Ellipsis, .buttonHint = "Lire un fichier texte"},

    // "AFAS": membership numbers and the distributor's account mark nothing changed.
    {.name = "CheckBox5", .page = "TabSheet6", .block = "adhesions", .label = "Je suis membre AFAS", .kind = CheckBox, .limit = 0, .element = "AFAS_Member", .part = Prog, .report = OnProg},
    {.name = "Edit59", .page = "TabSheet6", .block = "adhesions", .label = "Numéro adhérent", .kind = Edit, .limit = 0, .element = "AFAS_Member_Number", .part = Prog, .report = OnProg, .sameRow = true, .accessibleName = "Numéro adhérent AFAS"},
    {.name = "CheckBox6", .page = "TabSheet6", .block = "adhesions", .label = "Je suis membre RUSH", .kind = CheckBox, .limit = 0, .element = "RUSH_Member", .part = Prog, .report = OnProg},
    {.name = "Edit60", .page = "TabSheet6", .block = "adhesions", .label = "Numéro adhérent", .kind = Edit, .limit = 0, .element = "RUSH_Member_Number", .part = Prog, .report = OnProg, .sameRow = true, .accessibleName = "Numéro adhérent RUSH"},
    {.name = "CheckBox7", .page = "TabSheet6", .block = "adhesions", .label = "Je suis membre Europe Shareware", .kind = CheckBox, .limit = 0, .element = "ES_Member", .part = Prog, .report = OnProg},
    {.name = "Edit61", .page = "TabSheet6", .block = "adhesions", .label = "Numéro adhérent", .kind = Edit, .limit = 0, .element = "ES_Member_Number", .part = Prog, .report = OnProg, .sameRow = true, .accessibleName = "Numéro adhérent Europe Shareware"},
    {.name = "CheckBox8", .page = "TabSheet6", .block = "adhesions", .label = "Je suis membre ASP", .kind = CheckBox, .limit = 0, .element = "ASP_Member", .part = Prog, .report = OnProg},
    {.name = "Edit62", .page = "TabSheet6", .block = "adhesions", .label = "Numéro adhérent", .kind = Edit, .limit = 0, .element = "ASP_Member_Number", .part = Prog, .report = OnProg, .sameRow = true, .accessibleName = "Numéro adhérent ASP"},
    {.name = "CheckBox9", .page = "TabSheet6", .block = "adhesions", .label = "Je suis distribué par Yaskifo", .kind = CheckBox, .limit = 0, .element = nullptr, .part = Prog, .report = OnProg},
    {.name = "Edit64", .page = "TabSheet6", .block = "adhesions", .label = "Numéro de compte", .kind = Edit, .limit = 0, .element = "YASKIFO_AUTHOR_ACCOUNT", .part = Prog, .report = OnProg, .sameRow = true},
    {.name = "Edit65", .page = "TabSheet6", .block = "adhesions", .label = "Lien d'achat pour l'ensemble des logiciels", .kind = Edit, .limit = 0, .element = "YASKIFO_GLOBAL_PURCHASE_LINK", .part = Prog, .report = OnProg},
    {.name = "Edit66", .page = "TabSheet6", .block = "adhesions", .label = "N° Yaskifo du logiciel", .kind = Edit, .limit = 0, .element = "YASKIFO_PRODUCT_ID", .part = Prog, .report = OnProg},
    {.name = "Edit67", .page = "TabSheet6", .block = "adhesions", .label = "Taux d'affiliation", .kind = Edit, .limit = 0, .element = "YASKIFO_PRODUCT_AFFILIATE_RATE", .part = Prog, .report = OnProg, .sameRow = true},
    {.name = "Edit68", .page = "TabSheet6", .block = "adhesions", .label = "Lien direct pour acheter ce logiciel", .kind = Edit, .limit = 0, .element = "YASKIFO_DIRECT_PURCHASE_LINK", .part = Prog, .report = OnProg},

    // "Extensions" and "Source" fill their pages.
    {.name = "Memo9", .page = "TabSheet9", .block = "extensions", .label = nullptr, .kind = Memo, .limit = 0, .element = nullptr, .part = Prog, .report = OnProg, .accessibleName = "Extensions"},
    {.name = "Memo10", .page = "TabSheet10", .block = "source", .label = nullptr, .kind = Memo, .limit = 0, .element = nullptr, .part = Prog, .report = Silent, .accessibleName = "Source XML"},
};
// clang-format on

/// The format's list the field takes its items from, when the sheet offers one.
std::optional<ValueList> pickList(const FieldDef &field)
{
    if (!field.element || (field.kind != FieldKind::Combo && field.kind != FieldKind::CheckList))
        return std::nullopt;
    const std::optional<ValueList> list = PadValueLists::listOf(QLatin1StringView(field.element));
    return list && PadValueLists::hasDefaults(*list) ? list : std::nullopt;
}

} // namespace

namespace FieldTable {

std::span<const FieldDef> fields() { return kFields; }
std::span<const BlockDef> blocks() { return kBlocks; }
std::span<const PageDef> mainPages() { return kMainPages; }
std::span<const PageDef> descriptionPages() { return kDescriptionPages; }

const FieldDef *find(const char *name)
{
    // Looked up for every field of every read and write: hashed once.
    static const std::unordered_map<std::string_view, const FieldDef *> byName = [] {
        std::unordered_map<std::string_view, const FieldDef *> map;
        for (const FieldDef &field : kFields)
            map.emplace(field.name, &field);
        return map;
    }();
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const FieldDef *findElement(QStringView element, QStringView scope)
{
    for (const FieldDef &field : kFields) {
        if (field.element && QLatin1StringView(field.element) == element &&
            (field.scope ? QLatin1StringView(field.scope) == scope : scope.isEmpty()))
            return &field;
    }
    return nullptr;
}

QStringList items(const FieldDef &field)
{
    if (const std::optional<ValueList> list = pickList(field))
        return PadValueLists::defaultItems(*list);
    return field.items ? QString::fromUtf8(field.items).split(u'|') : QStringList();
}

QString initialText(const FieldDef &field)
{
    const std::optional<ValueList> list = pickList(field);
    return list ? PadValueLists::defaultText(*list) : QString();
}

} // namespace FieldTable
