// What a return screen's box that lays out its typing (a date, a masked SSN, a formatted
// EIN or SSN) makes of a paste: what typing the pasted characters one by one at the same
// place gives, mask and all, or nothing with a message when typing would drop one of
// them. Keys are sent as a desktop's X11 keyboard sends them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <memory>

#include "ControlCharacters.h"
#include "EntryScreenFixture.h"
#include "EntryScreens.h"
#include "ReturnForms.h"
#include "UserEntry.h"
#include "X11Keys.h"
#include "frm1099LTC.h"
#include "frm1099S.h"
#include "frmW2C.h"

namespace {

// The 1099-LTC screen of the fixture, or another return screen opened beside the same
// navigator (payer 5 chosen): `shown` is the one the boxes are looked up in.
class LaidOutBoxes : public EntryScreenFixture<frm1099LTC> {
protected:
    void TearDown() override
    {
        other.reset();
        EntryScreenFixture<frm1099LTC>::TearDown();
    }

    void openLtc()
    {
        other.reset();
        showActive();
        shown = screen.get();
    }
    template <typename Screen>
    void openOther()
    {
        other = std::make_unique<Screen>(db, prompter);
        navigator.state.formKey = other->FormKey();
        other->AttachNavigator(&navigator);
        other->show();
        QApplication::setActiveWindow(other.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
        shown = other.get();
    }

    // The box holding `held` with the focus in it, `selected` characters from `start`
    // selected (none: the caret at `start`), and no message shown.
    QLineEdit* ready(const QString& name, const QString& held, int start, int selected)
    {
        QLineEdit* line = shown->box(name);
        if (!line)
            return nullptr;
        line->setText(held);
        line->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        if (selected > 0)
            line->setSelection(start, selected);
        else
            line->setCursorPosition(start);
        prompter.shown.clear();
        return line;
    }

    // The text pasted by Shift+Insert into the empty box.
    void paste(const char* box, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QLineEdit* line = ready(QString::fromLatin1(box), QString(), 0, 0);
        ASSERT_NE(line, nullptr);
        X11Keys::shiftInsert(line);
        QTest::qWait(0);
    }

    std::unique_ptr<EntryScreenWidget> other;
    EntryScreenWidget* shown = nullptr;
};

// Each row: a box holding `held`, the caret at `start` with `selected` characters
// selected; `text` typed there key by key shows `typed`. The same text pasted there by
// Shift+Insert shows the same, or, where `refusal` is given, leaves the box as it was
// and says so.
TEST_F(LaidOutBoxes, APasteHoldsWhatTypingItsCharactersAtTheSamePlaceShows)
{
    const QString notTaken = QStringLiteral("The text was not entered: this box does not take ");
    struct Row {
        const char* box;
        QString held;
        int start;
        int selected;
        QString text;
        QString typed;
        QString refusal;
    };
    const struct {
        const char* screen;
        std::function<void()> open;
        QList<Row> rows;
    } screens[] = {
        {"1099-LTC", [this] { openLtc(); },
         {
             {"txtINS_SSN", "", 0, 0, "123456789", "123-45-6789", {}},
             {"txtINS_SSN", "", 0, 0, "123-45-6789", "123-45-6789", {}},
             {"txtINS_SSN", "", 0, 0, "1234567890", "123-45-6789", {}},
             {"txtINS_SSN", "123-45-6789", 4, 0, "00", "123-00-4567", {}},
             {"txtINS_SSN", "123-45-6789", 7, 4, "1111", "123-45-1111", {}},
             {"txtINS_SSN", "987-65-4321", 0, 11, "123456789", "123-45-6789", {}},
             {"txtINS_SSN", "", 0, 0, "12A-45-6789", "124-56-789", notTaken + "\"A\"."},
             {"txtDate", "", 0, 0, "01021980", "01/02/1980", {}},
             {"txtDate", "", 0, 0, "01/02/1980", "01/02/1980", {}},
             {"txtDate", "12/31/2015", 0, 10, "06302015", "06/30/2015", {}},
             {"txtDate", "12/31/", 6, 0, "2015", "12/31/2015", {}},
             {"txtDate", "12/31/2015", 3, 0, "0", "12/03/1201", {}},
             {"txtDate", "", 0, 0, "1.2.1980", "12/19/80", notTaken + "\".\"."},
         }},
        {"W-2C", [this] { openOther<frmW2C>(); },
         {
             {"txtEIN", "", 0, 0, "123456789", "12-3456789", {}},
             {"txtEIN", "12-3456789", 3, 7, "7654321", "12-7654321", {}},
             {"txtEIN", "", 0, 0, "12-34567ab", "12-34567", notTaken + "\"a\"."},
             {"txtCorrectSSN", "", 0, 0, "234567891", "234-56-7891", {}},
             {"txtIncorrect_SSN", "", 0, 0, "234-56-7890", "234-56-7890", {}},
             {"txtIncorrect_SSN", "234-56-7890", 4, 0, "9", "234-95-6789", {}},
             {"txtIncorrect_SSN", "", 0, 0, "234 56 7890", "234-56-7890", notTaken + "a blank."},
         }},
        {"1099-S", [this] { openOther<frm1099S>(); },
         {
             {"txtDate", "", 0, 0, "12312015", "12/31/2015", {}},
             {"txtDate", "12/31/2015", 0, 2, "0", "03/12/015", {}},
         }},
    };
    for (const auto& each : screens) {
        SCOPED_TRACE(each.screen);
        each.open();
        for (const Row& row : each.rows) {
            SCOPED_TRACE(std::string(row.box) + " " + row.held.toStdString() + " + " + row.text.toStdString());
            const QString name = QString::fromLatin1(row.box);
            QLineEdit* line = ready(name, row.held, row.start, row.selected);
            ASSERT_NE(line, nullptr);
            for (const QChar character : row.text)
                X11Keys::type(line, QString(character));
            QTest::qWait(0);
            EXPECT_EQ(line->text(), row.typed);
            EXPECT_EQ(shownTexts(), QStringList());

            // Shift+Insert and Ctrl+V, which X11 sends with its control code, paste alike.
            QApplication::clipboard()->setText(row.text);
            for (const bool controlV : {false, true}) {
                SCOPED_TRACE(controlV ? "Ctrl+V" : "Shift+Insert");
                line = ready(name, row.held, row.start, row.selected);
                controlV ? X11Keys::ctrlV(line) : X11Keys::shiftInsert(line);
                QTest::qWait(0);
                if (row.refusal.isEmpty()) {
                    EXPECT_EQ(line->text(), row.typed);
                    EXPECT_EQ(shownTexts(), QStringList());
                } else {
                    EXPECT_EQ(line->text(), row.held);
                    EXPECT_EQ(shownTexts(), QStringList{row.refusal});
                }
                EXPECT_FALSE(HoldsControlCharacter(line->text()));
            }
            // Emptied before the focus moves on, so that leaving it tells nothing.
            line->setText(QString());
        }
    }
}

// The box's menu Paste, a drop and an input method's text come to the same as the
// key's paste: the SSN laid out, a tab a copy brings along left out.
TEST_F(LaidOutBoxes, EveryWayOfPastingLaysTheTextOut)
{
    openLtc();
    const QString copied = QStringLiteral("345678912\t");
    enum class Way { MenuPaste, Drop, InputMethod };
    for (const Way way : {Way::MenuPaste, Way::Drop, Way::InputMethod}) {
        SCOPED_TRACE(int(way));
        QLineEdit* line = ready(QStringLiteral("txtINS_SSN"), QString(), 0, 0);
        ASSERT_NE(line, nullptr);
        switch (way) {
        case Way::MenuPaste:
            QApplication::clipboard()->setText(copied);
            line->paste();
            break;
        case Way::Drop: {
            QMimeData dragged;
            dragged.setText(copied);
            QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &enter);
            QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(line, &drop);
            break;
        }
        case Way::InputMethod: {
            QInputMethodEvent composed;
            composed.setCommitString(copied);
            QApplication::sendEvent(line, &composed);
            break;
        }
        }
        QTest::qWait(0);
        EXPECT_EQ(line->text(), QStringLiteral("345-67-8912"));
        EXPECT_EQ(shownTexts(), QStringList());
        line->setText(QString());
    }
}

// A return whose insured TIN and date certified were pasted is checked and stored as
// the screen shows them: an SSN without its name is refused, and the row holds the
// dashes and slashes. The W-2C stores its pasted EIN and SSN laid out as well.
TEST_F(LaidOutBoxes, PastedTinsAndDatesAreCheckedAndStoredAsShown)
{
    openLtc();
    showPayerAndRecipient(QStringLiteral("234-56-7891"));
    screen->txtLTCBenefit->setText(QStringLiteral("1,500.00"));
    paste("txtDate", QStringLiteral("06302015"));
    paste("txtINS_SSN", QStringLiteral("345678912"));
    EXPECT_EQ(screen->txtDate->text(), QStringLiteral("06/30/2015"));
    EXPECT_EQ(screen->txtINS_SSN->text(), QStringLiteral("345-67-8912"));

    prompter.shown.clear();
    EXPECT_FALSE(screen->Verify1099LTC());
    EXPECT_EQ(shownTexts(), QStringList{QStringLiteral("Please enter Insured's name.")});
    EXPECT_EQ(QApplication::focusWidget(), screen->txtINS_Name);

    screen->txtINS_Name->setText(QStringLiteral("Mary O'Neil"));
    prompter.shown.clear();
    ASSERT_TRUE(screen->Verify1099LTC()) << shownTexts().join(u'|').toStdString();
    screen->SetSSN1099LTC(QStringLiteral("234-56-7891"));
    screen->SaveNewEmp();
    ASSERT_TRUE(gFormUpdateDone);
    EXPECT_EQ(rows(QStringLiteral("SELECT INS_SSN, TXTDATE, INS_NAME FROM [1099LTC]")),
              (QList<QVariantList>{{"345-67-8912", "06/30/2015", "Mary O\"Neil"}}));

    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 5}, {"PERSID", 9}, {"SSN", "345-67-8912"}});
    insertRow(QStringLiteral("W2C"), {{"COMPFEDID", 5}, {"PERSID", 9}, {"ID_CLIENT", "1"}, {"YR_CORR", "2014"},
                                      {"E_NAME", "Acme Supply"}, {"EE_SSN", "345-67-8912"}});
    openOther<frmW2C>();
    navigator.state.persId = 9;
    other->SetTin(QStringLiteral("9"));
    other->BindRecord();
    paste("txtEIN", QStringLiteral("451234567"));
    paste("txtIncorrect_SSN", QStringLiteral("234567890"));
    ASSERT_TRUE(other->Update());
    EXPECT_EQ(rows(QStringLiteral("SELECT E_FEDIDNO, INCOR_SSN FROM W2C")),
              (QList<QVariantList>{{"45-1234567", "234-56-7890"}}));
}

