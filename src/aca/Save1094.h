#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "Prompter.h"

class DBObj;

// The saves of the 1094-C and 1094-B screens: the shown boxes written straight into the
// payer's stored row (never through the work row), text in stored form, counts as
// numbers. Each save is one unit of work and fails when it changes no row.

enum class TransmittalSave {
    Skipped,   // no filer on the screen: nothing written, nothing to tell
    Saved,
    Failed,    // nothing stored
    Refused,   // a box holds what cannot be stored: nothing written (Check1094CCounts says why)
};

// The two counts of the 1094-C as its save stores them: line 18 a whole number in digits,
// line 20 one too or empty, which keeps the stored count. The first box that holds
// something else, with its message ("1094-C") and the page of the form that shows it.
struct Count1094CFailure {
    Message message;
    QString focus;
    int page = 0;
};
std::optional<Count1094CFailure> Check1094CCounts(const QHash<QString, QString>& texts);

// Update1094C: the row of the payer whose CORRECTED is the screen's txtCorrected. Part I
// (contact, telephone, designated government entity), lines 17 (always empty) to 22, the
// title, Part III and Part IV; the filer's lines 1 to 6 stay as the rebuild made them.
// Refused, with nothing written, while Check1094CCounts finds a count it cannot store.
TransmittalSave Update1094CRow(DBObj& db, const QHash<QString, QString>& texts, qint64 payerKey);

// The checks of the 1094-B save: contact name, telephone and title filled. The first
// failure's message ("1094-B") and the box that takes the focus.
struct Verify1094BFailure {
    Message message;
    QString focus;
};
std::optional<Verify1094BFailure> Verify1094BBoxes(const QHash<QString, QString>& texts);
// Update1094B: TITLE, P_CONTACT and P_PHONE of the payer's [1094B] row.
TransmittalSave Update1094BRow(DBObj& db, const QHash<QString, QString>& texts, qint64 payerKey);
