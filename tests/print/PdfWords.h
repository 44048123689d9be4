#pragma once

#include <QFile>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The words of a PDF with their boxes, as pdftotext -bbox-layout reads them: points
// from each page's top-left corner (a twip is a twentieth of a point).
struct PdfWord {
    int page = 0;          // 0-based
    QString text;
    QRectF box;            // points
};

struct PdfText {
    QList<PdfWord> words;
    int pages = 0;
    QString error;         // why the file could not be read; empty when it was

    // Words equal to `text`, on any page or on one page.
    QList<PdfWord> find(const QString& text, int page = -1) const
    {
        QList<PdfWord> found;
        for (const PdfWord& word : words) {
            if (word.text == text && (page < 0 || word.page == page))
                found.append(word);
        }
        return found;
    }
    bool contains(const QString& text) const { return !find(text).isEmpty(); }
    // Whether a word equal to `text` lies inside the rect in twips, give or take a point.
    bool inside(const QString& text, const QRectF& twips, int page = -1) const
    {
        const QRectF points(twips.x() / 20 - 1, twips.y() / 20 - 1, twips.width() / 20 + 2, twips.height() / 20 + 2);
        for (const PdfWord& word : find(text, page)) {
            if (points.contains(word.box))
                return true;
        }
        return false;
    }

    static PdfText read(const QString& pdf)
    {
        PdfText result;
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            result.error = QStringLiteral("pdftotext failed: ") + QString::fromUtf8(process.readAllStandardError());
            return result;
        }
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression token(
            QStringLiteral("<page [^>]*>|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        int page = -1;
        for (auto match = token.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                ++page;
                continue;
            }
            const qreal x1 = m.captured(1).toDouble(), y1 = m.captured(2).toDouble();
            const qreal x2 = m.captured(3).toDouble(), y2 = m.captured(4).toDouble();
            QString text = m.captured(5);
            text.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&apos;"), QLatin1String("'"))
                .replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&lt;"), QLatin1String("<"))
                .replace(QLatin1String("&gt;"), QLatin1String(">"));
            result.words.append({page, text, QRectF(QPointF(x1, y1), QPointF(x2, y2))});
        }
        result.pages = page + 1;
        return result;
    }
};
