#include "frmDataImportPrep.h"

#include "FakeFileChooser.h"
#include "FrmImportTextFile.h"
#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportSheetGrid.h"
#include "TwipsGeometry.h"
#include "ImportTemplates.h"
#include "ImportForms.h"
#include "ImportFormTypes.h"
#include "ImportFrame.h"
#include "TextImport.h"
#include "Import1099MISC.h"
#include "X11Keys.h"
#include "WorkbookRead.h"
#include "WorkbookFiles.h"
#include "XlsFiles.h"
#include "modAppend1099G.h"
#include "modAppendW2G.h"

#include "AppPath.h"
#include "ProgramHelpers.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <cmath>

namespace {

// The pointer shown over the whole program: its shape, or -1 for the usual one.
int pointerNow()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

// Records what the status panel showed, and the pointer, when each message came up.
class PanelPrompter : public FakePrompter {
public:
    MsgResult show(const Message& message) override
    {
        panels.append(panel ? panel->text() : QString());
        pointers.append(pointerNow());
        if (eventsRunWhileShown)   // as a modal box's own event loop does
            QCoreApplication::processEvents();
        return FakePrompter::show(message);
    }
    QLabel* panel = nullptr;
    bool eventsRunWhileShown = false;
    QStringList panels;
    QList<int> pointers;
};

// Takes down what the import screen shows each time its status panel is drawn.
class PanelPaints : public QObject {
public:
    struct Seen {
        QString status;
        QList<QStringList> grid;   // every cell of the grid's model
        QStringList letters;       // the column headers
        QStringList numbers;       // the row headers
        int pointer = -1;          // pointerNow()
    };
    PanelPaints(QLabel* panel, QTableView* grid) : m_panel(panel), m_grid(grid) { panel->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_panel && event->type() == QEvent::Paint) {
            Seen now{m_panel->text(), {}, {}, {}, pointerNow()};
            const QAbstractItemModel* model = m_grid->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < model->columnCount(); ++c)
                    row.append(model->index(r, c).data().toString());
                now.grid.append(row);
            }
            for (int c = 0; c < model->columnCount(); ++c)
                now.letters.append(model->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < model->rowCount(); ++r)
                now.numbers.append(model->headerData(r, Qt::Vertical).toString());
            seen.append(now);
        }
        return false;
    }
    QList<Seen> seen;

private:
    QLabel* m_panel;
    QTableView* m_grid;
};

// The screen's own dialogs as the window system runs them: each is a window of its own,
// and once it closes another of the program's windows (the dialog's parent, say) may be
// activated before the screen is.
void runAsWindow(QWidget* activatedAfter)
{
    QDialog dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
    if (activatedAfter) {
        activatedAfter->show();
        activatedAfter->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(activatedAfter));
    }
}

class WindowedFiles : public FakeFileChooser {
public:
    QString saveFile(const Request& request) override
    {
        runAsWindow(after);
        return FakeFileChooser::saveFile(request);
    }
    QWidget* after = nullptr;
};

class WindowedPrompter : public FakePrompter {
public:
    MsgResult show(const Message& message) override
    {
        runAsWindow(after);
        return FakePrompter::show(message);
    }
    QWidget* after = nullptr;
};

} // namespace

class ImportScreenTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        workbook = path + QStringLiteral(".dir/returns.xlsx");
        QDir().mkpath(path + QStringLiteral(".dir"));
        WriteTextWorkbook(workbook, "y151099DIV",
                          {divRecipient("400-12-3456", "JANE", "DOE"), divRecipient("401-12-3456", "JOHN", "ROE"),
                           divRecipient("402-12-3456", "ANN", "POE"), divRecipient("403-12-3456", "AL", "LOE"),
                           divRecipient("666-12-3456", "BAD", "TIN")},
                          10);
        insertRow("1096", {{"COMPFEDID", 1}, {"1099DIV", "X"}, {"TOTCOUNT", 9}});
        screen = std::make_unique<frmDataImportPrep>(db, panelPrompter, files);
        panelPrompter.panel = screen->SSPanel;
        screen->Form_Load();
    }

    void choose(const QString& payerText, const QString& caption, const QString& count)
    {
        chooseOn(*screen, payerText, caption, count);
    }
    static void chooseOn(frmDataImportPrep& on, const QString& payerText, const QString& caption, const QString& count)
    {
        on.cboCompany->setEditText(payerText);
        on.cboCompany_Click();
        if (!caption.isEmpty())
            on.cboTaxForm->setCurrentIndex(on.cboTaxForm->findText(caption));
        QTest::keyClicks(on.txtExcelRecord, count);
    }

    QList<QVariantList> stored()
    {
        QList<QVariantList> all = rows("SELECT COMPANYID, PersID FROM PERSON ORDER BY rowid");
        all += rows("SELECT COMPFEDID, PERSID, ID_CLIENT FROM [1099DIV] ORDER BY rowid");
        all += rows("SELECT COMPFEDID, TOTCOUNT FROM [1096] ORDER BY rowid");
        return all;
    }

    QString workbook;
    PanelPrompter panelPrompter;
    FakeFileChooser files;
    std::unique_ptr<frmDataImportPrep> screen;
};

TEST_F(ImportScreenTest, AnImportShowsItsCountsAndTheErrorNoticeAndTotalsThe1096)
{
    EXPECT_EQ(screen->cboCompany->currentText(), "Select Payer");
    EXPECT_FALSE(screen->cmdImport->isEnabled());
    QStringList progress;
    screen->setUpdateStatus([&progress](const QString& text) { progress.append(text); });
    choose("acm", "1099-DIV", "5");
    ASSERT_TRUE(screen->payer().has_value());
    EXPECT_EQ(screen->payer()->key, 1);
    EXPECT_EQ(screen->formList(), "1099DIV");
    EXPECT_TRUE(screen->cmdImport->isEnabled());

    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(workbook);
    screen->cmdImport->click();

    ASSERT_EQ(panelPrompter.shown.size(), 2);
    EXPECT_EQ(panelPrompter.shown[0].title, "Import Data");
    EXPECT_EQ(panelPrompter.shown[0].labels.value(MsgResult::Yes), "Overwrite");
    EXPECT_EQ(panelPrompter.shown[1].title, "Errors Found");
    EXPECT_EQ(panelPrompter.panels[1], " Original: 5   //   Errors: 1   //   Imported: 4");
    // The counts stay on the panel once the import is done.
    EXPECT_EQ(screen->SSPanel->text(),
              " 1099-DIV tax file is imported.\n Original: 5   //   Errors: 1   //   Imported: 4");
    EXPECT_EQ(files.asked.size(), 1);
    EXPECT_EQ(files.asked[0].request.title, "Open Tax File");
    EXPECT_EQ(count("1099DIV", "COMPFEDID = 1 AND FINISHED <> 0"), 4);
    EXPECT_EQ(rows("SELECT TOTCOUNT, TotalAmt FROM [1096] WHERE COMPFEDID = 1"), (QList<QVariantList>{{4, "400.00"}}));
    EXPECT_EQ(count("y151099DIV"), 0);
    // What the 1096 rebuild wrote shows in the main window's progress panel, and stays:
    // the payer's 1096 row on file is updated.
    EXPECT_EQ(progress, QStringList{"Update 1096 info"});
    screen->setUpdateStatus({});
}

// On a fresh screen, choosing a payer selects "Recipients List": the form-type box shows
// it, and Import asks for nothing more than the count.
TEST_F(ImportScreenTest, ChoosingAPayerOnAFreshScreenSelectsTheRecipientsList)
{
    choose("Acme", QString(), QString());
    EXPECT_EQ(screen->cboTaxForm->currentText(), QStringLiteral("Recipients List"));
}

// The 1095 notice comes at every choice of its form type: a change to it by the list
// (once, though the list reports the change and the choice), and the choice of the entry
// already shown, which changes nothing; another form type shows none.
TEST_F(ImportScreenTest, The1095NoticeComesEachTimeItsFormIsChosen)
{
    choose("Acme", QString(), QString());
    QComboBox* forms = screen->cboTaxForm;
    // What the list does when the user picks entry `index` in it.
    const auto pick = [forms](int index) {
        forms->setCurrentIndex(index);
        Q_EMIT forms->activated(index);
    };
    const int b = forms->findText(QStringLiteral("1095-B"));
    const int div = forms->findText(QStringLiteral("1099-DIV"));
    ASSERT_GE(b, 0);
    ASSERT_GE(div, 0);
    const QString notice = QStringLiteral(
        "When importing 1095-B data, a maximum of 6 covered individuals can be imported in Part IV.\r\n\r\nIf there "
        "are more than 6 covered individuals all others will need to be manually entered on the form on tab Part IV "
        "(Continued) after importing the initial data.");
    const auto notices = [this, &notice] {
        return std::count_if(panelPrompter.shown.cbegin(), panelPrompter.shown.cend(), [&notice](const Message& m) {
            return m.text == notice && m.title == QStringLiteral("1095-B Import Notice");
        });
    };
    pick(b);
    EXPECT_EQ(notices(), 1);
    pick(b);
    EXPECT_EQ(notices(), 2);
    QTest::qWait(0);
    pick(b);
    EXPECT_EQ(notices(), 3);
    pick(div);
    EXPECT_EQ(notices(), 3);
    // The program's own change of entry shows it too.
    forms->setCurrentIndex(b);
    EXPECT_EQ(notices(), 4);
    QTest::qWait(0);
    Q_EMIT forms->activated(b);
    EXPECT_EQ(notices(), 5);
}

