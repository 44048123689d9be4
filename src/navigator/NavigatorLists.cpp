/*
 * Builds the lines of the navigator's two lists for one payer and one form type: the recipients
 * still without a return, and the finished returns. The upper list first rewrites the work table
 * RecipientTemp inside a transaction, then reads its lines from there, except for the W-2C, whose
 * lines come straight from PERSON. The lower list is one SELECT put together from a row of a table
 * of per-form facts and changes nothing in the database. Both turn a row into a ListLine that
 * holds the display text and, beside it, the keys as numbers. Each SELECT's column order and the
 * line builder that reads it by position must be changed together.
 */
#include "NavigatorLists.h"

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "Transaction.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

const QString kTab = QStringLiteral("\t");

// Runs a SELECT with bound values and hands every row to `row`. Throws DbError.
void forEachRow(DBObj& db, const QString& sql, const QVariantList& params,
                const std::function<void(const SqlStatement&)>& row)
{
    // The callback gets the statement itself, standing on its current row, so it has to copy out
    // what it needs before the next Step. The statement is local and is gone when this function
    // returns, also when a row throws.
    SqlStatement statement = SqlStatement::Prepare(db.GetDBHandle(), sql);
    statement.Bind(params);
    while (statement.Step())
        row(statement);
}

QString text(const SqlStatement& row, int column)
{
    return row.Column(column).toString();
}

// Reads a key as a number by way of its text, so a key stored as text counts too: " 12 " gives 12.
// A missing value and text that is no whole number both give nullopt, which keeps them apart from
// a stored 0.
std::optional<qint64> number(const SqlStatement& row, int column)
{
    const QVariant value = row.Column(column);
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 result = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(result) : std::nullopt;
}

// Missing gives empty text, while 0 gives "0", the recipient key that pool recipients carry in
// RecipientTemp.
QString numberText(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QString();
}

// Blank values (empty or missing) after all others: the order the listings give names.
QString blankLast(const QString& column)
{
    // The bracketed test yields 0 for a filled value and 1 for a blank one, so ascending order
    // puts filled values first, and the column itself then orders them. The result is two ORDER BY
    // terms in one string; a DESC added behind it would turn only the second.
    return QStringLiteral("(") + column + QStringLiteral(" IS NULL OR ") + column + QStringLiteral(" = ''), ")
           + column;
}

// Takes out every "ZZZ" wherever it stands in the name, not just a value that consists of it
// alone.
QString withoutPlaceholder(QString name)
{
    return name.remove(QStringLiteral("ZZZ"));
}

// ---------------------------------------------------------------------------------
// The recipient list (upper list) and RecipientTemp.

enum class RecipientRoad { None, General, SsnOnly };

// Decides how the upper list is filled and read. None covers unknown keys, summary forms and types
// without a flag column in PERSON; a caller that gets another answer may therefore take
// FormTypes::byKey of the same key as not null.
RecipientRoad recipientRoad(const QString& formKey)
{
    // For these types the list offers only recipients with an 11-character TIN and, among the
    // payer's own, only those without a second name line. W2C is not among them: it takes the
    // general road for the rebuild, and readW2cLines applies the person-only conditions itself.
    static const QStringList ssnOnly = {
        QStringLiteral("W2"),    QStringLiteral("W2G"),     QStringLiteral("1095B"), QStringLiteral("1095C"),
        QStringLiteral("1098E"), QStringLiteral("1098T"),   QStringLiteral("1099CAP"), QStringLiteral("3921"),
        QStringLiteral("3922"),  QStringLiteral("5498ESA"), QStringLiteral("5498MSA"),
    };
    const FormType* type = FormTypes::byKey(formKey);
    if (!type || type->Summary || type->PersonFlagColumn.isEmpty())
        return RecipientRoad::None;
    return ssnOnly.contains(formKey) ? RecipientRoad::SsnOnly : RecipientRoad::General;
}

