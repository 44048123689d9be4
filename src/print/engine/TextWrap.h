#pragma once

#include <QString>
#include <QStringList>

// Words of a text broken into lines no wider than `width`, as `measure` measures a
// text; a word wider than a line is cut. At most `maxLines` lines; the rest is dropped.
template <typename Measure>
QStringList WrapWords(const QString& text, qreal width, int maxLines, Measure measure)
{
    QStringList lines;
    QString line;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString word : words) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (measure(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(line);
            if (lines.size() == maxLines)
                return lines;
        }
        while (measure(word) > width && word.size() > 1) {
            qsizetype keep = word.size() - 1;
            while (keep > 1 && measure(word.left(keep)) > width)
                --keep;
            lines.append(word.left(keep));
            if (lines.size() == maxLines)
                return lines;
            word = word.mid(keep);
        }
        line = word;
    }
    if (!line.isEmpty() && lines.size() < maxLines)
        lines.append(line);
    return lines;
}
