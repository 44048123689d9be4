/*
 * Reads and writes the notice flags of LogFile and numbers new recipients in PERSON. Reads run
 * through a short-lived snapshot that is closed before the result is used. Writes are single
 * UPDATE statements that count as successful when Execute returns 0. The switch that maps a flag
 * to its column serves both directions, so they cannot name different columns.
 */
#include "PersonAndLogFile.h"

#include "DBObj.h"
#include "RecordSet.h"

namespace {

// The first value of the first row; null when there is none or the statement fails.
QVariant firstValue(DBObj& db, const QString& sql, const QVariantList& params = {})
{
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        return QVariant();
    // Read before CloseSnap, while the snapshot still stands on its row.
    const QVariant value = snap.IsEOF() ? QVariant() : snap.Value(0);
    db.CloseSnap(snap);
    return value;
}

} // namespace

QString LogFileFlagColumn(LogFileFlag flag)
{
    switch (flag) {
    case LogFileFlag::Tutorials:
        return QStringLiteral("Tutorials");
    case LogFileFlag::EfileGuide:
        return QStringLiteral("EfileGuide");
    case LogFileFlag::TestPrint:
        return QStringLiteral("TestPrint");
    case LogFileFlag::EfileMsg:
        return QStringLiteral("EfileMsg");
    case LogFileFlag::EfilePromote:
        return QStringLiteral("EfilePromote");
    case LogFileFlag::CheckAddress:
        return QStringLiteral("CheckAddress");
    case LogFileFlag::CorrectionMsg:
        return QStringLiteral("CorrectionMsg");
    }
    return QString();
}

QString ReadLogFileFlag(DBObj& db, LogFileFlag flag)
{
    // A column name cannot be bound as a parameter, so it is joined into the text; it comes from
    // the fixed names in LogFileFlagColumn.
    return firstValue(db, QStringLiteral("SELECT ") + LogFileFlagColumn(flag) + QStringLiteral(" FROM LogFile"))
        .toString();
}

bool LogFileFlagIsSet(DBObj& db, LogFileFlag flag)
{
    return ReadLogFileFlag(db, flag) == QLatin1String("-1");
}

bool WriteNoticeFlag(DBObj& db, LogFileFlag flag, bool doNotShowAgain)
{
    return db.Execute(QStringLiteral("UPDATE LogFile SET ") + LogFileFlagColumn(flag) + QStringLiteral(" = ?"),
                      {doNotShowAgain ? QStringLiteral("0") : QStringLiteral("-1")}, QStringLiteral("Update LogFile"))
        == 0;
}

bool MarkAddressRebuildDone(DBObj& db)
{
    return db.Execute(QStringLiteral("UPDATE LOGFILE SET CheckAddress = ?"), {QStringLiteral("-1")},
                      QStringLiteral("InsertRec"))
        == 0;
}

qint64 NextRecipientPersID(DBObj& db, qint64 companyId)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, QStringLiteral("SELECT MAX(PERSID) FROM PERSON WHERE COMPANYID = ?"), {companyId}))
        return -1;
    const QVariant highest = snap.IsEOF() ? QVariant() : snap.Value(0);
    db.CloseSnap(snap);
    // MAX over no rows yields one row holding NULL, hence 1 for a payer without recipients; a
    // highest number of 7 gives 8.
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}
