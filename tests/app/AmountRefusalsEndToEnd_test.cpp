// The refusals of an amount box, over every amount box of every window the program opens
// (every page of a tab widget shown in turn), found from the windows' own widget trees: a
// box that refuses what is no amount when it is left is an amount box. Each box meets its
// own limit, the largest amount its message of an amount too large names: a return
// screen's box its form's, a 1095-C line 15 box the line's own, with the line 14 code above
// it chosen as one that takes an amount. That amount is taken as an amount (a rule of the
// box's own, W-2 box 4's tax maximum, may then speak of it), and one digit more is refused
// with that message. Its refusals of what is no amount, of an amount too large and of a
// pasted text holding a letter carry one title: the title of its message, one for all the
// amount boxes of a window; a box whose keys drop a letter drops it from a paste as well.
// Keys are typed as a desktop's keyboard sends them; Tab leaves the box.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "AmountBox.h"
#include "Boxes1095C.h"
#include "AmountMessages.h"
#include "EntryScreenWidget.h"
#include "OfferGrid1095C.h"
#include "ProgramWindows.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "SwitchedOn.h"
#include "X11Keys.h"

namespace {

class AmountRefusals : public ProgramWindows {
protected:
    enum class Way { Typed, Pasted };
    // What the screen says while `text` goes into the emptied box, typed key by key or
    // pasted with Shift+Insert, and the box is left with Tab.
    QList<Message> refusalsOf(QLineEdit* box, const QString& text, Way way = Way::Typed)
    {
        enterWithTab(box);
        box->clear();
        prompter.shown.clear();
        if (way == Way::Pasted) {
            QGuiApplication::clipboard()->setText(text);
            X11Keys::shiftInsert(keysGoTo(box));
            settle();
        } else {
            for (const QChar key : text) {
                X11Keys::type(keysGoTo(box), QString(key));
                settle();
            }
        }
        X11Keys::tab(keysGoTo(box));
        settle();
        settle();
        return prompter.shown;
    }

    // The text boxes of the window the user can type into, each once on its window.
    QList<QLineEdit*> typedBoxes(QWidget* shown)
    {
        if (m_seenOn != windowNumber())
            m_seen.clear();
        m_seenOn = windowNumber();
        QList<QLineEdit*> found;
        for (QLineEdit* line : shown->findChildren<QLineEdit*>()) {
            if (!line->isVisible() || line->isReadOnly() || line->focusPolicy() == Qt::NoFocus
                || qobject_cast<QComboBox*>(line->parentWidget()) || m_seen.contains(line))
                continue;
            m_seen.insert(line);
            found << line;
        }
        return found;
    }

private:
    int m_seenOn = 0;
    QSet<QLineEdit*> m_seen;
};

// The limits of the program's amount boxes, each as its message of an amount too large
// names it, with the digits before the point of the largest amount it names
// ("999,999,999.99": nine): every return form's, the 1096 totals' and the 1095-C line 15
// boxes'.
struct AmountLimit {
    Message refusal;
    int digits = 0;
};
QList<AmountLimit> AmountLimits()
{
    QList<AmountLimit> limits;
    static const QRegularExpression largest(QStringLiteral("([0-9,]+)\\.99\\.$"));
    const auto add = [&](const Message& refusal) {
        for (const AmountLimit& known : limits) {
            if (known.refusal.text == refusal.text)
                return;
        }
        const QRegularExpressionMatch found = largest.match(refusal.text);
        limits.append({refusal, found.hasMatch() ? int(found.captured(1).remove(u',').size()) : 0});
    };
    for (const ReturnForm* form : ReturnForms::all())
        add(form->AmountRefusal);
    add(MaxAmount1096Message());
    add(AmountError1095C());
    return limits;
}

// The 1095-C line 15 box's column when the box is one (-1 when not).
int CostColumnOf(const QWidget* box)
{
    for (const QWidget* up = box->parentWidget(); up; up = up->parentWidget()) {
        if (up->inherits("frm1095C"))
            return int(CostBoxes().indexOf(box->objectName()));
    }
    return -1;
}

// A window's name without the tab page the walk is on ("W2C tabW2C page 1" is "W2C").
std::string WindowName(const std::string& where)
{
    const std::size_t page = where.find(" page ");
    return page == std::string::npos ? where : where.substr(0, where.rfind(' ', page - 1));
}

// The return screen a box stands on; null for a box of any other window.
const EntryScreenWidget* ReturnScreenOf(const QWidget* box)
{
    for (const QWidget* up = box->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* screen = qobject_cast<const EntryScreenWidget*>(up))
            return screen;
    }
    return nullptr;
}

