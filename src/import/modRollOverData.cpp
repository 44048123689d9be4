#include "modRollOverData.h"

#include <QVariant>

#include "DBObj.h"
#include "RecordSet.h"
#include "Settings.h"

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kDataPath = QStringLiteral("dataPath");

} // namespace

QString PriorProgramTitle()
{
    return QStringLiteral("Tallyform for 2014");
}

QString PriorClassicProgramTitle()
{
    return QStringLiteral("Tallyform Classic for 2014");
}

bool CreatePriorVersionRow(DBObj& db)
{
    return db.Execute(QStringLiteral("INSERT INTO PriorVersionLocation (SoftwareName, DirectoryName, Status) "
                                     "VALUES ('NoName', ' ', 'Not Found')"),
                      QStringLiteral("Create PriorVersionLocation"))
           == 0;
}

PriorVersionStep FindPriorVersion(DBObj& db, const Settings& prior, const Settings& classic)
{
    using Then = PriorVersionStep::Then;
    PriorVersionStep step;
    QString name;
    QString path;
    QString status;
    RecordSet row;
    if (db.OpenSnap(row, QStringLiteral("SELECT SoftwareName, DirectoryName, Status FROM PriorVersionLocation"))) {
        const bool found = !row.IsEOF();
        if (found) {
            name = row.Value(0).toString().trimmed();
            path = row.Value(1).toString().trimmed();
            status = row.Value(2).toString().trimmed();
        }
        db.CloseSnap(row);
        if (!found) {
            CreatePriorVersionRow(db);
            step.tutorialFirst = true;
        }
    }
    if (name == QLatin1String("NoName")) {
        step.then = Then::Tutorial;
        return step;
    }
    if (name.isEmpty()) {
        for (const Settings* store : {&prior, &classic}) {
            const QString kept = store->GetSetting(kSettings, kDataPath);
            if (!kept.isEmpty()) {
                step.then = Then::ImportScreen;
                step.path = kept;
                return step;
            }
        }
        db.Execute(QStringLiteral("UPDATE PriorVersionLocation SET SoftwareName = 'NoName', DirectoryName = ' ', "
                                  "Status = ' '"),
                   QStringLiteral("Delete Blank record"));
        return step;
    }
    if (status == QLatin1String("Imported") || status == QLatin1String("Not Now")) {
        step.then = Then::Tutorial;
    } else if (status == QLatin1String("Multiple")) {
        step.then = Then::ImportScreen;
        step.browseShown = true;
    } else if (status.isEmpty()) {
        step.then = Then::ImportScreen;
        step.path = path;
        step.browseShown = true;
    }
    return step;
}