// A modal notice runs the program's events before the list reports the user's choice: the
// notice still comes once for each choice, also when a change the program made just before
// has not yet had its round of events.
TEST_F(ImportScreenTest, The1095NoticeComesOnceAChoiceThoughItsBoxRunsEvents)
{
    choose("Acme", QString(), QString());
    panelPrompter.eventsRunWhileShown = true;
    QComboBox* forms = screen->cboTaxForm;
    const auto pick = [forms](int index) {
        forms->setCurrentIndex(index);
        Q_EMIT forms->activated(index);
    };
    const auto notices = [this](const QString& caption) {
        return std::count_if(panelPrompter.shown.cbegin(), panelPrompter.shown.cend(), [&caption](const Message& m) {
            return m.title == caption + QStringLiteral(" Import Notice");
        });
    };
    const int b = forms->findText(QStringLiteral("1095-B"));
    const int c = forms->findText(QStringLiteral("1095-C"));
    const int div = forms->findText(QStringLiteral("1099-DIV"));
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    ASSERT_GE(div, 0);
    pick(div);
    pick(b);
    EXPECT_EQ(notices("1095-B"), 1);
    pick(c);
    EXPECT_EQ(notices("1095-C"), 1);
    pick(c);   // the entry already shown
    EXPECT_EQ(notices("1095-C"), 2);
    QTest::qWait(0);
    // The program's change, then at once the user's choice of another 1095.
    forms->setCurrentIndex(b);
    EXPECT_EQ(notices("1095-B"), 2);
    pick(c);
    EXPECT_EQ(notices("1095-C"), 3);
    QTest::qWait(0);
    Q_EMIT forms->activated(c);
    EXPECT_EQ(notices("1095-C"), 4);
    EXPECT_EQ(notices("1095-B"), 2);
}

// Of two payers of one name, the one preset or picked is the one the import runs for,
// though the other's entry reads alike and stands first.
TEST_F(ImportScreenTest, OfTwoPayersOfOneNameThePickedOneIsTheOneImportedFor)
{
    addPayer(3, QStringLiteral("Acme"), QStringLiteral("98-7654321"));
    screen = std::make_unique<frmDataImportPrep>(db, panelPrompter, files);
    panelPrompter.panel = screen->SSPanel;
    screen->Form_Load();
    for (qint64 key : {1, 3}) {
        screen->presetPayer(key);
        ASSERT_TRUE(screen->payer());
        EXPECT_EQ(screen->payer()->key, key);
        EXPECT_EQ(screen->payer()->tin, key == 1 ? QStringLiteral("12-3456789") : QStringLiteral("98-7654321"));
    }
}

TEST_F(ImportScreenTest, TheGridShowsTheSheetWhileItIsReadWithTheRowsCounted)
{
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    PanelPaints paints(screen->SSPanel, screen->gridExcel);
    choose("Acme", "1099-DIV", "5");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(workbook);
    screen->cmdImport->click();

    // Sheet rows 10 to 17 are read, the five records and the three rows after them,
    // counted 1 to 8.
    const auto reading = std::find_if(paints.seen.begin(), paints.seen.end(),
                                      [](const PanelPaints::Seen& s) { return s.status == "Reading: 8 records"; });
    ASSERT_NE(reading, paints.seen.end());
    // Grid row 1 is the sheet's heading row, then sheet rows 10 to 17 and seven rows left
    // empty, 17 rows with the lettered one; the rows but the last are numbered. The 39
    // sheet columns are lettered, the spare one after them is not.
    ASSERT_EQ(reading->grid.size(), 16);
    EXPECT_EQ(reading->grid[8], QStringList(40, QString()));
    EXPECT_EQ(reading->grid[15], QStringList(40, QString()));
    EXPECT_EQ(reading->numbers[14], "15");
    EXPECT_EQ(reading->numbers[15], "");
    ASSERT_EQ(reading->grid[0].size(), 40);
    EXPECT_EQ(reading->grid[0][0], "A");
    EXPECT_EQ(reading->grid[0][38], "M");
    EXPECT_EQ(reading->grid[1][0], "JANE");
    EXPECT_EQ(reading->grid[5][5], "666-12-3456");
    EXPECT_EQ(reading->letters.first(), "A");
    EXPECT_EQ(reading->letters[38], "AM");
    EXPECT_EQ(reading->letters[39], "");
    EXPECT_EQ(screen->gridExcel->verticalHeader()->width(), TwipsToPixelsX(*screen, 475));
    // Whenever a count was drawn before the last, the grid held as many rows below the
    // headings; then the grid is at rest again.
    for (const PanelPaints::Seen& seen : paints.seen) {
        if (seen.status.startsWith("Reading: ") && seen.status != "Reading: 8 records") {
            EXPECT_EQ(seen.grid.size(), seen.status.mid(9).section(' ', 0, 0).toInt() + 1) << seen.status.toStdString();
        }
    }
    EXPECT_EQ(screen->sheetGrid()->rowCount(), 2);
    EXPECT_EQ(screen->sheetGrid()->columnCount(), 2);
    EXPECT_EQ(screen->sheetGrid()->index(0, 0).data().toString(), "");
    EXPECT_EQ(screen->SSPanel->text(), " 1099-DIV tax file is imported.\n Original: 5   //   Errors: 1   //   Imported: 4");
}

// Every form type the screen lists shows its sheet in the grid with each column of the
// form's layout lettered, "A" on to the layout's last; a spare column read past them has
// no letter, and the 1099-MISC's grid, A to AN, has none.
TEST_F(ImportScreenTest, EveryFormsGridLettersEachColumnOfItsLayout)
{
    // The columns each form's grid shows and the letter of the last lettered one.
    const QHash<QString, QPair<int, QString>> grids{
        {"", {17, "P"}},          {"1099MISC", {40, "AN"}}, {"1099DIV", {40, "AM"}},  {"1099INT", {39, "AL"}},
        {"1099C", {24, "W"}},     {"1099CAP", {22, "U"}},   {"1099G", {32, "AE"}},    {"1099LTC", {30, "AC"}},
        {"1099B", {46, "AS"}},    {"1099R", {47, "AT"}},    {"1099A", {24, "W"}},     {"1099OID", {35, "AH"}},
        {"1099SA", {24, "W"}},    {"1099PATR", {29, "AB"}}, {"1099Q", {27, "Z"}},     {"1098T", {26, "Y"}},
        {"1098", {23, "V"}},      {"1099S", {25, "X"}},     {"1098E", {15, "N"}},     {"1095B", {120, "DO"}},
        {"1095C", {148, "EQ"}},   {"5498", {40, "AM"}},     {"5498SA", {24, "W"}},    {"5498ESA", {18, "Q"}},
        {"3921", {23, "V"}},      {"W2", {55, "BB"}},       {"W2C", {90, "CK"}},      {"W2G", {32, "AE"}},
        {"3922", {22, "U"}},
    };
    QStringList captions;
    for (int i = 0; i < screen->cboTaxForm->count(); ++i)
        captions.append(screen->cboTaxForm->itemText(i));
    EXPECT_EQ(captions.size(), grids.size());
    for (const QString& caption : std::as_const(captions)) {
        SCOPED_TRACE(caption.toStdString());
        const ImportFormType* type = FindImportFormType(caption);
        ASSERT_TRUE(type);
        ASSERT_TRUE(grids.contains(type->formCode));
        const auto [expectedColumns, lastLetter] = grids.value(type->formCode);
        const ImportTemplate layout = ImportTemplateFor(*type);
        // One row of cells past the grid's columns.
        QStringList row;
        while (row.size() < expectedColumns + 2)
            row.append(QStringLiteral("X") + QString::number(row.size() + 1));
        const QString workbook = path + QStringLiteral(".dir/") + layout.worksheet + QStringLiteral(".xlsx");
        WriteTextWorkbook(workbook, layout.worksheet, {row}, layout.firstDataRow);

        // The grid's columns and letters once its first sheet row is shown.
        ImportSheetGrid* grid = screen->sheetGrid();
        int columns = 0;
        QStringList letters;
        const QMetaObject::Connection seen = QObject::connect(grid, &QAbstractItemModel::rowsInserted, [&] {
            if (columns != 0)
                return;
            columns = grid->columnCount();
            for (int column = 0; column < columns; ++column)
                letters.append(grid->headerData(column, Qt::Horizontal).toString());
        });
        choose("Acme", caption, "1");
        panelPrompter.answers.enqueue(MsgResult::Yes);   // import, over what the payer has
        files.answers.enqueue(workbook);
        screen->cmdImport->click();
        QObject::disconnect(seen);
        panelPrompter.answers.clear();
        screen->txtExcelRecord->clear();

        ASSERT_EQ(columns, expectedColumns);
        const qsizetype lettered = letters.indexOf(lastLetter) + 1;
        ASSERT_GT(lettered, 0) << letters.join(u' ').toStdString();
        for (qsizetype c = 0; c < lettered; ++c)
            EXPECT_EQ(letters[c], ColumnLetter(int(c) + 1));
        // At most one spare column, without a letter.
        EXPECT_GE(lettered, columns - 1);
        EXPECT_EQ(letters.mid(lettered), QStringList(columns - lettered, QString()));
    }
}

