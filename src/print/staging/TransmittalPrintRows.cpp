/*
 * Fills the print tables of the transmittal forms W-3, W-3C, 1094-B, 1094-C and 1096 from stored
 * transmittals, or by adding up staged returns. A public staging function unpacks its PrintContext
 * and calls a private builder that works inside unitOfWork, so a DbError thrown at any depth takes
 * back that staging and comes out as false. Amounts are read into ExactAmountSum, added unrounded
 * and turned into cents at the end. The quote conversions at the end of the file work on rows
 * already staged, each as a single statement outside unitOfWork.
 */
#include "TransmittalPrintRows.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <utility>

#include "AmountMessages.h"
#include "CopyByName.h"
#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "PrintAmount.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "SqlScan.h"
#include "Transaction.h"
#include "mod1096.h"

namespace {

// Raised inside a unit of work when a statement or a read fails; the work is rolled back.
DbError failure(DBObj& db)
{
    // An error number of 0 means that the database recorded none; -1 takes its place, so the
    // exception still carries a number that reads as a failure.
    return DbError(db.LastErrorNumber() != 0 ? db.LastErrorNumber() : -1, db.LastErrorDescription());
}

// Turns a failed statement into an exception, so the builders can list their steps without testing
// each result. It belongs inside unitOfWork, which catches the exception.
void run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    if (db.Execute(sql, params, label) != 0)
        throw failure(db);
}

// Reads the whole result into memory and closes the snapshot before returning, so a caller can
// write to tables while it goes through the rows. Values are found by their position in the SELECT
// list, so a change to that list has to be matched where the rows are used.
QList<QVariantList> readRows(DBObj& db, const QString& sql, const QVariantList& params = {})
{
    QList<QVariantList> rows;
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        throw failure(db);
    while (!snap.IsEOF()) {
        QVariantList row;
        row.reserve(snap.FieldCount());
        for (int i = 0; i < snap.FieldCount(); ++i)
            row.append(snap.Value(i));
        rows.append(row);
        snap.MoveNext();
    }
    db.CloseSnap(snap);
    return rows;
}

// Runs `work` as one unit of work: true when everything in it was kept.
template <typename Work>
bool unitOfWork(DBObj& db, Work&& work)
{
    try {
        // `tx` lives inside the try block, so it is gone before the handler runs and the overflow
        // message appears after the work has been taken back, not while it is still open.
        Transaction tx(db);
        // An early return from `work` counts as success: whatever it did until then, such as
        // clearing a print table, is committed and the answer is true. Only a throw undoes it.
        std::forward<Work>(work)();
        tx.commit();
        return true;
    } catch (const DbError& error) {
        // Taken back whole; a total too large to hold (or an amount too large to read)
        // says so.
        if (error.number() == JetError::Overflow)
            MsgTotalTooLarge(db.GetPrompter());
        return false;
    }
}

QString text(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

[[noreturn]] void throwOverflow()
{
    // unitOfWork looks for this error number to show the message about a total that is too large;
    // another number would fail without a word to the user.
    throw DbError(JetError::Overflow, QStringLiteral("Overflow"));
}

// A stored amount's value, a null counting nothing; too large to read is an Overflow.
ExactAmountSum amountOf(const QVariant& value)
{
    if (value.isNull())
        return ExactAmountSum();
    const std::optional<ExactAmountSum> amount = ExactAmountSum::read(value.toString());
    if (!amount)
        throwOverflow();
    return *amount;
}

// Takes the running sum by value and hands back the new one, so a sum that cannot hold the
// addition raises an Overflow and the caller's own sum stays as it was.
ExactAmountSum plus(ExactAmountSum sum, const ExactAmountSum& amount)
{
    if (!sum.add(amount))
        throwOverflow();
    return sum;
}

// A sum rounded once to the cents it is written with.
qint64 centsOf(const ExactAmountSum& sum)
{
    // Rounding once keeps fractions of a cent from being lost row by row: three amounts of 0.004
    // add up to 0.012 and give one cent, while rounding them singly would give none.
    const std::optional<qint64> cents = sum.cents();
    if (!cents)
        throwOverflow();
    return *cents;
}

// Counts go through the same checked addition as cents, so one beyond 64 bits becomes an Overflow
// instead of wrapping round.
qint64 addCount(qint64 a, qint64 b)
{
    const std::optional<qint64> sum = AddCents(a, b);
    if (!sum)
        throwOverflow();
    return *sum;
}

// Use it on cells that already hold an ExactAmountSum. A QVariant of another type would quietly
// give an empty sum, so raw database values have to pass through amountOf first.
ExactAmountSum sumIn(const QVariant& value)
{
    return value.value<ExactAmountSum>();
}

// Equal texts as the data file compares them (without regard to case), equal nulls.
QString groupKey(const QVariantList& row, const QList<int>& columns)
{
    // A null and an empty text get different marks and so form separate groups. The closing mark
    // after each column keeps neighbours apart: "ab" and "c" do not give the same key as "a" and
    // "bc".
    QString key;
    for (int column : columns) {
        const QVariant& value = row.at(column);
        if (value.isNull())
            key += QStringLiteral("\x01");
        else
            key += QStringLiteral("\x02") + value.toString().toLower();
        key += QStringLiteral("\x03");
    }
    return key;
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Quoting is needed because several of the form columns begin with a digit, such as 941_CHKBX or
// 1099A.
QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QuoteIdentifier(name));
    return quoted.join(QStringLiteral(", "));
}

// `values` must have one entry per column, in the same order; the placeholders are counted from
// `columns`.
void insertRow(DBObj& db, const QString& table, const QStringList& columns, const QVariantList& values,
               const QString& label)
{
    run(db,
        QStringLiteral("INSERT INTO ") + QuoteIdentifier(table) + QStringLiteral(" (") + quotedList(columns)
            + QStringLiteral(") VALUES (") + ParameterMarks(columns.size()) + QLatin1Char(')'),
        values, label);
}

// How a column of a summed transmittal row is made from the stored rows.
enum class Sum { Group, Count, Amount };

// One output column with the place it is read from. The position in the list ties the parts
// together: entry i names both the target column and cell i of the rows read for it.
struct SummedColumn {
    QString target;
    QString source;
    Sum sum;
};

// Appends the stored rows to `table` as they are (`addUp` false) or one row per group
// of equal Group columns with the Count and Amount columns summed (`addUp` true); a
// sum over nothing but nulls stays null.
void appendRows(DBObj& db, const QString& table, const QList<SummedColumn>& columns,
                const QList<QVariantList>& rows, bool addUp, const QString& label)
{
    // Collects the target names for the insert and the positions of the Group columns, which
    // together make up the key of a row.
    QStringList targets;
    QList<int> grouped;
    for (int i = 0; i < columns.size(); ++i) {
        targets.append(columns.at(i).target);
        if (columns.at(i).sum == Sum::Group)
            grouped.append(i);
    }
    // Rows that are not added up go in exactly as read. Their amounts are not parsed, so they can
    // raise no Overflow here.
    if (!addUp) {
        for (const QVariantList& row : rows)
            insertRow(db, table, targets, row, label);
        return;
    }
    // A QHash keeps no order, so the keys are also listed as they first appear; the summed rows
    // are then inserted in the order of the stored ones.
    QList<QString> order;
    QHash<QString, QVariantList> groups;
    for (const QVariantList& row : rows) {
        const QString key = groupKey(row, grouped);
        auto found = groups.find(key);
        if (found == groups.end()) {
            order.append(key);
            // The first row of a group supplies its Group texts, so "Acme" followed by "ACME" is
            // written as "Acme". Its Count and Amount cells are turned into numbers and exact
            // sums, which the later rows are added to.
            QVariantList first = row;
            for (int i = 0; i < columns.size(); ++i) {
                if (columns.at(i).sum == Sum::Count)
                    first[i] = row.at(i).isNull() ? QVariant() : QVariant(row.at(i).toLongLong());
                else if (columns.at(i).sum == Sum::Amount)
                    first[i] = row.at(i).isNull() ? QVariant() : QVariant::fromValue(amountOf(row.at(i)));
            }
            groups.insert(key, first);
            continue;
        }
        // A reference into the hash, so the additions below change the stored group itself.
        // Nothing is inserted into the hash while it is in use, which would make it invalid.
        QVariantList& sums = *found;
        for (int i = 0; i < columns.size(); ++i) {
            const Sum sum = columns.at(i).sum;
            // Skipping nulls is what lets a column of nothing but nulls stay null. The values
            // null, 5, null, 7 become null, 5, 5, 12: the first real value replaces the null and
            // later ones are added to it.
            if (sum == Sum::Group || row.at(i).isNull())
                continue;
            if (sum == Sum::Count) {
                const qint64 value = row.at(i).toLongLong();
                sums[i] = sums.at(i).isNull() ? QVariant(value) : QVariant(addCount(sums.at(i).toLongLong(), value));
            } else {
                const ExactAmountSum value = amountOf(row.at(i));
                sums[i] = QVariant::fromValue(sums.at(i).isNull() ? value : plus(sumIn(sums.at(i)), value));
            }
        }
    }
    for (const QString& key : order) {
        QVariantList row = groups.value(key);
        for (int i = 0; i < columns.size(); ++i) {
            // Exact sums cannot be bound to a statement, so they become plain text here, after the
            // last addition. A null cell is left alone and inserted as null.
            if (columns.at(i).sum == Sum::Amount && !row.at(i).isNull())
                row[i] = PlainAmount(centsOf(sumIn(row.at(i))));
        }
        insertRow(db, table, targets, row, label);
    }
}

