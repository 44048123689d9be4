#pragma once

#include <QStringList>

#include "EntryScreenHost.h"

// A host that keeps what the main window's progress display is told, in order.
class ProgressHost : public EntryScreenHost {
public:
    void setUpdateStatus(const QString& text) override { texts << text; }
    QStringList texts;
};
