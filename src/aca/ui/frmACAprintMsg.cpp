#include "frmACAprintMsg.h"

#include <algorithm>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "FramedPlacement.h"
#include "ScreenFonts.h"

namespace {

constexpr int kTwipsPerPixel = 15;

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* made = new QLabel(text, parent);
    made->setObjectName(QString::fromLatin1(name));
    made->setWordWrap(true);
    made->setFont(ScreenFonts::font(ScreenFace::Arial, 9));
    return made;
}

} // namespace

int frmACAprintMsg::TitleRoom(const QWidget& window, const QString& caption)
{
    // Window managers draw the title in a bold face, the window's icon at its left and
    // up to three buttons at its right, each about a title bar high and wide.
    QFont title = QApplication::font();
    title.setBold(true);
    const int button = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(title).horizontalAdvance(caption) + 5 * std::max(button, 20);
}

QString frmACAprintMsg::PortraitText(bool copyB, bool copyC)
{
    if (!copyB && !copyC)
        return QString();
    const QString who = copyB ? QStringLiteral("employee") : QStringLiteral("employer");
    return QStringLiteral("The %1 copy portrait layout is a substitute layout, not the layout of the official IRS "
                          "form.\r\n\r\n"
                          "This layout was created to ease the process of mailing \r\n%1 copies using a double-window "
                          "envelope.\r\n\r\n")
        .arg(who);
}

QString frmACAprintMsg::LandscapeText(bool copyB, bool copyC)
{
    if (copyB)
        return QStringLiteral("The employee landscape copy is the same layout as the official IRS form.\r\n\r\nThis copy "
                              "can be used to mail employee copies \r\nusing a no window envelope.\r\n\r\n");
    if (copyC)
        return QStringLiteral("The employer landscape copy is the same layout as the official IRS form.\r\n\r\nThis copy "
                              "can be used to maintain employer records only. \r\n\r\n");
    return QString();
}

// A tool window of the print screen's main window: the window manager keeps it above
// that window, where a window of no parent goes under a maximised main window.
frmACAprintMsg::frmACAprintMsg(QWidget* printScreen)
    : QWidget(printScreen ? printScreen->window() : nullptr, Qt::Tool)
    , m_printScreen(printScreen)
{
    setObjectName(QStringLiteral("frmACAprintMsg"));
    picPortrait = new QWidget(this);
    picPortrait->setObjectName(QStringLiteral("picPortrait"));
    lblPortrait = label(QStringLiteral("The employee copy portrait layout is a substitute layout"), "lblPortrait",
                        picPortrait);
    lblWarning = label(QStringLiteral("NOTE:  THIS COPY CANNOT BE FILED WITH THE IRS."), "lblWarning", picPortrait);
    QFont bold = lblWarning->font();
    bold.setBold(true);
    lblWarning->setFont(bold);
    auto* portrait = new QVBoxLayout(picPortrait);
    portrait->addWidget(lblPortrait);
    portrait->addWidget(lblWarning);

    picLandscape = new QWidget(this);
    picLandscape->setObjectName(QStringLiteral("picLandscape"));
    lblLandscape = label(QStringLiteral("The employee copy landscape layout is the same"), "lblLandscape", picLandscape);
    lblEmployeeLandscape = label(QStringLiteral("It <b>CANNOT</b> be filed with the IRS."), "lblEmployeeLandscape",
                                 picLandscape);
    auto* landscape = new QVBoxLayout(picLandscape);
    landscape->addWidget(lblLandscape);
    landscape->addWidget(lblEmployeeLandscape);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picPortrait);
    layout->addWidget(picLandscape);
    picLandscape->hide();
}

void frmACAprintMsg::FillTexts()
{
    const auto [copyB, copyC] = copiesTicked ? copiesTicked() : std::pair<bool, bool>{false, false};
    if (!copyB && !copyC)
        return;
    lblPortrait->setText(PortraitText(copyB, copyC));
    lblLandscape->setText(LandscapeText(copyB, copyC));
}

void frmACAprintMsg::ShowLayoutNotes(const QString& caption, Layout layout, int heightTwips)
{
    setWindowTitle(caption);
    picPortrait->setVisible(layout == Layout::Portrait);
    picLandscape->setVisible(layout == Layout::Landscape);
    // Wide enough that the title bar shows the caption whole.
    resize(std::max(5025 / kTwipsPerPixel, TitleRoom(*this, caption)), heightTwips / kTwipsPerPixel);
    if (m_printScreen) {
        // Just right of the print screen's frame (10 twips), 4360 twips from the top of
        // the desktop it stands on.
        QWidget* frame = qobject_cast<QMdiSubWindow*>(m_printScreen->parentWidget()) ? m_printScreen->parentWidget()
                                                                                      : m_printScreen;
        const QRect outer = frame->isWindow() ? frame->frameGeometry()
                                              : QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
        const QScreen* desktop = m_printScreen->screen();
        const int top = desktop ? desktop->availableGeometry().top() : 0;
        move(outer.left() + outer.width() + 1, top + 4360 / kTwipsPerPixel);
    }
    FillTexts();
    show();
    // Where the print screen leaves no room beside it, the notes stay on the screen.
    if (m_printScreen)
        KeepInsideScreenOnceFramed(*this);
}

void frmACAprintMsg::CloseLayoutNotes()
{
    hide();
}

bool frmACAprintMsg::event(QEvent* event)
{
    // Coming to the front, the texts follow the copy now ticked.
    if (event->type() == QEvent::WindowActivate)
        FillTexts();
    return QWidget::event(event);
}
