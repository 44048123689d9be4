/*
 * Prepares the data behind the payer, recipient and Payer/Recipient listings. The two rebuild
 * functions empty a work table, fill it from the stored rows and turn its text into display form
 * inside one transaction; the matching query function then saves a SELECT over that table, so the
 * rebuild has to run first for the query to read current rows. The Payer/Recipient statement uses
 * no work table: it joins COMPANY and PERSON directly and applies the display form inside its
 * SELECT list. Failures travel back as false through the chained && calls, which stop at the first
 * statement that fails.
 */
#include "MasterReportData.h"

#include "DBObj.h"
#include "RecordSet.h"
#include "ReportSources.h"
#include "SchemaRegistry.h"
#include "Transaction.h"
#include "DbError.h"

#include <functional>

namespace {

// Turns the result of Execute, where zero means the statement ran, into a bool, so statements can
// be chained with && and the later ones are skipped after a failure.
bool run(DBObj& db, const QString& sql, const QString& label)
{
    return db.Execute(sql, label) == 0;
}

// Every text column of a work table in display form, Null read as the empty text.
bool displayFormPass(DBObj& db, const QString& table)
{
    // The column list comes from the schema registry, so a text column added to the table's
    // definition is covered without a change here. A table the registry does not know counts as a
    // failure, which makes the caller's unit of work return without a commit.
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    if (!schema)
        return false;
    // One UPDATE sets all the text columns together. The SQL literal '''' is a single apostrophe,
    // so a stored Bob "Al" Ray becomes Bob 'Al' Ray.
    QStringList sets;
    for (const FieldDef& field : schema->Def.Fields) {
        if (field.Type == JetType::Text)
            sets.append(QStringLiteral("[") + field.Name + QStringLiteral("] = replace(ifnull([") + field.Name
                        + QStringLiteral("], ''), '\"', '''')"));
    }
    return run(db, QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + sets.join(QStringLiteral(", ")),
               QStringLiteral("Update ") + table + QStringLiteral(" table"));
}

// A column of COMPANY or PERSON as the report reads it: display form when it is among
// the leading text columns the report shows as typed.
QString shown(const QString& table, const QString& column, int leading, const QString& alias = QString())
{
    // Builds one item of a SELECT list, such as replace(COMPANY.NAME, '"', '''') AS [NAME]. Unlike
    // displayFormPass it adds no ifnull, so a Null column stays Null in the result.
    const SchemaTable* schema = SchemaRegistry::instance().table(table);
    const QString qualified = table + QStringLiteral(".") + column;
    QString expression = qualified;
    if (schema) {
        // The limit counts positions in the table's schema, not in the caller's list, so
        // reordering the schema's fields changes which columns are converted. A column past the
        // limit, one that is not text, or a table without a schema is selected as stored.
        for (int i = 0; i < leading && i < schema->Def.Fields.size(); ++i) {
            const FieldDef& field = schema->Def.Fields[i];
            if (field.Name.compare(column, Qt::CaseInsensitive) == 0 && field.Type == JetType::Text)
                expression = QStringLiteral("replace(") + qualified + QStringLiteral(", '\"', '''')");
        }
    }
    const QString name = alias.isEmpty() ? column : alias;
    return expression + QStringLiteral(" AS [") + name + QStringLiteral("]");
}

// Runs the work inside a transaction and commits when it returns true. A false result leaves
// before commit(), and a DbError thrown by the work or by the commit becomes false, so callers
// have one failure result to test.
bool unitOfWork(DBObj& db, const std::function<bool()>& work)
{
    // The transaction lives inside the try block, so it is already destroyed, uncommitted, when
    // the handler runs.
    try {
        Transaction tx(db);
        if (!work())
            return false;
        tx.commit();
    } catch (const DbError&) {
        return false;
    }
    return true;
}

} // namespace

