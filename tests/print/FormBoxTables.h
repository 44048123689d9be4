#pragma once

#include <QList>
#include <QString>

#include "BoxTable.h"
#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "ReturnForm.h"
#include "ReturnForms.h"

// The box tables a form's screens are built from: its entry screen's, and for the 1095
// forms those of the return and of its continuation grid; none for a form without one.
inline QList<const BoxTable*> FormBoxTables(const QString& formKey)
{
    QList<const BoxTable*> tables;
    if (const ReturnForm* form = ReturnForms::byKey(formKey); form && form->Boxes)
        tables.append(form->Boxes);
    if (formKey == QLatin1String("1095B"))
        tables << &Boxes1095B() << &Boxes1095B2();
    else if (formKey == QLatin1String("1095C"))
        tables << &Boxes1095C() << &Boxes1095C2();
    return tables;
}
