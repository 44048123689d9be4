#include "frmEfileGuide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "AppInfo.h"
#include "FramedPlacement.h"
#include "TitleBarRoom.h"
#include "TwipsGeometry.h"

namespace {

const qint64 kGuideInnerWidth = 5055;
const qint64 kGuideInnerHeight = 10185;

struct GuideLine {
    const char* step;   // "Step n", or empty for a plain line
    const char* text;
};

// A tab's page: each step's number, then its text taking the rest of the width; the page
// scrolls where the window is shorter than its lines, so no line is ever cut.
QWidget* buildTab(const QList<GuideLine>& lines, QLabel* costNote)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const GuideLine& line : lines) {
        auto* text = new QLabel(QString::fromUtf8(line.text));
        text->setWordWrap(true);
        if (*line.step) {
            grid->addWidget(new QLabel(QString::fromUtf8(line.step)), row, 0, Qt::AlignTop);
            grid->addWidget(text, row, 1);
        } else {
            grid->addWidget(text, row, 0, 1, 2);
        }
        ++row;
    }
    costNote->setWordWrap(true);
    grid->addWidget(costNote, row++, 0, 1, 2);
    grid->setRowStretch(row, 1);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    return scroll;
}

const char* const kHeading = "Upload your filings by 8pm ET on March 31, 2016 to meet the IRS e-file deadline.";
const char* const kStep2 =
    "Create an e-file account or select \"E-File My Forms\"  if you have an existing account";
const char* const kWarning = "Warning! During the e-file process, you will be directed to the e-file web service to "
                             "add your filings to cart, then submit and check out.";
const char* const kNotice = "Once you checked out, filings are processed immediately and cannot be changed.";
const char* const kStatus =
    "Check your filing status: click E-file in the menu bar then click Check Status of E-filed Forms.";

qint64 wholeTwips(double value)
{
    return std::max<qint64>(0, std::llround(value));
}

} // namespace

PanelPlacement EfileGuidePlacement(QSizeF backgroundInner, double guideInnerWidth)
{
    PanelPlacement placement;
    placement.top = 10;
    placement.left = wholeTwips(backgroundInner.width() - guideInnerWidth - 100);
    placement.height = wholeTwips(backgroundInner.height() - 10);
    return placement;
}

QString EfileGuideCostNote()
{
    return QStringLiteral("Note:  Tallyform users receive 25 free filings and ")
        + QStringLiteral("after the 25th filing you will be charged $1.00 per form e-filed.") + QStringLiteral("\n\n")
        + QStringLiteral("Tallyform XL users receive unlimited free e-file.");
}

frmEfileGuide::frmEfileGuide(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Tool)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmEfileGuide"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Title"));

    tabPayers = new QTabWidget(this);
    tabPayers->setObjectName(QStringLiteral("tabPayers"));
    lblEfileCost = new QLabel;
    lblEfileCost->setObjectName(QStringLiteral("lblEfileCost"));
    lblEfileCost_Multi = new QLabel;
    lblEfileCost_Multi->setObjectName(QStringLiteral("lblEfileCost_Multi"));
    tabPayers->addTab(buildTab({{"", kHeading},
                                {"", "Follow these steps to e-file for a single payer: "},
                                {"Step 1", "Click E-File in the menu bar"},
                                {"Step 2", kStep2},
                                {"Step 3", "Select the Single Payer radio button "},
                                {"Step 4", "Select Form type from drop-down menu "},
                                {"Step 5", "Select Payer from drop-down menu"},
                                {"Step 6", "Select recipients to e-file "},
                                {"Step 7", "Click E-File"},
                                {"", kWarning},
                                {"", kNotice},
                                {"Step 8", kStatus}},
                               lblEfileCost),
                      QStringLiteral("Single Payer E-file"));
    tabPayers->addTab(buildTab({{"", kHeading},
                                {"", "Follow these steps to e-file for multiple  payers: "},
                                {"Step 1", "Click E-File in the menu bar"},
                                {"Step 2", kStep2},
                                {"Step 3", "Select the Multiple Payer radio button "},
                                {"Step 4", "Select Form type from drop-down menu "},
                                {"Step 5", "Select Payers from the left window "},
                                {"", "Note: When e-filing for multiple payers, all available recipients for each payer "
                                     "will be selected. "},
                                {"Step 6", "Click E-File"},
                                {"", kWarning},
                                {"", kNotice},
                                {"Step 7", kStatus}},
                               lblEfileCost_Multi),
                      QStringLiteral("Multiple Payers E-file"));

    pic1 = new QLabel(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &frmEfileGuide::cmdClose_Click);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pic1);
    auto* column = new QVBoxLayout;
    column->addWidget(tabPayers, 1);
    column->addWidget(cmdClose, 0, Qt::AlignHCenter);
    layout->addLayout(column, 1);
    resize(TwipsToPixelsX(*this, kGuideInnerWidth), TwipsToPixelsY(*this, kGuideInnerHeight));
}

void frmEfileGuide::Form_Load()
{
    // The caption first: the window is as wide as its title bar needs to show it whole.
    setWindowTitle(AppInfo::title() + QStringLiteral(" - E-file On-Screen Instructions"));
    placeBesideBackground(FrameMargins(*this));
    lblEfileCost->setText(EfileGuideCostNote());
    lblEfileCost_Multi->setText(lblEfileCost->text());
}

void frmEfileGuide::placeBesideBackground(QMargins frame)
{
    QWidget* background = m_mainWindow ? m_mainWindow->findChild<QWidget*>(QStringLiteral("frmBackground")) : nullptr;
    if (!background)
        background = m_mainWindow;
    if (!background)
        return;
    // Before the window manager has framed the window, a title bar's worth of frame.
    if (frame.isNull())
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // As wide as its layout is made, or as much wider as the window manager's title bar
    // needs to show the caption whole: the layout's width was made for a smaller title face.
    const int ownWidth = std::max(TwipsToPixelsX(*this, kGuideInnerWidth),
                                  FrameWidthShowingTitle(*this) - frame.left() - frame.right());
    const QSizeF inner(PixelsToTwipsX(*background, background->width()),
                       PixelsToTwipsY(*background, background->height()));
    const PanelPlacement place = EfileGuidePlacement(inner, PixelsToTwipsX(*this, ownWidth));
    const QPoint origin = background->mapToGlobal(QPoint(0, 0));
    // The placement's height is the window's whole height, its frame included, so that
    // the Close button stands inside the work area.
    resize(ownWidth, std::max(0, TwipsToPixelsY(*this, *place.height) - frame.top() - frame.bottom()));
    MoveFrameTo(*this, origin + QPoint(TwipsToPixelsX(*this, place.left), TwipsToPixelsY(*this, place.top)));
    // However large the main window, the guide stays on the screen it opens on.
    if (const QScreen* shownOn = background->screen())
        KeepFrameInside(*this, shownOn->availableGeometry(), frame);
}

void frmEfileGuide::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed again once the window manager has framed it, with the frame it has.
    if (!event->spontaneous())
        PlaceOnceFramed(*this, [this](const QMargins& frame) { placeBesideBackground(frame); });
}

void frmEfileGuide::selectTab(int tab)
{
    if (tab >= 0 && tab < tabPayers->count())
        tabPayers->setCurrentIndex(tab);
}

void frmEfileGuide::cmdClose_Click()
{
    close();
}
