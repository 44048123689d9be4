/*
 * Keeps the 1094-C and 1094-B transmittal rows in step with a payer's finished 1095 returns, and
 * lists those returns. A TransmittalRule holds what differs between the uncorrected 1094-C, the
 * corrected 1094-C and the 1094-B, so one set of helpers serves all three. A rebuild empties a
 * work table, fills it from COMPANY and the counted returns, creates, refreshes or deletes the
 * kept row to match, and empties the work table again. The loads leave their row in that same work
 * table for the caller, so a later rebuild of the same form wipes what was loaded.
 */
#include "mod1094.h"

#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "Prompter.h"
#include "QuotePass.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "TextHelpers.h"
#include "Transaction.h"

#include <QStringList>

namespace {

using Status = std::function<void(const QString&)>;

void show(const Status& status, const QString& text)
{
    // Calling an empty std::function throws, so a caller without a status display is allowed for
    // here.
    if (status)
        status(text);
}

bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    // Execute reports success as 0; this turns it into a true that can be chained with &&.
    return db.Execute(sql, params, description) == 0;
}

// True when the statement returns a row; none when it cannot be read.
std::optional<bool> hasRow(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    // A failed read must stay apart from "no row": keepRow would otherwise take it for a payer
    // with nothing counted and delete the kept row.
    if (!db.OpenSnap(snap, sql, params))
        return std::nullopt;
    const bool found = !snap.IsEOF();
    db.CloseSnap(snap);
    return found;
}

using KeptRowStep = bool (*)(DBObj&, qint64);

// What differs between the three kept transmittal rows.
struct TransmittalRule {
    QString table;             // 1094C, 1094B
    QString work;              // Temp1094C, Temp1094B
    QString returns;           // 1095C, 1095B
    QString countColumn;       // TOTAL1095C, TOTCOUNT
    // An empty text and no value mean different things: the empty text selects uncorrected rows,
    // no value drops the CORRECTED condition altogether.
    std::optional<QString> corrected;   // the CORRECTED of the counted returns and the row; none: any
    bool givesEmailsText = false;       // every rebuild first gives e-mails without value text
    QString createText;        // "Create 1094-C info"
    QString updateText;
    // Each name must exist in both the work and the kept table, since refreshKept uses it on both
    // sides of the assignment.
    QStringList refreshed;     // the columns a refresh takes from the work row
    // The labels of the work row's fill and of the kept row's delete, create and refresh.
    QString fillLabel, deleteLabel, createLabel, updateLabel;
    // The kept row's own steps (Delete1094C, Insert1094C, Update1094C_FromTemp, ...).
    KeptRowStep remove = nullptr, insert = nullptr, refresh = nullptr;
};

const QStringList& payerBlock()
{
    static const QStringList columns = {
        QStringLiteral("P_NAME"),       QStringLiteral("P_NAME2"), QStringLiteral("P_ADDRLN1"),
        QStringLiteral("P_ADDRLN2"),    QStringLiteral("P_CITY"),  QStringLiteral("P_STATE"),
        QStringLiteral("P_POSTALCODE"), QStringLiteral("P_CONTACT"), QStringLiteral("P_PHONE"),
    };
    return columns;
}

TransmittalRule rule1094C(Transmittal1094C kind)
{
    TransmittalRule rule;
    rule.table = QStringLiteral("1094C");
    rule.work = QStringLiteral("Temp1094C");
    rule.returns = QStringLiteral("1095C");
    rule.countColumn = QStringLiteral("TOTAL1095C");
    // Set for both kinds of 1094-C, which fillWorkRow depends on when it dereferences the value
    // for this form.
    rule.corrected = CorrectedMark(kind);
    rule.createText = QStringLiteral("Create 1094-C info");
    rule.updateText = QStringLiteral("Update 1094-C info");
    rule.refreshed = payerBlock();
    // Added to a copy of the payer block; the shared static list itself stays unchanged for the
    // other rules.
    rule.refreshed << QStringLiteral("BOX20") << QStringLiteral("TOTAL1095C") << QStringLiteral("CORRECTED");
    rule.fillLabel = QStringLiteral("Insert Temp1094c");
    rule.deleteLabel = QStringLiteral("Delete 1094C record");
    rule.createLabel = QStringLiteral("Create 1094c record");
    rule.updateLabel = QStringLiteral("Update 1094C");
    if (kind == Transmittal1094C::Corrected) {
        // The corrected row also refreshes the boxes that fillWorkRow presets for it. For the
        // uncorrected row these are left out, so a refresh keeps what is stored there.
        rule.refreshed << QStringLiteral("BOX19") << QStringLiteral("BOX21_NO") << QStringLiteral("BOX21_YES");
        rule.remove = &Delete1094CCorrected;
        rule.insert = &Insert1094CCorrected;
        rule.refresh = &Update1094CCorrected_FromTemp;
    } else {
        rule.remove = &Delete1094C;
        rule.insert = &Insert1094C;
        rule.refresh = &Update1094C_FromTemp;
    }
    return rule;
}

