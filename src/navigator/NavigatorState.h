#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// What the navigator's Delete button currently means (its caption).
enum class NavigatorMode {
    Normal,    // "&Delete"
    New,       // "&Cancel": a new return is being entered
    Undelete,  // "Undelete": a void can still be taken back (until another command, pick or edit)
};

// The state of the return navigator (frmDataList): the form type it serves, the chosen
// payer, recipient and return, and the mode of its record commands. The panel draws its
// captions from this value; nothing reads them back.
struct NavigatorState {
    QString formKey;                       // lblForm: "1099MISC", "W2", "1096", ...
    QString formLink;                      // lblFormLink: the form key handed to the print and 1096 screens
    std::optional<qint64> payerKey;        // txtCompID: COMPANY.COMPANYID of the chosen payer
    QString payerText;                     // txtCompany: the chosen payer entry, or "Select Payer"
    QString payerLabel;                    // lblPayer: the payer text for the summary screens
    QString transmitterPayer;              // lblTransmitterPayer
    QString summarisedFormKey;             // lbl1099: the form type a 1096 totals
    QString recipientTin;                  // lblSSN: the TIN of the recipient shown
    std::optional<qint64> persId;          // lblPersID: PERSID of the recipient shown
    std::optional<qint64> clientId;        // lblclientID: ID_CLIENT of the finished return shown
    std::optional<qsizetype> workingIndex; // lblWorkingIndex: upper-list line last taken up
    std::optional<qsizetype> finishedIndex;// lblFinishedIndex: lower-list line chosen, -1 after a refill of
                                           // the lists, none (empty) until either has happened
    NavigatorMode mode = NavigatorMode::Normal;
    bool saveReadsEdit = false;            // cmdSave reads "&Edit" (set by Save's closing steps)
    bool newEnabled = true;                // cmdNew
    bool saveEnabled = false;              // cmdSave
    bool deleteEnabled = true;             // cmdDelete
    bool topList = false;                  // bTopList: the user last worked in the upper list
    bool bottomList = false;               // bBottomList: ... in the lower list
    bool b1096Family = false;              // the last payer choice was for a 1096 form type

    static QString selectPayerText() { return QStringLiteral("Select Payer"); }
    bool payerChosen() const { return payerKey.has_value(); }
    // A payer box's text (txtCompany, lblPayer) names a payer: it is neither empty nor
    // "Select Payer", which the navigator shows while no payer is chosen.
    static bool namesPayer(const QString& text) { return !text.isEmpty() && text != selectPayerText(); }
    // A payer is chosen and its entry shows in the payer box (not "Select Payer").
    bool payerShown() const { return payerKey && namesPayer(payerText); }
    bool inNewMode() const { return mode == NavigatorMode::New; }
};
