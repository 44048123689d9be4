#include "ShowOnceFlags.h"

#include <QCoreApplication>

#include "DBObj.h"
#include "DbError.h"
#include "JetErrors.h"
#include "RecordSet.h"

bool gTutorialClosed = true;

QString ReadShowOnceFlag(DBObj& db, LogFileFlag flag)
{
    sqlite3* handle = db.GetDBHandle();
    if (!handle)
        throw DbError(JetError::ObjectNotSet, QStringLiteral("Object variable or With block variable not set"));
    RecordSet set = RecordSet::OpenSnapshot(
        handle, QStringLiteral("SELECT ") + LogFileFlagColumn(flag) + QStringLiteral(" FROM LogFile;"), {});
    const QVariant value = set.Value(0);   // DbError 3021 when there is no row
    set.Close();
    return value.isNull() ? QString() : value.toString();
}

bool NoticeIsFlagged(DBObj& db, LogFileFlag flag)
{
    try {
        return ReadShowOnceFlag(db, flag).compare(QLatin1String("-1"), Qt::CaseInsensitive) == 0;
    } catch (const DbError&) {
        return false;
    }
}

bool DoNotShowTicked(const QString& storedFlag)
{
    return storedFlag != QLatin1String("-1");
}

bool AddressRebuildNeeded(DBObj& db)
{
    return ReadShowOnceFlag(db, LogFileFlag::CheckAddress).compare(QLatin1String("-1"), Qt::CaseInsensitive) != 0;
}

void CheckAddressRebuild(DBObj& db, const std::function<void()>& showRebuildWindow)
{
    if (!AddressRebuildNeeded(db))
        return;
    if (showRebuildWindow)
        showRebuildWindow();
    if (!db.InTransaction())
        QCoreApplication::processEvents();
}
