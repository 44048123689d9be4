#pragma once

#include <QString>
#include <QStringList>

#include "SaveOutcome.h"

class DBObj;

// The print screen's alignment of one form type: the three texts the user picked, as
// they stand in FormAlignment ("0.75 Line Down", "1.00 Column Left", "0.00 Line").
struct AlignmentTexts {
    QString upDown;
    QString leftRight;
    QString secondForm;

    bool operator==(const AlignmentTexts&) const = default;
};

// A load of one form type's alignment: its texts, and whether the data file gave them.
struct AlignmentLoad {
    AlignmentTexts texts;
    WorkOutcome outcome;
};

// The item sets of the three alignment lists, from the largest Up (Left) item through
// the zero text to the largest Down (Right) item, in quarter steps.
enum class AlignmentItems {
    Lines150,           // up-down list: 1.50 lines each way
    Lines075,           // 1099-MISC
    Lines100,           // 1099-R
    Lines175,           // W-2
    Lines100Up075Down,  // the 1094 and 1095 forms
    SecondForm100,      // second-form list
    Columns200,         // left-right list
    Columns100,         // left-right list of the 1094 and 1095 forms
};

QStringList AlignmentChoices(AlignmentItems items);

// A line text of `quarters` quarter lines ("1.25 Lines Up", "0.00 Line"): negative is Up.
QString AlignmentLineText(int quarters);
// A column text of `quarters` quarter columns: negative is Left.
QString AlignmentColumnText(int quarters);

// The table FormAlignment: one row per form key, and a marker row "zDO NOT".
class AlignmentStore {
public:
    explicit AlignmentStore(DBObj& db) : m_db(db) {}

    // The form keys of the row set, in order, the marker row not included.
    static const QStringList& formKeys();

    // Each step that writes is one unit of work: it stops at its first statement the data
    // file refuses and then keeps nothing of it; it answers whether it was kept, and why
    // not in the data file's words.

    // The texts of the row of `formKey` ("1096" in its place while the 1096 box is
    // ticked). A missing row first adds every missing row of the row set with zero
    // texts; the rows already saved stay. Empty texts for an empty form key; empty texts
    // and an outcome not kept where the row can neither be read nor added.
    AlignmentLoad LoadAlignment(const QString& formKey, bool use1096);
    // Empties the table and writes the full row set with zero texts.
    WorkOutcome ResetAlignment();
    // Cuts every stored text beyond its form type's cap back to the cap.
    WorkOutcome LimitAlignment();
    // Saves the texts into the row; the second-form text only when `saveSecondForm`.
    // Not kept, with nothing saved, when the statement failed or found no row to change
    // (then without a reason).
    WorkOutcome SaveAlignment(const QString& formKey, bool use1096, const AlignmentTexts& texts, bool saveSecondForm);

private:
    // Inside a unit of work: false when a statement failed.
    bool addMissingRows();

    DBObj& m_db;
};
