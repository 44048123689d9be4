#pragma once

#include "Processes.h"

// The real processes: base names read from /proc/<pid>/exe, programs run with QProcess.
// Their standard input and output are not connected to this program.
class SystemProcesses : public Processes {
public:
    QStringList runningBaseNames() const override;
    bool start(const QString& program, const QStringList& arguments) override;
    int runAndWait(const QString& program, const QStringList& arguments,
                   int timeoutMs) override;
    int runToFile(const QString& program, const QStringList& arguments, const QString& outputFile,
                  int timeoutMs, const std::function<void()>& paint) override;
};
