// The payer, recipient, payer note and state ID saves, each clicked as the user clicks it:
// while another program's connection holds a read of the data file (the save cannot take
// the file's write lock at its commit), on a full disk, and with nothing in the way. Where
// the data file refuses the save, the screen tells once what was not saved and why (the
// data file's own message never comes as a second one), nothing shows as saved, the edits
// and their change mark stay, the data file is as before and no lock is left held; once
// the way is free again, the same click saves.

#include <QLabel>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "KeyedConnection.h"
#include "OtherConnection.h"
#include "PayerDataFile.h"
#include "PayerScreenGlobals.h"
#include "PayerScreenSteps.h"
#include "ProgramFolderOnItsOwnDisk.h"
#include "ReferenceFills.h"
#include "frmCompNotes.h"
#include "frmCompany.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"
#include "frmStateID.h"

namespace {

enum class Way { Free, Locked, FullDisk };

class RefusedSaves;

// One screen's save: the rows it starts from, the screen opened and edited as the user
// edits it, what the data file holds of the edit before and after the save, what the
// screen tells when the save is not kept, and what the screen shows (its edits, its
// status, its change mark, whether it is open).
struct SaveCase {
    const char* name;
    std::function<void(RefusedSaves&)> stored;
    std::function<QWidget*(RefusedSaves&)> opened;
    const char* storedSql;
    const char* before;
    const char* after;
    const char* notDone;
    std::function<QStringList(QWidget*)> shown;
    // What the screen shows once saved, where it stays open.
    QStringList savedShown;
};

QString boxText(QWidget* screen, const char* name)
{
    if (auto* box = screen->findChild<QLineEdit*>(QString::fromLatin1(name)))
        return QString::fromLatin1(name) + QLatin1Char('=') + box->text();
    if (auto* list = screen->findChild<QComboBox*>(QString::fromLatin1(name)))
        return QString::fromLatin1(name) + QLatin1Char('=') + list->currentText();
    return QString::fromLatin1(name) + QStringLiteral(" missing");
}

QString labelText(QWidget* screen, const char* name)
{
    auto* label = screen->findChild<QLabel*>(QString::fromLatin1(name));
    return QString::fromLatin1(name) + QLatin1Char('=') + (label ? label->text() : QStringLiteral("missing"));
}

QString changed(bool marked)
{
    return marked ? QStringLiteral("marked changed") : QStringLiteral("not marked");
}

class RefusedSaves : public PayerDataFile, public ::testing::WithParamInterface<std::tuple<std::string, Way>> {
public:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        ASSERT_TRUE(FillSSACountry(db));
        gCurrentPayer.clear();
    }
    void TearDown() override
    {
        dispose(screen);
        dispose(overview);
        PayerDataFile::TearDown();
    }

    // The overview that opens the payer and recipient screens, on `payer` (and `recipient`).
    frmMasterPayers* overviewOn(const QString& payer, const QString& recipient = {})
    {
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        overview = new frmMasterPayers(db, prompter, nullptr);
        overview->Form_Load();
        overview->lblPayerID->setText(payer);
        overview->lblRecipientID->setText(recipient);
        return overview;
    }

    // The keys typed into a box the user has tabbed into, over what it held.
    static void typeOver(QWidget* box, const QString& keys)
    {
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->selectAll();
        QTest::keyClicks(box, keys);
    }

    QString stored(const SaveCase& save) { return scalar(QString::fromLatin1(save.storedSql)).toString(); }

    DBObj& database() { return db; }
    Prompter& messages() { return prompter; }
    // A recipient of the payer, with a W-2 its edit is copied into.
    void addRecipientWithAW2(qint64 payer, qint64 pers)
    {
        addRecipient(payer, pers, QStringLiteral("123-45-6788"));
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", payer}, {"PERSID", pers}, {"ID_CLIENT", "1"}, {"EE_LNAME", "LEE"}});
    }
    void addPayerRow(qint64 id) { addPayer(id, QStringLiteral("Acme"), QStringLiteral("12-3456789")); }
    void addNote(qint64 payer, const QString& note)
    {
        exec(QStringLiteral("INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (?, ?)"), {payer, note});
    }
    // The payer's number for a state, and a W-2 of the payer's TIN in that state that
    // carries it.
    void addStateId(const QString& state, const QString& number)
    {
        exec(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, ?)"),
             {QStringLiteral("12-3456789"), QStringLiteral("Acme"), state, number});
        insertRow(QStringLiteral("W2"), {{"COMPFEDID", 1},
                                         {"PERSID", 1},
                                         {"ID_CLIENT", "1"},
                                         {"FEDERALID", "12-3456789"},
                                         {"STATE_LN1", state},
                                         {"E_ID_LN1", number}});
    }

    // Why the data file refused the save, in its words, the way it was refused.
    QString reason(Way way) const
    {
        if (way == Way::Locked)
            return QStringLiteral("The database engine reports: database is locked (error 5).");
        return QStringLiteral("The change could not be written to the Tallyform database:\r\n") + path
               + QStringLiteral("\r\nThe database engine reports: database or disk is full (error 13).");
    }

    void clickSave()
    {
        auto* save = screen->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
        QTest::qWait(0);
    }

    QPointer<QWidget> screen;
    QPointer<frmMasterPayers> overview;
};

