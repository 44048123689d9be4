#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class DBObj;
class Prompter;

// The 1094-B and 1094-C transmittals' work rows and kept rows. A payer keeps one [1094B]
// row and up to two [1094C] rows (CORRECTED empty and "X"), each rebuilt from the payer's
// COMPANY row and the count of its finished first returns. Every rebuild and load is one
// unit of work: false, with nothing changed, when a statement fails. Without a payer they
// only empty their work table (the 1094-B's also gives every e-mail without value text)
// and answer false.

// Which of the payer's 1094-C rows a procedure works on.
enum class Transmittal1094C {
    Uncorrected,   // CORRECTED empty: the payer's uncorrected 1095-C returns
    Corrected,     // CORRECTED "X": its corrected ones
};
// The CORRECTED value of the row ("" or "X").
QString CorrectedMark(Transmittal1094C kind);

// Build1094C / Build1094CCorrected: counts the payer's finished first 1095-C returns
// (FINISHED -1, ID_CLIENT '1', CORRECTED '' or 'X'; a CORRECTED without value counts for
// neither) and keeps the payer's [1094C] row of that kind in step: created with the
// first counted return, its payer block, contact, TOTAL1095C, BOX20 and CORRECTED (for
// the corrected row also BOX19 and BOX21_NO "X", BOX21_YES empty) refreshed afterwards,
// deleted when none is counted. The name joins NAME and NAME2, the street ADDRESS1 and
// ADDRESS2, with one blank; a payer outside the UNITED STATES (any letter case; an empty
// country counts as foreign) gets its province as P_STATE and "country postal code" as
// P_POSTALCODE. `status` shows "Create 1094-C info" or "Update 1094-C info" while it
// writes, and the empty text at the end. Temp1094C is empty afterwards.
bool Build1094C(DBObj& db, std::optional<qint64> payerKey,
                const std::function<void(const QString&)>& status = {});
bool Build1094CCorrected(DBObj& db, std::optional<qint64> payerKey,
                         const std::function<void(const QString&)>& status = {});

// The single statements of the rebuilds on the payer's kept row of that kind, each a
// part of the rebuild's unit of work: Delete removes the row, Insert copies the payer's
// work row into the kept table, Update..._FromTemp takes the payer block and counts from
// the work row (the columns the screen saved stay). False when the statement failed.
bool Delete1094C(DBObj& db, qint64 payerKey);
bool Delete1094CCorrected(DBObj& db, qint64 payerKey);
bool Insert1094C(DBObj& db, qint64 payerKey);
bool Insert1094CCorrected(DBObj& db, qint64 payerKey);
bool Update1094C_FromTemp(DBObj& db, qint64 payerKey);
bool Update1094CCorrected_FromTemp(DBObj& db, qint64 payerKey);

// Load1094C / Load1094CCorrected: copies the payer's stored row of that kind into
// Temp1094C (a CORRECTED and government city, state and postal code without value become
// empty text). None stored: Temp1094C stays empty and "No 1094-C information for this
// employer." is shown (title "1094-C"). True when Temp1094C holds the payer's row; the
// caller then binds the screen, or clears it (keeping the corrected mark for the
// corrected row) and empties the navigator's finished list.
bool Load1094C(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);
bool Load1094CCorrected(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);

// Build1094B: counts the payer's finished first 1095-B returns, corrected or not, and
// keeps its [1094B] row in step as Build1094C does (TOTCOUNT the count; the name and
// street keep their two lines and nothing is folded; FEDERALID and TITLE kept on a
// refresh). Every payer's EMAIL without value becomes empty text first. `status` shows
// "Create 1094-B info" or "Update 1094-B info".
bool Build1094B(DBObj& db, std::optional<qint64> payerKey,
                const std::function<void(const QString&)>& status = {});
// Its single statements, as the 1094-C's above.
bool Delete1094B(DBObj& db, qint64 payerKey);
bool Insert1094B(DBObj& db, qint64 payerKey);
bool Update1094B_FromTemp(DBObj& db, qint64 payerKey);

// Load1094B: rebuilds Temp1094B from the payer for the 1094-B screen. When the payer
// counts no finished 1095-B: the stored [1094B] row is deleted, "No 1094-B information
// for this filer." is shown (title "1094-B") and the caller lets the payer go. True when
// Temp1094B holds the payer's row.
bool Load1094B(DBObj& db, Prompter& prompter, std::optional<qint64> payerKey);

// One line of the 1094-C's finished list and the recipient it stands for.
struct Finished1095CLine {
    QString text;
    QString visible;   // the line without its key, as the list shows it
    QString tin;
    qint64 persId = 0;
};

// List1094CReturns: the navigator's finished list while the 1094-C shows, after the
// hand-over table RecipientTemp is emptied (the transmittal has no recipient): one line per
// recipient of the payer (PERSON.[1095C] true) with a first 1095-C return (ID_CLIENT '1')
// of the kind, ordered by the recipient's 1095-C account number (ControlID, CLIENTID
// '1'; none first), then by TIN. Line: two blanks, TIN, " :  ", last name, ", ", first
// name (both in display form), four tabs and PERSID; PERSID is also the line's key.
// PERSON is only read. None, with RecipientTemp as it was, when a statement fails or no
// payer is given.
std::optional<std::vector<Finished1095CLine>> List1094CReturns(DBObj& db, std::optional<qint64> payerKey,
                                                              Transmittal1094C kind);
// List1094BReturns: the same for the 1094-B, over the payer's first 1095-B returns
// (PERSON.[1095B] true), corrected or not, by the 1095-B account number.
std::optional<std::vector<Finished1095CLine>> List1094BReturns(DBObj& db, std::optional<qint64> payerKey);

// The print quote passes around a 1094 print job: the staged copy (TempPrint1094B,
// TempPrint1094C) of the payer's transmittal turned into display form before the
// reports and back after them; the stored rows are never touched. 1094-B: P_NAME,
// P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CITY, P_POSTALCODE, P_CONTACT. 1094-C: P_NAME,
// P_ADDRLN1, P_CITY, P_POSTALCODE, P_CONTACT, GOV_NAME, GOV_ADDR, GOV_CITY,
// GOV_POSTALCODE, GOV_CONTACT. False when the statement failed.
bool UnquotePrint1094B(DBObj& db);
bool QuotePrint1094B(DBObj& db);
bool UnquotePrint1094C(DBObj& db);
bool QuotePrint1094C(DBObj& db);
