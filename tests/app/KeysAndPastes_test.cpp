// What a key and a paste put into a box, on every screen that takes typed text: keys as
// a desktop's X11 keyboard sends them (Delete with its DEL, Ctrl+V with character 22),
// pastes with the tab and DEL a copy brings along. Delete deletes, nothing invisible
// gets in, and what each screen saves is what it shows; at the end no text column of
// the data file holds a control character. Every entry and transmittal screen of the
// registry has its row, opened from its menu item as the user opens it.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <optional>

#include "CodeListBox.h"
#include "ControlCharacters.h"
#include "CoveredGrid.h"
#include "DataFileGlobals.h"
#include "EfileScreens.h"
#include "EntryScreens.h"
#include "Eventually.h"
#include "FrmImportTextFile.h"
#include "HealthEntryFixture.h"
#include "HelpWindow.h"
#include "OpenDataFile.h"
#include "RecordSet.h"
#include "TaxFormItems.h"
#include "ShownWindow.h"
#include "WindowShowWatch.h"
#include "X11Keys.h"
#include "frm1095B.h"
#include "frm1095C.h"
#include "frm1096.h"
#include "frm1099MISC.h"
#include "frmCompNotes.h"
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
#include "frmTaxEfile.h"
#include "frmTaxPrint.h"
#include "frmTaxPrinter.h"
#include "frmW3C.h"
#include "mod1094.h"
#include "modW3.h"

namespace {

// One box: what is typed into it key by key, what it then shows, what Home and Delete
// leave, what is pasted over its whole text (by Shift+Insert, then by Ctrl+V) and what
// it then shows. Every box is typed into, so that Delete is tried on each.
struct BoxCase {
    // The control's object name, looked up below the opened screen by control().
    QString box;
    // Sent one key at a time into the emptied box, so a box with a mask lays it out as it grows:
    // "01152" shows as "01/15/2".
    QString typed;
    QString shown;
    // The shown text without its first character. The rest is not laid out again: "212-3" leaves
    // "12-3", and "(217) 5" leaves "217) 5".
    QString afterDelete;
    // Usually holds a tab and a DEL in the middle of good text, so that a box that cut the text at
    // the first control character would show too little.
    QString pasted;
    // Checked twice, after Shift+Insert and again after Ctrl+V. Other rules of the box count too:
    // "m", tab, "a", DEL gives "MA" in a state box that turns its text to upper case.
    QString afterPaste;
};

// One screen outside the registry: how it is opened (it returns the window that holds
// the boxes), its boxes, how it saves, and what it then keeps (the saved columns joined
// with "|") as it should keep it; no `stored` for a screen that keeps nothing.
struct ScreenCase {
    const char* name;
    // Runs when the screen's turn comes in the loop, not when the list is built, so it finds the
    // data file as the rows before it left it.
    std::function<QWidget*()> open;
    QList<BoxCase> boxes;
    // For a screen that keeps nothing this only closes it, so that it is out of the way of the
    // next one.
    std::function<void(QWidget*)> save;
    // An empty function is how a row says that nothing is kept; the loop tests for it before it
    // compares with `expected`.
    std::function<QString()> stored;
    QString expected;
};

// One screen of the registry, opened from its menu item with payer 1 chosen in the
// navigator and, for a return, recipient 1 picked. `prepared` puts on the data file what
// the screen shows before it opens; `picked` is what the user does on the screen before
// typing; `alsoTyped` are boxes the save needs, typed key by key after the boxes are
// tried; `beforeSave` runs just before Save is clicked, and the save's questions are
// each answered Yes. `storedSql` reads what the save kept, the columns joined with "|".
class KeysAndPastes;
// Rows are written by position, so a row that needs a later member gives {} for the ones before
// it. The W-2C, for example, has three empty ones before its save question.
struct FormCase {
    // Must equal the registry's FormKey letter for letter, since formCaseOf finds the row by it.
    const char* formKey;
    QList<BoxCase> boxes;
    // Joined with ||, which in SQLite gives NULL as soon as one column is NULL. A column the save
    // left unset therefore empties the whole result and fails the comparison.
    QString storedSql;
    QString stored;
    // Box name and keys. They are typed over the box's text without the Delete and paste trials,
    // and are not compared on the screen.
    std::vector<std::pair<const char*, const char*>> alsoTyped = {};
    std::function<void(QWidget*)> picked = {};
    std::function<void(QWidget*)> beforeSave = {};
    // One Yes is queued for each entry. The count is what the test uses; the text tells the reader
    // which question is meant.
    QStringList saveQuestions = {};
    // Takes the fixture and not the screen, because it runs before the window is loaded and writes
    // straight to the data file.
    std::function<void(KeysAndPastes&)> prepared = {};
};

// The literal is split because C is a hex digit and would join \x7f. A single-line box must show
// this text as ABC, with neither a blank nor a gap where the tab was.
const QString kTabbed = QStringLiteral("A\tB\x7f" "C");

// Carries the steps both kinds of test share. A test opens a screen, hands each BoxCase to
// checkBox, saves, compares what was kept, and last asks storedControlCharacters about the whole
// data file. control() decides which widgets count as boxes, and textIn and selectWhole rely on
// that choice.
class KeysAndPastes : public HealthEntryEndToEnd {
public:
    // The rows of the registry's screens.
    static const QList<FormCase>& formCases();

protected:
    // The box's control: a text box, an editable list or a note box.
    static QWidget* control(QWidget* screen, const QString& name)
    {
        // The name alone could find a label or a button. Any other kind counts as not found, so
        // checkBox stops at its null check and the plain cast to QLineEdit in textIn and
        // selectWhole is never reached with a wrong widget.
        QWidget* found = screen->findChild<QWidget*>(name);
        if (qobject_cast<QLineEdit*>(found) || qobject_cast<QPlainTextEdit*>(found) || qobject_cast<QComboBox*>(found))
            return found;
        return nullptr;
    }
    static QString textIn(QWidget* box)
    {
        if (auto* note = qobject_cast<QPlainTextEdit*>(box))
            return note->toPlainText();
        // For an editable list the line edit is read, as it holds what the user typed whether or
        // not it matches an item.
        if (auto* list = qobject_cast<QComboBox*>(box))
            return list->lineEdit() ? list->lineEdit()->text() : list->currentText();
        return static_cast<QLineEdit*>(box)->text();
    }
    static void selectWhole(QWidget* box)
    {
        // A list must be editable here, because its line edit is used without a check; checkBox
        // asserts that before it calls this.
        if (auto* note = qobject_cast<QPlainTextEdit*>(box))
            note->selectAll();
        else if (auto* list = qobject_cast<QComboBox*>(box))
            list->lineEdit()->selectAll();
        else
            static_cast<QLineEdit*>(box)->selectAll();
    }

    void focus(QWidget* box)
    {
        // A widget has the keyboard focus only while its window is active. Boxes in the main
        // window go through activate(); a dialog of its own is made the active window first, and
        // the wait covers the time the platform takes for it.
        QWidget* top = box->window();
        if (top == window.get()) {
            activate(box);
        } else if (QApplication::activeWindow() != top) {
            QApplication::setActiveWindow(top);
            EXPECT_TRUE(eventually([&] { return top->isActiveWindow(); }));
        }
        // The focus comes as if by Tab, which lets Qt select the whole text of a line edit.
        // Callers that need a certain selection or caret set it afterwards.
        box->setFocus(Qt::TabFocusReason);
        settle();
    }

    static void typeKeys(QWidget* box, const QString& text)
    {
        // One key carries one whole character. A character beyond the basic plane takes two
        // QString units and is sent as one key, so "a" and an emoji are three units but two key
        // presses.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
            X11Keys::type(box, text.mid(i, length));
            i += length - 1;
        }
    }

