/*
 * Runs the return half of an import's append and holds a few helpers on payer, form and recipient
 * values. AppendImportReturns walks the form's append steps in their listed order, asks returnStep
 * for the function of each, and hands them all the same ImportAppendRun, which carries the
 * database, the payer, the form and its column names from step to step. The steps work by SQL
 * limited for the most part to the payer's key, and the tables they refill are emptied of the old
 * rows first, so a repeated import does not double them.
 */
#include "ImportReturns.h"

#include "ImportAppendRun.h"
#include "ImportCaptions.h"
#include "ImportForm.h"
#include "ImportPlaceholders.h"
#include "ImportRecipients.h"
#include "ImportReturnLinks.h"
#include "ImportReturnRows.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DBObj.h"
#include "TextHelpers.h"

namespace {

// What each step of the return half runs; none for a step of the recipient half.
void (*returnStep(ImportAppendStep step))(ImportAppendRun&)
{
    using S = ImportAppendStep;
    // A new return step needs a case here: the default gives null, and AppendImportReturns passes
    // over a null without an error.
    switch (step) {
    case S::LinkOlderReturns: return ImportLinkOlderReturns;
    case S::WriteReturns: return ImportWriteReturns;
    case S::ClearPlaceholders: return ImportClearPlaceholders;
    case S::FlagRecipientsWithReturns: return ImportFlagRecipientsWithReturns;
    case S::RebuildAccountNumbers: return ImportRebuildAccountNumbers;
    case S::RenewEfileLog: return ImportRenewEfileLog;
    default: return nullptr;
    }
}

} // namespace

void AppendImportReturns(DBObj& db, ImportRun& run, const ImportForm& form, const ImportedRecipients&)
{
    ImportAppendRun append(db, run, form);
    for (const ImportAppendStep step : form.appendSteps.steps()) {
        if (const auto function = returnStep(step))
            function(append);
    }
}

void ImportLinkOlderReturns(ImportAppendRun& c)
{
    LinkImportOlderReturns(c.db, c.payer, {c.form.tableName, c.recipient, c.form.recipientByTin},
                           QStringLiteral("Update PERSID field in ") + c.form.tableName + QStringLiteral(" table"));
}

void ImportClearPlaceholders(ImportAppendRun& c)
{
    ClearImportPlaceholders(c.db, c.form);
}

void ImportFlagRecipientsWithReturns(ImportAppendRun& c)
{
    c.run.show(QStringLiteral(" Counting tax transactions..."));
    // Only a flag at 0 is raised to -1, and none is lowered here. The return must agree with the
    // person in payer, PERSID and TIN: one that holds the person's key under another TIN does not
    // raise the flag.
    ImportExec(c.db,
               QStringLiteral("UPDATE PERSON SET ") + c.flag + QStringLiteral(" = -1 WHERE COMPANYID = ? AND ") + c.flag
                   + QStringLiteral(" = 0 AND EXISTS (SELECT 1 FROM ") + c.returns
                   + QStringLiteral(" t WHERE t.COMPFEDID = PERSON.COMPANYID AND t.PERSID = PERSON.PersID AND t.")
                   + c.recipient.tin + QStringLiteral(" = PERSON.SSN)"),
               {c.payer}, QStringLiteral("Update ") + c.form.tableName + QStringLiteral(" field in PERSON table"));
}

