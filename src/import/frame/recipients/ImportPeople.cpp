#include "ImportPeople.h"

#include "ImportAppliedForKeys.h"
#include "ImportRecipientFacts.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"

#include <sqlite3.h>

namespace {

bool asciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A text's unit as a code: its ASCII character below 0x80, any other at or above it.
char16_t unitOf(char c)
{
    return static_cast<unsigned char>(c);
}
char16_t unitOf(QChar c)
{
    return c.unicode();
}
QString textOf(QByteArrayView utf8)
{
    return QString::fromUtf8(utf8.data(), utf8.size());
}
QString textOf(QStringView text)
{
    return text.toString();
}

// One text of the key in the form stored names are compared in, from its UTF-8 bytes or
// its QString: an ASCII text unit by unit (what QString::trimmed() and toUpper() do to
// it), any other through QString.
template <typename Text>
void appendStored(QByteArray& key, Text text)
{
    bool ascii = true;
    for (const auto c : text)
        ascii = ascii && unitOf(c) != 0 && unitOf(c) < 0x80;
    if (!ascii) {
        key.append(QuoteForSql(textOf(text)).trimmed().toUpper().toUtf8());
        return;
    }
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && asciiSpace(char(unitOf(text[from]))))
        ++from;
    while (to > from && asciiSpace(char(unitOf(text[to - 1]))))
        --to;
    const qsizetype start = key.size();
    key.resize(start + (to - from));
    char* out = key.data() + start;
    for (qsizetype i = from; i < to; ++i) {
        const char c = char(unitOf(text[i]));
        *out++ = c == '\'' ? '"' : c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
    }
}

} // namespace

void AppendImportPersonKey(QByteArray& key, QByteArrayView tin, QByteArrayView first, QByteArrayView last,
                           QByteArrayView name2)
{
    appendStored(key, tin);
    for (QByteArrayView name : {first, last, name2}) {
        key.append('\1');
        appendStored(key, name);
    }
}

QByteArray ImportPersonKey(const QString& tin, const QString& first, const QString& last, const QString& name2)
{
    QByteArray key;
    key.reserve(tin.size() + first.size() + last.size() + name2.size() + 3);
    appendStored(key, QStringView(tin));
    for (const QString* name : {&first, &last, &name2}) {
        key.append('\1');
        appendStored(key, QStringView(*name));
    }
    return key;
}

ImportPeople::ImportPeople(DBObj& db, qint64 payer, SecondLine secondLine, const QString& step, qint64 lastRowOnFile)
    : ImportPeople(db, payer, secondLine == SecondLine::Compared ? Names::WithSecondLine : Names::WithoutSecondLine, step,
                   lastRowOnFile)
{
}

ImportPeople ImportPeople::ofTins(DBObj& db, qint64 payer, const QString& step, qint64 lastRowOnFile)
{
    return ImportPeople(db, payer, Names::TinAlone, step, lastRowOnFile);
}

ImportPeople::ImportPeople(DBObj& db, qint64 payer, Names names, const QString& step, qint64 lastRowOnFile)
    : m_names(names)
{
    try {
        SqlStatement people = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN, FNAME, LNAME, NAME2, MNAME, SUFFIX FROM PERSON WHERE "
                                             "COMPANYID = ?")
                                  + (lastRowOnFile >= 0 ? QStringLiteral(" AND rowid <= ?") : QString())
                                  + QStringLiteral(" ORDER BY PersID"));
        people.Bind(lastRowOnFile >= 0 ? QVariantList{payer, lastRowOnFile} : QVariantList{payer});
        QByteArray key;
        while (people.Step()) {
            sqlite3_stmt* row = people.handle();
            const qint64 persId = sqlite3_column_int64(row, 0);
            if (ImportTinAppliedFor(ImportColumnBytes(row, 1))) {
                const QString appliedFor = ImportAppliedForKey(ImportColumnText(row, 2), ImportColumnText(row, 5),
                                                               ImportColumnText(row, 3), ImportColumnText(row, 6),
                                                               ImportColumnText(row, 4));
                if (!m_appliedFor.contains(appliedFor))
                    m_appliedFor.insert(appliedFor, persId);
                continue;
            }
            key.resize(0);
            appendKey(key, ImportColumnBytes(row, 1), ImportColumnBytes(row, 2), ImportColumnBytes(row, 3), ImportColumnBytes(row, 4));
            if (!m_byKey.contains(key))
                m_byKey.insert(key, persId);
        }
    } catch (const DbError&) {
        throw ImportFailure(step);
    }
}

void ImportPeople::appendKey(QByteArray& key, QByteArrayView tin, QByteArrayView first, QByteArrayView last,
                             QByteArrayView name2) const
{
    if (m_names == Names::TinAlone)
        AppendImportPersonKey(key, tin, {}, {}, {});
    else
        AppendImportPersonKey(key, tin, first, last, m_names == Names::WithSecondLine ? name2 : QByteArrayView());
}

qint64 ImportPeople::of(QByteArrayView key) const
{
    return m_byKey.value(QByteArray::fromRawData(key.data(), key.size()), 0);
}