    // Takes one box through its whole row, each step starting from what the last one left. For a
    // date box: Delete empties it, "01152" shows 01/15/2, Home and Delete leave 1/15/2, and the
    // paste of 01, tab, 15, DEL, 2014 over it gives 01/15/2014. The clipboard is shared, so it is
    // set anew for each box.
    void checkBox(QWidget* screen, const BoxCase& c)
    {
        SCOPED_TRACE(c.box.toStdString());
        // With nothing typed, the Delete at the start of the text would have nothing to remove and
        // would pass on an empty box.
        ASSERT_FALSE(c.typed.isEmpty()) << "every box is typed into, so that Delete is tried on it";
        QWidget* box = control(screen, c.box);
        ASSERT_NE(box, nullptr);
        if (auto* list = qobject_cast<QComboBox*>(box)) {
            // A list that is not editable has no line edit, and selectWhole would then follow a
            // null pointer.
            ASSERT_NE(list->lineEdit(), nullptr) << "a list the user types into";
        }
        ASSERT_TRUE(box->isEnabled());
        // A note box keeps the tabs and line breaks of a multi-line text, and nothing else.
        const bool multiLine = qobject_cast<QPlainTextEdit*>(box) != nullptr;
        // Read again at each call, so every step compares the text as it stands then; std::string
        // makes a mismatch readable in the failure.
        const auto shownNow = [box] { return textIn(box).toStdString(); };
        focus(box);
        // Delete empties a selected text, and deletes the character after the caret.
        selectWhole(box);
        // This Delete carries its DEL character. A box that took the key for typing would replace
        // the selection with DEL and not come out empty.
        X11Keys::deleteKey(box);
        EXPECT_EQ(shownNow(), "");
        typeKeys(box, c.typed);
        EXPECT_EQ(shownNow(), c.shown.toStdString());
        // Brings the caret to the start, so the next Delete removes the first character and not
        // one after the end, where there is none.
        X11Keys::press(box, Qt::Key_Home, Qt::NoModifier, QString());
        X11Keys::deleteKey(box);
        EXPECT_EQ(shownNow(), c.afterDelete.toStdString());
        QGuiApplication::clipboard()->setText(c.pasted);
        // With the whole text selected the paste replaces it, and afterPaste does not depend on
        // what was typed before.
        selectWhole(box);
        X11Keys::shiftInsert(box);
        settle();
        EXPECT_EQ(shownNow(), c.afterPaste.toStdString());
        // Ctrl+V as the desktop sends it: pasted as Shift+Insert pastes, or dropped by
        // a box whose keys take no control character; never typed as one.
        selectWhole(box);
        // The box already shows afterPaste, so a paste over the selection and a key that is
        // dropped both leave the same text. Character 22 taken as typing would replace the
        // selection and show up here.
        X11Keys::ctrlV(box);
        settle();
        EXPECT_EQ(shownNow(), c.afterPaste.toStdString());
        // Independent of the row: even if a wrong afterPaste were written in the table, a control
        // character left in the box fails here.
        EXPECT_EQ(WithoutControlCharacters(textIn(box), multiLine), textIn(box));
    }

