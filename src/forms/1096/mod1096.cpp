/*
 * Totals a payer's finished returns of one form type and brings the stored [1096] row into line
 * with them, and also lists the payer's recipients and finished returns for the screen. A build
 * runs through build1096 in one transaction: Temp1096 is emptied, the returns are read and grouped
 * in memory, the groups are written to Temp1096, and the [1096] row is then updated, created or
 * deleted from it. Temp1096 is the shared state between these steps, so their order matters. Sums
 * are kept exact while rows are read and become cents only when written. A total too large travels
 * as a DbError with the Overflow number.
 */
#include "mod1096.h"

#include "SqlScan.h"

#include "AmountMessages.h"
#include "Cents.h"
#include "DBObj.h"
#include "DbError.h"
#include "FormTypes.h"
#include "JetErrors.h"
#include "Latin1Names.h"
#include "NavigatorLists.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "Transaction.h"

#include <QByteArray>
#include <QHash>

#include <sqlite3.h>

#include <cstring>
#include <utility>
#include <limits>

namespace {

// The two lists name the columns of the form's own table that are added into the federal tax and
// into the total. An empty list leaves that sum at its starting value.
Rule1096 rule(const char* key, const char* name, const char* city, QStringList fedTax, QStringList total)
{
    return Rule1096{QString::fromLatin1(key), QString::fromLatin1(name), QString::fromLatin1(city), fedTax, total};
}

// The list is built on the first call and not changed afterwards, so the pointers Find1096Rule
// gives into it stay valid while the program runs. For 1099B, BOX4 goes into the federal tax and
// BOX1D plus BOX13 into the total; 1098T, 1099A and 1099G add no amounts, so only their returns
// are counted.
const QList<Rule1096>& rules()
{
    static const QList<Rule1096> all = {
        rule("W2G", "E_NAME", "E_CSZ", Latin1Names({"Box2"}), Latin1Names({"Box1"})),
        rule("1098", "P_NAME", "P_CSZ", {}, Latin1Names({"INTEREST", "POINTPAID"})),
        rule("1098E", "P_NAME", "P_CSZ", {}, Latin1Names({"INTEREST"})),
        rule("1098T", "P_NAME", "P_CSZ", {}, {}),
        rule("1099A", "P_NAME", "P_CSZ", {}, {}),
        rule("1099B", "P_NAME", "P_CSZ", Latin1Names({"BOX4"}), Latin1Names({"BOX1D", "BOX13"})),
        rule("1099C", "C_NAME", "C_CSZ", {}, Latin1Names({"DEBTAMT"})),
        rule("1099CAP", "P_NAME", "P_CSZ", {}, Latin1Names({"BOX2"})),
        rule("1099DIV", "P_NAME", "P_CSZ", Latin1Names({"FEDTX_WH"}),
             Latin1Names({"ORD_DIV", "CAP_GAIN", "NONTX_DST", "CASH", "NONCASH", "EXEMPT_INT"})),
        rule("1099G", "P_NAME", "P_CSZ", {}, {}),
        rule("1099INT", "P_NAME", "P_CSZ", Latin1Names({"FEDTX_WH"}),
             Latin1Names({"INTEREST", "INT_BOND", "TAX_EXEMPT_INT", "MARKET_DISC", "BOND_PREM", "TAX_EXEMPT_BOND"})),
        rule("1099LTC", "PA_NAME", "PA_CSZ", {}, Latin1Names({"GROSS_LTC", "DEATHPAID"})),
        rule("1099MISC", "P_NAME", "P_CSZ", Latin1Names({"FEDTX_WH"}),
             Latin1Names({"RENTS", "ROYALTY", "OTHER_INC", "FISH_BOAT", "MED_PMTS", "NONEE_COM", "SUB_PMTS", "CROP_INS",
                          "PARACHUTE", "ATTORNEYPAID"})),
        rule("1099MSA", "P_NAME", "P_CSZ", {}, Latin1Names({"DISTRIBUTION"})),
        rule("1099OID", "P_NAME", "P_CSZ", Latin1Names({"FEDTAX"}),
             Latin1Names({"ORIGINAL_ISSUE", "OTHER_INTEREST", "MARKET_DISC", "ACQUISITION", "DISCOUNT"})),
        rule("1099PATR", "P_NAME", "P_CSZ", Latin1Names({"FEDTAX"}),
             Latin1Names({"DIVIDENDS", "DISTRIBUTIONS", "ALLOC", "REDEMPTION"})),
        rule("1099Q", "P_NAME", "P_CSZ", {}, Latin1Names({"DISTRIBUTION"})),
        rule("1099R", "P_NAME", "P_CSZ", Latin1Names({"TXTFEDTAX"}), Latin1Names({"TXTGROSSDIST"})),
        rule("1099S", "P_NAME", "P_CSZ", {}, Latin1Names({"GROSS_PROC"})),
        rule("3921", "P_NAME", "P_CSZ", {}, Latin1Names({"BOX3", "BOX4"})),
        rule("3922", "P_NAME", "P_CSZ", {}, Latin1Names({"BOX3", "BOX4", "BOX5"})),
        rule("5498", "P_NAME", "P_CSZ", {},
             Latin1Names({"IRA_CONTRI", "ROLLOVER", "ROTHAMT", "RE_CONTRIB", "MARKET", "SEP_CONTRI", "SIMPLE_CONTRI",
                          "ROTH_CONTRI", "RMDAMOUNT", "TXT13A", "TXT14A"})),
        rule("5498ESA", "P_NAME", "P_CSZ", {}, Latin1Names({"ESA_CONTRI", "ROLLOVER"})),
        rule("5498MSA", "P_NAME", "P_CSZ", {}, Latin1Names({"MSA_CONTRI"})),
    };
    return all;
}

// The payer block of Temp1096, in column order, and where each value comes from.
const QStringList& payerBlockColumns()
{
    // payerBlockSources must keep the same length and order, because the values are matched to
    // these names by position alone.
    static const QStringList names = Latin1Names({"COMPFEDID", "FEDERALID", "P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2",
                                                  "P_CSZ", "P_CONTACT", "P_EMAIL", "P_PHONE", "P_FAX", "P_SSN"});
    return names;
}

// Position by position the counterpart of payerBlockColumns: the third and seventh values, name
// and city line, are read from the return itself and the rest from COMPANY. Returns of one payer
// that carry different names or city lines therefore fall into separate groups and give separate
// rows in Temp1096.
QStringList payerBlockSources(const Rule1096& rule, const QString& table)
{
    return {QStringLiteral("COMPANY.COMPANYID"), QStringLiteral("COMPANY.COMP_ID"), table + QLatin1Char('.') + rule.nameColumn,
            QStringLiteral("COMPANY.NAME2"),     QStringLiteral("COMPANY.ADDRESS1"), QStringLiteral("COMPANY.ADDRESS2"),
            table + QLatin1Char('.') + rule.cityColumn, QStringLiteral("COMPANY.CONTACTNAME"),
            QStringLiteral("COMPANY.EMAIL"),     QStringLiteral("COMPANY.TELEPHONE"), QStringLiteral("COMPANY.FAX"),
            QStringLiteral("COMPANY.E_SSN")};
}

} // namespace

