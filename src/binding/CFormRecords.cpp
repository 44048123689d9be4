// The form binder's record set, the statements it runs and its moves.
#include "CForm.h"

#include "CGrid.h"
#include "ColumnText.h"
#include "DBObj.h"
#include "Prompter.h"
#include "TextHelpers.h"

namespace {

const QString kLineBreak = QStringLiteral("\r");

// List builders put ", " in front of every entry, the first included, and call this once at the
// end, so ", A, B" becomes "A, B". The comma flag is required by the helper and is not used here.
QString skipComma(const QString& text)
{
    bool comma = false;
    return SkipBlanksAndComma(text, comma);
}

}

// The statement and its values are recorded before the database sees them, so after a failure they
// still describe the attempt. Execute reports success as 0, which becomes true here.
bool CForm::run(const QString& sql, const QVariantList& values, const QString& from)
{
    m_lastStatement = sql;
    m_lastValues = values;
    return m_db.Execute(sql, values, from) == 0;
}

// A piece's value from the attached grid binder (grid name) or from the fields.
SqlValue CForm::pieceValue(const CSQL& piece, bool& found, bool& key)
{
    if (!piece.GridName().isEmpty()) {
        // Cleared first because nothing else sets it when no grid is attached; the callers then
        // treat the piece as a field without information. An attached grid is read in its current
        // row.
        found = false;
        return m_grid ? m_grid->GetGridValue(piece.fName(), found, key) : SqlValue{};
    }
    return GetFormValue(piece.fName(), found, key);
}

// Joins the select pieces in their stored order, adds the condition and opens the record set on
// the result. The record count changes only when the open succeeds.
bool CForm::ExecuteSelect()
{
    if (m_selectPieces.isEmpty())
        return false;
    QString sql;
    for (const CSQL& piece : m_selectPieces)
        sql += piece.SQL();
    QVariantList values;
    // The values travel only with the condition that holds their placeholders; without it the list
    // stays empty, so placeholders and values keep the same number.
    if (ValueLength(m_selectWhere) >= 1) {
        sql += QStringLiteral(" WHERE ") + m_selectWhere;
        values = m_selectWhereValues;
    }
    // The record set opens the statement itself, so run is not involved and the last statement has
    // to be recorded here, again before the attempt.
    m_lastStatement = sql;
    m_lastValues = values;
    if (!m_records.open(m_db, sql, values))
        return false;
    m_numRecs = m_records.count();
    return true;
}

// Copies the current record into the form's fields by position, not by column name. It needs an
// open record set standing on a record and changes no field otherwise.
bool CForm::LoadToForm()
{
    if (!m_records.isOpen() || m_records.count() == 0 || m_records.isBOF() || m_records.isEOF())
        return false;
    // Pieces are keyed by their number as text from "1", while record columns count from 0: i = 1
    // reads column 0 and looks up piece "1". A column whose piece or field is absent is passed
    // over.
    for (qsizetype i = 1; i <= m_boundColumns; ++i) {
        const int column = int(i - 1);
        const QString text = FormColumnText(m_records.fieldType(column), m_records.value(column));
        const CSQL* piece = m_selectPieces.find(QString::number(i));
        CFormFld* field = piece ? m_fields.find(piece->fName()) : nullptr;
        if (!field)
            continue;
        field->PutData(text);
        // The prior value gets the same text as the field, so both agree straight after a load.
        field->setPriorValue(text);
    }
    return true;
}