// A box's typing limit never cuts its mask short: the layout of a whole number fits, so
// typing and a paste end on the same text.
TEST(LaidOutBoxTables, EveryLaidOutBoxTakesItsWholeLayout)
{
    int found = 0;
    for (const ReturnForm* form : ReturnForms::all()) {
        for (const Box& box : form->Boxes->boxes()) {
            if (!LaysOutTyping(box))
                continue;
            SCOPED_TRACE(QString(form->FormKey + u' ' + box.Name).toStdString());
            ++found;
            QString text;
            for (int typed = 0; typed < 12; ++typed) {
                const std::optional<MaskedTyping> laidOut = LaidOutTyping(box, text, text.size(), 0, u'1');
                ASSERT_TRUE(laidOut);
                text = laidOut->text;
            }
            const int limit = form->typedLimit(box);
            EXPECT_TRUE(limit == 0 || limit >= text.size()) << limit << " " << text.toStdString();
        }
    }
    EXPECT_GT(found, 0);
}

} // namespace

namespace {

// An X pasted into one box of a pair of marks empties the other, as an X typed there does.
TEST_F(LaidOutBoxes, AMarkPastedIntoAPairEmptiesItsPartnerAsTypingDoes)
{
    openLtc();
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "pasted");
        screen->box(QStringLiteral("txtReimbursed"))->setText(QStringLiteral("X"));
        if (typed) {
            QLineEdit* line = ready(QStringLiteral("txtDiem"), QString(), 0, 0);
            ASSERT_NE(line, nullptr);
            X11Keys::type(line, QStringLiteral("X"));
        } else {
            paste("txtDiem", QStringLiteral("X"));
        }
        EXPECT_EQ(screen->box(QStringLiteral("txtDiem"))->text(), QStringLiteral("X"));
        EXPECT_EQ(screen->box(QStringLiteral("txtReimbursed"))->text(), QString());
    }
}

} // namespace