// The match is exact and case-sensitive. Callers also use a null result to turn away a key before
// it is put into SQL as a column name, so a new form type needs its entry in rules() as well as
// its mark in Marks1096.
const Rule1096* Find1096Rule(const QString& formKey)
{
    for (const Rule1096& candidate : rules()) {
        if (candidate.formKey == formKey)
            return &candidate;
    }
    return nullptr;
}

// These are column names of both 1096 tables, and their order fixes the order of the written
// values. Every key in rules() is here; 1099H is here without a rule, so build1096 answers NoRule
// for it while Adopt1096PaperRows and paperBeside accept it.
const QStringList& Marks1096()
{
    static const QStringList marks =
        Latin1Names({"W2G", "1098", "1098E", "1098T", "1099A", "1099B", "1099C", "1099CAP", "1099DIV", "1099G", "1099H",
                     "1099INT", "1099LTC", "1099MISC", "1099MSA", "1099OID", "1099PATR", "1099Q", "1099R", "1099S", "3921",
                     "3922", "5498", "5498ESA", "5498MSA"});
    return marks;
}

namespace {

// Every column Temp1096 and the 1096 table share, in the order a row is written: the
// payer block, the count and sums, the final mark, one mark per form type, the filing.
const QStringList& temp1096Columns()
{
    // The list comes to 42 names: 12 of the payer block, 4 for count, sums and final mark, 25
    // form-type marks and FILING. Write1096Temp appends its values in this same order, so a column
    // added here needs its value added there at the same place.
    static const QStringList names = [] {
        QStringList list = payerBlockColumns();
        list << QStringLiteral("totCount") << QStringLiteral("FEDTAX") << QStringLiteral("TotalAmt")
             << QStringLiteral("CHKFINAL");
        // The marks are bracketed because names such as 1098 begin with a digit and would not be
        // read as column names otherwise.
        for (const QString& mark : Marks1096())
            list.append(Bracketed(mark));
        list.append(QStringLiteral("FILING"));
        return list;
    }();
    return names;
}

} // namespace

namespace {

// build1096 recognises this error by its number and shows the message about a total too large;
// other database errors end the build without that message.
[[noreturn]] void throwOverflow()
{
    throw DbError(JetError::Overflow, QStringLiteral("Overflow"));
}

// A stored total's text rounded to the cents it is written with; throws DbError 6
// (Overflow) when the text is too large to read.
qint64 amountCents(const QString& text)
{
    const std::optional<qint64> cents = StoredAmountCents(text);
    if (!cents)
        throwOverflow();
    return *cents;
}

} // namespace

namespace {

// The amount of an amount column of the row read. The common ASCII text is read off
// the engine's bytes; any other value goes through its text.
std::optional<ExactAmountSum> columnAmount(sqlite3_stmt* handle, int column)
{
    const int type = sqlite3_column_type(handle, column);
    // A Null amount gives a default sum and not an empty optional, since callers take the empty
    // optional to mean an amount too large to hold.
    if (type == SQLITE_NULL)
        return ExactAmountSum();
    if (type == SQLITE_TEXT) {
        // The text is fetched before its size, so that the size belongs to the UTF-8 bytes the
        // pointer refers to. The bytes belong to the engine and last only until the statement
        // moves on, so they are read at once.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        const int size = sqlite3_column_bytes(handle, column);
        bool ascii = true;
        // Bytes below 0x80 mean the same in UTF-8 and Latin-1, which is what allows the Latin-1
        // view below. One higher byte sends the value through QString instead.
        for (int i = 0; ascii && i < size; ++i)
            ascii = static_cast<unsigned char>(data[i]) < 0x80;
        if (ascii)
            return ExactAmountSum::read(QLatin1StringView(data, size));
    }
    return ExactAmountSum::read(SqlColumnValue(handle, column).toString());
}

// The rows of one total met so far, by payer block.
struct Grouping1096 {
    explicit Grouping1096(Totals1096& into) : totals(&into) {}
    Totals1096* totals;
    // Holds positions in totals->rows and not pointers, because the rows can move in memory when
    // the list grows.
    QHash<QString, qsizetype> byBlock;
    // A payer's returns mostly repeat the block of the row before: its engine bytes
    // (each value's type and text) are compared first, and the group found for them is
    // taken again without reading the values.
    QByteArray lastBytes;
    // -1 means no row has been grouped yet, so lastBytes must not be compared.
    qsizetype lastIndex = -1;
};

// Hands `take` the engine bytes of the first `count` columns of the row read, piece by
// piece: each value's type, then the value read in its own type, so that none is
// converted (a text or blob after its size). Stops at the first piece `take` refuses.
template <typename Take>
bool walkBlockBytes(sqlite3_stmt* handle, int count, Take&& take)
{
    for (int i = 0; i < count; ++i) {
        const int type = sqlite3_column_type(handle, i);
        // The type goes first so that values with like content stay apart: a Null is its type byte
        // alone, an empty text is its type byte and a size of 0, and the integer 1 differs from
        // the float 1.0.
        const char typeByte = char(type);
        if (!take(&typeByte, 1))
            return false;
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(handle, i);
            if (!take(&number, sizeof number))
                return false;
        } else if (type == SQLITE_FLOAT) {
            const double number = sqlite3_column_double(handle, i);
            if (!take(&number, sizeof number))
                return false;
        } else if (type != SQLITE_NULL) {
            const void* data = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(handle, i))
                                                   : sqlite3_column_blob(handle, i);
            const int size = sqlite3_column_bytes(handle, i);
            // The size before the content keeps neighbouring columns apart: "AB" then "C" would
            // otherwise give the same characters as "A" then "BC".
            if (!take(&size, sizeof size) || !take(data, size))
                return false;
        }
    }
    return true;
}

