#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "EntryScreenFixture.h"
#include "EntryScreens.h"
#include "FormTypes.h"
#include "PropagationLayout.h"
#include "ReturnFixture.h"
#include "ReturnForms.h"
#include "ReturnPropagation.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"
#include "mod1099MISC.h"

namespace {

class Propagation1099MISC : public ReturnDataFile {
protected:
    // Every column of the first row of `table` that meets the condition, by upper-case name.
    QHash<QString, QVariant> rowOf(const QString& table, const QString& condition)
    {
        const SchemaTable* schema = SchemaRegistry::instance().table(table);
        QHash<QString, QVariant> row;
        if (!schema)
            return row;
        QStringList columns;
        for (const FieldDef& field : schema->Def.Fields)
            columns.append(QLatin1Char('[') + field.Name + QLatin1Char(']'));
        const QList<QVariantList> found = rows(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                                               + QStringLiteral(" FROM [") + table + QStringLiteral("] WHERE ")
                                               + condition);
        if (found.isEmpty())
            return row;
        for (qsizetype i = 0; i < schema->Def.Fields.size(); ++i)
            row.insert(schema->Def.Fields.at(i).Name.toUpper(), found.first().at(i));
        return row;
    }
};

TEST_F(Propagation1099MISC, CopiesReachThePayersRowsInEachTablesOwnColumns)
{
    const QVariantMap oldW2{{"COMPFEDID", 5}, {"PERSID", 3}, {"E_NAME", "old"}, {"EE_LNAME", "old"},
                            {"EE_ADDR1", "street kept"}, {"EMP_CITY", "old"}, {"E_CSZ", "payer city kept"}};
    insertRow(QStringLiteral("W2"), oldW2);
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 6}, {"PERSID", 3}, {"E_NAME", "other payer"}, {"EE_LNAME", "other"}});
    insertRow(QStringLiteral("1099R"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"R_ADDR1", "old"}});
    insertRow(QStringLiteral("1099C"), {{"COMPFEDID", 5}, {"PERSID", 9}, {"D_LNAME", "someone else"}});
    insertRow(QStringLiteral("1098E"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"R_NAME2", "kept"}});
    addReturn(5, 9, QStringLiteral("1"), QStringLiteral("999-99-1111"), {{"R_LNAME", "Other Recipient"}});

    ReturnValues values = SampleReturn();
    values.setText("txtName2", "Brien Holdings");
    ASSERT_TRUE(UpdateAllForms1099MISC(db, values));

    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, EE_SSN, EE_LNAME, EE_SUFFIX, EE_ADDR1, EMP_CITY, E_CSZ FROM W2 WHERE COMPFEDID = 5")),
              (QList<QVariantList>{{"Acme\"s Supply", "234-56-7891", "O\"Brien", "JR", "street kept", "Peoria, IL 61602",
                                    "payer city kept"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT E_NAME, EE_LNAME FROM W2 WHERE COMPFEDID = 6")),
              (QList<QVariantList>{{"other payer", "other"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_ADDR1 FROM [1099R] WHERE COMPFEDID = 5")).toString(), QStringLiteral("9 Elm Rd"));
    // Another recipient of the payer: payer lines only.
    EXPECT_EQ(rows(QStringLiteral("SELECT C_NAME, D_LNAME FROM [1099C]")),
              (QList<QVariantList>{{"Acme\"s Supply", "someone else"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT R_NAME2 FROM [1098E]")).toString(), QStringLiteral("kept"));
    // The own table: payer lines on every row of the payer, recipient columns untouched.
    EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, P_ADDRLN2, R_LNAME FROM [1099MISC] WHERE PERSID = 9")),
              (QList<QVariantList>{{"Acme\"s Supply", "Suite 2", "Other Recipient"}}));
}

TEST_F(Propagation1099MISC, EveryTargetNamesColumnsItsTableHas)
{
    EXPECT_EQ(PropagationLayout::instance().tablesFor(CopyKind::ReturnSave).size(), 24);
    insertRow(QStringLiteral("1099MISC"), {{"COMPFEDID", 5}, {"PERSID", 3}});
    ASSERT_TRUE(UpdateAllForms1099MISC(db, SampleReturn()));
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);
}

// What a saved 1099-MISC writes into each table: the payer's four lines into every row
// of the payer, the recipient's eight values into that recipient's rows, each table in
// its own columns, and nothing else. Tables outside the family are left alone.
TEST_F(Propagation1099MISC, EachTableReceivesExactlyItsCopyColumns)
{
    struct Target {
        QString table;
        QString payer;      // prefix of the payer lines
        QString recipient;  // prefix of the recipient columns
        QString street;     // empty: none
        QString cityLine;
        bool name2;
    };
    QList<Target> targets = {
        {"W2", "E_", "EE_", "", "EMP_CITY", false},
        {"W2G", "E_", "EE_", "EE_ADDR1", "EE_CSZ", false},
        {"1099C", "C_", "D_", "D_ADDR", "D_CSZ", true},
        {"1099LTC", "PA_", "PO_", "PO_ADDR", "PO_CSZ", true},
        {"1099R", "P_", "R_", "R_ADDR1", "R_CSZ", true},
    };
    for (const char* table : {"1098", "1099A", "1099B", "1099DIV", "1099G", "1099H", "1099INT", "1099MSA", "1099OID",
                              "1099PATR", "1099Q", "1099S", "5498"})
        targets.append({table, "P_", "R_", "R_ADDR", "R_CSZ", true});
    for (const char* table : {"1098E", "1098T", "1099CAP", "5498ESA", "5498MSA"})
        targets.append({table, "P_", "R_", "R_ADDR", "R_CSZ", false});
    const QStringList untouched = {"1099MISC", "W2C", "3921", "3922", "1095B", "1095C",
                                   "W3",       "W3C", "1096", "1094B", "1094C"};

    QStringList tables = untouched;
    for (const Target& target : targets)
        tables.append(target.table);
    for (const QString& table : tables) {
        const SchemaTable* schema = SchemaRegistry::instance().table(table);
        ASSERT_NE(schema, nullptr) << table.toStdString();
        QVariantMap keys{{"COMPFEDID", 5}};
        if (!schema->RecipientKeyColumn.isEmpty())
            keys.insert(schema->RecipientKeyColumn, table == QLatin1String("1099MISC") ? 9 : 3);
        insertRow(table, keys);
    }
    QHash<QString, QHash<QString, QVariant>> before;
    for (const QString& table : tables)
        before.insert(table, rowOf(table, QStringLiteral("COMPFEDID = 5")));

    ReturnValues values = SampleReturn();
    values.setText("txtPayer2", "West");
    values.setText("txtName2", "Brien Holdings");
    ASSERT_TRUE(UpdateAllForms1099MISC(db, values));
    EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);

    const auto expectChanges = [&](const QString& table, const QHash<QString, QString>& written) {
        SCOPED_TRACE(table.toStdString());
        const QHash<QString, QVariant> after = rowOf(table, QStringLiteral("COMPFEDID = 5"));
        const QHash<QString, QVariant>& old = before.value(table);
        ASSERT_FALSE(after.isEmpty());
        for (auto it = after.constBegin(); it != after.constEnd(); ++it) {
            if (written.contains(it.key())) {
                EXPECT_EQ(it.value().toString(), written.value(it.key())) << it.key().toStdString();
            } else {
                EXPECT_EQ(it.value(), old.value(it.key())) << it.key().toStdString();
            }
        }
        for (auto it = written.constBegin(); it != written.constEnd(); ++it)
            EXPECT_TRUE(after.contains(it.key())) << it.key().toStdString();
    };
    const auto payerLines = [](const QString& p) {
        return QHash<QString, QString>{{p + "NAME", "Acme\"s Supply"}, {p + "NAME2", "West"},
                                       {p + "ADDRLN1", "1 Main St"}, {p + "ADDRLN2", "Suite 2"}};
    };
    for (const Target& target : targets) {
        QHash<QString, QString> written = payerLines(target.payer);
        const QString& r = target.recipient;
        written.insert({{r + "SSN", "234-56-7891"}, {r + "FNAME", "Pat"}, {r + "LNAME", "O\"Brien"},
                        {r + "MNAME", "Q"}, {r + "SUFFIX", "JR"}, {target.cityLine, "Peoria, IL 61602"}});
        if (!target.street.isEmpty())
            written.insert(target.street, "9 Elm Rd");
        if (target.name2)
            written.insert(r + "NAME2", "Brien Holdings");
        expectChanges(target.table, written);
    }
    // The own table: the payer lines only (its recipient columns are the save's own).
    expectChanges(QStringLiteral("1099MISC"), payerLines("P_"));
    for (const QString& table : untouched.mid(1))
        expectChanges(table, {});
}

TEST_F(Propagation1099MISC, NoPayerKeyChangesNothing)
{
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"E_NAME", "old"}});
    ReturnValues values = SampleReturn();
    values.CompanyId.clear();
    EXPECT_TRUE(UpdateAllForms1099MISC(db, values));
    EXPECT_EQ(scalar(QStringLiteral("SELECT E_NAME FROM W2")).toString(), QStringLiteral("old"));
}

// A save asks whether any row of the payer holds other lines than the screen's before it
// rewrites them; a row that differs only in case, or holds Null, is still found and
// rewritten, and a payer whose rows all agree has none rewritten.
TEST_F(Propagation1099MISC, PayerLinesReachEveryRowThatDiffersHoweverSlightly)
{
    const QVariantMap agreeing{{"P_NAME", "Acme\"s Supply"}, {"P_NAME2", ""}, {"P_ADDRLN1", "1 Main St"},
                               {"P_ADDRLN2", "Suite 2"}};
    for (const char* name : {"acme\"s supply", "Acme\"s Supply"}) {
        SCOPED_TRACE(name);
        exec(QStringLiteral("DELETE FROM [1099MISC]"));
        for (qint64 persId : {3, 4, 5})
            addReturn(5, persId, QStringLiteral("1"), QStringLiteral("234-56-789%1").arg(persId), agreeing);
        exec(QStringLiteral("UPDATE [1099MISC] SET P_NAME = ? WHERE PERSID = 4"), {QString::fromLatin1(name)});
        exec(QStringLiteral("UPDATE [1099MISC] SET P_NAME2 = NULL WHERE PERSID = 5"));
        ASSERT_TRUE(UpdateAllForms1099MISC(db, SampleReturn()));
        EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("COMPFEDID = 5 AND P_NAME = 'Acme\"s Supply' "
                                                                 "COLLATE BINARY AND P_NAME2 IS NOT NULL")),
                  3);
    }
    // Every row agrees: nothing is rewritten.
    exec(QStringLiteral("CREATE TEMP TRIGGER noRewrite BEFORE UPDATE ON [1099MISC] BEGIN SELECT RAISE(FAIL, 'rewritten'); END"));
    EXPECT_TRUE(UpdateAllForms1099MISC(db, SampleReturn()));
}

// The recipient's returns of the other forms a saved return of `ownTable` copies its
// suffix into, by the form types: each form's table and its suffix column.
QList<std::pair<QString, QString>> suffixCopiesOf(const QString& ownTable)
{
    const QList<const TableCopyLayout*> reached = PropagationLayout::instance().tablesFor(CopyKind::ReturnSave);
    QList<std::pair<QString, QString>> targets;
    for (const FormType& type : FormTypes::all()) {
        if (type.Summary || type.Table.compare(ownTable, Qt::CaseInsensitive) == 0)
            continue;
        const TableCopyLayout* layout = PropagationLayout::instance().table(type.Table);
        if (!layout || !reached.contains(layout))
            continue;
        for (const CopyColumn& column : layout->columnsFor(CopyKind::ReturnSave)) {
            if (column.Role == CopyRole::RecipientSuffix && column.savedBy(ownTable))
                targets.append({type.Table, column.Column});
        }
    }
    return targets;
}

class CopiesOfASavedReturn : public ReturnDataFile {};

// A suffix typed on a return reaches the recipient's returns of every other form as the
// user typed it, in each column's stored form (an apostrophe as a double quote where that
// form's screen stores text so, as typed where it keeps the suffix as typed), when the
// return is saved and again when it is reopened and saved: the 1099-MISC shows its stored
// suffix as stored once reopened. A double quote typed where the screen keeps the suffix
// as typed (the 1099-G) stays a double quote everywhere.
TEST_F(CopiesOfASavedReturn, ATypedSuffixReachesEveryFormAsTypedOnEverySave)
{
    const struct {
        const char* form;
        const char* typed;
        const char* reopened;   // what the reopened return shows
    } cases[] = {{"1099MISC", "D'A", "D\"A"}, {"1099G", "D\"A", "D\"A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const QString formKey = QString::fromLatin1(c.form);
        const QString typed = QString::fromLatin1(c.typed);
        const auto row = std::find_if(EntryScreenRows().begin(), EntryScreenRows().end(),
                                       [&](const EntryScreenRow& each) { return each.FormKey == formKey; });
        ASSERT_NE(row, EntryScreenRows().end());
        std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row->Make(db, prompter, nullptr)));
        ASSERT_NE(screen, nullptr);
        const ReturnForm& form = screen->form();
        const QList<std::pair<QString, QString>> targets = suffixCopiesOf(form.Table);
        EXPECT_GT(targets.size(), 20);
        for (const FormType& type : FormTypes::all())
            exec(QStringLiteral("DELETE FROM [") + type.Table + QStringLiteral("]"));
        exec(QStringLiteral("DELETE FROM PERSON"));
        // Recipient 1 of payer 5, whom the save adds, has a return of every other form.
        for (const auto& [table, column] : targets) {
            const SchemaTable* schema = SchemaRegistry::instance().table(table);
            ASSERT_NE(schema, nullptr);
            insertRow(table, {{schema->PayerKeyColumn, 5}, {schema->RecipientKeyColumn, 1}, {column, "old"}});
        }
        CountingNavigator navigator;
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = formKey;
        screen->AttachNavigator(&navigator);
        const QString tin = QStringLiteral("212-34-5678");
        for (const auto& [box, text] : QList<std::pair<QString, QString>>{
                 {form.PayerKeyBox, "5"}, {form.PayerTinBox, "12-3456789"}, {form.PayerNameBox, "Acme Supply"},
                 {form.TinBox, tin}, {form.FirstNameBox, "Pat"}, {form.LastNameBox, "Lee"}, {form.SuffixBox, typed}})
            screen->setBoxText(box, text);
        screen->chkSSN->setChecked(true);

        const auto expectCopies = [&](const char* when) {
            SCOPED_TRACE(when);
            for (const auto& [table, column] : targets) {
                const QString stored = ReturnForms::storesQuotedColumn(table, column) ? QuoteForSql(typed) : typed;
                const QVariant copied = scalar(QStringLiteral("SELECT [") + column + QStringLiteral("] FROM [") + table
                                               + QStringLiteral("] WHERE PERSID = 1"));
                EXPECT_EQ(copied.toString().toStdString(), stored.toStdString()) << table.toStdString();
            }
        };
        ASSERT_TRUE(screen->SaveNew()) << shown().join(QStringLiteral("; ")).toStdString();
        expectCopies("saved");

        screen->FullClear();
        navigator.state.persId = 1;
        navigator.state.clientId = 1;
        screen->SetTin(tin);
        screen->BindRecord();
        ASSERT_EQ(screen->boxText(form.TinBox), tin);
        EXPECT_EQ(screen->boxText(form.SuffixBox), QString::fromLatin1(c.reopened));
        ASSERT_TRUE(screen->Update()) << shown().join(QStringLiteral("; ")).toStdString();
        expectCopies("reopened and saved again");
    }
}

} // namespace