const SaveCase kSaves[] = {
    {"Payer",
     [](RefusedSaves& file) { file.addPayerRow(7); },
     [](RefusedSaves& file) -> QWidget* {
         auto* payer = new frmCompany(file.database(), file.messages(), file.overviewOn(QStringLiteral("7")));
         payer->setOverview(file.overview);
         payer->Form_Load();
         if (!activate(payer))
             return nullptr;
         RefusedSaves::typeOver(payer->txtAddress2, QStringLiteral("Suite 10"));
         return payer;
     },
     "SELECT ADDRESS2 FROM COMPANY WHERE COMPANYID = 7", "", "Suite 10",
     "Payer Data|The payer could not be updated; nothing was saved.",
     [](QWidget* screen) {
         auto* payer = static_cast<frmCompany*>(screen);
         return QStringList{boxText(screen, "txtAddress2"), labelText(screen, "pnlStatus"),
                            changed(payer->hasUnsavedEdits())};
     },
     {}},
    {"Recipient",
     [](RefusedSaves& file) {
         file.addPayerRow(3);
         file.addRecipientWithAW2(3, 7);
     },
     [](RefusedSaves& file) -> QWidget* {
         auto* recipient = new frmEmployees(file.database(), file.messages(),
                                            file.overviewOn(QStringLiteral("3"), QStringLiteral("7")));
         recipient->setOverview(file.overview);
         recipient->Form_Load();
         recipient->chkChgMade->setChecked(true);
         recipient->chkNewRec->setChecked(false);
         if (!activate(recipient))
             return nullptr;
         RefusedSaves::typeOver(recipient->txtLName, QStringLiteral("LEE-SMITH"));
         return recipient;
     },
     "SELECT LNAME || '|' || (SELECT EE_LNAME FROM W2 WHERE COMPFEDID = 3) FROM PERSON WHERE PersID = 7", "LEE|LEE",
     "LEE-SMITH|LEE-SMITH", "Recipient Data|The recipient/payee could not be updated; nothing was saved.",
     [](QWidget* screen) {
         auto* recipient = static_cast<frmEmployees*>(screen);
         return QStringList{boxText(screen, "txtLName"), labelText(screen, "pnlCount"),
                            changed(recipient->hasUnsavedEdits())};
     },
     {}},
    {"Note",
     [](RefusedSaves& file) { file.addNote(5, QStringLiteral("old note")); },
     [](RefusedSaves& file) -> QWidget* {
         auto* notes = new frmCompNotes(file.database(), file.messages(), [] { return QStringLiteral("Acme"); });
         notes->txtCompanyID->setText(QStringLiteral("5"));
         if (!activate(notes) || !QTest::qWaitFor([&] { return notes->txtNotes->toPlainText() == "old note"; }))
             return nullptr;
         RefusedSaves::typeOver(notes->txtNotes, QStringLiteral("call first"));
         return notes;
     },
     "SELECT group_concat(Notes, '|') FROM CompanyNotes WHERE CompanyID = 5", "old note", "call first",
     "|The note could not be saved; the payer's note is as it was before.",
     [](QWidget* screen) { return QStringList{static_cast<frmCompNotes*>(screen)->txtNotes->toPlainText()}; },
     {QStringLiteral("call first")}},
    {"StateID",
     [](RefusedSaves& file) { file.addStateId(QStringLiteral("IL"), QStringLiteral("IL-1")); },
     [](RefusedSaves& file) -> QWidget* {
         auto* ids = new frmStateID(file.database(), file.messages(), nullptr);
         ids->lblFedID->setText(QStringLiteral("12-3456789"));
         ids->lblCoName->setText(QStringLiteral("Acme"));
         ids->Form_Load();
         if (!activate(ids))
             return nullptr;
         RefusedSaves::typeOver(ids->cboState, QStringLiteral("il"));
         ids->txtStateID->setFocus(Qt::TabFocusReason);
         RefusedSaves::typeOver(ids->txtStateID, QStringLiteral("IL-9"));
         return ids;
     },
     "SELECT group_concat(StateID, '|') || '|' || (SELECT E_ID_LN1 FROM W2) FROM StateID", "IL-1|IL-1", "IL-9|IL-9",
     "State ID|The state ID number could not be saved.",
     [](QWidget* screen) {
         auto* ids = static_cast<frmStateID*>(screen);
         QStringList shown{boxText(screen, "cboState"), boxText(screen, "txtStateID"), ids->cmdSave->text()};
         for (int row = 0; row < ids->gridStateID->rowCount(); ++row)
             shown << ids->gridStateID->item(row, 0)->text() + QLatin1Char('=') + ids->gridStateID->item(row, 1)->text();
         return shown;
     },
     {QStringLiteral("cboState="), QStringLiteral("txtStateID="), QStringLiteral("&Save"), QStringLiteral("IL=IL-9")}},
};

