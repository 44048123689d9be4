// Every entry screen and the transmittal and health-coverage screens on a 1600 x 1000
// screen: each transmittal window fits the workspace beside the navigator, so its close
// box is on screen, and on every page of every screen, with a payer and a recipient
// chosen, every caption, box and button is in view, not overlapped (on a screen laid out
// at its form's twips: no box by another), and as wide as its text. A transmittal's box the user cannot change looks read-only.

#include <algorithm>

#include <QAbstractButton>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>

#include "Eventually.h"
#include "FaceDrawing.h"
#include "HealthEntryFixture.h"
#include "TaxFormItems.h"
#include "TransmittalScreen.h"

namespace {

class ScreenLayoutEndToEnd : public HealthEntryEndToEnd {
protected:
    QWidget* frameOfPanel() const { return panel()->parentWidget(); }
    // A maximized window on a 1600 x 1000 screen, less the task bar and the title bar.
    void onAWideScreen()
    {
        window->showNormal();
        window->resize(1600, 940);
        settle();
    }
    // The screen's frame, which lies inside the workspace; null for a screen without one.
    QMdiSubWindow* frameInWorkspace(QWidget* screen) const
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
        if (!frame)
            return nullptr;
        const QRect workspace = window->MDIClient->viewport()->rect();
        EXPECT_TRUE(workspace.contains(frame->geometry()))
            << frame->geometry().width() << "x" << frame->geometry().height() << " at " << frame->x() << ","
            << frame->y() << " in " << workspace.width() << "x" << workspace.height();
        return frame;
    }
};

// The leaf controls of a page the user sees: captions, boxes, lists and buttons.
QList<QWidget*> shownControls(QWidget* page)
{
    QList<QWidget*> shown;
    for (QWidget* each : page->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(each) || qobject_cast<QLineEdit*>(each)
                             || qobject_cast<QComboBox*>(each) || qobject_cast<QAbstractButton*>(each);
        if (!control || !each->isVisibleTo(page) || !each->isVisible())
            continue;
        // A combo box's own line edit is part of the box.
        if (qobject_cast<QComboBox*>(each->parentWidget()))
            continue;
        if (qobject_cast<QLabel*>(each) && static_cast<QLabel*>(each)->text().isEmpty())
            continue;
        shown << each;
    }
    return shown;
}

// A box the user types into or picks from.
bool isBox(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control);
}

// `atTwips`: the page is laid out at its paper form's twips, whose texts may run a few
// twips into the box beside them where the form puts them so (the screen places test
// holds each at its form's place); only its boxes are kept clear of each other.
void expectLaidOut(QWidget* frame, QWidget* page, const QString& where, bool atTwips = false)
{
    const QRect inside = frame->rect();
    const QList<QWidget*> controls = shownControls(page);
    QList<QRect> places;
    for (QWidget* each : controls) {
        const QRect place(each->mapTo(frame, QPoint(0, 0)), each->size());
        places << place;
        const QString name = QString(where) + QLatin1Char(' ') + each->metaObject()->className() + QLatin1Char(' ')
                             + each->objectName()
                             + (qobject_cast<QLabel*>(each) ? QStringLiteral(" \"") + static_cast<QLabel*>(each)->text()
                                                                  + QLatin1Char('"')
                                                            : QString());
        EXPECT_TRUE(inside.contains(place)) << name.toStdString();
        // Nothing a control sits in cuts it off.
        for (QWidget* holder = each->parentWidget(); holder && holder != frame; holder = holder->parentWidget())
            EXPECT_TRUE(holder->rect().contains(QRect(each->mapTo(holder, QPoint(0, 0)), each->size())))
                << name.toStdString() << " in " << holder->objectName().toStdString();
        // No row is squeezed below the height its text needs: a line of text (its font's
        // line spacing, where the font sets its lines closer than its ascent and descent
        // reach, as some narrow faces do), and a box's frame around it.
        const QFontMetrics metrics = each->fontMetrics();
        const int textHeight = std::min(metrics.height(), metrics.lineSpacing());
        auto* edit = qobject_cast<QLineEdit*>(each);
        if (qobject_cast<QLabel*>(each) || (edit && !edit->hasFrame())) {
            EXPECT_GE(each->height(), textHeight) << name.toStdString();
        } else {
            EXPECT_GE(each->height(), textHeight + 4) << name.toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(each); label && !label->wordWrap()) {
            EXPECT_GE(each->width(), label->minimumSizeHint().width()) << name.toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(each); label && label->wordWrap()) {
            EXPECT_GE(each->height(), label->heightForWidth(each->width())) << name.toStdString();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(each)) {
            EXPECT_GE(each->width(), button->minimumSizeHint().width()) << name.toStdString();
        }
        // A box shows at least one character whole.
        if (auto* box = qobject_cast<QLineEdit*>(each)) {
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(QStringLiteral("X")) + 8) << name.toStdString();
        }
    }
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (qsizetype j = i + 1; j < places.size(); ++j) {
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i]))
                continue;
            if (atTwips && !(isBox(controls[i]) && isBox(controls[j])))
                continue;
            EXPECT_FALSE(places[i].intersects(places[j]))
                << QString(where + QLatin1Char(' ') + controls[i]->objectName() + QStringLiteral(" / ")
                           + controls[j]->objectName())
                       .toStdString();
        }
    }
}

