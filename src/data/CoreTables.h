#pragma once

#include "TableDef.h"

// Descriptions of the small tables the database object builds itself.

// ID: ProgramName, Version, NumberStarts; primary key over ProgramName, Version.
TableDef IDTableDef();
// EIN_Validation: Location, Prefixes; no index. Its rows are reference data.
TableDef EINValidationTableDef();
// SQLErrors: the log of failed statements, in pieces of 100 characters; primary key
// over Entry, PartOf.
TableDef SQLErrorsTableDef();
