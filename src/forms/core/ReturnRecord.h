#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "ReturnForm.h"

class DBObj;
struct ReturnValues;

// The record side of saving a return, shared by every form with recipients: the
// first-return insert, the create with the next record number, the new recipient row,
// the full update with its flags, void purge, state-line blanking, account-number row
// and e-file log row. Each save is one transaction: all of it is stored or none, and a
// failed statement makes the save answer false.

// What the update reads of the navigator and of the screen beyond the boxes.
struct UpdateContext {
    std::optional<qint64> NavigatorPayerKey;  // the navigator's txtCompID
    // Entries of the transaction list as last refilled; the save counts the recipient's
    // listed returns itself and does not read it.
    qsizetype TransactionLines = 0;
    QString FormYear = QStringLiteral("2015"); // lblFormYear: the e-file log's Pay_Year
    // Rebuilds the payer's 1096 summary of the form type; run when the void mark is "X".
    // False when it failed. Empty: nothing is rebuilt.
    std::function<bool(DBObj&, std::optional<qint64> payerKey, const QString& formKey)> Rebuild1096;
    // Copies the payer and recipient into the payer's other return rows (the form's
    // propagation). False when it failed. Empty: nothing is copied.
    std::function<bool(DBObj&, const ReturnValues&)> Propagate;
};

// The context of a save of the form: its summary rebuild (showing what it writes in
// `status`) and the copies of the payer and recipient into the other return tables.
UpdateContext ReturnContext(const ReturnForm& form, std::optional<qint64> navigatorPayerKey,
                            qsizetype transactionLines = 0, const std::function<void(const QString&)>& status = {});

// The finished test of the form (its FinishedRule).
bool ReturnIsFinished(const ReturnForm& form, const ReturnValues& values);

// Insert: record number "1" into values.IdClient; inserts the row when the table has
// none for the remembered TIN, PERSID, "1" and payer; when PERSID is 0, deletes every
// row of the table whose PERSID is 0. False when a key is not a number or a statement
// failed (nothing stored).
bool InsertFirstReturn(DBObj& db, const ReturnForm& form, ReturnValues& values);

// Create: the next record number of the recipient into values.IdClient, then the new
// row. False when no number could be worked out or the insert failed.
bool CreateReturn(DBObj& db, const ReturnForm& form, ReturnValues& values);

// The next PERSID of the payer: the highest PERSON.PERSID plus 1, "1" for none.
// None when the query fails.
std::optional<QString> NextPersId(DBObj& db, qint64 companyId);

// The recipient's list text (PERSON.NameList) in the layout: the TIN, its blanks, then
// the second name or "last, first middle"; trimmed. Names already in their stored form.
QString RecipientNameList(const QString& tin, const QString& lastName, const QString& firstName,
                          const QString& middle, const QString& name2,
                          NameListLayout layout = NameListLayout::ByTinKind);

// The new recipient's PERSON row from the screen's recipient boxes (InsertEmp), its country
// the United States.
bool InsertRecipient(DBObj& db, const ReturnForm& form, const ReturnValues& values);

// The full write of the return (the update member's record side), after the form's
// BeforeUpdate inside the same transaction. True when every statement ran; false
// (nothing stored) when a key is not a number, no payer is chosen in the navigator, a
// box the form's update requires is empty, a statement failed, or the main statement
// found no row to write (the return on the screen is not the stored one). A form with a
// RemovedWhenEmptyBox loses the saved row again, after its finished flags, when that
// box is empty. `mainStatementRan` (optional) is set once
// the main statement has run, whatever became of the save afterwards.
bool UpdateReturn(DBObj& db, const ReturnForm& form, const ReturnValues& values, const UpdateContext& context,
                  bool* mainStatementRan = nullptr);

// The save of a new return: when `addRecipient`, a new PERSID into values.PersId and the
// PERSON row; then the city line copied from the recipient pool, the return created,
// the remembered TIN set, the update, the city line parsed into PERSON and the pool row
// deleted (with NewRecipientAddress::LinesThenPool the street lines and the city line
// go into PERSON before the pool's copy instead). One transaction; values hold the new keys afterwards, also when it failed.
bool SaveNewReturn(DBObj& db, const ReturnForm& form, ReturnValues& values, const UpdateContext& context,
                   bool addRecipient, bool* mainStatementRan = nullptr);

// Deletes every row of the table whose VOID is 'X', of every payer.
bool PurgeVoidReturns(DBObj& db, const ReturnForm& form);

// The account-number row of ControlID for the return on a screen: deleted, then written
// again, with the account box's text in the form the return's save stores it, when that
// is not blank. False without the return's keys.
bool RecordControlID(DBObj& db, const ReturnForm& form, const ReturnValues& values);

// The payer's EFileLog row of the form type, deleted and written afresh ('OO' and the
// agency's name); a form that is not e-filed keeps no row, and nothing is written.
bool RenewEFileLog(DBObj& db, const QString& formKey, EfileAgency agency, qint64 companyId,
                   const QString& payerName, const QString& payYear);

// The transaction list: the form's prefix ("Transaction:  ") + ID_CLIENT for each return of the recipient
// at the payer, in text order of ID_CLIENT; rows whose transaction column is Null
// are skipped. Empty
// without a payer key; none when the query failed.
std::optional<QStringList> TransactionLines(DBObj& db, const ReturnForm& form, const QString& tin,
                                            const QString& persId, std::optional<qint64> payerKey);

// The recipient's city, state and ZIP in PERSON from the recipient pool row of the TIN
// (by the pool row's address type: USA, Other, CANADA). Only the recipient's row of
// that payer is written.
bool CopyRecipientCSZ(DBObj& db, qint64 companyId, qint64 persId, const QString& tin);
// The recipient's city line split into PERSON's City, State and Zip; nothing for an
// empty line. Only the recipient's row of that payer is written.
bool UpdatePersonCSZ(DBObj& db, qint64 companyId, qint64 persId, const QString& tin, const QString& cityLine);

// The recipient's two street lines and its city line split into PERSON's City, State and
// Zip; nothing for an empty city line. Only the recipient's row of that payer is written.
bool UpdatePersonAddress(DBObj& db, qint64 companyId, qint64 persId, const QString& tin, const QString& address1,
                         const QString& address2, const QString& cityLine);

// The parts UpdatePersonCSZ stores, as the shared tokeniser cuts the line: the city
// before the first ", " (the whole line, trimmed, when it has none), the state the first
// word of the rest up to a second ", ", the ZIP what follows the state and one more
// character, trimmed (the state emptied when there is no ZIP); leading blanks dropped.
struct CityStateZip {
    QString City;
    QString State;
    QString Zip;
};
CityStateZip SplitCityLine(const QString& cityLine);