// Refills the table in a fixed order of statements, each relying on the ones before it.
bool RebuildTempPayer(DBObj& db)
{
    return unitOfWork(db, [&db] {
        // The INSERT pairs columns by position, and the work table's S1ID to S4ID carry PROVINCE,
        // POSTALCODE, COUNTRYNAME and OFFICECODE, with TYPE in IDType. Null Comp_ID values become
        // '' first, because a Null does not match the test Comp_ID = '' of the next statement. A
        // payer with a Null COMP_ID and E_SSN 123456789 thus goes from Null to '' to 123456789.
        return run(db, QStringLiteral("DELETE FROM TempPayer"), QStringLiteral("Clear off PayeeCntErr table"))
               && run(db,
                      QStringLiteral("INSERT INTO TempPayer (Comp_ID, E_SSN, Name, NAME2, Address1, Address2, City, State, "
                                     "Zip, CONTACTNAME, Telephone, EMAIL, S1ID, S2ID, S3ID, S4ID, IDType) "
                                     "SELECT COMPANY.COMP_ID, COMPANY.E_SSN, COMPANY.NAME, COMPANY.NAME2, "
                                     "COMPANY.ADDRESS1, COMPANY.ADDRESS2, COMPANY.CITY, COMPANY.STATE, COMPANY.ZIP, "
                                     "COMPANY.CONTACTNAME, COMPANY.TELEPHONE, COMPANY.Email, COMPANY.PROVINCE, "
                                     "COMPANY.POSTALCODE, COMPANY.COUNTRYNAME, COMPANY.OFFICECODE, COMPANY.TYPE "
                                     "FROM COMPANY"),
                      QStringLiteral("Create TempPayer table"))
               && run(db, QStringLiteral("UPDATE TempPayer SET Comp_ID = '' WHERE Comp_ID IS NULL"),
                      QStringLiteral("Update TempPayer table"))
               && run(db, QStringLiteral("UPDATE TempPayer SET Comp_ID = E_SSN WHERE Comp_ID = ''"),
                      QStringLiteral("Update TempPayer table"))
               && displayFormPass(db, QStringLiteral("TempPayer"));
    });
}

// The old query is dropped before the new one is saved under the same name. With "TIN" the order
// runs over the filled-in Comp_ID, so payers known by E_SSN sort among the others.
bool CreateMasterPayerQuery(DBObj& db, const QString& sortText)
{
    DropSavedQuery(db, QStringLiteral("MasterPayer"));
    const QString order = sortText == QLatin1String("TIN") ? QStringLiteral(" ORDER BY Comp_ID") : QStringLiteral(" ORDER BY Name");
    return SaveQuery(db, QStringLiteral("MasterPayer"), QStringLiteral("SELECT * FROM TempPayer") + order);
}