// Gives the RecipientTemp column for a sort. The person-only lines do not show NameLine2, so
// "Company Name" falls back to LastName on that road. On the general road each result must also be
// a key of thenBy in readRecipientLines.
QString workTableSortColumn(ListSort sort, RecipientRoad road)
{
    switch (sort) {
    case ListSort::FirstName: return QStringLiteral("FirstName");
    case ListSort::LastName: return QStringLiteral("LastName");
    case ListSort::CompanyName:
        return road == RecipientRoad::SsnOnly ? QStringLiteral("LastName") : QStringLiteral("NameLine2");
    case ListSort::Tin: break;
    }
    return QStringLiteral("SSN");
}

// The same choice for a SELECT on PERSON, whose name columns are called differently from those of
// RecipientTemp.
QString personSortColumn(ListSort sort)
{
    switch (sort) {
    case ListSort::FirstName: return QStringLiteral("FName");
    case ListSort::LastName: return QStringLiteral("LName");
    case ListSort::CompanyName: return QStringLiteral("Name2");
    case ListSort::Tin: break;
    }
    return QStringLiteral("SSN");
}

// Runs one statement of the rebuild; false when it failed (it is then logged).
bool run(DBObj& db, const QString& sql, const QVariantList& params, const QString& label)
{
    return db.Execute(sql, params, label) == 0;
}

// RecipientTemp for the payer and form type: the pool recipients whose TIN the payer
// does not have, then the payer's recipients without a return of the type, with their
// account numbers. Email and ControlID are written as empty text, never left missing.
// The look-ups go by TIN and by recipient key ("+" keeps the engine off the payer-key
// index, which matches every row of a large payer).
bool rebuildRecipientTemp(DBObj& db, const FormType& type, qint64 payerKey, RecipientRoad road)
{
    // Column names cannot be bound as values, so the flag goes into the SQL text. It comes from
    // the FormTypes row, and the brackets allow names that begin with a digit.
    const QString flag = QStringLiteral("PERSON.[") + type.PersonFlagColumn + QLatin1Char(']');
    const QString create = QStringLiteral("Create RecipientTemp table");
    const bool ssnOnly = road == RecipientRoad::SsnOnly;
    // The three statements are chained with &&, so the first failure skips the rest. The caller
    // must hold a transaction, or a failure after the DELETE would leave the work table emptied or
    // half filled. Pool rows get PersID 0, their own TempID and no COMPANYID; the payer's own rows
    // get PERSON.PersID in both PersID and TempID. That difference tells the two kinds of line
    // apart later.
    return run(db, QStringLiteral("DELETE FROM RecipientTemp"), {}, QStringLiteral("Delete RecipientTemp"))
        && run(db,
               QStringLiteral("INSERT INTO RecipientTemp (FirstName, Initial, LastName, Suffix, SSN, FormType, PersID, "
                              "NameLine2, Address1, Address2, City, State, Zip, TempID, ControlID, Email) "
                              "SELECT Recipient.FirstName, Recipient.Initial, Recipient.LastName, Recipient.Suffix, "
                              "Recipient.SSN, 0, 0, Recipient.NameLine2, Recipient.Address1, Recipient.Address2, "
                              "Recipient.City, Recipient.State, Recipient.Zip, Recipient.TempID, '', '' FROM Recipient "
                              "WHERE NOT EXISTS (SELECT 1 FROM PERSON WHERE PERSON.SSN = Recipient.SSN "
                              "AND +PERSON.COMPANYID = ?)")
                   + (ssnOnly ? QStringLiteral(" AND LENGTH(Recipient.SSN) = 11") : QString()),
               {payerKey}, create)
        && run(db,
               QStringLiteral("INSERT INTO RecipientTemp (FirstName, Initial, LastName, Suffix, SSN, FormType, PersID, "
                              "COMPANYID, NameLine2, Address1, Address2, City, State, Zip, TempID, ControlID, Email) "
                              "SELECT PERSON.FName, PERSON.MName, PERSON.LName, PERSON.SUFFIX, PERSON.SSN, ")
                   + flag
                   + QStringLiteral(", PERSON.PersID, PERSON.COMPANYID, PERSON.NAME2, PERSON.ADDRESS1, PERSON.ADDRESS2, "
                                    "PERSON.CITY, PERSON.STATE, PERSON.ZIP, PERSON.PersID, "
                                    "ifnull((SELECT ControlID.AccountNumber FROM ControlID "
                                    "WHERE ControlID.PersID = PERSON.PersID AND +ControlID.CompanyID = PERSON.COMPANYID "
                                    "AND ControlID.TaxForm = ? AND ControlID.ClientID = '1' LIMIT 1), ''), '' "
                                    "FROM PERSON INNER JOIN COMPANY ON PERSON.COMPANYID = COMPANY.COMPANYID "
                                    "WHERE COMPANY.COMPANYID = ? AND ")
                   + flag + QStringLiteral(" = 0")
                   + (ssnOnly ? QStringLiteral(" AND PERSON.NAME2 = '' AND PERSON.CHKSSN <> 0") : QString()),
               {type.Key, payerKey}, create);
}

