/*
 * Checks the covered individuals' lines of the staged rows and fills the employer and issuer
 * columns from the payer's own row. A covered line is read once: two functions that touch no
 * database judge its values, and their findings are kept until the read is over. They are then
 * written as two error passes, one after the other, because ImportErrorPass holds the records of a
 * single pass at a time. The origin fill is separate from this; it reads the payer once and
 * changes each staged row by its origin code.
 */
#include "modCheck1095B.h"

#include "HealthImport.h"
#include "ImportCleanUp.h"
#include "ImportErrorCodes1095.h"
#include "ImportErrorPass.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "AmountKind.h"
#include "DateText.h"
#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"

QList<QPair<QString, QString>> CoveredLineCodes(const QString& name, const QString& ssn, const QString& dob)
{
    // Both findings about the name are logged under this description, even the one whose code is
    // InvalidSSN.
    const QString byName = QStringLiteral("Record Invalid Name");
    QList<QPair<QString, QString>> codes;
    // A name needs an SSN or a date of birth beside it, and either is enough. A line with all
    // three empty passes.
    if (name.isEmpty() && (!ssn.isEmpty() || !dob.isEmpty()))
        codes.append({QStringLiteral("InvalidName"), byName});
    else if (!name.isEmpty() && ssn.isEmpty() && dob.isEmpty())
        codes.append({QStringLiteral("InvalidSSN"), byName});
    // The hyphens are dropped for the number test but counted in the length, so 123-45-6789 passes
    // with its 11 characters and 123456789 fails with 9. The name test above gives InvalidSSN for
    // an empty SSN alone, so a line never gets that code twice.
    if (!ssn.isEmpty() && (!AmountKind::readsAsPlainNumber(QString(ssn).remove(QLatin1Char('-'))) || ssn.size() != 11))
        codes.append({QStringLiteral("InvalidSSN"), QStringLiteral("Record Invalid SSN")});
    if (!dob.isEmpty()) {
        const std::optional<QDate> date = ReadDate(dob);
        // The missing date is tested first, so year() is reached with a value in hand. The text
        // must have 10 characters: 1/2/2015 has 8 and is refused. A date in 2015 passes, one in
        // 2016 does not.
        if (!date || dob.size() != 10 || date->year() > 2015)
            codes.append({QStringLiteral("InvalidDOB"), QStringLiteral("Record Invalid DOB")});
    }
    return codes;
}

QString CoveredMonthsCode(const QString& name, const QString& ssn, const QString& dob, const QStringList& marks)
{
    if (name.isEmpty() && ssn.isEmpty() && dob.isEmpty())
        return QString();
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    // Whatever text is not empty counts as a mark.
    const bool all12 = !marks.value(0).isEmpty();
    bool months = false;
    for (qsizetype m = 1; m < marks.size(); ++m)
        months = months || !marks[m].isEmpty();
    // Equal means both kinds of mark are there or neither is; exactly one kind passes.
    return all12 == months ? QStringLiteral("InvalidMonth") : QString();
}

void CheckCoveredLine(ImportErrorPass& errors, const QString& prefix, int line)
{
    const QString stem = prefix + QString::number(line);
    // The callback below reads these by position: 0 is the row's TIN, 1 to 3 the name, SSN and
    // date of birth, 4 the all-12-months mark and 5 onward the months. row.mid(4) therefore has
    // the order CoveredMonthsCode expects.
    QStringList fields{QStringLiteral("R_SSN"), stem + QLatin1Char('A'), stem + QLatin1Char('B'), stem + QLatin1Char('C'),
                       stem + QLatin1Char('D')};
    for (const QString& month : HealthMonthWords())
        fields.append(stem + QLatin1Char('_') + month);
    // Both passes read the rows alike: one read, the findings of each pass kept apart.
    struct Found {
        QString code;
        // The TIN of the staged row itself, not the covered person's SSN; the error pass lists
        // rows by it.
        QString tin;
        qint64 rowId;
        QString description;
    };
    QList<Found> first;
    QList<Found> second;
    WalkStagedRows(errors.db(), errors.staging(), fields, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) {
                       for (const auto& [code, description] : CoveredLineCodes(row[1], row[2], row[3]))
                           first.append({code, row[0], rowId, description});
                       const QString months = CoveredMonthsCode(row[1], row[2], row[3], row.mid(4));
                       if (!months.isEmpty())
                           second.append({months, row[0], rowId, QStringLiteral("Record Invalid Name")});
                   },
                   QStringLiteral("Checking Covered Individuals Line ") + QString::number(line));
    auto pass = [&](const QList<Found>& found, const QStringList& codes) {
        errors.BeginErrorPass();
        for (const Found& f : found)
            errors.RecordErrorRow(f.code, f.tin, f.rowId, f.description);
        errors.WriteErrorRows(ErrorColumns::Short, ErrorNotes::InInsert);
        for (const QString& code : codes)
            errors.SetErrorText(code, ImportErrorText1095(HealthCheck::CoveredLine, code, line));
    };
    pass(first, {QStringLiteral("InvalidName"), QStringLiteral("InvalidSSN"), QStringLiteral("InvalidDOB")});
    pass(second, {QStringLiteral("InvalidMonth")});
}

