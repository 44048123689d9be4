// Two rules of every screen of the registry, checked on the screen as it is drawn: a window
// larger than its form leaves the form as it stands at its own size, the room past it right
// of it and below it; and the saved notice stands where the screen's form puts it, level
// with the instruction link or among the commands.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

#include "BoxKind.h"
#include "BoxTable.h"
#include "EntryScreen.h"
#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "Eventually.h"
#include "FaceDrawing.h"
#include "PaperFace.h"
#include "ReturnFixture.h"

namespace {

class ScreenArrangement : public ReturnDataFile {
protected:
    // The registry's screen made for `row`, shown at its own size.
    std::unique_ptr<EntryScreen> shown(const EntryScreenRow& row)
    {
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        screen->resize(screen->sizeHint());
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        settled(*screen);
        return made;
    }
    // The screen laid out again, its rules too.
    static void settled(QWidget& screen)
    {
        QCoreApplication::processEvents();
        if (const FaceDrawing* drawing = FaceDrawing::of(screen))
            EXPECT_TRUE(eventually([drawing] { return drawing->placed(); }));
    }
};

QList<EntryScreenRow> registry()
{
    QList<EntryScreenRow> rows = EntryScreenRows();
    rows << SummaryScreenRows();
    return rows;
}

std::string nameOf(const QWidget* control)
{
    return control->metaObject()->className() + std::string(" ") + control->objectName().toStdString();
}

// The controls the user sees on the screen: its texts, boxes, lists and buttons.
QList<QWidget*> shownControls(QWidget& screen)
{
    QList<QWidget*> controls;
    for (QWidget* each : screen.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(each) || qobject_cast<QLineEdit*>(each)
                             || qobject_cast<QComboBox*>(each) || qobject_cast<QAbstractButton*>(each);
        if (control && each->isVisible() && !qobject_cast<QComboBox*>(each->parentWidget()))
            controls << each;
    }
    return controls;
}

QRect placeOn(const QWidget& screen, const QWidget* control)
{
    return {control->mapTo(&screen, QPoint(0, 0)), control->size()};
}

// Each screen, made larger than its form by more than a third of its own size, keeps every
// text, box, button and rule of its form where it stood and at its size: the room stands
// right of the form and below it, as the ground, and no cell, row or gap grows into it.
TEST_F(ScreenArrangement, AWindowLargerThanItsFormLeavesTheRoomOutsideTheForm)
{
    int screens = 0;
    for (const EntryScreenRow& row : registry()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made = shown(row);
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        const QSize own = screen->size();
        QHash<QWidget*, QRect> before;
        for (QWidget* control : shownControls(*screen))
            before.insert(control, placeOn(*screen, control));
        ASSERT_GE(before.size(), 20);
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        QList<QRect> rulesBefore;
        for (qsizetype rule = 0; drawing && rule < drawing->face().Rules.size(); ++rule)
            rulesBefore << drawing->drawnRule(rule);

        screen->resize(own + QSize(own.width() / 3 + 40, own.height() / 3 + 40));
        settled(*screen);
        int moved = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QRect now = placeOn(*screen, it.key());
            if (now != it.value() && ++moved <= 5) {
                ADD_FAILURE() << nameOf(it.key()) << " stood at " << it.value().x() << "," << it.value().y() << " "
                              << it.value().width() << "x" << it.value().height() << ", now at " << now.x() << ","
                              << now.y() << " " << now.width() << "x" << now.height();
            }
        }
        EXPECT_EQ(moved, 0) << "controls moved or grown";
        for (qsizetype rule = 0; rule < rulesBefore.size(); ++rule)
            EXPECT_EQ(drawing->drawnRule(rule), rulesBefore.at(rule)) << "rule " << rule;
        ++screens;
    }
    EXPECT_EQ(screens, registry().size());
}

// Where a screen's form puts its saved notice: level with the instruction link (right of
// it), among the command buttons (level with Save), or nowhere its form says, where it
// only has to show whole and clear of the controls round it.
enum class NoticeAt { Link, Commands, Unplaced };

