#pragma once

#include <QString>
#include <QtGlobal>

class QIODevice;

// Reads a device as records separated by a delimiter, one block at a time, holding
// no more than the current block and the record being assembled. Bytes become
// characters one for one (Latin-1). A pass runs from begin() to abort().
class RecordReader {
public:
    static constexpr qint64 DefaultBlockSize = 512;

    explicit RecordReader(qint64 blockSize = DefaultBlockSize);

    // Starts a pass over device, which must be open for reading, from its beginning.
    // Returns false and starts nothing when the delimiter is empty.
    bool begin(QIODevice& device, const QString& delimiter);
    // The next record of the pass; the empty text once the records are used up.
    // A read failure of the device throws FileSystemError.
    QString next();
    // Ends the pass: forgets the device, the delimiter, the buffer and the counts.
    // The block size stays.
    void abort();

    bool isActive() const { return m_active; }
    // Percent of the device's bytes read so far, halves rounded to even; 0 when
    // nothing is being read.
    int amountDone() const;

    qint64 blockSize() const { return m_blockSize; }
    qint64 totalLength() const { return m_totalLength; }
    qint64 bytesRemaining() const { return m_bytesRemaining; }

private:
    QString readBlock();

    qint64 m_blockSize;
    QIODevice* m_device = nullptr;
    bool m_active = false;
    bool m_moreRecords = false;
    qint64 m_totalLength = 0;
    qint64 m_bytesRemaining = 0;
    QString m_delimiter;
    QString m_buffer;
    qsizetype m_position = 0;   // where the next record starts in m_buffer
};
