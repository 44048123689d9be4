#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The running processes and the starting of other programs. Programs are started
// with an argument list, never through a shell.
class Processes {
public:
    virtual ~Processes() = default;

    // The executable base name of every running process we may inspect, one per process.
    virtual QStringList runningBaseNames() const = 0;
    // Starts a program and returns at once; false when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;
    // Runs a program and waits for it to end: its exit code, or -1 when it could not be
    // started, crashed or outlived timeoutMs (it is then killed). A negative timeoutMs
    // waits without a limit. The window does not repaint while it waits.
    virtual int runAndWait(const QString& program, const QStringList& arguments,
                           int timeoutMs) = 0;
    // As runAndWait, with the program's standard output written to outputFile (made
    // anew), and `paint` called every few milliseconds while it runs, so the window keeps
    // painting. Its exit code, or -1 (not started, crashed, timed out and killed).
    virtual int runToFile(const QString& program, const QStringList& arguments, const QString& outputFile,
                          int timeoutMs, const std::function<void()>& paint) = 0;

    // Whether a process with this executable base name runs; letter case is ignored.
    bool IsProcessRunning(const QString& baseName) const;
};
