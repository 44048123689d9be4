#pragma once

#include <QList>
#include <QString>

#include "WorkspaceCalls.h"

// The items of the main window's Tax Forms menu that open a form type's screen beside
// the return navigator, with everything in which one item differs from another. The
// form key, the title and the screen come from the form-type registry.

// Which procedure an item runs.
enum class TaxFormProcedure {
    Entry,         // a return screen, opened empty
    Transmittal,   // a summary screen, carrying the payer the user was working on
};

// The variants of the entry procedure.
enum class EntryVariant {
    Standard,
    W2,    // no navigator height; hides the print screen; turns the tutorial again at the end
    W2C,   // no navigator height; search flag only raised; the correction notice at the end
    W2G,   // no navigator height; search flag only raised
};

// The variants of the transmittal procedure.
enum class TransmittalVariant {
    Health1094,   // 1094-B, 1094-C
    Form1096,
    W3,
    W3C,
};

struct TaxFormItem {
    QString Control;       // menu control: "mnu1099MISC", "MNU1099LTC"
    QString Caption;       // menu caption, also the title of its messages: "1099-MISC"
    QString FormKey;       // written into the navigator: "1099MISC"
    QString Screen;        // "frm1099MISC"
    TaxFormProcedure Procedure = TaxFormProcedure::Entry;

    // Entry items.
    EntryVariant Entry = EntryVariant::Standard;
    ScreenMember ClearMember;      // the full clear: "Clear1099MISC", "Clear1095Bform"
    bool NavigatorHeight = true;   // the screen is given the navigator's height
    int WaitAfterClearMs = 0;      // 300 for 1099-MISC
    bool UnloadsTutorial = false;  // 1095-B and 1095-C

    // Transmittal items.
    TransmittalVariant Transmittal = TransmittalVariant::Health1094;
    QString PayerBox;              // the screen's box that shows a payer: "txtFilerName"
    QString CarryFromKey;          // previous form key that carries the payer: "1095B"
                                   // (1096: every form type the 1096 summarises)
    QList<CarryOverCall> CarryOverCalls;  // what runs for a carried payer, in order
};

// All items, in the order of the Tax Forms menu.
const QList<TaxFormItem>& TaxFormItems();
// The item of a menu control; null when none.
const TaxFormItem* TaxFormItemByControl(const QString& control);

// Whether the 1096 totals a form type's returns ("1099MISC", "W2G"; not "1095B", "W2").
bool SummarisedBy1096(const QString& formKey);

// "You must create at least one payer before you can create a tax form."
QString NoPayerText();
// "Select Payer": what the navigator's payer box reads with no payer chosen.
QString SelectPayerText();
