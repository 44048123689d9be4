#include "Boxes1099MISC.h"

#include "BoxRows.h"
#include "mod1096.h"

using namespace BoxRows;

namespace {

const QStringList kStateLine1Blanked{"P_STATE1", "P_STATEID1", "P_STATEID1B", "STATEINC1"};
const QStringList kStateLine2Blanked{"P_STATE2", "P_STATEID2", "P_STATEID2B", "STATEINC2"};

StateLineRows stateLineRows(int n)
{
    const QString i = QString::number(n);
    StateLineRows rows = stateLine(n, "txtStateTx" + i, "txtState" + i, "txtStateID" + i, "txtStateInc" + i,
                                   "STATETX" + i, "P_STATE" + i, "P_STATEID" + i, "STATEINC" + i,
                                   n == 1 ? kStateLine1Blanked : kStateLine2Blanked, true);
    rows.line.PairText = QStringLiteral("Please enter State and Payer's State No. in Box 17.");
    return rows;
}

} // namespace

const BoxTable& Boxes1099MISC()
{
    static const BoxTable table(QStringLiteral("1099MISC"), [] {
        QList<Box> boxes = flagsFamily() + payerFamily() + recipientFamily();
        boxes << account() << mark("txtFATCA", "FATCA", "", "FATCA Filing requirement")
              << mark("txtTIN", "TIN_2", "", "2nd  TIN  not.");
        boxes << amount("txtRent", "RENTS", "1", "Rents", true) << amount("txtRoyal", "ROYALTY", "2", "Royalties", true)
              << amount("txtOther", "OTHER_INC", "3", "Other income", true)
              << amount("txtFedTax", "FEDTX_WH", "4", "Fed. income tax withheld", false)
              << amount("txtBoat", "FISH_BOAT", "5", "Fishing boat proceeds", true)
              << amount("txtMedPay", "MED_PMTS", "6", "Medical and health care payments ", true)
              << amount("txtCompen", "NONEE_COM", "7", "Nonemployee compensation", true)
              << amount("txtSubt", "SUB_PMTS", "8", "Substitute payments in lieu of dividends or interest", true)
              << mark("txtSales", "DIR_SALES", "9",
                      "Payer made direct sales of $5,000 or more of consumer products to a buyer    (recipient) for "
                      "resale")
              << amount("txtCrop", "CROP_INS", "10", "Crop insurance proceeds", true)
              << amount("txtParachute", "PARACHUTE", "13", "Excess golden parachute payments", true)
              << amount("txtAttorney", "ATTORNEYPAID", "14", "Gross proceeds paid to an attorney", true)
              << amount("txt409Deferrals", "Deferral409A", "15a", "Section 409A deferrals", true)
              << amount("txt409Income", "Income409A", "15b", "Section 409A income", true);
        boxes << stateLineRows(1).boxes << stateLineRows(2).boxes;
        // The payer's state numbers in the state lines' smaller print.
        return drawnApart(boxes, {"txtStateID1", "txtStateID2"}, std::nullopt, 8.25);
    }(), [] {
        // Boxes 11 and 12 are not used: their boxes stay hidden and no clear empties them.
        return workFamily() << work("txtForeign", BoxGroup::Kept, 13) << work("txtPossession", BoxGroup::Kept, 13);
    }());
    return table;
}

const ReturnForm& Form1099MISC()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099MISC");
        f.PurgeLabel = QStringLiteral("Clear 1099MISC");
        // The recipient clear empties the return's boxes before the TIN, the FATCA and
        // second-TIN marks after it.
        f.RecipientClearEmptiesFirst = {BoxGroup::Return};
        f.ReturnBoxesClearedAfterTin = {QStringLiteral("txtFATCA"), QStringLiteral("txtTIN")};
        f.AmountEntryMarks = false;
        // A refused check before saving puts the focus into the box it names, so the user
        // can correct it and save again.
        f.ChecksMoveFocus = true;
        f.Boxes = &Boxes1099MISC();
        // A click on CORRECTED shows the correction notice first.
        f.CorrectionNotice = true;
        f.Lines.States = {stateLineRows(1).line, stateLineRows(2).line};
        f.InstructionSheet = QStringLiteral("i1099msc.pdf");
        // Its boxes in Arial 9, but for those its box table draws apart.
        f.BoxFace = ScreenFace::Arial;
        f.BoxPoints = 9;
        // Its captions in the small print of the paper form, so that the whole form stands
        // in its client area.
        f.CaptionPoints = 6.75;
        f.RebuildSummary = RebuildVoided1096;
        // Its year in the captions' dark red.
        f.Face.Inks = {{"lblFormYear", Inks::DarkRed}};
        return CompleteReturnForm(f);
    }();
    return form;
}
