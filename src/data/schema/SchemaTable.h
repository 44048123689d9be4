#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "TableDef.h"

// What a table of the data file is for.
enum class TableKind {
    Support,       // program bookkeeping: SQLErrors, ID, LogFile, EfileAccount, ...
    Reference,     // reference data the program reads: States, SSA_Country, EIN_Validation, ...
    Payer,         // COMPANY and the payer's own side tables
    Recipient,     // PERSON, the recipient pool and their side tables
    Return,        // one row per return of a form type: [1099MISC], [W2], ...
    Continuation,  // more lines of a return: [1095B2], [1095C2]
    Transmittal,   // summary forms: [W3], [W3C], [1096], [1094B], [1094C]
    Work,          // rebuilt when needed: TempInfo, TempW3, Temp1096, ...
    Print,         // print staging copies: PrintW2, Print1095B2, ...
    Staging,       // import staging: y15W2C, ...
};

// The procedures that walk many tables at once. Each touches exactly the tables that
// carry its flag.
enum class TableUse : unsigned {
    PayerDelete = 1u << 0,            // rows removed with their payer
    PayerPropagation = 1u << 1,       // payer name, TIN, address and contact copied in
    RecipientDelete = 1u << 2,        // rows removed with their recipient
    RecipientPropagation = 1u << 3,   // recipient TIN, names and address copied in
    SsnPayerPurge = 1u << 4,          // removed when the payer's TIN becomes an SSN
    PayerTaxData = 1u << 5,           // the payer's returns, return lines and transmittals: removed
                                      // when a recipient list replaces the payer's recipients
    DemoClear = 1u << 6,              // emptied when a testing data file replaces the data
    DemoCopy = 1u << 7,               // copied whole from the testing data file
};
Q_DECLARE_FLAGS(TableUses, TableUse)
Q_DECLARE_OPERATORS_FOR_FLAGS(TableUses)

// One table of the data file: its layout and the facts the procedures that walk many
// tables need of it.
struct SchemaTable {
    TableDef Def;
    TableKind Kind = TableKind::Support;
    QString FormKey;              // the form type whose table this is ("1099MISC"), or empty
    QString PayerKeyColumn;       // COMPFEDID, COMPANYID, ...; empty when none
    QString RecipientKeyColumn;   // PERSID, ...; empty when none
    QString ReturnKeyColumn;      // ID_CLIENT; empty when none
    QString TinColumn;            // the recipient's TIN: R_SSN, SSN, ...; empty when none
    QString PayerPrefix;          // prefix of the payer's copied columns: "P_", "E_", ...
    QString RecipientPrefix;      // prefix of the recipient's copied columns: "R_", ...
    TableUses Uses;
    // Emptied when every payer is replaced by the prior year's (the payers, recipients,
    // returns and the tables that hang on them).
    bool ClearedByRollOver = false;
    // Rows every new data file holds, values in the order of SeedColumns.
    QStringList SeedColumns;
    QList<QVariantList> SeedRows;

    const QString& name() const { return Def.Name; }
};

// A return or continuation table keyed by payer (COMPFEDID), recipient (PERSID) and
// return number (ID_CLIENT), with the recipient's TIN in tinColumn. The key and TIN
// indexes are added by AddKeyIndexes once the columns are in.
SchemaTable ReturnTable(const QString& name, const QString& formKey, TableKind kind = TableKind::Return,
                        const QString& tinColumn = QStringLiteral("R_SSN"));
// Adds a non-unique index on each key column, the TIN column the table names and VOID
// when it has one, so a save or a look-up by key costs the same with 100 returns or 100,000.
void AddKeyIndexes(SchemaTable& table);
// The payer's name and address lines under the table's payer prefix (NAME, NAME2,
// ADDRLN1, ADDRLN2), which AddKeyIndexes indexes exactly after the payer key; empty
// when the table lacks one of them.
QStringList PayerCopyIndexColumns(const SchemaTable& table);
