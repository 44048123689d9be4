#pragma once

#include <QList>

#include "FaceRegistry.h"

// The listings of the reports screen and of the import error list, each one row of the
// face registry: the master payer and recipient lists, the Payer/Recipient Report, a
// summary and a totals listing per form (their amount columns and captions from the
// form's totals row), the 1095 continuation listings, the e-filed recipients list
// and the two error lists.
QList<FaceLayout> ReportListingLayouts();
