#include "ImportStagingTables.h"

namespace {

// Amounts are text, wide enough for the clean-up's formatted form of the 15 characters
// a sheet cell gives; a column a check marks holds the longest code it writes.
constexpr int Amount = 24;

struct Field {
    const char* name;
    int size;
};

// The recipient columns every one of these sheets begins with.
const Field recipientFields[] = {
    {"FIRSTNAME", 50}, {"MIDNAME", 1},      {"LASTNAME", 50},   {"SUFFIX", 3},       {"NAME2", 50},
    {"TIN", 20},       {"ADDR_LN1", 40},    {"ADDR_LN2", 40},   {"CITY", 40},        {"STATE", 2},
    {"ZIP", 10},       {"PROVINCE", 23},    {"POSTALCODE", 10}, {"COUNTRYCODE", 2},  {"PHONE", 15},
    {"ACCOUNT_NO", 20},
};

bool isForeign(const char* name)
{
    return qstrcmp(name, "PROVINCE") == 0 || qstrcmp(name, "POSTALCODE") == 0 || qstrcmp(name, "COUNTRYCODE") == 0;
}

template <std::size_t N>
SchemaTable stagingTable(const char* name, const Field (&own)[N], bool withName2 = true, bool withForeign = true)
{
    SchemaTable table;
    table.Def.Name = QString::fromLatin1(name);
    table.Kind = TableKind::Staging;
    TableDef& def = table.Def;
    for (const Field& field : recipientFields) {
        if (!withName2 && qstrcmp(field.name, "NAME2") == 0)
            continue;
        if (!withForeign && isForeign(field.name))
            continue;
        def.AppendTextField(QString::fromLatin1(field.name), field.size, false, true);
    }
    for (const Field& field : own)
        def.AppendTextField(QString::fromLatin1(field.name), field.size, false, true);
    // A sheet without a second name line still stages one, always empty, after its own
    // columns: the recipient steps read every staging table alike.
    if (!withName2)
        def.AppendTextField(QStringLiteral("NAME2"), 50, false, true);
    // So are the foreign address columns of a sheet without them.
    if (!withForeign) {
        for (const Field& field : recipientFields) {
            if (isForeign(field.name))
                def.AppendTextField(QString::fromLatin1(field.name), field.size, false, true);
        }
    }
    def.AppendLongField(QStringLiteral("COMPFEDID"), false);
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    table.TinColumn = QStringLiteral("TIN");
    def.AppendIndex(IndexDef{QStringLiteral("ixTIN"), {QStringLiteral("TIN")}, false, false, {}});
    return table;
}

const Field fields1099C[] = {
    {"BOX1", 10}, {"BOX2", Amount}, {"BOX3", Amount}, {"BOX4_1", 39}, {"BOX4_2", 39},
    {"YESCHK", 1}, {"BOX6", 1},     {"BOX7", Amount}, {"NOCHK", 1},
};

const Field fields1099CAP[] = {
    {"BOX1", 14}, {"BOX2", Amount}, {"BOX3", Amount}, {"BOX4", 10}, {"BOX5_1", 40}, {"BOX5_2", 40}, {"CHKBOX", 1},
};

const Field fields1099G[] = {
    {"BOX1", Amount},    {"BOX2", Amount},     {"BOX3", 10},        {"BOX4", Amount},     {"BOX5", Amount},
    {"BOX6", Amount},    {"BOX7", Amount},     {"BOX8", 1},         {"BOX9", Amount},     {"BOX10A_1", 2},
    {"BOX10B_1", 20},    {"BOX11_1", Amount},  {"BOX10A_2", 2},     {"BOX10B_2", 20},     {"BOX11_2", Amount},
};

const Field fields1099LTC[] = {
    {"BOX1", Amount},          {"BOX2", Amount},         {"BOX3_PERDIEM", 1},    {"BOX3_REIMBURS", 1},
    {"BOX4", 1},               {"BOX5_CHRONICALLY", 1},  {"BOX5_TERMINALLY", 1}, {"INSURED_NUM", 11},
    {"INSURED_NAME1", 50},     {"INSURED_NAME2", 50},    {"INSURED_ADDRESS", 40}, {"INSURED_CITYSTATE", 50},
    {"DATE_CERTIFIED", 10},
};

// The 1099-B columns a check marks hold its longest mark.
const Field fields1099B[] = {
    {"TIN_2", 1},      {"CUSIP", 15},     {"FORM8949", 1},   {"BOX1A", 39},     {"BOX1B", 10},     {"BOX1C", 10},
    {"BOX1D", Amount}, {"BOX1E", Amount}, {"BOX1F", 8},      {"BOX1G", Amount}, {"BOX2_1", 1},     {"BOX2_2", 1},
    {"BOX3", 1},       {"BOX4", Amount},  {"BOX5", 1},       {"BOX6_1", 1},     {"BOX6_2", 1},     {"BOX7", 1},
    {"BOX8", Amount},  {"BOX9", Amount},  {"BOX10", Amount}, {"BOX11", Amount}, {"BOX13", Amount}, {"BOX14_1", 2},
    {"BOX15_1", 15},   {"BOX16_1", Amount}, {"BOX14_2", 2},  {"BOX15_2", 15},   {"BOX16_2", Amount},
};

const Field fields1099R[] = {
    {"BOX1", Amount},          {"BOX2A", Amount},        {"BOX2B_NOT_DETERMINED", 1}, {"BOX2B_TOTAL_DISTRIBUTION", 1},
    {"BOX3", Amount},          {"BOX4", Amount},         {"BOX5", Amount},            {"BOX6", Amount},
    {"BOX7_DIST_CODE", 2},     {"BOX7_IRA_SEP_SIMPLE", 1}, {"BOX8", Amount},          {"BOX8_PERCENT", 2},
    {"BOX9A", 3},              {"BOX9B", Amount},        {"BOX10", Amount},           {"BOX11", 4},
    {"BOX12_1", Amount},       {"STATE1", 2},            {"STATE_ID1", 15},           {"BOX12_2", Amount},
    {"STATE2", 2},             {"STATE_ID2", 15},        {"BOX14_1", Amount},         {"BOX15_1", Amount},
    {"BOX16_1", 15},           {"BOX17_1", Amount},      {"BOX14_2", Amount},         {"BOX15_2", Amount},
    {"BOX16_2", 15},           {"BOX17_2", Amount},
};

const Field fields1099A[] = {
    {"BOX1", 10},   {"BOX2", Amount}, {"BOX4", Amount}, {"BOX5_YES", 1},
    {"BOX6_1", 40}, {"BOX6_2", 40},   {"BOX6_3", 40},   {"BOX5_NO", 1},
};

const Field fields1099OID[] = {
    {"FATCA", 1},       {"TIN_2", 1},        {"BOX1", Amount},     {"BOX2", Amount},   {"BOX3", Amount},
    {"BOX4", Amount},   {"BOX5", Amount},    {"BOX6", 14},         {"BOX7_1", 40},     {"BOX7_2", 40},
    {"BOX8", Amount},   {"BOX9", Amount},    {"BOX10_1", 2},       {"BOX11_1", 20},    {"BOX12_1", Amount},
    {"BOX10_2", 2},     {"BOX11_2", 20},     {"BOX12_2", Amount},
};

const Field fields1099MSA[] = {
    {"BOX1", Amount}, {"BOX2", Amount}, {"BOX3", 2}, {"BOX4", Amount}, {"BOX5_1", 1}, {"BOX5_2", 1}, {"BOX5_3", 1},
};

const Field fields1099PATR[] = {
    {"TIN_2", 1},      {"BOX1", Amount}, {"BOX2", Amount}, {"BOX3", Amount}, {"BOX4", Amount}, {"BOX5", Amount},
    {"BOX6", Amount},  {"BOX7", Amount}, {"BOX8", Amount}, {"BOX9", Amount}, {"BOX10", Amount}, {"BOX10_DESC", 15},
};

const Field fields1099Q[] = {
    {"BOX1", Amount},         {"BOX2", Amount}, {"BOX3", Amount}, {"BOX4", 1},     {"BOX5_PRIVATE", 1},
    {"BOX5_STATE", 1},        {"BOX5_COVERDELL", 1}, {"BOX6", 1}, {"FMV", Amount}, {"Distr_Code", 1},
};

// The 1098 family. The 1098-T's service provider is in no sheet column: it follows the
// sheet's columns, so a text file fills the table by position as the sheet would.
const Field fields1098[] = {
    {"BOX1", Amount}, {"BOX2", Amount}, {"BOX3", Amount}, {"BOX4", Amount}, {"BOX5_1", 30}, {"BOX5_2", 30},
};

const Field fields1098E[] = {
    {"BOX1", Amount}, {"BOX2", 1},
};

const Field fields1098T[] = {
    {"BOX1", Amount}, {"BOX2", Amount}, {"BOX3", 1}, {"BOX4", Amount}, {"BOX5", Amount},  {"BOX6", Amount},
    {"BOX7", 1},      {"BOX8", 1},      {"BOX9", 1}, {"BOX10", Amount}, {"ServiceProvider", 20},
};

const Field fields1099S[] = {
    {"BOX1", 10},   {"BOX2", Amount}, {"BOX3_1", 39}, {"BOX3_2", 39},
    {"BOX3_3", 39}, {"BOX3_4", 39},   {"BOX4", 1},    {"BOX5", Amount},
};

// The 5498 family and 3921. The 5498-SA and 5498-ESA sheets have no second name line,
// the 3921 sheet no foreign address: those columns follow the sheet's own.
const Field fields5498[] = {
    {"BOX1", Amount},   {"BOX2", Amount},  {"BOX3", Amount},  {"BOX4", Amount},   {"BOX5", Amount},
    {"BOX6", Amount},   {"BOX7_IRA", 1},   {"BOX7_SEP", 1},   {"BOX7_SIMPLE", 1}, {"BOX7_ROTH_IRA", 1},
    {"BOX8", Amount},   {"BOX9", Amount},  {"BOX10", Amount}, {"BOX11", 1},       {"BOX12A", 10},
    {"BOX12B", Amount}, {"BOX13A", Amount}, {"BOX13B", 4},    {"BOX13C", 8},      {"BOX14A", Amount},
    {"BOX14B", 2},      {"BOX15A", Amount}, {"BOX15B", 2},
};

const Field fields5498MSA[] = {
    {"BOX1", Amount}, {"BOX2", Amount}, {"BOX3", Amount}, {"BOX4", Amount},
    {"BOX5", Amount}, {"BOX6_1", 1},    {"BOX6_2", 1},    {"BOX6_3", 1},
};

const Field fields5498ESA[] = {
    {"BOX1", Amount}, {"BOX2", Amount},
};

const Field fields3921[] = {
    {"BOX1", 10},   {"BOX2", 10},   {"BOX3", Amount}, {"BOX4", Amount}, {"BOX5", 8},
    {"BOX6_1", 40}, {"BOX6_2", 40}, {"BOX6_3", 40},   {"BOX6_4", 40},
};

} // namespace

