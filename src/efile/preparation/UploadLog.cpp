#include "UploadLog.h"

#include <QFile>

QString ReadLine(const QString& fileName, int number)
{
    if (number < 1)
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    int line = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        const bool end = i == all.size();
        const char c = end ? '\0' : all.at(i);
        if (!end && c != '\r' && c != '\n')
            continue;
        if (line == number)
            return QString::fromUtf8(all.mid(start, i - start));
        if (end)
            break;
        if (c == '\r' && i + 1 < all.size() && all.at(i + 1) == '\n')
            ++i;
        start = i + 1;
        ++line;
        if (start == all.size())
            break;   // the last line's ending opens no new line
    }
    return {};
}

UploadOutcome ReadUploadLog(const QString& fileName, const QString& token)
{
    UploadOutcome outcome;
    const QString result = ReadLine(fileName, 6).trimmed();
    outcome.Succeeded = !result.isEmpty() && result.endsWith(QLatin1Char('1'));
    const QString line7 = ReadLine(fileName, 7);
    if (line7.contains(QLatin1String("PartnerWebAddress"), Qt::CaseInsensitive)) {
        QString address = line7;
        address.remove(QStringLiteral("PartnerWebAddress = "));
        outcome.PartnerAddress = address.trimmed();
    }
    // The page carries the token, so it is opened only over https.
    if (outcome.PartnerAddress.startsWith(QLatin1String("https://"))) {
        const qsizetype cut = outcome.PartnerAddress.indexOf(QLatin1String("&fn="));
        outcome.StoredAddress = cut < 0 ? outcome.PartnerAddress : outcome.PartnerAddress.left(cut);
        outcome.StoredAddress.replace(QStringLiteral("FormsInProgress"), QStringLiteral("PrintForms"));
        outcome.PageAddress = outcome.PartnerAddress + QLatin1Char('&') + token;
    }
    return outcome;
}