// Takes the copy that later rows are compared with. The copy is needed because the engine's own
// buffers do not outlive the next step of the statement.
void readBlockBytes(sqlite3_stmt* handle, int count, QByteArray& bytes)
{
    bytes.clear();
    walkBlockBytes(handle, count, [&](const void* data, qsizetype size) {
        bytes.append(static_cast<const char*>(data), size);
        return true;
    });
}

// Whether the first `count` columns of the row read hold exactly the engine bytes
// `last`, as readBlockBytes writes them.
bool repeatsBlockBytes(sqlite3_stmt* handle, int count, const QByteArray& last)
{
    const char* at = last.constData();
    const char* const end = at + last.size();
    const bool same = walkBlockBytes(handle, count, [&](const void* data, qsizetype size) {
        // An empty value may come with a null pointer, which must not reach memcmp; its size of 0
        // was already compared as a piece of its own.
        if (size == 0)
            return true;
        // The length is checked first so that memcmp does not read past the end of the remembered
        // bytes.
        if (end - at < size || std::memcmp(at, data, size_t(size)) != 0)
            return false;
        at += size;
        return true;
    });
    // Reaching the end matters too: without it, a row whose bytes are only the beginning of `last`
    // would count as a repeat.
    return same && at == end;
}

// The group of the row read in `grouping`, made when its block (compared as the engine
// compares text, without regard to case) is first met.
Total1096Row& groupOf(Grouping1096& grouping, const SqlStatement& statement, int blockSize, QByteArray& bytes)
{
    // Two lookups are tried, cheapest first: the bytes of the row before, then the lower-cased
    // text in byBlock. The reference returned points into totals->rows and holds only until the
    // next group is appended, so the caller must finish with it before reading another row.
    sqlite3_stmt* handle = statement.handle();
    qsizetype index = -1;
    if (grouping.lastIndex >= 0 && repeatsBlockBytes(handle, blockSize, grouping.lastBytes))
        index = grouping.lastIndex;
    if (index < 0) {
        readBlockBytes(handle, blockSize, bytes);
        QVariantList block;
        QStringList identity;
        for (int i = 0; i < blockSize; ++i) {
            const QVariant value = statement.Column(i);
            block.append(value);
            // A Null gets a marker of its own so that it does not share a group with an empty
            // text. Lower-casing lets "Acme" and "ACME" share one group, and the row written later
            // shows the spelling met first, since `block` keeps the original values.
            identity.append(value.isNull() ? QStringLiteral("\x01") : value.toString().toLower());
        }
        // The zero character between the parts keeps "AB", "C" and "A", "BC" from becoming the
        // same key.
        const QString id = identity.join(QChar(0));
        index = grouping.byBlock.value(id, -1);
        if (index < 0) {
            index = grouping.totals->rows.size();
            grouping.byBlock.insert(id, index);
            grouping.totals->rows.append(Total1096Row{block, 0, {}, {}});
        }
        // The index and the bytes must change together, or the next row could be compared with one
        // block and added to another. The swap hands the bytes over without a copy; what comes
        // back in `bytes` is cleared before it is next filled.
        grouping.lastIndex = index;
        std::swap(grouping.lastBytes, bytes);
    }
    return grouping.totals->rows[index];
}

// total + amount; false when the amount or the sum is too large to hold.
bool addAmount(ExactAmountSum& total, const std::optional<ExactAmountSum>& amount)
{
    // An empty amount ends the test before add is reached, so the total is left as it was.
    return amount && total.add(*amount);
}

// Whether every sum of the rows has cents that fit 64 bits, as they are written.
bool centsFit(const Totals1096& totals)
{
    // Each amount may fit while the finished sum does not, so this runs after the last row.
    // Write1096Temp would put 0 in place of cents that do not fit; this check makes it throw
    // before that.
    for (const Total1096Row& row : totals.rows) {
        if (!row.fedTax.cents() || !row.total.cents())
            return false;
    }
    return true;
}

} // namespace

// Anything but an empty filing or "E" gives the paper totals. Only the totals asked for in
// Total1096Returns are filled, so the two choices must agree. The reference is into this object
// and lasts no longer than it does.
const Totals1096& Totals1096ByFiling::of(const QString& filing) const
{
    if (filing.isEmpty())
        return every;
    return filing == QLatin1String("E") ? efile : paper;
}

