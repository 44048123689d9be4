#include "ImportNewRecipients.h"

#include "ImportAppendRun.h"
#include "ImportAppliedForKeys.h"
#include "ImportForm.h"
#include "ImportPeople.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipientsByTin.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "UnitedStates.h"

#include <QByteArrayView>
#include <QHash>
#include <QPair>

#include <optional>

#include <sqlite3.h>

namespace {

const QString kStep = QStringLiteral("Save to PERSON table");

// Whether the engine compares column `column` of `read` without regard to the case of
// ASCII letters (NOCASE), as it does a staged text column, or exactly (BINARY, as it does
// an expression): empty for a column of another collation.
std::optional<bool> comparedWithoutCase(sqlite3* db, sqlite3_stmt* read, int column)
{
    const char* origin = sqlite3_column_origin_name(read, column);
    if (!origin)
        return false;
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(db, sqlite3_column_database_name(read, column), sqlite3_column_table_name(read, column),
                                      origin, nullptr, &collation, nullptr, nullptr, nullptr)
            != SQLITE_OK
        || !collation)
        return std::nullopt;
    if (sqlite3_stricmp(collation, "NOCASE") == 0)
        return true;
    if (sqlite3_stricmp(collation, "BINARY") == 0)
        return false;
    return std::nullopt;
}

