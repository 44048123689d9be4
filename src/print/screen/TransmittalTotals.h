#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

class DBObj;

// What the print screen's transmittal totals panel shows for a payer: the 1096 of one
// form type or the W-3, by filing method ("P" paper, "E" e-file, anything else all).
struct TransmittalTotals {
    QString caption;              // "1096 Information", "W3 Information"
    bool found = false;           // the totals have a row: Print and Preview enabled
    QString message;              // shown when not found
    QString count;                // "Total Forms Filed"
    QString amount;               // "Total Amount", as currency
    QString fedTax;               // "Total Fed. Tax", as currency
    std::optional<QString> printed;   // "Total Forms Printed"; none: the row is hidden
    bool methodFirst = false;     // the filing-method row on top (else cut off below)
    // False when the totals could not be read: the panel keeps its frame, message,
    // buttons and totals as they were and takes only the printed count.
    bool totalsRead = true;
    // False when the printed count could not be read: its box keeps the count it shows,
    // and the totals that were read are shown all the same.
    bool printedRead = true;

    // A W-3 prints only when every W-2 it counts is printed.
    bool w3PrintAllowed() const;
};

// An amount text in the program's US currency form: "$1,234.50", "($12.00)" when
// negative; an empty text stays empty, a text that is no number stays as it is.
QString CurrencyText(const QString& amount);

// The 1096 totals of the payer's form type. `efiledType`: the form type can be
// e-filed (the filing-method row is shown). All filing methods are summed into
// TEMP1096 first. None when no form type is chosen; totals or a printed count that
// could not be read leave `totalsRead` or `printedRead` false.
std::optional<TransmittalTotals> Show1096Totals(DBObj& db, const QString& formKey, qint64 payerKey,
                                                const QString& filingMethod, bool efiledType);

// The W-3 totals of the payer: its stored W-3 of the paper or e-file method, or for
// all methods the W-2 totals rebuilt into TempW3, where a zero sum is a total of
// "$0.00"; `status` (the main window's progress display) is emptied once they are
// rebuilt. Totals or a printed count that could not be read leave `totalsRead` or
// `printedRead` false.
std::optional<TransmittalTotals> ShowW3Totals(DBObj& db, qint64 payerKey, const QString& filingMethod,
                                              const std::function<void(const QString&)>& status = {});
