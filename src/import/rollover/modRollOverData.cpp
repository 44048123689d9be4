/*
 * Reads and updates the PriorVersionLocation row and turns it into what the user is shown, at
 * start-up through FindPriorVersion and on the menu command through PriorYearMenuCommand. Both
 * look at the recorded name first and at the status only for a named row; an empty name sends them
 * to the paths kept in last year's settings. The setters change the status that later calls read,
 * so the table is the only state shared between calls.
 */
#include "modRollOverData.h"

#include <QVariant>

#include "DBObj.h"
#include "Prompter.h"
#include "RecordSet.h"
#include "Settings.h"

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kDataPath = QStringLiteral("dataPath");

// The first path last year's programs kept, in the order they are asked.
QString keptPath(const Settings& prior, const Settings& classic)
{
    // The order decides when both stores hold a path: the one in `prior` wins, and `classic`
    // counts only when `prior` gives an empty text.
    for (const Settings* store : {&prior, &classic}) {
        const QString kept = store->GetSetting(kSettings, kDataPath);
        if (!kept.isEmpty())
            return kept;
    }
    return {};
}

} // namespace

// Also the SoftwareName that SetPriorVersionNotNow and RecordedPriorPath search for, so a changed
// text would no longer match rows already recorded.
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
    // A data file made without the table offers nothing rather than an error at every
    // start.
    if (!db.TableExists(QStringLiteral("PriorVersionLocation")))
        return step;
    // These stay empty when no row is read, which leads to the same branch below as a row with a
    // blank name.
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
        // The new row is not read back: `name` is still empty, so this call goes on to the
        // settings, and the "NoName" answer can come only from a later call.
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
        const QString kept = keptPath(prior, classic);
        if (!kept.isEmpty()) {
            step.then = Then::ImportScreen;
            step.path = kept;
            return step;
        }
        // Without a WHERE this also covers a row inserted just above. The step stays at Nothing,
        // and the next start finds "NoName" and shows the tutorial.
        db.Execute(QStringLiteral("UPDATE PriorVersionLocation SET SoftwareName = 'NoName', DirectoryName = ' ', "
                                  "Status = ' '"),
                   QStringLiteral("Delete Blank record"));
        return step;
    }
    // Only a named row gets here. A stored status of ' ' was trimmed to empty and opens the import
    // screen with the recorded path, "Multiple" opens it with no path, and a status not listed,
    // such as "Not Found", leaves Nothing.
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

PriorYearMenuStart PriorYearMenuCommand(DBObj& db, const Settings& prior, const Settings& classic)
{
    PriorYearMenuStart start;
    QString name;
    QString path;
    QString status;
    RecordSet row;
    if (db.OpenSnap(row, QStringLiteral("SELECT SoftwareName, DirectoryName, Status FROM PriorVersionLocation"))) {
        if (!row.IsEOF()) {
            name = row.Value(0).toString();
            path = row.Value(1).toString();
            status = row.Value(2).toString();
        }
        db.CloseSnap(row);
    }
    // Nothing was trimmed here, so a name of ' ' is not empty and does not lead to the settings.
    if (name == QLatin1String("NoName")) {
        start.shown = true;
        start.noPriorSoftware = true;
    } else if (name.isEmpty()) {
        start.shown = true;
        start.path = keptPath(prior, classic);
        // Browse is offered only when neither store gave a path to start from.
        start.browseShown = start.path.isEmpty();
    } else if (status == QLatin1String("Imported") || status == QLatin1String("Not Now")) {
        start.shown = true;
        start.path = path;
    }
    return start;
}

bool SetPriorVersionNotNow(DBObj& db)
{
    // The status condition keeps a finished roll-over from being marked down to "Not Now".
    return db.Execute(QStringLiteral("UPDATE PriorVersionLocation SET Status = 'Not Now' WHERE SoftwareName = ? "
                                     "AND Status <> 'Imported'"),
                      {PriorProgramTitle()}, QStringLiteral("Update Status"))
           == 0;
}

bool SetPriorVersionNotFound(DBObj& db)
{
    // FindPriorVersion tests the name before the status, so such a row still leads to the
    // tutorial.
    return db.Execute(QStringLiteral("UPDATE PriorVersionLocation SET Status = 'Not Found' WHERE SoftwareName = 'NoName'"),
                      QStringLiteral("Update Status"))
           == 0;
}

bool SetPriorVersionAllImported(DBObj& db)
{
    return db.Execute(QStringLiteral("UPDATE PriorVersionLocation SET Status = 'Imported'"), QStringLiteral("Update Status"))
           == 0;
}

QString RecordedPriorPath(DBObj& db)
{
    RecordSet row;
    QString path;
    if (db.OpenSnap(row, QStringLiteral("SELECT DirectoryName, Status FROM PriorVersionLocation WHERE SoftwareName = ?"),
                    {PriorProgramTitle()})) {
        // With "Multiple" the path stays empty even if DirectoryName holds one.
        if (!row.IsEOF() && row.Value(1).toString() != QLatin1String("Multiple"))
            path = row.Value(0).toString().trimmed();
        db.CloseSnap(row);
    }
    return path;
}

bool StartDemoImport(DBObj& db, Prompter& prompter)
{
    RecordSet payers;
    bool held = false;
    // One row is enough, as only the presence of a payer matters.
    if (db.OpenRecordSet(payers, QStringLiteral("SELECT 1 FROM Company LIMIT 1"))) {
        held = !payers.IsEOF();
        db.CloseRecordSet(payers);
    }
    if (!held)
        return true;
    const QString warning = QStringLiteral("You have data already entered in this version.") + QStringLiteral("\r\n")
                            + QStringLiteral("All data will be deleted if you choose to import test data.");
    // Any answer but OK gives false; nothing is deleted here.
    return prompter.msgBox(warning, int(MsgButtons::OKCancel) + int(MsgIcon::Exclamation),
                           QStringLiteral("Test Data Import"))
           == MsgResult::OK;
}
