/*
 * Carries the boxes of a W-2C screen into the database and back: it saves, completes, deletes and
 * creates the rows of W2C and keeps the W2C mark on the employee's PERSON row in step. Texts come
 * in through ReturnValues, are put into their stored form, and are bound as parameters to
 * statements that go through run. A row is addressed by payer, employee and record number
 * together, so a save needs those keys first. Work of several statements sits in one Transaction
 * committed as its last step, and a DbError raised inside it becomes the function's failure
 * result.
 */
#include "modW2C.h"

#include <QVariantList>

#include "AmountBox.h"
#include "DBObj.h"
#include "DbError.h"
#include "PartyBlocks.h"
#include "RecordNumbers.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "Transaction.h"
#include "modW3C.h"

namespace {

// Turns Execute's result code into a success flag, 0 meaning success. A statement that matches no
// row still counts as success here, so a caller that needs a changed row has to test the count
// itself, as updateRow does.
bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    return db.Execute(sql, params, description) == 0;
}

// An UPDATE of the W-2C's row that has to change it: a row that is not there is a failed save.
bool updateRow(DBObj& db, const QStringList& columns, const QVariantList& values, const W2CKeys& keys)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << QLatin1Char('[') + column + QStringLiteral("] = ?");
    // The placeholders are filled by position: first one value for each column, in the order of
    // the columns, then the three keys in the order of the WHERE clause. Columns and values must
    // therefore have the same length and order.
    QVariantList params = values;
    params << keys.PersId << keys.PayerKey << keys.IdClient;
    return run(db, QStringLiteral("UPDATE W2C SET ") + assignments.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ? AND ID_CLIENT = ?"),
               params, QStringLiteral("Update W2C"))
           && db.GetNumberOfRowsAffected() > 0;
}

// The wanted value, -1 for on and 0 for off, is bound twice, once to set it and once to compare.
// IS NOT also holds for a null flag, which a plain <> would skip, so a person never flagged before
// is still updated. True means the statement ran, not that a row changed.
bool setPersonFlag(DBObj& db, qint64 payerKey, qint64 persId, bool on, const QString& description)
{
    // A flag already as wanted is left alone.
    return run(db, QStringLiteral("UPDATE PERSON SET W2C = ? WHERE PERSID = ? AND COMPANYID = ? AND W2C IS NOT ?"),
               {on ? -1 : 0, persId, payerKey, on ? -1 : 0}, description);
}

bool writeStatements(DBObj& db, const ReturnValues& values, const W2CKeys& keys)
{
    // The identity, the previously reported boxes 1 to 20, the correct ones, then the
    // box 13 marks (the three previously reported before the three correct), in one
    // statement: a W-2C's row is wide, and each statement rewrites all of it.
    QStringList columns;
    // Columns and params grow together, one entry each per field, because updateRow matches them
    // by position alone.
    QVariantList params;
    for (const W2CField& field : W2CIdentityFields()) {
        columns << field.Column;
        params << QuoteForSql(values.text(field.Box));
    }
    // The three passes over the pairs: part 0 takes the previous side, part 1 the correct side,
    // and part 2 both sides in turn.
    const QList<QList<bool>> sides = {{true}, {false}, {true, false}};
    for (int part = 0; part < 3; ++part) {
        const bool marks = part == 2;
        for (const bool previous : sides.at(part)) {
            for (const W2CPair& pair : W2CPairs()) {
                // Marks are passed over in parts 0 and 1, and everything else in part 2, so each
                // side of a pair is written exactly once. Naming a column twice in one UPDATE
                // would leave it unclear which value counts.
                if ((pair.Kind == W2CPairKind::Mark) != marks)
                    continue;
                columns << (previous ? pair.PreviousColumn : pair.CorrectColumn);
                params << StoredW2CValue(pair.Kind, values.text(previous ? pair.PreviousBox : pair.CorrectBox));
            }
        }
    }
    return updateRow(db, columns, params, keys);
}

