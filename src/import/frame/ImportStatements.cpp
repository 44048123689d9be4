#include "ImportStatements.h"

#include "DBObj.h"
#include "DbError.h"
#include "FieldDef.h"
#include "SchemaRegistry.h"
#include "SqlScan.h"
#include "SqlStatement.h"

#include <QRegularExpression>

#include <cstring>

#include <sqlite3.h>

#include <utility>

void ImportExec(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    if (db.Execute(sql, params, description) != 0)
        throw ImportFailure(description);
}

QVariant ImportScalar(DBObj& db, const QString& sql, const QVariantList& params, const QString& description)
{
    try {
        SqlStatement statement = SqlStatement::Prepare(db.GetDBHandle(), sql);
        statement.Bind(params);
        return statement.Step() ? statement.Column(0) : QVariant();
    } catch (const DbError&) {
        throw ImportFailure(description);
    }
}

QString ImportColumnText(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(qlonglong(sqlite3_column_int64(statement, column)));
    default:
        return SqlColumnValue(statement, column).toString();
    }
}

void AppendImportFolded(QByteArray& key, QByteArrayView text)
{
    const qsizetype from = key.size();
    key.append(text);
    for (char* c = key.data() + from; c != key.data() + key.size(); ++c) {
        if (*c >= 'A' && *c <= 'Z')
            *c = char(*c + ('a' - 'A'));
    }
}

void AppendImportFoldedColumns(QByteArray& key, sqlite3_stmt* statement, std::initializer_list<int> columns)
{
    bool first = true;
    for (int column : columns) {
        if (!std::exchange(first, false))
            key.append('\1');
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (text)
            AppendImportFolded(key, QByteArrayView(text, sqlite3_column_bytes(statement, column)));
    }
}

QString Bracket(const QString& name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

ImportRows::ImportRows(DBObj& db, const QString& sql, const QString& description)
    : m_db(db), m_sql(sql), m_description(description)
{
    try {
        m_statement = SqlStatement::Prepare(db.GetDBHandle(), sql).Release();
    } catch (const DbError&) {
        m_statement = nullptr;
    }
    if (m_statement) {
        m_texts.resize(sqlite3_bind_parameter_count(m_statement));
        m_boundEmpty.resize(m_texts.size(), false);
    }
}

ImportRows::~ImportRows()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

int ImportRows::parameters() const
{
    return int(m_texts.size());
}

namespace {

QString bareName(QString name)
{
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The statement the connection made the table with (its copy in the temporary store
// first), empty when it has no such table; none when it cannot be read.
std::optional<QString> tableStatement(DBObj& db, const QString& table)
{
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT sql FROM sqlite_temp_master WHERE type = 'table' AND name = ?1 "
                                             "COLLATE NOCASE UNION ALL SELECT sql FROM main.sqlite_master WHERE "
                                             "type = 'table' AND name = ?1 COLLATE NOCASE"));
        read.Bind({table});
        return read.Step() ? read.Column(0).toString() : QString();
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Whether a text column the statement leaves out holds what its checks take: the empty
// text where the statement gives it that, else its default, a text as written (without
// the quotes it may stand in), or null where it has none.
bool leftOutColumnFits(const FieldDef& field, const QStringList& emptyColumns)
{
    for (const QString& each : emptyColumns) {
        if (bareName(each).compare(field.Name, Qt::CaseInsensitive) == 0)
            return field.AllowZeroLength;
    }
    QString fallback = field.DefaultValue.trimmed();
    if (fallback.size() >= 2 && fallback.startsWith(QLatin1Char('"')) && fallback.endsWith(QLatin1Char('"')))
        fallback = fallback.mid(1, fallback.size() - 2);
    return field.DefaultValue.trimmed().isEmpty()
           || !(fallback.toUcs4().size() > field.Size || (!field.AllowZeroLength && fallback.isEmpty()));
}

} // namespace

bool ImportRows::checkAs(const QString& table, const QStringList& columns, const QStringList& emptyColumns)
{
    m_rules.clear();
    const SchemaTable* schema = SchemaRegistry::instance().table(bareName(table));
    if (!m_statement || !schema || columns.size() != m_texts.size())
        return false;
    // The table as the connection has it, whose every check must be one the rules below
    // stand for.
    const std::optional<QString> created = tableStatement(m_db, bareName(table));
    if (!created)
        return false;
    qsizetype checks = 0;
    QList<TextRule> rules(m_texts.size());
    for (const FieldDef& field : schema->Def.Fields) {
        if (field.Type != JetType::Text)
            continue;
        if (field.Size <= 0
            || !(created->contains(field.ColumnDefinition(false)) || created->contains(field.ColumnDefinition(true))))
            return false;
        checks += field.AllowZeroLength ? 1 : 2;
        bool given = false;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (bareName(columns[i]).compare(field.Name, Qt::CaseInsensitive) == 0) {
                rules[i] = {field.Size, !field.AllowZeroLength};
                given = true;
            }
        }
        if (!given && !leftOutColumnFits(field, emptyColumns))
            return false;
    }
    if (created->count(QStringLiteral(" CHECK ("), Qt::CaseInsensitive) != checks)
        return false;
    m_rules = rules;
    return true;
}

void ImportRows::holdTo(int index, const QString& text)
{
    if (index >= m_rules.size() || m_rules.at(index).size == 0)
        return;
    const TextRule& rule = m_rules.at(index);
    if (rule.nonEmpty && text.isEmpty())
        m_misfit = true;
    if (text.size() <= rule.size)
        return;
    // The engine counts characters: a surrogate pair is one.
    qsizetype characters = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            --characters;
            ++i;
        }
    }
    if (characters > rule.size)
        m_misfit = true;
}

