/*
 * Sets up the 1099-LTC import, in which a row names two people: the policyholder, who is the
 * recipient, and the insured, whose number, name and address are stored on the return itself. The
 * descriptor made here drives the frame's steps from reading to append. Check1099LTCRow is reached
 * through it during the checks and judges the insured's number before the date certified. Its
 * codes also steer what the frame lists and how a deletion is labelled, so their texts have to
 * agree throughout.
 */
#include "modAppend1099LTC.h"

#include "ImportCheckRules.h"
#include "ImportCleanUp.h"
#include "ImportFrame.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
#include "ImportReturns.h"

#include "ReturnChecks.h"
#include "TinFormats.h"

namespace {

ImportForm make()
{
    using S = ReturnColumn::Source;
    ImportForm form;
    form.caption = QStringLiteral("1099-LTC");
    form.formCode = QStringLiteral("1099LTC");
    form.tableName = QStringLiteral("1099LTC");
    form.worksheet = QStringLiteral("y151099LTC");
    form.setSheetLayout(kImportSheetFromRow2ToTheSpareRow);
    form.columns = ImportRecipientSheetColumns();
    form.columns << ImportAmountColumn("BOX1") << ImportAmountColumn("BOX2") << ImportTextColumn("BOX3_PERDIEM", 1)
                 << ImportTextColumn("BOX3_REIMBURS", 1) << ImportTextColumn("BOX4", 1)
                 << ImportTextColumn("BOX5_CHRONICALLY", 1) << ImportTextColumn("BOX5_TERMINALLY", 1)
                 << ImportTextColumn("INSURED_NUM", 11) << ImportTextColumn("INSURED_NAME1", 50)
                 << ImportTextColumn("INSURED_NAME2", 50) << ImportTextColumn("INSURED_ADDRESS", 40)
                 << ImportTextColumn("INSURED_CITYSTATE", 50) << ImportTextColumn("DATE_CERTIFIED", 10);
    form.amountFields = QStringList{"BOX1", "BOX2"};
    form.dateFields = QStringList{"DATE_CERTIFIED"};
    // The marks stay text columns in the sheet; this list is what makes them flags. BOX4 is a flag
    // on its own, while the other four also appear in exclusivePairs below.
    form.flagFields = QStringList{"BOX3_PERDIEM", "BOX3_REIMBURS", "BOX4", "BOX5_CHRONICALLY", "BOX5_TERMINALLY"};
    form.flagsTakeAnyText = true;
    // The insured's SSN is a TIN too: one in a shape a file gives a TIN in, read as it
    // spells, its slashes as dashes, or the record is named.
    form.slashFields = QStringList{"INSURED_NUM"};
    // This copies the list as it stands now, so a field added to slashFields further down would
    // not become TIN-shaped. A number given as 123/45/6789 is read as 123-45-6789.
    form.tinShapedFields = form.slashFields;
    form.rowCheck = Check1099LTCRow;
    form.rowCheckFields = QStringList{"INSURED_NUM", "DATE_CERTIFIED"};
    // A policyholder's other rows are listed beside the one without the insured's SSN.
    form.rowCodesListTin = QStringList{"No SSN", "Wrong SSN"};
    // Both codes share one label. They are matched by their exact text, which is spelt here, in
    // rowCodesListTin and in Check1099LTCRow; a change in one place alone would leave a code
    // without its label or its list. The date codes get no label here.
    for (const char* code : {"No SSN", "Wrong SSN"})
        form.deleteLabels.insert(QString::fromLatin1(code), QStringLiteral("Delete Wrong Insured TIN"));
    // This form's staged party fields begin with PO_ for the policyholder and PA_ for the payer,
    // not R_ and P_ as in the other forms. The recipient prefix is given twice, here and in the
    // next call, and has to be the same in both.
    form.recipient = ImportRecipientColumnsWithPrefix(QStringLiteral("PO_"));
    form.returnColumns = ImportPartyReturnColumns(QStringLiteral("PA_"), QStringLiteral("PO_"));
    // The order here need not follow the sheet, since each column names its staged field: BOX4
    // comes first and feeds CONTRACT. The insured's name and address lines are stored trimmed.
    form.returnColumns << ImportStagedReturnColumn("CONTRACT", "BOX4") << ImportStagedReturnColumn("GROSS_LTC", "BOX1")
                       << ImportStagedReturnColumn("DEATHPAID", "BOX2") << ImportStagedReturnColumn("PERDIEM", "BOX3_PERDIEM")
                       << ImportStagedReturnColumn("REIMBURSED", "BOX3_REIMBURS")
                       << ImportStagedReturnColumn("INS_SSN", "INSURED_NUM")
                       << ImportStagedReturnColumn("INS_NAME", "INSURED_NAME1", S::StagedTrimmed)
                       << ImportStagedReturnColumn("INS_NAME2", "INSURED_NAME2", S::StagedTrimmed)
                       << ImportStagedReturnColumn("INS_ADDR", "INSURED_ADDRESS", S::StagedTrimmed)
                       << ImportStagedReturnColumn("INS_CITYSTATE", "INSURED_CITYSTATE", S::StagedTrimmed)
                       << ImportStagedReturnColumn("CHRONICALLY", "BOX5_CHRONICALLY")
                       << ImportStagedReturnColumn("TERMINALLY", "BOX5_TERMINALLY")
                       << ImportStagedReturnColumn("TXTDATE", "DATE_CERTIFIED");
    // Per diem or reimbursed, chronically or terminally ill: a return ticks one of each.
    form.exclusivePairs = {{QStringLiteral("BOX3_PERDIEM"), QStringLiteral("BOX3_REIMBURS")},
                           {QStringLiteral("BOX5_CHRONICALLY"), QStringLiteral("BOX5_TERMINALLY")}};
    // Every cell of the sheet keeps its apostrophes as double quotes.
    form.quoteEveryCell = true;
    form.appendSteps.take(ImportAppendStep::TrimAddress2OnFile);
    form.captions = ImportFrameCaptions(form.formCode);
    form.captions << ImportStepCaption(ImportStage::Checks, "Check Insured SSN errors...")
                  << ImportStepCaption(ImportStage::Checks, "Check Date errors...");
    return form;
}

} // namespace

