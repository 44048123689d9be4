#include "ImportReturnRows.h"

#include "ImportAppendRun.h"
#include "ImportAppliedForKeys.h"
#include "ImportCaptions.h"
#include "ImportCountries.h"
#include "ImportForm.h"
#include "ImportPeople.h"
#include "ImportRecipientFacts.h"
#include "ImportReturns.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportStoredTexts.h"

#include "DateKind.h"
#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "TinFormats.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <optional>

#include <sqlite3.h>

namespace {

using S = ReturnColumn::Source;

bool asciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A staged text as the read gives it: its bytes, and whether they are ASCII alone (a null
// too), which the recipient's columns are then worked out from byte by byte.
struct StagedBytes {
    QByteArrayView bytes;
    bool ascii = false;
};

StagedBytes stagedBytes(sqlite3_stmt* read, int column)
{
    switch (sqlite3_column_type(read, column)) {
    case SQLITE_NULL: return {QByteArrayView(), true};
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, column));
        const QByteArrayView bytes(text, sqlite3_column_bytes(read, column));
        bool ascii = true;
        for (char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            ascii = ascii && byte != 0 && byte < 0x80;
        }
        return {bytes, ascii};
    }
    default: return {};   // a number is left to its text
    }
}

// What QString::trimmed() does to an ASCII text, and QuoteForSql's swap of apostrophes
// where `quoted`, appended to `out`.
void appendTrimmed(QByteArray& out, QByteArrayView bytes, bool quoted)
{
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && asciiSpace(bytes[from]))
        ++from;
    while (to > from && asciiSpace(bytes[to - 1]))
        --to;
    const qsizetype start = out.size();
    out.append(bytes.sliced(from, to - from));
    if (quoted)
        std::replace(out.begin() + start, out.end(), '\'', '"');
}

// QString::toUpper() of an ASCII text, appended to `out`.
void appendUpper(QByteArray& out, QByteArrayView bytes)
{
    const qsizetype start = out.size();
    out.append(bytes);
    for (auto c = out.begin() + start; c != out.end(); ++c) {
        if (*c >= 'a' && *c <= 'z')
            *c = char(*c - ('a' - 'A'));
    }
}

// QString::trimmed() of the ASCII text `out` holds, in place.
void trimAscii(QByteArray& out)
{
    qsizetype from = 0;
    while (from < out.size() && asciiSpace(out[from]))
        ++from;
    out.remove(0, from);
    qsizetype to = out.size();
    while (to > 0 && asciiSpace(out[to - 1]))
        --to;
    out.truncate(to);
}

QString payerValue(const ImportRun& run, ReturnColumn::Source source)
{
    auto prepared = [](const QString& text) { return QuoteForSql(text).trimmed(); };
    switch (source) {
    case S::PayerTin: return run.payer.tin;
    case S::PayerName1: return prepared(run.payer.name1);
    case S::PayerName2: return prepared(run.payer.name2);
    case S::PayerAddress1: return prepared(run.payer.address1);
    case S::PayerAddress2: return prepared(run.payer.address2);
    case S::PayerCityLine: return prepared(run.payer.cityLine);
    case S::PayerPhone: return FormatPhone(run.payer.phone);
    case S::PayerCityStateZip:
        return prepared(run.payer.city) + QStringLiteral(", ") + run.payer.state + QLatin1Char(' ') + run.payer.zip;
    default: return QString();
    }
}

bool isPayerOrFixed(S source)
{
    switch (source) {
    case S::PayerKey: case S::PayerTin: case S::PayerName1: case S::PayerName2: case S::PayerAddress1:
    case S::PayerAddress2: case S::PayerCityLine: case S::PayerPhone: case S::PayerCityStateZip: case S::Fixed:
        return true;
    default: return false;
    }
}

// Where the recipient's staged fields stand in the read.
struct RecipientPlaces {
    int tin = 0, first = 0, middle = 0, last = 0, name2 = 0, address1 = 0, address2 = 0;
    int city = 0, state = 0, zip = 0, province = 0, postal = 0, country = 0, suffix = 0;
};