void ImportRows::holdTo(int index, const char* utf8, int bytes)
{
    if (index >= m_rules.size() || m_rules.at(index).size == 0)
        return;
    const TextRule& rule = m_rules.at(index);
    if (rule.nonEmpty && bytes == 0)
        m_misfit = true;
    if (bytes <= rule.size)
        return;
    int characters = 0;
    for (int i = 0; i < bytes; ++i)
        characters += (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
    if (characters > rule.size)
        m_misfit = true;
}

void ImportRows::engineChecksAgain()
{
    // The rest of the rows too are left to the engine's checks, so that a row this
    // statement would refuse in error costs no more than itself.
    if (!m_rules.isEmpty())
        m_db.Exec(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    m_rules.clear();
}

bool ImportRows::bindText(int index, const QString& text)
{
    if (!m_statement || index < 0 || index >= m_texts.size())
        return false;
    holdTo(index, text);
    if (text.isEmpty())   // a null text too, as a variant of one binds it
        return bindEmpty(index);
    m_boundEmpty[index] = false;
    // Each parameter's text is encoded into a buffer of its own that outlives the
    // step, so the engine neither copies it nor frees it again row after row. A NUL of
    // the text is the one zero byte its encoding can hold.
    QByteArray& buffer = m_texts[index];
    if (buffer.size() < 3 * text.size())
        buffer.resize(3 * text.size());
    char* const start = buffer.data();
    // Most texts are ASCII, which is its own encoding; any other text goes through the
    // encoder.
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype ascii = 0;
    while (ascii < text.size() && units[ascii] < 0x80 && units[ascii] != 0) {
        start[ascii] = char(units[ascii]);
        ++ascii;
    }
    char* end = start + ascii;
    if (ascii < text.size()) {
        end = m_encoder.appendToBuffer(start, text);
        if (std::memchr(start, 0, size_t(end - start)))
            return false;
    }
    return sqlite3_bind_text64(m_statement, index + 1, start, sqlite3_uint64(end - start), SQLITE_STATIC, SQLITE_UTF8)
           == SQLITE_OK;
}

bool ImportRows::bindEmpty(int index)
{
    // An empty text stays bound from row to row: the many empty cells of a sheet are not
    // bound again on every row.
    if (m_boundEmpty[index])
        return true;
    m_boundEmpty[index] = sqlite3_bind_text(m_statement, index + 1, "", 0, SQLITE_STATIC) == SQLITE_OK;
    return m_boundEmpty[index];
}

bool ImportRows::bindUtf8(int index, QByteArrayView text)
{
    if (!m_statement || index < 0 || index >= m_texts.size())
        return false;
    holdTo(index, text.data(), int(text.size()));
    if (text.isEmpty())
        return bindEmpty(index);
    m_boundEmpty[index] = false;
    QByteArray& buffer = m_texts[index];
    if (buffer.size() < text.size())
        buffer.resize(text.size());
    std::memcpy(buffer.data(), text.data(), size_t(text.size()));
    return sqlite3_bind_text64(m_statement, index + 1, buffer.constData(), sqlite3_uint64(text.size()), SQLITE_STATIC,
                               SQLITE_UTF8)
           == SQLITE_OK;
}

bool ImportRows::bindValue(int index, const QVariant& value)
{
    if (!m_statement || index < 0 || index >= m_texts.size())
        return false;
    if (value.typeId() == QMetaType::QString && !value.isNull())
        return bindText(index, *static_cast<const QString*>(value.constData()));
    // Any other value of a checked text column but a null is left to the engine's checks.
    if (index < m_rules.size() && m_rules.at(index).size > 0 && !value.isNull())
        m_misfit = true;
    // The other kinds as every statement binds them; a text with NUL goes too.
    m_boundEmpty[index] = false;
    const int type = value.typeId();
    const bool number = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double
                        || type == QMetaType::Bool;
    if (value.isValid() && !value.isNull() && !number && type != QMetaType::QByteArray && value.canConvert<QString>()
        && value.toString().contains(QChar(0)))
        return false;
    return BindSqlValue(m_statement, index + 1, value) == SQLITE_OK;
}

bool ImportRows::bindColumn(int index, sqlite3_stmt* from, int column)
{
    if (!m_statement || index < 0 || index >= m_texts.size())
        return false;
    switch (sqlite3_column_type(from, column)) {
    case SQLITE_NULL:   // read as a null text, which binds as an empty one
        holdTo(index, "", 0);
        return bindEmpty(index);
    case SQLITE_TEXT: {
        const auto* text = static_cast<const char*>(static_cast<const void*>(sqlite3_column_text(from, column)));
        const int size = sqlite3_column_bytes(from, column);
        if (!text || (size > 0 && std::memchr(text, 0, size_t(size))))
            return false;
        holdTo(index, text, size);
        if (size == 0)
            return bindEmpty(index);
        m_boundEmpty[index] = false;
        // The read's text stays in place until the read steps on, after this row's step.
        return sqlite3_bind_text(m_statement, index + 1, text, size, SQLITE_STATIC) == SQLITE_OK;
    }
    default:
        return false;
    }
}

bool ImportRows::bindVariants(const QVariantList& values, int from)
{
    for (int i = 0; i < values.size(); ++i) {
        if (!bindValue(from + i, values.at(i)))
            return false;
    }
    return true;
}

bool ImportRows::stepBound(bool bound)
{
    const bool fits = !m_misfit;
    m_misfit = false;
    const int rc = m_statement && bound && fits ? sqlite3_step(m_statement) : SQLITE_DONE;
    const bool done = m_statement && bound && fits && rc == SQLITE_DONE;
    // What the engine answered is kept before the reset, so that a failure that ended the
    // import's transaction (a full disk) is the one its message tells.
    if (rc != SQLITE_DONE)
        m_db.NoteEngineFailure(rc);
    // The bindings stay for the next row, which binds again what changes: nothing is
    // cleared here.
    if (m_statement)
        sqlite3_reset(m_statement);
    return done;
}

void ImportRows::run(const QVariantList& values)
{
    const bool bound = m_statement && m_texts.size() == values.size() && bindVariants(values, 0);
    step(bound, [&] { return values; });
}

void ImportRows::run(const QStringList& texts, const QVariantList& more)
{
    bool bound = m_statement && m_texts.size() == texts.size() + more.size();
    for (int i = 0; bound && i < texts.size(); ++i)
        bound = bindText(i, texts.at(i));
    bound = bound && bindVariants(more, int(texts.size()));
    step(bound, [&] {
        QVariantList values;
        values.reserve(texts.size() + more.size());
        for (const QString& text : texts)
            values.append(text);
        return values + more;
    });
}

ImportOwnChecks::ImportOwnChecks(DBObj& db) : m_db(db)
{
    m_db.Exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
}

ImportOwnChecks::~ImportOwnChecks()
{
    m_db.Exec(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
}

ImportPageCache::ImportPageCache(DBObj& db) : m_db(db)
{
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("PRAGMA cache_size"));
        if (read.Step())
            m_former = read.Column(0).toLongLong();
    } catch (const DbError&) {
        return;
    }
    if (m_former)
        m_db.Exec(QStringLiteral("PRAGMA cache_size = -262144"));
}

ImportPageCache::~ImportPageCache()
{
    if (m_former)
        m_db.Exec(QStringLiteral("PRAGMA cache_size = ") + QString::number(*m_former));
}

ImportStagingCopy::ImportStagingCopy(DBObj& db, const QString& table, bool indexesLater) : m_db(db), m_table(table)
{
    // The table's own statement first, then its indexes, each moved to the temporary store.
    QStringList statements;
    try {
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT type, sql FROM main.sqlite_master WHERE tbl_name = ? COLLATE NOCASE "
                                             "AND type IN ('table', 'index') AND sql IS NOT NULL "
                                             "ORDER BY type = 'index', rowid"));
        read.Bind({table});
        static const QRegularExpression createTable(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+"),
                                                    QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression createIndex(QStringLiteral("^\\s*CREATE\\s+(UNIQUE\\s+)?INDEX\\s+"),
                                                    QRegularExpression::CaseInsensitiveOption);
        while (read.Step()) {
            QString sql = read.Column(1).toString();
            const bool isTable = read.Column(0).toString() == QLatin1String("table");
            const QRegularExpressionMatch found = (isTable ? createTable : createIndex).match(sql);
            if (!found.hasMatch())
                return;
            const QString head = isTable ? QStringLiteral("CREATE TEMP TABLE ")
                                         : QStringLiteral("CREATE ") + found.captured(1) + QStringLiteral("INDEX temp.");
            statements.append(head + sql.mid(found.capturedLength()));
        }
    } catch (const DbError&) {
        return;
    }
    if (statements.isEmpty() || !statements.first().startsWith(QLatin1String("CREATE TEMP TABLE ")))
        return;
    if (indexesLater) {
        for (qsizetype i = statements.size() - 1; i > 0; --i) {
            if (statements[i].startsWith(QLatin1String("CREATE INDEX ")))
                m_later.prepend(statements.takeAt(i));
        }
    }
    for (const QString& statement : statements) {
        if (m_db.Exec(statement) != 0) {
            m_db.Exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + QuoteIdentifier(m_table));
            return;
        }
        m_made = true;
    }
}

