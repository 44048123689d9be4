#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

#include "StateCodeKind.h"
#include "ValueKind.h"

class DBObj;
struct ImportForm;

// Whether a value an import stages fits the field it lands in: its width (a value longer
// than its field is never cut to fit) and its kind where the field has one. A value is
// staged only where it fits; a row holding one that does not is named by its line or row
// and the field, and not imported. The text files and the sheets are judged by this one
// rule.

// What a field holds, from the form's import descriptor.
enum class ImportFieldKind : quint8 {
    Text,     // any text
    Amount,   // an amount, as the clean-up reads one, or nothing
    WholeNumber,   // a whole number (a count of shares), or nothing
    Date,     // a date (DateKind), or nothing; a word too where the form lets one stand in
    Mark,     // a mark value (MarkKind), however wide its field, or nothing
    Tin,      // a TIN in a shape a file gives one, or one the form lets a recipient apply for (TinKind), or nothing
    State,    // a state code of the States table, in any letter case, or nothing
    Zip,      // a ZIP code (ZipKind), or nothing
};

// What the staged form of a field keeps of the digits its value spells, which the fit
// holds it to before it is stored: the same digits in their order, the same date; none for
// a mark and a whole number, whose stored forms are read from the value, not laid out of
// it, for an amount, whose stored form is laid out from the cents it reads as, and for a
// kind whose own code keeps every digit (ValueKind::keepsDigits: the TIN, the telephone,
// the ZIP code, a state code).
enum class ImportKeptDigits : quint8 { None, Same, Date };

// What a route holds a value to. On both routes a value is held to its field's width in
// the stored form it will be stored in (upper-cased, laid out, with its trailing blank, as
// the form's screen's save stores it: ImportStoredTextRules, the value kinds). A text
// file's value goes in as the file gives it: it is held to every kind. A sheet's cell is
// kept by its column's own rule (trimmed, commas out) and judged by the clean-up's TIN and
// amount rules: it is held to the kinds of the state codes, the recipient's ZIP, a whole
// number, a mark and a date no check of the form's own judges, a TIN the clean-up does not
// judge, and an amount of a form whose own clean-up judges amounts only where a box asks
// for one. A mark is read whole on both routes, never held to its field's width: its stored
// form is one character or none. A column kept without its commas (ImportCommasRemovedFields)
// is judged without them and without the blanks at its ends on both routes. A value is read
// as it spells (ValueSpelling) before any width is applied: one its user's tools wrote wider
// than its field (a text marker before a TIN, a telephone with blanks around its dashes)
// fits where its stored form does, and no stage cuts it.
enum class ImportFitRoute { TextFile, Sheet };

// A value that does not fit: the value as the row gives it, the field and what the
// field holds ("2 characters", "a state code").
struct ImportMisfit {
    QString value;
    QString field;
    QString holds;
    bool isEmpty() const { return field.isEmpty(); }
};

// The room of the error list's notes, in characters: no note the import writes is
// longer.
qsizetype ImportNotesRoom();

// The message that names a row by `what` ("Line", "Row") and its number and the value
// that does not fit: "Line 12: 'DENVER' does not fit R_STATE (2 characters)", the value
// shortened where the whole would not fit the error list's notes.
QString ImportMisfitMessage(const QString& what, qint64 number, const ImportMisfit& misfit);

// The fields of one import, made once per import: the States table read once, each
// field's kind and width looked up once.
class ImportFieldFits {
public:
    ImportFieldFits() = default;
    // Fields held to their widths alone (0: any).
    ImportFieldFits(const QStringList& fields, const QList<int>& widths);
    // Fields held to their widths (0: any), those named in `states` to a state code and
    // those in `zips` to a ZIP code as well.
    ImportFieldFits(DBObj& db, const QStringList& fields, const QList<int>& widths, const QStringList& states,
                    const QStringList& zips);
    // `fields` of the form's staging table in the order a row gives its values, each held
    // to the width it may hold (ImportHeldWidth, or the narrower one `widths` gives; 0:
    // none) and to its kind as the route holds it.
    ImportFieldFits(DBObj& db, const ImportForm& form, const QStringList& fields, const QList<int>& widths,
                    ImportFitRoute route);

