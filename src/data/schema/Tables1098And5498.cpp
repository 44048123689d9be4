#include "SchemaTables.h"

// The 1098, 1098-E, 1098-T, 3921, 3922, 5498, 5498-ESA and 5498-SA return tables and
// the stored 1096 summary.
//
// Column order matters: the report quote passes convert every column but the last five
// of a return table, so each return table ends in columns that hold no typed text
// (marks, keys, flags). Amounts are text without thousands separators; marks are "X"
// or empty; a new return reads as not printed, filed on paper and record number "1".

namespace {

constexpr int kMark = 1;             // "X" or empty, "Y"/"N", "P"/"E"
constexpr int kTin = 11;             // ddd-dd-dddd, dd-ddddddd or "APPLIED FOR"
constexpr int kRecordNumber = 10;    // ID_CLIENT
constexpr int kName = 50;            // name lines, contact, e-mail
constexpr int kShortName = 20;       // middle name, suffix
constexpr int kAddressLine = 50;     // one payer street line
constexpr int kStreet = 110;         // recipient street: both lines joined
constexpr int kCityLine = 160;       // city, state or province, postal code and country
constexpr int kPhone = 20;
constexpr int kAccount = 20;
constexpr int kAmount = 20;
constexpr int kSummaryAmount = 24;   // 1096 totals over every return of a payer
constexpr int kDateText = 10;        // mm/dd/yyyy kept as text
constexpr int kShares = 10;
constexpr int kDescription = 40;
constexpr int kStockLine = 41;       // a 40-character line and the blank the save appends
constexpr int kServiceProvider = 20;
constexpr int kYearText = 4;
constexpr int kCode = 2;
constexpr int kCodeList = 8;         // box 13c: imports bring up to eight characters

const QString kNo = QStringLiteral("N");
const QString kFirstReturn = QStringLiteral("1");

SchemaTable returnTable(const QString& name)
{
    SchemaTable table = ReturnTable(name, name);
    table.PayerPrefix = QStringLiteral("P_");
    table.RecipientPrefix = QStringLiteral("R_");
    table.Uses = TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
        | TableUse::RecipientPropagation;
    return table;
}

SchemaTable table1098()
{
    SchemaTable table = returnTable(QStringLiteral("1098"));
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("INTEREST"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("POINTPAID"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("OVERPAID"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("INSURANCE"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kDescription, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1098E()
{
    SchemaTable table = returnTable(QStringLiteral("1098E"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("INTEREST"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("FEE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1098T()
{
    SchemaTable table = returnTable(QStringLiteral("1098T"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ServiceProvider"), kServiceProvider, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("TUITION"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("RELATEDPAY"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("METHOD2006"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX3"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("GRANTS"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX5"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX6"), kMark, false, true);
    d.AppendTextField(QStringLiteral("HALFTIME"), kMark, false, true);
    d.AppendTextField(QStringLiteral("GRADUATE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("BOX7"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table3921()
{
    SchemaTable table = returnTable(QStringLiteral("3921"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("BOX1"), kDateText, false, true);
    d.AppendTextField(QStringLiteral("BOX2"), kDateText, false, true);
    d.AppendTextField(QStringLiteral("BOX3"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX4"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX5"), kShares, false, true);
    d.AppendTextField(QStringLiteral("BOX6_1"), kStockLine, false, true);
    d.AppendTextField(QStringLiteral("BOX6_2"), kStockLine, false, true);
    d.AppendTextField(QStringLiteral("BOX6_3"), kStockLine, false, true);
    d.AppendTextField(QStringLiteral("BOX6_4"), kStockLine, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table3922()
{
    SchemaTable table = returnTable(QStringLiteral("3922"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("BOX1"), kDateText, false, true);
    d.AppendTextField(QStringLiteral("BOX2"), kDateText, false, true);
    d.AppendTextField(QStringLiteral("BOX3"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX4"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX5"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("BOX6"), kShares, false, true);
    d.AppendTextField(QStringLiteral("BOX7"), kDateText, false, true);
    d.AppendTextField(QStringLiteral("BOX8"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table5498()
{
    SchemaTable table = returnTable(QStringLiteral("5498"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("IRA_CONTRI"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ROLLOVER"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ROTHAMT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("Re_Contrib"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MARKET"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("INSURANCE"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("IRA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("SEP"), kMark, false, true);
    d.AppendTextField(QStringLiteral("SIMPLE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("ROTH"), kMark, false, true);
    d.AppendTextField(QStringLiteral("SEP_CONTRI"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("SIMPLE_CONTRI"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ROTH_CONTRI"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("RMD"), kMark, false, true);
    d.AppendDateField(QStringLiteral("RMDDATE"), false);
    d.AppendTextField(QStringLiteral("RMDAMOUNT"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TXT13A"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TXT13B"), kYearText, false, true);
    d.AppendTextField(QStringLiteral("TXT13C"), kCodeList, false, true);
    d.AppendTextField(QStringLiteral("TXT14A"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TXT14B"), kCode, false, true);
    d.AppendTextField(QStringLiteral("TXT15A"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TXT15B"), kCode, false, true);
    d.AppendTextField(QStringLiteral("ROTHCONV"), kMark, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table5498ESA()
{
    SchemaTable table = returnTable(QStringLiteral("5498ESA"));
    TableDef& d = table.Def;
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("ESA_CONTRI"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ROLLOVER"), kAmount, false, true);
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table5498MSA()
{
    SchemaTable table = returnTable(QStringLiteral("5498MSA"));
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendLongField(QStringLiteral("PERSID"), false);
    d.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, kFirstReturn, false, true);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    d.AppendTextField(QStringLiteral("R_FNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_MNAME"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_LNAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_SUFFIX"), kShortName, false, true);
    d.AppendTextField(QStringLiteral("R_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("R_ADDR"), kStreet, false, true);
    d.AppendTextField(QStringLiteral("R_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("ACCT_NO"), kAccount, false, true);
    d.AppendTextField(QStringLiteral("MSA_CONTRI"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TOTAL_2000"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("TOTAL_2001"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("ROLLOVER"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("MARKET"), kAmount, false, true);
    d.AppendTextField(QStringLiteral("HSA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("ArcherMSA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("MSACHOICE"), kMark, false, true);
    d.AppendTextField(QStringLiteral("DESC1"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("DESC2"), kDescription, false, true);
    d.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    d.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    d.AppendBooleanField(QStringLiteral("FINISHED"), false);
    d.AppendBooleanField(QStringLiteral("PRINTED"), false);
    d.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, kNo, false, true);
    d.AppendTextField(QStringLiteral("YEAR"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

// One row per payer, form type (the mark column holding "X") and filing ("P" or "E").
SchemaTable table1096()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("1096");
    table.Kind = TableKind::Transmittal;
    table.FormKey = QStringLiteral("1096");
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.PayerPrefix = QStringLiteral("P_");
    table.Uses = TableUse::PayerDelete | TableUse::PayerPropagation;
    TableDef& d = table.Def;
    d.AppendLongField(QStringLiteral("COMPFEDID"), false);
    d.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    d.AppendTextField(QStringLiteral("P_NAME"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_NAME2"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN1"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_ADDRLN2"), kAddressLine, false, true);
    d.AppendTextField(QStringLiteral("P_CSZ"), kCityLine, false, true);
    d.AppendTextField(QStringLiteral("P_CONTACT"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_EMAIL"), kName, false, true);
    d.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("P_FAX"), kPhone, false, true);
    d.AppendTextField(QStringLiteral("P_SSN"), kTin, false, true);
    d.AppendLongField(QStringLiteral("totCount"), false);
    d.AppendTextField(QStringLiteral("FEDTAX"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("TotalAmt"), kSummaryAmount, false, true);
    d.AppendTextField(QStringLiteral("CHKFINAL"), kMark, false, true);
    d.AppendTextField(QStringLiteral("W2G"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1098"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1098E"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1098T"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099A"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099B"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099C"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099CAP"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099DIV"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099G"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099H"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099INT"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099LTC"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099MISC"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099MSA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099OID"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099PATR"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099Q"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099R"), kMark, false, true);
    d.AppendTextField(QStringLiteral("1099S"), kMark, false, true);
    d.AppendTextField(QStringLiteral("3921"), kMark, false, true);
    d.AppendTextField(QStringLiteral("3922"), kMark, false, true);
    d.AppendTextField(QStringLiteral("5498"), kMark, false, true);
    d.AppendTextField(QStringLiteral("5498ESA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("5498MSA"), kMark, false, true);
    d.AppendTextField(QStringLiteral("FILING"), kMark, false, true);
    AddKeyIndexes(table);
    return table;
}

} // namespace

void Add1098And5498Tables(QList<SchemaTable>& tables)
{
    tables.append(table1098());
    tables.append(table1098E());
    tables.append(table1098T());
    tables.append(table3921());
    tables.append(table3922());
    tables.append(table5498());
    tables.append(table5498ESA());
    tables.append(table5498MSA());
    tables.append(table1096());
}