// Quotes each source as one identifier, so it serves lists of plain column names. The list in
// BuildTempW3FromPrintW2With uses dotted names and expressions and is joined there without
// quoting.
QString selectList(const QList<SummedColumn>& columns)
{
    QStringList sources;
    for (const SummedColumn& column : columns)
        sources.append(QuoteIdentifier(column.source));
    return sources.join(QStringLiteral(", "));
}

// Telephone and fax split for the form's boxes: the area code from the second
// character on, the number as the last eight characters.
void splitPhone(DBObj& db, const QString& table, const QString& phone, const QString& area,
                const QString& number, const QString& label)
{
    // Takes the parts by position: "(123)456-7890" gives the area code "123" and the number
    // "456-7890". The text has to begin with one character before the area code, or the wrong
    // digits are cut. A null phone gives null parts. There is no WHERE, so the update reaches all
    // rows of the table.
    run(db,
        QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ") + QuoteIdentifier(area)
            + QStringLiteral(" = substr(") + QuoteIdentifier(phone) + QStringLiteral(", 2, 3), ")
            + QuoteIdentifier(number) + QStringLiteral(" = substr(") + QuoteIdentifier(phone)
            + QStringLiteral(", -8)"),
        {}, label);
}

// Changes nulls alone, so texts already staged keep their value and the form reads an empty text
// in place of a null.
void emptyWhereNull(DBObj& db, const QString& table, const QString& column, const QString& label)
{
    run(db,
        QStringLiteral("UPDATE ") + QuoteIdentifier(table) + QStringLiteral(" SET ") + QuoteIdentifier(column)
            + QStringLiteral(" = '' WHERE ") + QuoteIdentifier(column) + QStringLiteral(" IS NULL"),
        {}, label);
}

// ---------------------------------------------------------------------------- W-3

const QStringList& kindBoxes()
{
    // One list for the W-3 print columns, for reading the boxes from W3 and for inserting them
    // into TempW3. As the same order is used on both sides, a box added here moves through all
    // three together.
    static const QStringList boxes = {
        QStringLiteral("941_CHKBX"),   QStringLiteral("MIL_CHKBX"),    QStringLiteral("943_CHKBX"),
        QStringLiteral("944_CHKBX"),   QStringLiteral("CT1_CHKBX"),    QStringLiteral("942_CHKBX"),
        QStringLiteral("MDGVT_CHKBX"), QStringLiteral("SICK_CHKBX"),   QStringLiteral("NONEAPPLY"),
        QStringLiteral("501cNonGovt"), QStringLiteral("StateNon501c"), QStringLiteral("State501c"),
        QStringLiteral("FederalGovt")};
    return boxes;
}

// The 42 columns of the W-3 print row, from W3 or TempW3 (SICKPAY from SICKPAYTX).
QList<SummedColumn> w3PrintColumns()
{
    QList<SummedColumn> columns = {{QStringLiteral("COMPFEDID"), QStringLiteral("COMPFEDID"), Sum::Group},
                                   {QStringLiteral("CTRL_NO"), QStringLiteral("CTRL_NO"), Sum::Group}};
    // The boxes are Group columns. When the filings of a payer are added up, two W3 rows that
    // differ in a single box therefore stay two print rows, each with its own totals.
    for (const QString& box : kindBoxes())
        columns.append({box, box, Sum::Group});
    columns.append({QStringLiteral("TOT_FORMS"), QStringLiteral("TOT_FORMS"), Sum::Count});
    for (const char* name : {"ESTAB_NUM", "E_FEDID", "E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ",
                             "OTHER_EIN"})
        columns.append({QString::fromLatin1(name), QString::fromLatin1(name), Sum::Group});
    for (const char* name : {"WAGES", "FEDTX_WH", "SS_WAGES", "SSTX_WH", "MED_WAGES", "MEDTX_WH", "SS_TIPS",
                             "ALLOC_TPS", "DEP_BENF", "NON_PLAN", "DEF_COMP"})
        columns.append({QString::fromLatin1(name), QString::fromLatin1(name), Sum::Amount});
    columns.append({QStringLiteral("SICKPAY"), QStringLiteral("SICKPAYTX"), Sum::Amount});
    for (const char* name : {"BOX13", "CONTACT_NAME", "EMAIL", "BOX15", "PHONE", "FAX"})
        columns.append({QString::fromLatin1(name), QString::fromLatin1(name), Sum::Group});
    return columns;
}

// One W-2's part in the W-3's state boxes.
struct W2StateLine {
    // Index 0 is the first state line of the W-2 and index 1 the second; the amounts under an
    // index belong to the state of that index.
    bool hasSsn = false;
    QString state[2];
    ExactAmountSum stateWages[2];
    ExactAmountSum stateTax[2];
    ExactAmountSum localWages[2];
    ExactAmountSum localTax[2];
};

// `sql` must select exactly the columns of stateLineColumns, in that order, since the cells are
// taken by position. An amount too large to read stops the staging with an Overflow.
QList<W2StateLine> readStateLines(DBObj& db, const QString& sql, const QVariantList& params)
{
    QList<W2StateLine> lines;
    for (const QVariantList& row : readRows(db, sql, params)) {
        W2StateLine line;
        line.hasSsn = !row.at(0).isNull();
        for (int n = 0; n < 2; ++n) {
            // Cell 0 is the SSN and each state line takes five cells, so the first line starts at
            // cell 1 and the second at cell 6.
            const int base = 1 + n * 5;
            line.state[n] = text(row.at(base));
            line.stateWages[n] = amountOf(row.at(base + 1));
            line.stateTax[n] = amountOf(row.at(base + 2));
            line.localWages[n] = amountOf(row.at(base + 3));
            line.localTax[n] = amountOf(row.at(base + 4));
        }
        lines.append(line);
    }
    return lines;
}

// readStateLines depends on this order: the SSN, then state, state wages, state tax, local wages
// and local tax for each of the two lines.
QString stateLineColumns()
{
    return QStringLiteral("EE_SSN, STATE_LN1, STWGS_LN1, STTX_LN1, LOCWG_LN1, LOCTX_LN1, "
                          "STATE_LN2, STWGS_LN2, STTX_LN2, LOCWG_LN2, LOCTX_LN2");
}