void AddImportStagingTables(QList<SchemaTable>& tables)
{
    tables.append(stagingTable("y151099C", fields1099C));
    tables.append(stagingTable("y151099CAP", fields1099CAP, false));
    tables.append(stagingTable("y151099G", fields1099G));
    tables.append(stagingTable("y151099LTC", fields1099LTC));
    tables.append(stagingTable("y151099B", fields1099B));
    tables.append(stagingTable("y151099R", fields1099R));
    tables.append(stagingTable("y151099A", fields1099A));
    tables.append(stagingTable("y151099OID", fields1099OID));
    tables.append(stagingTable("y151099MSA", fields1099MSA));
    tables.append(stagingTable("y151099PATR", fields1099PATR));
    tables.append(stagingTable("y151099Q", fields1099Q));
    tables.append(stagingTable("y151098", fields1098));
    tables.append(stagingTable("y151098E", fields1098E, false, false));
    tables.append(stagingTable("y151098T", fields1098T, false));
    tables.append(stagingTable("y151099S", fields1099S));
    tables.append(stagingTable("y155498", fields5498));
    tables.append(stagingTable("y155498MSA", fields5498MSA, false));
    tables.append(stagingTable("y155498ESA", fields5498ESA, false));
    tables.append(stagingTable("y153921", fields3921, true, false));
    AddWageImportStagingTables(tables);
}