void ImportStagingCopy::addIndexes()
{
    if (m_made) {
        for (const QString& statement : m_later)
            m_db.Exec(statement);
    }
    m_later.clear();
}

ImportStagingCopy::~ImportStagingCopy()
{
    if (m_made)
        m_db.Exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + QuoteIdentifier(m_table));
}

ImportIndexesAfterRows::ImportIndexesAfterRows(DBObj& db, const QString& table, const QString& description)
    : m_db(db), m_description(description)
{
    QStringList names;
    QStringList statements;
    try {
        SqlStatement empty = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM main.")
                                                                         + QuoteIdentifier(table) + QLatin1Char(')'));
        if (!empty.Step() || empty.Column(0).toLongLong() == 0)
            return;
        SqlStatement read = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT name, sql FROM main.sqlite_master WHERE type = 'index' AND "
                                             "tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL ORDER BY rowid"));
        read.Bind({table});
        static const QRegularExpression plainIndex(QStringLiteral("^\\s*CREATE\\s+INDEX\\s+"),
                                                   QRegularExpression::CaseInsensitiveOption);
        while (read.Step()) {
            const QString sql = read.Column(1).toString();
            if (!plainIndex.match(sql).hasMatch())
                continue;   // a unique index holds a rule, and stays
            names.append(read.Column(0).toString());
            statements.append(sql);
        }
    } catch (const DbError&) {
        return;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (m_db.Exec(QStringLiteral("DROP INDEX main.") + QuoteIdentifier(names[i])) != 0)
            break;   // the rest stay, and take their rows one by one
        m_indexes.append(statements[i]);
    }
}

