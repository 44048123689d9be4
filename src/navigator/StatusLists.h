#pragma once

#include "ListLine.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class DBObj;

// The recipient lists of the print and e-file screens: returns of one payer and form
// type that are (not yet) printed or (not yet) e-filed. The screens only show what
// these return; each line carries its PERSID and ID_CLIENT beside the text.
//
// Line text: the visible part, three tabs, twelve spaces, then PERSID "," ID_CLIENT.
// The visible part is two spaces and the recipient's display name, or, sorted by
// "ID Number", the first column (account number, control number or TIN) padded with
// spaces to a fixed width and then the name.

// Which of the four lists.
enum class StatusList {
    NotPrinted,   // print screen, lstPayees
    Printed,      // print screen, lstPrinted
    NotEfiled,    // e-file screen, lstPayees
    Efiled,       // e-file screen, lstEfiled
};

// What the print and e-file screens' controls say at the moment a list is built.
struct StatusListOptions {
    StatusList list = StatusList::NotPrinted;
    // The form-type option that is on, as a key: "W2", "W3", "W2C", "W3C", "W2G", the
    // 1099, 1098, 3921, 3922 and 5498 keys ("1099MISC", "1098T", ...), "1095B", "1095C",
    // "1094B", "1094C" (StatusListFormKey gives it for an option's name). Empty: none on.
    QString formKey;
    std::optional<qint64> payerKey;   // txtCompID: COMPANY.COMPANYID; none: nothing listed
    bool corrected = false;           // chkCorrected ticked
    bool continuation = false;        // chkContinuation ticked (1095-B and 1095-C)
    QString correctedYear;            // cboYearW2C for "W2C", cboYear for "W3C"
    QString sortText;                 // cboSort: "TIN", "First Name", "Last Name", "Company Name",
                                      // "ID Number", "Select Sort Option", "Sort by"
};

// The lines of the list the options name, in the order of the sort option. An empty
// list when no form type is on, no payer is chosen, the form type has no such list
// (the e-file lists serve only the e-filed form types), W-2 and W-2C lists are asked
// for corrected returns, or the query fails.
//
// The not-printed list puts recipients with a blank name after all others in a name
// sort; the stored names are never changed for it.
std::vector<ListLine> StatusListLines(DBObj& db, const StatusListOptions& options);

// The four lists by name: StatusListLines with options.list set accordingly.
std::vector<ListLine> ListNotPrinted(DBObj& db, StatusListOptions options);
std::vector<ListLine> ListPrinted(DBObj& db, StatusListOptions options);
std::vector<ListLine> ListNotEfiled(DBObj& db, StatusListOptions options);
std::vector<ListLine> ListEfiled(DBObj& db, StatusListOptions options);

// The form key of a print or e-file screen's form-type option ("optW2" -> "W2",
// "opt99MISC" -> "1099MISC", "opt1094B" -> "1094B"); empty for any other name.
QString StatusListFormKey(const QString& optionName);
