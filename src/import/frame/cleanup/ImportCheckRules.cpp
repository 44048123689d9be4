/*
 * Turns the verdicts of TinKind and DateKind, and comparisons between the staged rows of one TIN,
 * into the messages and codes that the clean-up records. An empty text or list means that nothing
 * was found. Forms take these rules as functions in their own fields, as ImportSsnOnlyRecipient
 * does with ImportSsnLayoutError, and ImportRecordLabel later picks the label for a code from the
 * same form.
 */
#include "ImportCheckRules.h"

#include "DateKind.h"
#include "TinKind.h"

namespace {

// ImportIsNameWarning knows these two messages by their exact text, so the code that gives them
// and the code that tests for them must share the constants.
const QString kDifferentNames = QStringLiteral("Same TIN with different First and Last Name");
const QString kDifferentSecondName = QStringLiteral("Same TIN with different Second Name");

// A fault of the TIN rules as the error list names it, the TIN or the SSN.
QString faultText(TinKind::Fault fault, const QString& tin)
{
    // None leaves the switch and reaches the empty text below, which callers read as a pass.
    switch (fault) {
    case TinKind::Fault::None: break;
    case TinKind::Fault::NotInProperFormat: return tin + QStringLiteral(" not in proper format");
    case TinKind::Fault::Incorrect: return QStringLiteral("Incorrect ") + tin;
    case TinKind::Fault::Invalid: return QStringLiteral("Invalid ") + tin;
    }
    return QString();
}

// The last year a staged date may end in; 2015 itself passes.
const int kLastYear = 2015;

} // namespace

QString ImportTinError(const QString& tin, EinPrefixLookup& prefixes)
{
    return faultText(TinKind::fault(tin, prefixes), QStringLiteral("TIN"));
}

QString ImportSsnTinError(const QString& tin)
{
    return faultText(TinKind::ssnFault(tin), QStringLiteral("TIN"));
}

QString ImportSsnLayoutError(const QString& tin)
{
    return faultText(TinKind::ssnLayoutFault(tin), QStringLiteral("SSN"));
}

void ImportSsnOnlyRecipient(ImportForm& form)
{
    // These settings work as a set and must be in place before CleanUpImport walks the form's
    // steps.
    form.appliedForTest = false;
    form.tinRules = ImportSsnLayoutError;
    form.duplicateCode = QStringLiteral("Duplicate TIN");
    form.cleanUp.take(ImportCleanUpStep::FindRepeatsFirst);
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);
    // Also makes NextImportClientID count returns by TIN instead of by PERSID.
    form.recipientByTin = true;
}

QStringList ImportTinNameWarnings(const QList<StagedValues>& rows, bool secondNames)
{
    QStringList messages;
    if (rows.size() > 1)
        messages.append(QStringLiteral("Duplicate TIN"));
    auto names = [](const StagedValues& row) {
        return QString(row.value(QStringLiteral("FIRSTNAME")) + QLatin1Char(' ') + row.value(QStringLiteral("LASTNAME")))
            .toUpper();
    };
    auto secondName = [](const StagedValues& row) { return row.value(QStringLiteral("NAME2")).toUpper(); };
    // Starts at the second row, so an empty list never reaches first(). Rows named Ann Lee, ANN
    // LEE and Ann Ray give "Duplicate TIN" and one name message, for the third; a further row that
    // differs would add the same message again.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (names(rows[i]) != names(rows.first()))
            messages.append(kDifferentNames);
        else if (secondNames && secondName(rows[i]) != secondName(rows.first()))
            messages.append(kDifferentSecondName);
    }
    return messages;
}

QStringList ImportTinAndNameWarnings(const QList<StagedValues>& rows)
{
    return ImportTinNameWarnings(rows, false);
}

bool ImportIsNameWarning(const QString& message)
{
    return message == kDifferentNames || message == kDifferentSecondName;
}

std::function<QStringList(const QList<StagedValues>&)> ImportDuplicateWarning(const QString& message)
{
    // The message is captured by value because the returned function outlives this call.
    return [message](const QList<StagedValues>& rows) { return rows.size() > 1 ? QStringList{message} : QStringList(); };
}

QStringList ImportTinNamesAndSecondNameWarnings(const QList<StagedValues>& rows)
{
    return ImportTinNameWarnings(rows, true);
}

QString ImportDateCode(const QString& text, const QString& noDate, const QString& wrongDate)
{
    QString result;
    if (!DateKind::separatedDate(text).isValid())
        result = noDate;
    // Runs after the first test and overwrites its result, so the order of the two decides which
    // code is kept.
    if (!text.isEmpty() && DateKind::endsAfterYear(text, kLastYear))
        result = wrongDate;
    return result;
}

QStringList ImportDateCodes(const QString& text, const QString& noDate, const QString& wrongDate)
{
    QStringList codes;
    if (text.isEmpty() || !DateKind::separatedDate(text).isValid())
        codes.append(noDate);
    // Independent of the test above: 02/30/2016 is no real date and ends after 2015, so it gets
    // both codes here, where ImportDateCode gives only the second.
    if (!text.isEmpty() && DateKind::endsAfterYear(text, kLastYear))
        codes.append(wrongDate);
    return codes;
}

void ImportDateFindingLabels(ImportForm& form, const QString& noDate, const QString& wrongDate)
{
    form.recordLabels.insert(noDate, QStringLiteral("Record No Date"));
    form.recordLabels.insert(wrongDate, QStringLiteral("Record Wrong Date"));
}

QString ImportRecordLabel(const ImportForm& form, const QString& code)
{
    // The form's own label goes first, so it holds even for the code of the name check.
    if (const auto own = form.recordLabels.constFind(code); own != form.recordLabels.cend())
        return *own;
    // Without the test for an empty sameNameCode, an empty code on a form with no name check would
    // be logged as a name finding.
    return !form.sameNameCode.isEmpty() && code == form.sameNameCode ? QStringLiteral("Record Wrong TIN/Name")
                                                                      : QStringLiteral("Record Wrong TIN");
}
