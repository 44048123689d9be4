/*
 * Fills a statement piece in one call; the grid name is kept only when ValueLength finds content
 * in it.
 */
#include "CSQL.h"

#include "TextHelpers.h"

void CSQL::AddData(const QString& strTemp, bool bInsert, const QString& strGrid, const QString& strField,
                   const QString& strSeq)
{
    m_sql = strTemp;
    m_insert = bInsert;
    m_grid = ValueLength(strGrid) >= 1;
    m_gridName = m_grid ? strGrid : QString();
    m_fName = strField;
    m_seqNum = strSeq;
}