    qsizetype size() const { return m_fields.size(); }
    ImportFieldKind kind(qsizetype k) const { return k < m_fields.size() ? m_fields[k].kind : ImportFieldKind::Text; }
    // Whether `value` fits field `k`; every value fits a field past the last.
    bool fits(qsizetype k, QStringView value) const;
    // The first of `values` that does not fit its field, or -1 when each fits.
    qsizetype firstMisfit(const QStringList& values) const;
    // What is said of value `k` of `values`, which does not fit.
    ImportMisfit misfit(const QStringList& values, qsizetype k) const;
    // The same for the first of `values` that does not fit; empty when each fits.
    ImportMisfit firstMisfitOf(const QStringList& values) const;
    // Value `k` as a stage that keeps values as written puts it in its staging field: as
    // written where that fits the field's width; where it is wider, in the form the field's
    // kind gives it (spelled, its commas out, laid out), which is what the fit judged and
    // what the clean-up's rules make of the value as written. A value that fits is never
    // cut; one that does not is the stage's to take out.
    QString staged(qsizetype k, const QString& value) const;

private:
    struct Field {
        QString name;
        // The most characters the staging field holds (0: any), and the most the narrowest
        // return column the append writes it to as it stands holds (0: none says), as the
        // field is judged by; the staging field's own, which a stage keeps a value within.
        int width = 0;
        int storedWidth = 0;
        int room = 0;
        ImportFieldKind kind = ImportFieldKind::Text;
        // How the stage keeps the value before its stored form: blanks cut at both ends,
        // or commas left out and blanks cut (a column kept without its commas on every
        // route; an amount keeps its commas for its kind to read).
        bool trimmed = false;
        bool withoutCommas = false;
        // The kind its value is judged by (none: any text), the one that gives the form the
        // staging field holds, and the one that gives the stored form the return column
        // holds (none: as the stage keeps it), whose widths are judged on them.
        std::shared_ptr<const ValueKind> judged;
        std::shared_ptr<const ValueKind> staged;
        std::shared_ptr<const ValueKind> stored;
        ImportKeptDigits digits = ImportKeptDigits::None;
        // The longest value whose stored forms fit both widths whatever it holds (-1: any
        // length), judged without a stored form made.
        qsizetype alwaysFits = -1;
        // The other field of an address without a country (the postal code beside its
        // state, the state beside its postal code), which says whether it is a US one.
        qsizetype beside = -1;
        // A date another box asks for: the field of that box, and of the mark that lets a
        // word stand in for the date all the same; what a misfit of a word says of it.
        qsizetype askedBy = -1;
        qsizetype unlessTicked = -1;
        qsizetype tin = -1;   // the row's TIN: one applied for meets no check that asks
        QString askedName;
        QString askedHolds;
    };
    // A field of any text, held within its staging field's width (0: any).
    static Field textField(const QString& name, int width);
    // The longest value of a field that fits it whatever it holds (-1: any length).
    static qsizetype alwaysFitting(const Field& field);
    // Whether a word in place of a date another box asks for fits beside the row's values.
    bool wordFitsBeside(const Field& field, QStringView value, const QStringList& values) const;
    bool fitsField(const Field& field, QStringView value) const;
    // Whether the staged form of a value keeps what its digits say: the same digits in
    // their order (a TIN, a telephone, a ZIP code laid out), the same date. A stored form
    // that lost or gained a digit names its record.
    static bool keepsDigits(const Field& field, QStringView value);
    bool fitsBeside(const Field& field, QStringView value, const QStringList& values) const;
    // The value as the stage keeps it before its kind reads it.
    static QString kept(const Field& field, QStringView value);
    // The width a value is too wide for (the staging field's, then the return column's),
    // or 0 when it fits both.
    int tooWide(const Field& field, QStringView value) const;
    void readStates(DBObj& db);
    // The kind a field of `kind` is judged by.
    std::shared_ptr<const ValueKind> judgedKind(const ImportForm& form, const QString& field, ImportFieldKind kind) const;

    QList<Field> m_fields;
    QList<qsizetype> m_judged;   // the fields with a width or a kind, in order
    std::shared_ptr<StateCodeKind> m_states = std::make_shared<StateCodeKind>();   // knows no code where the file has no States table
    bool m_marksTakeAnyText = false;
    bool m_appliedFor = false;
};

// The most characters a staged field of the form holds: the narrowest of the field in the
// form's staging table and of each return column the append writes it to as it stands
// (a date or a looked-up text goes in a form of its own), less the blank the form's screen
// appends to a line it keeps with one; 0 where none of them says.
int ImportHeldWidth(const ImportForm& form, const QString& field);
// The narrowest return column the append writes the staged field to as it stands, as
// wide as the column is (its stored form with a trailing blank too); 0 where none says.
int ImportStoredWidth(const ImportForm& form, const QString& field);
// The staging fields of the form that hold a state code: the recipient's state and the
// code of each state line, the return columns the form's entry screen keeps a state code
// in (its state code boxes and its state lines' codes, and the descriptor's own) traced
// back to the fields the append writes them from.
QStringList ImportStateCodeFields(const ImportForm& form);
