/*
 * Saves returns and their recipients, with the flags, copies and log rows that depend on them.
 * SaveNewReturn optionally inserts a recipient, brings over the pool address, creates the numbered
 * return row through CreateReturn and then runs UpdateReturn, which is also the save of a return
 * that already exists. UpdateReturn writes the main row first and stops if no row matched; the
 * copies, account row, finished flags, void purge, state lines and e-file log follow in that order
 * inside one Transaction. Failure travels as false or an empty optional, and the commit is reached
 * only when the steps before it succeeded. ReturnContext supplies the callbacks UpdateReturn uses
 * for copies and for the 1096 rebuild.
 */
#include "ReturnRecord.h"

#include "AmountBox.h"
#include "DBObj.h"
#include "DbError.h"
#include "PartyBlocks.h"
#include "RecordNumbers.h"
#include "RecordSet.h"
#include "SqlFunctions.h"
#include "ReturnPropagation.h"
#include "ReturnForm.h"
#include "ReturnStatements.h"
#include "ReturnValues.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

// The account number as the return's own statements store it (its box's stored form),
// which is the form the recipient's row and the account-number table keep too.
QString StoredAccountText(const ReturnForm& form, const ReturnValues& values)
{
    // A form without an account box or without a box set falls back to the role's text run through
    // QuoteForSql. With a box, StoredValue applies that box's own storing rule, so the Person and
    // ControlID rows get the same text as the return.
    const Box* box = form.AccountBox.isEmpty() || !form.Boxes ? nullptr : form.Boxes->box(form.AccountBox);
    return box ? StoredValue(*box, values, BoxWrite::Update) : QuoteForSql(values.roleText(form.AccountBox));
}

// Execute reports success as 0; this turns it into a bool, so statements can be chained with &&
// and the later ones are not run after a failure.
bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return db.Execute(sql, params, description) == 0;
}

// An empty optional counts as failure, not as nothing to do: a builder that yields no statement
// stops the save that asked for it.
bool runBound(DBObj& db, const std::optional<BoundStatement>& statement)
{
    return statement && RunStatement(db, *statement);
}

// Brackets let a column name hold a blank or match an SQL keyword.
QString quoted(const QString& name)
{
    return u'[' + name + u']';
}

// "WHERE R_SSN = ? AND PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?" of one return.
QString returnCondition(const ReturnForm& form)
{
    // The four placeholders fix the order of the bound values: TIN, recipient key, record number,
    // payer key. Callers must append their keys in that order, after the values of a SET clause
    // that stands in front.
    return QStringLiteral(" WHERE ") + form.TinColumn + QStringLiteral(" = ? AND ") + form.RecipientKeyColumn
           + QStringLiteral(" = ? AND ") + form.RecordColumn + QStringLiteral(" = ? AND ") + form.PayerKeyColumn
           + QStringLiteral(" = ?");
}

// How many returns of the recipient at the payer the transaction list shows, counted
// now (inside the save); none when the query failed.
std::optional<qint64> listedReturns(DBObj& db, const ReturnForm& form, const QString& tin, qint64 persId,
                                    qint64 companyId)
{
    RecordSet snap;
    // Counts only rows whose transaction column is not NULL, the same test TransactionLines uses
    // to choose the rows it lists.
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT COUNT(*) FROM ") + form.quotedTable() + QStringLiteral(" WHERE ")
                         + form.TinColumn + QStringLiteral(" = ? AND ") + form.RecipientKeyColumn
                         + QStringLiteral(" = ? AND ") + form.PayerKeyColumn + QStringLiteral(" = ? AND ")
                         + form.TransactionColumn + QStringLiteral(" IS NOT NULL"),
                     {QuoteForSql(tin), persId, companyId}))
        return std::nullopt;
    const qint64 listed = snap.IsEOF() ? 0 : snap.Value(0).toLongLong();
    db.CloseSnap(snap);
    return listed;
}

