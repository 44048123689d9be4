#include "modAppend1095B.h"

#include "ImportErrorCodes1095.h"
#include "ImportErrorPass.h"
#include "ImportFrame.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "modCheck1095B.h"

#include "TextKind.h"
#include "TinFormats.h"
#include "TinKind.h"


namespace {

const QString kStaging = QStringLiteral("y151095B");

QStringList coveredLineColumns(const QString& suffixes)
{
    QStringList columns;
    for (int line = 23; line <= 28; ++line) {
        const QString stem = QStringLiteral("PART4_") + QString::number(line);
        for (const QChar suffix : suffixes)
            columns.append(stem + suffix);
    }
    return columns;
}

HealthAppendForm makeAppend()
{
    HealthAppendForm form;
    form.formCode = QStringLiteral("1095B");
    form.continuation = QStringLiteral("1095B2");
    form.staging = kStaging;
    form.steps.take(HealthAppendStep::MarkAppliedForAsNoSsn);
    auto same = [](const char* name, bool upper = false) {
        return HealthReturnColumn{QString::fromLatin1(name), QString::fromLatin1(name), upper};
    };
    form.returnColumns = {
        same("EMPLOYERNAME"),
        same("EMPLOYER_EIN"),
        HealthReturnColumn{QStringLiteral("EMPLOYER_ADDRESS"), QStringLiteral("EMPLOYER_ADDR")},
        same("EMPLOYER_CITY"),
        same("EMPLOYER_STATE"),
        same("EMPLOYER_POSTAL"),
        same("FEDERALID"),
        same("P_NAME"),
        HealthReturnColumn{QStringLiteral("P_NAME2"), QString()},
        HealthReturnColumn{QStringLiteral("P_ADDRLN1"), QStringLiteral("P_ADDR")},
        HealthReturnColumn{QStringLiteral("P_ADDRLN2"), QString()},
        same("P_CITY"),
        same("P_STATE"),
        same("P_POSTALCODE"),
        same("P_PHONE"),
        same("R_SSN"),
        same("R_DOB"),
        HealthReturnColumn{QStringLiteral("R_FULLNAME"), QString()},
        same("R_FNAME"),
        same("R_MNAME"),
        same("R_LNAME"),
        same("R_SUFFIX"),
        same("R_ADDR"),
        same("R_CITY"),
        same("R_STATE"),
        same("R_POSTALCODE"),
        same("POLICY_ORIGIN", true),
        same("SHOP_ID"),
    };
    for (int line = 23; line <= 28; ++line) {
        const QString stem = QStringLiteral("PART4_") + QString::number(line);
        for (const char* part : {"A", "B", "C"})
            form.returnColumns.append({stem + QLatin1String(part), stem + QLatin1String(part), false});
        QStringList marks{stem + QLatin1Char('D')};
        for (const QString& month : HealthMonthWords())
            marks.append(stem + QLatin1Char('_') + month);
        for (const QString& mark : marks)
            form.returnColumns.append({mark, mark, true});
    }
    return form;
}

} // namespace

const HealthAppendForm& Append1095BForm()
{
    static const HealthAppendForm form = makeAppend();
    return form;
}

const ImportForm& Import1095BForm()
{
    static const ImportForm form = [] {
        ImportForm made = HealthImportForm(QStringLiteral("1095-B"), QStringLiteral("1095B"), Staging1095BLayout(), CleanUp1095BImport,
                                           Append1095BForm());
        // The grid shows the sheet to column DP, past the staged columns.
        made.sheetColumns = 120;
        // A responsible individual without an SSN is named by a date of birth.
        made.tinStandIn = QStringLiteral("R_DOB");
        // Only a T ticks a covered line's marks.
        made.flagFields = HealthCoveredLineMarks(QStringLiteral("PART4_"), 23, 28);
        // The employer of Part II: its EIN is a TIN, its address one without a country.
        // No check of the clean-up judges the EIN: the digits of one or the row is named.
        made.tinShapedFields.append(QStringLiteral("EMPLOYER_EIN"));
        made.einShapedFields.append(QStringLiteral("EMPLOYER_EIN"));
        made.addressesWithoutCountry.append({QStringLiteral("EMPLOYER_STATE"), QStringLiteral("EMPLOYER_POSTAL")});
        // A covered individual's SSN is a TIN and his date of birth a date.
        made.tinShapedFields << HealthCoveredLineFields(QStringLiteral("PART4_"), 23, 28, u'B');
        made.dateFields << HealthCoveredLineFields(QStringLiteral("PART4_"), 23, 28, u'C');
        return made;
    }();
    return form;
}

