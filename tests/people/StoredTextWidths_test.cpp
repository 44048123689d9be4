// What the payer and recipient screens load and save against what the user may type:
// a stored text as wide as its column comes back and goes out whole, while typing stops
// at the box's limit; and a TIN the screen's own rules rewrite is an edit to save.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "PayerDataFile.h"
#include "PayerScreenSteps.h"
#include "PayerScreenGlobals.h"
#include "ReferenceFills.h"
#include "SchemaRegistry.h"
#include "frmCompany.h"
#include "frmEmployees.h"
#include "frmMasterPayers.h"

namespace {

// Gives the column's size from the registry, or 0 if the table or column is not there. The tests
// then stop at their width check, since the typing limits are all above 0.
int columnWidth(const char* table, const char* column)
{
    const SchemaTable* schema = SchemaRegistry::instance().table(QString::fromLatin1(table));
    const FieldDef* field = schema ? schema->Def.Field(QString::fromLatin1(column)) : nullptr;
    return field ? field->Size : 0;
}

// A text exactly as wide as the column: a long name, cut to the width.
QString fullWidth(int width)
{
    const QString name = QStringLiteral("THE REGENTS OF THE UNIVERSITY OF CALIFORNIA AT SANTA BARBARA");
    // The name has 60 characters. A width of 29 gives THE REGENTS OF THE UNIVERSITY, and a width
    // above 60 is filled up with X, not with trailing blanks that a trim could take off unnoticed.
    return name.left(width).leftJustified(width, QLatin1Char('X'));
}

// Types into a box over what it holds.
void typeOver(QLineEdit* box, const QString& keys)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    // The text goes in key by key because the limit being checked is one on typing. With
    // everything selected, the first key replaces the old text.
    QTest::keyClicks(box, keys);
}

// Ties a box, by the object name findChild looks for, to the column it loads and saves. The typing
// limit is in characters and may equal the column's width but not exceed it.
struct WideColumn {
    const char* box;
    const char* column;
    int typingLimit;
};

} // namespace

// Puts payer 7 in the data file before each test and opens the screens the way the program does,
// from an overview whose labels name the payer and the recipient.
class StoredTextWidths : public PayerDataFile {
protected:
    void SetUp() override
    {
        // The base class goes first, as the country rows and the payer need its data file.
        PayerDataFile::SetUp();
        ASSERT_TRUE(FillSSACountry(db));
        // This is a global, so a payer left in it by an earlier test would otherwise carry over.
        gCurrentPayer.clear();
        addPayer(7, QStringLiteral("Acme"), QStringLiteral("12-3456789"));
    }
    void TearDown() override
    {
        // The overview was handed db and prompter, so it goes before the base class tears down.
        dispose(overview);
        PayerDataFile::TearDown();
    }

    // The payer screen of the overview's payer 7.
    frmCompany* payerScreen()
    {
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        overview = new frmMasterPayers(db, prompter, nullptr);
        overview->Form_Load();
        // The label is set after the overview's own load, so that load cannot replace the 7, and
        // before the payer screen loads.
        overview->lblPayerID->setText(QStringLiteral("7"));
        auto* screen = new frmCompany(db, prompter, overview);
        // The overview has to be known before Form_Load, because the payer to open is named on its
        // label.
        screen->setOverview(overview);
        screen->Form_Load();
        return screen;
    }

    void addRecipient()
    {
        // The numbers must agree with the rest of the fixture: payer 7 comes from SetUp, and
        // recipientScreen opens recipient 3.
        insertRow("PERSON", {{"PersID", 3},
                             {"COMPANYID", 7},
                             {"SSN", "123-45-6788"},
                             {"FNAME", "ANN"},
                             {"LNAME", "LEE"},
                             {"ADDRESS1", "12 KING ST"},
                             {"CITY", "DOVER"},
                             {"STATE", "DE"},
                             {"ZIP", "19901"},
                             {"COUNTRYCODE", "US"},
                             {"COUNTRYNAME", "UNITED STATES"}});
    }