// The general road's line. Blank names stand where the listing would have held its
// placeholder: an empty name, or a missing one in the sort column.
ListLine generalLine(const SqlStatement& row, const QString& sortColumn)
{
    // The positions follow the general SELECT in readRecipientLines. The three names stay
    // QVariants because a missing name and an empty one are treated differently below.
    const QVariant nameLine2Value = row.Column(0);
    const QVariant firstValue = row.Column(1);
    const QVariant lastValue = row.Column(2);
    const QString tin = text(row, 3);
    const std::optional<qint64> persId = number(row, 4);
    const std::optional<qint64> tempId = number(row, 5);
    const std::optional<qint64> payerKey = number(row, 6);

    // An empty name is blank under any sort, a missing one only when its own column is the sort
    // column.
    auto blank = [&](const QVariant& value, const QString& column) {
        return value.isNull() ? sortColumn == column : value.toString().isEmpty();
    };
    auto shown = [](const QVariant& value) { return UnquoteFromSql(withoutPlaceholder(value.toString())); };

    // Only the TIN and company sorts can get here with both names missing; such a line shows the
    // second name line alone. The two name sorts reach the same result through their own blank
    // test.
    const bool neitherName = firstValue.isNull() && lastValue.isNull() && sortColumn != QStringLiteral("FirstName")
                             && sortColumn != QStringLiteral("LastName");
    const QString nameLine2 = shown(nameLine2Value);
    const QString first = shown(firstValue);
    const QString last = shown(lastValue);

    QString names;
    if (neitherName) {
        names = nameLine2 + kTab;
    } else if (sortColumn == QStringLiteral("FirstName")) {
        // With first "Ann", last "Lee" and second line "Shop", this sort gives "Ann Lee", a tab
        // and "Shop"; the company sort gives "Shop", a tab and "Ann Lee"; the other sorts give
        // "Lee, Ann", a tab and "Shop". The sorted name thus stands first after the TIN.
        names = blank(firstValue, QStringLiteral("FirstName"))
                    ? nameLine2
                    : QString(first + QLatin1Char(' ') + last + kTab + nameLine2);
    } else if (sortColumn == QStringLiteral("NameLine2")) {
        names = blank(nameLine2Value, QStringLiteral("NameLine2"))
                    ? QString(first + QLatin1Char(' ') + last)
                    : QString(nameLine2 + kTab + first + QLatin1Char(' ') + last);
    } else {
        names = blank(lastValue, QStringLiteral("LastName"))
                    ? nameLine2
                    : QString(last + QStringLiteral(", ") + first + kTab + nameLine2);
    }
    // The extra blank makes up for the shorter TIN: 1 + 10 + 5 and 1 + 11 + 4 characters both come
    // to 16 before the name.
    const QString separator = (neitherName || tin.size() == 10) ? QStringLiteral(" :   ") : QStringLiteral(" :  ");

    ListLine line;
    // The full text ends with the recipient key and the TempID, each after five blanks. The
    // visible part is made from the same beginning without the tabs and keys, so a change to the
    // layout has to be made in both.
    line.text = QLatin1Char(' ') + tin + separator + names + kTab + kTab + kTab + kTab + QStringLiteral("     ")
                + numberText(persId) + QStringLiteral("     ") + numberText(tempId);
    line.visible = ShownListText(QLatin1Char(' ') + tin + separator + names);
    line.tin = tin;
    line.persId = persId;
    line.tempId = tempId;
    // Stays unset for a row whose COMPANYID is missing; the rebuild writes that column only for
    // the payer's own recipients.
    line.payerKey = payerKey;
    return line;
}

