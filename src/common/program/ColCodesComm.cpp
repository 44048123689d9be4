/*
 * Plain storage for an asset code, its flag and its grid position. Row and column are set
 * separately and unchecked, so a caller moving the entry must set both.
 */
#include "ColCodesComm.h"

QString ColCodesComm::AssetCode() const
{
    return m_assetCode;
}

void ColCodesComm::setAssetCode(const QString& strAssetCode)
{
    m_assetCode = strAssetCode;
}

bool ColCodesComm::CommActive() const
{
    return m_commActive;
}

void ColCodesComm::setCommActive(bool bCommVal)
{
    m_commActive = bCommVal;
}

qint32 ColCodesComm::Row() const
{
    return m_row;
}

void ColCodesComm::setRow(qint32 inRow)
{
    m_row = inRow;
}

qint32 ColCodesComm::Col() const
{
    return m_col;
}

void ColCodesComm::setCol(qint32 inCol)
{
    m_col = inCol;
}