    // The recipient screen of the overview's payer 7 and its recipient 3.
    frmEmployees* recipientScreen()
    {
        gPayerEditFromForm = false;
        gPayerEditFromMaster = true;
        overview = new frmMasterPayers(db, prompter, nullptr);
        overview->lblPayerID->setText(QStringLiteral("7"));
        overview->lblRecipientID->setText(QStringLiteral("3"));
        auto* screen = new frmEmployees(db, prompter, overview);
        screen->setOverview(overview);
        screen->Form_Load();
        // Set after the load, so that the load cannot change them back. With the boxes this way,
        // Save updates the stored recipient instead of adding one.
        screen->chkChgMade->setChecked(true);
        screen->chkNewRec->setChecked(false);
        return screen;
    }

    // A QPointer turns null when its widget is deleted, so TearDown finds no dangling pointer
    // after a test has disposed of the overview itself.
    QPointer<frmMasterPayers> overview;
};

TEST_F(StoredTextWidths, APayersStoredTextsComeBackAndAreSavedWholeWhileTypingStopsAtTheLimit)
{
    const WideColumn columns[] = {{"txtCoName", "NAME", 40},          {"txtName2", "NAME2", 39},
                                  {"txtAddress1", "ADDRESS1", 40},    {"txtAddress2", "ADDRESS2", 40},
                                  {"txtCity", "CITY", 29},            {"txtContactName", "CONTACTNAME", 40},
                                  {"txtEmail", "EMAIL", 40}};
    for (const WideColumn& each : columns) {
        SCOPED_TRACE(each.box);
        const int width = columnWidth("COMPANY", each.column);
        // If the limit were above the column's width, a user could type more than the column is
        // declared to hold.
        ASSERT_GE(width, each.typingLimit);
        const QString stored = fullWidth(width);
        exec(QStringLiteral("UPDATE COMPANY SET [%1] = ? WHERE COMPANYID = 7").arg(QLatin1String(each.column)),
             {stored});
        QPointer<frmCompany> screen = payerScreen();
        auto* box = screen->findChild<QLineEdit*>(QLatin1String(each.box));
        ASSERT_NE(box, nullptr);
        // QLineEdit cuts even a text set by code at its maxLength, so a box that simply had the
        // typing limit as its maxLength would fail here wherever the column is wider.
        EXPECT_EQ(box->text(), stored);
        // A wide text that was cut or changed while loading could pass for an edit; the load must
        // leave none.
        EXPECT_FALSE(screen->hasUnsavedEdits());

        // An edit of another box, saved: the wide text goes back whole.
        ASSERT_TRUE(activate(screen));
        // The edit must not touch the box under test, so txtAddress1 steps in when that box is
        // txtAddress2 itself.
        QLineEdit* other = box == screen->txtAddress2 ? screen->txtAddress1 : screen->txtAddress2;
        typeOver(other, QStringLiteral("Dock 4"));
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        QTest::qWait(0);
        EXPECT_TRUE(prompter.shown.isEmpty()) << shown().join("\n").toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT [%1] FROM COMPANY WHERE COMPANYID = 7").arg(QLatin1String(each.column)))
                      .toString(),
                  stored);
        dispose(screen);

        // Typing stops at the box's limit.
        screen = payerScreen();
        ASSERT_TRUE(activate(screen));
        box = screen->findChild<QLineEdit*>(QLatin1String(each.box));
        // Five keys too many are typed, for example 45 into a box limited to 40 or 34 into txtCity
        // with its 29; the surplus must be dropped.
        typeOver(box, QString(each.typingLimit + 5, QLatin1Char('a')));
        EXPECT_EQ(box->text(), QString(each.typingLimit, QLatin1Char('a')));
        dispose(screen);
        // Puts a short text back, so that the next round has only its own column filled to the
        // full width. The typed text was never saved.
        exec(QStringLiteral("UPDATE COMPANY SET [%1] = 'x' WHERE COMPANYID = 7").arg(QLatin1String(each.column)));
    }
}

