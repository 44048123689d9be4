#include "ImportStagingTables.h"

// The staging tables of the spreadsheet imports of W-2, W-2G and 3922: the workbook's
// columns in sheet order (a text file fills them by position), then the payer's key.
// Amounts are text, wide enough for the clean-up's formatted form of the 15 characters
// a sheet cell gives.

namespace {

constexpr int Amount = 24;

struct Field {
    const char* name;
    int size;
};

const Field fieldsW2[] = {
    {"FIRSTNAME", 50},    {"MIDNAME", 1},       {"LASTNAME", 50},     {"SUFFIX", 3},        {"SSN", 20},
    {"ADDR_LN1", 40},     {"ADDR_LN2", 40},     {"CITY", 40},         {"STATE", 2},         {"ZIP", 10},
    {"CONTROL_NO", 20},   {"BOX1", Amount},     {"BOX2", Amount},     {"BOX3", Amount},     {"BOX4", Amount},
    {"BOX5", Amount},     {"BOX6", Amount},     {"BOX7", Amount},     {"BOX8", Amount},     {"BOX9", Amount},
    {"BOX10", Amount},    {"BOX11", Amount},    {"BOX12A_CODE", 2},   {"BOX12A_YEAR", 2},   {"BOX12A_AMT", Amount},
    {"BOX12B_CODE", 2},   {"BOX12B_YEAR", 2},   {"BOX12B_AMT", Amount}, {"BOX12C_CODE", 2}, {"BOX12C_YEAR", 2},
    {"BOX12C_AMT", Amount}, {"BOX12D_CODE", 2}, {"BOX12D_YEAR", 2},   {"BOX12D_AMT", Amount}, {"STAT_EMPLOYEE", 1},
    {"RETIRE_PLAN", 1},   {"SICKPAY", 1},       {"BOX14_1", 16},      {"BOX14_2", 16},      {"BOX14_3", 16},
    {"BOX14_4", 16},      {"STATE_1", 2},       {"STATE_ID1", 20},    {"STATE_WAGE_1", Amount}, {"STATE_TAX_1", Amount},
    {"LOCAL_WAGE_1", Amount}, {"LOCAL_TAX_1", Amount}, {"LOCAL_NAME1", 7}, {"STATE_2", 2}, {"STATE_ID2", 20},
    {"STATE_WAGE_2", Amount}, {"STATE_TAX_2", Amount}, {"LOCAL_WAGE_2", Amount}, {"LOCAL_TAX_2", Amount},
    {"LOCAL_NAME2", 7},
};

// The winner's name suffix has no sheet column; it follows the sheet's.
const Field fieldsW2G[] = {
    {"FIRSTNAME", 50},  {"MIDNAME", 1},     {"LASTNAME", 50},   {"BOX9", 20},       {"ADDR_LN1", 40},
    {"ADDR_LN2", 40},   {"CITY", 40},       {"STATE", 2},       {"ZIP", 10},        {"PROVINCE", 23},
    {"POSTALCODE", 10}, {"COUNTRYCODE", 2}, {"PHONE", 15},      {"BOX1", Amount},   {"BOX2", 10},
    {"BOX3", 15},       {"BOX4", Amount},   {"BOX5", 15},       {"BOX6", 15},       {"BOX7", Amount},
    {"BOX8", 15},       {"BOX10", 15},      {"BOX11", 15},      {"BOX12", 15},      {"STATE_NAME", 2},
    {"STATE_ID", 15},   {"BOX14", Amount},  {"BOX15", Amount},  {"BOX16", Amount},  {"BOX17", Amount},
    {"BOX18", 14},      {"SUFFIX", 3},
};

const Field fields3922[] = {
    {"FIRSTNAME", 50}, {"MIDNAME", 1},   {"LASTNAME", 50}, {"SUFFIX", 3},     {"NAME2", 50},      {"TIN", 20},
    {"ADDR_LN1", 40},  {"ADDR_LN2", 40}, {"CITY", 40},     {"STATE", 2},      {"ZIP", 10},        {"PHONE", 15},
    {"ACCOUNT_NO", 20}, {"BOX1", 10},    {"BOX2", 10},     {"BOX3", Amount},  {"BOX4", Amount},   {"BOX5", Amount},
    {"BOX6", 8},       {"BOX7", 10},     {"BOX8", Amount},
};

template <std::size_t N>
SchemaTable sheetTable(const char* name, const Field (&fields)[N], const char* tin)
{
    SchemaTable table;
    table.Def.Name = QString::fromLatin1(name);
    table.Kind = TableKind::Staging;
    for (const Field& field : fields)
        table.Def.AppendTextField(QString::fromLatin1(field.name), field.size, false, true);
    table.Def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.TinColumn = QString::fromLatin1(tin);
    table.Def.AppendIndex(IndexDef{QStringLiteral("ixTIN"), {table.TinColumn}, false, false, {}});
    return table;
}

} // namespace

void AddWageImportStagingTables(QList<SchemaTable>& tables)
{
    tables.append(sheetTable("y15W2", fieldsW2, "SSN"));
    tables.append(sheetTable("y15W2G", fieldsW2G, "BOX9"));
    tables.append(sheetTable("y153922", fields3922, "TIN"));
}
