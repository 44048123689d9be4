/*
 * Runs DeleteCoRec against a data file seeded with three payers and checks which rows go, what is
 * logged and what the user is told. The fixture puts rows for payers 1 and 2 into the tables that
 * carry a payer's key and remembers those tables in one list, which the tests walk afterwards to
 * compare counts. Payers 1 and 3 share a name and an EIN, so a delete that matched on either
 * instead of the payer number would show up. Answers to the confirmation are queued on the
 * prompter before the call. Failures are forced with refused deletes, to check that the whole
 * cascade is undone.
 */
#include <QDate>
#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>

#include <gtest/gtest.h>

#include "CompanyCascade.h"
#include "PayerDataFile.h"
#include "SchemaRegistry.h"

namespace {

// Shared by payers 1 and 3; in tables keyed by a text column it stands for payer 1.
const QString kEinA = QStringLiteral("12-3456789");
const QString kEinB = QStringLiteral("98-7654321");
// Passed into DeleteCoRec instead of the clock's date, so the logged deletion date can be
// predicted.
const QDate kToday(2016, 1, 15);

QString confirmation()
{
    // Compared character for character, including the bare carriage returns and the blank before
    // the second one.
    return QStringLiteral("Do you want to DELETE this payer?\r"
                          "This action will delete ALL its payees' information \r"
                          "as well as ALL tax forms.");
}

// The tables a payer's delete empties of its rows; every other table keeps them.
const QSet<QString>& deletedWithThePayer()
{
    // Names are in upper case because the lookups convert the schema's table name with toUpper()
    // first; a mixed-case entry would never match.
    static const QSet<QString> names = {
        "W2",       "W2C",     "W2G",      "W3",      "W3C",     "1099A",   "1099B",        "1099C",
        "1099CAP",  "1099DIV", "1099G",    "1099H",   "1099INT", "1099LTC", "1099MISC",     "1099MSA",
        "1099OID",  "1099PATR", "1099Q",   "1099R",   "1099S",   "1096",    "1098",         "1098E",
        "1098T",    "3921",    "3922",     "5498",    "5498ESA", "5498MSA", "1095B",        "1095B2",
        "1095C",    "1095C2",  "1094B",    "1094C",   "TEMPPAYERERR", "STATEID", "EFILELOG", "PERSON",
        "CONTROLID", "COMPANYNOTES",
    };
    return names;
}

// A table that carries a payer's key, and the column that holds it.
struct PayerKeyed {
    QString table;
    QString keyColumn;
    // True when the key column is text and holds the EIN; false when it holds the payer number. It
    // decides which value is inserted and later searched for.
    bool byTin;
};

class PayerCascade : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the seeding would go on without a usable data file.
        if (HasFatalFailure())
            return;
        addPayer(1, QStringLiteral("O\"Brien\"s"), kEinA, {}, QStringLiteral("0001"));
        addPayer(2, QStringLiteral("Beta Corp"), kEinB);
        addPayer(3, QStringLiteral("O\"Brien\"s"), kEinA, {}, QStringLiteral("0002"));
        // One row of payers 1 and 2 in every table that carries a payer's key, whether
        // the registry names the key or the table simply has a COMPFEDID column.
        for (const SchemaTable& table : SchemaRegistry::instance().tables()) {
            // COMPANY already has its rows from addPayer, and tests check it separately because
            // payer 3 lives there too.
            if (table.name().compare(QStringLiteral("COMPANY"), Qt::CaseInsensitive) == 0)
                continue;
            // The registry's key column wins; COMPFEDID is the fallback, and a table with neither
            // is left out of the list.
            QString key = table.PayerKeyColumn;
            if (key.isEmpty() && table.Def.Field(QStringLiteral("COMPFEDID")))
                key = QStringLiteral("COMPFEDID");
            if (key.isEmpty())
                continue;
            const FieldDef* keyField = table.Def.Field(key);
            ASSERT_NE(keyField, nullptr) << table.name().toStdString();
            // The column type picks the key: a text column gets the EIN "12-3456789" for payer 1,
            // another type gets the number 1.
            const bool byTin = keyField->Type == JetType::Text;
            keyed.append({table.name(), key, byTin});
            insertRow(table.name(), {{key, byTin ? QVariant(kEinA) : QVariant(1)}});
            insertRow(table.name(), {{key, byTin ? QVariant(kEinB) : QVariant(2)}});
        }
    }

    qint64 rowsOf(const PayerKeyed& table, int payer)
    {
        // Meant for payers 1 and 2 only: in a table keyed by TIN, any number other than 1 is
        // looked up under kEinB.
        const QVariant key = table.byTin ? QVariant(payer == 1 ? kEinA : kEinB) : QVariant(payer);
        return count(table.table, QLatin1Char('[') + table.keyColumn + QStringLiteral("] = ?"), {key});
    }

    PayerRecord screenOfPayer1()
    {
        PayerRecord payer = newUsPayer();
        payer.chkNewRec = 0;
        payer.chkChgMade = 1;
        payer.lblCo = QStringLiteral("1");
        // The screen shows apostrophes where the COMPANY row holds double quotes, so the delete
        // has to cope with both forms of the same name.
        payer.txtCoName = QStringLiteral("O'Brien's");
        payer.txtOfficeCode = QStringLiteral("0001");
        return payer;
    }

    QList<PayerKeyed> keyed;
};