// The W-3 completion: empty texts for nulls, the chosen state's ID number and form
// count, state and local totals, telephone and fax parts. `w3Table` is the table whose
// EIN finds the payer's state ID (W3 or TempW3); `lines` are the W-2s it totals.
void completeW3(DBObj& db, qint64 payerKey, const QString& state, const QString& w3Table,
                const QList<W2StateLine>& lines)
{
    // The print row must already be in TempPrintW3. The updates in this function carry no WHERE,
    // so every row in the table gets the same state boxes.
    const QString table = QStringLiteral("TempPrintW3");
    const QList<std::pair<const char*, const char*>> nullColumns = {
        {"ADV_EIC", "Update ADV_EIC"},     {"HIRE_WAGE", "Update HIRE_WAGE"},
        {"SICKPAYTX", "Update SICKPAYTX"}, {"STATEWAGE", "Update STATEWAGE"},
        {"STATETAX", "Update STATETAX"},   {"LOCALWAGE", "Update LOCALWAGE"},
        {"LOCALTAX", "Update LOCALTAX"},   {"BOX13", "Update BOX13"},
        {"BOX15", "Update BOX15"},         {"STATE_2", "Update STATE_2"},
        {"STATE_LN2", "Update STATE_LN2"}};
    for (const auto& [column, label] : nullColumns)
        emptyWhereNull(db, table, QString::fromLatin1(column), QString::fromLatin1(label));

    // A blank state stands for all states. Blanks are trimmed for this test only; the comparisons
    // and the look-up below use the text as it was given.
    const bool stateChosen = !state.trimmed().isEmpty();
    QString stateCode;
    QString stateId;
    if (stateChosen) {
        const QString w3 = QuoteIdentifier(w3Table);
        // Looks up the payer's ID for the state through the EIN held in `w3Table`. If none is on
        // record, code and ID stay empty and are printed so, while the count and the totals are
        // still worked out.
        const QList<QVariantList> found =
            readRows(db,
                     QStringLiteral("SELECT StateID.State, StateID.StateID FROM StateID INNER JOIN ") + w3
                         + QStringLiteral(" ON StateID.Comp_ID = ") + w3 + QStringLiteral(".E_FEDID WHERE StateID.State = ? AND ")
                         + w3 + QStringLiteral(".COMPFEDID = ? LIMIT 1"),
                     {state, payerKey});
        if (!found.isEmpty()) {
            stateCode = text(found.first().at(0));
            stateId = text(found.first().at(1));
        }
        qint64 forms = 0;
        // Counts state lines rather than W-2s, and leaves out W-2s without an SSN. The amounts
        // further down have no such SSN test.
        for (const W2StateLine& line : lines) {
            if (!line.hasSsn)
                continue;
            for (int n = 0; n < 2; ++n) {
                if (sameText(line.state[n], state))
                    ++forms;
            }
        }
        // Runs only for a chosen state; without one, TOT_FORMS keeps the number that was staged
        // with the row.
        run(db, QStringLiteral("UPDATE TempPrintW3 SET TOT_FORMS = ?"), {forms},
            QStringLiteral("UPDATE TOTAL FORMS W3"));
    }

    ExactAmountSum stateWagesSum;
    ExactAmountSum stateTaxSum;
    ExactAmountSum localWagesSum;
    ExactAmountSum localTaxSum;
    for (const W2StateLine& line : lines) {
        for (int n = 0; n < 2; ++n) {
            // With a state chosen, a line counts only if it names that state. A W-2 with 100.00
            // for NY and 50.00 for NJ adds 50.00 when NJ is chosen and 150.00 when no state is.
            if (stateChosen && !sameText(line.state[n], state))
                continue;
            stateWagesSum = plus(stateWagesSum, line.stateWages[n]);
            stateTaxSum = plus(stateTaxSum, line.stateTax[n]);
            localWagesSum = plus(localWagesSum, line.localWages[n]);
            localTaxSum = plus(localTaxSum, line.localTax[n]);
        }
    }
    // Rounds the four sums after the last addition. The tests that follow work on these cents, so
    // a total that rounds to zero is treated as zero.
    const qint64 stateWages = centsOf(stateWagesSum);
    const qint64 stateTax = centsOf(stateTaxSum);
    const qint64 localWages = centsOf(localWagesSum);
    const qint64 localTax = centsOf(localTaxSum);

    // Without a state chosen box 15 shows the all-states mark "X" only where the state
    // totals span W-2s of more than one state: on the paper W-3 that mark says the W-2s
    // carry several states, so one state's totals, or W-2s that name none, leave it empty
    // (for one state the user chooses it, and its code and ID print).
    QStringList states;
    // Collects the different states, with blanks trimmed and case ignored: "NY" and "ny " are one
    // state and leave the box empty, while "NY" and "NJ" with positive wages give the "X".
    for (const W2StateLine& line : lines) {
        for (const QString& code : line.state) {
            if (!code.trimmed().isEmpty() && !states.contains(code.trimmed(), Qt::CaseInsensitive))
                states.append(code.trimmed());
        }
    }
    // `sets` and `values` grow side by side, since each placeholder takes the value at its own
    // position. Anything added to one needs its partner in the other.
    QStringList sets;
    QVariantList values;
    if (stateChosen) {
        sets << QStringLiteral("STATE_1 = ?") << QStringLiteral("STATE_LN1 = ?");
        values << stateCode << stateId;
    } else if (stateWages >= 0) {
        // Reached without a chosen state when the wages are not negative. With a negative wage
        // total the two columns are left out of the update and keep what they hold.
        sets << QStringLiteral("STATE_1 = ?") << QStringLiteral("STATE_LN1 = ?");
        values << (stateWages > 0 && states.size() > 1 ? QStringLiteral("X") : QString()) << QStringLiteral(" ");
    }
    sets << QStringLiteral("STATEWAGE = ?") << QStringLiteral("STATETAX = ?");
    // The wages decide for the tax as well: with state wages at zero or below, both boxes are
    // emptied, whatever the tax adds up to. The local pair below follows the same rule with the
    // local wages.
    values << (stateWages > 0 ? CentsText(stateWages) : QString())
           << (stateWages > 0 ? CentsText(stateTax) : QString());
    sets << QStringLiteral("LOCALWAGE = ?") << QStringLiteral("LOCALTAX = ?");
    values << (localWages > 0 ? CentsText(localWages) : QString())
           << (localWages > 0 ? CentsText(localTax) : QString());
    run(db, QStringLiteral("UPDATE TempPrintW3 SET ") + sets.join(QStringLiteral(", ")), values,
        QStringLiteral("UPDATE State Income W3"));

    splitPhone(db, table, QStringLiteral("PHONE"), QStringLiteral("AREAPHONE"), QStringLiteral("PHONENUMBER"),
               QStringLiteral("UPDATE Info W3"));
    splitPhone(db, table, QStringLiteral("FAX"), QStringLiteral("AREAFAX"), QStringLiteral("FAXNUMBER"),
               QStringLiteral("UPDATE Info W3"));
}

// Box 12 codes whose amounts make up the W-3's deferred compensation.
bool isDeferredCode(const QString& code)
{
    // The whole code has to match, case aside: "d" and "AA" count, while "A" or a code with a
    // blank around it does not. A null code arrives as an empty text and matches nothing.
    static const QStringList codes = {QStringLiteral("D"),  QStringLiteral("E"),  QStringLiteral("F"),
                                      QStringLiteral("G"),  QStringLiteral("H"),  QStringLiteral("S"),
                                      QStringLiteral("Y"),  QStringLiteral("AA"), QStringLiteral("BB"),
                                      QStringLiteral("EE")};
    return codes.contains(code, Qt::CaseInsensitive);
}

// A W-3 total as the W-3 keeps it: empty for zero, else two decimals.
QString w3Total(const ExactAmountSum& sum)
{
    const qint64 cents = centsOf(sum);
    return cents == 0 ? QString() : CentsText(cents);
}

// ---------------------------------------------------------------------- 1094-C

// Part I of the 1094-C: the filer and the designated government entity.
QStringList filerColumns1094C()
{
    return {QStringLiteral("FEDERALID"),    QStringLiteral("P_NAME"),         QStringLiteral("P_NAME2"),
            QStringLiteral("P_ADDRLN1"),    QStringLiteral("P_ADDRLN2"),      QStringLiteral("P_CITY"),
            QStringLiteral("P_STATE"),      QStringLiteral("P_POSTALCODE"),   QStringLiteral("P_CONTACT"),
            QStringLiteral("P_PHONE"),      QStringLiteral("GOV_TIN"),        QStringLiteral("GOV_NAME"),
            QStringLiteral("GOV_ADDR"),     QStringLiteral("GOV_CITY"),       QStringLiteral("GOV_STATE"),
            QStringLiteral("GOV_POSTALCODE"), QStringLiteral("GOV_CONTACT")};
}

