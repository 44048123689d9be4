/*
 * Builds the W-2C descriptor and passes it to the shared import frame, which does the reading,
 * staging, clean-up and appending. The descriptor lists the sheet's columns, derives the amount
 * and flag lists from them and maps staged fields to return columns, so a field name must be
 * spelled alike in each place. It is built once and shared by the steps, which keep no state of
 * their own here. The append writes the recipients first, because the returns need what that step
 * hands back. One set of SSN rules judges both the corrected SSN and the one previously reported.
 */
#include "modAppendW2C.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "TinFormats.h"
#include "W2CPairs.h"

namespace {

// Text columns leave the last flag off, which keeps them out of the amount list that make()
// gathers through commasOut.
ImportColumn text(const QString& field, int width, bool quote = false)
{
    return ImportColumn{field, width, true, quote, false};
}

ImportColumn amount(const QString& field)
{
    return ImportColumn{field, 15, false, false, true};
}

// Joins the parts as they stand: "PRE_", "AMT12", "A" gives PRE_AMT12A, and an empty prefix with
// "STATE" and "1" gives STATE1.
QString name(const char* prefix, const char* item, const char* suffix = "")
{
    return QLatin1String(prefix) + QLatin1String(item) + QLatin1String(suffix);
}

// The order of the steps counts: the columns must be complete before the amount and flag lists are
// drawn from them, and the form code and the staged TIN field must be set before the captions that
// use them.
ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("W-2C");
    form.formCode = QStringLiteral("W2C");
    form.tableName = QStringLiteral("W2C");
    form.worksheet = QStringLiteral("y15W2C");
    form.setSheetLayout(kImportSheetFromRow2);
    auto quoted = [](const char* field, int width) { return text(QString::fromLatin1(field), width, true); };
    auto plain = [](const char* field, int width) { return text(QString::fromLatin1(field), width); };
    // The list follows the sheet from left to right: 13 columns here, then 20 + 16 + 6 + 6 + 16 +
    // 12 from the loops, 89 in all, which is A to CK. A column added or moved shifts the meaning
    // of those after it.
    form.columns << plain("CORR_SSN", 20) << plain("CORR_NAME", 1) << quoted("FIRSTNAME", 50) << plain("MI", 1)
                 << quoted("LASTNAME", 50) << plain("SUFFIX", 3) << quoted("ADDRESS1", 40) << quoted("ADDRESS2", 40)
                 << quoted("CITY", 40) << plain("STATE", 2) << plain("ZIP", 10) << plain("INCORR_SSN", 20)
                 << quoted("INCORR_NAME", 50);
    // Each box gives its previous and then its correct amount, so PRE_BOX1 is column N and
    // CORR_BOX1 column O. Box 9 is left out because the sheet has no column for it.
    for (const char* box : {"1", "2", "3", "4", "5", "6", "7", "8", "10", "11"})
        form.columns << amount(name("PRE_BOX", box)) << amount(name("CORR_BOX", box));
    // The line is the outer loop: both versions of line A come before line B, each as a code
    // followed by its amount.
    for (const char* line : {"A", "B", "C", "D"}) {
        for (const char* when : {"PRE_", "CORR_"})
            form.columns << text(name(when, "CODE12", line), 2) << amount(name(when, "AMT12", line));
    }
    // Here the version is the outer loop, so the three previous marks stand before the three
    // correct ones. Swapping the loops would read marks from the wrong columns.
    for (const char* when : {"PRE_", "CORR_"}) {
        for (const char* mark : {"STAT_EMP", "RET_PLAN", "SICKPAY"})
            form.columns << text(name(when, mark), 1);
    }
    for (const char* when : {"PRE_", "CORR_"}) {
        for (const char* line : {"1", "2", "3"})
            form.columns << text(name(when, "BOX14_", line), 20);
    }
    for (const char* line : {"1", "2"}) {
        for (const char* when : {"PRE_", "CORR_"})
            form.columns << text(name(when, "STATE", line), 2) << text(name(when, "ST_ID", line), 20)
                         << amount(name(when, "ST_WAGE", line)) << amount(name(when, "ST_TAX", line));
    }
    for (const char* line : {"1", "2"}) {
        for (const char* when : {"PRE_", "CORR_"})
            form.columns << amount(name(when, "LC_WAGE", line)) << amount(name(when, "LC_TAX", line))
                         << text(name(when, "LC_NAME", line), 20);
    }
    // The return columns below still read box 9, so its two fields are named here although no
    // sheet column fills them.
    form.emptyFields = QStringList{"PRE_BOX9", "CORR_BOX9"};
    form.yearField = QStringLiteral("YEAR");
    // Sorts the columns by shape: amounts by commasOut, and one-character texts as tick marks.
    // CORR_NAME is such a mark, while MI has the same width but is part of a name and must be
    // excepted. Any new one-character text column becomes a flag unless it is excepted too.
    for (const ImportColumn& column : form.columns) {
        if (column.commasOut)
            form.amountFields.append(column.field);
        else if (column.width == 1 && column.field != QLatin1String("MI"))
            form.flagFields.append(column.field);
    }
    // Box 9 is not among the columns, so the loop above cannot have found it.
    form.amountFields << QStringLiteral("PRE_BOX9") << QStringLiteral("CORR_BOX9");
    form.zeroAmountsStay = true;
    form.flagsTakeAnyText = true;
    form.appliedForTest = false;
    // The SSN previously reported is a TIN too: one in a shape a file gives a TIN in, its
    // slashes as dashes, or the record is named.
    form.slashFields = QStringList{"INCORR_SSN"};
    form.tinShapedFields = form.slashFields;
    form.tinRules = TinW2CError;
    // ... and judged as the correct SSN beside it is: a value in a TIN's shape that is no
    // SSN laid out ("410.12.1174", eight digits, "XXX-XX-1190", "applied for") names the
    // record with the SSN's own message.
    form.ownCheckFields = form.slashFields;
    form.ownChecks = [](const StagedValues& values) {
        const QString previous = values.value(QStringLiteral("INCORR_SSN")).trimmed();
        // A row need not give a previous SSN. Without the test for empty, a blank field would come
        // back from TinW2CError as "SSN not in proper format".
        const QString error = previous.isEmpty() ? QString() : TinW2CError(previous);
        return error.isEmpty() ? QStringList() : QStringList{error};
    };
    form.sameNameCode = QStringLiteral("Same SSN with different First and Last Name");
    form.tinDeleteLabel = QStringLiteral("Delete Wrong SSN");
    form.tinWarnings = ImportDuplicateWarning(QStringLiteral("Duplicate SSN"));
    form.repeatsLabel = QStringLiteral("Collect Dup - CORR_SSN OF y15W2C");
    form.ownCodeAsAccount = false;
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);
    // A correction keeps the employee's name and address as typed, "#" and all.
    form.stripsSpecialChars = false;

    StagedRecipientFields& f = form.staged;
    f.tin = QStringLiteral("CORR_SSN");
    f.middleName = QStringLiteral("MI");
    f.address1 = QStringLiteral("ADDRESS1");
    f.address2 = QStringLiteral("ADDRESS2");
    // The sheet has no columns for these, so their field names are cleared.
    for (QString* none : {&f.name2, &f.province, &f.postalCode, &f.countryCode, &f.phone, &f.accountNo})
        none->clear();
    form.recipientByTin = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("EE_"));
    form.recipient.name2.clear();
    form.recipient.accountNo.clear();

    auto payer = [](const char* column, S source) { return ReturnColumn{QString::fromLatin1(column), source, QString()}; };
    // The field is the staged name and the column the name in the return; the source tells how the
    // value is taken over, plainly unless another is given.
    auto staged = [](const QString& column, const QString& field, S source = S::Staged) {
        return ReturnColumn{column, source, field};
    };
    auto l1 = [](const char* text) { return QString::fromLatin1(text); };
    form.returnColumns << payer("COMPFEDID", S::PayerKey) << staged(l1("EE_FNAME"), l1("FIRSTNAME"), S::StagedQuoted)
                       << staged(l1("EE_MNAME"), l1("MI"), S::StagedTrimmed)
                       << staged(l1("EE_LNAME"), l1("LASTNAME"), S::StagedQuoted)
                       << staged(l1("EE_SUFFIX"), l1("SUFFIX"), S::StagedTrimmed)
                       << staged(l1("EE_ADDR1"), l1("ADDRESS1"), S::StagedQuoted)
                       << staged(l1("EE_ADDR2"), l1("ADDRESS2"), S::StagedQuoted)
                       << staged(l1("EE_CSZ"), QString(), S::RecipientCityLine) << payer("E_NAME", S::PayerName1)
                       << payer("E_NAME2", S::PayerName2) << payer("E_ADDRLN1", S::PayerAddress1)
                       << payer("E_ADDRLN2", S::PayerAddress2) << payer("E_CSZ", S::PayerCityStateZip)
                       << staged(l1("EE_SSN"), l1("CORR_SSN")) << payer("E_FEDIDNO", S::PayerTin)
                       << staged(l1("INCOR_SSN"), l1("INCORR_SSN"))
                       << staged(l1("INCOR_NAM"), l1("INCORR_NAME"), S::StagedQuoted);
    // Boxes 1 to 11, as previously reported and as correct.
    const char* const reported[] = {"WAGES",   "FEDTX_WH", "SS_WAGES", "SSTX_WH",   "MED_WAGES",   "MEDTX_WH",
                                    "SS_TIPS", "ALLOC_TPS", "ADV_PMT", "DEPENDENT", "NONQUALIFIED"};
    // Both arrays are read at box - 1, so their entries must stay in box order and number eleven:
    // CORR_ADV, at index 8, takes CORR_BOX9.
    const char* const correct[] = {"CORR_WAGE", "CORR_TXWH", "CORR_SSWG", "CORR_SSTX",   "CORR_MED", "CORR_MTAX",
                                   "CORR_SSTP", "CORR_ALLO", "CORR_ADV",  "CORR_DEPEND", "CORR_NON"};
    for (int box = 1; box <= 11; ++box)
        form.returnColumns << staged(l1(reported[box - 1]), QStringLiteral("PRE_BOX") + QString::number(box));
    // The previously reported box 12 to local lines: "" + item; the correct: "CORR_" + item.
    for (const char* when : {"", "CORR_"}) {
        // The previous figures have no prefix in the return but "PRE_" in staging: STATE_LN1 takes
        // PRE_ST_ID1, while CORR_STATE_LN1 takes CORR_ST_ID1.
        const QString stagedWhen = *when ? QStringLiteral("CORR_") : QStringLiteral("PRE_");
        // Only the second pass adds boxes 1 to 11, since the previous ones were added before the
        // loop.
        if (*when) {
            for (int box = 1; box <= 11; ++box)
                form.returnColumns << staged(l1(correct[box - 1]), QStringLiteral("CORR_BOX") + QString::number(box));
        }
        for (const char* line : {"A", "B", "C", "D"})
            form.returnColumns << staged(name(when, "CODE12", line), stagedWhen + QStringLiteral("CODE12") + QLatin1String(line),
                                         S::StagedUpper);
        for (const char* line : {"A", "B", "C", "D"})
            form.returnColumns << staged(name(when, "AMT12", line), stagedWhen + QStringLiteral("AMT12") + QLatin1String(line));
        for (const char* line : {"1", "2", "3"})
            form.returnColumns << staged(name(when, "OTHER", line), stagedWhen + QStringLiteral("BOX14_") + QLatin1String(line),
                                         S::StagedUpper);
        // Codes, state IDs and locality names are taken in upper case; the wages and taxes between
        // them are taken as staged.
        for (const char* line : {"1", "2"}) {
            const QString n = QLatin1String(line);
            form.returnColumns << staged(name(when, "STATE", line), stagedWhen + QStringLiteral("STATE") + n, S::StagedUpper)
                               << staged(name(when, "STATE_LN", line), stagedWhen + QStringLiteral("ST_ID") + n,
                                         S::StagedUpper)
                               << staged(name(when, "STWG", line), stagedWhen + QStringLiteral("ST_WAGE") + n)
                               << staged(name(when, "STTX", line), stagedWhen + QStringLiteral("ST_TAX") + n)
                               << staged(name(when, "LCWG", line), stagedWhen + QStringLiteral("LC_WAGE") + n)
                               << staged(name(when, "LCTX", line), stagedWhen + QStringLiteral("LC_TAX") + n)
                               << staged(name(when, "LCNAME", line), stagedWhen + QStringLiteral("LC_NAME") + n,
                                         S::StagedUpper);
        }
    }
    // The marks follow no common naming pattern, so each is paired by hand. EE_CORR takes
    // CORR_NAME, which is a one-character mark and not the corrected name.
    form.returnColumns << staged(l1("FORM_CORR"), QString(), S::Fixed) << staged(l1("YR_CORR"), l1("YEAR"))
                       << staged(l1("EE_CORR"), l1("CORR_NAME")) << staged(l1("STAT_EE"), l1("PRE_STAT_EMP"))
                       << staged(l1("RETIRE_PLAN"), l1("PRE_RET_PLAN")) << staged(l1("THIRD_PARTY"), l1("PRE_SICKPAY"))
                       << staged(l1("CORR_STAT"), l1("CORR_STAT_EMP")) << staged(l1("CORR_RETIRE"), l1("CORR_RET_PLAN"))
                       << staged(l1("CORR_3RD_PARTY"), l1("CORR_SICKPAY"));
    // The box 15 state codes, which the screen keeps in boxes of upper-case text.
    for (const W2CPair& pair : W2CPairs()) {
        // Both columns of a state code pair are added, the previous and the correct one; pairs of
        // other kinds are passed over.
        if (pair.Kind == W2CPairKind::StateCode)
            form.stateCodeColumns << pair.PreviousColumn << pair.CorrectColumn;
    }
    form.returnStatus = {{QStringLiteral("VOID"), QString()}, {QStringLiteral("YEAR"), QStringLiteral("X")}};
    // The account number fields were cleared above, so there is nothing for this step to rebuild
    // from.
    form.appendSteps.without(ImportAppendStep::RebuildAccountNumbers);
    form.totals = ImportTotalsKind::None;
    form.afterTotals = ReplaceW2CTransmittal;
    // The name list puts the last name first; a recipient on file keeps its own.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // The recipients on file keep their TIN kinds: the new ones are written with theirs.
    form.appendSteps.without(ImportAppendStep::SetTinKindsOnFile);
    // A rejected row is listed once.
    form.cleanUp.instead(ImportCleanUpStep::ListFindings, ImportCleanUpStep::ListFindingsOncePerRow);
    // The duplicates are listed before any row leaves, and every error row of an SSN
    // reads the message of the check that takes out its rows.
    form.cleanUp.instead(ImportCleanUpStep::ListWarnings, ImportCleanUpStep::ListWarningsFirst);
    form.cleanUp.take(ImportCleanUpStep::NoteFindingsByTin);
    // The corrected SSNs, then the incorrect ones the rows give, pass by as their
    // separators are made alike.
    form.captions = ImportOpeningCaptions(form.formCode);
    // The corrected SSN is shown for every row, the previous one only for rows that fill it, as it
    // may be blank.
    form.captions << ImportStepCaption(ImportStage::Passes, "Check SSN format . . .")
                  << ImportRowsCaption(ImportStage::Passes, "Check SSN format: ", form.staged.tin, ImportCaptionRows::Every)
                  << ImportRowsCaption(ImportStage::Passes, "Check SSN format: ", QStringLiteral("INCORR_SSN"), ImportCaptionRows::Filled)
                  << ImportDuplicateCaptions("Record duplicates: ", form.staged.tin)
                  << ImportStepCaption(ImportStage::Checks, "Check SSN errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check SSN and Name errors...");
    return form;
}

} // namespace

