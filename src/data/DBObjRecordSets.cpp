// The database object's record-set openers and closers.
#include "DBObj.h"

#include <algorithm>

#include "JetErrors.h"
#include "Prompter.h"

bool DBObj::openSet(RecordSet& target, const QString& sql, const QVariantList& params, RecordSetType type,
                    const QString& notOpenMessage)
{
    if (!bOpen) {
        noteError(JetError::ObjectNotSet, notOpenMessage);
        if (m_holds == 0 && !m_closedForCommand)
            m_prompter->msgBox(notOpenMessage, 0);
        return false;
    }
    if (sql.isEmpty())
        return false;
    try {
        // A pragma's answer may be worked out when it is prepared: it is read afresh.
        const bool kept = type == RecordSetType::Snapshot
                          && !sql.trimmed().startsWith(QLatin1String("PRAGMA"), Qt::CaseInsensitive);
        RecordSet set = kept ? RecordSet::ReadSnapshot(dbHandle, snapshotStatement(sql), params)
                        : type == RecordSetType::Snapshot ? RecordSet::OpenSnapshot(dbHandle, sql, params)
                                                          : RecordSet::OpenDynaset(dbHandle, sql, params, type);
        target = set;
        std::erase_if(m_openSets, [](const std::weak_ptr<RecordSetData>& open) { return open.expired(); });
        m_openSets.push_back(set.d);
    } catch (const DbError& error) {
        noteError(error.number(), error.description());
        HandleDbError(error.number(), error.description());
        return false;
    }
    noteError(0, QString());
    return true;
}

void DBObj::closeSets()
{
    for (const std::weak_ptr<RecordSetData>& open : m_openSets)
        RecordSet::closeShared(open.lock());
    m_openSets.clear();
}

bool DBObj::OpenDyn(RecordSet& Dyn, const QString& strSQL, const QVariantList& params)
{
    if (!openSet(Dyn, strSQL, params, RecordSetType::Dynaset,
                 QStringLiteral("Trying to open a dynaset when the database is not open!")))
        return false;
    ++iDynCount;
    return true;
}

bool DBObj::CloseDyn(RecordSet& Dyn)
{
    --iDynCount;
    if (!Dyn.IsSet())
        throw DbError(JetError::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    Dyn.Close();
    Dyn = RecordSet();
    return true;
}

bool DBObj::OpenSnap(RecordSet& snap, const QString& strSQL, const QVariantList& params)
{
    if (!openSet(snap, strSQL, params, RecordSetType::Snapshot,
                 QStringLiteral("Trying to open a snapshot when the database is not open!")))
        return false;
    ++iSnapCount;
    return true;
}

bool DBObj::CloseSnap(RecordSet& snap)
{
    --iSnapCount;
    if (!snap.IsSet())
        return true;
    snap.Close();
    snap = RecordSet();
    return true;
}

bool DBObj::OpenRecordSet(RecordSet& recs, const QString& strSQL, int iSetType)
{
    return OpenRecordSet(recs, strSQL, QVariantList(), iSetType);
}

bool DBObj::OpenRecordSet(RecordSet& recs, const QString& strSQL, const QVariantList& params, int iSetType)
{
    const QString notOpen = QStringLiteral("Trying to open a record set when the database is not open!");
    if (bOpen && !strSQL.isEmpty() && iSetType != 1 && iSetType != 2 && iSetType != 4) {
        noteError(JetError::InvalidArgument, QStringLiteral("Invalid argument."));
        HandleDbError(JetError::InvalidArgument, QStringLiteral("Invalid argument."));
        return false;
    }
    if (!openSet(recs, strSQL, params, static_cast<RecordSetType>(iSetType), notOpen))
        return false;
    ++iRecCount;
    return true;
}

bool DBObj::CloseRecordSet(RecordSet& recs)
{
    if (iRecCount < 0)
        return true;
    --iRecCount;
    recs.Close();
    recs = RecordSet();
    return true;
}