// Parts II and III of the 1094-C.
QStringList boxColumns1094C()
{
    QStringList columns = {QStringLiteral("BOX19"),   QStringLiteral("BOX20"),   QStringLiteral("BOX21_YES"),
                           QStringLiteral("BOX21_NO"), QStringLiteral("BOX22_A"), QStringLiteral("BOX22_B"),
                           QStringLiteral("BOX22_C"), QStringLiteral("BOX22_D"), QStringLiteral("TITLE")};
    for (int line = 23; line <= 35; ++line) {
        const QString box = QStringLiteral("BOX") + QString::number(line);
        for (const char* ending : {"_YES", "_NO", "_B", "_C", "_D", "_E"})
            columns.append(box + QLatin1String(ending));
    }
    return columns;
}

// Part IV of the 1094-C: the other members of the aggregated group.
QStringList memberColumns1094C()
{
    QStringList columns;
    for (int line = 36; line <= 65; ++line) {
        const QString box = QStringLiteral("BOX") + QString::number(line);
        columns << box + QStringLiteral("_NAME") << box + QStringLiteral("_EIN");
    }
    return columns;
}

// Copies `columns` of the payer's [1094C] row with that correction mark (the first
// one kept) onto the print row; nothing when the payer has no such row.
void copyFrom1094C(DBObj& db, qint64 payerKey, bool corrected, const QStringList& columns)
{
    // The ifnull makes a null and an empty CORRECTED both count as not corrected. Ordering by
    // rowid makes "first" a fixed row when the payer has several.
    const QList<QVariantList> found =
        readRows(db,
                 QStringLiteral("SELECT ") + quotedList(columns)
                     + QStringLiteral(" FROM \"1094C\" WHERE COMPFEDID = ? AND ifnull(CORRECTED, '') = ? "
                                      "ORDER BY rowid LIMIT 1"),
                 {payerKey, corrected ? QStringLiteral("X") : QString()});
    // The print row then keeps the values it already has, which is how the corrected form falls
    // back on the payer's COMPANY data.
    if (found.isEmpty())
        return;
    QStringList sets;
    for (const QString& column : columns)
        sets.append(QuoteIdentifier(column) + QStringLiteral(" = ?"));
    // The column values come first and the payer key last, in the order of the placeholders: the
    // SET list, then the WHERE.
    QVariantList values = found.first();
    values.append(payerKey);
    run(db, QStringLiteral("UPDATE TempPrint1094C SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE COMPFEDID = ?"),
        values, QStringLiteral("Update TempPrint1094C"));
}

// Two lines of a name or address as one: the second only when it holds something.
QString joinedLines(const QString& first, const QString& second)
{
    // Blanks are trimmed for the tests, not in the result. "Acme" and "" give "Acme", "" and
    // "Suite 2" give "Suite 2", and "Acme" and "Suite 2" give "Acme Suite 2".
    const QString tail = second.trimmed();
    if (tail.isEmpty())
        return first;
    if (first.trimmed().isEmpty())
        return second;
    return first + QLatin1Char(' ') + second;
}

bool stage1094B(DBObj& db, std::optional<qint64> payerKey)
{
    return unitOfWork(db, [&] {
        run(db, QStringLiteral("DELETE FROM TempPrint1094B"), {}, QStringLiteral("Clear off TempPrint1094B"));
        // Without a payer the emptied table is the result: the delete is committed and the answer
        // is true. A payer with nothing in Print1095B ends the same way, as the join finds no
        // rows.
        if (!payerKey)
            return;
        // Used in the SELECT list and in the GROUP BY alike, so the two cannot drift apart when a
        // column is added.
        const QString company = QStringLiteral(
            "COMPANY.COMPANYID, COMPANY.COMP_ID, COMPANY.NAME, COMPANY.NAME2, COMPANY.ADDRESS1, COMPANY.ADDRESS2, "
            "COMPANY.CITY, COMPANY.STATE, COMPANY.ZIP, COMPANY.CONTACTNAME, COMPANY.TELEPHONE");
        // The grouping also takes in ID_CLIENT, CORRECTED and FINISHED of the staged returns, so
        // rows that differ in one of these become separate print rows, each counting its own
        // returns in totCount.
        run(db,
            QStringLiteral("INSERT INTO TempPrint1094B (COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, "
                           "P_CITY, P_STATE, P_POSTALCODE, P_CONTACT, P_PHONE, totCount) SELECT ")
                + company
                + QStringLiteral(", Count(*) FROM COMPANY INNER JOIN Print1095B ON COMPANY.COMPANYID = "
                                 "Print1095B.COMPFEDID WHERE Print1095B.COMPFEDID = ? GROUP BY ")
                + company
                + QStringLiteral(", Print1095B.ID_CLIENT, Print1095B.CORRECTED, Print1095B.COMPFEDID, "
                                 "Print1095B.FINISHED"),
            {*payerKey}, QStringLiteral("Insert TempPrint1094B"));
    });
}

// The count row of the 1094-C: the payer's finished first returns in Print1095C with
// that correction mark.
qint64 count1095C(DBObj& db, qint64 payerKey, bool corrected)
{
    // A null correction mark counts as none, as in copyFrom1094C. Both builders of the 1094-C
    // treat a count of zero as nothing to print.
    const QList<QVariantList> found = readRows(
        db,
        QStringLiteral("SELECT Count(*) FROM COMPANY INNER JOIN Print1095C ON COMPANY.COMPANYID = Print1095C.COMPFEDID "
                       "WHERE Print1095C.COMPFEDID = ? AND Print1095C.FINISHED <> 0 AND Print1095C.ID_CLIENT = '1' "
                       "AND ifnull(Print1095C.CORRECTED, '') = ?"),
        {payerKey, corrected ? QStringLiteral("X") : QString()});
    return found.isEmpty() ? 0 : found.first().at(0).toLongLong();
}

// The form-type columns of [1096] that a chosen form type of the print screen tests.
const QStringList& markedForms1096()
{
    // 1099H is not in this list although columns1096 copies its column, so choosing that form adds
    // no test on a form column.
    static const QStringList forms = {
        QStringLiteral("W2G"),     QStringLiteral("1098"),    QStringLiteral("1098E"),   QStringLiteral("1098T"),
        QStringLiteral("1099A"),   QStringLiteral("1099B"),   QStringLiteral("1099C"),   QStringLiteral("1099CAP"),
        QStringLiteral("1099DIV"), QStringLiteral("1099G"),   QStringLiteral("1099INT"), QStringLiteral("1099LTC"),
        QStringLiteral("1099MISC"), QStringLiteral("1099MSA"), QStringLiteral("1099OID"), QStringLiteral("1099PATR"),
        QStringLiteral("1099Q"),   QStringLiteral("1099R"),   QStringLiteral("1099S"),   QStringLiteral("3921"),
        QStringLiteral("3922"),    QStringLiteral("5498"),    QStringLiteral("5498ESA"), QStringLiteral("5498MSA")};
    return forms;
}

// The form marks, the payer's lines and CHKFINAL are Group columns, so when filings are added up
// only rows that agree in all of them are merged; totCount, FEDTAX and TotalAmt are summed.
QList<SummedColumn> columns1096()
{
    QList<SummedColumn> columns;
    for (const char* name : {"COMPFEDID", "FEDERALID", "P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ",
                             "P_CONTACT", "P_PHONE", "P_FAX", "P_EMAIL", "P_SSN"})
        columns.append({QString::fromLatin1(name), QString::fromLatin1(name), Sum::Group});
    columns.append({QStringLiteral("totCount"), QStringLiteral("totCount"), Sum::Count});
    columns.append({QStringLiteral("FEDTAX"), QStringLiteral("FEDTAX"), Sum::Amount});
    columns.append({QStringLiteral("TotalAmt"), QStringLiteral("TotalAmt"), Sum::Amount});
    columns.append({QStringLiteral("CHKFINAL"), QStringLiteral("CHKFINAL"), Sum::Group});
    for (const char* name : {"W2G", "1098", "1098E", "1098T", "1099A", "1099B", "1099C", "1099CAP", "1099DIV",
                             "1099G", "1099H", "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR",
                             "1099Q", "1099R", "1099S", "3921", "3922", "5498", "5498ESA", "5498MSA"})
        columns.append({QString::fromLatin1(name), QString::fromLatin1(name), Sum::Group});
    return columns;
}

} // namespace