Message message(const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    Message m;
    m.text = text;
    m.title = title;
    m.buttons = buttons;
    m.icon = icon;
    return m;
}

} // namespace

// Only the payer and employee boxes are tested. The record number is taken as the text it is, even
// when empty; a save with a number that no row has then fails in updateRow, which finds no row to
// change.
std::optional<W2CKeys> W2CKeysOf(const ReturnValues& values)
{
    const std::optional<qint64> payer = KeyNumber(values.text(QStringLiteral("txtCompID")));
    const std::optional<qint64> person = KeyNumber(values.text(QStringLiteral("txtPersID")));
    if (!payer || !person)
        return std::nullopt;
    return W2CKeys{*payer, *person, values.text(QStringLiteral("lblIDClient"))};
}

AmountLeave LeaveW2CAmount(const QString& text)
{
    // The limit counts characters before the first point, or in the whole text when there is none,
    // so a comma counts too: "1234567890" has ten and is refused, while "123456789.50" has nine
    // and goes on to be formatted.
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    if (whole.size() > kW2CAmountDigits)
        return {true, text};
    if (text.isEmpty())
        return {false, text};
    return LeaveAmountBox(text, false, kW2CAmountDigits);
}

W2CPairTexts FillW2CPartner(const QString& previous, const QString& correct)
{
    // A text that AmountCents can't read counts as not above zero, so it never fills the partner
    // box.
    auto aboveZero = [](const QString& text) {
        const std::optional<qint64> cents = AmountCents(text);
        return cents && *cents > 0;
    };
    W2CPairTexts texts{previous, correct};
    const QString zero = QStringLiteral("0.00");
    // At most one side is filled. With previous empty and correct "150.00", previous becomes
    // "0.00", which is not above zero, so the second test does nothing. With previous "200.00" and
    // correct empty, only the second test applies. Two empty boxes stay empty.
    if (aboveZero(texts.Correct) && texts.Previous.isEmpty())
        texts.Previous = zero;
    if (aboveZero(texts.Previous) && texts.Correct.isEmpty())
        texts.Correct = zero;
    return texts;
}

QString ShownW2CAmount(const QString& text)
{
    // The trimming serves the comparison only: a "0.00" with blanks around it is returned with
    // those blanks.
    if (text.trimmed() == QLatin1String("0.00"))
        return text;
    return FormatAmount(text);
}

QString StoredW2CValue(W2CPairKind kind, const QString& text)
{
    // Box 13 marks keep their commas just as locality names do. An amount takes its own route
    // through StoredAmount, and quoting comes last on every route.
    const bool keepsCommas = kind == W2CPairKind::Locality || kind == W2CPairKind::Mark;
    if (kind == W2CPairKind::Amount)
        return QuoteForSql(StoredAmount(text));
    return QuoteForSql(keepsCommas ? text : RemoveCommas(text));
}

W2CSave UpdateW2C(DBObj& db, const ReturnValues& values)
{
    // Both names must be empty for this answer; with just one of them filled the save goes on.
    if (values.text(QStringLiteral("txtFirst")).isEmpty() && values.text(QStringLiteral("txtE_Name1")).isEmpty())
        return W2CSave::NoEmployee;
    const std::optional<W2CKeys> keys = W2CKeysOf(values);
    if (!keys)
        return W2CSave::Failed;
    try {
        // The return on failure leaves this block ahead of commit, so the row keeps its earlier
        // contents. Any step added to the save belongs before the commit.
        Transaction tx(db);
        if (!writeStatements(db, values, *keys))
            return W2CSave::Failed;
        tx.commit();
        return W2CSave::Saved;
    } catch (const DbError&) {
        return W2CSave::Failed;
    }
}

