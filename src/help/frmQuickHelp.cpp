/*
 * Puts a question-mark picture and a red caption on a white panel inside the parent, and sends a
 * click on either to the same OpenQuickHelp call. One event filter does two jobs: on the parent it
 * catches resizes and places the panel again, on the two labels it catches mouse moves and sets
 * the tooltip. The constructor sizes the panel before it places it.
 */
#include "frmQuickHelp.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

#include "ClickableLabel.h"
#include "InstructionSheets.h"
#include "Shell.h"
#include "TwipsGeometry.h"

frmQuickHelp::frmQuickHelp(QWidget* parent, Shell& shell)
    : QWidget(parent)
    , m_shell(shell)
{
    setObjectName(QStringLiteral("frmQuickHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    picHelp = new ClickableLabel(QString(), this);
    picHelp->setObjectName(QStringLiteral("picHelp"));
    picHelp->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    lblHelp = new ClickableLabel(QStringLiteral("Quick Help"), this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    QFont large = lblHelp->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.6);
    lblHelp->setFont(large);
    QPalette red = lblHelp->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblHelp->setPalette(red);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picHelp);
    layout->addWidget(lblHelp);

    for (ClickableLabel* control : {picHelp, lblHelp}) {
        control->setCursor(Qt::WhatsThisCursor);
        // Without tracking, Qt reports moves only while a button is held, so the filter would miss
        // plain hovering.
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    connect(lblHelp, &ClickableLabel::clicked, this, &frmQuickHelp::lblHelp_Click);
    connect(picHelp, &ClickableLabel::clicked, this, &frmQuickHelp::picHelp_Click);

    // No parent layout sizes this panel, so it must take its own layout's size here.
    adjustSize();
    if (parent)
        parent->installEventFilter(this);
    placeAtBottom();
}

void frmQuickHelp::placeAtBottom()
{
    if (parentWidget())
        PlaceFormBottom(*this, *parentWidget());
}

void frmQuickHelp::lblHelp_Click()
{
    OpenQuickHelp(m_shell);
}

void frmQuickHelp::picHelp_Click()
{
    OpenQuickHelp(m_shell);
}

bool frmQuickHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        placeAtBottom();
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove) {
        auto* control = qobject_cast<QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The edges are left out: on a label 32 pixels wide, x from 1 to 31 counts. A drag can
        // report positions outside the label.
        if (control && at.x() > 0 && at.y() > 0 && at.x() < control->width() && at.y() < control->height())
            control->setToolTip(QStringLiteral("Quick Help"));
    }
    return QWidget::eventFilter(watched, event);
}
