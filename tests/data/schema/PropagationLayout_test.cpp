/*
 * Checks which form tables and columns receive copied payer and recipient values, for each of the
 * three occasions of copying. The first two tests walk the program's shared layout and hold it
 * against the registry, literal table lists and the schema's column types and widths. The last one
 * builds a small registry of its own and shows that a layout can be derived from a table's
 * prefixes and marks alone. A table's Reached flags say which kinds touch it, and the Kinds of
 * each column must stay within them.
 */
#include "PropagationLayout.h"
#include "SchemaRegistry.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The kinds to loop over, each with the words that name it in a failure message.
const QList<std::pair<CopyKind, const char*>> kKinds = {
    {CopyKind::PayerEdit, "payer edit"},
    {CopyKind::RecipientEdit, "recipient edit"},
    {CopyKind::ReturnSave, "return save"},
};

// Upper case makes the comparison independent of how a table name is spelled. Being a set, the
// result does not show whether a list named a table twice.
QSet<QString> namesOf(const QList<const TableCopyLayout*>& layouts)
{
    QSet<QString> names;
    for (const TableCopyLayout* layout : layouts)
        names.insert(layout->Table->name().toUpper());
    return names;
}

QSet<QString> namesOf(const QList<const SchemaTable*>& tables)
{
    QSet<QString> names;
    for (const SchemaTable* table : tables)
        names.insert(table->name().toUpper());
    return names;
}

// Gives 0 for an unknown table or column. Any column meets a required width of 0, so the names
// passed in must match the schema for the check to mean something.
int widthOf(const QString& table, const QString& column)
{
    const SchemaTable* found = SchemaRegistry::instance().table(table);
    const FieldDef* field = found ? found->Def.Field(column) : nullptr;
    return field ? field->Size : 0;
}

// The most characters a role's value can hold, where one stored column of the payer or
// the recipient is its whole source; none for values put together from several.
std::optional<int> sourceWidth(CopyRole role)
{
    using R = CopyRole;
    // Source table and column for roles copied from a single column. Two roles may share a source,
    // as PayerCity and PayerPlainCity do.
    static const QHash<R, std::pair<const char*, const char*>> stored = {
        {R::PayerName, {"COMPANY", "NAME"}},          {R::PayerName2, {"COMPANY", "NAME2"}},
        {R::PayerAddress1, {"COMPANY", "ADDRESS1"}},  {R::PayerAddress2, {"COMPANY", "ADDRESS2"}},
        {R::PayerCity, {"COMPANY", "CITY"}},          {R::PayerPlainCity, {"COMPANY", "CITY"}},
        {R::PayerPhone, {"COMPANY", "TELEPHONE"}},    {R::PayerContact, {"COMPANY", "CONTACTNAME"}},
        {R::PayerEmail, {"COMPANY", "EMAIL"}},        {R::RecipientFirstName, {"PERSON", "FName"}},
        {R::RecipientLastName, {"PERSON", "LName"}},  {R::RecipientMiddleName, {"PERSON", "MName"}},
        {R::RecipientSuffix, {"PERSON", "SUFFIX"}},   {R::RecipientName2, {"PERSON", "Name2"}},
        {R::RecipientAddress1, {"PERSON", "Address1"}}, {R::RecipientAddress2, {"PERSON", "Address2"}},
        {R::RecipientCity, {"PERSON", "City"}},
    };
    const auto found = stored.constFind(role);
    if (found != stored.constEnd())
        return widthOf(QString::fromLatin1(found->first), QString::fromLatin1(found->second));
    // Roles outside the map: either a fixed set of texts or a choice between two columns.
    switch (role) {
    case R::PayerTin:
    case R::PayerEinTin:
    case R::PayerSsnTin:
    case R::SavedPayerTin:
    case R::RecipientTin:
        // The longest form decides: "12-3456789" has 10 characters, the other two have 11.
        return 11;   // "12-3456789", "123-45-6789", "APPLIED FOR"
    case R::PayerState:
    case R::PayerPlainState:
        // The target has to take a state as well as a province, so the wider source column sets
        // the width.
        return std::max(widthOf("COMPANY", "STATE"), widthOf("COMPANY", "PROVINCE"));
    case R::RecipientState:
        return std::max(widthOf("PERSON", "State"), widthOf("PERSON", "Province"));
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
        return 1;   // "X"
    default:
        break;
    }
    // No value, unlike 0, makes the caller skip the width check.
    return std::nullopt;
}

} // namespace

