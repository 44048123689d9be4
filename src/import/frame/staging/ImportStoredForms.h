#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariantList>

#include <vector>

#include "AmountKind.h"
#include "DateKind.h"
#include "MarkKind.h"
#include "PhoneKind.h"
#include "ShareCountKind.h"
#include "TinKind.h"
#include "ZipKind.h"

class DBObj;
class ImportRows;
struct ImportColumn;
struct ImportForm;

// The stored forms an import gives its staged values, by the value kinds of the form's
// fields: amounts, whole numbers, share counts, marks, the TIN, the telephone, the ZIP
// code, dates, the further TINs whose slashes become dashes, the texts kept without their
// commas and the stand-ins of empty values. A value a kind reads digits from is read as it spells
// (ValueSpelling) on every route: an en dash in a TIN is its dash, and a spreadsheet's text
// marker before it nothing, also where the column stages its apostrophes as double quotes.

// Gives the connection the stored forms as SQL functions of one text (a null stays
// null): tallyform_import_amount, tallyform_import_whole, tallyform_import_upper,
// tallyform_import_phone, tallyform_import_date, tallyform_import_zip (without its
// leading zero given back), tallyform_import_without_commas, and
// tallyform_import_tin(text, appliedFor) and tallyform_import_mark(text, anyTextTicks).
// False when the engine refuses one.
bool RegisterImportFormFunctions(DBObj& db);

// The sheet columns of the form kept without their commas that hold no amount nor whole
// number (a CUSIP, the payer's state number, the W-2G's telephone): on every route such a
// value is stored without its commas and without the blanks of any width at its ends
// (ImportWithoutCommas), before its kind, where it has one, lays it out. An amount or a
// whole number keeps its commas for its kind to read, on every route: thousands
// separators only before groups of three digits ("1,234.56"), any other comma ("12,34")
// no amount.
QStringList ImportCommasRemovedFields(const ImportForm& form);
bool ImportCommasRemoved(const ImportForm& form, const ImportColumn& column);
QString ImportWithoutCommas(QStringView value);

// An amount or whole-number cell of a sheet as every sheet stage keeps it for its kind to
// read (the frame's forms, the 1095-B and 1095-C): the text the cell shows, its commas
// kept, without the blanks of any width at its ends. The kind reads a comma only as a
// thousands separator before a group of three digits: "1,234.56" is 1234.56, and "12,34",
// "0,50" and "1.234,56" are no amounts, named as the text files' are, never read as
// 1234, 50 or 1.23.
QStringView ImportSheetAmountCell(QStringView cell);
inline QString ImportSheetAmountCell(const QString& cell)
{
    const QStringView kept = ImportSheetAmountCell(QStringView(cell));
    return kept.size() == cell.size() ? cell : kept.toString();
}

// Brings a row as the stage step keeps it (the form's columns in order) into the forms
// the clean-up would give it: amounts, flags, TINs, telephone, ZIP code, the texts kept
// without their commas and stand-ins. The clean-up then finds nothing of these to rewrite.
class ImportRowForms {
public:
    explicit ImportRowForms(const ImportForm& form);
    void apply(QStringList& row) const;
    // The same for the row's cell `column` alone.
    void applyTo(qsizetype column, QString& value) const;
    // The stored form of an amount cell laid out in `out` straight from the cell as kept
    // (a sheet's by ImportSheetAmountCell): what `applyTo` would give, without the texts
    // (and with apostrophes swapped or not: a plain number has none). It is never cut to
    // a width: its stored form is judged whole. Its length, 0 for the empty text; -1 where
    // the text path is taken: not an amount column, a character outside ASCII, a text that
    // is no number or one too large for cents.
    int storedAmountBytes(qsizetype column, QStringView cell, char (&out)[48]) const;

private:
    enum class Kind { Other, Amount, Whole, Shares, Flag, Tin, Phone, Zip, Date, Slash, State };
    QString storedOf(Kind kind, const QString& value) const;

    QList<Kind> m_kinds;
    // By column: kept without its commas, staged with its apostrophes as double quotes.
    QList<bool> m_commasRemoved;
    QList<bool> m_quoted;
    AmountKind m_amount;
    WholeNumberKind m_whole;
    ShareCountKind m_shares;
    MarkKind m_mark;
    TinKind m_tin;
    TinKind m_otherTin;   // a further TIN, never applied for
    PhoneKind m_phone;
    ZipKind m_zip{false};
    DateKind m_date;
    QHash<int, QString> m_placeholders;   // column -> the stand-in of its empty value
};

// The amounts of a row being staged, laid out in their stored forms as bytes by
// `ImportRowForms::storedAmountBytes`, beside the row's other cells kept as texts: an
// amount of a large import then costs no text of its own.
class ImportStoredAmounts {
public:
    explicit ImportStoredAmounts(qsizetype columns);
    // Takes cell `column` of the row as bytes where `forms` can lay it out; false when it
    // takes the text path, for this row.
    bool take(const ImportRowForms& forms, qsizetype column, QStringView cell);
    bool taken(qsizetype column) const { return size_t(column) < m_sizes.size() && m_sizes[size_t(column)] >= 0; }
    // Runs `rows` on the row: the cells taken as bytes, the others as `texts` holds them,
    // then `more`, the same on every row, which stays bound from the first row on. A row
    // refused is logged with the cells taken as the texts of their bytes.
    void run(ImportRows& rows, const QStringList& texts, const QVariantList& more);

private:
    bool bind(ImportRows& rows, const QStringList& texts) const;
    QStringList texts(QStringList texts) const;

    struct Laid {
        char bytes[48];
    };
    std::vector<Laid> m_laid;
    std::vector<int> m_sizes;   // by column: the length laid out, -1 where not taken
    bool m_moreBound = false;
};
