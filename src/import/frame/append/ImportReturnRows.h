#pragma once

class ImportAppendRun;

// One finished return per staged row of the payer, in the order the rows were staged:
// its columns as the form's return columns take them (ReturnColumn), its status columns,
// the key of the recipient its TIN and names find (the lowest key; else the recipient of
// its TIN and of the name list its names give; a recipient that is its TIN alone by its
// TIN), and the number after that recipient's highest. A failure is ImportFailure.
void ImportWriteReturns(ImportAppendRun& c);