// A payer edit reaches the 33 form tables, a recipient edit the 27 return tables that
// carry the recipient, a saved return the 1099 family's 24 tables, and the registry marks
// the same tables. Every table reached gets something from it.
TEST(PropagationLayout, EachKindReachesTheTablesMarkedForIt)
{
    const PropagationLayout& layout = PropagationLayout::instance();
    const SchemaRegistry& registry = SchemaRegistry::instance();
    // The 23 tables that a payer edit and a recipient edit have in common. 1099H is not among
    // them; it appears in the saved-return list below.
    const QSet<QString> returns = {"1099A", "1099B", "1099C",   "1099CAP", "1099DIV", "1099G",  "1099INT", "1099LTC",
                                   "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q", "1099R", "1099S", "1098",
                                   "1098E", "1098T", "3921",  "3922",    "5498",    "5498ESA", "5498MSA"};
    const QSet<QString> payerEdit =
        returns + QSet<QString>{"W2", "W2C", "W2G", "W3", "W3C", "1096", "1094B", "1094C", "1095B", "1095C"};
    const QSet<QString> recipientEdit = returns + QSet<QString>{"W2", "W2G", "1095B", "1095C"};
    // A set drops a repeated name silently, so the sizes guard the literal lists themselves: 23 +
    // 10 = 33 and 23 + 4 = 27.
    ASSERT_EQ(payerEdit.size(), 33);
    ASSERT_EQ(recipientEdit.size(), 27);
    // Layout and registry are both held against the same literal set, so a mark changed in one
    // place shows up here.
    EXPECT_EQ(namesOf(layout.tablesFor(CopyKind::PayerEdit)), payerEdit);
    EXPECT_EQ(namesOf(registry.tablesFor(TableUse::PayerPropagation)), payerEdit);
    EXPECT_EQ(namesOf(layout.tablesFor(CopyKind::RecipientEdit)), recipientEdit);
    EXPECT_EQ(namesOf(registry.tablesFor(TableUse::RecipientPropagation)), recipientEdit);
    const QSet<QString> saved = {"1099MISC", "W2",    "W2G",     "1098",   "1098E",   "1098T",   "1099A",  "1099B",
                                 "1099C",    "1099CAP", "1099DIV", "1099G", "1099H",  "1099INT", "1099LTC", "1099MSA",
                                 "1099OID",  "1099PATR", "1099Q",  "1099R",  "1099S",  "5498",    "5498ESA", "5498MSA"};
    EXPECT_EQ(namesOf(layout.tablesFor(CopyKind::ReturnSave)), saved);
    QSet<QString> reached;
    for (const TableCopyLayout& table : layout.tables())
        reached.insert(table.Table->name().toUpper());
    // The union is 34 tables: the 33 of a payer edit, which include all the recipient tables, plus
    // 1099H.
    EXPECT_EQ(reached, payerEdit + recipientEdit + saved);

    for (const TableCopyLayout& table : layout.tables()) {
        SCOPED_TRACE(table.Table->name().toStdString());
        // Lookup ignores case and returns the very entry held in tables(), not a copy: the
        // addresses are compared.
        EXPECT_EQ(layout.table(table.Table->name().toLower()), &table);
        // Works in both directions: a reached table must have columns for that kind, and an
        // unreached one must have none.
        for (const auto& [kind, what] : kKinds)
            EXPECT_EQ(table.columnsFor(kind).isEmpty(), !table.Reached.testFlag(kind)) << what;
        if (!table.Reached.testFlag(CopyKind::ReturnSave))
            continue;
        // A saved return always brings the payer's four lines and the recipient's TIN.
        QSet<CopyRole> roles;
        for (const CopyColumn& column : table.columnsFor(CopyKind::ReturnSave))
            roles.insert(column.Role);
        for (CopyRole role : {CopyRole::PayerName, CopyRole::PayerName2, CopyRole::PayerAddress1,
                              CopyRole::PayerAddress2, CopyRole::RecipientTin})
            EXPECT_TRUE(roles.contains(role)) << static_cast<int>(role);
    }
    // PERSON is a source of the copied values, not a target, so it has no entry.
    EXPECT_EQ(layout.table(QStringLiteral("PERSON")), nullptr);
}

