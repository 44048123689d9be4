#include "modAppend1099B.h"

#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DateKind.h"
#include "ReturnChecks.h"

#include <algorithm>

namespace {

// The three lines of Form 8949 wording of the codes that have them.
struct Wording {
    const char* code;
    const char* lines[3];
};
const Wording kWordings[] = {
    {"A", {"Short-term transactions", "reported on Form(s) 1099-B", "showing basis was reported to the IRS"}},
    {"B", {"Short-term transactions reported", "on Form(s) 1099-B showing", "basis was NOT reported to the IRS"}},
    {"D", {"Long-term transaction for", "which the cost or other basis is", "being reported to the IRS"}},
    {"E", {"Long-term transaction for", "which the cost or other basis is", "NOT being reported to the IRS"}},
};

// The federal amounts, each with its own over-limit message.
const char* const kFederal[] = {"BOX1D", "BOX1E", "BOX1G", "BOX4", "BOX8", "BOX9", "BOX10", "BOX11", "BOX13"};

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-B");
    form.formCode = QStringLiteral("1099B");
    form.tableName = QStringLiteral("1099B");
    form.worksheet = QStringLiteral("y151099B");
    form.setSheetLayout(kImportSheetFromRow10);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportTextColumn("TIN_2", 1) << ImportTextColumn("CUSIP", 15) << ImportTextColumn("FORM8949", 1)
                 << ImportTextColumn("BOX1A", 39) << ImportTextColumn("BOX1B", 10) << ImportTextColumn("BOX1C", 10)
                 << ImportAmountColumn("BOX1D") << ImportAmountColumn("BOX1E") << ImportTextColumn("BOX1F", 1)
                 << ImportAmountColumn("BOX1G") << ImportTextColumn("BOX2_1", 1) << ImportTextColumn("BOX2_2", 1)
                 << ImportTextColumn("BOX3", 1) << ImportAmountColumn("BOX4") << ImportTextColumn("BOX5", 1)
                 << ImportTextColumn("BOX6_1", 1) << ImportTextColumn("BOX6_2", 1) << ImportTextColumn("BOX7", 1)
                 << ImportAmountColumn("BOX8") << ImportAmountColumn("BOX9") << ImportAmountColumn("BOX10")
                 << ImportAmountColumn("BOX11") << ImportAmountColumn("BOX13") << ImportTextColumn("BOX14_1", 2)
                 << ImportAmountColumn("BOX15_1") << ImportAmountColumn("BOX16_1") << ImportTextColumn("BOX14_2", 2)
                 << ImportAmountColumn("BOX15_2") << ImportAmountColumn("BOX16_2");
    ImportQuoteOnly(form.columns, {"FIRSTNAME", "LASTNAME", "NAME2", "ADDR_LN1", "ADDR_LN2", "CITY"});
    for (const char* field : kFederal) {
        const QString name = QString::fromLatin1(field);
        form.amountFields << name;
        form.amountMessages.insert(name, QStringLiteral("Maximum amount allowed in Box ") + name.mid(3)
                                             + QStringLiteral(" is 9,999,999,999.99"));
    }
    form.amountFields << QStringLiteral("BOX16_1") << QStringLiteral("BOX16_2");
    form.dateFields = QStringList{"BOX1B", "BOX1C"};
    // A word stands in for either date ("VARIOUS" for shares bought at several times),
    // where no box asks for the date: box 1d asks for both, box 1b's unless box 5 says the
    // security is a noncovered one.
    form.dateWordFields = form.dateFields;
    form.datesAskedFor = {{QStringLiteral("BOX1B"), QStringLiteral("BOX1D"), QStringLiteral("BOX5")},
                          {QStringLiteral("BOX1C"), QStringLiteral("BOX1D"), QString()}};
    form.flagFields = QStringList{"TIN_2", "BOX2_1", "BOX2_2", "BOX3", "BOX5", "BOX6_1", "BOX6_2", "BOX7"};
    form.ownChecks = Check1099BRow;
    form.ownCheckFields = QStringList{"BOX1B", "BOX1C", "BOX1D", "BOX1E", "BOX1F", "BOX1G", "BOX3", "BOX5",
                                      "BOX6_1", "BOX6_2", "BOX7", "BOX8", "BOX9", "BOX10", "BOX11"};
    form.ownCodeAsAccount = false;
    form.cleanUp.instead(ImportCleanUpStep::RejectTins, ImportCleanUpStep::RejectRowsByTheirFaults);
    // A row a date or the use of boxes 8 to 11 refuses leaves as a wrong date, one an amount
    // too large refuses as a wrong amount, each by the column its fault marks.
    const auto mark = [&form](const QString& code, const char* column, const char* label) {
        form.rowMarks.append({code, QString::fromLatin1(column), QString::fromLatin1(label)});
    };
    mark(QStringLiteral("NoDateB"), "BOX1B", "Delete Wrong Date");
    mark(QStringLiteral("WrongDateB"), "BOX1B", "Delete Wrong Date");
    mark(QStringLiteral("NoDateC"), "BOX1C", "Delete Wrong Date");
    mark(QStringLiteral("WrongDateC"), "BOX1C", "Delete Wrong Date");
    for (const char* field : kFederal)
        mark(form.amountMessages.value(QString::fromLatin1(field)), field, "Delete Wrong Amount");
    mark(QStringLiteral("DateSmallC"), "BOX1D", "Delete Wrong Date");
    mark(QStringLiteral("Box8-11Used"), "BOX1E", "Delete Wrong Date");
    mark(QStringLiteral("NotEqual"), "BOX1F", "Delete Wrong Date");
    // A row's codes in the order of its tests: the dates, the amounts too large, then the
    // use of boxes 8 to 11.
    form.ownCodesAfterAmounts = QStringList{"Box8-11Used", "NotEqual"};
    for (const char* code : {"NoDateB", "NoDateC"})
        form.recordLabels.insert(QString::fromLatin1(code), QStringLiteral("Record No Date"));
    for (const char* code : {"WrongDateB", "WrongDateC", "DateSmallC"})
        form.recordLabels.insert(QString::fromLatin1(code), QStringLiteral("Record Wrong Date"));
    for (const char* code : {"Box8-11Used", "NotEqual"})
        form.recordLabels.insert(QString::fromLatin1(code), QStringLiteral("Record Wrong Box Used"));
    form.messages = {
        {QStringLiteral("TIN not in proper format"), QStringLiteral("The TIN not in proper format")},
        {QStringLiteral("Incorrect TIN"), QStringLiteral("The TIN is incorrect")},
        {QStringLiteral("Invalid TIN"), QStringLiteral("The TIN is invalid")},
        {QStringLiteral("NoDateB"), QStringLiteral("The Date (f1b_date) is missing")},
        {QStringLiteral("WrongDateB"), QStringLiteral("The Date (f1b_date) is wrong")},
        {QStringLiteral("NoDateC"), QStringLiteral("The Date (f1c_date) is missing")},
        {QStringLiteral("WrongDateC"), QStringLiteral("The Date (f1c_date) is wrong")},
        {QStringLiteral("DateSmallC"), QStringLiteral("The date in Box 1c must be greater than box 1b")},
        {QStringLiteral("Box8-11Used"),
         QStringLiteral("Boxes 8-11 are used.  Boxes 1b") + QChar(0x2013) + QStringLiteral("3 and 5-7 should not be used")},
        {QStringLiteral("NotEqual"), QStringLiteral("Box 11 must equal the total of boxes 8, 9 and 10")},
    };
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("R_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("P_"), QStringLiteral("R_"));
    form.returnColumns << ImportStagedReturnColumn("TIN_2", "TIN_2", S::StagedTrimmed)
                       << ImportStagedReturnColumn("CUSIP", "CUSIP")
                       << ImportStagedReturnColumn("FORM8949_0", "FORM8949", S::StagedUpper)
                       << ImportStagedReturnColumn("PROPERTY_DISC", "BOX1A");
    for (const char* box : {"BOX1B", "BOX1C", "BOX1D", "BOX1E", "BOX1G", "BOX4", "BOX8", "BOX9", "BOX10", "BOX11",
                            "BOX13", "BOX14_1", "BOX15_1", "BOX16_1", "BOX14_2", "BOX15_2", "BOX16_2"})
        form.returnColumns << ImportStagedReturnColumn(box, box);
    form.returnColumns << ImportStagedReturnColumn("BOX1F", "BOX1F", S::StagedUpper);
    for (const char* box : {"BOX2_1", "BOX2_2", "BOX3", "BOX5", "BOX6_1", "BOX6_2", "BOX7"})
        form.returnColumns << ImportStagedReturnColumn(box, box, S::StagedTrimmed);
    // A new return is written with its wording; the step after the append words the
    // payer's older returns.
    for (int line = 0; line < 3; ++line) {
        const QString column = QStringLiteral("FORM8949_") + QString::number(line + 1);
        form.returnColumns << ReturnColumn{column, S::StagedLookup, QStringLiteral("FORM8949")};
        for (const Wording& w : kWordings)
            form.returnLookups[column].insert(QString::fromLatin1(w.code), QString::fromLatin1(w.lines[line]));
    }
    form.exclusivePairs = {{QStringLiteral("BOX2_1"), QStringLiteral("BOX2_2")},
                           {QStringLiteral("BOX6_1"), QStringLiteral("BOX6_2")}};
    form.appendSteps.take(ImportAppendStep::RenewEfileLog);
    form.afterAppend = Fill1099BForm8949Wording;
    // A foreign recipient with a postal code but no province keeps a city line.
    form.cityLineWithoutProvince = true;
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    form.captions = ImportFrameCaptions(form.formCode);
    return form;
}

// The date codes of box 1b or 1c, read as `date` (null for a text that is no date):
// missing (when it must be given) and, on its own, a year after 2015.
void dateCodes(const QString& text, const QDate& date, bool required, const QString& box, QStringList& codes)
{
    if (required && !date.isValid())
        codes << QStringLiteral("NoDate") + box;
    if (!text.isEmpty() && DateKind::endsAfterYear(text, 2015))
        codes << QStringLiteral("WrongDate") + box;
}

// The staged fields the row check reads, named once for every row.
QList<QString> fieldNames(std::initializer_list<const char*> fields)
{
    QList<QString> names;
    for (const char* field : fields)
        names.append(QString::fromLatin1(field));
    return names;
}

} // namespace