// Writes two marks that must agree: the recipient's flag for this form in Person and the finished
// column of the return itself. The comparisons use IS NOT because a NULL flag must count as
// different and be written; with <> the comparison would yield NULL and the row would be skipped.
bool setFinishedFlags(DBObj& db, const ReturnForm& form, const ReturnValues& values, qint64 companyId,
                      qint64 persId)
{
    const QString tin = QuoteForSql(values.text(form.TinBox));
    // Same order as the placeholders in returnCondition; the value to set goes in front of these
    // and the value to compare with goes behind.
    const QVariantList returnKeys{tin, persId, QuoteForSql(values.IdClient), companyId};
    // Rows that already hold the flags are left alone: the stored result is the same.
    const QString personFlag = QStringLiteral("UPDATE Person SET ") + quoted(form.PersonFlagColumn)
                               + QStringLiteral(" = ? WHERE SSN = ? AND PERSID = ? AND COMPANYID = ? AND ")
                               + quoted(form.PersonFlagColumn) + QStringLiteral(" IS NOT ?");
    const QString markSwitch = QStringLiteral("Set ") + form.FinishedColumn + QStringLiteral(" Switch");
    // A finished return sets the recipient's flag to -1 whatever the recipient's other returns
    // hold, since one finished return is enough. PRINTED is not touched on this path.
    if (ReturnIsFinished(form, values)) {
        return run(db, personFlag, {-1, tin, persId, companyId, -1},
                   QStringLiteral("Set ") + form.FormKey + QStringLiteral(" Switch"))
               && run(db, QStringLiteral("UPDATE ") + form.quotedTable() + QStringLiteral(" SET ")
                              + form.FinishedColumn + QStringLiteral(" = ?") + returnCondition(form)
                              + QStringLiteral(" AND ") + form.FinishedColumn + QStringLiteral(" IS NOT ?"),
                      QVariantList{form.FinishedValue} + returnKeys + QVariantList{form.FinishedValue}, markSwitch);
    }
    // The list on the screen holds what the last refill found, perhaps another
    // recipient's returns: the recipient's own are counted now.
    bool resetFlag = form.FlagReset == PersonFlagReset::EveryUnfinished;
    // Unless the form resets the flag for each unfinished return, it is cleared only when no other
    // return is listed. With 2 listed returns the flag stays, because the other one may be
    // finished; with 1 or 0 it is cleared.
    if (!resetFlag) {
        const std::optional<qint64> listed = listedReturns(db, form, values.text(form.TinBox), persId, companyId);
        // A failed count must not be read as 0, which would clear the flag, so the save stops
        // here.
        if (!listed)
            return false;
        resetFlag = *listed < 2;
    }
    // The W-2G's save clears the recipient's flag under the label it sets it with.
    const QString resetLabel = (form.FormKey == QLatin1String("W2G") ? QStringLiteral("Set ") : QStringLiteral("ReSet "))
                               + form.FormKey + QStringLiteral(" Switch");
    if (resetFlag && !run(db, personFlag, {0, tin, persId, companyId, 0}, resetLabel))
        return false;
    // An unfinished return also loses its printed mark. The OR makes the row qualify when either
    // column differs: one already unfinished but with PRINTED 1 or NULL is still set to 0.
    return run(db, QStringLiteral("UPDATE ") + form.quotedTable() + QStringLiteral(" SET ") + form.FinishedColumn
                       + QStringLiteral(" = ?, PRINTED = 0") + returnCondition(form) + QStringLiteral(" AND (")
                       + form.FinishedColumn + QStringLiteral(" IS NOT ? OR PRINTED IS NOT 0)"),
               QVariantList{form.UnfinishedValue} + returnKeys + QVariantList{form.UnfinishedValue}, markSwitch);
}

// A state line without tax loses its code, numbers and income: on the saved return only.
bool blankStateLines(DBObj& db, const ReturnForm& form, const ReturnValues& values, qint64 companyId,
                     qint64 persId)
{
    // Builds one statement for each state line that asks for it. For columns A and B the SET part
    // reads "A = '', B = ''" and the guard "NOT (A IS '' AND B IS '')", so a row with a NULL in A
    // is still rewritten. A line with BlankOnSave needs at least one blanked column, or both parts
    // would be empty and the SQL invalid. The tax is tested on the stored row, so this has to
    // follow the main update.
    for (const StateLine& line : form.Lines.States) {
        if (!line.BlankOnSave)
            continue;
        QStringList assignments;
        QStringList blank;
        for (const QString& column : line.BlankedColumns) {
            assignments.append(column + QStringLiteral(" = ''"));
            blank.append(column + QStringLiteral(" IS ''"));
        }
        // A line already blank is left alone.
        const QString sql = QStringLiteral("UPDATE ") + form.quotedTable() + QStringLiteral(" SET ")
                            + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + line.TaxColumn
                            + QStringLiteral(" = '' AND ") + form.PayerKeyColumn + QStringLiteral(" = ? AND ")
                            + form.RecipientKeyColumn + QStringLiteral(" = ? AND ") + form.RecordColumn
                            + QStringLiteral(" = ? AND NOT (") + blank.join(QStringLiteral(" AND ")) + u')';
        if (!run(db, sql, {companyId, persId, QuoteForSql(values.IdClient)}, QStringLiteral("Update StateID")))
            return false;
    }
    return true;
}

