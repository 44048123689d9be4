#include "modCheck1095C.h"

#include "HealthImport.h"
#include "ImportCleanUp.h"
#include "ImportErrorCodes1095.h"
#include "ImportErrorPass.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "modCheck1095B.h"

#include "AmountKind.h"
#include "SqlFunctions.h"
#include "TinFormats.h"

#include <QList>

namespace {

const QString kStaging = QStringLiteral("y151095C");

// A failure found while the staged rows are read, recorded when its pass writes.
struct Found {
    QString code;
    QString tin;
    qint64 rowId = 0;
};

// One error pass over findings already made: recorded, listed, and the codes' messages set.
void writePass(ImportErrorPass& errors, const QString& caption, const QList<Found>& found, const QString& description,
               ErrorColumns columns, ErrorNotes notes)
{
    errors.BeginErrorPass(caption);
    for (const Found& f : found)
        errors.RecordErrorRow(f.code, f.tin, f.rowId, description);
    errors.WriteErrorRows(columns, notes);
}

QStringList monthlyColumns(const QString& prefix)
{
    QStringList columns{prefix + QStringLiteral("ALL")};
    for (const QString& month : HealthMonthWords())
        columns.append(prefix + month);
    return columns;
}

} // namespace

bool MonthStartPasses(const QString& value)
{
    if (value.isEmpty())
        return true;
    // The whole text is one number (blanks around it, a sign, a decimal point and an
    // exponent allowed), and the number read from its start is no more than 12.
    const QString number = value.trimmed();
    bool numberCharacters = !number.isEmpty();
    for (const QChar c : number)
        numberCharacters = numberCharacters && (c.isDigit() || QStringLiteral("+-.eE").contains(c));
    bool converts = false;
    number.toDouble(&converts);
    if (!numberCharacters || !converts)
        return false;
    const std::optional<double> read = VbVal(number);
    return read && *read <= 12;
}

bool OfferCodePasses(const QString& value, int line)
{
    const QString upper = value.toUpper();
    if (upper.trimmed().isEmpty())
        return true;
    const QChar digit = line == 14 ? QLatin1Char('1') : QLatin1Char('2');
    return upper.size() == 2 && upper[0] == digit && upper[1] >= QLatin1Char('A') && upper[1] <= QLatin1Char('I');
}

namespace {

// The offer and month codes of one row that the screen would refuse, each emptied and
// found in its pass: 0 the month start, 1 to 26 the codes of lines 14 and 16 (all
// months, then January to December), 27 and 28 a line's all-months code beside month
// codes. `row`: the TIN, the month start, then the 13 codes of line 14 and of line 16;
// `rowId` its staged row.
void findCodeFaults(QStringList& row, qint64 rowId, QList<QList<Found>>& found)
{
    if (!MonthStartPasses(row[1])) {
        found[0].append({QStringLiteral("InvalidMonth"), row[0], rowId});
        row[1] = QString(QLatin1String(""));
    }
    for (int c = 0; c < 26; ++c) {
        const int line = c < 13 ? 14 : 16;
        QString& value = row[2 + c];
        if (OfferCodePasses(value, line))
            continue;
        const QString month = c % 13 == 0 ? QStringLiteral("All") : CodeMonthWords1095()[c % 13 - 1];
        found[1 + c].append({QStringLiteral("Invalid") + QString::number(line) + month, row[0], rowId});
        value = QString(QLatin1String(""));
    }
    for (int l = 0; l < 2; ++l) {
        const int first = 2 + 13 * l;
        bool months = false;
        for (int m = 1; m <= 12; ++m)
            months = months || !row[first + m].isEmpty();
        if (!row[first].trimmed().isEmpty() && months)
            found[27 + l].append({l == 0 ? QStringLiteral("Code14Dupe") : QStringLiteral("Code16Dupe"), row[0], rowId});
    }
}

// The error rows of the passes findCodeFaults found, pass by pass, each with its message.
void writeCodePasses(ImportErrorPass& errors, const QList<QList<Found>>& found)
{
    writePass(errors, QStringLiteral("Check Month Start..."), found[0], QStringLiteral("Invalid Month"), ErrorColumns::Long,
              ErrorNotes::ByJoin);
    errors.SetErrorText(QStringLiteral("InvalidMonth"), ImportErrorText1095(HealthCheck::MonthStart, QStringLiteral("InvalidMonth")));
    const QList<ImportErrorCode1095> codes = ImportErrorCodes1095(HealthCheck::Codes);
    for (int c = 0; c < 26; ++c) {
        writePass(errors, c < 13 ? QStringLiteral("Check Code 14...") : QStringLiteral("Check Code 16..."), found[1 + c],
                  QStringLiteral("Invalid Code"), ErrorColumns::Long, ErrorNotes::ByJoinIntoBlank);
        errors.SetErrorText(codes[c].code, codes[c].message);
    }
    for (int l = 0; l < 2; ++l) {
        const ImportErrorCode1095 dupe = ImportErrorCodes1095(HealthCheck::AllMonths).at(l);
        writePass(errors, l == 0 ? QStringLiteral("Check Code Box 14...") : QStringLiteral("Check Code Box 16..."),
                  found[27 + l], QStringLiteral("Invalid Code"), ErrorColumns::Long, ErrorNotes::InInsert);
        errors.SetErrorText(dupe.code, dupe.message);
    }
}

} // namespace

