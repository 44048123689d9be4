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

} // namespace

void AddImportStagingTables(QList<SchemaTable>& tables)
{
    tables.append(stagingTable("y151099C", fields1099C));
    tables.append(stagingTable("y151099CAP", fields1099CAP, false));
    tables.append(stagingTable("y151099G", fields1099G));
    tables.append(stagingTable("y151099LTC", fields1099LTC));
    tables.append(stagingTable("y151098", fields1098));
    tables.append(stagingTable("y151098E", fields1098E, false, false));
    tables.append(stagingTable("y151098T", fields1098T, false));
    tables.append(stagingTable("y151099S", fields1099S));
}
