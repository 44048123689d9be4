/*
 * Puts rows into a test's data file and reads a table back as text. The three add helpers build a
 * map of column to value and hand it to the inherited insertRow, so a test passes values and
 * leaves the column names to this code. addReturn also asks FormTypes for the column names that
 * differ between forms. dump gives lines that a test can compare before and after a call.
 */
#include "NavigatorDataFile.h"

#include "FormTypes.h"

void NavigatorDataFile::addPerson(qint64 payer, qint64 persId, const QString& ssn, const QString& last,
                                  const QString& first, const QString& name2, const QStringList& flags,
                                  const QVariantMap& more)
{
    QVariantMap values = more;
    // These inserts follow the copy of more, so a named argument replaces an entry of more with
    // the same key.
    values.insert(QStringLiteral("COMPANYID"), payer);
    values.insert(QStringLiteral("PersID"), persId);
    values.insert(QStringLiteral("SSN"), ssn);
    values.insert(QStringLiteral("LName"), last);
    values.insert(QStringLiteral("FName"), first);
    values.insert(QStringLiteral("Name2"), name2);
    for (const QString& flag : flags)
        values.insert(flag, -1);
    insertRow(QStringLiteral("PERSON"), values);
}

void NavigatorDataFile::addPool(qint64 tempId, const QString& ssn, const QString& last, const QString& first,
                                const QString& nameLine2)
{
    insertRow(QStringLiteral("Recipient"), {{QStringLiteral("TempID"), tempId},
                                            {QStringLiteral("SSN"), ssn},
                                            {QStringLiteral("LastName"), last},
                                            {QStringLiteral("FirstName"), first},
                                            {QStringLiteral("NameLine2"), nameLine2}});
}

void NavigatorDataFile::addReturn(const QString& formKey, qint64 payer, qint64 persId, const QString& clientId,
                                  const QString& tin, const QString& last, const QString& first, const QString& name2,
                                  bool finished, const QVariantMap& more)
{
    const FormType* type = FormTypes::byKey(formKey);
    // A failed assertion returns from this helper only: no row is inserted and the calling test
    // goes on.
    ASSERT_NE(type, nullptr);
    const QString prefix = type->RecipientPrefix;
    QVariantMap values = more;
    values.insert(QStringLiteral("COMPFEDID"), payer);
    values.insert(QStringLiteral("PERSID"), persId);
    values.insert(QStringLiteral("ID_CLIENT"), clientId);
    values.insert(type->TinColumn, tin);
    values.insert(prefix + QStringLiteral("LNAME"), last);
    values.insert(prefix + QStringLiteral("FNAME"), first);
    if (type->NameColumns.size() > 2)
        values.insert(prefix + QStringLiteral("NAME2"), name2);
    if (type->Finished == FinishedTest::YearMark) {
        // A YEAR given in more wins over finished, whereas FINISHED below overwrites the value
        // from more.
        if (!values.contains(QStringLiteral("YEAR")))
            values.insert(QStringLiteral("YEAR"), finished ? QStringLiteral("X") : QString());
    } else {
        values.insert(QStringLiteral("FINISHED"), finished ? -1 : 0);
    }
    insertRow(formKey, values);
}

QStringList NavigatorDataFile::dump(const QString& table)
{
    QStringList lines;
    for (const QVariantList& row : rows(QStringLiteral("SELECT * FROM [") + table + QStringLiteral("] ORDER BY rowid"))) {
        QStringList cells;
        // NULL gets its own mark, so a change between NULL and empty text shows up when two dumps
        // are compared.
        for (const QVariant& cell : row)
            cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
        lines.append(cells.join(QLatin1Char('|')));
    }
    return lines;
}
