#pragma once

#include <QByteArray>

#include "XlsWorkbookStream.h"

#include <QList>

// Bytes of the workbook stream that a copy holds otherwise, from `at` on.
struct XlsStreamPatch {
    qsizetype at;
    QByteArray bytes;
};

// A copy of an .xls workbook, in memory, that FreeXL can open where it cannot open the
// file itself because of its shared strings: FreeXL gives up on a string whose characters
// go on in more than one CONTINUE record (from about 8,200 narrow characters), which the
// reader's own table reads. In the copy the table counts no strings and every cell that
// names one holds the number 0 instead, so FreeXL reads the sheet's extent, numbers and
// dates, while the reader takes those cells' texts from the file's own table. Nothing
// else of the file changes but the bytes the maker gives (XlsOtherSheetsClosed): no
// record moves, so no offset does.
class XlsLibraryCopy {
public:
    XlsLibraryCopy() = default;
    ~XlsLibraryCopy();
    XlsLibraryCopy(const XlsLibraryCopy&) = delete;
    XlsLibraryCopy& operator=(const XlsLibraryCopy&) = delete;

    // Makes the copy of the file open at `descriptor`, whose workbook stream `stream`
    // lies at `place` (ReadXlsWorkbookStream), in sectors of its own or in the mini
    // stream; false when the copy cannot be made.
    bool make(int descriptor, const QByteArray& stream, const XlsStreamPlace& place,
              const QList<XlsStreamPatch>& more = {});

    // The name FreeXL opens the copy by.
    QByteArray name() const;

private:
    int m_descriptor = -1;
};