bool RebuildRecipientTemp(DBObj& db)
{
    // The delete, the three inserts and the clean-up share one transaction, so a failure part way
    // does not commit a half-filled table.
    return unitOfWork(db, [&db] {
        const QString label = QStringLiteral("Create RecipientTemp table");
        // The duplicate delete must stay between the pool insert and the PERSON inserts: run
        // later, it would also remove the rows copied from PERSON, since their SSN is found there
        // by definition. Pool rows get 0 as FormType and PersID. For an empty STATE, Email holds
        // the joined foreign parts: ON, K1A 0B1 and Canada give "ON K1A 0B1 Canada". A Null part
        // makes the whole join Null, which the later update turns into ''.
        return run(db, QStringLiteral("DELETE FROM RecipientTemp"), QStringLiteral("Clear off table"))
               && run(db,
                      QStringLiteral("INSERT INTO RecipientTemp (FirstName, Initial, LastName, Suffix, SSN, FormType, "
                                     "PersID, NameLine2, Address1, Address2, City, State, Zip, TempID) "
                                     "SELECT Recipient.FirstName, Recipient.Initial, Recipient.LastName, "
                                     "Recipient.Suffix, Recipient.SSN, 0, 0, Recipient.NameLine2, Recipient.Address1, "
                                     "Recipient.Address2, Recipient.City, Recipient.State, Recipient.Zip, "
                                     "Recipient.TempID FROM Recipient"),
                      label)
               && run(db,
                      QStringLiteral("DELETE FROM RecipientTemp WHERE SSN IN (SELECT PERSON.SSN FROM PERSON "
                                     "WHERE PERSON.SSN = RecipientTemp.SSN)"),
                      QStringLiteral("Delete RecipientTemp Dupes"))
               && run(db,
                      QStringLiteral("INSERT INTO RecipientTemp (FirstName, Initial, LastName, Suffix, SSN, PersID, "
                                     "ControlID, COMPANYID, NameLine2, Address1, Address2, City, State, Zip) "
                                     "SELECT FNAME, MNAME, LNAME, SUFFIX, SSN, PERSID, ControlID, COMPANYID, NAME2, "
                                     "ADDRESS1, ADDRESS2, CITY, STATE, ZIP FROM PERSON WHERE STATE <> ''"),
                      label)
               && run(db,
                      QStringLiteral("INSERT INTO RecipientTemp (FirstName, Initial, LastName, Suffix, SSN, PersID, "
                                     "ControlID, COMPANYID, NameLine2, Address1, Address2, City, Email) "
                                     "SELECT FNAME, MNAME, LNAME, SUFFIX, SSN, PERSID, ControlID, COMPANYID, NAME2, "
                                     "ADDRESS1, ADDRESS2, CITY, PROVINCE || ' ' || POSTALCODE || ' ' || COUNTRYNAME "
                                     "FROM PERSON WHERE STATE = ''"),
                      label)
               && run(db, QStringLiteral("UPDATE RecipientTemp SET Email = '' WHERE Email IS NULL"),
                      QStringLiteral("Update RecipientTemp table"))
               && run(db, QStringLiteral("UPDATE RecipientTemp SET ControlID = '' WHERE ControlID IS NULL"),
                      QStringLiteral("Update RecipientTemp table"))
               && displayFormPass(db, QStringLiteral("RecipientTemp"));
    });
}

// Saves the listing's query again for the chosen sort; the two name sorts and the company sort add
// a second column to settle equal first values.
bool CreateMasterPayeeQuery(DBObj& db, const QString& sortText)
{
    DropSavedQuery(db, QStringLiteral("MasterPayee"));
    QString order;
    if (sortText == QLatin1String("TIN"))
        order = QStringLiteral(" ORDER BY SSN");
    else if (sortText == QLatin1String("First Name"))
        order = QStringLiteral(" ORDER BY FirstName, LastName");
    else if (sortText == QLatin1String("Last Name"))
        order = QStringLiteral(" ORDER BY LastName, FirstName");
    else if (sortText == QLatin1String("Company Name"))
        order = QStringLiteral(" ORDER BY NameLine2, LastName");
    return SaveQuery(db, QStringLiteral("MasterPayee"), QStringLiteral("SELECT * FROM RecipientTemp") + order);
}

