#pragma once

#include <QList>
#include <QString>

#include <map>
#include <memory>

#include "PrintContext.h"
#include "PrintCopy.h"
#include "PrintForms.h"

class DBObj;

// Copies the chosen finished returns of a form type into its print table and dresses
// the copies for printing: masked recipient TINs, empty state lines, real apostrophes
// in the 1099-MISC names, and the filler and totals rows the print screen asks for.
// Stored returns are never changed. Each call is one transaction: false (and nothing
// kept) when a statement failed, which the database object has logged under its label.
// Throws DbError when no data file is open.
class PrintStaging {
public:
    explicit PrintStaging(DBObj& db);

    // A whole print job of context.formKey: empties the print table, adds the blank
    // first slot for a single return on a two-up sheet, stages the chosen returns and
    // then the pseudo lines "98" and "99" when void forms or the totals form are wanted.
    bool stageJob(const PrintContext& context);
    // Copies the chosen finished returns of the payer (W-2: YEAR 'X'; W-2C: all), one row
    // per line of context.returns in that order (a return listed twice is copied twice),
    // with their state lines cleaned and TINs masked; the rows already in the print
    // table are cleaned and masked as well.
    bool stageReturns(const PrintContext& context);
    // The same into a print table that holds only rows this staging dressed (a job of a
    // print command, which starts from an empty table): the rows there are left alone.
    bool appendReturns(const PrintContext& context);
    // The pseudo line "98" or "99": the void rows or the totals row that the options ask
    // for; for a form without that pseudo key, a line staged like any other key.
    bool stagePseudoLine(const PrintContext& context, const QString& idClient);
    // One line of the print list, as the print jobs hand it over: a pseudo key of the form
    // as stagePseudoLine stages it, any other key as stageReturns stages that return.
    bool stagePrintLine(const PrintContext& context, const PrintReturnKey& key);
    // Writes the masked TIN of every row of the form's print table.
    bool maskPrintTable(const PrintForm& form);
    // Empties the form's print table, under the label the print commands give that point.
    bool emptyPrintTable(const PrintForm& form, PrintTableClearing point = PrintTableClearing::PreviewStart);

private:
    // How a step dresses rows: those already in the print table as well (a caller's
    // table may hold anything) or only its own copies (inside a job, whose earlier steps
    // left every row dressed); and whether the copies' amounts are printed already
    // (the job ends with the totals form, which prints every amount).
    struct Dressing {
        bool wholeTable = true;
        bool printAmounts = false;
    };
    bool stageCopies(const PrintForm& form, const PrintContext& context, Dressing dressing);
    bool stageLine(const PrintContext& context, const QString& idClient, Dressing dressing);
    bool cleanStateLines(const PrintForm& form);
    // The dressed copy of the form's rows into its print table, read and dressed once
    // for the life of this staging: a print command stages thousands of jobs of one form.
    PrintCopy& dressedCopy(const PrintForm& form, bool printAmounts);

    DBObj& m_db;
    std::map<QString, std::unique_ptr<PrintCopy>> m_copies;
};

// Empties the 31 print tables of the form types, each under its own label; the
// transmittal print rows are left alone. False when a statement failed; the others
// still run.
bool ClearPrintTables(DBObj& db);

// Turns every double quote of the form's quoted columns (its payer and recipient name
// and address columns, and its further quoted text columns) of the staged copies into an
// apostrophe (a Null becomes the empty text); QuotePrint turns them back. The other
// columns keep their text; a form that lists no quoted columns is left alone.
//
// A print job runs these passes for every form, as the staging's own steps: each copy
// of a return is written into the print table already turned (the same conversion,
// made in the copy's statement) and rows the table held before are turned with
// UnquotePrint. The stored returns are never turned, so a job has nothing to turn back
// and QuotePrint serves only a print table that is to keep its rows in stored form. The
// per-form names below (UnquotePrint1099R, QuotePrint1099R, ...) are these shared passes
// for one form each; the jobs reach them through the form's row of PrintForms, not by
// these names.
bool UnquotePrint(DBObj& db, const PrintForm& form);
bool QuotePrint(DBObj& db, const PrintForm& form);
// The 1099-MISC's passes: its ten name and address columns and every other free-text
// column of its print copy that its screen stores in the stored form of text (not the
// account number, which the screen keeps as typed).
bool UnquotePrint1099MISC(DBObj& db);
bool QuotePrint1099MISC(DBObj& db);
// The same passes of the 1099-DIV, 1099-INT, 1099-OID, 1099-PATR and 1098, each over the
// quoted columns of its own print table.
bool UnquotePrint1099DIV(DBObj& db);
bool QuotePrint1099DIV(DBObj& db);
bool UnquotePrint1099INT(DBObj& db);
bool QuotePrint1099INT(DBObj& db);
bool UnquotePrint1099OID(DBObj& db);
bool QuotePrint1099OID(DBObj& db);
bool UnquotePrint1099PATR(DBObj& db);
bool QuotePrint1099PATR(DBObj& db);
bool UnquotePrint1098(DBObj& db);
bool QuotePrint1098(DBObj& db);
// And those of the 1099-CAP, 1099-SA, 1099-Q, 1098-E and 1098-T.
bool UnquotePrint1099CAP(DBObj& db);
bool QuotePrint1099CAP(DBObj& db);
bool UnquotePrint1099MSA(DBObj& db);
bool QuotePrint1099MSA(DBObj& db);
bool UnquotePrint1099Q(DBObj& db);
bool QuotePrint1099Q(DBObj& db);
bool UnquotePrint1098E(DBObj& db);
bool QuotePrint1098E(DBObj& db);
bool UnquotePrint1098T(DBObj& db);
bool QuotePrint1098T(DBObj& db);
// And those of the 1099-B, 1099-A, 1099-G, 1099-LTC, 1099-S, 5498, 5498-ESA and 3921.
bool UnquotePrint1099B(DBObj& db);
bool QuotePrint1099B(DBObj& db);
bool UnquotePrint1099A(DBObj& db);
bool QuotePrint1099A(DBObj& db);
bool UnquotePrint1099G(DBObj& db);
bool QuotePrint1099G(DBObj& db);
bool UnquotePrint1099LTC(DBObj& db);
bool QuotePrint1099LTC(DBObj& db);
bool UnquotePrint1099S(DBObj& db);
bool QuotePrint1099S(DBObj& db);
bool UnquotePrint5498(DBObj& db);
bool QuotePrint5498(DBObj& db);
bool UnquotePrint5498ESA(DBObj& db);
bool QuotePrint5498ESA(DBObj& db);
bool UnquotePrint3921(DBObj& db);
bool QuotePrint3921(DBObj& db);
// The W-2G's passes over its payer and winner names and addresses, and the W-2C's over
// its employer and employee names and addresses.
bool UnquotePrintW2G(DBObj& db);
bool QuotePrintW2G(DBObj& db);
bool UnquotePrintW2C(DBObj& db);
bool QuotePrintW2C(DBObj& db);
// And those of the 1099-R, 1099-C, 5498-SA, 3922 and W-2.
bool UnquotePrint1099R(DBObj& db);
bool QuotePrint1099R(DBObj& db);
bool UnquotePrint1099C(DBObj& db);
bool QuotePrint1099C(DBObj& db);
bool UnquotePrint5498MSA(DBObj& db);
bool QuotePrint5498MSA(DBObj& db);
bool UnquotePrint3922(DBObj& db);
bool QuotePrint3922(DBObj& db);
bool UnquotePrintW2(DBObj& db);
bool QuotePrintW2(DBObj& db);