const ImportForm& Import1099BForm()
{
    static const ImportForm form = make();
    return form;
}

QStringList Check1099BRow(const StagedValues& row)
{
    static const QString acquiredBox = QStringLiteral("BOX1B");
    static const QString soldBox = QStringLiteral("BOX1C");
    static const QString proceedsBox = QStringLiteral("BOX1D");
    static const QString noncoveredBox = QStringLiteral("BOX5");
    static const QList<QString> firstGroupBoxes = fieldNames(
        {"BOX1B", "BOX1C", "BOX1D", "BOX1E", "BOX1F", "BOX1G", "BOX3", "BOX5", "BOX6_1", "BOX6_2", "BOX7"});
    static const QList<QString> secondGroupBoxes = fieldNames({"BOX8", "BOX9", "BOX10", "BOX11"});
    auto given = [&](const QString& field) { return !row.value(field).isEmpty(); };
    QStringList codes;
    const QString acquired = row.value(acquiredBox);
    const QString sold = row.value(soldBox);
    const QDate from = DateKind::separatedDate(acquired);
    const QDate to = DateKind::separatedDate(sold);
    const bool proceeds = given(proceedsBox);
    dateCodes(acquired, from, proceeds && !given(noncoveredBox), QStringLiteral("B"), codes);
    dateCodes(sold, to, proceeds, QStringLiteral("C"), codes);
    if (from.isValid() && to.isValid() && from > to)
        codes << QStringLiteral("DateSmallC");

    const bool firstGroup = std::any_of(firstGroupBoxes.cbegin(), firstGroupBoxes.cend(), given);
    const bool secondGroup = std::any_of(secondGroupBoxes.cbegin(), secondGroupBoxes.cend(), given);
    if (firstGroup && secondGroup)
        codes << QStringLiteral("Box8-11Used");
    if (secondGroup) {
        auto cents = [&](qsizetype box) { return LeadingAmountCents(row.value(secondGroupBoxes[box])); };
        if (cents(3) != cents(0) + cents(1) + cents(2))
            codes << QStringLiteral("NotEqual");
    }
    return codes;
}

