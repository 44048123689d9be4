/*
 * Lays out the 1095-C screen as two tables, and supplies the naming rules for the monthly columns
 * and the covered lines. Most names are computed from a position: a column number picks one suffix
 * for the control and another for the database column, so the suffix lists must keep the same
 * order. The covered-line generator takes the grid as a parameter and therefore serves the 1095-B
 * as well. Every list is a local static built when first asked for, so the tables can draw on the
 * suffix and code lists whichever function is called first.
 */
#include "Boxes1095C.h"

#include "BoxRows.h"

using namespace BoxRows;

namespace {

constexpr BoxWrites kInsertedAndUpdated = BoxWrite::Insert | BoxWrite::Create | BoxWrite::Update;

// A Part I box: written by the inserts and the update, emptied by both clears.
// `typed` is the most characters the user can type; a step of the screen may write more.
Box partOne(const char* name, const char* column, int typed)
{
    Box b = row(QString::fromLatin1(name), QString::fromLatin1(column), BoxKind::Text, BoxGroup::Recipient,
                kInsertedAndUpdated);
    b.TypedLimit = typed;
    return b;
}

// A box of the return written by the update only.
Box returnBox(const QString& name, const QString& column, BoxKind kind, int typed)
{
    Box b = row(name, column, kind, BoxGroup::Recipient, BoxWrite::Update);
    b.TypedLimit = typed;
    return b;
}

QList<Box> makeBoxes1095C()
{
    QList<Box> boxes;
    Box corrected = returnBox(QStringLiteral("txtCorrected"), QStringLiteral("CORRECTED"), BoxKind::Mark, 1);
    Box voided = returnBox(QStringLiteral("txtVoid"), QStringLiteral("VOID"), BoxKind::Mark, 1);
    boxes << corrected << voided;
    boxes << partOne("txt_FullTime", "FULL_TIME", 1) << partOne("txt_FName", "R_FNAME", 40)
          << partOne("txtMI", "R_MNAME", 1) << partOne("txt_LName", "R_LNAME", 40)
          << partOne("txtSuffix", "R_SUFFIX", 3) << partOne("txt_SSN", "R_SSN", 11)
          << partOne("txt_Address", "R_ADDR", 64) << partOne("txt_City", "R_CITY", 19)
          << partOne("txt_State", "R_STATE", 22) << partOne("txt_Postal", "R_POSTALCODE", 23)
          << partOne("txtCompName", "P_NAME", 41) << partOne("txtCompEIN", "FEDERALID", 11)
          << partOne("txtCompAddress", "P_ADDRLN1", 41) << partOne("txtCompContact", "P_PHONE", 23)
          << partOne("txtCompCity", "P_CITY", 19) << partOne("txtCompState", "P_STATE", 22)
          << partOne("txtCompPostal", "P_POSTALCODE", 23);
    boxes << returnBox(QStringLiteral("txtMonthStart"), QStringLiteral("MONTH_START"), BoxKind::Text, 2);
    for (int column = 0; column < 13; ++column) {
        Box code = returnBox(Code14Box(column), QStringLiteral("CODE_14_") + OfferColumnSuffixes().at(column),
                             BoxKind::CodeList, 2);
        code.Codes = Code14List();
        boxes << code;
    }
    for (int column = 0; column < 13; ++column) {
        // Line 15 keeps its own limit (four digits before the point) and is stored
        // without commas.
        Box cost = returnBox(CostBox(column), QStringLiteral("AMT_15_") + OfferColumnSuffixes().at(column),
                             BoxKind::Text, 7);
        // The limit of seven characters fits an amount such as 1234.56.
        cost.StoresAsAmount = true;
        boxes << cost;
    }
    for (int column = 0; column < 13; ++column) {
        Box code = returnBox(Code16Box(column), QStringLiteral("CODE_16_") + OfferColumnSuffixes().at(column),
                             BoxKind::CodeList, 2);
        code.Codes = Code16List();
        boxes << code;
    }
    boxes << returnBox(QStringLiteral("txtSelfInsured"), QStringLiteral("PART3_COVERAGE"), BoxKind::Text, 1);
    boxes << CoveredLineBoxes(CoveredGrid1095C(), 17, 22);
    // The marks bold at 8.25 points; the employee's SSN, the employer's EIN and telephone
    // bold.
    boxes = drawnApart(boxes, {"txtVoid", "txtCorrected", "txt_FullTime"}, std::nullopt, 8.25, true);
    return drawnApart(boxes, {"txt_SSN", "txtCompEIN", "txtCompContact"}, std::nullopt, 0, true);
}

// Boxes without a column. The two index boxes belong to the recipient group, while the second
// address and employer name lines are marked Kept.
QList<Box> workBoxes1095C()
{
    return {work(QStringLiteral("txtIndex"), BoxGroup::Recipient), work(QStringLiteral("txtTransIndex"), BoxGroup::Recipient),
            work(QStringLiteral("txt_Address2"), BoxGroup::Kept),
            work(QStringLiteral("txtEmployerName2"), BoxGroup::Kept)};
}

// Takes one of the three naming functions and calls it for the columns 0 to 12, so the lists of
// names cannot drift from the names used in the table.
QStringList boxesOf(QString (*name)(int))
{
    QStringList names;
    for (int column = 0; column < 13; ++column)
        names << name(column);
    return names;
}

} // namespace