// Builds the SET list from the update pieces. A fixed piece goes in as written; a marker piece
// gets a "?" and adds one bound value. Marker pieces "A=" and "B=" give ", A=?, B=?", and
// skipComma drops the first separator.
bool CForm::ExecuteUpdate()
{
    if (m_updatePieces.isEmpty())
        return false;
    QString setList;
    QVariantList values;
    for (const CSQL& piece : m_updatePieces) {
        if (!piece.Insert()) {
            setList += QStringLiteral(", ") + piece.SQL();
            continue;
        }
        bool found = false;
        bool key = false;
        const SqlValue value = pieceValue(piece, found, key);
        if (!found) {
            const QString prefix = piece.GridName().isEmpty() ? QStringLiteral("CForm.") : QString();
            return fail(prefix
                        + QStringLiteral("ExecuteUpdate: Got a field in the select clause and there is no field "
                                         "information for that field.")
                        + kLineBreak + QStringLiteral("Field name is ") + piece.fName());
        }
        // An empty literal for a key stops the whole update with a message; for any other field
        // only that column is dropped from the SET list.
        if (ValueLength(value.literal) == 0) {
            if (key)
                return fail(QStringLiteral(
                    "ExecuteUpdate: Got a Key field in the UPDATE Statement and there is no data for that field."));
            continue;   // the column keeps its stored value
        }
        if (!value.valid)
            return false;
        setList += QStringLiteral(", ") + piece.SQL() + QStringLiteral("?");
        values.append(value.bound);
    }
    // With every column left out there is nothing to write: this counts as success, and no
    // statement runs.
    if (setList.isEmpty())
        return true;
    // Placeholders are matched by position, and the condition follows the SET list in the text, so
    // its values must be appended last.
    values.append(m_updateWhereValues);
    return run(m_updateHead + QStringLiteral(" ") + skipComma(setList) + QStringLiteral(" WHERE ") + m_updateWhere,
               values, QStringLiteral("CForm.ExecuteUpdate"));
}

// The row number is ignored. Form pieces read the form's fields, and grid pieces read the attached
// grid's current row.
bool CForm::SaveCurrentRow(qint64)
{
    return ExecuteUpdate();
}

bool CForm::SaveCurrentRecord()
{
    return ExecuteUpdate();
}

// Fills the criteria template from the form's fields and moves the open record set to the first
// match. An unknown field or an invalid value ends the search before the record set moves.
bool CForm::RepositionRecordset()
{
    if (m_criteriaPieces.isEmpty() || !m_records.isOpen())
        return false;
    QString criteria;
    QVariantList values;
    for (const CSQL& piece : m_criteriaPieces) {
        criteria += QStringLiteral(" ") + piece.SQL() + QStringLiteral(" ");
        // A piece without a field name is plain text, such as a closing part of the criteria, and
        // takes no placeholder.
        if (piece.fName().isEmpty())
            continue;
        const CFormFld* field = m_fields.find(piece.fName());
        if (!field)
            return false;
        const SqlValue value = field->GetSqlValue();
        if (!value.valid)
            return false;
        criteria += QStringLiteral("?");
        values.append(value.bound);
    }
    if (!m_records.findFirst(m_db, criteria, values))
        return false;
    // Reached only after a match, so a failed search leaves the prior values as they were.
    for (CFormFld& field : m_fields)
        field.ResetPriorValue();
    return true;
}

// Builds the column list and the value list side by side, and each pass adds to both or to
// neither. With columns A, B and C and no value for a non-key B, the lists become "A, C" and "?,
// ?".
bool CForm::ExecuteInsert()
{
    if (m_insertColumns.isEmpty())
        return false;
    if (m_insertKind == 2)
        return fail(QStringLiteral("CForm.ExecuteInsert: Not supporting Select based inserts yet - try it later amigo!"));
    // One value per column; a template whose values list came up short writes nothing.
    if (m_insertValues.size() < m_insertColumns.size())
        return false;
    QString columns;
    QString valueList;
    QVariantList values;
    for (qsizetype i = 0; i < m_insertColumns.size(); ++i) {
        const QString& column = m_insertColumns.at(i).SQL();
        const CSQL& piece = m_insertValues.at(i);
        // A fixed value from the template is written into the statement as it stands and needs no
        // bound value.
        if (!piece.Insert()) {
            columns += QStringLiteral(", ") + column;
            valueList += QStringLiteral(", ") + piece.SQL();
            continue;
        }
        bool found = false;
        bool key = false;
        const SqlValue value = pieceValue(piece, found, key);
        if (!found)
            return fail(QStringLiteral("CForm.ExecuteInsert: Got a field in the insert statement and there is no "
                                       "field information for that field.")
                        + kLineBreak + QStringLiteral("Field name is ") + piece.fName());
        // A key must hold something: both an empty literal and the empty text '' stop the insert,
        // without a message. For other fields '' is a real value and is inserted.
        if (key) {
            if (value.literal.isEmpty() || value.literal == QLatin1String("''"))
                return false;
        } else if (value.literal.isEmpty()) {
            continue;   // no value at all: the column is left out
        }
        if (!value.valid)
            return false;
        columns += QStringLiteral(", ") + column;
        valueList += QStringLiteral(", ?");
        values.append(value.bound);
    }
    if (columns.isEmpty())
        return false;
    return run(m_insertHead + QStringLiteral(" ") + skipComma(columns) + QStringLiteral(" ") + InsertMiddle()
                   + QStringLiteral(" ") + skipComma(valueList) + QStringLiteral(")"),
               values, QStringLiteral("CForm.ExecuteInsert"));
}

