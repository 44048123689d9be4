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

// The chosen returns as the lines of a print list, for copies that keep the list's
// order: one line per key, in the order given, so a key listed twice is two lines.
// `with` names the lines (a WITH clause of the table `lines`, each row its place and
// keys); `condition` joins a form table's row to its line, `order` keeps the list's
// order. The values of the ? placeholders: `withParams` for `with`, `conditionParams`
// for `condition`. Split into groups under the engine's limit of bound values; no keys
// give no group.
struct ReturnLines {
    QString with;
    QVariantList withParams;
    QString lines;
    QString condition;
    QVariantList conditionParams;
    QString order;
};
QList<ReturnLines> ChosenReturnLines(const PrintForm& form, qint64 payerKey, const QList<PrintReturnKey>& keys,
                                     bool finishedOnly);
