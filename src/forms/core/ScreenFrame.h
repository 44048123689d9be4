#pragma once

#include <QList>
#include <QString>

#include "TextLook.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

// The controls every return screen has besides its boxes, and the states of its record
// buttons that the navigator sets.
struct ScreenFrame {
    QLabel* lblRecordUpdated = nullptr;   // the saved notice
    QTimer* Timer1 = nullptr;             // its blink
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdCompPrint = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdSave = nullptr;
    QCheckBox* chkSSN = nullptr;          // the recipient TIN is an SSN (hidden)
    QLabel* lblFormYear = nullptr;
    QLabel* lblSSNMessage = nullptr;      // "This SSN (FID) will not be printed."
    QLabel* lblInstruction = nullptr;     // the link to the form's instruction sheet
    QLabel* lblTaxCount = nullptr;        // the recipient already has returns of the type
    QLabel* lblSelect = nullptr;
    QComboBox* cboAmount = nullptr;       // the transaction list

    // Makes the buttons, labels and lists as children of `owner`. The instruction link
    // names the form and shows only when the form has a sheet; the count notice reads
    // `taxCountText`.
    void makeFrameControls(QWidget& owner, const QString& formCaption, bool hasInstructionSheet,
                           const QString& taxCountText);

    // New mode: Print off, Save "&Save" on, Delete "&Cancel" on, New off.
    void enterNewMode();
    // Back from new mode: Print on, New "&New" on, Delete "&Delete" off.
    void leaveNewMode();
    // Delete's caption in the window-text colour.
    void setDeleteCaption(const QString& caption);
    // The TIN shown starts with "000" or "00-": it will not be printed.
    void showSsnMessageFor(const QString& tin);

    // The look the screens give the frame's control `name` where its form gives it none
    // (ReturnForm::Looks): the year large and bold, the notices bold in small print, the
    // link in Arial 9 bold and underlined.
    static TextLook UsualLook(const QString& name);
    // The frame's buttons, labels and lists, the saved notice among them.
    QList<QWidget*> frameControls() const;
};