namespace {

// The registered entry screen of a return form, shown and active.
class EveryReturnScreen : public ReturnDataFile {
protected:
    std::unique_ptr<EntryScreenWidget> made(const QString& formKey)
    {
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (row.FormKey != formKey)
                continue;
            std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
            if (!screen)
                return nullptr;
            screen->show();
            QApplication::setActiveWindow(screen.get());
            EXPECT_TRUE(QTest::qWaitForWindowActive(screen.get()));
            return screen;
        }
        return nullptr;
    }
};

// What typing the digits one by one at the end of the empty box shows: the box's own
// layout of them, which typing in the middle must come to as well.
QString typedAtTheEnd(const Box& box, const QString& digits)
{
    QString text;
    for (const QChar digit : digits) {
        const std::optional<MaskedTyping> laidOut = LaidOutTyping(box, text, text.size(), 0, digit);
        text = laidOut ? laidOut->text : text;
    }
    return text;
}

// The position behind the `digits`-th digit of a laid-out text.
int behindDigits(const QString& text, int digits)
{
    int position = 0;
    while (position < text.size() && digits > 0) {
        if (text.at(position).isDigit())
            --digits;
        ++position;
    }
    return position;
}

// Digits typed into the middle of a full laid-out box (a date, an SSN, an EIN) go where
// the caret stands, one after the other, and push the last digits out: after "07/04/"
// of "07/04/2015", 1 2 3 4 give "07/04/1234". Every such box of every return screen.
TEST_F(EveryReturnScreen, DigitsTypedIntoTheMiddleOfAFullLaidOutBoxGoWhereTheCaretStands)
{
    const QString held = QStringLiteral("07042015987");
    int typedInto = 0;
    for (const ReturnForm* form : ReturnForms::all()) {
        std::unique_ptr<EntryScreenWidget> screen;
        for (const Box& box : form->Boxes->boxes()) {
            if (!LaysOutTyping(box))
                continue;
            SCOPED_TRACE(QString(form->FormKey + u' ' + box.Name).toStdString());
            if (!screen)
                screen = made(form->FormKey);
            ASSERT_NE(screen, nullptr);
            QLineEdit* line = screen->box(box.Name);
            ASSERT_NE(line, nullptr);
            const QString full = typedAtTheEnd(box, held);
            line->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            line->setText(full);
            line->setCursorPosition(behindDigits(full, 4));
            for (const char* digit : {"1", "2", "3", "4"})
                X11Keys::type(line, QString::fromLatin1(digit));
            if (line->text() == full) {
                ADD_FAILURE() << "nothing typed";
                continue;
            }
            const QString expected = typedAtTheEnd(box, held.left(4) + QStringLiteral("1234") + held.mid(4));
            EXPECT_EQ(line->text(), expected);
            EXPECT_EQ(line->cursorPosition(), behindDigits(expected, 8));
            ++typedInto;
        }
    }
    EXPECT_GT(typedInto, 0);
}

