#include "PropagationLayout.h"

#include "SchemaRegistry.h"
#include "TextHelpers.h"

namespace {

using R = CopyRole;

// One column of a table's entry.
struct ColumnRule {
    CopyRole role;
    QString column;         // empty: the table has no column for the role
    CopyKinds notBy = {};   // kinds that bring the role but leave this column alone
    QStringList savedBy = {};   // the forms (their tables) whose saves alone write it
};

// What a table's entry starts from.
enum class Base {
    Pattern,   // the pattern of the table's prefixes, changed by the entry's columns
    Own,       // the entry's columns alone
};

// Whether a saved return reaches the table.
enum class SaveReach {
    Derived,     // when the table is marked for recipient propagation
    Reached,
    NotReached,
    WhenNamed,   // only by the saves of the forms that name it (a form's own table, its twin)
};

// A table whose copy columns do not follow the pattern of its prefixes. With the
// pattern as base, a column rule replaces the column of its role (an empty column drops
// it) or, for a role the pattern lacks, is added after the pattern's columns.
struct TableRule {
    QString table;
    Base base = Base::Pattern;
    QList<ColumnRule> columns;
    bool einPayerOnly = false;
    // The account number column: null keeps the pattern's (ACCT_NO, 20 characters),
    // empty means none.
    const char* account = nullptr;
    int accountLength = 0;
    SaveReach save = SaveReach::Derived;
};

// FEDERALID, then telephone, name lines, address lines and city line under the prefix.
QList<ColumnRule> payerPattern(const QString& p)
{
    return {{R::PayerTin, QStringLiteral("FEDERALID")},     {R::PayerPhone, p + QStringLiteral("PHONE")},
            {R::PayerName, p + QStringLiteral("NAME")},     {R::PayerName2, p + QStringLiteral("NAME2")},
            {R::PayerAddress1, p + QStringLiteral("ADDRLN1")}, {R::PayerAddress2, p + QStringLiteral("ADDRLN2")},
            {R::PayerCityLine, p + QStringLiteral("CSZ")}};
}

// Names, second name line, street and city line under the prefix, then the TIN column.
QList<ColumnRule> recipientPattern(const QString& r, const QString& tinColumn)
{
    return {{R::RecipientFirstName, r + QStringLiteral("FNAME")}, {R::RecipientLastName, r + QStringLiteral("LNAME")},
            {R::RecipientMiddleName, r + QStringLiteral("MNAME")}, {R::RecipientSuffix, r + QStringLiteral("SUFFIX")},
            {R::RecipientName2, r + QStringLiteral("NAME2")},      {R::RecipientStreet, r + QStringLiteral("ADDR")},
            {R::RecipientCityLine, r + QStringLiteral("CSZ")},     {R::RecipientTin, tinColumn}};
}

QList<ColumnRule> payerLines(const QString& p)
{
    return {{R::PayerName, p + QStringLiteral("NAME")},
            {R::PayerName2, p + QStringLiteral("NAME2")},
            {R::PayerAddress1, p + QStringLiteral("ADDRLN1")},
            {R::PayerAddress2, p + QStringLiteral("ADDRLN2")}};
}

// The W-3 boxes of the payer type (the W-3C keeps the Form 944 box in CHKSEC218), then
// the kind of employer boxes both forms share.
QList<ColumnRule> kindBoxes(const QStringList& typeColumns)
{
    const CopyRole types[] = {R::PayerType941, R::PayerTypeMilitary,     R::PayerType943,
                              R::PayerType944, R::PayerTypeCT1,          R::PayerTypeHousehold,
                              R::PayerTypeMedicareGovt, R::PayerTypeSickPay};
    QList<ColumnRule> boxes;
    for (qsizetype i = 0; i < typeColumns.size(); ++i)
        boxes.append({types[i], typeColumns.at(i)});
    boxes += QList<ColumnRule>{{R::EmployerNoneApply, QStringLiteral("NONEAPPLY")},
                               {R::Employer501cNonGovt, QStringLiteral("501cNonGovt")},
                               {R::EmployerStateNon501c, QStringLiteral("StateNon501c")},
                               {R::EmployerState501c, QStringLiteral("State501c")},
                               {R::EmployerFederalGovt, QStringLiteral("FederalGovt")}};
    return boxes;
}

QList<TableRule> tableRules()
{
    QList<TableRule> rules;
    // The W-2: no payer telephone, both street lines apart, the account number in the
    // control number. A saved W-2 also brings the EIN to the employer's other W-2s, and
    // its last name without the suffix, which the W-2 keeps apart.
    rules.append({.table = QStringLiteral("W2"),
                  .base = Base::Own,
                  .columns = QList<ColumnRule>{{R::PayerTin, QStringLiteral("FederalID")},
                                               {R::SavedPayerTin, QStringLiteral("FederalID"), {},
                                                {QStringLiteral("W2")}}}
                             + payerLines(QStringLiteral("E_"))
                             + QList<ColumnRule>{{R::PayerCityLine, QStringLiteral("E_CSZ")},
                                                 {R::RecipientAddress1, QStringLiteral("EE_ADDR1")},
                                                 {R::RecipientAddress2, QStringLiteral("EE_ADDR2")},
                                                 {R::RecipientCityLine, QStringLiteral("EMP_CITY")},
                                                 {R::RecipientLastName, QStringLiteral("EE_LNAME"),
                                                  CopyKind::ReturnSave},
                                                 {R::RecipientLastNameAlone, QStringLiteral("EE_LNAME")},
                                                 {R::RecipientMiddleName, QStringLiteral("EE_MNAME")},
                                                 {R::RecipientFirstName, QStringLiteral("EE_FNAME")},
                                                 {R::RecipientSuffix, QStringLiteral("EE_SUFFIX")},
                                                 {R::RecipientTin, QStringLiteral("EE_SSN")}},
                  .einPayerOnly = true,
                  .account = "CONTR_NO",
                  .accountLength = 7});
    rules.append({.table = QStringLiteral("W2C"),
                  .columns = {{R::PayerTin, QStringLiteral("E_FEDIDNO")}, {R::PayerPhone, QString()}},
                  .einPayerOnly = true});
    rules.append({.table = QStringLiteral("W2G"),
                  .columns = {{R::RecipientName2, QString()}, {R::RecipientStreet, QStringLiteral("EE_ADDR1")}},
                  .account = ""});
    rules.append({.table = QStringLiteral("W3"),
                  .columns = QList<ColumnRule>{{R::PayerTin, QStringLiteral("E_FEDID")},
                                               {R::PayerPhone, QStringLiteral("Phone")},
                                               {R::PayerContact, QStringLiteral("CONTACT_NAME")},
                                               {R::PayerEmail, QStringLiteral("EMAIL")}}
                             + kindBoxes({QStringLiteral("941_CHKBX"), QStringLiteral("MIL_CHKBX"),
                                          QStringLiteral("943_CHKBX"), QStringLiteral("944_CHKBX"),
                                          QStringLiteral("CT1_CHKBX"), QStringLiteral("942_CHKBX"),
                                          QStringLiteral("MDGVT_CHKBX"), QStringLiteral("SICK_CHKBX")}),
                  .einPayerOnly = true});
    rules.append({.table = QStringLiteral("W3C"),
                  .columns = QList<ColumnRule>{{R::PayerTin, QStringLiteral("E_FEDIDNO")},
                                               {R::PayerPhone, QStringLiteral("Phone")},
                                               {R::PayerContact, QStringLiteral("CONTACT")},
                                               {R::PayerEmail, QStringLiteral("EMAIL")}}
                             + kindBoxes({QStringLiteral("CHK941"), QStringLiteral("CHKMILITARY"),
                                          QStringLiteral("CHK943"), QStringLiteral("CHKSEC218"),
                                          QStringLiteral("CHKCT1"), QStringLiteral("CHKHSHLD"),
                                          QStringLiteral("CHKMEDICARE"), QStringLiteral("CHKTHIRDPARTY")}),
                  .einPayerOnly = true});
    // The 1096: an EIN in FEDERALID, any other TIN in P_SSN; the fax number emptied.
    rules.append({.table = QStringLiteral("1096"),
                  .base = Base::Own,
                  .columns = QList<ColumnRule>{{R::PayerContact, QStringLiteral("P_CONTACT")},
                                               {R::PayerEinTin, QStringLiteral("FEDERALID")},
                                               {R::PayerSsnTin, QStringLiteral("P_SSN")}}
                             + payerLines(QStringLiteral("P_"))
                             + QList<ColumnRule>{{R::PayerCityLine, QStringLiteral("P_CSZ")},
                                                 {R::PayerEmail, QStringLiteral("P_EMAIL")},
                                                 {R::PayerCleared, QStringLiteral("P_FAX")},
                                                 {R::PayerPhone, QStringLiteral("P_PHONE")}}});
    // The 1094 transmittals: city, state and ZIP apart.
    for (const char* table : {"1094B", "1094C"}) {
        rules.append({.table = QString::fromLatin1(table),
                      .base = Base::Own,
                      .columns = QList<ColumnRule>{{R::PayerContact, QStringLiteral("P_CONTACT")},
                                                   {R::PayerTin, QStringLiteral("FEDERALID")}}
                                 + payerLines(QStringLiteral("P_"))
                                 + QList<ColumnRule>{{R::PayerCity, QStringLiteral("P_CITY")},
                                                     {R::PayerState, QStringLiteral("P_STATE")},
                                                     {R::PayerZip, QStringLiteral("P_POSTALCODE")},
                                                     {R::PayerPhone, QStringLiteral("P_PHONE")}}});
    }
    // The 1095 returns: the payer without punctuation, its lines joined into the first;
    // the recipient's city, state and ZIP apart; no account number, no saved return.
    for (const char* table : {"1095B", "1095C"}) {
        rules.append({.table = QString::fromLatin1(table),
                      .base = Base::Own,
                      .columns = {{R::PayerTin, QStringLiteral("FEDERALID")},
                                  {R::PayerPlainName, QStringLiteral("P_NAME")},
                                  {R::PayerCleared, QStringLiteral("P_NAME2")},
                                  {R::PayerPlainAddress, QStringLiteral("P_ADDRLN1")},
                                  {R::PayerCleared, QStringLiteral("P_ADDRLN2")},
                                  {R::PayerPlainCity, QStringLiteral("P_CITY")},
                                  {R::PayerPlainState, QStringLiteral("P_STATE")},
                                  {R::PayerPlainZip, QStringLiteral("P_POSTALCODE")},
                                  {R::PayerPhone, QStringLiteral("P_PHONE")},
                                  {R::RecipientFirstName, QStringLiteral("R_FNAME")},
                                  {R::RecipientLastName, QStringLiteral("R_LNAME")},
                                  {R::RecipientMiddleName, QStringLiteral("R_MNAME")},
                                  {R::RecipientSuffix, QStringLiteral("R_SUFFIX")},
                                  {R::RecipientStreet, QStringLiteral("R_ADDR")},
                                  {R::RecipientCity, QStringLiteral("R_CITY")},
                                  {R::RecipientState, QStringLiteral("R_STATE")},
                                  {R::RecipientZip, QStringLiteral("R_POSTALCODE")},
                                  {R::RecipientTin, QStringLiteral("R_SSN")}},
                      .account = "",
                      .save = SaveReach::NotReached});
    }
    rules.append({.table = QStringLiteral("1099R"), .columns = {{R::RecipientStreet, QStringLiteral("R_ADDR1")}}});
    // A saved 5498 also gives its payer's TIN to the payer's 1099-Q rows.
    rules.append({.table = QStringLiteral("1099Q"),
                  .columns = {{R::SavedPayerTin, QStringLiteral("FEDERALID"), {}, {QStringLiteral("5498")}}}});
    // A saved return leaves the second name line of these alone.
    for (const char* table : {"1098E", "1098T", "1099CAP", "5498ESA", "5498MSA"})
        rules.append({.table = QString::fromLatin1(table),
                      .columns = {{R::RecipientName2, QStringLiteral("R_NAME2"), CopyKind::ReturnSave}}});
    // The twins reach each other; no other form's save reaches them.
    for (const char* table : {"3921", "3922"})
        rules.append({.table = QString::fromLatin1(table), .columns = {}, .save = SaveReach::WhenNamed});
    // The 1099-H has no entry screen and no propagation of its own, but a saved return
    // of another form reaches it.
    rules.append({.table = QStringLiteral("1099H"), .columns = {}, .save = SaveReach::Reached});
    return rules;
}

CopyKinds reachOf(const SchemaTable& table, const TableRule* rule)
{
    CopyKinds reached;
    if (table.Uses.testFlag(TableUse::PayerPropagation))
        reached |= CopyKind::PayerEdit;
    if (table.Uses.testFlag(TableUse::RecipientPropagation))
        reached |= CopyKind::RecipientEdit;
    const SaveReach save = rule ? rule->save : SaveReach::Derived;
    const bool derived = save == SaveReach::Derived && table.Uses.testFlag(TableUse::RecipientPropagation);
    if (save == SaveReach::Reached || save == SaveReach::WhenNamed || derived)
        reached |= CopyKind::ReturnSave;
    return reached;
}

// The pattern's columns for the kinds that reach the table.
QList<ColumnRule> patternOf(const SchemaTable& table, CopyKinds reached)
{
    QList<ColumnRule> columns;
    if (reached & (CopyKind::PayerEdit | CopyKind::ReturnSave))
        columns += payerPattern(table.PayerPrefix);
    if (reached & (CopyKind::RecipientEdit | CopyKind::ReturnSave))
        columns += recipientPattern(table.RecipientPrefix, table.TinColumn);
    return columns;
}

void applyChange(QList<ColumnRule>& columns, const ColumnRule& change)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns.at(i).role != change.role)
            continue;
        if (change.column.isEmpty())
            columns.removeAt(i);
        else
            columns[i] = change;
        return;
    }
    if (!change.column.isEmpty())
        columns.append(change);
}

