#pragma once

#include "Shell.h"

// The real shell: QDesktopServices, for the targets Shell::allowedUrl lets through.
class SystemShell : public Shell {
public:
    // Files are allowed inside programFolder; empty means the program folder
    // (AppPathSlash) at the time of each open.
    explicit SystemShell(QString programFolder = {});

    bool open(const QString& target) override;

private:
    QString m_programFolder;
};
