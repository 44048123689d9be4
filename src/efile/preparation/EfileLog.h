#pragma once

class DBObj;

// The register of which payers have returns to e-file per form type (EfileLog).

// Fills an empty register once from the transmittal tables: a "W2" row (agency "SSA")
// for every W-3 row and an "IRS" row for every 1096 row marked for 1098, 1098-T,
// 1099-B, -C, -DIV, -INT, -MISC, -R or -S, each for 2015 with file indicator "OO" and
// not filed. A register that holds any row is left alone, and so is one the fill
// cannot complete: the rows go in as one unit (label "Create EFileLog Record"), so a
// failed insert leaves the register empty for the next run to try again. A register
// table the file lacks is created first. Source rows without a payer key are passed
// over. True when the register holds its rows afterwards (or held some before).
bool FillEfileLog(DBObj& db);
