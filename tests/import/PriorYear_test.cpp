#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ControlCharacters.h"
#include "CopyByName.h"
#include "DataFileMaker.h"
#include "FakeSettings.h"
#include "PriorYearFixture.h"
#include "PriorYearData.h"
#include "SchemaRegistry.h"
#include "modRollOverData.h"

namespace {

using Then = PriorVersionStep::Then;

// ---- where last year's file is ----

class PriorVersionCheck : public OpenDataFile {
protected:
    PriorVersionStep find() { return FindPriorVersion(db, prior, classic); }
    QList<QVariantList> location()
    {
        return rows(QStringLiteral("SELECT SoftwareName, DirectoryName, Status FROM PriorVersionLocation"));
    }
    void record(const QVariant& name, const QVariant& path, const QVariant& status)
    {
        exec(QStringLiteral("INSERT INTO PriorVersionLocation VALUES (?, ?, ?)"), {name, path, status});
    }
    void keep(FakeSettings& store, const QString& path) { store.SaveSetting("Settings", "dataPath", path); }

    FakeSettings prior;
    FakeSettings classic;
};

TEST_F(PriorVersionCheck, AnEmptyTableSearchesLastYearsSettings)
{
    // Neither program left a path: one "NoName" row with blanks, and nothing shown.
    PriorVersionStep step = find();
    EXPECT_TRUE(step.tutorialFirst);
    EXPECT_EQ(step.then, Then::Nothing);
    EXPECT_EQ(location(), (QList<QVariantList>{{"NoName", " ", " "}}));
    EXPECT_EQ(find().then, Then::Tutorial);

    // The classic program's path is used when the first has none; the first wins when
    // both have one. The screen opens without Browse; the row stays "Not Found".
    exec(QStringLiteral("DELETE FROM PriorVersionLocation"));
    keep(classic, QStringLiteral("/old/classic/W2014.mdb"));
    step = find();
    EXPECT_TRUE(step.tutorialFirst);
    EXPECT_EQ(step.then, Then::ImportScreen);
    EXPECT_EQ(step.path, QStringLiteral("/old/classic/W2014.mdb"));
    EXPECT_FALSE(step.browseShown);
    EXPECT_EQ(location(), (QList<QVariantList>{{"NoName", " ", "Not Found"}}));

    exec(QStringLiteral("DELETE FROM PriorVersionLocation"));
    keep(prior, QStringLiteral("/old/W2014.mdb"));
    EXPECT_EQ(find().path, QStringLiteral("/old/W2014.mdb"));
}

TEST_F(PriorVersionCheck, ARecordedRowDecidesByItsStatus)
{
    struct Case {
        QVariant name, path, status;
        Then then;
        QString shownPath;
        bool browse;
    };
    const QVariant null;
    const Case cases[] = {
        {"Tallyform for 2014", "/a/W2014.mdb", "Imported", Then::Tutorial, {}, false},
        {"Tallyform for 2014", "/a/W2014.mdb", "Not Now", Then::Tutorial, {}, false},
        {"Tallyform for 2014", "/a/W2014.mdb", "Multiple", Then::ImportScreen, {}, true},
        {"Tallyform for 2014", "  /a/W2014.mdb ", " ", Then::ImportScreen, "/a/W2014.mdb", true},
        {"Tallyform for 2014", "/a/W2014.mdb", null, Then::ImportScreen, "/a/W2014.mdb", true},
        {"Tallyform for 2014", "/a/W2014.mdb", "Not Found", Then::Nothing, {}, false},
        {"NoName", " ", "Not Found", Then::Tutorial, {}, false},
    };
    keep(prior, QStringLiteral("/settings/W2014.mdb"));
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM PriorVersionLocation"));
        record(c.name, c.path, c.status);
        const PriorVersionStep step = find();
        EXPECT_FALSE(step.tutorialFirst) << c.status.toString().toStdString();
        EXPECT_EQ(step.then, c.then) << c.status.toString().toStdString();
        EXPECT_EQ(step.path, c.shownPath) << c.status.toString().toStdString();
        EXPECT_EQ(step.browseShown, c.browse) << c.status.toString().toStdString();
        // A recorded row is read, never rewritten.
        EXPECT_EQ(location(), (QList<QVariantList>{{c.name, c.path, c.status}})) << c.status.toString().toStdString();
    }
}

