#pragma once

#include <QString>

#include "ReportChoice.h"

class DBObj;

// The data of the Master Database Report and of the Payer/Recipient Report: the work
// tables behind the payer and recipient listings, and the saved queries the listings
// read. The stored payer and recipient rows are never rewritten: the work tables are
// turned into display form in place, the Payer/Recipient query reads display form.

// TempPayer refilled from COMPANY: the EIN, else the SSN, as Comp_ID; every text in
// display form. False when a statement failed.
bool RebuildTempPayer(DBObj& db);
// MasterPayer over TempPayer, by Comp_ID for "TIN", by Name otherwise.
bool CreateMasterPayerQuery(DBObj& db, const QString& sortText);
// RecipientTemp refilled: pool recipients no payer has, then every recipient with a
// state, then every recipient without one (its foreign address line in Email); every
// text in display form. A recipient whose STATE is Null is in neither.
bool RebuildRecipientTemp(DBObj& db);
// MasterPayee over RecipientTemp in the order of the sort option; no order for any other.
bool CreateMasterPayeeQuery(DBObj& db, const QString& sortText);

// The statement of Sys_Info: one row per recipient with its payer's name and address
// block, in display form, narrowed to the chosen payer, in the sort option's order.
QString SysInfoStatement(const ReportChoice& choice);
// Drops and saves Sys_Info for the choice. False when it could not be saved.
bool CreateSysInfoQuery(DBObj& db, const ReportChoice& choice);
// Whether the table has a row; false when it cannot be read.
bool TableHasRows(DBObj& db, const QString& table);
