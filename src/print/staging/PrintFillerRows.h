#pragma once

#include "PrintContext.h"

class DBObj;
struct PrintForm;

// Rows of a print table that stand for no recipient: blank void forms after the last
// return and the blank first slot that moves a single return to the second position of
// a two-up sheet. Each adds one row through DBObj::Execute under the form's label and
// answers whether the statement succeeded.

// The two-way row of the W-2, W-2G, 1099-B, -DIV, -INT, -MISC, -OID, -R and 5498:
// with `secondForm` unticked the void filler row (VOID ' ', account 'ZZZZZZZ', TIN 'QDX',
// names 'ZZZ', ID_CLIENT '99'); ticked or greyed, the blank first-slot row (VOID and
// names ' '; ID_CLIENT '99' on the W-2's, empty (Null) on the others).
bool InsertVoidPrint(DBObj& db, const PrintForm& form, CheckValue secondForm);

// The void filler rows of the other forms: VOID 'X', ACCT_NO 'ZZZZZZZ', TIN 'QDX', the
// three names 'ZZZ', ID_CLIENT '98' or '99'.
bool InsertVoid98Print(DBObj& db, const PrintForm& form);
bool InsertVoid99Print(DBObj& db, const PrintForm& form);
