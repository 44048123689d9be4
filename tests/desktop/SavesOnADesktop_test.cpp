// A save whose commit the data file refuses, on a desktop, as its user meets it: another
// program reads the data file in a transaction it keeps open while the user clicks Save,
// so the program cannot take the file's write lock at the commit. The boxes are typed
// and Save is clicked through the X server, and the real message box is answered with a
// click. The message says what failed and why, nothing shows as saved, and the edits stay
// on the screen marked changed; once the other program has let go, the same click saves.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DataFileMaker.h"
#include "DataFileQueries.h"
#include "DBObj.h"
#include "EntryScreen.h"
#include "EntryScreenWidget.h"
#include "ReturnEntryScreen.h"
#include "Eventually.h"
#include "IniSettings.h"
#include "NavigatorScreens.h"
#include "ScreensOnADesktop.h"
#include "TaxFormItems.h"
#include "WriterProcess.h"
#include "frmDataList.h"
#include "frmMain.h"
#include "frm1095B.h"
#include "frm1095C.h"
#include "CoveredGrid.h"
#include "CodeListBox.h"
#include "modW3.h"
#include "mod1094.h"

namespace {

const QString kLocked = QStringLiteral("The database engine reports: database is locked (error 5).");

// One screen's save: the form, its title, what the user types (box, keys), the box
// clicked first on a transmittal, and what the data file holds of the typed boxes once
// saved.
struct SaveRow {
    const char* formKey;
    const char* title;
    bool transmittal;
    const char* clicked;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* storedSql;
    const char* stored;
    // What the user picks first on a screen with code lists of its own.
    std::function<void(QWidget* screen)> picked = {};
    // The rows the data file holds besides the testing data's for this screen.
    std::vector<const char*> prepared = {};
    // What the program has built from them before the screen opens.
    std::function<bool(DBObj&)> built = {};
};

void PickCode(QWidget* screen, const char* list, int index)
{
    auto* box = screen->findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(box, nullptr) << list;
    box->setCurrentIndex(index < 0 ? box->count() - 1 : index);
    Q_EMIT box->activated(box->currentIndex());
}

const std::vector<SaveRow>& Rows()
{
    static const std::vector<SaveRow> rows = {
        {"1099MISC", "1099-MISC", false, "", {{"txtRent", "4321"}},
         "SELECT count(*) FROM [1099MISC] WHERE COMPFEDID = 1 AND RENTS = '4321.00'", "1"},
        {"W2", "W-2", false, "", {{"txt1", "100"}}, "SELECT count(*) FROM W2 WHERE COMPFEDID = 1", "2"},
        {"W2C", "W-2C", false, "", {{"txt_1b", "100"}}, "SELECT count(*) FROM W2C WHERE COMPFEDID = 1", "1"},
        {"W3", "W-3", true, "", {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
         "SELECT CONTACT_NAME || '|' || PHONE FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
        {"1096", "1096", true, "txtMISC", {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
         "SELECT P_CONTACT || '|' || P_PHONE FROM [1096] WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
        // Employer-sponsored coverage names its employer; the holder is covered in March.
        {"1095B", "1095-B", false, "", {{"txtCompEIN", "361234567"}},
         "SELECT count(*) FROM [1095B] WHERE COMPFEDID = 1", "1",
         [](QWidget* screen) {
             PickCode(screen, "cboCode", 2);
             auto* form = static_cast<frm1095B*>(screen);
             form->tab1095B->setCurrentIndex(1);
             QApplication::processEvents();
             QTest::mouseClick(form->grid()->cellOfLine(23, 3), Qt::LeftButton);
             form->tab1095B->setCurrentIndex(0);
             QApplication::processEvents();
         }},
        // Its cost for all twelve months follows an offer of coverage.
        {"1095C", "1095-C", false, "", {{"txtCostAll", "100"}},
         "SELECT count(*) FROM [1095C] WHERE COMPFEDID = 1", "1",
         [](QWidget* screen) {
             static_cast<frm1095C*>(screen)->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
         }},
        {"1094B", "1094-B", true, "", {{"txtFilerContact", "kim"}, {"txtFilerPhone", "2175550111"}, {"txtTitle", "owner"}},
         "SELECT P_CONTACT || '|' || P_PHONE || '|' || TITLE FROM [1094B] WHERE COMPFEDID = 1", "kim|2175550111|owner",
         {},
         {"UPDATE PERSON SET [1095B] = -1 WHERE COMPANYID = 1 AND PERSID = 2",
          "INSERT INTO [1095B] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, R_SSN) VALUES (1, 2, "
          "'1', -1, 0, '', '', '412-36-5802')"},
         [](DBObj& db) { return Build1094B(db, 1); }},
        {"1094C", "1094-C", true, "", {{"txtTitle", "owner"}}, "SELECT TITLE FROM [1094C] WHERE COMPFEDID = 1",
         "owner", {},
         {"UPDATE PERSON SET [1095C] = -1 WHERE COMPANYID = 1 AND PERSID = 2",
          "INSERT INTO [1095C] (COMPFEDID, PERSID, ID_CLIENT, FINISHED, PRINTED, YEAR, CORRECTED, R_SSN) VALUES (1, 2, "
          "'1', -1, 0, '', '', '412-36-5802')"},
         [](DBObj& db) { return Build1094C(db, 1); }},
    };
    return rows;
}

std::vector<std::string> RowKeys()
{
    std::vector<std::string> keys;
    for (const SaveRow& row : Rows())
        keys.push_back(row.formKey);
    return keys;
}

const SaveRow* RowOf(const std::string& key)
{
    for (const SaveRow& row : Rows()) {
        if (key == row.formKey)
            return &row;
    }
    return nullptr;
}

class SavesOnADesktop : public ScreensOnADesktop, public ::testing::WithParamInterface<std::string> {
protected:
    // Beside the testing data's returns: the screen's own rows, a W-2 of the first payer's
    // first recipient with its W-3, and the first payer's paper 1096.
    void prepare(const SaveRow& row)
    {
        for (const char* sql : row.prepared)
            ASSERT_TRUE(onDataFile({{QString::fromLatin1(sql), {}}}));
        if (row.built) {
            ASSERT_TRUE(withDataFile(row.built));
        }
        ASSERT_TRUE(onDataFile({
            {QStringLiteral("UPDATE PERSON SET W2 = -1 WHERE COMPANYID = 1 AND PERSID = 1"), {}},
            {QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, E_NAME, EE_SSN, YEAR, PRINTED, "
                            "EFILE, WAGES) VALUES (1, 1, '1', '11-1111111', 'Demo Hardware Supply', '412-36-5801', 'X', "
                            "0, 'N', '100.00')"),
             {}},
            {QStringLiteral("INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, [1099MISC], totCount) VALUES (1, 'P', "
                            "'Demo Hardware Supply', 'X', 3)"),
             {}},
        }));
        ASSERT_TRUE(withDataFile([](DBObj& db) { return W3Task(db, 1, QStringLiteral("Demo Hardware Supply")); }));
    }

    // What was told, for the report of the run, beside the photographs.
    static void note(const QString& line)
    {
        QFile file(qEnvironmentVariable("TALLYFORM_SHOTS", QStringLiteral("/dev/null")) + QStringLiteral("/told.txt"));
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((line + QLatin1Char('\n')).toUtf8());
    }

    static QString stored(const SaveRow& row)
    {
        const QList<QVariantList> rows = DataFileQueries::Rows(gDBObj(), QString::fromLatin1(row.storedSql), {});
        return rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0].toString();
    }

    // The screen of the form for the first payer.
    QWidget* open(const SaveRow& row, frmDataList*& panel)
    {
        const QString key = QString::fromLatin1(row.formKey);
        for (const TaxFormItem& item : TaxFormItems()) {
            if ((item.Procedure == TaxFormProcedure::Entry) == row.transmittal || item.FormKey != key)
                continue;
            mainWindow().menuItem(item.Control)->trigger();
            QWidget* screen = nullptr;
            const bool shown = eventually([&] {
                panel = screens().DataList();
                screen = mainWindow().findChild<QWidget*>(item.Screen);
                return panel && screen && screen->isVisible() && panel->cboCompany->count() > 0;
            });
            if (!shown)
                return nullptr;
            panel->cboCompany->setCurrentIndex(0);
            Q_EMIT panel->cboCompany->activated(0);
            return screen;
        }
        return nullptr;
    }

    static QLineEdit* box(QWidget* screen, const char* name) { return screen->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // The boxes typed as a user types them: a click into the box, which selects what it
    // holds, the keys, and Tab.
    static ::testing::AssertionResult typeInto(QWidget* screen, const SaveRow& row)
    {
        for (const auto& [name, keys] : row.typed) {
            QLineEdit* target = box(screen, name);
            if (!target)
                return ::testing::AssertionFailure() << "no box " << name;
            // A box on a page of the screen's tabs not shown: a click on the page's tab.
            for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
                for (int page = 0; page < tabs->count(); ++page) {
                    if (page != tabs->currentIndex() && tabs->widget(page)->isAncestorOf(target)) {
                        if (auto done = UserHands::clickAt(*tabs->tabBar(), tabs->tabBar()->tabRect(page).center()); !done)
                            return done;
                        eventually([&] { return tabs->currentIndex() == page; });
                    }
                }
            }
            if (auto done = UserHands::click(*target); !done)
                return done;
            if (auto done = UserHands::press(QStringLiteral("ctrl+a")); !done)
                return done;
            if (auto done = UserHands::type(QString::fromLatin1(keys)); !done)
                return done;
            if (auto done = UserHands::press(QStringLiteral("Tab")); !done)
                return done;
            eventually([&] { return !target->hasFocus(); });
        }
        return ::testing::AssertionSuccess();
    }

    static QStringList boxTexts(QWidget* screen, const SaveRow& row)
    {
        QStringList texts;
        for (const auto& [name, keys] : row.typed)
            texts << QString::fromLatin1(name) + QLatin1Char('=') + box(screen, name)->text();
        return texts;
    }

    // The display as it shows now, saved in the program folder under `name`.
    void photograph(const QString& name) const
    {
        const QString file = qEnvironmentVariable("TALLYFORM_SHOTS", inProgramFolder(QString()));
        QProcess::execute(QStringLiteral(SCREENSHOT_TOOL), {file + QLatin1Char('/') + name + QStringLiteral(".png")});
    }
};

TEST_P(SavesOnADesktop, ACommitTheDataFileRefusesIsToldAndKeepsTheEditsMarkedChanged)
{
    const SaveRow* row = RowOf(GetParam());
    ASSERT_NE(row, nullptr);
    if (!onTheDesktop([&] { prepare(*row); }))
        return;

    // Every message box and notice on the way is answered as the user answers it.
    MessageBoxAnswers answers;
    answers.answerBy(MessageBoxAnswers::Way::Click);
    frmDataList* panel = nullptr;
    QWidget* screen = open(*row, panel);
    ASSERT_NE(screen, nullptr) << "the screen did not come";
    auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
    ASSERT_NE(entryScreen, nullptr);
    ASSERT_TRUE(eventually([&] { return !panel->navigator().Busy(); }));
    if (!row->transmittal) {
        QListWidget* recipients = row->formKey == std::string("1099MISC") ? panel->lstFinishedW2 : panel->lstEmployee;
        ASSERT_TRUE(eventually([&] { return recipients->count() > 0 && !panel->navigator().Busy(); }))
            << "no recipient is listed";
        ASSERT_TRUE(UserHands::clickAt(*recipients->viewport(),
                                       recipients->visualItemRect(recipients->item(0)).center()));
        ASSERT_TRUE(eventually([&] { return !dynamic_cast<ReturnEntryScreen*>(screen)->RecipientTinText().isEmpty() && !panel->navigator().Busy(); }))
            << "the recipient did not load";
    } else if (*row->clicked) {
        QLineEdit* clicked = box(screen, row->clicked);
        ASSERT_NE(clicked, nullptr);
        ASSERT_TRUE(UserHands::click(*clicked));
    }
    if (row->picked) {
        row->picked(screen);
        QApplication::processEvents();
    }
    if (row->formKey == std::string("W2C")) {
        // The notice the W-2C brings as it opens, closed with its OK. A closed notice is
        // gone whole, so it is held in a way that sees its end.
        QPointer<QWidget> notice;
        ASSERT_TRUE(eventually([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible() && top->windowTitle() == QLatin1String("Correction Form Notice"))
                    notice = top;
            }
            return notice != nullptr;
        })) << "no correction notice came";
        QPushButton* ok = nullptr;
        for (QPushButton* button : notice->findChildren<QPushButton*>()) {
            if (button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                ok = button;
        }
        ASSERT_NE(ok, nullptr);
        // A click that came before the window was ready to take it is clicked again.
        QPointer<QPushButton> okButton(ok);
        for (int attempt = 0; attempt < 3 && notice && notice->isVisible() && okButton; ++attempt) {
            ASSERT_TRUE(UserHands::click(*okButton));
            eventually([&] { return !notice || !notice->isVisible(); });
        }
        ASSERT_FALSE(notice && notice->isVisible()) << "the correction notice stays";
    }
    const ::testing::AssertionResult typed = typeInto(screen, *row);
    if (!typed)
        photograph(QString::fromLatin1(row->formKey) + QStringLiteral("-untyped"));
    ASSERT_TRUE(typed);
    if (!eventually([&] { return entryScreen->bChange(); })) {
        photograph(QString::fromLatin1(row->formKey) + QStringLiteral("-unmarked"));
        FAIL() << "the edits are not marked: " << boxTexts(screen, *row).join(QLatin1Char(' ')).toStdString()
               << "; told: " << answers.answered.join(QStringLiteral(" | ")).toStdString();
    }
    // What was typed has reached each box.
    EXPECT_TRUE(eventually([&] {
        for (const auto& [name, keys] : row->typed) {
            if (box(screen, name)->text().isEmpty())
                return false;
        }
        return !panel->navigator().Busy();
    }));
    const QString before = stored(*row);
    const QStringList edits = boxTexts(screen, *row);
    auto* save = screen->findChild<QPushButton*>(QStringLiteral("cmdSave"));
    ASSERT_NE(save, nullptr);
    const QString title = QString::fromLatin1(row->title);

    if (!answers.answered.isEmpty())
        note(QString::fromLatin1(row->formKey) + QStringLiteral(" before the save: ") + answers.answered.join(QStringLiteral(" | ")));
    answers.answered.clear();
    QString photographed;
    answers.beforeAnswering([&](QMessageBox&) {
        if (photographed.isEmpty()) {
            photographed = QString::fromLatin1(row->formKey) + QStringLiteral("-refused");
            photograph(photographed);
        }
    });
    {
        // Another program reads the data file while the user clicks Save.
        WriterProcess reader;
        // The data file the program's windows opened (this process's program folder is
        // the test's first process's).
        const QString path = QString::fromUtf8(sqlite3_db_filename(gDBObj().GetDBHandle(), "main"));
        ASSERT_EQ(reader.start({QStringLiteral("hold-read"), path, QString::fromLatin1(DataFile::Key(IniSettings()))}),
                  QStringLiteral("reading"))
            << path.toStdString() << " " << reader.process().exitCode() << " "
            << reader.process().readAllStandardError().toStdString();
        ASSERT_TRUE(UserHands::click(*save));
        EXPECT_TRUE(eventually([&] { return !answers.answered.isEmpty() && !panel->navigator().Busy(); }))
            << "nothing was told";
        reader.finish();
    }
    const QString refused = QStringLiteral("The ") + title + QStringLiteral(" form was not saved.\r\n") + kLocked;
    EXPECT_EQ(answers.answered, QStringList{refused}) << answers.answered.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(stored(*row), before);
    EXPECT_EQ(boxTexts(screen, *row), edits);
    EXPECT_TRUE(entryScreen->bChange());
    auto* notice = screen->findChild<QLabel*>(QStringLiteral("lblRecordUpdated"));
    EXPECT_FALSE(notice && notice->isVisible()) << notice->text().toStdString();
    note(QString::fromLatin1(row->formKey) + QStringLiteral(" refused: ") + answers.answered.join(QStringLiteral(" | ")));

    // The other program gone, the same click saves.
    answers.answered.clear();
    photographed = QStringLiteral("-");
    ASSERT_TRUE(UserHands::click(*save));
    EXPECT_TRUE(eventually([&] { return stored(*row) == QString::fromLatin1(row->stored) && !panel->navigator().Busy(); }))
        << "stored: " << stored(*row).toStdString();
    EXPECT_TRUE(eventually([&] { return !entryScreen->bChange(); }));
    EXPECT_FALSE(answers.answered.join(QLatin1Char('|')).contains(u"not saved"))
        << answers.answered.join(QStringLiteral(" | ")).toStdString();
    note(QString::fromLatin1(row->formKey) + QStringLiteral(" saved: ") + answers.answered.join(QStringLiteral(" | "))
         + (notice && notice->isVisible() ? QStringLiteral(" / notice: ") + notice->text() : QString()));
    photograph(QString::fromLatin1(row->formKey) + QStringLiteral("-saved"));
}

INSTANTIATE_TEST_SUITE_P(Screens, SavesOnADesktop, ::testing::ValuesIn(RowKeys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return "f" + info.param; });

} // namespace
