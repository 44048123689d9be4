#include "frmCodeDescription.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "CodeDescriptions.h"
#include "RichTextBox.h"
#include "ScreenFonts.h"
#include "TwipsGeometry.h"

namespace {

// The window's own size, the distance it keeps from the screen and the least room it
// takes below or beside the screen, in twips.
constexpr qint64 kWidthTwips = 5800;
constexpr qint64 kHeightTwips = 8000;
constexpr qint64 kGapTwips = 5;
constexpr qint64 kLeastTwips = 2400;

} // namespace

frmCodeDescription::frmCodeDescription(QWidget* parent, const QWidget* entryScreen) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCodeDescription"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#frmCodeDescription { background: palette(window); border: 1px solid palette(dark); }"));

    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    cmdCloseBox = new QToolButton(this);
    cmdCloseBox->setObjectName(QStringLiteral("cmdCloseBox"));
    cmdCloseBox->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    cmdCloseBox->setAutoRaise(true);
    cmdCloseBox->setToolTip(QStringLiteral("Close"));
    connect(cmdCloseBox, &QToolButton::clicked, this, &QWidget::close);

    fraCode14 = buildFrame(QStringLiteral("fraCode14"), QStringLiteral("Offer of Coverage - Qualifying Offer Codes"),
                           msgCode14, QStringLiteral("msgCode14"));
    fraCode16 = buildFrame(QStringLiteral("fraCode16"),
                           QStringLiteral("Applicable Section 4980H Harbor and Other Relief for Employers Codes"),
                           msgCode16, QStringLiteral("msgCode16"));
    auto* top = new QHBoxLayout;
    top->addWidget(lblCaption, 1);
    top->addWidget(cmdCloseBox);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraCode14, 1);
    layout->addWidget(fraCode16, 1);
    fraCode16->hide();

    resize(TwipsToPixelsX(*this, kWidthTwips), TwipsToPixelsY(*this, kHeightTwips));
    if (entryScreen)
        placeBeside(*entryScreen);
    FillCode14Text();
    FillCode16Text();
}

void frmCodeDescription::placeBeside(const QWidget& entryScreen)
{
    // In the workspace: beside the screen's outer frame, the workspace window that holds
    // it. Without a workspace: beside the screen's frame on the desktop.
    QRect area;
    QRect screen;
    if (const QWidget* workspace = parentWidget()) {
        area = workspace->rect();
        const QWidget* frame = &entryScreen;
        while (frame && frame->parentWidget() != workspace)
            frame = frame->parentWidget();
        screen = frame ? frame->geometry()
                       : QRect(workspace->mapFromGlobal(entryScreen.mapToGlobal(QPoint(0, 0))), entryScreen.size());
    } else {
        const QScreen* desktop = entryScreen.screen() ? entryScreen.screen() : QGuiApplication::primaryScreen();
        area = desktop ? desktop->availableGeometry() : QRect();
        screen = entryScreen.frameGeometry();
    }
    const QRect place = CodeDescriptionPlace(area, screen, size(), TwipsToPixelsX(*this, kGapTwips),
                                             TwipsToPixelsY(*this, kLeastTwips));
    move(place.topLeft());
    resize(place.size());
}

QRect CodeDescriptionPlace(const QRect& area, const QRect& screen, const QSize& size, int gap, int least)
{
    const int height = std::min(size.height(), area.height());
    const int right = screen.right() + 1 + gap;
    if (right + size.width() <= area.right() + 1)
        return QRect(right, area.top(), size.width(), height);
    const int below = screen.bottom() + 1 + gap;
    const int roomBelow = area.bottom() + 1 - below;
    if (roomBelow >= least) {
        const int left = std::max(screen.left(), area.left());
        return QRect(left, below, std::min(size.width(), area.right() + 1 - left), std::min(size.height(), roomBelow));
    }
    const int strip = screen.left() - gap - area.left();
    if (strip >= least)
        return QRect(area.left(), area.top(), std::min(size.width(), strip), height);
    const int width = std::min(size.width(), area.width());
    return QRect(area.right() + 1 - width, area.top(), width, height);
}

QFrame* frmCodeDescription::buildFrame(const QString& frameName, const QString& title, QTextEdit*& box,
                                       const QString& boxName)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(frameName);
    auto* layout = new QVBoxLayout(frame);
    auto* heading = new QLabel(title);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    box = new QTextEdit;
    box->setObjectName(boxName);
    box->setReadOnly(true);
    box->setFont(ScreenFonts::font(ScreenFace::Arial, 8.25));
    // Nothing can be selected, so no selection ever stays in the text.
    box->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(box, 1);
    return frame;
}

void frmCodeDescription::FillCode14Text()
{
    ApplyEmphasis(*msgCode14->document(), Code14Description());
    msgCode14->moveCursor(QTextCursor::Start);
}

void frmCodeDescription::FillCode16Text()
{
    ApplyEmphasis(*msgCode16->document(), Code16Description());
    msgCode16->moveCursor(QTextCursor::Start);
}

void frmCodeDescription::showCaption(const QString& caption)
{
    setWindowTitle(caption);
    lblCaption->setText(caption);
}

void frmCodeDescription::ShowCode14()
{
    showCaption(QStringLiteral("Part II: Code 14 - Descriptions"));
    fraCode16->hide();
    fraCode14->show();
    show();
    raise();
}

void frmCodeDescription::ShowCode16()
{
    showCaption(QStringLiteral("Part II: Code 16 - Descriptions"));
    fraCode14->hide();
    fraCode16->show();
    show();
    raise();
}