// The hourglass shows while the sheet is read and the arrow with the hourglass while its
// rows are staged, checked and saved; every message comes with the usual pointer, and
// it is back once the import ends, however it ends.
TEST_F(ImportScreenTest, TheBusyPointerShowsWhileAnImportRunsButNeverOverAMessage)
{
    const QString unreadable = path + QStringLiteral(".dir/unreadable.xlsx");
    {
        QFile out(unreadable);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("PK\x03\x04 not a workbook");
    }
    struct Case {
        const char* name;
        QString file;
        const char* before;     // a statement run before the import
        const char* message;    // the title of the last message
        bool read;              // the sheet is read
        bool saving;            // the import reaches its save
    };
    const QList<Case> cases{
        {"imported, with errors", workbook, nullptr, "Errors Found", true, true},
        {"a failing save", workbook, "ALTER TABLE [1099DIV] RENAME TO Kept", "Import Data", true, true},
        {"an unreadable workbook", unreadable, nullptr, "Import Data", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelPrompter prompter;
        FakeFileChooser chooser;
        frmDataImportPrep on(db, prompter, chooser);
        prompter.panel = on.SSPanel;
        on.Form_Load();
        on.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&on));
        PanelPaints paints(on.SSPanel, on.gridExcel);
        chooseOn(on, "Acme", "1099-DIV", "5");
        if (c.before)
            exec(c.before);
        prompter.answers.enqueue(MsgResult::Yes);
        chooser.answers.enqueue(c.file);
        on.cmdImport->click();
        if (c.before)
            exec("ALTER TABLE Kept RENAME TO [1099DIV]");

        ASSERT_GE(prompter.shown.size(), 2);
        EXPECT_EQ(prompter.shown.last().title, QString::fromLatin1(c.message));
        EXPECT_EQ(prompter.pointers, QList<int>(prompter.shown.size(), -1));
        bool read = false;
        bool saving = false;
        for (const PanelPaints::Seen& seen : paints.seen) {
            if (seen.status.startsWith("Reading: ")) {
                read = true;
                EXPECT_EQ(seen.pointer, int(Qt::WaitCursor)) << seen.status.toStdString();
            } else if (seen.status.startsWith(" Save tax records") || seen.status.startsWith("Copying ")) {
                saving = saving || seen.status.startsWith(" Save tax records");
                EXPECT_EQ(seen.pointer, int(Qt::BusyCursor)) << seen.status.toStdString();
            }
        }
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(saving, c.saving);
        EXPECT_EQ(pointerNow(), -1);
    }
}

// An .xls row that holds a NUL in a name or an amount is not imported, and no name or
// amount is taken from a text cut at its NUL: the counts show the row among the errors,
// and its error row names its sheet row, the empty row above it counted.
TEST_F(ImportScreenTest, AnXlsRowWithANulIsCountedAmongTheErrorsByItsSheetRow)
{
    const ImportForm& form = Import1099MISCForm();
    const QString nul(QChar(0));
    const auto row = [&form](const char* tin, const QString& lastName, const QString& amount) {
        return sheetRow(form, {{"TIN", tin}, {"FIRSTNAME", "ANN"}, {"LASTNAME", lastName}, {"BOX1", amount}});
    };
    const QString returns = path + QStringLiteral(".dir/nul.xls");
    WriteTextXls(returns, form.worksheet,
                 {row("400-12-3451", "DOE", "10"), row("400-12-3452", "RO" + nul + "E", "10"), QStringList(),
                  row("400-12-3453", nul + "LEE", "10"), row("400-12-3454", "DOE", "1" + nul + "5")},
                 10);
    choose("Acme", "1099-MISC", "5");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(returns);
    screen->cmdImport->click();

    EXPECT_EQ(screen->SSPanel->text(), " 1099-MISC tax file is imported.\n Original: 4   //   Errors: 3   //   Imported: 1");
    EXPECT_EQ(rows("SELECT CompanyID, SSN, FirstName, LastName, NOTES, FILETYPE FROM TempPayeeErr ORDER BY rowid"),
              (QList<QVariantList>{
                  {1, "400-12-3452", "ANN", "ROE", "Row 11 holds a control character (NUL) and was not imported", "1099MISC"},
                  {1, "400-12-3453", "ANN", "LEE", "Row 13 holds a control character (NUL) and was not imported", "1099MISC"},
                  {1, "400-12-3454", "ANN", "DOE", "Row 14 holds a control character (NUL) and was not imported", "1099MISC"},
              }));
    EXPECT_EQ(rows("SELECT R_SSN, R_LNAME, RENTS FROM [1099MISC] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{"400-12-3451", "DOE", "10.00"}}));
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 1);
}

TEST_F(ImportScreenTest, ComingBackFromAnotherWindowReloadsThePayerAndGoesBackToTheRecipientsList)
{
    // Shown without modality, so that the other windows take input.
    screen->setModal(false);
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    choose("Acme", "1099-DIV", "5");
    const auto backTo = [this](QWidget& other) {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.close();
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    };

    // A message box of the screen's own leaves the choices alone.
    QMessageBox box(screen.get());
    backTo(box);
    EXPECT_EQ(screen->cboTaxForm->currentText(), "1099-DIV");

    // Another of the program's windows: the payer is read again, the form type is the
    // first of the list, the focus in the record count.
    exec("UPDATE COMPANY SET ADDRESS1 = '9 NEW RD' WHERE COMPANYID = 1");
    QDialog wizard;
    backTo(wizard);
    EXPECT_EQ(screen->cboTaxForm->currentText(), "Recipients List");
    EXPECT_EQ(screen->payer()->address1, "9 NEW RD");
    EXPECT_EQ(QApplication::focusWidget(), screen->txtExcelRecord);

    // Without a payer the payer box asks for one.
    screen->cboCompany->setEditText("nobody");
    screen->cboCompany_Click();
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText("1099-INT"));
    QDialog other;
    backTo(other);
    EXPECT_EQ(screen->cboCompany->currentText(), "Select Payer");
    EXPECT_EQ(screen->cboTaxForm->currentText(), "Recipients List");
    EXPECT_FALSE(screen->cmdImport->isEnabled());
}

// On a sheet whose records start at row 2 the grid holds every row from row 2, an
// empty one between records included, and the count runs -2 to n; the W-2G's row
// numbers take 450 twips.
TEST_F(ImportScreenTest, TheGridHoldsEverySheetRowReadAndCountsAsTheReaderDoes)
{
    const ImportForm& w2g = ImportW2GForm();
    const auto winner = [&w2g](const QString& tin, const QString& last) {
        return sheetRow(w2g, {{"BOX9", tin}, {"FIRSTNAME", "ANN"}, {"LASTNAME", last}, {"ADDR_LN1", "1 MAIN ST"},
                              {"CITY", "RENO"}, {"STATE", "NV"}, {"ZIP", "89501"}, {"BOX1", "1500.00"},
                              {"BOX2", "06/15/2015"}});
    };
    const QString winners = path + QStringLiteral(".dir/winners.xlsx");
    WriteTextWorkbook(winners, w2g.worksheet,
                      {winner("234-56-7890", "FIRST"), QStringList(), winner("345-67-8901", "THIRD"),
                       winner("456-78-9012", "LAST")},
                      2);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    PanelPaints paints(screen->SSPanel, screen->gridExcel);
    choose("Acme", "W-2G", "4");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    files.answers.enqueue(winners);
    screen->cmdImport->click();

    const auto reading = std::find_if(paints.seen.begin(), paints.seen.end(),
                                      [](const PanelPaints::Seen& s) { return s.status == "Reading: 4 records"; });
    ASSERT_NE(reading, paints.seen.end());
    // The headings, then sheet rows 2 to 6: the last record stands in row 5.
    ASSERT_EQ(reading->grid.size(), 6);
    EXPECT_EQ(reading->grid[2][0], "");
    EXPECT_EQ(reading->grid[4][2], "LAST");
    EXPECT_EQ(screen->gridExcel->verticalHeader()->width(), TwipsToPixelsX(*screen, 450));
    QStringList counts;
    for (const PanelPaints::Seen& seen : paints.seen) {
        if (seen.status.startsWith("Reading: "))
            counts.append(seen.status.mid(9).section(' ', 0, 0));
    }
    ASSERT_FALSE(counts.isEmpty());
    EXPECT_EQ(counts.first(), "-2");
    EXPECT_EQ(counts.last(), "4");
    EXPECT_EQ(count("W2G", "COMPFEDID = 1"), 3);
}

// Get Template's file dialog and Reset Database's question return to the screen with
// the form type still chosen, even when another window is activated on the way back.
TEST_F(ImportScreenTest, TheScreensOwnDialogsReturningLeaveTheChoicesAlone)
{
    QWidget mainWindow;
    WindowedFiles windowedFiles;
    WindowedPrompter windowedPrompter;
    windowedFiles.after = &mainWindow;
    windowedPrompter.after = &mainWindow;
    frmDataImportPrep own(db, windowedPrompter, windowedFiles);
    own.Form_Load();
    // Shown without modality, so that the other window takes input.
    own.setModal(false);
    own.show();
    own.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
    chooseOn(own, "Acme", "1099-DIV", "5");
    ASSERT_TRUE(WriteImportTemplates(ImportTemplateFolder(AppPathSlash())));

    const auto backToScreen = [&own]() {
        own.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
    };
    windowedFiles.answers.enqueue(path + QStringLiteral(".dir/template.xlsx"));
    own.cmdTemplate->click();
    ASSERT_EQ(windowedFiles.asked.size(), 1);
    backToScreen();
    EXPECT_EQ(own.cboTaxForm->currentText(), "1099-DIV");
    EXPECT_EQ(own.formList(), "1099DIV");
    EXPECT_EQ(own.txtExcelRecord->text(), "5");

    windowedPrompter.answers.enqueue(MsgResult::No);
    own.cmdDBReset->click();
    ASSERT_EQ(windowedPrompter.shown.size(), 1);
    backToScreen();
    EXPECT_EQ(own.cboTaxForm->currentText(), "1099-DIV");

    // A later visit to another window still resets the choices.
    mainWindow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    backToScreen();
    EXPECT_EQ(own.cboTaxForm->currentText(), "Recipients List");
}

