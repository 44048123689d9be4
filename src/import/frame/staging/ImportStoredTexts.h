#pragma once

#include <QString>

#include "TextKind.h"

struct ImportForm;

// How an import stores a staged text where the append writes it as it stands, in the form
// the form's screen's save stores the column: in capitals where the append upper-cases it
// (each letter its own capital, TextKind::upper), as a line with one trailing blank where
// the screen's box keeps one.

// The rules of the staged field `field`: those of the return columns the append writes it
// to as it stands.
TextKind::Rules ImportStoredTextRules(const ImportForm& form, const QString& field);
// Whether the form's screen stores its return column `column` as a line with one trailing
// blank.
bool ImportColumnKeepsOneTrailingBlank(const ImportForm& form, const QString& column);
// Whether the append writes the staged field `field` into a return column that the form's
// screen holds as an amount (an amount the form carries as typed, the 1099-OID's box 6):
// every total reads such a column as an amount.
bool ImportFieldReachesAmountColumn(const ImportForm& form, const QString& field);
// A staged field as a user reads it on the form's screen: "box 1b", by the box the append
// writes it to; the field's own name where no box shows it.
QString ImportBoxName(const ImportForm& form, const QString& field);
