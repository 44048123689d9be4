#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "SchemaTable.h"

// The one source of every table the data file holds: creation, the upgrades that add
// missing columns, the data-file maker, copies by column name and the procedures that
// walk many tables all read it. It is constant data, built once.
class SchemaRegistry {
public:
    static const SchemaRegistry& instance();

    const QList<SchemaTable>& tables() const { return m_tables; }
    // The table of that name, compared without regard to case; null when none.
    const SchemaTable* table(const QString& name) const;
    // The return table of a form type ("1099MISC"); null when none.
    const SchemaTable* returnTable(const QString& formKey) const;
    // The tables a procedure touches, in registry order.
    QList<const SchemaTable*> tablesFor(TableUse use) const;

    // A registry over the given tables (tests).
    explicit SchemaRegistry(QList<SchemaTable> tables);

private:
    QList<SchemaTable> m_tables;
    QHash<QString, qsizetype> m_byName;   // lower-case name -> position
};