void ImportRebuildAccountNumbers(ImportAppendRun& c)
{
    const QString& account = c.recipient.accountNo;
    // The payer's rows of this form go first, since the insert below adds a row for each numbered
    // return whether or not one is already there.
    ImportExec(c.db, QStringLiteral("DELETE FROM CONTROLID WHERE COMPANYID = ? AND TAXFORM = ?"), {c.payer, c.form.tableName},
               QStringLiteral("Reset CONTROLID table"));
    // The rows written below all hold an account number: the blank rows are cleared
    // before them, which reads the table without this form's new rows.
    ImportExec(c.db, QStringLiteral("DELETE FROM CONTROLID WHERE ACCOUNTNUMBER = ''"), {}, QStringLiteral("DELETE Blank CONTROLID"));
    const QString recordAccounts = QStringLiteral("Record ") + c.form.tableName + QStringLiteral(" accountnumber");
    // The captions read the returns in the same order as the insert, but without its test for an
    // account number, so returns that get no CONTROLID row are read here too.
    ShowImportRowCaptions(c.db, c.run, QStringLiteral("Record Account No: "),
                          QStringLiteral("SELECT ") + account + QStringLiteral(" FROM ") + c.returns
                              + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY PERSID, ID_CLIENT"),
                          {c.payer}, recordAccounts);
    // Set up before the insert and restored after it: restore() belongs behind the last row
    // written to CONTROLID.
    ImportIndexesAfterRows accountIndexes(c.db, QStringLiteral("CONTROLID"), recordAccounts);
    // The form's table name is bound first because its placeholder stands in the select list,
    // ahead of the payer's in the WHERE. A Null account number counts as empty and gives no row.
    ImportExec(c.db,
               QStringLiteral("INSERT INTO CONTROLID (CompanyID, PERSID, CLIENTID, TAXFORM, ACCOUNTNUMBER) SELECT COMPFEDID, "
                              "PERSID, ID_CLIENT, ?, ")
                   + account + QStringLiteral(" FROM ") + c.returns + QStringLiteral(" WHERE COMPFEDID = ? AND ifnull(") + account
                   + QStringLiteral(", '') <> '' ORDER BY PERSID, ID_CLIENT"),
               {c.form.tableName, c.payer}, recordAccounts);
    accountIndexes.restore();
}

void ImportRenewEfileLog(ImportAppendRun& c)
{
    // The log is keyed by the form's code, whereas CONTROLID is keyed by its table name; the two
    // must not be swapped.
    RenewImportEfileLog(c.db, c.run, c.form.formCode, c.form.efileAgency);
}

void RenewImportEfileLog(DBObj& db, const ImportRun& run, const QString& formCode, const QString& agency)
{
    // Deleting before inserting leaves one row for this payer and form, however many times the
    // import is run.
    ImportExec(db, QStringLiteral("DELETE FROM EFileLog WHERE CompanyID = ? AND TaxForm = ?"), {run.payer.key, formCode},
               QStringLiteral("Reset EFileLog"));
    ImportExec(db,
               QStringLiteral("INSERT INTO EFileLog (CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency) "
                              "VALUES (?, ?, ?, '2015', 'OO', ?)"),
               {run.payer.key, QuoteForSql(run.payer.name1).trimmed(), formCode, agency}, QStringLiteral("Create EFileLog Record"));
}

QString ImportRecipientCityLine(const QString& city, const QString& state, const QString& zip,
                                const QString& province, const QString& postalCode, const QString& countryName)
{
    QString line;
    // The first layout that fits wins, so a filled state beats any province. Austin, TX, 78701
    // gives "Austin, TX 78701"; Paris with no state or province, 75001 and France gives "Paris,
    // 75001 France". A city with neither state nor postal code fits none and the line stays empty.
    if (!city.isEmpty() && !state.isEmpty())
        line = city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
    else if (!province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + province + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    else if (province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    // An empty ZIP or country leaves a blank at the end, as in "Austin, TX ", which is cut here.
    return line.trimmed();
}

QString NextImportClientID(DBObj& db, const ImportForm& form, qint64 payerKey, const QString& persIdText)
{
    // A look-up that fails gives no number: one from 1 would repeat the recipient's.
    QVariant highest;
    if (form.recipientByTin) {
        // The cast compares the numbers by value: as texts, "9" would rank above "10" and the next
        // number would repeat one in use.
        highest = ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                                       + QStringLiteral(" WHERE ") + form.recipient.tin + QStringLiteral(" = ? AND COMPFEDID = ?"),
                               {persIdText, payerKey}, QStringLiteral("Next ID_CLIENT"));
    } else {
        bool whole = false;
        // Text such as "12a" or an empty one is no whole number and ends with "1" before any query
        // is run; blanks around the digits do no harm.
        const qint64 persId = persIdText.trimmed().toLongLong(&whole);
        if (!whole)
            return QStringLiteral("1");
        highest = ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                                       + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?"),
                               {persId, payerKey}, QStringLiteral("Next ID_CLIENT"));
    }
    // MAX over no rows is Null, which means the recipient has no return yet and starts at "1"; a
    // highest of 7 gives "8".
    return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
}
