// A save whose statements all succeed and whose commit fails, on every return and
// transmittal screen the registry knows: another connection reads the data file while
// the user clicks Save, so the engine cannot take the file's write lock at the commit.
// The user is told what failed and why, nothing is shown as saved, the edits stay on the
// screen marked changed; once the other connection has ended, the same click saves as
// ever.

#include <QByteArray>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>


#include "EntryScreen.h"
#include "EveryFormRows.h"
#include "FormTypes.h"
#include "KeyedConnection.h"
#include "TaxFormItems.h"
#include "modW3.h"
#include "OtherConnection.h"
#include "ProgramFolderOnItsOwnDisk.h"

namespace {

// What the data file's engine says when another connection holds the lock a commit needs.
const QString kLockedReason = QStringLiteral("The database engine reports: database is locked (error 5).");

// The form's title, as the navigator's messages are titled.
QString titleOf(const QString& formKey)
{
    static const QHash<QString, QString> titles{
        {"W2", "W-2"},         {"W2C", "W-2C"},         {"W3", "W-3"},           {"W3C", "W-3C"},
        {"W2G", "W-2G"},       {"1099A", "1099-A"},     {"1099B", "1099-B"},     {"1099C", "1099-C"},
        {"1099CAP", "1099-CAP"}, {"1099DIV", "1099-DIV"}, {"1099G", "1099-G"},   {"1099INT", "1099-INT"},
        {"1099LTC", "1099-LTC"}, {"1099MISC", "1099-MISC"}, {"1099MSA", "1099-SA"}, {"1099OID", "1099-OID"},
        {"1099PATR", "1099-PATR"}, {"1099Q", "1099-Q"},   {"1099R", "1099-R"},     {"1099S", "1099-S"},
        {"1098", "1098"},      {"1098E", "1098-E"},     {"1098T", "1098-T"},     {"3921", "3921"},
        {"3922", "3922"},      {"5498", "5498"},        {"5498ESA", "5498-ESA"}, {"5498MSA", "5498-SA"},
        {"1095B", "1095-B"},   {"1094B", "1094-B"},     {"1095C", "1095-C"},     {"1094C", "1094-C"},
        {"1096", "1096"}};
    return titles.value(formKey);
}

// A transmittal as the user fills it before a save: the boxes typed, after a click on
// the box that chooses what it summarises where it has one.
struct TransmittalRow {
    const char* formKey;
    const char* clicked;   // empty: none
    const char* chosen;    // a list whose last entry the user picks; empty: none
    // The return form whose return is saved through its screen first (none: the returns
    // are stored as rows before the program starts).
    const char* summarised;
    // What else is typed into that return.
    std::vector<std::pair<const char*, const char*>> summarisedTyped;
    std::vector<std::pair<const char*, const char*>> typed;
    const char* storedSql;  // what the data file holds of the typed boxes
    const char* stored;     // ... once saved
};

const TransmittalRow kTransmittals[] = {
    {"W3", "", "", "", {}, {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
     "SELECT CONTACT_NAME || '|' || PHONE FROM W3 WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
    {"1096", "txtMISC", "", "", {}, {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
     "SELECT P_CONTACT || '|' || P_PHONE FROM [1096] WHERE COMPFEDID = 1 AND FILING = 'P'", "KIM|(217) 555-0111"},
    {"W3C", "", "cboYear", "W2C", {{"txtAYear", "2014"}}, {{"txtContact", "kim"}, {"txtPhone", "2175550111"}},
     "SELECT CONTACT || '|' || PHONE FROM W3C WHERE COMPFEDID = 1", "kim|(217) 555-0111"},
    {"1094B", "", "", "1095B", {}, {{"txtFilerContact", "kim"}, {"txtFilerPhone", "2175550111"}, {"txtTitle", "owner"}},
     "SELECT P_CONTACT || '|' || P_PHONE || '|' || TITLE FROM [1094B] WHERE COMPFEDID = 1", "kim|2175550111|owner"},
    {"1094C", "", "", "1095C", {}, {{"txtTitle", "owner"}},
     "SELECT TITLE FROM [1094C] WHERE COMPFEDID = 1", "owner"},
};

const TransmittalRow* transmittalOf(const QString& formKey)
{
    for (const TransmittalRow& row : kTransmittals) {
        if (formKey == QLatin1String(row.formKey))
            return &row;
    }
    return nullptr;
}

// The Tax Forms item that opens a transmittal's screen.
QString transmittalItemOf(const QString& formKey)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure != TaxFormProcedure::Entry && item.FormKey == formKey)
            return item.Control;
    }
    return QString();
}

// Every return screen the registry knows, then every transmittal.
std::vector<std::string> everyScreen()
{
    std::vector<std::string> keys;
    for (const QString& key : registeredForms())
        keys.push_back(key.toStdString());
    for (const FormType& type : FormTypes::all()) {
        if (type.Summary && !transmittalItemOf(type.Key).isEmpty())
            keys.push_back(type.Key.toStdString());
    }
    return keys;
}

class SaveCommitEndToEnd : public EveryFormFixture, public ::testing::WithParamInterface<std::string> {
protected:
    struct Shown {
        QString title;
        QString text;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            *out << shown.title.toStdString() << '|' << shown.text.toStdString();
        }
    };
    std::vector<Shown> shown() const
    {
        std::vector<Shown> all;
        for (const Message& message : prompter.shown)
            all.push_back({message.title, message.text});
        return all;
    }

