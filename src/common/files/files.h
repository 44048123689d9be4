#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>

#include <functional>
#include <optional>

#include "ErrorLog.h"
#include "FileSystemError.h"
#include "RecordReader.h"

class Prompter;

// The general file object of the shared layer: one object stands for one file. It
// keeps the file's name split into folder and name, opens the file in one of four
// modes with one of three access kinds, renames, moves, copies, creates and deletes
// files, and reads the file record by record.
//
// Misuse of the object is written to error.log and the operation does nothing.
// File-system errors of opening, copying, moving and renaming are put to the user
// in the "File Error" dialog; other file-system errors throw FileSystemError.
class files {
public:
    // Open modes.
    static constexpr int ModeAppend = 0;
    static constexpr int ModeBinary = 1;
    static constexpr int ModeInput = 2;
    static constexpr int ModeOutput = 3;
    // Access kinds.
    static constexpr int AccessRead = 0;
    static constexpr int AccessWrite = 1;
    static constexpr int AccessReadWrite = 2;
    // Outcomes of the "File Error" dialog (FileError).
    static constexpr int OutcomeRetry = 0;
    static constexpr int OutcomeSkip = 1;
    static constexpr int OutcomeGiveUp = 2;
    static constexpr int OutcomeUnknown = 4;

    // Messages go to prompter; error.log lines are stamped by clock (the system
    // clock when empty).
    explicit files(Prompter& prompter, ErrorLogClock clock = {});
    ~files();
    files(const files&) = delete;
    files& operator=(const files&) = delete;

    // Tells the user the object's file was deleted through it.
    void DeletedMsg() const;

    QString Path() const;
    void Path(const QString& folder);          // refused
    QString Name() const;
    // Makes a file current; offers to create a missing one. A file held open is
    // closed first.
    void Name(const QString& fileName);
    QString Title() const;
    int Mode() const;
    void Mode(int mode);
    int Access() const;
    void Access(int access);
    // Outcome of the last "File Error" dialog; -1 before any was shown.
    int FileError() const { return m_lastOutcome; }
    qint64 Length();
    std::optional<QDateTime> DateTime();

    // Opens the current file by mode and access: the file number, 0 when nothing was
    // opened, -1 for a mode and access that do not go together.
    int FileOpen();
    void FileClose();
    void FileMove(const QString& destinationFolder);
    void FileRename(const QString& newName);
    // Deletes the object's own file; the object is spent afterwards.
    void FileDelete();
    // Deletes the files matching fileName (wildcards * and ?); the object's own file
    // when it names exactly that.
    void FileDelete(const QString& fileName);
    // Creates (or empties) fileName and makes it current; a file held open is closed
    // first.
    void FileCreate(const QString& fileName);
    void FileCopy(const QString& destination, bool makeCurrent = false);
    bool FileExists() const;
    bool FileExists(const QString& fileName) const;

    // Record reading: the next record, separated by CR LF or by the given delimiter;
    // the empty text at the end, after which the next call starts again.
    QString GetRecord();
    QString GetRecord(const QString& delimiter);
    // Ends the reading pass and closes the file.
    void Abort();
    // Percent of the file read so far.
    int AmountDone() const;

    // The open file, to read and write through; nullptr when none is open.
    QIODevice* device();

private:
    enum class StepResult { Done, Skipped, GaveUp };
    // What an error the dialog does not know (or the user cancels) turns into.
    enum class OnUnknown { Rethrow, ReportOpenError };

    QDateTime now() const;
    bool logUnless(bool condition, const QString& message) const;
    void splitName(const QString& fileName);
    void closeOpenFile();
    void endOpenFile();
    int openFile(int flags);
    StepResult underDialog(const std::function<void()>& step, OnUnknown onUnknown);
    int FileErrorPrompt(int code);
    bool DoFileCopy(const QString& source, const QString& destination);
    bool moveTo(const QString& target);
    void deleteOwnFile();
    QString readRecord(const QString& delimiter);
    bool InitBlockRead();
    bool RecordInitRead(const QString& delimiter);

    Prompter& m_prompter;
    ErrorLogClock m_clock;

    QString m_folder;
    QString m_title;
    QString m_fullName;
    int m_mode = -1;
    int m_access = -1;
    int m_fileNumber = 0;
    bool m_open = false;
    bool m_deleted = false;
    int m_lastOutcome = -1;
    QFile m_file;

    RecordReader m_reader;
};
