#include <gtest/gtest.h>

#include "CopyByName.h"
#include "DBObj.h"
#include "DataFileMaker.h"
#include "FakePrompter.h"
#include "FreshProgramFolder.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "WalkUses.h"
#include "SchemaTables.h"

namespace {

struct Expected {
    const char* name;
    TableKind kind;
    qsizetype columns;
    const char* payerKey;
    const char* recipientKey;
    const char* tin;
    TableUses uses;
};

const QList<Expected> kPeopleTables = {
    {"COMPANY", TableKind::Payer, 22, "COMPANYID", "", "", {}},
    {"PERSON", TableKind::Recipient, 51, "COMPANYID", "PersID", "SSN", TableUse::PayerDelete},
    {"Recipient", TableKind::Recipient, 15, "", "", "SSN", {}},
    {"TempInfo", TableKind::Work, 28, "CompanyID", "PersID", "SSN", {}},
    {"RecipientTemp", TableKind::Work, 17, "COMPANYID", "PersID", "SSN", {}},
    {"TempPayeeErr", TableKind::Work, 17, "CompanyID", "", "SSN", {}},
    {"TempPayerErr", TableKind::Work, 5, "CompanyID", "", "", TableUse::PayerDelete},
    {"PayeeCntErr", TableKind::Work, 3, "", "", "EE_SSN", {}},
};

const SchemaTable& registered(const QString& name)
{
    const SchemaTable* table = SchemaRegistry::instance().table(name);
    if (!table)
        throw std::runtime_error("not registered: " + name.toStdString());
    return *table;
}

const FieldDef& column(const QString& table, const QString& name)
{
    const FieldDef* field = registered(table).Def.Field(name);
    if (!field)
        throw std::runtime_error("no column " + table.toStdString() + "." + name.toStdString());
    return *field;
}

QStringList firstColumns(const QString& table, qsizetype count)
{
    return registered(table).Def.FieldNames().mid(0, count);
}

QStringList indexedColumns(const QString& table)
{
    QStringList columns;
    for (const IndexDef& index : registered(table).Def.Indexes)
        columns.append(index.Fields.join(QLatin1Char(',')));
    return columns;
}

} // namespace

TEST(PeopleTables, AreRegisteredWithTheFactsTheCascadesRead)
{
    for (const Expected& e : kPeopleTables) {
        SCOPED_TRACE(e.name);
        const SchemaTable& table = registered(QString::fromLatin1(e.name));
        EXPECT_EQ(table.name(), QString::fromLatin1(e.name));
        EXPECT_EQ(table.Kind, e.kind);
        EXPECT_EQ(table.Def.Fields.size(), e.columns);
        EXPECT_TRUE(table.FormKey.isEmpty());
        EXPECT_EQ(table.PayerKeyColumn, QString::fromLatin1(e.payerKey));
        EXPECT_EQ(table.RecipientKeyColumn, QString::fromLatin1(e.recipientKey));
        EXPECT_EQ(table.TinColumn, QString::fromLatin1(e.tin));
        EXPECT_EQ(withoutTaxData(table.Uses), e.uses);
        for (const QString& key : {table.PayerKeyColumn, table.RecipientKeyColumn}) {
            if (!key.isEmpty()) {
                EXPECT_EQ(column(table.name(), key).Type, JetType::Long) << key.toStdString();
            }
        }
        EXPECT_NO_THROW(table.Def.CreateStatements());
    }
}

TEST(PeopleTables, ListingsThatRewriteLeadingColumnsByPositionReachKeysTinsAndNames)
{
    EXPECT_EQ(firstColumns("COMPANY", 7),
              (QStringList{"COMPANYID", "COMP_ID", "E_SSN", "NAME", "NAME2", "OFFICECODE", "ADDRESS1"}));
    EXPECT_EQ(firstColumns("PERSON", 11),
              (QStringList{"PersID", "COMPANYID", "Comp_ID", "ControlID", "SSN", "LName", "MName", "FName",
                           "SUFFIX", "Name2", "NameList"}));
}

TEST(PeopleTables, PersonCarriesOneYesNoFlagPerFormAndTheUpgradedColumnsLast)
{
    const QStringList names = registered("PERSON").Def.FieldNames();
    const QStringList flags = names.mid(names.indexOf("CHKSSN") + 1);
    EXPECT_EQ(flags.size(), 29);
    EXPECT_EQ(flags.first(), "W2");
    EXPECT_EQ(flags.mid(flags.size() - 2), (QStringList{"1095B", "1095C"}));
    EXPECT_TRUE(flags.contains("1099H"));
    for (const QString& flag : flags)
        EXPECT_EQ(column("PERSON", flag).Type, JetType::Boolean) << flag.toStdString();

    const QStringList errors = registered("TempPayeeErr").Def.FieldNames();
    EXPECT_EQ(errors.last(), "Notes");
    EXPECT_TRUE(errors.contains("Notes2"));
    EXPECT_EQ(column("TempPayeeErr", "Notes").Size, 75);
}

