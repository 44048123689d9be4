#pragma once

#include <QByteArray>
#include <QString>

// A file an import reads, opened for reading without waiting: a name that is missing,
// or names a folder, a device or a pipe (whose opening would wait for a writer for
// ever), is refused before anything is read from it. The descriptor is closed with the
// object.
class RegularFile {
public:
    enum class Problem {
        None,
        Missing,      // no file of that name
        NotRegular,   // a folder, a device, a pipe or a socket
        Unreadable,   // it cannot be opened for reading
    };

    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    const QString& path() const { return m_path; }
    Problem problem() const { return m_problem; }
    // Why the file cannot be read, as the user is told; empty when it can.
    const QString& problemText() const { return m_problemText; }
    // The open descriptor; -1 when there is a problem.
    int descriptor() const { return m_descriptor; }

    // The file's first bytes, at most `count` of them.
    QByteArray head(qsizetype count) const;
    enum class Whole { Read, TooLarge, Failed };
    // The whole file into `bytes`, if it holds no more than `maxBytes`; nothing is kept
    // of a file that holds more or whose read fails.
    Whole readAll(qint64 maxBytes, QByteArray& bytes) const;

private:
    void refuse(Problem problem, const QString& text);
    // Refuses the file for what stat or open said (errno).
    void refuseFor(int error);

    QString m_path;
    Problem m_problem = Problem::None;
    QString m_problemText;
    int m_descriptor = -1;
};
