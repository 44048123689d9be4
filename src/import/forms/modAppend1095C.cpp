#include "modAppend1095C.h"

#include "ImportCleanUp.h"
#include "ImportErrorCodes1095.h"
#include "ImportErrorPass.h"
#include "ImportFrame.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "modCheck1095C.h"

#include "AmountKind.h"
#include "TextKind.h"
#include "TinFormats.h"
#include "TinKind.h"

#include <cmath>

namespace {

const QString kStaging = QStringLiteral("y151095C");

HealthAppendForm makeAppend()
{
    HealthAppendForm form;
    form.formCode = QStringLiteral("1095C");
    form.continuation = QStringLiteral("1095C2");
    form.staging = kStaging;
    form.steps.take(HealthAppendStep::TakePayerBlock);
    // Every staged field reaches the return column of its name; marks and codes in
    // upper case.
    for (const HealthStagingField& field : Staging1095CLayout()) {
        const QString& name = field.field;
        const bool upper = name == QLatin1String("FULL_TIME") || name == QLatin1String("PART3_COVERAGE")
                           || name.startsWith(QLatin1String("CODE_"))
                           || (name.startsWith(QLatin1String("PART3_")) && !name.endsWith(QLatin1Char('A'))
                               && !name.endsWith(QLatin1Char('B')) && !name.endsWith(QLatin1Char('C')));
        form.returnColumns.append({name, name, upper});
    }
    return form;
}

} // namespace

const HealthAppendForm& Append1095CForm()
{
    static const HealthAppendForm form = makeAppend();
    return form;
}

const ImportForm& Import1095CForm()
{
    static const ImportForm form = [] {
        ImportForm made = HealthImportForm(QStringLiteral("1095-C"), QStringLiteral("1095C"), Staging1095CLayout(), CleanUp1095CImport,
                                           Append1095CForm());
        // The grid shows the sheet to column ER, past the staged columns.
        made.sheetColumns = 148;
        // Only a T ticks the self-insured mark and the covered lines' marks.
        made.flagFields = QStringList{QStringLiteral("PART3_COVERAGE")} + HealthCoveredLineMarks(QStringLiteral("PART3_"), 17, 22);
        // A covered individual's SSN is a TIN and his date of birth a date.
        made.tinShapedFields << HealthCoveredLineFields(QStringLiteral("PART3_"), 17, 22, u'B');
        made.dateFields << HealthCoveredLineFields(QStringLiteral("PART3_"), 17, 22, u'C');
        return made;
    }();
    return form;
}

ImportSheet ReadExcel1095C(const QString& path, qint64 count)
{
    return ReadExcelSheet(Import1095CForm(), path, count);
}

void Copy1095CToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageHealthRows(db, run, kStaging, Staging1095CLayout(), rows);
}

