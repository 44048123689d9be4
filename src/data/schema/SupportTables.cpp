#include "SchemaTables.h"

#include "CoreTables.h"
#include "SupportWorkTables.h"
#include "ImportStagingTables.h"

namespace {

// A payer name as most return tables copy it.
constexpr int PayerNameWidth = 80;
// A payer name as the return and transmittal tables hold it, the widest of their payer
// name columns: the health-coverage forms join the payer's two name lines.
constexpr int ReturnPayerNameWidth = 100;

SchemaTable supportTable(const QString& name, TableKind kind = TableKind::Support)
{
    SchemaTable table;
    table.Def.Name = name;
    table.Kind = kind;
    return table;
}

SchemaTable tableSQLErrors()
{
    SchemaTable table = supportTable(QStringLiteral("SQLErrors"));
    table.Def = SQLErrorsTableDef();
    return table;
}

SchemaTable tableID()
{
    SchemaTable table = supportTable(QStringLiteral("ID"));
    table.Def = IDTableDef();
    return table;
}

// One row per valid two-digit EIN prefix with the IRS location that issues it. Prefix
// 46 is issued by two locations and has a row for each.
QList<QVariantList> einPrefixRows()
{
    struct Location {
        const char* name;
        QStringList prefixes;
    };
    const QList<Location> locations = {
        {"Andover", {"10", "12"}},
        {"Atlanta", {"60", "67"}},
        {"Austin", {"50", "53"}},
        {"Brookhaven", {"01", "02", "03", "04", "05", "06", "11", "13", "14", "16", "21", "22",
                        "23", "25", "34", "51", "52", "54", "55", "56", "57", "58", "59", "65"}},
        {"Cincinnati", {"30", "32", "35", "36", "37", "38", "61"}},
        {"Fresno", {"15", "24"}},
        {"Internet", {"20", "26", "27", "45", "46", "69", "70", "96", "97"}},
        {"Kansas City", {"40", "44"}},
        {"Memphis", {"94", "95"}},
        {"Ogden", {"80", "90"}},
        {"Philadelphia", {"33", "39", "41", "42", "43", "46", "47", "48", "62", "63", "64",
                          "66", "68", "71", "72", "73", "74", "75", "76", "77", "81", "82",
                          "83", "84", "85", "86", "87", "88", "91", "92", "93", "98", "99"}},
        {"SBA", {"31"}},
    };
    QList<QVariantList> rows;
    for (const Location& location : locations) {
        for (const QString& prefix : location.prefixes)
            rows.append({QString::fromLatin1(location.name), prefix});
    }
    return rows;
}

SchemaTable tableEINValidation()
{
    SchemaTable table = supportTable(QStringLiteral("EIN_Validation"), TableKind::Reference);
    table.Def = EINValidationTableDef();
    table.SeedColumns = {QStringLiteral("Location"), QStringLiteral("Prefixes")};
    table.SeedRows = einPrefixRows();
    return table;
}

// Comp_ID holds the payer's TIN as the screens show it, an SSN or "APPLIED FOR"
// included: eleven characters. The payer's name comes from the entry screens' payer
// boxes and takes what the return tables' payer name columns hold.
SchemaTable tableStateID()
{
    SchemaTable table = supportTable(QStringLiteral("StateID"));
    TableDef& def = table.Def;
    def.AppendTextFieldDefault(QStringLiteral("Comp_ID"), 11, QString(), true, true);
    def.AppendTextFieldDefault(QStringLiteral("CompName"), PayerNameWidth, QString(), true, true);
    def.AppendTextFieldDefault(QStringLiteral("State"), 2, QString(), true, true);
    def.AppendTextFieldDefault(QStringLiteral("StateID"), 20, QString(), false, true);
    table.PayerKeyColumn = QStringLiteral("Comp_ID");
    table.Uses = TableUse::PayerDelete;
    return table;
}

SchemaTable tableEfileAccount()
{
    SchemaTable table = supportTable(QStringLiteral("EfileAccount"));
    TableDef& def = table.Def;
    def.AppendTextFieldDefault(QStringLiteral("Efile_FIRSTNAME"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_LASTNAME"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_COMPANY"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_ADDRESS1"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_ADDRESS2"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_CITY"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_STATE"), 2, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_ZIP"), 10, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_PHONE"), 15, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_PHONE_EXT"), 10, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_FAX"), 15, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_EMAIL"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Efile_PASSWORD"), 255, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRODUCTKEY"), 14, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PRODUCTNAME"), 3, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("UserID"), 40, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PartnerWebAddress"), 150, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("AccountCreated"), 2, QStringLiteral("0"), false, true);
    return table;
}

