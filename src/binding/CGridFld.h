#pragma once

#include <QString>

#include <optional>

#include "SqlValue.h"

class GridControl;

// One grid column bound to a column of a query: reads and writes its cell in the
// grid's current row and renders it as a statement value. Field and display types are
// the codes of BindingCodes.h (DTEXT, DBUTTON, DCHECK and DROWNUM for grids).
class CGridFld {
public:
    // vSetting is the locking rule of a check cell (0 when omitted: -1 lock always, -2
    // lock when cleared, -3 lock when checked); vLockAlso a column locked with it (-1
    // when omitted).
    void SetField(const QString& strFName, int nFType, bool bKey, qint64 nColumn, int nDisplayType,
                  std::optional<int> vSetting = std::nullopt, std::optional<qint64> vLockAlso = std::nullopt);

    // The cell's statement value as an SQL literal: a text between apostrophes (each
    // apostrophe doubled), a date between # signs (NULL when empty), an amount
    // "########0.00" ("0.00" when blank), anything else as it stands ("NULL" when
    // empty). A check cell's value is always empty; a row-number column's is the row.
    // A value that is no valid literal of its kind gives an empty text.
    QString GetDataSql(const GridControl& pGrid) const;
    SqlValue GetSqlValue(const GridControl& pGrid) const;
    // The cell text: a text or check cell's text, a button cell's caption; empty for
    // a row-number column.
    QString GetData(const GridControl& pGrid) const;
    // Writes the text into the cell; a check cell shows "x" or nothing and locks by its
    // setting; a row-number column takes nothing.
    void PutData(GridControl& pGrid, const QString& strData) const;

    // The prior text; for a text column between apostrophes.
    QString PriorValue() const;
    void setPriorValue(const QString& strPriorValue) { m_priorValue = strPriorValue; }
    bool ResetPriorValue(const GridControl& pGrid);
    void ClearPriorValue() { m_priorValue.clear(); }

    bool KEY() const { return m_key; }
    void setKEY(bool bKey) { m_key = bKey; }
    int DisplayType() const { return m_displayType; }
    void setDisplayType(int type) { m_displayType = type; }
    qint64 Column() const { return m_column; }
    void setColumn(qint64 column) { m_column = column; }

    const QString& FieldName() const { return m_name; }
    int FieldType() const { return m_fieldType; }
    int Setting() const { return m_setting; }
    qint64 LockAlso() const { return m_lockAlso; }

private:
    QString m_name;
    int m_fieldType = 0;
    bool m_key = false;
    qint64 m_column = 0;
    int m_displayType = 0;
    int m_setting = 0;
    qint64 m_lockAlso = -1;
    QString m_priorValue;
};
