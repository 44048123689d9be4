// What a key and a paste put into a box, on every screen that takes typed text: keys as
// a desktop's X11 keyboard sends them (Delete with its DEL, Ctrl+V with character 22),
// pastes with the tab and DEL a copy brings along. Delete deletes, nothing invisible
// gets in, and what each screen saves is what it shows; at the end no text column of
// the data file holds a control character.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <optional>

#include "CodeListBox.h"
#include "ControlCharacters.h"
#include "CoveredGrid.h"
#include "DataFileGlobals.h"
#include "EfileScreens.h"
#include "HealthEntryFixture.h"
#include "HelpWindow.h"
#include "RecordSet.h"
#include "X11Keys.h"
#include "frm1095B.h"
#include "frm1095C.h"
#include "frm1096.h"
#include "frm1099MISC.h"
#include "frm1099Q.h"
#include "frmCompany.h"
#include "frmDataImportPrep.h"
#include "frmEfileAccount.h"
#include "frmEfileLogIn.h"
#include "frmEmployees.h"
#include "frmImport.h"
#include "frmMasterPayers.h"
#include "frmOpen.h"
#include "frmPayeesErr.h"
#include "frmPrintCriteria.h"
#include "frmSearch.h"
#include "frmStateID.h"
#include "frmTaxPrint.h"

namespace {

// One box: what is typed into it key by key, what it then shows, what Home and Delete
// leave, what is pasted over its whole text (by Shift+Insert, then by Ctrl+V) and what
// it then shows. An empty `typed` skips the typing (a masked box lays its keys out as
// it likes); the paste is always tried.
struct BoxCase {
    QString box;
    QString typed;
    QString shown;
    QString afterDelete;
    QString pasted;
    QString afterPaste;
};

// One screen: how it is opened (it returns the window that holds the boxes), its boxes,
// how it saves, and the saved columns joined with "|" as it should store them.
struct ScreenCase {
    const char* name;
    std::function<QWidget*()> open;
    QList<BoxCase> boxes;
    std::function<void(QWidget*)> save;
    QString storedSql;
    QString stored;
};

class KeysAndPastes : public HealthEntryEndToEnd {
protected:
    // The box's control (a text box, or an editable list) and its text box.
    static QWidget* control(QWidget* screen, const QString& name)
    {
        QWidget* found = screen->findChild<QWidget*>(name);
        if (auto* cell = qobject_cast<QLineEdit*>(found))
            return cell;
        return qobject_cast<QComboBox*>(found);
    }
    static QLineEdit* textOf(QWidget* box)
    {
        if (auto* list = qobject_cast<QComboBox*>(box))
            return list->lineEdit();
        return qobject_cast<QLineEdit*>(box);
    }

    void focus(QWidget* box)
    {
        QWidget* top = box->window();
        if (top == window.get()) {
            activate(box);
        } else if (QApplication::activeWindow() != top) {
            QApplication::setActiveWindow(top);
            EXPECT_TRUE(QTest::qWaitForWindowActive(top));
        }
        box->setFocus(Qt::TabFocusReason);
        settle();
    }

    static void typeKeys(QWidget* box, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            X11Keys::type(box, text.mid(i, length));
            i += length - 1;
        }
    }

    void checkBox(QWidget* screen, const BoxCase& c)
    {
        SCOPED_TRACE(c.box.toStdString());
        QWidget* box = control(screen, c.box);
        ASSERT_NE(box, nullptr);
        QLineEdit* line = textOf(box);
        ASSERT_NE(line, nullptr);
        focus(box);
        if (!c.typed.isEmpty()) {
            // Delete empties a selected text, and deletes the character after the caret.
            line->selectAll();
            X11Keys::deleteKey(box);
            EXPECT_EQ(line->text(), QString());
            typeKeys(box, c.typed);
            EXPECT_EQ(line->text(), c.shown);
            X11Keys::press(box, Qt::Key_Home, Qt::NoModifier, QString());
            X11Keys::deleteKey(box);
            EXPECT_EQ(line->text(), c.afterDelete);
        }
        QGuiApplication::clipboard()->setText(c.pasted);
        line->selectAll();
        X11Keys::shiftInsert(box);
        settle();
        EXPECT_EQ(line->text(), c.afterPaste);
        // Ctrl+V as the desktop sends it: pasted as Shift+Insert pastes, or dropped by
        // a box whose keys take no control character; never typed as one.
        line->selectAll();
        X11Keys::ctrlV(box);
        settle();
        EXPECT_EQ(line->text(), c.afterPaste);
        EXPECT_FALSE(HoldsControlCharacter(line->text()));
    }