void Check1095BLine23(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART4_"), 23);
}

void Check1095BLine24(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART4_"), 24);
}

void Check1095BLine25(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART4_"), 25);
}

void Check1095BLine26(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART4_"), 26);
}

void Check1095BLine27(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART4_"), 27);
}

void Check1095BLine28(ImportErrorPass& errors)
{
    CheckCoveredLine(errors, QStringLiteral("PART4_"), 28);
}

namespace {

// The payer's facts the origin fills a return's employer or issuer with: its name, EIN,
// address, city, state (and province), postal code and telephone; empty where the payer's
// row cannot be read.
QStringList originPayer(DBObj& db, const ImportRun& run)
{
    // Seven entries stand ready from the start, so FillOrigin1095B can index them even when no
    // payer row is found.
    QStringList payer(7, QString(QLatin1String("")));
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, "
                                                                 "PROVINCE, POSTALCODE, COUNTRYNAME, TELEPHONE, COMP_ID "
                                                                 "FROM COMPANY WHERE COMPANYID = ?"));
        read.Bind({run.payer.key});
        if (read.Step()) {
            auto text = [&](int column) { return read.Column(column).toString(); };
            // The numbers follow the SELECT's column order, and the seven values the order of the
            // blocks in FillOrigin1095B. A blank ZIP gives way to the postal code and country,
            // joined by a comma. The list is replaced in one step, so an error while reading
            // leaves all seven empty.
            payer = {text(0) + QLatin1Char(' ') + text(1),
                     text(11),
                     text(2) + QLatin1Char(' ') + text(3),
                     text(4),
                     QString(text(5) + QLatin1Char(' ') + text(7)).trimmed(),
                     text(6).trimmed().isEmpty() ? text(8) + QStringLiteral(", ") + text(9) : text(6),
                     text(10)};
        }
    } catch (const DbError&) {
        // A payer row that cannot be read leaves the payer's values empty.
    }
    return payer;
}

} // namespace

void FillOrigin1095B(DBObj& db, const ImportRun& run)
{
    // name, EIN, address, city, state, postal code, phone
    const QStringList payer = originPayer(db, run);
    // Both blocks run in the order of the payer's values, so payer[i] fits either one. The
    // employer block has no telephone and takes the first six.
    const QStringList fields{QStringLiteral("POLICY_ORIGIN"), QStringLiteral("EMPLOYERNAME"), QStringLiteral("EMPLOYER_EIN"),
                             QStringLiteral("EMPLOYER_ADDR"), QStringLiteral("EMPLOYER_CITY"), QStringLiteral("EMPLOYER_STATE"),
                             QStringLiteral("EMPLOYER_POSTAL"), QStringLiteral("P_NAME"), QStringLiteral("FEDERALID"),
                             QStringLiteral("P_ADDR"), QStringLiteral("P_CITY"), QStringLiteral("P_STATE"),
                             QStringLiteral("P_POSTALCODE"), QStringLiteral("P_PHONE")};
    constexpr int employer = 1;   // six columns from here
    constexpr int issuer = 7;     // seven columns from here
    WalkStagedRows(db, QStringLiteral("y151095B"), fields, QString(),
                   [&](QStringList& row) {
                       const QString code = row[0].toUpper();
                       auto fill = [&](int from, int count, bool empty) {
                           for (int i = 0; i < count; ++i)
                               row[from + i] = empty ? QString(QLatin1String("")) : payer[i];
                       };
                       if (code == QLatin1String("A")) {
                           // The name alone decides: a row with an employer name keeps its other
                           // employer columns as staged, even empty ones.
                           if (row[employer].isEmpty())
                               fill(employer, 6, false);
                           // The issuer is overwritten whatever the row held, unlike under E,
                           // where a staged issuer name keeps its block.
                           fill(issuer, 7, false);
                       } else if (code == QLatin1String("E")) {
                           fill(employer, 6, true);
                           if (row[issuer].isEmpty())
                               fill(issuer, 7, false);
                       } else if (code == QLatin1String("B") || code == QLatin1String("C") || code == QLatin1String("D")
                                  || code == QLatin1String("F")) {
                           // The employer columns stay as staged for these codes.
                           fill(issuer, 7, false);
                       }
                   },
                   QStringLiteral("Fill 1095-B origin"));
}
