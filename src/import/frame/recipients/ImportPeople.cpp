/*
 * Finds the payer's recipient for a person by one lookup in a hash of byte keys. The constructor
 * reads the recipients on file once, in key order, and files each by TIN and names; those of the
 * TIN applied for go into a hash of their own, by ImportAppliedForKey. The texts of a key are
 * normalised by appendStored, whose two overloads must yield the same bytes for the same text, or
 * a person keyed from a QString would miss the one keyed from a column.
 */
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

// One text of the key in the form stored names are compared in: an ASCII text byte by
// byte (what QString::trimmed() and toUpper() do to it), any other through QString.
void appendStored(QByteArray& key, QByteArrayView utf8)
{
    bool ascii = true;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and pass
    // as ASCII.
    for (char c : utf8)
        ascii = ascii && c != 0 && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) {
        key.append(QuoteForSql(QString::fromUtf8(utf8.data(), utf8.size())).trimmed().toUpper().toUtf8());
        return;
    }
    qsizetype from = 0;
    qsizetype to = utf8.size();
    while (from < to && asciiSpace(utf8[from]))
        ++from;
    while (to > from && asciiSpace(utf8[to - 1]))
        --to;
    // Only the bytes appended from here on are folded; the parts of the key before them stay as
    // they are. "  o'neil " adds O"NEIL.
    const qsizetype start = key.size();
    key.append(utf8.sliced(from, to - from));
    for (auto c = key.begin() + start; c != key.end(); ++c) {
        if (*c == '\'')
            *c = '"';
        else if (*c >= 'a' && *c <= 'z')
            *c = char(*c - ('a' - 'A'));
    }
}

// The same from a QString: an ASCII text character by character, as its UTF-8 bytes are.
void appendStored(QByteArray& key, QStringView text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() != 0 && c.unicode() < 0x80;
    if (!ascii) {
        key.append(QuoteForSql(text.toString()).trimmed().toUpper().toUtf8());
        return;
    }
    // Narrowing to char loses nothing here, as every character left is below 0x80.
    const auto space = [](QChar c) { return asciiSpace(char(c.unicode())); };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && space(text[from]))
        ++from;
    while (to > from && space(text[to - 1]))
        --to;
    for (QChar c : text.sliced(from, to - from)) {
        const char byte = char(c.unicode());
        key.append(byte == '\'' ? '"' : byte >= 'a' && byte <= 'z' ? char(byte - ('a' - 'A')) : byte);
    }
}

QByteArrayView columnBytes(sqlite3_stmt* row, int column)
{
    // The text is asked for before its size, since that call may convert the value and the size
    // must be that of the UTF-8 form. The view points into SQLite's memory and ends with the next
    // step. A null reads as an empty view, so null and empty names give one key.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(row, column)) : QByteArrayView();
}

} // namespace

void AppendImportPersonKey(QByteArray& key, QByteArrayView tin, QByteArrayView first, QByteArrayView last,
                           QByteArrayView name2)
{
    appendStored(key, tin);
    // The separator keeps neighbouring names apart: "AB" with "C" and "A" with "BC" would
    // otherwise run into the same bytes. It is written for an empty name too, so a key has three
    // of them.
    for (QByteArrayView name : {first, last, name2}) {
        key.append('\1');
        appendStored(key, name);
    }
}

QByteArray ImportPersonKey(const QString& tin, const QString& first, const QString& last, const QString& name2)
{
    QByteArray key;
    // Room for the four texts and three separators; a text that grows in UTF-8 just makes the
    // array grow.
    key.reserve(tin.size() + first.size() + last.size() + name2.size() + 3);
    appendStored(key, tin);
    for (const QString* name : {&first, &last, &name2}) {
        key.append('\1');
        appendStored(key, *name);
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

// Both public ways in end here, differing only in which names the key holds. A negative
// `lastRowOnFile` sets no limit; otherwise rows PERSON gained after that rowid are left out.
ImportPeople::ImportPeople(DBObj& db, qint64 payer, Names names, const QString& step, qint64 lastRowOnFile)
    : m_names(names)
{
    try {
        SqlStatement people = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN, FNAME, LNAME, NAME2, MNAME, SUFFIX FROM PERSON WHERE "
                                             "COMPANYID = ?")
                                  + (lastRowOnFile >= 0 ? QStringLiteral(" AND rowid <= ?") : QString())
                                  + QStringLiteral(" ORDER BY PersID"));
        // The values bound must follow the same test as the SQL above, which has a second
        // placeholder only when there is a limit.
        people.Bind(lastRowOnFile >= 0 ? QVariantList{payer, lastRowOnFile} : QVariantList{payer});
        QByteArray key;
        while (people.Step()) {
            sqlite3_stmt* row = people.handle();
            const qint64 persId = sqlite3_column_int64(row, 0);
            // This comes before the choice of names, so even where people are known by TIN alone,
            // those of the TIN applied for stay apart by their names.
            if (ImportTinAppliedFor(columnBytes(row, 1))) {
                const QString appliedFor = ImportAppliedForKey(ImportColumnText(row, 2), ImportColumnText(row, 5),
                                                               ImportColumnText(row, 3), ImportColumnText(row, 6),
                                                               ImportColumnText(row, 4));
                // Rows come by ascending PersID, so keeping the first of a key keeps its lowest
                // recipient.
                if (!m_appliedFor.contains(appliedFor))
                    m_appliedFor.insert(appliedFor, persId);
                continue;
            }
            key.resize(0);
            appendKey(key, columnBytes(row, 1), columnBytes(row, 2), columnBytes(row, 3), columnBytes(row, 4));
            if (!m_byKey.contains(key))
                m_byKey.insert(key, persId);
        }
    } catch (const DbError&) {
        throw ImportFailure(step);
    }
}

// A name left out goes in as empty, so recipients that differ only in it share a key. A key given
// to the lookup has to be built with the same names left out, or it finds nobody.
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
    // The key is wrapped without a copy, which is enough because the lookup does not keep it. 0
    // means the payer has no such person.
    return m_byKey.value(QByteArray::fromRawData(key.data(), key.size()), 0);
}