const SaveCase* saveNamed(const std::string& name)
{
    for (const SaveCase& save : kSaves) {
        if (name == save.name)
            return &save;
    }
    return nullptr;
}

std::vector<std::string> saveNames()
{
    std::vector<std::string> names;
    for (const SaveCase& save : kSaves)
        names.push_back(save.name);
    return names;
}

TEST_P(RefusedSaves, ARefusedSaveIsToldWithItsReasonAndKeepsTheEditsUntilTheSameClickSaves)
{
    const auto& [name, way] = GetParam();
    const SaveCase* save = saveNamed(name);
    ASSERT_NE(save, nullptr);
    save->stored(*this);

    std::unique_ptr<ProgramFolderOnItsOwnDisk> disk;
    if (way == Way::FullDisk) {
        db.CloseDB();
        disk = std::make_unique<ProgramFolderOnItsOwnDisk>(programFolder());
        if (!disk->ready())
            GTEST_SKIP() << "a file system of its own can only be mounted by root";
        db.DatabaseName(path);
        ASSERT_TRUE(db.OpenDB());
    }
    screen = save->opened(*this);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(stored(*save), QString::fromLatin1(save->before));
    const QStringList edited = save->shown(screen);
    prompter.shown.clear();

    if (way != Way::Free) {
        if (way == Way::Locked) {
            OtherConnection reader(path, key());
            ASSERT_TRUE(reader.holding());
            // The engine gives up at once instead of waiting for the reader.
            sqlite3_busy_timeout(db.GetDBHandle(), 0);
            clickSave();
            sqlite3_busy_timeout(db.GetDBHandle(), DataFileBusyTimeoutMs);
        } else {
            ASSERT_TRUE(disk->fill());
            clickSave();
            ASSERT_TRUE(disk->empty());
        }
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(save->notDone) + QStringLiteral("\r\n") + reason(way)});
        EXPECT_EQ(stored(*save), QString::fromLatin1(save->before));
        ASSERT_TRUE(screen) << "the screen closed";
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(save->shown(screen), edited);
        EXPECT_TRUE(OtherConnection::CanBeginWrite(path, key())) << "a lock is left held";
        prompter.shown.clear();
    }

    // Nothing in the way: the click saves, and says nothing.
    clickSave();
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(stored(*save), QString::fromLatin1(save->after));
    if (save->savedShown.isEmpty()) {
        EXPECT_TRUE(!screen || !screen->isVisible()) << "the saved screen stays open";
    } else {
        ASSERT_TRUE(screen);
        EXPECT_EQ(save->shown(screen), save->savedShown);
    }
    dispose(screen);
    dispose(overview);
    // The data file goes before its disk does.
    db.CloseDB();
}

INSTANTIATE_TEST_SUITE_P(
    Saves, RefusedSaves,
    ::testing::Combine(::testing::ValuesIn(saveNames()), ::testing::Values(Way::Free, Way::Locked, Way::FullDisk)),
    [](const ::testing::TestParamInfo<std::tuple<std::string, Way>>& info) {
        const Way way = std::get<1>(info.param);
        return std::get<0>(info.param)
               + (way == Way::Free ? "_Free" : way == Way::Locked ? "_UnderAnotherProgramsRead" : "_OnAFullDisk");
    });

} // namespace
