/*
 * Runs the 1098-T rules at three levels: the check and the finished test on plain box values, the
 * save against database tables, and the entry screen with simulated keys and clicks. sample()
 * supplies a complete return, and a test changes just the boxes it is about, so a failure points
 * at that change. The database tests insert their rows first, pass a sample to Update1098T and
 * read the tables back with SQL. The screen test that saves goes through check, SetSSN1098T and
 * SaveNewEmp in that order, and refusals are read from prompter.shown, which is emptied before a
 * later message is counted.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "Boxes1098T.h"
#include "EntryScreenFixture.h"
#include "PrintForms.h"
#include "PrintStaging.h"
#include "frm1098T.h"
#include "mod1098T.h"

namespace {

// sample() puts this into both CurrentTin and txt_EE_SSN, and addStudent() into the Person row, so
// an unchanged sample stands for the stored student with no TIN change.
const QString kTin = QStringLiteral("234-56-7891");
const QString kTitle = QStringLiteral("1098-T");
const QString kBothBoxes = QStringLiteral("Please enter an amount in either Box 1 or 2. Do not enter both amounts.");

// A complete 1098-T on the screen: filer 5, student 3 with an SSN, Box 1 and Box 8.
ReturnValues sample()
{
    ReturnValues values(Boxes1098T());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    // Some of these texts change on their way to the table: 1,234.50 is stored as 1234.50, O'Brien
    // as O"Brien and Prov'A as Prov"A.
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "State College"},        {"txtAddress1", "1 Campus Dr"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},                 {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},          {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},   {"txtAcct", "ST-1"},
        {"txtTuition", "1,234.50"},           {"txtDesc1", "X"},
        {"txtProvider", "Prov'A"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// The ten checks before saving in their order, each with its message and focus box.
TEST(Verify1098T, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    // Blanking the student and the amount gives one message with all these lines, the amount line
    // last. The amount refusal on its own is worded differently, so the two texts are not
    // interchangeable.
    const QString required = QStringLiteral(
        "- Recipient identification number is required.\r\n- Recipient name is required.\r\n"
        "- Recipient address 1 is required.\r\n- Recipient city is required.\r\n- Recipient State is required.\r\n"
        "- Recipient ZIP is required.\r\n- Please enter at least one Box 1, 2, 4, 5, 6 or 10.");
    // One change is applied to a complete return. For the invalid SSN, text holds the expected
    // title and not the message body; an empty focus means that the failure names no box.
    const struct {
        const char* name;
        Set change;
        QString text;   // empty: the return may be saved
        QString focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"an invalid SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "000-12-3456"); },
         QStringLiteral("Invalid SSN"), {}},
        {"a blank student without amount",
         [](ReturnValues& v) {
             // txtDesc1 keeps its X from sample(), yet the amount line is still expected: the Box
             // 8 mark is no amount.
             for (const char* box : {"txt_EE_SSN", "txt_EE_FName", "txt_EE_LName", "txt_EE_Address", "txt_EE_CSZ",
                                     "txtTuition"})
                 v.setText(box, "");
         },
         required, {}},
        {"Box 3 and Box 8 only", [](ReturnValues& v) {
             // With Box 1 emptied, just the marks are left: txtMethod set here and txtDesc1 from
             // sample(). They do not satisfy the check, although the txtDesc1 mark is enough to
             // finish a return in the next test.
             v.setText("txtTuition", "");
             v.setText("txtMethod", "X");
         },
         QStringLiteral("Please enter at least one amount in Box 1, 2, 4, 5, 6 or 10."), {}},
        {"a short SSN", [](ReturnValues& v) { v.setText("txt_EE_SSN", "234-56"); },
         QStringLiteral("Please check student's SSN."), QStringLiteral("txt_EE_SSN")},
        {"no TIN", [](ReturnValues& v) { v.setText("txt_EE_SSN", ""); }, QStringLiteral("Please check student's SSN."),
         QStringLiteral("txt_EE_SSN")},
        {"an EIN", [](ReturnValues& v) {
             // Layout (two digits, a dash, seven digits) and kind flag both say EIN, so they agree
             // with each other; the student check still asks for an SSN.
             v.setText("txt_EE_SSN", "23-4567891");
             v.TinIsSsn = false;
         },
         QStringLiteral("Please check student's SSN."), QStringLiteral("txt_EE_SSN")},
        {"no first name", [](ReturnValues& v) { v.setText("txt_EE_FName", ""); },
         QStringLiteral("Please enter student's first name."), QStringLiteral("txt_EE_FName")},
        {"no last name", [](ReturnValues& v) { v.setText("txt_EE_LName", ""); },
         QStringLiteral("Student Last Name is required."), QStringLiteral("txt_EE_LName")},
        {"Boxes 1 and 2", [](ReturnValues& v) { v.setText("txtRelatedPay", "5.00"); }, kBothBoxes, {}},
        {"void alone", [](ReturnValues& v) {
             // The emptied Box 1 that is refused above passes once VOID is marked: a void return
             // needs no amount.
             v.setText("txtTuition", "");
             v.setText("txtVoid", "X");
         },
         {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so one case's change cannot leak into the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify1098T(values, prefixes);
        if (c.text.isEmpty()) {
            // The streamed text is evaluated only when the expectation fails, that is when failure
            // holds a value, so an empty optional is not dereferenced here.
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // ASSERT leaves the test at once; going on would dereference an empty optional below.
        ASSERT_TRUE(failure);
        if (failure->message.title == u"Invalid SSN")
            EXPECT_EQ(failure->message.title, c.text);
        else
            EXPECT_EQ(failure->message.text, c.text);
        // A null QString and an empty one compare equal, so {} in the table matches a failure
        // without a box.
        EXPECT_EQ(failure->box, c.focus);
    }
}

// Finished: any of Boxes 1, 2, 4, 5, 6, 8, 9, 10 or CORRECTED; Boxes 3 and 7 alone not.
TEST(Finished1098T, CountedBoxes)
{
    // The box names are not the printed numbers: an X in txtBox6 leaves the return unfinished,
    // while txtBox7 finishes it even with 0.00, since a zero amount is still an entry.
    const struct {
        const char* box;
        const char* text;
        bool finished;
    } cases[] = {{"txtDesc1", "X", true},   {"txtMethod", "X", false}, {"txtBox6", "X", false},
                 {"txtBox7", "0.00", true}, {"txtCorrected", "X", true}, {"txtDesc2", "X", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        ReturnValues values = sample();
        // Box 1 and the txtDesc1 mark would each finish the return by themselves, so both are
        // emptied before the box under test is set.
        values.setText("txtTuition", "");
        values.setText("txtDesc1", "");
        values.setText(c.box, c.text);
        EXPECT_EQ(Finished1098T(values), c.finished);
    }
}

// Adds the stored student to ReturnDataFile, whose db, insertRow, rows and count the save tests
// use to prepare and read tables.
class Record1098T : public ReturnDataFile {
protected:
    void addStudent()
    {
        // The keys 5, 3 and kTin must match CompanyId, PersId and CurrentTin in sample(), or the
        // saves would concern another person.
        insertRow(QStringLiteral("Person"),
                  {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
    }
};

// Two imported returns of one student: saving the first leaves the second; the service
// provider comes back as it went; the second name stays; two saves leave one e-file log row.
TEST_F(Record1098T, ASaveWritesItsOwnRowAndRenewsTheEfileLog)
{
    addStudent();
    // The two rows differ in ID_CLIENT alone, so an update keyed on payer, person or TIN without
    // it would change both and show up below.
    for (const char* id : {"1", "2"})
        insertRow(QStringLiteral("1098T"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", id}, {"R_SSN", kTin},
                                            {"FEDERALID", "12-3456789"}, {"TUITION", "99.00"},
                                            {"R_NAME2", "imported"}});
    ReturnValues values = sample();
    ASSERT_TRUE(Update1098T(db, values, Context1098T(5)));
    ASSERT_TRUE(Update1098T(db, values, Context1098T(5)));
    // Row 1 takes the screen's values and FINISHED -1, the stored form of true; sample() sets no
    // second name, so R_NAME2 survives. Row 2 keeps 99.00, its nulls and FINISHED 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, TUITION, HALFTIME, ServiceProvider, R_LNAME, R_NAME2, FINISHED "
                                  "FROM [1098T] ORDER BY ID_CLIENT")),
              (QList<QVariantList>{{"1", "1234.50", "X", "Prov\"A", "O\"Brien", "imported", -1},
                                   {"2", "99.00", QVariant(), QVariant(), QVariant(), "imported", 0}}));
    EXPECT_EQ(count(QStringLiteral("EFileLog"), QStringLiteral("CompanyID = 5 AND TaxForm = '1098T'")), 1);
}

// A TIN change on the screen moves the open return alone.
TEST_F(Record1098T, ATinChangeMovesTheOpenReturnOnly)
{
    addStudent();
    for (const char* id : {"1", "2"})
        insertRow(QStringLiteral("1098T"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", id}, {"R_SSN", kTin},
                                            {"FEDERALID", "12-3456789"}});
    ReturnValues values = sample();
    // IdClient picks row 2 as the open return. CurrentTin still holds kTin while the box gets a
    // TIN ending in 2, and this difference is what makes the save a TIN change.
    values.IdClient = QStringLiteral("2");
    values.setText("txt_EE_SSN", "234-56-7892");
    ASSERT_TRUE(Update1098T(db, values, Context1098T(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, R_SSN FROM [1098T] ORDER BY ID_CLIENT")),
              (QList<QVariantList>{{"1", kTin}, {"2", "234-56-7892"}}));
}

class Frm1098TScreen : public EntryScreenFixture<frm1098T> {
protected:
    void SetUp() override
    {
        // Focus changes and isVisible() need a shown window, so showActive() has to run before a
        // test body starts.
        EntryScreenFixture<frm1098T>::SetUp();
        showActive();
    }
};

// What a new user sees: a student with Box 1 and the half-time mark is saved and loaded
// back; filling Box 2 too is refused; a student without a TIN is refused before anything
// is stored.
TEST_F(Frm1098TScreen, SaveReopenAndBothBoxesRefused)
{
    // The empty argument leaves the student's TIN blank while the rest is filled, so the first
    // check fails on the SSN and not on the amount.
    showPayerAndRecipient(QString());
    typeInto(screen->txtTuition, QStringLiteral("1500"), screen->txtRelatedPay);
    QTest::mouseClick(screen->txtDesc1, Qt::LeftButton);
    EXPECT_FALSE(screen->Verify1098T());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please check student's SSN."));
    EXPECT_EQ(count(QStringLiteral("Person")), 0);

    screen->setBoxText(QStringLiteral("txt_EE_SSN"), kTin);
    ASSERT_TRUE(screen->Verify1098T());
    screen->SetSSN1098T(kTin);
    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 1098-T form added."));
    // The typed 1500 is stored as 1500.00 without a separator and shows as 1,500.00 after loading.
    EXPECT_EQ(rows(QStringLiteral("SELECT TUITION, HALFTIME, FINISHED FROM [1098T]")),
              (QList<QVariantList>{{"1500.00", "X", -1}}));

    screen->Clear1098T();
    // The save gave the new student its key, so it is read back from the table rather than
    // assumed.
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [1098T]")).toLongLong();
    load(kTin, persId, 1);
    EXPECT_EQ(screen->txtTuition->text(), QStringLiteral("1,500.00"));
    EXPECT_EQ(screen->txtDesc1->text(), QStringLiteral("X"));
    EXPECT_FALSE(screen->txtProvider->isVisible());
    typeInto(screen->txtRelatedPay, QStringLiteral("20"), screen->txtBox3);
    prompter.shown.clear();
    EXPECT_FALSE(screen->Verify1098T());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, kBothBoxes);
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);
}

// Leaving the student's TIN box only tells: an EIN-form TIN while the TIN kind says FID
// that it should be an SSN (never the EIN test), an invalid SSN that it is invalid; other
// lengths nothing.
TEST_F(Frm1098TScreen, LeavingTheStudentTinTellsAnEinFormTinToBeAnSsn)
{
    // An empty told means that no message may appear. 987654321 has nine characters and no dashes,
    // so it fits neither the EIN layout nor the SSN layout and passes silently.
    const struct {
        const char* tin;
        bool ssnKind;
        const char* told;
    } cases[] = {
        {"98-7654321", false, "This student's ID should be in SSN format."},
        {"12-3456789", false, "This student's ID should be in SSN format."},
        {"12-3456789", true, ""},
        {"212-34-5678", true, ""},
        {"666-12-3456", true, "Please enter a valid SSN."},
        {"987654321", false, ""},
    };
    showPayerAndRecipient(kTin);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tin);
        screen->chkSSN->setChecked(c.ssnKind);
        // The text is set by code and typeInto gets no keys, so entering and leaving the box is
        // what runs the check; the TIN must still read the same afterwards.
        screen->txt_EE_SSN->setText(QString::fromLatin1(c.tin));
        prompter.shown.clear();
        typeInto(screen->txt_EE_SSN, QString(), screen->txtAcct);
        if (*c.told == 0) {
            EXPECT_TRUE(prompter.shown.isEmpty()) << shownTexts().join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(prompter.shown.size(), 1);
        // Just the beginning is compared, so the message may go on after the quoted sentence.
        EXPECT_TRUE(prompter.shown.at(0).text.startsWith(QString::fromLatin1(c.told)));
        EXPECT_EQ(screen->txt_EE_SSN->text(), QString::fromLatin1(c.tin));
    }
    // The notice is the form's own, with the information icon.
    screen->chkSSN->setChecked(false);
    screen->txt_EE_SSN->setText(QStringLiteral("12-3456789"));
    prompter.shown.clear();
    typeInto(screen->txt_EE_SSN, QString(), screen->txtAcct);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).title, kTitle);
    EXPECT_EQ(prompter.shown.at(0).icon, MsgIcon::Information);
}

} // namespace
