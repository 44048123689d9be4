#pragma once

class ImportAppendRun;

// The new recipients of the import, keyed one after another from the payer's highest key
// in TIN order (in the order of their rows where the form says so), each written with its name list, its address lines, its TIN kind, the
// form's flag and its country: one staged without a country (or coded "US") in the
// United States, as the start-up would store it; another code with an empty name, which
// the country step fills in. A recipient that is its TIN alone is one per staged TIN the
// payer has none of (ImportRecipientsByTin.h); any other is one per person (ImportPeople:
// as the returns will find their recipients) the payer has no recipient of, written from
// the first staged row of that person, with that row's address lines. A person of
// the TIN applied for is one per key (ImportAppliedForKey) the payer has no recipient
// of, written from the first staged row of its key. Learns the payer's last recipient before the import, whether it had any,
// and whether two new ones share a TIN. A failure is ImportFailure "Save to PERSON table".
void ImportAddRecipients(ImportAppendRun& c);
