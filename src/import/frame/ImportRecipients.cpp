#include "ImportRecipients.h"

#include "ImportForm.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipientsByTin.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "DBObj.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TextKind.h"
#include "UnitedStates.h"
#include "ZipKind.h"

#include <QByteArrayView>
#include <QHash>
#include <QPair>

#include <optional>

#include <sqlite3.h>

namespace {

QString cleanName(const QString& text)
{
    return StripSpecialChars(QuoteForSql(text)).trimmed();
}

// Whether the clean-up of the staged names and address lines could change a row, judged
// on the engine's bytes of the nine fields (names and address lines, suffix, state, ZIP)
// that `text(0)` to `text(8)` give: a null, a name or address line with a character other
// than letters, digits, inner blanks, points and commas, a state with anything but
// capitals, digits and blanks, a ZIP code of four characters or with anything but
// letters, digits and dashes. Any other row the rules leave as it is.
template <typename Text>
bool mayChange(Text text)
{
    auto only = [](QByteArrayView bytes, auto allowed) {
        for (char c : bytes) {
            if (!allowed(c))
                return false;
        }
        return true;
    };
    auto letterOrDigit = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    for (int field = 0; field < 7; ++field) {
        const std::optional<QByteArrayView> name = text(field);
        if (!name || !only(*name, [&](char c) { return letterOrDigit(c) || c == ' ' || c == '.' || c == ','; })
            || name->startsWith(' ') || name->endsWith(' '))
            return true;
    }
    const std::optional<QByteArrayView> state = text(7);
    if (!state || !only(*state, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '; }))
        return true;
    const std::optional<QByteArrayView> zip = text(8);
    return !zip || zip->size() == 4 || !only(*zip, [&](char c) { return letterOrDigit(c) || c == '-'; });
}

// The test on a row read as rowid and the nine fields.
bool rowMayChange(sqlite3_stmt* row)
{
    return mayChange([&](int field) -> std::optional<QByteArrayView> {
        if (sqlite3_column_type(row, field + 1) == SQLITE_NULL)
            return std::nullopt;
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(row, field + 1));
        return QByteArrayView(bytes, sqlite3_column_bytes(row, field + 1));
    });
}

// The same test inside the engine, as a function of the nine fields: the read then
// brings only the rows it may change.
void mayChangeFunction(sqlite3_context* context, int, sqlite3_value** fields)
{
    sqlite3_result_int(context, mayChange([&](int field) -> std::optional<QByteArrayView> {
                           if (sqlite3_value_type(fields[field]) == SQLITE_NULL)
                               return std::nullopt;
                           const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(fields[field]));
                           return QByteArrayView(bytes, sqlite3_value_bytes(fields[field]));
                       })
                                    ? 1
                                    : 0);
}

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

} // namespace

