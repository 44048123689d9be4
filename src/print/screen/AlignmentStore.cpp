/*
 * Stores the vertical, horizontal and second-form shift of each form as display text in the
 * FormAlignment table, and builds those texts from signed quarter steps. Loading adds rows that
 * are not there yet, saving only updates, and limiting rewrites stored shifts that exceed what a
 * form allows. The writes go through RunUnitOfWork, whose steps report failure by returning false.
 * Since rows are matched by their text, the wording produced here is also the stored format.
 */
#include "AlignmentStore.h"

#include "DBObj.h"
#include "RecordSet.h"

namespace {

const QString kUpdateLabel = QStringLiteral("Update FORM ALIGNMENT");
// Must equal what shiftText returns for 0, because lookups and lists compare stored texts with
// generated ones.
const QString kZeroLine = QStringLiteral("0.00 Line");
const QString kZeroColumn = QStringLiteral("0.00 Column");

// Negative amounts take the `less` word and positive ones the `more` word. 4 gives "1.00 Line
// Down", 5 gives "1.25 Lines Down", and 0 gives "0.00 Line" without a direction. The plural starts
// above one whole unit.
QString shiftText(int quarters, const char* unit, const char* units, const char* less, const char* more)
{
    const int size = quarters < 0 ? -quarters : quarters;
    QString text = QString::number(size / 4.0, 'f', 2) + QLatin1Char(' ')
        + QLatin1String(size > 4 ? units : unit);
    if (quarters != 0)
        text += QLatin1Char(' ') + QLatin1String(quarters < 0 ? less : more);
    return text;
}

// Runs from the largest upward shift to the largest downward one, so the zero text stands at index
// `up`. lineRun(4, 3) gives 8 items with "0.00 Line" at index 4.
QStringList lineRun(int up, int down)
{
    QStringList items;
    for (int q = -up; q <= down; ++q)
        items.append(AlignmentLineText(q));
    return items;
}

QStringList columnRun(int left, int right)
{
    QStringList items;
    for (int q = -left; q <= right; ++q)
        items.append(AlignmentColumnText(q));
    return items;
}

const QStringList& healthKeys()
{
    static const QStringList keys = {QStringLiteral("1094B"), QStringLiteral("1094C"), QStringLiteral("1095B"),
                                     QStringLiteral("1095C")};
    return keys;
}

// How a cap picks its rows.
enum class CapRows { One, AllButW2, All };

// One limit: each amount in `from` is replaced by `to` in the given column. formKey is the row to
// change for One, the row to spare for AllButW2, and unused for All.
struct Cap {
    const char* column;
    CapRows rows;
    QString formKey;
    bool lines;           // line texts, else column texts
    QList<int> from;      // quarter amounts, signed by direction
    int to;
};

QList<Cap> caps()
{
    QList<Cap> list;
    auto upDown = [&](CapRows rows, const QString& key, QList<int> from, int to) {
        list.append({"UpDown", rows, key, true, std::move(from), to});
    };
    const QString misc = QStringLiteral("1099MISC");
    const QString r = QStringLiteral("1099R");
    const QString w2 = QStringLiteral("W2");
    // A 1099MISC row stored as "1.25 Lines Down" (5) comes back to "0.75 Line Down" (3).
    upDown(CapRows::One, misc, {8, 7, 6, 5, 4}, 3);
    upDown(CapRows::One, misc, {-8, -7, -6, -5, -4}, -3);
    upDown(CapRows::One, r, {8, 7, 6, 5}, 4);
    upDown(CapRows::One, r, {-8, -7, -6, -5}, -4);
    upDown(CapRows::One, w2, {8}, 7);
    upDown(CapRows::One, w2, {-8}, -7);
    upDown(CapRows::AllButW2, w2, {8, 7}, 6);
    upDown(CapRows::AllButW2, w2, {-8, -7}, -6);
    // These caps must follow the AllButW2 ones, as they list no amount beyond 6. A 1095B row at 8
    // is first brought to 6 and then to 3; in the reverse order it would stop at 6.
    for (const QString& key : healthKeys()) {
        upDown(CapRows::One, key, {-6, -5}, -4);
        upDown(CapRows::One, key, {6, 5, 4}, 3);
    }
    list.append({"SecondForm", CapRows::All, {}, true, {-8, -7, -6, -5}, -4});
    list.append({"SecondForm", CapRows::All, {}, true, {8, 7, 6, 5}, 4});
    list.append({"LeftRight", CapRows::All, {}, false, {-12, -11, -10, -9}, -8});
    list.append({"LeftRight", CapRows::All, {}, false, {12, 11, 10, 9}, 8});
    for (const QString& key : healthKeys()) {
        list.append({"LeftRight", CapRows::One, key, false, {-12, -11, -10, -9, -8, -7, -6, -5}, -4});
        list.append({"LeftRight", CapRows::One, key, false, {12, 11, 10, 9, 8, 7, 6, 5}, 4});
    }
    return list;
}

} // namespace