    // The payer's returns a transmittal summarises, stored before the program starts: two
    // finished W-2s for the W-3, a finished 1099-MISC and its paper 1096 for the 1096.
    void storeSummarisedReturns(const QString& formKey)
    {
        const TransmittalRow* transmittal = transmittalOf(formKey);
        if (transmittal && *transmittal->summarised) {
            const QString returnKey = QString::fromLatin1(transmittal->summarised);
            const FormRow* row = rowOf(returnKey);
            ASSERT_NE(row, nullptr);
            loadWithNavigator();
            screenSized(*window);
            QWidget* screen = openForThePayer(returnKey);
            ASSERT_NE(screen, nullptr);
            ASSERT_NE(panel()->lstEmployee->count(), 0);
            pick(panel()->lstEmployee, 0);
            typeTheRow(screen, *row);
            for (const auto& [name, keys] : transmittal->summarisedTyped) {
                QLineEdit* box = boxOf(screen, QString::fromLatin1(name));
                ASSERT_NE(box, nullptr) << name;
                typeInto(box, keys);
            }
            clickSave(screen, row->saveQuestions);
            ASSERT_EQ(count(FormTypes::byKey(returnKey)->Table), 1);
            window.reset();
            settle();
            prompter.shown.clear();
            return;
        }
        if (formKey == QLatin1String("W3")) {
            for (int persId : {1, 2}) {
                exec(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, FEDERALID, E_NAME, EE_SSN, YEAR, "
                                    "EFILE, WAGES) VALUES (1, ?, '1', '36-1234567', 'Acme Supply', ?, 'X', 'N', '1000')"),
                     {persId, QStringLiteral("212-34-567%1").arg(persId + 5)});
            }
            ASSERT_TRUE(W3Task(db, 1, QStringLiteral("Acme Supply")));
        } else if (formKey == QLatin1String("1096")) {
            exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_LNAME, FEDERALID, "
                                "P_NAME, EFILE, VOID, RENTS, FINISHED) VALUES (1, 1, '1', '212-34-5678', 'Lee', "
                                "'36-1234567', 'Acme Supply', 'N', '', '100', -1)"));
            exec(QStringLiteral("INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, FEDERALID, totCount, TotalAmt, FEDTAX, "
                                "[1099MISC]) VALUES (1, 'P', 'Acme Supply', '36-1234567', 1, '100.00', '0.00', 'X')"));
        }
    }

    // The screen of the form opened for payer 1 and filled as the user fills it: a return
    // of its recipient typed, or the transmittal's boxes.
    QWidget* filledScreen(const QString& formKey, bool startTheProgram = true)
    {
        const FormRow* row = rowOf(formKey);
        const TransmittalRow* transmittal = transmittalOf(formKey);
        if (!row && !transmittal)
            return nullptr;
        if (startTheProgram) {
            loadWithNavigator();
            screenSized(*window);
        }
        QWidget* screen = row ? openForThePayer(formKey) : nullptr;
        if (!row) {
            window->menuItem(transmittalItemOf(formKey))->trigger();
            settle();
            if (!choosePayer(1))
                return nullptr;
            screen = entryScreen(formKey);
        }
        if (!screen)
            return nullptr;
        typed.clear();
        if (row) {
            typed << QString::fromLatin1(row->amountBox);
            for (const auto& [name, keys] : row->alsoTyped)
                typed << QString::fromLatin1(name);
            if (panel()->lstEmployee->count() == 0)
                return nullptr;
            pick(panel()->lstEmployee, 0);
            typeTheRow(screen, *row);
        } else {
            if (*transmittal->chosen) {
                // Back on the screen from the navigator, as the user comes back: a click
                // into its first typed box, which lists what the list offers.
                clickAsUser(panel()->lstEmployee->viewport());
                clickAsUser(boxOf(screen, QString::fromLatin1(transmittal->typed.front().first)));
                auto* list = screen->findChild<QComboBox*>(QString::fromLatin1(transmittal->chosen));
                if (!list || list->count() == 0)
                    return nullptr;
                pickCode(screen, transmittal->chosen, list->count() - 1);
                settle();
            }
            if (*transmittal->clicked) {
                activate(screen);
                QTest::mouseClick(boxOf(screen, QString::fromLatin1(transmittal->clicked)), Qt::LeftButton);
                settle();
            }
            for (const auto& [name, keys] : transmittal->typed) {
                QLineEdit* box = boxOf(screen, QString::fromLatin1(name));
                if (!box)
                    return nullptr;
                typed << box->objectName();
                typeInto(box, keys);
            }
        }
        prompter.shown.clear();
        return screen;
    }

    // The keys typed into a box as the user types them, the box left with Tab.
    void typeInto(QLineEdit* box, const char* keys)
    {
        activate(box);
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::qWait(0);
    }

    // What the data file holds of what the screen saves.
    QString storedOf(const QString& formKey)
    {
        if (const TransmittalRow* transmittal = transmittalOf(formKey))
            return scalar(QString::fromLatin1(transmittal->storedSql)).toString();
        return QString::number(count(FormTypes::byKey(formKey)->Table));
    }

    // What the screen shows of the user's edits: the text of each box typed.
    QStringList boxTexts(QWidget* screen) const
    {
        QStringList texts;
        for (const QString& name : typed)
            texts << name + QLatin1Char('=') + boxOf(screen, name)->text();
        return texts;
    }
    QStringList typed;

    void clickSave(QWidget* screen, const QStringList& answers = {})
    {
        for (qsizetype i = 0; i < answers.size(); ++i)
            prompter.answers.enqueue(MsgResult::Yes);
        activate(screen);
        QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        settle();
        prompter.answers.clear();
    }

    // What the engine says of a full disk, in the data file's words: the first time while
    // the file is open.
    QString fullDiskReason() const
    {
        return QStringLiteral("The change could not be written to the Tallyform database:\r\n") + dataFilePath()
               + QStringLiteral("\r\nThe database engine reports: database or disk is full (error 13).");
    }

    // With the file free, a click on Save saves as ever: the questions its save asks, the
    // data file holding what the screen shows, no edits left unsaved.
    void savesAsEver(const QString& formKey, QWidget* screen);

    static bool noticeShown(QWidget* screen)
    {
        auto* notice = screen->findChild<QLabel*>(QStringLiteral("lblRecordUpdated"));
        return notice && notice->isVisible();
    }
};