// ------------------------------------------------------------------- amounts

QString PlainAmount(qint64 cents)
{
    const bool negative = cents < 0;
    // The sign is taken off in unsigned arithmetic, since the smallest qint64 has no positive
    // counterpart and negating it directly would overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    QString result = QString::number(magnitude / 100);
    const quint64 hundredths = magnitude % 100;
    // Writes no more decimals than the amount needs: 1200 gives "12", 1250 gives "12.5" and 1205
    // gives "12.05". For 1205 the remainder 5 first adds ".0" and then "5". A value of -50 gives
    // "-0.5".
    if (hundredths != 0) {
        result += QLatin1Char('.') + QString::number(hundredths / 10);
        if (hundredths % 10 != 0)
            result += QString::number(hundredths % 10);
    }
    return negative ? QLatin1Char('-') + result : result;
}

namespace {

// ---------------------------------------------------------------------- W-3

bool StageTempPrintW3With(DBObj& db, std::optional<qint64> payerKey, const QString& filingMethod,
                      const QString& state)
{
    if (!payerKey)
        return false;
    return unitOfWork(db, [&] {
        const QList<SummedColumn> columns = w3PrintColumns();
        // For all filings the payer's W3 rows are added up per group. For a single filing method
        // its rows are copied as stored.
        const bool all = filingMethod == kFilingAll;
        QString sql = QStringLiteral("SELECT ") + selectList(columns) + QStringLiteral(" FROM W3 WHERE COMPFEDID = ?");
        QVariantList params = {*payerKey};
        if (!all) {
            sql += QStringLiteral(" AND FILING = ?");
            params.append(filingMethod);
        }
        // Appends without clearing TempPrintW3 first. Rows left from an earlier run would stay,
        // and the updates of completeW3 would change them as well, so the table has to be empty
        // before this call.
        appendRows(db, QStringLiteral("TempPrintW3"), columns, readRows(db, sql + QStringLiteral(" ORDER BY rowid"), params),
                   all, QStringLiteral("Create TempPrintW3"));
        // The state boxes are totalled from the payer's W-2s marked YEAR 'X', whichever filing
        // method was chosen, as the method narrows only the W3 rows.
        const QList<W2StateLine> lines = readStateLines(
            db, QStringLiteral("SELECT ") + stateLineColumns() + QStringLiteral(" FROM W2 WHERE COMPFEDID = ? AND YEAR = 'X'"),
            {*payerKey});
        completeW3(db, *payerKey, state, QStringLiteral("W3"), lines);
    });
}

// Makes the W-3 from the W-2s staged in PrintW2 instead of the stored totals. The rows are summed
// into TempW3, copied from there to TempPrintW3 and completed by completeW3, all in one unit of
// work.
bool BuildTempW3FromPrintW2With(DBObj& db, std::optional<qint64> payerKey, const QString& state)
{
    if (!payerKey)
        return false;
    return unitOfWork(db, [&] {
        run(db, QStringLiteral("DELETE FROM TempW3"), {}, QStringLiteral("Delete TempW3"));

        // Deferred compensation: each box 12 line counts when its own code is listed.
        ExactAmountSum deferred;
        const QList<QVariantList> box12 = readRows(
            db, QStringLiteral("SELECT BX13_COD1, BX13_AMT1, BX13_COD2, BOX13_LN2, BX13_COD3, BOX13_LN3, "
                               "BX13_COD4, BOX13_LN4 FROM PrintW2"));
        for (const QVariantList& row : box12) {
            // The row holds four pairs of code and amount: pair n has its code in cell 2n and its
            // amount in cell 2n + 1, so the third code is cell 4. Amounts under an unlisted code
            // are not even read.
            for (int n = 0; n < 4; ++n) {
                if (isDeferredCode(text(row.at(2 * n))))
                    deferred = plus(deferred, amountOf(row.at(2 * n + 1)));
            }
        }

        emptyWhereNull(db, QStringLiteral("PrintW2"), QStringLiteral("VOID"), QStringLiteral("UPDATE W2 NULL"));

        // One totals row per set of W-2s that agree on the employer lines.
        const QList<SummedColumn> columns = {
            {QStringLiteral("COMPFEDID"), QStringLiteral("PrintW2.COMPFEDID"), Sum::Group},
            {QStringLiteral("E_FEDID"), QStringLiteral("COMPANY.COMP_ID"), Sum::Group},
            {QStringLiteral("E_NAME"), QStringLiteral("PrintW2.E_NAME"), Sum::Group},
            {QStringLiteral("E_NAME2"), QStringLiteral("PrintW2.E_NAME2"), Sum::Group},
            {QStringLiteral("E_ADDRLN1"), QStringLiteral("PrintW2.E_ADDRLN1"), Sum::Group},
            {QStringLiteral("E_ADDRLN2"), QStringLiteral("PrintW2.E_ADDRLN2"), Sum::Group},
            {QStringLiteral("E_CSZ"), QStringLiteral("PrintW2.E_CSZ"), Sum::Group},
            {QStringLiteral("PHONE"), QStringLiteral("COMPANY.TELEPHONE"), Sum::Group},
            {QStringLiteral("FAX"), QStringLiteral("COMPANY.FAX"), Sum::Group},
            {QStringLiteral("ESTAB_NUM"), QStringLiteral("COMPANY.OFFICECODE"), Sum::Group},
            {QStringLiteral("CONTACT_NAME"), QStringLiteral("COMPANY.CONTACTNAME"), Sum::Group},
            {QStringLiteral("EMAIL"), QStringLiteral("COMPANY.EMAIL"), Sum::Group},
            {QStringLiteral("TOT_FORMS"), QStringLiteral("PrintW2.WAGES"), Sum::Count},
            {QStringLiteral("WAGES"), QStringLiteral("PrintW2.WAGES"), Sum::Amount},
            {QStringLiteral("FEDTX_WH"), QStringLiteral("PrintW2.FEDTX_WH"), Sum::Amount},
            {QStringLiteral("SS_WAGES"), QStringLiteral("PrintW2.SS_WAGES"), Sum::Amount},
            {QStringLiteral("SSTX_WH"), QStringLiteral("PrintW2.SSTX_WH"), Sum::Amount},
            {QStringLiteral("MED_WAGES"), QStringLiteral("PrintW2.MED_WAGES"), Sum::Amount},
            {QStringLiteral("MEDTX_WH"), QStringLiteral("PrintW2.MEDTX_WH"), Sum::Amount},
            {QStringLiteral("SS_TIPS"), QStringLiteral("PrintW2.SS_TIPS"), Sum::Amount},
            {QStringLiteral("DEP_BENF"), QStringLiteral("PrintW2.DEP_BENF"), Sum::Amount},
            {QStringLiteral("ALLOC_TPS"), QStringLiteral("PrintW2.ALLOC_TIPS"), Sum::Amount},
            {QStringLiteral("NON_PLAN"), QStringLiteral("PrintW2.NON_AMT"), Sum::Amount},
        };
        // These entries go into the SQL as they stand, because they are dotted names and
        // expressions. The count column selects a test that gives 1 for a W-2 with wages on record
        // and 0 for one without, in place of the wages themselves.
        QStringList sources;
        for (const SummedColumn& column : columns) {
            // The e-mail address of a payer without one is the empty text.
            sources.append(column.target == QLatin1String("EMAIL") ? QStringLiteral("ifnull(COMPANY.EMAIL, '')")
                           : column.sum == Sum::Count                ? QStringLiteral("PrintW2.WAGES IS NOT NULL")
                                                                     : column.source);
        }
        QList<QVariantList> rows = readRows(
            db,
            QStringLiteral("SELECT ") + sources.join(QStringLiteral(", "))
                + QStringLiteral(" FROM COMPANY INNER JOIN PrintW2 ON COMPANY.COMPANYID = PrintW2.COMPFEDID "
                                 "WHERE PrintW2.COMPFEDID = ? ORDER BY PrintW2.rowid"),
            {*payerKey});

        // The grouping is done here and not by appendRows, as the rules differ: the count adds up
        // tests, and a null amount counts as zero instead of leaving the sum null.
        QList<int> grouped;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).sum == Sum::Group)
                grouped.append(i);
        }
        QList<QString> order;
        QHash<QString, QVariantList> groups;
        for (const QVariantList& row : rows) {
            const QString key = groupKey(row, grouped);
            if (!groups.contains(key)) {
                order.append(key);
                QVariantList first = row;
                // A new group starts with zeros in its summed cells and then goes through the
                // additions below with the same row, so the first row is counted once and by the
                // same code as the rest.
                for (int i = 0; i < columns.size(); ++i) {
                    if (columns.at(i).sum == Sum::Count)
                        first[i] = QVariant(qint64(0));
                    else if (columns.at(i).sum == Sum::Amount)
                        first[i] = QVariant::fromValue(ExactAmountSum());
                }
                groups.insert(key, first);
            }
            QVariantList& sums = groups[key];
            for (int i = 0; i < columns.size(); ++i) {
                // Three staged W-2s of which one has null wages give 1 + 1 + 0, so TOT_FORMS
                // becomes 2.
                if (columns.at(i).sum == Sum::Count)
                    sums[i] = sums.at(i).toLongLong() + (row.at(i).toLongLong() != 0 ? 1 : 0);
                else if (columns.at(i).sum == Sum::Amount)
                    sums[i] = QVariant::fromValue(plus(sumIn(sums.at(i)), amountOf(row.at(i))));
            }
        }