TableCopyLayout layoutOf(const SchemaTable& table, const TableRule* rule, CopyKinds reached)
{
    TableCopyLayout layout;
    layout.Table = &table;
    layout.Reached = reached;
    QList<ColumnRule> columns;
    if (rule && rule->base == Base::Own) {
        columns = rule->columns;
    } else {
        columns = patternOf(table, reached);
        if (rule) {
            for (const ColumnRule& change : rule->columns)
                applyChange(columns, change);
        }
    }
    for (const ColumnRule& column : columns) {
        const CopyKinds kinds = CopyRoleKinds(column.role) & reached & ~column.notBy;
        if (kinds)
            layout.Columns.append({column.column, column.role, kinds, column.savedBy});
    }
    layout.EinPayerOnly = rule && rule->einPayerOnly;
    layout.SavedWhenNamed = rule && rule->save == SaveReach::WhenNamed;
    if (reached.testFlag(CopyKind::RecipientEdit)) {
        if (!rule || !rule->account) {
            layout.AccountColumn = QStringLiteral("ACCT_NO");
            layout.AccountLength = 20;
        } else {
            layout.AccountColumn = QString::fromLatin1(rule->account);
            layout.AccountLength = layout.AccountColumn.isEmpty() ? 0 : rule->accountLength;
        }
    }
    return layout;
}

} // namespace

