#include "SchemaTables.h"

namespace {

// Text columns of these tables accept the empty text and are not required.
void appendText(TableDef& def, const QString& name, int size)
{
    def.AppendTextField(name, size, false, true);
}

void longWithDefault(TableDef& def, const QString& name, const QString& defaultValue)
{
    def.AppendLongField(name, false);
    def.Fields.last().DefaultValue = defaultValue;
}

void yesNoWithDefault(TableDef& def, const QString& name, const QString& defaultValue)
{
    def.AppendBooleanField(name, false);
    def.Fields.last().DefaultValue = defaultValue;
}

// The payers. The first seven columns are the ones the payer listing turns into display
// form by position, so the names and the first address line stay among them.
SchemaTable tableCOMPANY()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("COMPANY");
    table.Kind = TableKind::Payer;
    table.PayerKeyColumn = QStringLiteral("COMPANYID");
    TableDef& t = table.Def;
    t.AppendLongField(QStringLiteral("COMPANYID"), true);
    appendText(t, QStringLiteral("COMP_ID"), 11);
    appendText(t, QStringLiteral("E_SSN"), 11);
    appendText(t, QStringLiteral("NAME"), 40);
    appendText(t, QStringLiteral("NAME2"), 40);
    appendText(t, QStringLiteral("OFFICECODE"), 4);
    appendText(t, QStringLiteral("ADDRESS1"), 40);
    appendText(t, QStringLiteral("ADDRESS2"), 40);
    appendText(t, QStringLiteral("TELEPHONE"), 20);
    appendText(t, QStringLiteral("FAX"), 20);
    appendText(t, QStringLiteral("CITY"), 40);
    appendText(t, QStringLiteral("STATE"), 2);
    appendText(t, QStringLiteral("ZIP"), 10);
    appendText(t, QStringLiteral("PROVINCE"), 30);
    appendText(t, QStringLiteral("POSTALCODE"), 15);
    appendText(t, QStringLiteral("COUNTRYCODE"), 2);
    appendText(t, QStringLiteral("COUNTRYNAME"), 40);
    appendText(t, QStringLiteral("CONTACTNAME"), 40);
    appendText(t, QStringLiteral("EMAIL"), 40);
    appendText(t, QStringLiteral("TYPE"), 30);
    appendText(t, QStringLiteral("KIND"), 30);
    t.AppendBooleanField(QStringLiteral("SELCOMP"), false);
    AddKeyIndexes(table);
    return table;
}

// The recipients of each payer. The first eleven columns are the ones the payer and
// recipient listing turns into display form by position: keys, TINs and names.
// Imports write staged values unchecked, so the name and address columns are as wide
// as the widest staging column that feeds them.
SchemaTable tablePERSON()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("PERSON");
    table.Kind = TableKind::Recipient;
    table.PayerKeyColumn = QStringLiteral("COMPANYID");
    table.RecipientKeyColumn = QStringLiteral("PersID");
    table.TinColumn = QStringLiteral("SSN");
    table.Uses = TableUse::PayerDelete;
    TableDef& t = table.Def;
    longWithDefault(t, QStringLiteral("PersID"), QStringLiteral("0"));
    t.AppendLongField(QStringLiteral("COMPANYID"), false);
    appendText(t, QStringLiteral("Comp_ID"), 11);
    appendText(t, QStringLiteral("ControlID"), 20);
    appendText(t, QStringLiteral("SSN"), 20);
    appendText(t, QStringLiteral("LName"), 50);
    appendText(t, QStringLiteral("MName"), 20);
    appendText(t, QStringLiteral("FName"), 50);
    appendText(t, QStringLiteral("SUFFIX"), 10);
    appendText(t, QStringLiteral("Name2"), 50);
    appendText(t, QStringLiteral("NameList"), 200);
    appendText(t, QStringLiteral("Address1"), 50);
    appendText(t, QStringLiteral("Address2"), 50);
    appendText(t, QStringLiteral("City"), 50);
    appendText(t, QStringLiteral("State"), 50);
    appendText(t, QStringLiteral("Zip"), 50);
    appendText(t, QStringLiteral("Phone"), 20);
    appendText(t, QStringLiteral("Province"), 30);
    appendText(t, QStringLiteral("PostalCode"), 15);
    appendText(t, QStringLiteral("CountryCode"), 2);
    appendText(t, QStringLiteral("CountryName"), 40);
    yesNoWithDefault(t, QStringLiteral("CHKSSN"), QStringLiteral("True"));
    const QStringList flags = {
        QStringLiteral("W2"),      QStringLiteral("W2C"),      QStringLiteral("W2G"),
        QStringLiteral("1098"),    QStringLiteral("1098E"),    QStringLiteral("1098T"),
        QStringLiteral("1099A"),   QStringLiteral("1099B"),    QStringLiteral("1099C"),
        QStringLiteral("1099CAP"), QStringLiteral("1099DIV"),  QStringLiteral("1099G"),
        QStringLiteral("1099H"),   QStringLiteral("1099INT"),  QStringLiteral("1099LTC"),
        QStringLiteral("1099MISC"), QStringLiteral("1099MSA"), QStringLiteral("1099OID"),
        QStringLiteral("1099PATR"), QStringLiteral("1099Q"),   QStringLiteral("1099R"),
        QStringLiteral("1099S"),   QStringLiteral("3921"),     QStringLiteral("3922"),
        QStringLiteral("5498"),    QStringLiteral("5498ESA"),  QStringLiteral("5498MSA"),
        QStringLiteral("1095B"),   QStringLiteral("1095C"),
    };
    for (const QString& flag : flags)
        t.AppendBooleanField(flag, false);
    AddKeyIndexes(table);
    return table;
}

