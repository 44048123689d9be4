#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include "RecordSet.h"

class DBObj;

// The record set a binder loads from: the database object's record set (a dynaset)
// with the binder's current position, moved only through here so that the position is
// always known, and the search for the first record that meets a condition.
class BinderRecordSet {
public:
    bool isOpen() const { return m_set.IsOpen(); }
    // Closes the open set, then opens the statement with its bound values. After a
    // success the first record is current (when there is one).
    bool open(DBObj& db, const QString& sql, const QVariantList& values);
    void close(DBObj& db);
    // Runs the statement again; the first record becomes current.
    bool requery(DBObj& db);

    // Records in the set; 0 when none is open.
    qint64 count() const;
    // The current record, 0-based: -1 before the first, count() past the last.
    qint64 position() const { return m_position; }
    bool isBOF() const;
    bool isEOF() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    int fieldCount() const { return m_set.FieldCount(); }
    QString fieldType(int index) const { return m_set.FieldType(index); }
    QVariant value(int index) const { return m_set.Value(index); }

    // Makes the first record that meets `condition` (SQL over the set's column names,
    // with "?" for each of `values`) current; true when one does. When none does, or
    // the condition cannot be evaluated, the current record stays as it was.
    bool findFirst(DBObj& db, const QString& condition, const QVariantList& values);

private:
    void moveTo(qint64 position);
    bool meets(DBObj& db, const QString& condition, const QVariantList& values, bool& evaluated);

    RecordSet m_set;
    QString m_sql;
    QVariantList m_values;
    qint64 m_position = -1;
};