TransmittalRule rule1094B()
{
    TransmittalRule rule;
    rule.table = QStringLiteral("1094B");
    rule.work = QStringLiteral("Temp1094B");
    rule.returns = QStringLiteral("1095B");
    rule.countColumn = QStringLiteral("TOTCOUNT");
    // The corrected member is left without a value for this form, so returns are counted and the
    // kept row is found by payer alone.
    rule.givesEmailsText = true;
    rule.createText = QStringLiteral("Create 1094-B info");
    rule.updateText = QStringLiteral("Update 1094-B info");
    rule.refreshed = payerBlock();
    rule.refreshed << QStringLiteral("TOTCOUNT") << QStringLiteral("CORRECTED");
    rule.fillLabel = QStringLiteral("Insert Temp1094B");
    rule.deleteLabel = QStringLiteral("Delete 1094B record");
    rule.createLabel = QStringLiteral("Create 1094B record");
    rule.updateLabel = QStringLiteral("Update 1094B");
    rule.remove = &Delete1094B;
    rule.insert = &Insert1094B;
    rule.refresh = &Update1094B_FromTemp;
    return rule;
}

// The payer's work row from its COMPANY row and its counted returns; no row when none
// is counted.
bool fillWorkRow(DBObj& db, const TransmittalRule& rule, qint64 payerKey)
{
    // The two forms store the payer differently: the 1094-C joins both name lines and both address
    // lines into one and leaves the second empty, while the 1094-B copies them as they are.
    const bool formC = rule.table == u"1094C";
    QString columns = QStringLiteral("COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CITY, P_STATE, "
                                     "P_POSTALCODE, P_CONTACT, P_PHONE, ")
        + rule.countColumn;
    QString values;
    if (formC) {
        // A payer abroad: the province in the state line, "country postal code" in the ZIP line.
        // A payer saved without a country name is a domestic one: its state and ZIP stay.
        const QString domestic = QStringLiteral("UPPER(IFNULL(c.COUNTRYNAME, '')) IN ('', 'UNITED STATES')");
        // With country Canada, province ON and postal code K1A 0B1, the state column gets "ON" and
        // the ZIP column "Canada K1A 0B1". The values must stand in the order of the column list
        // above.
        values = QStringLiteral("c.COMPANYID, c.COMP_ID, IFNULL(c.NAME, '') || ' ' || IFNULL(c.NAME2, ''), '', "
                                "IFNULL(c.ADDRESS1, '') || ' ' || IFNULL(c.ADDRESS2, ''), '', c.CITY, ")
            + QStringLiteral("CASE WHEN ") + domestic + QStringLiteral(" THEN c.STATE ELSE IFNULL(c.PROVINCE, '') END, ")
            + QStringLiteral("CASE WHEN ") + domestic
            + QStringLiteral(" THEN c.ZIP ELSE IFNULL(c.COUNTRYNAME, '') || ' ' || IFNULL(c.POSTALCODE, '') END, "
                             "c.CONTACTNAME, c.TELEPHONE, COUNT(*)");
        columns += QStringLiteral(", BOX20, CORRECTED");
        // The same count goes into TOTAL1095C and BOX20. The placeholder is the CORRECTED value of
        // the new row.
        values += QStringLiteral(", COUNT(*), ?");
    } else {
        values = QStringLiteral("c.COMPANYID, c.COMP_ID, c.NAME, c.NAME2, c.ADDRESS1, c.ADDRESS2, c.CITY, c.STATE, "
                                "c.ZIP, c.CONTACTNAME, c.TELEPHONE, COUNT(*)");
    }
    QVariantList params;
    // Parameters follow the placeholders from left to right: the select list comes before the
    // WHERE. A corrected 1094-C for payer 7 binds X, 7, X; a 1094-B for the same payer binds just
    // 7.
    if (formC)
        params << *rule.corrected;
    params << payerKey;
    QString where = QStringLiteral(" WHERE c.COMPANYID = ? AND r.FINISHED = -1 AND r.ID_CLIENT = '1'");
    if (rule.corrected) {
        where += QStringLiteral(" AND r.CORRECTED = ?");
        params << *rule.corrected;
    }
    if (formC && *rule.corrected == u"X") {
        // These values are literals in the text, so they add no parameter and the order above
        // holds.
        columns += QStringLiteral(", BOX19, BOX21_NO, BOX21_YES");
        values += QStringLiteral(", 'X', 'X', ''");
    }
    // The grouping matters: a plain COUNT(*) over no returns would still give one row with 0,
    // whereas here no row is inserted. keepRow reads the missing row as "nothing counted". An
    // insert of no rows is still a success.
    return run(db,
               QStringLiteral("INSERT INTO ") + rule.work + QStringLiteral(" (") + columns + QStringLiteral(") SELECT ")
                   + values + QStringLiteral(" FROM COMPANY c JOIN ") + Bracketed(rule.returns)
                   + QStringLiteral(" r ON r.COMPFEDID = c.COMPANYID") + where
                   + QStringLiteral(" GROUP BY c.COMPANYID HAVING COUNT(*) > 0"),
               params, rule.fillLabel);
}

