#include "HealthStagingLayout.h"
#include "SchemaTables.h"

#include <utility>

namespace {

// Widths shared by the health-coverage tables. Names and street lines are wide enough
// for the two lines of a payer or recipient joined with a blank; postal columns for a
// country name, a comma and a foreign postal code.
constexpr int kMark = 1;             // "X" or empty
constexpr int kTin = 11;             // ddd-dd-dddd, dd-ddddddd or "APPLIED FOR"
constexpr int kDate = 11;            // mm/dd/yyyy
constexpr int kReturnNumber = 10;    // ID_CLIENT: "1", "2", ... per recipient
constexpr int kLongName = 100;       // a name or street line, possibly two lines joined
constexpr int kSecondLine = 50;
constexpr int kPersonName = 50;
constexpr int kMiddleName = 20;
constexpr int kSuffix = 10;
constexpr int kCity = 50;
constexpr int kState = 50;
constexpr int kPostal = 75;
constexpr int kPhone = 25;
constexpr int kContact = 50;
constexpr int kTitle = 50;
constexpr int kPolicyOrigin = 50;    // a new return first holds the whole line-8 entry
constexpr int kUnlimited = 255;      // boxes the screens do not limit
constexpr int kCoveredName = 50;
constexpr int kHolderLineName = 133;  // first, middle, last name and suffix with blanks
constexpr int kMonthStart = 3;       // 01 .. 12, as an import may write "-01"
constexpr int kOfferCode = 2;        // 1A .. 1I, 2A .. 2I
constexpr int kAmount = 20;
constexpr int kPrintMark = 4;        // YEAR: "", "94", "B94", "C94"
constexpr int kCount = 10;           // counts typed as text
constexpr int kMemberName = 50;

const QList<QString>& monthSuffixes()
{
    return HealthMonthWords();
}

// The sixteen columns of one covered-individual line, such as PART4_23A (name),
// PART4_23B (SSN), PART4_23C (date of birth), PART4_23D (all 12 months) and
// PART4_23_JAN ... PART4_23_DEC (the month marks). Optional text, the empty text
// allowed, no default unless one is given.
void appendCoveredLine(TableDef& def, const QString& prefix, int line, int nameSize = kCoveredName,
                       const QString& defaultValue = QString())
{
    const QString stem = prefix + QString::number(line);
    def.AppendTextFieldDefault(stem + QLatin1Char('A'), nameSize, defaultValue, false, true);
    def.AppendTextFieldDefault(stem + QLatin1Char('B'), kTin, defaultValue, false, true);
    def.AppendTextFieldDefault(stem + QLatin1Char('C'), kDate, defaultValue, false, true);
    def.AppendTextFieldDefault(stem + QLatin1Char('D'), kMark, defaultValue, false, true);
    for (const QString& month : monthSuffixes())
        def.AppendTextFieldDefault(stem + QLatin1Char('_') + month, kMark, defaultValue, false, true);
}

void appendCoveredLines(TableDef& def, const QString& prefix, int firstLine, int lastLine,
                        const QString& defaultValue = QString())
{
    for (int line = firstLine; line <= lastLine; ++line)
        appendCoveredLine(def, prefix, line, kCoveredName, defaultValue);
}

// A Part II line of the 1095-C: its All 12 Months column and one column per month
// (CODE_14_ALL, CODE_14_JAN ... CODE_14_DEC).
void appendMonthlyLine(TableDef& def, const QString& prefix, int size)
{
    def.AppendTextField(prefix + QStringLiteral("ALL"), size, false, true);
    for (const QString& month : monthSuffixes())
        def.AppendTextField(prefix + month, size, false, true);
}

// The issuer or employer block copied from the payer: P_NAME ... P_PHONE.
void appendPayerBlock(TableDef& def)
{
    def.AppendTextField(QStringLiteral("P_NAME"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("P_NAME2"), kSecondLine, false, true);
    def.AppendTextField(QStringLiteral("P_ADDRLN1"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("P_ADDRLN2"), kSecondLine, false, true);
    def.AppendTextField(QStringLiteral("P_CITY"), kCity, false, true);
    def.AppendTextField(QStringLiteral("P_STATE"), kState, false, true);
    def.AppendTextField(QStringLiteral("P_POSTALCODE"), kPostal, false, true);
}

// The status and key columns that close a 1095 return row. They hold nothing that the
// report quote passes convert, and with the month marks of the last covered line they
// make the nineteen trailing columns those passes leave alone.
void appendReturnStatusAndKeys(TableDef& def)
{
    def.AppendBooleanField(QStringLiteral("FINISHED"), false);
    def.AppendBooleanField(QStringLiteral("PRINTED"), false);
    def.AppendTextField(QStringLiteral("YEAR"), kPrintMark, false, true);
    def.AppendTextFieldDefault(QStringLiteral("EFILE"), kMark, QStringLiteral("N"), false, true);
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    def.AppendLongField(QStringLiteral("PERSID"), false);
    def.AppendTextField(QStringLiteral("ID_CLIENT"), kReturnNumber, false, true);
}

SchemaTable healthReturn(const QString& name)
{
    SchemaTable table = ReturnTable(name, name);
    table.PayerPrefix = QStringLiteral("P_");
    table.RecipientPrefix = QStringLiteral("R_");
    table.Uses = TableUse::PayerDelete | TableUse::PayerPropagation | TableUse::RecipientDelete
        | TableUse::RecipientPropagation;
    return table;
}

SchemaTable table1095B()
{
    SchemaTable table = healthReturn(QStringLiteral("1095B"));
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    def.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    appendPayerBlock(def);
    def.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    def.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    def.AppendTextField(QStringLiteral("EMPLOYERNAME"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("EMPLOYER_EIN"), kTin, false, true);
    def.AppendTextField(QStringLiteral("EMPLOYER_ADDRESS"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("EMPLOYER_CITY"), kCity, false, true);
    def.AppendTextField(QStringLiteral("EMPLOYER_STATE"), kState, false, true);
    def.AppendTextField(QStringLiteral("EMPLOYER_POSTAL"), kPostal, false, true);
    def.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    def.AppendTextField(QStringLiteral("R_DOB"), kDate, false, true);
    def.AppendTextField(QStringLiteral("R_FULLNAME"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("R_FNAME"), kPersonName, false, true);
    def.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    def.AppendTextField(QStringLiteral("R_LNAME"), kPersonName, false, true);
    def.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    def.AppendTextField(QStringLiteral("R_ADDR"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("R_CITY"), kCity, false, true);
    def.AppendTextField(QStringLiteral("R_STATE"), kState, false, true);
    def.AppendTextField(QStringLiteral("R_POSTALCODE"), kPostal, false, true);
    def.AppendTextField(QStringLiteral("POLICY_ORIGIN"), kPolicyOrigin, false, true);
    def.AppendTextField(QStringLiteral("SHOP_ID"), kUnlimited, false, true);
    // Line 23 is the policy holder's, written from the four parts of the holder's name.
    appendCoveredLine(def, QStringLiteral("PART4_"), 23, kHolderLineName);
    appendCoveredLines(def, QStringLiteral("PART4_"), 24, 28);
    appendReturnStatusAndKeys(def);
    AddKeyIndexes(table);
    return table;
}

SchemaTable table1095C()
{
    SchemaTable table = healthReturn(QStringLiteral("1095C"));
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    def.AppendTextField(QStringLiteral("VOID"), kMark, false, true);
    appendPayerBlock(def);
    def.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    def.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    def.AppendTextField(QStringLiteral("R_SSN"), kTin, false, true);
    def.AppendTextField(QStringLiteral("R_FULLNAME"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("R_FNAME"), kPersonName, false, true);
    def.AppendTextField(QStringLiteral("R_MNAME"), kMiddleName, false, true);
    def.AppendTextField(QStringLiteral("R_LNAME"), kPersonName, false, true);
    def.AppendTextField(QStringLiteral("R_SUFFIX"), kSuffix, false, true);
    def.AppendTextField(QStringLiteral("R_ADDR"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("R_CITY"), kCity, false, true);
    def.AppendTextField(QStringLiteral("R_STATE"), kState, false, true);
    def.AppendTextField(QStringLiteral("R_POSTALCODE"), kPostal, false, true);
    def.AppendTextField(QStringLiteral("FULL_TIME"), kMark, false, true);
    def.AppendTextField(QStringLiteral("MONTH_START"), kMonthStart, false, true);
    appendMonthlyLine(def, QStringLiteral("CODE_14_"), kOfferCode);
    appendMonthlyLine(def, QStringLiteral("AMT_15_"), kAmount);
    appendMonthlyLine(def, QStringLiteral("CODE_16_"), kOfferCode);
    def.AppendTextField(QStringLiteral("PART3_COVERAGE"), kMark, false, true);
    appendCoveredLines(def, QStringLiteral("PART3_"), 17, 22);
    appendReturnStatusAndKeys(def);
    AddKeyIndexes(table);
    return table;
}

// The continuation row of a 1095 return: PersID and COMPFEDID (required), twelve
// covered-individual lines, then ID_CLIENT. The print twin has the same columns in the
// same order, since print staging copies whole rows into it.
TableDef continuationLayout(const QString& name, const QString& prefix, int firstLine,
                            const QString& textDefault = QString())
{
    TableDef def(name);
    def.AppendLongField(QStringLiteral("PersID"), true);
    def.AppendLongField(QStringLiteral("COMPFEDID"), true);
    appendCoveredLines(def, prefix, firstLine, firstLine + 11, textDefault);
    def.AppendTextFieldDefault(QStringLiteral("ID_CLIENT"), kReturnNumber, textDefault, false, true);
    return def;
}

SchemaTable continuationTable(const QString& name, const QString& formKey, const QString& prefix, int firstLine,
                              const QString& textDefault = QString())
{
    SchemaTable table = ReturnTable(name, formKey, TableKind::Continuation, QString());
    table.Def = continuationLayout(name, prefix, firstLine, textDefault);
    table.Uses = TableUse::PayerDelete | TableUse::RecipientDelete;
    AddKeyIndexes(table);
    return table;
}

SchemaTable printTwin(const QString& name, const QString& formKey, const QString& prefix, int firstLine)
{
    SchemaTable table = ReturnTable(name, formKey, TableKind::Print, QString());
    table.Def = continuationLayout(name, prefix, firstLine);
    return table;
}

SchemaTable table1095B2()
{
    SchemaTable table = continuationTable(QStringLiteral("1095B2"), QStringLiteral("1095B"), QStringLiteral("PART4_"), 29);
    // Every 1095-B save mends the rows whose first continuation name is Null.
    table.Def.AppendIndex(IndexDef{QStringLiteral("ixPART4_29A"), {QStringLiteral("PART4_29A")}, false, false, {}});
    return table;
}

SchemaTable tablePrint1095B2()
{
    return printTwin(QStringLiteral("Print1095B2"), QStringLiteral("1095B"), QStringLiteral("PART4_"), 29);
}

SchemaTable table1095C2()
{
    // Every text column of the 1095-C's continuation row starts as the empty text.
    return continuationTable(QStringLiteral("1095C2"), QStringLiteral("1095C"), QStringLiteral("PART3_"), 23,
                             QStringLiteral("\"\""));
}

SchemaTable tablePrint1095C2()
{
    return printTwin(QStringLiteral("Print1095C2"), QStringLiteral("1095C"), QStringLiteral("PART3_"), 23);
}

// A transmittal table or its one-row work twin, keyed by the payer alone.
SchemaTable payerKeyed(const QString& name, const QString& formKey, TableKind kind)
{
    SchemaTable table;
    table.Def.Name = name;
    table.Kind = kind;
    table.FormKey = formKey;
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    return table;
}

// The stored 1094-B and its work row share one layout: the rebuild copies the work row
// into the stored table whole.
TableDef layout1094B(const QString& name)
{
    TableDef def(name);
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    def.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    appendPayerBlock(def);
    def.AppendTextField(QStringLiteral("P_CONTACT"), kContact, false, true);
    def.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    def.AppendLongField(QStringLiteral("TOTCOUNT"), false);
    def.AppendTextField(QStringLiteral("TITLE"), kTitle, false, true);
    def.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    return def;
}

// The stored 1094-C (one row per payer and CORRECTED value) and its work row: the
// filer, the designated government entity, Parts II to IV and the correction mark.
TableDef layout1094C(const QString& name)
{
    TableDef def(name);
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    def.AppendTextField(QStringLiteral("FEDERALID"), kTin, false, true);
    appendPayerBlock(def);
    def.AppendTextField(QStringLiteral("P_CONTACT"), kContact, false, true);
    def.AppendTextField(QStringLiteral("P_PHONE"), kPhone, false, true);
    def.AppendTextField(QStringLiteral("GOV_NAME"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("GOV_TIN"), kTin, false, true);
    def.AppendTextField(QStringLiteral("GOV_ADDR"), kLongName, false, true);
    def.AppendTextField(QStringLiteral("GOV_CITY"), kCity, false, true);
    def.AppendTextField(QStringLiteral("GOV_STATE"), kState, false, true);
    def.AppendTextField(QStringLiteral("GOV_POSTALCODE"), kPostal, false, true);
    def.AppendTextField(QStringLiteral("GOV_CONTACT"), kUnlimited, false, true);
    def.AppendTextField(QStringLiteral("GOV_PHONE"), kPhone, false, true);
    def.AppendTextField(QStringLiteral("BOX17"), kCount, false, true);
    def.AppendLongField(QStringLiteral("TOTAL1095C"), false);
    def.AppendTextField(QStringLiteral("BOX19"), kMark, false, true);
    def.AppendLongField(QStringLiteral("BOX20"), false);
    def.AppendTextField(QStringLiteral("BOX21_YES"), kMark, false, true);
    def.AppendTextField(QStringLiteral("BOX21_NO"), kMark, false, true);
    def.AppendTextField(QStringLiteral("BOX22_A"), kMark, false, true);
    def.AppendTextField(QStringLiteral("BOX22_B"), kMark, false, true);
    def.AppendTextField(QStringLiteral("BOX22_C"), kMark, false, true);
    def.AppendTextField(QStringLiteral("BOX22_D"), kMark, false, true);
    def.AppendTextField(QStringLiteral("TITLE"), kTitle, false, true);
    // Part III: line 23 for all 12 months, lines 24 to 35 for January to December.
    for (int line = 23; line <= 35; ++line) {
        const QString box = QStringLiteral("BOX") + QString::number(line);
        def.AppendTextField(box + QStringLiteral("_YES"), kMark, false, true);
        def.AppendTextField(box + QStringLiteral("_NO"), kMark, false, true);
        def.AppendTextField(box + QStringLiteral("_B"), kCount, false, true);
        def.AppendTextField(box + QStringLiteral("_C"), kCount, false, true);
        def.AppendTextField(box + QStringLiteral("_D"), kMark, false, true);
        def.AppendTextField(box + QStringLiteral("_E"), kMark, false, true);
    }
    // Part IV: the other members of the aggregated group.
    for (int line = 36; line <= 65; ++line) {
        const QString box = QStringLiteral("BOX") + QString::number(line);
        def.AppendTextField(box + QStringLiteral("_NAME"), kMemberName, false, true);
        def.AppendTextField(box + QStringLiteral("_EIN"), kTin, false, true);
    }
    def.AppendTextField(QStringLiteral("CORRECTED"), kMark, false, true);
    return def;
}

SchemaTable transmittal(const QString& name, TableDef def)
{
    SchemaTable table = payerKeyed(name, name, TableKind::Transmittal);
    table.Def = std::move(def);
    table.PayerPrefix = QStringLiteral("P_");
    table.Uses = TableUse::PayerDelete | TableUse::PayerPropagation;
    AddKeyIndexes(table);
    return table;
}

SchemaTable workTwin(const QString& name, const QString& formKey, TableDef def)
{
    SchemaTable table = payerKeyed(name, formKey, TableKind::Work);
    table.Def = std::move(def);
    return table;
}

SchemaTable table1094B()
{
    return transmittal(QStringLiteral("1094B"), layout1094B(QStringLiteral("1094B")));
}

SchemaTable tableTemp1094B()
{
    return workTwin(QStringLiteral("Temp1094B"), QStringLiteral("1094B"), layout1094B(QStringLiteral("Temp1094B")));
}

SchemaTable table1094C()
{
    return transmittal(QStringLiteral("1094C"), layout1094C(QStringLiteral("1094C")));
}

SchemaTable tableTemp1094C()
{
    return workTwin(QStringLiteral("Temp1094C"), QStringLiteral("1094C"), layout1094C(QStringLiteral("Temp1094C")));
}

} // namespace

void AddHealthTables(QList<SchemaTable>& tables)
{
    tables.append(table1095B());
    tables.append(table1095B2());
    tables.append(tablePrint1095B2());
    tables.append(table1095C());
    tables.append(table1095C2());
    tables.append(tablePrint1095C2());
    tables.append(table1094B());
    tables.append(tableTemp1094B());
    tables.append(table1094C());
    tables.append(tableTemp1094C());
    AddHealthStagingTables(tables);
}
