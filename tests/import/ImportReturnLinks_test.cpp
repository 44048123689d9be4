#include "ImportFixture.h"
#include "ImportForm.h"
#include "ImportForms.h"
#include "SchemaRegistry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// A recipient row on file and the returns standing on it.
struct OnFile {
    qint64 persId;
    const char* tin;
    const char* first;
    const char* last;
};

// A return on file: its name, the recipient key it stands on, its number and whose it is.
struct ReturnOnFile {
    const char* name;
    qint64 persId;
    const char* number;
    const OnFile* person;
};

} // namespace

class ImportReturnLinksTest : public ImportFixture {
protected:
    // The tables of more lines of the form's returns, as the registry gives them.
    static QList<const SchemaTable*> continuations(const ImportForm& form)
    {
        QList<const SchemaTable*> tables;
        for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
            if (table.Kind == TableKind::Continuation && table.FormKey == form.tableName)
                tables.append(&table);
        }
        return tables;
    }
    // A return of the form on file for payer 1: its key and recipient columns the table
    // has; its rowid.
    qint64 returnOnFile(const ImportForm& form, const ReturnOnFile& r)
    {
        const SchemaTable* table = SchemaRegistry::instance().table(form.tableName);
        QVariantMap values{{QStringLiteral("COMPFEDID"), 1},
                           {QStringLiteral("PERSID"), r.persId},
                           {QStringLiteral("ID_CLIENT"), QString::fromLatin1(r.number)}};
        const ReturnRecipientColumns& c = form.recipient;
        const QList<QPair<QString, QString>> names{{c.tin, QString::fromLatin1(r.person->tin)},
                                                   {c.firstName, QString::fromUtf8(r.person->first)},
                                                   {c.lastName, QString::fromUtf8(r.person->last)},
                                                   {c.middleName, QString()},
                                                   {c.suffix, QString()},
                                                   {c.name2, QString()}};
        for (const auto& [column, value] : names) {
            if (!column.isEmpty() && table->Def.Field(column))
                values.insert(column, value);
        }
        insertRow(form.tableName, values);
        return scalar(QStringLiteral("SELECT MAX(rowid) FROM ") + form.returnTable()).toLongLong();
    }
    // The key of each row of a table, by rowid.
    QHash<qint64, QString> keysOf(const QString& table)
    {
        QHash<qint64, QString> keys;
        for (const QVariantList& row :
             rows(QStringLiteral("SELECT rowid, PERSID, ID_CLIENT FROM [%1] WHERE COMPFEDID = 1").arg(table)))
            keys.insert(row[0].toLongLong(), row[1].toString() + QLatin1Char('/') + row[2].toString());
        return keys;
    }

    QTemporaryDir m_dir;
};

