// What the entry-screen core does with the texts of its boxes: what the program puts in
// stays whole, what the user types or pastes is limited and filtered, and which of
// their changes mark the screen changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "EntryScreenFixture.h"
#include "EntryScreens.h"
#include "frm1099C.h"
#include "frm1099R.h"

namespace {

const QString kTin = QStringLiteral("212-34-5678");

class HandOver1099R : public EntryScreenFixture<frm1099R> {
protected:
    // The navigator's hand-over row of payer 5 and recipient 3.
    void handOver(const QVariantMap& recipient)
    {
        exec(QStringLiteral("DELETE FROM TempInfo"));
        QVariantMap row{{"CompanyID", 5}, {"Comp_ID", "12-3456789"}, {"Name", "Acme Supply"},
                        {"Address1", "1 Main St"}, {"City", "Springfield"}, {"State", "IL"}, {"Zip", "62704"},
                        {"SSN", kTin}, {"PersID", 3}, {"FName", "Pat"}, {"LName", "Smith"},
                        {"EE_Address1", "2 Elm St"}, {"EE_City", "Peoria"}, {"EE_State", "IL"}, {"EE_Zip", "61602"}};
        for (auto column = recipient.constBegin(); column != recipient.constEnd(); ++column)
            row.insert(column.key(), column.value());
        insertRow(QStringLiteral("TempInfo"), row);
        navigator.state.persId = 3;
        screen->SetTin(kTin);
        screen->LoadRecipient();
    }
};

// The hand-over puts the recipient's names whole into their boxes and both street lines
// joined into the one street box, however long. Its account step clears the unsaved
// mark when it finds the recipient's number, and leaves the mark as it was when the
// payer has no such recipient.
TEST_F(HandOver1099R, TheHandOverKeepsTextsWholeAndLeavesTheMarkWhenNoAccountIsFound)
{
    const QString lastName = QStringLiteral("Featherstonehaugh-Cholmondeley-Marjoribanks");
    const QString line1(40, u'A');
    const QString line2(40, u'B');
    screen->SetBChange(true);
    handOver({{"LName", lastName}, {"EE_Address1", line1}, {"EE_Address2", line2}});
    EXPECT_EQ(screen->txt_EE_LName->text(), lastName);
    EXPECT_EQ(screen->txt_EE_Address->text(), line1 + u' ' + line2);
    EXPECT_TRUE(screen->txtAcct->text().isEmpty());
    EXPECT_TRUE(screen->bChange()) << "no PERSON row: the mark stays as it was";

    insertRow(QStringLiteral("PERSON"), {{"PersID", 3}, {"COMPANYID", 5}, {"Comp_ID", "12-3456789"},
                                         {"SSN", kTin}, {"ControlID", "A-77"}});
    screen->SetBChange(true);
    handOver({});
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("A-77"));
    EXPECT_FALSE(screen->bChange());
    screen->SetBChange(true);
    handOver({{"CONTROLID", "C-1"}});
    EXPECT_EQ(screen->txtAcct->text(), QStringLiteral("C-1"));
    EXPECT_FALSE(screen->bChange());
    EXPECT_TRUE(prompter.shown.isEmpty());
}

class RegisteredScreens : public ReturnDataFile {
protected:
    // The registered entry screen of a form type, shown and active.
    std::unique_ptr<EntryScreenWidget> made(const QString& formKey)
    {
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (row.FormKey != formKey)
                continue;
            std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
            screen->show();
            QApplication::setActiveWindow(screen.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
            return screen;
        }
        ADD_FAILURE() << formKey.toStdString();
        return nullptr;
    }
};

void focusInto(QWidget* box)
{
    box->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
}

// A placeholder stands in its empty box while it has the focus and is never data: it
// goes when the box is left, and a box that reads exactly its words then is emptied.
// The 1098 and the 1098-T show none, but empty a second name line reading "Name 2".
TEST_F(RegisteredScreens, APlaceholderIsShownInItsEmptyBoxAndNeverKept)
{
    const struct {
        const char* form;
        const char* box;
        const char* next;
        const char* words;
        bool shown;
    } cases[] = {
        {"1099A", "txtPayer2", "txtAddress1", "Name 2", true},
        {"1098E", "txtPayer2", "txtAddress1", "Name 2", true},
        {"1098", "txtPayer2", "txtAddress1", "Name 2", false},
        {"1098T", "txtPayer2", "txtAddress1", "Name 2", false},
        {"W2G", "txtWinnerAddress", "txtWinnerState_Zip", "Address", true},
        {"W2C", "txtEE_Address2", "txtEE_Address", "Address 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.box);
        std::unique_ptr<EntryScreenWidget> screen = made(QString::fromLatin1(c.form));
        ASSERT_NE(screen, nullptr);
        QLineEdit* box = screen->box(QString::fromLatin1(c.box));
        QLineEdit* next = screen->box(QString::fromLatin1(c.next));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(next, nullptr);
        const QString words = QString::fromLatin1(c.words);
        focusInto(next);
        focusInto(box);
        EXPECT_EQ(box->text(), c.shown ? words : QString());
        if (c.shown) {
            EXPECT_EQ(box->selectedText(), words);
            EXPECT_EQ(screen->valuesFromScreen().text(box->objectName()), QString());
        }
        focusInto(next);
        EXPECT_EQ(box->text(), QString());
        box->setText(words);
        focusInto(box);
        focusInto(next);
        EXPECT_EQ(box->text(), QString()) << "a box that really reads the words";
        box->setText(words + QStringLiteral(" Inc"));
        focusInto(box);
        focusInto(next);
        EXPECT_EQ(box->text(), words + QStringLiteral(" Inc"));
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

class TinKind1099C : public EntryScreenFixture<frm1099C> {};

// The TIN kind box of a screen that shows it: ticked "SSN" for an SSN, cleared "FID" for
// an EIN, and a change of it lays the TIN's digits out again.
TEST_F(TinKind1099C, TheTinKindBoxFollowsTheTinAndLaysItsDigitsOut)
{
    EXPECT_FALSE(screen->chkSSN->isHidden());
    EXPECT_TRUE(screen->chkSSN->isChecked());
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
    screen->txt_EE_SSN->setText(QStringLiteral("12-3456789"));
    screen->formatAmounts();
    EXPECT_FALSE(screen->chkSSN->isChecked());
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
    screen->txt_EE_SSN->setText(QStringLiteral("123456789"));
    screen->chkSSN->setChecked(true);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("123-45-6789"));
    EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
    screen->chkSSN->setChecked(false);
    EXPECT_EQ(screen->txt_EE_SSN->text(), QStringLiteral("12-3456789"));
}

} // namespace