// Whether the rows the condition chooses are exactly one, and that one holds what
// `same` asks (values compared exactly): the row a delete and insert would leave.
std::optional<bool> holdsOnlyRow(DBObj& db, const QString& table, const QString& condition,
                                 const QVariantList& keys, const QString& same, const QVariantList& values)
{
    // The values are bound before the keys because the CASE placeholders stand in front of the
    // WHERE ones in the text. An empty result means the query failed, which callers must keep
    // apart from false.
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN ") + same + QStringLiteral(" THEN 1 END) FROM ")
                         + table + QStringLiteral(" WHERE ") + condition,
                     values + keys))
        return std::nullopt;
    // CASE without ELSE gives NULL for a row that differs, and COUNT skips NULLs. Two rows of
    // which one matches give 2 and 1, hence false, and the caller's delete and insert then reduce
    // them to one.
    const bool only = !snap.IsEOF() && snap.Value(0).toLongLong() == 1 && snap.Value(1).toLongLong() == 1;
    db.CloseSnap(snap);
    return only;
}

} // namespace

// Prepares what UpdateReturn needs beyond the form and its values. FormYear keeps its default
// here, and UpdateReturn passes it on as the e-file row's Pay_Year.
UpdateContext ReturnContext(const ReturnForm& form, std::optional<qint64> navigatorPayerKey,
                            qsizetype transactionLines, const std::function<void(const QString&)>& status)
{
    UpdateContext context;
    context.NavigatorPayerKey = navigatorPayerKey;
    context.TransactionLines = transactionLines;
    if (form.RebuildSummary) {
        // The rebuild function and the status callback are copied into the lambda, so they do not
        // depend on the caller's variables. For a form without a rebuild function the member stays
        // empty, and UpdateReturn skips the step.
        context.Rebuild1096 = [rebuild = form.RebuildSummary, status](DBObj& db, std::optional<qint64> payerKey,
                                                                      const QString& formKey) {
            return rebuild(db, payerKey, formKey, status);
        };
    }
    // The form is captured by reference, so it must outlive the context.
    context.Propagate = [&form](DBObj& db, const ReturnValues& values) {
        return PropagateFromReturn(db, form.Table, PropagationValuesFromScreen(form, values));
    };
    return context;
}

// Decides whether the return counts as complete, by the form's rule. Two of the rules answer at
// once; the two that look at amounts share the code after the switch.
bool ReturnIsFinished(const ReturnForm& form, const ReturnValues& values)
{
    switch (form.Finished) {
    case FinishedRule::Predicate:
        // A form with this rule but no test function counts as unfinished.
        return form.FinishedTest && form.FinishedTest(values);
    case FinishedRule::YearMark: {
        // The box is looked up by the column it is bound to, so its name on the screen may differ
        // between forms.
        const Box* year = form.Boxes ? form.Boxes->boxForColumn(QStringLiteral("YEAR")) : nullptr;
        return year && values.text(year->Name) == u"X";
    }
    case FinishedRule::CountedBoxes:
    case FinishedRule::LeadingNumber:
        break;
    }
    // A corrected return is finished even when its amounts are empty. This holds for the two
    // amount rules only, as the others have returned by now.
    if (!form.CorrectedBox.isEmpty() && values.text(form.CorrectedBox) == u"X")
        return true;
    if (!form.Boxes)
        return false;
    for (const QString& box : form.Boxes->finishedBoxes()) {
        const QString text = values.text(box);
        // Under LeadingNumber the commas go before the number is read, and a text without a number
        // counts as 0. The result must be above zero, so "0" and "-5" do not make the return
        // finished.
        const bool counts = form.Finished == FinishedRule::LeadingNumber ? VbVal(RemoveCommas(text)).value_or(0) > 0
                                                                         : AmountCountsForFinished(text);
        if (counts)
            return true;
    }
    return false;
}

