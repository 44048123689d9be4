#include "SupportWorkTables.h"

#include <initializer_list>

namespace {

// The work and print tables hold copies of rows written elsewhere and must never
// refuse one: free text takes the widest text column, amounts are text wide enough for
// a formatted sum with its sign.
constexpr int FreeText = 255;
constexpr int Amount = 24;
constexpr int Tin = 11;
constexpr int Mark = 1;
constexpr int StateCode = 2;
constexpr int BoxCode = 2;
constexpr int Year = 4;
constexpr int MaskedTin = 20;
constexpr int RecordNumber = 10;

SchemaTable workTable(const QString& name, TableKind kind)
{
    SchemaTable table;
    table.Def.Name = name;
    table.Kind = kind;
    return table;
}

void appendText(TableDef& def, const QString& name, int size)
{
    def.AppendTextField(name, size, false, true);
}

void appendTexts(TableDef& def, const QStringList& names, int size)
{
    for (const QString& name : names)
        appendText(def, name, size);
}

// A W-3 row as the W-3 screen and the totals keep it: every column of W3, in its order.
SchemaTable tableTempW3()
{
    SchemaTable table = workTable(QStringLiteral("TempW3"), TableKind::Work);
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    appendText(def, QStringLiteral("FILING"), Mark);
    appendText(def, QStringLiteral("CTRL_NO"), FreeText);
    appendTexts(def, {"941_CHKBX", "943_CHKBX", "MIL_CHKBX", "944_CHKBX", "CT1_CHKBX", "942_CHKBX",
                      "MDGVT_CHKBX", "SICK_CHKBX"}, Mark);
    appendTexts(def, {"NONEAPPLY", "501cNonGovt", "StateNon501c", "State501c", "FederalGovt"}, Mark);
    def.AppendLongField(QStringLiteral("TOT_FORMS"), false);
    appendText(def, QStringLiteral("ESTAB_NUM"), FreeText);
    appendText(def, QStringLiteral("E_FEDID"), Tin);
    appendTexts(def, {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ", "OTHER_EIN"}, FreeText);
    appendTexts(def, {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                      "ALLOC_TPS", "ADV_EIC", "DEP_BENF", "NON_PLAN", "DEF_COMP"}, Amount);
    appendText(def, QStringLiteral("BOX13"), FreeText);
    appendTexts(def, {"HIRE_WAGE", "SICKPAYTX"}, Amount);
    appendTexts(def, {"CONTACT_NAME", "PHONE", "FAX", "EMAIL"}, FreeText);
    appendText(def, QStringLiteral("STATE_1"), StateCode);
    appendText(def, QStringLiteral("STATE_LN1"), FreeText);
    appendTexts(def, {"STATEWAGE", "STATETAX", "LOCALWAGE", "LOCALTAX"}, Amount);
    appendText(def, QStringLiteral("BOX15"), FreeText);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    return table;
}

// The W-3C totals of one payer and corrected year, named and typed as the same columns
// of W3C so that a row appends to W3C by column name.
SchemaTable tableTempW3C()
{
    SchemaTable table = workTable(QStringLiteral("TempW3C"), TableKind::Work);
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    appendTexts(def, {"YR_CORR", "FORM_NAME"}, RecordNumber);
    appendTexts(def, {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_CSZ"}, FreeText);
    appendText(def, QStringLiteral("E_FEDIDNO"), Tin);
    appendTexts(def, {"PHONE", "FAX", "CONTACT", "EMAIL"}, FreeText);
    def.AppendLongField(QStringLiteral("FORMCOUNT"), false);
    appendTexts(def, {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                      "ALLOC_TPS", "ADV_EIC", "DEP_CARE", "NON_PLAN", "CODE1", "HIRE_WAGE"}, Amount);
    appendTexts(def, {"CORR_WAGE", "CORR_FDTX", "CORR_SSWG", "CORR_SSTX", "CORR_MED", "CORR_MTAX",
                      "CORR_SSTP", "CORR_ALLO", "CORR_EIC", "CORR_DEP", "CORR_NON", "CORR_CODE1",
                      "CORR_HIRE_WAGE"}, Amount);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    return table;
}

// A 1096 row: every column of [1096], in the order the totalling inserts name them.
SchemaTable tableTemp1096()
{
    SchemaTable table = workTable(QStringLiteral("Temp1096"), TableKind::Work);
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    appendText(def, QStringLiteral("FEDERALID"), Tin);
    appendTexts(def, {"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ", "P_CONTACT", "P_EMAIL",
                      "P_PHONE", "P_FAX"}, FreeText);
    appendText(def, QStringLiteral("P_SSN"), Tin);
    def.AppendLongField(QStringLiteral("totCount"), false);
    appendTexts(def, {"FEDTAX", "TotalAmt"}, Amount);
    appendText(def, QStringLiteral("CHKFINAL"), Mark);
    appendTexts(def, {"W2G", "1098", "1098E", "1098T", "1099A", "1099B", "1099C", "1099CAP", "1099DIV",
                      "1099G", "1099H", "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID",
                      "1099PATR", "1099Q", "1099R", "1099S", "3921", "3922", "5498", "5498ESA",
                      "5498MSA"}, Mark);
    appendText(def, QStringLiteral("FILING"), Mark);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    return table;
}

// The W-2s of one print run, copies of their W2 rows, with the marker rows the
// layouts need. The totals report turns quotes back in the first five columns only, so
// the employer's name lines lead.
SchemaTable tablePrintW2()
{
    SchemaTable table = workTable(QStringLiteral("PrintW2"), TableKind::Print);
    TableDef& def = table.Def;
    appendTexts(def, {"E_NAME", "E_NAME2"}, FreeText);
    appendText(def, QStringLiteral("FEDERALID"), Tin);
    appendTexts(def, {"E_ADDRLN1", "E_ADDRLN2", "E_CSZ"}, FreeText);
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    def.AppendLongField(QStringLiteral("PERSID"), false);
    appendText(def, QStringLiteral("ID_CLIENT"), RecordNumber);
    appendText(def, QStringLiteral("VOID"), Mark);
    appendTexts(def, {"CONTR_NO", "EE_FNAME", "EE_MNAME", "EE_LNAME", "EE_SUFFIX", "EE_ADDR1",
                      "EE_ADDR2", "EMP_CITY"}, FreeText);
    appendText(def, QStringLiteral("EE_SSN"), Tin);
    appendText(def, QStringLiteral("EE_FULLNAME"), MaskedTin);
    appendTexts(def, {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                      "ALLOC_TIPS", "ADV_EIC", "DEP_BENF", "NON_AMT", "BEN_BX1"}, Amount);
    appendTexts(def, {"BX13_COD1", "BX13_COD2", "BX13_COD3", "BX13_COD4"}, BoxCode);
    appendTexts(def, {"BX13_AMT1", "BOX13_LN2", "BOX13_LN3", "BOX13_LN4"}, Amount);
    appendTexts(def, {"BX13_YR1", "BX13_YR2", "BX13_YR3", "BX13_YR4"}, Year);
    appendTexts(def, {"STAT_EE", "RET_PLN", "SICKPAY"}, Mark);
    appendTexts(def, {"OTH_LN1", "OTH_LN2", "OTH_LN3", "OTH_LN4"}, FreeText);
    appendTexts(def, {"STATE_LN1", "STATE_LN2"}, StateCode);
    appendTexts(def, {"E_ID_LN1", "E_ID_LN2"}, FreeText);
    appendTexts(def, {"STWGS_LN1", "STWGS_LN2", "STTX_LN1", "STTX_LN2", "LOCWG_LN1", "LOCWG_LN2",
                      "LOCTX_LN1", "LOCTX_LN2"}, Amount);
    appendTexts(def, {"LOC_LN1", "LOC_LN2"}, FreeText);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.RecipientKeyColumn = QStringLiteral("PERSID");
    table.ReturnKeyColumn = QStringLiteral("ID_CLIENT");
    return table;
}

// The W-2C rows of a spreadsheet import between the workbook and their posting. Every
// item comes as previously reported (PRE_) and correct (CORR_). An amount holds the
// clean-up's shaped form of the 15 characters a sheet cell gives.
SchemaTable tabley15W2C()
{
    constexpr int kStagedAmount = 24;
    SchemaTable table = workTable(QStringLiteral("y15W2C"), TableKind::Staging);
    TableDef& def = table.Def;
    def.AppendTextFieldDefault(QStringLiteral("CORR_SSN"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_NAME"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("FIRSTNAME"), 50, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("MI"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("LASTNAME"), 50, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("SUFFIX"), 10, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("ADDRESS1"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("ADDRESS2"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CITY"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("STATE"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("ZIP"), 10, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("INCORR_SSN"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("INCORR_NAME"), 50, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX3"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX3"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX4"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX4"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX5"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX5"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX6"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX6"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX7"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX7"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX8"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX8"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX9"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX9"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX10"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX10"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX11"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX11"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_CODE12A"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_AMT12A"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_CODE12A"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_AMT12A"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_CODE12B"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_AMT12B"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_CODE12B"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_AMT12B"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_CODE12C"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_AMT12C"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_CODE12C"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_AMT12C"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_CODE12D"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_AMT12D"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_CODE12D"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_AMT12D"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_STAT_EMP"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_RET_PLAN"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_SICKPAY"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_STAT_EMP"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_RET_PLAN"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_SICKPAY"), 1, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX14_1"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX14_2"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_BOX14_3"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX14_1"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX14_2"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_BOX14_3"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_STATE1"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_ST_ID1"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_ST_WAGE1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_ST_TAX1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_STATE1"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_ST_ID1"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_ST_WAGE1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_ST_TAX1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_STATE2"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_ST_ID2"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_ST_WAGE2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_ST_TAX2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_STATE2"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_ST_ID2"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_ST_WAGE2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_ST_TAX2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_LC_WAGE1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_LC_TAX1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_LC_NAME1"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_LC_WAGE1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_LC_TAX1"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_LC_NAME1"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_LC_WAGE2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_LC_TAX2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRE_LC_NAME2"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_LC_WAGE2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_LC_TAX2"), kStagedAmount, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("CORR_LC_NAME2"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("YEAR"), 4, QString(), false, true);
    def.AppendLongField(QStringLiteral("COMPFEDID"), true);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    // The import's checks read and list the rows of one corrected SSN at a time.
    table.TinColumn = QStringLiteral("CORR_SSN");
    def.AppendIndex(IndexDef{QStringLiteral("ixCORR_SSN"), {QStringLiteral("CORR_SSN")}, false, false, {}});
    return table;
}

struct StagedField {
    const char* name;
    int size;
};

// The rows of one import between the workbook and their posting, in the workbook's
// column order, then the payer's key. Amounts are text, wide enough for the clean-up's
// formatted form of the 15 characters a sheet cell gives.
SchemaTable stagingTable(const QString& name, std::initializer_list<StagedField> fields)
{
    SchemaTable table = workTable(name, TableKind::Staging);
    TableDef& def = table.Def;
    const StagedField recipient[] = {
        {"FIRSTNAME", 50}, {"MIDNAME", 1},      {"LASTNAME", 50},   {"SUFFIX", 3},      {"NAME2", 50},
        {"TIN", 20},       {"ADDR_LN1", 40},    {"ADDR_LN2", 40},   {"CITY", 40},       {"STATE", 2},
        {"ZIP", 10},       {"PROVINCE", 23},    {"POSTALCODE", 10}, {"COUNTRYCODE", 2}, {"PHONE", 15},
        {"ACCOUNT_NO", 20},
    };
    for (const StagedField& field : recipient)
        appendText(def, QString::fromLatin1(field.name), field.size);
    for (const StagedField& field : fields)
        appendText(def, QString::fromLatin1(field.name), field.size);
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.TinColumn = QStringLiteral("TIN");
    // One import's rows, all of one payer: only the TIN is looked up.
    def.AppendIndex(IndexDef{QStringLiteral("ixTIN"), {QStringLiteral("TIN")}, false, false, {}});
    return table;
}

SchemaTable tabley151099DIV()
{
    return stagingTable(QStringLiteral("y151099DIV"),
                        {
                            {"FATCA", 1},        {"TIN_2", 1},       {"BOX1A", Amount},   {"BOX1B", Amount},
                            {"BOX2A", Amount},   {"BOX2B", Amount},  {"BOX2C", Amount},   {"BOX2D", Amount},
                            {"BOX3", Amount},    {"BOX4", Amount},   {"BOX5", Amount},    {"BOX6", Amount},
                            {"BOX7", 16},        {"BOX8", Amount},   {"BOX9", Amount},    {"BOX10", Amount},
                            {"BOX11", Amount},   {"BOX12_1", 2},     {"BOX13_1", 15},     {"BOX14_1", Amount},
                            {"BOX12_2", 2},      {"BOX13_2", 15},    {"BOX14_2", Amount},
                        });
}

SchemaTable tabley151099INT()
{
    return stagingTable(QStringLiteral("y151099INT"),
                        {
                            {"TIN_2", 1},        {"FATCA", 1},       {"PAYER_RTN", 11},   {"BOX1", Amount},
                            {"BOX2", Amount},    {"BOX3", Amount},   {"BOX4", Amount},    {"BOX5", Amount},
                            {"BOX6", Amount},    {"BOX7", 16},       {"BOX8", Amount},    {"BOX9", Amount},
                            {"BOX10", Amount},   {"BOX11", Amount},  {"BOX13", Amount},   {"BOX14", 15},
                            {"BOX15_1", 2},      {"BOX16_1", 15},    {"BOX17_1", Amount}, {"BOX15_2", 2},
                            {"BOX16_2", 15},     {"BOX17_2", Amount},
                        });
}

SchemaTable tabley151099MISC()
{
    return stagingTable(QStringLiteral("y151099MISC"),
                        {
                            {"FATCA", 1},         {"TIN_2", 1},         {"BOX1", Amount},     {"BOX2", Amount},
                            {"BOX3", Amount},     {"BOX4", Amount},     {"BOX5", Amount},     {"BOX6", Amount},
                            {"BOX7", Amount},     {"BOX8", Amount},     {"BOX9", 1},          {"BOX10", Amount},
                            {"BOX13", Amount},    {"BOX14", Amount},    {"BOX15_a", Amount},  {"BOX15_b", Amount},
                            {"BOX16_1", Amount},  {"BOX16_2", Amount},  {"STATE1", 2},        {"STATE_ID1", 15},
                            {"STATE2", 2},        {"STATE_ID2", 15},    {"BOX18_1", Amount},  {"BOX18_2", Amount},
                        });
}

// The recipient-list import's rows between the workbook and PERSON, in the sheet's
// column order after the payer's key. The rows of one payer live here only while its
// list is imported.
SchemaTable tableImportPayees()
{
    SchemaTable table = workTable(QStringLiteral("ImportPayees"), TableKind::Staging);
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("COMPANYID"), false);
    const StagedField fields[] = {
        {"EE_SSN", 20},  {"FIRSTNAME", 40}, {"MIDDLENAME", 1}, {"LASTNAME", 40}, {"SUFFIX", 3}, {"NAME2", 40},
        {"ADDRESS1", 40}, {"ADDRESS2", 40}, {"CITY", 40},      {"STATE", 2},     {"ZIP", 10},
    };
    for (const StagedField& field : fields)
        appendText(def, QString::fromLatin1(field.name), field.size);
    for (const StagedField& field : {StagedField{"PROVINCE", 23}, StagedField{"POSTALCODE", 10}, StagedField{"COUNTRYCODE", 2}})
        def.AppendTextFieldDefault(QString::fromLatin1(field.name), field.size, QStringLiteral("\"\""), false, true);
    appendText(def, QStringLiteral("PHONE"), 15);
    appendText(def, QStringLiteral("IDNUMBER"), 20);
    table.PayerKeyColumn = QStringLiteral("COMPANYID");
    table.TinColumn = QStringLiteral("EE_SSN");
    return table;
}

} // namespace

void AddSupportWorkTables(QList<SchemaTable>& tables)
{
    tables.append(tableTempW3());
    tables.append(tableTempW3C());
    tables.append(tableTemp1096());
    tables.append(tablePrintW2());
    tables.append(tabley15W2C());
    tables.append(tabley151099DIV());
    tables.append(tabley151099INT());
    tables.append(tabley151099MISC());
    tables.append(tableImportPayees());
}
