/*
 * Checks the texts for Code 14 and Code 16, the window that shows one of them at a time, and the
 * place it takes beside an entry screen. A text travels with a list of marks, each a phrase and a
 * style, and the style belongs where the phrase first occurs, so wording and marks have to change
 * together. The placing is tested first as a plain calculation and then with widgets.
 */
#include "frmCodeDescription.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "CodeDescriptions.h"
#include "GuidanceFixture.h"

namespace {

// The formats of a box: every mark's phrase carries its style at its first occurrence.
void expectMarked(const QTextDocument& document, const EmphasizedText& text)
{
    EXPECT_EQ(document.toPlainText(), text.text);
    for (const Emphasis& mark : text.marks) {
        // find() looks within one paragraph at a time, so a phrase must not span a line break. The
        // cursor it returns ends behind the match, and charFormat() then gives the format of the
        // phrase's last character.
        const QTextCursor found = document.find(mark.phrase, 0, QTextDocument::FindCaseSensitively);
        ASSERT_FALSE(found.isNull()) << mark.phrase.toStdString();
        const QTextCharFormat format = found.charFormat();
        if (mark.style == EmphasisStyle::Italic)
            EXPECT_TRUE(format.fontItalic()) << mark.phrase.toStdString();
        else
            EXPECT_EQ(format.fontWeight(), QFont::Bold) << mark.phrase.toStdString();
    }
}

} // namespace

TEST(CodeDescriptions, EachHeadingIsFirstFoundAtItsOwnEntry)
{
    for (const EmphasizedText& text : {Code14Description(), Code16Description()}) {
        const QStringList entries = text.text.split("\n\n");
        // A single closing line break keeps split() from yielding an empty last entry, so the
        // counts of 9 and 10 below are real entries.
        EXPECT_TRUE(text.text.endsWith(".\n"));
        EXPECT_FALSE(text.text.endsWith("\n\n"));
        for (const Emphasis& mark : text.marks) {
            if (mark.style != EmphasisStyle::Bold)
                continue;
            // A heading that also occurs in an earlier entry would be set bold there instead. For
            // a missing phrase, at is -1, mid(-3, 2) is empty and the check fails as well.
            const qsizetype at = text.text.indexOf(mark.phrase);
            const bool startsAnEntry = at == 0 || text.text.mid(at - 2, 2) == "\n\n";
            EXPECT_TRUE(startsAnEntry) << mark.phrase.toStdString();
        }
    }
    EXPECT_EQ(Code14Description().text.split("\n\n").size(), 9);
    EXPECT_EQ(Code16Description().text.split("\n\n").size(), 10);
    EXPECT_TRUE(Code14Description().text.contains("1I. Qualifying Offer Transitions Relief 2015:"));
    EXPECT_TRUE(Code16Description().text.contains("(employee in a Limited Non-Assessment Period).\n\n2E."));
    EXPECT_TRUE(Code16Description().text.contains("4980H(b).\n   If an employee"));
}

TEST(frmCodeDescription, BothTextsAreFilledAtLoadAndEachListShowsItsFrame)
{
    QWidget screen;
    screen.resize(900, 600);
    frmCodeDescription window(nullptr, &screen);
    expectMarked(*window.msgCode14->document(), Code14Description());
    expectMarked(*window.msgCode16->document(), Code16Description());
    for (const QTextEdit* box : {window.msgCode14, window.msgCode16})
        EXPECT_DOUBLE_EQ(box->document()->defaultFont().pointSizeF(), 8.25);
    EXPECT_TRUE(window.msgCode16->textCursor().selectedText().isEmpty());
    EXPECT_EQ(window.msgCode16->textCursor().position(), 0);

    // Nothing here calls show(), so ShowCode16 has to bring the window up itself for its frame to
    // be visible.
    window.ShowCode16();
    EXPECT_EQ(window.windowTitle(), "Part II: Code 16 - Descriptions");
    EXPECT_TRUE(window.fraCode16->isVisible());
    EXPECT_FALSE(window.fraCode14->isVisible());
    window.ShowCode14();
    EXPECT_EQ(window.windowTitle(), "Part II: Code 14 - Descriptions");
    EXPECT_TRUE(window.fraCode14->isVisible());
    EXPECT_FALSE(window.fraCode16->isVisible());
    EXPECT_EQ(window.fraCode14->x(), window.fraCode16->x());
    EXPECT_EQ(window.lblCaption->text(), "Part II: Code 14 - Descriptions");
}

// Inside a workspace the window keeps clear of the entry screen's frame while there is
// room, and its close box closes it.
TEST(frmCodeDescription, ItStandsBesideTheScreenAndClosesByItsCloseBox)
{
    const QSize own(390, 530);
    const QRect screen(272, 0, 1221, 638);
    const struct {
        const char* what;
        QRect area;
        QRect screen;
        QRect place;
    } cases[] = {
        {"room to the right", QRect(0, 0, 1900, 980), screen, QRect(1493, 0, 390, 530)},
        {"room below", QRect(0, 0, 1600, 980), screen, QRect(272, 638, 390, 342)},
        {"the navigator's strip", QRect(0, 0, 1600, 700), screen, QRect(0, 0, 272, 530)},
        {"no room at all", QRect(0, 0, 1100, 400), QRect(100, 0, 1000, 400), QRect(710, 0, 390, 400)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Right: the screen ends at 272 + 1221 = 1493, and 1900 - 1493 = 407 holds the width of
        // 390. Below: 980 - 638 = 342 is left, so the height is cut from 530 to 342. Left: the
        // strip is 272 wide, so the width is cut to that. With no room at all, the window covers
        // the screen at the right edge, 1100 - 390 = 710.
        const QRect place = CodeDescriptionPlace(each.area, each.screen, own, 0, 160);
        EXPECT_EQ(place, each.place);
        EXPECT_TRUE(each.area.contains(place));
    }

    QWidget workspace;
    workspace.resize(1600, 980);
    QWidget frame(&workspace);
    frame.setGeometry(screen);
    QWidget entry(&frame);
    entry.setGeometry(4, 20, 1213, 614);
    workspace.show();
    // The window is given the entry widget but has to clear the frame around it, which reaches 4
    // pixels further at the left, right and bottom and 20 at the top.
    auto* window = new frmCodeDescription(&workspace, &entry);
    window->ShowCode16();
    EXPECT_FALSE(window->geometry().intersects(frame.geometry()));
    EXPECT_TRUE(workspace.rect().contains(window->geometry()));
    EXPECT_EQ(window->lblCaption->text(), "Part II: Code 16 - Descriptions");
    const QPointer<frmCodeDescription> shown(window);
    window->cmdCloseBox->click();
    // Without a running event loop a deferred deletion stays queued, so it is carried out by hand;
    // the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}
