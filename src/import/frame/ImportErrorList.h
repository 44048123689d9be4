#pragma once

#include <QString>
#include <QStringList>

struct ImportForm;

// The import error list's rows (TempPayeeErr) as a staged row fills them.

// The columns of an error-list row that a staged row fills, in order, and what of the
// staged rows `alias` fills them: the payer, the recipient's TIN, names, address and
// telephone and the account number (the empty text for a field the form has not).
QString ImportErrorListColumns();
QStringList ImportErrorListSources(const ImportForm& form, const QString& alias);
