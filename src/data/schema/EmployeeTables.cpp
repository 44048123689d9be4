#include "SchemaTables.h"

// The W-2, W-2C and W-2G return tables and the stored W-3 and W-3C transmittals.
//
// Column order matters in two places: the report quote passes convert every column of
// [W2] but the last six, so [W2] ends in its recipient key and its status columns; and
// they convert only the first sixteen columns of [W2G], so [W2G] starts with the payer
// and winner names and addresses. Amounts are text without thousands separators; marks
// are "X" or empty. A new return reads as not printed and filed on paper.
//
// The entry screens cap their boxes at these sizes; the imports write at most these
// sizes after their clean-up (an imported control number, box 14 line or state ID keeps
// up to 20 characters, an imported previously reported SSN of a W-2C is not formatted).

namespace {

constexpr int kMark = 1;             // "X" or empty, "Y"/"N", "P"/"E"
constexpr int kTin = 11;             // ddd-dd-dddd, dd-ddddddd or "APPLIED FOR"
constexpr int kUnformattedTin = 20;  // a TIN kept as it was typed into a workbook
constexpr int kRecordNumber = 10;    // ID_CLIENT
constexpr int kName = 50;            // name lines, contact, e-mail
constexpr int kShortName = 20;       // middle name, suffix
constexpr int kAddressLine = 50;     // one street line
constexpr int kStreet = 100;         // both street lines joined
constexpr int kCityLine = 150;       // city, state or province, postal code and country
constexpr int kPhone = 20;
constexpr int kControlNumber = 20;
constexpr int kEstablishment = 25;
constexpr int kAmount = 20;
constexpr int kSummaryAmount = 24;   // W-3 and W-3C totals over every W-2 of a payer
constexpr int kCode = 2;             // box 12 code
constexpr int kCodeYear = 2;         // box 12 prior year, two digits
constexpr int kStateCode = 2;
constexpr int kStateId = 20;
constexpr int kOtherLine = 20;       // box 14 line
constexpr int kLocality = 20;        // box 20 locality name
constexpr int kBoxText = 50;         // W-3 boxes 13 and 15
constexpr int kWagerCode = 15;       // box 3: one code from the screen, up to 15 from an import
constexpr int kWagerWords = 23;      // the words of the chosen wager type
constexpr int kWagerId = 15;         // W-2G boxes 5, 6, 8, 10, 11, 12
constexpr int kW2GLocality = 14;
constexpr int kDateText = 10;        // mm/dd/yyyy kept as text
constexpr int kTaxYear = 4;
constexpr int kFormName = 10;
constexpr int kExplanation = 75;     // W-3C "Explain decreases here" lines

const QString kNo = QStringLiteral("N");

SchemaTable employeeReturn(const QString& name, TableUses uses)
{
    SchemaTable table = ReturnTable(name, name, TableKind::Return, QStringLiteral("EE_SSN"));
    table.PayerPrefix = QStringLiteral("E_");
    table.RecipientPrefix = QStringLiteral("EE_");
    table.Uses = uses;
    return table;
}

SchemaTable employeeTransmittal(const QString& name)
{
    SchemaTable table;
    table.Def.Name = name;
    table.Kind = TableKind::Transmittal;
    table.FormKey = name;
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.PayerPrefix = QStringLiteral("E_");
    table.Uses = TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::SsnPayerPurge;
    return table;
}

SchemaTable tableW2()
{
    SchemaTable table = employeeReturn(QStringLiteral("W2"),
                                       TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
                                           | TableUse::RecipientPropagation | TableUse::SsnPayerPurge);
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CONTR_NO"), kControlNumber, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("E_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("E_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("EE_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("EE_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("EE_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("EE_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("EE_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("EE_ADDR1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("EE_ADDR2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("EMP_CITY"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("WAGES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FEDTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_WAGES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SSTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MED_WAGES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MEDTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_TIPS"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ALLOC_TIPS"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ADV_EIC"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("DEP_BENF"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("NON_AMT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BX13_COD1"), kCode, false, true);
    d.AppendTextField(QStringLiteral("BX13_YR1"), kCodeYear, false, true);
    d.AppendTextField(QStringLiteral("BX13_AMT1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BX13_COD2"), kCode, false, true);
    d.AppendTextField(QStringLiteral("BX13_YR2"), kCodeYear, false, true);
    d.AppendTextField(QStringLiteral("BOX13_LN2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BX13_COD3"), kCode, false, true);
    d.AppendTextField(QStringLiteral("BX13_YR3"), kCodeYear, false, true);
    d.AppendTextField(QStringLiteral("BOX13_LN3"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BX13_COD4"), kCode, false, true);
    d.AppendTextField(QStringLiteral("BX13_YR4"), kCodeYear, false, true);
    d.AppendTextField(QStringLiteral("BOX13_LN4"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("OTH_LN1"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("OTH_LN2"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("OTH_LN3"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("OTH_LN4"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("STAT_EE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("RET_PLN"), kMark, false, true);
    d.AppendTextField(QStringLiteral("SICKPAY"), kMark, false, true);
    d.AppendTextField(QStringLiteral("STATE_LN1"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("E_ID_LN1"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STWGS_LN1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STTX_LN1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LOC_LN1"), kLocality, false, true);
    d.AppendTextField(QStringLiteral("LOCWG_LN1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCTX_LN1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STATE_LN2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("E_ID_LN2"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STWGS_LN2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STTX_LN2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LOC_LN2"), kLocality, false, true);
    d.AppendTextField(QStringLiteral("LOCWG_LN2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCTX_LN2"), kAmount, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextField(QStringLiteral("BEN_BX1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("EE_FNAM"), kName, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable tableW2C()
{
    SchemaTable table = employeeReturn(QStringLiteral("W2C"),
                                       TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete);
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("WAGES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FEDTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_WAGES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SSTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MED_WAGES"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MEDTX_WH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_TIPS"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ALLOC_TPS"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ADV_PMT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("DEPENDENT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("NONQUALIFIED"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CODE12A"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CODE12B"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CODE12C"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CODE12D"), kCode, false, true);
    d.AppendTextField(QStringLiteral("AMT12A"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("AMT12B"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("AMT12C"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("AMT12D"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("OTHER1"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("OTHER2"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("OTHER3"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("STATE1"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATE2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATE_LN1"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATE_LN2"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STWG1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STWG2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STTX1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("STTX2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LCWG1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LCWG2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LCTX1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LCTX2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("LCNAME1"), kLocality, false, true);
    d.AppendTextField(QStringLiteral("LCNAME2"), kLocality, false, true);
    d.AppendTextField(QStringLiteral("CORR_WAGE"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_TXWH"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SSWG"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SSTX"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_MED"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_MTAX"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SSTP"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_ALLO"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_ADV"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_DEPEND"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_NON"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_CODE12A"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CORR_CODE12B"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CORR_CODE12C"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CORR_CODE12D"), kCode, false, true);
    d.AppendTextField(QStringLiteral("CORR_AMT12A"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_AMT12B"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_AMT12C"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_AMT12D"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_OTHER1"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("CORR_OTHER2"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("CORR_OTHER3"), kOtherLine, false, true);
    d.AppendTextField(QStringLiteral("CORR_STATE1"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("CORR_STATE2"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("CORR_STATE_LN1"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("CORR_STATE_LN2"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("CORR_STWG1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_STWG2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_STTX1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_STTX2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCWG1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCWG2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCTX1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCTX2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCNAME1"), kLocality, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCNAME2"), kLocality, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("EE_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("EE_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("EE_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("EE_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("EE_ADDR1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("EE_ADDR2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("EE_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("E_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("E_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("EE_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("E_FEDIDNO"), kTin, false, true);
    d.AppendTextField(QStringLiteral("INCOR_SSN"), kUnformattedTin, false, true);
    d.AppendTextField(QStringLiteral("INCOR_NAM"), kName, false, true);
    d.AppendTextField(QStringLiteral("FORM_CORR"), kFormName, false, true);
    d.AppendTextField(QStringLiteral("YR_CORR"), kTaxYear, false, true);
    d.AppendTextField(QStringLiteral("EE_CORR"), kMark, false, true);
    d.AppendTextField(QStringLiteral("STAT_EE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("RETIRE_PLAN"), kMark, false, true);
    d.AppendTextField(QStringLiteral("THIRD_PARTY"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORR_STAT"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORR_RETIRE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORR_3RD_PARTY"), kMark, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextField(QStringLiteral("E_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    AddKeyIndexes(table);
    return table;
}

SchemaTable tableW2G()
{
    SchemaTable table = employeeReturn(QStringLiteral("W2G"),
                                       TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
                                           | TableUse::RecipientPropagation);
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("E_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("E_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("E_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("ID_CLIENT"), kRecordNumber, false, true);
    d.AppendTextField(QStringLiteral("EE_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("EE_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("EE_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("EE_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("EE_ADDR1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("EE_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("Box1"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box2"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box7"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box3"), kWagerCode, false, true);
    d.AppendTextField(QStringLiteral("Box5"), kWagerId, false, true);
    d.AppendTextField(QStringLiteral("Box6"), kWagerId, false, true);
    d.AppendTextField(QStringLiteral("Box8"), kWagerId, false, true);
    d.AppendTextField(QStringLiteral("Box10"), kWagerId, false, true);
    d.AppendTextField(QStringLiteral("Box11"), kWagerId, false, true);
    d.AppendTextField(QStringLiteral("Box12"), kWagerId, false, true);
    d.AppendTextField(QStringLiteral("Box13a"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("Box13b"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("Box14"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box15"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box16"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box17"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Box18"), kW2GLocality, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextField(QStringLiteral("Box4"), kDateText, false, true);
    d.AppendTextField(QStringLiteral("WagerType"), kWagerWords, false, true);
    d.AppendTextField(QStringLiteral("EE_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable tableW3()
{
    SchemaTable table = employeeTransmittal(QStringLiteral("W3"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendTextField(QStringLiteral("FILING"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CTRL_NO"), kControlNumber, false, true);
    d.AppendTextField(QStringLiteral("941_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("943_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("MIL_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("944_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CT1_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("942_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("MDGVT_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("SICK_CHKBX"), kMark, false, true);
    d.AppendTextField(QStringLiteral("NONEAPPLY"), kMark, false, true);
    d.AppendTextField(QStringLiteral("501cNonGovt"), kMark, false, true);
    d.AppendTextField(QStringLiteral("StateNon501c"), kMark, false, true);
    d.AppendTextField(QStringLiteral("State501c"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FederalGovt"), kMark, false, true);
    d.AppendLongField(QStringLiteral("TOT_FORMS"), false);
    d.AppendTextField(QStringLiteral("ESTAB_NUM"), kEstablishment, false, true);
    d.AppendTextField(QStringLiteral("E_FEDID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("E_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("E_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("OTHER_EIN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("WAGES"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("FEDTX_WH"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_WAGES"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SSTX_WH"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("MED_WAGES"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("MEDTX_WH"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_TIPS"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("ALLOC_TPS"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("ADV_EIC"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("DEP_BENF"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("NON_PLAN"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("DEF_COMP"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX13"), kBoxText, false, true);
    d.AppendTextField(QStringLiteral("HIRE_WAGE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SICKPAYTX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CONTACT_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("FAX"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("EMAIL"), kName, false, true);
    d.AppendTextField(QStringLiteral("STATE_1"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("STATE_LN1"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("STATEWAGE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("STATETAX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCALWAGE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCALTAX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX15"), kBoxText, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable tableW3C()
{
    SchemaTable table = employeeTransmittal(QStringLiteral("W3C"));
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("YR_CORR"), kTaxYear, false, true);
    d.AppendTextField(QStringLiteral("FORM_NAME"), kFormName, false, true);
    d.AppendTextField(QStringLiteral("E_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN1"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("E_CSZ"), kCityLine, false, true);
    d.AppendLongField(QStringLiteral("FORMCOUNT"), false);
    d.AppendTextField(QStringLiteral("ESTN_NUMB"), kEstablishment, false, true);
    d.AppendTextField(QStringLiteral("E_FEDIDNO"), kTin, false, true);
    d.AppendTextField(QStringLiteral("E_ID_LN1"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("E_INCOR_EIN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("INCOR_STB_NUM"), kEstablishment, false, true);
    d.AppendTextField(QStringLiteral("INCOR_STATE_ID"), kStateId, false, true);
    d.AppendTextField(QStringLiteral("CHK941"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKHSHLD"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHK943"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKCT1"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKMILITARY"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKMEDICARE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKSEC218"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKTHIRDPARTY"), kMark, false, true);
    d.AppendTextField(QStringLiteral("NONEAPPLY"), kMark, false, true);
    d.AppendTextField(QStringLiteral("501cNonGovt"), kMark, false, true);
    d.AppendTextField(QStringLiteral("StateNon501c"), kMark, false, true);
    d.AppendTextField(QStringLiteral("State501c"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FederalGovt"), kMark, false, true);
    d.AppendTextField(QStringLiteral("WAGES"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("FEDTX_WH"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_WAGES"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SSTX_WH"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("MED_WAGES"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("MEDTX_WH"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SS_TIPS"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("ALLOC_TPS"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("ADV_EIC"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("NON_PLAN"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("DEP_CARE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CODE1"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("HIRE_WAGE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("SICKPAYTX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("STWGS_LN1"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("STTX_LN1"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCWG_LN1"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("LOCTX_LN1"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_WAGE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_FDTX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SSWG"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SSTX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_MED"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_MTAX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SSTP"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_ALLO"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_EIC"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_NON"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_DEP"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_CODE1"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_HIRE_WAGE"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_SICKPAY"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_STWG"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_STTX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCWG"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CORR_LCTX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kExplanation, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kExplanation, false, true);
    d.AppendTextField(QStringLiteral("CHKYES"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CHKNO"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CONTACT"), kName, false, true);
    d.AppendTextField(QStringLiteral("PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("FAX"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("EMAIL"), kName, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendDateField(QStringLiteral("DATEFILED"), false);
    d.AppendTextField(QStringLiteral("E_STATE"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("INCOR_E_STATE"), kStateCode, false, true);
    d.AppendTextField(QStringLiteral("E_ADDRLN2"), kAddressLine, false, true);
    AddKeyIndexes(table);
    return table;
}

} // namespace

void AddEmployeeTables(QList<SchemaTable>& tables)
{
    tables.append(tableW2());
    tables.append(tableW2C());
    tables.append(tableW2G());
    tables.append(tableW3());
    tables.append(tableW3C());
}
