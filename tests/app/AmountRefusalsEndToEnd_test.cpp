// The refusals of an amount box carry one title, the one its screen gives them, over every
// amount box of every window the program opens (every page of a tab widget shown in turn),
// found from the windows' own widget trees: a box that refuses what is no amount when it
// is left is an amount box. Its refusals of what is no amount, of an amount too large for
// it (when typed, or when left) and of a pasted text holding a letter carry one title,
// one for all the amount boxes of a window. Keys are typed as a desktop's keyboard sends
// them; Tab leaves the box.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSet>

#include <map>
#include <optional>
#include <string>

#include "AmountBox.h"
#include "ProgramWindows.h"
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

// The title a screen's amount refusals carry where it is not the program's own.
const std::map<std::string, QString>& OwnTitles()
{
    static const std::map<std::string, QString> titles = {
        {"1096", QStringLiteral("1096 Tax")}, {"W2", QStringLiteral("W-2 Tax")}, {"W2C", QStringLiteral("W-2 Tax")}};
    return titles;
}

// A window's name without the tab page the walk is on ("W2C tabW2C page 1" is "W2C").
std::string WindowName(const std::string& where)
{
    const std::size_t page = where.find(" page ");
    return page == std::string::npos ? where : where.substr(0, where.rfind(' ', page - 1));
}

TEST_F(AmountRefusals, EveryRefusalOfAnAmountBoxCarriesTheOneTitleOfItsScreen)
{
    const QString noAmountText = NotAnAmountMessage().text;
    // The titles the refusals of each window carried, by the window's name.
    std::map<std::string, QSet<QString>> titles;
    int amountBoxes = 0;
    forEachWindow([&](QWidget* shown, const std::string& where) {
        const std::string screen = WindowName(where);
        for (QLineEdit* box : typedBoxes(shown)) {
            SCOPED_TRACE(where + " " + box->objectName().toStdString());
            const SwitchedOn usable(box, shown->window());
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
            const QList<Message> tooLarge = refusalsOf(box, QString(30, u'9'));
            ASSERT_FALSE(tooLarge.isEmpty()) << "thirty nines taken";
            EXPECT_EQ(tooLarge.first().title.toStdString(), noAmount->title.toStdString()) << tooLarge.first().text.toStdString();
            const QList<Message> pasted = refusalsOf(box, QStringLiteral("12a"), Way::Pasted);
            ASSERT_FALSE(pasted.isEmpty()) << "\"12a\" pasted and taken";
            EXPECT_EQ(pasted.first().title.toStdString(), noAmount->title.toStdString()) << pasted.first().text.toStdString();
            titles[screen] << noAmount->title << tooLarge.first().title << pasted.first().title;
        }
    });
    EXPECT_GT(amountBoxes, 200);
    for (const auto& [screen, said] : titles)
        EXPECT_EQ(said.size(), 1) << screen << ": " << QStringList(said.begin(), said.end()).join(" | ").toStdString();
    for (const auto& [screen, title] : OwnTitles()) {
        ASSERT_TRUE(titles.count(screen)) << screen << " has no amount box";
        EXPECT_EQ(titles.at(screen), QSet<QString>{title}) << screen;
    }
}

} // namespace
