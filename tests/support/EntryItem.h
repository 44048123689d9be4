#pragma once

#include <QString>

#include "TaxFormItems.h"

// The Tax Forms item that opens the form's entry screen; null for a form without one.
inline const TaxFormItem* EntryItemOf(const QString& formKey)
{
    for (const TaxFormItem& each : TaxFormItems()) {
        if (each.Procedure == TaxFormProcedure::Entry && each.FormKey == formKey)
            return &each;
    }
    return nullptr;
}