// Appends the value of `column` of the row read as the engine tells values apart in a
// DISTINCT: its kind, then an integer or a real by its number (alike where they are
// equal), a text or a blob by its size and bytes, with ASCII letters of a text folded
// where `folded`.
void appendDistinctValue(QByteArray& key, sqlite3_stmt* row, int column, bool folded)
{
    const int type = sqlite3_column_type(row, column);
    auto appendRaw = [&](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
    switch (type) {
    case SQLITE_NULL: key.append('N'); return;
    case SQLITE_INTEGER:
        key.append('I');
        appendRaw(qint64(sqlite3_column_int64(row, column)));
        return;
    case SQLITE_FLOAT: {
        const double real = sqlite3_column_double(row, column);
        if (real >= -9.0e18 && real <= 9.0e18 && double(qint64(real)) == real) {
            key.append('I');
            appendRaw(qint64(real));
        } else {
            key.append('F');
            appendRaw(real);
        }
        return;
    }
    default: {
        const bool text = type == SQLITE_TEXT;
        const auto* bytes = static_cast<const char*>(text ? static_cast<const void*>(sqlite3_column_text(row, column))
                                                          : sqlite3_column_blob(row, column));
        const int size = sqlite3_column_bytes(row, column);
        key.append(text ? 'T' : 'B');
        appendRaw(size);
        if (text && folded)
            AppendImportFolded(key, QByteArrayView(bytes, size));
        else
            key.append(bytes, size);
    }
    }
}

// The keys met among a few rows, each at its place in the order met: looked through one
// by one while they are few, through a hash once they are many.
class KeysMet {
public:
    void clear()
    {
        m_bytes.resize(0);
        m_ends.resize(0);
        m_hash.reset();
    }
    // The place of `key`, or -1 when it was not met.
    qsizetype indexOf(QByteArrayView key) const
    {
        if (m_hash)
            return m_hash->value(QByteArray::fromRawData(key.data(), key.size()), -1);
        qsizetype from = 0;
        for (qsizetype i = 0; i < m_ends.size(); ++i) {
            if (QByteArrayView(m_bytes).sliced(from, m_ends[i] - from) == key)
                return i;
            from = m_ends[i];
        }
        return -1;
    }
    // Adds `key`, not met before, and gives its place.
    qsizetype add(QByteArrayView key)
    {
        m_bytes.append(key);
        m_ends.append(m_bytes.size());
        const qsizetype place = m_ends.size() - 1;
        if (m_hash) {
            m_hash->insert(key.toByteArray(), place);
        } else if (m_ends.size() > kFew) {
            m_hash.emplace();
            qsizetype from = 0;
            for (qsizetype i = 0; i < m_ends.size(); ++i) {
                m_hash->insert(m_bytes.sliced(from, m_ends[i] - from), i);
                from = m_ends[i];
            }
        }
        return place;
    }

private:
    static constexpr qsizetype kFew = 16;
    QByteArray m_bytes;
    QList<qsizetype> m_ends;
    std::optional<QHash<QByteArray, qsizetype>> m_hash;
};

// Writes the new recipients of a form whose recipient is not its TIN alone, row by row.
// The staged rows come in TIN order, those of one TIN in the order they were staged. Each
// person (ImportPeople) the payer has no recipient of, on file or written from an earlier
// row, is one recipient, written from its first row as it is read, with that row's own
// address lines: two people of one TIN each keep their own street.
class DistinctRecipients {
public:
    explicit DistinctRecipients(ImportAppendRun& c);
    void write();

private:
    // The copied fields' places in the read: the names, the TIN and the country code.
    static constexpr int kFirst = 0, kMiddle = 1, kLast = 2, kSuffix = 3, kName2 = 4, kTin = 5;

    QString readSql(const QString& where) const;
    void judgeCollations(sqlite3_stmt* read);
    void readEmptyTinLines();
    void startTin(sqlite3_stmt* row);
    QPair<QString, QString> linesOf(sqlite3_stmt* row, const QByteArray& person) const;
    const QByteArray& personKey(sqlite3_stmt* row);
    void noteTin(sqlite3_stmt* row);
    qint64 add(sqlite3_stmt* row, const QPair<QString, QString>& address);

    ImportAppendRun& c;
    QStringList m_copied;              // the SQL of each copied field
    QList<bool> m_quotedForRecipient;  // by copied field: its apostrophes as double quotes
    int m_countryCodeAt = 0;
    int m_fields = 0;
    QStringList m_columns;             // PERSON's columns written
    ImportRows m_added;
    qint64 m_next = 0;                 // the next key
    // A null TIN and an empty one share their person, though the engine reads their rows
    // apart: the lines of the first row of each such person are read first.
    QHash<QByteArray, QPair<QString, QString>> m_emptyTinLines;
    QByteArray m_group;          // the TIN of the rows read, as the engine compares it (never empty)
    QByteArray m_rowGroup;
    QByteArray m_personKey;
    KeysMet m_tins;              // of the TIN: the texts of the recipients' TINs
    bool m_emptyTinWritten = false;
    // The payer's people, on file and written, each asked as the returns will ask them.
    std::optional<ImportPeople> m_people;
};

QStringList copiedFields(const StagedRecipientFields& f)
{
    return {f.firstName, f.middleName, f.lastName,   f.suffix,      f.name2, f.tin,  f.city,
            f.state,     f.zip,        f.province,   f.postalCode,  f.countryCode,   f.phone};
}

QString insertSql(const QStringList& columns)
{
    return QStringLiteral("INSERT INTO PERSON (") + columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
           + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
}

DistinctRecipients::DistinctRecipients(ImportAppendRun& c)
    : c(c), m_columns(QStringList{QStringLiteral("PersID")} + ImportNewRecipientColumns(c.form)),
      m_added(c.db, insertSql(m_columns), kStep)
{
    for (const QString& field : copiedFields(c.fields)) {
        m_copied.append(ImportFieldSql(field));
        m_quotedForRecipient.append(!field.isEmpty() && ImportQuotesForRecipient(c.form, field));
    }
    m_fields = int(m_copied.size());
    m_countryCodeAt = m_fields - 2;
}

QString DistinctRecipients::readSql(const QString& where) const
{
    return QStringLiteral("SELECT ") + m_copied.join(QStringLiteral(", ")) + QStringLiteral(", ") + c.fields.address1
           + QStringLiteral(", ") + c.fields.address2 + QStringLiteral(" FROM ") + c.staging
           + QStringLiteral(" WHERE COMPFEDID = ?") + where;
}

void DistinctRecipients::judgeCollations(sqlite3_stmt* read)
{
    // The rows of a TIN come together only where the TIN is compared as its key is.
    const std::optional<bool> withoutCase = comparedWithoutCase(c.db.GetDBHandle(), read, kTin);
    if (!withoutCase || !*withoutCase)
        throw ImportFailure(kStep);
}

void DistinctRecipients::readEmptyTinLines()
{
    SqlStatement empty = SqlStatement::Prepare(
        c.db.GetDBHandle(), readSql(QStringLiteral(" AND (") + c.fields.tin + QStringLiteral(" IS NULL OR ") + c.fields.tin
                                    + QStringLiteral(" = '') ORDER BY rowid")));
    empty.Bind({c.payer});
    while (empty.Step()) {
        const QByteArray& rowKey = personKey(empty.handle());
        if (!m_emptyTinLines.contains(rowKey))
            m_emptyTinLines.insert(rowKey,
                                   {ImportColumnText(empty.handle(), m_fields), ImportColumnText(empty.handle(), m_fields + 1)});
    }
}

void DistinctRecipients::startTin(sqlite3_stmt* row)
{
    m_rowGroup.resize(0);
    appendDistinctValue(m_rowGroup, row, kTin, true);
    if (m_rowGroup == m_group)
        return;
    std::swap(m_group, m_rowGroup);
    m_tins.clear();
}

// The address lines of a person's first row, the row read being the first of its person
// as read.
QPair<QString, QString> DistinctRecipients::linesOf(sqlite3_stmt* row, const QByteArray& person) const
{
    if (sqlite3_column_bytes(row, kTin) == 0)
        return m_emptyTinLines.value(person);
    return {ImportColumnText(row, m_fields), ImportColumnText(row, m_fields + 1)};
}

const QByteArray& DistinctRecipients::personKey(sqlite3_stmt* row)
{
    auto bytes = [row](int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
        return text ? QByteArrayView(text, sqlite3_column_bytes(row, column)) : QByteArrayView();
    };
    m_personKey.resize(0);
    AppendImportPersonKey(m_personKey, bytes(kTin), bytes(kFirst), bytes(kLast), bytes(kName2));
    return m_personKey;
}

// Two TINs of different rows of the group read alike, and of different groups only when
// both are empty (a null and an empty text).
void DistinctRecipients::noteTin(sqlite3_stmt* row)
{
    const QByteArrayView tinText(reinterpret_cast<const char*>(sqlite3_column_text(row, kTin)), sqlite3_column_bytes(row, kTin));
    const bool emptyTin = tinText.isEmpty();
    if (m_tins.indexOf(tinText) >= 0 || (emptyTin && m_emptyTinWritten))
        c.tinsDistinct = false;
    else
        m_tins.add(tinText);
    m_emptyTinWritten = m_emptyTinWritten || emptyTin;
}

// Each recipient is written as it is read: the staged fields it copies are bound straight
// from the read. Gives its key.
qint64 DistinctRecipients::add(sqlite3_stmt* row, const QPair<QString, QString>& address)
{
    const qint64 persId = m_next++;
    const QString tin = ImportColumnText(row, kTin);
    const bool unitedStates = IsUnitedStatesCode(ImportColumnText(row, m_countryCodeAt), QString());
    const QVariantList more{QString(QLatin1String("")), c.payer, c.run.payer.tin, address.first.trimmed(), address.second,
                            QuoteForSql(ImportNameList(tin, ImportColumnText(row, kFirst), ImportColumnText(row, kMiddle),
                                                       ImportColumnText(row, kLast), ImportColumnText(row, kName2),
                                                       c.form.nameListStyle)),
                            ImportEinKind(tin) ? 0 : -1, -1, unitedStates ? UnitedStatesName() : QString(QLatin1String(""))};
    auto text = [&](int i) { return unitedStates && i == m_countryCodeAt ? UnitedStatesCode() : ImportColumnText(row, i); };
    bool bound = m_added.parameters() == 1 + m_fields + more.size() && m_added.bindValue(0, persId);
    for (int i = 0; bound && i < m_fields; ++i) {
        const bool quoted = c.form.quoteAppendedTexts || m_quotedForRecipient.at(i);
        if (quoted || (unitedStates && i == m_countryCodeAt))
            bound = m_added.bindText(1 + i, quoted ? QuoteForSql(text(i)) : text(i));
        else
            bound = m_added.bindColumn(1 + i, row, i) || m_added.bindText(1 + i, text(i));
    }
    for (int i = 0; bound && i < more.size(); ++i)
        bound = m_added.bindValue(1 + m_fields + i, more[i]);
    m_added.step(bound, [&] {
        QVariantList values{persId};
        for (int i = 0; i < m_fields; ++i)
            values.append(text(i));
        return values + more;
    });
    return persId;
}

void DistinctRecipients::write()
{
    m_next = NextImportPersID(c.db, c.payer).toLongLong();
    m_people.emplace(c.db, c.payer, ImportPeople::SecondLine::Compared, kStep);
    SqlStatement read = SqlStatement::Prepare(c.db.GetDBHandle(), readSql(QStringLiteral(" ORDER BY ") + c.fields.tin
                                                                          + QStringLiteral(", rowid")));
    judgeCollations(read.handle());
    readEmptyTinLines();
    read.Bind({c.payer});
    std::optional<ImportOwnChecks> ownChecks;
    if (m_added.checkAs(QStringLiteral("PERSON"), m_columns))
        ownChecks.emplace(c.db);
    while (read.Step()) {
        sqlite3_stmt* row = read.handle();
        startTin(row);
        // A person of the TIN applied for is one recipient, with the lines of its first
        // row; imported again, the recipient on file.
        const QByteArrayView tin(reinterpret_cast<const char*>(sqlite3_column_text(row, kTin)), sqlite3_column_bytes(row, kTin));
        if (ImportTinAppliedFor(tin)) {
            const QString key = ImportAppliedForKey(ImportColumnText(row, kFirst), ImportColumnText(row, kMiddle),
                                                    ImportColumnText(row, kLast), ImportColumnText(row, kSuffix),
                                                    ImportColumnText(row, kName2));
            if (m_people->ofAppliedFor(key) == 0) {
                noteTin(row);
                m_people->addAppliedFor(key, add(row, {ImportColumnText(row, m_fields), ImportColumnText(row, m_fields + 1)}));
            }
            continue;
        }
        const QByteArray& person = personKey(row);
        if (m_people->of(person) != 0)
            continue;
        noteTin(row);
        const QByteArray key = person;
        m_people->add(key, add(row, linesOf(row, key)));
    }
}

} // namespace

void ImportAddRecipients(ImportAppendRun& c)
{
    c.firstRecipients = ImportScalar(c.db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM PERSON WHERE COMPANYID = ?)"), {c.payer},
                                     kStep)
                            .toLongLong()
                        == 0;
    c.lastRowBefore = ImportScalar(c.db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM PERSON"), {}, kStep).toLongLong();
    c.run.show(QStringLiteral(" Create ID..."));
    ImportIndexesAfterRows people(c.db, QStringLiteral("PERSON"), kStep);
    // A recipient that is its TIN alone is written by one statement; the others row by row.
    if (c.form.recipientByTin) {
        InsertImportRecipientsByTin(c.db, c.run, c.form);
    } else {
        try {
            DistinctRecipients(c).write();
        } catch (const DbError&) {
            throw ImportFailure(kStep);
        }
    }
    people.restore();
}
