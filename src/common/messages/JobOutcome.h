#pragma once

#include <QString>

#include "Prompter.h"

// How a job the user started ended: a print, a file written, an export. Every path of a
// job ends in one outcome, made in one place of that job, and that place tells a failure
// once (TellJobOutcome). The screen then acts on the outcome alone: a job that failed or
// was cancelled leaves the screen as it was before the job (the user's choice stands),
// and only a job done is followed by what follows success.
struct JobOutcome {
    enum class End { Done, Cancelled, Failed };

    static JobOutcome done() { return {}; }
    static JobOutcome cancelled() { return {End::Cancelled, {}, {}}; }
    // `what` failed, in the words the user reads; `leftUndone` says what the job did not
    // do because of it ("Nothing was marked as printed.").
    static JobOutcome failed(const QString& what, const QString& leftUndone = {})
    {
        return {End::Failed, what, leftUndone};
    }

    End end = End::Done;
    QString what;
    QString leftUndone;

    bool isFailed() const { return end == End::Failed; }
    // What the user is told of a failure: what failed, then what was left undone.
    QString text() const;
};

// Tells the user what failed, as the job's screen tells its failures: OK alone, the
// screen's title (empty: the program's) and icon. Nothing for a job done or cancelled.
void TellJobOutcome(Prompter& prompter, const JobOutcome& outcome, const QString& title = {},
                    MsgIcon icon = MsgIcon::None);

// Why a file a job writes beside its name, and puts under it once whole, was not written.
enum class FileFault {
    NoFileInFolder,   // its folder takes no new file (not writable, read-only, not there)
    CutShort,         // it could not be written to its end, as a full disk leaves it
    NameNotTaken,     // the whole file could not be put under its name
};

// "The file <path> was not written: <why>." `reason` is the system's word for it
// ("Permission denied"), where it gave one.
QString FileNotWrittenText(const QString& path, FileFault fault, const QString& reason = {});
