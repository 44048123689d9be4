#pragma once

#include <QtGlobal>

// The few things of the navigator panel that only a window can do. The panel widget
// implements it; tests hand the navigator a recording one.
class NavigatorView {
public:
    virtual ~NavigatorView() = default;

    // Lets pending interface events run once (repaints, queued clicks). The navigator
    // never calls it while a transaction is open.
    virtual void Yield() {}
    // Waits that long while pending events keep being processed (WaitMs).
    virtual void WaitMs(int milliseconds) { (void)milliseconds; }
    // The main window's txtCompIndex: the position of the payer entry last chosen.
    virtual void RememberPayerIndex(qsizetype index) { (void)index; }
    // The main window's mouse pointer back to the default.
    virtual void RestoreMousePointer() {}
    // Puts the focus into the payer combo (cboCompany).
    virtual void FocusPayerCombo() {}
    // The main window's progress display (pnlUpdate): what a rebuild writes.
    virtual void ShowProgress(const QString& text) { (void)text; }
    // Shows or hides txtCompany over the payer combo (the state is also kept in
    // NavigatorControls::payerBoxVisible).
    virtual void ShowPayerBox(bool visible) { (void)visible; }
    // Shows the busy pointer over the program (true), or the pointer before it again.
    virtual void ShowBusyPointer(bool shown) { (void)shown; }
    // The width of a list line in the navigator window's own text measurement (its font,
    // in twips).
    virtual int TextWidth(const QString& text) const { return static_cast<int>(text.size()); }
    // The horizontal scroll extent of the recipient list (lstEmployee) or of the
    // finished-return list (lstFinishedW2), in pixels: how far the list scrolls to the
    // right. It stays until it is set again.
    virtual void SetListExtent(bool finishedList, int pixels) { (void)finishedList; (void)pixels; }
};

// The view's busy pointer over a step, from the guard's making until it goes, however
// the step ends.
class BusyPointerShown {
public:
    explicit BusyPointerShown(NavigatorView& view) : m_view(view) { m_view.ShowBusyPointer(true); }
    ~BusyPointerShown() { m_view.ShowBusyPointer(false); }
    BusyPointerShown(const BusyPointerShown&) = delete;
    BusyPointerShown& operator=(const BusyPointerShown&) = delete;

private:
    NavigatorView& m_view;
};