// The person-only line: no second name line, two leading blanks, and no placeholder or blank-name
// handling. Only the first-name sort puts the first name ahead; all other sorts give "Lee, Ann".
ListLine ssnOnlyLine(const SqlStatement& row, const QString& sortColumn)
{
    const QString first = UnquoteFromSql(text(row, 0));
    const QString last = UnquoteFromSql(text(row, 1));
    const QString tin = text(row, 2);
    const std::optional<qint64> persId = number(row, 3);
    const std::optional<qint64> tempId = number(row, 4);

    const QString names = sortColumn == QStringLiteral("FirstName")
                              ? QString(first + QLatin1Char(' ') + last + kTab)
                              : QString(last + QStringLiteral(", ") + first + kTab);
    ListLine line;
    line.text = QStringLiteral("  ") + tin + QStringLiteral(" :  ") + names + kTab + kTab + QStringLiteral("     ")
                + numberText(persId) + QStringLiteral("     ") + numberText(tempId);
    line.visible = ShownListText(QStringLiteral("  ") + tin + QStringLiteral(" :  ") + names);
    line.tin = tin;
    line.persId = persId;
    line.tempId = tempId;
    line.payerKey = number(row, 5);
    return line;
}

// Takes the payer key from the caller, as its SELECT does not read COMPANYID. Its rows come from
// PERSON and not from the work table.
ListLine w2cLine(const SqlStatement& row, qint64 payerKey)
{
    const QString first = UnquoteFromSql(text(row, 0));
    const QString last = UnquoteFromSql(text(row, 1));
    const QString tin = text(row, 2);
    const std::optional<qint64> persId = number(row, 3);

    ListLine line;
    line.text = QStringLiteral("  ") + tin + QStringLiteral(" :  ") + last + QStringLiteral(", ") + first + kTab + kTab
                + kTab + kTab + QStringLiteral("     ") + numberText(persId);
    line.visible = ShownListText(QStringLiteral("  ") + tin + QStringLiteral(" :  ") + last + QStringLiteral(", ") + first);
    line.tin = tin;
    line.persId = persId;
    // The same pairing the rebuild writes for a payer's own recipients, whose TempID equals their
    // PersID, so code reading the line need not treat the W-2C differently.
    line.tempId = persId;
    line.payerKey = payerKey;
    return line;
}

std::vector<ListLine> readRecipientLines(DBObj& db, RecipientRoad road, ListSort sort)
{
    std::vector<ListLine> lines;
    const QString sortColumn = workTableSortColumn(sort, road);
    if (road == RecipientRoad::General) {
        // The second sort column, which orders lines that tie in the first. The TIN sort goes on
        // to LastName, for example, and the FirstName sort also to LastName.
        static const QHash<QString, QString> thenBy = {
            {QStringLiteral("SSN"), QStringLiteral("LastName")},
            {QStringLiteral("LastName"), QStringLiteral("FirstName")},
            {QStringLiteral("FirstName"), QStringLiteral("LastName")},
            {QStringLiteral("NameLine2"), QStringLiteral("LastName")},
        };
        // PersID as the last term gives the payer's own recipients with equal names a fixed order.
        // Pool rows all have PersID 0 and so stand ahead of the payer's own rows they tie with.
        const QString sql = QStringLiteral("SELECT NameLine2, FirstName, LastName, SSN, PersID, TempID, COMPANYID "
                                           "FROM RecipientTemp ORDER BY ")
                            + blankLast(sortColumn) + QStringLiteral(", ") + blankLast(thenBy.value(sortColumn))
                            + QStringLiteral(", PersID");
        forEachRow(db, sql, {}, [&](const SqlStatement& row) { lines.push_back(generalLine(row, sortColumn)); });
    } else {
        // Sorts on the bare column, without blankLast, so blank names come first here and not last
        // as on the general road.
        const QString sql = QStringLiteral("SELECT FirstName, LastName, SSN, PersID, TempID, COMPANYID "
                                           "FROM RecipientTemp ORDER BY ")
                            + sortColumn + QStringLiteral(", PersID");
        forEachRow(db, sql, {}, [&](const SqlStatement& row) { lines.push_back(ssnOnlyLine(row, sortColumn)); });
    }
    return lines;
}