QString rowCondition(const TransmittalRule& rule)
{
    // Must agree with rowParams in number and order of placeholders; the two are used as a pair
    // wherever the kept row is addressed.
    return rule.corrected ? QStringLiteral("COMPFEDID = ? AND CORRECTED = ?") : QStringLiteral("COMPFEDID = ?");
}

QVariantList rowParams(const TransmittalRule& rule, qint64 payerKey)
{
    QVariantList params{payerKey};
    if (rule.corrected)
        params << *rule.corrected;
    return params;
}

bool emptyWork(DBObj& db, const TransmittalRule& rule)
{
    // Empties the whole table, whichever payer or kind its rows belong to, so the two kinds of
    // 1094-C cannot hold work rows side by side.
    return run(db, QStringLiteral("DELETE FROM ") + rule.work, {}, QStringLiteral("Delete ") + rule.work);
}

// The payer's kept row of the rule deleted.
bool deleteKept(DBObj& db, const TransmittalRule& rule, qint64 payerKey)
{
    return run(db, QStringLiteral("DELETE FROM ") + Bracketed(rule.table) + QStringLiteral(" WHERE ") + rowCondition(rule),
               rowParams(rule, payerKey), rule.deleteLabel);
}

// The payer's work row copied into the kept table.
bool insertKept(DBObj& db, const TransmittalRule& rule, qint64 payerKey)
{
    // Adds a row without looking for an existing one, so the caller has to know that none is
    // stored; keepRow checks this first.
    return CopyRowsByName(db, rule.work, rule.table, QStringLiteral("COMPFEDID = ?"), {payerKey}, rule.createLabel) == 0;
}

// The refreshed columns of the payer's kept row taken from the work row; the others keep
// what the screen saved.
bool refreshKept(DBObj& db, const TransmittalRule& rule, qint64 payerKey)
{
    QStringList assignments;
    // Each column becomes a subselect tied to the payer of the row being updated. Without a work
    // row for that payer the subselects give NULL and would blank the refreshed columns, so the
    // work row must be filled first.
    for (const QString& column : rule.refreshed)
        assignments << column + QStringLiteral(" = (SELECT t.") + column + QStringLiteral(" FROM ") + rule.work
                + QStringLiteral(" t WHERE t.COMPFEDID = ") + Bracketed(rule.table) + QStringLiteral(".COMPFEDID)");
    return run(db,
               QStringLiteral("UPDATE ") + Bracketed(rule.table) + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", "))
                   + QStringLiteral(" WHERE ") + rowCondition(rule),
               rowParams(rule, payerKey), rule.updateLabel);
}