// How the returns are written, worked out once: the fields read, the columns written,
// and for each return column where its value comes from and how it is bound.
struct ReturnPlan {
    explicit ReturnPlan(const ImportAppendRun& c);

    QStringList stagedFields;   // the read's fields: the recipient's, then the return columns'
    QStringList columns;        // the insert's: the return columns, PERSID, ID_CLIENT, the status
    QVariantList status;
    QString insert;
    RecipientPlaces at;
    QList<int> fieldAt;         // by return column: its staged field's place in the read
    QStringList standIns;       // the stand-in a column's staged field may hold, which it stores as no value
    QVariantList payerValues;
    QList<QPair<int, int>> pairsAt;   // the exclusive check boxes: of each pair the first ticked wins
    // By return column: bound straight from the read; worked out from the read's bytes on a
    // row whose fields it takes are ASCII; written with its apostrophes as double quotes
    // (besides the names and address lines); stored as a line ending in one blank; the same
    // on every row (bound with the first row, it stays bound).
    QList<bool> copied, byBytes, quotedAtAppend, trailingBlank, constant;
    QList<int> byteFields;      // the fields read as bytes

private:
    void readFields(const ImportForm& form);
    void insertColumns(const ImportAppendRun& c);
    void sources(const ImportAppendRun& c, const QHash<QString, int>& place);
    void bindings(const ImportForm& form);
};

ReturnPlan::ReturnPlan(const ImportAppendRun& c)
{
    readFields(c.form);
    insertColumns(c);
    QHash<QString, int> place;
    for (qsizetype i = 0; i < stagedFields.size(); ++i)
        place.insert(stagedFields[i], int(i));
    const StagedRecipientFields& f = c.fields;
    at = {place.value(f.tin),      place.value(f.firstName), place.value(f.middleName), place.value(f.lastName),
          place.value(f.name2),    place.value(f.address1),  place.value(f.address2),   place.value(f.city),
          place.value(f.state),    place.value(f.zip),       place.value(f.province),   place.value(f.postalCode),
          place.value(f.countryCode), place.value(f.suffix)};
    sources(c, place);
    for (const auto& pair : c.form.exclusivePairs)
        pairsAt.append({place.value(pair.first), place.value(pair.second)});
    bindings(c.form);
}

void ReturnPlan::readFields(const ImportForm& form)
{
    const StagedRecipientFields& f = form.staged;
    stagedFields = {f.tin,  f.firstName, f.middleName, f.lastName, f.name2,      f.address1,   f.address2,
                    f.city, f.state,     f.zip,        f.province, f.postalCode, f.countryCode, f.suffix};
    for (const ReturnColumn& column : form.returnColumns) {
        if (column.source != S::Fixed && !column.field.isEmpty() && !stagedFields.contains(column.field))
            stagedFields.append(column.field);
    }
}

void ReturnPlan::insertColumns(const ImportAppendRun& c)
{
    for (const ReturnColumn& column : c.form.returnColumns)
        columns.append(column.column);
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT");
    for (const auto& [column, value] : c.form.returnStatus) {
        columns << column;
        status << value;
    }
    insert = QStringLiteral("INSERT INTO ") + c.returns + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
             + QStringLiteral(") VALUES (") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
             + QLatin1Char(')');
}

// Each return column's staged field (its place in the read) or payer value, found once.
void ReturnPlan::sources(const ImportAppendRun& c, const QHash<QString, int>& place)
{
    const ImportForm& form = c.form;
    for (const ReturnColumn& column : form.returnColumns) {
        fieldAt.append(place.value(column.field));
        standIns.append(QString());
        for (const ImportPlaceholder& placeholder : form.placeholders) {
            if (placeholder.returnColumn == column.column)
                standIns.last() = placeholder.text;
        }
        if (column.source == S::PayerKey)
            payerValues.append(c.payer);
        else if (column.source == S::PayerPhone && form.blankPayerPhoneStays && c.run.payer.phone.trimmed().isEmpty())
            payerValues.append(QString(QLatin1String("")));
        else
            payerValues.append(payerValue(c.run, column.source));
    }
}