// Reads the payer's recipients without a W-2C directly from PERSON, so pool recipients are not
// offered. The payer key is bound once and also handed to each line.
std::vector<ListLine> readW2cLines(DBObj& db, qint64 payerKey, ListSort sort)
{
    std::vector<ListLine> lines;
    const QString sql = QStringLiteral("SELECT PERSON.FName, PERSON.LName, PERSON.SSN, PERSON.PersID "
                                       "FROM PERSON INNER JOIN COMPANY ON PERSON.COMPANYID = COMPANY.COMPANYID "
                                       "WHERE COMPANY.COMPANYID = ? AND PERSON.NAME2 = '' AND PERSON.CHKSSN <> 0 "
                                       "AND PERSON.[W2C] = 0 ORDER BY PERSON.")
                        + personSortColumn(sort);
    forEachRow(db, sql, {payerKey}, [&](const SqlStatement& row) { lines.push_back(w2cLine(row, payerKey)); });
    return lines;
}

// ---------------------------------------------------------------------------------
// The finished-return lists (lower list).

enum class NameLayout {
    // Marked also strips the placeholder from the names; Plain shows them as stored.
    Marked,   // person or business form, the separator by the TIN's length
    Plain,    // the separator " :   " always
    TwoName,  // last and first name only
};

// One finished-return list, by form key.
struct FinishedList {
    const char* formKey;
    // Used as a form key too: ListFinished looks up the FormTypes row by it and takes the real SQL
    // table and the finished condition from there. W3C names W2C here, because its list shows the
    // payer's W-2Cs.
    const char* table;
    const char* prefix;        // of the recipient's TIN and name columns: R_, D_, PO_, EE_
    const char* firstColumn;   // shortens the run of blanks: ACCT_NO, YR_CORR; empty: none
    // Comma-separated, without blanks, as the text is split at each comma and every piece gets the
    // prefix put before it: "NAME2,LNAME" with "D_" becomes D_NAME2 and D_LNAME.
    const char* companyKey;    // name columns after the prefix, sort "Company Name"
    bool blankNamesLast;       // blank names sort after the others
    NameLayout layout;
};

// One row per form key, searched from the top. A key without a row here has no finished list:
// ListFinished then returns nullopt and FinishedListExtent an empty extent.
const FinishedList kFinishedLists[] = {
    {"W2", "W2", "EE_", "", "LNAME", false, NameLayout::TwoName},
    {"W2C", "W2C", "EE_", "YR_CORR", "LNAME", false, NameLayout::TwoName},
    {"W3C", "W2C", "EE_", "YR_CORR", "LNAME", false, NameLayout::TwoName},
    {"W2G", "W2G", "EE_", "", "LNAME", false, NameLayout::TwoName},
    {"3922", "3922", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"3921", "3921", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099S", "1099S", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099R", "1099R", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099MISC", "1099MISC", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099LTC", "1099LTC", "PO_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099INT", "1099INT", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099G", "1099G", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099DIV", "1099DIV", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099PATR", "1099PATR", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099Q", "1099Q", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099OID", "1099OID", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099MSA", "1099MSA", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099A", "1099A", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099B", "1099B", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099C", "1099C", "D_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1099CAP", "1099CAP", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1098", "1098", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"1098E", "1098E", "R_", "ACCT_NO", "NAME2", false, NameLayout::Plain},
    {"1098T", "1098T", "R_", "ACCT_NO", "NAME2", false, NameLayout::Plain},
    {"5498", "5498", "R_", "ACCT_NO", "NAME2,LNAME", true, NameLayout::Marked},
    {"5498ESA", "5498ESA", "R_", "ACCT_NO", "NAME2", false, NameLayout::Marked},
    {"5498MSA", "5498MSA", "R_", "ACCT_NO", "NAME2", false, NameLayout::Plain},
    {"1095B", "1095B", "R_", "", "LNAME", false, NameLayout::TwoName},
    {"1095C", "1095C", "R_", "", "LNAME", false, NameLayout::TwoName},
};

