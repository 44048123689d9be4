#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DBObj;

// Last year's data file, read through links: the file is attached to the data file's
// own connection and each table it holds is reached through a temporary view named
// "W2014" plus the table's name (W2014Company, W20141099MISC, ...). The other file is
// only ever read.

// What LinkPreviousData found.
enum class PriorLink {
    Linked,       // the file opened with the key; its tables are linked
    NotOpened,    // no such file, the key is refused, or it is no data file: nothing linked
    Failed,       // the links could not be made
};

// Attaches the file at `path` with `key` (outside any transaction), proves the key by
// reading the file's table list, and makes a view for each of the roll-over's tables
// the file holds. Links of an earlier run are dropped first. The key never reaches a
// log or a message.
PriorLink LinkPreviousData(DBObj& db, const QString& path, const QByteArray& key);
// Drops the views and detaches the file; nothing happens when none is attached.
void DeleteW2014Data(DBObj& db);
// The link views that exist now, in the order they were made.
QStringList PriorYearLinks(DBObj& db);

// Records the linked file in PriorVersionLocation: the one row "Tallyform for 2014",
// the path, an empty status.
bool RecordPriorVersion(DBObj& db, const QString& path);

// One prior-year payer as the payer list offers it.
struct PriorPayer {
    qint64 companyId = 0;    // the payer's key in last year's file
    QString tin;             // its EIN, or its SSN when it has no EIN
    QString officeCode;
    QString name;
    QString name2;
};
// Last year's payers that the current data file does not hold yet (none with the same
// TIN and office code), by name; a payer with both an EIN and an SSN is listed under
// each. Their texts are read as the roll-over takes them, without control characters,
// so that a payer rolled over once is not offered again. Empty when nothing is linked.
std::optional<QList<PriorPayer>> PriorPayersToOffer(DBObj& db);

// Whether a current payer has this TIN (as EIN or SSN) and office code.
bool PayerOnFile(DBObj& db, const QString& tin, const QString& officeCode);

// Last year's payers with a TIN, each TIN counted (a payer with an EIN and an SSN
// twice); 0 when nothing is linked.
qint64 PriorYearPayerCount(DBObj& db);
// Last year's recipients, of one payer (its key in last year's file) or of all; 0 when
// nothing is linked.
qint64 PriorYearRecipientCount(DBObj& db, std::optional<qint64> companyId = std::nullopt);

// Where a roll-over's steps say what they do ("Collecting payers' data...", ...; an
// empty text when they are done), each text drawn at once; none: nowhere.
using RollOverCaption = std::function<void(const QString&)>;

// The roll-over of every prior-year payer (`onePayer` empty) or of one: the current
// payers, recipients and returns are emptied first for all payers; then the payers,
// their recipients, state IDs, alignment, e-file account, account numbers and
// recipient pool are collected, renumbered and written, and the work tables emptied
// again. One transaction: a statement that fails leaves the data file as it was.
// Last year's names, addresses, codes and IDs come in without the control characters
// they may hold, as typing could have given them. A row of last year's file holding a
// text (or bytes spelling one) longer than the column that takes it is left out, a
// payer with its recipients, and the rest rolls over; `leftOut` names each such value
// by its table, row and column. Requires the links of LinkPreviousData.
struct RollOverCounts {
    qint64 payers = 0;       // payers and recipients rolled over
    qint64 recipients = 0;
    // "Last year's table Person, row CompanyID 40, PersID 7: Address1 holds 300
    // characters, more than the 50 it takes.", one for each value left out.
    QStringList leftOut;
};
std::optional<RollOverCounts> RollOverPriorYear(DBObj& db, std::optional<PriorPayer> onePayer,
                                                const RollOverCaption& caption = {});

// What the roll-over's screen says of the values it left out: the rows not rolled over
// and why, then the values one a line, at most 20 and then how many more; empty when
// nothing was left out.
QString LeftOutMessage(const QStringList& leftOut);

// The steps the roll-over runs, in its order, each one statement at a time through
// Execute (false at the first failure). They need an open transaction only for the
// roll-over's all-or-nothing; each is callable alone. The two that collect leave out
// the rows with a value longer than its column and name the values in `leftOut`.
bool ClearRollOverWorkTables(DBObj& db);
bool ClearCompany_and_Employees(DBObj& db);
bool ImportW2014Data(DBObj& db, std::optional<PriorPayer> onePayer, const RollOverCaption& caption = {},
                     QStringList* leftOut = nullptr);
bool ProcessW2014Data(DBObj& db, bool singleCompany, const RollOverCaption& caption = {},
                      QStringList* leftOut = nullptr);
bool RollForwardPriorYearData(DBObj& db, bool recipientPoolPresent, const RollOverCaption& caption = {});

// Marks the roll-over done in PriorVersionLocation: status "Imported" and the path.
bool SetPriorVersionImported(DBObj& db, const QString& path);
