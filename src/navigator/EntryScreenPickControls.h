#pragma once

#include <QString>

// The controls of an entry screen that the navigator's list picks set beyond the
// entry-screen contract: the record-number box, the panel index, the corrected box and
// the screen's own record buttons. A screen offers them by implementing this class beside
// EntryScreen; on a screen that does not, the picks leave these controls alone.
class EntryScreenPickControls {
public:
    virtual ~EntryScreenPickControls() = default;

    // lblIDClient: the record number of the return ("1" for a new one).
    virtual void SetRecordNumberText(const QString& text) = 0;
    // txtIndex: the return's position on the panel (may be empty).
    virtual void SetIndexText(const QString& text) = 0;
    // txtCorrected becomes enabled.
    virtual void EnableCorrected() = 0;
    // The screen's own cmdSave: its caption ("&Save") and enabling.
    virtual void SetSaveCaption(const QString& caption) = 0;
    virtual void EnableSave() = 0;
    // The screen's own cmdNew and cmdDelete become enabled.
    virtual void EnableNew() = 0;
    virtual void EnableDelete() = 0;
    // The W-2C screen's tab control shows its first tab.
    virtual void ShowFirstTab() {}
};
