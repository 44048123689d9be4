#include "TextImportProgress.h"

#include "TextImport.h"

#include <cmath>

QString TextImportPercentText(qint64 charactersRead, qint64 fileLength)
{
    const double share = fileLength > 0 ? 100.0 * double(charactersRead) / double(fileLength) : 100.0;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const auto percent = static_cast<qint64>(std::fabs(std::nearbyint(share - 1.0)));
    return QString::number(percent) + QStringLiteral("% Complete");
}

QList<QStringList> ReadTextImportRecordsTelling(const QString& text, const TextImportOptions& options,
                                                const std::function<void(qint64)>& charactersRead)
{
    QList<QStringList> records;
    const QStringList lines = TextImportLines(text);
    const bool qualified = !options.qualifier.isEmpty() && options.qualifier != QLatin1String("{none}");
    qint64 read = 0;
    for (qsizetype i = options.firstRowNames ? 1 : 0; i < lines.size(); ++i) {
        records.append(SplitTextImportLine(lines.at(i), options));
        read += qualified ? QString(lines.at(i)).remove(options.qualifier, Qt::CaseSensitive).size() : lines.at(i).size();
        if (charactersRead)
            charactersRead(read);
    }
    return records;
}