// A return column that takes its staged field as it stands is bound straight from the
// read, without a round trip through a QString. So is, on a row whose fields it takes are
// ASCII, a recipient name, its address and its city line: worked out byte by byte as the
// texts would give them. Any other value comes from its fields' texts.
void ReturnPlan::bindings(const ImportForm& form)
{
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        bool paired = false;
        for (const auto& [firstBox, secondBox] : pairsAt)
            paired = paired || fieldAt[c] == firstBox || fieldAt[c] == secondBox;
        const ReturnColumn& column = form.returnColumns[c];
        const S source = column.source;
        trailingBlank.append(!column.field.isEmpty() && source != S::Fixed
                             && ImportColumnKeepsOneTrailingBlank(form, column.column));
        const bool asStaged = standIns[c].isEmpty() && !paired && !trailingBlank.last();
        const bool quoted = ImportQuotesAtAppend(form, column);
        quotedAtAppend.append(quoted);
        copied.append(source == S::Staged && asStaged && !quoted);
        byBytes.append(asStaged
                       && (source == S::StagedQuoted || source == S::StagedQuotedAsIs || source == S::StagedTrimmed
                           || source == S::StagedUpper || source == S::StagedNoApostrophes || source == S::RecipientAddress
                           || source == S::RecipientCityLine || (source == S::Staged && quoted)));
        constant.append(isPayerOrFixed(source) && standIns[c].isEmpty());
    }
    constant << false << false;   // the recipient's key and the return's number
    for (qsizetype i = 0; i < status.size(); ++i)
        constant << true;
    // The fields read as bytes: the recipient's, and those of the other columns made from
    // their bytes.
    byteFields = {at.tin, at.first, at.middle, at.last, at.name2, at.address1, at.address2,
                  at.city, at.state, at.zip, at.province, at.postal, at.country};
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        const S source = form.returnColumns[c].source;
        if (byBytes.at(c) && source != S::RecipientAddress && source != S::RecipientCityLine
            && !byteFields.contains(fieldAt.at(c)))
            byteFields.append(fieldAt.at(c));
    }
}

// The staged row being read, and its values as the return columns take them: its fields'
// texts, each read when first asked for, or the values worked out from its bytes.
class StagedReturnRow {
public:
    StagedReturnRow(const ImportAppendRun& c, const ReturnPlan& plan, const QHash<QString, ImportCountry>& countries,
                    sqlite3_stmt* read);
    // The next row read: its bytes, and its exclusive check boxes, of which the first ticked wins.
    void next();
    const QString& text(int i);
    QString quoted(int i) { return QuoteForSql(text(i)).trimmed(); }
    QVariant valueOf(int c);
    // The value of return column `c` from the read's bytes into composed(): false when a
    // field it takes is not ASCII text (or a null), which the texts then give.
    bool bytesOf(int c);
    const QByteArray& composed() const { return m_composed; }
    // The key of the row's person (AppendImportPersonKey).
    const QByteArray& personKey();

private:
    const QString& addressText();
    const QString& cityLineText();
    QVariant storedValue(int c);
    bool composeCityLine();
    QByteArrayView nameBytes(int field);

    const ImportForm& m_form;
    const ReturnPlan& m_plan;
    const QHash<QString, ImportCountry>& m_countries;
    sqlite3_stmt* m_read;
    QStringList m_cells;
    QList<qint64> m_readOn;   // the row a cell was read on
    qint64 m_row = 0;
    std::optional<QString> m_address;
    std::optional<QString> m_cityLine;
    QList<std::optional<QPair<QString, QVariant>>> m_lastDates;   // by column: its last reading
    QList<StagedBytes> m_bytes;
    QByteArray m_composed;
    QByteArray m_key;
    QHash<int, QByteArray> m_names;   // by field: the UTF-8 of a text that is not ASCII
};