TEST_F(PriorVersionCheck, TheMenuCommandComparesTheRowAsStored)
{
    struct Case {
        QVariant name, path, status;
        bool shown;
        bool noPriorSoftware;
        QString shownPath;
        bool browse;
    };
    const Case cases[] = {
        {"NoName", " ", "Not Found", true, true, {}, true},
        {"Tallyform for 2014", "/a/W2014.mdb", "Imported", true, false, "/a/W2014.mdb", true},
        {"Tallyform for 2014", "/a/W2014.mdb", "Not Now", true, false, "/a/W2014.mdb", true},
        {"Tallyform for 2014", "/a/W2014.mdb", "", false, false, {}, true},
        {"Tallyform for 2014", "/a/W2014.mdb", "Not Now ", false, false, {}, true},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM PriorVersionLocation"));
        record(c.name, c.path, c.status);
        const PriorYearMenuStart start = PriorYearMenuCommand(db, prior, classic);
        const std::string trace = c.name.toString().toStdString() + "/" + c.status.toString().toStdString();
        EXPECT_EQ(start.shown, c.shown) << trace;
        EXPECT_EQ(start.noPriorSoftware, c.noPriorSoftware) << trace;
        EXPECT_EQ(start.path, c.shownPath) << trace;
        EXPECT_EQ(start.browseShown, c.browse) << trace;
    }

    // Nothing recorded: last year's settings, the first program's before the other's;
    // the path found hides Browse.
    exec(QStringLiteral("DELETE FROM PriorVersionLocation"));
    PriorYearMenuStart start = PriorYearMenuCommand(db, prior, classic);
    EXPECT_TRUE(start.shown);
    EXPECT_TRUE(start.browseShown);
    EXPECT_EQ(start.path, QString());
    keep(classic, QStringLiteral("/classic/W2014.mdb"));
    keep(prior, QStringLiteral("/prior/W2014.mdb"));
    start = PriorYearMenuCommand(db, prior, classic);
    EXPECT_EQ(start.path, QStringLiteral("/prior/W2014.mdb"));
    EXPECT_FALSE(start.browseShown);
    EXPECT_TRUE(location().isEmpty());
}

// ---- the roll-over ----

using RollOver = PriorYearFile;

TEST_F(RollOver, AWrongKeyOrANonDataFileLinksNothing)
{
    EXPECT_EQ(LinkPreviousData(db, priorPath, QByteArrayLiteral("wrong")), PriorLink::NotOpened);
    EXPECT_TRUE(PriorYearLinks(db).isEmpty());
    const QString text = QFileInfo(path).dir().filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a data file");
    file.close();
    EXPECT_EQ(LinkPreviousData(db, text, priorKey), PriorLink::NotOpened);
    EXPECT_TRUE(PriorYearLinks(db).isEmpty());
    EXPECT_FALSE(attached());
}