// The two answers differ in more than the value written: only Yes runs W3CTask, and it runs after
// the flag and YEAR are set, inside the same transaction, so a failure there also undoes the
// marks.
bool MarkW2CCompleted(DBObj& db, const W2CKeys& keys, bool completed, const QString& correctedYear,
                      const QString& employerName, const std::function<void(const QString&)>& status)
{
    try {
        Transaction tx(db);
        if (completed) {
            // The || chain stops at the first step that fails. The YEAR condition leaves a row
            // already marked "X" alone; COLLATE BINARY makes the comparison exact, so a lower-case
            // "x" is still replaced, and IS NOT also takes in a null YEAR.
            if (!setPersonFlag(db, keys.PayerKey, keys.PersId, true, QStringLiteral("Set W2C Switch"))
                || !run(db, QStringLiteral("UPDATE W2C SET YEAR = 'X' WHERE PERSID = ? AND COMPFEDID = ? AND ID_CLIENT = ? "
                                           "AND YEAR IS NOT 'X' COLLATE BINARY"),
                        {keys.PersId, keys.PayerKey, keys.IdClient}, QStringLiteral("Set YEAR Switch"))
                || !W3CTask(db, keys.PayerKey, correctedYear, employerName, status))
                return false;
        } else {
            if (!setPersonFlag(db, keys.PayerKey, keys.PersId, false, QStringLiteral("ReSet W2C Switch"))
                || !run(db, QStringLiteral("UPDATE W2C SET YEAR = '', PRINTED = 0 "
                                           "WHERE PERSID = ? AND COMPFEDID = ? AND ID_CLIENT = ?"),
                        {keys.PersId, keys.PayerKey, keys.IdClient}, QStringLiteral("ReSet YEAR Switch")))
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool DeleteW2C(DBObj& db, const W2CKeys& keys, const QString& correctedYear, const QString& employerName,
               const std::function<void(const QString&)>& status)
{
    try {
        Transaction tx(db);
        // The row has to be gone before W3CTask runs, so that the recomputed W-3C no longer sees
        // it. A DELETE that finds no row is not a failure: the flag is still cleared and the W-3C
        // recomputed.
        if (!setPersonFlag(db, keys.PayerKey, keys.PersId, false, QStringLiteral("ReSet W2C Switch"))
            || !run(db, QStringLiteral("DELETE FROM W2C WHERE PERSID = ? AND COMPFEDID = ? AND ID_CLIENT = ?"),
                    {keys.PersId, keys.PayerKey, keys.IdClient}, QStringLiteral("Delete void W2C"))
            || !W3CTask(db, keys.PayerKey, correctedYear, employerName, status))
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    }
}

bool KeepW2CFlag(DBObj& db, qint64 payerKey, qint64 persId)
{
    // One statement needs no transaction of its own. Unlike the functions above, this one doesn't
    // catch a DbError, which would pass on to the caller.
    return setPersonFlag(db, payerKey, persId, true, QStringLiteral("ReSet W2C Switch"));
}

std::optional<QString> LatestW2CRecord(DBObj& db, qint64 payerKey, qint64 persId)
{
    // ID_CLIENT is sorted as a number, because as text "9" would come before "10" and the older
    // record would be picked.
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT ID_CLIENT FROM W2C WHERE COMPFEDID = ? AND PERSID = ? "
                                    "ORDER BY CAST(ID_CLIENT AS INTEGER) DESC LIMIT 1"),
                     {payerKey, persId}))
        return std::nullopt;
    std::optional<QString> record;
    if (!snap.IsEOF())
        record = snap.Value(0).toString();
    db.CloseSnap(snap);
    return record;
}

std::optional<qint64> NextPersIDW2C(DBObj& db, qint64 payerKey)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT MAX(PERSID) FROM PERSON WHERE COMPANYID = ?"), {payerKey}))
        return std::nullopt;
    // MAX over no rows still yields one row, holding null, so a payer without employees is
    // recognised by the null value and gets key 1; a highest key of 41 gives 42. The value is
    // copied out before the snapshot is closed.
    const QVariant highest = snap.IsEOF() ? QVariant() : snap.Value(0);
    db.CloseSnap(snap);
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}