// Reads the returns once and adds them up by payer block in memory. A failed read gives an empty
// optional, while a sum too large is only flagged in tooLarge, so that with both methods read
// together one can overflow and the other still be used.
std::optional<Totals1096ByFiling> Total1096Returns(DBObj& db, qint64 payerKey, const Rule1096& rule, Returns1096 which)
{
    const QString table = Bracketed(rule.formKey);
    const QStringList sources = payerBlockSources(rule, table);
    QStringList selected = sources;
    for (const QString& column : rule.fedTaxColumns)
        selected.append(table + QLatin1Char('.') + column);
    for (const QString& column : rule.totalColumns)
        selected.append(table + QLatin1Char('.') + column);
    QVariantList params{payerKey};
    // Both filing methods in one read: each row says which of them it belongs to, as the
    // engine compares its EFILE with 'N' and with 'Y'.
    const bool both = which == Returns1096::PaperAndEfile;
    if (both) {
        selected << table + QStringLiteral(".EFILE = ?") << table + QStringLiteral(".EFILE = ?");
        // Parameters are bound by position, and the two comparisons stand in the SELECT list ahead
        // of the payer key in the WHERE clause, so their values must come first.
        params = {QStringLiteral("N"), QStringLiteral("Y"), payerKey};
    }
    // Only finished returns whose VOID is an empty text are read; a Null VOID does not equal '' in
    // SQL and leaves the row out. The inner join also drops returns whose payer has no COMPANY
    // row.
    QString sql = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM COMPANY INNER JOIN ")
                  + table + QStringLiteral(" ON COMPANY.COMPANYID = ") + table + QStringLiteral(".COMPFEDID WHERE ") + table
                  + QStringLiteral(".COMPFEDID = ? AND ") + table + QStringLiteral(".FINISHED <> 0 AND ") + table
                  + QStringLiteral(".VOID = ''");
    // Returns1096::Every adds no condition here, so returns count whatever their EFILE holds.
    if (which == Returns1096::Paper || which == Returns1096::Efile) {
        sql += QStringLiteral(" AND ") + table + QStringLiteral(".EFILE = ?");
        params.append(which == Returns1096::Efile ? QStringLiteral("Y") : QStringLiteral("N"));
    }

    Totals1096ByFiling totals;
    Grouping1096 paper(totals.paper);
    Grouping1096 efile(totals.efile);
    Grouping1096 every(totals.every);
    const int blockSize = int(sources.size());
    const int fedTaxColumns = int(rule.fedTaxColumns.size());
    const int amountColumns = fedTaxColumns + int(rule.totalColumns.size());
    // The columns read are the block, the tax amounts, the other amounts, then the two filing
    // flags. For 1099B the block takes columns 0 to 11, BOX4 is 12, BOX1D and BOX13 are 13 and 14,
    // and the flags are 15 for paper and 16 for e-file. The flags are selected only when both
    // methods are read.
    const int paperColumn = blockSize + amountColumns;
    try {
        SqlStatement statement = SqlStatement::Prepare(db.GetDBHandle(), sql);
        statement.Bind(params);
        sqlite3_stmt* handle = statement.handle();
        QByteArray bytes;
        while (statement.Step()) {
            Grouping1096* grouping = nullptr;
            switch (which) {
            case Returns1096::Every: grouping = &every; break;
            case Returns1096::Paper: grouping = &paper; break;
            case Returns1096::Efile: grouping = &efile; break;
            case Returns1096::PaperAndEfile:
                // A Null EFILE makes both comparisons Null, which read as 0, so a return marked
                // neither 'N' nor 'Y' belongs to no group and is passed over below.
                grouping = sqlite3_column_int(handle, paperColumn) != 0       ? &paper
                           : sqlite3_column_int(handle, paperColumn + 1) != 0 ? &efile
                                                                               : nullptr;
                break;
            }
            // Once a filing method has overflowed its rows are passed over, because its partial
            // sums are of no use any more; rows of the other method still count.
            if (!grouping || grouping->totals->tooLarge)
                continue;
            Total1096Row& group = groupOf(*grouping, statement, blockSize, bytes);
            ++group.count;
            bool held = true;
            // The tax columns come first, so the position alone decides which sum takes the
            // amount. The loop stops at the first amount that cannot be held.
            for (int i = 0; held && i < amountColumns; ++i)
                held = addAmount(i < fedTaxColumns ? group.fedTax : group.total, columnAmount(handle, blockSize + i));
            if (!held) {
                grouping->totals->tooLarge = true;
                // Nothing of one filing method is left to read.
                if (!both)
                    break;
            }
        }
    } catch (const DbError&) {
        return std::nullopt;
    }
    // Turns sums whose cents do not fit into the same flag as an overflow during reading, so
    // callers have one thing to test.
    for (Totals1096* each : {&totals.paper, &totals.efile, &totals.every})
        each->tooLarge = each->tooLarge || !centsFit(*each);
    return totals;
}

// Writes one row for each payer block. Totals without rows write nothing and still succeed;
// build1096 reads the empty Temp1096 as a payer with no returns to report. An overflow is thrown
// before the first insert.
bool Write1096Temp(DBObj& db, const Rule1096& rule, const Totals1096& totals, const QString& filing)
{
    if (totals.tooLarge)
        throwOverflow();
    const QStringList& names = temp1096Columns();
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString insert = QStringLiteral("INSERT INTO Temp1096 (") + names.join(QStringLiteral(", "))
                           + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    for (const Total1096Row& group : totals.rows) {
        QVariantList values = group.block;
        // For totals made by Total1096Returns the 0 is not reached, because sums without fitting
        // cents have set tooLarge and thrown above.
        values << group.count << CentsText(group.fedTax.cents().value_or(0)) << CentsText(group.total.cents().value_or(0))
               << QString();
        // Exactly one mark gets the "X" for a key from rules(): for 1099B it is the sixth mark,
        // and the other 24 get an empty string.
        for (const QString& mark : Marks1096())
            values.append(mark == rule.formKey ? QStringLiteral("X") : QString());
        values.append(filing.isEmpty() ? QVariant() : QVariant(filing));
        if (db.Execute(insert, values, QStringLiteral("Insert Temp1096")) != 0)
            return false;
    }
    return true;
}