QString AlignmentLineText(int quarters)
{
    return shiftText(quarters, "Line", "Lines", "Up", "Down");
}

QString AlignmentColumnText(int quarters)
{
    return shiftText(quarters, "Column", "Columns", "Left", "Right");
}

QStringList AlignmentChoices(AlignmentItems items)
{
    switch (items) {
    case AlignmentItems::Lines150: return lineRun(6, 6);
    case AlignmentItems::Lines075: return lineRun(3, 3);
    case AlignmentItems::Lines100: return lineRun(4, 4);
    case AlignmentItems::Lines175: return lineRun(7, 7);
    case AlignmentItems::Lines100Up075Down: return lineRun(4, 3);
    case AlignmentItems::SecondForm100: return lineRun(4, 4);
    case AlignmentItems::Columns200: return columnRun(8, 8);
    case AlignmentItems::Columns100: return columnRun(4, 4);
    }
    return {};
}

const QStringList& AlignmentStore::formKeys()
{
    static const QStringList keys = {
        "1096",  "1098",    "1098E", "1098T",   "1099A", "1099B",   "1099C",   "1099CAP", "1099DIV",
        "1099G", "1099H",   "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q",
        "1099R", "1099S",   "3921",  "3922",    "5498",  "5498ESA", "5498MSA", "W2",      "W2C",
        "W2G",   "W3",      "W3C",   "1095B",   "1095C", "1094B",   "1094C"};
    return keys;
}

// Reads the row of a form and, if there is none, adds the missing rows and reads once more. An
// empty form key returns default texts and counts as success, even with use1096 set.
AlignmentLoad AlignmentStore::LoadAlignment(const QString& formKey, bool use1096)
{
    AlignmentLoad load;
    load.outcome.kept = true;
    if (formKey.isEmpty())
        return load;
    const QString key = use1096 ? QStringLiteral("1096") : formKey;
    const QString sql = QStringLiteral("SELECT UpDown, LeftRight, SecondForm FROM FormAlignment WHERE FormName = ?");
    for (int attempt = 0; attempt < 2; ++attempt) {
        RecordSet set;
        if (!m_db.OpenSnap(set, sql, {key})) {
            load.outcome = {false, m_db.TakeFailureReason()};
            return load;
        }
        if (!set.IsEOF()) {
            load.texts = {set.Value(0).toString(), set.Value(1).toString(), set.Value(2).toString()};
            m_db.CloseSnap(set);
            return load;
        }
        // The read is closed before the unit of work starts to write to the same table.
        m_db.CloseSnap(set);
        if (attempt == 0) {
            load.outcome = RunUnitOfWork(m_db, [this] { return addMissingRows(); });
            if (!load.outcome)
                return load;
        }
    }
    // Reached when the second read finds nothing either, as with a key that formKeys() does not
    // list. The outcome is a failure without a reason text.
    load.outcome = {false, {}};
    return load;
}

