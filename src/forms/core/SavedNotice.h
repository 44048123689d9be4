#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

// The notice an entry screen shows after a save ("New 1099-MISC form added.", "1099-MISC
// form updated."): shown with its text and blinked by its timer, red on the first tick
// for the added-notice, hidden on the second; or, on a screen whose notice stays, shown
// until the screen hides it, its timer's tick doing nothing. The screen owns one.
class SavedNotice : public QObject {
    Q_OBJECT
public:
    // addedText: the notice that blinks red.
    SavedNotice(QWidget& screen, QString addedText, bool stays = false);

    QLabel* label() const { return m_label; }
    QTimer* timer() const { return m_timer; }
    // Shows the notice; unless it stays, the timer blinks it and hides it on its second
    // tick.
    void show(const QString& text);
    void hide();
    // The timer's tick (Timer1_Timer).
    void tick();

private:
    QWidget& m_screen;
    QString m_addedText;
    bool m_stays;
    QLabel* m_label;
    QTimer* m_timer;
};