CopyKinds CopyRoleKinds(CopyRole role)
{
    switch (role) {
    case R::PayerName:
    case R::PayerName2:
    case R::PayerAddress1:
    case R::PayerAddress2:
        return CopyKind::PayerEdit | CopyKind::ReturnSave;
    case R::PayerTin:
    case R::PayerEinTin:
    case R::PayerSsnTin:
    case R::PayerCityLine:
    case R::PayerCity:
    case R::PayerState:
    case R::PayerZip:
    case R::PayerPhone:
    case R::PayerContact:
    case R::PayerEmail:
    case R::PayerCleared:
    case R::PayerPlainName:
    case R::PayerPlainAddress:
    case R::PayerPlainCity:
    case R::PayerPlainState:
    case R::PayerPlainZip:
    case R::PayerType941:
    case R::PayerTypeMilitary:
    case R::PayerType943:
    case R::PayerType944:
    case R::PayerTypeCT1:
    case R::PayerTypeHousehold:
    case R::PayerTypeMedicareGovt:
    case R::PayerTypeSickPay:
    case R::EmployerNoneApply:
    case R::Employer501cNonGovt:
    case R::EmployerStateNon501c:
    case R::EmployerState501c:
    case R::EmployerFederalGovt:
        return CopyKind::PayerEdit;
    case R::RecipientTin:
    case R::RecipientFirstName:
    case R::RecipientLastName:
    case R::RecipientMiddleName:
    case R::RecipientSuffix:
    case R::RecipientName2:
    case R::RecipientStreet:
    case R::RecipientCityLine:
        return CopyKind::RecipientEdit | CopyKind::ReturnSave;
    case R::SavedPayerTin:
    case R::RecipientLastNameAlone:
        return CopyKind::ReturnSave;
    case R::RecipientAddress1:
    case R::RecipientAddress2:
        return CopyKind::RecipientEdit | CopyKind::ReturnSave;
    case R::RecipientCity:
    case R::RecipientState:
    case R::RecipientZip:
        return CopyKind::RecipientEdit;
    }
    return {};
}