bool Fill1096Temp(DBObj& db, qint64 payerKey, const Rule1096& rule, const QString& filing)
{
    // This must pick the same totals that Totals1096ByFiling::of returns for the filing, or the
    // rows would be written from totals that were not read.
    const Returns1096 which = filing.isEmpty()                ? Returns1096::Every
                              : filing == QLatin1String("E") ? Returns1096::Efile
                                                              : Returns1096::Paper;
    const std::optional<Totals1096ByFiling> totals = Total1096Returns(db, payerKey, rule, which);
    return totals && Write1096Temp(db, rule, totals->of(filing), filing);
}

// Rewrites both sums of each Temp1096 row as cents text. A failed read or update returns false,
// but a stored sum too large to read throws out of the second loop, past the catch, for build1096
// to handle.
bool Format1096Totals(DBObj& db)
{
    struct Totals {
        qint64 rowId;
        QString total;
        QString fedTax;
    };
    // The rows are collected first so that the reading statement is gone before the updates change
    // the table it reads.
    QList<Totals> rows;
    try {
        SqlStatement statement =
            SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT rowid, TotalAmt, FEDTAX FROM Temp1096"));
        while (statement.Step())
            rows.append({statement.Column(0).toLongLong(), statement.Column(1).toString(), statement.Column(2).toString()});
    } catch (const DbError&) {
        return false;
    }
    for (const Totals& row : rows) {
        if (db.Execute(QStringLiteral("UPDATE Temp1096 SET TotalAmt = ?, FEDTAX = ? WHERE rowid = ?"),
                       {CentsText(amountCents(row.total)), CentsText(amountCents(row.fedTax)), row.rowId},
                       QStringLiteral("Format Temp1096"))
            != 0)
            return false;
    }
    return true;
}

namespace {

// A row stored without a filing method.
const QString kUnfiled = QStringLiteral("ifnull([1096].FILING, '') = ''");

// A paper row of the payer and form type of the [1096] row the statement reads.
QString paperBeside(const QString& formKey)
{
    // This text works only inside a statement on [1096]: the unaliased name refers to the outer
    // row, and the alias `paper` to the row looked for beside it.
    QString sql = QStringLiteral("SELECT 1 FROM [1096] AS paper WHERE paper.COMPFEDID = [1096].COMPFEDID "
                                 "AND paper.FILING = 'P'");
    if (Marks1096().contains(formKey)) {
        sql += QStringLiteral(" AND paper.") + Bracketed(formKey) + QStringLiteral(" = 'X'");
    } else {
        // Without a known form type the two rows must agree in every mark. Null and empty count as
        // equal here, since a plain comparison with Null would not be true.
        for (const QString& mark : Marks1096())
            sql += QStringLiteral(" AND ifnull(paper.") + Bracketed(mark) + QStringLiteral(", '') = ifnull([1096].")
                   + Bracketed(mark) + QStringLiteral(", '')");
    }
    return sql;
}

} // namespace

// Gives a condition to place in a WHERE clause on [1096]. If a payer has an unfiled and a 'P' row
// for 1098, "P" selects only the 'P' row; without the 'P' row it selects the unfiled one. Any
// filing other than "E" or "P" selects all rows except unfiled ones that have a paper row beside
// them.
QString Filing1096Condition(const QString& formKey, const QString& filing)
{
    if (filing == QLatin1String("E"))
        return QStringLiteral("[1096].FILING = 'E'");
    const QString replaced = kUnfiled + QStringLiteral(" AND EXISTS (") + paperBeside(formKey) + QLatin1Char(')');
    if (filing == QLatin1String("P"))
        return QStringLiteral("([1096].FILING = 'P' OR (") + kUnfiled + QStringLiteral(" AND NOT EXISTS (")
               + paperBeside(formKey) + QStringLiteral(")))");
    // The NOT relies on the inner condition being true or false and not Null, which would drop
    // rows from the result. The ifnull in kUnfiled and the EXISTS see to that.
    return QStringLiteral("NOT (") + replaced + QLatin1Char(')');
}

// Makes rows stored without a filing method into paper rows, so that later steps can look for 'P'
// alone. A key without a mark has nothing to adopt and counts as success.
bool Adopt1096PaperRows(DBObj& db, qint64 payerKey, const QString& formKey)
{
    if (!Marks1096().contains(formKey))
        return true;
    const QString ofType = QStringLiteral(" WHERE COMPFEDID = ? AND [1096].") + Bracketed(formKey)
                           + QStringLiteral(" = 'X' AND ") + kUnfiled;
    // The delete must come first: it removes unfiled rows that already have a paper row beside
    // them. If the update ran first they would become 'P' as well, the delete would no longer find
    // them, and the payer would have two paper rows. A failed delete skips the update.
    return db.Execute(QStringLiteral("DELETE FROM [1096]") + ofType + QStringLiteral(" AND EXISTS (")
                          + paperBeside(formKey) + QLatin1Char(')'),
                      {payerKey}, QStringLiteral("Delete 1096 record"))
               == 0
           && db.Execute(QStringLiteral("UPDATE [1096] SET FILING = 'P'") + ofType, {payerKey},
                         QStringLiteral("Update 1096"))
                  == 0;
}

