#pragma once

#include <QList>

#include "SchemaTable.h"

// The tables of the data file, by family. Each appends its tables, in the order the
// data file creates them.
void AddSupportTables(QList<SchemaTable>& tables);     // bookkeeping and reference data
void AddPeopleTables(QList<SchemaTable>& tables);      // payers, recipients, hand-over tables
void AddEmployeeTables(QList<SchemaTable>& tables);    // W-2, W-2C, W-2G, W-3, W-3C
void Add1099TablesAToI(QList<SchemaTable>& tables);    // 1099-A, B, C, CAP, DIV, G, H, INT
void Add1099TablesLToS(QList<SchemaTable>& tables);    // 1099-LTC, MISC, SA, OID, PATR, Q, R, S
void Add1098And5498Tables(QList<SchemaTable>& tables); // 1098s, 3921, 3922, 5498s, 1096
void AddHealthTables(QList<SchemaTable>& tables);      // 1094-B/C, 1095-B/C and their continuations
void AddPrintTables(QList<SchemaTable>& tables);       // print copies of the returns, transmittal print rows
void AddEfileWorkTables(QList<SchemaTable>& tables);
// The prior-year roll-over's v2014 work tables, and the tables an all-payers roll-over empties.
void AddPriorYearTables(QList<SchemaTable>& tables);   // IRS_<form> and SSA_W2, rebuilt by the e-file screen