// The kept row created, refreshed or deleted after the work row.
bool keepRow(DBObj& db, const TransmittalRule& rule, qint64 payerKey, const Status& status)
{
    // Two yes-or-no answers decide the step. Counted and stored refreshes, counted but not stored
    // creates, stored but not counted deletes, and neither is a success with nothing to do.
    const std::optional<bool> counted =
        hasRow(db, QStringLiteral("SELECT 1 FROM ") + rule.work + QStringLiteral(" WHERE COMPFEDID = ?"), {payerKey});
    const std::optional<bool> stored = hasRow(
        db, QStringLiteral("SELECT 1 FROM ") + Bracketed(rule.table) + QStringLiteral(" WHERE ") + rowCondition(rule),
        rowParams(rule, payerKey));
    if (!counted || !stored)
        return false;
    if (!*counted)
        return !*stored || rule.remove(db, payerKey);
    if (!*stored) {
        show(status, rule.createText);
        // The step runs inside the transaction opened by rebuild, so its write is kept or dropped
        // together with the work table changes.
        return rule.insert(db, payerKey);
    }
    show(status, rule.updateText);
    return rule.refresh(db, payerKey);
}

bool giveEmailsText(DBObj& db)
{
    return run(db, QStringLiteral("UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL"), {}, QStringLiteral("Update EMAIL"));
}

// What every rebuild and load does first: the work table emptied and, for the 1094-B,
// every e-mail without value given text.
bool startWork(DBObj& db, const TransmittalRule& rule)
{
    // The e-mail update is tried after the work table was emptied, and a failure of either makes
    // the whole start fail.
    return emptyWork(db, rule) && (!rule.givesEmailsText || giveEmailsText(db));
}

bool rebuild(DBObj& db, const TransmittalRule& rule, std::optional<qint64> payerKey, const Status& status)
{
    if (!payerKey) {
        // Without a payer the rebuild still takes its first steps, then stops.
        try {
            Transaction tx(db);
            if (startWork(db, rule))
                tx.commit();
        } catch (const DbError&) {
        }
        // False even when the first steps were committed, because no transmittal was built.
        return false;
    }
    bool done = false;
    try {
        Transaction tx(db);
        // Nothing counted, nothing stored and an empty work table: nothing to write.
        QString counted = QStringLiteral("SELECT 1 FROM ") + Bracketed(rule.returns)
            + QStringLiteral(" WHERE COMPFEDID = ? AND FINISHED = -1 AND ID_CLIENT = '1'");
        QVariantList params{*payerKey};
        if (rule.corrected) {
            counted += QStringLiteral(" AND CORRECTED = ?");
            params << *rule.corrected;
        }
        // This count repeats the conditions fillWorkRow puts on the returns. They have to change
        // together, or the shortcut below could skip a rebuild that has something to write.
        const std::optional<bool> anyCounted = hasRow(db, counted, params);
        const std::optional<bool> anyStored = hasRow(
            db, QStringLiteral("SELECT 1 FROM ") + Bracketed(rule.table) + QStringLiteral(" WHERE ") + rowCondition(rule),
            rowParams(rule, *payerKey));
        // Asks about any row at all, not just this payer's, because a rebuild would clear
        // leftovers of other payers too.
        const std::optional<bool> anyWork = hasRow(db, QStringLiteral("SELECT 1 FROM ") + rule.work, {});
        if (!anyCounted || !anyStored || !anyWork)
            return false;
        // The shortcut is limited to the 1094-C rules, which have a corrected value. The 1094-B
        // has to go on even with nothing to count, because its start also updates the e-mails.
        if (!*anyCounted && !*anyStored && !*anyWork && rule.corrected) {
            tx.commit();
            show(status, QString());
            return true;
        }
        // The order is fixed: keepRow compares against the freshly filled work row, and the table
        // may be emptied only after it has copied from it. The first failure skips the remaining
        // steps and the commit.
        done = startWork(db, rule) && fillWorkRow(db, rule, *payerKey) && keepRow(db, rule, *payerKey, status)
            && emptyWork(db, rule);
        if (done)
            tx.commit();
    } catch (const DbError&) {
        // Needed because done may already be true when the commit itself throws.
        done = false;
    }
    // An empty text clears the last progress message, after success and failure alike.
    show(status, QString());
    return done;
}

