#pragma once

#include <QList>
#include <QString>

#include "SchemaTable.h"

// The staging tables of the 1095-B and 1095-C workbook imports and the sheet layouts
// that fill them. One table per form: its rows are the sheet's columns in order (A,
// B, ...), then the fields no sheet column feeds; the staging table has these fields
// in the same order, then COMPFEDID. The text-file import fills the table by position,
// so a text file's fields follow the sheet's order too.

// How a sheet cell is kept when it is staged.
enum class HealthCellRule {
    Trim,        // blanks cut at both ends, then the first `cut` characters
    Initial,     // upper-cased, blanks of any width cut at both ends: a field of one character
    Amount,      // an amount, kept as every sheet stage keeps one: blanks cut, its commas for the amount kind to read
    NotInSheet,  // no sheet column feeds it: always staged empty
};

struct HealthStagingField {
    QString field;
    int cut = 0;        // characters a sheet cell keeps (0 for NotInSheet)
    HealthCellRule rule = HealthCellRule::Trim;
    int width = 0;      // the staging column's width: the cut, or what the clean-up writes
};

// "y151095B": 113 sheet columns (A to DI), SHOP_ID and the issuer block.
const QList<HealthStagingField>& Staging1095BLayout();
// "y151095C": 147 sheet columns (A to EQ).
const QList<HealthStagingField>& Staging1095CLayout();

// The twelve month words of the health-coverage columns (JAN ... JUNE, JULY ... SEPT ... DEC).
const QList<QString>& HealthMonthWords();

void AddHealthStagingTables(QList<SchemaTable>& tables);