bool Delete1096Record(DBObj& db, qint64 payerKey, const QString& formKey, const QString& filing)
{
    // Turns away an unknown key before it becomes a column name in the SQL.
    if (!Find1096Rule(formKey))
        return false;
    return db.Execute(QStringLiteral("DELETE FROM [1096] WHERE COMPFEDID = ? AND [1096].") + Bracketed(formKey)
                          + QStringLiteral(" = 'X' AND [1096].FILING = ?"),
                      {payerKey, filing}, QStringLiteral("Delete 1096 record"))
           == 0;
}

// Copies each Temp1096 row, so several payer blocks give several [1096] rows. Naming the columns
// on both sides makes the copy independent of the order in which the two tables declare them.
bool Create1096Record(DBObj& db)
{
    const QString list = temp1096Columns().join(QStringLiteral(", "));
    return db.Execute(QStringLiteral("INSERT INTO [1096] (") + list + QStringLiteral(") SELECT ") + list
                          + QStringLiteral(" FROM Temp1096"),
                      {}, QStringLiteral("Create 1096 record"))
           == 0;
}

bool Update1096FromTemp(DBObj& db, const QString& formKey, const QString& filing, bool withEmail)
{
    if (!Find1096Rule(formKey))
        return false;
    // Only these columns are overwritten. FEDERALID, P_SSN, CHKFINAL, the form-type marks and
    // FILING keep what the stored row holds, so a final-return mark survives a rebuild.
    static const QStringList replaced = Latin1Names({"P_NAME", "P_NAME2", "P_ADDRLN1", "P_ADDRLN2", "P_CSZ", "P_CONTACT",
                                                     "P_EMAIL", "P_PHONE", "P_FAX", "TOTCOUNT", "FEDTAX", "TOTALAMT"});
    QStringList assignments;
    for (const QString& column : replaced) {
        if (!withEmail && column == QLatin1String("P_EMAIL"))
            continue;
        assignments.append(column + QStringLiteral(" = (SELECT Temp1096.") + column
                           + QStringLiteral(" FROM Temp1096 WHERE Temp1096.COMPFEDID = [1096].COMPFEDID LIMIT 1)"));
    }
    // Limiting the update to payers present in Temp1096 matters because the subqueries yield Null
    // for any other payer and would wipe that payer's row.
    return db.Execute(QStringLiteral("UPDATE [1096] SET ") + assignments.join(QStringLiteral(", "))
                          + QStringLiteral(" WHERE COMPFEDID IN (SELECT COMPFEDID FROM Temp1096) AND [1096].")
                          + Bracketed(formKey) + QStringLiteral(" = 'X' AND [1096].FILING = ?"),
                      {filing}, QStringLiteral("Update 1096"))
           == 0;
}

namespace {

// What varies between the builders of a [1096] row: the filing, whether every payer's
// Null e-mail is made empty first and the "Update 1096 info" caption shown, and the
// update and delete of the row.
struct Build1096Steps {
    QString filing;
    bool fixEmail = true;
    bool showUpdate = true;
    std::function<bool(DBObj&, const QString&)> update;
    std::function<bool(DBObj&, qint64, const QString&)> remove;
};

// Declared ahead because the builders below call it before its definition.
Build1096Result build1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                          const std::function<void(const QString&)>& status, const Build1096Steps& steps);

} // namespace

// build1096 hands its update and remove steps no filing, so the two lambdas carry it themselves.
// They must use the same filing as the first member, which decides what is read and probed.
Build1096Result BuildTemp1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                              const std::function<void(const QString&)>& status, const QString& filing)
{
    return build1096(db, payerKey, formKey, status,
                     {filing, true, true,
                      [filing](DBObj& on, const QString& key) { return Update1096FromTemp(on, key, filing); },
                      [filing](DBObj& on, qint64 payer, const QString& key) {
                          return Delete1096Record(on, payer, key, filing);
                      }});
}

Build1096Result BuildTemp1096Efile(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                   const std::function<void(const QString&)>& status)
{
    return build1096(db, payerKey, formKey, status,
                     {QStringLiteral("E"), true, true, Update1096FromTempEfile, Delete1096Efile});
}

// Differs from the e-file builder in its care for e-mail: Null addresses in COMPANY stay as they
// are, and an update leaves the stored P_EMAIL alone. A newly created row still takes its e-mail
// from COMPANY. No caption is shown for an update, but one is for a create.
Build1096Result BuildTemp1096Paper(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                   const std::function<void(const QString&)>& status)
{
    return build1096(db, payerKey, formKey, status,
                     {QStringLiteral("P"), false, false, Update1096FromTempPaper, Delete1096Paper});
}

bool Update1096FromTempEfile(DBObj& db, const QString& formKey)
{
    return Update1096FromTemp(db, formKey, QStringLiteral("E"));
}

bool Update1096FromTempPaper(DBObj& db, const QString& formKey)
{
    return Update1096FromTemp(db, formKey, QStringLiteral("P"), false);
}

bool Delete1096Efile(DBObj& db, qint64 payerKey, const QString& formKey)
{
    return Delete1096Record(db, payerKey, formKey, QStringLiteral("E"));
}

bool Delete1096Paper(DBObj& db, qint64 payerKey, const QString& formKey)
{
    return Delete1096Record(db, payerKey, formKey, QStringLiteral("P"));
}

