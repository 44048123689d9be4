/*
 * Wraps a RecordSet and keeps a 0-based position in step with each move. The opened statement and
 * its values are stored so that requery can run them again. A search walks the set from the first
 * record and lets the database evaluate the condition on one record at a time, then restores the
 * old position if nothing matched.
 */
#include "BinderRecordSet.h"

#include "DBObj.h"

bool BinderRecordSet::open(DBObj& db, const QString& sql, const QVariantList& values)
{
    close(db);
    if (!db.OpenRecordSet(m_set, sql, values))
        return false;
    m_sql = sql;
    m_values = values;
    // An empty set keeps -1; otherwise the first record is current, at 0.
    m_position = -1;
    if (m_set.RecordCount() >= 1) {
        m_set.MoveLast();
        m_set.MoveFirst();
        m_position = 0;
    }
    return true;
}

void BinderRecordSet::close(DBObj& db)
{
    if (m_set.IsSet())
        db.CloseRecordSet(m_set);
    m_set = RecordSet();
    m_position = -1;
}

bool BinderRecordSet::requery(DBObj& db)
{
    // Copies, because open takes references and assigns to these same members.
    const QString sql = m_sql;
    const QVariantList values = m_values;
    return open(db, sql, values);
}

qint64 BinderRecordSet::count() const
{
    return isOpen() ? m_set.RecordCount() : 0;
}

bool BinderRecordSet::isBOF() const
{
    return !isOpen() || m_set.IsBOF();
}

bool BinderRecordSet::isEOF() const
{
    return !isOpen() || m_set.IsEOF();
}

void BinderRecordSet::moveFirst()
{
    m_set.MoveFirst();
    m_position = 0;
}

void BinderRecordSet::moveLast()
{
    m_set.MoveLast();
    m_position = m_set.RecordCount() - 1;
}

void BinderRecordSet::moveNext()
{
    m_set.MoveNext();
    ++m_position;
}

void BinderRecordSet::movePrevious()
{
    m_set.MovePrevious();
    --m_position;
}

void BinderRecordSet::moveTo(qint64 position)
{
    const qint64 total = count();
    if (total == 0)
        return;
    if (position < 0) {
        moveFirst();
        movePrevious();
        return;
    }
    if (position >= total) {
        // One step past the last record: with 5 records the position goes to 4, then 5, which
        // equals count().
        moveLast();
        moveNext();
        return;
    }
    moveFirst();
    while (m_position < position)
        moveNext();
}

bool BinderRecordSet::meets(DBObj& db, const QString& condition, const QVariantList& values, bool& evaluated)
{
    // The current record's values stand in for its columns: text columns compare
    // without regard to case, as they do in their table.
    QString columns;
    QVariantList bound;
    const QStringList names = m_set.FieldNames();
    for (int i = 0; i < names.size(); ++i) {
        QString name = names.at(i);
        name.replace(QLatin1Char('"'), QLatin1String("\"\""));
        const bool text = m_set.FieldType(i).startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive);
        columns += (i > 0 ? QStringLiteral(", ") : QString()) + QStringLiteral("?")
            + (text ? QStringLiteral(" COLLATE NOCASE") : QString()) + QStringLiteral(" AS \"") + name
            + QLatin1Char('"');
        bound.append(m_set.Value(i));
    }
    // The column values are bound first because their "?" marks come first in the statement. For a
    // text column Name and a condition Name = ?, the inner select is ? COLLATE NOCASE AS "Name",
    // and the caller's value fills the second mark.
    bound.append(values);
    RecordSet probe;
    if (!db.OpenSnap(probe, QStringLiteral("SELECT 1 FROM (SELECT ") + columns + QStringLiteral(") WHERE ") + condition,
                     bound)) {
        evaluated = false;
        return false;
    }
    const bool met = !probe.IsEOF();
    db.CloseSnap(probe);
    return met;
}

bool BinderRecordSet::findFirst(DBObj& db, const QString& condition, const QVariantList& values)
{
    const qint64 total = count();
    if (total == 0)
        return false;
    const qint64 original = m_position;
    bool evaluated = true;
    moveFirst();
    while (!isEOF() && evaluated) {
        // A condition that cannot be evaluated clears evaluated, which ends the loop after this
        // record.
        if (meets(db, condition, values, evaluated))
            return true;
        moveNext();
    }
    moveTo(original);
    return false;
}