        // The W-2s do not say which kind of payer and employer applies, so those boxes come from
        // one stored W3 row: one with FILING 'P' if there is one, otherwise the first by rowid.
        const QList<QVariantList> kinds = readRows(
            db,
            QStringLiteral("SELECT ") + quotedList(kindBoxes())
                + QStringLiteral(" FROM W3 WHERE COMPFEDID = ? ORDER BY (FILING = 'P') DESC, rowid LIMIT 1"),
            {*payerKey});

        QStringList targets;
        for (const SummedColumn& column : columns)
            targets.append(column.target);
        // These eight names follow the order of the values added in the loop below: the deferred
        // compensation, then seven empty texts. The two lists have to be changed together.
        targets << QStringLiteral("DEF_COMP") << QStringLiteral("ADV_EIC") << QStringLiteral("HIRE_WAGE")
                << QStringLiteral("SICKPAYTX") << QStringLiteral("STATEWAGE") << QStringLiteral("STATETAX")
                << QStringLiteral("LOCALWAGE") << QStringLiteral("LOCALTAX");
        // Without a stored W3 row the box columns are left out of the insert altogether. The same
        // test guards the values below, which keeps names and values equal in number.
        if (!kinds.isEmpty())
            targets += kindBoxes();
        for (const QString& key : order) {
            QVariantList values = groups.value(key);
            // Turns the exact sums into the text that W-3 columns hold. A group whose amounts were
            // all null has a sum of zero and so gets an empty text, not a null.
            for (int i = 0; i < columns.size(); ++i) {
                if (columns.at(i).sum == Sum::Amount)
                    values[i] = w3Total(sumIn(values.at(i)));
            }
            values << w3Total(deferred) << QString() << QString() << QString() << QString() << QString()
                   << QString() << QString();
            if (!kinds.isEmpty())
                values += kinds.first();
            insertRow(db, QStringLiteral("TempW3"), targets, values, QStringLiteral("Insert TempW3"));
        }

        QList<SummedColumn> printColumns = w3PrintColumns();
        // Copies TempW3 without a WHERE, which is right because this unit of work emptied the
        // table and filled it with this payer's groups alone.
        run(db,
            QStringLiteral("INSERT INTO TempPrintW3 (")
                + quotedList([&] {
                      QStringList names;
                      for (const SummedColumn& column : printColumns)
                          names.append(column.target);
                      return names;
                  }())
                + QStringLiteral(") SELECT ") + selectList(printColumns) + QStringLiteral(" FROM TempW3"),
            {}, QStringLiteral("Create TempPrintW3"));

        // The staged W-2s supply the state lines too, so the state boxes cover the same W-2s as
        // the totals above. PrintW2 is not tested for YEAR here.
        const QList<W2StateLine> lines = readStateLines(
            db, QStringLiteral("SELECT ") + stateLineColumns() + QStringLiteral(" FROM PrintW2 WHERE COMPFEDID = ?"),
            {*payerKey});
        // Names TempW3 as the place to find the EIN; it was filled there from COMPANY.COMP_ID, so
        // the state ID is looked up even for a payer without a stored W3 row.
        completeW3(db, *payerKey, state, QStringLiteral("TempW3"), lines);
    });
}

// --------------------------------------------------------------------- W-3C