StagedReturnRow::StagedReturnRow(const ImportAppendRun& c, const ReturnPlan& plan,
                                 const QHash<QString, ImportCountry>& countries, sqlite3_stmt* read)
    : m_form(c.form), m_plan(plan), m_countries(countries), m_read(read), m_cells(plan.stagedFields.size()),
      m_readOn(plan.stagedFields.size(), 0), m_lastDates(c.form.returnColumns.size()), m_bytes(plan.stagedFields.size())
{
}

void StagedReturnRow::next()
{
    ++m_row;
    m_address.reset();
    m_cityLine.reset();
    for (int field : m_plan.byteFields)
        m_bytes[field] = stagedBytes(m_read, field);
    for (const auto& [firstBox, secondBox] : m_plan.pairsAt) {
        const bool firstTicked = !text(firstBox).trimmed().isEmpty();
        const bool secondTicked = !firstTicked && !text(secondBox).trimmed().isEmpty();
        m_cells[firstBox] = firstTicked ? QStringLiteral("X") : QString(QLatin1String(""));
        m_cells[secondBox] = secondTicked ? QStringLiteral("X") : QString(QLatin1String(""));
        m_readOn[firstBox] = m_readOn[secondBox] = m_row;
    }
}

const QString& StagedReturnRow::text(int i)
{
    if (m_readOn[i] != m_row) {
        m_cells[i] = ImportColumnText(m_read, i);
        m_readOn[i] = m_row;
    }
    return m_cells[i];
}

const QString& StagedReturnRow::addressText()
{
    if (!m_address)
        m_address = QString(quoted(m_plan.at.address1) + QLatin1Char(' ') + quoted(m_plan.at.address2)).trimmed();
    return *m_address;
}

const QString& StagedReturnRow::cityLineText()
{
    if (m_cityLine)
        return *m_cityLine;
    const RecipientPlaces& at = m_plan.at;
    const QString& code = text(at.country);
    const bool withoutProvince =
        text(at.province).isEmpty() && !text(at.postal).isEmpty() && (text(at.city).isEmpty() || text(at.state).isEmpty());
    m_cityLine = withoutProvince && !m_form.cityLineWithoutProvince
                     ? QString(QLatin1String(""))
                     : ImportRecipientCityLine(quoted(at.city), TextKind::upper(text(at.state)), text(at.zip),
                                               text(at.province), text(at.postal),
                                               code.isEmpty() ? QString() : m_countries.value(code.toUpper()).name);
    // A form that writes every text with its apostrophes as double quotes writes its
    // state, ZIP and postal code so too.
    if (m_form.quoteAppendedTexts)
        m_cityLine = QuoteForSql(*m_cityLine);
    return *m_cityLine;
}

QVariant StagedReturnRow::storedValue(int c)
{
    const int field = m_plan.fieldAt.at(c);
    if (!m_plan.standIns.at(c).isEmpty() && text(field) == m_plan.standIns.at(c))
        return QVariant();
    const bool quotedAtAppend = m_plan.quotedAtAppend.at(c);
    switch (m_form.returnColumns[c].source) {
    case S::Staged: return quotedAtAppend ? QuoteForSql(text(field)) : text(field);
    case S::StagedQuoted: return quoted(field);
    case S::StagedQuotedAsIs: return QuoteForSql(text(field));
    case S::StagedTrimmed: return quotedAtAppend ? quoted(field) : text(field).trimmed();
    case S::StagedUpper: return quotedAtAppend ? QuoteForSql(TextKind::upper(text(field))) : TextKind::upper(text(field));
    case S::StagedNoApostrophes: return QString(text(field)).remove(QLatin1Char('\''));
    case S::RecipientAddress: return addressText();
    case S::RecipientCityLine: return cityLineText();
    case S::Fixed: return m_form.returnColumns[c].field;
    case S::StagedDate:
        // Rows repeat their dates: the column's last reading is used again.
        if (!m_lastDates[c] || m_lastDates[c]->first != text(field))
            m_lastDates[c] = {text(field), DateKind::columnDate(text(field))};
        return m_lastDates[c]->second;
    case S::StagedLookup:
        return m_form.returnLookups.value(m_form.returnColumns[c].column)
            .value(text(field).trimmed().toUpper(), QString(QLatin1String("")));
    default: return m_plan.payerValues[c];
    }
}