// City, state and ZIP are not part of this INSERT; UpdatePersonAddressW2C fills them afterwards,
// which is why SaveNewEmpW2C calls the two in that order.
bool InsertEmpW2C(DBObj& db, const ReturnValues& values, qint64 persId)
{
    const std::optional<qint64> payer = KeyNumber(values.text(QStringLiteral("txtCompID")));
    if (!payer)
        return false;
    const QString first = QuoteForSql(values.text(QStringLiteral("txtFirst")));
    const QString last = QuoteForSql(values.text(QStringLiteral("txtLast")));
    const QString ssn = values.text(QStringLiteral("txtCorrectSSN"));
    const QString middle = values.text(QStringLiteral("txtMI"));
    // The line reads SSN, three blanks, then "Doe, Ann B". It is built from the quoted names, so
    // it agrees with LNAME and FNAME as stored. Trimming removes the leading blanks left by an
    // empty SSN and the trailing one left by an empty middle initial.
    const QString listLine = QString(ssn + QStringLiteral("   ") + last + QStringLiteral(", ") + first
                                     + QLatin1Char(' ') + middle)
                                 .trimmed();
    // A domestic address, stored as a recipient added on any return screen is
    // (InsertRecipient): its country named at once and no province or postal code, the
    // empty texts, not nulls. The e-file collection files these columns as stored, and
    // takes the ZIP for a postal code only where the postal code is the empty text.
    return run(db,
               QStringLiteral("INSERT INTO PERSON (COMPANYID, COMP_ID, SSN, NAMELIST, NAME2, PERSID, LNAME, FNAME, "
                              "MNAME, SUFFIX, ADDRESS2, ADDRESS1, PROVINCE, POSTALCODE, COUNTRYCODE, COUNTRYNAME) "
                              "VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, '', '', ?, ?)"),
               {*payer, values.text(QStringLiteral("txtEIN")), ssn, listLine, persId, last, first, middle,
                values.text(QStringLiteral("txtSuffix")), QuoteForSql(values.text(QStringLiteral("txtEE_Address2"))),
                QuoteForSql(values.text(QStringLiteral("txtEE_Address"))), UnitedStatesCode(), UnitedStatesName()},
               QStringLiteral("Person.InsertEmpW2C"));
}

bool UpdatePersonAddressW2C(DBObj& db, const ReturnValues& values, qint64 payerKey, qint64 persId)
{
    // An empty city line skips the whole UPDATE, street lines included, and counts as success.
    const QString line = values.text(QStringLiteral("txtEE_State_Zip"));
    if (line.isEmpty())
        return true;
    const QString separator = QStringLiteral(", ");
    // The split needs a comma followed by a blank. "Dayton, OH 45402" gives "Dayton", "OH" and
    // "45402"; a line without that separator is stored whole as the city, with state and ZIP
    // empty.
    const qsizetype at = line.indexOf(separator);
    QString city = line;
    QString state;
    QString zip;
    if (at >= 0) {
        city = line.left(at);
        QString rest = line.mid(at + separator.size());
        // Whatever follows a second separator, such as a country name, is dropped.
        const qsizetype next = rest.indexOf(separator);
        if (next >= 0)
            rest = rest.left(next);
        // Without this, "Dayton,  OH 45402" with two blanks would find its first blank at position
        // 0, giving an empty state and "OH 45402" as the ZIP.
        while (rest.startsWith(u' '))
            rest.remove(0, 1);
        const qsizetype blank = rest.indexOf(u' ');
        state = blank < 0 ? rest : rest.left(blank);
        zip = rest.mid(state.size() + 1).trimmed();
        // A state is kept only together with a ZIP: "Dayton, OH" stores the city alone.
        if (zip.isEmpty())
            state.clear();
    }
    return run(db,
               QStringLiteral("UPDATE PERSON SET ADDRESS1 = ?, ADDRESS2 = ?, CITY = ?, STATE = ?, ZIP = ? "
                              "WHERE PERSID = ? AND COMPANYID = ?"),
               {QuoteForSql(values.text(QStringLiteral("txtEE_Address"))),
                QuoteForSql(values.text(QStringLiteral("txtEE_Address2"))), QuoteForSql(city), QuoteForSql(state),
                QuoteForSql(zip), persId, payerKey},
               QStringLiteral("Person.InsertEmpCSZ"));
}