// The notice of every screen whose form gives its arrangement in words, as its form puts
// it. The forms that give the notice its twips are left to those twips.
const QHash<QString, NoticeAt>& noticeOfForm()
{
    static const QHash<QString, NoticeAt> where = {
        {"1099MISC", NoticeAt::Unplaced}, {"1099B", NoticeAt::Unplaced},    {"1099DIV", NoticeAt::Unplaced},
        {"1099A", NoticeAt::Unplaced},    {"1099C", NoticeAt::Unplaced},    {"1099G", NoticeAt::Unplaced},
        {"1099LTC", NoticeAt::Unplaced},  {"1099MSA", NoticeAt::Unplaced},  {"1099S", NoticeAt::Unplaced},
        {"1098", NoticeAt::Unplaced},     {"3922", NoticeAt::Unplaced},     {"W2", NoticeAt::Unplaced},
        {"W2G", NoticeAt::Unplaced},      {"W2C", NoticeAt::Unplaced},      {"W3", NoticeAt::Unplaced},
        {"W3C", NoticeAt::Unplaced},      {"1096", NoticeAt::Unplaced},     {"1094B", NoticeAt::Unplaced},
        {"1095B", NoticeAt::Unplaced},
        // Under the ruled area, the link at the left and the notice in the middle.
        {"1099Q", NoticeAt::Link},
        // As on the 1099-Q.
        {"1099PATR", NoticeAt::Link},
        // The link and the result line under the boxes, the buttons along the bottom.
        {"5498ESA", NoticeAt::Link},
        // In the header with Print and Save.
        {"1094C", NoticeAt::Commands},
        // In the middle of the strip under the pages, between Delete and Print.
        {"1095C", NoticeAt::Commands},
    };
    return where;
}

const QStringList& formsPlacingTheNoticeByTwips()
{
    static const QStringList forms = {"1099CAP", "1098T", "5498MSA", "1099R", "5498",
                                      "1098E",   "3921",  "1099INT", "1099OID"};
    return forms;
}

// Two spans stand level: they share at least half of the shorter one.
bool level(const QRect& one, const QRect& other)
{
    const int shared = std::min(one.bottom(), other.bottom()) - std::max(one.top(), other.top()) + 1;
    return shared * 2 >= std::min(one.height(), other.height());
}

// The client area a screen's form gives (twips): the 1099-MISC's, the 3922's, the W-2C's
// and the 1095-C's, whose forms give their arrangement in words.
const QHash<QString, QSize>& clientAreaOfForm()
{
    static const QHash<QString, QSize> areas = {
        {"1099MISC", {10545, 9075}}, {"3922", {9540, 9075}}, {"W2C", {10425, 9075}}, {"1095C", {12480, 9075}}};
    return areas;
}

// How many characters a box shows whole at least: as many as it takes, and of a longer
// box (a name, a street) fifteen, as a box of a paper form shows.
constexpr int kShownOfALongBox = 15;

// The longest text a box is made to show whole, from the box table it is made from: as
// many digits as it takes (fifteen of a longer box or one without a limit), an amount
// with its cents after the point, a date with its slashes.
QString longestShown(const EntryScreenRow& row, const QWidget& screen, const QLineEdit& box)
{
    const QString name = box.objectName();
    const Box* boxRow = nullptr;
    int limit = 0;
    if (const auto* entry = dynamic_cast<const EntryScreenWidget*>(&screen)) {
        boxRow = entry->form().Boxes->box(name);
        limit = boxRow ? entry->form().typedLimit(*boxRow) : 0;
    }
    for (const BoxTable* table : row.OwnBoxes) {
        if (!boxRow && (boxRow = table->box(name)))
            limit = boxRow->TypedLimit > 0 ? boxRow->TypedLimit : boxRow->MaxLength;
    }
    if (boxRow && boxRow->Kind == BoxKind::Date)
        return QStringLiteral("00/00/0000");
    const int shown = limit > 0 ? std::min(limit, kShownOfALongBox) : kShownOfALongBox;
    if (boxRow && (IsAmountKind(boxRow->Kind) || boxRow->StoresAsAmount) && shown > 3)
        return QString(shown - 3, u'0') + QStringLiteral(".00");
    return QString(shown, u'0');
}