// Returns a pointer into the constant table, valid for the whole run, or null for a form without a
// finished list. The comparison is exact, including case.
const FinishedList* finishedList(const QString& formKey)
{
    for (const FinishedList& list : kFinishedLists) {
        if (formKey == QLatin1String(list.formKey))
            return &list;
    }
    return nullptr;
}

// The ORDER BY columns of a finished-return list.
QStringList finishedSortColumns(const FinishedList& list, ListSort sort)
{
    const QString prefix = QLatin1String(list.prefix);
    QStringList names;
    switch (sort) {
    case ListSort::CompanyName:
        for (const QString& column : QString::fromLatin1(list.companyKey).split(QLatin1Char(',')))
            names.append(prefix + column);
        break;
    case ListSort::FirstName: names.append(prefix + QStringLiteral("FNAME")); break;
    case ListSort::LastName: names.append(prefix + QStringLiteral("LNAME")); break;
    // Returns at once, so the blank-last treatment below applies to name sorts only.
    case ListSort::Tin: return {prefix + QStringLiteral("SSN")};
    }
    if (!list.blankNamesLast)
        return names;
    // For 1099C sorted by company this gives two entries: the blank test on D_NAME2 followed by
    // D_NAME2, then the same pair for D_LNAME. Returns without a second name line thus follow the
    // others, ordered by last name.
    QStringList ordered;
    for (const QString& name : names)
        ordered.append(blankLast(name));
    return ordered;
}

// The run of blanks before the keys: 70 less the first column's length, never so short
// that text reaches the last 15 characters of the line.
QString runOfBlanks(const QString& firstColumnValue)
{
    // A 12-character account number leaves 58 blanks. One of 60 characters would leave 10 and gets
    // 15; the lower limit takes over from 56 characters on. A form without a first column gets the
    // full 70.
    return QString(std::max<qsizetype>(70 - firstColumnValue.size(), 15), QLatin1Char(' '));
}

// Builds the line in two parts: the body by the list's layout, then the blanks and keys. Only the
// body goes into the visible text.
ListLine finishedLine(const FinishedList& list, const SqlStatement& row, qint64 payerKey)
{
    // Columns: first column (or ''), NAME2 (or ''), FNAME, LNAME, TIN, PERSID, ID_CLIENT.
    const QString firstColumn = text(row, 0);
    const QString tin = text(row, 4);
    const QString lastStored = text(row, 3);
    const std::optional<qint64> persId = number(row, 5);
    const QString clientText = text(row, 6).trimmed();

    QString body;
    switch (list.layout) {
    case NameLayout::Marked: {
        auto shown = [&](int column) { return UnquoteFromSql(withoutPlaceholder(text(row, column))); };
        // A return without a last name is shown as a business, by its second name line alone. A
        // missing last name counts as well, since it reads as empty text.
        if (lastStored.isEmpty()) {
            body = QStringLiteral("  ") + tin + QStringLiteral(" :   ") + shown(1) + kTab;
        } else {
            // As in the recipient list, the separator evens out the TIN's length: 2 + 11 + 4 and 2
            // + 10 + 5 characters both come to 17 before the name.
            const QString separator = tin.size() == 11 ? QStringLiteral(" :  ") : QStringLiteral(" :   ");
            body = QStringLiteral("  ") + tin + separator + shown(3) + QStringLiteral(", ") + shown(2) + kTab + shown(1);
        }
        break;
    }
    case NameLayout::Plain: {
        auto shown = [&](int column) { return UnquoteFromSql(text(row, column)); };
        body = QStringLiteral("  ") + tin + QStringLiteral(" :   ")
               + (lastStored.isEmpty() ? QString(shown(1) + kTab)
                                     : QString(shown(3) + QStringLiteral(", ") + shown(2) + kTab + shown(1)));
        break;
    }
    case NameLayout::TwoName:
        // These lists select '' in place of NAME2, so column 1 is not read here, and a return
        // without a last name shows just ", " and the first name.
        body = QStringLiteral("  ") + tin + QStringLiteral(" :  ") + UnquoteFromSql(lastStored) + QStringLiteral(", ")
               + UnquoteFromSql(text(row, 2));
        break;
    }

    ListLine line;
    // The line ends with the recipient key, a comma and blank, and the client number, such as "57,
    // 2". A missing key leaves its side of the comma empty.
    line.text = body + runOfBlanks(firstColumn) + numberText(persId) + QStringLiteral(", ") + clientText;
    line.visible = ShownListText(body);
    line.tin = tin;
    line.persId = persId;
    bool ok = false;
    // The client key is set only when the trimmed text is a whole number, so an empty value leaves
    // it unset and does not become 0.
    const qint64 clientId = clientText.toLongLong(&ok);
    if (ok)
        line.clientId = clientId;
    line.payerKey = payerKey;
    return line;
}

} // namespace

