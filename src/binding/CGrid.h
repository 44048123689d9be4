#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

#include "BinderRecordSet.h"
#include "CGridFld.h"
#include "CSQL.h"
#include "KeyedList.h"
#include "SqlValue.h"

class CForm;
class DBObj;
class GridControl;
class Prompter;

// Ties the columns of a spreadsheet-style grid to the columns of one query, row by row:
// loads every row of its select into the grid, tells for a grid row whether a
// matching record exists (criteria template), and writes the row back with an UPDATE
// or an INSERT whose markers take their values from the row (grid.column) or from the
// controls of an attached form binder (a name without a point). Values are bound to
// "?", never pasted into a statement.
//
// Calling order: SetGrid, SetFormObj, AddField for each column, the templates, then
// ExecuteSelect and LoadToGrid(-1); SetNewRow when the user enters a row;
// SaveCurrentRow to write it; ClearFormObj before release (the two binders refer to each
// other). The database object, the prompter and the grid must outlive the binder.
class CGrid {
public:
    CGrid(DBObj& db, Prompter& prompter);
    ~CGrid();
    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;

    void SetGrid(GridControl* pGrid, const QString& strName);
    GridControl* Grid() const { return m_grid; }
    const QString& GridName() const { return m_gridName; }
    void SetFormObj(CForm* pFormObj);
    void ClearFormObj();
    CForm* FormObj() const { return m_form; }

    // Registers a column under the upper-cased name (the caller's too). Always false.
    // Throws BindingError 457 when the name is registered already.
    bool AddField(QString& strFName, int nFType, bool bKey, qint64 nColumn, int nDisplayType,
                  std::optional<int> vSetting = std::nullopt, std::optional<qint64> vLockAlso = std::nullopt);
    bool AddField(const QString& strFName, int nFType, bool bKey, qint64 nColumn, int nDisplayType,
                  std::optional<int> vSetting = std::nullopt, std::optional<qint64> vLockAlso = std::nullopt);
    // True when the column exists; otherwise its message and false.
    bool CheckFieldExists(const QString& strField);
    // The bound columns, keyed by upper-case name.
    KeyedList<CGridFld>& GridFieldCollection() { return m_fields; }
    void SetGridFieldCollection(const KeyedList<CGridFld>& pGridCollection) { m_fields = pGridCollection; }

    // The templates: upper-cased (the caller's text too) and cut into pieces; false
    // after the message of the first fault, or when no grid.column marker occurs.
    bool SetSelect(QString& strIn);
    bool SetSelect(const QString& strIn);
    bool SetUpdate(QString& strIn);
    bool SetUpdate(const QString& strIn);
    bool SetInsert(QString& strIn);
    bool SetInsert(const QString& strIn);
    bool SetCriteria(QString& strIn);
    bool SetCriteria(const QString& strIn);
    // The select condition: the text after "WHERE " (exact case) or the whole text,
    // with the values of its "?" placeholders.
    void SetSelectWhere(const QString& strIn, const QVariantList& values = {});
    // The order: upper-cased; the text after "ORDER BY " or the whole text.
    void SetSelectOrderBy(QString& strIn);
    void SetSelectOrderBy(const QString& strIn);

    const KeyedList<CSQL>& SelectPieces() const { return m_selectPieces; }
    const KeyedList<CSQL>& UpdatePieces() const { return m_updatePieces; }
    const KeyedList<CSQL>& InsertPieces() const { return m_insertPieces; }
    const KeyedList<CSQL>& CriteriaPieces() const { return m_criteriaPieces; }
    qsizetype SelectColumnCount() const { return m_selectColumns; }
    const QString& SelectWhere() const { return m_selectWhere; }
    const QString& OrderBy() const { return m_orderBy; }
    const QString& UpdateHead() const { return m_updateHead; }
    const QString& UpdateWhere() const { return m_updateWhere; }

    // Opens the select (with its condition and order when not blank).
    bool ExecuteSelect();
    // MaxRows = NumRecs; with -1 loads every record into grid rows 1, 2, ...; row 1's
    // texts become the prior values. False when the record set is empty.
    bool LoadToGrid(qint64 nRow);
    // Empties every cell (button captions of button cells, texts of the others).
    void ClearGrid();
    // Writes a text into the named column's cell of row nRow; an unknown name does nothing.
    void PutDataToGrid(const QString& strFName, const QString& strData, qint64 nRow);
    // Locates the record of grid row nNewRow by the criteria (state 1 found: the next
    // save updates; state 2 not found: the next save inserts) and makes the cell
    // (nNewRow, nNewCol) the active one. Rows below 1 are ignored.
    bool SetNewRow(qint64 nNewRow, qint64 nNewCol);
    // Writes grid row nRow: UPDATE in state 1; INSERT in state 2, then state 1 and the
    // select runs again.
    bool SaveCurrentRow(qint64 nRow);
    // Writes grid row nRow with the update template: every grid cell (an emptied text
    // cell as '', an emptied number or date cell as Null); a form field without a value
    // is left out, and stops the update when it is a key. False when no statement ran
    // or it failed.
    bool ExecuteUpdate(qint64 nRow);
    bool ExecuteInsert(qint64 nRow);

    // The named column's GetDataSql and key flag; an unknown name gives an empty text
    // and bFoundIt = false.
    QString GetGridData(const QString& strFName, bool& bFoundIt, bool& bKey);
    SqlValue GetGridValue(const QString& strFName, bool& bFoundIt, bool& bKey);
    // The attached form binder's GetFormData; without one an empty text, flags untouched.
    QString GetFormData(const QString& strFName, bool& bGotIt, bool& bKey);

    qint64 NumRecs() const { return m_numRecs; }
    // Refused with a message; the count stays.
    void setNumRecs(qint64 nNumRecs);
    // 1: the current row is written by UPDATE, 2: by INSERT.
    int State() const { return m_state; }

    const QString& LastStatement() const { return m_lastStatement; }
    const QVariantList& LastValues() const { return m_lastValues; }

private:
    enum class TemplateKind { Select, Update, Insert, Criteria };

    bool parse(TemplateKind kind, const QString& operation, const QString& text, KeyedList<CSQL>& pieces);
    bool fail(const QString& message);
    SqlValue pieceValue(const CSQL& piece, bool& found, bool& key);
    bool run(const QString& sql, const QVariantList& values, const QString& from);
    // Whether the named column is a check cell (it has no statement value).
    bool isCheckCell(const QString& column) const;

    DBObj& m_db;
    Prompter& m_prompter;
    GridControl* m_grid = nullptr;
    QString m_gridName;
    CForm* m_form = nullptr;
    KeyedList<CGridFld> m_fields;

    KeyedList<CSQL> m_selectPieces;
    KeyedList<CSQL> m_updatePieces;
    KeyedList<CSQL> m_insertPieces;
    KeyedList<CSQL> m_criteriaPieces;
    qsizetype m_selectColumns = 0;
    QString m_selectWhere;
    QVariantList m_selectWhereValues;
    QString m_orderBy;
    QString m_updateHead;
    QString m_updateWhere;

    BinderRecordSet m_records;
    qint64 m_numRecs = 0;
    int m_state = 1;
    QString m_lastStatement;
    QVariantList m_lastValues;
};
