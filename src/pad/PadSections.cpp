/*
 * Describes the layout of a PAD document as constant tables, one per section, that tie each
 * element to the control holding its value. Rows stand in document order: literal rows give the
 * opening and closing tags, and the rows between them name an element, a control and, through the
 * row kind, the form of the value. The leading number grows by two with each level of nesting.
 * Some rows also name the enclosing element or a check box they depend on. The functions at the
 * end return views of the tables, and all() chains them in the order of the document.
 */
#include "pad/PadSections.h"

namespace {

using enum RowKind;

// clang-format off
const SectionRow kCompanyInfo[] = {
    {2, Literal, "<Company_Info>"},
    {4, Text, "Company_Name", "Edit1"},
    {4, Text, "Address_1", "Edit2"},
    {4, Text, "Address_2", "Edit3"},
    {4, Text, "City_Town", "Edit5"},
    {4, Text, "State_Province", "Edit63"},
    {4, Text, "Zip_Postal_Code", "Edit4"},
    {4, Text, "Country", "Edit6"},
    {4, Text, "Company_WebSite_URL", "Edit7"},
    {4, Literal, "<Contact_Info>"},
    {6, Text, "Author_First_Name", "Edit8"},
    {6, Text, "Author_Last_Name", "Edit9"},
    {6, Text, "Author_Email", "Edit10"},
    {6, Text, "Contact_First_Name", "Edit25"},
    {6, Text, "Contact_Last_Name", "Edit56"},
    {6, Text, "Contact_Email", "Edit57"},
    {4, Literal, "</Contact_Info>"},
    {4, Literal, "<Support_Info>"},
    {6, Text, "Sales_Email", "Edit11"},
    {6, Text, "Support_Email", "Edit12"},
    {6, Text, "General_Email", "Edit13"},
    {6, Text, "Sales_Phone", "Edit14"},
    {6, Text, "Support_Phone", "Edit15"},
    {6, Text, "General_Phone", "Edit16"},
    {6, Text, "Fax_Phone", "Edit58"},
    {4, Literal, "</Support_Info>"},
    {2, Literal, "</Company_Info>"},
};

// Element order is what counts here, not control numbers: the month (Edit20) comes before the day
// (Edit19), and Edit40 before Edit39. The Languages, YesNo and Criterion kinds mark controls whose
// value is a set of ticks, a tick or a choice, not typed text. Edit26 to Edit29 and Edit40 have no
// row of their own in the rule table.
const SectionRow kProgramInfo[] = {
    {2, Literal, "<Program_Info>"},
    {4, Text, "Program_Name", "Edit17"},
    {4, Text, "Program_Version", "Edit18"},
    {4, Text, "Program_Release_Month", "Edit20"},
    {4, Text, "Program_Release_Day", "Edit19"},
    {4, Text, "Program_Release_Year", "Edit21"},
    {4, Text, "Program_Cost_Dollars", "Edit22"},
    {4, Text, "Program_Cost_Other_Code", "ComboBox3"},
    {4, Text, "Program_Cost_Other", "Edit23"},
    {4, Text, "Program_Type", "ComboBox1"},
    {4, Text, "Program_Release_Status", "ComboBox2"},
    {4, Text, "Program_Install_Support", "ComboBox4"},
    {4, Text, "Program_OS_Support", "Edit24"},
    {4, Languages, "Program_Language", "CheckListBox1"},
    {4, Literal, "<File_Info>"},
    {6, Text, "Filename_Versioned", "Edit26"},
    {6, Text, "Filename_Previous", "Edit27"},
    {6, Text, "Filename_Generic", "Edit28"},
    {6, Text, "Filename_Long", "Edit29"},
    {6, Text, "File_Size_Bytes", "Edit30"},
    {6, Text, "File_Size_K", "Edit31"},
    {6, Text, "File_Size_MB", "Edit32"},
    {4, Literal, "</File_Info>"},
    {4, Literal, "<Expire_Info>"},
    {6, YesNo, "Has_Expire_Info", "CheckBox1"},
    {6, Text, "Expire_Count", "Edit33"},
    {6, Criterion, "Expire_Based_On", "RadioGroup1"},
    {6, Text, "Expire_Other_Info", "Edit37"},
    {6, Text, "Expire_Day", "Edit34"},
    {6, Text, "Expire_Month", "Edit35"},
    {6, Text, "Expire_Year", "Edit36"},
    {4, Literal, "</Expire_Info>"},
    {4, Text, "Program_Change_Info", "Edit38"},
    {4, Text, "Program_Specific_Category", "ComboBox5"},
    {4, Text, "Program_Categories", "Edit40"},
    {4, Text, "Program_System_Requirements", "Edit39"},
    {4, YesNo, "Includes_JAVA_VM", "CheckBox2"},
    {4, YesNo, "Includes_VB_Runtime", "CheckBox3"},
    {4, YesNo, "Includes_DirectX", "CheckBox4"},
    {2, Literal, "</Program_Info>"},
};

// The same six element names occur under both languages, so each value row also names its parent.
// Contenu takes the first match in the text: without "French" as the parent, a lookup of
// "Keywords" for Edit41 would return the English keywords, whose block comes first. A new
// description needs a row in both blocks.
const SectionRow kProgramDescriptions[] = {
    {2, Literal, "<Program_Descriptions>"},
    {4, Literal, "<English>"},
    {6, Text, "Keywords", "Edit44", "English"},
    {6, Text, "Char_Desc_45", "Edit45", "English"},
    {6, Text, "Char_Desc_80", "Edit46", "English"},
    {6, MemoBlock, "Char_Desc_250", "Memo4", "English"},
    {6, MemoBlock, "Char_Desc_450", "Memo5", "English"},
    {6, MemoBlock, "Char_Desc_2000", "Memo6", "English"},
    {4, Literal, "</English>"},
    {4, Literal, "<French>"},
    {6, Text, "Keywords", "Edit41", "French"},
    {6, Text, "Char_Desc_45", "Edit42", "French"},
    {6, Text, "Char_Desc_80", "Edit43", "French"},
    {6, MemoBlock, "Char_Desc_250", "Memo1", "French"},
    {6, MemoBlock, "Char_Desc_450", "Memo2", "French"},
    {6, MemoBlock, "Char_Desc_2000", "Memo3", "French"},
    {4, Literal, "</French>"},
    {2, Literal, "</Program_Descriptions>"},
};

// Each element name is used once, so no row names a parent. The four download rows share one
// expression in the rule table, but only Edit52 is required there.
const SectionRow kWebInfo[] = {
    {2, Literal, "<Web_Info>"},
    {4, Literal, "<Application_URLs>"},
    {6, Text, "Application_Info_URL", "Edit47"},
    {6, Text, "Application_Order_URL", "Edit48"},
    {6, Text, "Application_Screenshot_URL", "Edit49"},
    {6, Text, "Application_Icon_URL", "Edit50"},
    {6, Text, "Application_XML_File_URL", "Edit51"},
    {4, Literal, "</Application_URLs>"},
    {4, Literal, "<Download_URLs>"},
    {6, Text, "Primary_Download_URL", "Edit52"},
    {6, Text, "Secondary_Download_URL", "Edit53"},
    {6, Text, "Additional_Download_URL_1", "Edit54"},
    {6, Text, "Additional_Download_URL_2", "Edit55"},
    {4, Literal, "</Download_URLs>"},
    {2, Literal, "</Web_Info>"},
};

// The closing tag is also a boundary: extensionText keeps what follows "</Permissions>". Anything
// added after that row would count as extension text.
const SectionRow kPermissions[] = {
    {2, Literal, "<Permissions>"},
    {4, MemoBlock, "Distribution_Permissions", "Memo7"},
    {4, MemoBlock, "EULA", "Memo8"},
    {2, Literal, "</Permissions>"},
};

// The distributor rows come last: the reader fills them only when the account is found.
const SectionRow kAssociations[] = {
    {2, Literal, "<ASP>"},
    {4, Literal, "<ASP_FORM>Y</ASP_FORM>"},
    {4, YesNo, "ASP_Member", "CheckBox8"},
    {4, Text, "ASP_Member_Number", "Edit62"},
    {2, Literal, "</ASP>"},
    {2, Literal, "<AFAS>"},
    {4, Literal, "<AFAS_FORM>Y</AFAS_FORM>"},
    {4, YesNo, "AFAS_Member", "CheckBox5"},
    {4, Text, "AFAS_Member_Number", "Edit59"},
    {2, Literal, "</AFAS>"},
    {2, Literal, "<RUSH>"},
    {4, Literal, "<RUSH_FORM>Y</RUSH_FORM>"},
    {4, YesNo, "RUSH_Member", "CheckBox6"},
    {4, Text, "RUSH_Member_Number", "Edit60"},
    {2, Literal, "</RUSH>"},
    {2, Literal, "<ES>"},
    {4, Literal, "<ES_FORM>Y</ES_FORM>"},
    {4, YesNo, "ES_Member", "CheckBox7"},
    {4, Text, "ES_Member_Number", "Edit61"},
    {2, Literal, "</ES>"},
    {2, Literal, "<YASKIFO>", nullptr, nullptr, "CheckBox9"},
    {4, Text, "YASKIFO_AUTHOR_ACCOUNT", "Edit64", nullptr, "CheckBox9"},
    {4, Text, "YASKIFO_GLOBAL_PURCHASE_LINK", "Edit65", nullptr, "CheckBox9"},
    {4, Text, "YASKIFO_PRODUCT_ID", "Edit66", nullptr, "CheckBox9"},
    {4, Text, "YASKIFO_PRODUCT_AFFILIATE_RATE", "Edit67", nullptr, "CheckBox9"},
    {4, Text, "YASKIFO_DIRECT_PURCHASE_LINK", "Edit68", nullptr, "CheckBox9"},
    {2, Literal, "</YASKIFO>", nullptr, nullptr, "CheckBox9"},
};
// clang-format on

const std::span<const SectionRow> kAll[] = {kCompanyInfo, kProgramInfo, kProgramDescriptions,
                                            kWebInfo,     kPermissions, kAssociations};

// Bare names, without brackets, in the order in which kAssociations opens the blocks. A block
// added to that table must be added here too, since this list is all a caller has to recognise the
// blocks by.
const char *const kAssociationBlocks[] = {"ASP", "AFAS", "RUSH", "ES", "YASKIFO"};

} // namespace

namespace PadSections {

// clang-format off
std::span<const SectionRow> companyInfo() { return kCompanyInfo; }
// Like the other functions here, returns a view of a static table: nothing is copied and the span
// stays valid for the whole run.
std::span<const SectionRow> programInfo() { return kProgramInfo; }
std::span<const SectionRow> programDescriptions() { return kProgramDescriptions; }
std::span<const SectionRow> webInfo() { return kWebInfo; }
std::span<const SectionRow> permissions() { return kPermissions; }
// The YASKIFO rows, both tags included, all name CheckBox9, while the other four blocks name no
// such control. A row added to that block needs it as well, so that the block is treated as a
// whole.
std::span<const SectionRow> associations() { return kAssociations; }
// The sections have different lengths, so each entry is a span that carries its own. The
// associations stay last because they belong after "</Permissions>". A new section needs an entry
// in kAll as well as its own function.
std::span<const std::span<const SectionRow>> all() { return kAll; }
std::span<const char *const> associationBlocks() { return kAssociationBlocks; }
// clang-format on

} // namespace PadSections