TEST_F(RollOver, AllPayersReplaceTheCurrentOnesWithNewKeys)
{
    // The current payer 1 with a health-coverage return and an account number: the new
    // payer 1 must not take them over.
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 1}, {"COMP_ID", "99-9999999"}, {"NAME", "Old"}});
    insertRow(QStringLiteral("1095C"), {{"COMPFEDID", 1}, {"PERSID", 2}});
    insertRow(QStringLiteral("1095C2"), {{"COMPFEDID", 1}, {"PERSID", 2}});
    insertRow(QStringLiteral("ControlID"), {{"CompanyID", 1}, {"PersID", 5}, {"TaxForm", "1099INT"},
                                            {"AccountNumber", "OLD-1"}});
    insertRow(QStringLiteral("FormAlignment"), {{"FormName", "1099MISC"}, {"UpDown", ""}});
    insertRow(QStringLiteral("FormAlignment"), {{"FormName", "W2"}, {"UpDown", "1.00 Line Up"}});
    ASSERT_EQ(link(), PriorLink::Linked);
    EXPECT_TRUE(PriorYearLinks(db).contains(QStringLiteral("W20141099MISC")));

    const std::optional<RollOverCounts> counts = RollOverPriorYear(db, std::nullopt);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->payers, 3);
    EXPECT_EQ(counts->recipients, 11);
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, NAME, OFFICECODE, CITY FROM COMPANY ORDER BY COMPANYID")),
              (QList<QVariantList>{{1, "Acme Supply", "0001", "Dayton"}, {2, "Baker Co", "0002", ""},
                                   {3, "Cole & Sons", "0001", "Akron"}}));
    // Each payer's recipients numbered from 1 in stored order; the tenth is "10".
    EXPECT_EQ(rows(QStringLiteral("SELECT max(PersID), count(*) FROM PERSON WHERE COMPANYID = 1")),
              (QList<QVariantList>{{10, 10}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PersID FROM PERSON WHERE SSN = '222-22-2222'")).toInt(), 1);
    // Account numbers by the new keys; a W-2 gives its control number; an empty one none.
    EXPECT_EQ(rows(QStringLiteral("SELECT CompanyID, PersID, ClientID, TaxForm, AccountNumber FROM ControlID "
                                  "ORDER BY TaxForm")),
              (QList<QVariantList>{{1, 2, "1", "1099MISC", "AC-9"}, {2, 1, "1", "W2", "W-77"}}));
    // The alignment of a listed form only; the e-file account when none was held.
    EXPECT_EQ(rows(QStringLiteral("SELECT FormName, UpDown FROM FormAlignment ORDER BY FormName")),
              (QList<QVariantList>{{"1099MISC", "0.25 Line Down"}, {"W2", "1.00 Line Up"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Efile_FIRSTNAME FROM EfileAccount")).toString(), QStringLiteral("Prior"));
    EXPECT_EQ(count(QStringLiteral("StateID")), 1);
    // The old payer is gone with its health-coverage return; the work tables are empty.
    EXPECT_EQ(count(QStringLiteral("COMPANY"), QStringLiteral("NAME = 'Old'")), 0);
    EXPECT_EQ(count(QStringLiteral("1095C")) + count(QStringLiteral("1095C2")), 0);
    EXPECT_EQ(count(QStringLiteral("v2014Company")) + count(QStringLiteral("v2014Person"))
                  + count(QStringLiteral("v2014ControlID")),
              0);

    DeleteW2014Data(db);
    EXPECT_TRUE(PriorYearLinks(db).isEmpty());
    EXPECT_FALSE(attached());
}

TEST_F(RollOver, OnePayerJoinsTheCurrentOnesAfterTheHighestKey)
{
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 7}, {"COMP_ID", "12-3456789"}, {"OFFICECODE", "0002"},
                                          {"NAME", "Acme elsewhere"}});
    insertRow(QStringLiteral("EfileAccount"), {{"Efile_FIRSTNAME", "Current"}});
    insertRow(QStringLiteral("Recipient"), {{"LastName", "Pooled"}});
    ASSERT_EQ(link(), PriorLink::Linked);

    // The same TIN under another office code is offered; a payer with an EIN and an SSN
    // is offered under each.
    const std::optional<QList<PriorPayer>> offered = PriorPayersToOffer(db);
    ASSERT_TRUE(offered);
    QStringList tins;
    for (const PriorPayer& payer : *offered)
        tins << payer.tin;
    EXPECT_EQ(tins, (QStringList{"12-3456789", "98-7654321", "55-5555555", "123-45-6789"}));

    ASSERT_TRUE(RollOverPriorYear(db, offered->first()));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, NAME FROM COMPANY ORDER BY COMPANYID")),
              (QList<QVariantList>{{7, "Acme elsewhere"}, {8, "Acme Supply"}}));
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("COMPANYID = 8")), 10);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Efile_FIRSTNAME FROM EfileAccount")).toString(), QStringLiteral("Current"));
    EXPECT_EQ(count(QStringLiteral("Recipient")), 1);
    // The links stay, so that further payers can follow; Acme is no longer offered.
    const std::optional<QList<PriorPayer>> left = PriorPayersToOffer(db);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->size(), 3);
}

// A recipient last year's file holds without a country is rolled over as one in the
// United States, as the start-up would store it; one abroad keeps its country, and the
// recipients on file keep theirs.
TEST_F(RollOver, ARecipientWithoutACountryIsRolledOverInTheUnitedStates)
{
    inPriorFile(QStringLiteral("UPDATE PERSON SET COUNTRYCODE = 'CA', COUNTRYNAME = 'CANADA' WHERE SSN = '111-11-1001'"));
    inPriorFile(QStringLiteral("UPDATE PERSON SET COUNTRYCODE = '', COUNTRYNAME = NULL WHERE SSN = '111-11-1002'"));
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 7}, {"COMP_ID", "77-7777777"}, {"NAME", "Current"}});
    insertRow(QStringLiteral("PERSON"), {{"COMPANYID", 7}, {"PersID", 1}, {"SSN", "333-33-3333"}});
    ASSERT_EQ(link(), PriorLink::Linked);
    const std::optional<QList<PriorPayer>> offered = PriorPayersToOffer(db);
    ASSERT_TRUE(offered && !offered->isEmpty());

    ASSERT_TRUE(RollOverPriorYear(db, offered->first()));
    EXPECT_EQ(rows(QStringLiteral("SELECT SSN, COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE COMPANYID = 8 "
                                  "AND SSN IN ('111-11-1001', '111-11-1002', '111-11-1003') ORDER BY SSN")),
              (QList<QVariantList>{{"111-11-1001", "CA", "CANADA"},
                                   {"111-11-1002", "US", "UNITED STATES"},
                                   {"111-11-1003", "US", "UNITED STATES"}}));
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("COMPANYID = 8 AND COUNTRYCODE = 'US'")), 9);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNTRYCODE, COUNTRYNAME FROM PERSON WHERE COMPANYID = 7")),
              (QList<QVariantList>{{"", ""}}));
}

