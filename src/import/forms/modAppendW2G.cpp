/*
 * Describes the W-2G sheet and its return to the shared import frame, and offers the import steps
 * as thin calls that pass the descriptor on. The descriptor is built once and holds the column
 * order, the checks, the clean-up choices and the mapping from staged fields to return columns.
 * Staged names follow the sheet and return names the form, and the two number boxes 2 and 4
 * differently, so it matters which side a box name belongs to. The append writes the recipients
 * before the returns, which need their result.
 */
#include "modAppendW2G.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

namespace {

// The form code and the staged TIN field must be set before the captions at the end, which are
// built from them.
ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("W-2G");
    form.formCode = QStringLiteral("W2G");
    form.tableName = QStringLiteral("W2G");
    form.worksheet = QStringLiteral("y15W2G");
    form.setSheetLayout(kImportSheetFromRow2);
    const auto text = ImportTextColumn;
    const auto quoted = ImportQuotedTextColumn;
    const auto amount = ImportAmountColumn;
    // The 31 columns stand in the order of the sheet, so one added or moved shifts those after it.
    // The winner's TIN comes fourth, as BOX9, between the name and the address.
    form.columns << quoted("FIRSTNAME", 50) << text("MIDNAME", 1) << quoted("LASTNAME", 50) << text("BOX9", 20)
                 << quoted("ADDR_LN1", 40) << quoted("ADDR_LN2", 40) << quoted("CITY", 40) << text("STATE", 2)
                 << text("ZIP", 10) << text("PROVINCE", 23) << text("POSTALCODE", 10) << text("COUNTRYCODE", 2)
                 << amount("PHONE") << text("BOX1", 15) << text("BOX2", 10) << text("BOX3", 15) << text("BOX4", 15)
                 << text("BOX5", 15) << text("BOX6", 15) << text("BOX7", 15) << text("BOX8", 15)
                 << text("BOX10", 15) << text("BOX11", 15) << text("BOX12", 15) << text("STATE_NAME", 2)
                 << text("STATE_ID", 15) << amount("BOX14") << amount("BOX15") << amount("BOX16") << amount("BOX17")
                 << text("BOX18", 14);
    // The sheet gives no suffix, so the field is named here without a column; the return's
    // EE_SUFFIX takes a fixed value as well.
    form.emptyFields = QStringList{"SUFFIX"};
    // Named by hand because the column kind does not tell: PHONE is read through an amount column
    // but is no amount, while BOX1, BOX4 and BOX7 are read as text and are amounts.
    form.amountFields = QStringList{"BOX1", "BOX4", "BOX7", "BOX14", "BOX15", "BOX16", "BOX17"};
    form.dateFields = QStringList{"BOX2"};
    form.appliedForTest = false;
    // The date won is this form's own check, and BOX2 is the staged field it reads.
    form.ownChecks = CheckW2GDateWon;
    form.ownCheckFields = QStringList{"BOX2"};
    // These are the same two texts that CheckW2GDateWon passes on, so a change to one place must
    // be made in the other.
    ImportDateFindingLabels(form, QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
    form.ownCodeAsAccount = false;
    form.sameNameCode = QStringLiteral("Same TIN with different First and Last Name");
    // The name check takes out the TIN's rows before the date is checked.
    form.cleanUp.take(ImportCleanUpStep::DropOwnFindingsOfNamedTins);
    form.tinWarnings = ImportDuplicateWarning(QStringLiteral("Duplicate SSN"));
    form.repeatsLabel = QStringLiteral("Collect Dup - SSN OF y15W2G");
    form.cleanUp.take(ImportCleanUpStep::NoteFindingsByTin);
    form.cleanUp.take(ImportCleanUpStep::ClearEarlierErrors);
    form.tinDeleteLabel = QStringLiteral("Delete Wrong SSN");

    form.staged.tin = QStringLiteral("BOX9");
    // The sheet has no second name line and no account number. Unlike on the W-2C, the province,
    // postal code, country and phone fields are kept, since there are columns for them.
    form.staged.name2.clear();
    form.staged.accountNo.clear();
    form.recipientByTin = true;
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("EE_"));
    form.recipient.name2.clear();
    form.recipient.accountNo.clear();
    auto payer = [](const char* column, S source) { return ReturnColumn{QString::fromLatin1(column), source, QString()}; };
    // The two staged address lines have no return columns of their own: EE_ADDR1 is the only
    // address column and is filled from the recipient's address, as EE_CSZ is from the city line.
    form.returnColumns << payer("COMPFEDID", S::PayerKey) << payer("FEDERALID", S::PayerTin)
                       << payer("E_NAME", S::PayerName1) << payer("E_NAME2", S::PayerName2)
                       << payer("E_ADDRLN1", S::PayerAddress1) << payer("E_ADDRLN2", S::PayerAddress2)
                       << payer("E_CSZ", S::PayerCityLine) << payer("E_PHONE", S::PayerPhone)
                       << ImportStagedReturnColumn("EE_SSN", "BOX9")
                       << ImportStagedReturnColumn("EE_FNAME", "FIRSTNAME", S::StagedQuoted)
                       << ImportStagedReturnColumn("EE_MNAME", "MIDNAME", S::StagedTrimmed)
                       << ImportStagedReturnColumn("EE_LNAME", "LASTNAME", S::StagedQuoted)
                       << ImportStagedReturnColumn("EE_SUFFIX", "", S::Fixed)
                       << ImportStagedReturnColumn("EE_ADDR1", "", S::RecipientAddress)
                       << ImportStagedReturnColumn("EE_CSZ", "", S::RecipientCityLine)
                       << ImportStagedReturnColumn("Box1", "BOX1")
                       // The sheet has the date in box 2 and the tax in box 4; the return the reverse.
                       << ImportStagedReturnColumn("Box2", "BOX4") << ImportStagedReturnColumn("Box3", "BOX3", S::StagedUpper)
                       << ImportStagedReturnColumn("Box4", "BOX2") << ImportStagedReturnColumn("Box5", "BOX5", S::StagedUpper)
                       << ImportStagedReturnColumn("Box6", "BOX6", S::StagedUpper) << ImportStagedReturnColumn("Box7", "BOX7")
                       << ImportStagedReturnColumn("Box8", "BOX8", S::StagedUpper)
                       << ImportStagedReturnColumn("Box10", "BOX10", S::StagedUpper)
                       << ImportStagedReturnColumn("Box11", "BOX11") << ImportStagedReturnColumn("Box12", "BOX12")
                       << ImportStagedReturnColumn("Box13a", "STATE_NAME", S::StagedUpper)
                       << ImportStagedReturnColumn("Box13b", "STATE_ID") << ImportStagedReturnColumn("Box14", "BOX14")
                       << ImportStagedReturnColumn("Box15", "BOX15") << ImportStagedReturnColumn("Box16", "BOX16")
                       << ImportStagedReturnColumn("Box17", "BOX17") << ImportStagedReturnColumn("Box18", "BOX18");
    // With no account number field on either side, this step has nothing to work from.
    form.appendSteps.without(ImportAppendStep::RebuildAccountNumbers);
    // Every text the append writes keeps its apostrophes as double quotes.
    form.quoteAppendedTexts = true;
    // The name list puts the last name first, and a recipient on file takes the one of
    // its imported names.
    form.nameListStyle = ImportNameListStyle::LastFirst;
    form.appendSteps.take(ImportAppendStep::RenameRecipientsOnFile);
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    // A row the TIN rules reject meets no further check.
    form.tinFaultEndsChecks = true;
    // The warnings are listed before any row leaves.
    form.cleanUp.instead(ImportCleanUpStep::ListWarnings, ImportCleanUpStep::ListWarningsFirst);
    form.captions = ImportOpeningCaptions(form.formCode);
    // The captions for the checks are listed in the order TIN, name, date, the order in which the
    // clean-up settles them.
    form.captions << ImportPhoneCaption()
                  << ImportStepCaption(ImportStage::Passes, "Check SSN format . . .")
                  << ImportRowsCaption(ImportStage::Passes, "Check SSN format: ", form.staged.tin, ImportCaptionRows::Every)
                  << ImportDuplicateCaptions("Record duplicates: ", form.staged.tin)
                  << ImportStepCaption(ImportStage::Checks, "Check TIN errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check TIN and Name errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check Date errors...");
    return form;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays good and the
// steps share one descriptor.
const ImportForm& ImportW2GForm()
{
    static const ImportForm form = make();
    return form;
}

QStringList CheckW2GDateWon(const StagedValues& row)
{
    // BOX2 is the staged field, which holds the date. The return's Box2 holds the tax, so the name
    // must not be taken from that side.
    return ImportDateCodes(row.value(QStringLiteral("BOX2")), QStringLiteral("No Date"), QStringLiteral("Incorrect Date"));
}

ImportSheet ReadExcelW2G(const QString& path, qint64 count)
{
    return ReadImportSheet(ImportW2GForm(), path, count);
}

void CopyW2GToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, ImportW2GForm(), rows);
}

void CleanUpW2GImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, ImportW2GForm(), prefixes);
}

void AppendW2GImport(DBObj& db, ImportRun& run)
{
    // The recipients must be written first, as the returns are given the result of this call.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, ImportW2GForm());
    AppendImportReturns(db, run, ImportW2GForm(), recipients);
}

QString NextImportPersIDW2G(DBObj& db, qint64 payerKey)
{
    // The number depends on the payer alone; neither the descriptor nor the winner's TIN enters
    // into it.
    return NextImportPersID(db, payerKey);
}

QString NextImportClientIDW2G(DBObj& db, qint64 payerKey, const QString& winnerTin)
{
    // Here the descriptor goes along with the payer and the TIN, so the result can depend on how
    // this form identifies a recipient.
    return NextImportClientID(db, ImportW2GForm(), payerKey, winnerTin);
}
