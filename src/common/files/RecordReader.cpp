/*
 * Splits a device's content into records at a delimiter while holding little more than a block and
 * the current record in memory. begin must succeed first: it resets the state and loads the first
 * block. Each next() then cuts a record from m_buffer at m_position and calls readBlock when the
 * buffer runs out, until m_moreRecords turns false. amountDone reports progress from the byte
 * counts that readBlock keeps.
 */
#include "RecordReader.h"

#include <QIODevice>

#include <algorithm>

#include "FileSystemError.h"

RecordReader::RecordReader(qint64 blockSize)
    : m_blockSize(std::max<qint64>(1, blockSize))
{
}

bool RecordReader::begin(QIODevice& device, const QString& delimiter)
{
    // This comes before abort(), so an empty delimiter leaves a reading in progress untouched.
    if (delimiter.isEmpty())
        return false;
    abort();
    if (!device.isReadable())
        throw FileSystemError(52, QStringLiteral("The device is not open for reading"));
    if (!device.isSequential())
        device.seek(0);
    m_device = &device;
    // For a sequential device the total is what is available now; bytes that arrive later are not
    // counted.
    m_totalLength = device.isSequential() ? device.bytesAvailable() : device.size();
    m_bytesRemaining = m_totalLength;
    m_delimiter = delimiter;
    m_active = true;
    m_position = 0;
    m_buffer = readBlock();
    m_moreRecords = true;
    return true;
}

QString RecordReader::readBlock()
{
    if (m_bytesRemaining <= 0 || !m_device)
        return {};
    if (!m_device->isReadable())
        throw FileSystemError(52, QStringLiteral("The file being read is no longer open"));
    const qint64 wanted = std::min(m_blockSize, m_bytesRemaining);
    const QByteArray block = m_device->read(wanted);
    // An empty read short of the device's end is an error, not the end of the records.
    if (block.isEmpty() && !m_device->atEnd())
        throw FileSystemError(57, m_device->errorString());
    // A device that came up short (a file cut while it is read) simply ends here.
    m_bytesRemaining = block.size() < wanted ? 0 : m_bytesRemaining - wanted;
    // Latin-1 turns each byte into one character, so a block may be cut anywhere without splitting
    // a character.
    return QString::fromLatin1(block);
}

QString RecordReader::next()
{
    if (!m_moreRecords)
        return {};

    const qsizetype found = m_buffer.indexOf(m_delimiter, m_position);
    if (found >= 0) {
        const QString record = m_buffer.mid(m_position, found - m_position);
        m_position = found + m_delimiter.size();
        if (m_position >= m_buffer.size()) {
            m_buffer = readBlock();
            m_position = 0;
            if (m_buffer.isEmpty())
                m_moreRecords = false;
        }
        return record;
    }

    // The record runs on past this block: carry its start and read on until a
    // delimiter turns up, also one split across two blocks.
    QString carry = m_buffer.mid(m_position);
    for (;;) {
        const QString block = readBlock();
        if (block.isEmpty()) {
            m_moreRecords = false;
            m_buffer = carry;
            m_position = m_buffer.size();
            return carry;
        }
        // Nothing before the new block holds the delimiter; search only where a
        // match could end inside it.
        const qsizetype from = std::max<qsizetype>(0, carry.size() - m_delimiter.size() + 1);
        // With delimiter CR LF and a carry of "ab" plus CR, from is 3 - 2 + 1 = 2, so a LF opening
        // the new block completes the match at 2.
        carry += block;
        const qsizetype at = carry.indexOf(m_delimiter, from);
        if (at >= 0) {
            const QString record = carry.left(at);
            // The buffer keeps the whole carry; m_position skips the record and its delimiter, and
            // the rest serves the next call.
            m_buffer = carry;
            m_position = at + m_delimiter.size();
            return record;
        }
    }
}

void RecordReader::abort()
{
    m_device = nullptr;
    m_active = false;
    m_moreRecords = false;
    m_totalLength = 0;
    m_bytesRemaining = 0;
    m_delimiter.clear();
    m_buffer.clear();
    m_position = 0;
}

int RecordReader::amountDone() const
{
    if (m_totalLength <= 0)
        return 0;
    const qint64 scaled = 100 * (m_totalLength - m_bytesRemaining);
    qint64 percent = scaled / m_totalLength;
    // Halves go to the even percent: 1 of 8 bytes is 12.5 and gives 12, 3 of 8 is 37.5 and gives
    // 38. Bytes count once their block is read, even if its records are still to be handed out.
    const qint64 twiceRest = 2 * (scaled % m_totalLength);
    if (twiceRest > m_totalLength || (twiceRest == m_totalLength && percent % 2 != 0))
        ++percent;
    return static_cast<int>(percent);
}
