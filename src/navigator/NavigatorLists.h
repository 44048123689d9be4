#pragma once

#include "ListLine.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class DBObj;

// The sort options of the navigator's sort box (cboSort).
enum class ListSort { Tin, FirstName, LastName, CompanyName };

// The sort a sort-box text stands for: "TIN", "First Name", "Last Name",
// "Company Name"; any other text (the prompt "Select Sort Option" included) sorts by TIN
// and the box is then to read "TIN".
ListSort ListSortFromText(const QString& text);
QString ListSortText(ListSort sort);

// ListRecipients: the recipients the payer can still issue a return of the form type to
// (the navigator's upper list), rebuilding RecipientTemp behind it. Nothing (the lists
// stay as they are) when no payer is chosen.
std::optional<std::vector<ListLine>> ListRecipients(DBObj& db, const QString& formKey,
                                                    std::optional<qint64> payerKey, ListSort sort);

// ListFinishedW2 ... ListFinished1095C: the payer's finished returns of the form type (the
// navigator's lower list). w3cYear is the W-3C screen's corrected year (form key "W3C").
// Nothing when no payer is chosen or the form key has no finished-return list.
std::optional<std::vector<ListLine>> ListFinished(DBObj& db, const QString& formKey,
                                                  std::optional<qint64> payerKey, ListSort sort,
                                                  const QString& w3cYear = {});