// Every column the layout names is a text column of its table, no key, named once per
// kind, written only by kinds that bring its value, and wide enough for the stored value
// it copies where one stored column is the whole source.
TEST(PropagationLayout, EveryColumnFitsItsTable)
{
    // The 33 form tables a payer edit reaches and the 1099-H a saved return reaches.
    ASSERT_EQ(PropagationLayout::instance().tables().size(), 34);
    for (const TableCopyLayout& table : PropagationLayout::instance().tables()) {
        const SchemaTable& schema = *table.Table;
        SCOPED_TRACE(schema.name().toStdString());
        for (const CopyColumn& column : table.Columns) {
            const std::string name = column.Column.toStdString();
            const FieldDef* field = schema.Def.Field(column.Column);
            // ASSERT rather than EXPECT, because the field is dereferenced below; a missing column
            // ends the whole test.
            ASSERT_NE(field, nullptr) << name;
            EXPECT_EQ(field->Type, JetType::Text) << name;
            // Overwriting a key would tie the row to another payer, recipient or return. A table
            // without one of these keys passes, since an empty key name equals no column name.
            for (const QString& key : {schema.PayerKeyColumn, schema.RecipientKeyColumn, schema.ReturnKeyColumn})
                EXPECT_NE(column.Column.compare(key, Qt::CaseInsensitive), 0) << name;
            EXPECT_TRUE(column.Kinds) << name;
            // The mask leaves the kinds a column claims beyond what its role brings and its table
            // is reached by. If a role serves payer edits and saved returns but the table is
            // reached by payer edits alone, a column claiming both keeps the ReturnSave bit and
            // fails.
            EXPECT_EQ(column.Kinds & ~(CopyRoleKinds(column.Role) & table.Reached), CopyKinds()) << name;
            if (const std::optional<int> width = sourceWidth(column.Role)) {
                EXPECT_GE(field->Size, *width) << name;
            }
        }
        for (const auto& [kind, what] : kKinds) {
            // A new set for each kind: a column may be listed under two kinds, but not twice under
            // one.
            QSet<QString> seen;
            for (const QString& column : table.columnNamesFor(kind)) {
                EXPECT_FALSE(seen.contains(column.toUpper())) << what << " " << column.toStdString();
                seen.insert(column.toUpper());
            }
        }
        // Account column and length are given together or not at all.
        EXPECT_EQ(table.AccountColumn.isEmpty(), table.AccountLength == 0);
        if (!table.AccountColumn.isEmpty()) {
            EXPECT_TRUE(table.Reached.testFlag(CopyKind::RecipientEdit));
            const FieldDef* account = schema.Def.Field(table.AccountColumn);
            ASSERT_NE(account, nullptr);
            EXPECT_EQ(account->Type, JetType::Text);
            EXPECT_GE(account->Size, table.AccountLength);
        }
    }
}

// A new return table that follows the pattern of its prefixes needs no entry: the payer's
// and the recipient's columns, the account number and the saved return's reach all
// follow from its prefixes and its marks.
TEST(PropagationLayout, ANewReturnTableFollowsThePatternOfItsPrefixes)
{
    SchemaTable table = ReturnTable(QStringLiteral("1099K"), QStringLiteral("1099K"), TableKind::Return,
                                    QStringLiteral("X_SSN"));
    table.PayerPrefix = QStringLiteral("F_");
    table.RecipientPrefix = QStringLiteral("X_");
    table.Uses = TableUse::PayerPropagation | TableUse::RecipientPropagation;
    // Copied after the prefixes are set, so 1099J differs from 1099K in its name and the missing
    // recipient mark only. It still has the recipient prefix X_, which must not be enough to bring
    // recipient columns.
    SchemaTable payerOnly = table;
    payerOnly.Def.Name = QStringLiteral("1099J");
    payerOnly.Uses = TableUse::PayerPropagation;
    // Must outlive the layout, whose entries refer to their tables by pointer. Locals are
    // destroyed in reverse order, so declaring it first ensures that.
    const SchemaRegistry registry({table, payerOnly});
    const PropagationLayout layout(registry);

    const TableCopyLayout* k = layout.table(QStringLiteral("1099K"));
    ASSERT_NE(k, nullptr);
    // Uses holds two marks, yet three kinds are reached: ReturnSave is derived, and 1099J below
    // shows that the payer mark alone does not bring it.
    EXPECT_EQ(k->Reached, CopyKind::PayerEdit | CopyKind::RecipientEdit | CopyKind::ReturnSave);
    EXPECT_EQ(k->columnNamesFor(CopyKind::PayerEdit),
              (QStringList{"FEDERALID", "F_PHONE", "F_NAME", "F_NAME2", "F_ADDRLN1", "F_ADDRLN2", "F_CSZ"}));
    EXPECT_EQ(k->columnNamesFor(CopyKind::RecipientEdit),
              (QStringList{"X_FNAME", "X_LNAME", "X_MNAME", "X_SUFFIX", "X_NAME2", "X_ADDR", "X_CSZ", "X_SSN"}));
    // A saved return leaves out the payer's FEDERALID, F_PHONE and F_CSZ but brings all eight
    // recipient columns: 4 + 8 = 12. The lists are compared in order, so the order of the columns
    // counts too.
    EXPECT_EQ(k->columnNamesFor(CopyKind::ReturnSave),
              (QStringList{"F_NAME", "F_NAME2", "F_ADDRLN1", "F_ADDRLN2", "X_FNAME", "X_LNAME", "X_MNAME", "X_SUFFIX",
                           "X_NAME2", "X_ADDR", "X_CSZ", "X_SSN"}));
    EXPECT_EQ(k->AccountColumn, QStringLiteral("ACCT_NO"));
    EXPECT_EQ(k->AccountLength, 20);
    EXPECT_FALSE(k->EinPayerOnly);

    const TableCopyLayout* j = layout.table(QStringLiteral("1099J"));
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Reached, CopyKinds(CopyKind::PayerEdit));
    // The same seven payer columns as 1099K, with nothing from the recipient.
    EXPECT_EQ(j->Columns.size(), 7);
    EXPECT_TRUE(j->AccountColumn.isEmpty());
}