// The screen, with each of its pages in front in turn, at its own size: no wider and no
// taller than its form's client area at the screen's scale (15 twips a pixel at 96 dots an
// inch), and every box on it at least as wide as the characters it takes, in its face.
TEST_F(ScreenArrangement, AScreenWhoseFormGivesItsClientAreaStandsInsideIt)
{
    int screens = 0;
    for (const EntryScreenRow& row : registry()) {
        if (!clientAreaOfForm().contains(row.FormKey))
            continue;
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made = shown(row);
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        const QSize twips = clientAreaOfForm().value(row.FormKey);
        const QSize area(qRound(twips.width() * screen->logicalDpiX() / 1440.0),
                         qRound(twips.height() * screen->logicalDpiY() / 1440.0));
        const QSize own = screen->sizeHint();
        EXPECT_LE(own.width(), area.width()) << "its own size " << own.width() << "x" << own.height();
        EXPECT_LE(own.height(), area.height()) << "its own size " << own.width() << "x" << own.height();

        QList<QTabWidget*> pages = screen->findChildren<QTabWidget*>();
        const int pageCount = pages.isEmpty() ? 1 : pages.front()->count();
        for (int page = 0; page < pageCount; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            if (!pages.isEmpty())
                pages.front()->setCurrentIndex(page);
            settled(*screen);
            for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
                if (!box->isVisible() || qobject_cast<QComboBox*>(box->parentWidget()) || !box->isEnabledTo(screen)
                    || box->focusPolicy() == Qt::NoFocus)
                    continue;
                const QString longest = longestShown(row, *screen, *box);
                const int frame = box->hasFrame() ? 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
                const int room = box->width() - frame - 4;
                EXPECT_GE(room, box->fontMetrics().horizontalAdvance(longest))
                    << box->objectName().toStdString() << " shows " << longest.toStdString() << " in " << room;
            }
        }
        ++screens;
    }
    EXPECT_EQ(screens, clientAreaOfForm().size());
}

// With its longest text shown, each screen's saved notice stands where its form puts it,
// whole, on the screen and over no other control.
TEST_F(ScreenArrangement, TheSavedNoticeStandsWhereItsFormPutsIt)
{
    int checked = 0;
    for (const EntryScreenRow& row : registry()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        if (formsPlacingTheNoticeByTwips().contains(row.FormKey))
            continue;
        ASSERT_TRUE(noticeOfForm().contains(row.FormKey)) << "a screen whose notice has no place here";
        std::unique_ptr<EntryScreen> made = shown(row);
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        auto* notice = screen->findChild<QLabel*>(QStringLiteral("lblRecordUpdated"));
        // The 1096 has no link.
        auto* link = screen->findChild<QLabel*>(QStringLiteral("lblInstruction"));
        auto* save = screen->findChild<QAbstractButton*>(QStringLiteral("cmdSave"));
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(save, nullptr);
        notice->setText(QStringLiteral("New 5498-ESA form added."));
        notice->show();
        settled(*screen);

        const QRect at = placeOn(*screen, notice);
        EXPECT_TRUE(screen->rect().contains(at));
        EXPECT_GE(at.width(), notice->fontMetrics().horizontalAdvance(notice->text()));
        for (QWidget* other : shownControls(*screen)) {
            if (other == notice || other->isAncestorOf(notice))
                continue;
            if (auto* label = qobject_cast<QLabel*>(other); label && label->text().isEmpty())
                continue;
            EXPECT_FALSE(at.intersects(placeOn(*screen, other))) << "over " << nameOf(other);
        }
        const QRect linkAt = link ? placeOn(*screen, link) : QRect();
        const QRect saveAt = placeOn(*screen, save);
        switch (noticeOfForm().value(row.FormKey)) {
        case NoticeAt::Link:
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(level(at, linkAt)) << "notice at " << at.y() << ", link at " << linkAt.y();
            EXPECT_GE(at.left(), linkAt.right());
            EXPECT_FALSE(level(at, saveAt)) << "among the commands";
            break;
        case NoticeAt::Commands:
            EXPECT_TRUE(level(at, saveAt)) << "notice at " << at.y() << ", Save at " << saveAt.y();
            EXPECT_FALSE(link && level(at, linkAt)) << "level with the link";
            break;
        case NoticeAt::Unplaced:
            break;
        }
        ++checked;
    }
    EXPECT_EQ(checked, noticeOfForm().size());
}

} // namespace
