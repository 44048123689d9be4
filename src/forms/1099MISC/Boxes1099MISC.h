#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "BoxTable.h"
#include "ReturnForm.h"

// The 1099-MISC entry screen's boxes, bound to the columns of [1099MISC], in the
// screen's tab order, and the form's facts for the shared save.
const BoxTable& Boxes1099MISC();
const ReturnForm& Form1099MISC();

// The twelve boxes whose amount lets a return be saved, in the order the check reads them.
const QStringList& AmountBoxes1099MISC();
// The two state lines: code box and state number box of each.
const QList<QPair<QString, QString>>& StateBoxes1099MISC();
