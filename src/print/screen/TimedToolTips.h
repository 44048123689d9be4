#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

// The print screen's tool tips that come and go with the mouse: the first movement over
// one of them after the tips were reset only arms them; a later movement strictly inside
// the control gives it its tip and starts the timer, which each movement stops again. When
// the timer fires, the armed state is reset and the tips it clears are emptied, so they
// vanish a while after the mouse stops. One armed state serves every control.
class TimedToolTips : public QObject {
    Q_OBJECT
public:
    explicit TimedToolTips(QObject* parent = nullptr);

    // Whether the timer empties the control's tip when it fires.
    enum class Clearing { ByTimer, Kept };
    // `control` shows `text` on the movements its `source` receives (a list's viewport;
    // the control itself by default).
    void add(QWidget* control, const QString& text, Clearing clearing = Clearing::ByTimer, QWidget* source = nullptr);

    bool armed() const { return m_armed; }
    QTimer& timer() { return m_timer; }
    // What the timer does when it fires.
    void Timer1_Timer();

    static constexpr int kIntervalMs = 3600;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tip {
        QWidget* control;
        QWidget* source;
        QString text;
        Clearing clearing;
    };
    void moved(const Tip& tip, const QPoint& position);

    QList<Tip> m_tips;
    QTimer m_timer;
    bool m_armed = false;
};