void Check1095CCodes(ImportErrorPass& errors)
{
    // Passes 1 to 27 look at one column each and 28 and 29 at what the earlier passes
    // left, so one read in order of the passes serves all 29.
    QStringList fields{QStringLiteral("R_SSN"), QStringLiteral("MONTH_START")};
    fields << monthlyColumns(QStringLiteral("CODE_14_")) << monthlyColumns(QStringLiteral("CODE_16_"));
    QList<QList<Found>> found(29);
    WalkStagedRows(errors.db(), kStaging, fields, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) { findCodeFaults(row, rowId, found); }, QStringLiteral("Invalid Code"));
    writeCodePasses(errors, found);
}

namespace {

// The code of a line 15 amount the 1095-C screen would refuse (none for an empty one or
// an amount): `period` is "All" or a month's word of the amount checks. The box takes
// digits and a point alone, so a share below zero is none it holds, named as such
// whatever its length.
QString line15Fault(const QString& amount, const QString& period)
{
    const AmountKind::Fault fault = AmountKind::fault(amount, 4);
    if (fault == AmountKind::Fault::NotNumber)
        return QStringLiteral("Amt") + period + QStringLiteral("NotAmount");
    if (const std::optional<qint64> cents = AmountKind::cents(amount); cents && *cents < 0)
        return QStringLiteral("Amt") + period + QStringLiteral("Negative");
    if (fault == AmountKind::Fault::TooLarge)
        return QStringLiteral("Amt") + period + QStringLiteral("TooLarge");
    return QString();
}

} // namespace