TEST(SaveCommitTable, HoldsEveryScreenOfTheRegistry)
{
    const std::vector<std::string> screens = everyScreen();
    for (const char* transmittal : {"W3", "W3C", "1096", "1094B", "1094C"})
        EXPECT_NE(std::find(screens.begin(), screens.end(), transmittal), screens.end()) << transmittal;
    for (const std::string& key : screens) {
        const QString formKey = QString::fromStdString(key);
        EXPECT_TRUE(rowOf(formKey) || transmittalOf(formKey)) << "no way to fill the screen of " << key;
    }
}

TEST_P(SaveCommitEndToEnd, ACommitTheDataFileRefusesIsToldAndKeepsTheEditsAndTheirMark)
{
    const QString formKey = QString::fromStdString(GetParam());
    const FormType* type = FormTypes::byKey(formKey);
    ASSERT_NE(type, nullptr);
    storeSummarisedReturns(formKey);
    QWidget* screen = filledScreen(formKey);
    ASSERT_NE(screen, nullptr) << "no way to fill the screen of " << formKey.toStdString();
    const QString before = storedOf(formKey);
    auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
    ASSERT_NE(entryScreen, nullptr);
    ASSERT_TRUE(entryScreen->bChange());
    const QStringList edits = boxTexts(screen);
    const QString title = titleOf(formKey);
    ASSERT_FALSE(title.isEmpty());

    {
        OtherConnection reader(dataFilePath(), dataFileKey());
        ASSERT_TRUE(reader.holding());
        // The engine gives up at once instead of waiting for the reader.
        sqlite3_busy_timeout(db.GetDBHandle(), 0);
        clickSave(screen);
        sqlite3_busy_timeout(db.GetDBHandle(), DataFileBusyTimeoutMs);
    }
    EXPECT_EQ(shown(), (std::vector<Shown>{{title, QStringLiteral("The ") + title
                                                       + QStringLiteral(" form was not saved.\r\n") + kLockedReason}}));
    EXPECT_EQ(storedOf(formKey), before);
    EXPECT_FALSE(noticeShown(screen));
    EXPECT_EQ(boxTexts(screen), edits);
    EXPECT_TRUE(entryScreen->bChange());

    // With the file free again, the same click saves as ever.
    savesAsEver(formKey, screen);
}

