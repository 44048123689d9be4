/*
 * Serves the navigator from the database: it lists payers for the combo, checks a payer's Comp_ID,
 * clears out duplicate recipients and unfinished returns, and fills TempInfo with one recipient
 * and payer. The functions that return bool report a missing payer key and a failed statement
 * alike as false, so a caller cannot tell the two apart. Those that write with two statements
 * commit only after both returned 0. The helpers at the end work on the caller's lists and
 * controls and touch no table.
 */
#include "NavigatorData.h"

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "NavigatorGlobals.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// The TempInfo columns a recipient hand-over fills, in the order of both selects below.
const QString kCollectColumns = QStringLiteral(
    "INSERT INTO TempInfo (Name, E_Name2, Address1, Address2, City, State, Zip, PersID, CompanyID, Comp_ID, SSN, "
    "LName, MName, FName, SUFFIX, EE_NAME2, EE_Address1, EE_Address2, EE_City, EE_State, EE_Zip, E_SSN, "
    "CONTROLID, PHONE) ");

// Values reach the TempInfo columns by position, so both lists must change together: the eighth
// value, TempID, lands in PersID. The first placeholder is the TIN, the second the payer key. Pool
// rows without a COMPANYID match whichever payer is asked for, so a TIN stored both with and
// without the payer gives two rows.
const QString kCollectFromRecipientList = QStringLiteral(
    "SELECT COMPANY.NAME, COMPANY.NAME2, COMPANY.ADDRESS1, COMPANY.ADDRESS2, COMPANY.CITY, COMPANY.STATE, "
    "COMPANY.ZIP, RecipientTemp.TempID, COMPANY.COMPANYID, COMPANY.COMP_ID, RecipientTemp.SSN, "
    "RecipientTemp.LASTNAME, RecipientTemp.INITIAL, RecipientTemp.FIRSTNAME, RecipientTemp.SUFFIX, "
    "RecipientTemp.NameLine2, RecipientTemp.ADDRESS1, RecipientTemp.ADDRESS2, RecipientTemp.CITY, "
    "RecipientTemp.STATE, RecipientTemp.ZIP, COMPANY.E_SSN, RecipientTemp.CONTROLID, COMPANY.TELEPHONE "
    "FROM COMPANY, RecipientTemp WHERE RecipientTemp.SSN = ? AND COMPANY.COMPANYID = ? "
    "AND (RecipientTemp.COMPANYID = COMPANY.COMPANYID OR RecipientTemp.COMPANYID IS NULL)");

// Same 24 positions as above, but PersID receives a real PERSID, and a person must carry the
// payer's own COMPANYID; one without it is not found.
const QString kCollectFromFinishedList = QStringLiteral(
    "SELECT COMPANY.NAME, COMPANY.NAME2, COMPANY.ADDRESS1, COMPANY.ADDRESS2, COMPANY.CITY, COMPANY.STATE, "
    "COMPANY.ZIP, PERSON.PERSID, COMPANY.COMPANYID, COMPANY.COMP_ID, PERSON.SSN, PERSON.LNAME, PERSON.MNAME, "
    "PERSON.FNAME, PERSON.SUFFIX, PERSON.NAME2, PERSON.ADDRESS1, PERSON.ADDRESS2, PERSON.CITY, PERSON.STATE, "
    "PERSON.ZIP, COMPANY.E_SSN, PERSON.CONTROLID, COMPANY.TELEPHONE "
    "FROM COMPANY, PERSON WHERE PERSON.SSN = ? AND COMPANY.COMPANYID = ? AND PERSON.COMPANYID = COMPANY.COMPANYID");

} // namespace