// Last year's file may hold what typing cannot give (a tab, a DEL, a C1 control, a line
// separator) in a name, an address, a code or an ID: the roll-over brings the text in
// without them, in every table it writes, by one payer or all; the e-file password, which
// is only checked against the rule and then dropped, is carried as it was stored.
class RollOverControlCharacters : public PriorYearFile {
protected:
    void SetUp() override
    {
        PriorYearFile::SetUp();
        // A tab, a DEL, the C1 control NEL and the line separator.
        const auto text = [](const char16_t* value) { return QString::fromUtf16(value); };
        inPriorFile(QStringLiteral("UPDATE COMPANY SET NAME = ?, COMP_ID = ?, ADDRESS1 = ?, CITY = ?, CONTACTNAME = ? "
                                   "WHERE COMPANYID = 41"),
                    {text(u" Baker\tCo\x7f"), text(u"98-7654321\t"), text(u"9 Elm\x85 St"), text(u"Troy\u2028"),
                     text(u"\x7f" "Dana \t")});
        inPriorFile(QStringLiteral("UPDATE PERSON SET LName = ?, FName = ?, Address1 = ?, City = ?, SSN = ?, "
                                   "NameList = ? WHERE COMPANYID = 41"),
                    {text(u"N\tg"), text(u"Kim\x7f"), text(u"1\x85 Oak Rd"), text(u"\u2028" "Akron"),
                     text(u"222-22-2222\t"), text(u"222-22-2222   Ng,\tKim")});
        inPriorFile(QStringLiteral("INSERT INTO StateID (Comp_ID, CompName, State, StateID) VALUES (?, ?, ?, ?)"),
                    {text(u"98-7654321\t"), text(u"Baker\x7f"), text(u"OH"), text(u"OH\x85-2")});
        inPriorFile(QStringLiteral("UPDATE W2 SET CONTR_NO = ?, ID_CLIENT = ?"), {text(u"W-77\u2028"), text(u"1\t")});
        inPriorFile(QStringLiteral("INSERT INTO Recipient (FirstName, LastName, Address1) VALUES (?, ?, ?)"),
                    {text(u"Ann\t"), text(u"Lee\x7f"), text(u"2\x85 Pine")});
        inPriorFile(QStringLiteral("UPDATE EfileAccount SET Efile_LASTNAME = ?, Efile_PASSWORD = ?"),
                    {text(u"Ro\te"), text(u"Old\tpass#1")});
    }

    // Every text of the tables the roll-over writes that holds a control character.
    QStringList heldControlCharacters()
    {
        QStringList found;
        for (const char* table : {"COMPANY", "PERSON", "StateID", "ControlID", "Recipient", "EfileAccount"}) {
            const QStringList columns = TableColumnNames(db, QString::fromLatin1(table));
            for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(table))) {
                for (qsizetype i = 0; i < row.size(); ++i) {
                    if (row[i].typeId() == QMetaType::QString && HoldsControlCharacter(row[i].toString()))
                        found << QString::fromLatin1(table) + QLatin1Char('.') + columns.value(i);
                }
            }
        }
        return found;
    }
};

