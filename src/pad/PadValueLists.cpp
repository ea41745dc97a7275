/*
 * Keeps the fixed lists of PAD values and answers three questions about them: whether a value is
 * in a list, which entries come closest to it, and which parts of an operating system value are
 * not made of known ids. contains() compares exactly, while nearest() sets case and accents aside
 * with folded() and ranks entries by editDistance() and shared beginning.
 * unknownOperatingSystems() eats each part of its value id by id with longestIdAt(). The lists are
 * constant and handed out as spans, and the functions keep no state between calls.
 */
#include "pad/PadValueLists.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// contains() matches entries letter for letter, so the capitals and the space in "Data Only" are
// part of the value.
const char *const kProgramTypes[] = {"Shareware", "Freeware", "Adware", "Demo", "Commercial", "Data Only"};

const char *const kReleaseStatuses[] = {"Major Update", "Minor Update", "New Release", "Beta", "Alpha", "Media Only"};

const char *const kInstallSupports[] = {"Install and Uninstall", "Install Only", "No Install Support",
                                        "Uninstall Only"};

// The active ISO 4217 codes, and those withdrawn since the format's list was drawn up.
const char *const kCurrencies[] = {
    "AED", "AFN", "ALL", "AMD", "ANG", "AOA", "ARS", "AUD", "AWG", "AZN", "BAM", "BBD", "BDT", "BGN", "BHD", "BIF",
    "BMD", "BND", "BOB", "BRL", "BSD", "BTN", "BWP", "BYN", "BYR", "BZD", "CAD", "CDF", "CHF", "CLP", "CNY", "COP",
    "CRC", "CUC", "CUP", "CVE", "CYP", "CZK", "DJF", "DKK", "DOP", "DZD", "EEK", "EGP", "ERN", "ETB", "EUR", "FJD",
    "FKP", "GBP", "GEL", "GHS", "GIP", "GMD", "GNF", "GTQ", "GYD", "HKD", "HNL", "HRK", "HTG", "HUF", "IDR", "ILS",
    "INR", "IQD", "IRR", "ISK", "JMD", "JOD", "JPY", "KES", "KGS", "KHR", "KMF", "KPW", "KRW", "KWD", "KYD", "KZT",
    "LAK", "LBP", "LKR", "LRD", "LSL", "LTL", "LVL", "LYD", "MAD", "MDL", "MGA", "MKD", "MMK", "MNT", "MOP", "MRO",
    "MRU", "MTL", "MUR", "MVR", "MWK", "MXN", "MYR", "MZN", "NAD", "NGN", "NIO", "NOK", "NPR", "NZD", "OMR", "PAB",
    "PEN", "PGK", "PHP", "PKR", "PLN", "PYG", "QAR", "RON", "RSD", "RUB", "RWF", "SAR", "SBD", "SCR", "SDG", "SEK",
    "SGD", "SHP", "SIT", "SKK", "SLE", "SLL", "SOS", "SRD", "SSP", "STD", "STN", "SVC", "SYP", "SZL", "THB", "TJS",
    "TMT", "TND", "TOP", "TRY", "TTD", "TWD", "TZS", "UAH", "UGX", "USD", "UYU", "UZS", "VEF", "VES", "VND", "VUV",
    "WST", "XAF", "XCD", "XOF", "XPF", "YER", "ZAR", "ZMK", "ZMW", "ZWD", "ZWL",
};

const char *const kCategories[] = {"Audio",         "Business",      "Development Tools", "Education",
                                   "Games",         "Graphics",      "Home/Hobby",        "Internet",
                                   "Miscellaneous", "Screen Savers", "Utilities"};

const char *const kExpiryCriteria[] = {"Days", "Uses", "Either/Or"};

