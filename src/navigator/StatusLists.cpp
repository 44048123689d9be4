/*
 * Builds the SQL behind the recipient lists of the print and e-file screens, runs it and turns
 * each result row into a display line. The form key in the options picks a row of kForms, whose
 * facts are combined with the form type's table, flag column and sheet table to make the
 * statement. Options that cannot be listed yield no statement, and so an empty list without a
 * query. The payer key and the corrected year are bound in the order of their marks, and result
 * columns are read by position, so the SELECT list and the reading loop must change together. No
 * state is kept between calls.
 */
#include "StatusLists.h"

#include "SqlScan.h"

#include <QStringList>
#include <QVariantList>

#include <utility>

#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"

namespace {

// What a line shows before the name under "ID Number".
enum class FirstColumn {
    AccountNumber,        // the return's ACCT_NO
    ControlNumber,        // the W-2's CONTR_NO
    RecipientControlId,   // the recipient's CONTROLID; one line per distinct row
    RecipientTin,         // the return's R_SSN
};

// The rules a group of form types shares.
enum class Family {
    W2,             // W-2 and W-3: complete when YEAR is "X"; no corrected list
    W2C,            // W-2C and W-3C: as W-2, with the corrected year
    Information,    // 1099, 1098, 3921, 3922, 5498, W-2G: CORRECTED "X" when asked for
    Health,         // 1095-B, 1095-C: corrected or uncorrected, continuation sheets
    Transmittal94,  // 1094-B, 1094-C: printed 1095 returns, by the transmittal's YEAR mark
};

// One form-type option of the print and e-file screens: what the form types' own facts
// do not already say.
struct StatusForm {
    const char* option;      // the screens' option
    const char* key;         // StatusListOptions::formKey
    const char* returnKey;   // the form type whose returns are listed
    FirstColumn first;
    Family family;
    const char* continuationLine = "";   // first covered-individual line of the sheet
};

// Where key and returnKey differ, the option is a transmittal and lists the returns beneath it:
// "W3" reads W-2 returns, "1094B" reads 1095-B returns. Lookups take the first match, so option
// and key must each stay unique. A Health row needs its continuationLine, because that name goes
// straight into the sheet condition; the other families never use it.
const StatusForm kForms[] = {
    {"optW2", "W2", "W2", FirstColumn::ControlNumber, Family::W2},
    {"optW3", "W3", "W2", FirstColumn::ControlNumber, Family::W2},
    {"optW2C", "W2C", "W2C", FirstColumn::RecipientControlId, Family::W2C},
    {"optW3C", "W3C", "W2C", FirstColumn::RecipientControlId, Family::W2C},
    {"optW2G", "W2G", "W2G", FirstColumn::RecipientControlId, Family::Information},
    {"opt99A", "1099A", "1099A", FirstColumn::AccountNumber, Family::Information},
    {"opt99B", "1099B", "1099B", FirstColumn::AccountNumber, Family::Information},
    {"opt99C", "1099C", "1099C", FirstColumn::AccountNumber, Family::Information},
    {"opt99CAP", "1099CAP", "1099CAP", FirstColumn::AccountNumber, Family::Information},
    {"opt99DIV", "1099DIV", "1099DIV", FirstColumn::AccountNumber, Family::Information},
    {"opt99G", "1099G", "1099G", FirstColumn::AccountNumber, Family::Information},
    {"opt99H", "1099H", "1099H", FirstColumn::AccountNumber, Family::Information},
    {"opt99INT", "1099INT", "1099INT", FirstColumn::AccountNumber, Family::Information},
    {"opt99LTC", "1099LTC", "1099LTC", FirstColumn::AccountNumber, Family::Information},
    {"opt99MISC", "1099MISC", "1099MISC", FirstColumn::AccountNumber, Family::Information},
    {"opt99MSA", "1099MSA", "1099MSA", FirstColumn::AccountNumber, Family::Information},
    {"opt99OID", "1099OID", "1099OID", FirstColumn::AccountNumber, Family::Information},
    {"opt99PATR", "1099PATR", "1099PATR", FirstColumn::AccountNumber, Family::Information},
    {"opt99Q", "1099Q", "1099Q", FirstColumn::AccountNumber, Family::Information},
    {"opt99R", "1099R", "1099R", FirstColumn::AccountNumber, Family::Information},
    {"opt99S", "1099S", "1099S", FirstColumn::AccountNumber, Family::Information},
    {"opt98", "1098", "1098", FirstColumn::AccountNumber, Family::Information},
    {"opt98E", "1098E", "1098E", FirstColumn::AccountNumber, Family::Information},
    {"opt98T", "1098T", "1098T", FirstColumn::AccountNumber, Family::Information},
    {"opt3921", "3921", "3921", FirstColumn::AccountNumber, Family::Information},
    {"opt3922", "3922", "3922", FirstColumn::AccountNumber, Family::Information},
    {"opt5498", "5498", "5498", FirstColumn::AccountNumber, Family::Information},
    {"opt5498ESA", "5498ESA", "5498ESA", FirstColumn::AccountNumber, Family::Information},
    {"opt5498MSA", "5498MSA", "5498MSA", FirstColumn::AccountNumber, Family::Information},
    {"opt1095B", "1095B", "1095B", FirstColumn::RecipientTin, Family::Health, "PART4_29A"},
    {"opt1095C", "1095C", "1095C", FirstColumn::RecipientTin, Family::Health, "PART3_23A"},
    {"opt1094B", "1094B", "1095B", FirstColumn::RecipientTin, Family::Transmittal94},
    {"opt1094C", "1094C", "1095C", FirstColumn::RecipientTin, Family::Transmittal94},
};

// Exact, case-sensitive search. The result points into the constant table, so nobody owns or frees
// it; it is null for an empty or unknown key.
const StatusForm* statusForm(const QString& key)
{
    for (const StatusForm& form : kForms) {
        if (key == QLatin1String(form.key))
            return &form;
    }
    return nullptr;
}

// Where the listed returns are: the table, the recipient's flag column, the sheet table.
struct ReturnSource {
    QString table;
    QString personFlag;
    QString continuationTable;
    // Set when the form type has an e-file table; without one statusQuery refuses both e-file
    // lists.
    bool efiled = false;
};

// Asks FormTypes first and falls back to the schema's return table for the key. The fallback
// leaves the sheet table empty and efiled false, so such a form type has print lists only. No
// value when neither knows the key.
std::optional<ReturnSource> returnSource(const StatusForm& form)
{
    const QString key = QLatin1String(form.returnKey);
    if (const FormType* type = FormTypes::byKey(key))
        return ReturnSource{type->Table, type->PersonFlagColumn, type->ContinuationTable, !type->EfileTable.isEmpty()};
    // A form type kept only for its stored returns (1099-H): its table and flag bear its key.
    if (const SchemaTable* table = SchemaRegistry::instance().returnTable(key))
        return ReturnSource{table->name(), key, QString(), false};
    return std::nullopt;
}

bool printList(StatusList list)
{
    return list == StatusList::NotPrinted || list == StatusList::Printed;
}

// A name column in an ORDER BY; in the not-printed list blank names come last.
QString nameKey(const QString& column, bool blankLast)
{
    const QString qualified = QStringLiteral("PERSON.") + column;
    if (!blankLast)
        return qualified;
    // The CASE sorts ahead of the name itself: for "", "Adams" and "Baker" it gives 1, 0 and 0, so
    // the order is Adams, Baker, blank.
    return QStringLiteral("CASE WHEN ") + qualified + QStringLiteral(" = '' THEN 1 ELSE 0 END, ") + qualified;
}

// ID_CLIENT closes each sort, so rows that agree in the keys before it still come in a settled
// order. A sort text that matches no branch gives an empty text, and the statement then has no
// ORDER BY.
QString printOrderBy(const StatusForm& form, StatusList list, const QString& sortText, const QString& t)
{
    const bool blankLast = list == StatusList::NotPrinted;
    // For the 1095 and 1094 lists "Company Name" means last name, then first name. That branch
    // must stay ahead of the NAME2 branches, which would otherwise catch these forms as well.
    const bool health = form.family == Family::Health || form.family == Family::Transmittal94;
    const QString id = t + QStringLiteral(".ID_CLIENT");
    const QString fname = nameKey(QStringLiteral("FNAME"), blankLast);
    const QString lname = nameKey(QStringLiteral("LNAME"), blankLast);
    const QString name2 = nameKey(QStringLiteral("NAME2"), blankLast);
    QStringList keys;
    if (sortText == QLatin1String("Select Sort Option") || sortText == QLatin1String("TIN"))
        keys = {QStringLiteral("PERSON.SSN"), id};
    else if (sortText == QLatin1String("First Name"))
        keys = {fname, lname, id};
    else if (sortText == QLatin1String("Last Name") || (sortText == QLatin1String("Company Name") && health))
        keys = {lname, fname, id};
    else if (sortText == QLatin1String("Company Name") && list == StatusList::NotPrinted)
        keys = {name2, lname, id};
    else if (sortText == QLatin1String("Company Name"))
        keys = {name2, id};
    return keys.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
}

// Differs from the print sort: blank names are not moved, ID_CLIENT is no key, and the box's
// neutral entry reads "Sort by" here. Other texts add no ORDER BY.
QString efileOrderBy(const QString& sortText)
{
    if (sortText == QLatin1String("Sort by") || sortText == QLatin1String("TIN"))
        return QStringLiteral(" ORDER BY PERSON.SSN, PERSON.LNAME");
    if (sortText == QLatin1String("First Name"))
        return QStringLiteral(" ORDER BY PERSON.FNAME, PERSON.LNAME");
    if (sortText == QLatin1String("Last Name"))
        return QStringLiteral(" ORDER BY PERSON.LNAME, PERSON.FNAME");
    if (sortText == QLatin1String("Company Name"))
        return QStringLiteral(" ORDER BY PERSON.NAME2, PERSON.SSN");
    return QString();
}

// A statement with the values for its question marks; params must follow the order in which the
// marks stand in sql.
struct Query {
    QString sql;
    QVariantList params;
};

// The statement of a list; none when the options list nothing.
std::optional<Query> statusQuery(const StatusListOptions& options)
{
    // The payer key is dereferenced further down without another test, so this check has to stay
    // ahead of that.
    if (!options.payerKey)
        return std::nullopt;
    const StatusForm* form = statusForm(options.formKey);
    if (!form)
        return std::nullopt;
    const std::optional<ReturnSource> source = returnSource(*form);
    if (!source)
        return std::nullopt;
    const StatusList list = options.list;
    const bool printing = printList(list);
    // Print lists accept a transmittal's key, e-file lists do not: "W3" has the returnKey "W2",
    // the two differ, and no e-file list is built even if W-2 has one.
    if (printing) {
        if (options.corrected && (form->family == Family::W2 || form->family == Family::W2C))
            return std::nullopt;
    } else if (!source->efiled || options.formKey != QLatin1String(form->returnKey)) {
        return std::nullopt;   // not a form type of the e-file screen
    }

    // Table and column names cannot be bound as parameters, so they become part of the text
    // through Bracketed. They come from the form-type and schema registries, not from the options.
    const QString t = Bracketed(source->table);
    const QString flag = QStringLiteral("PERSON.") + Bracketed(source->personFlag);
    // The conditions may name the sheet table only when this is true, since only then is it in the
    // FROM clause. The e-file lists ignore the continuation option.
    const bool sheetJoin = printing && form->family == Family::Health && options.continuation
                           && !source->continuationTable.isEmpty();
    Query query;

    QString first;
    switch (form->first) {
    case FirstColumn::AccountNumber: first = t + QStringLiteral(".ACCT_NO"); break;
    case FirstColumn::ControlNumber: first = t + QStringLiteral(".CONTR_NO"); break;
    case FirstColumn::RecipientControlId: first = QStringLiteral("PERSON.CONTROLID"); break;
    case FirstColumn::RecipientTin: first = t + QStringLiteral(".R_SSN"); break;
    }
    QString sql = QStringLiteral("SELECT ");
    // Rows collapse only when all five selected columns agree; two returns of one recipient with
    // different ID_CLIENT values still give two lines.
    if (form->first == FirstColumn::RecipientControlId)
        sql += QStringLiteral("DISTINCT ");
    // StatusListLines reads these by index: 0 the first column, 1 the name, 2 PERSID, 3 ID_CLIENT,
    // 4 the TIN. A column inserted between them would shift the rest.
    sql += first + QStringLiteral(", PERSON.NameList, PERSON.PERSID, ") + t
           + QStringLiteral(".ID_CLIENT, PERSON.SSN ");

    // Both branches must end inside a WHERE clause, because what follows starts with AND. The join
    // matches sheets on recipient and payer together, and a return comes out once for each sheet
    // row that passes the conditions.
    if (sheetJoin) {
        const QString sheet = Bracketed(source->continuationTable);
        sql += QStringLiteral("FROM (") + t + QStringLiteral(" INNER JOIN PERSON ON (") + t
               + QStringLiteral(".PERSID = PERSON.PERSID) AND (") + t
               + QStringLiteral(".COMPFEDID = PERSON.COMPANYID)) INNER JOIN ") + sheet + QStringLiteral(" ON (") + t
               + QStringLiteral(".PERSID = ") + sheet + QStringLiteral(".PERSID) AND (") + t
               + QStringLiteral(".COMPFEDID = ") + sheet + QStringLiteral(".COMPFEDID) WHERE PERSON.PERSID = ") + t
               + QStringLiteral(".PERSID");
    } else {
        sql += QStringLiteral("FROM PERSON, ") + t + QStringLiteral(" WHERE PERSON.COMPANYID = ") + t
               + QStringLiteral(".COMPFEDID AND PERSON.PERSID = ") + t + QStringLiteral(".PERSID");
    }
    sql += QStringLiteral(" AND ") + flag + QStringLiteral(" <> 0 AND ") + t + QStringLiteral(".COMPFEDID = ?");
    // This is the first mark in the text, so its value goes in first; the corrected year may
    // follow.
    query.params.append(*options.payerKey);

    const QString corrected = t + QStringLiteral(".CORRECTED = 'X'");
    const QString uncorrected = t + QStringLiteral(".CORRECTED = ''");
    const QString finished = t + QStringLiteral(".FINISHED <> 0");
    const QString complete = t + QStringLiteral(".YEAR = 'X'");
    QStringList conditions;

    if (printing) {
        // Both lists of a transmittal hold returns that are already printed, so PRINTED cannot
        // tell them apart; the YEAR mark chosen in the switch does.
        const bool printed = list == StatusList::Printed || form->family == Family::Transmittal94;
        conditions << t + (printed ? QStringLiteral(".PRINTED <> 0") : QStringLiteral(".PRINTED = 0"));
        // A blank corrected year adds neither mark nor value, which keeps their numbers equal and
        // leaves the list open to every corrected year.
        if (form->family == Family::W2C && !options.correctedYear.trimmed().isEmpty()) {
            conditions << t + QStringLiteral(".YR_CORR = ?");
            query.params.append(options.correctedYear);
        }
        // The plain printed list does not ask whether a return is complete; the not-printed list
        // and the sheet lists do. The form type decides which column shows it, and a type
        // FormTypes does not know is tested by FINISHED.
        if (list == StatusList::NotPrinted || sheetJoin) {
            const FormType* type = FormTypes::byKey(QLatin1String(form->returnKey));
            const bool yearMark = type && type->Finished == FinishedTest::YearMark;
            conditions << (yearMark ? complete : finished);
        }
        switch (form->family) {
        case Family::W2:
        case Family::W2C:
            break;
        case Family::Information:
            // Without the tick, information returns are listed whether corrected or not, while the
            // Health and 1094 lists always take just one of the two kinds.
            if (options.corrected)
                conditions << corrected;
            break;
        case Family::Health:
            if (sheetJoin)
                conditions << Bracketed(source->continuationTable) + QLatin1Char('.')
                                  + QLatin1String(form->continuationLine) + QStringLiteral(" <> ''");
            conditions << (options.corrected ? corrected : uncorrected);
            break;
        // For "1094B", mid(4) leaves "B", so the printed list looks for YEAR = 'B94'. This relies
        // on four characters standing before the letter in the key.
        case Family::Transmittal94: {
            // The 1095 returns the transmittal is still to be printed for carry "94";
            // printing it marks them "B94" or "C94".
            const QString mark = list == StatusList::NotPrinted
                                     ? QStringLiteral("94")
                                     : QString::fromLatin1(form->key).mid(4) + QStringLiteral("94");
            conditions << t + QStringLiteral(".YEAR = '") + mark + QLatin1Char('\'');
            conditions << (options.corrected ? corrected : uncorrected);
            break;
        }
        }
        // PRINTED or EFILE is always among the conditions, so the joined text is never empty and
        // no AND is left dangling.
        sql += QStringLiteral(" AND ") + conditions.join(QStringLiteral(" AND "));
        sql += printOrderBy(*form, list, options.sortText, t);
    } else {
        conditions << t + (list == StatusList::Efiled ? QStringLiteral(".EFILE = 'Y'") : QStringLiteral(".EFILE = 'N'"));
        // The e-filed list takes no notice of the corrected option. The list still to be filed
        // splits on it, except for W-2, which is held to its completion mark instead.
        if (list == StatusList::NotEfiled) {
            if (form->family == Family::W2)
                conditions << complete;
            else
                conditions << (options.corrected ? corrected : uncorrected);
        }
        sql += QStringLiteral(" AND ") + conditions.join(QStringLiteral(" AND "));
        sql += efileOrderBy(options.sortText);
    }
    query.sql = sql;
    return query;
}

// The width the first column is padded to under "ID Number"; none: the name alone.
std::optional<qsizetype> firstColumnWidth(const StatusListOptions& options)
{
    // Under any other sort the first column is not shown at all. The not-e-filed list gets no
    // width even under "ID Number" and so shows names alone.
    if (options.sortText != QLatin1String("ID Number"))
        return std::nullopt;
    switch (options.list) {
    case StatusList::NotPrinted:
    case StatusList::Printed:
        return 23;
    case StatusList::Efiled:
        return 22;
    case StatusList::NotEfiled:
        break;
    }
    return std::nullopt;
}

// A null column becomes empty text, so a row with missing values still gives a line.
QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Converts by way of the text, so " 42 " gives 42. Null, empty or "4a" gives no value rather than
// a 0 that could pass for a key.
std::optional<qint64> numberOf(const QVariant& value)
{
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

// Lines come in the order of the result. An empty list can mean that the options list nothing,
// that no row matched or that the query did not open.
std::vector<ListLine> StatusListLines(DBObj& db, const StatusListOptions& options)
{
    std::vector<ListLine> lines;
    const std::optional<Query> query = statusQuery(options);
    if (!query)
        return lines;
    const std::optional<qsizetype> width = firstColumnWidth(options);
    const QString separator = QStringLiteral("\t\t\t") + QString(12, QLatin1Char(' '));

    RecordSet rows;
    if (!db.OpenSnap(rows, query->sql, query->params))
        return lines;
    try {
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const QString first = textOf(rows.Value(0));
            const QString name = UnquoteFromSql(textOf(rows.Value(1)));
            const QString persId = textOf(rows.Value(2));
            const QString clientId = textOf(rows.Value(3));
            ListLine line;
            // With a width of 23, a nine-character account number gets 14 spaces before the name.
            // A longer value than the width is not cut; the name follows it directly.
            if (width)
                line.text = first + QString(qMax<qsizetype>(0, *width - first.size()), QLatin1Char(' ')) + name;
            else
                line.text = QStringLiteral("  ") + name;
            // Must be copied before the tail is added, or the tabs and keys would show. For PERSID
            // 42 and ID_CLIENT 7 the tail ends in "42,7".
            line.visible = line.text;
            line.text += separator + persId + QLatin1Char(',') + clientId;
            line.tin = textOf(rows.Value(4));
            line.persId = numberOf(rows.Value(2));
            line.clientId = numberOf(rows.Value(3));
            lines.push_back(line);
        }
    } catch (const DbError&) {
        // The lines read so far stay.
    }
    // Reached after a read error as well, so the record set is closed on both paths.
    db.CloseSnap(rows);
    return lines;
}

namespace {

// The lines of one list by name, whichever list the options named.
std::vector<ListLine> namedList(DBObj& db, StatusListOptions options, StatusList list)
{
    // The options are a copy, so the caller's own list setting is not touched.
    options.list = list;
    return StatusListLines(db, options);
}

} // namespace

// Whatever list the passed options name is overwritten, here and in the three functions that
// follow.
std::vector<ListLine> ListNotPrinted(DBObj& db, StatusListOptions options)
{
    return namedList(db, std::move(options), StatusList::NotPrinted);
}

std::vector<ListLine> ListPrinted(DBObj& db, StatusListOptions options)
{
    return namedList(db, std::move(options), StatusList::Printed);
}

std::vector<ListLine> ListNotEfiled(DBObj& db, StatusListOptions options)
{
    return namedList(db, std::move(options), StatusList::NotEfiled);
}

std::vector<ListLine> ListEfiled(DBObj& db, StatusListOptions options)
{
    return namedList(db, std::move(options), StatusList::Efiled);
}

// Searches the same table as statusQuery, so a key returned from here is known there too. The
// empty text for an unknown name leads to an empty list.
QString StatusListFormKey(const QString& optionName)
{
    for (const StatusForm& form : kForms) {
        if (optionName == QLatin1String(form.option))
            return QString::fromLatin1(form.key);
    }
    return QString();
}