// Shown modal over the main window, a click on the main window may activate it for a
// moment before the window manager hands the screen back: the import's result, the form
// type and the count stay. A window outside the screen's family still counts as a visit.
TEST_F(ImportScreenTest, AClickOnTheBlockedMainWindowLeavesTheResultAlone)
{
    QWidget main;
    main.resize(900, 700);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    frmDataImportPrep own(db, panelPrompter, files, &main);
    panelPrompter.panel = own.SSPanel;
    own.Form_Load();
    own.open();
    own.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
    chooseOn(own, "Acme", "1099-DIV", "5");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(workbook);
    own.cmdImport->click();
    const QString result = own.SSPanel->text();
    ASSERT_TRUE(result.contains("Imported: 4")) << result.toStdString();

    const auto visit = [&own](QWidget& other) {
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        own.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&own));
        QTest::qWait(0);
    };
    visit(main);
    EXPECT_EQ(own.cboTaxForm->currentText(), "1099-DIV");
    EXPECT_EQ(own.SSPanel->text(), result);
    EXPECT_EQ(own.txtExcelRecord->text(), "5");

    QDialog elsewhere;
    elsewhere.show();
    visit(elsewhere);
    EXPECT_EQ(own.cboTaxForm->currentText(), "Recipients List");
}

TEST_F(ImportScreenTest, TheScreenOpensCentredOverTheMainWindowAThousandTwipsAboveItsMiddle)
{
    // In twips: left (main's inner width - own inner width) / 2, top (main's inner height -
    // own inner height - 1000) / 2, neither below 0. At 96 dots per inch a pixel holds 15
    // twips, so the place shown is right to within a pixel.
    for (const QSize mainSize : {QSize(1600, 1000), QSize(300, 200)}) {
        SCOPED_TRACE(mainSize.width());
        QWidget main;
        main.setGeometry(QRect(QPoint(100, 50), mainSize));
        frmDataImportPrep placed(db, panelPrompter, files, &main);
        placed.Form_Load();
        placed.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&placed));
        ASSERT_EQ(placed.logicalDpiY(), 96);
        const QSize own = placed.size();
        const double left = std::max(0.0, std::round(15.0 * (mainSize.width() - own.width()) / 2)) / 15;
        const double top = std::max(0.0, std::round((15.0 * (mainSize.height() - own.height()) - 1000) / 2)) / 15;
        const QPoint at = placed.pos() - QPoint(100, 50);
        EXPECT_LT(std::abs(at.x() - left), 1.0) << at.x() << " for " << left;
        EXPECT_LT(std::abs(at.y() - top), 1.0) << at.y() << " for " << top;
    }
}

// Closing the screen leaves every recipient's names as they are, "ZZZ" among them.
TEST_F(ImportScreenTest, ClosingTheScreenLeavesARecipientNamedZzzAlone)
{
    insertRow("PERSON", {{"PersID", 8}, {"COMPANYID", 1}, {"SSN", "400-99-0001"}, {"LNAME", "ZZZ"}, {"FNAME", "zzz"},
                         {"NAME2", "ZZZ"}});
    const QList<QVariantList> before = rows("SELECT * FROM PERSON ORDER BY rowid");
    screen->show();
    screen->cmdClose->click();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(rows("SELECT * FROM PERSON ORDER BY rowid"), before);
}

TEST_F(ImportScreenTest, CancellingTheQuestionOrTheDialogChangesNothing)
{
    const QList<QVariantList> before = stored();
    choose("Acme", "1099-DIV", "5");
    panelPrompter.answers.enqueue(MsgResult::Cancel);
    screen->cmdImport->click();
    EXPECT_EQ(screen->txtExcelRecord->text(), "");
    EXPECT_FALSE(screen->cmdImport->isEnabled());
    EXPECT_TRUE(files.asked.isEmpty());

    QTest::keyClicks(screen->txtExcelRecord, "5");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    screen->cmdImport->click();   // the file dialog answers a cancel
    EXPECT_EQ(files.asked.size(), 1);
    EXPECT_EQ(screen->SSPanel->text(), " Tax file import is canceled.");
    EXPECT_EQ(screen->cboTaxForm->currentText(), "");
    EXPECT_FALSE(screen->cmdImport->isEnabled());
    EXPECT_EQ(stored(), before);
}

// Keys that type no character move or select in the count box as in every box, with a
// payer chosen or not: Tab and Shift+Tab leave it, Ctrl+A selects its text; none of them
// asks for a payer.
TEST_F(ImportScreenTest, TabShiftTabAndCtrlAMoveAndSelectInTheCountBoxWithoutAPayer)
{
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    struct Key {
        const char* name;
        std::function<void(QWidget*)> press;
        bool leaves;
    };
    const Key keys[] = {
        {"Tab", X11Keys::tab, true},
        {"Shift+Tab", X11Keys::backtab, true},
        {"Ctrl+A", X11Keys::ctrlA, false},
    };
    for (const bool withPayer : {false, true}) {
        if (withPayer)
            choose("Other", "", "");
        for (const Key& key : keys) {
            SCOPED_TRACE(std::string(key.name) + (withPayer ? ", a payer chosen" : ", no payer"));
            panelPrompter.shown.clear();
            screen->txtExcelRecord->setText("12");
            screen->txtExcelRecord->setFocus(Qt::TabFocusReason);
            screen->txtExcelRecord->deselect();
            key.press(screen->txtExcelRecord);
            QTest::qWait(0);
            EXPECT_TRUE(panelPrompter.shown.isEmpty()) << panelPrompter.shown.constFirst().text.toStdString();
            EXPECT_EQ(screen->txtExcelRecord->hasFocus(), !key.leaves);
            if (!key.leaves) {
                EXPECT_EQ(screen->txtExcelRecord->selectedText(), "12");
            }
            EXPECT_EQ(screen->txtExcelRecord->text(), "12");
        }
    }
}

TEST_F(ImportScreenTest, TheChecksComeInOrderAndTheCountBoxTakesDigitsOnly)
{
    // No payer: every key is refused with the message, and Import asks for a payer.
    QTest::keyClicks(screen->txtExcelRecord, "5");
    EXPECT_EQ(screen->txtExcelRecord->text(), "");
    ASSERT_EQ(panelPrompter.shown.size(), 1);
    EXPECT_EQ(panelPrompter.shown[0].text, "Please select a payer first.");
    // Delete (its text DEL, as X11 sends it) types nothing: no message. A paste is refused
    // as a key is, with the message once.
    X11Keys::deleteKey(screen->txtExcelRecord);
    QApplication::clipboard()->setText("12");
    screen->txtExcelRecord->paste();
    QTest::qWait(0);
    EXPECT_EQ(screen->txtExcelRecord->text(), "");
    ASSERT_EQ(panelPrompter.shown.size(), 2);
    EXPECT_EQ(panelPrompter.shown[1].text, "Please select a payer first.");
    screen->cmdImport->setEnabled(true);
    screen->cmdImport->click();
    EXPECT_EQ(panelPrompter.shown.last().text, "Please select a payer first.");

    choose("Other", "", "");
    EXPECT_EQ(screen->payer()->key, 2);
    QTest::keyClicks(screen->txtExcelRecord, "x4y2");
    EXPECT_EQ(screen->txtExcelRecord->text(), "42");
    // A pasted count keeps its digits and enables Import as typed ones do.
    screen->txtExcelRecord->clear();
    screen->cmdImport->setEnabled(false);
    QApplication::clipboard()->setText("3\t4x\x7f");
    screen->txtExcelRecord->paste();
    EXPECT_EQ(screen->txtExcelRecord->text(), "34");
    EXPECT_TRUE(screen->cmdImport->isEnabled());
    screen->txtExcelRecord->setText("42");
    screen->cboTaxForm->setEditText("Nothing");
    screen->cmdImport->click();
    EXPECT_EQ(panelPrompter.shown.last().text, "Please select type of tax form.");
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText("1099-DIV"));
    screen->txtExcelRecord->clear();
    screen->cmdImport->click();
    EXPECT_EQ(panelPrompter.shown.last().text, "Please enter number of records to import.");

    // W-2C alone shows the year box.
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText("W-2C"));
    EXPECT_FALSE(screen->txtYear->isHidden());
    screen->cboTaxForm->setCurrentIndex(0);
    EXPECT_TRUE(screen->txtYear->isHidden());
    EXPECT_EQ(screen->formList(), "W2C");
}

// The year box reads as the number it begins with: a year after 2015 is refused, whatever
// follows it, before the file is asked for, a workbook or a text file; an earlier one, or
// the box's prompt, goes on.
TEST_F(ImportScreenTest, AYearAfterTheTaxYearIsRefusedWhateverFollowsIt)
{
    for (QRadioButton* source : {screen->optSpreadsheet, screen->optASCII}) {
        SCOPED_TRACE(source->objectName().toStdString());
        source->setChecked(true);
        const struct {
            const char* year;
            bool refused;
        } cases[] = {
            {"2016", true},  {"2016x", true},  {" 2016 ", true}, {"1E400", true},
            {"2015", false}, {"2014x", false}, {"Year", false},  {"abc", false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.year);
            panelPrompter.shown.clear();
            files.asked.clear();
            // A cancelled file dialog empties the form type and the count.
            screen->cboTaxForm->setCurrentIndex(-1);
            screen->txtExcelRecord->clear();
            choose("Acme", "W-2C", "1");
            screen->txtYear->setText(QString::fromLatin1(c.year));
            panelPrompter.answers.enqueue(MsgResult::Yes);
            if (c.refused)
                panelPrompter.answers.enqueue(MsgResult::OK);
            screen->cmdImport->click();
            if (c.refused) {
                ASSERT_EQ(panelPrompter.shown.size(), 2);
                EXPECT_EQ(panelPrompter.shown[1].text, "Invalid year. Please select other year.");
                EXPECT_EQ(panelPrompter.shown[1].title, "Import Data");
                EXPECT_TRUE(files.asked.isEmpty());
            } else {
                EXPECT_EQ(panelPrompter.shown.size(), 1);
                EXPECT_EQ(files.asked.size(), 1);
            }
        }
    }
}