ImportedRecipients AppendImportRecipients(DBObj& db, ImportRun& run, const ImportForm& form)
{
    const qint64 payer = run.payer.key;
    const QString staging = form.stagingTable();
    const QString flag = Bracket(form.tableName);
    const StagedRecipientFields& f = form.staged;

    if (!run.append) {
        ImportExec(db, QStringLiteral("DELETE FROM ") + form.returnTable() + QStringLiteral(" WHERE COMPFEDID = ?"),
                   {payer}, QStringLiteral("Reset ") + form.tableName + QStringLiteral(" record"));
        ImportExec(db, QStringLiteral("UPDATE PERSON SET ") + flag + QStringLiteral(" = 0 WHERE COMPANYID = ?"), {payer},
                   QStringLiteral("Reset ") + form.tableName + QStringLiteral(" Switch"));
    }

    // The staged names and address lines as recipients keep them.
    {
        const QStringList fields{f.firstName, f.lastName, f.name2, f.address1, f.address2, f.city, f.suffix, f.state, f.zip};
        QStringList selected;
        for (const QString& field : fields)
            selected.append(ImportFieldSql(field));
        struct Change {
            QVariantList values;
        };
        QList<Change> changes;
        const bool filtered = sqlite3_create_function_v2(db.GetDBHandle(), "tallyform_import_may_change", 9, SQLITE_UTF8,
                                                         nullptr, mayChangeFunction, nullptr, nullptr, nullptr)
                              == SQLITE_OK;
        try {
            SqlStatement read = SqlStatement::Prepare(
                db.GetDBHandle(), QStringLiteral("SELECT rowid, ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                                      + staging + QStringLiteral(" WHERE COMPFEDID = ?")
                                      + (filtered ? QStringLiteral(" AND tallyform_import_may_change(")
                                                        + selected.join(QStringLiteral(", ")) + QLatin1Char(')')
                                                  : QString()));
            read.Bind({payer});
            while (read.Step()) {
                if (!rowMayChange(read.handle()))
                    continue;
                QVariantList values;
                bool changed = false;
                auto keep = [&](int column, const QString& after) {
                    if (fields[column - 1].isEmpty())
                        return;   // a field the sheet has not
                    changed = changed || ImportColumnText(read.handle(), column) != after
                              || sqlite3_column_type(read.handle(), column) == SQLITE_NULL;
                    values.append(after);
                };
                for (int column = 1; column <= 6; ++column) {
                    const QString text = ImportColumnText(read.handle(), column);
                    keep(column, form.stripsSpecialChars ? cleanName(text) : QuoteForSql(text).trimmed());
                }
                const QString suffix = ImportColumnText(read.handle(), 7);
                keep(7, form.stripsSpecialChars ? StripSpecialChars(suffix).trimmed() : suffix);
                keep(8, TextKind::upper(ImportColumnText(read.handle(), 8)));
                keep(9, ZipKind().stored(ImportColumnText(read.handle(), 9)));
                if (changed) {
                    values.append(read.Column(0));
                    changes.append({values});
                }
            }
        } catch (const DbError&) {
            throw ImportFailure(QStringLiteral("Update ") + staging);
        }
        QStringList assignments;
        for (const QString& field : fields) {
            if (!field.isEmpty())
                assignments.append(field + QStringLiteral(" = ?"));
        }
        const QString write = QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET ")
                              + assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?");
        ImportRows rewrite(db, write, QStringLiteral("Update ") + staging);
        for (const Change& change : changes)
            rewrite.run(change.values);
    }

    // One new recipient per distinct staged recipient, keyed one after another from
    // the payer's highest key in TIN order, with its name list, the address lines of
    // the first staged row of its TIN, its TIN kind, the form's flag and its country: one
    // staged without a country (or coded "US") in the United States, as the start-up
    // would store it; another code with an empty name, which the country step fills in.
    ImportedRecipients imported;
    // A payer without recipients yet: the passes that bring recipients on file up to date
    // find nothing to change, and no two new recipients of different TINs repeat.
    const bool firstRecipients =
        ImportScalar(db, QStringLiteral("SELECT EXISTS (SELECT 1 FROM PERSON WHERE COMPANYID = ?)"), {payer},
                     QStringLiteral("Save to PERSON table"))
            .toLongLong()
        == 0;
    bool tinsDistinct = true;   // no two new recipients of one TIN
    imported.lastRowBefore =
        ImportScalar(db, QStringLiteral("SELECT ifnull(MAX(rowid), 0) FROM PERSON"), {}, QStringLiteral("Save to PERSON table"))
            .toLongLong();
    QStringList copied;
    QList<bool> quotedForRecipient;
    for (const QString& field : {f.firstName, f.middleName, f.lastName, f.suffix, f.name2, f.tin, f.city, f.state, f.zip,
                                 f.province, f.postalCode, f.countryCode, f.phone}) {
        copied.append(ImportFieldSql(field));
        quotedForRecipient.append(!field.isEmpty() && ImportQuotesForRecipient(form, field));
    }
    const int countryCodeAt = int(copied.size()) - 2;
    run.show(QStringLiteral(" Create ID..."));
    ImportIndexesAfterRows people(db, QStringLiteral("PERSON"), QStringLiteral("Save to PERSON table"));
    // A recipient that is its TIN alone is written by one statement; the others row by row.
    if (form.recipientByTin)
        InsertImportRecipientsByTin(db, run, form);
    else try {
        const QStringList columns = QStringList{QStringLiteral("PersID")} + ImportNewRecipientColumns(form);
        const QString insert = QStringLiteral("INSERT INTO PERSON (") + columns.join(QStringLiteral(", "))
                               + QStringLiteral(") VALUES (")
                               + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        ImportRows added(db, insert, QStringLiteral("Save to PERSON table"));
        // A form whose recipients take the address of a row with their names keys the
        // lines by TIN and names, the others by TIN. A key holds the engine's bytes with
        // the letters folded as it compares them, so that the rows it takes for one
        // recipient find one address.
        QByteArray key;
        auto addressKey = [&](sqlite3_stmt* row, int tin, int first, int last, int name2) -> const QByteArray& {
            key.resize(0);
            if (form.addressByNames)
                AppendImportFoldedColumns(key, row, {tin, first, last, name2});
            else
                AppendImportFoldedColumns(key, row, {tin});
            return key;
        };
        qint64 next = NextImportPersID(db, payer).toLongLong();
        // The staged rows in TIN order, those of one TIN in the order they were staged.
        // Each distinct set of the copied fields (alike as the engine compares them) is
        // one recipient, written from its first row as it is read, with the address lines
        // of the first row of its key: all the rows of a key share its TIN, and so come
        // together.
        const int fields = int(copied.size());
        const int tinAt = 5;   // the TIN's place among the copied fields
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ")
                                                                         + copied.join(QStringLiteral(", ")) + QStringLiteral(", ")
                                                                         + f.address1 + QStringLiteral(", ") + f.address2
                                                                         + QStringLiteral(" FROM ") + staging
                                                                         + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY ")
                                                                         + f.tin + QStringLiteral(", rowid"));
        QList<bool> folded;
        for (int i = 0; i < fields; ++i) {
            const std::optional<bool> withoutCase = comparedWithoutCase(db.GetDBHandle(), read.handle(), i);
            // The rows of a TIN come together only where the TIN is compared as its key is.
            if (!withoutCase || (i == tinAt && !*withoutCase))
                throw ImportFailure(QStringLiteral("Save to PERSON table"));
            folded.append(*withoutCase);
        }
        // A null TIN and an empty one share their key, though the engine reads their rows
        // apart: the lines of those keys are read first.
        QHash<QByteArray, QPair<QString, QString>> emptyTinLines;
        SqlStatement empty = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ") + copied.join(QStringLiteral(", "))
                                                                          + QStringLiteral(", ") + f.address1 + QStringLiteral(", ")
                                                                          + f.address2 + QStringLiteral(" FROM ") + staging
                                                                          + QStringLiteral(" WHERE COMPFEDID = ? AND (") + f.tin
                                                                          + QStringLiteral(" IS NULL OR ") + f.tin
                                                                          + QStringLiteral(" = '') ORDER BY rowid"));
        empty.Bind({payer});
        while (empty.Step()) {
            const QByteArray& rowKey = addressKey(empty.handle(), tinAt, 0, 2, 4);
            if (!emptyTinLines.contains(rowKey))
                emptyTinLines.insert(rowKey, {ImportColumnText(empty.handle(), fields), ImportColumnText(empty.handle(), fields + 1)});
        }
        read.Bind({payer});
        // Each recipient is written as it is read: the staged fields it copies are bound
        // straight from the read.
        std::optional<ImportOwnChecks> ownChecks;
        if (added.checkAs(QStringLiteral("PERSON"), columns))
            ownChecks.emplace(db);
        QByteArray group;          // the TIN of the rows read, as the engine compares it (never empty)
        QByteArray rowGroup;
        QByteArray fieldsKey;
        KeysMet recipients;        // of the TIN: the copied fields of each recipient
        KeysMet lineKeys;          // of the TIN: each key, with its lines
        QList<QPair<QString, QString>> lines;
        KeysMet tins;              // of the TIN: the texts of the recipients' TINs
        bool emptyTinWritten = false;
        while (read.Step()) {
            sqlite3_stmt* row = read.handle();
            rowGroup.resize(0);
            appendDistinctValue(rowGroup, row, tinAt, true);
            if (rowGroup != group) {
                std::swap(group, rowGroup);
                recipients.clear();
                lineKeys.clear();
                lines.clear();
                tins.clear();
            }
            const QByteArray& rowKey = addressKey(row, tinAt, 0, 2, 4);
            qsizetype line = lineKeys.indexOf(rowKey);
            if (line < 0) {   // the lines are read only for the first row of a key
                line = lineKeys.add(rowKey);
                const bool emptyTin = sqlite3_column_bytes(row, tinAt) == 0;
                lines.append(emptyTin ? emptyTinLines.value(rowKey)
                                      : QPair<QString, QString>{ImportColumnText(row, fields), ImportColumnText(row, fields + 1)});
            }
            fieldsKey.resize(0);
            for (int i = 0; i < fields; ++i) {
                if (i != tinAt)   // alike on every row of the group
                    appendDistinctValue(fieldsKey, row, i, folded.at(i));
            }
            if (recipients.indexOf(fieldsKey) >= 0)
                continue;
            recipients.add(fieldsKey);

            const qint64 persId = next++;
            // The first, middle and last names, the second name and the TIN.
            const QString first = ImportColumnText(row, 0);
            const QString middle = ImportColumnText(row, 1);
            const QString last = ImportColumnText(row, 2);
            const QString name2 = ImportColumnText(row, 4);
            const QString tin = ImportColumnText(row, tinAt);
            const QPair<QString, QString>& address = lines.at(line);
            // Two TINs of different rows of the group read alike, and of different groups
            // only when both are empty (a null and an empty text).
            const QByteArrayView tinText(reinterpret_cast<const char*>(sqlite3_column_text(row, tinAt)),
                                         sqlite3_column_bytes(row, tinAt));
            if (tins.indexOf(tinText) >= 0 || (tin.isEmpty() && emptyTinWritten))
                tinsDistinct = false;
            else
                tins.add(tinText);
            emptyTinWritten = emptyTinWritten || tin.isEmpty();
            const bool unitedStates = IsUnitedStatesCode(ImportColumnText(row, countryCodeAt), QString());
            const QVariantList more{QString(QLatin1String("")), payer, run.payer.tin, address.first.trimmed(), address.second,
                                    QuoteForSql(ImportNameList(tin, first, middle, last, name2, form.nameListStyle)),
                                    ImportEinKind(tin) ? 0 : -1, -1,
                                    unitedStates ? UnitedStatesName() : QString(QLatin1String(""))};
            auto text = [&](int i) {
                return unitedStates && i == countryCodeAt ? UnitedStatesCode() : ImportColumnText(row, i);
            };
            bool bound = added.parameters() == 1 + fields + more.size() && added.bindValue(0, persId);
            for (int i = 0; bound && i < fields; ++i) {
                const bool quoted = form.quoteAppendedTexts || quotedForRecipient.at(i);
                if (quoted || (unitedStates && i == countryCodeAt))
                    bound = added.bindText(1 + i, quoted ? QuoteForSql(text(i)) : text(i));
                else
                    bound = added.bindColumn(1 + i, row, i) || added.bindText(1 + i, text(i));
            }
            for (int i = 0; bound && i < more.size(); ++i)
                bound = added.bindValue(1 + fields + i, more[i]);
            added.step(bound, [&] {
                QVariantList values{persId};
                for (int i = 0; i < fields; ++i)
                    values.append(text(i));
                return values + more;
            });
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Save to PERSON table"));
    }
    people.restore();

    // The payer's recipients on file whose TIN is staged take the staged address lines
    // (those of the first staged row of the TIN), and those of an EIN the TIN kind.
    const QString names = form.addressByNames ? QString(QStringLiteral(" AND s.") + f.firstName + QStringLiteral(" = PERSON.FNAME AND s.")
                                                    + f.lastName + QStringLiteral(" = PERSON.LNAME AND s.") + f.name2
                                                    + QStringLiteral(" = PERSON.NAME2"))
                                              : QString();
    const QString firstRow = QStringLiteral(" FROM ") + staging + QStringLiteral(" WHERE rowid = (SELECT MIN(s.rowid) FROM ")
                             + staging + QStringLiteral(" s WHERE s.") + f.tin
                             + QStringLiteral(" = PERSON.SSN AND +s.COMPFEDID = PERSON.COMPANYID") + names + QStringLiteral("))");
    const QString staged = form.addressByNames ? QString(QStringLiteral(" AND EXISTS (SELECT 1 FROM ") + staging + QStringLiteral(" s WHERE s.")
                                                     + f.tin + QStringLiteral(" = PERSON.SSN AND s.COMPFEDID = ?") + names
                                                     + QLatin1Char(')'))
                                               : QString(QStringLiteral(" AND SSN IN (SELECT ") + f.tin + QStringLiteral(" FROM ") + staging
                                                     + QStringLiteral(" WHERE COMPFEDID = ?)"));
    // New recipients were written with their first address line trimmed.
    if (!firstRecipients) {
        ImportExec(db,
                   QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim((SELECT ") + f.address1 + firstRow
                       + QStringLiteral("), ADDRESS2 = (SELECT ") + f.address2 + firstRow
                       + QStringLiteral(" WHERE COMPANYID = ? AND rowid <= ?") + staged,
                   {payer, imported.lastRowBefore, payer}, QStringLiteral("Update Address field in PERSON table"));
        ImportExec(db,
                   QStringLiteral("UPDATE PERSON SET ADDRESS1 = trim(ADDRESS1) WHERE COMPANYID = ? AND ADDRESS1 <> trim(ADDRESS1)"),
                   {payer}, QStringLiteral("Update Address field in PERSON table"));
    }
    if (form.trimsAddress2OnFile)
        ImportExec(db, QStringLiteral("UPDATE PERSON SET ADDRESS2 = trim(ADDRESS2) WHERE COMPANYID = ? AND ADDRESS2 <> trim(ADDRESS2)"),
                   {payer}, QStringLiteral("Update Address field in PERSON table"));
    // New recipients were written with their TIN kind.
    SetImportTinKindsOnFile(db, payer);

    // New recipients were written with their name lists.
    if (!firstRecipients) {
        if (form.renamesRecipientsOnFile)
            RenameImportRecipientsOnFile(db, run, form, imported.lastRowBefore);
        BuildImportNameLists(db, payer, form.nameListStyle);
    }
    // A recipient that is its TIN alone is new only under a TIN the payer had none of:
    // none repeats, and the list of repeats is merely emptied; so too when the payer had
    // no recipients and each new one has a TIN of its own.
    if (form.recipientByTin || (firstRecipients && tinsDistinct))
        ImportExec(db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    else
        RemoveRepeatedImportRecipients(db, payer, imported.lastRowBefore, form.repeatRule);
    return imported;
}

void RemoveRepeatedImportRecipients(DBObj& db, qint64 payer, qint64 lastRowBefore, ImportRepeatRule rule)
{
    ImportExec(db, QStringLiteral("DELETE FROM PayeeCntErr"), {}, QStringLiteral("Clear off PayeeCntErr table"));
    struct Repeat {
        qint64 rowId;
        QString tin;
        qint64 persId;
    };
    QList<Repeat> repeats;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, SSN, PersID, NAMELIST FROM PERSON WHERE "
                                                                 "COMPANYID = ? ORDER BY SSN, NAMELIST, PersID"));
        read.Bind({payer});
        bool first = true;
        QString tin;
        QString list;
        while (read.Step()) {
            const QString rowTin = ImportColumnText(read.handle(), 1);
            const QString rowList = ImportColumnText(read.handle(), 3);
            const bool repeat = !first && rowTin == tin && rowList == list;
            const bool reference =
                first || (rule == ImportRepeatRule::FirstOfTin ? rowTin != tin && rowList != list : !repeat);
            if (reference) {
                tin = rowTin;
                list = rowList;
                first = false;
            } else if (repeat && sqlite3_column_int64(read.handle(), 0) > lastRowBefore) {
                repeats.append({sqlite3_column_int64(read.handle(), 0), rowTin, sqlite3_column_int64(read.handle(), 2)});
            }
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("Record Duplicate SSN"));
    }
    ImportRows record(db, QStringLiteral("INSERT INTO PayeeCntErr (Comp_ID, EE_SSN, CompName) VALUES (?, ?, ?)"),
                      QStringLiteral("Record Duplicate SSN"));
    ImportRows remove(db, QStringLiteral("DELETE FROM PERSON WHERE rowid = ?"), QStringLiteral("Delete extra SSN in PERSON table"));
    for (const Repeat& repeat : repeats) {
        record.run({QString::number(payer), repeat.tin, QString::number(repeat.persId)});
        remove.run({repeat.rowId});
    }
}