// The key is bound twice, once as the value to insert and once for the existence test. A row
// already there keeps its shifts, so repeated calls are harmless to stored settings.
bool AlignmentStore::addMissingRows()
{
    const QString sql = QStringLiteral(
        "INSERT INTO FormAlignment (FormName, UpDown, LeftRight, SecondForm) SELECT ?, ?, ?, ? "
        "WHERE NOT EXISTS (SELECT 1 FROM FormAlignment WHERE FormName = ?)");
    const QString label = QStringLiteral("Fillup Alignment");
    for (const QString& key : formKeys()) {
        if (m_db.Execute(sql, {key, kZeroLine, kZeroColumn, kZeroLine, key}, label) != 0)
            return false;
    }
    // This extra row is not a form; its four columns together spell a notice to anyone looking at
    // the table.
    const QString marker = QStringLiteral("zDO NOT");
    return m_db.Execute(sql, {marker, QStringLiteral("DELETE"), QStringLiteral("THESE"), QStringLiteral("RECORDS"), marker},
                        label)
           == 0;
}

WorkOutcome AlignmentStore::ResetAlignment()
{
    return RunUnitOfWork(m_db, [&] {
        // Deleting and refilling share one unit of work, and a failed delete skips the refill.
        return m_db.Execute(QStringLiteral("DELETE FROM FormAlignment"), QStringLiteral("Reset Alignment")) == 0
               && addMissingRows();
    });
}

// Applies the caps in list order, one UPDATE for each amount to be replaced. A text that is none
// of the listed amounts matches no WHERE clause and stays as it is.
WorkOutcome AlignmentStore::LimitAlignment()
{
    return RunUnitOfWork(m_db, [&] {
        for (const Cap& cap : caps()) {
            const QString column = QLatin1String(cap.column);
            QString filter;
            if (cap.rows == CapRows::One)
                filter = QStringLiteral(" AND FormName = ?");
            else if (cap.rows == CapRows::AllButW2)
                filter = QStringLiteral(" AND FormName <> ?");
            const QString sql = QStringLiteral("UPDATE FormAlignment SET ") + column + QStringLiteral(" = ? WHERE ")
                + column + QStringLiteral(" = ?") + filter;
            const QString to = cap.lines ? AlignmentLineText(cap.to) : AlignmentColumnText(cap.to);
            for (int from : cap.from) {
                QVariantList params{to, cap.lines ? AlignmentLineText(from) : AlignmentColumnText(from)};
                // The filter's placeholder comes last in the statement, so the form key is
                // appended after the new and old texts; without a filter there must be no third
                // value.
                if (cap.rows != CapRows::All)
                    params.append(cap.formKey);
                if (m_db.Execute(sql, params, kUpdateLabel) != 0)
                    return false;
            }
        }
        return true;
    });
}

WorkOutcome AlignmentStore::SaveAlignment(const QString& formKey, bool use1096, const AlignmentTexts& texts,
                                          bool saveSecondForm)
{
    const QString key = use1096 ? QStringLiteral("1096") : formKey;
    QString sql = QStringLiteral("UPDATE FormAlignment SET ");
    QVariantList params;
    // The placeholders are positional: SecondForm leads both the SQL and the parameters when it is
    // saved, and keeps its stored value otherwise.
    if (saveSecondForm) {
        sql += QStringLiteral("SecondForm = ?, ");
        params.append(texts.secondForm);
    }
    sql += QStringLiteral("UpDown = ?, LeftRight = ? WHERE FormName = ?");
    params << texts.upDown << texts.leftRight << key;
    // An UPDATE that finds no row still executes without error, so the row count is checked too.
    // Saving a form that has no row is therefore a failure; LoadAlignment is what creates the
    // rows.
    return RunUnitOfWork(m_db, [&] { return m_db.Execute(sql, params, kUpdateLabel) == 0 && m_db.GetNumberOfRowsAffected() > 0; });
}