std::optional<QString> CreateW2C(DBObj& db, const ReturnValues& values, qint64 payerKey, qint64 persId,
                                 W2CCreate what)
{
    // NextIdClientW2C takes the employee before the payer, the reverse of this function's own
    // parameters. Both are qint64, so the compiler would not notice a swap.
    const std::optional<QString> record = NextIdClientW2C(db, persId, payerKey);
    if (!record)
        return std::nullopt;
    // Names, address lines and the correction texts go through QuoteForSql; the EIN, middle
    // initial, suffix and SSN are stored as the box holds them.
    auto quoted = [&values](const char* box) { return QuoteForSql(values.text(QString::fromLatin1(box))); };
    auto typed = [&values](const char* box) { return values.text(QString::fromLatin1(box)); };
    const bool withYear = what == W2CCreate::WithYear;
    QVariantList params{persId,
                        payerKey,
                        typed("txtEIN"),
                        quoted("txtE_Name1"),
                        quoted("txtE_Name2"),
                        quoted("txtE_Address"),
                        quoted("txtE_State_Zip"),
                        *record,
                        quoted("txtEE_Address"),
                        quoted("txtEE_Address2"),
                        quoted("txtEE_State_Zip"),
                        quoted("txtFirst"),
                        quoted("txtLast"),
                        typed("txtMI"),
                        typed("txtSuffix"),
                        typed("txtCorrectSSN")};
    // These three values go last because the matching columns and placeholders are appended at the
    // end of the statement under the same condition; all three places must change together.
    if (withYear)
        params << quoted("txtACorrect") << quoted("txtAYear") << QStringLiteral("");
    if (!run(db,
             QStringLiteral("INSERT INTO W2C (PERSID, COMPFEDID, E_FEDIDNO, E_NAME, E_NAME2, E_ADDRLN1, E_CSZ, "
                            "ID_CLIENT, EE_ADDR1, EE_ADDR2, EE_CSZ, EE_FNAME, EE_LNAME, EE_MNAME, EE_SUFFIX, EE_SSN")
                 + (withYear ? QStringLiteral(", FORM_CORR, YR_CORR, VOID") : QString())
                 + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?")
                 + (withYear ? QStringLiteral(", ?, ?, ?") : QString()) + QStringLiteral(")"),
             params, QStringLiteral("Create W2C")))
        return std::nullopt;
    return record;
}