namespace {

// Runs the steps in one transaction, and each return before a commit gives up what was done so
// far, including the emptying of Temp1096 and the e-mail change.
Build1096Result build1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                          const std::function<void(const QString&)>& status, const Build1096Steps& steps)
{
    const QString& filing = steps.filing;
    // Callers may pass an empty function, and calling one would throw.
    auto show = [&](const QString& text) {
        if (status)
            status(text);
    };
    Build1096Result result = Build1096Result::Unchanged;
    try {
        Transaction tx(db);
        if (db.Execute(QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096")) != 0
            || (steps.fixEmail
                && db.Execute(QStringLiteral("UPDATE COMPANY SET EMAIL = '' WHERE EMAIL IS NULL"), {},
                              QStringLiteral("Update EMAIL"))
                       != 0))
            return Build1096Result::Failed;
        const Rule1096* rule = Find1096Rule(formKey);
        // Without a payer or a rule there is nothing to total, yet the emptied Temp1096 and the
        // e-mail change are committed. A missing payer is reported ahead of a missing rule.
        if (!payerKey || !rule) {
            tx.commit();
            return payerKey ? Build1096Result::NoRule : Build1096Result::NoPayer;
        }
        // Adoption has to come before the probe for a stored row below: an unfiled row then counts
        // as the paper row and is updated, where otherwise a second row would be created.
        // Formatting comes last because it works on the rows just written.
        if ((filing == QLatin1String("P") && !Adopt1096PaperRows(db, *payerKey, formKey))
            || !Fill1096Temp(db, *payerKey, *rule, filing) || !Format1096Totals(db))
            return Build1096Result::Failed;

        // Any row in Temp1096 means that at least one return was counted.
        SqlStatement tempProbe = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT 1 FROM Temp1096 LIMIT 1"));
        const bool totalled = tempProbe.Step();
        // Both probes stop after one row, so each is finalized here to end its read before the
        // steps below write to the same tables.
        tempProbe.Finalize();
        SqlStatement paperProbe = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT 1 FROM [1096] WHERE COMPFEDID = ? AND ") + Bracketed(formKey)
                                  + QStringLiteral(" = 'X' AND FILING = ? LIMIT 1"));
        paperProbe.Bind({*payerKey, filing});
        const bool kept = paperProbe.Step();
        paperProbe.Finalize();

        bool done = true;
        // Returns and a stored row lead to an update, returns alone to a create, and a stored row
        // alone to a delete because nothing is left to report. With neither, the result stays
        // Unchanged.
        if (totalled && kept) {
            if (steps.showUpdate)
                show(QStringLiteral("Update 1096 info"));
            done = steps.update(db, formKey);
            result = Build1096Result::Updated;
        } else if (totalled) {
            show(QStringLiteral("Create 1096 info"));
            done = Create1096Record(db);
            result = Build1096Result::Created;
        } else if (kept) {
            done = steps.remove(db, *payerKey, formKey);
            result = Build1096Result::Deleted;
        }
        // The caption is cleared before the outcome is tested, so a failed step does not leave it
        // on the screen.
        show(QString());
        if (!done || db.Execute(QStringLiteral("DELETE FROM Temp1096"), {}, QStringLiteral("Delete Temp1096")) != 0)
            return Build1096Result::Failed;
        tx.commit();
    } catch (const DbError& error) {
        // An error can arrive while a caption is showing, so it is cleared on this path too.
        show(QString());
        // The transaction has taken everything back; a total too large to hold says so.
        if (error.number() == JetError::Overflow)
            MsgTotalTooLarge(db.GetPrompter());
        return Build1096Result::Failed;
    }
    return result;
}

} // namespace

// Rows without a filing method count as paper here, whether Null or empty, so the scope also
// covers rows that Adopt1096PaperRows has not yet changed.
RowScope Paper1096Rows(qint64 payerKey, const QString& formKey)
{
    return {QStringLiteral("1096"),
            QStringLiteral("COMPFEDID = ? AND [1096].") + Bracketed(formKey)
                + QStringLiteral(" = 'X' AND ifnull([1096].FILING, '') IN ('P', '')"),
            {payerKey}};
}

// Only Failed counts as failure: a payer without returns, a missing payer or a form type without a
// rule all give true.
bool RebuildVoided1096(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                       const std::function<void(const QString&)>& status)
{
    return BuildTemp1096(db, payerKey, formKey, status) != Build1096Result::Failed;
}