SchemaTable tableFilingDeadlines()
{
    SchemaTable table = supportTable(QStringLiteral("FilingDeadlines"), TableKind::Reference);
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("ID_Number"), true);
    def.AppendTextFieldDefault(QStringLiteral("FormType"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("RecipientCopy"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("PaperFiling"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("ElectronicFiling"), 20, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("SoftwareVersion"), 20, QString(), false, true);
    return table;
}

// Filed is not named by the inserts; a new row reads "not filed" so that the payer is
// listed among the payers still to e-file. The payer's name is taken from the returns,
// so it is as wide as theirs: a save or import writes it, and a name the column could
// not take would fail the save.
SchemaTable tableEfileLog()
{
    SchemaTable table = supportTable(QStringLiteral("EfileLog"));
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("CompanyID"), true);
    def.AppendTextFieldDefault(QStringLiteral("PayerName"), ReturnPayerNameWidth, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("TaxForm"), 15, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("FileIndicator"), 25, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Agency"), 3, QString(), false, true);
    def.AppendTextFieldDefault(QStringLiteral("Pay_Year"), 4, QString(), false, true);
    def.AppendBooleanField(QStringLiteral("Filed"), false);
    table.PayerKeyColumn = QStringLiteral("CompanyID");
    table.Uses = TableUse::PayerDelete;
    return table;
}

SchemaTable tableIRSPostal()
{
    SchemaTable table = supportTable(QStringLiteral("IRS_Postal"), TableKind::Reference);
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("Name"), 50, false, true);
    def.AppendTextField(QStringLiteral("State"), 2, false, true);
    def.AppendTextField(QStringLiteral("StateCode"), 2, false, true);
    return table;
}

// The single row of show-once notice flags. CorrectionMsg comes with the table; the
// six flags behind it are the ones the activation-time upgrade adds to an older file.
// A new file holds the row as that upgrade leaves it: every notice to be shown, the
// address-line rebuild not yet run.
SchemaTable tableLogFile()
{
    SchemaTable table = supportTable(QStringLiteral("LogFile"));
    TableDef& def = table.Def;
    const QString show = QStringLiteral("-1");
    def.AppendTextField(QStringLiteral("ComputerName"), 50, false, true);
    def.AppendTextFieldDefault(QStringLiteral("CorrectionMsg"), 2, show, false, true);
    def.AppendTextFieldDefault(QStringLiteral("Tutorials"), 2, show, false, true);
    def.AppendTextFieldDefault(QStringLiteral("EfileGuide"), 2, show, false, true);
    def.AppendTextFieldDefault(QStringLiteral("TestPrint"), 2, show, false, true);
    def.AppendTextFieldDefault(QStringLiteral("EfileMsg"), 2, show, false, true);
    def.AppendTextFieldDefault(QStringLiteral("EfilePromote"), 2, show, false, true);
    def.AppendTextFieldDefault(QStringLiteral("CheckAddress"), 2, show, false, true);
    table.SeedColumns = def.FieldNames();
    table.SeedRows = {{QStringLiteral("SINGLE"), show, show, show, show, show, show, QStringLiteral("0")}};
    return table;
}

// Its 241 rows are written by the country-list fill at activation, not seeded here.
SchemaTable tableSSACountry()
{
    SchemaTable table = supportTable(QStringLiteral("SSA_Country"), TableKind::Reference);
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("CountryName"), 50, false, true);
    def.AppendTextField(QStringLiteral("CountryCode"), 2, false, true);
    def.AppendTextField(QStringLiteral("IDNumber"), 3, false, true);
    return table;
}

SchemaTable tableLogDeleted()
{
    SchemaTable table = supportTable(QStringLiteral("LogDeleted"));
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("DateDeleted"), 30, false, true);
    def.AppendLongField(QStringLiteral("CompanyID"), false);
    def.AppendTextField(QStringLiteral("CompanyName"), 50, false, true);
    def.AppendTextField(QStringLiteral("OfficeCode"), 10, false, true);
    return table;
}