void expectEveryPageLaidOut(QWidget* frame, QWidget* screen, const QString& where)
{
    const QList<QTabWidget*> tabs = screen->findChildren<QTabWidget*>();
    if (tabs.isEmpty()) {
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        expectLaidOut(frame, screen, where, drawing && drawing->face().placedAtTwips());
        return;
    }
    for (int page = 0; page < tabs.front()->count(); ++page) {
        tabs.front()->setCurrentIndex(page);
        QTest::qWait(0);
        expectLaidOut(frame, screen, where + QStringLiteral(" page ") + QString::number(page));
    }
    tabs.front()->setCurrentIndex(0);
}

TEST_F(ScreenLayoutEndToEnd, EveryTransmittalAndHealthCoverageScreenFitsBesideTheNavigator)
{
    loadWithNavigator();
    onAWideScreen();
    for (const char* item : {"mnuW3", "mnuW3C", "mnu1096", "mnu1094B", "mnu1094C", "mnu1095B", "mnu1095C"}) {
        SCOPED_TRACE(item);
        window->menuItem(QString::fromLatin1(item))->trigger();
        settle();
        QWidget* screen = window->findChild<QWidget*>(QStringLiteral("frm") + QString::fromLatin1(item).mid(3));
        ASSERT_NE(screen, nullptr);
        QMdiSubWindow* frame = frameInWorkspace(screen);
        ASSERT_NE(frame, nullptr);
        EXPECT_GE(frame->x(), frameOfPanel()->geometry().right());
        expectEveryPageLaidOut(frame, screen, QString::fromLatin1(item));
    }
}

// The colour a box shows inside its frame, away from its text, on the screen drawn as the
// user sees it.
QColor filling(const QImage& drawn, QWidget* screen, QLineEdit* box)
{
    return drawn.pixelColor(box->mapTo(screen, QPoint(4, 3)));
}

// On every transmittal screen, each box that neither typing nor a click changes (a locked
// payer block, TIN or count; a form-type box that does nothing) shows the window's
// colour inside its frame, as a read-only box does; every other box shows the colour of
// one that takes typing. A click on each read-only box tells which of them take a click.
TEST_F(ScreenLayoutEndToEnd, EveryTransmittalBoxTheUserCannotChangeLooksReadOnly)
{
    loadWithNavigator();
    onAWideScreen();
    int screens = 0;
    int readOnlyBoxes = 0;
    for (const TaxFormItem& item : TaxFormItems()) {
        window->menuItem(item.Control)->trigger();
        settle();
        auto* screen = qobject_cast<TransmittalScreen*>(window->findChild<QWidget*>(item.Screen));
        if (!screen)
            continue;
        SCOPED_TRACE(item.Caption.toStdString());
        ++screens;
        QList<QLineEdit*> boxes;
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
            if (box->isVisible() && !qobject_cast<QComboBox*>(box->parentWidget()))
                boxes << box;
        }
        // What each shows before anything is clicked.
        QHash<QLineEdit*, QColor> shown;
        const QImage drawn = screen->grab().toImage();
        for (QLineEdit* box : boxes)
            shown.insert(box, filling(drawn, screen, box));
        const QColor windowColour = screen->palette().color(QPalette::Window);
        QColor typingColour;
        for (QLineEdit* box : boxes) {
            if (!box->isReadOnly()) {
                typingColour = shown.value(box);
                break;
            }
        }
        ASSERT_TRUE(typingColour.isValid());
        ASSERT_NE(typingColour, windowColour);
        for (QLineEdit* box : boxes) {
            const std::string name = box->objectName().toStdString();
            bool takesInput = !box->isReadOnly();
            if (!takesInput) {
                const QString before = box->text();
                prompter.shown.clear();
                QTest::mouseClick(box, Qt::LeftButton);
                settle();
                takesInput = box->text() != before || !prompter.shown.isEmpty();
            }
            if (!takesInput)
                ++readOnlyBoxes;
            EXPECT_EQ(shown.value(box).name().toStdString(), (takesInput ? typingColour : windowColour).name().toStdString())
                << name << (takesInput ? " takes input" : " takes none");
        }
    }
    EXPECT_EQ(screens, 5);
    // The 1096's payer block, TIN, SSN and count and its four idle form-type boxes among them.
    EXPECT_GE(readOnlyBoxes, 12);
}

