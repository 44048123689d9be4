#pragma once

#include <QString>
#include <QUrl>

// Opens documents and web pages with the user's preferred programs.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a file path or an address; false when it is refused or nothing opened it.
    virtual bool open(const QString& target) = 0;

    // The address to open for a target, or an empty address when it must not be opened.
    // Allowed are files inside programFolder (after symbolic links and ".." are
    // resolved; given as an absolute path or a file: address), https pages, and http
    // pages on this machine's loopback (127.0.0.0/8, localhost, [::1]), and a new mail
    // message to one address (mailto: without a query).
    static QUrl allowedUrl(const QString& target, const QString& programFolder);
};
