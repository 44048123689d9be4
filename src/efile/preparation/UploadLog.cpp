#include "UploadLog.h"

#include <QFile>

#include "ControlCharacters.h"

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
        if (!end && all.at(i) != '\r')
            continue;
        if (line == number)
            return QString::fromUtf8(all.mid(start, i - start));
        if (end)
            break;
        if (i + 1 < all.size() && all.at(i + 1) == '\n')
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
    // Line 7 is taken with its label removed, or as it stands when it has none: an
    // uploader that writes the bare address is heard too. The uploader has ended before
    // its log is read, so one reading sees everything it wrote.
    outcome.PartnerAddress = ReadLine(fileName, 7).remove(QStringLiteral("PartnerWebAddress = ")).trimmed();
    // The page carries the token, so it is opened only over https; an address holding a
    // control character (a line feed the line kept) is no web address to store.
    if (outcome.PartnerAddress.startsWith(QLatin1String("https://"))
        && !HoldsControlCharacter(outcome.PartnerAddress)) {
        const qsizetype cut = outcome.PartnerAddress.indexOf(QLatin1String("&fn="));
        outcome.StoredAddress = cut < 0 ? outcome.PartnerAddress : outcome.PartnerAddress.left(cut);
        outcome.StoredAddress.replace(QStringLiteral("FormsInProgress"), QStringLiteral("PrintForms"));
        outcome.PageAddress = outcome.PartnerAddress + QLatin1Char('&') + token;
    }
    return outcome;
}