// The status panel holds an import's summary on its two lines at the narrowest the screen
// goes, whatever the form and however large the counts: each line's text fits the panel
// in the screen's own font, and the screen keeps its width. An import's own summary first,
// then every form's with counts of each length up to a text file's most.
TEST_F(ImportScreenTest, TheStatusPanelHoldsTheSummaryOnItsLines)
{
    QList<QStringList> sheet;
    for (int i = 0; i < 1200; ++i)
        sheet.append(divRecipient(QStringLiteral("4%1-12-3456").arg(i % 100, 2, 10, QLatin1Char('0')), "ANN",
                                  QStringLiteral("DOE%1").arg(i)));
    WriteTextWorkbook(workbook, "y151099DIV", sheet, 10);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    screen->resize(screen->minimumSizeHint().width(), screen->height());
    QApplication::processEvents();
    const int width = screen->width();
    QLabel& panel = *screen->SSPanel;
    // What the panel's text may take of its width: all but the half "x" a framed label
    // keeps before its text.
    const auto room = [&panel] { return panel.contentsRect().width() - panel.fontMetrics().horizontalAdvance('x') / 2; };
    const auto expectHeld = [&](const std::string& what) {
        QApplication::processEvents();
        const QStringList lines = panel.text().split('\n');
        EXPECT_EQ(lines.size(), 2) << what;
        for (const QString& line : lines)
            EXPECT_LE(panel.fontMetrics().horizontalAdvance(line), room()) << what << ": " << line.toStdString();
        EXPECT_GE(panel.contentsRect().height(), 2 * panel.fontMetrics().lineSpacing()) << what;
        EXPECT_EQ(screen->width(), width) << what;
    };

    choose("acm", "1099-DIV", "1200");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    files.answers.enqueue(workbook);
    screen->cmdImport->click();
    ASSERT_TRUE(panel.text().endsWith("Imported: 1,200")) << panel.text().toStdString();
    expectHeld("the import");

    for (qint64 count = 1; count <= 999999999; count = count * 10 + 9) {
        ImportRun run;
        run.original = run.errors = run.total = run.listed = count;
        for (const ImportFormType& type : ImportFormTypes()) {
            for (const QString& done : {ImportDoneText(type.caption), ImportTextDoneText(type.formCode)}) {
                screen->showImported(run, done);
                expectHeld(done.toStdString() + " " + std::to_string(count));
            }
        }
    }
}

TEST_F(ImportScreenTest, ResetAsksFirstAndGetTemplateWritesTheChosenFile)
{
    addReturn(1, 3, "1", "400-12-3456", "JANE", "DOE");
    choose("Acme", "1099-DIV", "");
    const QList<QVariantList> before = stored();
    panelPrompter.answers.enqueue(MsgResult::No);
    screen->cmdDBReset->click();
    ASSERT_EQ(panelPrompter.shown.size(), 1);
    EXPECT_EQ(panelPrompter.shown[0].title, "Delete Data");
    EXPECT_EQ(panelPrompter.shown[0].text,
              "Are you sure you want to delete all 1099-DIVs for this payer?\r\nThis action cannot be undone.");
    EXPECT_EQ(stored(), before);

    panelPrompter.answers.enqueue(MsgResult::Yes);
    screen->cmdDBReset->click();
    EXPECT_EQ(count("1099DIV", "COMPFEDID = 1"), 0);
    EXPECT_EQ(count("1096", "COMPFEDID = 1"), 0);

    // Get Template copies the installed template of the form type.
    ASSERT_TRUE(WriteImportTemplates(ImportTemplateFolder(AppPathSlash())));
    const QString target = path + QStringLiteral(".dir/template.xlsx");
    files.answers.enqueue(target);
    screen->cmdTemplate->click();
    ASSERT_EQ(files.asked.size(), 1);
    EXPECT_EQ(files.asked[0].request.title, "Create 1099-DIV Spreadsheet");
    EXPECT_EQ(files.asked[0].request.defaultSuffix, "xlsx");
    EXPECT_EQ(ReadWorkbookSheet(target, "y151099DIV").cell(1, 39), "BOX14_2");
}

TEST_F(ImportScreenTest, ARecipientListSavesTheGoodRowsAndNamesAWrongSheet)
{
    const QString list = path + QStringLiteral(".dir/list.xlsx");
    QStringList good(16);
    good[0] = "400-12-3456";
    good[1] = "JANE";
    QStringList bad = good;
    bad[0] = "666-12-3456";
    bad[1] = "BAD";
    WriteTextWorkbook(list, "RecipientList", {good, bad}, 2);
    choose("Acme", "Recipients List", "2");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(list);
    screen->cmdImport->click();
    ASSERT_EQ(panelPrompter.shown.size(), 2);
    EXPECT_EQ(panelPrompter.shown[1].title, "Errors Found");
    EXPECT_EQ(files.asked[0].request.title, "Open recipient/payee file");
    EXPECT_EQ(screen->SSPanel->text(), "Recipient List Imported.");
    EXPECT_EQ(rows("SELECT PersID, SSN, FNAME FROM PERSON WHERE COMPANYID = 1"),
              (QList<QVariantList>{{1, "400-12-3456", "JANE"}}));

    // The returns' workbook has no recipient sheet: nothing changes.
    const QList<QVariantList> before = stored();
    QTest::keyClicks(screen->txtExcelRecord, "2");
    panelPrompter.answers.enqueue(MsgResult::No);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(workbook);
    screen->cmdImport->click();
    ASSERT_EQ(panelPrompter.shown.size(), 4);
    EXPECT_EQ(panelPrompter.shown[3].text,
              "Wrong worksheet for Recipients List is selected.\r\nAnd worksheet should be named: RecipientList");
    EXPECT_EQ(panelPrompter.shown[3].title, "Import Data");
    EXPECT_EQ(stored(), before);
    // Neither message comes with the busy pointer, and the import ends without it.
    EXPECT_EQ(panelPrompter.pointers, QList<int>(4, -1));
    EXPECT_EQ(pointerNow(), -1);
}

// An .xls recipient list with a NUL in a name: that row leaves with an error row naming
// its sheet row, the others are saved, and the grid shows the sheet as far as it reaches,
// the row after the list and the column after its last included.
TEST_F(ImportScreenTest, ARecipientListRowWithANulIsListedByItsSheetRowAndTheGridReachesPastTheList)
{
    const auto recipient = [](const char* tin, const QString& first) {
        QStringList row(16);
        row[0] = tin;
        row[1] = first;
        row[3] = "DOE";
        return row;
    };
    QStringList first = recipient("400-12-3456", "JANE");
    first.append("COLQ");
    const QString list = path + QStringLiteral(".dir/list.xls");
    WriteTextXls(list, "RecipientList",
                 {first, QStringList(), recipient("401-12-3457", "AN" + QString(QChar(0)) + "N"),
                  recipient("402-12-3458", "PAST")},
                 2);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    PanelPaints paints(screen->SSPanel, screen->gridExcel);
    choose("Acme", "Recipients List", "3");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(list);
    screen->cmdImport->click();

    const auto reading = std::find_if(paints.seen.begin(), paints.seen.end(),
                                      [](const PanelPaints::Seen& s) { return s.status == "Reading: 3 records"; });
    ASSERT_NE(reading, paints.seen.end());
    // The headings, then sheet rows 2 to 5; columns A to Q.
    ASSERT_EQ(reading->grid.size(), 5);
    ASSERT_EQ(reading->grid[1].size(), 17);
    EXPECT_EQ(reading->grid[1][16], "COLQ");
    EXPECT_EQ(reading->grid[4][1], "PAST");
    ASSERT_EQ(panelPrompter.shown.size(), 2);
    EXPECT_EQ(panelPrompter.shown[1].title, "Errors Found");
    EXPECT_EQ(rows("SELECT SSN, FNAME FROM PERSON WHERE COMPANYID = 1"), (QList<QVariantList>{{"400-12-3456", "JANE"}}));
    EXPECT_EQ(rows("SELECT SSN, FirstName, NOTES FROM TempPayeeErr WHERE CompanyID = 1 ORDER BY rowid"),
              (QList<QVariantList>{{"401-12-3457", "ANN", "Row 4 holds a control character (NUL) and was not imported"}}));
}