// The recipient pool: recipients known to the program but not tied to a payer. For a
// Canadian or other foreign address State holds the province and Zip the postal code.
SchemaTable tableRecipient()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("Recipient");
    table.Kind = TableKind::Recipient;
    table.TinColumn = QStringLiteral("SSN");
    TableDef& t = table.Def;
    t.AppendLongField(QStringLiteral("TempID"), false);
    appendText(t, QStringLiteral("SSN"), 20);
    appendText(t, QStringLiteral("FirstName"), 50);
    appendText(t, QStringLiteral("Initial"), 20);
    appendText(t, QStringLiteral("LastName"), 50);
    appendText(t, QStringLiteral("Suffix"), 10);
    appendText(t, QStringLiteral("NameLine2"), 50);
    appendText(t, QStringLiteral("AddressType"), 10);
    appendText(t, QStringLiteral("Address1"), 50);
    appendText(t, QStringLiteral("Address2"), 50);
    appendText(t, QStringLiteral("City"), 50);
    appendText(t, QStringLiteral("State"), 30);
    appendText(t, QStringLiteral("Zip"), 15);
    appendText(t, QStringLiteral("EMail"), 40);
    appendText(t, QStringLiteral("ControlID"), 20);
    return table;
}

// The hand-over row from the navigator to an entry screen: the payer, and after a
// recipient choice the recipient too. Other screens use it as a scratch list.
SchemaTable tableTempInfo()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("TempInfo");
    table.Kind = TableKind::Work;
    table.PayerKeyColumn = QStringLiteral("CompanyID");
    table.RecipientKeyColumn = QStringLiteral("PersID");
    table.TinColumn = QStringLiteral("SSN");
    TableDef& t = table.Def;
    appendText(t, QStringLiteral("Name"), 40);
    appendText(t, QStringLiteral("E_Name2"), 40);
    appendText(t, QStringLiteral("Address1"), 40);
    appendText(t, QStringLiteral("Address2"), 40);
    appendText(t, QStringLiteral("City"), 40);
    appendText(t, QStringLiteral("State"), 2);
    appendText(t, QStringLiteral("Zip"), 10);
    t.AppendLongField(QStringLiteral("PersID"), false);
    t.AppendLongField(QStringLiteral("CompanyID"), false);
    appendText(t, QStringLiteral("Comp_ID"), 11);
    appendText(t, QStringLiteral("SSN"), 20);
    appendText(t, QStringLiteral("LName"), 50);
    appendText(t, QStringLiteral("MName"), 20);
    appendText(t, QStringLiteral("FName"), 50);
    appendText(t, QStringLiteral("SUFFIX"), 10);
    appendText(t, QStringLiteral("EE_NAME2"), 50);
    appendText(t, QStringLiteral("EE_Address1"), 50);
    appendText(t, QStringLiteral("EE_Address2"), 50);
    appendText(t, QStringLiteral("EE_City"), 50);
    appendText(t, QStringLiteral("EE_State"), 50);
    appendText(t, QStringLiteral("EE_Zip"), 50);
    appendText(t, QStringLiteral("E_SSN"), 11);
    appendText(t, QStringLiteral("CONTROLID"), 20);
    appendText(t, QStringLiteral("Phone"), 20);
    appendText(t, QStringLiteral("Province"), 30);
    appendText(t, QStringLiteral("PostalCode"), 15);
    appendText(t, QStringLiteral("CountryCode"), 2);
    appendText(t, QStringLiteral("CountryName"), 40);
    return table;
}

// The rows behind the navigator's recipient list and the master recipient listing:
// pool recipients and recipients of a payer. Email carries a foreign address line
// (province, postal code and country name) in the master listing.
SchemaTable tableRecipientTemp()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("RecipientTemp");
    table.Kind = TableKind::Work;
    table.PayerKeyColumn = QStringLiteral("COMPANYID");
    table.RecipientKeyColumn = QStringLiteral("PersID");
    table.TinColumn = QStringLiteral("SSN");
    TableDef& t = table.Def;
    appendText(t, QStringLiteral("FirstName"), 50);
    appendText(t, QStringLiteral("Initial"), 20);
    appendText(t, QStringLiteral("LastName"), 50);
    appendText(t, QStringLiteral("Suffix"), 10);
    appendText(t, QStringLiteral("SSN"), 20);
    t.AppendBooleanField(QStringLiteral("FormType"), false);
    t.AppendLongField(QStringLiteral("PersID"), false);
    t.AppendLongField(QStringLiteral("COMPANYID"), false);
    appendText(t, QStringLiteral("NameLine2"), 50);
    appendText(t, QStringLiteral("Address1"), 50);
    appendText(t, QStringLiteral("Address2"), 50);
    appendText(t, QStringLiteral("City"), 50);
    appendText(t, QStringLiteral("State"), 50);
    appendText(t, QStringLiteral("Zip"), 50);
    t.AppendLongField(QStringLiteral("TempID"), false);
    appendText(t, QStringLiteral("ControlID"), 20);
    appendText(t, QStringLiteral("Email"), 100);
    return table;
}