bool StageTempPrintW3CWith(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey,
                       const QString& correctedYear, const QString& state)
{
    if (!payerKey)
        return false;
    const bool stateChosen = !state.trimmed().isEmpty();
    const bool kept = unitOfWork(db, [&] {
        // Copies the stored W-3C of the payer and the corrected year into the print table. A
        // failure is reported through the result here, so it is turned into the exception that
        // undoes the work.
        if (CopyRowsByName(db, QStringLiteral("W3C"), QStringLiteral("TempPrintW3C"),
                           QStringLiteral("COMPFEDID = ? AND YR_CORR = ?"), {*payerKey, correctedYear},
                           QStringLiteral("Create TempPrintW3C"))
            != 0)
            throw failure(db);
        // The order carries meaning: from index 4 on, the columns come in pairs of reported and
        // corrected amount, in the order state wages, state tax, local wages, local tax. The loop
        // that writes the totals finds its columns by that position.
        const QStringList stateColumns = {
            QStringLiteral("E_STATE"),   QStringLiteral("E_ID_LN1"), QStringLiteral("INCOR_E_STATE"),
            QStringLiteral("INCOR_STATE_ID"), QStringLiteral("STWGS_LN1"), QStringLiteral("CORR_STWG"),
            QStringLiteral("STTX_LN1"),  QStringLiteral("CORR_STTX"), QStringLiteral("LOCWG_LN1"),
            QStringLiteral("CORR_LCWG"), QStringLiteral("LOCTX_LN1"), QStringLiteral("CORR_LCTX")};
        QStringList clears;
        for (const QString& column : stateColumns)
            clears.append(QuoteIdentifier(column) + QStringLiteral(" = ''"));
        run(db, QStringLiteral("UPDATE TempPrintW3C SET ") + clears.join(QStringLiteral(", ")), {},
            QStringLiteral("UPDATE State Income W3C"));

        // The state code and employer state IDs as the payer's W-2Cs carry them, any year.
        QString stateCode;
        QList<QVariantList> found = readRows(
            db, QStringLiteral("SELECT STATE1 FROM W2C WHERE STATE1 = ? AND COMPFEDID = ? LIMIT 1"), {state, *payerKey});
        if (!found.isEmpty())
            stateCode = text(found.first().at(0));
        // The second state line is asked only when the first gave no code. If no W-2C of the payer
        // names the state, the code stays empty.
        if (stateCode.isEmpty()) {
            found = readRows(db, QStringLiteral("SELECT STATE2 FROM W2C WHERE STATE2 = ? AND COMPFEDID = ? LIMIT 1"),
                             {state, *payerKey});
            if (!found.isEmpty())
                stateCode = text(found.first().at(0));
        }
        QString reportedId;
        QString correctId;
        found = readRows(db,
                         QStringLiteral("SELECT STATE_LN1, CORR_STATE_LN1 FROM W2C WHERE STATE1 = ? AND COMPFEDID = ? LIMIT 1"),
                         {state, *payerKey});
        if (!found.isEmpty()) {
            reportedId = text(found.first().at(0));
            correctId = text(found.first().at(1));
        }
        // Without a corrected ID on the first state line, the second line is tried. A row found
        // there replaces both IDs, even a reported one already found, so the two stay a pair from
        // the same line of one W-2C.
        if (correctId.isEmpty()) {
            found = readRows(
                db, QStringLiteral("SELECT STATE_LN2, CORR_STATE_LN2 FROM W2C WHERE STATE2 = ? AND COMPFEDID = ? LIMIT 1"),
                {state, *payerKey});
            if (!found.isEmpty()) {
                reportedId = text(found.first().at(0));
                correctId = text(found.first().at(1));
            }
        }

        // Count and amounts over the complete W-2Cs of the year.
        const QList<QVariantList> rows = readRows(
            db,
            QStringLiteral("SELECT EE_SSN, STATE1, STWG1, CORR_STWG1, STTX1, CORR_STTX1, LCWG1, CORR_LCWG1, LCTX1, "
                           "CORR_LCTX1, STATE2, STWG2, CORR_STWG2, STTX2, CORR_STTX2, LCWG2, CORR_LCWG2, LCTX2, "
                           "CORR_LCTX2 FROM W2C WHERE COMPFEDID = ? AND YR_CORR = ? AND YEAR = 'X'"),
            {*payerKey, correctedYear});
        // The eight sums alternate like the selected columns: even places hold reported amounts
        // and odd places corrected ones, for state wages, state tax, local wages and local tax in
        // turn.
        qint64 forms = 0;
        ExactAmountSum totals[8];
        for (const QVariantList& row : rows) {
            const bool hasSsn = !row.at(0).isNull();
            // Without a state a W-2C counts once. With one, the count moves into the loop over the
            // state lines and goes up per matching line. In both cases a W-2C without an SSN is
            // not counted, though its amounts are added.
            if (!stateChosen && hasSsn)
                ++forms;
            for (int n = 0; n < 2; ++n) {
                // A state line takes nine cells, the state and eight amounts, so the lines start
                // at cells 1 and 10 after the SSN in cell 0.
                const int base = 1 + n * 9;
                const bool match = sameText(text(row.at(base)), state);
                if (stateChosen && !match)
                    continue;
                if (stateChosen && hasSsn)
                    ++forms;
                for (int k = 0; k < 8; ++k)
                    totals[k] = plus(totals[k], amountOf(row.at(base + 1 + k)));
            }
        }
        run(db, QStringLiteral("UPDATE TempPrintW3C SET FORMCOUNT = ?"), {forms},
            QStringLiteral("UPDATE TOTAL FORMS W3C"));

        QStringList sets = {QStringLiteral("E_STATE = ?"), QStringLiteral("E_ID_LN1 = ?"),
                            QStringLiteral("INCOR_E_STATE = ?"), QStringLiteral("INCOR_STATE_ID = ?")};
        // E_STATE takes the code as the W-2Cs spell it and is empty if none carries it, while
        // INCOR_E_STATE takes the state text as it was passed in.
        QVariantList values = {stateCode, reportedId, state, correctId};
        for (int pair = 0; pair < 4; ++pair) {
            const qint64 reported = centsOf(totals[2 * pair]);
            const qint64 correct = centsOf(totals[2 * pair + 1]);
            // A pair is blank only if both sides are zero. Wages corrected from 500.00 to nothing
            // still print both amounts, so the correction to zero can be seen. Pair 1 reads totals
            // 2 and 3 and writes columns 6 and 7, STTX_LN1 and CORR_STTX.
            const bool blank = reported == 0 && correct == 0;
            sets << QuoteIdentifier(stateColumns.at(4 + 2 * pair)) + QStringLiteral(" = ?")
                 << QuoteIdentifier(stateColumns.at(5 + 2 * pair)) + QStringLiteral(" = ?");
            values << (blank ? QString() : CentsText(reported)) << (blank ? QString() : CentsText(correct));
        }
        run(db, QStringLiteral("UPDATE TempPrintW3C SET ") + sets.join(QStringLiteral(", ")), values,
            QStringLiteral("UPDATE State Income W3C"));
    });
    // The message waits until the work is committed, so no open transaction hangs on the user's
    // answer, and a failed staging does not announce a state.
    if (kept && stateChosen)
        prompter.msgBox(QStringLiteral("you are viewing/printing ") + state + QStringLiteral(" state of W-3C."), 64,
                        QStringLiteral("W-3C"));
    return kept;
}

// ------------------------------------------------------------------ 1094-B/C

bool StageTempPrint1094CWith(DBObj& db, std::optional<qint64> payerKey, bool corrected)
{
    return unitOfWork(db, [&] {
        run(db, QStringLiteral("DELETE FROM TempPrint1094C"), {}, QStringLiteral("Clear off TempPrint1094C"));
        if (!payerKey)
            return;
        // The count and the filer part come from records without a correction mark; `corrected`
        // decides only which 1094C row supplies Parts II to IV.
        const qint64 count = count1095C(db, *payerKey, false);
        // Nothing to transmit is a success: the cleared table is committed and the answer is true,
        // so a caller can tell it from a failure only by looking for a row.
        if (count == 0)
            return;
        // The row has to exist before the copies below, which are updates by COMPFEDID and would
        // otherwise change nothing.
        run(db, QStringLiteral("INSERT INTO TempPrint1094C (COMPFEDID, TOTAL1095C) VALUES (?, ?)"), {*payerKey, count},
            QStringLiteral("Insert TempPrint1094c"));
        copyFrom1094C(db, *payerKey, false, filerColumns1094C());
        copyFrom1094C(db, *payerKey, corrected, boxColumns1094C());
        copyFrom1094C(db, *payerKey, corrected, memberColumns1094C());
    });
}

bool StageTempPrint1094CCorrectedWith(DBObj& db, std::optional<qint64> payerKey,
                                  const std::function<void(const QString&)>& status)
{
    const bool kept = unitOfWork(db, [&] {
        run(db, QStringLiteral("DELETE FROM TempPrint1094C"), {}, QStringLiteral("Delete TempPrint1094C"));
        if (!payerKey)
            return;
        const qint64 count = count1095C(db, *payerKey, true);
        if (count == 0)
            return;
        const QList<QVariantList> payer = readRows(
            db,
            QStringLiteral("SELECT COMP_ID, NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, CONTACTNAME, TELEPHONE "
                           "FROM COMPANY WHERE COMPANYID = ? LIMIT 1"),
            {*payerKey});
        // A payer missing from COMPANY leaves the table empty and still gives true, like a count
        // of zero.
        if (payer.isEmpty())
            return;
        const QVariantList& p = payer.first();
        // Starts the row with the payer's COMPANY data. The two name lines are joined into P_NAME
        // and the two address lines into P_ADDRLN1, which is why the second columns are written
        // empty.
        insertRow(db, QStringLiteral("TempPrint1094C"),
                  {QStringLiteral("COMPFEDID"), QStringLiteral("FEDERALID"), QStringLiteral("P_NAME"),
                   QStringLiteral("P_NAME2"), QStringLiteral("P_ADDRLN1"), QStringLiteral("P_ADDRLN2"),
                   QStringLiteral("P_CITY"), QStringLiteral("P_STATE"), QStringLiteral("P_POSTALCODE"),
                   QStringLiteral("P_CONTACT"), QStringLiteral("P_PHONE"), QStringLiteral("GOV_CITY"),
                   QStringLiteral("GOV_STATE"), QStringLiteral("GOV_POSTALCODE"), QStringLiteral("TOTAL1095C"),
                   QStringLiteral("CORRECTED")},
                  {*payerKey, p.at(0), joinedLines(text(p.at(1)), text(p.at(2))), QString(),
                   joinedLines(text(p.at(3)), text(p.at(4))), QString(), p.at(5), p.at(6), p.at(7), p.at(8), p.at(9),
                   QString(), QString(), QString(), count, QStringLiteral("X")},
                  QStringLiteral("Insert TempPrint1094C"));
        // Overwrites the COMPANY data with the filer part of the payer's corrected 1094C row;
        // without such a row the copy does nothing and the COMPANY data prints.
        copyFrom1094C(db, *payerKey, true, filerColumns1094C());
        copyFrom1094C(db, *payerKey, true, boxColumns1094C());
        copyFrom1094C(db, *payerKey, true, memberColumns1094C());
    });
    // Called once the unit of work has ended, whether it was kept or not, so the status text is
    // cleared after a failure too. An empty function is allowed.
    if (status)
        status(QString());
    return kept;
}

