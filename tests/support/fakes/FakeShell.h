#pragma once

#include <QStringList>

#include "Shell.h"

// A shell for tests: records every target it is asked to open and answers `result`.
class FakeShell : public Shell {
public:
    bool open(const QString& target) override;

    QStringList opened;
    bool result = true;
};