// The same saves on a full disk: each is told with the reason the engine gives, the
// data file's own words with its path, and keeps its edits marked changed; with room
// again, it saves as ever.
TEST_P(SaveCommitEndToEnd, ASaveOnAFullDiskIsToldWithItsReasonAndKeepsTheEditsAndTheirMark)
{
    const QString formKey = QString::fromStdString(GetParam());
    storeSummarisedReturns(formKey);
    db.CloseDB();
    ProgramFolderOnItsOwnDisk disk(programFolder());
    if (!disk.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    QWidget* screen = filledScreen(formKey);
    ASSERT_NE(screen, nullptr) << "no way to fill the screen of " << formKey.toStdString();
    auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
    ASSERT_NE(entryScreen, nullptr);
    const QString before = storedOf(formKey);
    const QStringList edits = boxTexts(screen);
    const QString title = titleOf(formKey);

    ASSERT_TRUE(disk.fill());
    clickSave(screen);
    EXPECT_EQ(shown(), (std::vector<Shown>{{title, QStringLiteral("The ") + title
                                                       + QStringLiteral(" form was not saved.\r\n") + fullDiskReason()}}));
    EXPECT_EQ(storedOf(formKey), before);
    EXPECT_FALSE(noticeShown(screen));
    EXPECT_EQ(boxTexts(screen), edits);
    EXPECT_TRUE(entryScreen->bChange());

    ASSERT_TRUE(disk.empty());
    savesAsEver(formKey, screen);
    // The program ends while its folder is still on the disk of its own.
    window.reset();
    settle();
}

// The 1096 and then the W-3 saved on a disk that filled after the program opened: each
// is told with its reason, the W-3 too, which the data file's own message told only once.
TEST_F(SaveCommitEndToEnd, TheW3SavedOnAFullDiskAfterThe1096TellsItsReasonAsThe1096Does)
{
    storeSummarisedReturns(QStringLiteral("W3"));
    storeSummarisedReturns(QStringLiteral("1096"));
    db.CloseDB();
    ProgramFolderOnItsOwnDisk disk(programFolder());
    if (!disk.ready())
        GTEST_SKIP() << "a file system of its own can only be mounted by root";
    QWidget* form1096 = filledScreen(QStringLiteral("1096"));
    ASSERT_NE(form1096, nullptr);
    const QString stored1096 = storedOf(QStringLiteral("1096"));
    ASSERT_TRUE(disk.fill());
    clickSave(form1096);
    EXPECT_EQ(shown(), (std::vector<Shown>{{"1096", "The 1096 form was not saved.\r\n" + fullDiskReason()}}));
    EXPECT_EQ(storedOf(QStringLiteral("1096")), stored1096);

    // With room again the W-3 opens (the 1096's edits let go), and the disk fills again.
    ASSERT_TRUE(disk.empty());
    prompter.answers.enqueue(MsgResult::No);
    QWidget* w3 = filledScreen(QStringLiteral("W3"), false);
    prompter.answers.clear();
    ASSERT_NE(w3, nullptr);
    const QString storedW3 = storedOf(QStringLiteral("W3"));
    ASSERT_TRUE(disk.fill());
    clickSave(w3);
    EXPECT_EQ(shown(), (std::vector<Shown>{{"W-3", "The W-3 form was not saved.\r\nThe database engine reports: "
                                                   "database or disk is full (error 13)."}}));
    EXPECT_EQ(storedOf(QStringLiteral("W3")), storedW3);
    window.reset();
    settle();
}

void SaveCommitEndToEnd::savesAsEver(const QString& formKey, QWidget* screen)
{
    auto* entryScreen = dynamic_cast<EntryScreen*>(screen);
    ASSERT_NE(entryScreen, nullptr);
    prompter.shown.clear();
    const FormRow* row = rowOf(formKey);
    clickSave(screen, row ? row->saveQuestions : QStringList{});
    EXPECT_EQ(shownTexts(), row ? row->saveQuestions : QStringList{QStringLiteral("Tax form has been saved.")});
    const TransmittalRow* transmittal = transmittalOf(formKey);
    EXPECT_EQ(storedOf(formKey), transmittal ? QString::fromLatin1(transmittal->stored) : QStringLiteral("1"));
    EXPECT_FALSE(entryScreen->bChange());
}

INSTANTIATE_TEST_SUITE_P(Registry, SaveCommitEndToEnd, ::testing::ValuesIn(everyScreen()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