TEST_F(PayerCascade, DeletesEveryRowOfThePayerAndNothingElse)
{
    // The answer must be queued before the call, since the prompter falls back to No when nothing
    // is waiting.
    prompter.answers.enqueue(MsgResult::Yes);
    PayerRecord payer = screenOfPayer1();

    ASSERT_TRUE(DeleteCoRec(db, prompter, payer, kToday));

    QSet<QString> seen;
    for (const PayerKeyed& table : keyed) {
        SCOPED_TRACE(table.table.toStdString());
        // A table outside the expected set must still have payer 1's row, so deleting too much
        // fails here as well as deleting too little.
        const bool deleted = deletedWithThePayer().contains(table.table.toUpper());
        EXPECT_EQ(rowsOf(table, 1), deleted ? 0 : 1);
        EXPECT_EQ(rowsOf(table, 2), 1);
        if (deleted)
            seen.insert(table.table.toUpper());
    }
    // The loop only visits tables that exist and were seeded. Comparing the sets also catches an
    // expected name that matched no table.
    EXPECT_EQ(seen, deletedWithThePayer());
    // Payer 3 has the same name and EIN as payer 1 and still survives, so the COMPANY row is
    // chosen by its number.
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID FROM COMPANY ORDER BY COMPANYID")),
              (QList<QVariantList>{{2}, {3}}));
    // The log keeps the name in its stored form, with double quotes, and the date as text in the
    // system locale's short format. Office code 0001 tells the deleted payer from payer 3.
    EXPECT_EQ(rows(QStringLiteral("SELECT DateDeleted, CompanyID, CompanyName, OfficeCode FROM LogDeleted")),
              (QList<QVariantList>{
                  {QLocale::system().toString(kToday, QLocale::ShortFormat), 1, "O\"Brien\"s", "0001"}}));
    EXPECT_EQ(payer.pnlStatus, QStringLiteral(" Record deleted."));
    ASSERT_EQ(prompter.shown.size(), 1);
    const Message& asked = prompter.shown.first();
    EXPECT_EQ(asked.title, QStringLiteral("Payer Data"));
    EXPECT_EQ(asked.text, confirmation());
    EXPECT_EQ(asked.icon, MsgIcon::Critical);
    EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, 1);
}

// A statement that fails on the last step takes every earlier delete back with it.
TEST_F(PayerCascade, AFailurePartWayChangesNothing)
{
    // The trigger fires per row, so it needs the CompanyNotes row seeded for payer 1. Its text,
    // "refused", comes back in the message the user sees.
    exec(QStringLiteral("CREATE TRIGGER refuseNotes BEFORE DELETE ON CompanyNotes "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    prompter.answers.enqueue(MsgResult::Yes);
    PayerRecord payer = screenOfPayer1();

    EXPECT_FALSE(DeleteCoRec(db, prompter, payer, kToday));

    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Payer Data|") + confirmation(),
                                    QStringLiteral("Payer Data|The payer could not be deleted; nothing was deleted."
                                                   "\r\nThe database engine reports: refused (error 1811).")}));
    for (const PayerKeyed& table : keyed) {
        SCOPED_TRACE(table.table.toStdString());
        EXPECT_EQ(rowsOf(table, 1), 1);
        EXPECT_EQ(rowsOf(table, 2), 1);
    }
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 3);
    EXPECT_EQ(count(QStringLiteral("LogDeleted")), 0);
    // The error entry has to outlast the undo: the deletes are taken back, yet the row naming the
    // failed step remains.
    EXPECT_EQ(count(QStringLiteral("SQLErrors"), QStringLiteral("CalledFrom = 'Company Notes'")), 1);
    EXPECT_EQ(payer.pnlStatus, QString());
}

