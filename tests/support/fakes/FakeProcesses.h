#pragma once

#include <QList>
#include <QQueue>

#include <functional>

#include "Processes.h"

// Scripted processes for tests: a list of running base names, a record of every
// program started or run, and queued exit codes for the programs that are waited for.
class FakeProcesses : public Processes {
public:
    struct Launch {
        QString program;
        QStringList arguments;
        bool waited = false;   // through runAndWait
        int timeoutMs = 0;
    };

    QStringList runningBaseNames() const override;
    bool start(const QString& program, const QStringList& arguments) override;
    int runAndWait(const QString& program, const QStringList& arguments,
                   int timeoutMs) override;
    // Recorded as a waited-for run; answers the next queued exit code.
    int runToFile(const QString& program, const QStringList& arguments, const QString& outputFile, int timeoutMs,
                  const std::function<void()>& paint) override;

    QStringList running;            // the base names runningBaseNames() answers
    bool startSucceeds = true;      // the answer of start()
    QQueue<int> exitCodes;          // answers of runAndWait(); 0 when empty
    QList<Launch> launched;         // every start() and runAndWait(), in order
    // Runs in place of a waited-for program (to write its log file, for example)
    // before its exit code is answered.
    std::function<void(const Launch&)> onRun;
    // Called with the number of each poll of runningBaseNames() (1, 2, ...) before it
    // is answered, so a test can end a process after a while by changing `running`.
    std::function<void(int)> onPoll;
    mutable int polls = 0;
};
