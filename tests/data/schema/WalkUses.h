#pragma once

#include "SchemaTable.h"

// The walk flags a table's builder gives it: the registry itself adds PayerTaxData to
// every return, return line and transmittal keyed by the payer (SchemaRegistry_test).
inline TableUses withoutTaxData(TableUses uses)
{
    return uses & ~TableUses(TableUse::PayerTaxData);
}