TEST_F(ImportScreenTest, ATextFileGoesThroughTheWizardAndAFailureLeavesItWaiting)
{
    const QString file = path + QStringLiteral(".dir/int.csv");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("First,Mid,Last,Suffix,Name2,TIN\r\n"
                  "\"JANE\",,DOE,,,400-12-3456,,,,,,,,,,,,,,12.50\r\n"
                  "JOHN,,ROE,,,401-12-3456,,,,,,,,,,,,,,7\r\n");
    }
    choose("Acme", "1099-INT", "2");
    screen->optASCII->setChecked(true);
    // An earlier import's counts are emptied when this one starts.
    for (QLineEdit* count : {screen->txtOriginal, screen->txtErrors, screen->txtTotal})
        count->setText(QStringLiteral("9"));
    panelPrompter.answers.enqueue(MsgResult::Yes);
    files.answers.enqueue(file);
    screen->cmdImport->click();
    EXPECT_EQ(files.asked[0].request.title, "Open Data File");
    for (QLineEdit* count : {screen->txtOriginal, screen->txtErrors, screen->txtTotal})
        EXPECT_EQ(count->text(), QString()) << count->objectName().toStdString();
    FrmImportTextFile* wizard = screen->textWizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_FALSE(wizard->cmdFinish->isEnabled());
    wizard->optDelimiter[2]->click();
    wizard->chkFirstRow->click();
    wizard->cboQualifier->setCurrentIndex(0);
    EXPECT_EQ(wizard->flxPreview->rowCount(), 2);

    // A failing save stores nothing and leaves the wizard on its field page.
    exec("ALTER TABLE [1099INT] RENAME TO Kept");
    panelPrompter.answers.enqueue(MsgResult::OK);
    wizard->cmdFinish->click();
    EXPECT_EQ(panelPrompter.shown.last().title, "Error:");
    EXPECT_EQ(panelPrompter.pointers.last(), -1);
    EXPECT_EQ(pointerNow(), -1);
    EXPECT_EQ(wizard->page(), 2);
    EXPECT_TRUE(wizard->cmdFinish->isEnabled());
    EXPECT_EQ(count("PERSON", "COMPANYID = 1"), 0);
    exec("ALTER TABLE Kept RENAME TO [1099INT]");

    // The share of the file read shows on the status panel as the lines are taken.
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    wizard->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
    PanelPaints paints(screen->SSPanel, screen->gridExcel);
    wizard->cmdFinish->click();
    QStringList percents;
    for (const PanelPaints::Seen& seen : paints.seen) {
        if (seen.status.endsWith("% Complete")) {
            percents.append(seen.status);
            // The hourglass while the lines are read.
            if (percents.size() < 3) {
                EXPECT_EQ(seen.pointer, int(Qt::WaitCursor)) << seen.status.toStdString();
            }
        }
    }
    EXPECT_EQ(pointerNow(), -1);
    // 119 bytes: the names' line is not counted, the others hold 42 characters once
    // their quotes are out, and 38.
    EXPECT_EQ(percents, (QStringList{"34% Complete", "66% Complete", "100% Complete"}));
    EXPECT_EQ(wizard->fieldNames(), (QStringList{"First", "Mid", "Last", "Suffix", "Name2", "TIN"}));
    // The end reads as a workbook's does, but for the form named by its code, as the
    // wizard words it.
    EXPECT_EQ(screen->SSPanel->text(), "1099INT tax file is imported.\n Original: 2   //   Errors: 0   //   Imported: 2");
    EXPECT_EQ(rows("SELECT R_FNAME, R_SSN, INTEREST FROM [1099INT] WHERE COMPFEDID = 1 ORDER BY R_SSN"),
              (QList<QVariantList>{{"JANE", "400-12-3456", "12.50"}, {"JOHN", "401-12-3456", "7.00"}}));
    EXPECT_EQ(count("1096", "COMPFEDID = 1 AND [1099INT] = 'X'"), 1);
    EXPECT_EQ(count("y151099INT"), 0);

    // Coming back from the wizard, the screen's own window, resets none of its choices:
    // the form type and the result stay.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QTest::qWait(0);
    EXPECT_EQ(screen->cboTaxForm->currentText(), "1099-INT");
    EXPECT_EQ(screen->SSPanel->text(), "1099INT tax file is imported.\n Original: 2   //   Errors: 0   //   Imported: 2");
}

// A text file's returns are checked as a workbook's are. The W-2C's corrected SSNs pass
// its SSN rules, their separators made dashes, and each return takes the year box's
// year, which is checked again when Process runs: the screen stays usable meanwhile.
// With "All SSN" chosen, a form that asks regroups every TIN as an SSN.
TEST_F(ImportScreenTest, ATextFileOfReturnsIsCheckedAsAWorkbookIs)
{
    const QString file = path + QStringLiteral(".dir/returns.csv");
    // Runs the records through the wizard, comma-separated, each value in its field.
    const auto importText = [&](const QList<QMap<QString, QString>>& records, const QString& yearAtProcess) {
        const ImportForm& form = *FindImportForm(screen->formList());
        {
            QFile out(file);
            EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (const QMap<QString, QString>& record : records) {
                QStringList values;
                for (const QString& field : TextImportLayout(form))
                    values.append(record.value(field));
                out.write(values.join(QLatin1Char(',')).toUtf8() + "\r\n");
            }
        }
        screen->optASCII->setChecked(true);
        panelPrompter.answers.enqueue(MsgResult::Yes);
        files.answers.enqueue(file);
        screen->cmdImport->click();
        FrmImportTextFile* wizard = screen->textWizard();
        if (!wizard)
            return;
        wizard->optDelimiter[2]->click();
        if (!yearAtProcess.isEmpty()) {
            const QString year = screen->txtYear->text();
            screen->txtYear->setText(yearAtProcess);
            panelPrompter.shown.clear();
            panelPrompter.answers.enqueue(MsgResult::OK);
            wizard->cmdFinish->click();
            ASSERT_EQ(panelPrompter.shown.size(), 1);
            EXPECT_EQ(panelPrompter.shown[0].text, "Invalid year. Please select other year.");
            EXPECT_EQ(count(form.tableName, "COMPFEDID = 1"), 0);
            EXPECT_TRUE(wizard->cmdFinish->isEnabled());
            screen->txtYear->setText(year);
        }
        wizard->cmdFinish->click();
        // The wizard is gone, as the event loop has it by the next click: the screen's
        // lists and Import are free again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const QMap<QString, QString> employee{{"FIRSTNAME", "ANN"},  {"LASTNAME", "LEE"},    {"ADDRESS1", "1 ELM ST"},
                                          {"CITY", "DENVER"},    {"STATE", "CO"},       {"ZIP", "80202"},
                                          {"INCORR_SSN", "111-22-3333"}, {"CORR_BOX1", "150.00"}};
    const auto with = [](QMap<QString, QString> record, const QMap<QString, QString>& values) {
        record.insert(values);
        return record;
    };
    choose("Acme", "W-2C", "3");
    screen->txtYear->setText("2014");
    importText({with(employee, {{"CORR_SSN", "234-56-7890"}}),
                with(employee, {{"CORR_SSN", "234/56/7891"}, {"FIRSTNAME", "BOB"}}),
                with(employee, {{"CORR_SSN", "234567892"}, {"FIRSTNAME", "CAL"}})},
               "2016x");
    EXPECT_EQ(rows("SELECT EE_SSN, EE_FNAME, YR_CORR FROM W2C WHERE COMPFEDID = 1 ORDER BY EE_SSN"),
              (QList<QVariantList>{{"234-56-7890", "ANN", "2014"}, {"234-56-7891", "BOB", "2014"}}));
    EXPECT_EQ(rows("SELECT SSN, FirstName, NOTES FROM TempPayeeErr WHERE CompanyID = 1"),
              (QList<QVariantList>{{"234567892", "CAL", "SSN not in proper format"}}));

    exec("DELETE FROM TempPayeeErr");
    choose("Acme", "1099-S", "1");
    screen->optSSN->setChecked(true);
    importText({{{"TIN", "400123456"}, {"FIRSTNAME", "ANN"}, {"LASTNAME", "LEE"}, {"ADDR_LN1", "1 ELM ST"},
                 {"CITY", "DENVER"}, {"STATE", "CO"}, {"ZIP", "80202"}, {"BOX1", "6/30/2015"}, {"BOX2", "250000"}}},
               QString());
    EXPECT_EQ(rows("SELECT R_SSN, R_FNAME FROM [1099S] WHERE COMPFEDID = 1"), (QList<QVariantList>{{"400-12-3456", "ANN"}}));
    EXPECT_EQ(count("TempPayeeErr"), 0);
}

// The screen runs every form's import alike: five 1099-G records, the third with a
// box 3 year after the tax year, replace the payer's returns.
TEST_F(ImportScreenTest, AGovernmentPaymentsWorkbookImportsThroughTheSameScreen)
{
    const ImportForm& form = Import1099GForm();
    QList<QStringList> sheet;
    for (int i = 0; i < 5; ++i) {
        const QMap<QString, QString> cells{{"TIN", QStringLiteral("40%1-12-3456").arg(i)},
                                           {"FIRSTNAME", "ANN"},
                                           {"LASTNAME", QStringLiteral("DOE%1").arg(i)},
                                           {"CITY", "DENVER"},
                                           {"STATE", "CO"},
                                           {"ZIP", "80202"},
                                           {"BOX1", "700"},
                                           {"BOX3", i == 2 ? "2016" : "2014"}};
        QStringList row;
        for (const ImportColumn& column : form.columns)
            row.append(cells.value(column.field));
        sheet.append(row);
    }
    const QString gWorkbook = path + QStringLiteral(".dir/government.xlsx");
    WriteTextWorkbook(gWorkbook, form.worksheet, sheet, form.firstDataRow);
    choose("acm", "1099-G", "5");
    ASSERT_EQ(screen->formList(), "1099G");

    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(gWorkbook);
    screen->cmdImport->click();

    ASSERT_EQ(panelPrompter.shown.size(), 2);
    EXPECT_EQ(panelPrompter.shown[1].title, "Errors Found");
    EXPECT_EQ(panelPrompter.panels[1], " Original: 5   //   Errors: 1   //   Imported: 4");
    EXPECT_EQ(screen->SSPanel->text(), " 1099-G tax file is imported.\n Original: 5   //   Errors: 1   //   Imported: 4");
    EXPECT_EQ(rows("SELECT R_LNAME, ID_CLIENT FROM [1099G] WHERE COMPFEDID = 1 ORDER BY R_LNAME"),
              (QList<QVariantList>{{"DOE0", "1"}, {"DOE1", "1"}, {"DOE3", "1"}, {"DOE4", "1"}}));
    EXPECT_EQ(rows("SELECT LastName, NOTES FROM TempPayeeErr WHERE CompanyID = 1 AND FILETYPE = '1099G'"),
              (QList<QVariantList>{{"DOE2", "Wrong Year"}}));
    EXPECT_EQ(count("y151099G"), 0);
}

