#pragma once

class ImportAppendRun;

// The staged names and address lines as recipients keep them: the names, the address
// lines and the city with apostrophes as double quotes, the special characters out (where
// the form strips them) and trimmed; the suffix likewise without the quotes; the state in
// capitals; a ZIP of four digits with its leading zero. Only the rows the rules change are
// written again. A failure is ImportFailure.
void ImportCleanStagedRecipients(ImportAppendRun& c);