// A run that appends leaves the payer's W3C rows alone. Otherwise those under its key are deleted
// and other payers' rows stay, so run.payer.key must already be set.
void ReplaceW2CTransmittal(DBObj& db, ImportRun& run)
{
    if (!run.append)
        ImportExec(db, QStringLiteral("DELETE FROM W3C WHERE COMPFEDID = ?"), {run.payer.key},
                   QStringLiteral("Reset Tax Files"));
}

// The descriptor is built on the first call and lives until the program ends, so callers may hold
// the reference. It is const because all steps share it.
const ImportForm& ImportW2CForm()
{
    static const ImportForm form = make();
    return form;
}

QString TinW2CError(const QString& ssn)
{
    // The length is tested first so that ssn[3] is never read past the end; an empty text stops
    // here. Nine plain digits fail as well, so the dashes must be in place before this check.
    if (ssn.size() < 4 || ssn[3] != QLatin1Char('-'))
        return QStringLiteral("SSN not in proper format");
    // Eleven is 3 + 1 + 2 + 1 + 4, the length of ddd-dd-dddd. "410-12-117" has its first dash in
    // place but only ten characters, so it gets this message.
    if (ssn.size() != 11)
        return QStringLiteral("Incorrect SSN");
    return IsValidSSN(ssn, true) ? QString() : QStringLiteral("Invalid SSN");
}

ImportSheet ReadExcelW2C(const QString& path, qint64 count)
{
    return ReadImportSheet(ImportW2CForm(), path, count);
}

void CopyW2CToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, ImportW2CForm(), rows);
}

void CleanUpW2CImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, ImportW2CForm(), prefixes);
}

void AppendW2CImport(DBObj& db, ImportRun& run)
{
    // The recipients go first: the returns are written with the result of this call.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, ImportW2CForm());
    AppendImportReturns(db, run, ImportW2CForm(), recipients);
}

QString NextImportPersIDW2C(DBObj& db, qint64 payerKey)
{
    // Only the payer's key goes in; unlike the client ID below, this number does not depend on the
    // W-2C descriptor.
    return NextImportPersID(db, payerKey);
}

QString NextImportClientIDW2C(DBObj& db, qint64 payerKey, const QString& employeeSsn)
{
    return NextImportClientID(db, ImportW2CForm(), payerKey, employeeSsn);
}