// ---------------------------------------------------------------------- 1096

bool StageTempPrint1096With(DBObj& db, std::optional<qint64> payerKey, const QString& filingMethod,
                        const QString& formKey)
{
    if (!payerKey)
        return false;
    return unitOfWork(db, [&] {
        const QList<SummedColumn> columns = columns1096();
        const bool all = filingMethod == kFilingAll;
        // The filing condition is joined in as SQL text, and the payer key is the only value
        // bound, so Filing1096Condition must give a text without placeholders.
        QString sql = QStringLiteral("SELECT ") + selectList(columns) + QStringLiteral(" FROM [1096] WHERE COMPFEDID = ? AND ")
                      + Filing1096Condition(formKey, filingMethod);
        const QVariantList params = {*payerKey};
        // A listed form narrows the rows to those marked 'X' in that form's column. For other keys
        // indexOf gives -1 and the filing condition alone decides.
        const qsizetype form = markedForms1096().indexOf(formKey);
        if (form >= 0)
            sql += QStringLiteral(" AND ") + QuoteIdentifier(markedForms1096().at(form)) + QStringLiteral(" = 'X'");
        // As with the W-3, rows are added up only for all filings, and they are appended to
        // whatever the table holds; the phone and fax updates below then run over the whole table.
        appendRows(db, QStringLiteral("TempPrint1096"), columns, readRows(db, sql + QStringLiteral(" ORDER BY rowid"), params),
                   all, QStringLiteral("Create TempPrint1096"));
        splitPhone(db, QStringLiteral("TempPrint1096"), QStringLiteral("P_PHONE"), QStringLiteral("P_AREAPHONE"),
                   QStringLiteral("P_PHONENUMBER"), QStringLiteral("UPDATE Info 1096"));
        splitPhone(db, QStringLiteral("TempPrint1096"), QStringLiteral("P_FAX"), QStringLiteral("P_AREAFAX"),
                   QStringLiteral("P_FAXNUMBER"), QStringLiteral("UPDATE Info 1096"));
    });
}

// A key of zero or below means that no payer is chosen. The builders answer that differently: W-3,
// W-3C and 1096 return false and touch nothing, while the 1094 forms clear their table and return
// true.
std::optional<qint64> chosenPayer(const PrintContext& context)
{
    return context.payerKey > 0 ? std::optional<qint64>(context.payerKey) : std::nullopt;
}

} // namespace

bool StageTempPrintW3(DBObj& db, const PrintContext& context)
{
    return StageTempPrintW3With(db, chosenPayer(context), context.filingMethod, context.w3State);
}

// PrintW2 must be staged before this call, as the totals and the state boxes are read from it.
bool BuildTempW3FromPrintW2(DBObj& db, const PrintContext& context)
{
    return BuildTempW3FromPrintW2With(db, chosenPayer(context), context.w3State);
}

bool StageTempPrintW3C(DBObj& db, Prompter& prompter, const PrintContext& context)
{
    return StageTempPrintW3CWith(db, prompter, chosenPayer(context), context.w3cYear, context.w3cState);
}

bool StageTempPrint1094B(DBObj& db, const PrintContext& context)
{
    return stage1094B(db, chosenPayer(context));
}

// Does the same staging as StageTempPrint1094B into the same table, so a call to either replaces
// the result of the other.
bool StageTempPrint1094B2(DBObj& db, const PrintContext& context)
{
    return stage1094B(db, chosenPayer(context));
}

bool StageTempPrint1094C(DBObj& db, const PrintContext& context)
{
    return StageTempPrint1094CWith(db, chosenPayer(context), context.corrected);
}

bool StageTempPrint1094CCorrected(DBObj& db, const PrintContext& context,
                                  const std::function<void(const QString&)>& status)
{
    return StageTempPrint1094CCorrectedWith(db, chosenPayer(context), status);
}

bool StageTempPrint1096(DBObj& db, const PrintContext& context)
{
    return StageTempPrint1096With(db, chosenPayer(context), context.filingMethod, context.formKey);
}

namespace {

// One statement turning `from` into `to` in the columns of every staged row.
bool convertPrintRows(DBObj& db, const QString& table, const QStringList& columns, const QString& from,
                      const QString& to, const QString& label)
{
    QStringList assignments;
    QVariantList params;
    for (const QString& column : columns) {
        // The ifnull turns a null text into an empty one, as replace would hand the null back. The
        // column name is written unquoted, so the lists passed in must hold plain names that start
        // with a letter.
        assignments << column + QStringLiteral(" = replace(ifnull(") + column + QStringLiteral(", ''), ?, ?)");
        // Every column has two placeholders of its own, so the pair is added once per column: six
        // columns bind twelve values.
        params << from << to;
    }
    return db.Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments.join(QStringLiteral(", ")),
                      params, label)
           == 0;
}

const QStringList& payerColumns1096()
{
    static const QStringList columns = {"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ", "P_CONTACT"};
    return columns;
}

const QStringList& employerColumnsW3()
{
    static const QStringList columns = {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2", "E_CSZ", "CONTACT_NAME"};
    return columns;
}

// The W-3C table names its contact column CONTACT, not CONTACT_NAME as the W-3 does, and its two
// description lines are converted as well.
const QStringList& employerColumnsW3C()
{
    static const QStringList columns = {"E_NAME", "E_NAME2", "E_ADDRLN1", "E_ADDRLN2",
                                        "E_CSZ",  "CONTACT", "DESC1",     "DESC2"};
    return columns;
}

} // namespace

// Works on all rows of TempPrint1096, so it has to run after the staging. Running it twice changes
// nothing more, as no double quotes are left in these columns.
bool UnquotePrint1096(DBObj& db)
{
    return convertPrintRows(db, QStringLiteral("TempPrint1096"), payerColumns1096(), QStringLiteral("\""),
                            QStringLiteral("'"), QStringLiteral("Unquote TempPrint1096"));
}

// Takes the text back to the stored form: O"Brien becomes O'Brien through UnquotePrint1096 and
// O"Brien again here. It is not an exact undo, since a text that held both marks comes back with
// double quotes in both places.
bool QuotePrint1096(DBObj& db)
{
    return convertPrintRows(db, QStringLiteral("TempPrint1096"), payerColumns1096(), QStringLiteral("'"),
                            QStringLiteral("\""), QStringLiteral("Quote TempPrint1096"));
}

bool UnquotePrintW3(DBObj& db)
{
    return convertPrintRows(db, QStringLiteral("TempPrintW3"), employerColumnsW3(), QStringLiteral("\""),
                            QStringLiteral("'"), QStringLiteral("Unquote TempPrintW3"));
}

// Covers the same columns as UnquotePrintW3, through the shared list, so a column converted one
// way is also converted back.
bool QuotePrintW3(DBObj& db)
{
    return convertPrintRows(db, QStringLiteral("TempPrintW3"), employerColumnsW3(), QStringLiteral("'"),
                            QStringLiteral("\""), QStringLiteral("Quote TempPrintW3"));
}

bool UnquotePrintW3C(DBObj& db)
{
    return convertPrintRows(db, QStringLiteral("TempPrintW3C"), employerColumnsW3C(), QStringLiteral("\""),
                            QStringLiteral("'"), QStringLiteral("Unquote TempPrintW3C"));
}

bool QuotePrintW3C(DBObj& db)
{
    return convertPrintRows(db, QStringLiteral("TempPrintW3C"), employerColumnsW3C(), QStringLiteral("'"),
                            QStringLiteral("\""), QStringLiteral("Quote TempPrintW3C"));
}