std::optional<W2CKeys> SaveNewEmpW2C(DBObj& db, ReturnValues& values, bool newEmployee)
{
    const std::optional<qint64> payer = KeyNumber(values.text(QStringLiteral("txtCompID")));
    if (!payer)
        return std::nullopt;
    try {
        Transaction tx(db);
        // The key in the box counts only for an existing employee. A new one gets the payer's next
        // key, read and used within the same transaction.
        std::optional<qint64> person = KeyNumber(values.text(QStringLiteral("txtPersID")));
        if (newEmployee) {
            person = NextPersIDW2C(db, *payer);
            if (!person || !InsertEmpW2C(db, values, *person))
                return std::nullopt;
        }
        if (!person || !UpdatePersonAddressW2C(db, values, *payer, *person))
            return std::nullopt;
        const std::optional<QString> record = CreateW2C(db, values, *payer, *person);
        if (!record)
            return std::nullopt;
        values.setText(QStringLiteral("txtPersID"), QString::number(*person));
        values.setText(QStringLiteral("lblIDClient"), *record);
        // Without a correct SSN the new row keeps just the identity that CreateW2C wrote. With
        // one, the boxes are written to that same row, and a failure there also gives up the
        // employee and the row just made.
        if (!values.text(QStringLiteral("txtCorrectSSN")).isEmpty()
            && !writeStatements(db, values, W2CKeys{*payer, *person, *record}))
            return std::nullopt;
        tx.commit();
        return W2CKeys{*payer, *person, *record};
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<W2CEmployee> CountPersonBySSN(DBObj& db, const QString& ssn, std::optional<qint64> payerKey)
{
    // "COMPANYID IS NOT ?" sorts as 0 for the given payer and 1 for others, so the payer's own
    // recipient comes first and rowid settles ties. With no payer key the comparison is against
    // null, and no payer is preferred.
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT FNAME, LNAME, MNAME, SUFFIX, ADDRESS1, ADDRESS2, CITY, STATE, ZIP "
                                    "FROM PERSON WHERE SSN = ? ORDER BY COMPANYID IS NOT ?, rowid LIMIT 1"),
                     {ssn, payerKey ? QVariant(*payerKey) : QVariant()}))
        return std::nullopt;
    std::optional<W2CEmployee> found;
    if (!snap.IsEOF()) {
        W2CEmployee e;
        // Reverses the quoting that InsertEmpW2C and UpdatePersonAddressW2C apply to names, street
        // lines and city. The middle initial and suffix are stored as typed, so they are read back
        // unchanged.
        e.First = UnquoteFromSql(snap.Value(0).toString());
        e.Last = UnquoteFromSql(snap.Value(1).toString());
        e.Middle = snap.Value(2).toString();
        e.Suffix = snap.Value(3).toString();
        e.Address1 = UnquoteFromSql(snap.Value(4).toString());
        e.Address2 = UnquoteFromSql(snap.Value(5).toString());
        e.City = UnquoteFromSql(snap.Value(6).toString());
        e.State = snap.Value(7).toString();
        e.Zip = snap.Value(8).toString();
        found = e;
    }
    db.CloseSnap(snap);
    return found;
}

Message W2CNoEmployeeMessage()
{
    return message(QStringLiteral("Please select an employee first."), QStringLiteral("W-2C"), MsgButtons::OKOnly, MsgIcon::Information);
}

Message W2CCompletedQuestion()
{
    return message(QStringLiteral("Is this W-2C completed?"), QStringLiteral("W-2C"), MsgButtons::YesNo, MsgIcon::Question);
}

// Saving the boxes and recording completion are separate transactions, UpdateW2C and
// MarkW2CCompleted, so the second can fail after the first has been stored.
Message W2CNotMarkedMessage()
{
    return message(QStringLiteral("The W-2C was saved, but whether it is completed could not be recorded."),
                   QStringLiteral("W-2C"), MsgButtons::OKOnly, MsgIcon::Critical);
}

Message W2CDeleteQuestion()
{
    return message(QStringLiteral("Delete this W2C tax?"), QStringLiteral("W2C"), MsgButtons::YesNo, MsgIcon::Question);
}

std::optional<Message> W2CDataEditedQuestion(const QString& saveCaption)
{
    // The caption is compared exactly, with its "&" shortcut mark; the verb put into the message
    // leaves that mark out.
    QString verb;
    if (saveCaption == QLatin1String("&Save"))
        verb = QStringLiteral("Save");
    else if (saveCaption == QLatin1String("&Update"))
        verb = QStringLiteral("Update");
    else
        return std::nullopt;
    return message(QStringLiteral("you have unsaved data.  Click ") + verb
                       + QStringLiteral(" on the form screen to save your data and continue."),
                   QStringLiteral("W-2C"), MsgButtons::YesNo, MsgIcon::Question);
}