ImportSheet ReadExcel1095B(const QString& path, qint64 count)
{
    return ReadExcelSheet(Import1095BForm(), path, count);
}

void Copy1095BToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageHealthRows(db, run, kStaging, Staging1095BLayout(), rows);
}

void Format1095BRow(QStringList& values)
{
    // The TINs' slashes and points first become dashes.
    for (int at : {0, 2, 3, 4, 6, 8, 10, 12, 14})
        values[at].replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char('-'));
    QString& tin = values[0];
    QString& dob = values[1];
    tin = HealthStoredTin(tin);
    // The date of birth as the stage read it: never a date laid out of other digits.
    if (!dob.isEmpty())
        dob = HealthBirthDate(dob);
    // The EINs are laid out only from the digits an EIN has; another value the import let
    // through ("APPLIED FOR", the issuer's masked EIN) stays as the file writes it.
    const EinKind ein;
    values[2] = ein.stored(values[2]);
    values[3] = ein.stored(values[3]);
    if (!tin.isEmpty() && !dob.isEmpty())
        dob = QString(QLatin1String(""));
    for (int line = 0; line < 6; ++line) {
        QString& ssn = values[4 + 2 * line];
        QString& born = values[5 + 2 * line];
        ssn = HealthStoredCoveredSsn(ssn);
        if (!ssn.isEmpty())
            born = QString(QLatin1String(""));
        if (!born.isEmpty())
            born = HealthBirthDate(born);
    }
    // The postal codes of the responsible individual and the employer; the initial in
    // capitals, as a sheet's stage keeps it.
    for (int at : {16, 17})
        values[at] = HealthStoredPostalCode(values[at]);
    values[18] = TextKind::upper(values[18]);
    // The state codes of both addresses as they spell.
    for (int at : {19, 20})
        values[at] = HealthStoredStateCode(values[at]);
}

QString Tin1095BError(const QString& tin)
{
    if (HealthTinHoldsOtherThanDigits(tin))
        return QStringLiteral("Incorrect TIN");
    if (tin.size() > 3 && tin[3] == QLatin1Char('-') && tin.size() != 11)
        return QStringLiteral("Incorrect TIN");
    if (tin.size() == 11 && !IsValidSSN(tin))
        return QStringLiteral("Invalid TIN");
    return QString();
}

