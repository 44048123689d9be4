#pragma once

#include "PrintContext.h"

class DBObj;

// The printed flag of returns, which moves them between the print screen's lists of
// returns not yet printed and printed ones.

// Sets Printed on exactly the returns a print job of the context stages: the chosen
// payer's finished returns with the chosen keys (W-2: YEAR 'X'; W-2C: any). One
// statement per group of keys under "SetPrinted <form>" ("SetPrinted 99MISC"); all or
// nothing. False for a form type without printed flags or a failed statement.
bool SetPrinted(DBObj& db, const PrintContext& context);

// Clears Printed on the chosen payer's returns with the chosen keys, whatever their
// state, under "ResetPrinted <form>". The 1099-H has no printed flag: nothing runs
// and the answer is true.
bool ResetPrinted(DBObj& db, const PrintContext& context);