TEST_F(RollOverControlCharacters, EveryPayerComesInWithoutThem)
{
    ASSERT_EQ(link(), PriorLink::Linked);
    ASSERT_TRUE(RollOverPriorYear(db, std::nullopt));
    // Blanks around a name are cut after the characters are left out.
    EXPECT_EQ(rows(QStringLiteral("SELECT NAME, COMP_ID, ADDRESS1, CITY, CONTACTNAME FROM COMPANY WHERE COMPANYID = 2")),
              (QList<QVariantList>{{"BakerCo", "98-7654321", "9 Elm St", "Troy", "Dana"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT LName, FName, Address1, City, SSN, NameList FROM PERSON WHERE COMPANYID = 2")),
              (QList<QVariantList>{{"Ng", "Kim", "1 Oak Rd", "Akron", "222-22-2222", "222-22-2222   Ng,Kim"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Comp_ID, CompName, StateID FROM StateID WHERE State = 'OH' ORDER BY Comp_ID")),
              (QList<QVariantList>{{"12-3456789", "Acme", "OH-1"}, {"98-7654321", "Baker", "OH-2"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT CompanyID, PersID, ClientID, AccountNumber FROM ControlID WHERE TaxForm = 'W2'")),
              (QList<QVariantList>{{2, 1, "1", "W-77"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT FirstName, LastName, Address1 FROM Recipient")),
              (QList<QVariantList>{{"Ann", "Lee", "2 Pine"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Efile_LASTNAME, Efile_PASSWORD FROM EfileAccount")),
              (QList<QVariantList>{{"Roe", "Old\tpass#1"}}));
    EXPECT_EQ(heldControlCharacters(), QStringList{QStringLiteral("EfileAccount.Efile_PASSWORD")});
}

// Another program may have stored a name, a code or an ID as bytes rather than text:
// they come in as the text they spell, without the control characters (a NUL in a
// state ID as well), and as text.
TEST_F(RollOverControlCharacters, BytesStoredInATextColumnComeInAsTextWithoutThem)
{
    inPriorFile(QStringLiteral("UPDATE COMPANY SET NAME = CAST(NAME AS BLOB), COMP_ID = CAST(COMP_ID AS BLOB) "
                               "WHERE COMPANYID = 41"));
    inPriorFile(QStringLiteral("UPDATE PERSON SET LName = CAST(LName AS BLOB), SSN = CAST(SSN AS BLOB) WHERE COMPANYID = 41"));
    inPriorFile(QStringLiteral("UPDATE StateID SET State = CAST(State AS BLOB), StateID = X'4F48002D32' WHERE State = 'OH' "
                               "AND Comp_ID <> '12-3456789'"));
    inPriorFile(QStringLiteral("UPDATE W2 SET CONTR_NO = CAST(CONTR_NO AS BLOB)"));
    ASSERT_EQ(link(), PriorLink::Linked);
    ASSERT_TRUE(RollOverPriorYear(db, std::nullopt));
    EXPECT_EQ(rows(QStringLiteral("SELECT NAME, COMP_ID, typeof(NAME), typeof(COMP_ID) FROM COMPANY WHERE COMPANYID = 2")),
              (QList<QVariantList>{{"BakerCo", "98-7654321", "text", "text"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT LName, SSN, typeof(LName), typeof(SSN) FROM PERSON WHERE COMPANYID = 2")),
              (QList<QVariantList>{{"Ng", "222-22-2222", "text", "text"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Comp_ID, State, StateID, typeof(State) FROM StateID WHERE State = 'OH' "
                                  "ORDER BY Comp_ID")),
              (QList<QVariantList>{{"12-3456789", "OH", "OH-1", "text"}, {"98-7654321", "OH", "OH-2", "text"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT AccountNumber, typeof(AccountNumber) FROM ControlID WHERE TaxForm = 'W2'")),
              (QList<QVariantList>{{"W-77", "text"}}));
}

TEST_F(RollOverControlCharacters, OnePayerIsOfferedAndComesInWithoutThemAndIsNotOfferedAgain)
{
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 7}, {"COMP_ID", "77-7777777"}, {"NAME", "Current"}});
    ASSERT_EQ(link(), PriorLink::Linked);
    const std::optional<PriorPayer> baker = offeredPayer(41);
    ASSERT_TRUE(baker);
    EXPECT_EQ(baker->tin, QStringLiteral("98-7654321"));
    EXPECT_EQ(baker->name, QStringLiteral(" BakerCo"));

    ASSERT_TRUE(RollOverPriorYear(db, baker));
    EXPECT_EQ(rows(QStringLiteral("SELECT NAME, COMP_ID FROM COMPANY WHERE COMPANYID = 8")),
              (QList<QVariantList>{{"BakerCo", "98-7654321"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT LName, SSN FROM PERSON WHERE COMPANYID = 8")),
              (QList<QVariantList>{{"Ng", "222-22-2222"}}));
    // Its state ID is found by the TIN as the list showed it.
    EXPECT_EQ(rows(QStringLiteral("SELECT StateID FROM StateID WHERE Comp_ID = '98-7654321'")),
              (QList<QVariantList>{{"OH-2"}}));
    EXPECT_EQ(heldControlCharacters(), QStringList{QStringLiteral("EfileAccount.Efile_PASSWORD")});
    const std::optional<QList<PriorPayer>> offered = PriorPayersToOffer(db);
    ASSERT_TRUE(offered);
    for (const PriorPayer& payer : *offered)
        EXPECT_NE(payer.companyId, 41);
}

TEST_F(RollOver, EachStepSaysWhatItDoes)
{
    ASSERT_EQ(link(), PriorLink::Linked);
    QStringList said;
    const RollOverCaption caption = [&said](const QString& text) { said.append(text); };
    const QStringList processing{"Process payers' data...", "Process payees' data...",
                                 "Create payees' index.... Please wait.", "Collecting Account Number...", ""};
    const QStringList rollingForward{"Roll forward payers' data...", "Roll forward payees' data...",
                                     "Roll forward StateID and Alignment data...", ""};
    ASSERT_TRUE(RollOverPriorYear(db, std::nullopt, caption));
    const QStringList collecting{"Collecting payers' data...",         "Collecting payees' data...",
                                 "Collecting payers' StateID data...", "Collecting Forms Alignment data...",
                                 "Collecting Efile Account data...",   "Collecting Recipient data...", ""};
    EXPECT_EQ(said, collecting + processing + rollingForward);

    // One payer: its own state IDs.
    exec(QStringLiteral("DELETE FROM COMPANY"));
    said.clear();
    const std::optional<QList<PriorPayer>> offered = PriorPayersToOffer(db);
    ASSERT_TRUE(offered && !offered->isEmpty());
    ASSERT_TRUE(RollOverPriorYear(db, offered->first(), caption));
    EXPECT_EQ(said.value(2), "Collecting payer' StateID data...");
    EXPECT_EQ(said.size(), 16);
}

TEST_F(RollOver, AFailedStatementLeavesTheCurrentFileAsItWas)
{
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 9}, {"COMP_ID", "99-9999999"}, {"NAME", "Old"}});
    ASSERT_EQ(link(), PriorLink::Linked);
    // The account numbers are written last but one: everything before them goes again.
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ControlID BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(RollOverPriorYear(db, std::nullopt));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, NAME FROM COMPANY")), (QList<QVariantList>{{9, "Old"}}));
    EXPECT_EQ(count(QStringLiteral("PERSON")), 0);
    EXPECT_EQ(count(QStringLiteral("v2014Company")), 0);
}

TEST_F(RollOver, AFileWithoutOneReturnTableStillRollsOver)
{
    inPriorFile(QStringLiteral("DROP TABLE [1099LTC]"));
    ASSERT_EQ(link(), PriorLink::Linked);
    EXPECT_FALSE(PriorYearLinks(db).contains(QStringLiteral("W20141099LTC")));
    ASSERT_TRUE(RollOverPriorYear(db, std::nullopt));
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 3);
    ASSERT_TRUE(RecordPriorVersion(db, priorPath));
    ASSERT_TRUE(SetPriorVersionImported(db, priorPath));
    EXPECT_EQ(rows(QStringLiteral("SELECT SoftwareName, Status FROM PriorVersionLocation")),
              (QList<QVariantList>{{"Tallyform for 2014", "Imported"}}));
}

} // namespace

namespace {

// A text in last year's file longer than its column takes, as a file without the
// program's checks may hold: the roll-over leaves its row out, names its table, row and
// column, and rolls over the rest.
TEST_F(RollOver, ATextLongerThanItsColumnIsNamedByItsTableRowAndColumn)
{
    inPriorFile(QStringLiteral("UPDATE PERSON SET ADDRESS1 = ? WHERE SSN = '111-11-1001'"), {QString(1 << 20, QLatin1Char('A'))},
                true);
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 7}, {"COMP_ID", "77-7777777"}, {"NAME", "Current"}});
    ASSERT_EQ(link(), PriorLink::Linked);
    const QList<QVariantList> keys = rows(QStringLiteral("SELECT CompanyID, PersID FROM W2014Person WHERE SSN = '111-11-1001'"));
    ASSERT_EQ(keys.size(), 1);
    const QString expected = QStringLiteral("Last year's table Person, row CompanyID %1, PersID %2: Address1 holds 1048576 "
                                            "characters, more than the 50 it takes.")
                                 .arg(keys[0][0].toString(), keys[0][1].toString());
    std::optional<RollOverCounts> counts = RollOverPriorYear(db, std::nullopt);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->leftOut, QStringList{expected});
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 3);
    EXPECT_EQ(count(QStringLiteral("PERSON")), 10);
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN = '111-11-1001'")), 0);

    // One payer at a time: only the payer of that recipient names it.
    exec(QStringLiteral("DELETE FROM COMPANY"));
    exec(QStringLiteral("DELETE FROM PERSON"));
    const std::optional<QList<PriorPayer>> offered = PriorPayersToOffer(db);
    ASSERT_TRUE(offered);
    for (const PriorPayer& payer : *offered) {
        counts = RollOverPriorYear(db, payer);
        ASSERT_TRUE(counts) << payer.name.toStdString();
        EXPECT_EQ(counts->leftOut, payer.companyId == keys[0][0].toLongLong() ? QStringList{expected} : QStringList())
            << payer.name.toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("PERSON")), 10);
}

// The same for the tables that come whole: a row of the form alignment, the e-file
// account or the recipient pool holding a text too long is named by its table, row and
// column and stays behind. A key that is itself the long text names its row cut short,
// and without its control characters.
TEST_F(RollOver, ATextLongerThanItsColumnInATableThatComesWholeIsNamed)
{
    struct Case {
        const char* table;
        const char* put;    // the long text (?) into last year's table
        const char* undo;
        const char* expected;
        const char* rolled;   // what the current file then holds of that table
        QList<QVariantList> rows;
    };
    const Case cases[] = {
        {"FormAlignment", "INSERT INTO FormAlignment (FormName, LeftRight) VALUES ('1099INT', ?)",
         "DELETE FROM FormAlignment WHERE FormName = '1099INT'",
         "Last year's table FormAlignment, row FormName 1099INT: LeftRight holds 300 characters, more than the 18 it takes.",
         "SELECT FormName, LeftRight FROM FormAlignment ORDER BY FormName",
         {{"1099INT", "0.25 Column Left"}, {"1099MISC", "0.50 Column Left"}}},
        {"EfileAccount", "INSERT INTO EfileAccount (UserID, Efile_CITY) VALUES ('PRIOR-USER', ?)",
         "DELETE FROM EfileAccount WHERE UserID = 'PRIOR-USER'",
         "Last year's table EfileAccount, row UserID PRIOR-USER: Efile_CITY holds 300 characters, more than the 40 it "
         "takes.",
         "SELECT Efile_FIRSTNAME, ifnull(UserID, '') FROM EfileAccount", {{"Prior", ""}}},
        {"Recipient", "INSERT INTO Recipient (SSN, LastName) VALUES ('111-22-3333', ?)",
         "DELETE FROM Recipient WHERE SSN = '111-22-3333'",
         "Last year's table Recipient, row SSN 111-22-3333: LastName holds 300 characters, more than the 50 it takes.",
         "SELECT SSN FROM Recipient", {}},
        {"Recipient", "INSERT INTO Recipient (SSN, LastName) VALUES (? || char(9), 'LEE')",
         "DELETE FROM Recipient WHERE LastName = 'LEE'",
         "Last year's table Recipient, row SSN AAAAAAAAAAAAAAAAAAAA\u2026: SSN holds 300 characters, more than the 20 it "
         "takes.",
         "SELECT SSN FROM Recipient", {}},
    };
    auto inLastYear = [&](const char* sql, const QVariantList& params) { inPriorFile(QString::fromLatin1(sql), params, true); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        exec(QStringLiteral("DELETE FROM EfileAccount"));
        exec(QStringLiteral("DELETE FROM FormAlignment"));
        for (const char* form : {"1099INT", "1099MISC"})
            insertRow(QStringLiteral("FormAlignment"), {{"FormName", form}, {"LeftRight", "0.25 Column Left"}});
        inLastYear(c.put, {QString(300, QLatin1Char('A'))});
        ASSERT_EQ(link(), PriorLink::Linked);
        const std::optional<RollOverCounts> counts = RollOverPriorYear(db, std::nullopt);
        ASSERT_TRUE(counts);
        EXPECT_EQ(counts->leftOut, QStringList{QString::fromUtf8(c.expected)});
        EXPECT_EQ(rows(QString::fromLatin1(c.rolled)), c.rows);
        EXPECT_EQ(count(QStringLiteral("COMPANY")), 3);
        inLastYear(c.undo, {});
    }
}

// Last year's account numbers go through a work table of their own: one longer than it
// takes names its form's table, the return by its keys, and the column, and stays behind.
// A return without an account number is not taken, however long its key.
TEST_F(RollOver, AnAccountNumberLongerThanItsColumnIsNamedByItsReturn)
{
    inPriorFile(QStringLiteral("UPDATE W2 SET CONTR_NO = ? WHERE rowid = (SELECT min(rowid) FROM W2)"),
                {QString(21, QLatin1Char('7'))}, true);
    inPriorFile(QStringLiteral("INSERT INTO W2 (COMPFEDID, PERSID, ID_CLIENT, CONTR_NO) "
                               "SELECT COMPFEDID, PERSID, '12345678901', '' FROM W2 LIMIT 1"),
                {}, true);
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 7}, {"COMP_ID", "77-7777777"}, {"NAME", "Current"}});
    ASSERT_EQ(link(), PriorLink::Linked);
    const QList<QVariantList> keys =
        rows(QStringLiteral("SELECT COMPFEDID, PERSID, ID_CLIENT FROM W2014W2 WHERE length(CONTR_NO) = 21"));
    ASSERT_EQ(keys.size(), 1);
    const std::optional<RollOverCounts> counts = RollOverPriorYear(db, std::nullopt);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->leftOut,
              QStringList{QStringLiteral("Last year's table W2, row COMPFEDID %1, PERSID %2, ID_CLIENT %3: CONTR_NO holds 21 "
                                         "characters, more than the 20 it takes.")
                              .arg(keys[0][0].toString(), keys[0][1].toString(), keys[0][2].toString())});
    EXPECT_EQ(rows(QStringLiteral("SELECT TaxForm, AccountNumber FROM ControlID")),
              (QList<QVariantList>{{"1099MISC", "AC-9"}}));
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 3);
}

// Another program may have stored a name or an address as 1 MB of bytes: the roll-over
// leaves out the row that holds it (a payer with its recipients) and rolls over the rest,
// naming the table, row and column of each such value.
TEST_F(RollOver, AMegabyteOfBytesInANameOrAddressLeavesItsRowOutAndTheRestRollsOver)
{
    const QByteArray megabyte(1 << 20, 'B');
    inPriorFile(QStringLiteral("UPDATE COMPANY SET NAME = CAST(? AS BLOB) WHERE COMPANYID = 41"), {megabyte}, true);
    inPriorFile(QStringLiteral("UPDATE PERSON SET LName = CAST(? AS BLOB) WHERE SSN = '111-11-1004'"), {megabyte}, true);
    inPriorFile(QStringLiteral("UPDATE PERSON SET Address1 = CAST(? AS BLOB) WHERE SSN = '111-11-1005'"), {megabyte}, true);
    insertRow(QStringLiteral("COMPANY"), {{"COMPANYID", 7}, {"COMP_ID", "77-7777777"}, {"NAME", "Current"}});
    ASSERT_EQ(link(), PriorLink::Linked);

    const std::optional<RollOverCounts> counts = RollOverPriorYear(db, std::nullopt);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->leftOut,
              (QStringList{"Last year's table Company, row CompanyID 41: Name holds 1048576 characters, more than the 40 it "
                           "takes.",
                           "Last year's table Person, row CompanyID 40, PersID 104: LName holds 1048576 characters, more "
                           "than the 50 it takes.",
                           "Last year's table Person, row CompanyID 40, PersID 105: Address1 holds 1048576 characters, more "
                           "than the 50 it takes."}));
    EXPECT_EQ(counts->payers, 2);
    EXPECT_EQ(counts->recipients, 8);
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, NAME FROM COMPANY ORDER BY COMPANYID")),
              (QList<QVariantList>{{1, "Acme Supply"}, {2, "Cole & Sons"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COMPANYID, count(*), max(PersID) FROM PERSON GROUP BY COMPANYID")),
              (QList<QVariantList>{{1, 8, 8}}));
    EXPECT_EQ(count(QStringLiteral("PERSON"), QStringLiteral("SSN IN ('111-11-1004', '111-11-1005', '222-22-2222')")), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT CompanyID, PersID, AccountNumber FROM ControlID WHERE CompanyID IS NOT NULL")),
              (QList<QVariantList>{{1, 2, "AC-9"}}));
    EXPECT_EQ(count(QStringLiteral("StateID")), 1);

    // One payer at a time: the payer that holds such a value brings nothing in, and says so.
    const std::optional<PriorPayer> baker = offeredPayer(41);
    ASSERT_TRUE(baker);
    const std::optional<RollOverCounts> one = RollOverPriorYear(db, baker);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->payers, 0);
    EXPECT_EQ(one->recipients, 0);
    EXPECT_EQ(one->leftOut, QStringList{counts->leftOut.value(0)});
    EXPECT_EQ(count(QStringLiteral("COMPANY")), 2);
    EXPECT_EQ(count(QStringLiteral("PERSON")), 8);
}

} // namespace
