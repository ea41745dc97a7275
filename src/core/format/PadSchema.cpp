#include "core/format/PadSchema.h"

#include <algorithm>
#include <vector>

namespace PadSchema {
namespace {

constexpr unsigned kV1 = 1, kV2 = 2, kV4 = 4, kAll = kV1 | kV2 | kV4;

/// The children of one block in the families of `families`, separated by
/// spaces: "~Name" for a legacy element, "+Name" for an extension block.
struct BlockOrder {
    unsigned families;
    const char *parent; ///< from the root; "*" stands for any one name (a language block)
    const char *children;
    Origin origin = Origin::Standard; ///< what the block's unmarked children are to its families
};

// clang-format off
// 2.x to 3.x follow the 3.02 description, 4.x the 4.0 one (tests/data/format);
// 1.x the shape of real 1.15 files. Elements a description lacks but real
// files of the version hold stand where those files put them.
const BlockOrder kBlocks[] = {
    {kAll, "XML_DIZ_INFO", "MASTER_PAD_VERSION_INFO Company_Info Program_Info Program_Descriptions Web_Info Permissions +Press_Release +NewsFeed +Affiliates +ASP +AFAS +RUSH +ES +YASKIFO"},
    {kV1, "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO", "MASTER_PAD_VERSION MASTER_PAD_INFO"},
    {kV2, "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO", "MASTER_PAD_VERSION MASTER_PAD_EDITOR MASTER_PAD_INFO"},
    {kV4, "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO", "MASTER_PAD_VERSION MASTER_PAD_EDITOR ~MASTER_PAD_EDITOR_URL MASTER_PAD_INFO CERTIFIED CERTIFICATE_ID CERTIFICATE_LICENSE"},
    {kV1 | kV2, "XML_DIZ_INFO/Company_Info", "Company_Name Address_1 Address_2 City_Town State_Province Zip_Postal_Code Country Company_WebSite_URL Contact_Info Support_Info"},
    {kV4, "XML_DIZ_INFO/Company_Info", "PublisherID BrandID Company_Name Address_1 Address_2 City_Town State_Province Zip_Postal_Code Country Company_WebSite_URL Contact_Info Support_Info GooglePlusPage LinkedinPage TwitterCompanyPage FacebookCompanyPage CompanyStorePage"},
    {kV1 | kV2, "XML_DIZ_INFO/Company_Info/Contact_Info", "Author_First_Name Author_Last_Name Author_Email Contact_First_Name Contact_Last_Name Contact_Email"},
    {kV4, "XML_DIZ_INFO/Company_Info/Contact_Info", "Author_First_Name Author_Last_Name Author_Email Contact_First_Name Contact_Last_Name Contact_Email ~Contact_Phone"},
    {kAll, "XML_DIZ_INFO/Company_Info/Support_Info", "Sales_Email Support_Email General_Email Sales_Phone Support_Phone General_Phone Fax_Phone"},
    {kV1, "XML_DIZ_INFO/Program_Info", "Program_Name Program_Version Program_Release_Month Program_Release_Day Program_Release_Year Program_Cost_Dollars Program_Cost_Other_Code Program_Cost_Other Program_Type Program_Release_Status Program_Install_Support Program_OS_Support Program_Language Program_Change_Info Program_Specific_Category Program_Categories Program_System_Requirements File_Info Expire_Info Includes_JAVA_VM Includes_VB_Runtime Includes_DirectX"},
    {kV2, "XML_DIZ_INFO/Program_Info", "Program_Name Program_Version Program_Release_Month Program_Release_Day Program_Release_Year Program_Cost_Dollars Program_Cost_Other_Code Program_Cost_Other Program_Type Program_Release_Status Program_Install_Support Program_OS_Support Program_Language File_Info Expire_Info Program_Change_Info Program_Category_Class Program_Specific_Category Program_System_Requirements ~Includes_JAVA_VM ~Includes_VB_Runtime ~Includes_DirectX"},
    {kV4, "XML_DIZ_INFO/Program_Info", "AppID Program_Name Program_Version Program_Release_Month Program_Release_Day Program_Release_Year Program_Cost_Dollars Program_Cost_Other_Code Program_Cost_Other Program_Type Program_Release_Status Program_Install_Support Program_OS_Support Program_Language File_Info Expire_Info Program_Change_Info Program_Category_Class Program_Specific_Category Program_System_Requirements FacebookProductPage GooglePlusProductPage ~Includes_JAVA_VM ~Includes_VB_Runtime ~Includes_DirectX"},
    {kV1, "XML_DIZ_INFO/Program_Info/File_Info", "Filename_Versioned Filename_Previous Filename_Generic Filename_Long File_Size_Bytes File_Size_K File_Size_MB"},
    {kV2 | kV4, "XML_DIZ_INFO/Program_Info/File_Info", "~Filename_Versioned ~Filename_Previous ~Filename_Generic ~Filename_Long File_Size_Bytes File_Size_K File_Size_MB"},
    {kAll, "XML_DIZ_INFO/Program_Info/Expire_Info", "Has_Expire_Info Expire_Count Expire_Based_On Expire_Other_Info Expire_Month Expire_Day Expire_Year"},
    {kAll, "XML_DIZ_INFO/Program_Descriptions", "English"},
    {kAll, "XML_DIZ_INFO/Program_Descriptions/*", "Keywords Char_Desc_45 Char_Desc_80 Char_Desc_250 Char_Desc_450 Char_Desc_2000"},
    {kAll, "XML_DIZ_INFO/Web_Info", "Application_URLs Download_URLs"},
    {kV1 | kV2, "XML_DIZ_INFO/Web_Info/Application_URLs", "Application_Info_URL Application_Order_URL Application_Screenshot_URL Application_Icon_URL Application_XML_File_URL"},
    {kV4, "XML_DIZ_INFO/Web_Info/Application_URLs", "Application_Info_URL Application_Order_URL Application_Screenshot_URL Application_Icon_URL Application_XML_File_URL Video_Link_1_URL Video_Link_2_URL"},
    {kAll, "XML_DIZ_INFO/Web_Info/Download_URLs", "Primary_Download_URL Secondary_Download_URL Additional_Download_URL_1 Additional_Download_URL_2"},
    {kAll, "XML_DIZ_INFO/Permissions", "Distribution_Permissions EULA"},
    {kAll, "XML_DIZ_INFO/Press_Release", "Keywords Headline Summary Press_Release Press_Release_Plain Related_URL", Origin::Extension},
    {kAll, "XML_DIZ_INFO/NewsFeed", "NewsFeed_Feed_URL NewsFeed_Type NewsFeed_Title NewsFeed_Keywords NewsFeed_Description_70 NewsFeed_Description_250", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Affiliates", "Affiliates_ShareIt_Order_Page Affiliates_ShareIt_Vendor_ID Affiliates_ShareIt_Product_ID Affiliates_ShareIt_Maximum_Commission_Rate Affiliates_PayPro_Order_Page Affiliates_PayPro_Vendor_ID Affiliates_PayPro_Product_ID Affiliates_PayPro_Maximum_Commission_Rate", Origin::Extension},
    {kAll, "XML_DIZ_INFO/ASP", "ASP_FORM ASP_Member ASP_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/AFAS", "AFAS_FORM AFAS_Member AFAS_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/RUSH", "RUSH_FORM RUSH_Member RUSH_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/ES", "ES_FORM ES_Member ES_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/YASKIFO", "YASKIFO_AUTHOR_ACCOUNT YASKIFO_GLOBAL_PURCHASE_LINK YASKIFO_PRODUCT_ID YASKIFO_PRODUCT_AFFILIATE_RATE YASKIFO_DIRECT_PURCHASE_LINK", Origin::Extension},
};
// clang-format on

constexpr QLatin1StringView kRoot("XML_DIZ_INFO");
// The default language block of a description field named without one.
constexpr QLatin1StringView kFirstLanguage("English");

unsigned bit(Family family)
{
    switch (family) {
    case Family::V1:
        return kV1;
    case Family::V2:
        return kV2;
    case Family::V4:
        break;
    }
    return kV4;
}

/// The file's own family first, then the newer ones, then the older.
const Family kSearchOrder[3][3] = {
    {Family::V1, Family::V2, Family::V4},
    {Family::V2, Family::V4, Family::V1},
    {Family::V4, Family::V2, Family::V1},
};

const Family *searchOrder(Family family)
{
    return kSearchOrder[family == Family::V1 ? 0 : family == Family::V2 ? 1 : 2];
}

/// Whether `path` is the block pattern, "*" matching one name.
bool matches(QLatin1StringView pattern, QStringView path)
{
    const auto want = pattern.tokenize(QLatin1Char('/'));
    const auto have = path.tokenize(u'/');
    auto w = want.begin();
    auto h = have.begin();
    for (; w != want.end() && h != have.end(); ++w, ++h) {
        if (*w != QLatin1StringView("*") && *w != *h)
            return false;
    }
    return w == want.end() && h == have.end();
}

/// A child as the row gives it, without its mark.
QLatin1StringView nameOf(QLatin1StringView child)
{
    return child.startsWith(QLatin1Char('~')) || child.startsWith(QLatin1Char('+')) ? child.sliced(1) : child;
}

/// What the child named `name` is to the row's families; none when the row has no such child.
std::optional<Origin> childOrigin(const BlockOrder &block, QStringView name)
{
    for (const QLatin1StringView child : QLatin1StringView(block.children).tokenize(QLatin1Char(' '))) {
        if (nameOf(child) != name)
            continue;
        if (child.startsWith(QLatin1Char('~')))
            return Origin::Legacy;
        return child.startsWith(QLatin1Char('+')) ? Origin::Extension : block.origin;
    }
    return std::nullopt;
}

bool hasChild(const BlockOrder &block, QStringView name) { return childOrigin(block, name).has_value(); }

QStringList childNames(const BlockOrder &block)
{
    QStringList names;
    for (const QLatin1StringView child : QLatin1StringView(block.children).tokenize(QLatin1Char(' ')))
        names.append(nameOf(child));
    return names;
}

/// The name folded for comparison: lower case, without the separators that misspellings drop or add.
QString folded(QStringView name)
{
    QString out;
    for (const QChar c : name) {
        if (c != u'_' && c != u'-' && c != u' ')
            out += c.toLower();
    }
    return out;
}

int editDistance(QStringView a, QStringView b)
{
    std::vector<int> row(size_t(b.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back();
}

/// The block's path for a query whose leading names (all but the element's
/// own) must end it; a "*" takes the query's name when `anyName` allows, or
/// the first language.
QString placed(const BlockOrder &block, const QList<QStringView> &query, bool anyName)
{
    QStringList parent;
    for (const QLatin1StringView name : QLatin1StringView(block.parent).tokenize(QLatin1Char('/')))
        parent.append(name);
    const qsizetype given = query.size() - 1;
    if (given > parent.size())
        return {};
    for (qsizetype i = 0; i < given; ++i) {
        QString &name = parent[parent.size() - given + i];
        if (name == u'*' && anyName)
            name = query[i].toString();
        else if (name != query[i])
            return {};
    }
    parent.replaceInStrings(QStringLiteral("*"), kFirstLanguage);
    QString path = parent.join(u'/');
    path += u'/';
    path += query.last();
    return path;
}

} // namespace

Family family(QStringView version)
{
    const QStringView trimmed = version.trimmed();
    // The format's own expression reads "115" as 1.15: without a dot, the first digit is the major.
    const QStringView major = trimmed.contains(u'.') ? trimmed.first(trimmed.indexOf(u'.'))
                                                     : trimmed.first(std::min<qsizetype>(1, trimmed.size()));
    bool ok = false;
    const int number = major.toInt(&ok);
    if (!ok || number < 1)
        return Family::V2;
    return number == 1 ? Family::V1 : number < 4 ? Family::V2 : Family::V4;
}

QStringList siblings(QStringView path, Family family)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    const QStringView parent = path.first(slash);
    const QStringView name = path.sliced(slash + 1);
    for (const Family *f = searchOrder(family); f != searchOrder(family) + 3; ++f) {
        for (const BlockOrder &block : kBlocks) {
            if ((block.families & bit(*f)) && matches(QLatin1StringView(block.parent), parent) && hasChild(block, name))
                return childNames(block);
        }
    }
    return {};
}

QString canonicalPath(QStringView query, Family family)
{
    if (query == kRoot || query.startsWith(QLatin1StringView("XML_DIZ_INFO/")))
        return query.toString();
    const QList<QStringView> names = query.tokenize(u'/', Qt::SkipEmptyParts).toContainer();
    if (names.isEmpty())
        return {};
    // A block named in full before a language block ("Press_Release/Keywords").
    for (const bool anyName : {false, true}) {
        for (const Family *f = searchOrder(family); f != searchOrder(family) + 3; ++f) {
            for (const BlockOrder &block : kBlocks) {
                if (!(block.families & bit(*f)) || !hasChild(block, names.last()))
                    continue;
                if (QString path = placed(block, names, anyName); !path.isEmpty())
                    return path;
            }
        }
    }
    return {};
}

bool isBlock(QStringView path)
{
    for (const BlockOrder &block : kBlocks) {
        if (matches(QLatin1StringView(block.parent), path))
            return true;
    }
    return false;
}

QString familyName(Family family)
{
    switch (family) {
    case Family::V1:
        return QStringLiteral("1.x");
    case Family::V2:
        return QStringLiteral("3.x");
    case Family::V4:
        break;
    }
    return QStringLiteral("4.0");
}

std::optional<Origin> originOf(QStringView path, Family family)
{
    if (path == kRoot)
        return Origin::Standard;
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const QStringView parent = path.first(slash);
    const QStringView name = path.sliced(slash + 1);
    std::optional<Origin> origin;
    // Any language has its description block.
    if (parent == QLatin1StringView("XML_DIZ_INFO/Program_Descriptions"))
        origin = Origin::Standard;
    for (const BlockOrder &block : kBlocks) {
        if (!origin && (block.families & bit(family)) && matches(QLatin1StringView(block.parent), parent))
            origin = childOrigin(block, name);
    }
    if (!origin || !isBlock(path))
        return origin;
    const bool hasChildren = std::any_of(std::begin(kBlocks), std::end(kBlocks), [&](const BlockOrder &block) {
        return (block.families & bit(family)) && matches(QLatin1StringView(block.parent), path);
    });
    return hasChildren ? origin : std::nullopt;
}

bool inFamily(QStringView path, Family family) { return originOf(path, family).has_value(); }

bool isKnown(QStringView path)
{
    return inFamily(path, Family::V1) || inFamily(path, Family::V2) || inFamily(path, Family::V4);
}

bool canAdd(QStringView path, Family family)
{
    const std::optional<Origin> origin = originOf(path, family);
    return origin && *origin != Origin::Legacy;
}

QString nearestName(QStringView path, Family family)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    const QStringView parent = path.first(slash);
    const QString name = folded(path.sliced(slash + 1));
    QString best;
    int bestDistance = 0;
    for (const BlockOrder &block : kBlocks) {
        if (!(block.families & bit(family)) || !matches(QLatin1StringView(block.parent), parent))
            continue;
        for (const QString &child : childNames(block)) {
            const int distance = editDistance(name, folded(child));
            // A slip of a letter or two, more in a long name; the first of equals wins.
            const int allowed = std::max<int>(1, int(child.size()) / 5);
            if (distance <= allowed && (best.isEmpty() || distance < bestDistance)) {
                best = child;
                bestDistance = distance;
            }
        }
    }
    return best;
}

} // namespace PadSchema