// Ctrl+A, with the code X11 sends, selects the whole text of an amount box, as in every
// text box: 500, Ctrl+A, 7 leaves 7. Every amount box of every return screen.
TEST_F(EveryReturnScreen, CtrlASelectsTheWholeAmount)
{
    int typedInto = 0;
    for (const ReturnForm* form : ReturnForms::all()) {
        std::unique_ptr<EntryScreenWidget> screen;
        for (const Box& box : form->Boxes->boxes()) {
            if (!IsAmountKind(box.Kind))
                continue;
            SCOPED_TRACE(QString(form->FormKey + u' ' + box.Name).toStdString());
            if (!screen)
                screen = made(form->FormKey);
            ASSERT_NE(screen, nullptr);
            QLineEdit* line = screen->box(box.Name);
            ASSERT_NE(line, nullptr);
            // A locked box, or one the form keeps hidden, takes no typing.
            if (line->isReadOnly() || !line->isVisibleTo(screen.get()))
                continue;
            line->setFocus(Qt::TabFocusReason);
            QTest::qWait(0);
            line->setText(QStringLiteral("500"));
            line->setCursorPosition(3);
            X11Keys::ctrlA(line);
            EXPECT_EQ(line->selectedText(), QStringLiteral("500"));
            X11Keys::type(line, QStringLiteral("7"));
            EXPECT_EQ(line->text(), QStringLiteral("7"));
            ++typedInto;
        }
    }
    EXPECT_GT(typedInto, 0);
}

} // namespace