// A count a worksheet cannot hold is refused before a file is asked for and changes
// nothing; a count below the sheet's records imports the records counted, no more.
TEST_F(ImportScreenTest, TheRecordCountBoundsWhatIsImported)
{
    const QList<QVariantList> before = stored();
    choose("Acme", "1099-DIV", "99999999999999999999");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    screen->cmdImport->click();
    ASSERT_EQ(panelPrompter.shown.size(), 2);
    EXPECT_EQ(panelPrompter.shown[1].text, "A worksheet holds at most 1,048,567 records from row 10. Please enter a "
                                           "smaller number of records to import.");
    EXPECT_EQ(panelPrompter.shown[1].title, "Import Data");
    EXPECT_TRUE(files.asked.isEmpty());
    EXPECT_EQ(stored(), before);

    // The recipient list's count is held to the same bound, its records starting at row 2.
    panelPrompter.shown.clear();
    screen->txtExcelRecord->clear();
    choose("Acme", "Recipients List", "99999999999999999999");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    panelPrompter.answers.enqueue(MsgResult::OK);
    screen->cmdImport->click();
    ASSERT_FALSE(panelPrompter.shown.isEmpty());
    EXPECT_EQ(panelPrompter.shown.last().text, "A worksheet holds at most 1,048,575 records from row 2. Please enter a "
                                               "smaller number of records to import.");
    EXPECT_TRUE(files.asked.isEmpty());
    EXPECT_EQ(stored(), before);

    const ImportForm& form = Import1099GForm();
    QList<QStringList> sheet;
    for (int i = 0; i < 6; ++i)
        sheet.append(sheetRow(form, {{"TIN", QStringLiteral("40%1-12-3456").arg(i)},
                                     {"LASTNAME", QStringLiteral("DOE%1").arg(i)},
                                     {"BOX1", "700"}}));
    const QString gWorkbook = path + QStringLiteral(".dir/six.xlsx");
    WriteTextWorkbook(gWorkbook, form.worksheet, sheet, form.firstDataRow);
    screen->txtExcelRecord->clear();
    choose("Acme", "1099-G", "3");
    panelPrompter.answers.enqueue(MsgResult::Yes);
    files.answers.enqueue(gWorkbook);
    screen->cmdImport->click();
    EXPECT_EQ(rows("SELECT R_LNAME FROM [1099G] WHERE COMPFEDID = 1 ORDER BY R_LNAME"),
              (QList<QVariantList>{{"DOE0"}, {"DOE1"}, {"DOE2"}}));

    // A sheet whose every row is refused says that nothing was imported.
    WriteTextWorkbook(gWorkbook, form.worksheet, {sheetRow(form, {{"TIN", "666-12-3456"}, {"BOX1", "700"}})},
                      form.firstDataRow);
    screen->txtExcelRecord->clear();
    choose("Acme", "1099-G", "1");
    panelPrompter.answers.enqueue(MsgResult::No);
    panelPrompter.answers.enqueue(MsgResult::OK);
    files.answers.enqueue(gWorkbook);
    screen->cmdImport->click();
    EXPECT_EQ(screen->SSPanel->text(), " Nothing was imported.\n Original: 1   //   Errors: 1   //   Imported: 0");
    EXPECT_EQ(count("1099G", "COMPFEDID = 1"), 3);
}

// The forms whose checks list the rows of a recipient found twice and import his returns
// all the same ("Duplicate TIN"): on both routes, two returns of one recipient are both
// imported, no return is counted among the errors, the summary says how many rows were
// listed, and the "Errors Found" notice sends the user to the error list.
TEST_F(ImportScreenTest, ARunThatListsRowsForReturnsItImportsSaysSoOnBothRoutes)
{
    const QString folder = path + QStringLiteral(".dir");
    QStringList forms;
    for (const ImportForm* form : ImportForms()) {
        if (!form->tinWarnings)
            continue;
        forms.append(form->formCode);
        const QMap<QString, QString> twice = soundCells(*form, QStringLiteral("400-12-3456"), QStringLiteral("DOE"));
        for (const bool sheet : {true, false}) {
            SCOPED_TRACE(form->formCode.toStdString() + (sheet ? ", workbook" : ", text file"));
            exec("DELETE FROM TempPayeeErr");
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable());
            panelPrompter.shown.clear();
            screen->cboTaxForm->setCurrentIndex(-1);
            screen->txtExcelRecord->clear();
            choose("Acme", form->caption, "2");
            ASSERT_EQ(screen->formList(), form->formCode);
            screen->txtYear->setText(QStringLiteral("2014"));
            QString file = folder + (sheet ? QStringLiteral("/twice.xlsx") : QStringLiteral("/twice.csv"));
            if (sheet) {
                WriteTextWorkbook(file, form->worksheet, {sheetRow(*form, twice), sheetRow(*form, twice)}, form->firstDataRow);
            } else {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(spreadsheetText(textFileColumns(*form), {twice, twice}, ",", true, false).toUtf8());
            }
            (sheet ? screen->optSpreadsheet : screen->optASCII)->setChecked(true);
            panelPrompter.answers.enqueue(MsgResult::Yes);
            files.answers.enqueue(file);
            screen->cmdImport->click();
            if (!sheet) {
                FrmImportTextFile* wizard = screen->textWizard();
                ASSERT_NE(wizard, nullptr);
                wizard->optDelimiter[2]->click();
                wizard->cmdFinish->click();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            ASSERT_FALSE(panelPrompter.shown.isEmpty());
            EXPECT_EQ(panelPrompter.shown.last().title, "Errors Found");
            EXPECT_EQ(panelPrompter.shown.last().text, QString::fromUtf8(
                "There were errors found during the import process.  To view the specific errors, go to Payers & "
                "Recipients in the navigation bar, select View Import Error List then select the Error List from the drop "
                "down menu."));
            EXPECT_EQ(screen->SSPanel->text(), (sheet ? ImportDoneText(form->caption) : ImportTextDoneText(form->formCode))
                                                   + "\n Original: 2   //   Errors: 0   //   Imported: 2   //   Listed: 2");
            EXPECT_EQ(count(form->tableName, "COMPFEDID = 1"), 2);
            EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1"), 2);
        }
    }
    EXPECT_EQ(forms, (QStringList{"1099CAP", "1098E", "3921", "W2C", "W2G", "3922"}));

    // A return refused on its own beside another return of its TIN lists its own row only:
    // nothing is listed for the return that is imported.
    const ImportForm* misc = nullptr;
    for (const ImportForm* form : ImportForms())
        if (form->formCode == QLatin1String("1099MISC"))
            misc = form;
    ASSERT_NE(misc, nullptr);
    const struct {
        bool sheet;
        QString box1;
    } alone[] = {{true, "abc"}, {true, "123456789012.00"}, {false, "123456789012.00"}};
    for (const auto& c : alone) {
        SCOPED_TRACE(c.box1.toStdString() + (c.sheet ? ", workbook" : ", text file"));
        const QMap<QString, QString> kept = soundCells(*misc, QStringLiteral("400-12-0002"), QStringLiteral("DOE"));
        QMap<QString, QString> refused = kept;
        refused.insert(QStringLiteral("BOX1"), c.box1);
        exec("DELETE FROM TempPayeeErr");
        exec("DELETE FROM PERSON WHERE COMPANYID = 1");
        exec(QStringLiteral("DELETE FROM ") + misc->returnTable());
        panelPrompter.shown.clear();
        screen->cboTaxForm->setCurrentIndex(-1);
        screen->txtExcelRecord->clear();
        choose("Acme", misc->caption, "2");
        ASSERT_EQ(screen->formList(), misc->formCode);
        const QString file = folder + (c.sheet ? QStringLiteral("/alone.xlsx") : QStringLiteral("/alone.csv"));
        if (c.sheet) {
            WriteTextWorkbook(file, misc->worksheet, {sheetRow(*misc, kept), sheetRow(*misc, refused)}, misc->firstDataRow);
        } else {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(spreadsheetText(textFileColumns(*misc), {kept, refused}, ",", true, false).toUtf8());
        }
        (c.sheet ? screen->optSpreadsheet : screen->optASCII)->setChecked(true);
        panelPrompter.answers.enqueue(MsgResult::Yes);
        files.answers.enqueue(file);
        screen->cmdImport->click();
        if (!c.sheet) {
            FrmImportTextFile* wizard = screen->textWizard();
            ASSERT_NE(wizard, nullptr);
            wizard->optDelimiter[2]->click();
            wizard->cmdFinish->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(screen->SSPanel->text(), (c.sheet ? ImportDoneText(misc->caption) : ImportTextDoneText(misc->formCode))
                                               + "\n Original: 2   //   Errors: 1   //   Imported: 1");
        EXPECT_EQ(count(misc->tableName, "COMPFEDID = 1"), 1);
        EXPECT_EQ(count("TempPayeeErr", "CompanyID = 1"), 1);
    }
}

// The wizard imports the form type it was opened for, for the payer and with the answer
// the question was given: while it is open the import screen's payer and form type lists
// take no choice, and a form type shown there meanwhile changes nothing of what Process
// imports. The payer's returns of the other form type stay as they were.
TEST_F(ImportScreenTest, TheWizardImportsTheFormTypeItWasOpenedFor)
{
    const QString file = path + QStringLiteral(".dir/int.csv");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("JANE,,DOE,,,400-12-3456,1 ELM ST,,DENVER,CO,80202,,,,,,,,,12.50\r\n");
    }
    insertRow("1099MISC", {{"COMPFEDID", 1}, {"PERSID", 7}, {"ID_CLIENT", "1"}, {"R_SSN", "409-12-3456"}});
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    choose("Acme", "1099-INT", "1");
    screen->optASCII->setChecked(true);
    panelPrompter.answers.enqueue(MsgResult::Yes);
    files.answers.enqueue(file);
    screen->cmdImport->click();
    ASSERT_EQ(files.asked.size(), 1);
    EXPECT_TRUE(files.asked[0].request.filters.startsWith("Text File (*.txt *.csv);;")) << files.asked[0].request.filters.toStdString();
    FrmImportTextFile* wizard = screen->textWizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard));

    // A user's click and keys on the form type list while the wizard is open choose
    // nothing.
    EXPECT_FALSE(screen->cboTaxForm->isEnabled());
    EXPECT_FALSE(screen->cboCompany->isEnabled());
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen.get()));
    QTest::mouseClick(screen->cboTaxForm, Qt::LeftButton);
    X11Keys::press(screen->cboTaxForm, Qt::Key_Down, Qt::NoModifier, QString());
    EXPECT_EQ(screen->cboTaxForm->currentText(), "1099-INT");
    // Shown there all the same, another form type is no import's.
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText("1099-MISC"));
    ASSERT_EQ(screen->formList(), "1099MISC");

    wizard->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(wizard));
    wizard->optDelimiter[2]->click();
    QTest::mouseClick(wizard->cmdFinish, Qt::LeftButton);
    EXPECT_EQ(rows("SELECT R_FNAME, R_SSN, INTEREST FROM [1099INT] WHERE COMPFEDID = 1"),
              (QList<QVariantList>{{"JANE", "400-12-3456", "12.50"}}));
    EXPECT_EQ(rows("SELECT PERSID, R_SSN FROM [1099MISC] WHERE COMPFEDID = 1"), (QList<QVariantList>{{7, "409-12-3456"}}));
    EXPECT_EQ(screen->SSPanel->text(), "1099INT tax file is imported.\n Original: 1   //   Errors: 0   //   Imported: 1");
    // Once it is gone the lists take a choice again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->textWizard(), nullptr);
    EXPECT_TRUE(screen->cboTaxForm->isEnabled());
    EXPECT_TRUE(screen->cboCompany->isEnabled());
}