    // Every text of every table of the data file that holds a control character.
    QStringList storedControlCharacters()
    {
        QStringList found;
        RecordSet tables;
        if (!db.OpenSnap(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return {QStringLiteral("<no tables>")};
        QStringList names;
        for (; !tables.IsEOF(); tables.MoveNext())
            names << tables.Value(0).toString();
        db.CloseSnap(tables);
        for (const QString& table : names) {
            RecordSet rows;
            if (!db.OpenSnap(rows, QStringLiteral("SELECT * FROM [") + table + QLatin1Char(']')))
                continue;
            const QStringList columns = rows.FieldNames();
            for (; !rows.IsEOF(); rows.MoveNext()) {
                for (int i = 0; i < rows.FieldCount(); ++i) {
                    const QVariant value = rows.Value(i);
                    if (value.typeId() == QMetaType::QString && HoldsControlCharacter(value.toString()))
                        found << table + QLatin1Char('.') + columns.value(i);
                }
            }
            db.CloseSnap(rows);
        }
        return found;
    }

    // The window of that type the program shows now; null when none.
    template <typename Window>
    static Window* shown()
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(top); found && found->isVisible())
                return found;
            if (auto* inside = top->findChild<Window*>(); inside && inside->isVisible())
                return inside;
        }
        return nullptr;
    }

    // An entry screen from its menu item, the payer chosen in the panel and, for a return,
    // the recipient on file picked.
    template <typename Screen>
    Screen* openEntry(const char* item, bool pickRecipient)
    {
        window->menuItem(QString::fromLatin1(item))->trigger();
        settle();
        Q_EMIT panel()->cboCompany->activated(0);
        settle();
        if (pickRecipient && panel()->lstEmployee->count() > 0)
            pick(panel()->lstEmployee, 0);
        prompter.shown.clear();
        return screen<Screen>();
    }

    void closeEntry(QWidget* entry)
    {
        prompter.answers.enqueue(MsgResult::No);
        if (QWidget* frame = frameOf(entry))
            frame->close();
        else
            entry->close();
        settle();
        prompter.shown.clear();
    }

    std::optional<EfileScreenServices> efileServices;

    frmMasterPayers* overview()
    {
        if (frmMasterPayers* open = shown<frmMasterPayers>())
            return open;
        window->menuItem(QStringLiteral("mnuMasterFiles"))->trigger();
        settle();
        frmMasterPayers* opened = shown<frmMasterPayers>();
        if (opened) {
            const int payer = opened->cboCompany->findText(QStringLiteral("Acme Supply"), Qt::MatchContains);
            opened->cboCompany->setCurrentIndex(payer);
            Q_EMIT opened->cboCompany->activated(payer);
            settle();
        }
        return opened;
    }
};

