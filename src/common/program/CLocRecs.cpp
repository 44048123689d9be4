/*
 * Stores and hands back the fields of one location record, without checking or converting them.
 * AddData sets the whole record in one call, and each setter changes its own field and leaves the
 * others alone.
 */
#include "CLocRecs.h"

// Despite its name this adds to no list: a second call overwrites all six fields of the same
// record.
void CLocRecs::AddData(qint32 nLCode, const QString& strLoc, const QString& strType, bool bNew,
                       bool bHasAssets, bool bZapIt)
{
    m_locCode = nLCode;
    m_locLabel = strLoc;
    m_locType = strType;
    m_isNew = bNew;
    m_hasAssets = bHasAssets;
    m_zapIt = bZapIt;
}

bool CLocRecs::IsNew() const
{
    return m_isNew;
}

void CLocRecs::setIsNew(bool bNew)
{
    m_isNew = bNew;
}

bool CLocRecs::HasAssets() const
{
    return m_hasAssets;
}

void CLocRecs::setHasAssets(bool bHasAssets)
{
    m_hasAssets = bHasAssets;
}

bool CLocRecs::ZapIt() const
{
    return m_zapIt;
}

void CLocRecs::setZapIt(bool bZapIt)
{
    m_zapIt = bZapIt;
}

qint32 CLocRecs::LocCode() const
{
    return m_locCode;
}

void CLocRecs::setLocCode(qint32 nLocCode)
{
    m_locCode = nLocCode;
}

QString CLocRecs::LocType() const
{
    return m_locType;
}

void CLocRecs::setLocType(const QString& strLocType)
{
    m_locType = strLocType;
}

QString CLocRecs::LocLabel() const
{
    return m_locLabel;
}

void CLocRecs::setLocLabel(const QString& strLocationLabel)
{
    m_locLabel = strLocationLabel;
}
