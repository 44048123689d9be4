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
};

// Update1094C: the row of the payer whose CORRECTED is the screen's txtCorrected. Part I
// (contact, telephone, designated government entity), lines 17 (always empty) to 22, the
// title, Part III and Part IV; the filer's lines 1 to 6 stay as the rebuild made them. Lines 18 and 20 enter only when they hold
// digits, so an empty box keeps the stored count.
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