// Every entry and transmittal screen the workspace holds shows the face it draws: the ground
// its face gives, on the page its form scrolls in as well as round it; its blocks in their
// ink, over the rules that run under them; its rules in their ink where no block covers them.
TEST_F(ScreenLayoutEndToEnd, EveryScreenTheWorkspaceHoldsShowsTheGroundOfItsFace)
{
    loadWithNavigator();
    onAWideScreen();
    int screens = 0;
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure != TaxFormProcedure::Entry && item.Procedure != TaxFormProcedure::Transmittal)
            continue;
        SCOPED_TRACE(item.Control.toStdString());
        window->menuItem(item.Control)->trigger();
        settle();
        QWidget* screen = window->findChild<QWidget*>(item.Screen);
        ASSERT_NE(screen, nullptr);
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        ASSERT_NE(drawing, nullptr);
        ASSERT_TRUE(eventually([&] { return drawing->placed(); }));
        const QColor ground(drawing->face().Ground.Red, drawing->face().Ground.Green, drawing->face().Ground.Blue);
        const QImage drawn = screen->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(1, 1).name().toStdString(), ground.name().toStdString());
        if (auto* page = screen->findChild<QWidget*>(QStringLiteral("wgtForm"))) {
            const QPoint corner = page->mapTo(screen, QPoint(1, 1));
            EXPECT_EQ(drawn.pixelColor(corner).name().toStdString(), ground.name().toStdString()) << "its form's page";
        }
        const auto inkOf = [](const PaperInk& ink) { return QColor(ink.Red, ink.Green, ink.Blue).name().toStdString(); };
        QList<QRect> blocks;
        for (const PaperBlock& block : drawing->face().Blocks) {
            auto* shown = screen->findChild<QWidget*>(block.Name);
            ASSERT_NE(shown, nullptr) << block.Name.toStdString();
            const QRect at(shown->mapTo(screen, QPoint()), shown->size());
            blocks << at;
            EXPECT_EQ(drawn.pixelColor(at.center()).name().toStdString(), inkOf(block.Ink)) << block.Name.toStdString();
        }
        for (qsizetype index = 0; index < drawing->face().Rules.size(); ++index) {
            const QRect rule = drawing->drawnRule(index);
            if (!drawing->ruleWidget(index)->isVisible() || rule.isNull())
                continue;
            const QPoint middle = rule.height() == 1 || rule.width() == 1 ? rule.center() : rule.topLeft();
            if (std::any_of(blocks.begin(), blocks.end(), [&](const QRect& block) { return block.contains(middle); }))
                continue;
            EXPECT_EQ(drawn.pixelColor(middle).name().toStdString(), inkOf(drawing->face().Rules.at(index).Ink))
                << "rule " << index;
        }
        ++screens;
    }
    EXPECT_GE(screens, 30);
}

// The W-3's contact and email boxes show a name or an address of all the characters
// they take, not its start alone.
TEST_F(ScreenLayoutEndToEnd, TheW3ShowsAContactAndAnEmailOfTheirFullLengthWhole)
{
    loadWithNavigator();
    onAWideScreen();
    window->menuItem(QStringLiteral("mnuW3"))->trigger();
    settle();
    QWidget* screen = window->findChild<QWidget*>(QStringLiteral("frmW3"));
    ASSERT_NE(screen, nullptr);
    for (const auto& [name, text] : {std::pair{"txtEmail", "accounts.payable@mapleleafbakery-inc.com"},
                                     std::pair{"txtContact", "MARGARET ELIZABETH WORTHINGTON-SMYTHE JR"}}) {
        SCOPED_TRACE(name);
        auto* box = screen->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(QString::fromLatin1(text).size(), 40);
        box->setText(QString::fromLatin1(text));
        settle();
        EXPECT_GE(box->contentsRect().width() - 4, box->fontMetrics().horizontalAdvance(box->text()));
    }
}

TEST_F(ScreenLayoutEndToEnd, EveryEntryScreenShowsItsWholeLayoutWithAPayerAndARecipientChosen)
{
    loadWithNavigator();
    onAWideScreen();
    int screens = 0;
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Procedure != TaxFormProcedure::Entry)
            continue;
        SCOPED_TRACE(item.Control.toStdString());
        window->menuItem(item.Control)->trigger();
        settle();
        ASSERT_TRUE(choosePayer(1));
        QListWidget* recipients = panel()->lstEmployee;
        ASSERT_GE(recipients->count(), 1);
        pick(recipients, 0);
        QWidget* screen = window->findChild<QWidget*>(item.Screen);
        ASSERT_NE(screen, nullptr);
        QMdiSubWindow* frame = frameInWorkspace(screen);
        ASSERT_NE(frame, nullptr);
        expectEveryPageLaidOut(frame, screen, item.Control);
        ++screens;
        // Unsaved edits of a pick are let go.
        closeLettingEditsGo(frame);
    }
    EXPECT_GE(screens, 20);
}

} // namespace
