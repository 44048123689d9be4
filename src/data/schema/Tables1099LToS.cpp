#include "SchemaTables.h"

namespace {

// Column widths shared by the tables below. A name or street line holds what the payer
// and recipient records and the imports hold; a composed line (the joined street lines,
// a city-state-ZIP line with a foreign province, postal code and country name) takes
// the widest text column the data file has.
constexpr int kRecordNumber = 10;
constexpr int kTin = 11;
constexpr int kName = 80;
constexpr int kMiddleName = 20;
constexpr int kSuffix = 10;
constexpr int kLine = 255;
constexpr int kPhone = 20;
constexpr int kAccount = 20;
constexpr int kAmount = 20;
constexpr int kMark = 1;
constexpr int kStateCode = 2;
constexpr int kStateNumber = 20;
constexpr int kDate = 10;
constexpr int kYear = 4;
constexpr int kPercent = 5;
constexpr int kDescription = 40;

void text(SchemaTable& table, const char* name, int size)
{
    table.Def.AppendTextField(QString::fromLatin1(name), size, false, true);
}

void number(SchemaTable& table, const char* name)
{
    table.Def.AppendLongField(QString::fromLatin1(name), false);
}

// A recipient key that a return written without one (an import row not yet linked to
// its recipient) holds as 0, the mark the clean-ups look for.
void recipientKey(SchemaTable& table, const char* name)
{
    table.Def.AppendLongField(QString::fromLatin1(name), false);
    table.Def.Fields.last().DefaultValue = QStringLiteral("0");
}

void yesNo(SchemaTable& table, const char* name)
{
    table.Def.AppendBooleanField(QString::fromLatin1(name), false);
}

// "N" until e-file preparation hands the return over; the paper 1096 counts only "N".
void efileMark(SchemaTable& table)
{
    table.Def.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
}

SchemaTable returnTable(const char* name, const char* tinColumn, const char* payerPrefix,
                        const char* recipientPrefix)
{
    SchemaTable table = ReturnTable(QString::fromLatin1(name), QString::fromLatin1(name), TableKind::Return,
                                    QString::fromLatin1(tinColumn));
    table.PayerPrefix = QString::fromLatin1(payerPrefix);
    table.RecipientPrefix = QString::fromLatin1(recipientPrefix);
    table.Uses = TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
        | TableUse::RecipientPropagation;
    return table;
}

SchemaTable table1099LTC()
{
    SchemaTable table = returnTable("1099LTC", "PO_SSN", "PA_", "PO_");
    text(table, "CORRECTED", kMark);
    text(table, "VOID", kMark);
    text(table, "PA_NAME", kName);
    text(table, "PA_NAME2", kName);
    text(table, "PA_ADDRLN1", kName);
    text(table, "PA_ADDRLN2", kName);
    text(table, "PA_CSZ", kLine);
    text(table, "PA_PHONE", kPhone);
    text(table, "FEDERALID", kTin);
    text(table, "PO_SSN", kTin);
    text(table, "PO_FNAME", kName);
    text(table, "PO_MNAME", kMiddleName);
    text(table, "PO_LNAME", kName);
    text(table, "PO_SUFFIX", kSuffix);
    text(table, "PO_NAME2", kName);
    text(table, "PO_ADDR", kLine);
    text(table, "PO_CSZ", kLine);
    text(table, "ACCT_NO", kAccount);
    text(table, "CONTRACT", kMark);
    text(table, "INS_SSN", kTin);
    text(table, "INS_NAME", kName);
    text(table, "INS_NAME2", kName);
    text(table, "INS_ADDR", kName);
    text(table, "INS_CITYSTATE", kName);
    text(table, "TXTDATE", kDate);
    text(table, "PERDIEM", kMark);
    text(table, "REIMBURSED", kMark);
    text(table, "CHRONICALLY", kMark);
    text(table, "TERMINALLY", kMark);
    text(table, "GROSS_LTC", kAmount);
    text(table, "DEATHPAID", kAmount);
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    text(table, "ID_CLIENT", kRecordNumber);
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1099MISC()
{
    SchemaTable table = returnTable("1099MISC", "R_SSN", "P_", "R_");
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    text(table, "ID_CLIENT", kRecordNumber);
    text(table, "FEDERALID", kTin);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "R_SSN", kTin);
    text(table, "R_FNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_LNAME", kName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR", kLine);
    text(table, "R_CSZ", kLine);
    text(table, "ACCT_NO", kAccount);
    text(table, "VOID", kMark);
    text(table, "CORRECTED", kMark);
    text(table, "FATCA", kMark);
    text(table, "TIN_2", kMark);
    text(table, "DIR_SALES", kMark);
    text(table, "RENTS", kAmount);
    text(table, "ROYALTY", kAmount);
    text(table, "OTHER_INC", kAmount);
    text(table, "FEDTX_WH", kAmount);
    text(table, "FISH_BOAT", kAmount);
    text(table, "MED_PMTS", kAmount);
    text(table, "NONEE_COM", kAmount);
    text(table, "SUB_PMTS", kAmount);
    text(table, "CROP_INS", kAmount);
    text(table, "PARACHUTE", kAmount);
    text(table, "ATTORNEYPAID", kAmount);
    text(table, "Deferral409A", kAmount);
    text(table, "Income409A", kAmount);
    text(table, "STATETX1", kAmount);
    text(table, "STATETX2", kAmount);
    text(table, "STATEINC1", kAmount);
    text(table, "STATEINC2", kAmount);
    text(table, "P_STATE1", kStateCode);
    text(table, "P_STATEID1", kStateNumber);
    text(table, "P_STATE2", kStateCode);
    text(table, "P_STATEID2", kStateNumber);
    text(table, "P_STATEID1B", kStateNumber);
    text(table, "P_STATEID2B", kStateNumber);
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1099MSA()
{
    SchemaTable table = returnTable("1099MSA", "R_SSN", "P_", "R_");
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    text(table, "ID_CLIENT", kRecordNumber);
    text(table, "CORRECTED", kMark);
    text(table, "VOID", kMark);
    text(table, "FEDERALID", kTin);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "R_SSN", kTin);
    text(table, "R_FNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_LNAME", kName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR", kLine);
    text(table, "R_CSZ", kLine);
    text(table, "ACCT_NO", kAccount);
    text(table, "DISTRIBUTION", kAmount);
    text(table, "EXCESS_EARN", kAmount);
    text(table, "CODE", 2);
    text(table, "FMV", kAmount);
    text(table, "HSA", kMark);
    text(table, "ArcherMSA", kMark);
    text(table, "MSACHOICE", kMark);
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1099OID()
{
    SchemaTable table = returnTable("1099OID", "R_SSN", "P_", "R_");
    text(table, "CORRECTED", kMark);
    text(table, "VOID", kMark);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "FEDERALID", kTin);
    text(table, "R_SSN", kTin);
    text(table, "R_FNAME", kName);
    text(table, "R_LNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR", kLine);
    text(table, "R_CSZ", kLine);
    text(table, "ACCT_NO", kAccount);
    text(table, "FATCA", kMark);
    text(table, "TIN_2", kMark);
    text(table, "DESC1", kDescription);
    text(table, "DESC2", kDescription);
    text(table, "ORIGINAL_ISSUE", kAmount);
    text(table, "OTHER_INTEREST", kAmount);
    text(table, "PENALTY", kAmount);
    text(table, "FEDTAX", kAmount);
    text(table, "MARKET_DISC", kAmount);
    text(table, "ACQUISITION", kAmount);
    text(table, "DISCOUNT", kAmount);
    text(table, "EXPENSES", kAmount);
    text(table, "STATE", kStateCode);
    text(table, "STATEID", kStateNumber);
    text(table, "STATETAX", kAmount);
    text(table, "STATE2", kStateCode);
    text(table, "STATEID2", kStateNumber);
    text(table, "STATETAX2", kAmount);
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    text(table, "ID_CLIENT", kRecordNumber);
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1099PATR()
{
    SchemaTable table = returnTable("1099PATR", "R_SSN", "P_", "R_");
    text(table, "VOID", kMark);
    text(table, "CORRECTED", kMark);
    text(table, "FEDERALID", kTin);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "R_SSN", kTin);
    text(table, "R_FNAME", kName);
    text(table, "R_LNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR", kLine);
    text(table, "R_CSZ", kLine);
    text(table, "ID_CLIENT", kRecordNumber);
    text(table, "ACCT_NO", kAccount);
    text(table, "TIN_2", kMark);
    text(table, "DIVIDENDS", kAmount);
    text(table, "DISTRIBUTIONS", kAmount);
    text(table, "ALLOC", kAmount);
    text(table, "FEDTAX", kAmount);
    text(table, "REDEMPTION", kAmount);
    text(table, "BLANKBOX", kAmount);
    text(table, "INVESTMENT", kAmount);
    text(table, "WORKCRED", kAmount);
    text(table, "AMTADJUST", kAmount);
    text(table, "BLANKLINE", kAmount);
    text(table, "BOX10_DESC", 20);
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1099Q()
{
    SchemaTable table = returnTable("1099Q", "R_SSN", "P_", "R_");
    text(table, "CORRECTED", kMark);
    text(table, "VOID", kMark);
    text(table, "FEDERALID", kTin);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "R_SSN", kTin);
    text(table, "R_FNAME", kName);
    text(table, "R_LNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR", kLine);
    text(table, "R_CSZ", kLine);
    // A row added without its record number is the recipient's first return.
    table.Def.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kRecordNumber, QStringLiteral("1"), false, true);
    text(table, "ACCT_NO", kAccount);
    text(table, "Distr_Code", 20);
    text(table, "Distr_Name", 100);
    text(table, "DISTRIBUTION", kAmount);
    text(table, "EARNINGS", kAmount);
    text(table, "BASIS", kAmount);
    text(table, "FMV", kAmount);
    text(table, "TRUSTEE", kMark);
    text(table, "PRIVATE_CHK", kMark);
    text(table, "STATE_CHK", kMark);
    text(table, "ESA_CHK", kMark);
    text(table, "CHKBOX_6", kMark);
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

// The quote passes around a report leave the last six columns of this table alone, one
// more than in the other return tables; the two spare state-number columns stand last.
SchemaTable table1099R()
{
    SchemaTable table = returnTable("1099R", "R_SSN", "P_", "R_");
    text(table, "FEDERALID", kTin);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "R_SSN", kTin);
    text(table, "R_FNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_LNAME", kName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR1", kLine);
    text(table, "R_CSZ", kLine);
    text(table, "ACCT_NO", kAccount);
    text(table, "TXTGROSSDIST", kAmount);
    text(table, "TXT2a", kAmount);
    text(table, "TXT2b_1", kMark);
    text(table, "TXT2b_2", kMark);
    text(table, "TXT3", kAmount);
    text(table, "TXTFEDTAX", kAmount);
    text(table, "TXT5", kAmount);
    text(table, "TXT6", kAmount);
    text(table, "TXT7", 2);
    text(table, "TXTIRA", kMark);
    text(table, "TXT8", kAmount);
    text(table, "TXT8PERCENT", kPercent);
    text(table, "TXT9aPERCENT", kPercent);
    text(table, "TXT9b", kAmount);
    text(table, "BLANK2", kAmount);
    text(table, "Year_Roth", kYear);
    text(table, "TXT10_1", kAmount);
    text(table, "TXT10_2", kAmount);
    text(table, "TXTSTATE_1", kStateCode);
    text(table, "TXTSTATE_2", kStateCode);
    text(table, "TXTSTATELN_1", kStateNumber);
    text(table, "TXTSTATELN_2", kStateNumber);
    text(table, "TXT12_1", kAmount);
    text(table, "TXT12_2", kAmount);
    text(table, "TXT13_1", kAmount);
    text(table, "TXT13_2", kAmount);
    text(table, "TXT14_1", 20);
    text(table, "TXT14_2", 20);
    text(table, "TXT15_1", kAmount);
    text(table, "TXT15_2", kAmount);
    text(table, "CORRECTED", kMark);
    text(table, "VOID", kMark);
    text(table, "BLANK1", 20);
    text(table, "ID_CLIENT", kRecordNumber);
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    text(table, "TXTSTATELN_1B", kStateNumber);
    text(table, "TXTSTATELN_2B", kStateNumber);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1099S()
{
    SchemaTable table = returnTable("1099S", "R_SSN", "P_", "R_");
    number(table, "COMPFEDID");
    recipientKey(table, "PERSID");
    text(table, "R_SSN", kTin);
    text(table, "ID_CLIENT", kRecordNumber);
    text(table, "FEDERALID", kTin);
    text(table, "P_NAME", kName);
    text(table, "P_NAME2", kName);
    text(table, "P_ADDRLN1", kName);
    text(table, "P_ADDRLN2", kName);
    text(table, "P_CSZ", kLine);
    text(table, "P_PHONE", kPhone);
    text(table, "R_FNAME", kName);
    text(table, "R_MNAME", kMiddleName);
    text(table, "R_LNAME", kName);
    text(table, "R_SUFFIX", kSuffix);
    text(table, "R_NAME2", kName);
    text(table, "R_ADDR", kLine);
    text(table, "R_CSZ", kLine);
    text(table, "ACCT_NO", kAccount);
    text(table, "TXTDATE", kDate);
    text(table, "GROSS_PROC", kAmount);
    text(table, "TXT_NOTE1", kDescription);
    text(table, "TXT_NOTE2", kDescription);
    text(table, "TXT_NOTE3", kDescription);
    text(table, "TXT_NOTE4", kDescription);
    text(table, "CHKBOX4", kMark);
    text(table, "REAL_TAX", kAmount);
    text(table, "CORRECTED", kMark);
    text(table, "VOID", kMark);
    yesNo(table, "FINISHED");
    yesNo(table, "PRINTED");
    efileMark(table);
    text(table, "YEAR", kYear);
    AddKeyIndexes(table);
    return table;
}

} // namespace

void Add1099TablesLToS(QList<SchemaTable>& tables)
{
    tables.append(table1099LTC());
    tables.append(table1099MISC());
    tables.append(table1099MSA());
    tables.append(table1099OID());
    tables.append(table1099PATR());
    tables.append(table1099Q());
    tables.append(table1099R());
    tables.append(table1099S());
}