// While a wizard is open the payer and form type lists, Import and Reset Database are
// locked: a click on Import opens nothing. However the wizard ends (after a Process that
// failed too) they are back as the screen left them once it is gone, and not before: a
// second text import pressed by code closes the first wizard, and the controls stay
// locked until the wizard that took over is gone too. A wizard still open when the
// screen closes goes with it.
TEST_F(ImportScreenTest, EveryWayAWizardEndsGivesTheListsAndCommandsBackOnceTheLastIsGone)
{
    const QString file = path + QStringLiteral(".dir/int.csv");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("JANE,,DOE,,,400-12-3456,1 ELM ST,,DENVER,CO,80202,,,,,,,,,12.50\r\n");
    }
    const auto openWizard = [&](const std::function<void()>& press) -> QPointer<FrmImportTextFile> {
        panelPrompter.answers.enqueue(MsgResult::Yes);
        files.answers.enqueue(file);
        press();
        return screen->textWizard();
    };
    const auto clickImport = [&] { screen->cmdImport->click(); };
    const auto pressImport = [&] { screen->cmdImport_Click(); };
    const QList<QWidget*> locked{screen->cboCompany, screen->cboTaxForm, screen->cmdImport, screen->cmdDBReset};
    const auto takeAChoice = [&] {
        QStringList states;
        for (QWidget* control : locked)
            states << control->objectName() + (control->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        return states.join(QLatin1Char(','));
    };
    const QString allOn = QStringLiteral("cboCompany on,cboTaxForm on,cmdImport on,cmdDBReset on");
    const QString allOff = QStringLiteral("cboCompany off,cboTaxForm off,cmdImport off,cmdDBReset off");
    const std::vector<std::pair<const char*, std::function<void(FrmImportTextFile&)>>> endings{
        {"Cancel answered Yes",
         [&](FrmImportTextFile& wizard) {
             panelPrompter.answers.enqueue(MsgResult::Yes);
             wizard.cmdCancel->click();
         }},
        {"the close box", [](FrmImportTextFile& wizard) { wizard.close(); }},
        {"Escape",
         [](FrmImportTextFile& wizard) {
             X11Keys::press(wizard.focusWidget() ? wizard.focusWidget() : &wizard, Qt::Key_Escape, Qt::NoModifier,
                            QStringLiteral("\x1b"));
         }},
        {"Finish",
         [](FrmImportTextFile& wizard) {
             wizard.optDelimiter[2]->click();
             wizard.cmdFinish->click();
         }},
        {"a Process that failed, then the close box",
         [&](FrmImportTextFile& wizard) {
             exec("ALTER TABLE [1099INT] RENAME TO Kept");
             panelPrompter.answers.enqueue(MsgResult::OK);
             wizard.optDelimiter[2]->click();
             wizard.cmdFinish->click();
             exec("ALTER TABLE Kept RENAME TO [1099INT]");
             EXPECT_EQ(panelPrompter.shown.last().title, "Error:");
             EXPECT_EQ(takeAChoice(), allOff) << "while the wizard waits after its failure";
             wizard.close();
         }},
    };
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        choose("Acme", "1099-INT", "1");
        screen->optASCII->setChecked(true);
        ASSERT_EQ(takeAChoice(), allOn);
        const QPointer<FrmImportTextFile> first = openWizard(clickImport);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(takeAChoice(), allOff);
        const qsizetype asked = files.asked.size();
        screen->cmdImport->click();
        screen->cmdDBReset->click();
        EXPECT_EQ(files.asked.size(), asked) << "Import asked for a file under the wizard";
        EXPECT_EQ(screen->textWizard(), first);
        // A digit typed into the record count, which enables Import, leaves it locked.
        QTest::keyClicks(screen->txtExcelRecord, "2");
        EXPECT_EQ(takeAChoice(), allOff) << "after a digit in the record count";

        const QPointer<FrmImportTextFile> second = openWizard(pressImport);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(second, first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(first, nullptr);
        EXPECT_EQ(screen->textWizard(), second);
        EXPECT_EQ(takeAChoice(), allOff) << "after the first wizard gave way";

        end(*second);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(second, nullptr);
        EXPECT_EQ(screen->textWizard(), nullptr);
        EXPECT_EQ(takeAChoice(), allOn);
    }

    const QPointer<FrmImportTextFile> open = openWizard(clickImport);
    ASSERT_NE(open, nullptr);
    screen.reset();
    EXPECT_EQ(open, nullptr);
}

// The year box counts for a workbook of any form, as the screen's import has always
// checked it, and for a text file of the form that stages a year alone (the W-2C): a text
// import of another form goes on whatever the hidden box holds.
TEST_F(ImportScreenTest, ATextImportChecksTheYearOnlyForTheFormThatStagesOne)
{
    choose("Acme", "W-2C", "1");
    screen->txtYear->setText(QStringLiteral("2016"));
    screen->cboTaxForm->setCurrentIndex(screen->cboTaxForm->findText("1099-INT"));
    ASSERT_TRUE(screen->txtYear->isHidden());
    for (QRadioButton* source : {screen->optSpreadsheet, screen->optASCII}) {
        SCOPED_TRACE(source->objectName().toStdString());
        const bool refused = source == screen->optSpreadsheet;
        panelPrompter.shown.clear();
        files.asked.clear();
        source->setChecked(true);
        QTest::keyClicks(screen->txtExcelRecord, "1");
        panelPrompter.answers.enqueue(MsgResult::Yes);
        screen->cmdImport->click();
        ASSERT_EQ(panelPrompter.shown.size(), refused ? 2 : 1);
        if (refused) {
            EXPECT_EQ(panelPrompter.shown[1].text, "Invalid year. Please select other year.");
        }
        EXPECT_EQ(files.asked.size(), refused ? 0 : 1);
    }
}

// Every choice of a form type adds the W-2C staging table where the data file lacks it,
// with its 93 columns, and leaves one that is there, rows and all, as it is.
TEST_F(ImportScreenTest, ChoosingAFormTypeAddsTheW2CStagingTableWhereItIsMissing)
{
    choose("Acme", QString(), QString());
    QComboBox* forms = screen->cboTaxForm;
    const auto pick = [forms](const QString& caption) {
        const int index = forms->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        forms->setCurrentIndex(index);
        Q_EMIT forms->activated(index);
    };
    exec(QStringLiteral("DROP TABLE y15W2C"));
    pick(QStringLiteral("1099-DIV"));
    const auto columns = [this] {
        QStringList names;
        for (const QVariantList& row : rows(QStringLiteral("PRAGMA table_info(y15W2C)")))
            names.append(row.value(1).toString());
        return names;
    };
    ASSERT_EQ(columns().size(), 93);
    EXPECT_EQ(columns().first(), QStringLiteral("CORR_SSN"));
    EXPECT_EQ(columns().at(91), QStringLiteral("YEAR"));
    EXPECT_EQ(columns().last(), QStringLiteral("COMPFEDID"));
    EXPECT_EQ(count(QStringLiteral("y15W2C")), 0);

    insertRow(QStringLiteral("y15W2C"), {{QStringLiteral("CORR_SSN"), QStringLiteral("400-12-3456")},
                                         {QStringLiteral("COMPFEDID"), 1}});
    pick(QStringLiteral("W-2C"));
    pick(QStringLiteral("1099-DIV"));
    EXPECT_EQ(count(QStringLiteral("y15W2C"), QStringLiteral("CORR_SSN = '400-12-3456' AND COMPFEDID = 1")), 1);
    EXPECT_EQ(columns().size(), 93);
}