TEST_F(StoredTextWidths, ARecipientsStoredTextsComeBackAndAreSavedWholeWhileTypingStopsAtTheLimit)
{
    const WideColumn columns[] = {{"txtFName", "FNAME", 40},       {"txtLName", "LNAME", 40},
                                  {"txtName2", "NAME2", 40},       {"txtAddress1", "ADDRESS1", 40},
                                  {"txtAddress2", "ADDRESS2", 40}, {"txtCity", "CITY", 29}};
    addRecipient();
    for (const WideColumn& each : columns) {
        SCOPED_TRACE(each.box);
        const int width = columnWidth("PERSON", each.column);
        ASSERT_GE(width, each.typingLimit);
        const QString stored = fullWidth(width);
        exec(QStringLiteral("UPDATE PERSON SET [%1] = ? WHERE PERSID = 3").arg(QLatin1String(each.column)), {stored});
        QPointer<frmEmployees> screen = recipientScreen();
        auto* box = screen->findChild<QLineEdit*>(QLatin1String(each.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), stored);

        ASSERT_TRUE(activate(screen));
        QLineEdit* other = box == screen->txtAddress2 ? screen->txtAddress1 : screen->txtAddress2;
        typeOver(other, QStringLiteral("Dock 4"));
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        QTest::qWait(0);
        // Only the address box was edited, so this column shows whether Save writes the untouched
        // boxes back uncut.
        EXPECT_EQ(scalar(QStringLiteral("SELECT [%1] FROM PERSON WHERE PERSID = 3").arg(QLatin1String(each.column)))
                      .toString(),
                  stored);
        dispose(screen);
        dispose(overview);
        // What the save told is not checked for recipients; it is dropped so that it does not pile
        // up over the rounds.
        prompter.shown.clear();

        screen = recipientScreen();
        ASSERT_TRUE(activate(screen));
        box = screen->findChild<QLineEdit*>(QLatin1String(each.box));
        typeOver(box, QString(each.typingLimit + 5, QLatin1Char('a')));
        EXPECT_EQ(box->text(), QString(each.typingLimit, QLatin1Char('a')));
        dispose(screen);
        dispose(overview);
        exec(QStringLiteral("UPDATE PERSON SET [%1] = 'X' WHERE PERSID = 3").arg(QLatin1String(each.column)));
    }
}

// A click on SSN lays the stored EIN out again as an SSN: that is an edit, and Save
// stores it. Loading a payer, whose TIN the screen lays out by its kind, is none.
TEST_F(StoredTextWidths, ATinRewrittenByAClickOnItsKindIsSavedWhileALoadIsNoEdit)
{
    exec("UPDATE COMPANY SET COMP_ID = '21-2345678' WHERE COMPANYID = 7");
    QPointer<frmCompany> screen = payerScreen();
    ASSERT_EQ(screen->txtTIN->text(), "21-2345678");
    EXPECT_FALSE(screen->hasUnsavedEdits());
    ASSERT_TRUE(activate(screen));
    QTest::mouseClick(screen->optSSN, Qt::LeftButton);
    // The nine digits stay the same and only the hyphens move: 21-2345678 becomes 212-34-5678.
    EXPECT_EQ(screen->txtTIN->text(), "212-34-5678");
    EXPECT_TRUE(screen->hasUnsavedEdits());
    QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
    QTest::qWait(0);
    // The reminder does not hold up the save: the row read next already has the new TIN.
    EXPECT_EQ(shown(), QStringList{"Reminder|This Payer is setup with an SSN and Form W-2 cannot be filed with an "
                                   "SSN; a payer EIN is required to file Form W-2."});
    // The TIN moves from COMP_ID to E_SSN. In SQL, joining a null gives null, so the leading bar
    // also shows that COMP_ID was left as an empty text and not as null.
    EXPECT_EQ(scalar("SELECT COMP_ID || '|' || E_SSN FROM COMPANY WHERE COMPANYID = 7").toString(),
              "|212-34-5678");
    dispose(screen);
    dispose(overview);

    // A stored SSN payer: shown as an SSN by the load, with nothing to save.
    screen = payerScreen();
    // The kind is worked out from the stored row, since this is a new screen on which nobody has
    // clicked SSN.
    EXPECT_TRUE(screen->optSSN->isChecked());
    EXPECT_EQ(screen->txtTIN->text(), "212-34-5678");
    EXPECT_FALSE(screen->hasUnsavedEdits());
    dispose(screen);
}