// Joins the delete pieces as written, with a "?" after each marker piece, then adds the stored
// condition. Markers can name form fields only.
bool CForm::ExecuteDelete()
{
    if (m_deletePieces.isEmpty())
        return false;
    QString statement;
    QVariantList values;
    for (const CSQL& piece : m_deletePieces) {
        statement += piece.SQL();
        if (!piece.Insert())
            continue;
        if (!piece.GridName().isEmpty())
            return fail(QStringLiteral("CForm.ExecuteDelete: ERROR - Form level Delete cannot have grid fields in it."));
        bool found = false;
        bool key = false;
        const SqlValue value = GetFormValue(piece.fName(), found, key);
        if (!found)
            return fail(QStringLiteral("ExecuteConditionalSelect: Got a field in the select clause and there is no "
                                       "field information for that field.")
                        + kLineBreak + QStringLiteral("Field name is ") + piece.fName());
        if (statement.contains(QLatin1String("WHERE ")) && key && value.literal.isEmpty())
            return false;
        if (!value.valid)
            return false;
        statement += QStringLiteral("?");
        values.append(value.bound);
    }
    if (statement.isEmpty())
        return false;
    // The condition comes last in the statement, so its values follow those of the pieces.
    values.append(m_deleteWhereValues);
    const bool deleted = run(statement + QStringLiteral(" WHERE ") + m_deleteWhere, values,
                             QStringLiteral("CForm.ExecuteDelete"));
    // The open record set is refreshed whether or not the delete succeeded; the result still
    // reports the delete alone.
    if (m_records.isOpen())
        m_records.requery(m_db);
    return deleted;
}

// Gives 0 when already past the end and 2 when a step was made. The step may itself lead past the
// last record, so 2 does not promise a current record.
int CForm::MoveToNext()
{
    if (m_records.isEOF())
        return 0;
    m_records.moveNext();
    return 2;
}

// A 2 means that the search was run; whether it matched is not part of the result.
int CForm::MoveToSearch(const QString& strSearch, const QVariantList& values)
{
    if (m_records.isEOF())
        return 0;
    m_records.findFirst(m_db, strSearch, values);
    return 2;
}

bool CForm::MoveToLast()
{
    if (m_records.isEOF())
        return false;
    m_records.moveLast();
    return true;
}

// The backward moves test only the start and the forward ones only the end, so standing past the
// end of a filled record set does not block this move.
bool CForm::MoveToFirst()
{
    if (m_records.isBOF())
        return false;
    m_records.moveFirst();
    return true;
}

bool CForm::MoveToPrevious()
{
    if (m_records.isBOF())
        return false;
    m_records.movePrevious();
    return true;
}

void CForm::setNumRecs(qint64)
{
    m_prompter.msgBox(QStringLiteral("You are not allowed to set this!"), 0);
}

qint64 CForm::GetRecordNum() const
{
    if (m_records.count() < 1)
        return -1;
    // Past the end or before the start the record set has no position: 0.
    if (m_records.isEOF() || m_records.isBOF())
        return 0;
    // Positions count from 0, so the first record is number 1; this keeps 0 and -1 free for the
    // two special cases above.
    return m_records.position() + 1;
}
