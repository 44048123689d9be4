#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "EmployeeCascade.h"
#include "PayerDataFile.h"
#include "RecipientRecord.h"
#include "SchemaRegistry.h"

namespace {

// The tables a recipient's delete empties of its rows, in the order they go: every
// return table with the corrected W-2s and the 1095 covered individuals, then the
// account numbers.
const QStringList& deletedWithTheRecipient()
{
    static const QStringList names = {
        "W2",      "W2C",     "W2G",   "1099A",  "1099B",   "1099C", "1099CAP", "1099DIV", "1099G",
        "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q", "1099R", "1099S",
        "1098",    "1098E",   "1098T", "3921",   "3922",    "5498",  "5498ESA", "5498MSA", "1095B",
        "1095B2",  "1095C",   "1095C2",
    };
    return names;
}

class RecipientCascade : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        if (HasFatalFailure())
            return;
        // Recipient 7 of payer 1 with a row in every table that carries a recipient,
        // beside recipient 8 of payer 1 and recipient 7 of payer 2.
        for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
            if (table.RecipientKeyColumn.isEmpty() || table.PayerKeyColumn.isEmpty())
                continue;
            tables.append(&table);
            for (const auto& [payer, persId] : keys)
                insertRow(table.name(), {{table.PayerKeyColumn, payer}, {table.RecipientKeyColumn, persId}});
        }
        insertRow(QStringLiteral("Recipient"), {{QStringLiteral("SSN"), QStringLiteral("123-45-6789")}});
    }

    qint64 rowsOf(const SchemaTable& table, qint64 payer, qint64 persId)
    {
        return count(table.name(),
                     QLatin1Char('[') + table.PayerKeyColumn + QStringLiteral("] = ? AND [")
                         + table.RecipientKeyColumn + QStringLiteral("] = ?"),
                     {payer, persId});
    }

    static RecipientRecord screenOf(const QString& payer, const QString& persId)
    {
        RecipientRecord r;
        r.txtCompanyID = payer;
        r.txtPersID = persId;
        r.txtSSN = QStringLiteral("123-45-6789");
        return r;
    }

    // Every table keeps all three recipients' rows.
    void expectNothingDeleted()
    {
        for (const SchemaTable* table : tables) {
            for (const auto& [payer, persId] : keys)
                EXPECT_EQ(rowsOf(*table, payer, persId), 1) << table->name().toStdString();
        }
    }

    const QList<std::pair<qint64, qint64>> keys = {{1, 7}, {1, 8}, {2, 7}};
    QList<const SchemaTable*> tables;
};

TEST_F(RecipientCascade, TheRegistryMarksTheReturnTablesAndTheAccountNumbers)
{
    QStringList flagged;
    for (const SchemaTable* table : SchemaRegistry::instance().tablesFor(TableUse::RecipientDelete)) {
        if (table->name() != QLatin1String("ControlID"))
            flagged.append(table->name().toUpper());
    }
    EXPECT_EQ(flagged, deletedWithTheRecipient());
    const SchemaTable* accountNumbers = SchemaRegistry::instance().table(QStringLiteral("ControlID"));
    ASSERT_NE(accountNumbers, nullptr);
    EXPECT_TRUE(accountNumbers->Uses.testFlag(TableUse::RecipientDelete));
}

// The recipient's returns, account numbers and PERSON row go; the same PersID under
// another payer, the payer's other recipients, the pool and the print tables stay.
TEST_F(RecipientCascade, DeletesTheRecipientOfThatPayerOnly)
{
    ASSERT_TRUE(DeleteEmpRec(db, prompter, screenOf(QStringLiteral("1"), QStringLiteral("7"))));

    QStringList emptied;
    for (const SchemaTable* table : tables) {
        SCOPED_TRACE(table->name().toStdString());
        const bool deleted = table->Uses.testFlag(TableUse::RecipientDelete)
                             || table->name().compare(QStringLiteral("PERSON"), Qt::CaseInsensitive) == 0;
        EXPECT_EQ(rowsOf(*table, 1, 7), deleted ? 0 : 1);
        EXPECT_EQ(rowsOf(*table, 1, 8), 1);
        EXPECT_EQ(rowsOf(*table, 2, 7), 1);
        if (rowsOf(*table, 1, 7) == 0)
            emptied.append(table->name().toUpper());
    }
    QSet<QString> expected(deletedWithTheRecipient().cbegin(), deletedWithTheRecipient().cend());
    expected << QStringLiteral("PERSON") << QStringLiteral("CONTROLID");
    EXPECT_EQ(QSet<QString>(emptied.cbegin(), emptied.cend()), expected);
    EXPECT_EQ(count(QStringLiteral("Recipient")), 1);
    EXPECT_TRUE(prompter.shown.isEmpty());
}

// A statement that fails at the last step takes every earlier delete back with it.
TEST_F(RecipientCascade, AFailureMidwayChangesNothing)
{
    exec(QStringLiteral("CREATE TRIGGER refusePerson BEFORE DELETE ON PERSON "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    EXPECT_FALSE(DeleteEmpRec(db, prompter, screenOf(QStringLiteral("1"), QStringLiteral("7"))));

    expectNothingDeleted();
    EXPECT_EQ(shown(), QStringList{QStringLiteral("Recipient Data|The recipient/payee could not be deleted; "
                                                  "nothing was deleted.\r\nThe database engine reports: refused "
                                                  "(error 1811).")});
    EXPECT_EQ(count(QStringLiteral("SQLErrors"), QStringLiteral("CalledFrom = 'Person.Delete'")), 1);
}

// Without a stored recipient nothing is deleted: a blank screen quietly, a recipient
// number without a PERSON row, or keys that are no numbers, with the message.
TEST_F(RecipientCascade, NothingIsDeletedWithoutAStoredRecipient)
{
    EXPECT_FALSE(DeleteEmpRec(db, prompter, screenOf(QStringLiteral("1"), QString())));
    EXPECT_TRUE(prompter.shown.isEmpty());

    const QString failed =
        QStringLiteral("Recipient Data|The recipient/payee could not be deleted; nothing was deleted.");
    for (const auto& [payer, persId] : QList<std::pair<QString, QString>>{{"1", "9"}, {"", "7"}, {"1", "7a"}}) {
        prompter.shown.clear();
        EXPECT_FALSE(DeleteEmpRec(db, prompter, screenOf(payer, persId)));
        EXPECT_EQ(shown(), QStringList{failed});
    }
    insertRow(QStringLiteral("1099MISC"), {{QStringLiteral("COMPFEDID"), 1}, {QStringLiteral("PERSID"), 9}});
    EXPECT_FALSE(DeleteEmpRec(db, prompter, screenOf(QStringLiteral("1"), QStringLiteral("9"))));
    EXPECT_EQ(count(QStringLiteral("1099MISC"), QStringLiteral("PERSID = 9")), 1);
    expectNothingDeleted();
}

} // namespace