QString PayerComboLine(const QString& officeCode, const QString& name, const QString& name2)
{
    // Code "12" with name "North" and an empty second name gives "12   North " here, and the loop
    // cuts the last blank. With all three empty only blanks are joined, and the result is empty.
    QString line = officeCode + QStringLiteral("   ") + UnquoteFromSql(name) + QLatin1Char(' ') + UnquoteFromSql(name2);
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// Sorted by the stored names, not by the finished line, so the office codes that begin the lines
// can appear out of order. No DbError is caught here; one raised while reading reaches the caller.
std::vector<PayerComboEntry> LoadPayerCombo(DBObj& db)
{
    std::vector<PayerComboEntry> entries;
    SqlStatement statement = SqlStatement::Prepare(
        db.GetDBHandle(), QStringLiteral("SELECT CompanyID, NAME, OfficeCode, NAME2 FROM COMPANY ORDER BY NAME, NAME2"));
    while (statement.Step()) {
        const qint64 key = statement.Column(0).toLongLong();
        entries.push_back(
            {PayerComboLine(statement.Column(2).toString(), statement.Column(1).toString(), statement.Column(3).toString()),
             key});
    }
    return entries;
}

bool CheckFedID(DBObj& db, std::optional<qint64> payerKey)
{
    if (!payerKey)
        return false;
    try {
        SqlStatement statement =
            SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT Comp_ID FROM Company WHERE COMPANYID = ?"));
        statement.Bind({*payerKey});
        // False for an unknown payer as well as for an empty or NULL Comp_ID, because Step finds
        // no row or the text is empty.
        return statement.Step() && !statement.Column(0).toString().isEmpty();
    } catch (const DbError&) {
        return false;
    }
}

bool DeleteRecipientDupes(DBObj& db)
{
    // Compares the SSN alone, so a person under one payer removes the recipient for all of them. A
    // NULL SSN equals nothing in SQL, and such rows stay.
    return db.Execute(QStringLiteral("DELETE FROM Recipient WHERE EXISTS "
                                     "(SELECT 1 FROM PERSON WHERE PERSON.SSN = Recipient.SSN)"),
                      QStringLiteral("Delete Recipient Dupes"))
           == 0;
}

bool UpdateTaxSwitch(DBObj& db, const QString& formKey, std::optional<qint64> payerKey)
{
    const FormType* type = FormTypes::byKey(formKey);
    // Summary forms and forms without a flag column in PERSON have nothing to update, so false is
    // also the answer where no statement was tried.
    if (!payerKey || !type || type->Summary || type->PersonFlagColumn.isEmpty())
        return false;
    // Table and column names cannot be bound as parameters, so they are joined into the text. They
    // come from the FormTypes entry; formKey only selects that entry.
    const QString table = QLatin1Char('[') + type->Table + QLatin1Char(']');
    const QString flag = QLatin1Char('[') + type->PersonFlagColumn + QLatin1Char(']');
    // Form types differ in how a row shows that it is finished: by a filled YEAR, or by FINISHED
    // being other than 0.
    const QString unfinished = type->Finished == FinishedTest::YearMark
                                   ? QStringLiteral("(YEAR = '' OR YEAR IS NULL)")
                                   : QStringLiteral("FINISHED = 0");
    const QString label = QStringLiteral("Cleanup Tax table");
    try {
        Transaction tx(db);
        // Has to run before the update, which sets the flag by the rows that remain. A person
        // whose only row is unfinished loses it here and gets 0 below; one with a finished row
        // gets -1. COMPFEDID is matched with the payer key, the same value as PERSON.COMPANYID.
        if (db.Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE COMPFEDID = ? AND ") + unfinished,
                       {*payerKey}, label)
            != 0)
            return false;
        if (db.Execute(QStringLiteral("UPDATE PERSON SET ") + flag
                           + QStringLiteral(" = CASE WHEN EXISTS (SELECT 1 FROM ") + table + QStringLiteral(" WHERE ")
                           + QStringLiteral("+") + table + QStringLiteral(".COMPFEDID = ? AND ") + table
                           + QStringLiteral(".PERSID = PERSON.PERSID) THEN -1 ELSE 0 END WHERE COMPANYID = ?"),
                       {*payerKey, *payerKey}, QStringLiteral("Update Tax Switch"))
            != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void ClearZZZPerson(DBObj&)
{
}

bool CollectInfo(DBObj& db, std::optional<qint64> payerKey, const QString& recipientTin, CollectSource source)
{
    if (!payerKey)
        return false;
    try {
        Transaction tx(db);
        // TempInfo is emptied first, so it never mixes two hand-overs. With CollectSource::None
        // this is the whole job, and the empty table is committed.
        if (db.Execute(QStringLiteral("DELETE FROM TempInfo"), {}, QStringLiteral("Clear TempInfo")) != 0)
            return false;
        if (source != CollectSource::None) {
            const QString& select =
                source == CollectSource::RecipientList ? kCollectFromRecipientList : kCollectFromFinishedList;
            if (db.Execute(kCollectColumns + select, {recipientTin, *payerKey}, QStringLiteral("Create TempInfo")) != 0)
                return false;
        }
        tx.commit();
        // True means the statements ran. A TIN that matched no row also ends here, with TempInfo
        // empty.
        return true;
    } catch (const DbError&) {
        return false;
    }
}

void SetName(const QString& strNameIn)
{
    gSummaryPayerName = strNameIn;
}

void EnableSearch(SearchControlsState& controls, bool enabled)
{
    controls.txtSearch = enabled;
    controls.optTop = enabled;
    controls.optBottom = enabled;
}

void RestoreRecipientList(std::vector<ListLine>& lstEmployee, const std::vector<ListLine>& lstTopSearch)
{
    // A copy, so the hidden list remains for the next search. Only the lines are replaced: a
    // selection held elsewhere is not adjusted and may point at a different line afterwards.
    lstEmployee = lstTopSearch;
}

void RestoreFinishedList(std::vector<ListLine>& lstFinishedW2, const std::vector<ListLine>& lstBottomSearch)
{
    lstFinishedW2 = lstBottomSearch;
}