// A refused delete is logged under its step's label.
TEST_F(PayerCascade, EachStepIsLoggedUnderItsOwnLabel)
{
    // Labels don't follow one pattern: EfileLog is logged under EFILE, and PERSON under a label
    // without its table name. They are therefore written out rather than built from the table.
    const std::pair<QString, QString> cases[] = {
        {"W2", "W2.Delete Payer"},
        {"1099CAP", "1099CAP.Delete Payer"},
        {"StateID", "StateID.Delete Payer"},
        {"EfileLog", "EFILE.Delete Payer"},
        {"PERSON", "Delete Payee Info"},
    };
    for (const auto& [table, label] : cases) {
        const QStringList logged = labelsLoggedWhenRefused(table, QStringLiteral("DELETE"), [this] {
            // Queued inside the callback so that the attempt has its own Yes. Later cases use
            // payer 1 again, which works because a refused delete leaves its rows in place.
            prompter.answers.enqueue(MsgResult::Yes);
            PayerRecord payer = screenOfPayer1();
            EXPECT_FALSE(DeleteCoRec(db, prompter, payer, kToday));
        });
        EXPECT_EQ(logged, QStringList{label}) << table.toStdString();
    }
}

TEST_F(PayerCascade, NothingIsDeletedWithoutAPayerOrAYes)
{
    PayerRecord payer = screenOfPayer1();
    EXPECT_FALSE(DeleteCoRec(db, prompter, payer, kToday));    // the default answer is No
    payer.txtCoName.clear();
    EXPECT_FALSE(DeleteCoRec(db, prompter, payer, kToday));
    // Two messages for two calls: with the name cleared, the request to select a payer replaces
    // the confirmation instead of following it.
    EXPECT_EQ(shown(), (QStringList{QStringLiteral("Payer Data|") + confirmation(),
                                    QStringLiteral("Payer Data|Please select a payer (company) first.")}));
    // A payer number without a COMPANY row is no payer to delete.
    payer = screenOfPayer1();
    payer.lblCo = QStringLiteral("4");
    // With a Yes waiting, the refusal can't be put down to the default No.
    prompter.answers.enqueue(MsgResult::Yes);
    EXPECT_FALSE(DeleteCoRec(db, prompter, payer, kToday));
    for (const PayerKeyed& table : keyed)
        EXPECT_EQ(rowsOf(table, 1), 1) << table.table.toStdString();
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 3);
}

// State ID rows belong to a TIN: an EIN's or an SSN's rows go with the payer (and with
// every payer sharing that TIN); rows under "APPLIED FOR" cannot be told apart and stay.
TEST_F(PayerCascade, StateIdRowsFollowTheTin)
{
    struct Case {
        const char* what;
        bool ein;
        QString tin;
        // Rows expected to remain under this TIN once the payer is gone.
        qint64 leftOfTin;
    };
    const QList<Case> cases = {
        {"EIN", true, QStringLiteral("55-5555555"), 0},
        {"SSN", false, QStringLiteral("123-45-6789"), 0},
        {"TIN applied for", false, QStringLiteral("APPLIED FOR"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Payer number 10 is used for each case, which relies on the previous round having deleted
        // it. The TIN goes in either the EIN or the SSN argument, and "APPLIED FOR" takes the SSN
        // place.
        addPayer(10, QStringLiteral("Tenth"), c.ein ? c.tin : QString(), c.ein ? QString() : c.tin);
        insertRow(QStringLiteral("StateID"), {{QStringLiteral("Comp_ID"), c.tin}, {QStringLiteral("State"), "IL"}});
        PayerRecord payer = screenOfPayer1();
        payer.lblCo = QStringLiteral("10");
        payer.txtCoName = QStringLiteral("Tenth");
        // The two options are kept opposite and agree with the column the TIN was stored in.
        payer.optEIN = c.ein;
        payer.optSSN = !c.ein;
        payer.txtTIN = c.tin;
        prompter.answers.enqueue(MsgResult::Yes);

        ASSERT_TRUE(DeleteCoRec(db, prompter, payer, kToday));
        EXPECT_EQ(count(QStringLiteral("StateID"), QStringLiteral("Comp_ID = ?"), {c.tin}), c.leftOfTin);
        // The 2 are the rows seeded for kEinA and kEinB, which belong to other payers and must
        // stay. For "APPLIED FOR" the total is 2 + 1 = 3.
        EXPECT_EQ(count(QStringLiteral("StateID")), 2 + c.leftOfTin);
        // Removes a row the delete left behind, so that the count of 2 holds again at the start of
        // a following case.
        exec(QStringLiteral("DELETE FROM StateID WHERE Comp_ID = ?"), {c.tin});
    }
}

} // namespace
