#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "EinPrefixSet.h"
#include "ImportRun.h"
#include "PayerDataFile.h"

struct ImportForm;

// The data file with two payers (1 "Acme", 2 "Other") and what a 1099-DIV import needs:
// sheet rows built by field name, a run for a payer, and the EIN prefixes 12 and 45.
class ImportFixture : public PayerDataFile {
protected:
    void SetUp() override;

    // One sheet row of the 1099-DIV workbook: the named fields set, the others empty.
    static QStringList divRow(const QMap<QString, QString>& fields);
    // One 1099-DIV row per case (each with a `tin` and its `cells`): the cells, the TIN
    // and 10 in box 1a.
    template <typename Cases>
    static QList<QStringList> divRowsOf(const Cases& cases)
    {
        QList<QStringList> sheet;
        for (const auto& each : cases) {
            QMap<QString, QString> cells = each.cells;
            cells.insert(QStringLiteral("TIN"), QString::fromUtf8(each.tin));
            cells.insert(QStringLiteral("BOX1A"), QStringLiteral("10"));
            sheet.append(divRow(cells));
        }
        return sheet;
    }
    // A recipient row with a TIN, names, an address and box 1a.
    static QStringList divRecipient(const QString& tin, const QString& first, const QString& last,
                                    const QString& box1a = QStringLiteral("100.00"));
    ImportRun runFor(qint64 payer, bool append = false);
    // Stages the rows for the payer and runs the clean-up.
    ImportRun cleanUp(const QList<QStringList>& rows, qint64 payer = 1);
    // One whole import, asserted to succeed.
    ImportRun import(const QList<QStringList>& rows, qint64 payer = 1, bool append = false);
    // A stored return of the payer for a recipient.
    void addReturn(qint64 payer, qint64 persId, const QString& idClient, const QString& tin, const QString& first,
                   const QString& last, const QString& box1a = QStringLiteral("10.00"));
    void addRecipient(qint64 payer, qint64 persId, const QString& tin, const QString& first, const QString& last,
                      const QString& nameList);

    const ImportForm& form() const;

    // What the tests of any form share. One sheet row of the form: the named fields set,
    // the others empty.
    static QStringList sheetRow(const ImportForm& form, const QMap<QString, QString>& fields);
    // Two rows of the form, by field, that are no returns: one with a recipient's name, an
    // address and an amount but no TIN, and one with the TIN 400-12-3456 and an address
    // but no name of its recipient at all.
    struct RowsWithoutRecipient {
        QMap<QString, QString> noTin;
        QMap<QString, QString> noName;
    };
    static RowsWithoutRecipient rowsWithoutRecipient(const ImportForm& form);
    // A run of the form for the payer, the screen's year box holding "2014".
    ImportRun runOf(const ImportForm& form, qint64 payer, bool append = false);
    // One whole import of the form, asserted to succeed.
    ImportRun importForm(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer = 1, bool append = false);
    // The form's rows staged for the payer and cleaned up, on an empty error list.
    ImportRun cleanUpForm(const ImportForm& form, const QList<QStringList>& sheet, qint64 payer = 1, bool allSsn = false);
    // The cells of a return the form imports whole: a recipient of that TIN and last name
    // with a first name and an address in Denver, and what the form's checks ask of every
    // return (a date, an amount, a code).
    static QMap<QString, QString> soundCells(const ImportForm& form, const QString& tin, const QString& last);
    // An address, as eight fields (street line, second line, city, state, ZIP code,
    // province, postal code, country code), and the addresses that differ from it in one
    // field each, with whether the two are still one address as stored (a ZIP code
    // without its leading zero, letter case, the United States' code for none).
    struct AddressPair {
        int field;
        const char* other;
        bool oneAddress;
    };
    static QStringList pairedAddress();
    static QList<AddressPair> addressPairs();
    // The two routes of an import: a workbook file, or a CSV file as a spreadsheet saves it.
    enum class Route { Workbook, Csv };
    // The records imported for payer 1 by the route, from a file written in `dir`; the
    // import asserted to succeed.
    ImportRun importRecords(Route route, const ImportForm& form, const QList<QMap<QString, QString>>& records, bool append,
                            const QString& dir);
    // The columns of the form's template, in order: the columns of its text files, a
    // filled template saved as text.
    static QStringList textFileColumns(const ImportForm& form);
    // A text file as a spreadsheet saves it: one line per record, each ending in CR LF, the
    // values in the layout's order; with `quoting` a value that holds the delimiter or a
    // quote in quotes, its quotes doubled; with `trailingLeftOut` a line ends at its last
    // value that holds text.
    static QString spreadsheetText(const QStringList& fields, const QList<QMap<QString, QString>>& records,
                                   const QString& delimiter, bool quoting, bool trailingLeftOut);
    // How a program saves a sheet's rows as text. A desktop spreadsheet writes every row to
    // the sheet's used range; another writes its rows in chunks of 16, each chunk without
    // the delimiters of the columns empty in all its rows; a file typed by hand stops each
    // line at its last value; an export pads every line to `width` values.
    enum class SavedRows { UsedRange, ChunksOf16, CutToLastValue, PaddedTo };
    // The rows as that program writes them, each line ending in CR LF; with `quoting` a
    // value that holds the delimiter or a quote in quotes, its quotes doubled.
    static QString savedText(const QList<QStringList>& rows, SavedRows shape, const QString& delimiter, bool quoting,
                             qsizetype width = 0);
    // The records' values by field, in the order of `fields`.
    static QList<QStringList> recordRows(const QStringList& fields, const QList<QMap<QString, QString>>& records);
    EinPrefixSet prefixes{QStringList{QStringLiteral("12"), QStringLiteral("45")}};
};
