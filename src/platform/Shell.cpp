#include "Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QUrl allowedFile(const QString& path, const QString& programFolder)
{
    if (!QDir::isAbsolutePath(path) || programFolder.isEmpty())
        return {};
    // canonicalFilePath resolves links and ".." and is empty for a missing file.
    const QFileInfo file(path);
    const QString resolved = file.canonicalFilePath();
    const QString folder = QFileInfo(programFolder).canonicalFilePath();
    if (resolved.isEmpty() || folder.isEmpty() || !QFileInfo(resolved).isFile())
        return {};
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (!resolved.startsWith(prefix))
        return {};
    return QUrl::fromLocalFile(resolved);
}

// QUrl hands hosts over lower-cased and addresses normalised ("127.1" reads as
// "127.0.0.1", "[0:0:0:0:0:0:0:1]" as "::1"), so plain comparisons suffice.
bool isLoopbackHost(const QString& host)
{
    static const QRegularExpression ip4Loopback(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return host == QLatin1String("localhost") || host == QLatin1String("::1")
        || ip4Loopback.match(host).hasMatch();
}

// A new message to one address and nothing more: a query could fill in the text or
// attach files in some mail programs.
bool isSingleAddress(const QUrl& url)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s,;?&]+@[^@\\s,;?&/]+$"));
    return !url.hasQuery() && !url.hasFragment() && address.match(url.path()).hasMatch();
}

} // namespace

QUrl Shell::allowedUrl(const QString& target, const QString& programFolder)
{
    if (target.isEmpty())
        return {};
    if (target.startsWith(QLatin1Char('/')))
        return allowedFile(target, programFolder);

    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid())
        return {};
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.host().isEmpty() ? allowedFile(url.toLocalFile(), programFolder) : QUrl();
    if (scheme == QLatin1String("mailto"))
        return isSingleAddress(url) ? url : QUrl();
    if (url.host().isEmpty())
        return {};
    if (scheme == QLatin1String("https"))
        return url;
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return url;
    return {};
}
