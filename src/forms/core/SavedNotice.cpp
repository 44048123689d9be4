/*
 * Shows a short notice in a label on a screen and takes it away again by timer, unless it is meant
 * to stay. show() starts the timer, and tick() counts in the global gBlinkTicks until it hides the
 * label, stops the timer and sets the count back to 0.
 */
#include "SavedNotice.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

#include "NavigatorGlobals.h"

namespace {

constexpr int kNoticeInterval = 300;

} // namespace

SavedNotice::SavedNotice(QWidget& screen, QString addedText, bool stays)
    : QObject(&screen)
    , m_screen(screen)
    , m_addedText(std::move(addedText))
    , m_stays(stays)
{
    // The screen is the parent of the label and the timer and deletes both.
    m_label = new QLabel(&screen);
    m_label->setObjectName(QStringLiteral("lblRecordUpdated"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->hide();

    m_timer = new QTimer(&screen);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kNoticeInterval);
    connect(m_timer, &QTimer::timeout, this, &SavedNotice::tick);
}

void SavedNotice::show(const QString& text)
{
    m_label->setText(text);
    m_label->show();
    if (!m_stays)
        m_timer->start();
}

void SavedNotice::hide()
{
    m_label->hide();
}

void SavedNotice::tick()
{
    if (m_stays)
        return;
    if (gBlinkTicks < 32767)
        ++gBlinkTicks;
    auto paint = [this](const QColor& colour) {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, colour);
        m_label->setPalette(palette);
    };
    const QColor windowText = QApplication::palette().color(QPalette::WindowText);
    // Counting from 0, the first tick makes 1 and may paint the added text red; the second makes
    // 2, restores the colour and ends the notice, about 600 ms after show().
    if (gBlinkTicks < 2 || gBlinkTicks >= 32767) {
        const bool wasSet = ToggleBlinkFlag(gBlinkState, gBlinkState);
        const bool added = m_label->text() == m_addedText;
        paint(wasSet && added ? QColor(255, 0, 0) : windowText);
    } else {
        paint(windowText);
        m_label->hide();
        m_timer->stop();
        gBlinkTicks = 0;
    }
    m_screen.update();
}
