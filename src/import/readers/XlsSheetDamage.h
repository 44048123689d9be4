#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

#include "XlsLibraryCopy.h"

// Whether the records of one sheet of a BIFF (.xls) workbook can be read whole: from the
// sheet's BOF to the EOF that closes it, every record inside the workbook stream, and
// every cell record of the size its kind has. A sheet that fails is damaged past that
// point (a length field changed, a stream cut short by its directory entry), and the
// .xls library would read it as a sheet whose cells after it are empty. A sheet whose
// records run on, whole, past the place the globals give the next sheet is whole where
// no BOF stands at that place (a BOF does at every place after it) and its records end
// where a sheet no place names begins: the place is the damage of the sheet put there,
// whose records are those after this one's.

// Why sheet `sheetIndex` (0-based, in the order the globals list their sheets) of the
// workbook stream (ReadXlsWorkbookStream) cannot be read whole, naming it `sheetName` and
// the last row whose cell records were read before the damage; empty when it can. A
// sheet the globals place where they place a sheet listed after it holds no records of
// its own: its records were taken out and the places of the sheets after it moved up to
// where they began. It is damaged before its first row, and the records there are those
// of the last sheet placed there (unless the stream's records show where its own stand).
QString XlsSheetDamage(const QByteArray& stream, unsigned int sheetIndex, const QString& sheetName);

// The same for the sheet the globals name `sheetName` (without regard to case), as they
// spell it; none when they name no such sheet in a way the reader can read (a BIFF5 name
// is taken as Latin-1), so that the sheet is looked for by FreeXL.
std::optional<QString> XlsSheetDamageByName(const QByteArray& stream, const QString& sheetName);

// The sheets' names the globals list, in order: a BIFF8 name's characters one or two
// bytes each after a flag of their width, a BIFF5 name's bytes as Latin-1 (empty where
// the record cannot hold the name it counts).
QStringList XlsSheetNames(const QByteArray& stream);

// A sheet that cannot be read whole: why, as XlsSheetDamage names it, and where in the
// stream its records break off.
struct XlsDamagedSheet {
    QString reason;
    qsizetype at = 0;
    // False for a sheet placed where a sheet listed after it is: it holds no records of its
    // own, and so moves none of those after its place.
    bool holdsRecords = true;
};

// The damaged sheet whose records the stream places first, of every sheet but the one
// named `except` (none when it is empty); none when they can all be read whole. Damage
// that moves the records after it (bytes cut out of a sheet or put into one) leaves the
// sheets after it where the globals do not place them: the first is the one the damage
// is in. Here a worksheet whose records are whole but declare no extent is damaged
// before its first row too (bytes cut out of its first records leave it so), and one
// whose records do not end where the next sheet begins (bytes other than zeros between,
// or a sheet the globals place nowhere after its end while they place the next one
// inside it) after its last row: the sheet was cut short or lengthened, or a record was
// given again after its end.
std::optional<XlsDamagedSheet> XlsFirstDamagedSheet(const QByteArray& stream, const QString& except = {});

// Why a sheet of the workbook other than the one named `sheetName` cannot be read whole
// (XlsFirstDamagedSheet), naming it as XlsSheetDamage does; empty when every other sheet
// can. FreeXL reads the workbook's every sheet when it opens it, so the damage of one may
// keep it from reading another that is whole.
QString XlsOtherSheetDamage(const QByteArray& stream, const QString& sheetName);

// The bytes that end every damaged sheet other than the one named `sheetName` at its
// damage (records a reader passes by up to where the sheet's records end, then its EOF),
// so that FreeXL, given them in a copy (XlsLibraryCopy), reads the workbook's other
// sheets; none when a damaged sheet leaves too few bytes for them. A sheet whose first
// record is the damage is given a BOF of its own where the records before it end where
// it begins; none where they do not. A sheet other than that one that the globals place
// away from its records, where the stream's records are whole and tell where they stand
// (every other sheet placed at its BOF, one after another), is placed at them: FreeXL
// opens no workbook whose globals place a sheet where no BOF stands.
//
// With AfterBof every other sheet, damaged or whole, ends after its BOF, with an empty
// extent: FreeXL, which reads every sheet when it opens a workbook, may give up on one
// whose records the reader reads whole. With EverySheet the sheet named `sheetName` does
// too: where FreeXL opens that copy and not the one AfterBof gives, the damage it gives
// up on is that sheet's, not the globals'.
//
// A sheet other than the one named `sheetName` that holds no records of its own (placed
// where a sheet listed after it is, XlsSheetDamage) is left out of the copy's globals,
// its BOUNDSHEET made a record of no kind: FreeXL would give it the records of the sheet
// placed with it, and closing it would close that sheet. The sheets left out are added
// to `leftOut`, when given, in the globals' order, so that a sheet's index in FreeXL's
// list of the copy can be told from its index in the stream.
enum class XlsClosing { AtDamage, AfterBof, EverySheet };
std::optional<QList<XlsStreamPatch>> XlsOtherSheetsClosed(const QByteArray& stream, const QString& sheetName,
                                                          XlsClosing closing = XlsClosing::AtDamage,
                                                          QList<unsigned int>* leftOut = nullptr);
