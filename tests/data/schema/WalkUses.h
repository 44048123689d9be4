#pragma once

#include "SchemaTable.h"

// The walk flags a table's builder gives it: the registry itself adds PayerTaxData to
// every return, return line and transmittal keyed by the payer (SchemaRegistry_test),
// and the testing-data import's DemoClear and DemoCopy to the tables it replaces (the
// roll-over tests).
inline TableUses withoutTaxData(TableUses uses)
{
    return uses & ~TableUses(TableUse::PayerTaxData) & ~TableUses(TableUse::DemoClear) & ~TableUses(TableUse::DemoCopy);
}