QVariant StagedReturnRow::valueOf(int c)
{
    const QVariant value = storedValue(c);
    return m_plan.trailingBlank.at(c) && !value.isNull() ? QVariant(TextKind::withOneTrailingBlank(value.toString())) : value;
}

bool StagedReturnRow::bytesOf(int c)
{
    m_composed.resize(0);
    const S source = m_form.returnColumns[c].source;
    const StagedBytes& staged = m_bytes.at(m_plan.fieldAt.at(c));   // of a column made from its own field
    const RecipientPlaces& at = m_plan.at;
    switch (source) {
    case S::Staged:   // a staged text with its apostrophes as double quotes
    case S::StagedQuotedAsIs:
        if (staged.ascii) {
            m_composed.append(staged.bytes);
            std::replace(m_composed.begin(), m_composed.end(), '\'', '"');
        }
        return staged.ascii;
    case S::StagedQuoted:
    case S::StagedTrimmed:
        if (staged.ascii)
            appendTrimmed(m_composed, staged.bytes, source == S::StagedQuoted || m_plan.quotedAtAppend.at(c));
        return staged.ascii;
    case S::StagedUpper:
        if (staged.ascii) {
            appendUpper(m_composed, staged.bytes);
            if (m_plan.quotedAtAppend.at(c))
                std::replace(m_composed.begin(), m_composed.end(), '\'', '"');
        }
        return staged.ascii;
    case S::StagedNoApostrophes:
        if (staged.ascii)
            std::remove_copy(staged.bytes.begin(), staged.bytes.end(), std::back_inserter(m_composed), '\'');
        return staged.ascii;
    case S::RecipientAddress:
        if (!m_bytes.at(at.address1).ascii || !m_bytes.at(at.address2).ascii)
            return false;
        appendTrimmed(m_composed, m_bytes.at(at.address1).bytes, true);
        m_composed.append(' ');
        appendTrimmed(m_composed, m_bytes.at(at.address2).bytes, true);
        trimAscii(m_composed);
        return true;
    case S::RecipientCityLine: return composeCityLine();
    default: return false;
    }
}

bool StagedReturnRow::composeCityLine()
{
    const RecipientPlaces& at = m_plan.at;
    for (int field : {at.city, at.state, at.zip, at.province, at.postal, at.country}) {
        if (!m_bytes.at(field).ascii)
            return false;
    }
    if (!m_bytes.at(at.country).bytes.isEmpty())
        return false;   // the country's name is looked up as text
    const QByteArrayView state = m_bytes.at(at.state).bytes;
    const QByteArrayView zip = m_bytes.at(at.zip).bytes;
    const QByteArrayView province = m_bytes.at(at.province).bytes;
    const QByteArrayView postal = m_bytes.at(at.postal).bytes;
    if (province.isEmpty() && !postal.isEmpty() && (m_bytes.at(at.city).bytes.isEmpty() || state.isEmpty())
        && !m_form.cityLineWithoutProvince)
        return true;
    appendTrimmed(m_composed, m_bytes.at(at.city).bytes, true);
    if (!m_composed.isEmpty() && !state.isEmpty()) {
        m_composed.append(", ");
        appendUpper(m_composed, state);
        m_composed.append(' ');
        m_composed.append(zip);
    } else if (!province.isEmpty() && !postal.isEmpty()) {
        m_composed.append(", ");
        m_composed.append(province);
        m_composed.append(", ");
        m_composed.append(postal);
        m_composed.append(' ');
    } else if (province.isEmpty() && !postal.isEmpty()) {
        m_composed.append(", ");
        m_composed.append(postal);
        m_composed.append(' ');
    } else {
        m_composed.resize(0);
    }
    trimAscii(m_composed);
    if (m_form.quoteAppendedTexts)
        std::replace(m_composed.begin(), m_composed.end(), '\'', '"');
    return true;
}