SchemaTable tableCompanyNotes()
{
    SchemaTable table = supportTable(QStringLiteral("CompanyNotes"));
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("CompanyID"), false);
    def.AppendTextField(QStringLiteral("Notes"), 255, false, true);
    table.PayerKeyColumn = QStringLiteral("CompanyID");
    table.Uses = TableUse::PayerDelete;
    return table;
}

// One account number per return: payer, recipient, the return's record number and
// the form key. Every save of a return deletes and inserts its row, so the keys are
// indexed.
SchemaTable tableControlID()
{
    SchemaTable table = supportTable(QStringLiteral("ControlID"));
    TableDef& def = table.Def;
    def.AppendLongField(QStringLiteral("CompanyID"), false);
    def.AppendLongField(QStringLiteral("PersID"), false);
    def.AppendTextField(QStringLiteral("ClientID"), 10, false, true);
    def.AppendTextField(QStringLiteral("TaxForm"), 10, false, true);
    def.AppendTextField(QStringLiteral("AccountNumber"), 20, false, true);
    table.PayerKeyColumn = QStringLiteral("CompanyID");
    table.RecipientKeyColumn = QStringLiteral("PersID");
    table.ReturnKeyColumn = QStringLiteral("ClientID");
    table.Uses = TableUse::PayerDelete | TableUse::RecipientDelete;
    AddKeyIndexes(table);
    return table;
}

// The accepted state codes: the fifty states and the District of Columbia, then the
// territories and the military post codes.
SchemaTable tableStates()
{
    SchemaTable table = supportTable(QStringLiteral("States"), TableKind::Reference);
    table.Def.AppendTextField(QStringLiteral("State"), 2, false, true);
    const QStringList codes = {
        "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID",
        "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO",
        "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA",
        "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY",
        "AS", "GU", "PR", "VI", "MP", "AE", "AA", "AP", "AC", "FM", "MH",
    };
    table.SeedColumns = table.Def.FieldNames();
    for (const QString& code : codes)
        table.SeedRows.append({code});
    return table;
}

// The Canadian provinces and territories. The names fit the 23-character province
// columns of the import staging tables.
SchemaTable tableProvince()
{
    SchemaTable table = supportTable(QStringLiteral("Province"), TableKind::Reference);
    table.Def.AppendTextField(QStringLiteral("ProvinceCode"), 2, false, true);
    table.Def.AppendTextField(QStringLiteral("ProvinceName"), 30, false, true);
    table.SeedColumns = table.Def.FieldNames();
    table.SeedRows = {
        {QStringLiteral("AB"), QStringLiteral("ALBERTA")},
        {QStringLiteral("BC"), QStringLiteral("BRITISH COLUMBIA")},
        {QStringLiteral("MB"), QStringLiteral("MANITOBA")},
        {QStringLiteral("NB"), QStringLiteral("NEW BRUNSWICK")},
        {QStringLiteral("NL"), QStringLiteral("NEWFOUNDLAND & LABRADOR")},
        {QStringLiteral("NS"), QStringLiteral("NOVA SCOTIA")},
        {QStringLiteral("NT"), QStringLiteral("NORTHWEST TERRITORIES")},
        {QStringLiteral("NU"), QStringLiteral("NUNAVUT")},
        {QStringLiteral("ON"), QStringLiteral("ONTARIO")},
        {QStringLiteral("PE"), QStringLiteral("PRINCE EDWARD ISLAND")},
        {QStringLiteral("QC"), QStringLiteral("QUEBEC")},
        {QStringLiteral("SK"), QStringLiteral("SASKATCHEWAN")},
        {QStringLiteral("YT"), QStringLiteral("YUKON")},
    };
    return table;
}

// The names of the distribution codes a form's entry screen offers, one row per form and
// code; the 1099-Q's six codes as the IRS instructions name them.
SchemaTable tableDistributionCode()
{
    SchemaTable table = supportTable(QStringLiteral("DistributionCode"), TableKind::Reference);
    table.Def.AppendTextField(QStringLiteral("TaxForm"), 10, false, true);
    table.Def.AppendTextField(QStringLiteral("DistrCode"), 10, false, true);
    table.Def.AppendTextField(QStringLiteral("DistrName"), 100, false, true);
    table.SeedColumns = table.Def.FieldNames();
    const char* const names1099Q[] = {
        "Distributions",
        "Excess contributions plus earnings taxable in 2015",
        "Excess contributions plus earnings taxable in 2014",
        "Disability",
        "Death",
        "Prohibited transaction",
    };
    int code = 0;
    for (const char* name : names1099Q)
        table.SeedRows.append({QStringLiteral("1099Q"), QString::number(++code), QString::fromLatin1(name)});
    return table;
}

