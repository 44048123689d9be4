#include "TextImport.h"

#include "ImportCleanUp.h"
#include "ImportForm.h"
#include "ImportRun.h"
#include "ImportStatements.h"

#include "DbError.h"
#include "Transaction.h"

#include "SchemaRegistry.h"

#include <QStringDecoder>

QString DecodeTextImportFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QStringList TextImportLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

namespace {

QString trimBlanks(const QString& value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && value.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && value.at(last - 1) == QLatin1Char(' '))
        --last;
    return value.mid(first, last - first);
}

} // namespace

QStringList SplitTextImportLine(QString line, const TextImportOptions& options)
{
    if (!options.qualifier.isEmpty() && options.qualifier != QLatin1String("{none}"))
        line.remove(options.qualifier, Qt::CaseSensitive);
    if (line.isEmpty())
        return {};
    if (options.delimiter.isEmpty())
        return {trimBlanks(line)};
    QStringList values;
    for (const QString& value : line.split(options.delimiter, Qt::KeepEmptyParts, Qt::CaseSensitive))
        values.append(trimBlanks(value));
    return values;
}

QList<QStringList> ReadTextImportRecords(const QString& text, const TextImportOptions& options)
{
    QStringList lines = TextImportLines(text);
    if (options.firstRowNames && !lines.isEmpty())
        lines.removeFirst();
    QList<QStringList> records;
    records.reserve(lines.size());
    for (const QString& line : lines)
        records.append(SplitTextImportLine(line, options));
    return records;
}

void StageTextRecords(DBObj& db, const QString& stagingTable, const QList<QStringList>& records,
                      std::optional<qint64> payerKey)
{
    const SchemaTable* table = SchemaRegistry::instance().table(stagingTable);
    if (!table)
        throw ImportFailure(QStringLiteral("Open ") + stagingTable);
    QStringList names;
    QList<int> widths;
    for (const FieldDef& field : table->Def.Fields) {
        if (field.Type != JetType::Text)
            continue;
        names.append(Bracket(field.Name));
        widths.append(field.Size);
    }
    const qsizetype fields = names.size();
    if (payerKey) {
        if (table->PayerKeyColumn.isEmpty())
            throw ImportFailure(QStringLiteral("Open ") + stagingTable);
        names.append(Bracket(table->PayerKeyColumn));
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Bracket(table->name()), names.join(QStringLiteral(", ")),
                                 QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    ImportRows insert(db, sql, QStringLiteral("Import text row"));
    QVariantList values(names.size());
    if (payerKey)
        values.last() = *payerKey;
    for (const QStringList& record : records) {
        for (int k = 0; k < fields; ++k) {
            if (k < record.size()) {
                const QString& value = record.at(k);
                values[k] = widths.at(k) > 0 ? value.left(widths.at(k)) : value;
            } else {
                values[k] = QVariant();
            }
        }
        insert.run(values);
    }
}

TextPreview BuildTextPreview(const QString& text, const QString& delimiter, bool firstRowNames)
{
    TextPreview preview;
    const QStringList lines = TextImportLines(text);
    if (lines.isEmpty())
        return preview;
    // The first line: at most as many values as it has characters, and at most 27.
    const QString first = lines.first();
    QString rest = first;
    for (qsizetype i = 1; i <= first.size() && i <= 27; ++i) {
        const qsizetype at = delimiter.isEmpty() ? -1 : rest.indexOf(delimiter);
        if (at < 0) {
            preview.columns.append(trimBlanks(rest));
            break;
        }
        preview.columns.append(trimBlanks(rest.left(at)));
        rest = rest.mid(at + delimiter.size());
    }
    const qsizetype n = preview.columns.size();
    for (qsizetype i = 0; i < n; ++i)
        preview.names.append(firstRowNames ? preview.columns[i] : QStringLiteral("Field") + QString::number(i + 1));
    // A line with fewer values than columns repeats its last value in the cells after it.
    for (qsizetype r = 0; r < lines.size() && r < 24; ++r) {
        if (r == 0 && firstRowNames)
            continue;
        QString line = lines[r];
        QStringList cells;
        for (qsizetype j = 0; j < n; ++j) {
            const qsizetype at = delimiter.isEmpty() ? -1 : line.indexOf(delimiter);
            if (at < 0) {
                cells.append(trimBlanks(line));
                continue;
            }
            cells.append(trimBlanks(line.left(at)));
            line = trimBlanks(line.mid(at + delimiter.size()));
        }
        preview.rows.append(cells);
    }
    return preview;
}

QString CleanTextFieldName(const QString& name)
{
    QString kept;
    for (const QChar c : name) {
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (letter || digit)
            kept.append(c);
    }
    if (!kept.isEmpty() && kept.front().isDigit())
        return QString();
    return kept;
}

QStringList RepairTextFieldNames(const QStringList& names, const std::function<double()>& random)
{
    QStringList repaired;
    QString taken;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (!taken.isEmpty() && taken.contains(name, Qt::CaseSensitive)) {
            repaired.append(name + QString::number(static_cast<float>(random()), 'g', 7));
            continue;
        }
        taken += QLatin1Char('|') + name;
        const QString clean = CleanTextFieldName(name);
        if (clean.isEmpty())
            repaired.append(QStringLiteral("Field") + QString::number(i + 1));
        else
            repaired.append(clean.size() < name.size() ? clean : name);
    }
    return repaired;
}

ImportOutcome RunTextImport(DBObj& db, ImportRun& run, const ImportForm& form, const QList<QStringList>& records,
                            EinPrefixLookup& prefixes)
{
    ImportOutcome outcome;
    run.original = run.errors = run.total = 0;
    const QString staging = form.stagingTable();
    const QString empty = QStringLiteral("DELETE FROM ") + staging;
    const ImportPageCache cache(db);
    try {
        Transaction tx(db);
        DeleteImportTransmittal(db, run, form);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        const ImportStagingCopy copy(db, staging);
        StageTextRecords(db, staging, records);
        ImportExec(db, QStringLiteral("UPDATE ") + staging + QStringLiteral(" SET COMPFEDID = ?"), {run.payer.key},
                   QStringLiteral("Update CompFedID"));
        run.stagedInStoredForms = false;
        if (form.ownCleanUp)
            form.ownCleanUp(db, run);
        else if (form.textCleanUp)
            CleanUpImport(db, run, form, prefixes);
        if (!(form.ownSave ? form.ownSave(db, run) : SaveImportedTax(db, run, form)))
            RebuildImportTotals(db, run, form);
        ImportExec(db, empty, {}, QStringLiteral("Delete Payer's tax info"));
        tx.commit();
        outcome.result = ImportResult::Imported;
    } catch (const ImportFailure& failure) {
        outcome.failedStep = failure.step();
        run.original = run.errors = run.total = 0;
    } catch (const DbError& error) {
        outcome.failedStep = error.description();
        run.original = run.errors = run.total = 0;
    }
    return outcome;
}