QByteArrayView StagedReturnRow::nameBytes(int field)
{
    const StagedBytes& staged = m_bytes.at(field);
    if (staged.ascii)
        return staged.bytes;
    m_names[field] = text(field).toUtf8();
    return m_names[field];
}

const QByteArray& StagedReturnRow::personKey()
{
    m_key.resize(0);
    const RecipientPlaces& at = m_plan.at;
    AppendImportPersonKey(m_key, nameBytes(at.tin), nameBytes(at.first), nameBytes(at.last), nameBytes(at.name2));
    return m_key;
}

// The recipients the new returns go to, and the numbers their returns have so far.
class ReturnRecipients {
public:
    ReturnRecipients(ImportAppendRun& c, const QString& linking);
    // The key of the recipient of the row's person (ImportPeople, as the new recipients
    // were added), the lowest key of that person; else, where the row's own recipient went
    // as a repeat of another, the recipient of its TIN and of the name list its names
    // give. A recipient that is its TIN alone by its TIN. 0 when none is found.
    qint64 of(StagedReturnRow& row, const RecipientPlaces& at);
    // The number of the recipient's next return.
    qint64 nextNumber(qint64 persId);
    const QHash<QString, ImportCountry>& countries() const { return m_countries; }

private:
    void readRecipientsByTin();
    const QHash<QString, qint64>& byNameList();

    ImportAppendRun& c;
    std::optional<ImportPeople> m_people;
    QHash<QString, qint64> m_byTin;
    QHash<qint64, qint64> m_lastNumber;
    QHash<QString, ImportCountry> m_countries;
    // The recipients by TIN and name list, for a row whose person finds none: read only
    // when one does not.
    std::optional<QHash<QString, qint64>> m_byNameList;
};