bool CopyColumn::savedBy(const QString& ownTable) const
{
    return SavedBy.isEmpty() || SavedBy.contains(ownTable, Qt::CaseInsensitive);
}

QList<CopyColumn> TableCopyLayout::columnsFor(CopyKind kind) const
{
    QList<CopyColumn> found;
    for (const CopyColumn& column : Columns) {
        if (column.Kinds.testFlag(kind))
            found.append(column);
    }
    return found;
}

QStringList TableCopyLayout::columnNamesFor(CopyKind kind) const
{
    QStringList names;
    for (const CopyColumn& column : columnsFor(kind))
        names.append(column.Column);
    return names;
}

const PropagationLayout& PropagationLayout::instance()
{
    static const PropagationLayout layout(SchemaRegistry::instance());
    return layout;
}

PropagationLayout::PropagationLayout(const SchemaRegistry& registry)
{
    const QList<TableRule> rules = tableRules();
    for (const SchemaTable& table : registry.tables()) {
        const TableRule* rule = nullptr;
        for (const TableRule& candidate : rules) {
            if (candidate.table.compare(table.name(), Qt::CaseInsensitive) == 0)
                rule = &candidate;
        }
        const CopyKinds reached = reachOf(table, rule);
        if (reached)
            m_tables.append(layoutOf(table, rule, reached));
    }
}

const TableCopyLayout* PropagationLayout::table(const QString& name) const
{
    for (const TableCopyLayout& layout : m_tables) {
        if (layout.Table->name().compare(name, Qt::CaseInsensitive) == 0)
            return &layout;
    }
    return nullptr;
}

QList<const TableCopyLayout*> PropagationLayout::tablesFor(CopyKind kind) const
{
    QList<const TableCopyLayout*> found;
    for (const TableCopyLayout& layout : m_tables) {
        if (layout.Reached.testFlag(kind) && !(kind == CopyKind::ReturnSave && layout.SavedWhenNamed))
            found.append(&layout);
    }
    return found;
}

namespace {

CopiedColumnQuoted copiedColumnQuoted = nullptr;

} // namespace

void SetCopiedColumnRule(CopiedColumnQuoted rule)
{
    copiedColumnQuoted = rule;
}

QString StoredCopyText(const QString& table, const QString& column, const QString& text)
{
    return !copiedColumnQuoted || copiedColumnQuoted(table, column) ? QuoteForSql(text) : text;
}
