#include "ImportReturns.h"

#include "ImportCaptions.h"
#include "ImportCountries.h"
#include "ImportForm.h"
#include "ImportPlaceholders.h"
#include "ImportRecipientFacts.h"
#include "ImportRecipients.h"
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
    case ReturnColumn::Source::PayerTin: return run.payer.tin;
    case ReturnColumn::Source::PayerName1: return prepared(run.payer.name1);
    case ReturnColumn::Source::PayerName2: return prepared(run.payer.name2);
    case ReturnColumn::Source::PayerAddress1: return prepared(run.payer.address1);
    case ReturnColumn::Source::PayerAddress2: return prepared(run.payer.address2);
    case ReturnColumn::Source::PayerCityLine: return prepared(run.payer.cityLine);
    case ReturnColumn::Source::PayerPhone: return FormatPhone(run.payer.phone);
    case ReturnColumn::Source::PayerCityStateZip:
        return prepared(run.payer.city) + QStringLiteral(", ") + run.payer.state + QLatin1Char(' ') + run.payer.zip;
    default: return QString();
    }
}

} // namespace

QString ImportRecipientCityLine(const QString& city, const QString& state, const QString& zip,
                                const QString& province, const QString& postalCode, const QString& countryName)
{
    QString line;
    if (!city.isEmpty() && !state.isEmpty())
        line = city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
    else if (!province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + province + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    else if (province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    return line.trimmed();
}

QString NextImportClientID(DBObj& db, const ImportForm& form, qint64 payerKey, const QString& persIdText)
{
    // A look-up that fails gives no number: one from 1 would repeat the recipient's.
    QVariant highest;
    if (form.recipientByTin) {
        highest = ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                                       + QStringLiteral(" WHERE ") + form.recipient.tin + QStringLiteral(" = ? AND COMPFEDID = ?"),
                               {persIdText, payerKey}, QStringLiteral("Next ID_CLIENT"));
    } else {
        bool whole = false;
        const qint64 persId = persIdText.trimmed().toLongLong(&whole);
        if (!whole)
            return QStringLiteral("1");
        highest = ImportScalar(db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                                       + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?"),
                               {persId, payerKey}, QStringLiteral("Next ID_CLIENT"));
    }
    return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
}

void AppendImportReturns(DBObj& db, ImportRun& run, const ImportForm& form, const ImportedRecipients&)
{
    const qint64 payer = run.payer.key;
    const QString table = form.returnTable();
    const QString staging = form.stagingTable();
    const StagedRecipientFields& f = form.staged;
    const ReturnRecipientColumns& r = form.recipient;
    // The statements are named after the return table (1099MSA for the 1099-SA).
    const QString recording = QStringLiteral("Recording ") + form.tableName + QStringLiteral(" record");
    const QString linking = QStringLiteral("Update PERSID field in ") + form.tableName + QStringLiteral(" table");

    // The payer's older returns take the key of the recipient their names find; one
    // that finds none keeps its key.
    QString match = QStringLiteral(" FROM PERSON p WHERE +p.COMPANYID = ") + table + QStringLiteral(".COMPFEDID AND p.SSN = ")
                    + table + QLatin1Char('.') + r.tin;
    if (!form.recipientByTin)
        match += QStringLiteral(" AND p.FNAME = ") + table + QLatin1Char('.') + r.firstName + QStringLiteral(" AND p.LNAME = ")
                 + table + QLatin1Char('.') + r.lastName + QStringLiteral(" AND p.NAME2 = ") + table + QLatin1Char('.')
                 + r.name2;
    ImportExec(db,
               QStringLiteral("UPDATE ") + table + QStringLiteral(" SET PERSID = (SELECT MIN(p.PersID)") + match
                   + QStringLiteral(") WHERE COMPFEDID = ? AND EXISTS (SELECT 1") + match
                   + QStringLiteral(")"),
               {payer}, linking);

    // Where each new return goes: the recipient its names find (the lowest key), else
    // the recipient of its TIN and of the name list its names give.
    // By names: the TIN and the names' bytes, with the letters folded as the engine
    // compares them.
    QHash<QByteArray, qint64> byNames;
    QHash<QString, qint64> byTin;
    QHash<qint64, qint64> lastNumber;
    QHash<QString, ImportCountry> countries;
    try {
        SqlStatement people = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN, FNAME, LNAME, NAME2 FROM PERSON "
                                             "WHERE COMPANYID = ? ORDER BY PersID DESC"));
        people.Bind({payer});
        while (people.Step()) {
            const qint64 persId = people.Column(0).toLongLong();
            // A form whose recipient is its TIN alone looks up by TIN only, the others by
            // their names.
            if (form.recipientByTin) {
                byTin.insert(ImportColumnText(people.handle(), 1), persId);
            } else {
                QByteArray key;
                AppendImportFoldedColumns(key, people.handle(), {1, 2, 3, 4});
                byNames.insert(key, persId);
            }
        }
        SqlStatement numbers = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT PERSID, MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + table
                                  + QStringLiteral(" WHERE COMPFEDID = ? GROUP BY PERSID"));
        numbers.Bind({payer});
        while (numbers.Step())
            lastNumber.insert(numbers.Column(0).toLongLong(), numbers.Column(1).toLongLong());
        countries = ImportCountriesByCode(db);
    } catch (const DbError&) {
        throw ImportFailure(linking);
    }

    // The recipients by TIN and name list, for a row whose names find none: read only
    // when one does not.
    std::optional<QHash<QString, qint64>> byNameList;
    auto nameLists = [&]() -> const QHash<QString, qint64>& {
        if (byNameList)
            return *byNameList;
        byNameList.emplace();
        SqlStatement people = SqlStatement::Prepare(
            db.GetDBHandle(),
            QStringLiteral("SELECT PersID, SSN, NAMELIST FROM PERSON WHERE COMPANYID = ? ORDER BY PersID DESC"));
        people.Bind({payer});
        while (people.Step())
            byNameList->insert(ImportColumnText(people.handle(), 1).toLower() + QChar(1)
                                   + ImportColumnText(people.handle(), 2),
                               people.Column(0).toLongLong());
        return *byNameList;
    };

    // One finished return per staged row, in the order the rows were staged.
    run.show(QStringLiteral(" Finalizing tax file..."));
    QStringList columns;
    QStringList stagedFields{f.tin,   f.firstName,   f.middleName, f.lastName, f.name2, f.address1, f.address2,
                             f.city,  f.state,       f.zip,        f.province, f.postalCode, f.countryCode};
    for (const ReturnColumn& column : form.returnColumns) {
        columns.append(column.column);
        if (column.source != ReturnColumn::Source::Fixed && !column.field.isEmpty() && !stagedFields.contains(column.field))
            stagedFields.append(column.field);
    }
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT");
    QVariantList status;
    for (const auto& [column, value] : form.returnStatus) {
        columns << column;
        status << value;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                           + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Each return column's staged field (its place in the read) or payer value, found once.
    QHash<QString, int> at;
    for (qsizetype i = 0; i < stagedFields.size(); ++i)
        at.insert(stagedFields[i], int(i));
    QList<int> fieldAt;
    QStringList standIns;   // the stand-in a return column's staged field may hold, which it stores as no value
    QVariantList payerValues;
    for (const ReturnColumn& column : form.returnColumns) {
        fieldAt.append(at.value(column.field));
        standIns.append(QString());
        for (const ImportPlaceholder& placeholder : form.placeholders) {
            if (placeholder.returnColumn == column.column)
                standIns.last() = placeholder.text;
        }
        if (column.source == ReturnColumn::Source::PayerKey)
            payerValues.append(payer);
        else if (column.source == ReturnColumn::Source::PayerPhone && form.blankPayerPhoneStays
                 && run.payer.phone.trimmed().isEmpty())
            payerValues.append(QString(QLatin1String("")));
        else
            payerValues.append(payerValue(run, column.source));
    }
    const int tinAt = at.value(f.tin);
    const int firstAt = at.value(f.firstName);
    const int middleAt = at.value(f.middleName);
    const int lastAt = at.value(f.lastName);
    const int name2At = at.value(f.name2);
    const int address1At = at.value(f.address1);
    const int address2At = at.value(f.address2);
    const int cityAt = at.value(f.city);
    const int stateAt = at.value(f.state);
    const int zipAt = at.value(f.zip);
    const int provinceAt = at.value(f.province);
    const int postalAt = at.value(f.postalCode);
    const int countryAt = at.value(f.countryCode);
    // The exclusive check boxes: of each pair the first ticked wins.
    QList<QPair<int, int>> pairsAt;
    for (const auto& pair : form.exclusivePairs)
        pairsAt.append({at.value(pair.first), at.value(pair.second)});
    // A return column that takes its staged field as it stands is bound straight from
    // the read, without a round trip through a QString. So is, on a row whose fields it
    // takes are ASCII, a recipient name, its address and its city line: worked out byte
    // by byte as the texts would give them. Any other value comes from its fields' texts.
    using S = ReturnColumn::Source;
    QList<bool> copied;
    QList<bool> byBytes;
    // The staged texts a form writes with their apostrophes as double quotes, besides
    // the names and address lines.
    QList<bool> quotedAtAppend;
    // The texts the form's screen stores as lines that end in one blank.
    QList<bool> trailingBlank;
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        bool paired = false;
        for (const auto& [firstBox, secondBox] : pairsAt)
            paired = paired || fieldAt[c] == firstBox || fieldAt[c] == secondBox;
        const S source = form.returnColumns[c].source;
        trailingBlank.append(!form.returnColumns[c].field.isEmpty() && source != S::Fixed
                             && ImportColumnKeepsOneTrailingBlank(form, form.returnColumns[c].column));
        const bool asStaged = standIns[c].isEmpty() && !paired && !trailingBlank.last();
        const bool quoted = ImportQuotesAtAppend(form, form.returnColumns[c]);
        quotedAtAppend.append(quoted);
        copied.append(source == S::Staged && asStaged && !quoted);
        byBytes.append(asStaged
                       && (source == S::StagedQuoted || source == S::StagedQuotedAsIs || source == S::StagedTrimmed
                           || source == S::StagedUpper
                           || source == S::StagedNoApostrophes || source == S::RecipientAddress
                           || source == S::RecipientCityLine || (source == S::Staged && quoted)));
    }
    // The payer's values, the fixed texts and the status columns are the same on every
    // row: bound with the first row, they stay bound for the others.
    QList<bool> constant;
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        switch (form.returnColumns[c].source) {
        case S::PayerKey: case S::PayerTin: case S::PayerName1: case S::PayerName2: case S::PayerAddress1:
        case S::PayerAddress2: case S::PayerCityLine: case S::PayerPhone: case S::PayerCityStateZip: case S::Fixed:
            constant.append(standIns[c].isEmpty());
            break;
        default: constant.append(false); break;
        }
    }
    constant << false << false;   // the recipient's key and the return's number
    for (qsizetype i = 0; i < status.size(); ++i)
        constant << true;
    qint64 count = 0;
    ImportRowCaptions counted(run, form.recordCountCaption);
    ImportIndexesAfterRows indexes(db, form.tableName, recording);
    ImportRows recorded(db, insert, recording);
    std::optional<ImportOwnChecks> ownChecks;
    if (recorded.checkAs(table, columns))
        ownChecks.emplace(db);
    try {
        QStringList selected;
        for (const QString& field : stagedFields)
            selected.append(ImportFieldSql(field));
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ")
                                                                         + selected.join(QStringLiteral(", "))
                                                                         + QStringLiteral(" FROM ") + staging
                                                                         + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"));
        read.Bind({payer});
        const int returnColumns = int(form.returnColumns.size());
        QList<std::optional<QPair<QString, QVariant>>> lastDates(returnColumns);

        // The row's fields as texts, each read when first asked for.
        QStringList cells(stagedFields.size());
        QList<qint64> readOn(stagedFields.size(), 0);   // the row a cell was read on
        qint64 row = 0;
        auto text = [&](int i) -> const QString& {
            if (readOn[i] != row) {
                cells[i] = ImportColumnText(read.handle(), i);
                readOn[i] = row;
            }
            return cells[i];
        };
        auto quoted = [&](int i) { return QuoteForSql(text(i)).trimmed(); };
        std::optional<QString> address;
        std::optional<QString> cityLine;
        auto addressText = [&]() -> const QString& {
            if (!address)
                address = QString(quoted(address1At) + QLatin1Char(' ') + quoted(address2At)).trimmed();
            return *address;
        };
        auto cityLineText = [&]() -> const QString& {
            if (cityLine)
                return *cityLine;
            const QString& code = text(countryAt);
            const bool withoutProvince = text(provinceAt).isEmpty() && !text(postalAt).isEmpty()
                                         && (text(cityAt).isEmpty() || text(stateAt).isEmpty());
            cityLine = withoutProvince && !form.cityLineWithoutProvince
                           ? QString(QLatin1String(""))
                           : ImportRecipientCityLine(quoted(cityAt), TextKind::upper(text(stateAt)), text(zipAt), text(provinceAt),
                                                     text(postalAt), code.isEmpty() ? QString() : countries.value(code.toUpper()).name);
            // A form that writes every text with its apostrophes as double quotes writes
            // its state, ZIP and postal code so too.
            if (form.quoteAppendedTexts)
                cityLine = QuoteForSql(*cityLine);
            return *cityLine;
        };
        auto storedValue = [&](int c) -> QVariant {
            const int field = fieldAt.at(c);
            if (!standIns.at(c).isEmpty() && text(field) == standIns.at(c))
                return QVariant();
            switch (form.returnColumns[c].source) {
            case S::Staged: return quotedAtAppend.at(c) ? QuoteForSql(text(field)) : text(field);
            case S::StagedQuoted: return quoted(field);
            case S::StagedQuotedAsIs: return QuoteForSql(text(field));
            case S::StagedTrimmed: return quotedAtAppend.at(c) ? quoted(field) : text(field).trimmed();
            case S::StagedUpper: return quotedAtAppend.at(c) ? QuoteForSql(TextKind::upper(text(field))) : TextKind::upper(text(field));
            case S::StagedNoApostrophes: return QString(text(field)).remove(QLatin1Char('\''));
            case S::RecipientAddress: return addressText();
            case S::RecipientCityLine: return cityLineText();
            case S::Fixed: return form.returnColumns[c].field;
            case S::StagedDate:
                // Rows repeat their dates: the column's last reading is used again.
                if (!lastDates[c] || lastDates[c]->first != text(field))
                    lastDates[c] = {text(field), DateKind::columnDate(text(field))};
                return lastDates[c]->second;
            case S::StagedLookup:
                return form.returnLookups.value(form.returnColumns[c].column)
                    .value(text(field).trimmed().toUpper(), QString(QLatin1String("")));
            default: return payerValues[c];
            }
        };
        auto valueOf = [&](int c) -> QVariant {
            const QVariant value = storedValue(c);
            return trailingBlank.at(c) && !value.isNull() ? QVariant(TextKind::withOneTrailingBlank(value.toString())) : value;
        };

        // The same values from the read's bytes, into `composed`: false when a field
        // they take is not ASCII text (or a null), which the texts then give.
        QList<StagedBytes> bytes(stagedFields.size());
        QByteArray composed;
        auto bytesOf = [&](int c) -> bool {
            composed.resize(0);
            const S source = form.returnColumns[c].source;
            const StagedBytes& staged = bytes.at(fieldAt.at(c));   // of a column made from its own field
            switch (source) {
            case S::Staged:   // a staged text with its apostrophes as double quotes
            case S::StagedQuotedAsIs:
                if (staged.ascii) {
                    composed.append(staged.bytes);
                    std::replace(composed.begin(), composed.end(), '\'', '"');
                }
                return staged.ascii;
            case S::StagedQuoted:
            case S::StagedTrimmed:
                if (staged.ascii)
                    appendTrimmed(composed, staged.bytes, source == S::StagedQuoted || quotedAtAppend.at(c));
                return staged.ascii;
            case S::StagedUpper:
                if (staged.ascii) {
                    appendUpper(composed, staged.bytes);
                    if (quotedAtAppend.at(c))
                        std::replace(composed.begin(), composed.end(), '\'', '"');
                }
                return staged.ascii;
            case S::StagedNoApostrophes:
                if (staged.ascii)
                    std::remove_copy(staged.bytes.begin(), staged.bytes.end(), std::back_inserter(composed), '\'');
                return staged.ascii;
            case S::RecipientAddress:
                if (!bytes.at(address1At).ascii || !bytes.at(address2At).ascii)
                    return false;
                appendTrimmed(composed, bytes.at(address1At).bytes, true);
                composed.append(' ');
                appendTrimmed(composed, bytes.at(address2At).bytes, true);
                trimAscii(composed);
                return true;
            case S::RecipientCityLine: {
                for (int field : {cityAt, stateAt, zipAt, provinceAt, postalAt, countryAt}) {
                    if (!bytes.at(field).ascii)
                        return false;
                }
                if (!bytes.at(countryAt).bytes.isEmpty())
                    return false;   // the country's name is looked up as text
                const QByteArrayView state = bytes.at(stateAt).bytes;
                const QByteArrayView zip = bytes.at(zipAt).bytes;
                const QByteArrayView province = bytes.at(provinceAt).bytes;
                const QByteArrayView postal = bytes.at(postalAt).bytes;
                if (province.isEmpty() && !postal.isEmpty() && (bytes.at(cityAt).bytes.isEmpty() || state.isEmpty())
                    && !form.cityLineWithoutProvince)
                    return true;
                appendTrimmed(composed, bytes.at(cityAt).bytes, true);
                if (!composed.isEmpty() && !state.isEmpty()) {
                    composed.append(", ");
                    appendUpper(composed, state);
                    composed.append(' ');
                    composed.append(zip);
                } else if (!province.isEmpty() && !postal.isEmpty()) {
                    composed.append(", ");
                    composed.append(province);
                    composed.append(", ");
                    composed.append(postal);
                    composed.append(' ');
                } else if (province.isEmpty() && !postal.isEmpty()) {
                    composed.append(", ");
                    composed.append(postal);
                    composed.append(' ');
                } else {
                    composed.resize(0);
                }
                trimAscii(composed);
                if (form.quoteAppendedTexts)
                    std::replace(composed.begin(), composed.end(), '\'', '"');
                return true;
            }
            default: return false;
            }
        };
        // The fields read as bytes: the recipient's, and those of the other columns made
        // from their bytes.
        QList<int> byteFields{tinAt,  firstAt, middleAt,   lastAt,   name2At,  address1At, address2At,
                              cityAt, stateAt, zipAt,      provinceAt, postalAt, countryAt};
        for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
            const S source = form.returnColumns[c].source;
            if (byBytes.at(c) && source != S::RecipientAddress && source != S::RecipientCityLine
                && !byteFields.contains(fieldAt.at(c)))
                byteFields.append(fieldAt.at(c));
        }
        // The key of the recipient the row's names find, as the recipients' keys are made.
        QByteArray key;
        QByteArray name;
        auto appendName = [&](int field) {
            key.append('\1');
            if (!bytes.at(field).ascii) {
                AppendImportFolded(key, quoted(field).toUtf8());
                return;
            }
            name.resize(0);
            appendTrimmed(name, bytes.at(field).bytes, true);
            AppendImportFolded(key, name);
        };

        while (read.Step()) {
            ++row;
            address.reset();
            cityLine.reset();
            for (int field : byteFields)
                bytes[field] = stagedBytes(read.handle(), field);
            for (const auto& [firstBox, secondBox] : pairsAt) {
                const bool firstTicked = !text(firstBox).trimmed().isEmpty();
                const bool secondTicked = !firstTicked && !text(secondBox).trimmed().isEmpty();
                cells[firstBox] = firstTicked ? QStringLiteral("X") : QString(QLatin1String(""));
                cells[secondBox] = secondTicked ? QStringLiteral("X") : QString(QLatin1String(""));
                readOn[firstBox] = readOn[secondBox] = row;
            }
            qint64 persId = 0;
            if (form.recipientByTin) {
                persId = byTin.value(text(tinAt), 0);
            } else {
                key.resize(0);
                AppendImportFoldedColumns(key, read.handle(), {tinAt});
                for (int field : {firstAt, lastAt, name2At})
                    appendName(field);
                persId = byNames.value(key, -1);
            }
            if (persId < 0) {
                const QString list = QuoteForSql(ImportNameList(text(tinAt), quoted(firstAt), text(middleAt).trimmed(),
                                                                quoted(lastAt), quoted(name2At), form.nameListStyle));
                persId = nameLists().value(text(tinAt).toLower() + QChar(1) + list, 0);
            }
            const qint64 number = lastNumber.value(persId, 0) + 1;
            lastNumber.insert(persId, number);
            const QString numberText = QString::number(number);

            bool bound = recorded.parameters() == columns.size();
            for (int c = 0; bound && c < returnColumns; ++c) {
                if (constant.at(c) && count > 0)
                    continue;
                if (copied.at(c) && recorded.bindColumn(c, read.handle(), fieldAt.at(c)))
                    continue;
                if (byBytes.at(c) && bytesOf(c))
                    bound = recorded.bindUtf8(c, composed);
                else
                    bound = recorded.bindValue(c, valueOf(c));
            }
            bound = bound && recorded.bindValue(returnColumns, persId) && recorded.bindText(returnColumns + 1, numberText);
            for (int i = 0; bound && count == 0 && i < status.size(); ++i)
                bound = recorded.bindValue(returnColumns + 2 + i, status[i]);
            recorded.step(bound, [&] {
                QVariantList values;
                for (int c = 0; c < returnColumns; ++c)
                    values.append(valueOf(c));
                values << persId << numberText << status;
                return values;
            });
            counted.row(++count);
        }
    } catch (const DbError&) {
        throw ImportFailure(recording);
    }
    ownChecks.reset();
    indexes.restore();
    counted.finish();
    ClearImportPlaceholders(db, form);

    // The flag on every recipient of the payer with a return of the form.
    run.show(QStringLiteral(" Counting tax transactions..."));
    ImportExec(db,
               QStringLiteral("UPDATE PERSON SET ") + Bracket(form.tableName) + QStringLiteral(" = -1 WHERE COMPANYID = ? AND ") + Bracket(form.tableName) + QStringLiteral(" = 0 AND EXISTS (SELECT 1 FROM ")
                   + table + QStringLiteral(" t WHERE t.COMPFEDID = PERSON.COMPANYID AND t.PERSID = PERSON.PersID AND t.")
                   + r.tin + QStringLiteral(" = PERSON.SSN)"),
               {payer}, QStringLiteral("Update ") + form.tableName + QStringLiteral(" field in PERSON table"));

    // One account-number row per return of the payer that has an account number.
    if (form.accountNumbers) {
        ImportExec(db, QStringLiteral("DELETE FROM CONTROLID WHERE COMPANYID = ? AND TAXFORM = ?"), {payer, form.tableName},
                   QStringLiteral("Reset CONTROLID table"));
        // The rows written below all hold an account number: the blank rows are cleared
        // before them, which reads the table without this form's new rows.
        ImportExec(db, QStringLiteral("DELETE FROM CONTROLID WHERE ACCOUNTNUMBER = ''"), {}, QStringLiteral("DELETE Blank CONTROLID"));
        const QString recordAccounts = QStringLiteral("Record ") + form.tableName + QStringLiteral(" accountnumber");
        ShowImportRowCaptions(db, run, QStringLiteral("Record Account No: "),
                              QStringLiteral("SELECT ") + r.accountNo + QStringLiteral(" FROM ") + table
                                  + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY PERSID, ID_CLIENT"),
                              {payer}, recordAccounts);
        ImportIndexesAfterRows accountIndexes(db, QStringLiteral("CONTROLID"), recordAccounts);
        ImportExec(db,
                   QStringLiteral("INSERT INTO CONTROLID (CompanyID, PERSID, CLIENTID, TAXFORM, ACCOUNTNUMBER) SELECT COMPFEDID, "
                                  "PERSID, ID_CLIENT, ?, ")
                       + r.accountNo + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE COMPFEDID = ? AND ifnull(")
                       + r.accountNo + QStringLiteral(", '') <> '' ORDER BY PERSID, ID_CLIENT"),
                   {form.tableName, payer}, recordAccounts);
        accountIndexes.restore();
    }

    if (form.efileLog)
        RenewImportEfileLog(db, run, form.formCode, form.efileAgency);
}

void RenewImportEfileLog(DBObj& db, const ImportRun& run, const QString& formCode, const QString& agency)
{
    ImportExec(db, QStringLiteral("DELETE FROM EFileLog WHERE CompanyID = ? AND TaxForm = ?"), {run.payer.key, formCode},
               QStringLiteral("Reset EFileLog"));
    ImportExec(db,
               QStringLiteral("INSERT INTO EFileLog (CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency) "
                              "VALUES (?, ?, ?, '2015', 'OO', ?)"),
               {run.payer.key, QuoteForSql(run.payer.name1).trimmed(), formCode, agency}, QStringLiteral("Create EFileLog Record"));
}