QString MonthStart1095C(const QString& value)
{
    if (value.isEmpty())
        return value;
    qint64 whole = 0;
    if (AmountKind::readsAsPlainNumber(value)) {
        whole = WholeNumberKind().stored(value).toLongLong();
    } else {
        // A number with an exponent ("1E1") reads as the number it is, as the month-start
        // check reads it; the stored form is then its whole number, never the exponent.
        const QString number = value.trimmed();
        bool numberCharacters = !number.isEmpty();
        for (const QChar c : number)
            numberCharacters = numberCharacters && (c.isDigit() || QStringLiteral("+-.eE").contains(c));
        bool converts = false;
        const double read = number.toDouble(&converts);
        if (!numberCharacters || !converts || !(std::abs(read) < 1e15))
            return value;
        whole = std::llround(read);
    }
    const QString digits = QString::number(qAbs(whole)).rightJustified(2, QLatin1Char('0'));
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

QString Amount1095C(const QString& value)
{
    // A text the amount checks take is an amount here too ("$1,234.50"); any other stays
    // as it stands.
    if (value.isEmpty() || !AmountKind::cents(value))
        return value;
    // "####.00": no digit before the point when the whole part is zero.
    QString amount = AmountKind().stored(value);
    if (amount.startsWith(QLatin1String("0.")))
        amount.remove(0, 1);
    else if (amount.startsWith(QLatin1String("-0.")))
        amount.remove(1, 1);
    return amount;
}

QString Tin1095CError(const QString& tin)
{
    if (HealthTinHoldsOtherThanDigits(tin))
        return QStringLiteral("Incorrect");
    if (tin.size() > 3 && tin[3] == QLatin1Char('-') && tin.size() != 11)
        return QStringLiteral("Incorrect");
    if (tin.size() == 11 && !IsValidSSN(tin))
        return QStringLiteral("Invalid");
    return QString();
}

void NormalizeCoveredLines1095C(DBObj& db)
{
    QStringList fields{QStringLiteral("R_SSN")};
    for (int line = 17; line <= 22; ++line) {
        const QString stem = QStringLiteral("PART3_") + QString::number(line);
        fields << stem + QLatin1Char('A') << stem + QLatin1Char('B') << stem + QLatin1Char('C') << stem + QLatin1Char('D');
        for (const QString& month : HealthMonthWords())
            fields.append(stem + QLatin1Char('_') + month);
    }
    WalkStagedRows(db, kStaging, fields, QStringLiteral("R_SSN"),
                   [](QStringList& row) {
                       if (row[0].isEmpty())
                           return;
                       for (int line = 0; line < 6; ++line) {
                           const int a = 1 + 16 * line;
                           if (!row[a].isEmpty() || !row[a + 1].isEmpty() || !row[a + 2].isEmpty())
                               continue;
                           for (int i = a + 3; i < a + 16; ++i)
                               row[i] = QString(QLatin1String(""));
                       }
                   },
                   QStringLiteral("Format 1095-C tax"));
}

namespace {

// The clean-up's steps, in order.

void dropBlankRows(DBObj& db, ImportRun& run)
{
    run.show(QStringLiteral("Clean up 1095-C tax..."));
    // The rows of an empty TIN: a sheet's row or a text file's line that holds values
    // without a TIN never comes this far (the import names it by its row or line), so
    // these hold nothing but blanks; one that holds nothing at all is a blank line of a
    // text file, no return, and goes too.
    ImportExec(db, QStringLiteral("DELETE FROM y151095C WHERE R_SSN = ''"), {}, QStringLiteral("Delete Blank row in y151095C"));
    DeleteStagedBlankLines(db, kStaging, Staging1095CLayout(), QStringLiteral("Delete Blank row in y151095C"));
}

// A staged row's TINs, dates of birth, month start, amounts, postal code, initial and state code in
// their stored forms (the fields `formatStagedValues` reads, in order).
void formatRow(QStringList& row)
{
    if (!row[0].isEmpty())
        row[0] = HealthStoredTin(row[0]);
    row[1] = MonthStart1095C(row[1]);
    for (int line = 0; line < 6; ++line) {
        QString& tin = row[2 + 2 * line];
        QString& born = row[3 + 2 * line];
        tin = HealthStoredCoveredSsn(tin);
        if (!born.isEmpty())
            born = HealthBirthDate(born);
    }
    for (int amount = 14; amount < 27; ++amount)
        row[amount] = Amount1095C(row[amount]);
    row[27] = HealthStoredPostalCode(row[27]);
    // The initial in capitals, as a sheet's stage keeps it.
    row[28] = TextKind::upper(row[28]);
    row[29] = HealthStoredStateCode(row[29]);
}

void formatStagedValues(DBObj& db, ImportRun& run)
{
    run.show(QStringLiteral("Check TIN format . . ."));
    // Each TIN and date of birth passes by as it was staged: the recipients', then each
    // covered line's.
    const QStringList coveredTins =
        QStringList{QStringLiteral("R_SSN")} + HealthCoveredLineFields(QStringLiteral("PART3_"), 17, 22, u'B');
    ShowStagedValueCaptions(db, run, kStaging, QStringLiteral("Check TIN format: "), coveredTins,
                            QStringLiteral("Format 1095-C tax"));
    ShowStagedValueCaptions(db, run, kStaging, QStringLiteral("Check DOB format: "),
                            HealthCoveredLineFields(QStringLiteral("PART3_"), 17, 22, u'C'), QStringLiteral("Format 1095-C tax"));
    // One read, each row's columns by their own rules.
    QStringList fields{QStringLiteral("R_SSN"), QStringLiteral("MONTH_START")};
    for (int line = 17; line <= 22; ++line)
        fields << QStringLiteral("PART3_%1B").arg(line) << QStringLiteral("PART3_%1C").arg(line);
    fields << QStringLiteral("AMT_15_ALL");
    for (const QString& month : HealthMonthWords())
        fields.append(QStringLiteral("AMT_15_") + month);
    fields << QStringLiteral("R_POSTALCODE") << QStringLiteral("R_MNAME") << QStringLiteral("R_STATE");
    WalkStagedRows(db, kStaging, fields, QStringLiteral("R_SSN"), formatRow, QStringLiteral("Format 1095-C tax"));
    run.show(QStringLiteral("Format 1095-C tax..."));
    run.original = StagedRowCount(db, kStaging);
}

void checkRows(ImportErrorPass& errors)
{
    Check1095CCodes(errors);
    Check1095CAmounts(errors);
    Normalize1095CChecks(errors.db());
    Check1095CCoverage(errors);
    void (*const lines[])(ImportErrorPass&) = {Check1095CLine17, Check1095CLine18, Check1095CLine19,
                                               Check1095CLine20, Check1095CLine21, Check1095CLine22};
    for (int line = 17; line <= 22; ++line) {
        errors.run().show(QStringLiteral("Checking Covered Individuals Line ") + QString::number(line) + QStringLiteral(" ..."));
        lines[line - 17](errors);
    }
}

void checkTins(ImportErrorPass& errors)
{
    errors.BeginErrorPass(QStringLiteral("Check TIN errors..."));
    WalkStagedRows(errors.db(), kStaging, {QStringLiteral("R_SSN")}, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) {
                       const QString code = Tin1095CError(row[0]);
                       if (!code.isEmpty())
                           errors.RecordErrorRow(code, row[0], rowId, QStringLiteral("Record Wrong TIN"));
                   },
                   QStringLiteral("Record Wrong TIN"));
    errors.WriteErrorRows(ErrorColumns::Short, ErrorNotes::InInsert);
    for (const ImportErrorCode1095& code : ImportErrorCodes1095(HealthCheck::Tin1095C))
        errors.SetErrorText(code.code, code.message);
}

} // namespace

void CleanUp1095CImport(DBObj& db, ImportRun& run)
{
    ImportErrorPass errors(db, run, kStaging, QStringLiteral("1095-C"));
    dropBlankRows(db, run);
    formatStagedValues(db, run);
    NormalizeCoveredLines1095C(db);
    checkRows(errors);
    checkTins(errors);
    errors.RemoveListedRecipients(QStringLiteral("Delete Wrong TIN"));
    run.total = StagedRowCount(db, kStaging);
    run.errors = run.original - run.total;
}

void Append1095CImport(DBObj& db, ImportRun& run)
{
    AppendHealthImport(db, run, Append1095CForm());
}

QString NextPersID1095C(DBObj& db, qint64 payerKey)
{
    return NextHealthPersID(db, payerKey);
}

QString NextClientID1095C(DBObj& db, qint64 payerKey, qint64 persId)
{
    return NextHealthClientID(db, QStringLiteral("1095C"), payerKey, persId);
}

QString NextClientID1095C2(DBObj& db, qint64 payerKey, qint64 persId)
{
    return NextHealthClientID(db, QStringLiteral("1095C2"), payerKey, persId);
}
