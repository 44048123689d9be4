#pragma once

#include <QByteArray>
#include <QString>

// What FreeXL cannot be given: records of a workbook stream in places no workbook puts
// them, on which FreeXL writes past what it allocated and ends the program (a second
// shared-string table, or one inside a sheet; a sheet that declares its extent twice, or
// after its cells; shared strings that run past their records, or a cell's own text past
// its record). The reader refuses such a workbook before FreeXL opens it.

// Why the records of `stream` (ReadXlsWorkbookStream) cannot be read, as the user is
// told, naming the sheet whose record it is where the globals place that sheet; empty
// when they stand where a workbook keeps them. `faultAt`, when given, is set to where the
// record lies in the stream (of a table of strings that cannot be read, where the
// table begins), or -1.
QString XlsRecordOrderFault(const QByteArray& stream, qsizetype* faultAt = nullptr);
