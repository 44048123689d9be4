#include "Boxes1095B.h"

#include "BoxRows.h"
#include "Boxes1095C.h"

using namespace BoxRows;

namespace {

// A box of Parts I to III: written by the update, emptied by the recipient clear.
Box partBox(const char* name, const char* column, int typed)
{
    Box b = BoxRows::row(QString::fromLatin1(name), QString::fromLatin1(column), BoxKind::Text, BoxGroup::Recipient,
                         BoxWrite::Update);
    b.TypedLimit = typed;
    return b;
}

QList<Box> makeBoxes1095B()
{
    QList<Box> boxes;
    boxes << partBox("txtCorrected", "CORRECTED", 1) << partBox("txtVoid", "VOID", 1);
    boxes << partBox("txtIssuerName", "P_NAME", 41) << partBox("txtIssuerAddress", "P_ADDRLN1", 41)
          << partBox("txtIssuerCity", "P_CITY", 19) << partBox("txtIssuerState", "P_STATE", 22)
          << partBox("txtIssuerPostal", "P_POSTALCODE", 23) << partBox("txtIssuerContact", "P_PHONE", 23)
          << partBox("txtIssuerEIN", "FEDERALID", 11);
    boxes << partBox("txtCompName", "EMPLOYERNAME", 41) << partBox("txtCompEIN", "EMPLOYER_EIN", 11)
          << partBox("txtCompAddress", "EMPLOYER_ADDRESS", 41) << partBox("txtCompCity", "EMPLOYER_CITY", 19)
          << partBox("txtCompState", "EMPLOYER_STATE", 22) << partBox("txtCompPostal", "EMPLOYER_POSTAL", 23);
    boxes << partBox("txt_SSN", "R_SSN", 11) << partBox("txt_DOB", "R_DOB", 11) << partBox("txt_FName", "R_FNAME", 40)
          << partBox("txtMI", "R_MNAME", 1) << partBox("txt_LName", "R_LNAME", 40) << partBox("txtSuffix", "R_SUFFIX", 3)
          << partBox("txt_Address", "R_ADDR", 64) << partBox("txt_City", "R_CITY", 19)
          << partBox("txt_State", "R_STATE", 22) << partBox("txt_Postal", "R_POSTALCODE", 23);
    // Starts as a text box and is turned into a list before it is appended; the list keeps its own
    // copy, so a later change to this variable would not reach it.
    Box origin = partBox("cboCode", "POLICY_ORIGIN", 0);
    origin.Kind = BoxKind::CodeList;
    origin.Codes = OriginEntries1095B();
    boxes << origin << partBox("txtSHOP", "SHOP_ID", 0);
    // Six lines of 16 cells, 96 boxes. The range has to end where that of Boxes1095B2 begins.
    boxes << CoveredLineBoxes(CoveredGrid1095B(), 23, 28);
    return boxes;
}

} // namespace

const BoxTable& Boxes1095B()
{
    // The work boxes have no column. Only txtIndex is in the group that the recipient clear
    // empties; txt_Address2 is in another one.
    static const BoxTable table(QStringLiteral("1095B"), makeBoxes1095B(),
                                {work(QStringLiteral("txtIndex"), BoxGroup::Recipient),
                                 work(QStringLiteral("txt_Address2"), BoxGroup::Kept)});
    return table;
}

const BoxTable& Boxes1095B2()
{
    // Uses the same grid as the first table, so the column names go on in the same pattern, from
    // PART4_29A.
    static const BoxTable table(QStringLiteral("1095B2"), CoveredLineBoxes(CoveredGrid1095B(), 29, 40));
    return table;
}

const QStringList& HolderBoxes1095B()
{
    static const QStringList names = {"txt_FName", "txtMI",       "txt_LName", "txtSuffix", "txt_SSN",
                                      "txt_DOB",   "txt_Address", "txt_City",  "txt_State", "txt_Postal"};
    return names;
}

const QStringList& EmployerBoxes1095B()
{
    static const QStringList names = {"txtCompName", "txtCompEIN", "txtCompAddress",
                                      "txtCompCity", "txtCompState", "txtCompPostal"};
    return names;
}

const QStringList& IssuerBoxes1095B()
{
    static const QStringList names = {"txtIssuerName", "txtIssuerEIN",   "txtIssuerContact", "txtIssuerAddress",
                                      "txtIssuerCity", "txtIssuerState", "txtIssuerPostal"};
    return names;
}

const QStringList& OriginEntries1095B()
{
    // The position counts: the empty entry is 0 and A to F are 1 to 6, which OriginShown1095B
    // works out from the letter. Each text must also begin with its own letter, as that is all
    // OriginLetter1095B takes from it.
    static const QStringList entries = {QString(),
                                        QStringLiteral("A. Small Business Health Options Program (SHOP)"),
                                        QStringLiteral("B. Employer-sponsored coverage"),
                                        QStringLiteral("C. Government-sponsored program"),
                                        QStringLiteral("D. Individual market insurance"),
                                        QStringLiteral("E. Multiemployer plan"),
                                        QStringLiteral("F. Other designated minimum essential coverage")};
    return entries;
}

// Does not look the entry up, so any other text also gives its first character.
QString OriginLetter1095B(const QString& entry)
{
    return entry.left(1);
}

QString OriginShown1095B(const QString& stored)
{
    // The size is tested first, so an empty text never reaches at(0). For "C" the index is 2 + 1 =
    // 3, the government-sponsored entry; "c" and "AB" come back unchanged.
    if (stored.size() == 1 && stored.at(0) >= u'A' && stored.at(0) <= u'F')
        return OriginEntries1095B().at(stored.at(0).unicode() - u'A' + 1);
    return stored;
}