TEST_F(KeysAndPastes, DeleteDeletesAndNoControlCharacterReachesAnyBoxOrTheDataFile)
{
    loadWithNavigator();
    screenSized(*window);
    const QString tabbed = QStringLiteral("A\tB\x7f" "C");
    const QString priorFile = programFolder() + QStringLiteral("/W2014.mdb");

    const QList<ScreenCase> screens = {
        {"1099-MISC",
         [this] { return openEntry<frm1099MISC>("mnu1099MISC", true); },
         {{"txtAcct", "AB", "AB", "B", tabbed, "ABC"},
          {"txtRent", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"}},
         [this](QWidget* entry) {
             QTest::keyClick(control(entry, QStringLiteral("txtRent")), Qt::Key_Tab);
             QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
             settle();
         },
         "SELECT ACCT_NO || '|' || RENTS FROM [1099MISC]", "ABC|123.00"},
        {"1099-Q",
         [this] { return openEntry<frm1099Q>("mnu1099Q", true); },
         {{"txtGross", "25", "25", "5", QStringLiteral("2\t5\x7f" "00"), "2500"},
          {"txtFMV", "", "", "", QStringLiteral("3000\n"), "3000"},
          {"cboCode", "7A", "7A", "A", QStringLiteral("1\t\x7f"), "1"}},
         [this](QWidget* entry) {
             control(entry, QStringLiteral("txtGross"))->setFocus(Qt::TabFocusReason);
             settle();
             QTest::mouseClick(entry->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
             settle();
         },
         "SELECT Distr_Code FROM [1099Q]", "1"},
        {"1096",
         [this] {
             auto* form = openEntry<frm1096>("mnu1096", false);
             QTest::mouseClick(form->box(QStringLiteral("txtMISC")), Qt::LeftButton);
             settle();
             return form;
         },
         {{"txtContact", "ab", "AB", "B", QStringLiteral("k\ti\x7fm"), "KIM"},
          {"txtPhone", "", "", "", QStringLiteral("217\t555\x7f" "0111"), "(217) 555-0111"}},
         [this](QWidget* form) {
             QTest::mouseClick(static_cast<frm1096*>(form)->cmdSave, Qt::LeftButton);
             settle();
         },
         "SELECT P_CONTACT || '|' || P_PHONE FROM [1096] WHERE COMPFEDID = 1", "KIM|(217) 555-0111"},
        {"1095-B",
         [this] {
             auto* entry = openEntry<frm1095B>("mnu1095B", true);
             activate(entry);
             entry->cboCode->setCurrentIndex(2);
             Q_EMIT entry->cboCode->activated(2);
             typeInto(entry->txtCompEIN, QStringLiteral("361234567"), entry->txtCompName);
             entry->tab1095B->setCurrentIndex(1);
             settle();
             QTest::mouseClick(entry->grid()->cellOfLine(23, 3), Qt::LeftButton);
             entry->tab1095B->setCurrentIndex(0);
             settle();
             prompter.shown.clear();
             return entry;
         },
         {{"txtCompName", "AB", "AB", "B", QStringLiteral("A\tB\x7f" "C&D"), "ABCD"},
          {"txtIssuerContact", "21", "21", "1", QStringLiteral("217\t555\x7f" "0100"), "2175550100"},
          {"txt_DOB", "", "", "", QStringLiteral("01\t02\x7f" "1980"), "01/02/1980"},
          {"txt24(0)", "Jo", "Jo", "o", QStringLiteral("Kim\tLee\x7f"), "KimLee"},
          {"txt24(1)", "", "", "", QStringLiteral("23456\t\x7f" "7890"), "234-56-7890"}},
         [this](QWidget* entry) {
             auto* b = static_cast<frm1095B*>(entry);
             b->tab1095B->setCurrentIndex(1);
             settle();
             QTest::mouseClick(b->grid()->cellOfLine(24, 3), Qt::LeftButton);
             QTest::mouseClick(b->cmdSave, Qt::LeftButton);
             settle();
         },
         "SELECT EMPLOYERNAME || '|' || P_PHONE || '|' || PART4_24A FROM [1095B]", "ABCD|2175550100|KimLee"},
        {"1095-C",
         [this] {
             auto* entry = openEntry<frm1095C>("mnu1095C", true);
             activate(entry);
             entry->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
             entry->tab1095C->setCurrentIndex(1);
             settle();
             QTest::mouseClick(entry->txtSelfInsured, Qt::LeftButton);
             settle();
             prompter.shown.clear();
             return entry;
         },
         {{"txt_LName", "AB", "AB", "B", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtCostAll", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txt17(0)", "Jo", "Jo", "o", QStringLiteral("Kim\tLee\x7f"), "KimLee"},
          {"txt17(1)", "", "", "", QStringLiteral("23456\t\x7f" "7890"), "234-56-7890"}},
         [this](QWidget* entry) {
             auto* c = static_cast<frm1095C*>(entry);
             QTest::keyClick(control(entry, QStringLiteral("txt17(1)")), Qt::Key_Tab);
             QTest::mouseClick(c->grid()->cellOfLine(17, 3), Qt::LeftButton);
             QTest::mouseClick(c->cmdSave, Qt::LeftButton);
             settle();
         },
         "SELECT R_LNAME || '|' || AMT_15_ALL || '|' || PART3_17A || '|' || PART3_17B FROM [1095C]",
         "Lee|123.00|KimLee|234-56-7890"},
        {"payer screen",
         [this] {
             frmMasterPayers* payers = overview();
             payers->cmdPayerEdit->click();
             settle();
             return shown<frmCompany>();
         },
         {{"txtCoName", "AB", "AB", "B", QStringLiteral("Acme\tSupply\x7f"), "AcmeSupply"},
          {"txtPhone", "", "", "", QStringLiteral("217\t555\x7f" "0100"), "(217) 555-0100"},
          {"cboState", "", "", "", QStringLiteral("i\tl\x7f"), "IL"}},
         [this](QWidget* payer) {
             static_cast<frmCompany*>(payer)->cmdSave->click();
             settle();
         },
         "SELECT NAME || '|' || TELEPHONE || '|' || STATE FROM COMPANY WHERE COMPANYID = 1",
         "AcmeSupply|(217) 555-0100|IL"},
        {"State ID screen",
         [this] {
             frmMasterPayers* payers = overview();
             payers->cmdPayerEdit->click();
             settle();
             frmCompany* payer = shown<frmCompany>();
             payer->cmdStateID->click();
             settle();
             return shown<frmStateID>();
         },
         {{"cboState", "", "", "", QStringLiteral("IL\t"), "IL"},
          {"txtStateID", "AB", "AB", "B", QStringLiteral("IL\t123\x7f"), "IL123"}},
         [this](QWidget* stateIds) {
             static_cast<frmStateID*>(stateIds)->cmdSave->click();
             settle();
             stateIds->close();
             if (frmCompany* payer = shown<frmCompany>())
                 payer->cmdClose->click();
             settle();
         },
         "SELECT State || '|' || StateID FROM StateID", "IL|IL123"},
        {"recipient screen",
         [this] {
             frmMasterPayers* payers = overview();
             payers->lstEmployee->setCurrentRow(0);
             Q_EMIT payers->lstEmployee->itemClicked(payers->lstEmployee->item(0));
             settle();
             payers->cmdRecipientEdit->click();
             settle();
             return shown<frmEmployees>();
         },
         {{"txtLName", "AB", "AB", "B", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtMI", "", "", "", QStringLiteral("q\t"), "Q"}},
         [this](QWidget* recipient) {
             static_cast<frmEmployees*>(recipient)->cmdSave->click();
             settle();
         },
         "SELECT LNAME || '|' || MNAME FROM PERSON WHERE PersID = 1", "Lee|Q"},
        {"overview search",
         [this] { return overview(); },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"}},
         [](QWidget* payers) { payers->close(); },
         QString(), QString()},
        {"import screen",
         [this] {
             auto* import = new frmDataImportPrep(db, prompter, files, window.get());
             import->setAttribute(Qt::WA_DeleteOnClose);
             import->Form_Load();
             import->show();
             settle();
             import->cboCompany->setEditText(QStringLiteral("Acme"));
             import->cboCompany_Click();
             settle();
             return import;
         },
         {{"txtExcelRecord", "12", "12", "2", QStringLiteral("3\t4\x7f" "x"), "34"},
          {"cboCompany", "", "", "", QStringLiteral("Ac\tme"), "Acme"},
          {"cboTaxForm", "", "", "", QStringLiteral("1099-\tMISC\r\n"), "1099-MISC"}},
         [](QWidget* import) { import->close(); },
         QString(), QString()},
        {"e-file account",
         [this] {
             exec(QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, Efile_PASSWORD) VALUES ('ann@example.com', "
                                 "'Old#pass1')"));
             efileServices.emplace(db, prompter, settings, shell, programFolder(), window.get());
             auto* account = new frmEfileAccount(*efileServices, window.get());
             account->setAttribute(Qt::WA_DeleteOnClose);
             account->Form_Load();
             account->show();
             settle();
             return account;
         },
         {{"txtFName", "AB", "AB", "B", QStringLiteral("A\tn\x7fn"), "Ann"},
          {"txtLName", "", "", "", QStringLiteral("L\tee"), "Lee"},
          {"txtAddress1", "", "", "", QStringLiteral("1 Main\tSt"), "1 MainSt"},
          {"txtCity", "", "", "", QStringLiteral("Troy\r\n"), "Troy"},
          {"cboState", "", "", "", QStringLiteral("NY\t"), "NY"},
          {"txtZip", "", "", "", QStringLiteral("12180\t"), "12180-"},
          {"txtPhone", "", "", "", QStringLiteral("518\t555\x7f" "1234"), "(518) 555-1234"}},
         [this](QWidget* account) {
             static_cast<frmEfileAccount*>(account)->cmdNext_Click();
             settle();
             account->close();
         },
         "SELECT Efile_FIRSTNAME || '|' || Efile_PHONE FROM EfileAccount", "Ann|(518) 555-1234"},
        {"e-file log-in",
         [this] {
             if (!efileServices)
                 efileServices.emplace(db, prompter, settings, shell, programFolder(), window.get());
             auto* logIn = new frmEfileLogIn(*efileServices, window.get());
             logIn->setAttribute(Qt::WA_DeleteOnClose);
             logIn->Form_Load();
             logIn->show();
             settle();
             return logIn;
         },
         {{"txtEmail", "ab", "ab", "b", QStringLiteral("ann@example.com\r\n"), "ann@example.com"},
          {"txtPassword", "ab", "ab", "b", QStringLiteral("Pass#1\t\x7f"), "Pass#1"}},
         [](QWidget* logIn) { logIn->close(); },
         QString(), QString()},
        {"navigator search",
         [this]() -> QWidget* {
             openEntry<frm1099MISC>("mnu1099MISC", false);
             return panel();
         },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"}},
         [this](QWidget*) {
             if (auto* entry = screen<frm1099MISC>())
                 closeEntry(entry);
         },
         QString(), QString()},
        {"print screen",
         [this]() -> QWidget* {
             window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
             settle();
             return window->findChild<frmTaxPrint*>();
         },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtThreshold", "12", "12", "2", QStringLiteral("3\t4\x7f" "x"), "34"}},
         [this](QWidget*) {
             workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
             settle();
         },
         QString(), QString()},
        {"search window",
         [this] {
             auto* search = new frmSearch(window.get());
             search->show();
             settle();
             return search;
         },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"}},
         [](QWidget* search) { search->close(); },
         QString(), QString()},
        {"reports screen",
         [this] {
             auto* reports = new frmPrintCriteria(db, prompter, window.get());
             reports->setAttribute(Qt::WA_DeleteOnClose);
             reports->Form_Load();
             reports->show();
             settle();
             return reports;
         },
         {{"cboReports", "", "", "", QStringLiteral("Sum\tmary\x7f"), "Summary"}},
         [](QWidget* reports) { reports->close(); },
         QString(), QString()},
        {"import error list",
         [this] {
             auto* errors = new frmPayeesErr(db, prompter, window.get());
             errors->Form_Load();
             errors->show();
             settle();
             return errors;
         },
         {{"cboList", "", "", "", QStringLiteral("1099\tMISC\n"), "1099MISC"}},
         [](QWidget* errors) { errors->close(); },
         QString(), QString()},
        {"prior-year import",
         [this] {
             auto* import = new frmImport(db, prompter, files, QByteArrayLiteral("last year's key"), window.get());
             import->setAttribute(Qt::WA_DeleteOnClose);
             import->Form_Load();
             import->show();
             settle();
             return import;
         },
         {{"txtPath", "ab", "ab", "b", priorFile + QStringLiteral("\r\n"), priorFile}},
         [this](QWidget* import) {
             // Open records the file named in the box.
             static_cast<frmImport*>(import)->cmdOpen->click();
             settle();
             import->close();
             settle();
         },
         "SELECT DirectoryName FROM PriorVersionLocation", priorFile},
        {"open dialog",
         [this] {
             auto* open = new frmOpen(1, OpenDialogContext{db, prompter, settings, drives, {}, {}, {}},
                                      programFolder(), window.get());
             open->show();
             settle();
             return open;
         },
         {{"txtFileName", "ab", "ab", "b", QStringLiteral("w2015.mdb\n"), "w2015.mdb"}},
         [](QWidget* open) {
             const QString held = gDatabasePath;
             open->close();
             gDatabasePath = held;
         },
         QString(), QString()},
        {"help window",
         [this] {
             auto* help = new HelpWindow(window.get(), shell);
             help->setAttribute(Qt::WA_DeleteOnClose);
             help->show();
             settle();
             return help;
         },
         {{"txtFind", "ab", "ab", "b", QStringLiteral("pay\ter\x7f"), "payer"}},
         [](QWidget* help) { help->close(); },
         QString(), QString()},
    };

    for (const ScreenCase& each : screens) {
        SCOPED_TRACE(each.name);
        prompter.shown.clear();
        QPointer<QWidget> screen = each.open();   // a save may close and delete it
        ASSERT_NE(screen, nullptr);
        for (const BoxCase& box : each.boxes)
            checkBox(screen, box);
        each.save(screen);
        if (!each.storedSql.isEmpty()) {
            EXPECT_EQ(scalar(each.storedSql).toString(), each.stored)
                << shownTexts().join(QStringLiteral(" | ")).toStdString();
        }
        if (screen && frameOf(screen))
            closeEntry(screen);
    }
    EXPECT_EQ(storedControlCharacters(), QStringList());
}

// ---- The payer box over the navigator's payer list --------------------------------------

// The payer box hides, so that the typed text shows, only for a key that types a
// character: Shift, an arrow, Home and Delete (its DEL) leave the chosen payer shown.
TEST_F(KeysAndPastes, OnlyAKeyThatTypesACharacterHidesThePayerBoxOfTheNavigator)
{
    loadWithNavigator();
    screenSized(*window);
    openEntry<frm1099MISC>("mnu1099MISC", false);
    frmDataList* navigator = panel();
    ASSERT_NE(navigator, nullptr);
    ASSERT_TRUE(navigator->txtCompany->isVisible());
    focus(navigator->cboCompany);

    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } untyped[] = {
        {Qt::Key_Shift, Qt::ShiftModifier, QString()},
        {Qt::Key_Down, Qt::NoModifier, QString()},
        {Qt::Key_Home, Qt::NoModifier, QString()},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")},
    };
    for (const auto& key : untyped) {
        SCOPED_TRACE(key.key);
        X11Keys::press(navigator->cboCompany, key.key, key.modifiers, key.text);
        settle();
        EXPECT_TRUE(navigator->txtCompany->isVisible());
    }
    X11Keys::type(navigator->cboCompany, QStringLiteral("a"));
    settle();
    EXPECT_FALSE(navigator->txtCompany->isVisible());
}

} // namespace
