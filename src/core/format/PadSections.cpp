#include "core/format/PadSections.h"

namespace {

/// A fixed line of the document.
constexpr SectionRow L(int indent, const char *text, const char *onlyWhen = nullptr)
{
    return {indent, nullptr, text, onlyWhen};
}

/// The element line (or block) of a field; the field table names its element.
constexpr SectionRow F(int indent, const char *field, const char *onlyWhen = nullptr)
{
    return {indent, field, nullptr, onlyWhen};
}

/// The element line of `field`, whose place the program and publisher files
/// give to `fileField`: until the labels' meaning was mended, "Nom" fed the
/// first name and "Prénom" the last, and stored files keep them so.
constexpr SectionRow FileSwap(int indent, const char *field, const char *fileField)
{
    return {indent, field, nullptr, nullptr, fileField};
}

// clang-format off
const SectionRow kCompanyInfo[] = {
    L(2, "<Company_Info>"),
    F(4, "Edit1"),
    F(4, "Edit2"),
    F(4, "Edit3"),
    F(4, "Edit5"),
    F(4, "Edit63"),
    F(4, "Edit4"),
    F(4, "Edit6"),
    F(4, "Edit7"),
    F(4, "Edit69"),
    L(4, "<Contact_Info>"),
    FileSwap(6, "Edit9", "Edit8"),
    FileSwap(6, "Edit8", "Edit9"),
    F(6, "Edit10"),
    FileSwap(6, "Edit56", "Edit25"),
    FileSwap(6, "Edit25", "Edit56"),
    F(6, "Edit57"),
    L(4, "</Contact_Info>"),
    L(4, "<Support_Info>"),
    F(6, "Edit11"),
    F(6, "Edit12"),
    F(6, "Edit13"),
    F(6, "Edit14"),
    F(6, "Edit15"),
    F(6, "Edit16"),
    F(6, "Edit58"),
    L(4, "</Support_Info>"),
    L(2, "</Company_Info>"),
};

const SectionRow kProgramInfo[] = {
    L(2, "<Program_Info>"),
    F(4, "Edit17"),
    F(4, "Edit18"),
    F(4, "Edit20"),
    F(4, "Edit19"),
    F(4, "Edit21"),
    F(4, "Edit22"),
    F(4, "ComboBox3"),
    F(4, "Edit23"),
    F(4, "ComboBox1"),
    F(4, "ComboBox2"),
    F(4, "ComboBox4"),
    F(4, "Edit24"),
    F(4, "CheckListBox1"),
    L(4, "<File_Info>"),
    F(6, "Edit26"),
    F(6, "Edit27"),
    F(6, "Edit28"),
    F(6, "Edit29"),
    F(6, "Edit30"),
    F(6, "Edit31"),
    F(6, "Edit32"),
    L(4, "</File_Info>"),
    L(4, "<Expire_Info>"),
    F(6, "CheckBox1"),
    F(6, "Edit33"),
    F(6, "RadioGroup1"),
    F(6, "Edit37"),
    F(6, "Edit34"),
    F(6, "Edit35"),
    F(6, "Edit36"),
    L(4, "</Expire_Info>"),
    F(4, "Edit38"),
    F(4, "ComboBox6"),
    F(4, "ComboBox5"),
    F(4, "Edit40"),
    F(4, "Edit70"),
    F(4, "Edit39"),
    F(4, "CheckBox2"),
    F(4, "CheckBox3"),
    F(4, "CheckBox4"),
    L(2, "</Program_Info>"),
};

const SectionRow kProgramDescriptions[] = {
    L(2, "<Program_Descriptions>"),
    L(4, "<English>"),
    F(6, "Edit44"),
    F(6, "Edit45"),
    F(6, "Edit46"),
    F(6, "Memo4"),
    F(6, "Memo5"),
    F(6, "Memo6"),
    L(4, "</English>"),
    L(4, "<French>"),
    F(6, "Edit41"),
    F(6, "Edit42"),
    F(6, "Edit43"),
    F(6, "Memo1"),
    F(6, "Memo2"),
    F(6, "Memo3"),
    L(4, "</French>"),
    L(2, "</Program_Descriptions>"),
};

const SectionRow kWebInfo[] = {
    L(2, "<Web_Info>"),
    L(4, "<Application_URLs>"),
    F(6, "Edit47"),
    F(6, "Edit48"),
    F(6, "Edit49"),
    F(6, "Edit50"),
    F(6, "Edit51"),
    L(4, "</Application_URLs>"),
    L(4, "<Download_URLs>"),
    F(6, "Edit52"),
    F(6, "Edit53"),
    F(6, "Edit54"),
    F(6, "Edit55"),
    L(4, "</Download_URLs>"),
    L(2, "</Web_Info>"),
};

const SectionRow kPermissions[] = {
    L(2, "<Permissions>"),
    F(4, "Memo7"),
    F(4, "Memo8"),
    L(2, "</Permissions>"),
};

// The distributor rows come last: the reader fills them only when the account is found.
const SectionRow kAssociations[] = {
    L(2, "<ASP>"),
    L(4, "<ASP_FORM>Y</ASP_FORM>"),
    F(4, "CheckBox8"),
    F(4, "Edit62"),
    L(2, "</ASP>"),
    L(2, "<AFAS>"),
    L(4, "<AFAS_FORM>Y</AFAS_FORM>"),
    F(4, "CheckBox5"),
    F(4, "Edit59"),
    L(2, "</AFAS>"),
    L(2, "<RUSH>"),
    L(4, "<RUSH_FORM>Y</RUSH_FORM>"),
    F(4, "CheckBox6"),
    F(4, "Edit60"),
    L(2, "</RUSH>"),
    L(2, "<ES>"),
    L(4, "<ES_FORM>Y</ES_FORM>"),
    F(4, "CheckBox7"),
    F(4, "Edit61"),
    L(2, "</ES>"),
    L(2, "<YASKIFO>", "CheckBox9"),
    F(4, "Edit64", "CheckBox9"),
    F(4, "Edit65", "CheckBox9"),
    F(4, "Edit66", "CheckBox9"),
    F(4, "Edit67", "CheckBox9"),
    F(4, "Edit68", "CheckBox9"),
    L(2, "</YASKIFO>", "CheckBox9"),
};
// clang-format on

const std::span<const SectionRow> kAll[] = {kCompanyInfo, kProgramInfo, kProgramDescriptions,
                                            kWebInfo,     kPermissions, kAssociations};

const char *const kAssociationBlocks[] = {"ASP", "AFAS", "RUSH", "ES", "YASKIFO"};

} // namespace

namespace PadSections {

// clang-format off
std::span<const SectionRow> companyInfo() { return kCompanyInfo; }
std::span<const SectionRow> programInfo() { return kProgramInfo; }
std::span<const SectionRow> programDescriptions() { return kProgramDescriptions; }
std::span<const SectionRow> webInfo() { return kWebInfo; }
std::span<const SectionRow> permissions() { return kPermissions; }
std::span<const SectionRow> associations() { return kAssociations; }
std::span<const std::span<const SectionRow>> all() { return kAll; }
std::span<const char *const> associationBlocks() { return kAssociationBlocks; }
// clang-format on

} // namespace PadSections