ReturnRecipients::ReturnRecipients(ImportAppendRun& c, const QString& linking) : c(c)
{
    try {
        // A form whose recipient is its TIN alone looks up by TIN only, the others by
        // their persons.
        if (c.form.recipientByTin)
            readRecipientsByTin();
        else
            m_people.emplace(c.db, c.payer, ImportPeople::SecondLine::Compared, linking);
        SqlStatement numbers = SqlStatement::Prepare(
            c.db.GetDBHandle(), QStringLiteral("SELECT PERSID, MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + c.returns
                                    + QStringLiteral(" WHERE COMPFEDID = ? GROUP BY PERSID"));
        numbers.Bind({c.payer});
        while (numbers.Step())
            m_lastNumber.insert(numbers.Column(0).toLongLong(), numbers.Column(1).toLongLong());
        m_countries = ImportCountriesByCode(c.db);
    } catch (const DbError&) {
        throw ImportFailure(linking);
    }
}

void ReturnRecipients::readRecipientsByTin()
{
    SqlStatement people = SqlStatement::Prepare(
        c.db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN FROM PERSON WHERE COMPANYID = ? ORDER BY PersID DESC"));
    people.Bind({c.payer});
    while (people.Step())
        m_byTin.insert(ImportColumnText(people.handle(), 1), people.Column(0).toLongLong());
}

const QHash<QString, qint64>& ReturnRecipients::byNameList()
{
    if (m_byNameList)
        return *m_byNameList;
    m_byNameList.emplace();
    SqlStatement people = SqlStatement::Prepare(
        c.db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN, NAMELIST FROM PERSON WHERE COMPANYID = ? ORDER BY PersID DESC"));
    people.Bind({c.payer});
    while (people.Step())
        m_byNameList->insert(ImportColumnText(people.handle(), 1).toLower() + QChar(1) + ImportColumnText(people.handle(), 2),
                             people.Column(0).toLongLong());
    return *m_byNameList;
}

qint64 ReturnRecipients::of(StagedReturnRow& row, const RecipientPlaces& at)
{
    if (c.form.recipientByTin)
        return m_byTin.value(row.text(at.tin), 0);
    if (ImportTinAppliedFor(row.text(at.tin)))
        return m_people->ofAppliedFor(ImportAppliedForKey(row.text(at.first), row.text(at.middle), row.text(at.last),
                                                          row.text(at.suffix), row.text(at.name2)));
    const qint64 persId = m_people->of(row.personKey());
    if (persId > 0)
        return persId;
    const QString list = QuoteForSql(ImportNameList(row.text(at.tin), row.quoted(at.first), row.text(at.middle).trimmed(),
                                                    row.quoted(at.last), row.quoted(at.name2), c.form.nameListStyle));
    return byNameList().value(row.text(at.tin).toLower() + QChar(1) + list, 0);
}

qint64 ReturnRecipients::nextNumber(qint64 persId)
{
    const qint64 number = m_lastNumber.value(persId, 0) + 1;
    m_lastNumber.insert(persId, number);
    return number;
}

// Binds and runs one return of the row read; `first` for the first, which binds the
// values that stay the same on every row.
void writeReturn(ImportRows& recorded, const ReturnPlan& plan, StagedReturnRow& row, sqlite3_stmt* read, qint64 persId,
                 qint64 number, bool first)
{
    const int returnColumns = int(plan.fieldAt.size());
    const QString numberText = QString::number(number);
    bool bound = recorded.parameters() == plan.columns.size();
    for (int c = 0; bound && c < returnColumns; ++c) {
        if (plan.constant.at(c) && !first)
            continue;
        if (plan.copied.at(c) && recorded.bindColumn(c, read, plan.fieldAt.at(c)))
            continue;
        if (plan.byBytes.at(c) && row.bytesOf(c))
            bound = recorded.bindUtf8(c, row.composed());
        else
            bound = recorded.bindValue(c, row.valueOf(c));
    }
    bound = bound && recorded.bindValue(returnColumns, persId) && recorded.bindText(returnColumns + 1, numberText);
    for (int i = 0; bound && first && i < plan.status.size(); ++i)
        bound = recorded.bindValue(returnColumns + 2 + i, plan.status[i]);
    recorded.step(bound, [&] {
        QVariantList values;
        for (int c = 0; c < returnColumns; ++c)
            values.append(row.valueOf(c));
        values << persId << numberText << plan.status;
        return values;
    });
}

} // namespace

void ImportWriteReturns(ImportAppendRun& c)
{
    // The statements are named after the return table (1099MSA for the 1099-SA).
    const QString recording = QStringLiteral("Recording ") + c.form.tableName + QStringLiteral(" record");
    ReturnRecipients recipients(c, QStringLiteral("Update PERSID field in ") + c.form.tableName + QStringLiteral(" table"));
    c.run.show(QStringLiteral(" Finalizing tax file..."));
    const ReturnPlan plan(c);
    qint64 count = 0;
    ImportRowCaptions counted(c.run, c.form.recordCountCaption);
    ImportIndexesAfterRows indexes(c.db, c.form.tableName, recording);
    ImportRows recorded(c.db, plan.insert, recording);
    std::optional<ImportOwnChecks> ownChecks;
    if (recorded.checkAs(c.returns, plan.columns))
        ownChecks.emplace(c.db);
    try {
        QStringList selected;
        for (const QString& field : plan.stagedFields)
            selected.append(ImportFieldSql(field));
        SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(), QStringLiteral("SELECT ") + selected.join(QStringLiteral(", "))
                                                                          + QStringLiteral(" FROM ") + c.staging
                                                                          + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"));
        read.Bind({c.payer});
        StagedReturnRow row(c, plan, recipients.countries(), read.handle());
        while (read.Step()) {
            row.next();
            const qint64 persId = recipients.of(row, plan.at);
            writeReturn(recorded, plan, row, read.handle(), persId, recipients.nextNumber(persId), count == 0);
            counted.row(++count);
        }
    } catch (const DbError&) {
        throw ImportFailure(recording);
    }
    ownChecks.reset();
    indexes.restore();
    counted.finish();
}