// Two recipient rows of one person on file, for a real TIN and for the TIN applied for,
// each with returns and their continuation rows, and a return standing on another
// person's row: after an import on every form, from a workbook and a text file, each
// return stands on its own person (the lowest key of its recipient rows, an applied-for
// person found by its names), numbered after that person's highest return in the order
// the returns stood; no two returns share a key; every continuation row has moved with
// its return. A return finds its person as a new one does, its names in their stored form
// (an accented capital written small, on another person of its TIN, moves to its own; a
// form whose recipient is its TIN alone moves both to the TIN's lowest key). The imported
// return comes after them.
TEST_F(ImportReturnLinksTest, EveryOlderReturnMovesToItsOwnPersonWithItsContinuationRows)
{
    const OnFile ann{1, "400-12-3001", "ANN", "LEE"};
    const OnFile annAgain{2, "400-12-3001", "ANN", "LEE"};
    const OnFile cy{3, "APPLIED FOR", "CY", "CEDAR"};
    const OnFile bob{4, "APPLIED FOR", "BOB", "ASH"};
    const OnFile bobAgain{5, "APPLIED FOR", "BOB", "ASH"};
    const OnFile emile{6, "400-12-3002", "\u00C9MILE", "ZOLA"};
    const OnFile bo{7, "400-12-3002", "BO", "ZOLA"};
    const OnFile emileWrittenSmall{0, "400-12-3002", "\u00E9MILE", "ZOLA"};
    const QList<ReturnOnFile> returns{
        {"ann 1", 1, "1", &ann}, {"ann 2", 2, "1", &ann}, {"ann 3", 2, "2", &ann}, {"cy", 3, "1", &cy},
        {"bob on cy", 3, "2", &bob}, {"bob 1", 4, "1", &bob}, {"bob 2", 5, "1", &bob},
        {"bo", 7, "1", &bo}, {"emile on bo", 7, "2", &emileWrittenSmall},
    };
    for (const ImportForm* form : ImportForms()) {
        QMap<QString, QString> expected{{"ann 1", "1/1"}, {"ann 2", "1/2"}, {"ann 3", "1/3"}, {"cy", "3/1"},
                                        {"bob on cy", "4/2"}, {"bob 1", "4/1"}, {"bob 2", "4/3"},
                                        {"bo", "7/1"}, {"emile on bo", "6/1"}};
        if (form->recipientByTin) {
            expected.insert("bo", "6/1");
            expected.insert("emile on bo", "6/2");
        }
        for (const Route route : {Route::Workbook, Route::Csv}) {
            SCOPED_TRACE(form->formCode.toStdString() + (route == Route::Workbook ? " workbook" : " CSV"));
            exec("DELETE FROM PERSON WHERE COMPANYID = 1");
            exec(QStringLiteral("DELETE FROM ") + form->returnTable() + QStringLiteral(" WHERE COMPFEDID = 1"));
            for (const SchemaTable* table : continuations(*form))
                exec(QStringLiteral("DELETE FROM [%1] WHERE COMPFEDID = 1").arg(table->name()));
            for (const OnFile* person : {&ann, &annAgain, &cy, &bob, &bobAgain, &emile, &bo})
                exec("INSERT INTO PERSON (COMPANYID, PersID, COMP_ID, SSN, FNAME, MNAME, LNAME, SUFFIX, NAME2, NAMELIST, "
                     "CHKSSN) VALUES (1, ?, '12-3456789', ?, ?, '', ?, '', '', '', -1)",
                     {person->persId, person->tin, person->first, person->last});
            QMap<QString, qint64> rowIds;
            // Each continuation row, by table and rowid, and the return it belongs to.
            QList<std::tuple<QString, qint64, QString>> continued;
            for (const ReturnOnFile& r : returns) {
                rowIds.insert(QString::fromLatin1(r.name), returnOnFile(*form, r));
                for (const SchemaTable* table : continuations(*form)) {
                    insertRow(table->name(), {{QStringLiteral("COMPFEDID"), 1},
                                              {QStringLiteral("PERSID"), r.persId},
                                              {QStringLiteral("ID_CLIENT"), QString::fromLatin1(r.number)}});
                    continued.append({table->name(), scalar(QStringLiteral("SELECT MAX(rowid) FROM [%1]").arg(table->name())).toLongLong(),
                                      QString::fromLatin1(r.name)});
                }
            }

            const ImportRun run =
                importRecords(route, *form, {soundCells(*form, QString::fromLatin1(ann.tin), QStringLiteral("LEE"))}, true,
                              m_dir.path());
            EXPECT_EQ(run.total, 1);
            EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("COMPANYID = 1")), 7);
            const QHash<qint64, QString> keys = keysOf(form->tableName);
            QMap<QString, QString> stands;
            for (auto r = rowIds.cbegin(); r != rowIds.cend(); ++r)
                stands.insert(r.key(), keys.value(r.value()));
            EXPECT_EQ(stands, expected);
            QStringList imported;
            for (auto key = keys.cbegin(); key != keys.cend(); ++key) {
                if (!rowIds.values().contains(key.key()))
                    imported.append(key.value());
            }
            EXPECT_EQ(imported, QStringList{"1/4"});
            EXPECT_EQ(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
            for (const auto& [table, rowId, name] : continued)
                EXPECT_EQ(keysOf(table).value(rowId), expected.value(name)) << table.toStdString() << " of " << name.toStdString();
            for (const SchemaTable* table : continuations(*form)) {
                const QHash<qint64, QString> lines = keysOf(table->name());
                EXPECT_EQ(QSet<QString>(lines.cbegin(), lines.cend()), QSet<QString>(keys.cbegin(), keys.cend()));
            }
        }
    }
}
