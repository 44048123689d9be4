#pragma once

#include "PrintContext.h"

class DBObj;

// The print staging's procedures under the names the print jobs call them by: one
// staging step a form type, its void-row steps. Each is the shared staging of
// PrintStaging and PrintFillerRows for its own form type, with their results.

// StagePrint<form>: one line of the print list of context's payer into the form's print
// table (context.formKey is not read): a finished return copied and dressed, or the pseudo
// key "98" or "99" turned into the void or totals rows the options ask for.
bool StagePrintW2(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrintW2C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrintW2G(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099A(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099B(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099C(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099CAP(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099DIV(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099G(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099INT(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099LTC(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099MISC(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099MSA(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099OID(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099PATR(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099Q(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099R(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1099S(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1098(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1098E(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint1098T(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint3921(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint3922(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint5498(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint5498ESA(DBObj& db, const PrintContext& context, const PrintReturnKey& key);
bool StagePrint5498MSA(DBObj& db, const PrintContext& context, const PrintReturnKey& key);

// InsertVoidPrint<form>: with `secondForm` unticked the two-way void filler row, otherwise
// the blank first-slot row.
bool InsertVoidPrintW2(DBObj& db, CheckValue secondForm);
bool InsertVoidPrintW2G(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint1099B(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint1099DIV(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint1099INT(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint1099MISC(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint1099OID(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint1099R(DBObj& db, CheckValue secondForm);
bool InsertVoidPrint5498(DBObj& db, CheckValue secondForm);

// InsertVoid98Print<form>, InsertVoid99Print<form>: the void filler row with record number
// "98" or "99".
bool InsertVoid98Print1099A(DBObj& db);
bool InsertVoid99Print1099A(DBObj& db);
bool InsertVoid98Print1099C(DBObj& db);
bool InsertVoid99Print1099C(DBObj& db);
bool InsertVoid98Print1099CAP(DBObj& db);
bool InsertVoid99Print1099CAP(DBObj& db);
bool InsertVoid98Print1099G(DBObj& db);
bool InsertVoid99Print1099G(DBObj& db);
bool InsertVoid98Print1099LTC(DBObj& db);
bool InsertVoid99Print1099LTC(DBObj& db);
bool InsertVoid98Print1099MSA(DBObj& db);
bool InsertVoid99Print1099MSA(DBObj& db);
bool InsertVoid98Print1099PATR(DBObj& db);
bool InsertVoid99Print1099PATR(DBObj& db);
bool InsertVoid98Print1099Q(DBObj& db);
bool InsertVoid99Print1099Q(DBObj& db);
bool InsertVoid98Print1099S(DBObj& db);
bool InsertVoid99Print1099S(DBObj& db);
bool InsertVoid98Print1098(DBObj& db);
bool InsertVoid99Print1098(DBObj& db);
bool InsertVoid98Print1098E(DBObj& db);
bool InsertVoid99Print1098E(DBObj& db);
bool InsertVoid98Print1098T(DBObj& db);
bool InsertVoid99Print1098T(DBObj& db);
bool InsertVoid98Print3921(DBObj& db);
bool InsertVoid99Print3921(DBObj& db);
bool InsertVoid98Print3922(DBObj& db);
bool InsertVoid99Print3922(DBObj& db);
bool InsertVoid98Print5498ESA(DBObj& db);
bool InsertVoid99Print5498ESA(DBObj& db);
bool InsertVoid98Print5498MSA(DBObj& db);
bool InsertVoid99Print5498MSA(DBObj& db);