TEST(PeopleTables, KeysAndTinsAreIndexedOnPayersAndRecipientsOnly)
{
    EXPECT_EQ(indexedColumns("COMPANY"), (QStringList{"COMPANYID"}));
    EXPECT_EQ(indexedColumns("PERSON"), (QStringList{"COMPANYID", "PersID", "SSN"}));
    for (const char* work : {"Recipient", "TempInfo", "RecipientTemp", "TempPayeeErr", "TempPayerErr"})
        EXPECT_TRUE(registered(work).Def.Indexes.isEmpty()) << work;
}

// Every copy the program makes between these tables fits: a value that fits its source
// column fits the column it is copied into.
TEST(PeopleTables, ColumnsHoldWhatIsCopiedIntoThem)
{
    struct Copy {
        const char* target;
        const char* source;
    };
    const QList<Copy> copies = {
        {"TempInfo.Name", "COMPANY.NAME"},          {"TempInfo.E_Name2", "COMPANY.NAME2"},
        {"TempInfo.Address1", "COMPANY.ADDRESS1"},  {"TempInfo.City", "COMPANY.CITY"},
        {"TempInfo.Phone", "COMPANY.TELEPHONE"},    {"TempInfo.Comp_ID", "COMPANY.COMP_ID"},
        {"TempInfo.Comp_ID", "COMPANY.E_SSN"},      {"TempInfo.E_SSN", "COMPANY.E_SSN"},
        {"TempInfo.LName", "COMPANY.TYPE"},         {"TempInfo.Province", "COMPANY.PROVINCE"},
        {"TempInfo.PostalCode", "COMPANY.POSTALCODE"}, {"TempInfo.CountryName", "COMPANY.COUNTRYNAME"},
        {"TempInfo.SSN", "PERSON.SSN"},             {"TempInfo.LName", "PERSON.LName"},
        {"TempInfo.MName", "PERSON.MName"},         {"TempInfo.FName", "PERSON.FName"},
        {"TempInfo.SUFFIX", "PERSON.SUFFIX"},       {"TempInfo.EE_NAME2", "PERSON.Name2"},
        {"TempInfo.EE_Address1", "PERSON.Address1"}, {"TempInfo.EE_City", "PERSON.City"},
        {"TempInfo.EE_State", "PERSON.State"},      {"TempInfo.EE_Zip", "PERSON.Zip"},
        {"TempInfo.CONTROLID", "PERSON.ControlID"}, {"TempInfo.EE_State", "RecipientTemp.State"},
        {"TempInfo.EE_Zip", "RecipientTemp.Zip"},   {"TempInfo.MName", "RecipientTemp.Initial"},
        {"RecipientTemp.SSN", "PERSON.SSN"},        {"RecipientTemp.SSN", "Recipient.SSN"},
        {"RecipientTemp.Initial", "PERSON.MName"},  {"RecipientTemp.NameLine2", "PERSON.Name2"},
        {"RecipientTemp.Address1", "PERSON.Address1"}, {"RecipientTemp.City", "PERSON.City"},
        {"RecipientTemp.State", "PERSON.State"},    {"RecipientTemp.State", "Recipient.State"},
        {"RecipientTemp.Zip", "PERSON.Zip"},        {"RecipientTemp.Zip", "Recipient.Zip"},
        {"RecipientTemp.ControlID", "PERSON.ControlID"},
        {"PERSON.Province", "Recipient.State"},     {"PERSON.PostalCode", "Recipient.Zip"},
        {"PERSON.City", "Recipient.City"},          {"PERSON.Address1", "Recipient.Address1"},
        {"Recipient.SSN", "PERSON.SSN"},            {"Recipient.LastName", "PERSON.LName"},
        {"Recipient.ControlID", "PERSON.ControlID"},
    };
    for (const Copy& copy : copies) {
        const QStringList target = QString::fromLatin1(copy.target).split(QLatin1Char('.'));
        const QStringList source = QString::fromLatin1(copy.source).split(QLatin1Char('.'));
        EXPECT_GE(column(target[0], target[1]).Size, column(source[0], source[1]).Size)
            << copy.target << " <- " << copy.source;
    }

    // The master listing's foreign address line: province, postal code and country name.
    EXPECT_GE(column("RecipientTemp", "Email").Size,
              column("PERSON", "Province").Size + column("PERSON", "PostalCode").Size
                  + column("PERSON", "CountryName").Size + 2);
    // The list name: the TIN, up to five blanks and the name parts with their separators.
    EXPECT_GE(column("PERSON", "NameList").Size,
              column("PERSON", "SSN").Size + 5 + column("PERSON", "LName").Size + 2
                  + column("PERSON", "FName").Size + 1 + column("PERSON", "MName").Size + 1
                  + column("PERSON", "Name2").Size);
}