const BoxTable& Boxes1095C()
{
    static const BoxTable table(QStringLiteral("1095C"), makeBoxes1095C(), workBoxes1095C());
    return table;
}

const BoxTable& Boxes1095C2()
{
    static const BoxTable table(QStringLiteral("1095C2"), CoveredLineBoxes(CoveredGrid1095C(), 23, 34));
    return table;
}

// The spelling follows the control names: June, July and Sept are longer than three letters.
// Position 0 is All, so a month's number is also its index.
const QStringList& OfferControlSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("All"), QStringLiteral("Jan"), QStringLiteral("Feb"),  QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("Aug"), QStringLiteral("Sept"),
        QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    return suffixes;
}

const QStringList& OfferColumnSuffixes()
{
    // Puts ALL in front of the twelve covered months, which moves them up by one: JAN is at 0 in
    // CoveredMonthSuffixes and at 1 here. That lines the list up with OfferControlSuffixes.
    static const QStringList suffixes = [] {
        QStringList upper{QStringLiteral("ALL")};
        upper << CoveredMonthSuffixes();
        return upper;
    }();
    return suffixes;
}

// Has no entry for the whole year, so it is indexed from 0 for January, unlike the two offer
// lists.
const QStringList& CoveredMonthSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("JAN"), QStringLiteral("FEB"),  QStringLiteral("MAR"),  QStringLiteral("APR"),
        QStringLiteral("MAY"), QStringLiteral("JUNE"), QStringLiteral("JULY"), QStringLiteral("AUG"),
        QStringLiteral("SEPT"), QStringLiteral("OCT"), QStringLiteral("NOV"),  QStringLiteral("DEC")};
    return suffixes;
}

// The column must be from 0 to 12, as at() does not accept an index outside the list; the same
// holds for CostBox and Code16Box.
QString Code14Box(int column)
{
    return QStringLiteral("cbo14_") + OfferControlSuffixes().at(column);
}

QString CostBox(int column)
{
    // The whole-year box has no underscore in its name: column 0 gives txtCostAll, column 1 gives
    // txtCost_Jan.
    return column == 0 ? QStringLiteral("txtCostAll") : QStringLiteral("txtCost_") + OfferControlSuffixes().at(column);
}

QString Code16Box(int column)
{
    return QStringLiteral("cbo16_") + OfferControlSuffixes().at(column);
}

QStringList Code14Boxes()
{
    return boxesOf(&Code14Box);
}

QStringList CostBoxes()
{
    return boxesOf(&CostBox);
}

QStringList Code16Boxes()
{
    return boxesOf(&Code16Box);
}

QList<Box> CoveredLineBoxes(const CoveredGridParams& grid, int first, int last)
{
    QList<Box> boxes;
    for (int line = first; line <= last; ++line) {
        for (int index = 0; index < 16; ++index) {
            // The control's name depends only on line and index, while the column also takes the
            // grid's prefix. Both forms can therefore have a txt23(0), each bound through its own
            // grid.
            Box b = BoxRows::row(CoveredCellName(line, index), CoveredColumn(grid.Prefix, line, index), BoxKind::Text,
                                 BoxGroup::Recipient, BoxWrite::Update);
            b.TypedLimit = CoveredTypedLimit(grid, line, index);
            boxes << b;
        }
    }
    return boxes;
}

QString CoveredCellName(int line, int index)
{
    return QStringLiteral("txt%1(%2)").arg(line).arg(index);
}

QString CoveredColumn(const QString& prefix, int line, int index)
{
    const QString stem = prefix + QString::number(line);
    if (index < 4)
        return stem + QLatin1Char("ABCD"[index]);
    return stem + u'_' + CoveredMonthSuffixes().at(index - 4);
}

const QStringList& Code14List()
{
    static const QStringList codes = {QString(),          QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("1C"),
                                      QStringLiteral("1D"), QStringLiteral("1E"), QStringLiteral("1F"), QStringLiteral("1G"),
                                      QStringLiteral("1H"), QStringLiteral("1I")};
    return codes;
}

const QStringList& Code16List()
{
    static const QStringList codes = {QString(),          QStringLiteral("2A"), QStringLiteral("2B"), QStringLiteral("2C"),
                                      QStringLiteral("2D"), QStringLiteral("2E"), QStringLiteral("2F"), QStringLiteral("2G"),
                                      QStringLiteral("2H"), QStringLiteral("2I")};
    return codes;
}