// Matches the exact captions that ListSortText returns; any other text, also an empty one, means
// the TIN sort. A caption changed in one of the two functions must be changed in the other.
ListSort ListSortFromText(const QString& text)
{
    if (text == QStringLiteral("First Name"))
        return ListSort::FirstName;
    if (text == QStringLiteral("Last Name"))
        return ListSort::LastName;
    if (text == QStringLiteral("Company Name"))
        return ListSort::CompanyName;
    return ListSort::Tin;
}

QString ListSortText(ListSort sort)
{
    switch (sort) {
    case ListSort::FirstName: return QStringLiteral("First Name");
    case ListSort::LastName: return QStringLiteral("Last Name");
    case ListSort::CompanyName: return QStringLiteral("Company Name");
    case ListSort::Tin: break;
    }
    return QStringLiteral("TIN");
}

// Names the list procedure and gives the width its list is widened to. The name serves as key for
// RememberedListWidths, and an empty extent means that the form has no recipient list.
ListExtent RecipientListExtent(const QString& formKey)
{
    switch (recipientRoad(formKey)) {
    case RecipientRoad::None:
        return {};
    case RecipientRoad::SsnOnly:
        return {QStringLiteral("ListRecipients"), 350};
    case RecipientRoad::General:
        break;
    }
    // W2C arrives here because recipientRoad puts it on the general road, yet its lines carry no
    // second name line and get the smaller width.
    return {QStringLiteral("ListRecipients"), formKey == QLatin1String("W2C") ? 300 : 400};
}

ListExtent FinishedListExtent(const QString& formKey)
{
    const FinishedList* list = finishedList(formKey);
    if (!list)
        return {};
    const QString table = QLatin1String(list->table);
    const bool w2Family = table == QLatin1String("W2") || table == QLatin1String("W2C") || table == QLatin1String("W2G");
    // The name is built from the table and not from the form key, so W2C and W3C both give
    // "ListFinishedW2C" and share one remembered width.
    return {QStringLiteral("ListFinished") + table, w2Family ? 300 : 350};
}

bool RememberedListWidths::Step(const QString& procedure, int measured, int extent)
{
    // A procedure not met before starts at 0, and the reference lets the assignment below change
    // the stored entry. With extent 400, a first measure of 320 stores 400 and returns true; a
    // later 380 returns false. What is stored is the extent, not the measure, so a measure of 410
    // would return true each time.
    int& width = m_widths[procedure];
    if (measured <= width)
        return false;
    width = extent;
    return true;
}

RememberedListWidths& RememberedListWidths::ForTheRun()
{
    // Created at the first call and kept until the program ends, so all callers share the same
    // widths.
    static RememberedListWidths widths;
    return widths;
}

