#pragma once

#include <QString>

// One piece of a parsed statement template: the template text up to a marker and the
// field the marker names. A statement is the pieces' texts joined in order, each
// marker's place taken by its field's value (or, in a select, the column read into it).
class CSQL {
public:
    // Sets every member at once. `strGrid` is the grid name of a marker written
    // grid.column; the piece is a grid piece exactly when it has non-blank characters
    // other than the SQL empty forms (ValueLength at least 1).
    void AddData(const QString& strTemp, bool bInsert, const QString& strGrid, const QString& strField,
                 const QString& strSeq);

    // The template text between the previous marker and this piece's marker (for an
    // insert column or literal value: the column name or the literal).
    const QString& SQL() const { return m_sql; }
    void setSQL(const QString& strSQL) { m_sql = strSQL; }
    // Position in its list, "1", "2", ...; also its key there.
    const QString& SeqNum() const { return m_seqNum; }
    void setSeqNum(const QString& strSeqNum) { m_seqNum = strSeqNum; }
    // The piece takes its field's value when the statement is built.
    bool Insert() const { return m_insert; }
    void setInsert(bool bInsert) { m_insert = bInsert; }
    // The marker names a grid column.
    bool Grid() const { return m_grid; }
    void setGrid(bool inGrid) { m_grid = inGrid; }
    // The marker's field name, upper case; empty for a piece without marker.
    const QString& fName() const { return m_fName; }
    void setfName(const QString& inStrFName) { m_fName = inStrFName; }
    // For a marker grid.column: the grid name; else empty.
    const QString& GridName() const { return m_gridName; }
    void setGridName(const QString& inGridName) { m_gridName = inGridName; }

private:
    QString m_sql;
    QString m_seqNum;
    bool m_insert = false;
    bool m_grid = false;
    QString m_fName;
    QString m_gridName;
};
