#pragma once

#include <QString>

#include <optional>

// What the navigator's payer choice and record commands do differently per form type,
// beside the facts of FormTypes (key, caption, table, summary). One row per form key; the
// commands are written once against the entry-screen contract and read these rows.

// How New loads the chosen payer into an empty screen.
enum class NewPayerLoad {
    TempInfoPhone,   // CreateTempInfoPayerPhone, then the screen's payer loader
    TempInfoW2,      // CreateTempInfoPayerW2, then the screen's payer loader (W-2)
    ScreenItself,    // the screen's payer loader reads COMPANY itself (W-2C LoadEmployerInfo)
};

// Which path New takes once the screen shows payer and recipient.
enum class NewSameRecipient {
    Ask,             // top list: recipient clear; otherwise the same-recipient question
    ClearRecipient,  // always the recipient clear, no question (1099-Q, 1099-G, ...)
    TopListOnly,     // top list: recipient clear; otherwise nothing (1095-C)
};

// How Delete voids the return shown.
enum class VoidKind {
    None,            // no row (summary forms other than W-3C)
    Mark,            // return clear, void box "X", update (23 regular types)
    W2,              // as Mark, then W3Task; reload test on box 1
    Form1095B,       // void box "X", update, then Clear1095B_Part234; Build1094B after reload
    Form1095C,       // void box "X", update, then the recipient clear; Build1094C after reload
    W2G,             // return clear, update (deletes a dateless row), BuildTemp1096
    W2C,             // the screen's own delete member
    W3C,             // the summary screen's own delete member, no reload
};

// The screen box whose emptiness means that Delete has no return to void.
enum class VoidKeyBox { RecipientTin, PayerBox, FirstName, None };

// How Save stores outside new mode.
enum class SaveKind {
    Regular,         // TIN check, verify, insert (top list) and update, or save new
    W2,              // as Regular, then TaxCount and W3Task when txtLName is filled
    UpdateOnly,      // W-2C and the summary forms W-3, W-3C, 1094-B, 1096
    VerifiedUpdate,  // 1094-C: update only after its check passed
};

// Which return rows the printed-mark reset of a corrected return touches.
enum class PrintedReset { None, Return, Recipient };

struct NavigatorFormOptions {
    QString key;
    QString title;               // message title ("1099-SA" for 1099MSA)
    bool summary = false;        // W3, W3C, 1096, 1094B, 1094C
    QString counterNoun;         // " recipients", " employees", " policy holders"

    // payer choice
    QString ssnPayerMessage;     // refusal of a payer whose TIN is an SSN; empty: none
    std::optional<bool> family1096;  // b1096Family after the choice; none: unchanged
    bool noEfile = false;        // the screen gets the no-e-file caption
    bool deleteReset = false;    // the panel's Delete button back to "&Delete"
    bool screenDeleteReset = false;  // 1098: the screen's own Delete button instead
    bool w3TaskOnChoice = false; // W-2: W3Task before the list
    bool fullClearOnChoice = false;     // W-2C: first tab, then ClearW2C before the list
    bool populatePayerPartIII = false;  // 1095-B

    // lists and search
    // A refill of the finished-return list, and a search that picks no line, clear the
    // screen afterwards. Not the W-2C's: its payer choice clears it itself, and the
    // search never asks about its unsaved corrections.
    bool listsClearScreen = true;

    // New
    NewPayerLoad payerLoad = NewPayerLoad::TempInfoPhone;
    NewSameRecipient sameRecipient = NewSameRecipient::Ask;
    bool form1095B = false;      // New's own three tests on the 1095-B screen
    bool newRecipientClears = false;  // W-2, W-2C, 1095-C: recipient clear before the focus
    QString focusBox;            // after the first-return, new-recipient and No paths
    QString recipientFocusBox;   // where the recipient clear of the top list puts the focus
    QString yesFocusBox;         // after Yes to the same-recipient question
    QString questionLine;        // second line of the same-recipient question
    bool yesUsesTaxClear = false;     // 1099-S, 3921, 3922
    bool yesClearsBChange = true;     // W-2C keeps bChange
    bool noHidesAmount = true;

    // Delete
    bool cancelClearsAll = false;     // W-2C: Cancel empties the whole screen
    VoidKind voidKind = VoidKind::None;
    VoidKeyBox voidKeyBox = VoidKeyBox::None;
    bool undeleteEmptiesVoid = true;  // not 1095-B, 1095-C, W-2G
    bool resetTaxSwitchAfterVoid = false;  // 5498-ESA, 5498-SA

    // Save
    SaveKind saveKind = SaveKind::Regular;
    PrintedReset printedReset = PrintedReset::None;
    bool rebuilds1094B = false;       // 1095-B saves rebuild the 1094-B
    bool rebuilds1094C = false;       // 1095-C saves rebuild the 1094-C rows

    bool hasRecipients() const { return !summary; }

    // The row of a form key; null for a key the navigator does not know.
    static const NavigatorFormOptions* byKey(const QString& key);
    // The no-e-file caption of the entry screen ("Tax Form 1099-Q --- This software ...").
    QString noEfileCaption() const;
};