const ImportForm& Import1099LTCForm()
{
    static const ImportForm form = make();
    return form;
}

// One code at most comes back, and the first failure wins: a row with neither an SSN nor a date is
// reported as "No SSN" alone. The date is looked at once the number has passed, so correcting the
// number may bring a date code to light on the next import.
QString Check1099LTCRow(const StagedValues& row)
{
    const QString insured = row.value(QStringLiteral("INSURED_NUM"));
    if (insured.isEmpty())
        return QStringLiteral("No SSN");
    // Only its layout is judged: nine digits laid out as an SSN are the insured's, whatever
    // number they make; a masked one ("XXX-XX-1234") or one holding another character is
    // none.
    if (!IsSSNLayout(insured))
        return QStringLiteral("Wrong SSN");
    // ImportDateCode gives a single code, which fits this function's single result.
    return ImportDateCode(row.value(QStringLiteral("DATE_CERTIFIED")), QStringLiteral("No Date"),
                          QStringLiteral("Wrong Date"));
}

ImportSheet ReadExcel1099LTC(const QString& path, qint64 count)
{
    return ReadImportSheet(Import1099LTCForm(), path, count);
}

void Copy1099LTCToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows)
{
    StageImportRows(db, run, Import1099LTCForm(), rows);
}

void CleanUp1099LTCImport(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes)
{
    CleanUpImport(db, run, Import1099LTCForm(), prefixes);
}

void Append1099LTCImport(DBObj& db, ImportRun& run)
{
    // The returns need the recipients that this step gives back, so it runs first.
    const ImportedRecipients recipients = AppendImportRecipients(db, run, Import1099LTCForm());
    AppendImportReturns(db, run, Import1099LTCForm(), recipients);
}

QString NextImportPersID1099LTC(DBObj& db, qint64 payerKey)
{
    return NextImportPersID(db, payerKey);
}

QString NextImportClientID1099LTC(DBObj& db, qint64 payerKey, const QString& persIdText)
{
    // The PersID comes in as text, so it has to be settled before the client ID is asked for. This
    // call takes the form as well, while the PersID above depends on the payer alone.
    return NextImportClientID(db, Import1099LTCForm(), payerKey, persIdText);
}