void Check1095CAmounts(ImportErrorPass& errors)
{
    QStringList fields{QStringLiteral("R_SSN")};
    const QStringList codes = monthlyColumns(QStringLiteral("CODE_14_"));
    const QStringList amounts = monthlyColumns(QStringLiteral("AMT_15_"));
    for (int c = 0; c < 13; ++c)
        fields << codes[c] << amounts[c];
    QList<QList<Found>> found(13);
    WalkStagedRows(errors.db(), kStaging, fields, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) {
                       const QString all = row[1].toUpper();
                       QString& allAmount = row[2];
                       if (!Code14NeedsAmount(all)) {
                           allAmount = QString(QLatin1String(""));
                       } else if (allAmount.isEmpty()) {
                           found[0].append({QStringLiteral("AmtAll"), row[0], rowId});
                           allAmount = QStringLiteral("AmtAll");
                       } else if (const QString fault = line15Fault(allAmount, QStringLiteral("All")); !fault.isEmpty()) {
                           found[0].append({fault, row[0], rowId});
                           allAmount = fault;
                       }
                       for (int m = 1; m <= 12; ++m) {
                           const QString code = row[1 + 2 * m].toUpper();
                           QString& amount = row[2 + 2 * m];
                           if (!Code14NeedsAmount(code))
                               amount = QString(QLatin1String(""));
                           QString failed;
                           if (all.isEmpty()) {
                               if (Code14NeedsAmount(code) && amount.isEmpty())
                                   failed = QStringLiteral("Amt") + AmountMonthWords1095()[m - 1];
                               else if (Code14NeedsAmount(code))
                                   failed = line15Fault(amount, AmountMonthWords1095()[m - 1]);
                           } else if (!code.isEmpty() || !amount.isEmpty()) {
                               failed = AmountMonthWords1095()[m - 1] + QStringLiteral("Dup");
                           }
                           if (!failed.isEmpty()) {
                               found[m].append({failed, row[0], rowId});
                               amount = failed;
                           }
                       }
                   },
                   QStringLiteral("Record Invalid Amount"));
    for (int pass = 0; pass < 13; ++pass)
        writePass(errors, QString(), found[pass], QStringLiteral("Record Invalid Amount"), ErrorColumns::Short,
                  ErrorNotes::InInsert);
    for (const ImportErrorCode1095& code : ImportErrorCodes1095(HealthCheck::Amounts))
        errors.SetErrorText(code.code, code.message);
}

void Normalize1095CChecks(DBObj& db)
{
    // One statement: each mark column in its stored form ("t" ticks as "T" does; a
    // missing mark stays missing), and each date of birth beside a TIN is dropped.
    const QString description = QStringLiteral("Update Notes");
    QStringList assignments = HealthStoredMarks(
        db, QStringList{QStringLiteral("PART3_COVERAGE")} + HealthCoveredLineMarks(QStringLiteral("PART3_"), 17, 22), description);
    for (int line = 17; line <= 22; ++line) {
        const QString stem = QStringLiteral("PART3_") + QString::number(line);
        assignments.append(stem + QStringLiteral("C = CASE WHEN ") + stem + QStringLiteral("B <> '' THEN '' ELSE ") + stem
                           + QStringLiteral("C END"));
    }
    ImportExec(db, QStringLiteral("UPDATE ") + kStaging + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", ")), {},
               description);
}

void Check1095CCoverage(ImportErrorPass& errors)
{
    QStringList fields{QStringLiteral("R_SSN")};
    for (int line = 17; line <= 22; ++line) {
        const QString stem = QStringLiteral("PART3_") + QString::number(line);
        fields << stem + QLatin1Char('A') << stem + QLatin1Char('B') << stem + QLatin1Char('C');
    }
    fields << QStringLiteral("PART3_COVERAGE");
    QList<Found> found;
    WalkStagedRows(errors.db(), kStaging, fields, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) {
                       bool covered = false;
                       for (int i = 1; i <= 18; ++i)
                           covered = covered || !row[i].isEmpty();
                       const bool box = !row[19].isEmpty();
                       if (covered && !box)
                           found.append({QStringLiteral("SelfInsured"), row[0], rowId});
                       else if (box && !covered)
                           found.append({QStringLiteral("CoveredMissed"), row[0], rowId});
                   },
                   QStringLiteral("Record Invalid Name"));
    writePass(errors, QString(), found, QStringLiteral("Record Invalid Name"), ErrorColumns::Short, ErrorNotes::ByJoinIntoBlank);
    // "SelfInsured" keeps its code as the message.
    errors.SetErrorText(QStringLiteral("CoveredMissed"),
                        ImportErrorText1095(HealthCheck::Coverage, QStringLiteral("CoveredMissed")));
}

void Check1095CLine17(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART3_"), 17);
}

void Check1095CLine18(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART3_"), 18);
}

void Check1095CLine19(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART3_"), 19);
}

void Check1095CLine20(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART3_"), 20);
}

void Check1095CLine21(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART3_"), 21);
}

void Check1095CLine22(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART3_"), 22);
}