// The stored 1094-C row of the kind copied into the work table; none on failure.
std::optional<bool> copyStored1094C(DBObj& db, Transmittal1094C kind, qint64 payerKey)
{
    const TransmittalRule rule = rule1094C(kind);
    Transaction tx(db);
    // Copies in the opposite direction to insertKept: from the kept table into the work table,
    // picked by payer and CORRECTED value.
    if (!emptyWork(db, rule)
        || CopyRowsByName(db, rule.table, rule.work, rowCondition(rule), rowParams(rule, payerKey),
                          QStringLiteral("Insert Temp1094c"))
            != 0)
        return std::nullopt;
    // Turns NULL into empty text in the work copy; the kept row is not touched.
    for (const char* column : {"CORRECTED", "GOV_CITY", "GOV_STATE", "GOV_POSTALCODE"}) {
        const QString name = QString::fromLatin1(column);
        if (!run(db, QStringLiteral("UPDATE Temp1094C SET ") + name + QStringLiteral(" = '' WHERE ") + name
                         + QStringLiteral(" IS NULL"),
                 {}, QStringLiteral("Update Temp1094c")))
            return std::nullopt;
    }
    // No payer condition is needed, since the table was emptied above and holds nothing but the
    // rows just copied.
    const std::optional<bool> found = hasRow(db, QStringLiteral("SELECT 1 FROM Temp1094C"), {});
    // A clean "no row" is committed as well, which leaves the work table empty instead of showing
    // an earlier payer's row.
    if (found)
        tx.commit();
    return found;
}

bool load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey, Transmittal1094C kind)
{
    std::optional<bool> found;
    try {
        if (!payerKey) {
            // Without a payer the table is still emptied, so no earlier row remains, and the load
            // ends without a message.
            emptyWork(db, rule1094C(kind));
            return false;
        }
        found = copyStored1094C(db, kind, *payerKey);
    } catch (const DbError&) {
        return false;
    }
    // A failed read or copy returns silently. The message below is kept for the case where the
    // read worked and found nothing.
    if (!found)
        return false;
    if (!*found)
        prompter.msgBox(QStringLiteral("No 1094-C information for this employer."), int(MsgIcon::Information),
                        QStringLiteral("1094-C"));
    return *found;
}

} // namespace

QString CorrectedMark(Transmittal1094C kind)
{
    // The one place that maps a kind to its CORRECTED value; the rules and List1094CReturns both
    // take it from here.
    return kind == Transmittal1094C::Corrected ? QStringLiteral("X") : QString();
}

bool Build1094C(DBObj& db, std::optional<qint64> payerKey, const Status& status)
{
    return rebuild(db, rule1094C(Transmittal1094C::Uncorrected), payerKey, status);
}

bool Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey, const Status& status)
{
    return rebuild(db, rule1094C(Transmittal1094C::Corrected), payerKey, status);
}

bool Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    return load1094C(db, prompter, payerKey, Transmittal1094C::Uncorrected);
}

bool Load1094CCorrected(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    return load1094C(db, prompter, payerKey, Transmittal1094C::Corrected);
}

bool Build1094B(DBObj& db, std::optional<qint64> payerKey, const Status& status)
{
    return rebuild(db, rule1094B(), payerKey, status);
}

