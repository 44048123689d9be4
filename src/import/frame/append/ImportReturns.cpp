#include "ImportReturns.h"

#include "ImportAppendRun.h"
#include "ImportAppliedForKeys.h"
#include "ImportCaptions.h"
#include "ImportForm.h"
#include "ImportPlaceholders.h"
#include "ImportRecipients.h"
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
    const QString& table = c.returns;
    const ReturnRecipientColumns& r = c.recipient;
    const QString label = QStringLiteral("Update PERSID field in ") + c.form.tableName + QStringLiteral(" table");
    QString match = QStringLiteral(" FROM PERSON p WHERE +p.COMPANYID = ") + table + QStringLiteral(".COMPFEDID AND p.SSN = ")
                    + table + QLatin1Char('.') + r.tin;
    if (!c.form.recipientByTin)
        match += QStringLiteral(" AND p.FNAME = ") + table + QLatin1Char('.') + r.firstName + QStringLiteral(" AND p.LNAME = ")
                 + table + QLatin1Char('.') + r.lastName + QStringLiteral(" AND p.NAME2 = ") + table + QLatin1Char('.')
                 + r.name2 + QStringLiteral(" AND p.SSN <> 'APPLIED FOR'");
    // The returns that move to another recipient, each found once, in the order they
    // are numbered in: by the recipient they move to, then as they stood. (LIMIT keeps
    // the inner query whole, so the look-up is not run again for the outer WHERE.)
    const QString moved = QStringLiteral("temp.tallyform_import_moved_returns");
    ImportExec(c.db, QStringLiteral("DROP TABLE IF EXISTS ") + moved, {}, label);
    ImportExec(c.db,
               QStringLiteral("CREATE TEMP TABLE tallyform_import_moved_returns (seq INTEGER PRIMARY KEY, "
                              "rid INTEGER UNIQUE, target INTEGER, number INTEGER)"),
               {}, label);
    ImportExec(c.db,
               QStringLiteral("INSERT INTO ") + moved + QStringLiteral(" (rid, target) SELECT rid, target FROM (SELECT ")
                   + table + QStringLiteral(".rowid AS rid, PERSID AS was, ID_CLIENT AS n, (SELECT MIN(p.PersID)") + match
                   + QStringLiteral(") AS target FROM ") + table
                   + QStringLiteral(" WHERE COMPFEDID = ? LIMIT -1) WHERE target <> was "
                                    "ORDER BY target, was, CAST(n AS INTEGER), rid"),
               {c.payer}, label);
    // A return keeps its number only on its own recipient: one that moves takes the next
    // number after the highest of the returns already on the recipient it moves to, so no
    // two returns of a recipient share a number.
    ImportExec(c.db,
               QStringLiteral("UPDATE ") + moved + QStringLiteral(" SET number = seq + 1 - (SELECT MIN(m.seq) FROM ") + moved
                   + QStringLiteral(" m WHERE m.target = tallyform_import_moved_returns.target) + (SELECT "
                                    "IFNULL(MAX(CAST(t.ID_CLIENT AS INTEGER)), 0) FROM ")
                   + table + QStringLiteral(" t WHERE t.COMPFEDID = ? AND t.PERSID = tallyform_import_moved_returns.target "
                                            "AND t.rowid NOT IN (SELECT rid FROM ")
                   + moved + QStringLiteral("))"),
               {c.payer}, label);
    ImportExec(c.db,
               QStringLiteral("UPDATE ") + table + QStringLiteral(" SET PERSID = (SELECT target FROM ") + moved
                   + QStringLiteral(" WHERE rid = ") + table + QStringLiteral(".rowid), ID_CLIENT = (SELECT CAST(number AS TEXT) FROM ")
                   + moved + QStringLiteral(" WHERE rid = ") + table + QStringLiteral(".rowid) WHERE rowid IN (SELECT rid FROM ")
                   + moved + QStringLiteral(")"),
               {}, label);
    ImportExec(c.db, QStringLiteral("DROP TABLE ") + moved, {}, label);
    if (c.form.recipientByTin)
        return;
    // A return of the TIN applied for goes to the person of its key.
    LinkImportAppliedForReturns(c.db, c.payer, table, r.tin,
                                ImportAppliedForNamesSql(QString(), r.firstName, r.middleName, r.lastName, r.suffix, r.name2),
                                label);
}

void ImportClearPlaceholders(ImportAppendRun& c)
{
    ClearImportPlaceholders(c.db, c.form);
}

void ImportFlagRecipientsWithReturns(ImportAppendRun& c)
{
    c.run.show(QStringLiteral(" Counting tax transactions..."));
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
    ImportExec(c.db, QStringLiteral("DELETE FROM CONTROLID WHERE COMPANYID = ? AND TAXFORM = ?"), {c.payer, c.form.tableName},
               QStringLiteral("Reset CONTROLID table"));
    // The rows written below all hold an account number: the blank rows are cleared
    // before them, which reads the table without this form's new rows.
    ImportExec(c.db, QStringLiteral("DELETE FROM CONTROLID WHERE ACCOUNTNUMBER = ''"), {}, QStringLiteral("DELETE Blank CONTROLID"));
    const QString recordAccounts = QStringLiteral("Record ") + c.form.tableName + QStringLiteral(" accountnumber");
    ShowImportRowCaptions(c.db, c.run, QStringLiteral("Record Account No: "),
                          QStringLiteral("SELECT ") + account + QStringLiteral(" FROM ") + c.returns
                              + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY PERSID, ID_CLIENT"),
                          {c.payer}, recordAccounts);
    ImportIndexesAfterRows accountIndexes(c.db, QStringLiteral("CONTROLID"), recordAccounts);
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
    RenewImportEfileLog(c.db, c.run, c.form.formCode, c.form.efileAgency);
}

void RenewImportEfileLog(DBObj& db, const ImportRun& run, const QString& formCode, const QString& agency)
{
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
    if (!city.isEmpty() && !state.isEmpty())
        line = city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
    else if (!province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + province + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    else if (province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    return line.trimmed();
}

QString NextImportClientID(DBObj& db, const ImportForm& form, qint64 payerKey, const QString& persIdText)
{
    // A look-up that fails gives no number: one from 1 would repeat the recipient's.
    QVariant highest;
    if (form.recipientByTin) {
        highest = ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                                       + QStringLiteral(" WHERE ") + form.recipient.tin + QStringLiteral(" = ? AND COMPFEDID = ?"),
                               {persIdText, payerKey}, QStringLiteral("Next ID_CLIENT"));
    } else {
        bool whole = false;
        const qint64 persId = persIdText.trimmed().toLongLong(&whole);
        if (!whole)
            return QStringLiteral("1");
        highest = ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                                       + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?"),
                               {persId, payerKey}, QStringLiteral("Next ID_CLIENT"));
    }
    return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
}
