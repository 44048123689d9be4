#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "Cents.h"
#include "StoredRows.h"

class DBObj;
class Prompter;

// The 1096 summary: one kept [1096] row per payer, form type and filing method, and
// the totals rule that says, per form type, which return table feeds it, where the
// payer's name and city line come from and which amount columns are summed.

// The totals rule of one form type.
struct Rule1096 {
    QString formKey;            // "1099MISC": the return table and the [1096] mark column
    QString nameColumn;         // P_NAME, E_NAME, C_NAME, PA_NAME
    QString cityColumn;         // P_CSZ, E_CSZ, C_CSZ, PA_CSZ
    QStringList fedTaxColumns;  // summed into FEDTAX; empty: 0
    QStringList totalColumns;   // summed into TotalAmt; empty: 0
};

// The rule of a form key (compared exactly); null for keys the 1096 does not total
// ("1099H", "1096", "W2", ...).
const Rule1096* Find1096Rule(const QString& formKey);
// The 25 mark columns of [1096] and Temp1096, in their order.
const QStringList& Marks1096();

// Filing1096Condition: the condition that keeps the [1096] rows (named "[1096]" in the
// statement) of one filing method: "P" paper, "E" e-file, any other text every filing;
// the form type's mark is the caller's to test. A row stored without a filing method
// (earlier imports wrote none) is the paper row, unless a paper row of the same payer
// and form type (`formKey`; empty or no mark column: the same marks) stands beside it,
// which replaced it and is the only one read.
QString Filing1096Condition(const QString& formKey, const QString& filing);
// Adopt1096PaperRows: the payer's rows of the form type stored without a filing method
// become its paper row: removed where a paper row stands beside them, marked "P"
// otherwise. False when a statement failed.
bool Adopt1096PaperRows(DBObj& db, qint64 payerKey, const QString& formKey);

// Where the paper 1096 row of a payer and form type stands after BuildTemp1096.
enum class Build1096Result {
    NoPayer,     // no payer chosen: only the scratch table and the e-mail fix
    NoRule,      // the form key has no totals rule; nothing changed
    Created,     // "Create 1096 info": a new paper row
    Updated,     // "Update 1096 info": the paper row's payer block and totals replaced
    Deleted,     // no paper return left: the paper row was removed
    Unchanged,   // no paper return and no paper row
    Failed,      // a statement failed, or a total was too large to hold (the message
                 // says so); the work was rolled back
};

// BuildTemp1096: recomputes the paper [1096] row (FILING 'P') of the payer and form
// type from the payer's finished, paper, not void returns, in one transaction. While it
// writes a row, `status` receives "Create 1096 info" or "Update 1096 info"; at the end
// it receives the empty text. Temp1096 is empty before and after. A total too large to
// hold writes nothing: Failed, and the message (MsgTotalTooLarge, through the database
// object's Prompter).
// `filing` "E" rebuilds the e-file row (FILING 'E') from the e-filed returns the same way.
Build1096Result BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                              const std::function<void(const QString&)>& status = {},
                              const QString& filing = QStringLiteral("P"));
// The [1096] rows the paper BuildTemp1096 of a payer and form type can change: its
// paper row, and a row stored without a filing method, which it adopts or removes.
RowScope Paper1096Rows(qint64 payerKey, const QString& formKey);
// The rebuild a return form's save runs after it voided a return: BuildTemp1096 of the
// paper row, `status` receiving what it writes. False only when it failed.
bool RebuildVoided1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                       const std::function<void(const QString&)>& status);