// Some ids begin others, as "OS/2", "OS/2 Warp" and "OS/2 Warp 4" do; longestIdAt() compares
// lengths, so their order does not matter to it. An id may hold spaces but no comma, because
// values are split at commas before ids are looked for.
const char *const kOperatingSystems[] = {
    // The 2.x-3.x list.
    "Win 3.1x",
    "Win95",
    "Win98",
    "WinME",
    "WinNT 3.x",
    "WinNT 4.x",
    "WinXP",
    "Windows2000",
    "Windows2003",
    "Windows Tablet PC Edition 2005",
    "Windows Media Center Edition 2005",
    "Windows Vista Starter",
    "Windows Vista Home Basic",
    "Windows Vista Home Premium",
    "Windows Vista Business",
    "Windows Vista Enterprise",
    "Windows Vista Ultimate",
    "Windows Vista Home Basic x64",
    "Windows Vista Home Premium x64",
    "Windows Vista Business x64",
    "Windows Vista Enterprise x64",
    "Windows Vista Ultimate x64",
    "Windows CE",
    "Windows Mobile 2003",
    "Windows Mobile 2005",
    "Unix",
    "Linux",
    "Linux Console",
    "Linux Gnome",
    "Linux GPL",
    "Linux Open Source",
    "MS-DOS",
    "AS/400",
    "OS/2",
    "OS/2 Warp",
    "OS/2 Warp 4",
    "MAC 68k",
    "Mac PPC",
    "Mac OS 9",
    "Mac OS X",
    "Mac OS X 10.1",
    "Mac OS X 10.2",
    "Mac OS X 10.3",
    "Mac OS X 10.4",
    "Mac OS X 10.5",
    "Mac Other",
    "Palm OS 1.0",
    "Palm OS 2.0",
    "Palm OS 2.1",
    "Palm OS 3.0",
    "Palm OS 3.1",
    "Palm OS 3.2",
    "Palm OS 4.0",
    "Palm OS 5.0",
    "Palm OS 6.0",
    "Pocket PC",
    "RIM",
    "Symbian",
    "OpenVMS",
    "Netware",
    "BEOS",
    "Java",
    "Android",
    "Handheld/Mobile Other",
    "Not Applicable",
    // The ids the 4.0 list added.
    "BlackBerry",
    "iPhone",
    "iPad",
    "iPod",
    "iTouch",
    "Palm",
    "Win2000",
    "Win7 x32",
    "Win7 x64",
    "WinMobile",
    "WinOther",
    "WinServer",
    "WinVista",
    "WinVista x64",
    "Windows 8",
    "Windows Phone 7",
    "Windows Phone 8",
    "Windows RT",
    "Other",
};

// "ChineseSimplified" and "ChineseTraditional" are single words here, and contains() takes no
// other spelling of them.
const char *const kLanguages[] = {
    "Abkhazian",
    "Afar",
    "Afrikaans",
    "Albanian",
    "Amharic",
    "Arabic",
    "Armenian",
    "Assamese",
    "Aymara",
    "Azerbaijani",
    "Bashkir",
    "Basque",
    "Bengali",
    "Bhutani",
    "Bihari",
    "Bislama",
    "Breton",
    "Bulgarian",
    "Burmese",
    "Byelorussian",
    "Cambodian",
    "Catalan",
    "Chinese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Corsican",
    "Croatian",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Esperanto",
    "Estonian",
    "Faeroese",
    "Fiji",
    "Finnish",
    "French",
    "Frisian",
    "Gaelic",
    "Galician",
    "Georgian",
    "German",
    "Greek",
    "Greenlandic",
    "Guarani",
    "Gujarati",
    "Hausa",
    "Hebrew",
    "Hindi",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Interlingua",
    "Interlingue",
    "Inupiak",
    "Irish",
    "Italian",
    "Japanese",
    "Javanese",
    "Kannada",
    "Kashmiri",
    "Kazakh",
    "Kinyarwanda",
    "Kirghiz",
    "Kirundi",
    "Korean",
    "Kurdish",
    "Laothian",
    "Latin",
    "Latvian",
    "Lingala",
    "Lithuanian",
    "Macedonian",
    "Malagasy",
    "Malay",
    "Malayalam",
    "Maltese",
    "Maori",
    "Marathi",
    "Moldavian",
    "Mongolian",
    "Nauru",
    "Nepali",
    "Norwegian",
    "Occitan",
    "Oriya",
    "Oromo",
    "Other",
    "Pashto",
    "Persian",
    "Polish",
    "Portuguese",
    "Punjabi",
    "Quechua",
    "Rhaeto-Romance",
    "Romanian",
    "Russian",
    "Samoan",
    "Sangro",
    "Sanskrit",
    "Serbian",
    "Serbo-Croatian",
    "Sesotho",
    "Setswana",
    "Shona",
    "Sindhi",
    "Singhalese",
    "Siswati",
    "Slovak",
    "Slovenian",
    "Somali",
    "Spanish",
    "Sudanese",
    "Swahili",
    "Swedish",
    "Tagalog",
    "Tajik",
    "Tamil",
    "Tatar",
    "Tegulu",
    "Telugu",
    "Thai",
    "Tibetan",
    "Tigrinya",
    "Tonga",
    "Tsonga",
    "Turkish",
    "Turkmen",
    "Twi",
    "Ukrainian",
    "Urdu",
    "Uzbek",
    "Vietnamese",
    "Volapuk",
    "Welsh",
    "Wolof",
    "Xhosa",
    "Yiddish",
    "Yoruba",
    "Zulu",
};

/// Case and accents set aside: "Français" is near "French".
QString folded(QStringView text)
{
    QString out;
    // Form D splits an accented letter into its base letter and combining marks, and the marks are
    // then dropped: "Français" becomes "francais". A letter without such a decomposition, like
    // "ø", keeps its form.
    for (const QChar c : text.toString().normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toCaseFolded();
    }
    return out;
}

