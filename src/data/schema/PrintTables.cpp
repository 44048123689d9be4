/*
 * Builds the definitions of the print tables from tables already in the registry list and appends
 * them to it. Each form layout is matched with its form's table, its columns are copied in
 * printable form, and the columns needed by filler and totals rows are added where missing. The
 * two 1095 tables copy their return table whole, and the transmittal tables start from a work or
 * stored table plus a few extra columns. The source tables must be in the list beforehand: one
 * that is not found raises no error, and its columns are then made as wide text or left out.
 */
#include "SchemaTables.h"

namespace {

// Print tables hold copies of rows written elsewhere plus filler and totals rows, and
// must never refuse one: every text column takes the widest width (a payer-list entry
// in a name column, a formatted sum in an amount column), and nothing is required.
constexpr int kPrintText = 255;

// Looks a table up by name without regard to case; the first match wins. The pointer leads into
// the list itself, so it holds only until the list is changed. The builders below therefore
// collect their results in a separate list and append them once the lookups are over.
const SchemaTable* findTable(const QList<SchemaTable>& tables, const QString& name)
{
    for (const SchemaTable& table : tables) {
        if (table.name().compare(name, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

// The printable twin of a column: same name and type, never required, text widened.
FieldDef printableField(FieldDef field)
{
    // The field came in by value, so these changes leave the source table's own definition as it
    // was. Types other than Text keep their size; only the Required mark is dropped.
    field.Required = false;
    if (field.Type == JetType::Text) {
        field.Size = kPrintText;
        field.AllowZeroLength = true;
    }
    return field;
}

// Adds a wide text column unless the table already has one of that name. An existing column stays
// as it is, whatever its type, so calling this twice for a name does no harm.
void appendPrintText(TableDef& def, const QString& name)
{
    if (!def.Field(name))
        def.AppendTextField(name, kPrintText, false, true);
}

// Appends the column as the source table declares it, or as wide text when the source
// lacks it (the copy by name then simply leaves it empty).
void appendLike(TableDef& def, const TableDef* source, const QString& name)
{
    // The first definition of a column wins. This lets the filler step name columns that the
    // layout may already have copied, without doubling them or changing their type.
    if (def.Field(name))
        return;
    // The source is null when the form's table was not found; the column then becomes wide text,
    // just as if the form lacked it.
    const FieldDef* field = source ? source->Field(name) : nullptr;
    if (field)
        def.Fields.append(printableField(*field));
    else
        appendPrintText(def, name);
}

// Every column of the source table, printable, under a new name.
TableDef printableCopy(const QString& name, const TableDef& source)
{
    TableDef def(name);
    // Only the fields are taken over. The source's indexes stay behind, so a unique index there
    // cannot turn away repeated copies, filler rows or totals rows in the print table.
    for (const FieldDef& field : source.Fields)
        def.Fields.append(printableField(field));
    return def;
}

// Takes the key column names and the kind from ReturnTable, then puts the given definition in
// place of the one that came with it. Call it once the definition is complete, because key names
// are checked against the columns present at that moment.
SchemaTable printTable(const QString& name, const QString& formKey, TableDef def, const QString& tinColumn)
{
    SchemaTable table = ReturnTable(name, formKey, TableKind::Print, tinColumn);
    table.Def = std::move(def);
    // A print copy names only the keys it really carries.
    for (QString* key : {&table.PayerKeyColumn, &table.RecipientKeyColumn, &table.ReturnKeyColumn,
                         &table.TinColumn}) {
        if (!key->isEmpty() && !table.Def.Field(*key))
            key->clear();
    }
    return table;
}

// How a form's print table is laid out: the columns staging copies (the form table's
// names, in the copy's order) and the prefixes the filler and totals rows write under.
struct PrintLayout {
    const char* printTable;
    // Also the name under which the form's own table is looked up.
    const char* formKey;
    const char* recipientPrefix;  // R_, D_, PO_, EE_
    const char* payerPrefix;      // P_, C_, PA_, E_
    // Blanks after the commas are trimmed when the list is split.
    const char* columns;          // comma-separated; empty: every column of the form table
};

// The columns every filler and totals row may write, whatever the form copies.
void appendFillerColumns(TableDef& def, const TableDef* form, const PrintLayout& layout)
{
    const QString recipient = QString::fromLatin1(layout.recipientPrefix);
    const QString payer = QString::fromLatin1(layout.payerPrefix);
    // The recipient prefix, not the form key, picks the set of columns, so PrintW2C and PrintW2G
    // both take the employee branch.
    const bool employee = recipient == QLatin1String("EE_");
    appendLike(def, form, QStringLiteral("COMPFEDID"));
    appendLike(def, form, QStringLiteral("ID_CLIENT"));
    appendLike(def, form, QStringLiteral("VOID"));
    appendLike(def, form, recipient + QStringLiteral("SSN"));
    appendLike(def, form, recipient + QStringLiteral("FNAME"));
    appendLike(def, form, recipient + QStringLiteral("LNAME"));
    // A full name is asked for as wide text without looking at the form table, unlike its
    // neighbours; it is skipped only when the layout has already brought one in.
    appendPrintText(def, recipient + QStringLiteral("FULLNAME"));
    if (employee) {
        // These names are spelled out with E_, so the layout's payer prefix plays no part in this
        // branch.
        appendLike(def, form, QStringLiteral("E_NAME"));
        appendLike(def, form, QStringLiteral("E_ADDRLN2"));
        appendLike(def, form, QStringLiteral("E_CSZ"));
        if (QLatin1String(layout.printTable) == QLatin1String("PrintW2"))
            appendLike(def, form, QStringLiteral("CONTR_NO"));
    } else {
        // Here both prefixes matter: Print99LTC gets PO_NAME2 and PA_NAME, Print99C gets D_NAME2
        // and C_NAME. Print99CAP lists no second recipient name and Print99MSA no P_NAME2, so this
        // branch supplies them.
        appendLike(def, form, recipient + QStringLiteral("NAME2"));
        appendLike(def, form, QStringLiteral("ACCT_NO"));
        appendLike(def, form, payer + QStringLiteral("NAME"));
        appendLike(def, form, payer + QStringLiteral("NAME2"));
        appendLike(def, form, payer + QStringLiteral("CSZ"));
        appendLike(def, form, payer + QStringLiteral("PHONE"));
    }
}

// Each entry yields one print table, and the order of its names becomes the order of the table's
// columns. Neighbouring string literals are joined by the compiler, so the comma at the end of
// each continued line is needed: without the one after EE_FNAME, the list would hold a single name
// EE_FNAMEEE_LNAME, which would quietly become a wide text column. PrintW2C and Print99H leave the
// list empty and take over their whole form table. A new name should match the form table's
// column, or it loses that column's type.
const PrintLayout kLayouts[] = {
    {"PrintW2C", "W2C", "EE_", "E_", ""},
    {"PrintW2G", "W2G", "EE_", "E_",
     "PERSID, COMPFEDID, FEDERALID, E_NAME, E_NAME2, E_ADDRLN1, E_ADDRLN2, E_CSZ, E_PHONE, EE_FNAME, "
     "EE_LNAME, EE_MNAME, EE_ADDR1, EE_CSZ, EE_SSN, Box1, Box2, Box3, WagerType, Box4, Box5, Box6, Box7, "
     "Box8, Box10, Box11, Box12, Box13a, Box13b, Box14, Box15, Box16, Box17, Box18, CORRECTED, VOID, "
     "ID_CLIENT"},
    {"Print99A", "1099A", "R_", "P_",
     "R_Name2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, "
     "P_PHONE, R_SSN, R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, DATE_ACQUISITION, "
     "BALANCE, MARKET, YESCHK, NOCHK, DESC1, DESC2, DESC3, VOID, ID_CLIENT"},
    {"Print99B", "1099B", "R_", "P_",
     "R_Name2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, "
     "P_PHONE, R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, TIN_2, CUSIP, "
     "FORM8949_0, FORM8949_1, FORM8949_2, FORM8949_3, PROPERTY_DISC, BOX1B, BOX1C, BOX1D, BOX1E, BOX1F, "
     "BOX1G, BOX2_1, BOX2_2, BOX3, BOX4, BOX5, BOX6_1, BOX6_2, BOX7, BOX8, BOX9, BOX10, BOX11, BOX13, "
     "BOX14_1, BOX15_1, BOX16_1, BOX14_2, BOX15_2, BOX16_2, VOID, ID_CLIENT"},
    {"Print99C", "1099C", "D_", "C_",
     "D_Name2, PERSID, COMPFEDID, FEDERALID, CORRECTED, C_NAME, C_NAME2, C_ADDRLN1, C_ADDRLN2, C_CSZ, "
     "C_PHONE, D_SSN, D_FNAME, D_LNAME, D_MNAME, D_SUFFIX, D_ADDR, D_CSZ, ACCT_NO, TXTDATE, DEBTAMT, BOX6, "
     "INTEREST, FAIRMARKET, DESC1, DESC2, YESCHK, NOCHK, VOID, ID_CLIENT"},
    {"Print99CAP", "1099CAP", "R_", "P_",
     "PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, "
     "R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, BOX1, BOX2, BOX3, BOX4, DESC1, "
     "DESC2, CHKLOSS, VOID, ID_CLIENT"},
    {"Print99DIV", "1099DIV", "R_", "P_",
     "R_Name2, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, CORRECTED, FATCA, TIN_2, ORD_DIV, "
     "QUA_DIV, CAP_GAIN, FEDTX_WH, NONTX_DST, FORG_TXPD, EXPENSES, FORUS_POS, CASH, NONCASH, GAIN_28RT, "
     "UNS_12GN, SECT_12GN, EXEMPT_INT, BOND_INT, STATE, STATEID, STATETAX, STATE2, STATEID2, STATETAX2, "
     "VOID, ID_CLIENT"},
    {"Print99G", "1099G", "R_", "P_",
     "VOID, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_NAME2, R_ADDR, R_CSZ, ACCT_NO, UNEMPLOY, LOCALTAX, BOX2AMT, "
     "FEDTAX, ATAA, GRANTS, AGRICULTURE, MARKETGAIN, STATE, STATE_ID, STATE_TAX, STATE2, STATEID2, "
     "STATETAX2, CHKBOX, CORRECTED, ID_CLIENT"},
    {"Print99H", "1099H", "R_", "P_", ""},
    {"Print99INT", "1099INT", "R_", "P_",
     "R_Name2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, "
     "P_PHONE, R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, P_RTN, INTEREST, "
     "INT_BOND, PENALTY, FEDTX_WH, FORG_TXPD, POSSESSION, EXPENSES, TAX_EXEMPT_INT, PRIVATE_BOND, "
     "MARKET_DISC, BOND_PREM, TAX_EXEMPT_BOND, CUSIP, STATE, STATEID, STATETAX, STATE2, STATEID2, "
     "STATETAX2, VOID, FATCA, TIN_2, ID_CLIENT"},
    {"Print99LTC", "1099LTC", "PO_", "PA_",
     "PO_Name2, PERSID, COMPFEDID, FEDERALID, CORRECTED, PA_NAME, PA_NAME2, PA_ADDRLN1, PA_ADDRLN2, "
     "PA_CSZ, PA_PHONE, PO_SSN, PO_FNAME, PO_LNAME, PO_MNAME, PO_SUFFIX, PO_ADDR, PO_CSZ, ACCT_NO, "
     "Contract, TXTDATE, PERDIEM, REIMBURSED, GROSS_LTC, DEATHPAID, INS_SSN, INS_NAME, INS_NAME2, "
     "INS_ADDR, INS_CITYSTATE, CHRONICALLY, TERMINALLY, VOID, ID_CLIENT"},
    {"Print99MISC", "1099MISC", "R_", "P_",
     "R_Name2, PERSID, COMPFEDID, FEDERALID, VOID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, "
     "P_CSZ, P_PHONE, R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, RENTS, ROYALTY, "
     "OTHER_INC, FEDTX_WH, FISH_BOAT, MED_PMTS, NONEE_COM, SUB_PMTS, CROP_INS, DIR_SALES, P_STATEID1, "
     "P_STATEID2, FATCA, TIN_2, P_STATE1, P_STATE2, PARACHUTE, ATTORNEYPAID, STATETX1, STATETX2, "
     "STATEINC1, STATEINC2, Deferral409A, Income409A, ID_CLIENT"},
    {"Print99MSA", "1099MSA", "R_", "P_",
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, "
     "R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, DISTRIBUTION, EXCESS_EARN, CODE, "
     "FMV, HSA, ArcherMSA, MSACHOICE, VOID, ID_CLIENT"},
    {"Print99OID", "1099OID", "R_", "P_",
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, CORRECTED, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, "
     "P_PHONE, R_SSN, R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, FATCA, TIN_2, "
     "ORIGINAL_ISSUE, OTHER_INTEREST, PENALTY, FEDTAX, MARKET_DISC, DISCOUNT, EXPENSES, DESC1, DESC2, "
     "STATE, STATEID, STATETAX, STATE2, STATEID2, STATETAX2, ACQUISITION, VOID, ID_CLIENT"},
    {"Print99PATR", "1099PATR", "R_", "P_",
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, TIN_2, CORRECTED, DIVIDENDS, "
     "DISTRIBUTIONS, ALLOC, FEDTAX, REDEMPTION, BLANKBOX, INVESTMENT, WORKCRED, AMTADJUST, BLANKLINE, "
     "BOX10_DESC, VOID, ID_CLIENT"},
    {"Print99Q", "1099Q", "R_", "P_",
     "R_NAME2, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_LNAME, R_MNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, CORRECTED, DISTRIBUTION, EARNINGS, "
     "BASIS, FMV, TRUSTEE, PRIVATE_CHK, STATE_CHK, ESA_CHK, CHKBOX_6, Distr_Code, Distr_Name, VOID, "
     "ID_CLIENT"},
    {"Print99R", "1099R", "R_", "P_",
     "PERSID, R_NAME2, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR1, R_CSZ, ACCT_NO, TXTGROSSDIST, TXT2a, TXT2b_1, "
     "TXT2b_2, TXT3, TXTFEDTAX, TXT5, TXT6, TXT7, TXTIRA, TXT8, TXT8PERCENT, TXT9aPERCENT, TXT9b, TXT10_1, "
     "TXT10_2, TXTSTATE_1, TXTSTATELN_1, TXTSTATE_2, TXTSTATELN_2, TXT12_1, TXT12_2, TXT13_1, TXT13_2, "
     "TXT14_1, TXT14_2, TXT15_1, TXT15_2, Blank1, Blank2, CORRECTED, VOID, ID_CLIENT, Year_Roth"},
    {"Print99S", "1099S", "R_", "P_",
     "PERSID, R_NAME2, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, TXTDATE, GROSS_PROC, TXT_NOTE1, "
     "TXT_NOTE2, TXT_NOTE3, TXT_NOTE4, REAL_TAX, CHKBOX4, CORRECTED, VOID, ID_CLIENT"},
    {"Print98", "1098", "R_", "P_",
     "VOID, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_NAME2, R_ADDR, R_CSZ, ACCT_NO, INTEREST, POINTPAID, "
     "OVERPAID, INSURANCE, DESC1, DESC2, CORRECTED, ID_CLIENT"},
    {"Print98E", "1098E", "R_", "P_",
     "VOID, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, INTEREST, FEE, CORRECTED, ID_CLIENT"},
    {"Print98T", "1098T", "R_", "P_",
     "VOID, PERSID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, "
     "R_FNAME, R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ServiceProvider, ACCT_NO, TUITION, GRANTS, "
     "RELATEDPAY, BOX3, BOX5, BOX6, BOX7, HALFTIME, GRADUATE, METHOD2006, CORRECTED, ID_CLIENT"},
    {"Print3921", "3921", "R_", "P_",
     "R_NAME2, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, R_FNAME, "
     "R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, BOX1, BOX2, BOX3, BOX4, BOX5, BOX6_1, BOX6_2, "
     "BOX6_3, BOX6_4, CORRECTED, VOID, ID_CLIENT"},
    {"Print3922", "3922", "R_", "P_",
     "R_NAME2, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, R_FNAME, "
     "R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, BOX1, BOX2, BOX3, BOX4, BOX5, BOX6, BOX7, BOX8, "
     "CORRECTED, VOID, ID_CLIENT"},
    {"Print5498", "5498", "R_", "P_",
     "VOID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, R_FNAME, "
     "R_MNAME, R_LNAME, R_SUFFIX, R_NAME2, R_ADDR, R_CSZ, ACCT_NO, IRA_CONTRI, ROLLOVER, Re_Contrib, "
     "ROTHAMT, MARKET, INSURANCE, SEP_CONTRI, SIMPLE_CONTRI, ROTH_CONTRI, IRA, SEP, SIMPLE, ROTH, "
     "ROTHCONV, RMD, RMDDATE, RMDAMOUNT, TXT13A, TXT13B, TXT13C, TXT14A, TXT14B, TXT15A, TXT15B, "
     "CORRECTED"},
    {"Print5498ESA", "5498ESA", "R_", "P_",
     "VOID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, R_FNAME, "
     "R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, ESA_CONTRI, ROLLOVER, CORRECTED"},
    {"Print5498MSA", "5498MSA", "R_", "P_",
     "VOID, COMPFEDID, FEDERALID, P_NAME, P_NAME2, P_ADDRLN1, P_ADDRLN2, P_CSZ, P_PHONE, R_SSN, R_FNAME, "
     "R_MNAME, R_LNAME, R_SUFFIX, R_ADDR, R_CSZ, ACCT_NO, MSA_CONTRI, TOTAL_2000, TOTAL_2001, ROLLOVER, "
     "MARKET, HSA, ArcherMSA, MSACHOICE, CORRECTED, DESC1, DESC2"},
};

// A form's print table: the copied columns with their form-table types (every column of
// the form table when the layout lists none), then the masked TIN and the columns the
// filler and totals rows write.
SchemaTable formPrintTable(const QList<SchemaTable>& tables, const PrintLayout& layout)
{
    const QString name = QString::fromLatin1(layout.printTable);
    const QString formKey = QString::fromLatin1(layout.formKey);
    const SchemaTable* form = findTable(tables, formKey);
    // Stays null when the form's table is not in the list; each listed column then falls back to
    // wide text.
    const TableDef* formDef = form ? &form->Def : nullptr;
    const QString columns = QString::fromLatin1(layout.columns);
    TableDef def(name);
    // With an empty list and no form table, the other branch runs over nothing, and the table is
    // left with the filler columns alone.
    if (columns.isEmpty() && formDef) {
        def = printableCopy(name, *formDef);
    } else {
        for (const QString& column : columns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // The lists separate names with a comma and a blank, so splitting " COMPFEDID" off
            // needs the trim before the lookup can match.
            const QString trimmed = column.trimmed();
            const FieldDef* field = formDef ? formDef->Field(trimmed) : nullptr;
            if (field)
                def.Fields.append(printableField(*field));   // spelled as the form table spells it
            else
                appendPrintText(def, trimmed);
        }
    }
    // Must follow the copied columns: run first, it would move the filler columns to the front and
    // so break the layout's order.
    appendFillerColumns(def, formDef, layout);
    // The TIN column follows the recipient prefix, giving EE_SSN for PrintW2G and PO_SSN for
    // Print99LTC. The filler step has added that column if the layout did not, so printTable finds
    // it and keeps the name.
    return printTable(name, formKey, std::move(def),
                      QString::fromLatin1(layout.recipientPrefix) + QStringLiteral("SSN"));
}

// The 1095 print tables hold every column of their return table.
SchemaTable healthPrintTable(const QList<SchemaTable>& tables, const QString& name, const QString& formKey)
{
    const SchemaTable* form = findTable(tables, formKey);
    // Without the return table the definition starts empty and ends up with R_FULLNAME only;
    // printTable then blanks R_SSN and the other key names, since no such columns exist.
    TableDef def = form ? printableCopy(name, form->Def) : TableDef(name);
    // The filler columns of the other forms are not added here; the full name is the one extra.
    appendPrintText(def, QStringLiteral("R_FULLNAME"));
    return printTable(name, formKey, std::move(def), QStringLiteral("R_SSN"));
}

// Sets up the table by hand instead of through ReturnTable, naming only the payer key. The other
// key names are left at their defaults. The caller has to make sure the definition holds
// COMPFEDID, since nothing here checks it.
SchemaTable transmittalPrintTable(const QString& formKey, TableDef def)
{
    SchemaTable table;
    table.Def = std::move(def);
    table.Kind = TableKind::Print;
    table.FormKey = formKey;
    table.PayerKeyColumn = QStringLiteral("COMPFEDID");
    return table;
}

// The transmittal print rows: each starts from the work or stored table whose row it
// takes over and adds the columns only the print row has.
void appendTransmittalPrintTables(QList<SchemaTable>& tables)
{
    struct Transmittal {
        const char* name;
        const char* formKey;
        // The table whose columns come first: a Temp work table, or for TempPrintW3C the W3C table
        // itself.
        const char* source;
        // Comma-separated columns to add as wide text; empty for none.
        const char* extraTexts;
        // Comma-separated columns to add as long integers; empty for none.
        const char* extraLongs;
    };
    const Transmittal transmittals[] = {
        {"TempPrintW3", "W3", "TempW3",
         "SICKPAY, STATE_2, STATE_LN2, AREAPHONE, PHONENUMBER, AREAFAX, FAXNUMBER", ""},
        {"TempPrintW3C", "W3C", "W3C", "", ""},
        {"TempPrint1094B", "1094B", "Temp1094B", "", "totCount"},
        {"TempPrint1094C", "1094C", "Temp1094C", "CORRECTED", "TOTAL1095C"},
        {"TempPrint1096", "1096", "Temp1096", "P_AREAPHONE, P_PHONENUMBER, P_AREAFAX, P_FAXNUMBER", ""},
    };
    // Kept apart from the registry list while the loop runs, because appending to that list could
    // move the tables that the source pointers lead to.
    QList<SchemaTable> built;
    for (const Transmittal& transmittal : transmittals) {
        const QString name = QString::fromLatin1(transmittal.name);
        const SchemaTable* source = findTable(tables, QString::fromLatin1(transmittal.source));
        // If the source is not found, the table still comes into being with COMPFEDID and the
        // extra columns: TempPrintW3 would then have eight columns, the key and its seven extra
        // texts.
        TableDef def = source ? printableCopy(name, source->Def) : TableDef(name);
        // The table names COMPFEDID as its payer key, so the column has to exist; where the source
        // has none, it is put in front as a long integer.
        if (!def.Field(QStringLiteral("COMPFEDID")))
            def.Fields.prepend(FieldDef{QStringLiteral("COMPFEDID"), JetType::Long, 4, QString(), false, true});
        const QString texts = QString::fromLatin1(transmittal.extraTexts);
        for (const QString& column : texts.split(QLatin1Char(','), Qt::SkipEmptyParts))
            appendPrintText(def, column.trimmed());
        const QString longs = QString::fromLatin1(transmittal.extraLongs);
        for (const QString& column : longs.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A column copied from the source keeps its own type; only a missing one is added, as
            // appendPrintText does for texts. This matters for TOTAL1095C should Temp1094C already
            // carry it.
            if (!def.Field(column.trimmed()))
                def.AppendLongField(column.trimmed(), false);
        }
        built.append(transmittalPrintTable(QString::fromLatin1(transmittal.formKey), std::move(def)));
    }
    tables.append(built);
}

} // namespace

// Call this once, after the form tables, the 1095 tables and the Temp work tables are in the list.
// There is no check for print tables that are already there, so a second call would append them
// again.
void AddPrintTables(QList<SchemaTable>& tables)
{
    // The form and 1095 builders read from the registry list while this one fills up; the finished
    // tables join it in one step.
    QList<SchemaTable> built;
    for (const PrintLayout& layout : kLayouts)
        built.append(formPrintTable(tables, layout));
    built.append(healthPrintTable(tables, QStringLiteral("Print1095B"), QStringLiteral("1095B")));
    built.append(healthPrintTable(tables, QStringLiteral("Print1095C"), QStringLiteral("1095C")));
    tables.append(built);
    // Comes last, so the transmittal tables stand behind the form print tables in the registry. It
    // looks its sources up afresh, so the append just above does not disturb it.
    appendTransmittalPrintTables(tables);
}