// Makes sure the recipient has a return number 1 at the payer. The number is set in the caller's
// values before the keys are checked, so it stays there when the function returns false.
bool InsertFirstReturn(DBObj& db, const ReturnForm& form, ReturnValues& values)
{
    values.IdClient = QStringLiteral("1");
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    if (!persId || !companyId)
        return false;
    try {
        Transaction tx(db);
        qint64 count = 0;
        RecordSet snap;
        // Looks under CurrentTin, not under the text of the TIN box.
        if (db.OpenSnap(snap,
                        QStringLiteral("SELECT COUNT(*) AS TotRecs FROM ") + form.quotedTable() + returnCondition(form),
                        {QuoteForSql(values.CurrentTin), *persId, values.IdClient, *companyId})) {
            if (!snap.IsEOF())
                count = snap.Value(0).toLongLong();
            db.CloseSnap(snap);
        }
        // A return number 1 that already exists is kept as it is, so calling this again adds no
        // second row.
        if (count < 1
            && !runBound(db, ReturnInsertStatement(form, values, BoxWrite::Insert,
                                                   QStringLiteral("Create ") + form.FormKey)))
            return false;
        // Recipient key 0 is not kept in the table. The delete comes after the insert and names no
        // payer, so it takes the rows with key 0 under other payers too.
        if (*persId == 0
            && !run(db, QStringLiteral("DELETE FROM ") + form.quotedTable() + QStringLiteral(" WHERE PersID = 0"), {},
                    form.PurgeLabel))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// Opens no Transaction of its own. SaveNewReturn calls it inside one, which keeps choosing the
// number and inserting the row together.
bool CreateReturn(DBObj& db, const ReturnForm& form, ReturnValues& values)
{
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    if (!persId || !companyId)
        return false;
    const std::optional<QString> next = NextIdClient(db, form.Table, *persId, *companyId);
    if (!next)
        return false;
    // The number goes into the values before the insert statement is built from them, and
    // UpdateReturn later finds the new row by it.
    values.IdClient = *next;
    return runBound(db, ReturnInsertStatement(form, values, BoxWrite::Create, QStringLiteral("Create ") + form.FormKey));
}

// Gives the key for a payer's next recipient. Keys count separately for each payer, and the caller
// should insert the recipient in the same transaction, since nothing here reserves the key.
std::optional<QString> NextPersId(DBObj& db, qint64 companyId)
{
    RecordSet snap;
    try {
        if (!db.OpenSnap(snap, QStringLiteral("SELECT MAX(PERSID) FROM PERSON WHERE COMPANYID = ?"), {companyId}))
            return std::nullopt;
        QString next = QStringLiteral("1");
        if (!snap.IsEOF()) {
            // MAX over no rows still returns one row, holding NULL; that case keeps "1" for a
            // payer's first recipient.
            const QVariant highest = snap.Value(0);
            if (!highest.isNull())
                next = IncrementNumString(highest.toString());
        }
        db.CloseSnap(snap);
        return next;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Builds the line a recipient is listed under. The length of the TIN tells its kind: 10 characters
// as in 12-3456789, or 11 as in 123-45-6789. Padding of 4 and 3 blanks starts the name after 14
// characters in both cases.
QString RecipientNameList(const QString& tin, const QString& lastName, const QString& firstName,
                          const QString& middle, const QString& name2, NameListLayout layout)
{
    const QString personName = lastName + QStringLiteral(", ") + firstName + u' ' + middle;
    const bool ein = tin.size() == 10;
    QString list;
    switch (layout) {
    case NameListLayout::ByTinKind:
        // Here a 10-character TIN is listed with the second name when that is not blank, otherwise
        // with the person's name. A TIN of another length than 10 or 11 leaves the list empty.
        if (ein)
            list = tin + QString(4, u' ') + (name2.trimmed().isEmpty() ? personName : name2);
        else if (tin.size() == 11)
            list = tin + QString(3, u' ') + personName;
        break;
    case NameListLayout::PaddedNames:
        list = tin + QString(ein ? 4 : 3, u' ') + personName;
        break;
    // This layout does not line the names up: after a 10-character TIN the name begins one place
    // earlier than after one of 11.
    case NameListLayout::ThreeBlanks:
        list = tin + QString(3, u' ') + personName;
        break;
    }
    // Removes the blank left at the end when there is no middle name.
    return list.trimmed();
}

// Adds the Person row under the key already in the values, so SaveNewReturn sets PersId first.
// City, state and ZIP are not part of the insert; CopyRecipientCSZ, UpdatePersonCSZ or
// UpdatePersonAddress fill them afterwards.
bool InsertRecipient(DBObj& db, const ReturnForm& form, const ReturnValues& values)
{
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    if (!persId || !companyId)
        return false;
    const QString lastName = QuoteForSql(values.roleText(form.LastNameBox));
    const QString firstName = QuoteForSql(values.roleText(form.FirstNameBox));
    // The middle name and the suffix go through StoredRoleText, which takes the form into account,
    // while the other names are simply quoted.
    const QString middle = StoredRoleText(form, values, form.MiddleBox);
    const QString name2 = QuoteForSql(values.roleText(form.Name2Box));
    const QString tin = QuoteForSql(values.text(form.TinBox));
    // A form that shows the second street line in a box of its own stores it; for the
    // others it is the empty text.
    const bool secondLine = !form.Address2Box.isEmpty() && form.Boxes && form.Boxes->boundBox(form.Address2Box);
    // Qt distinguishes a null QString from an empty one. The text is built from "" so that it is
    // empty but not null and cannot be taken for a missing value.
    const QString address2 = secondLine ? QuoteForSql(values.text(form.Address2Box)) : QString(QLatin1String(""));
    const QString nameList = RecipientNameList(tin, lastName, firstName, middle, name2, form.NameList);
    // The return's account number becomes the recipient's own, stored as the return
    // stores it: an account number without apostrophes, the W-2's control number, whose
    // box keeps them, with each as a double quote.
    const QString account = StoredAccountText(form, values);
    // The screen takes a domestic address, and the row names its country at once: the
    // e-file collection files PERSON.COUNTRYCODE as it is stored, and every other domestic
    // recipient (one the recipient screen or an import added, a row the start-up filled)
    // goes out as "US". Left empty, this one would be filed without a country until the
    // main window's next activation filled it in. The name is the one every row coded "US"
    // carries. A foreign address of the recipient pool puts its own country in afterwards.
    const bool ssnHolder = form.NewRecipientHoldsSsn || values.TinIsSsn;
    // The values follow the column list strictly: twelve up to Name2, then two literals for
    // Province and PostalCode, then four more. Address2 stands before Address1 in both lists.
    // CHKSSN is -1 when the TIN is an SSN and 0 otherwise.
    return run(db,
               QStringLiteral("INSERT INTO Person (CHKSSN, CompanyID, Comp_ID, PersID, SSN, NameList, CONTROLID, "
                              "LName, FName, MName, Suffix, Name2, Province, PostalCode, CountryCode, CountryName, "
                              "Address2, Address1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?, ?, ?)"),
               {ssnHolder ? -1 : 0, *companyId, QuoteForSql(values.roleText(form.PayerTinBox)), *persId, tin,
                nameList,
                account, lastName, firstName, middle,
                StoredRoleText(form, values, form.SuffixBox), name2, UnitedStatesCode(), UnitedStatesName(), address2,
                QuoteForSql(values.roleText(form.AddressBox))},
               form.InsertRecipientLabel.isEmpty() ? QStringLiteral("Person.InsertEmp") + form.FormKey
                                                   : form.InsertRecipientLabel);
}

// Saves the screen into an existing return. The steps depend on their order, since later ones test
// or remove rows that earlier ones wrote.
bool UpdateReturn(DBObj& db, const ReturnForm& form, const ReturnValues& values, const UpdateContext& context,
                  bool* mainStatementRan)
{
    // Cleared before the first check, so an early exit never leaves a stale true with the caller.
    if (mainStatementRan)
        *mainStatementRan = false;
    const std::optional<qint64> persId = values.persKey();
    const std::optional<qint64> companyId = values.companyKey();
    if (!persId || !companyId || !context.NavigatorPayerKey)
        return false;
    // A required box that is empty ends the save before the transaction starts, so nothing is
    // written.
    for (const QString& required : form.UpdateRequires) {
        if (values.text(required).isEmpty())
            return false;
    }
    try {
        Transaction tx(db);
        if (form.BeforeUpdate && !form.BeforeUpdate(db, values))
            return false;
        // The TIN change has to come first because the main update looks for the row under the new
        // TIN. A form whose update finds the row by the stored TIN leaves this step out.
        if (!form.UpdateFindsStoredTin && !runBound(db, TinChangeStatement(form, values)))
            return false;
        if (!runBound(db, ReturnUpdateStatement(form, values, *context.NavigatorPayerKey)))
            return false;
        // Tells that the statement ran, not that it hit a row or that the save succeeded: it stays
        // true when a later step fails. The row count must be read before another statement runs
        // and replaces it.
        if (mainStatementRan)
            *mainStatementRan = true;
        // No row of that TIN, recipient, number, payer and payer TIN: the return on the
        // screen is not the stored one, and nothing of it was written.
        if (db.GetNumberOfRowsAffected() < 1)
            return false;
        // A form that needs its payer's TIN for them keeps no copies and no account row
        // without one (blanks count as a TIN).
        const bool copies = !form.SaveCopies.NeedPayerTin || !values.roleText(form.PayerTinBox).isEmpty();
        if (copies && context.Propagate && !context.Propagate(db, values))
            return false;
        if (copies && !form.AccountBox.isEmpty() && !RecordControlID(db, form, values))
            return false;
        if (form.AfterCopies && !form.AfterCopies(db, values))
            return false;
        // Runs after the copies and the form's AfterCopies step, and before the deletes below, so
        // the return is still in its table when the listed returns are counted.
        if (!setFinishedFlags(db, form, values, *companyId, *persId))
            return false;
        // A form can name a box without which its return is not worth keeping; when that box is
        // empty, the row just written is deleted again.
        if (!form.RemovedWhenEmptyBox.isEmpty() && values.text(form.RemovedWhenEmptyBox).isEmpty()
            && !run(db, QStringLiteral("DELETE FROM ") + form.quotedTable() + returnCondition(form),
                    {QuoteForSql(values.text(form.TinBox)), *persId, QuoteForSql(values.IdClient), *companyId},
                    QStringLiteral("Delete ") + form.FormKey + QStringLiteral(" Record")))
            return false;
        if (!PurgeVoidReturns(db, form))
            return false;
        if (!blankStateLines(db, form, values, *companyId, *persId))
            return false;
        // The rebuild follows the purge, so the voided return is already gone from the table when
        // the summary is made. It runs only when the return on the screen is the void one.
        if (!form.VoidBox.isEmpty() && values.text(form.VoidBox) == u"X" && context.Rebuild1096
            && !context.Rebuild1096(db, context.NavigatorPayerKey, form.FormKey))
            return false;
        if (!RenewEFileLog(db, form.FormKey, form.Agency, *companyId, values.text(form.PayerNameBox),
                           context.FormYear))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// Saves a return that has no row yet. Along the way it stores the new PersId, IdClient and
// CurrentTin in the caller's values, and these stay changed even when a later step fails.
bool SaveNewReturn(DBObj& db, const ReturnForm& form, ReturnValues& values, const UpdateContext& context,
                   bool addRecipient, bool* mainStatementRan)
{
    if (mainStatementRan)
        *mainStatementRan = false;
    const std::optional<qint64> companyId = values.companyKey();
    if (!companyId)
        return false;
    try {
        Transaction tx(db);
        if (addRecipient) {
            const std::optional<QString> next = NextPersId(db, *companyId);
            if (!next)
                return false;
            // InsertRecipient and the steps after it read the key from the values, so it must be
            // set before they run.
            values.PersId = *next;
            if (!InsertRecipient(db, form, values))
                return false;
        }
        // Read only now because the block above may have replaced PersId.
        const std::optional<qint64> persId = values.persKey();
        if (!persId)
            return false;
        const QString tin = values.text(form.TinBox);
        // Whichever address step runs last wins. With LinesThenPool the screen's lines are written
        // first and a pool row then replaces the city and the fields that go with it; otherwise
        // the pool row comes first and the screen's city line overrides it after UpdateReturn.
        const bool linesFirst = form.NewAddress == NewRecipientAddress::LinesThenPool;
        if (linesFirst
            && !UpdatePersonAddress(db, *companyId, *persId, tin, values.roleText(form.AddressBox),
                                    values.roleText(form.Address2Box), values.text(form.CityLineBox)))
            return false;
        if (!CopyRecipientCSZ(db, *companyId, *persId, tin))
            return false;
        if (!CreateReturn(db, form, values))
            return false;
        // The screen's TIN becomes the current one before UpdateReturn receives the values, so it
        // is not handed the TIN of a return shown earlier.
        values.CurrentTin = tin;
        // UpdateReturn opens a Transaction of its own inside this one, so its commit is followed
        // by further steps that can still fail.
        if (!UpdateReturn(db, form, values, context, mainStatementRan))
            return false;
        if (!linesFirst && !UpdatePersonCSZ(db, *companyId, *persId, tin, values.text(form.CityLineBox)))
            return false;
        // The pool row has done its work once CopyRecipientCSZ has read it, so it may be deleted
        // only after that. It is found by SSN alone, as the pool is not divided by payer here.
        if (!run(db, QStringLiteral("DELETE FROM RECIPIENT WHERE SSN = ?"), {QuoteForSql(tin)},
                 QStringLiteral("Delete RECIPIENT record")))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

// Works on the whole table: void returns of other recipients and payers go as well, not just the
// one being saved.
bool PurgeVoidReturns(DBObj& db, const ReturnForm& form)
{
    return run(db, QStringLiteral("DELETE FROM ") + form.quotedTable() + QStringLiteral(" WHERE VOID = 'X'"), {},
               QStringLiteral("Delete VOID record"));
}

namespace {

// `stored`: the account number in the form the row keeps it.
bool recordAccountRow(DBObj& db, const QString& formKey, qint64 companyId, qint64 persId, const QString& idClient,
                      const QString& stored)
{
    // The return's row already as it would be written is left alone.
    if (!stored.trimmed().isEmpty()) {
        // The rows are chosen with the columns' own comparison, but their contents are checked
        // byte by byte through COLLATE BINARY, so a number that differs only in upper and lower
        // case is written anew.
        const std::optional<bool> kept =
            holdsOnlyRow(db, QStringLiteral("ControlID"),
                         QStringLiteral("CompanyID = ? AND PersID = ? AND ClientID = ? AND TaxForm = ?"),
                         {companyId, persId, QuoteForSql(idClient), formKey},
                         QStringLiteral("ClientID IS ? COLLATE BINARY AND TaxForm IS ? COLLATE BINARY "
                                        "AND AccountNumber IS ? COLLATE BINARY"),
                         {QuoteForSql(idClient), formKey, stored});
        if (!kept)
            return false;
        if (*kept)
            return true;
    }
    // Deleting before inserting leaves a single row per return and form, even if several were
    // there.
    if (!run(db,
             QStringLiteral("DELETE FROM ControlID WHERE CompanyID = ? AND PersID = ? AND ClientID = ? AND TaxForm = ?"),
             {companyId, persId, QuoteForSql(idClient), formKey}, QStringLiteral("Reset ControlID")))
        return false;
    // A blank account number has no row: the old one is gone by now and none is added.
    if (stored.trimmed().isEmpty())
        return true;
    return run(db,
               QStringLiteral("INSERT INTO ControlID (CompanyID, PersID, ClientID, TaxForm, AccountNumber) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {companyId, persId, QuoteForSql(idClient), formKey, stored},
               QStringLiteral("Record ControlID"));
}

} // namespace

bool RecordControlID(DBObj& db, const ReturnForm& form, const ReturnValues& values)
{
    const std::optional<qint64> companyId = values.companyKey();
    const std::optional<qint64> persId = values.persKey();
    if (!companyId || !persId)
        return false;
    // The account number's row follows the return's full write.
    return recordAccountRow(db, form.FormKey, *companyId, *persId, values.IdClient, StoredAccountText(form, values));
}

// Puts the payer's log entry for the form back to not filed after a save. A row with Filed = 1
// fails the check below and is replaced, because the returns it stood for have changed.
bool RenewEFileLog(DBObj& db, const QString& formKey, EfileAgency agency, qint64 companyId,
                   const QString& payerName, const QString& payYear)
{
    // Forms that go to no agency keep no log row, and that counts as success so the save goes on.
    if (agency == EfileAgency::None)
        return true;
    const QString agencyName = agency == EfileAgency::SSA ? QStringLiteral("SSA") : QStringLiteral("IRS");
    // The payer's row for the form already as a new one would be (not filed) is left alone.
    const std::optional<bool> kept =
        holdsOnlyRow(db, QStringLiteral("EFileLog"), QStringLiteral("CompanyID = ? AND TaxForm = ?"), {companyId, formKey},
                     QStringLiteral("PayerName IS ? COLLATE BINARY AND TaxForm IS ? COLLATE BINARY "
                                    "AND Pay_Year IS ? COLLATE BINARY AND FileIndicator IS 'OO' COLLATE BINARY "
                                    "AND Agency IS ? COLLATE BINARY AND Filed = 0"),
                     {QuoteForSql(payerName), formKey, payYear, agencyName});
    if (!kept)
        return false;
    if (*kept)
        return true;
    // The insert does not mention Filed, so the new row takes that column's default.
    return run(db, QStringLiteral("DELETE FROM EFileLog WHERE CompanyID = ? AND TaxForm = ?"), {companyId, formKey},
               QStringLiteral("Reset EFileLog"))
           && run(db,
                  QStringLiteral("INSERT INTO EFileLog (CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency) "
                                 "VALUES (?, ?, ?, ?, 'OO', ?)"),
                  {companyId, QuoteForSql(payerName), formKey, payYear, agencyName},
                  QStringLiteral("Create EFileLog Record"));
}

// Lists the recipient's returns at the payer in order of their number. A missing or non-numeric
// key gives an empty list, while a failed query gives no list at all, so callers can tell the two
// apart.
std::optional<QStringList> TransactionLines(DBObj& db, const ReturnForm& form, const QString& tin,
                                            const QString& persId, std::optional<qint64> payerKey)
{
    QStringList lines;
    const std::optional<qint64> persKey = KeyNumber(persId);
    if (!payerKey || !persKey)
        return lines;
    RecordSet snap;
    try {
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT ") + form.RecordColumn + QStringLiteral(", ") + form.TransactionColumn
                             + QStringLiteral(" FROM ") + form.quotedTable()
                             + QStringLiteral(" WHERE ") + form.TinColumn + QStringLiteral(" = ? AND ")
                             + form.RecipientKeyColumn + QStringLiteral(" = ? AND ") + form.PayerKeyColumn
                             + QStringLiteral(" = ? ORDER BY ") + form.RecordColumn,
                         {QuoteForSql(tin), *persKey, *payerKey}))
            return std::nullopt;
        // Rows with a NULL transaction column are left out. A listed return shows as the form's
        // prefix followed by its number.
        for (; !snap.IsEOF(); snap.MoveNext()) {
            if (!snap.Value(1).isNull())
                lines.append(form.TransactionPrefix + snap.Value(0).toString());
        }
        db.CloseSnap(snap);
    } catch (const DbError&) {
        return std::nullopt;
    }
    return lines;
}

// Brings the city, state and ZIP of the recipient's pool row into Person. One update runs per
// address kind; a recipient with no row in the pool is left unchanged, and that is still success.
bool CopyRecipientCSZ(DBObj& db, qint64 companyId, qint64 persId, const QString& tin)
{
    struct AddressKind {
        const char* type;
        const char* assignments;
    };
    // The pool row's state and ZIP are the state and ZIP at home, the province and
    // postal code abroad.
    static const AddressKind kinds[] = {
        {"USA", "City = (SELECT r.City %1), State = (SELECT r.State %1), Zip = (SELECT r.Zip %1)"},
        {"Other", "City = (SELECT r.City %1), PROVINCE = (SELECT r.State %1), POSTALCODE = (SELECT r.Zip %1), "
                  "COUNTRYCODE = 'OC', COUNTRYNAME = 'Other Countries'"},
        {"CANADA", "City = (SELECT r.City %1), PROVINCE = (SELECT r.State %1), POSTALCODE = (SELECT r.Zip %1), "
                   "COUNTRYCODE = 'CA', COUNTRYNAME = 'CANADA'"},
    };
    // The subquery refers to the Person row being updated, and LIMIT 1 settles on a single pool
    // row when an SSN has several of one kind.
    const QString poolRow = QStringLiteral("FROM Recipient r WHERE r.SSN = Person.SSN AND r.AddressType = '%1' LIMIT 1");
    for (const AddressKind& kind : kinds) {
        const QString from = poolRow.arg(QLatin1String(kind.type));
        // arg() replaces each %1 in the assignments with the finished FROM clause, giving for
        // instance "City = (SELECT r.City FROM Recipient r ... AND r.AddressType = 'USA' LIMIT
        // 1)". The EXISTS is essential: without it a recipient who has no pool row of this kind
        // would get NULL in these columns.
        const QString sql = QStringLiteral("UPDATE Person SET ") + QString::fromLatin1(kind.assignments).arg(from)
                            + QStringLiteral(" WHERE PersID = ? AND SSN = ? AND COMPANYID = ? AND EXISTS (SELECT 1 ")
                            + from + u')';
        if (!run(db, sql, {persId, QuoteForSql(tin), companyId}, QStringLiteral("Person.InsertEmpCSZ")))
            return false;
    }
    return true;
}

// "Austin, TX 78701" gives the city "Austin" and the rest "TX 78701"; its first word is the state
// "TX", and the text from position 3 on is the ZIP "78701".
CityStateZip SplitCityLine(const QString& cityLine)
{
    // The city up to the first ", " (the whole line when it has none), the rest up to a
    // second ", ", each without its leading blanks; the state is the rest's first word
    // and the ZIP what follows it after one character.
    CityStateZip parts;
    parts.City = GetToken(cityLine, QStringLiteral(", "));
    // Empty arguments make GetToken go on in the line it was last given. No other call may come
    // between the two, and the rest must be taken before GetToken starts on a new text below.
    const QString rest = GetToken(QString(), QString());
    if (!rest.isEmpty()) {
        parts.State = GetToken(rest, QStringLiteral(" "));
        parts.Zip = rest.mid(parts.State.size() + 1).trimmed();
    }
    // A state counts only together with a ZIP: "Austin, TX" yields the city alone, with state and
    // ZIP both empty.
    if (parts.Zip.isEmpty())
        parts.State.clear();
    return parts;
}

// An empty city line leaves the stored address alone and counts as success. A line with only a
// city does write, and it empties State and Zip.
bool UpdatePersonCSZ(DBObj& db, qint64 companyId, qint64 persId, const QString& tin, const QString& cityLine)
{
    if (cityLine.isEmpty())
        return true;
    const CityStateZip parts = SplitCityLine(cityLine);
    return run(db,
               QStringLiteral("UPDATE Person SET City = ?, State = ?, Zip = ? WHERE PersID = ? AND SSN = ? AND COMPANYID = ?"),
               {QuoteForSql(parts.City), QuoteForSql(parts.State), QuoteForSql(parts.Zip), persId, QuoteForSql(tin),
                companyId},
               QStringLiteral("Person.InsertEmpCSZ"));
}

bool UpdatePersonAddress(DBObj& db, qint64 companyId, qint64 persId, const QString& tin, const QString& address1,
                         const QString& address2, const QString& cityLine)
{
    // The city line decides for the whole address: when it is empty, the two street lines are not
    // written either.
    if (cityLine.isEmpty())
        return true;
    const CityStateZip parts = SplitCityLine(cityLine);
    return run(db,
               QStringLiteral("UPDATE Person SET Address1 = ?, Address2 = ?, City = ?, State = ?, Zip = ? "
                              "WHERE PersID = ? AND SSN = ? AND COMPANYID = ?"),
               {QuoteForSql(address1), QuoteForSql(address2), QuoteForSql(parts.City), QuoteForSql(parts.State),
                QuoteForSql(parts.Zip), persId, QuoteForSql(tin), companyId},
               QStringLiteral("Person.InsertEmpCSZ"));
}
