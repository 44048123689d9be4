#pragma once

#include <QString>
#include <QVariant>

// How a loaded column reaches a bound control, decided by the column's declared type
// (TEXT(n), DATETIME, LONG, INTEGER, SINGLE, YESNO, DOUBLE, CURRENCY; an expression
// without one is judged by its value).

// Form binder: text and dates as they stand; whole numbers, singles and Yes/No as their
// text ("True" or "False" for Yes/No), empty for Null; doubles as their text, "0.00"
// for Null; currency "$##,##0.00", empty for Null.
QString FormColumnText(const QString& declaredType, const QVariant& value);
// Grid binder: as the form binder for text, dates, whole numbers, singles and currency;
// every other type (Yes/No, doubles) gives an empty text.
QString GridColumnText(const QString& declaredType, const QVariant& value);