std::string Said(const QList<Message>& messages)
{
    QStringList texts;
    for (const Message& message : messages)
        texts << message.title + QStringLiteral(": ") + message.text;
    return texts.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(AmountRefusals, EveryAmountBoxMeetsItsFormsLimitAndEveryRefusalCarriesTheOneTitleOfItsScreen)
{
    const QString noAmountText = NotAnAmountMessage().text;
    const QList<AmountLimit> limits = AmountLimits();
    for (const AmountLimit& limit : limits)
        ASSERT_GT(limit.digits, 0) << limit.refusal.text.toStdString();
    // The titles the refusals of each window carried, by the window's name.
    std::map<std::string, QSet<QString>> titles;
    // What the boxes' own rules said of the largest amount, each as "window box: text".
    QStringList ownLimits;
    std::map<QString, int> boxesByLimit;
    int amountBoxes = 0;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        const std::string screen = WindowName(where);
        const QList<QLineEdit*> boxes = typedBoxes(shown);
        // Held: a window may replace a box as it goes.
        for (const QPointer<QLineEdit>& kept : QList<QPointer<QLineEdit>>(boxes.begin(), boxes.end())) {
            if (!kept)
                continue;
            QLineEdit* box = kept.data();
            SCOPED_TRACE(where + " " + box->objectName().toStdString());
            const SwitchedOn usable(box, shown->window());
            // A line 15 box waits for a code of line 14 above it that takes an amount:
            // the first such code of the line's list is chosen, as a user picks it.
            const int costColumn = CostColumnOf(box);
            QPointer<QComboBox> code14;
            int codeHeld = -1;
            if (costColumn >= 0) {
                code14 = box->window()->findChild<QComboBox*>(Code14Box(costColumn));
                EXPECT_NE(code14, nullptr) << Code14Box(costColumn).toStdString();
                if (code14) {
                    codeHeld = code14->currentIndex();
                    for (int index = 0; index < code14->count(); ++index) {
                        if (CodeTakesAmount(code14->itemText(index))) {
                            code14->setCurrentIndex(index);
                            break;
                        }
                    }
                    EXPECT_TRUE(CodeTakesAmount(code14->currentText())) << "no code of line 14 takes an amount";
                }
            }
            const auto codeBack = qScopeGuard([code14, codeHeld] {
                if (code14)
                    code14->setCurrentIndex(codeHeld);
            });
            // What the box held is put back once it has been tried, so that its leave
            // takes it and the focus goes on.
            const QString held = box->text();
            const auto putBack = qScopeGuard([box, held] { box->setText(held); });
            std::optional<Message> noAmount;
            for (const Message& said : refusalsOf(box, QStringLiteral("1.2.3"))) {
                if (said.text == noAmountText)
                    noAmount = said;
            }
            if (!noAmount)
                continue;
            ++amountBoxes;
            const QString title = noAmount->title;
            titles[screen] << title;

            // Its form's limit: named by the refusal of an amount longer than any form takes.
            const QList<Message> tooLarge = refusalsOf(box, QString(30, u'9'));
            ASSERT_FALSE(tooLarge.isEmpty()) << "thirty nines taken";
            const auto limit = std::find_if(limits.begin(), limits.end(), [&](const AmountLimit& each) {
                return each.refusal.text == tooLarge.first().text;
            });
            ASSERT_NE(limit, limits.end()) << "no message of an amount too large: " << Said(tooLarge);
            // The box's own limit, where the program names it.
            if (const EntryScreenWidget* form = ReturnScreenOf(box)) {
                EXPECT_EQ(tooLarge.first().text.toStdString(), form->form().AmountRefusal.text.toStdString());
            }
            if (costColumn >= 0) {
                EXPECT_EQ(tooLarge.first().text.toStdString(), AmountError1095C().text.toStdString());
            }
            EXPECT_EQ(tooLarge.first().title.toStdString(), limit->refusal.title.toStdString());
            EXPECT_EQ(tooLarge.first().style(), limit->refusal.style());
            EXPECT_EQ(title.toStdString(), limit->refusal.title.toStdString()) << "what is no amount";
            if (const EntryScreenWidget* form = ReturnScreenOf(box)) {
                EXPECT_EQ(form->form().AmountDigits, limit->digits);
            }
            ++boxesByLimit[limit->refusal.text];

            // The largest amount the form takes is taken as an amount; a rule of the box's
            // own (a tax maximum, a wage base) may speak of it then.
            const QString largest = QString(limit->digits, u'9') + QStringLiteral(".99");
            const QList<Message> atTheLimit = refusalsOf(box, largest);
            for (const Message& said : atTheLimit) {
                EXPECT_NE(said.text.toStdString(), limit->refusal.text.toStdString()) << "the largest amount";
                EXPECT_NE(said.text.toStdString(), noAmountText.toStdString()) << "the largest amount";
            }
            if (atTheLimit.isEmpty()) {
                EXPECT_EQ(StoredAmount(box->text()).toStdString(), largest.toStdString());
            } else {
                ownLimits << QString::fromStdString(screen) + u' ' + box->objectName() + QStringLiteral(": ")
                        + atTheLimit.first().text;
            }
            // One digit more: the form's message.
            const QList<Message> oneDigitMore = refusalsOf(box, QString(limit->digits + 1, u'9'));
            ASSERT_FALSE(oneDigitMore.isEmpty()) << "one digit more taken";
            EXPECT_EQ(oneDigitMore.first().text.toStdString(), limit->refusal.text.toStdString());
            EXPECT_EQ(oneDigitMore.first().title.toStdString(), title.toStdString());

            titles[screen] << tooLarge.first().title << oneDigitMore.first().title;
            // A letter pasted with digits: refused under the one title, or, in a box whose
            // keys drop a letter, dropped with the rest taken.
            const bool dropsLetters = refusalsOf(box, QStringLiteral("a")).isEmpty() && box->text().isEmpty();
            const QList<Message> pasted = refusalsOf(box, QStringLiteral("12a"), Way::Pasted);
            if (pasted.isEmpty()) {
                EXPECT_TRUE(dropsLetters) << "\"12a\" pasted and taken as " << box->text().toStdString();
                EXPECT_EQ(StoredAmount(box->text()).toStdString(), "12.00");
            } else {
                EXPECT_EQ(pasted.first().title.toStdString(), title.toStdString()) << pasted.first().text.toStdString();
                titles[screen] << pasted.first().title;
            }
        }
    });
    EXPECT_GT(amountBoxes, 200);
    for (const AmountLimit& limit : limits)
        EXPECT_GT(boxesByLimit[limit.refusal.text], 0) << "no box meets " << limit.refusal.text.toStdString();
    for (const auto& [screen, said] : titles)
        EXPECT_EQ(said.size(), 1) << screen << ": " << QStringList(said.begin(), said.end()).join(" | ").toStdString();
    // The W-2's social security tax withheld is among the boxes with a limit of their own.
    EXPECT_TRUE(ownLimits.filter(QStringLiteral("(Box 4)")).size() > 0) << ownLimits.join(" | ").toStdString();
}

} // namespace