class PeopleTablesFile : public FreshProgramFolder {
protected:
    void SetUp() override
    {
        FreshProgramFolder::SetUp();
        QList<SchemaTable> tables;
        AddPeopleTables(tables);
        const QString path = inProgramFolder(DataFile::FileName());
        QString why;
        ASSERT_TRUE(DataFile::Create(path, "people", SchemaRegistry(tables), &why)) << why.toStdString();
        db.SetKey("people");
        db.DatabaseName(path);
        ASSERT_TRUE(db.OpenDB());
    }
    void TearDown() override
    {
        db.CloseDB();
        FreshProgramFolder::TearDown();
    }

    QVariantList row(const QString& sql)
    {
        RecordSet rs;
        QVariantList values;
        if (db.OpenSnap(rs, sql) && !rs.IsEOF()) {
            for (int i = 0; i < rs.FieldCount(); ++i)
                values.append(rs.Value(i));
        }
        db.CloseSnap(rs);
        return values;
    }

    FakePrompter prompter;
    DBObj db{prompter};
};

TEST_F(PeopleTablesFile, HoldsEveryTableWithItsColumnsInOrder)
{
    QList<SchemaTable> tables;
    AddPeopleTables(tables);
    QStringList names;
    for (const SchemaTable& table : tables)
        names.append(table.name());
    ASSERT_EQ(names, (QStringList{"COMPANY", "PERSON", "Recipient", "TempInfo", "RecipientTemp", "TempPayeeErr",
                                  "PayeeCntErr", "TempPayerErr", "TempPayer", "ReportFilter"}))
        << names.join(QLatin1Char(' ')).toStdString();
    for (const SchemaTable& table : tables)
        EXPECT_EQ(TableColumnNames(db, table.name()), table.Def.FieldNames()) << table.name().toStdString();
}

TEST_F(PeopleTablesFile, ImportedRecipientsTakeTheirDefaultsAndKeepLongStagedValues)
{
    const QString longState = QString(50, QLatin1Char('N'));
    ASSERT_EQ(db.Execute("INSERT INTO PERSON (FNAME, MNAME, LNAME, SUFFIX, NAME2, SSN, CITY, STATE, ZIP, "
                         "PROVINCE, POSTALCODE, COUNTRYCODE, PHONE, ControlID, COMPANYID, COMP_ID) "
                         "VALUES ('ANN', 'B', 'LEE', '', '', '123-45-6789', ?, ?, ?, '', '', '', '', '', 7, "
                         "'12-3456789')",
                         {QString(50, QLatin1Char('C')), longState, QString(50, QLatin1Char('9'))},
                         "Save to PERSON table"),
              0);
    EXPECT_EQ(row("SELECT PersID, CHKSSN, [1095C], W2, NameList, STATE FROM PERSON WHERE COMPANYID = 7"),
              (QVariantList{0, -1, 0, 0, QVariant(), longState}));

    EXPECT_EQ(db.Execute("INSERT INTO TempPayeeErr (CompanyID, SSN, FILETYPE) VALUES (7, '1234', '1099MISC')",
                         "Create TempPayeeErr table"),
              0);
    EXPECT_EQ(row("SELECT NOTES FROM TempPayeeErr"), (QVariantList{QString()}));
}

TEST_F(PeopleTablesFile, RefusesAPayerWithoutKeyAndOverlongText)
{
    EXPECT_NE(db.Exec("INSERT INTO COMPANY (NAME) VALUES ('NO KEY')"), 0);
    EXPECT_NE(db.Exec("INSERT INTO COMPANY (COMPANYID, OFFICECODE) VALUES (1, '00001')"), 0);
    EXPECT_EQ(db.Exec("INSERT INTO COMPANY (COMPANYID, OFFICECODE) VALUES (1, '0001')"), 0);
    EXPECT_EQ(row("SELECT SELCOMP FROM COMPANY WHERE COMPANYID = 1"), (QVariantList{0}));
}