void ImportIndexesAfterRows::restore()
{
    const QStringList indexes = std::exchange(m_indexes, {});
    for (const QString& statement : indexes)
        ImportExec(m_db, statement, {}, m_description);
}

ImportIndexesAfterRows::~ImportIndexesAfterRows()
{
    // Left before `restore()`, the import is failing and its rollback brings them back;
    // they are made again all the same, so that none goes missing should it not.
    for (const QString& statement : m_indexes)
        m_db.Exec(statement);
}

ImportJoinList::ImportJoinList(DBObj& db, const QString& name, const QStringList& columns, const QString& description)
    : m_db(db), m_name(name)
{
    m_db.Exec(QStringLiteral("DROP TABLE IF EXISTS ") + table());
    if (m_db.Exec(QStringLiteral("CREATE TEMP TABLE ") + QuoteIdentifier(m_name) + QStringLiteral(" (")
                  + columns.join(QStringLiteral(", ")) + QLatin1Char(')'))
        != 0)
        return;
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    m_rows = new ImportRows(db, QStringLiteral("INSERT INTO ") + table() + QStringLiteral(" VALUES (")
                                    + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                            description);
}

ImportJoinList::~ImportJoinList()
{
    if (!m_rows)
        return;
    delete m_rows;
    m_db.Exec(QStringLiteral("DROP TABLE IF EXISTS ") + table());
}

void ImportJoinList::add(const QVariantList& values)
{
    m_rows->run(values);
}

QString ImportJoinList::table() const
{
    return QStringLiteral("temp.") + QuoteIdentifier(m_name);
}
