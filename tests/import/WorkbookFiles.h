#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Workbooks the import tests read, made at test time.

// A zip archive holding exactly these parts (name -> bytes).
void WriteZip(const QString& path, const QMap<QString, QByteArray>& parts);

// An .xlsx whose sheet `sheet` holds `rows` (row 1 first) as text cells, with an empty
// sheet "Sheet2" beside it; the rows start at sheet row `firstRow`, row 1 holding the
// headings "A", "B", ...
void WriteTextWorkbook(const QString& path, const QString& sheet, const QList<QStringList>& rows, int firstRow);