// The identifiable event codes of Form 1099-C box 6 for 2015, with their names.
SchemaTable tableIdentCode1099C()
{
    SchemaTable table = supportTable(QStringLiteral("IdentCode1099C"), TableKind::Reference);
    table.Def.AppendTextField(QStringLiteral("Code"), 5, false, true);
    table.Def.AppendTextField(QStringLiteral("Name"), 80, false, true);
    table.SeedColumns = table.Def.FieldNames();
    const char* const codes[][2] = {
        {"A", "Bankruptcy"},
        {"B", "Other judicial debt relief"},
        {"C", "Statute of limitations or expiration of deficiency period"},
        {"D", "Foreclosure election"},
        {"E", "Debt relief from probate or similar proceeding"},
        {"F", "By agreement"},
        {"G", "Decision or policy to discontinue collection"},
        {"H", "Expiration of nonpayment testing period"},
        {"I", "Other actual discharge before identifiable event"},
    };
    for (const auto& [code, name] : codes)
        table.SeedRows.append({QString::fromLatin1(code), QString::fromLatin1(name)});
    return table;
}

// The names of the W-3's kinds of payer by their type number; the W-3 save writes
// COMPANY.TYPE from it.
SchemaTable tablePayerType()
{
    SchemaTable table = supportTable(QStringLiteral("PayerType"), TableKind::Reference);
    table.Def.AppendTextField(QStringLiteral("TypeNumber"), 2, false, true);
    table.Def.AppendTextField(QStringLiteral("TypeName"), 50, false, true);
    table.SeedColumns = {QStringLiteral("TypeNumber"), QStringLiteral("TypeName")};
    const char* names[] = {"941 (Regular)",   "943 (Agricultural)", "Military",           "944 (Annual)",
                           "Railroad (CT-1)", "Household Employer", "Medicare Govt. Emp.", "Third-party sick pay"};
    for (int i = 0; i < 8; ++i)
        table.SeedRows.append({QString::number(i + 1), QString::fromLatin1(names[i])});
    return table;
}

SchemaTable tablePriorVersionLocation()
{
    SchemaTable table = supportTable(QStringLiteral("PriorVersionLocation"));
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("SoftwareName"), 50, false, true);
    def.AppendTextField(QStringLiteral("DirectoryName"), 255, false, true);
    def.AppendTextField(QStringLiteral("Status"), 20, false, true);
    return table;
}

// The print screen's alignment per form type: the texts the user picked ("0.75 Line
// Down", "1.00 Column Left"). The print screen writes its rows.
SchemaTable tableFormAlignment()
{
    SchemaTable table = supportTable(QStringLiteral("FormAlignment"));
    TableDef& def = table.Def;
    def.AppendTextField(QStringLiteral("FormName"), 8, false, true);
    def.AppendTextField(QStringLiteral("UpDown"), 18, false, true);
    def.AppendTextField(QStringLiteral("LeftRight"), 18, false, true);
    def.AppendTextField(QStringLiteral("SecondForm"), 18, false, true);
    return table;
}

} // namespace

void AddSupportTables(QList<SchemaTable>& tables)
{
    tables.append(tableSQLErrors());
    tables.append(tableID());
    tables.append(tableEINValidation());
    tables.append(tableStateID());
    tables.append(tableEfileAccount());
    tables.append(tableFilingDeadlines());
    tables.append(tableEfileLog());
    tables.append(tableIRSPostal());
    tables.append(tableLogFile());
    tables.append(tableSSACountry());
    tables.append(tableLogDeleted());
    tables.append(tableCompanyNotes());
    tables.append(tableControlID());
    tables.append(tableStates());
    tables.append(tableProvince());
    tables.append(tableDistributionCode());
    tables.append(tableIdentCode1099C());
    tables.append(tablePriorVersionLocation());
    tables.append(tablePayerType());
    tables.append(tableFormAlignment());
    AddSupportWorkTables(tables);
    AddImportStagingTables(tables);
}
