#pragma once

#include <QString>

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-B entry screen's boxes, bound to the columns of [1099B], in the screen's tab
// order, and the form's facts for the shared screen and save.
const BoxTable& Boxes1099B();
const ReturnForm& Form1099B();

// The three lines of wording a Form 8949 code stands for; three empty lines for the
// empty code, "X" and anything else.
struct Wording8949 {
    QString Line1;
    QString Line2;
    QString Line3;
};
Wording8949 Form8949Wording(const QString& code);

// What a box 1f code means ("W": "Wash Sale"); empty for any other text.
QString Box1FMeaning(const QString& code);