// Counts the fewest insertions, deletions and replacements that turn `a` into `b`, keeping one row
// of the usual table instead of all of it. After pass i, row[j] is the cost for the first i
// characters of `a` and the first j of `b`. If either text is empty, the result is the other's
// length.
int editDistance(QStringView a, QStringView b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    // Reaching the first j characters from an empty text takes j insertions.
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        // Saved before row[0] is overwritten, because column 1 still needs the previous pass's
        // value.
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            const bool same = a[i - 1] == b[j - 1];
            // The three candidates are dropping a character of `a`, inserting one of `b`, and
            // replacing one by the other, which is free when they are equal. For "ab" and "b" the
            // row goes from 0 1 to 1 1 to 2 1, so the distance is 1.
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (same ? 0 : 1)});
            // `above` is the old value of this column, which the next column needs as its
            // diagonal.
            diagonal = above;
        }
    }
    return row.back();
}

/// The length of the longest id of the list that `text` starts with, followed by its end, a space or a comma.
qsizetype longestIdAt(QStringView text)
{
    qsizetype best = 0;
    for (const char *id : kOperatingSystems) {
        const QLatin1StringView name(id);
        // The id must end where a word ends: "Win98 WinXP" gives 5, "WinXPx" gives 0. The longest
        // match wins, so "Windows Vista Home Basic x64" is taken whole and not cut before "x64".
        // The size comparison comes before the indexing, so no character past the end of the text
        // is read.
        if (name.size() > best && text.startsWith(name) &&
            (text.size() == name.size() || text[name.size()] == u' ' || text[name.size()] == u','))
            best = name.size();
    }
    return best;
}

} // namespace

namespace PadValueLists {

std::span<const char *const> programTypes() { return kProgramTypes; }
std::span<const char *const> releaseStatuses() { return kReleaseStatuses; }
std::span<const char *const> installSupports() { return kInstallSupports; }
std::span<const char *const> currencies() { return kCurrencies; }
std::span<const char *const> categories() { return kCategories; }
std::span<const char *const> expiryCriteria() { return kExpiryCriteria; }
std::span<const char *const> operatingSystems() { return kOperatingSystems; }
std::span<const char *const> languages() { return kLanguages; }

bool contains(std::span<const char *const> list, QStringView value)
{
    // Case, accents and surrounding spaces all count, so callers must trim the value themselves if
    // they want that.
    return std::any_of(list.begin(), list.end(), [&](const char *item) { return QLatin1StringView(item) == value; });
}

// Gives up to `count` entries, best first. There is no limit on the distance, so a value
// resembling nothing still gets suggestions.
QStringList nearest(std::span<const char *const> list, QStringView value, int count)
{
    // A shared beginning counts in favour: names are mostly mistyped or translated at their end.
    const QString key = folded(value);
    // Each entry holds the rank, the plain distance and the index in `list`; a lower rank is
    // better.
    std::vector<std::tuple<int, int, size_t>> ranked;
    for (size_t i = 0; i < list.size(); ++i) {
        const QString name = folded(QString::fromLatin1(list[i]));
        qsizetype prefix = 0;
        while (prefix < key.size() && prefix < name.size() && key[prefix] == name[prefix])
            ++prefix;
        const int distance = editDistance(key, name);
        // "Francais" against "French" has distance 4 and a shared beginning of 2, so it ranks 2.
        // An entry equal after folding ranks below zero: "freeware" against "Freeware" gives 0 - 8
        // = -8.
        ranked.emplace_back(distance - int(prefix), distance, i);
    }
    // Equal ranks are settled by the plain distance. The index is left out of the comparison, and
    // the stable sort keeps entries that are still equal in list order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    QStringList names;
    for (size_t i = 0; i < ranked.size() && names.size() < count; ++i)
        names << QString::fromLatin1(list[std::get<2>(ranked[i])]);
    return names;
}

QStringList unknownOperatingSystems(const QString &value)
{
    QStringList unknown;
    // An empty value, or a doubled or trailing comma, gives an empty part, which passes as known.
    for (const QString &part : value.split(u',')) {
        const QStringView name = QStringView(part).trimmed();
        QStringView rest = name;
        // A part may hold several ids separated by spaces alone, so "Win98 WinXP" is used up in
        // two rounds. Each round removes at least one character or leaves the loop, so it ends.
        while (!rest.isEmpty()) {
            const qsizetype length = longestIdAt(rest);
            if (length == 0)
                break;
            rest = rest.mid(length).trimmed();
        }
        // The whole part is reported, not just what was left over: in "Win98 Foo" the id takes 5
        // characters, "Foo" matches nothing, and "Win98 Foo" is listed.
        if (!rest.isEmpty())
            unknown << name.toString();
    }
    return unknown;
}

} // namespace PadValueLists
