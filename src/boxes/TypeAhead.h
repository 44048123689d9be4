#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWindow;

// Keys typed while a window opens reach that window. A box whose key opens a window (a
// return's TIN box opening Add Recipient) holds the keyboard from that key until the new
// window is the active one, and the window is opened once the keys already on their way
// to the box are held too. Keys the window system still sends to the window left behind
// (which, blocked by the new one, would drop them) are held as well. Once the new window
// is active, the key that opened it and the held keys are typed into it in the order the
// user typed them, ahead of any key typed after. Where the window system is not X11 the
// keys that reach the program before the window opens are the only ones held.
class TypeAhead : public QObject, public QAbstractNativeEventFilter {
public:
    // Holds the keys from now on; `opening` is what the key that opens the window typed.
    // `open` opens the window, once the keys on their way are held; the holding ends when
    // it returns, and the object deletes itself.
    static void OpenHoldingKeys(QString opening, QObject* context, std::function<void()> open);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Stage {
        Holding,     // the new window is not active yet, or the held keys wait for it
        Replaying,   // the keys the window system held are on their way to the new window
        Done,
    };

    explicit TypeAhead(QString opening);
    ~TypeAhead() override;

    void windowActive(QWindow* window);
    void deliver();
    // Sends a key the window system held to the new window; what comes back is let through.
    void resend(QByteArray key);
    void finish();

    const QString m_opening;
    QPointer<QWindow> m_from;
    QPointer<QWindow> m_to;
    Stage m_stage = Stage::Holding;
    bool m_filtering = false;
    // The keys held as the program's key events, then those held as the window system
    // sent them, in the order typed.
    std::vector<std::unique_ptr<QKeyEvent>> m_heldEvents;
    std::vector<QByteArray> m_heldKeys;
    // The keys sent to the new window that have not come back yet.
    int m_inFlight = 0;
};