// The steps of BuildTemp1096, for the other builders that share the rule.
// Fill1096Temp: the payer's totals row of the form type into Temp1096 (FILING `filing`,
// returns whose EFILE is 'N' for "P", 'Y' for "E"; an empty `filing`: every return,
// FILING left Null), amounts already formatted. True when
// the statement ran (Temp1096 may stay empty). Amounts add up through AddCents: a total
// too large to hold (or an amount too large to read) throws DbError 6 (Overflow) with
// nothing written.
bool Fill1096Temp(DBObj& db, qint64 payerKey, const Rule1096& rule, const QString& filing = QStringLiteral("P"));
// The totals of a payer's finished, not void returns of one form type and filing
// method: one row per payer block (the payer's values in Temp1096's column order,
// grouped as the engine compares text, without regard to case, in the order first met)
// with its count of returns and its exact sums, rounded once where they are written.
struct Total1096Row {
    QVariantList block;
    qint64 count = 0;
    ExactAmountSum fedTax;
    ExactAmountSum total;
};
struct Totals1096 {
    QList<Total1096Row> rows;
    bool tooLarge = false;   // an amount or a sum too large to hold: the rows are not whole
};
// Which returns Total1096Returns reads: all of them together, those whose EFILE is 'N'
// (paper), those whose EFILE is 'Y' (e-file), or both of the last two at once.
enum class Returns1096 { Every, Paper, Efile, PaperAndEfile };
struct Totals1096ByFiling {
    Totals1096 every;
    Totals1096 paper;
    Totals1096 efile;
    // The totals a filing method's row takes: empty every return, "E" e-file, any other
    // text paper.
    const Totals1096& of(const QString& filing) const;
};
// Total1096Returns: the payer's returns of the form type read once and totalled as
// `which` says. None when the statement failed.
std::optional<Totals1096ByFiling> Total1096Returns(DBObj& db, qint64 payerKey, const Rule1096& rule, Returns1096 which);
// Write1096Temp: the rows into Temp1096 (FILING `filing`, Null when empty), amounts
// formatted. Totals too large to hold throw DbError 6 (Overflow) with nothing written.
// False when an insert failed.
bool Write1096Temp(DBObj& db, const Rule1096& rule, const Totals1096& totals, const QString& filing);
// Format1096Totals: every Temp1096 row's TotalAmt and FEDTAX as two-decimal text (an
// amount too large to read throws DbError 6, Overflow).
bool Format1096Totals(DBObj& db);
bool Delete1096Record(DBObj& db, qint64 payerKey, const QString& formKey, const QString& filing = QStringLiteral("P"));
bool Create1096Record(DBObj& db);
// Update1096FromTemp: the payer block and totals of Temp1096 over the payer's [1096] row of
// the form type and filing; `withEmail` false keeps the row's e-mail.
bool Update1096FromTemp(DBObj& db, const QString& formKey, const QString& filing = QStringLiteral("P"),
                        bool withEmail = true);

// The e-file screen's two builders, run after a submission or a reset moved returns
// between e-file and paper: each rebuilds the payer's [1096] row of the form type and
// its filing as BuildTemp1096 does, through its own update and delete. The e-file
// builder first gives every payer's Null e-mail the empty text and shows "Update 1096
// info" or "Create 1096 info"; the paper builder shows only the latter, and its update
// keeps the e-mail the paper row was created with.
Build1096Result BuildTemp1096Efile(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                   const std::function<void(const QString&)>& status = {});
Build1096Result BuildTemp1096Paper(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                   const std::function<void(const QString&)>& status = {});
bool Update1096FromTempEfile(DBObj& db, const QString& formKey);
bool Update1096FromTempPaper(DBObj& db, const QString& formKey);
bool Delete1096Efile(DBObj& db, qint64 payerKey, const QString& formKey);
bool Delete1096Paper(DBObj& db, qint64 payerKey, const QString& formKey);

// One entry of the navigator's lists while the 1096 screen is open.
struct Payee1096Entry {
    QString text;
    QString visible;   // the entry without its key, as the list shows it
    QString tin;
    qint64 persId = 0;
    std::optional<qint64> clientId;   // finished returns only
};

struct Payee1096Lists {
    std::vector<Payee1096Entry> recipients;   // lstEmployee
    std::vector<Payee1096Entry> finished;     // lstFinishedW2
};

// List1096Payees: the payer's recipients without a return of the form type and the
// payer's finished returns of it (void, corrected, paper and e-filed alike), in the
// navigator's sort (its sort-box text), then by record key. The SSN-only form types list
// SSN recipients alone. No value when the lists are to stay as they are (a key the 1096
// does not total: none, "1098C"; or the returns could not be read); empty lists without
// a payer.
std::optional<Payee1096Lists> List1096Payees(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                             const QString& sortText);
