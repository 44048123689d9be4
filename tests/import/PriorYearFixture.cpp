/*
 * Builds a second data file beside the current one, fills it through a connection of its own and
 * closes it before a test links it. Tests change that file later through the member inPriorFile,
 * which opens and closes it again for each statement. Teardown drops the links before the base
 * class takes down the current file.
 */
#include "PriorYearFixture.h"

#include <QDir>
#include <QFileInfo>

#include "DataFileMaker.h"
#include "SchemaRegistry.h"

void PriorYearFile::SetUp()
{
    OpenDataFile::SetUp();
    priorPath = QFileInfo(path).dir().filePath(QStringLiteral("W2014.mdb"));
    ASSERT_TRUE(DataFile::Create(priorPath, priorKey, SchemaRegistry::instance()));
    DBObj last(prompter);
    last.SetKey(priorKey);
    last.DatabaseName(priorPath);
    ASSERT_TRUE(last.OpenDB());
    // Hides the member of the same name, so that these inserts share the one open connection.
    const auto inPriorFile = [&last](const QString& sql, const QVariantList& values) {
        EXPECT_EQ(last.Execute(sql, values, QStringLiteral("prior fixture")), 0) << sql.toStdString();
    };
    const QString payer =
        QStringLiteral("INSERT INTO COMPANY (COMPANYID, COMP_ID, E_SSN, NAME, OFFICECODE, CITY) VALUES (?, ?, ?, ?, ?, ?)");
    // The blanks around this name and the null office code of payer 42 are deliberate: the
    // roll-over tests expect "Acme Supply" and "0001".
    inPriorFile(payer, {40, "12-3456789", "", " Acme Supply ", "0001", "Dayton"});
    inPriorFile(payer, {41, "98-7654321", "", "Baker Co", "0002", QVariant()});
    inPriorFile(payer, {42, "55-5555555", "123-45-6789", "Cole & Sons", QVariant(), "Akron"});
    const QString person =
        QStringLiteral("INSERT INTO PERSON (PersID, COMPANYID, SSN, LName, FName) VALUES (?, ?, ?, ?, ?)");
    // Ten recipients take the keys past one digit: i = 10 gives PersID 110 and SSN 111-11-1010.
    for (int i = 1; i <= 10; ++i)
        inPriorFile(person, {100 + i, 40, QStringLiteral("111-11-%1").arg(1000 + i), QStringLiteral("Lee %1").arg(i), "Pat"});
    inPriorFile(person, {7, 41, "222-22-2222", "Ng", "Kim"});
    const QString misc = QStringLiteral("INSERT INTO [1099MISC] (COMPFEDID, PERSID, ID_CLIENT, ACCT_NO) VALUES (?, ?, ?, ?)");
    inPriorFile(misc, {40, 102, "1", "AC-9"});
    // An empty account number, which must yield no ControlID row.
    inPriorFile(misc, {40, 103, "1", ""});
    inPriorFile(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, CONTR_NO) VALUES (?, ?, ?, ?)"),
                {41, 7, "1", "W-77"});
    inPriorFile(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, ?)"),
                {"12-3456789", "Acme", "OH", "OH-1"});
    inPriorFile(QStringLiteral("INSERT INTO FormAlignment (FormName, UpDown, LeftRight, SecondForm) VALUES (?, ?, ?, ?)"),
                {"1099MISC", "0.25 Line Down", "0.50 Column Left", ""});
    inPriorFile(QStringLiteral("INSERT INTO EfileAccount (Efile_FIRSTNAME) VALUES (?)"), {"Prior"});
    last.CloseDB();
}

void PriorYearFile::TearDown()
{
    DeleteW2014Data(db);
    OpenDataFile::TearDown();
}

bool PriorYearFile::attached()
{
    // Column 1 of each row is the schema name; main and temp are the connection's own.
    for (const QVariantList& row : rows(QStringLiteral("PRAGMA database_list"))) {
        if (row.value(1).toString() != QLatin1String("main") && row.value(1).toString() != QLatin1String("temp"))
            return true;
    }
    return false;
}

void PriorYearFile::inPriorFile(const QString& sql, const QVariantList& values, bool unchecked)
{
    DBObj last(prompter);
    last.SetKey(priorKey);
    last.DatabaseName(priorPath);
    // A failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_TRUE(last.OpenDB());
    if (unchecked) {
        ASSERT_EQ(last.Execute(QStringLiteral("PRAGMA ignore_check_constraints = ON"), {}, QStringLiteral("prior fixture")), 0);
    }
    EXPECT_EQ(last.Execute(sql, values, QStringLiteral("prior fixture")), 0) << sql.toStdString();
    last.CloseDB();
}

std::optional<PriorPayer> PriorYearFile::offeredPayer(qint64 companyId)
{
    const std::optional<QList<PriorPayer>> offered = PriorPayersToOffer(db);
    // A failed query counts as an empty list, so it too gives nullopt.
    for (const PriorPayer& payer : offered.value_or(QList<PriorPayer>{})) {
        if (payer.companyId == companyId)
            return payer;
    }
    return std::nullopt;
}
