/*
 * Exercises the 5498 return from single keystrokes up to the whole screen. The first tests call
 * the key filters, the leave check, the finished test and the checks before saving directly,
 * without a database or a form. The Record5498 tests then run Update5498 on inserted rows and read
 * the tables back. The Frm5498Screen tests drive the form with keys and clicks and look at its
 * boxes, focus, change flag and the messages gathered in prompter. Some rules are tested at both
 * ends, such as the codes "RQ" and "AH" and Box 6 without Box 1, so changing a rule or its wording
 * touches both tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <functional>

#include "Boxes5498.h"
#include "EntryScreenFixture.h"
#include "EntryScreenHost.h"
#include "frm5498.h"
#include "mod5498.h"

namespace {

const QString kTin = QStringLiteral("234-56-7891");
const QString kTitle = QStringLiteral("5498");

// A complete 5498 on the screen: trustee 5, participant 3 with an SSN, Box 1.
ReturnValues sample()
{
    // The values are built on the 5498's own box table; the texts below are then set by box name.
    ReturnValues values(Boxes5498());
    values.CompanyId = QStringLiteral("5");
    values.PersId = QStringLiteral("3");
    values.IdClient = QStringLiteral("1");
    // The current TIN equals the text put into txt_EE_SSN below, so the sample stands for a return
    // whose TIN is not being changed. A test of a TIN change sets the box alone.
    values.CurrentTin = kTin;
    values.TinIsSsn = true;
    const QList<QPair<QString, QString>> boxes{
        {"txtPayer", "IRA Trust"},            {"txtAddress1", "1 Bank Sq"},
        {"txt_E_CSZ", "Springfield, IL 62704"}, {"txtFedID", "12-3456789"},
        {"txt_EE_SSN", kTin},                 {"txt_EE_FName", "Pat"},
        {"txt_EE_LName", "O'Brien"},          {"txt_EE_Address", "9 Elm Rd"},
        {"txt_EE_CSZ", "Peoria, IL 61602"},   {"txtAcct", "IRA-1"},
        {"txtIRA", "1,000.00"},
    };
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

// The year and code boxes: typed keys, then what leaving the box says.
TEST(CodeBoxes5498, TypedKeysAndLeaveResults)
{
    const struct {
        const char* box;
        const char* typed;
        const char* kept;
        const char* refusal;   // empty: taken
    } cases[] = {
        {"txt13b", "2016", "2016", "Please enter a correct year."},
        {"txt13b", "201", "201", "Please enter a correct year."},
        {"txt13b", "2x015", "2015", ""},
        {"txt14b", "qr", "QR", ""},
        {"txt14b", "RQ", "RQ", "Please enter valid code of QR or DD."},
        {"txt14b", "D", "D", "Please enter valid code of QR or DD."},
        {"txt14b", "XDD", "DD", ""},
        {"txt15b", "ab", "AB", ""},
        {"txt15b", "H", "H", ""},
        {"txt15b", "AH", "AH", "Code H cannot be present with any other codes."},
        {"txt15b", "HA", "HA", "Code H cannot be present with any other codes."},
        {"txt15b", "AZ", "A", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const Box* box = Boxes5498().box(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        QString text;
        // Keys go through the filter one at a time, as in typing. A key without a result is
        // dropped and a kept one may come back changed: "2x015" loses its x and gives "2015", "qr"
        // gives "QR".
        for (QChar typed : QString::fromLatin1(c.typed)) {
            if (const std::optional<QChar> kept = box->KeyFilter(typed))
                text += *kept;
        }
        EXPECT_EQ(text, QString::fromLatin1(c.kept));
        // The leave check gets the filtered text, not the typed one. So "AZ" is taken, because
        // only "A" arrives, while "RQ" passes the filter letter by letter and is refused here as a
        // whole.
        const std::optional<QString> refusal = LeaveCodeBox5498(box->Name, text);
        // No refusal is read as an empty text, which matches the empty column of the rows that are
        // taken.
        EXPECT_EQ(refusal.value_or(QString()), QString::fromLatin1(c.refusal));
    }
    // A lower-case letter comes back in upper case from this box's filter too.
    EXPECT_EQ(Boxes5498().box("txt13c")->KeyFilter(u'q'), QChar(u'Q'));
}

// Finished: Boxes 1 to 6 and 8 to 10 neither empty nor "0"; Box 7 marks alone are not.
TEST(Finished5498, CountedBoxes)
{
    const struct {
        const char* box;
        const char* text;
        bool finished;
    } cases[] = {{"txtIRA", "0", false}, {"txtIRA", "0.00", true}, {"chkIRA", "X", false},
                 {"txtRothIRA", "5", true}, {"txt13a", "5", false}, {"txtCorrected", "X", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        ReturnValues values = sample();
        // The sample's Box 1 holds 1,000.00, which would make every row finished. It is emptied
        // first, so the row's own box alone decides. The test goes by text: "0" does not count,
        // "0.00" does.
        values.setText("txtIRA", "");
        values.setText(c.box, c.text);
        EXPECT_EQ(Finished5498(values), c.finished);
    }
}

// The checks before saving in their order, each with its message and focus box.
TEST(Verify5498, StepsInOrderWithTheirMessageAndFocus)
{
    using Set = std::function<void(ReturnValues&)>;
    const struct {
        const char* name;
        Set change;
        QString text;
        QString focus;
    } cases[] = {
        {"complete", [](ReturnValues&) {}, {}, {}},
        {"no amount", [](ReturnValues& v) { v.setText("txtIRA", ""); },
         QStringLiteral("Please enter at least one amount."), {}},
        {"a Box 12a that is no date", [](ReturnValues& v) { v.setText("txtDate", "13/45/2015"); },
         QString::fromLatin1(kInvalidDateText5498), QStringLiteral("txtDate")},
        {"Box 6 without Box 1", [](ReturnValues& v) {
             v.setText("txtIRA", "");
             // Box 6 counts as an amount, so the check for at least one amount passes and the
             // later check for Box 1 is the one that answers.
             v.setText("txtInsurance", "10.00");
         },
         QStringLiteral("Please enter an amount in Box 1."), QStringLiteral("txtIRA")},
        {"a valid date", [](ReturnValues& v) { v.setText("txtDate", "12/31/2015"); }, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh complete return, so a change made by one row cannot reach
        // the next.
        ReturnValues values = sample();
        c.change(values);
        FixedPrefixes prefixes;
        const std::optional<CheckFailure> failure = Verify5498(values, prefixes);
        // An empty text marks a row that must pass. The streamed message reads through failure,
        // but gtest evaluates it only when the expectation fails, and then failure holds a value.
        if (c.text.isEmpty()) {
            EXPECT_FALSE(failure) << failure->message.text.toStdString();
            continue;
        }
        // Stops the test when there is no failure, since the lines below read through it.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message.text, c.text);
        EXPECT_EQ(failure->message.title, kTitle);
        EXPECT_EQ(failure->box, c.focus);
    }
}

// Puts one person of payer 5 and two of that person's 5498 returns into the test database. The two
// rows differ only in ID_CLIENT, so a save that picks its row by payer, person or TIN alone would
// change both and be noticed.
class Record5498 : public ReturnDataFile {
protected:
    void addReturns()
    {
        insertRow(QStringLiteral("Person"),
                  {{QStringLiteral("COMPANYID"), 5}, {QStringLiteral("PersID"), 3}, {QStringLiteral("SSN"), kTin}});
        for (const char* id : {"1", "2"})
            insertRow(QStringLiteral("5498"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", id}, {"R_SSN", kTin},
                                               {"FEDERALID", "12-3456789"}, {"ROTHCONV", "X"}});
    }
};

// A TIN change on return 2 leaves return 1's TIN; Box 12a is stored as a date or Null;
// the hidden Roth conversion mark goes back as it came; no e-file log row.
TEST_F(Record5498, TheOpenReturnAloneWithItsDateOrNull)
{
    addReturns();
    ReturnValues values = sample();
    // Return 2 is the open one. CurrentTin still holds the stored TIN while the box gets the new
    // one, which is how a TIN change reaches the save.
    values.IdClient = QStringLiteral("2");
    values.setText("txt_EE_SSN", "234-56-7892");
    values.setText("txtDate", "12/31/2015");
    values.setText("chkRothConv", "X");
    ASSERT_TRUE(Update5498(db, values, Context5498(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_CLIENT, R_SSN, ROTHCONV FROM [5498] ORDER BY ID_CLIENT")),
              (QList<QVariantList>{{"1", kTin, "X"}, {"2", "234-56-7892", "X"}}));
    EXPECT_EQ(RmdDate5498(db, values), QStringLiteral("12/31/2015"));

    // The first save stored the new TIN, so the current TIN has to follow before the same return
    // is saved again.
    values.CurrentTin = QStringLiteral("234-56-7892");
    // An unfinished date does not stop Update5498: the save succeeds, and the date stored before
    // is replaced by Null.
    values.setText("txtDate", "12/3");
    ASSERT_TRUE(Update5498(db, values, Context5498(5)));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT RMDDATE FROM [5498] WHERE ID_CLIENT = '2'")).isNull());
    EXPECT_EQ(count(QStringLiteral("EFileLog")), 0);
}

// A saved 5498 gives its payer's TIN to each of the payer's 1099-Q returns, also where
// they hold the payer's lines already, and to no other payer's 1099-Q nor to the
// returns of another form.
TEST_F(Record5498, ASaveGivesThePayersTinToThePayers1099QReturnsAlone)
{
    addReturns();
    const QString oldTin = QStringLiteral("98-7654321");
    // Two returns of payer 5, for different persons, and one of payer 6 for person 3. The payer's
    // name and address lines already equal the sample's, so the TIN is the only thing left to
    // bring up to date.
    for (const auto& [payer, persId] : {std::pair{5, 3}, std::pair{5, 8}, std::pair{6, 3}})
        insertRow(QStringLiteral("1099Q"), {{"COMPFEDID", payer}, {"PERSID", persId}, {"FEDERALID", oldTin},
                                            {"P_NAME", "IRA Trust"}, {"P_NAME2", ""}, {"P_ADDRLN1", "1 Bank Sq"},
                                            {"P_ADDRLN2", ""}});
    // Same payer and person on another form: only the form keeps this row out of the change.
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"FEDERALID", oldTin}});
    ASSERT_TRUE(Update5498(db, sample(), Context5498(5)));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPFEDID, PERSID, FEDERALID FROM [1099Q] ORDER BY COMPFEDID, PERSID")),
              (QList<QVariantList>{{5, 3, "12-3456789"}, {5, 8, "12-3456789"}, {6, 3, oldTin}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT FEDERALID FROM [1099MISC]")).toString(), oldTin);
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);
}

class Frm5498Screen : public EntryScreenFixture<frm5498> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, and the window is then shown before any test runs. The
        // tests ask QApplication::focusWidget(), which needs an active window to give an answer.
        EntryScreenFixture<frm5498>::SetUp();
        showActive();
    }
};

// What a new user sees: IRA and Roth ticked together; a 2016 date, "RQ" and "AH" refused
// with the focus back in their box; Box 6 without Box 1 refused with the focus in Box 1.
TEST_F(Frm5498Screen, MarksCodesDateAndBoxSix)
{
    showPayerAndRecipient(kTin);
    QTest::mouseClick(screen->chkIRA, Qt::LeftButton);
    QTest::mouseClick(screen->chkRoth, Qt::LeftButton);
    // The second click on the Roth mark leaves it at "X": a click ticks this box and does not
    // toggle it.
    QTest::mouseClick(screen->chkRoth, Qt::LeftButton);
    EXPECT_EQ(screen->chkIRA->text(), QStringLiteral("X"));
    EXPECT_EQ(screen->chkRoth->text(), QStringLiteral("X"));

    typeInto(screen->txtDate, QStringLiteral("12312016"), screen->txtRMDamount);
    // Guards last(), which must not be called on an empty list.
    ASSERT_FALSE(prompter.shown.isEmpty());
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("The year cannot be greater than current year."));
    // The refused text is emptied before the next box is typed into, so that leaving this box
    // again has nothing to refuse.
    screen->txtDate->clear();

    typeInto(screen->txt14b, QStringLiteral("RQ"), screen->txt15a);
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Please enter valid code of QR or DD."));
    // The two code boxes refuse with different icons: Critical here, Information for Box 15b
    // below.
    EXPECT_EQ(prompter.shown.last().icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::focusWidget(), screen->txt14b);
    EXPECT_FALSE(screen->lblBox14b->isHidden());
    screen->txt14b->clear();
    typeInto(screen->txt15b, QStringLiteral("AH"), screen->txtAcct);
    EXPECT_EQ(prompter.shown.last().text, QStringLiteral("Code H cannot be present with any other codes."));
    EXPECT_EQ(prompter.shown.last().icon, MsgIcon::Information);
    EXPECT_EQ(QApplication::focusWidget(), screen->txt15b);
    screen->txt15b->clear();

    typeInto(screen->txtInsurance, QStringLiteral("10"), screen->txtSEP);
    // Drops the messages from typing, so that the count of one below covers Verify5498 alone.
    prompter.shown.clear();
    EXPECT_FALSE(screen->Verify5498());
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown.at(0).text, QStringLiteral("Please enter an amount in Box 1."));
    EXPECT_EQ(QApplication::focusWidget(), screen->txtIRA);

    // An amount in Box 1 lifts the refusal while Box 6 keeps its 10. The date of 2015 is taken
    // where the one of 2016 was not.
    typeInto(screen->txtIRA, QStringLiteral("100"), screen->txtRollover);
    typeInto(screen->txtDate, QStringLiteral("06302015"), screen->txtRMDamount);
    ASSERT_TRUE(screen->Verify5498());
    screen->SetSSN5498(kTin);
    screen->SaveNewEmp();
    EXPECT_EQ(screen->lblRecordUpdated->text(), QStringLiteral("New 5498 form added."));
    // Empties the screen after the save, so that the boxes compared below can only have been
    // filled by load().
    screen->Clear5498();
    // The person's key is not known beforehand. It is read from the table, where this save put the
    // only 5498 row.
    const qint64 persId = scalar(QStringLiteral("SELECT PERSID FROM [5498]")).toLongLong();
    load(kTin, persId, 1);
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("06/30/2015"));
    EXPECT_EQ(screen->txtIRA->text(), QStringLiteral("100.00"));
    // Filling the boxes from a stored return must not count as an edit.
    EXPECT_FALSE(screen->bChange());
}

// A click on CORRECTED with a payer shown empties the return's boxes and marks it, without
// a correction notice; a second click changes nothing.
TEST_F(Frm5498Screen, CorrectedClickEmptiesTheReturnWithoutANotice)
{
    // Counts the notices instead of showing them.
    struct NoticeHost : EntryScreenHost {
        void showCorrectionNotice(const QString&) override { ++notices; }
        int notices = 0;
    } host;
    screen->setHost(&host);
    showPayerAndRecipient(kTin);
    screen->txtIRA->setText(QStringLiteral("10.00"));
    screen->txt15b->setText(QStringLiteral("A"));
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_TRUE(screen->txtIRA->text().isEmpty());
    EXPECT_TRUE(screen->txt15b->text().isEmpty());
    EXPECT_EQ(host.notices, 0);
    // host lives on this test's stack while the screen belongs to the fixture and outlives it, so
    // the screen must let go of the host before the test ends.
    screen->setHost(nullptr);
}

// The clears mark the screen changed as their emptied boxes change, while the TIN box
// still holds the TIN: a CORRECTED click or a return clear only when a box held a
// value; the recipient clear empties the return's boxes before the TIN, and so marks
// too; the full clear ends unmarked.
TEST_F(Frm5498Screen, AClearMarksTheScreenWhenItEmptiesAValueBeforeTheTin)
{
    showPayerAndRecipient(kTin);
    // Showing the payer and recipient fills boxes. The flag is reset afterwards, so that a mark
    // seen later comes from the step under test.
    screen->SetBChange(false);
    QTest::mouseClick(screen->txtCorrected, Qt::LeftButton);
    EXPECT_EQ(screen->txtCorrected->text(), QStringLiteral("X"));
    EXPECT_FALSE(screen->bChange()) << "nothing to empty; the mark itself marks nothing";
    screen->Clear54();
    EXPECT_FALSE(screen->bChange());

    screen->txtIRA->setText(QStringLiteral("10.00"));
    // Reset after the amount is set, not before: otherwise the mark could stem from filling the
    // box and would prove nothing about the clear.
    screen->SetBChange(false);
    screen->Clear54();
    EXPECT_TRUE(screen->bChange());

    screen->txtIRA->setText(QStringLiteral("10.00"));
    screen->SetBChange(false);
    screen->Clear5498Emp();
    EXPECT_TRUE(screen->txt_EE_SSN->text().isEmpty());
    EXPECT_TRUE(screen->bChange());

    // The recipient clear removed the TIN, so payer and recipient are shown again before the full
    // clear. The flag is deliberately not reset here, as the full clear must end unmarked by
    // itself.
    showPayerAndRecipient(kTin);
    screen->txtIRA->setText(QStringLiteral("10.00"));
    screen->Clear5498();
    EXPECT_FALSE(screen->bChange());
}

// Box 7 reads like the paper form: its number bold at the top, each caption left of its
// mark; the form's name and the notice stand flush right.
TEST_F(Frm5498Screen, BoxSevenAndTheTitleBlockStandAsOnThePaperForm)
{
    screen->resize(screen->sizeHint());
    // Lets the pending layout and resize events run, since the positions below are read from the
    // laid-out widgets.
    QTest::qWait(0);
    // Finds a label by its exact text, trailing spaces included, and gives nullptr when there is
    // none. A change of wording on the form therefore fails at the ASSERT_NE after the call.
    const auto labelOf = [this](const QString& text) -> QLabel* {
        for (QLabel* label : screen->findChildren<QLabel*>())
            if (label->text() == text)
                return label;
        return nullptr;
    };
    QLabel* seven = labelOf(QStringLiteral("7"));
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(seven->font().bold());
    const QList<QPair<QString, QLineEdit*>> marks{
        {"IRA", screen->chkIRA}, {"SEP", screen->chkSEP}, {"SIMPLE", screen->chkSIMPLE}, {"Roth IRA", screen->chkRoth}};
    // Starts left of the screen's edge, so the first caption passes; from then on each caption
    // must begin right of the mark before it.
    int previousRight = -1;
    for (const auto& [caption, mark] : marks) {
        SCOPED_TRACE(caption.toStdString());
        QLabel* label = labelOf(caption);
        ASSERT_NE(label, nullptr);
        // Both places are mapped to the screen's coordinates, because a widget's own position
        // counts from its parent and the two may have different parents.
        const QRect text(label->mapTo(screen.get(), QPoint(0, 0)), label->size());
        const QRect box(mark->mapTo(screen.get(), QPoint(0, 0)), mark->size());
        EXPECT_LE(text.right(), box.left());
        EXPECT_GT(text.left(), previousRight);
        // True when the vertical spans overlap, so equal tops are not needed: a caption from 100
        // to 119 and a mark from 95 to 114 pass, a mark from 125 on does not.
        EXPECT_TRUE(text.top() < box.bottom() && box.top() < text.bottom()) << "caption and mark on one line";
        previousRight = box.right();
    }
    // Negative means not yet set. The first label sets the edge and the others must match it, so
    // the labels are compared with each other and not with a fixed position.
    int flushRight = -1;
    for (const char* text :
         {"IRA Contribution Information ", "Department of Treasury -- IRS",
          "This is important tax information and is being furnished to the Internal Revenue Service. If you are "
          "required to file a return, a negligence penalty or other sanction may be imposed on you if this income "
          "is taxable and the IRS determines that it has not been reported."}) {
        SCOPED_TRACE(text);
        QLabel* label = labelOf(QString::fromLatin1(text));
        ASSERT_NE(label, nullptr);
        const QRect place(label->mapTo(screen.get(), QPoint(0, 0)), label->size());
        const QRect rollover(screen->txtRollover->mapTo(screen.get(), QPoint(0, 0)), screen->txtRollover->size());
        EXPECT_GT(place.left(), rollover.right()) << "in the column right of the boxes";
        // Equal right edges alone would not do, as a left-aligned text could still end short of
        // the edge inside its label.
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        if (flushRight < 0)
            flushRight = place.right();
        EXPECT_EQ(place.right(), flushRight);
    }
}

} // namespace
