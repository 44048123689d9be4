#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

// Texts of one sheet of a BIFF (.xls) workbook, by cell, read from the sheet's own
// records where FreeXL cannot give them. FreeXL hands a text over as a C string, which
// ends at its first NUL: a last name "RO<NUL>E" would read as "RO" and an amount "1<NUL>5"
// as 1. The .xls reader shows such a cell from its record instead, the NUL and what
// follows it kept, so that whoever takes the sheet can tell that the cell holds one. And
// where FreeXL cannot read the workbook's shared strings at all, the reader takes every
// shared text of the sheet from here.
// Bytes of a workbook's code page as text, NULs kept; Latin-1 where the code page is one
// iconv does not know or the bytes are none of it.
QString XlsCodePageText(const char* data, qsizetype count, unsigned int codePage);

class XlsSheetTexts {
public:
    // How the workbook keeps its texts, as FreeXL found it: BIFF8 texts are UTF-16 or
    // their first 256 code points; the older ones are bytes of the workbook's code page.
    struct Encoding {
        bool biff8 = true;
        unsigned int codePage = 1252;
    };

    // Which texts a read keeps: those that hold a NUL, or those with a NUL and every
    // shared one.
    enum class Kept { WithNul, WithNulAndShared };

    // Reads the texts of sheet `sheetIndex` (0-based, in the order the workbook lists
    // its sheets) from the workbook stream (ReadXlsWorkbookStream): its LABEL, RSTRING
    // and LABELSST records and the shared strings the last name. A cell given again by
    // another record keeps what that one gives. False, with nothing kept, when the stream
    // lists no such sheet, or, keeping every shared text, when a cell names a string the
    // table does not hold.
    bool read(const QByteArray& stream, unsigned int sheetIndex, Encoding encoding, Kept kept = Kept::WithNul);

    // The whole text of that cell (0-based row and column) when it is one the read
    // keeps; none for any other cell.
    std::optional<QString> text(unsigned int row, unsigned int column) const;

private:
    QHash<quint64, QString> m_texts;
};