void BuildImportNameLists(DBObj& db, qint64 payer, ImportNameListStyle style)
{
    ImportExec(db, QStringLiteral("UPDATE PERSON SET NAMELIST = '' WHERE NAMELIST IS NULL AND COMPANYID = ?"), {payer},
               QStringLiteral("Reset NameList OF PERSON"));
    QList<QVariantList> lists;
    try {
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(),
                                                  QStringLiteral("SELECT rowid, SSN, FNAME, MNAME, LNAME, NAME2 FROM PERSON "
                                                                 "WHERE COMPANYID = ? AND NAMELIST = ''"));
        read.Bind({payer});
        while (read.Step()) {
            const QString list = QuoteForSql(
                ImportNameList(ImportColumnText(read.handle(), 1), ImportColumnText(read.handle(), 2),
                               ImportColumnText(read.handle(), 3), ImportColumnText(read.handle(), 4),
                               ImportColumnText(read.handle(), 5), style));
            if (!list.isEmpty())
                lists.append({list, read.Column(0)});
        }
    } catch (const DbError&) {
        throw ImportFailure(QStringLiteral("UPDATE NameList OF PERSON"));
    }
    ImportRows write(db, QStringLiteral("UPDATE PERSON SET NAMELIST = ? WHERE rowid = ?"), QStringLiteral("UPDATE NameList OF PERSON"));
    for (const QVariantList& values : lists)
        write.run(values);
}