namespace {

// The form types whose recipients must have an SSN: no second name line in their entries.
bool ssnOnly1096(const QString& formKey)
{
    static const QStringList keys = Latin1Names({"1098E", "1099CAP", "1098T", "3921", "3922", "5498ESA", "5498MSA"});
    return keys.contains(formKey);
}

// A column of the row as text; a Null as the empty text.
QString columnText(const SqlStatement& row, int column)
{
    return row.Column(column).toString();
}

// Goes through the text, so " 42 " gives 42, while a Null, an empty text or "1.5" gives no number.
std::optional<qint64> columnNumber(const SqlStatement& row, int column)
{
    bool ok = false;
    const qint64 value = row.Column(column).toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// One entry: "TIN :  LAST, FIRST" and the second name line, then the record key after
// the tabs the list lays its columns out by; the list shows the entry without the key.
// General form types show names with their apostrophes and the placeholder "ZZZ" as a
// blank; SSN-only ones as stored.
Payee1096Entry payeeEntry(bool ssnOnly, bool finished, const QString& tin, const QString& first, const QString& last,
                          const QString& name2, qint64 persId)
{
    const QString tab = QStringLiteral("\t");
    QString shown;
    // The number of tabs depends on the layout chosen below. An unfinished SSN-only entry for TIN
    // 000000001, last name DOE, first name JANE and record 42 reads "000000001 :  DOE, JANE", four
    // tabs, "42". A general one has one more tab before the second name line, then that line and
    // the four tabs.
    int tabs = 4;
    if (ssnOnly) {
        shown = tin + QStringLiteral(" :  ") + last + QStringLiteral(", ") + first;
    } else if (!last.isEmpty()) {
        shown = tin + QStringLiteral(" :  ") + UnquoteFromSql(last) + QStringLiteral(", ") + UnquoteFromSql(first) + tab
                + UnquoteFromSql(name2);
        tabs = finished ? 6 : 4;
    } else {
        // Without a last name the first name is not shown either; the second name line stands in
        // for both.
        shown = tin + (finished ? QStringLiteral(" :    ") : QStringLiteral(" :   ")) + UnquoteFromSql(name2);
        tabs = finished ? 7 : 5;
    }
    // Runs on the joined line before the record key is appended, and replaces the placeholder
    // wherever it occurs in the line.
    if (!ssnOnly)
        shown.replace(QStringLiteral("ZZZ"), QStringLiteral(" "));
    Payee1096Entry made;
    made.text = shown + tab.repeated(tabs) + QString::number(persId);
    made.visible = ShownListText(shown);
    made.tin = tin;
    made.persId = persId;
    return made;
}

// The entries of a statement whose first five columns are the name 2, first and last
// names, TIN and PERSID, and whose sixth, for finished returns, is the return's number.
void readPayeeEntries(SqlStatement& statement, bool ssnOnly, bool finished, std::vector<Payee1096Entry>& entries)
{
    while (statement.Step()) {
        // The arguments follow payeeEntry's order and not the query's, so the column numbers look
        // shuffled. A PERSID that is not a whole number becomes 0.
        Payee1096Entry entry = payeeEntry(ssnOnly, finished, columnText(statement, 3), columnText(statement, 1),
                                          columnText(statement, 2), columnText(statement, 0),
                                          columnNumber(statement, 4).value_or(0));
        // The recipients query selects only five columns, so the sixth may be read only for
        // finished returns.
        if (finished)
            entry.clientId = columnNumber(statement, 5);
        entries.push_back(std::move(entry));
    }
    statement.Finalize();
}

// The sort-box text as the columns it orders by: the recipient's (PERSON) and the
// return's under its prefix. A text the box does not offer sorts by TIN.
std::pair<QString, QString> sortColumns(const QString& sortText, const FormType& type, const QString& name2Column)
{
    // The sort text itself does not enter the SQL: it only chooses among fixed column names and
    // those of the form type.
    switch (ListSortFromText(sortText)) {
    case ListSort::CompanyName: return {QStringLiteral("NAME2"), name2Column};
    case ListSort::FirstName: return {QStringLiteral("FNAME"), type.RecipientPrefix + QStringLiteral("FNAME")};
    case ListSort::LastName: return {QStringLiteral("LNAME"), type.RecipientPrefix + QStringLiteral("LNAME")};
    case ListSort::Tin: break;
    }
    return {QStringLiteral("SSN"), type.TinColumn};
}

} // namespace

// The two kinds of nothing differ: no payer gives two empty lists, while an unsuitable form type
// or a failed read gives an empty optional. If the second query fails, the first list is dropped
// too.
std::optional<Payee1096Lists> List1096Payees(DBObj& db, std::optional<qint64> payerKey, const QString& formKey,
                                             const QString& sortText)
{
    if (!payerKey)
        return Payee1096Lists{};
    const FormType* type = FormTypes::byKey(formKey);
    if (!type || type->SummaryKey != QLatin1String("1096") || type->PersonFlagColumn.isEmpty())
        return std::nullopt;
    const bool ssn = ssnOnly1096(formKey);
    // The second name line of the returns: none on the W-2G.
    const QString name2 = type->RecipientPrefix + QStringLiteral("NAME2");
    const bool hasName2 = type->NameColumns.contains(name2);
    // A form type without a second name line passes its TIN column in that place, so sorting by
    // company name orders its returns by TIN while the recipients are still ordered by NAME2.
    const auto [personSort, returnSort] = sortColumns(sortText, *type, hasName2 ? name2 : type->TinColumn);
    Payee1096Lists lists;
    try {
        // Lists the payer's recipients whose flag for this form type is 0; for SSN-only types
        // CHKSSN must also be -1. The columns must stay in the order readPayeeEntries expects, and
        // PERSID settles ties so that equal names keep a fixed order.
        SqlStatement recipients = SqlStatement::Prepare(
            db.GetDBHandle(),
            QStringLiteral("SELECT NAME2, FNAME, LNAME, SSN, PERSID FROM PERSON WHERE COMPANYID = ? AND ")
                + Bracketed(type->PersonFlagColumn) + QStringLiteral(" = 0")
                + (ssn ? QStringLiteral(" AND CHKSSN = -1") : QString()) + QStringLiteral(" ORDER BY ") + personSort
                + QStringLiteral(", PERSID"));
        recipients.Bind({*payerKey});
        readPayeeEntries(recipients, ssn, false, lists.recipients);

        const QString prefix = type->RecipientPrefix;
        // The empty literal stands in for a missing second name column, so the later columns keep
        // the positions readPayeeEntries reads. ID_CLIENT is the last sort key because one
        // recipient can have several returns.
        SqlStatement finished = SqlStatement::Prepare(
            db.GetDBHandle(),
            QStringLiteral("SELECT ") + (hasName2 ? name2 : QStringLiteral("''")) + QStringLiteral(", ") + prefix
                + QStringLiteral("FNAME, ") + prefix + QStringLiteral("LNAME, ") + type->TinColumn
                + QStringLiteral(", PERSID, ID_CLIENT FROM ") + Bracketed(type->Table)
                + QStringLiteral(" WHERE COMPFEDID = ? AND ") + type->finishedCondition() + QStringLiteral(" ORDER BY ")
                + returnSort + QStringLiteral(", PERSID, ID_CLIENT"));
        finished.Bind({*payerKey});
        readPayeeEntries(finished, ssn, true, lists.finished);
    } catch (const DbError&) {
        // The lists could not be read: they stay as they are.
        return std::nullopt;
    }
    return lists;
}
