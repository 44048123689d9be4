// The grid binder's record set, the rows it loads and the statements it runs.
#include "CGrid.h"

#include "BindingCodes.h"
#include "CForm.h"
#include "ColumnText.h"
#include "DBObj.h"
#include "GridControl.h"
#include "Prompter.h"
#include "TextHelpers.h"

namespace {

const QString kLineBreak = QStringLiteral("\r");

QString noFieldInformation(const QString& operation, const QString& name)
{
    return QStringLiteral("CGrid.") + operation
        + QStringLiteral(": Got a field in the select clause and there is no field information for that field.")
        + kLineBreak + QStringLiteral("Field name is ") + name;
}

}

// A column with no registered field counts as not a check cell.
bool CGrid::isCheckCell(const QString& column) const
{
    const CGridFld* field = m_fields.find(column);
    return field && field->DisplayType() == DCHECK;
}

bool CGrid::run(const QString& sql, const QVariantList& values, const QString& from)
{
    // Recorded before the call, so the statement and its values can still be read back when
    // Execute fails.
    m_lastStatement = sql;
    m_lastValues = values;
    return m_db.Execute(sql, values, from) == 0;
}

// A piece's value from the row (grid.column) or from the attached form binder.
SqlValue CGrid::pieceValue(const CSQL& piece, bool& found, bool& key)
{
    found = false;
    // With no form attached, a non-grid piece leaves found false, which ExecuteUpdate and
    // ExecuteInsert turn into an error and SetNewRow into "no record". key is not set on that
    // path, so callers must initialise it.
    if (!piece.GridName().isEmpty())
        return GetGridValue(piece.fName(), found, key);
    return m_form ? m_form->GetFormValue(piece.fName(), found, key) : SqlValue{};
}

// Joins the select pieces in list order, adds the optional clauses and opens m_records. It has to
// succeed before LoadToGrid, which relies on both the open record set and m_numRecs.
bool CGrid::ExecuteSelect()
{
    if (m_selectPieces.isEmpty())
        return false;
    QString sql;
    for (const CSQL& piece : m_selectPieces)
        sql += piece.SQL();
    QVariantList values;
    // The values go in only together with the clause that holds their markers, so the bound list
    // stays empty when there is no WHERE.
    if (ValueLength(m_selectWhere) > 0) {
        sql += QStringLiteral(" WHERE ") + m_selectWhere;
        values = m_selectWhereValues;
    }
    if (ValueLength(m_orderBy) > 0)
        sql += QStringLiteral(" ORDER BY ") + m_orderBy;
    if (sql.isEmpty())
        return false;
    m_lastStatement = sql;
    m_lastValues = values;
    if (!m_records.open(m_db, sql, values))
        return false;
    // Reached only after a successful open; a failed select leaves the earlier count in place.
    m_numRecs = m_records.count();
    return true;
}

// Only nRow = -1 fills cells. Any other number just sizes the grid and returns true when there are
// records.
bool CGrid::LoadToGrid(qint64 nRow)
{
    if (!m_grid)
        return false;
    // Done before the empty test, so a select without rows also passes its count of 0 to the grid.
    m_grid->setMaxRows(m_numRecs);
    if (m_records.count() == 0)
        return false;
    if (nRow != -1)
        return true;
    m_records.moveFirst();
    for (qint64 row = 1; !m_records.isEOF(); ++row) {
        m_grid->setRow(row);
        // Pieces are keyed from "1" while record columns count from 0: piece "3" receives column
        // 2.
        for (qsizetype i = 1; i <= m_selectColumns; ++i) {
            const int column = int(i - 1);
            const QString text = GridColumnText(m_records.fieldType(column), m_records.value(column));
            const CSQL* piece = m_selectPieces.find(QString::number(i));
            CGridFld* field = piece ? m_fields.find(piece->fName()) : nullptr;
            // A column without a piece or a field is skipped, and the later columns keep their own
            // pairing.
            if (!field)
                continue;
            field->PutData(*m_grid, text);
            // Prior values come from row 1 alone, which matches the record the set is moved back
            // to after the loop.
            if (row == 1)
                field->setPriorValue(text);
        }
        m_records.moveNext();
    }
    m_records.moveFirst();
    return true;
}

void CGrid::ClearGrid()
{
    if (!m_grid)
        return;
    // Empties the contents only; row count, locks and current cell are left as they are.
    for (qint64 col = 1; col <= m_grid->maxCols(); ++col) {
        for (qint64 row = 1; row <= m_grid->maxRows(); ++row) {
            if (m_grid->cellType(row, col) == GridControl::ButtonCell)
                m_grid->setButtonText(row, col, QString());
            else
                m_grid->setText(row, col, QString());
        }
    }
}

