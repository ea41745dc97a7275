#include "core/format/PadSchemaTable.h"

namespace PadSchemaTable {
namespace {

using PadSchema::Origin;

// Sources, named per row (their addresses and commits in tests/data/format/README.md):
//  [3.02]   tests/data/format/pad-3.02.xml, the 2.x-3.x description (the fields
//           with an expression only, 68 of them); 2.x to 3.x follow it
//  [4.0]    tests/data/format/pad-4.0.xml, the 4.0 description (104 fields); 4.x follows it
//  [rules]  pad-rules.md, part 2: the shape of real 1.15 files, the 1.x-only fields
//  [hist]   the association's history of the format: 2.01 deprecated and 2.02
//           removed Filename_*, Program_Categories and Includes_*
//  [ext]    the association's page on extensions: an extension is a block of its
//           own name whose fields carry that name, NAME_FORM marking it
//  [mind]   mindprod's PAD page: the RoboSoft and NewsFeed extensions of 3.11;
//           signing gone in 4.0
//  [av]     tandemcommander-web's research notes (R10): what the 4.0 builder AppVisor
//           wrote beyond the description (MASTER_PAD_EDITOR_URL, Contact_Phone, ASP_FORM,
//           Program_Categories, Program_Target_Platform, Limitations, Awards,
//           FacebookFanPage, GooglePlusFanPage, VideoLink1URL, VideoLink2URL, Includes_*,
//           RoboSoft, Site, Dynamic_PAD, the whole Affiliates)
//  [writer] the association blocks Kivro's own 1.15 files carry (PadSections.cpp)
//  NN       the real file tests/data/corpus/NN-*.xml
// Where the description lists a block's fields only partly, real files give
// the rest, placed where those files put them; the description's order wins.
// A legacy element ("~") is one real files of the family carry though the
// family has none: known, never added. An extension block ("+") and its
// elements are known to every family.

// clang-format off
const Block kBlocks[] = {
    // [3.02] [4.0] for the six blocks, in their order; the extension blocks
    // the descriptions list (4.0: Press_Release, NewsFeed, Affiliates, ASP) first.
    {kAll, "XML_DIZ_INFO", "MASTER_PAD_VERSION_INFO Company_Info Program_Info Program_Descriptions Web_Info Permissions "
                           "+Press_Release +NewsFeed +Affiliates +ASP +AFAS +RUSH +ES +YASKIFO +DeuPAD +DEUPAD_VERSION_INFO "
                           "+Simtel +MSN +ZDNET +RoboSoft +Site +Dynamic_PAD +Signature"},
    // AppVisor's bookkeeping at the root of its 4.0 files: 31 (1.0.43), 36.
    {kV4, "XML_DIZ_INFO", "~ASBMPlannerID1stRound ~Issues ~ASBMPlannerID2ndRound ~Download_Link_Points_To_Non_Binary_File"},

    // [rules]; 01, 03, 05 carry no MASTER_PAD_EDITOR.
    {kV1, "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO", "MASTER_PAD_VERSION MASTER_PAD_INFO"},
    // [3.02]; 07 to 28.
    {kV2, "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO", "MASTER_PAD_VERSION MASTER_PAD_EDITOR MASTER_PAD_INFO"},
    // [4.0]; MASTER_PAD_EDITOR_URL: [av], 31, 34, 36, 38.
    {kV4, "XML_DIZ_INFO/MASTER_PAD_VERSION_INFO", "MASTER_PAD_VERSION MASTER_PAD_EDITOR ~MASTER_PAD_EDITOR_URL MASTER_PAD_INFO CERTIFIED CERTIFICATE_ID CERTIFICATE_LICENSE"},

    // [rules] [3.02]; every file of 01 to 28.
    {kV1 | kV2, "XML_DIZ_INFO/Company_Info", "Company_Name Address_1 Address_2 City_Town State_Province Zip_Postal_Code Country Company_WebSite_URL Contact_Info Support_Info"},
    // [4.0]; BrandID, which the description lacks: the AppVisor id of 31, 34, 36, 38, placed as 34, 36, 38 place it.
    {kV4, "XML_DIZ_INFO/Company_Info", "PublisherID BrandID Company_Name Address_1 Address_2 City_Town State_Province Zip_Postal_Code Country Company_WebSite_URL Contact_Info Support_Info GooglePlusPage LinkedinPage TwitterCompanyPage FacebookCompanyPage CompanyStorePage"},
    // [rules] [3.02] [4.0].
    {kAll, "XML_DIZ_INFO/Company_Info/Contact_Info", "Author_First_Name Author_Last_Name Author_Email Contact_First_Name Contact_Last_Name Contact_Email"},
    // Contact_Phone: [av], 31, 34, 36, 38.
    {kV4, "XML_DIZ_INFO/Company_Info/Contact_Info", "~Contact_Phone"},
    // [rules] [3.02] [4.0].
    {kAll, "XML_DIZ_INFO/Company_Info/Support_Info", "Sales_Email Support_Email General_Email Sales_Phone Support_Phone General_Phone Fax_Phone"},

    // [rules], as 03 orders it: Program_Categories and Includes_* are 1.x's own.
    {kV1, "XML_DIZ_INFO/Program_Info", "Program_Name Program_Version Program_Release_Month Program_Release_Day Program_Release_Year Program_Cost_Dollars Program_Cost_Other_Code Program_Cost_Other Program_Type Program_Release_Status Program_Install_Support Program_OS_Support Program_Language Program_Change_Info Program_Specific_Category Program_Categories Program_System_Requirements File_Info Expire_Info Includes_JAVA_VM Includes_VB_Runtime Includes_DirectX"},
    // [3.02]; removed in 2.02 [hist] but still in 07, 09 (2.01), 19, 21, 23 (3.10): Program_Categories; 07, 09, 23: Includes_*.
    {kV2, "XML_DIZ_INFO/Program_Info", "Program_Name Program_Version Program_Release_Month Program_Release_Day Program_Release_Year Program_Cost_Dollars Program_Cost_Other_Code Program_Cost_Other Program_Type Program_Release_Status Program_Install_Support Program_OS_Support Program_Language File_Info Expire_Info Program_Change_Info Program_Category_Class Program_Specific_Category ~Program_Categories Program_System_Requirements ~Includes_JAVA_VM ~Includes_VB_Runtime ~Includes_DirectX"},
    // [4.0]; the rest [av]: Program_Categories, Limitations, Awards, Includes_* in 31, 34, 36, 38;
    // Program_Target_Platform in 34, 36, 38; FacebookFanPage, GooglePlusFanPage, VideoLink1URL,
    // VideoLink2URL in 31, 34 (the description's Video_Link_*_URL stand in Application_URLs).
    {kV4, "XML_DIZ_INFO/Program_Info", "AppID Program_Name Program_Version Program_Release_Month Program_Release_Day Program_Release_Year Program_Cost_Dollars Program_Cost_Other_Code Program_Cost_Other Program_Type Program_Release_Status Program_Install_Support ~Program_Target_Platform Program_OS_Support Program_Language File_Info Expire_Info Program_Change_Info Program_Category_Class Program_Specific_Category ~Program_Categories Program_System_Requirements ~Limitations ~Awards FacebookProductPage GooglePlusProductPage ~FacebookFanPage ~GooglePlusFanPage ~VideoLink1URL ~VideoLink2URL ~Includes_JAVA_VM ~Includes_VB_Runtime ~Includes_DirectX"},
    // [rules]: the file names are 1.x's own; removed in 2.02 [hist] but in 07, 09 (2.01), 23 (3.10) and 31 (4.0).
    {kV1, "XML_DIZ_INFO/Program_Info/File_Info", "Filename_Versioned Filename_Previous Filename_Generic Filename_Long File_Size_Bytes File_Size_K File_Size_MB"},
    {kV2 | kV4, "XML_DIZ_INFO/Program_Info/File_Info", "~Filename_Versioned ~Filename_Previous ~Filename_Generic ~Filename_Long File_Size_Bytes File_Size_K File_Size_MB"},
    // [rules] [3.02] [4.0].
    {kAll, "XML_DIZ_INFO/Program_Info/Expire_Info", "Has_Expire_Info Expire_Count Expire_Based_On Expire_Other_Info Expire_Month Expire_Day Expire_Year"},

    // [3.02] [4.0] list English only; every language name of Program_Language
    // also names a block ([rules] 4.2; 01, 21, 23, 31 hold 42 of them).
    {kAll, kLanguageBlocks, "English"},
    // [rules] [3.02] [4.0]: the format checks every language block with English's expressions.
    {kAll, "XML_DIZ_INFO/Program_Descriptions/*", "Keywords Char_Desc_45 Char_Desc_80 Char_Desc_250 Char_Desc_450 Char_Desc_2000"},

    // [rules] [3.02] [4.0].
    {kAll, "XML_DIZ_INFO/Web_Info", "Application_URLs Download_URLs"},
    {kV1 | kV2, "XML_DIZ_INFO/Web_Info/Application_URLs", "Application_Info_URL Application_Order_URL Application_Screenshot_URL Application_Icon_URL Application_XML_File_URL"},
    // [4.0]; Video_Link_1_URL in 36.
    {kV4, "XML_DIZ_INFO/Web_Info/Application_URLs", "Application_Info_URL Application_Order_URL Application_Screenshot_URL Application_Icon_URL Application_XML_File_URL Video_Link_1_URL Video_Link_2_URL"},
    {kAll, "XML_DIZ_INFO/Web_Info/Download_URLs", "Primary_Download_URL Secondary_Download_URL Additional_Download_URL_1 Additional_Download_URL_2"},
    {kAll, "XML_DIZ_INFO/Permissions", "Distribution_Permissions EULA"},

    // [4.0] gives all six; 34, 36, 38.
    {kAll, "XML_DIZ_INFO/Press_Release", "Keywords Headline Summary Press_Release Press_Release_Plain Related_URL", Origin::Extension},
    // [4.0] gives six, [mind]; the rest from 31, 34, 36, 38, in the order of 34, 36, 38.
    {kAll, "XML_DIZ_INFO/NewsFeed", "NewsFeed_FORM NewsFeed_VERSION NewsFeed_URL NewsFeed_DESCRIPTION NewsFeed_Feed_URL NewsFeed_Type NewsFeed_Site_URL "
                                    "NewsFeed_Author_First_Name NewsFeed_Author_Last_Name NewsFeed_Author_Email NewsFeed_Language NewsFeed_Title NewsFeed_Keywords "
                                    "NewsFeed_Description_70 NewsFeed_Description_250 NewsFeed_Purpose NewsFeed_Site_Name", Origin::Extension},
    // [4.0] gives ShareIt and PayPro, ShareIt first; the other merchants and the
    // block's own four from 17, 26 (3.01, 3.11) and 34, 36, 38 (FORM_VER), in their order.
    {kAll, "XML_DIZ_INFO/Affiliates", "Affiliates_FORM Affiliates_FORM_VER Affiliates_VERSION Affiliates_URL Affiliates_Information_Page "
                                      "Affiliates_Avangate_Order_Page Affiliates_Avangate_Vendor_ID Affiliates_Avangate_Product_ID Affiliates_Avangate_Maximum_Commission_Rate "
                                      "Affiliates_BMTMicro_Order_Page Affiliates_BMTMicro_Vendor_ID Affiliates_BMTMicro_Product_ID Affiliates_BMTMicro_Maximum_Commission_Rate "
                                      "Affiliates_Cleverbridge_Order_Page Affiliates_Cleverbridge_Vendor_ID Affiliates_Cleverbridge_Product_ID Affiliates_Cleverbridge_Maximum_Commission_Rate "
                                      "Affiliates_clixGalore_Order_Page Affiliates_clixGalore_Vendor_ID Affiliates_clixGalore_Product_ID Affiliates_clixGalore_Maximum_Commission_Rate "
                                      "Affiliates_CommissionJunction_Order_Page Affiliates_CommissionJunction_Vendor_ID Affiliates_CommissionJunction_Product_ID Affiliates_CommissionJunction_Maximum_Commission_Rate "
                                      "Affiliates_DigiBuy_Order_Page Affiliates_DigiBuy_Vendor_ID Affiliates_DigiBuy_Product_ID Affiliates_DigiBuy_Maximum_Commission_Rate "
                                      "Affiliates_DigitalCandle_Order_Page Affiliates_DigitalCandle_Vendor_ID Affiliates_DigitalCandle_Product_ID Affiliates_DigitalCandle_Maximum_Commission_Rate "
                                      "Affiliates_Emetrix_Order_Page Affiliates_Emetrix_Vendor_ID Affiliates_Emetrix_Product_ID Affiliates_Emetrix_Maximum_Commission_Rate "
                                      "Affiliates_eSellerate_Order_Page Affiliates_eSellerate_Vendor_ID Affiliates_eSellerate_Product_ID Affiliates_eSellerate_Maximum_Commission_Rate "
                                      "Affiliates_Kagi_Order_Page Affiliates_Kagi_Vendor_ID Affiliates_Kagi_Product_ID Affiliates_Kagi_Maximum_Commission_Rate "
                                      "Affiliates_LinkShare_Order_Page Affiliates_LinkShare_Vendor_ID Affiliates_LinkShare_Product_ID Affiliates_LinkShare_Maximum_Commission_Rate "
                                      "Affiliates_NorthStarSol_Order_Page Affiliates_NorthStarSol_Vendor_ID Affiliates_NorthStarSol_Product_ID Affiliates_NorthStarSol_Maximum_Commission_Rate "
                                      "Affiliates_OneNetworkDirect_Order_Page Affiliates_OneNetworkDirect_Vendor_ID Affiliates_OneNetworkDirect_Product_ID Affiliates_OneNetworkDirect_Maximum_Commission_Rate "
                                      "Affiliates_Order1_Order_Page Affiliates_Order1_Vendor_ID Affiliates_Order1_Product_ID Affiliates_Order1_Maximum_Commission_Rate "
                                      "Affiliates_Osolis_Order_Page Affiliates_Osolis_Vendor_ID Affiliates_Osolis_Product_ID Affiliates_Osolis_Maximum_Commission_Rate "
                                      "Affiliates_Plimus_Order_Page Affiliates_Plimus_Vendor_ID Affiliates_Plimus_Product_ID Affiliates_Plimus_Maximum_Commission_Rate "
                                      "Affiliates_Regnet_Order_Page Affiliates_Regnet_Vendor_ID Affiliates_Regnet_Product_ID Affiliates_Regnet_Maximum_Commission_Rate "
                                      "Affiliates_Regnow_Order_Page Affiliates_Regnow_Vendor_ID Affiliates_Regnow_Product_ID Affiliates_Regnow_Maximum_Commission_Rate "
                                      "Affiliates_Regsoft_Order_Page Affiliates_Regsoft_Vendor_ID Affiliates_Regsoft_Product_ID Affiliates_Regsoft_Maximum_Commission_Rate "
                                      "Affiliates_ShareIt_Order_Page Affiliates_ShareIt_Vendor_ID Affiliates_ShareIt_Product_ID Affiliates_ShareIt_Maximum_Commission_Rate "
                                      "Affiliates_PayPro_Order_Page Affiliates_PayPro_Vendor_ID Affiliates_PayPro_Product_ID Affiliates_PayPro_Maximum_Commission_Rate "
                                      "Affiliates_Shareasale_Order_Page Affiliates_Shareasale_Vendor_ID Affiliates_Shareasale_Product_ID Affiliates_Shareasale_Maximum_Commission_Rate "
                                      "Affiliates_SWReg_Order_Page Affiliates_SWReg_Vendor_ID Affiliates_SWReg_Product_ID Affiliates_SWReg_Maximum_Commission_Rate "
                                      "Affiliates_V-Share_Order_Page Affiliates_V-Share_Vendor_ID Affiliates_V-Share_Product_ID Affiliates_V-Share_Maximum_Commission_Rate "
                                      "Affiliates_VFree_Order_Page Affiliates_VFree_Vendor_ID Affiliates_VFree_Product_ID Affiliates_VFree_Maximum_Commission_Rate "
                                      "Affiliates_Yaskifo_Order_Page Affiliates_Yaskifo_Vendor_ID Affiliates_Yaskifo_Product_ID Affiliates_Yaskifo_Maximum_Commission_Rate", Origin::Extension},
    // [4.0] gives ASP_Member and ASP_Member_Number; ASP_FORM [ext] [av]: 01, 05, 07, 09, 31, 34.
    {kAll, "XML_DIZ_INFO/ASP", "ASP_FORM ASP_Member ASP_Member_Number", Origin::Extension},
    // [writer]: the French and European associations, and the distributor Yaskifo.
    {kAll, "XML_DIZ_INFO/AFAS", "AFAS_FORM AFAS_Member AFAS_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/RUSH", "RUSH_FORM RUSH_Member RUSH_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/ES", "ES_FORM ES_Member ES_Member_Number", Origin::Extension},
    {kAll, "XML_DIZ_INFO/YASKIFO", "YASKIFO_AUTHOR_ACCOUNT YASKIFO_GLOBAL_PURCHASE_LINK YASKIFO_PRODUCT_ID YASKIFO_PRODUCT_AFFILIATE_RATE YASKIFO_DIRECT_PURCHASE_LINK", Origin::Extension},
    // DeuPAD, the German extension, and its version block: 01 (1.10), which gives DEUPAD_INFO twice.
    {kAll, "XML_DIZ_INFO/DeuPAD", "DeuPAD_Extension_Version DeuPAD_Extension_Info SAVE_Member SAVE_Member_Number Company_Unique_ID Save_Prog_Num "
                                  "Program_Cost_EUR Program_Cost_DEM Program_Unique_ID Program_Categories_German Program_System_Requirements_German "
                                  "Expire_Other_Info_German EULA_German Program_Change_Info_German", Origin::Extension},
    {kAll, "XML_DIZ_INFO/DEUPAD_VERSION_INFO", "DEUPAD_INFO", Origin::Extension},
    // Download sites' own blocks [ext] [rules]: Simtel in 01 and 05 (the union of both), MSN and ZDNET in 01.
    {kAll, "XML_DIZ_INFO/Simtel", "Simtel_Agent Simtel_Email Simtel_FORM Simtel_DOS_Category Simtel_Win31_Category Simtel_Platform Simtel_Category SIMTEL_FORM_VER", Origin::Extension},
    {kAll, "XML_DIZ_INFO/MSN", "MSN_FORM MSN_IS_32bit", Origin::Extension},
    {kAll, "XML_DIZ_INFO/ZDNET", "ZDNET_FORM ZDNET_Product_ID_Code", Origin::Extension},
    // The submitter RoboSoft's block [mind] [av]: 31, 34, 36, 38, in the order of 34, 36, 38.
    {kAll, "XML_DIZ_INFO/RoboSoft", "Company_UIN Product_UIN Publish_on_CD NewsFeed_Search_String Search_String Press_Release_Search_String Backlink "
                                    "Comments_For_Reviewer Search_String_Unique Search_Engine_Search_String Web_Directories_Search_String Company_Description", Origin::Extension},
    // [av]: Site in 31, 34, 36, 38; Dynamic_PAD in 34, 36, 38 (Dynamic_Distributive in 34 only).
    {kAll, "XML_DIZ_INFO/Site", "Site_FORM Site_VERSION Site_URL Site_DESCRIPTION Site_Site_Title Site_Site_URL Site_Keywords Site_Description_100 "
                                "Site_Description_250 Site_Description_450 Site_Contact_First_Name Site_Contact_Last_Name Site_Contact_Email", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Dynamic_PAD", "Dynamic_Distributive General", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Dynamic_PAD/General", "DP_Pad_Enabled DP_AtFormFill_Enabled DP_Distributive_Enabled DP_Script_Base_URL DP_Pad_Mask "
                                               "DP_Distributive_Primary_URL DP_Distributive_Mask", Origin::Extension},
    // The 3.x signature [mind], its attributes written as elements: 34.
    {kAll, "XML_DIZ_INFO/Signature", "xmlns SignatureValue SignedInfo KeyInfo", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo", "CanonicalizationMethod SignatureMethod Reference", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo/CanonicalizationMethod", "Algorithm", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo/SignatureMethod", "Algorithm", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo/Reference", "DigestValue DigestMethod Transforms", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo/Reference/DigestMethod", "Algorithm", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo/Reference/Transforms", "Transform", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/SignedInfo/Reference/Transforms/Transform", "Algorithm", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/KeyInfo", "X509Data", Origin::Extension},
    {kAll, "XML_DIZ_INFO/Signature/KeyInfo/X509Data", "X509Certificate", Origin::Extension},
};
// clang-format on

} // namespace

std::span<const Block> blocks() { return kBlocks; }

} // namespace PadSchemaTable