void Fill1099BForm8949Wording(DBObj& db, ImportRun& run)
{
    // A replacing import leaves the payer no return but those it wrote, each with the
    // wording of its code: there is nothing older to word.
    if (!run.append && Import1099BForm().appendSteps.has(ImportAppendStep::ResetReplacedReturns))
        return;
    // One pass, rewriting only the returns whose wording is not yet that of their code:
    // a text missing becomes empty, the codes A, B, D and E take their three lines. Only
    // the payer's returns: another payer's hold the wording their own saves gave them
    // (the entry screen's, whose code A lines end in a blank), which an import for this
    // payer has no business rewriting.
    QStringList lines;
    QVariantList values;
    int number = 0;
    for (int line = 1; line <= 3; ++line) {
        const QString column = QStringLiteral("FORM8949_") + QString::number(line);
        QString wording = QStringLiteral("CASE FORM8949_0");
        for (const Wording& w : kWordings) {
            wording += QStringLiteral(" WHEN ?%1 THEN ?%2").arg(number + 1).arg(number + 2);
            values << QString::fromLatin1(w.code) << QString::fromLatin1(w.lines[line - 1]);
            number += 2;
        }
        wording += QStringLiteral(" ELSE ifnull(") + column + QStringLiteral(", '') END");
        lines.append(column + QStringLiteral(" = ") + wording);
    }
    QStringList changed;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        changed.append(line.left(eq - 1) + QStringLiteral(" IS NOT (") + line.mid(eq + 2) + QLatin1Char(')'));
    }
    values << run.payer.key;
    ImportExec(db,
               QStringLiteral("UPDATE [1099B] SET ") + lines.join(QStringLiteral(", ")) + QStringLiteral(" WHERE COMPFEDID = ?")
                   + QString::number(number + 1) + QStringLiteral(" AND (") + changed.join(QStringLiteral(" OR ")) + QLatin1Char(')'),
               values, QStringLiteral("Update FORM8949 fields in 1099B table"));
}

ImportSheet ReadExcel1099B(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099BForm(), path, count);
}

void Copy1099BToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099BForm(), rows);
}

void CleanUp1099BImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099BForm(), prefixes);
}

void Append1099BImport(DBObj& db, ImportRun& run)
{
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099BForm());
    AppendImportReturns(db, run, Import1099BForm(), recipients);
    Fill1099BForm8949Wording(db, run);
}

QString NextImportPersID1099B(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099B(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    return NextImportClientID(db, Import1099BForm(), payerKey, persIdText);
}