    // Every text of every table of the data file that holds a control character; the
    // payer's note, a multi-line text, may hold tabs and line breaks but nothing else.
    QStringList storedControlCharacters()
    {
        // Gives table.column once for each bad value, so a column with three bad rows is listed
        // three times. An empty list is the good result.
        QStringList found;
        RecordSet tables;
        // If the list of tables cannot be read, the result holds an entry and the callers'
        // comparison with an empty list fails, instead of passing with nothing looked at.
        if (!db.OpenSnap(tables, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
            return {QStringLiteral("<no tables>")};
        // The names are collected and this snapshot closed before the tables themselves are
        // opened.
        QStringList names;
        for (; !tables.IsEOF(); tables.MoveNext())
            names << tables.Value(0).toString();
        db.CloseSnap(tables);
        for (const QString& table : names) {
            RecordSet rows;
            // A table name cannot be bound as a parameter, and names such as 1099MISC begin with a
            // digit, so the name is put in brackets.
            if (!db.OpenSnap(rows, QStringLiteral("SELECT * FROM [") + table + QLatin1Char(']')))
                continue;
            const QStringList columns = rows.FieldNames();
            for (; !rows.IsEOF(); rows.MoveNext()) {
                for (int i = 0; i < rows.FieldCount(); ++i) {
                    const QVariant value = rows.Value(i);
                    // Only text can hold a control character here; numbers and other types are
                    // passed over.
                    if (value.typeId() != QMetaType::QString)
                        continue;
                    const QString column = table + QLatin1Char('.') + columns.value(i);
                    // The note is the one column allowed to keep tabs and line breaks, the same
                    // exception checkBox makes for a note box. The name is compared without regard
                    // to case, as SQLite's own column names are.
                    const bool multiLine = column.compare(QLatin1String("CompanyNotes.Notes"), Qt::CaseInsensitive) == 0;
                    if (WithoutControlCharacters(value.toString(), multiLine) != value.toString())
                        found << column;
                }
            }
            db.CloseSnap(rows);
        }
        return found;
    }

    // Returns a function instead of the value, because the screen list is built before any screen
    // has saved. The query is copied into it, so it does not depend on the caller's string.
    std::function<QString()> storedBy(const QString& sql)
    {
        return [this, sql] { return scalar(sql).toString(); };
    }

    template <typename Window>
    static Window* shown()
    {
        return ShownWindow<Window>();
    }

    // An entry screen from its menu item, the payer chosen in the panel and, for a return,
    // the recipient on file picked.
    template <typename Screen>
    Screen* openEntry(const char* item, bool pickRecipient)
    {
        // The order is the user's: the screen first, then the payer in the panel, then the
        // recipient. The activated signal stands for the user's choice of the first payer.
        // Messages are dropped at the end, so what follows starts with none.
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
        // The No is there in case the screen asks something as it closes. If it asks nothing, the
        // answer is cleared below, so that it cannot answer a question of the next screen.
        prompter.answers.enqueue(MsgResult::No);
        // An entry screen inside a frame is closed through the frame, so that the frame does not
        // stay behind empty; one without a frame is closed itself.
        if (QWidget* frame = frameOf(entry))
            frame->close();
        else
            entry->close();
        settle();
        prompter.shown.clear();
        prompter.answers.clear();
    }

    // A window an entry screen shows modally would wait for the user: it is closed as it
    // shows, and named as a failure.
    void watchForModalWindows()
    {
        // A modal window would hold the test in its own event loop and no later line would run.
        // ADD_FAILURE records the window without ending the test, and the close lets it go on.
        modalWatch = std::make_unique<WindowShowWatch>(WindowShowWatch::Kind::Modal, [](QWidget* modal) {
            ADD_FAILURE() << "a window shown modally: " << modal->objectName().toStdString() << " "
                          << modal->windowTitle().toStdString();
            modal->close();
        });
    }
    // Watches for as long as the fixture lives, once watchForModalWindows has been called. A test
    // that does not call it may show modal windows.
    std::unique_ptr<WindowShowWatch> modalWatch;

    // A finished 1095-B or 1095-C of the recipient, and the payer's transmittal built from
    // it.
    void finishedHealthReturn(const char* table)
    {
        // The return comes first and the build last, since the build reads the returns on file.
        // The PERSON column is marked as well, so that the recipient counts as having this form.
        exec(QStringLiteral("INSERT INTO [") + QLatin1String(table)
             + QStringLiteral("] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, R_FNAME, R_LNAME, FINISHED, CORRECTED) "
                              "VALUES (1, 1, '1', '212-34-5678', 'Pat', 'Lee', -1, '')"));
        exec(QStringLiteral("UPDATE PERSON SET [") + QLatin1String(table) + QStringLiteral("] = -1 WHERE PersID = 1"));
        // Any name other than 1095B builds the 1094-C, so the callers pass only 1095B or 1095C.
        ASSERT_TRUE(QLatin1String(table) == "1095B" ? Build1094B(db, 1) : Build1094C(db, 1));
    }

    // Built at the first call of efile() and then shared by the e-file account, log-in and e-file
    // screens. It takes the main window's pointer as it is at that moment, so the window must be
    // loaded before that call.
    std::optional<EfileScreenServices> efileServices;
    EfileScreenServices& efile()
    {
        if (!efileServices)
            efileServices.emplace(db, prompter, settings, shell, programFolder(), window.get());
        return *efileServices;
    }
    // Handed to the printer dialog, which puts the chosen printer here; the row's `stored` reads
    // it beside the saved setting, so both must name the same one.
    QString taxPrinter;
};

// ---- The screens of the registry ----------------------------------------------------------

void pickCode(QWidget* screen, const char* list, int index)
{
    // setCurrentIndex does not send activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand for the screen to react as it does to a pick.
    auto* box = screen->findChild<QComboBox*>(QString::fromLatin1(list));
    ASSERT_NE(box, nullptr) << list;
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// Kinds of box and what each row tries, besides plain text and amounts: a date and an
// SSN typed through their masks (1099-B, 1099-LTC and the others with dates), a number
// laid out at every key (the W-2C's incorrect SSN, the 1094-C's EIN, the telephone
// boxes of the transmittals), a signed amount (1099-B box 1g), state codes and state
// numbers, X boxes alone and in groups, years, digits-only numbers, upper-case text,
// the editable code list of the 1099-Q and the W-3's state choice.
const QList<FormCase>& KeysAndPastes::formCases()
{
    // Built once and kept, so the pointers formCaseOf returns into it stay valid. The stored text
    // may differ from the shown one where the save lays it out: in the 1099-MISC, 1, tab, 2, DEL,
    // 3 shows 123 and is kept as 123.00. What matters is that neither the tab nor the DEL is in
    // it.
    static const QList<FormCase> cases = {
        {"1099MISC",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtRent", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txtFATCA", "X", "X", "", QStringLiteral("X\t\x7f"), "X"},
          {"txtState1", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"},
          {"txtStateID1", "ab", "AB", "B", QStringLiteral("12\t-3\x7f" "4"), "12-34"},
          {"txtStateTx1", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"}},
         "SELECT ACCT_NO || '|' || RENTS || '|' || FATCA || '|' || P_STATE1 || '|' || P_STATEID1 || '|' || STATETX1 "
         "FROM [1099MISC]",
         "ABC|123.00|X|MA|12-34|100.00"},
        {"1099B",
         {{"txtBox1A", "ab", "AB", "B", QStringLiteral("l\to\x7ft 4"), "LOT 4"},
          {"txtBox1B", "01152", "01/15/2", "1/15/2", QStringLiteral("01\t15\x7f" "2014"), "01/15/2014"},
          {"txtBox1C", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtBox1G", "-5", "-5", "5", QStringLiteral("-1\t2\x7f" "3"), "-123"},
          {"txtBox1D", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"}},
         "SELECT PROPERTY_DISC || '|' || BOX1B || '|' || BOX1C || '|' || BOX1G || '|' || BOX1D FROM [1099B]",
         "LOT 4|01/15/2014|03/15/2015|-123.00|100.00"},
        {"1099R",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtGrossDist", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtState_1", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"},
          {"txtStateLn_1", "ab", "ab", "b", QStringLiteral("12\t-3\x7f" "4"), "12-34"},
          {"txt10_1", "12", "12", "2", QStringLiteral("1\t0\x7f"), "10"},
          {"txtIRA", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT ACCT_NO || '|' || TXTGROSSDIST || '|' || TXTSTATE_1 || '|' || TXTSTATELN_1 || '|' || TXT10_1 || '|' "
         "|| TXTIRA FROM [1099R]",
         "ABC|100.00|MA|12-34|10.00|X",
         {{"txt2a", "100"}, {"txt7", "7"}}},
        {"1099OID",
         {{"txtDesc1", "AB", "AB", "B", QStringLiteral("Bond\t 7\x7f"), "Bond 7"},
          {"txtInterest", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txtState", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"},
          {"txtStateID", "ab", "AB", "B", QStringLiteral("12\t-3\x7f" "4"), "12-34"},
          {"txtStateTax", "12", "12", "2", QStringLiteral("1\t0\x7f"), "10"}},
         "SELECT DESC1 || '|' || OTHER_INTEREST || '|' || STATE || '|' || STATEID || '|' || STATETAX FROM [1099OID]",
         "Bond 7|123.00|MA|12-34|10.00"},
        {"1099Q",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtGross", "25", "25", "5", QStringLiteral("2\t5\x7f" "00"), "2500"},
          {"txtFMV", "30", "30", "0", QStringLiteral("3000\n"), "3000"},
          {"cboCode", "7A", "7A", "A", QStringLiteral("1\t\x7f"), "1"}},
         "SELECT ACCT_NO || '|' || DISTRIBUTION || '|' || FMV || '|' || Distr_Code FROM [1099Q]",
         "ABC|2500.00|3000.00|1",
         {},
         {},
         [](QWidget* entry) {
             entry->findChild<QLineEdit*>(QStringLiteral("txtGross"))->setFocus(Qt::TabFocusReason);
             settle();
         }},
        {"1099DIV",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtDividends", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txtPossession", "ca", "CA", "A", QStringLiteral("gu\ta\x7fm"), "GUAM"},
          {"txtState", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"},
          {"txtStateID", "ab", "AB", "B", QStringLiteral("12\t-3\x7f" "4"), "12-34"},
          {"txtStateTax", "12", "12", "2", QStringLiteral("1\t0\x7f"), "10"}},
         "SELECT ACCT_NO || '|' || ORD_DIV || '|' || FORUS_POS || '|' || STATE || '|' || STATEID || '|' || STATETAX "
         "FROM [1099DIV]",
         "ABC|123.00|GUAM|MA|12-34|10.00"},
        {"1099INT",
         {{"txtRTN", "12", "12", "2", QStringLiteral("0110\t0001\x7f" "5"), "011000015"},
          {"txtInterest", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txtCUSIP", "12", "12", "2", QStringLiteral("3\t4\x7f" "5"), "345"}},
         "SELECT P_RTN || '|' || INTEREST || '|' || CUSIP FROM [1099INT]", "011000015|123.00|345"},
        {"1099A",
         {{"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtDesc1", "AB", "AB", "B", QStringLiteral("LOT\t 4\x7f"), "LOT 4"},
          {"txtBalance", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtYesChk", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT DATE_ACQUISITION || '|' || DESC1 || '|' || BALANCE || '|' || YESCHK FROM [1099A]",
         "03/15/2015|LOT 4|100.00|X"},
        {"1099C",
         {{"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtDebt", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtDesc1", "AB", "AB", "B", QStringLiteral("Car\t loan\x7f"), "Car loan"},
          {"txtYesChk", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT TXTDATE || '|' || DEBTAMT || '|' || DESC1 || '|' || YESCHK FROM [1099C]",
         "03/15/2015|100.00|Car loan|X"},
        {"1099CAP",
         {{"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtAggregate", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtShares", "12", "12", "2", QStringLiteral("4\t0\x7f" "0"), "400"},
          {"txtClasses", "ab", "AB", "B", QStringLiteral("com\tmon\x7f"), "COMMON"}},
         "SELECT BOX1 || '|' || BOX2 || '|' || BOX3 || '|' || BOX4 FROM [1099CAP]", "03/15/2015|100.00|400|COMMON"},
        {"1099G",
         {{"txtUnemployment", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtBox2", "20", "20", "0", QStringLiteral("2\t014\x7f"), "2014"},
          {"txtChkBox", "X", "X", "", QStringLiteral("X\t\x7f"), "X"},
          {"txtStateID", "ab", "AB", "B", QStringLiteral("12\t-3\x7f" "4"), "12-34"}},
         "SELECT UNEMPLOY || '|' || BOX2AMT || '|' || CHKBOX || '|' || STATE_ID FROM [1099G]", "100.00|2014|X|12-34"},
        {"1099LTC",
         {{"txtINS_SSN", "2123", "212-3", "12-3", QStringLiteral("212\t34\x7f" "5678"), "212-34-5678"},
          {"txtINS_Name", "AB", "AB", "B", QStringLiteral("Pat\t Lee\x7f"), "Pat Lee"},
          {"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtLTCBenefit", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"}},
         "SELECT INS_SSN || '|' || INS_NAME || '|' || TXTDATE || '|' || GROSS_LTC FROM [1099LTC]",
         "212-34-5678|Pat Lee|03/15/2015|100.00"},
        {"1099MSA",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtDistribution", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtHSA", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT ACCT_NO || '|' || DISTRIBUTION || '|' || HSA FROM [1099MSA]", "ABC|100.00|X"},
        {"W2",
         {{"txt1", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtControl", "ab", "AB", "B", QStringLiteral("c\t7\x7f"), "C7"},
          {"txtState1", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"},
          {"txtStateID1", "ab", "AB", "B", QStringLiteral("12\t-3\x7f" "4"), "12-34"},
          {"txtStat_E", "X", "X", "", QStringLiteral("X\t\x7f"), "X"},
          {"Text14_1", "ab", "AB", "B", QStringLiteral("sd\ti\x7f"), "SDI"}},
         "SELECT WAGES || '|' || CONTR_NO || '|' || STATE_LN1 || '|' || E_ID_LN1 || '|' || STAT_EE || '|' || OTH_LN1 "
         "FROM W2",
         "100.00|C7|MA|12-34|X|SDI"},
        {"5498ESA",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtESA", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"}},
         "SELECT ACCT_NO || '|' || ESA_CONTRI FROM [5498ESA]", "ABC|100.00"},
        {"5498MSA",
         {{"txtMSA", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtArcher", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT MSA_CONTRI || '|' || ArcherMSA FROM [5498MSA]", "100.00|X"},
        {"1099PATR",
         {{"txtPatDividends", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtBox10", "AB", "AB", "B", QStringLiteral("Farm\t co\x7f"), "Farm co"}},
         "SELECT DIVIDENDS || '|' || BOX10_DESC FROM [1099PATR]", "100.00|Farm co"},
        {"1099S",
         {{"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtProceeds", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtNote1", "AB", "AB", "B", QStringLiteral("5 Bay\t St\x7f"), "5 Bay St"}},
         "SELECT TXTDATE || '|' || GROSS_PROC || '|' || TXT_NOTE1 FROM [1099S]", "03/15/2015|100.00|5 Bay St"},
        {"1098",
         {{"txtInterest", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtDesc1", "AB", "AB", "B", QStringLiteral("5 Bay\t St\x7f"), "5 Bay St"}},
         "SELECT INTEREST || '|' || DESC1 FROM [1098]", "100.00|5 Bay St"},
        // Employer-sponsored coverage names its employer; the holder is covered in March.
        {"1095B",
         {{"txtCompName", "AB", "AB", "B", QStringLiteral("A\tB\x7f" "C&D"), "ABCD"},
          {"txtIssuerContact", "21", "21", "1", QStringLiteral("217\t555\x7f" "0100"), "2175550100"},
          {"txt_DOB", "01021", "01/02/1", "1/02/1", QStringLiteral("01\t02\x7f" "1980"), "01/02/1980"},
          {"txt24(0)", "Jo", "Jo", "o", QStringLiteral("Kim\tLee\x7f"), "KimLee"},
          {"txt24(1)", "2345", "234-5", "34-5", QStringLiteral("23456\t\x7f" "7890"), "234-56-7890"}},
         "SELECT EMPLOYERNAME || '|' || P_PHONE || '|' || PART4_24A || '|' || PART4_24B FROM [1095B]",
         "ABCD|2175550100|KimLee|234-56-7890",
         {},
         [](QWidget* screen) {
             // The coverage code and the employer's EIN go in before the boxes are tried, because
             // txtCompName, the first of them, belongs to that employer.
             auto* entry = static_cast<frm1095B*>(screen);
             pickCode(entry, "cboCode", 2);
             QLineEdit* ein = entry->txtCompEIN;
             ein->setFocus(Qt::TabFocusReason);
             QTest::keyClicks(ein, QStringLiteral("361234567"));
             // Moving on to the next box ends the entry of the EIN, as it would for a user;
             // keyClicks alone leaves the caret in it.
             entry->txtCompName->setFocus(Qt::TabFocusReason);
             entry->tab1095B->setCurrentIndex(1);
             settle();
             QTest::mouseClick(entry->grid()->cellOfLine(23, 3), Qt::LeftButton);
             // Back to the first page, which the user would have in front of him when he types the
             // employer's name.
             entry->tab1095B->setCurrentIndex(0);
             settle();
         },
         [](QWidget* screen) {
             auto* entry = static_cast<frm1095B*>(screen);
             entry->tab1095B->setCurrentIndex(1);
             settle();
             QTest::mouseClick(entry->grid()->cellOfLine(24, 3), Qt::LeftButton);
         }},
        {"W2C",
         {{"txt_1b", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtIncorrect_SSN", "2123", "212-3", "12-3", QStringLiteral("212\t34\x7f" "5678"), "212-34-5678"},
          {"txt15_State1A", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"}},
         "SELECT CORR_WAGE || '|' || INCOR_SSN || '|' || STATE1 FROM W2C", "100.00|212-34-5678|MA",
         {},
         {},
         {},
         {QStringLiteral("Is this W-2C completed?")}},
        {"3921",
         {{"txtSharePrice", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtFMV", "12", "12", "2", QStringLiteral("1\t2\x7f" "0"), "120"},
          {"txtDate", "01152", "01/15/2", "1/15/2", QStringLiteral("01\t15\x7f" "2015"), "01/15/2015"},
          {"txtDateExercised", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtShares", "12", "12", "2", QStringLiteral("1\t0\x7f"), "10"},
          {"txtNote1", "AB", "AB", "B", QStringLiteral("Plan\t A\x7f"), "Plan A"}},
         "SELECT BOX3 || '|' || BOX4 || '|' || BOX1 || '|' || BOX2 || '|' || BOX5 || '|' || BOX6_1 FROM [3921]",
         // Box 6 lines are kept with a blank after them.
         "100.00|120.00|01/15/2015|03/15/2015|10|Plan A "},
        {"3922",
         {{"txtBox3", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtBox1", "01152", "01/15/2", "1/15/2", QStringLiteral("01\t15\x7f" "2015"), "01/15/2015"},
          {"txtBox2", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtBox7", "03162", "03/16/2", "3/16/2", QStringLiteral("03\t16\x7f" "2015"), "03/16/2015"},
          {"txtBox6", "12", "12", "2", QStringLiteral("1\t0\x7f"), "10"}},
         "SELECT BOX3 || '|' || BOX1 || '|' || BOX2 || '|' || BOX7 || '|' || BOX6 FROM [3922]",
         "100.00|01/15/2015|03/15/2015|03/16/2015|10"},
        {"1098E",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtInterest", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtFee", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT ACCT_NO || '|' || INTEREST || '|' || FEE FROM [1098E]", "ABC|100.00|X"},
        {"1098T",
         {{"txtAcct", "AB", "AB", "B", kTabbed, "ABC"},
          {"txtTuition", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtBox6", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT ACCT_NO || '|' || TUITION || '|' || BOX6 FROM [1098T]", "ABC|100.00|X"},
        {"5498",
         {{"txtIRA", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"chkIRA", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         // The date of box 12a is kept in a date column.
         "SELECT IRA_CONTRI || '|' || RMDDATE || '|' || IRA FROM [5498]", "100.00|2015-03-15|X"},
        {"W2G",
         {{"txtAmt", "12", "12", "2", QStringLiteral("1\t0\x7f" "0"), "100"},
          {"txtDate", "03152", "03/15/2", "3/15/2", QStringLiteral("03\t15\x7f" "2015"), "03/15/2015"},
          {"txtWindow", "ab", "AB", "B", QStringLiteral("w\t4\x7f"), "W4"},
          {"txtState", "ca", "CA", "A", QStringLiteral("m\ta\x7f"), "MA"},
          {"txtStateID", "ab", "AB", "B", QStringLiteral("12\t-3\x7f" "4"), "12-34"},
          {"txtCashier", "AB", "AB", "B", QStringLiteral("Ann\t\x7f"), "Ann"}},
         "SELECT Box1 || '|' || Box4 || '|' || Box10 || '|' || Box13a || '|' || Box13b || '|' || Box8 FROM W2G",
         "100.00|03/15/2015|W4|MA|12-34|Ann"},
        // Its cost for all twelve months follows an offer of coverage.
        {"1095C",
         {{"txt_LName", "AB", "AB", "B", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtCostAll", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txt17(0)", "Jo", "Jo", "o", QStringLiteral("Kim\tLee\x7f"), "KimLee"},
          {"txt17(1)", "2345", "234-5", "34-5", QStringLiteral("23456\t\x7f" "7890"), "234-56-7890"}},
         "SELECT R_LNAME || '|' || AMT_15_ALL || '|' || PART3_17A || '|' || PART3_17B FROM [1095C]",
         "Lee|123.00|KimLee|234-56-7890",
         {},
         [](QWidget* screen) {
             auto* entry = static_cast<frm1095C*>(screen);
             entry->codeList(QStringLiteral("cbo14_All"))->showCode(QStringLiteral("1B"));
             entry->tab1095C->setCurrentIndex(1);
             settle();
             QTest::mouseClick(entry->txtSelfInsured, Qt::LeftButton);
             settle();
         },
         [](QWidget* screen) {
             auto* entry = static_cast<frm1095C*>(screen);
             // Tab takes the focus out of the number just pasted, so its entry is finished before
             // the month of that person is clicked and the return saved.
             QTest::keyClick(entry->findChild<QLineEdit*>(QStringLiteral("txt17(1)")), Qt::Key_Tab);
             QTest::mouseClick(entry->grid()->cellOfLine(17, 3), Qt::LeftButton);
         }},
        // The transmittals.
        {"W3",
         {{"txtContact", "ab", "AB", "B", QStringLiteral("l\te\x7f" "e"), "LEE"},
          {"txtPhone", "2175", "(217) 5", "217) 5", QStringLiteral("217\t555\x7f" "0199"), "(217) 555-0199"},
          {"txtControl", "AB", "AB", "B", kTabbed, "ABC"},
          {"txt12b", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"txt944", "X", "X", "", QStringLiteral("X\t\x7f"), "X"},
          {"cboState", "NY", "NY", "Y", QStringLiteral("I\tL\x7f\n"), "IL"}},
         "SELECT CONTACT_NAME || '|' || PHONE || '|' || CTRL_NO || '|' || [944_CHKBX] FROM W3 WHERE COMPFEDID = 1",
         "LEE|(217) 555-0199|ABC|X",
         {},
         {},
         {},
         {},
         [](KeysAndPastes& test) {
             // The W-2 and its mark on the recipient come first, because W3Task makes the payer's
             // W-3 from them. The row's query reads the contact, telephone, control number and 944
             // box; txt12b and cboState are compared on the screen only.
             test.exec(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, EE_SSN, YEAR, EFILE, FEDERALID, "
                                      "E_NAME, WAGES, STATE_LN1, STWGS_LN1, EE_LNAME, EE_FNAME) VALUES (1, 1, '1', "
                                      "'212-34-5678', 'X', 'N', '36-1234567', 'Acme Supply', '100', 'NY', '100', 'Lee', "
                                      "'Pat')"));
             test.exec(QStringLiteral("UPDATE PERSON SET W2 = -1 WHERE PersID = 1"));
             ASSERT_TRUE(W3Task(test.db, 1, QStringLiteral("Acme Supply")));
         }},
        {"W3C",
         {{"txtContact", "AB", "AB", "B", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtPhone", "2175", "(217) 5", "217) 5", QStringLiteral("217\t555\x7f" "0199"), "(217) 555-0199"},
          {"txt1b", "12", "12", "2", QStringLiteral("1\t2\x7f" "3"), "123"},
          {"chk941", "X", "X", "", QStringLiteral("X\t\x7f"), "X"}},
         "SELECT CONTACT || '|' || PHONE || '|' || CORR_WAGE || '|' || CHK941 FROM W3C WHERE COMPFEDID = 1",
         "Lee|(217) 555-0199|123.00|X",
         {},
         [](QWidget* screen) {
             // The years are listed when the user comes back to the screen from the navigator.
             auto* w3c = static_cast<frmW3C*>(screen);
             // Real clicks, first into the navigator's list and then into a box of the screen, so
             // that the focus leaves the W-3C and comes back to it.
             clickAsUser(screen->window()->findChild<frmDataList*>()->lstEmployee->viewport());
             clickAsUser(w3c->box(QStringLiteral("txtContact")));
             // 2014 must be the YR_CORR of the rows `prepared` inserts; for a year that is not
             // listed findText gives -1 and nothing would be chosen.
             w3c->cboYear->setCurrentIndex(w3c->cboYear->findText(QStringLiteral("2014")));
             Q_EMIT w3c->cboYear->activated(w3c->cboYear->currentIndex());
             settle();
         },
         {},
         {},
         [](KeysAndPastes& test) {
             // A W-2C of 2014 and the W-3C of its year.
             test.exec(QStringLiteral("INSERT INTO W2C (COMPFEDID, PERSID, ID_CLIENT, YR_CORR, E_NAME, E_FEDIDNO, EE_SSN, "
                                      "EE_FNAME, YEAR, WAGES, CORR_WAGE) VALUES (1, 1, '1', '2014', 'Acme Supply', "
                                      "'36-1234567', '212-34-5678', 'Pat', 'X', '500', '520')"));
             // The W-3C must agree with the W-2C above it in payer and year, and counts that one
             // form.
             test.exec(QStringLiteral("INSERT INTO W3C (COMPFEDID, YR_CORR, E_NAME, E_FEDIDNO, FORMCOUNT) "
                                      "VALUES (1, '2014', 'Acme Supply', '36-1234567', 1)"));
         }},
        {"1096",
         {{"txtContact", "ab", "AB", "B", QStringLiteral("k\ti\x7fm"), "KIM"},
          {"txtPhone", "2175", "(217) 5", "217) 5", QStringLiteral("217\t555\x7f" "0111"), "(217) 555-0111"}},
         "SELECT P_CONTACT || '|' || P_PHONE FROM [1096] WHERE COMPFEDID = 1", "KIM|(217) 555-0111",
         {},
         [](QWidget* screen) {
             // Picks the 1099-MISC by its box before the contact is typed, the form the prepared
             // 1096 is marked with.
             QTest::mouseClick(static_cast<frm1096*>(screen)->box(QStringLiteral("txtMISC")), Qt::LeftButton);
             settle();
         },
         {},
         {},
         [](KeysAndPastes& test) {
             // One finished return of 100 that is not void. The 1096 inserted below sums up the
             // same return: one form, 100.00 in total, no tax withheld.
             test.exec(QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, R_SSN, FEDERALID, P_NAME, "
                                      "EFILE, VOID, RENTS, FINISHED, R_LNAME, R_FNAME) VALUES (1, 1, '1', '212-34-5678', "
                                      "'36-1234567', 'Acme Supply', 'N', '', '100', -1, 'Lee', 'Pat')"));
             test.exec(QStringLiteral("UPDATE PERSON SET [1099MISC] = -1 WHERE PersID = 1"));
             test.exec(QStringLiteral("INSERT INTO [1096] (COMPFEDID, FILING, P_NAME, FEDERALID, totCount, TotalAmt, "
                                      "FEDTAX, [1099MISC]) VALUES (1, 'P', 'Acme Supply', '36-1234567', 1, '100.00', "
                                      "'0.00', 'X')"));
         }},
        {"1094B",
         {{"txtFilerContact", "AB", "AB", "B", QStringLiteral("Dana\t Lee\x7f"), "Dana Lee"},
          {"txtFilerPhone", "21", "21", "1", QStringLiteral("217\t555\x7f" "0100"), "2175550100"},
          {"txtTitle", "AB", "AB", "B", QStringLiteral("Own\ter\x7f"), "Owner"}},
         "SELECT P_CONTACT || '|' || P_PHONE || '|' || TITLE FROM [1094B] WHERE COMPFEDID = 1",
         "Dana Lee|2175550100|Owner",
         {},
         {},
         {},
         {},
         [](KeysAndPastes& test) { test.finishedHealthReturn("1095B"); }},
        {"1094C",
         {{"txt_ALE_Contact", "AB", "AB", "B", QStringLiteral("Dana\t Lee\x7f"), "Dana Lee"},
          {"txtEIN", "361", "36-1", "6-1", QStringLiteral("36\t12345\x7f" "67"), "36-1234567"},
          {"txtTitle", "AB", "AB", "B", QStringLiteral("Own\ter\x7f"), "Owner"}},
         "SELECT P_CONTACT || '|' || GOV_TIN || '|' || TITLE FROM [1094C] WHERE COMPFEDID = 1",
         "Dana Lee|36-1234567|Owner",
         // A designated government entity fills boxes 9 to 16.
         {{"txtName", "CITY OF TROY"},
          {"txtAddress", "1 Main St"},
          {"txtCity", "Troy"},
          {"txtState", "NY"},
          {"txtPostal", "12180"},
          {"txtContact", "Dana"},
          {"txtPhone", "5185551234"}},
         {},
         {},
         {},
         [](KeysAndPastes& test) { test.finishedHealthReturn("1095C"); }},
    };
    return cases;
}


// Gives null for an unknown key and leaves the failure to the callers, which both name the key in
// their message.
const FormCase* formCaseOf(const QString& formKey)
{
    for (const FormCase& each : KeysAndPastes::formCases()) {
        if (formKey == QLatin1String(each.formKey))
            return &each;
    }
    return nullptr;
}

// The entry screens and the transmittals joined into one list. It feeds both the table check and
// the parameters, so a screen added to the registry is tested without being named here.
QList<QString> registeredScreens()
{
    QList<QString> keys;
    for (const QList<EntryScreenRow>* rows : {&EntryScreenRows(), &SummaryScreenRows()}) {
        for (const EntryScreenRow& row : *rows)
            keys << row.FormKey;
    }
    return keys;
}

// Leads from the registry's key to the menu: which item opens the screen, the object name it is
// found by, and whether it is an entry screen.
const TaxFormItem* menuItemOf(const QString& formKey)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.FormKey == formKey)
            return &item;
    }
    return nullptr;
}

// Checks both directions. A screen without a row fails the first loop; a row whose key is
// misspelled, or is in the registry twice, fails the second, where the count must be exactly 1.
TEST(KeysAndPastesTable, HoldsARowForEveryScreenOfTheRegistryAndNoOther)
{
    const QList<QString> registered = registeredScreens();
    for (const QString& formKey : registered)
        EXPECT_NE(formCaseOf(formKey), nullptr) << "no row for " << formKey.toStdString();
    for (const FormCase& each : KeysAndPastes::formCases())
        EXPECT_EQ(registered.count(QString::fromLatin1(each.formKey)), 1) << each.formKey << " is not registered";
}

// The parameter is the registry's key and not the row, so a key that has no row still becomes a
// test, and fails with a message saying so.
class KeysAndPastesOnEveryScreen : public KeysAndPastes, public ::testing::WithParamInterface<QString> {};

// Takes one screen from its menu item to the saved row: prepare the file, load, open, choose payer
// and recipient, try the boxes, type what the save needs, save, compare, close. Messages are
// cleared between the stages, so each check sees only those of its own stage.
TEST_P(KeysAndPastesOnEveryScreen, DeleteDeletesThePasteFollowsTheBoxAndTheSaveKeepsWhatIsShown)
{
    const FormCase* row = formCaseOf(GetParam());
    ASSERT_NE(row, nullptr) << "no row for " << GetParam().toStdString();
    const TaxFormItem* item = menuItemOf(GetParam());
    ASSERT_NE(item, nullptr);
    // Before the load, so that the window finds these rows on file from the start.
    if (row->prepared)
        row->prepared(*this);
    // The first activation's own windows (the address rebuild's progress) come and go
    // with the load, before the entry screen opens.
    loadWithNavigator();
    // Started only after the load, because it would close the progress windows mentioned above and
    // report them as failures.
    watchForModalWindows();
    screenSized(*window);

    window->menuItem(item->Control)->trigger();
    settle();
    ASSERT_TRUE(choosePayer(1));
    // A QPointer turns null by itself when the screen is deleted, so the check after the save can
    // tell whether there is still something to close.
    QPointer<QWidget> screen = window->findChild<QWidget*>(item->Screen);
    ASSERT_NE(screen, nullptr);
    // Only an entry screen works on one recipient; a transmittal belongs to the payer, and there
    // is none to pick.
    if (item->Procedure == TaxFormProcedure::Entry) {
        ASSERT_GT(panel()->lstEmployee->count(), 0);
        pick(panel()->lstEmployee, 0);
    }
    activate(screen);
    // Before the messages are cleared, so that whatever the screen says to these choices is not
    // held against the boxes.
    if (row->picked)
        row->picked(screen);
    prompter.shown.clear();

    for (const BoxCase& box : row->boxes)
        checkBox(screen, box);
    // After the trials, for boxes the save needs but the row does not test: the 1099-R gets 2a and
    // 7, the 1094-C the name and address of its government entity.
    for (const auto& [name, keys] : row->alsoTyped) {
        auto* box = screen->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        focus(box);
        // Selected so that the keys replace what the screen had loaded, instead of being added to
        // it.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }
    // No key or paste so far may have raised a message; what a box does not take it must leave out
    // quietly.
    EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(QStringLiteral(" | ")).toStdString();

    if (row->beforeSave)
        row->beforeSave(screen);
    // Cleared again, so that the messages printed with a failed comparison are those of the save.
    prompter.shown.clear();
    // Queued before the click, because the questions are asked while the click is being handled.
    for (qsizetype i = 0; i < row->saveQuestions.size(); ++i)
        prompter.answers.enqueue(MsgResult::Yes);
    auto* save = screen->findChild<QPushButton*>(QStringLiteral("cmdSave"));
    ASSERT_NE(save, nullptr);
    // The user's click and not a call of the handler, so the box typed into last loses its focus
    // as it would on the desktop, if the button takes it.
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    EXPECT_EQ(scalar(row->storedSql).toString().toStdString(), row->stored.toStdString())
        << shownTexts().join(QStringLiteral(" | ")).toStdString();
    // A Yes the save did not use must go, since closeEntry puts its No behind whatever is still
    // queued.
    prompter.answers.clear();
    if (screen)
        closeEntry(screen);
    // Runs over every table that can be read, so it also catches a text the save wrote somewhere
    // other than the columns in the row's query.
    EXPECT_EQ(storedControlCharacters(), QStringList());
}

// The name function turns the key into the last part of the test's name. GoogleTest takes only
// letters, digits and underscores there and wants each name once, so a new key must keep to that.
INSTANTIATE_TEST_SUITE_P(Registry, KeysAndPastesOnEveryScreen, ::testing::ValuesIn(registeredScreens()),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// ---- The other screens that take typed text -----------------------------------------------

TEST_F(KeysAndPastes, DeleteDeletesAndNoControlCharacterReachesAnyBoxOrTheDataFile)
{
    loadWithNavigator();
    screenSized(*window);
    const QString priorFile = programFolder() + QStringLiteral("/W2014.mdb");
    const QString textFile = programFolder() + QStringLiteral("/payees.txt");
    {
        // The file object lives only in this block, so the text is written out and the file closed
        // before the wizard reads it. It holds one line of two quoted fields with a tab between
        // them.
        QFile text(textFile);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("\"212-34-5678\"\t\"Lee\"\r\n");
    }

    // The rows run in this order on one data file, and what one saves is there for the next: after
    // the first row payer 1 is named AcmeSupply, and after the recipient row the recipient is Lee.
    // A moved or added row has to fit in with that.
    const QList<ScreenCase> screens = {
        {"payer screen",
         [this] {
             // Opened as a user does it, from the overview by the edit button, so the screen holds
             // payer 1 and its save updates that row.
             frmMasterPayers* payers = overview();
             payers->cmdPayerEdit->click();
             settle();
             return shown<frmCompany>();
         },
         {{"txtCoName", "AB", "AB", "B", QStringLiteral("Acme\tSupply\x7f"), "AcmeSupply"},
          {"txtPhone", "2175", "(217) 5", "217) 5", QStringLiteral("217\t555\x7f" "0100"), "(217) 555-0100"},
          {"cboState", "ny", "NY", "Y", QStringLiteral("i\tl\x7f"), "IL"}},
         [this](QWidget* payer) {
             static_cast<frmCompany*>(payer)->cmdSave->click();
             settle();
         },
         storedBy(QStringLiteral("SELECT NAME || '|' || TELEPHONE || '|' || STATE FROM COMPANY WHERE COMPANYID = 1")),
         "AcmeSupply|(217) 555-0100|IL"},
        {"State ID screen",
         [this] {
             // This screen is reached only through the payer screen, which stays open behind it;
             // the row's save therefore closes both.
             frmMasterPayers* payers = overview();
             payers->cmdPayerEdit->click();
             settle();
             frmCompany* payer = shown<frmCompany>();
             payer->cmdStateID->click();
             settle();
             return shown<frmStateID>();
         },
         {{"cboState", "ny", "ny", "y", QStringLiteral("IL\t"), "IL"},
          {"txtStateID", "AB", "AB", "B", QStringLiteral("IL\t123\x7f"), "IL123"}},
         [this](QWidget* stateIds) {
             static_cast<frmStateID*>(stateIds)->cmdSave->click();
             settle();
             stateIds->close();
             // The payer screen is looked up again and closed only if it is still there, so that
             // the next row does not find it open.
             if (frmCompany* payer = shown<frmCompany>())
                 payer->cmdClose->click();
             settle();
         },
         storedBy(QStringLiteral("SELECT State || '|' || StateID FROM StateID")), "IL|IL123"},
        {"payer notes",
         [this] {
             auto* notes = new frmCompNotes(db, prompter, [] { return QStringLiteral("Acme Supply"); }, window.get());
             // The note is kept under this number, and the row's query looks for it under payer 1.
             notes->txtCompanyID->setText(QStringLiteral("1"));
             notes->show();
             settle();
             return notes;
         },
         {{"txtNotes", "AB", "AB", "B", QStringLiteral("Call\tDana\x7f\nMonday"), "Call\tDana\nMonday"}},
         [](QWidget* notes) {
             static_cast<frmCompNotes*>(notes)->cmdSave->click();
             settle();
             // Closed by the row itself, after the save, as the loop closes only screens that sit
             // in a frame.
             notes->close();
         },
         storedBy(QStringLiteral("SELECT Notes FROM CompanyNotes WHERE CompanyID = 1")), "Call\tDana\nMonday"},
        {"recipient screen",
         [this] { return recipientScreen(); },
         {{"txtLName", "AB", "AB", "B", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtMI", "r", "R", "", QStringLiteral("q\t"), "Q"}},
         [this](QWidget* recipient) {
             // The middle initial is one letter in upper case: r shows R, Delete leaves nothing,
             // and q with a tab gives Q.
             static_cast<frmEmployees*>(recipient)->cmdSave->click();
             settle();
         },
         storedBy(QStringLiteral("SELECT LNAME || '|' || MNAME FROM PERSON WHERE PersID = 1")), "Lee|Q"},
        {"overview",
         [this] { return overview(); },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"cboSort", "Zq", "Zq", "q", QStringLiteral("Last\t Name\x7f"), "Last Name"},
          {"cboCompany", "Zq", "Zq", "q", QStringLiteral("Ac\tme\x7f\n"), "Acme"}},
         [](QWidget* payers) { payers->close(); },
         {},
         {}},
        {"import screen",
         [this] {
             // Form_Load is called by hand before the screen is shown, and the company chosen
             // after it, so the boxes are ready for typing. txtExcelRecord takes digits only: 3,
             // tab, 4, DEL, x leaves 34.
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
          {"cboCompany", "Zq", "Zq", "q", QStringLiteral("Ac\tme"), "Acme"},
          {"cboTaxForm", "Zq", "Zq", "q", QStringLiteral("1099-\tMISC\r\n"), "1099-MISC"}},
         [](QWidget* import) { import->close(); },
         {},
         {}},
        {"text import wizard",
         [this, textFile]() -> QWidget* {
             // The wizard works on an import screen, so one is made and loaded for it but not
             // shown. It is also the wizard's parent, and has to live as long as the wizard does.
             auto* import = new frmDataImportPrep(db, prompter, files, window.get());
             import->setAttribute(Qt::WA_DeleteOnClose);
             import->Form_Load();
             auto* wizard = new FrmImportTextFile(db, prompter, *import, textFile, QStringLiteral("y151099MISC"), import);
             wizard->show();
             settle();
             return wizard;
         },
         {{"cboQualifier", "Zq", "Zq", "q", QStringLiteral("\"\t\x7f"), "\""}},
         [](QWidget* wizard) {
             // The parent is fetched while the wizard surely still exists, and closed after it,
             // because closing the import screen deletes it and its children with it.
             QWidget* import = wizard->parentWidget();
             wizard->close();
             import->close();
         },
         {},
         {}},
        {"e-file account",
         [this] {
             // The account is on file before Form_Load, so the screen opens on an existing one.
             // The row's query has no WHERE and counts on this being the table's only row.
             exec(QStringLiteral("INSERT INTO EfileAccount (Efile_EMAIL, Efile_PASSWORD) VALUES ('ann@example.com', "
                                 "'Old#pass1')"));
             auto* account = new frmEfileAccount(efile(), window.get());
             account->setAttribute(Qt::WA_DeleteOnClose);
             account->Form_Load();
             account->show();
             settle();
             return account;
         },
         {{"txtFName", "AB", "AB", "B", QStringLiteral("A\tn\x7fn"), "Ann"},
          {"txtLName", "Le", "Le", "e", QStringLiteral("L\tee"), "Lee"},
          {"txtAddress1", "1 M", "1 M", " M", QStringLiteral("1 Main\tSt"), "1 MainSt"},
          {"txtCity", "Tr", "Tr", "r", QStringLiteral("Troy\r\n"), "Troy"},
          {"cboState", "il", "il", "l", QStringLiteral("NY\t"), "NY"},
          {"txtZip", "1218", "1218", "218", QStringLiteral("12180\t"), "12180-"},
          {"txtPhone", "5185", "(518) 5", "518) 5", QStringLiteral("518\t555\x7f" "1234"), "(518) 555-1234"}},
         [this](QWidget* account) {
             // Next is what saves on this screen. Only the first name and the telephone are read
             // back; the other boxes are compared as shown, the ZIP with the hyphen its layout
             // adds after five digits: 12180 shows as 12180-.
             static_cast<frmEfileAccount*>(account)->cmdNext_Click();
             settle();
             account->close();
         },
         storedBy(QStringLiteral("SELECT Efile_FIRSTNAME || '|' || Efile_PHONE FROM EfileAccount")),
         "Ann|(518) 555-1234"},
        {"e-file log-in",
         [this] {
             // Uses the services efile() already made for the account screen. Nothing is sent or
             // kept: the row only tries the two boxes and closes the window.
             auto* logIn = new frmEfileLogIn(efile(), window.get());
             logIn->setAttribute(Qt::WA_DeleteOnClose);
             logIn->Form_Load();
             logIn->show();
             settle();
             return logIn;
         },
         {{"txtEmail", "ab", "ab", "b", QStringLiteral("ann@example.com\r\n"), "ann@example.com"},
          {"txtPassword", "ab", "ab", "b", QStringLiteral("Pass#1\t\x7f"), "Pass#1"}},
         [](QWidget* logIn) { logIn->close(); },
         {},
         {}},
        {"e-file screen",
         [this] {
             auto* screen = new frmTaxEfile(efile(), window.get());
             screen->setAttribute(Qt::WA_DeleteOnClose);
             screen->Form_Load();
             screen->show();
             settle();
             // The single choice is clicked before the sort list is tried; checkBox then asserts
             // that the list is enabled.
             QTest::mouseClick(screen->optSingle, Qt::LeftButton);
             settle();
             return screen;
         },
         {{"cboSort", "Zq", "Zq", "q", QStringLiteral("Last\t Name\x7f"), "Last Name"}},
         [](QWidget* screen) { screen->close(); },
         {},
         {}},
        {"printer dialog",
         [this] {
             auto* dialog = new frmTaxPrinter(settings, printers, prompter, taxPrinter, window.get());
             dialog->setAttribute(Qt::WA_DeleteOnClose);
             dialog->show();
             settle();
             return dialog;
         },
         {{"cboPrinters", "Zq", "Zq", "q", QStringLiteral("Label\t Printer\x7f"), "Label Printer"}},
         [](QWidget* dialog) {
             static_cast<frmTaxPrinter*>(dialog)->cmdOK_Click();
             // Lets pending events run before the setting and taxPrinter are read; each must name
             // Label Printer, without the tab and DEL that were pasted.
             settle();
         },
         [this]() -> QString { return settings.values.value(QStringLiteral("Settings/Tax Form Printer")) + QLatin1Char('|') + taxPrinter; },
         "Label Printer|Label Printer"},
        {"navigator",
         [this]() -> QWidget* {
             // The panel is filled by an entry screen, so a 1099-MISC is opened for it, without a
             // recipient. The panel itself is returned as the window that holds the box.
             openEntry<frm1099MISC>("mnu1099MISC", false);
             return panel();
         },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"}},
         [this](QWidget*) {
             // Closes the entry screen that was opened for the panel's sake; the panel belongs to
             // the main window and stays.
             if (auto* entry = screen<frm1099MISC>())
                 closeEntry(entry);
         },
         {},
         {}},
        {"print screen",
         [this]() -> QWidget* {
             window->menuItem(QStringLiteral("mnuTaxPrint"))->trigger();
             settle();
             return window->findChild<frmTaxPrint*>();
         },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"},
          {"txtThreshold", "12", "12", "2", QStringLiteral("3\t4\x7f" "x"), "34"}},
         [this](QWidget*) {
             // The print screen is unloaded by its name through the workspace that holds it, not
             // closed like a window of its own.
             workspace.UnloadScreen(QStringLiteral("frmTaxPrint"));
             settle();
         },
         {},
         {}},
        {"search window",
         [this] {
             auto* search = new frmSearch(window.get());
             search->show();
             settle();
             return search;
         },
         {{"txtSearch", "Le", "Le", "e", QStringLiteral("L\te\x7f" "e"), "Lee"}},
         [](QWidget* search) { search->close(); },
         {},
         {}},
        {"reports screen",
         [this] {
             auto* reports = new frmPrintCriteria(db, prompter, window.get());
             reports->setAttribute(Qt::WA_DeleteOnClose);
             reports->Form_Load();
             reports->show();
             settle();
             return reports;
         },
         {{"cboReports", "Zq", "Zq", "q", QStringLiteral("Sum\tmary\x7f"), "Summary"}},
         [](QWidget* reports) { reports->close(); },
         {},
         {}},
        {"import error list",
         [this] {
             auto* errors = new frmPayeesErr(db, prompter, window.get());
             errors->Form_Load();
             errors->show();
             settle();
             return errors;
         },
         {{"cboList", "Zq", "Zq", "q", QStringLiteral("1099\tMISC\n"), "1099MISC"}},
         [](QWidget* errors) { errors->close(); },
         {},
         {}},
        {"prior-year import",
         [this] {
             // The path pasted below ends in a line break, as one copied from a file manager or a
             // letter may. The query compares the path as recorded, so a line break that got
             // through the box would show there.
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
         storedBy(QStringLiteral("SELECT DirectoryName FROM PriorVersionLocation")), priorFile},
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
             // The path of the open data file is a global that the dialog may write to as it
             // closes. It is put back so that the rows after this one still work with the same
             // file.
             const QString held = gDatabasePath;
             open->close();
             gDatabasePath = held;
         },
         {},
         {}},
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
         {},
         {}},
    };

    // One screen at a time: open, try its boxes, save, compare, close. The data file is searched
    // once, after the last screen, so a control character there may come from any of them; the
    // table and column it reports tell which.
    for (const ScreenCase& each : screens) {
        SCOPED_TRACE(each.name);
        prompter.shown.clear();
        QPointer<QWidget> screen = each.open();   // a save may close and delete it
        // Ends the whole test and not just this row, as a screen that did not open may have left
        // others in its way.
        ASSERT_NE(screen, nullptr);
        for (const BoxCase& box : each.boxes)
            checkBox(screen, box);
        each.save(screen);
        // An empty std::function counts as false, which is how the rows that keep nothing skip the
        // comparison.
        if (each.stored) {
            EXPECT_EQ(each.stored(), each.expected) << shownTexts().join(QStringLiteral(" | ")).toStdString();
        }
        // Only for a screen that is still alive and sits in a frame of the main window. A screen
        // with a window of its own is closed by its row's save.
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
    // The payer box must be in view to begin with; otherwise the checks in the loop would fail for
    // a reason that has nothing to do with the keys.
    ASSERT_TRUE(navigator->txtCompany->isVisible());
    focus(navigator->cboCompany);

    // Delete is the telling case: it brings a text that is not empty, so a test for "the key has
    // text" would take it for typing. The other three bring none.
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
    // Comes last because it hides the box, which the keys above need to find in view. It also
    // shows that the box can be hidden at all, without which the loop would prove little.
    X11Keys::type(navigator->cboCompany, QStringLiteral("a"));
    settle();
    EXPECT_FALSE(navigator->txtCompany->isVisible());
}

} // namespace
