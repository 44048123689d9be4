#include "ImportStatements.h"

#include "DBObj.h"
#include "DbError.h"
#include "SqlScan.h"
#include "SqlStatement.h"

#include <QRegularExpression>

#include <sqlite3.h>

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
}

ImportRows::~ImportRows()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

bool ImportRows::bind(const QVariantList& values)
{
    // Texts are encoded side by side into one buffer that outlives the step, so the
    // engine neither copies them nor frees them again row after row.
    qsizetype room = 0;
    for (const QVariant& value : values) {
        if (value.typeId() == QMetaType::QString)
            room += 3 * static_cast<const QString*>(value.constData())->size();
    }
    if (m_text.size() < room)
        m_text.resize(room);
    char* out = m_text.data();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant& value = values.at(i);
        if (value.typeId() != QMetaType::QString || value.isNull()) {
            // The other kinds as every statement binds them; a text with NUL goes too.
            const int type = value.typeId();
            const bool number = type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double
                                || type == QMetaType::Bool;
            if (value.isValid() && !value.isNull() && !number && type != QMetaType::QByteArray
                && value.canConvert<QString>() && value.toString().contains(QChar(0)))
                return false;
            if (BindSqlValue(m_statement, i + 1, value) != SQLITE_OK)
                return false;
            continue;
        }
        const QString& text = *static_cast<const QString*>(value.constData());
        if (text.contains(QChar(0)))
            return false;
        char* const start = out;
        out = m_encoder.appendToBuffer(out, text);
        if (sqlite3_bind_text64(m_statement, i + 1, start, sqlite3_uint64(out - start), SQLITE_STATIC, SQLITE_UTF8)
            != SQLITE_OK)
            return false;
    }
    return true;
}

void ImportRows::run(const QVariantList& values)
{
    bool done = m_statement && sqlite3_bind_parameter_count(m_statement) == values.size();
    if (done)
        done = bind(values);
    if (done)
        done = sqlite3_step(m_statement) == SQLITE_DONE;
    // Every parameter is bound again before the next step, so nothing is cleared here.
    if (m_statement)
        sqlite3_reset(m_statement);
    if (!done)
        ImportExec(m_db, m_sql, values, m_description);   // logs the failure and throws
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

ImportStagingCopy::ImportStagingCopy(DBObj& db, const QString& table) : m_db(db), m_table(table)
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
    for (const QString& statement : statements) {
        if (m_db.Exec(statement) != 0) {
            m_db.Exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + QuoteIdentifier(m_table));
            return;
        }
        m_made = true;
    }
}

ImportStagingCopy::~ImportStagingCopy()
{
    if (m_made)
        m_db.Exec(QStringLiteral("DROP TABLE IF EXISTS temp.") + QuoteIdentifier(m_table));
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