bool Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey)
{
    // Unlike the 1094-C load, which copies the stored row, this one builds the work row afresh
    // from COMPANY and the finished returns, so edits held only in the kept row do not appear in
    // it.
    const TransmittalRule rule = rule1094B();
    std::optional<bool> found;
    try {
        Transaction tx(db);
        if (!startWork(db, rule))
            return false;
        if (!payerKey) {
            // Commits so that the emptied work table and the e-mail update last, although the load
            // itself reports false.
            tx.commit();
            return false;
        }
        if (!fillWorkRow(db, rule, *payerKey))
            return false;
        found = hasRow(db, QStringLiteral("SELECT 1 FROM Temp1094B"), {});
        if (!found)
            return false;
        // Nothing counted means a kept row would be out of date, so it is deleted in the same
        // transaction. Deleting where none is stored also succeeds.
        if (!*found && !Delete1094B(db, *payerKey))
            return false;
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    // found has a value here, as each path without one has returned. The message waits until the
    // transaction block has ended.
    if (!*found)
        prompter.msgBox(QStringLiteral("No 1094-B information for this filer."), int(MsgIcon::Information),
                        QStringLiteral("1094-B"));
    return *found;
}

bool Delete1094C(DBObj& db, qint64 payerKey)
{
    // Calls the shared helper and not rule.remove, which points back to this function and would
    // recurse without end. The other delete, insert and update steps follow the same pattern.
    return deleteKept(db, rule1094C(Transmittal1094C::Uncorrected), payerKey);
}

bool Delete1094CCorrected(DBObj& db, qint64 payerKey)
{
    return deleteKept(db, rule1094C(Transmittal1094C::Corrected), payerKey);
}

bool Insert1094C(DBObj& db, qint64 payerKey)
{
    return insertKept(db, rule1094C(Transmittal1094C::Uncorrected), payerKey);
}

bool Insert1094CCorrected(DBObj& db, qint64 payerKey)
{
    return insertKept(db, rule1094C(Transmittal1094C::Corrected), payerKey);
}

bool Update1094C_FromTemp(DBObj& db, qint64 payerKey)
{
    // Expects the payer's work row to be in Temp1094C already, as keepRow makes sure before
    // calling it.
    return refreshKept(db, rule1094C(Transmittal1094C::Uncorrected), payerKey);
}

bool Update1094CCorrected_FromTemp(DBObj& db, qint64 payerKey)
{
    return refreshKept(db, rule1094C(Transmittal1094C::Corrected), payerKey);
}

bool Delete1094B(DBObj& db, qint64 payerKey)
{
    return deleteKept(db, rule1094B(), payerKey);
}

bool Insert1094B(DBObj& db, qint64 payerKey)
{
    return insertKept(db, rule1094B(), payerKey);
}

bool Update1094B_FromTemp(DBObj& db, qint64 payerKey)
{
    return refreshKept(db, rule1094B(), payerKey);
}

namespace {

// The finished list of a 1095 form ("1095C", "1095B"), of one CORRECTED value or any.
std::optional<std::vector<Finished1095CLine>> listReturns(DBObj& db, std::optional<qint64> payerKey,
                                                          const QString& form, const std::optional<QString>& corrected)
{
    if (!payerKey)
        return std::nullopt;
    // Ordered by the account number through a join: PERSON.CONTROLID, which the entry
    // screens prefill, is left alone.
    QString sql = QStringLiteral(
        "SELECT p.SSN, p.LNAME, p.FNAME, p.PERSID, "
        "(SELECT MIN(a.AccountNumber) FROM ControlID a WHERE a.PERSID = p.PERSID AND a.COMPANYID = p.COMPANYID "
        "AND a.TaxForm = ? AND a.CLIENTID = '1') AS ACCOUNT "
        "FROM PERSON p JOIN [%1] r ON r.PERSID = p.PERSID AND r.COMPFEDID = p.COMPANYID "
        "WHERE p.COMPANYID = ? AND p.[%1] <> 0 AND r.ID_CLIENT = '1'").arg(form);
    // The form name is bound as a value for TaxForm and also written into the text as a table and
    // column name, which cannot be bound. Its placeholder stands in the subselect, ahead of the
    // payer's, so it comes first.
    QVariantList params{form, *payerKey};
    if (corrected) {
        sql += QStringLiteral(" AND r.CORRECTED = ?");
        params << *corrected;
    }
    // Grouping gives one line per person even when several returns match. A person without an
    // account number sorts as empty text, ahead of the numbered ones, and equal accounts fall back
    // to the SSN.
    sql += QStringLiteral(" GROUP BY p.PERSID ORDER BY IFNULL(ACCOUNT, ''), p.SSN");
    try {
        // A transmittal has no recipient of its own: the navigator's hand-over table goes.
        Transaction tx(db);
        // Deleted in the same transaction as the read, so a list that cannot be read returns
        // before the commit.
        if (!run(db, QStringLiteral("DELETE FROM RecipientTemp"), {}, QStringLiteral("Clear off table")))
            return std::nullopt;
        RecordSet snap;
        if (!db.OpenSnap(snap, sql, params))
            return std::nullopt;
        std::vector<Finished1095CLine> lines;
        for (; !snap.IsEOF(); snap.MoveNext()) {
            Finished1095CLine line;
            // Positions follow the select list: 0 SSN, 1 last name, 2 first name, 3 PERSID. The
            // account number at 4 serves the sorting alone.
            line.tin = snap.Value(0).toString();
            line.persId = snap.Value(3).toLongLong();
            const QString shown = QStringLiteral("  ") + line.tin + QStringLiteral(" :  ")
                                  + UnquoteFromSql(snap.Value(1).toString()) + QStringLiteral(", ")
                                  + UnquoteFromSql(snap.Value(2).toString());
            // The key follows four tabs at the end of the text, so PERSID 42 ends the line in
            // "42". The visible text is made from the part before the tabs and leaves the key out.
            line.text = shown + QStringLiteral("\t\t\t\t") + QString::number(line.persId);
            line.visible = ShownListText(shown);
            lines.push_back(std::move(line));
        }
        db.CloseSnap(snap);
        tx.commit();
        return lines;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<std::vector<Finished1095CLine>> List1094CReturns(DBObj& db, std::optional<qint64> payerKey,
                                                              Transmittal1094C kind)
{
    // One CORRECTED value is passed on, so corrected and uncorrected returns come as separate
    // lists; the 1094-B list below passes none and mixes them.
    return listReturns(db, payerKey, QStringLiteral("1095C"), CorrectedMark(kind));
}

std::optional<std::vector<Finished1095CLine>> List1094BReturns(DBObj& db, std::optional<qint64> payerKey)
{
    return listReturns(db, payerKey, QStringLiteral("1095B"), std::nullopt);
}

namespace {

const QStringList& quoted1094B()
{
    // Both directions of the 1094-B conversion read this one list, so a column added here is
    // converted for display and back again. The state and phone columns are not converted.
    static const QStringList columns = {"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CITY", "P_POSTALCODE",
                                        "P_CONTACT"};
    return columns;
}

const QStringList& quoted1094C()
{
    // P_NAME2 and P_ADDRLN2 are absent, unlike in the 1094-B list; fillWorkRow joins them into the
    // first lines for this form and leaves them empty.
    static const QStringList columns = {"P_NAME",   "P_ADDRLN1", "P_CITY",   "P_POSTALCODE",   "P_CONTACT",
                                        "GOV_NAME", "GOV_ADDR",  "GOV_CITY", "GOV_POSTALCODE", "GOV_CONTACT"};
    return columns;
}

} // namespace

bool UnquotePrint1094B(DBObj& db)
{
    // Works on the whole print table, without a payer condition. QuotePrint1094B is the
    // counterpart that turns the same columns back to their stored form.
    return ConvertQuotedColumns(db, QStringLiteral("TempPrint1094B"), quoted1094B(), QuoteDirection::ToDisplay,
                                QStringLiteral("Unquote TempPrint1094B"));
}

bool QuotePrint1094B(DBObj& db)
{
    return ConvertQuotedColumns(db, QStringLiteral("TempPrint1094B"), quoted1094B(), QuoteDirection::ToStored,
                                QStringLiteral("Quote TempPrint1094B"));
}

bool UnquotePrint1094C(DBObj& db)
{
    // Converts the government contact columns along with the payer's, which the 1094-B pair does
    // not have.
    return ConvertQuotedColumns(db, QStringLiteral("TempPrint1094C"), quoted1094C(), QuoteDirection::ToDisplay,
                                QStringLiteral("Unquote TempPrint1094C"));
}

bool QuotePrint1094C(DBObj& db)
{
    return ConvertQuotedColumns(db, QStringLiteral("TempPrint1094C"), quoted1094C(), QuoteDirection::ToStored,
                                QStringLiteral("Quote TempPrint1094C"));
}
