/*
 * Checks two promises of the entry screen's core: which boxes a clear reaches, and which column
 * each control is bound to. The first test builds a tiny table by hand, so its expected lists can
 * be read off the declarations. The second constructs the real 1099-MISC screen over the fixture's
 * data file and compares its bindings with a complete map.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMap>
#include <QPair>

#include <memory>

#include "BindingCodes.h"
#include "BoxTable.h"
#include "ReturnFixture.h"
#include "frm1099MISC.h"

namespace {

// Keeps the order of the list, so the comparisons below pin the order of clearing as well as the
// boxes.
QStringList namesOf(const QList<const Box*>& boxes)
{
    QStringList names;
    for (const Box* box : boxes)
        names.append(box->Name);
    return names;
}

// Marks every box for Update, work boxes included, so a test can show that the mark alone does not
// get a box written.
Box declared(const char* name, const char* column, BoxGroup group)
{
    Box box;
    box.Name = QString::fromLatin1(name);
    box.Column = QString::fromLatin1(column);
    box.Group = group;
    box.Writes = BoxWrite::Update;
    return box;
}

// The screen's work boxes are emptied by the clears of their group, after the bound
// boxes, but are never a bound box: not found by name, not written by a statement.
TEST(EntryScreenCore, WorkBoxesJoinTheClearsOnly)
{
    // The first list holds the bound boxes, the second the work boxes. No bound box is in the
    // Recipient group, so the Recipient clear yields txtRent from the Return group and then two
    // work boxes.
    const BoxTable table(QStringLiteral("1099MISC"),
                         {declared("txtPayer", "P_NAME", BoxGroup::Payer),
                          declared("txtRent", "RENTS", BoxGroup::Return)},
                         {declared("txtCompanyID", "", BoxGroup::Payer), declared("txtIndex", "", BoxGroup::Recipient),
                          declared("txtTransIndex", "", BoxGroup::Return)});
    EXPECT_EQ(namesOf(table.clearedBy(ClearDepth::Full)),
              QStringList({"txtPayer", "txtRent", "txtCompanyID", "txtIndex", "txtTransIndex"}));
    EXPECT_EQ(namesOf(table.clearedBy(ClearDepth::Recipient)), QStringList({"txtRent", "txtIndex", "txtTransIndex"}));
    EXPECT_EQ(namesOf(table.clearedBy(ClearDepth::Return)), QStringList({"txtRent", "txtTransIndex"}));
    EXPECT_EQ(table.boxes().size(), 2);
    // box() finds work boxes as well as bound ones; boundBox() gives null for them.
    EXPECT_EQ(table.boundBox(QStringLiteral("txtIndex")), nullptr);
    EXPECT_NE(table.box(QStringLiteral("txtIndex")), nullptr);
    // txtCompanyID, txtIndex and txtTransIndex carry the Update mark too, yet are left out: the
    // list a box was given in decides.
    EXPECT_EQ(namesOf(table.written(BoxWrite::Update)), QStringList({"txtPayer", "txtRent"}));
}

// Adds nothing to ReturnDataFile; it gives the test below a suite name of its own.
class EntryScreenCoreScreen : public ReturnDataFile {};

// The binder of a saved return: every column of the return table the screen shows,
// each once, as text, with the record number as text and the two keys as numbers.
TEST_F(EntryScreenCoreScreen, TheBoundListCoversEveryColumnOnceWithTheKeys)
{
    frm1099MISC screen(db, prompter);
    // Keyed by control name, with column and field type as the value. ID_CLIENT is text although
    // it is a record number; only COMPFEDID and PERSID are FLONG.
    const QMap<QString, QPair<QString, int>> expected = {
        {"txtVoid", {"VOID", FSTR}}, {"txtCorrected", {"CORRECTED", FSTR}}, {"txtFedID", {"FEDERALID", FSTR}},
        {"txtPayer", {"P_NAME", FSTR}}, {"txtPayer2", {"P_NAME2", FSTR}}, {"txtAddress1", {"P_ADDRLN1", FSTR}},
        {"txtAddress2", {"P_ADDRLN2", FSTR}}, {"txt_E_CSZ", {"P_CSZ", FSTR}}, {"txt_E_Phone", {"P_PHONE", FSTR}},
        {"txt_EE_SSN", {"R_SSN", FSTR}}, {"txt_EE_FName", {"R_FNAME", FSTR}}, {"txt_EE_LName", {"R_LNAME", FSTR}},
        {"txtMI", {"R_MNAME", FSTR}}, {"txtSuffix", {"R_SUFFIX", FSTR}}, {"txtName2", {"R_NAME2", FSTR}},
        {"txt_EE_Address", {"R_ADDR", FSTR}}, {"txt_EE_CSZ", {"R_CSZ", FSTR}}, {"lblIDClient", {"ID_CLIENT", FSTR}},
        {"txtAcct", {"ACCT_NO", FSTR}}, {"txtFATCA", {"FATCA", FSTR}}, {"txtTIN", {"TIN_2", FSTR}},
        {"txtRent", {"RENTS", FSTR}}, {"txtRoyal", {"ROYALTY", FSTR}}, {"txtOther", {"OTHER_INC", FSTR}},
        {"txtFedTax", {"FEDTX_WH", FSTR}}, {"txtBoat", {"FISH_BOAT", FSTR}}, {"txtMedPay", {"MED_PMTS", FSTR}},
        {"txtCompen", {"NONEE_COM", FSTR}}, {"txtSubt", {"SUB_PMTS", FSTR}}, {"txtCrop", {"CROP_INS", FSTR}},
        {"txtParachute", {"PARACHUTE", FSTR}}, {"txtAttorney", {"ATTORNEYPAID", FSTR}},
        {"txtStateTx1", {"STATETX1", FSTR}}, {"txtStateTx2", {"STATETX2", FSTR}},
        {"txtStateInc1", {"STATEINC1", FSTR}}, {"txtStateInc2", {"STATEINC2", FSTR}},
        {"txt409Deferrals", {"DEFERRAL409A", FSTR}}, {"txt409Income", {"INCOME409A", FSTR}},
        {"txtSales", {"DIR_SALES", FSTR}}, {"txtState1", {"P_STATE1", FSTR}}, {"txtStateID1", {"P_STATEID1", FSTR}},
        {"txtState2", {"P_STATE2", FSTR}}, {"txtStateID2", {"P_STATEID2", FSTR}},
        {"txtCompanyID", {"COMPFEDID", FLONG}}, {"txtPersID", {"PERSID", FLONG}},
    };
    QMap<QString, QPair<QString, int>> bound;
    for (const BoundBox& each : screen.boundBoxes()) {
        const QString name = each.control->objectName();
        // Must come before the insert, because QMap::insert replaces the value of an existing key
        // and a control bound twice would go unnoticed.
        EXPECT_FALSE(bound.contains(name)) << name.toStdString();
        // Upper case makes the comparison indifferent to how the screen spells its column names.
        bound.insert(name, {each.column.toUpper(), each.fieldType});
    }
    // Whole maps are compared, so a missing, extra or wrongly typed binding fails. The order of
    // the bindings is not checked, since QMap sorts by key.
    EXPECT_EQ(bound, expected);
}

} // namespace
