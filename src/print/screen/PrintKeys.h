#pragma once

#include <QList>
#include <QString>

#include "PrintContext.h"
#include "PrintSetup.h"

// The recipient keys of a print command: the chosen returns in list order, then the
// pseudo keys that fill the last sheet ("99999,98", "99999,99"), which match no return
// and which the staging turns into void forms or the totals form.

inline constexpr qint64 kPseudoPersId = 99999;

inline bool IsPseudoKey(const PrintReturnKey& key)
{
    return key.persId == kPseudoPersId
        && (key.idClient == QLatin1String("98") || key.idClient == QLatin1String("99"));
}

// The chosen returns with their pseudo keys. On the 2-up layout one "99" when void
// forms are wanted (not for the transmittals, the 1095s, nor with the 1096 box ticked;
// the Print command also leaves the W-2C out). On the 3-up layout (not the W-2) the
// last sheet is filled: n mod 3 = 1 adds "98" and "99", n mod 3 = 2 and a full last
// sheet add "99"; no key adds nothing.
QList<PrintReturnKey> CollectPrintKeys(const QList<PrintReturnKey>& returns, const QString& formKey,
                                       SheetLayout layout, bool voidForms, bool box1096, bool forPrint);

// The keys in groups of `size` by position, the last group holding what is left.
QList<QList<PrintReturnKey>> GroupKeys(const QList<PrintReturnKey>& keys, int size);