namespace {

// The clean-up's steps, in order.

void dropBlankRows(DBObj& db, ImportRun& run)
{
    run.show(QStringLiteral("Clean up 1095-B tax..."));
    // The rows of an empty TIN and date of birth: a sheet's row or a text file's line that
    // holds values without them never comes this far (the import names it by its row or
    // line), so these hold nothing but blanks; one that holds nothing at all is a blank
    // line of a text file, no return, and goes too.
    ImportExec(db, QStringLiteral("DELETE FROM y151095B WHERE R_SSN = '' AND R_DOB = ''"), {},
               QStringLiteral("Delete Blank row in y151095B"));
    DeleteStagedBlankLines(db, kStaging, Staging1095BLayout(), QStringLiteral("Delete Blank row in y151095B"));
}

void markCheckBoxes(DBObj& db)
{
    // The check boxes in their stored forms; a missing mark stays missing.
    const QStringList marks = HealthStoredMarks(db, Import1095BForm().flagFields, QStringLiteral("Update Import Data"));
    ImportExec(db, QStringLiteral("UPDATE y151095B SET ") + marks.join(QStringLiteral(", ")), {},
               QStringLiteral("Update Import Data"));
}

void formatTinsAndDates(DBObj& db, ImportRun& run)
{
    run.show(QStringLiteral("Check TIN format . . ."));
    // Each TIN passes by as it was staged: the responsible individual's, the employer's,
    // the issuer's, then each covered line's.
    QStringList tins{QStringLiteral("R_SSN"), QStringLiteral("EMPLOYER_EIN"), QStringLiteral("FEDERALID")};
    tins << HealthCoveredLineFields(QStringLiteral("PART4_"), 23, 28, u'B');
    ShowStagedValueCaptions(db, run, kStaging, QStringLiteral("Check TIN format: "), tins,
                            QStringLiteral("Format 1095-B tax"));
    QStringList formats{QStringLiteral("R_SSN"), QStringLiteral("R_DOB"), QStringLiteral("EMPLOYER_EIN"),
                        QStringLiteral("FEDERALID")};
    formats << coveredLineColumns(QStringLiteral("BC")) << QStringLiteral("R_POSTALCODE") << QStringLiteral("EMPLOYER_POSTAL")
            << QStringLiteral("R_MNAME") << QStringLiteral("R_STATE") << QStringLiteral("EMPLOYER_STATE");
    run.show(QStringLiteral("Format 1095-B tax..."));
    WalkStagedRows(db, kStaging, formats, QStringLiteral("R_SSN"), Format1095BRow, QStringLiteral("Format 1095-B tax"));
    run.original = StagedRowCount(db, kStaging);
}

void checkTins(ImportErrorPass& errors)
{
    errors.BeginErrorPass(QStringLiteral("Check TIN errors..."));
    WalkStagedRows(errors.db(), kStaging, {QStringLiteral("R_SSN")}, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) {
                       const QString code = Tin1095BError(row[0]);
                       if (!code.isEmpty())
                           errors.RecordErrorRow(code, row[0], rowId, QStringLiteral("Record Wrong TIN"));
                   },
                   QStringLiteral("Record Wrong TIN"));
    errors.WriteErrorRows(ErrorColumns::Short, ErrorNotes::ByJoin);
    ImportExec(errors.db(), QStringLiteral("DELETE FROM y151095B WHERE R_SSN IN (SELECT EE_SSN FROM PayeeCntErr)"), {},
               QStringLiteral("Delete Wrong TIN"));
}

void checkCoveredLines(ImportErrorPass& errors)
{
    for (int line = 23; line <= 28; ++line) {
        errors.run().show(QStringLiteral("Checking Covered Individuals Line ") + QString::number(line) + QStringLiteral(" ..."));
        CheckCoveredLine(errors, QStringLiteral("PART4_"), line);
    }
}

void checkBox8(ImportErrorPass& errors)
{
    errors.BeginErrorPass(QStringLiteral("Check Box 8 Code errors..."));
    WalkStagedRows(errors.db(), kStaging, {QStringLiteral("R_SSN"), QStringLiteral("POLICY_ORIGIN")}, QStringLiteral("R_SSN"),
                   [&](QStringList& row, qint64 rowId) {
                       if (!row[1].isEmpty())
                           return;
                       errors.RecordErrorRow(QStringLiteral("InvalidBox8"), row[0], rowId, QStringLiteral("Invalid Code"));
                       row[1] = QStringLiteral("Z");
                   },
                   QStringLiteral("Invalid Code"));
    errors.WriteErrorRows(ErrorColumns::Short, ErrorNotes::ByJoinIntoBlank);
    errors.SetErrorText(QStringLiteral("InvalidBox8"), ImportErrorText1095(HealthCheck::Box8, QStringLiteral("InvalidBox8")));
}

} // namespace

void CleanUp1095BImport(DBObj& db, ImportRun& run)
{
    ImportErrorPass errors(db, run, kStaging, QStringLiteral("1095-B"));
    dropBlankRows(db, run);
    markCheckBoxes(db);
    formatTinsAndDates(db, run);
    checkTins(errors);
    checkCoveredLines(errors);
    checkBox8(errors);
    errors.RemoveListedRecipients(QStringLiteral("Delete Wrong TIN"));
    run.total = StagedRowCount(db, kStaging);
    run.errors = run.original - run.total;
    FillOrigin1095B(db, run);
}

void Append1095BImport(DBObj& db, ImportRun& run)
{
    AppendHealthImport(db, run, Append1095BForm());
}

QString NextPersID1095B(DBObj& db, qint64 payerKey)
{
    return NextHealthPersID(db, payerKey);
}

QString NextClientID1095B(DBObj& db, qint64 payerKey, qint64 persId)
{
    return NextHealthClientID(db, QStringLiteral("1095B"), payerKey, persId);
}

QString NextClientID1095B2(DBObj& db, qint64 payerKey, qint64 persId)
{
    return NextHealthClientID(db, QStringLiteral("1095B2"), payerKey, persId);
}