// Returns nullopt when no payer is given or the database fails, and an empty vector when the payer
// simply has nobody to list; callers should keep the two apart. Without a payer the work table is
// left as it was.
std::optional<std::vector<ListLine>> ListRecipients(DBObj& db, const QString& formKey,
                                                    std::optional<qint64> payerKey, ListSort sort)
{
    if (!payerKey)
        return std::nullopt;
    try {
        Transaction tx(db);
        const RecipientRoad road = recipientRoad(formKey);
        std::vector<ListLine> lines;
        if (road == RecipientRoad::None) {
            // A form without a recipient list still empties the work table, so that no recipients
            // of an earlier payer or form stay in it, and then returns an empty list.
            if (!run(db, QStringLiteral("DELETE FROM RecipientTemp"), {}, QStringLiteral("Delete RecipientTemp")))
                return std::nullopt;
        } else {
            if (!rebuildRecipientTemp(db, *FormTypes::byKey(formKey), *payerKey, road))
                return std::nullopt;
            // The W-2C ignores the rows just written, but RecipientTemp is rebuilt for it like for
            // the other types and holds its recipients afterwards.
            lines = formKey == QStringLiteral("W2C") ? readW2cLines(db, *payerKey, sort)
                                                     : readRecipientLines(db, road, sort);
        }
        // Committed only after the lines are read, so a read that throws, like a rebuild that
        // fails, leaves this function without a commit.
        tx.commit();
        return lines;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Unlike ListRecipients this does not catch DbError: a failing SELECT reaches the caller as an
// exception, and nullopt means only that the payer or the form's list is missing.
std::optional<std::vector<ListLine>> ListFinished(DBObj& db, const QString& formKey,
                                                  std::optional<qint64> payerKey, ListSort sort,
                                                  const QString& w3cYear)
{
    const FinishedList* list = finishedList(formKey);
    const FormType* type = list ? FormTypes::byKey(QString::fromLatin1(list->table)) : nullptr;
    if (!payerKey || !type)
        return std::nullopt;

    const QString table = QLatin1Char('[') + type->Table + QLatin1Char(']');
    const QString prefix = QLatin1String(list->prefix);
    const bool nameLine2 = list->layout != NameLayout::TwoName;
    // Forms without a first column, and below those without a second name line, select an empty
    // literal instead, which keeps the seven column positions the same for finishedLine.
    const QString first = *list->firstColumn ? QLatin1String(list->firstColumn) : QStringLiteral("''");
    QString sql = QStringLiteral("SELECT ") + first + QStringLiteral(", ")
                  + (nameLine2 ? prefix + QStringLiteral("NAME2") : QStringLiteral("''")) + QStringLiteral(", ")
                  + prefix + QStringLiteral("FNAME, ") + prefix + QStringLiteral("LNAME, ") + prefix
                  + QStringLiteral("SSN, ") + table + QStringLiteral(".PERSID, ") + table
                  + QStringLiteral(".ID_CLIENT FROM ") + table + QStringLiteral(" INNER JOIN COMPANY ON ") + table
                  + QStringLiteral(".COMPFEDID = COMPANY.COMPANYID WHERE COMPANY.COMPANYID = ? AND ") + table
                  + QLatin1Char('.') + type->finishedCondition();
    // Values are bound in the order of the question marks: the payer key first, then for the W-3C
    // the year. The year is ignored for all other forms.
    QVariantList params{*payerKey};
    if (formKey == QStringLiteral("W3C")) {
        sql += QStringLiteral(" AND YR_CORR = ?");
        params.append(w3cYear);
    }
    // The recipient key and client number close the order, so several returns of one recipient
    // keep a fixed sequence from one refill to the next.
    sql += QStringLiteral(" ORDER BY ") + finishedSortColumns(*list, sort).join(QStringLiteral(", ")) + QStringLiteral(", ")
           + table + QStringLiteral(".PERSID, ") + table + QStringLiteral(".ID_CLIENT");

    std::vector<ListLine> lines;
    forEachRow(db, sql, params, [&](const SqlStatement& row) { lines.push_back(finishedLine(*list, row, *payerKey)); });
    return lines;
}
