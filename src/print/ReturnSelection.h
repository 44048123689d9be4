#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "PrintContext.h"

struct PrintForm;

// A condition over a form table that picks some of the chosen returns, with the values
// of its ? placeholders.
struct ReturnCondition {
    QString sql;
    QVariantList params;
};

// The conditions that together pick the chosen payer's returns with the given keys,
// and only finished ones when `finishedOnly` (W-2C: every one). The keys are split into
// groups so that no statement passes the engine's limit of bound values; no keys give
// no condition. A record number is compared as the stored text holds it (apostrophes
// as double quotes).
QList<ReturnCondition> ChosenReturnConditions(const PrintForm& form, qint64 payerKey,
                                              const QList<PrintReturnKey>& keys, bool finishedOnly);
