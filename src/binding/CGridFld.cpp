/*
 * Carries the value of one grid column between its cell and a statement. The display type decides
 * where in the cell the text is read or written, and the field type decides how that text becomes
 * an SQL value. Reading and writing both use the grid's current row, so the caller has to select
 * the row beforehand.
 */
#include "CGridFld.h"

#include "BindingCodes.h"
#include "GridControl.h"

void CGridFld::SetField(const QString& strFName, int nFType, bool bKey, qint64 nColumn, int nDisplayType,
                        std::optional<int> vSetting, std::optional<qint64> vLockAlso)
{
    m_name = strFName;
    m_fieldType = nFType;
    m_key = bKey;
    m_column = nColumn;
    m_displayType = nDisplayType;
    m_setting = vSetting.value_or(0);
    m_lockAlso = vLockAlso.value_or(-1);
}

SqlValue CGridFld::GetSqlValue(const GridControl& pGrid) const
{
    QString text;
    switch (m_displayType) {
    case DTEXT:
        text = pGrid.text(pGrid.row(), m_column);
        break;
    case DBUTTON:
        text = pGrid.buttonText(pGrid.row(), m_column);
        break;
    case DROWNUM:
        text = QString::number(pGrid.row());
        break;
    default:
        break;   // a check cell has no statement value
    }
    switch (m_fieldType) {
    case FSTR:
        return SqlTextValue(text);
    case FDATE:
        // An emptied date cell holds no date: Null.
        return text.isEmpty() ? SqlValue{QStringLiteral("NULL"), QVariant(), true} : SqlDateValue(text);
    case FAMOUNT:
        // A blank amount becomes zero rather than Null, unlike an emptied date or number.
        return SqlAmountValue(text.trimmed().isEmpty() ? QStringLiteral("0.00") : text);
    default:
        return SqlNumberValue(text, QStringLiteral("NULL"));
    }
}

QString CGridFld::GetDataSql(const GridControl& pGrid) const
{
    const SqlValue value = GetSqlValue(pGrid);
    return value.valid ? value.literal : QString();
}

QString CGridFld::GetData(const GridControl& pGrid) const
{
    switch (m_displayType) {
    case DTEXT:
    case DCHECK:
        return pGrid.text(pGrid.row(), m_column);
    case DBUTTON:
        return pGrid.buttonText(pGrid.row(), m_column);
    default:
        return QString();
    }
}

void CGridFld::PutData(GridControl& pGrid, const QString& strData) const
{
    const qint64 row = pGrid.row();
    switch (m_displayType) {
    case DTEXT:
        pGrid.setText(row, m_column, strData);
        break;
    case DBUTTON:
        pGrid.setButtonText(row, m_column, strData);
        break;
    case DCHECK: {
        // Only the exact text "0" clears the cell; "1", for example, shows the "x".
        const bool cleared = strData == QLatin1String("0");
        pGrid.setText(row, m_column, cleared ? QString() : QStringLiteral("x"));
        // With setting -2, "0" locks the cell and "1" unlocks it; with -3 it is the other way
        // round, and 0 never locks.
        const bool lock = m_setting == -1 || (cleared ? m_setting == -2 : m_setting == -3);
        if (lock) {
            pGrid.setLocked(row, m_column, true);
            // A number below 1, such as the default -1, means that no other column is locked
            // along.
            if (m_lockAlso >= 1)
                pGrid.setLocked(row, m_lockAlso, true);
        } else {
            pGrid.setLocked(row, m_column, false);
        }
        break;
    }
    default:
        break;
    }
}

QString CGridFld::PriorValue() const
{
    return m_fieldType == FSTR ? QLatin1Char('\'') + m_priorValue + QLatin1Char('\'') : m_priorValue;
}

// Takes the plain cell text, not the SQL literal; for a row-number column that text is empty.
bool CGridFld::ResetPriorValue(const GridControl& pGrid)
{
    m_priorValue = GetData(pGrid);
    return true;
}