// Looks up the record that belongs to the row being entered and leaves in m_state how
// SaveCurrentRow must store it: 1 for update, 2 for insert. Every path returns true, so the result
// does not tell whether a record was found.
bool CGrid::SetNewRow(qint64 nNewRow, qint64 nNewCol)
{
    if (nNewRow < 1 || !m_grid)
        return true;
    if (!m_criteriaPieces.isEmpty()) {
        // pieceValue is passed no row number, so the row must be current before any criteria value
        // is read.
        m_grid->setRow(nNewRow);
        QString criteria;
        QVariantList values;
        bool usable = true;
        for (const CSQL& piece : m_criteriaPieces) {
            criteria += piece.SQL();
            // A piece without a field adds its text but no parameter.
            if (piece.fName().isEmpty())
                continue;
            bool found = false;
            bool key = false;
            const SqlValue value = pieceValue(piece, found, key);
            if (!found || !value.valid) {
                usable = false;
                break;
            }
            // A piece "ID = " whose field holds 7 gives "ID = ?" with 7 bound; markers and values
            // must stay in the same order.
            criteria += QStringLiteral("?");
            values.append(value.bound);
        }
        // With blank criteria text no search is made, and m_state and the prior values stay as
        // they were.
        if (ValueLength(criteria) >= 1) {
            if (usable && m_records.findFirst(m_db, criteria, values)) {
                for (CGridFld& field : m_fields)
                    field.ResetPriorValue(*m_grid);
                m_state = 1;
            } else {
                for (CGridFld& field : m_fields)
                    field.ClearPriorValue();
                m_state = 2;
            }
        }
    }
    // Needed here as well, because without criteria pieces the row has not been set yet.
    m_grid->setRow(nNewRow);
    m_grid->setCol(nNewCol);
    m_grid->activateCurrentCell();
    return true;
}

bool CGrid::SaveCurrentRow(qint64 nRow)
{
    if (m_state == 1)
        return ExecuteUpdate(nRow);
    if (m_state == 2) {
        m_state = 1;
        const bool inserted = ExecuteInsert(nRow);
        // Reopens the record set so that its rows and count take in the new record.
        // m_lastStatement then holds the select, while the return value still reports the insert.
        ExecuteSelect();
        return inserted;
    }
    return fail(QStringLiteral("CGrid.SaveCurrentRow: m_State has an invalid value!"));
}

// Builds the SET list with a separator before each piece, so "A = " and "B = " become ", A = ?, B
// = ?" until SkipBlanksAndComma deals with the front. One missing field or invalid value stops the
// whole update before anything runs.
bool CGrid::ExecuteUpdate(qint64 nRow)
{
    if (m_grid)
        m_grid->setRow(nRow);
    if (m_updatePieces.isEmpty())
        return false;
    QString setList;
    QVariantList values;
    for (const CSQL& piece : m_updatePieces) {
        // Fixed text such as a constant assignment goes in without a marker or a value.
        if (!piece.Insert()) {
            setList += QStringLiteral(", ") + piece.SQL();
            continue;
        }
        bool found = false;
        bool key = false;
        const SqlValue value = pieceValue(piece, found, key);
        if (!found)
            return fail(noFieldInformation(QStringLiteral("ExecuteUpdate"), piece.fName()));
        // A form field with no value is left out (and stops the update when it is a key),
        // and so is a check cell, which has no statement value; every other grid cell is
        // written, an emptied one as '' or Null by its kind.
        if (piece.GridName().isEmpty() ? ValueLength(value.literal) == 0 : isCheckCell(piece.fName())) {
            if (key && piece.GridName().isEmpty())
                return false;
            continue;   // the column keeps its stored value
        }
        if (!value.valid)
            return false;
        setList += QStringLiteral(", ") + piece.SQL() + QStringLiteral("?");
        values.append(value.bound);
    }
    bool comma = false;
    const QString set = SkipBlanksAndComma(setList, comma);
    // Every piece left out: no statement runs, and nothing is saved.
    if (set.trimmed().isEmpty())
        return false;
    // The WHERE text brings no values of its own, so the bound list holds the SET values only.
    return run(m_updateHead + QStringLiteral(" ") + set + QStringLiteral(" WHERE ") + m_updateWhere, values,
               QStringLiteral("CGrid.ExecuteUpdate"));
}

// Unlike the update, this adds no separators: commas and parentheses must be in the pieces' own
// text. No field is left out either, since its place in the statement is already written.
bool CGrid::ExecuteInsert(qint64 nRow)
{
    if (m_grid)
        m_grid->setRow(nRow);
    if (m_insertPieces.isEmpty())
        return false;
    QString sql;
    QVariantList values;
    bool anyValue = false;
    for (const CSQL& piece : m_insertPieces) {
        sql += piece.SQL();
        if (!piece.Insert())
            continue;
        bool found = false;
        bool key = false;
        const SqlValue value = pieceValue(piece, found, key);
        if (!found)
            return fail(noFieldInformation(QStringLiteral("ExecuteInsert"), piece.fName()));
        if (!value.valid)
            return false;
        sql += QStringLiteral("?");
        values.append(value.bound);
        anyValue = true;
    }
    // When no piece takes a value, no statement runs and the save still counts as successful.
    if (!anyValue)
        return true;
    return run(sql, values, QStringLiteral("CGrid.ExecuteInsert"));
}