// Assembles the text of the query without touching the database: payer columns, recipient SSN,
// composed full name, remaining recipient columns, join, payer filter and order.
QString SysInfoStatement(const ReportChoice& choice)
{
    const QString company = QStringLiteral("COMPANY");
    const QString person = QStringLiteral("PERSON");
    // These are the schema positions up to which shown() converts text: the first 7 fields of
    // COMPANY and the first 11 of PERSON.
    constexpr int kCompanyColumns = 7;
    constexpr int kPersonColumns = 11;
    QStringList items;
    for (const char* column : {"COMP_ID", "E_SSN", "NAME", "NAME2", "ADDRESS1", "ADDRESS2", "CITY", "STATE", "ZIP",
                               "PROVINCE", "POSTALCODE", "COUNTRYNAME", "TYPE", "KIND", "CONTACTNAME", "TELEPHONE",
                               "FAX", "EMAIL"})
        items.append(shown(company, QString::fromLatin1(column), kCompanyColumns));
    items.append(shown(person, QStringLiteral("SSN"), kPersonColumns));
    // Cuts the alias off what shown() returns, since " AS [FNAME]" may not stand inside a
    // concatenation. Searching from the end finds the alias that shown() appended.
    auto part = [&](const char* column) -> QString {
        QString expression = shown(person, QString::fromLatin1(column), kPersonColumns);
        return expression.left(expression.lastIndexOf(QStringLiteral(" AS ")));
    };
    // Empty parts leave runs of up to three blanks, which two replace passes shrink from 3 to 2 to
    // 1. With "Last Name" and only LNAME Smith filled in, the join gives "Smith," and three
    // blanks; the passes and the trims then leave "Smith".
    const QString fullName = choice.sortText == QLatin1String("Last Name")
                                 ? part("LNAME") + QStringLiteral(" || ', ' || ") + part("FNAME") + QStringLiteral(" || ' ' || ")
                                       + part("MNAME") + QStringLiteral(" || ' ' || ") + part("SUFFIX")
                                 : part("FNAME") + QStringLiteral(" || ' ' || ") + part("MNAME") + QStringLiteral(" || ' ' || ")
                                       + part("LNAME") + QStringLiteral(" || ' ' || ") + part("SUFFIX");
    // The name reads with single blanks: a part left empty leaves no blank behind, nor a
    // comma at the end.
    items.append(QStringLiteral("trim(rtrim(trim(replace(replace(") + fullName
                 + QStringLiteral(", '  ', ' '), '  ', ' ')), ',')) AS FullName"));
    for (const char* column : {"NAME2", "ControlID", "ADDRESS1", "ADDRESS2", "CITY", "STATE", "ZIP", "PHONE", "PROVINCE",
                               "POSTALCODE", "COUNTRYNAME"}) {
        const QString name = QString::fromLatin1(column);
        // COMPANY already supplies columns called NAME2, CITY and so on, so the recipient's are
        // named [PERSON.NAME2], [PERSON.CITY] and the like. ControlID and PHONE have no namesake
        // in the payer list and keep their bare names.
        const bool clash = name != QLatin1String("ControlID") && name != QLatin1String("PHONE");
        items.append(shown(person, name, kPersonColumns, clash ? QStringLiteral("PERSON.") + name : QString()));
    }
    QString sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", "))
                  + QStringLiteral(" FROM COMPANY INNER JOIN PERSON ON COMPANY.COMPANYID = PERSON.COMPANYID");
    // The payer is looked up in ReportFilter when the saved query is read, not when this text is
    // built, so the filter row must still be in place at preview time.
    if (!choice.allPayers())
        sql += QStringLiteral(" WHERE COMPANY.COMPANYID = (SELECT PayerID FROM ReportFilter)");
    if (choice.sortText == QLatin1String("TIN"))
        sql += QStringLiteral(" ORDER BY PERSON.SSN");
    else if (choice.sortText == QLatin1String("First Name"))
        sql += QStringLiteral(" ORDER BY PERSON.FNAME, PERSON.LNAME");
    else if (choice.sortText == QLatin1String("Last Name"))
        sql += QStringLiteral(" ORDER BY PERSON.LNAME, PERSON.FNAME");
    else if (choice.sortText == QLatin1String("Company Name"))
        sql += QStringLiteral(" ORDER BY PERSON.NAME2, PERSON.LNAME");
    return sql;
}

// The filter is written before the query is saved, and a failed filter write skips the save. The
// old Sys_Info is dropped in either case.
bool CreateSysInfoQuery(DBObj& db, const ReportChoice& choice)
{
    DropSavedQuery(db, QStringLiteral("Sys_Info"));
    return WriteReportFilter(db, choice) && SaveQuery(db, QStringLiteral("Sys_Info"), SysInfoStatement(choice));
}

bool TableHasRows(DBObj& db, const QString& table)
{
    RecordSet rows;
    // One row is enough for the answer, so the read stops at LIMIT 1 however large the table is.
    if (!db.OpenSnap(rows, QStringLiteral("SELECT 1 FROM [") + table + QStringLiteral("] LIMIT 1")))
        return false;
    // The end-of-data state is taken while the record set is still open, then kept across the
    // close.
    const bool any = !rows.IsEOF();
    db.CloseSnap(rows);
    return any;
}