// The import error list: one row per rejected staged recipient. Notes2 keeps the
// notes column of older files; Notes is the 75-character column every writer uses.
SchemaTable tableTempPayeeErr()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("TempPayeeErr");
    table.Kind = TableKind::Work;
    table.PayerKeyColumn = QStringLiteral("CompanyID");
    table.TinColumn = QStringLiteral("SSN");
    TableDef& t = table.Def;
    t.AppendLongField(QStringLiteral("CompanyID"), false);
    appendText(t, QStringLiteral("SSN"), 20);
    appendText(t, QStringLiteral("FirstName"), 50);
    appendText(t, QStringLiteral("MidName"), 20);
    appendText(t, QStringLiteral("LastName"), 50);
    appendText(t, QStringLiteral("EmpName2"), 50);
    appendText(t, QStringLiteral("Address1"), 50);
    appendText(t, QStringLiteral("Address2"), 50);
    appendText(t, QStringLiteral("City"), 50);
    appendText(t, QStringLiteral("State"), 50);
    appendText(t, QStringLiteral("Zip"), 50);
    appendText(t, QStringLiteral("Phone"), 20);
    appendText(t, QStringLiteral("IDNUMBER"), 20);
    appendText(t, QStringLiteral("FILETYPE"), 20);
    appendText(t, QStringLiteral("Notes2"), 75);
    appendText(t, QStringLiteral("CompName"), 50);
    t.AppendTextFieldDefault(QStringLiteral("Notes"), 75, QStringLiteral("\"\""), false, true);
    return table;
}

// Payer errors, removed with their payer.
SchemaTable tableTempPayerErr()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("TempPayerErr");
    table.Kind = TableKind::Work;
    table.PayerKeyColumn = QStringLiteral("CompanyID");
    table.Uses = TableUse::PayerDelete;
    TableDef& t = table.Def;
    t.AppendLongField(QStringLiteral("CompanyID"), false);
    appendText(t, QStringLiteral("Comp_ID"), 11);
    appendText(t, QStringLiteral("Name"), 40);
    appendText(t, QStringLiteral("FILETYPE"), 20);
    appendText(t, QStringLiteral("Notes"), 75);
    return table;
}

// The rows of the master payer listing: one per payer, its TIN (the EIN, else the SSN)
// first; S1ID to S4ID carry the province, postal code, country name and office code.
SchemaTable tableTempPayer()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("TempPayer");
    table.Kind = TableKind::Work;
    TableDef& t = table.Def;
    for (const char* name : {"Comp_ID", "E_SSN", "Name", "NAME2", "Address1", "Address2", "City", "State", "Zip",
                             "CONTACTNAME", "Telephone", "EMAIL", "S1ID", "S2ID", "S3ID", "S4ID", "IDType"})
        appendText(t, QString::fromLatin1(name), 255);
    return table;
}

// The payer and recipient chosen on the reports screen (or the payer and file type of an
// import error list), which the saved report queries read: one row, written with bound values before a query is saved. A key that is not a
// whole number is kept as Null, so its filter selects no row.
SchemaTable tableReportFilter()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("ReportFilter");
    table.Kind = TableKind::Work;
    TableDef& t = table.Def;
    t.AppendLongField(QStringLiteral("PayerID"), false);
    t.AppendLongField(QStringLiteral("PersID"), false);
    appendText(t, QStringLiteral("TIN"), 255);
    appendText(t, QStringLiteral("FileType"), 255);
    return table;
}

// The findings of one import check or duplicate pass: the payer key (as text), the
// error code or message, or a duplicate's key, and the recipient TIN. Emptied before
// each use.
SchemaTable tablePayeeCntErr()
{
    SchemaTable table;
    table.Def.Name = QStringLiteral("PayeeCntErr");
    table.Kind = TableKind::Work;
    table.TinColumn = QStringLiteral("EE_SSN");
    TableDef& t = table.Def;
    appendText(t, QStringLiteral("Comp_ID"), 20);
    appendText(t, QStringLiteral("CompName"), 75);
    appendText(t, QStringLiteral("EE_SSN"), 20);
    return table;
}

} // namespace

void AddPeopleTables(QList<SchemaTable>& tables)
{
    tables.append(tableCOMPANY());
    tables.append(tablePERSON());
    tables.append(tableRecipient());
    tables.append(tableTempInfo());
    tables.append(tableRecipientTemp());
    tables.append(tableTempPayeeErr());
    tables.append(tablePayeeCntErr());
    tables.append(tableTempPayerErr());
    tables.append(tableTempPayer());
    tables.append(tableReportFilter());
}
