#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The shared-string table of a BIFF8 (.xls) workbook, read across its SST record and the
// CONTINUE records after it: a string's characters may go on in the next record, which
// then starts with the flag of their width again; its formatting runs and extended data
// may go on as they are.
class XlsSharedStrings {
public:
    // The SST record's data and the CONTINUE records that follow it, in order.
    explicit XlsSharedStrings(const QList<QByteArray>& records) : m_records(records) {}

    // Which strings a read keeps: none, those that hold a NUL, or every one.
    enum class Kept { None, WithNul, Every };

    // Reads every string the table counts; false when one runs past the records. The
    // strings `which` names are kept in `strings` whole, by their place in the table.
    bool read(Kept which = Kept::None, QHash<quint32, QString>* strings = nullptr);

    // The SST record and the CONTINUE records after it among the globals of a workbook
    // stream (ReadXlsWorkbookStream); none when the globals hold no table.
    static QList<QByteArray> recordsOf(const QByteArray& stream);

private:
    // Where some of a string's characters stand: `count` of them from `at` in a record.
    struct Piece {
        qsizetype record;
        qsizetype at;
        qsizetype count;
        bool wide;
    };

    qsizetype left() const { return m_records[m_record].size() - m_at; }
    bool field(qsizetype bytes, quint32& value);
    bool nextRecord();
    bool string(QList<Piece>& pieces);
    bool holdsNul(const Piece& piece) const;
    QString text(const QList<Piece>& pieces) const;

    const QList<QByteArray>& m_records;
    qsizetype m_record = 0;
    qsizetype m_at = 0;
};

// The characters of a BIFF8 string: two bytes each (UTF-16) when `wide`, else one byte
// each (the first 256 code points).
QString XlsStringCharacters(const char* data, qsizetype count, bool wide);
// Whether those characters hold a NUL.
bool XlsCharactersHoldNul(const char* data, qsizetype count, bool wide);

// Where the text of a LABEL or RSTRING record stands, after its row, column and XF: its
// length, in BIFF8 the flag of its width, then its characters (in BIFF5 bytes of the
// workbook's code page).
struct XlsCellText {
    qsizetype at = 0;       // the first character's offset in the record
    qsizetype length = 0;   // characters, as the record gives them
    bool wide = false;      // two bytes each

    // The bytes its characters take; the record may hold fewer.
    qsizetype bytes() const { return length * (wide ? 2 : 1); }
};
// None for a record too short to hold a text's header.
std::optional<XlsCellText> XlsCellTextOf(const QByteArray& data, bool biff8);
