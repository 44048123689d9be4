#include "TextImport.h"

#include "ImportStatements.h"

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
