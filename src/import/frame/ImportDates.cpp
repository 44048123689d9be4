#include "ImportCleanUp.h"
#include "ImportFieldFit.h"

#include <QDate>

qint64 ImportLeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    qint64 number = 0;
    for (int digits = 0; i < t.size() && t[i].isDigit() && digits < 18; ++i, ++digits)
        number = number * 10 + t[i].digitValue();
    return negative ? -number : number;
}

namespace {

// Month, day and year of "m/d/yyyy", "m-d-yy" and the like, or year, month and day of
// "yyyy-m-d": three runs of digits between two like separators, forming a real date.
QDate readDate(const QString& text)
{
    int parts[3] = {0, 0, 0};
    int widths[3] = {0, 0, 0};
    int part = 0;
    QChar separator;
    for (const QChar c : text) {
        if (c.isDigit()) {
            if (++widths[part] > 4)
                return QDate();
            parts[part] = parts[part] * 10 + c.digitValue();
        } else if ((c == QLatin1Char('/') || c == QLatin1Char('-')) && part < 2 && widths[part] > 0
                   && (separator.isNull() || c == separator)) {
            separator = c;
            ++part;
        } else {
            return QDate();
        }
    }
    if (part != 2 || widths[2] == 0)
        return QDate();
    if (widths[0] == 4)
        return widths[1] <= 2 && widths[2] <= 2 ? QDate(parts[0], parts[1], parts[2]) : QDate();
    if (widths[0] > 2 || widths[1] > 2 || (widths[2] != 2 && widths[2] != 4))
        return QDate();
    const int year = widths[2] == 2 ? 1900 + parts[2] + (parts[2] < 30 ? 100 : 0) : parts[2];
    return QDate(year, parts[0], parts[1]);
}

bool readsAsDate(const QString& text)
{
    return readDate(text).isValid();
}

} // namespace

bool ImportReadsAsDate(const QString& text)
{
    return readsAsDate(text.trimmed());
}

QString ImportDateCode(const QString& text, const QString& noDate, const QString& wrongDate)
{
    QString result;
    if (!readsAsDate(text.trimmed()))
        result = noDate;
    if (!text.isEmpty() && ImportLeadingNumber(text.right(4)) > 2015)
        result = wrongDate;
    return result;
}

QDate ImportDate(const QString& text)
{
    return readDate(text.trimmed());
}

QString FormatImportDate(const QString& text)
{
    const QDate date = ImportFieldDate(text);
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : text;
}

void ImportDateFindingLabels(ImportForm& form, const QString& noDate, const QString& wrongDate)
{
    form.recordLabels.insert(noDate, QStringLiteral("Record No Date"));
    form.recordLabels.insert(wrongDate, QStringLiteral("Record Wrong Date"));
}

QStringList ImportDateCodes(const QString& text, const QString& noDate, const QString& wrongDate)
{
    QStringList codes;
    if (text.isEmpty() || !ImportReadsAsDate(text))
        codes.append(noDate);
    if (!text.isEmpty() && ImportLeadingNumber(text.right(4)) > 2015)
        codes.append(wrongDate);
    return codes;
}
