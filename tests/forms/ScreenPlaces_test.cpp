// Every entry screen places its boxes, its titles and its notes against each other as its
// paper form places them. The places are the forms' own, in twips, written here as data:
// what stands level with a box on the form stands level with it on the screen, what stands
// above it stands above it, and of two boxes level with each other the one at the left
// stands at the left. Where each stands is measured from the built screen's widgets.
// Every screen stands at its own size, the room a larger window gives outside its form, a
// form that gives its client area within it, and its saved notice where its form puts it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoxKind.h"
#include "BoxTable.h"
#include "EntryScreen.h"
#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "Eventually.h"
#include "FaceDrawing.h"
#include "FormPlaces.h"
#include "ReturnFixture.h"

namespace {

// One control of a paper form: its name on the screen and its place in twips. A box is one
// line high (285 twips) and a line of a block of lines 240, unless the form gives its height.
struct Place {
    const char* name;
    int left = 0, top = 0, width = 0, height = 285;
};
constexpr int kLine = 240;

// Where a caption stands against its box.
enum class Side { Above, Left, Right };

// A box of the paper form that holds several of the screen's boxes (a state line's box, a
// description's lines): they stand in one cell, inside its frame.
using OneBox = std::vector<const char*>;

struct ScreenPlaces {
    const char* form;
    std::vector<Place> places;
    std::vector<OneBox> boxes{};
    // Boxes the form stands one under the other at one left, where it gives no twips.
    std::vector<OneBox> columns{};
    // A column's head and a box of its column: the head stands over the column, within
    // its width.
    std::vector<std::pair<const char*, const char*>> heads{};
    // Boxes the form stands side by side on one row, where it gives no twips: level, from
    // the left in this order.
    std::vector<OneBox> rows{};
    // Notices the screen shows only after a save, with the text a save shows: they are
    // placed as they stand while shown.
    std::vector<std::pair<const char*, const char*>> notices{};
    // Boxes whose caption the form prints over them ("in or above the box"), on their left
    // or on their right: the caption stands there, next to the box, in the box's cell.
    std::vector<std::pair<const char*, Side>> captions{};
    // Boxes whose number the form prints at the top left corner of their box (the cell).
    std::vector<const char*> numbered{};
    // The amounts with a "$" on their left, level with them in their cell: every "$" of
    // the screen.
    std::vector<const char*> dollars{};
};

const std::vector<ScreenPlaces>& Forms()
{
    static const std::vector<ScreenPlaces> forms = {
        {"5498",
         {{"txtVoid", 2900, 165},
          {"txtCorrected", 4720, 165},
          {"txtPayer", 240, 840, 0, kLine},
          {"txtPayer2", 240, 1080, 0, kLine},
          {"txtAddress1", 240, 1320, 0, kLine},
          {"txtAddress2", 240, 1560, 0, kLine},
          {"txt_E_CSZ", 240, 1800, 0, kLine},
          {"txt_E_Phone", 240, 2040, 0, kLine},
          {"txtFedID", 240, 2745, 1695},
          {"txt_EE_SSN", 2740, 2745, 1350},
          {"txt_EE_LName", 2070, 3240, 1710},
          {"txt_EE_Address", 240, 4080},
          {"txt_EE_CSZ", 240, 4920},
          {"txtAcct", 240, 6105, 2655},
          {"txtIRA", 4560, 1080},
          {"txtRollover", 4560, 1560},
          {"txtRoth", 4560, 2030},
          {"txtRe_Contrib", 6480, 2030},
          {"txtMarket", 4560, 2745},
          {"txtInsurance", 6480, 2745},
          {"chkIRA", 4910, 3010},
          {"chkSEP", 5640, 3010},
          {"chkSIMPLE", 6630, 3010},
          {"chkRoth", 7610, 3010},
          {"txtSEP", 4560, 3480},
          {"txtSIMPLE", 6480, 3480},
          {"txtRothIRA", 4560, 3950},
          {"txtRMD", 6960, 3960},
          {"txtDate", 4560, 4440},
          {"txtRMDamount", 6480, 4440},
          {"txt13a", 4560, 4920},
          {"txt13b", 6480, 4920, 615},
          {"txt13c", 7560, 4920, 420},
          {"txt14a", 4560, 5390},
          {"txt14b", 6480, 5390, 500},
          {"txt15a", 4515, 6105},
          {"txt15b", 6435, 6105, 500}},
         {{"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"},
          {"txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2"},
          {"chkIRA", "chkSEP", "chkSIMPLE", "chkRoth"}},
         {},
         {},
         {},
         {},
         // Every caption over its box, the box 7 marks' on their left.
         {{"txtPayer", Side::Above},     {"txtFedID", Side::Above},     {"txt_EE_SSN", Side::Above},
          {"txt_EE_FName", Side::Above}, {"txt_EE_Address", Side::Above}, {"txt_EE_CSZ", Side::Above},
          {"txtAcct", Side::Above},      {"txtIRA", Side::Above},       {"txtRollover", Side::Above},
          {"txtRoth", Side::Above},      {"txtRe_Contrib", Side::Above}, {"txtMarket", Side::Above},
          {"txtInsurance", Side::Above}, {"chkIRA", Side::Left},        {"chkSEP", Side::Left},
          {"chkSIMPLE", Side::Left},     {"chkRoth", Side::Left},       {"txtSEP", Side::Above},
          {"txtSIMPLE", Side::Above},    {"txtRothIRA", Side::Above},   {"txtRMD", Side::Above},
          {"txtDate", Side::Above},      {"txtRMDamount", Side::Above}, {"txt13a", Side::Above},
          {"txt13b", Side::Above},       {"txt13c", Side::Above},       {"txt14a", Side::Above},
          {"txt14b", Side::Above},       {"txt15a", Side::Above},       {"txt15b", Side::Above}},
         {"txtIRA", "txtRollover", "txtRoth", "txtRe_Contrib", "txtMarket", "txtInsurance", "chkIRA", "txtSEP",
          "txtSIMPLE", "txtRothIRA", "txtRMD", "txtDate", "txtRMDamount", "txt13a", "txt13b", "txt13c", "txt14a",
          "txt14b", "txt15a", "txt15b"},
         {"txtIRA", "txtRollover", "txtRoth", "txtRe_Contrib", "txtMarket", "txtInsurance", "txtSEP", "txtSIMPLE",
          "txtRothIRA", "txtRMDamount", "txt13a", "txt14a", "txt15a"}},
        {"1099OID",
         {{"txtVoid", 2900, 180, 255},
          {"txtCorrected", 4720, 180, 255},
          {"txtPayer", 240, 915, 3855, kLine},
          {"txtPayer2", 240, 1155, 3855, kLine},
          {"txtAddress1", 240, 1395, 3855, kLine},
          {"txtAddress2", 240, 1635, 3855, kLine},
          {"txt_E_CSZ", 240, 1875, 3855, kLine},
          {"txt_E_Phone", 240, 2115, 3855, kLine},
          {"txtFedID", 240, 2625, 1695},
          {"txt_EE_SSN", 2750, 2625, 1350},
          {"txt_EE_FName", 240, 3090, 1525},
          {"txt_EE_LName", 2070, 3090, 1710},
          {"txtName2", 240, 3345, 3855, kLine},
          {"txt_EE_Address", 240, 3825, 3855},
          {"txt_EE_CSZ", 240, 4305, 3855},
          {"txtAcct", 240, 5400, 2660},
          {"txtFATCA", 3495, 4920, 255},
          {"txtTIN2", 3495, 5400, 255},
          {"txtDiscount2000", 4560, 1120, 1455},
          {"txtInterest", 4560, 1900, 1455},
          {"txtPenalty", 4560, 2385, 1455},
          {"txtFedTax", 6480, 2385, 1455},
          {"txtMarket", 4560, 2865, 1455},
          {"txtAcquisition", 6480, 2865, 1455},
          {"txtDesc1", 4460, 3340, 3600, kLine},
          {"txtDesc2", 4460, 3585, 3600, kLine},
          {"txtTreasury", 4560, 4065, 1455},
          {"txtExpenses", 4560, 4545, 1455},
          {"txtState", 4350, 5070, 495},
          {"txtStateID", 5060, 5070, 1500},
          {"txtStateTax", 6860, 5070, 1260},
          {"txtState2", 4350, 5360, 495},
          {"txtStateID2", 5060, 5360, 1500},
          {"txtStateTax2", 6860, 5360, 1260}}},
        // The payer block by its first line, its city line (level with box 2) and its last:
        // its lines stand a screen line apart.
        {"1099INT",
         {{"txtVoid", 2900, 180, 255, 225},
          {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 1035, 3855, 225},
          {"txt_E_CSZ", 240, 1995, 3855, 225},
          {"txt_E_Phone", 240, 2235, 3855, 225},
          {"txtFedID", 240, 2745, 1695, 225},
          {"chkSSN", 2115, 2745, 620, 255},
          {"txt_EE_SSN", 2750, 2745, 1350, 225},
          {"txt_EE_FName", 240, 3220, 1525, 225},
          {"txtMI", 1785, 3220, 255, 225},
          {"txt_EE_LName", 2070, 3220, 1710, 225},
          {"txtSuffix", 3795, 3220, 300, 225},
          {"txtName2", 240, 3465, 3855, 225},
          {"txt_EE_Address", 240, 3955, 3855, 225},
          {"txt_EE_CSZ", 240, 4475, 3855, 225},
          {"txtAcct", 240, 5625, 2775, 225},
          {"txtFATCA", 3640, 5140, 255, 225},
          {"txtTIN", 3640, 5625, 255, 225},
          {"txtRTN", 4320, 700, 1575, 225},
          {"lblFormYear", 6360, 1020},
          {"txtInterest", 4560, 1305, 1575, 225},
          {"txtPenalty", 4560, 1905, 1575, 225},
          {"txtIntBond", 4560, 2385, 1575, 225},
          {"txtFedTax", 4560, 2865, 1575, 225},
          {"txtExpenses", 6580, 2865, 1575, 225},
          {"txtForeign", 4560, 3345, 1575, 225},
          {"txtPossession", 6580, 3345, 1575, 225},
          {"txtExempt", 4560, 3825, 1575, 225},
          {"txtPrivateBond", 6580, 3825, 1575, 225},
          {"txtMarket", 4560, 4305, 1575, 225},
          {"txtBond", 6580, 4305, 1575, 225},
          {"txtBondExempt", 6580, 4800, 1575, 225},
          {"txtCUSIP", 4560, 5625, 1600, 225},
          {"txtState", 6315, 5310, 495, 225},
          {"txtStateID", 6915, 5310, 1320, 225},
          {"txtStateTax", 8560, 5310, 1400, 225},
          {"txtState2", 6315, 5625, 495, 225},
          {"txtStateID2", 6915, 5625, 1320, 225},
          {"txtStateTax2", 8560, 5625, 1400, 225},
          {"lblInstruction", 120, 5955, 2670, 225},
          {"lblRecordUpdated", 3480, 5940, 4000, 255},
          {"lblEfileMsg", 240, 6960, 9585, 300}},
         {},
         {},
         {},
         {},
         {{"lblRecordUpdated", "1099-INT form updated."}}},
        {"1099R",
         {{"txtPayer", 240, 880, 3975, 225},
          {"txtPayer2", 240, 1120, 3975, 225},
          {"txtAddress1", 240, 1360, 3975, 225},
          {"txtAddress2", 240, 1600, 3975, 225},
          {"txt_E_CSZ", 240, 1840, 3975, 225},
          {"txt_E_Phone", 240, 2080, 3975, 225},
          {"txtFedID", 240, 2740, 1860, 225},
          {"txt_EE_SSN", 2960, 2740, 1260, 225},
          {"txt_EE_FName", 240, 3210, 1625, 225},
          {"txtMI", 1885, 3210, 255, 225},
          {"txt_EE_LName", 2170, 3210, 1710, 225},
          {"txtSuffix", 3910, 3210, 300, 225},
          {"txtName2", 240, 3470, 3975, 225},
          {"txt_EE_Address", 240, 3940, 3975, 225},
          {"txt_EE_CSZ", 240, 4650, 3975, 225},
          {"txtAcct", 240, 5865, 3975, 225},
          {"txtGrossDist", 4680, 915, 1455, 225},
          {"txt2a", 4680, 1635, 1455, 225},
          {"txt2b_1", 5920, 2100, 255, 225},
          {"txt2b_2", 7980, 2100, 255, 225},
          {"txt3", 4680, 2740, 1455, 225},
          {"txtFedTax", 6720, 2740, 1575, 225},
          {"txt5", 4680, 3470, 1455, 225},
          {"txt6", 6720, 3470, 1575, 225},
          {"txt7", 4680, 4180, 855, 225},
          {"txtIRA", 5760, 4180, 375, 225},
          {"txt8", 6680, 4180, 1140, 225},
          {"txt8Percent", 7900, 4180, 350, 225},
          {"txt9aPercent", 5715, 4660, 375, 225},
          {"txt9b", 6720, 4660, 1695, 225},
          {"txt10_1", 4680, 5130, 1575, 225},
          {"txtState_1", 6480, 5130, 520, 225},
          {"txtStateLn_1", 7040, 5130, 1440, 225},
          {"txt12_1", 8880, 5130, 1300, 225},
          {"txt10_2", 4680, 5370, 1575, 225},
          {"txtState_2", 6480, 5370, 520, 225},
          {"txtStateLn_2", 7040, 5370, 1440, 225},
          {"txt12_2", 8880, 5370, 1300, 225},
          {"txt13_1", 4680, 5860, 1575, 225},
          {"txt14_1", 6600, 5860, 1820, 225},
          {"txt15_1", 8880, 5860, 1300, 225},
          {"txt13_2", 4680, 6100, 1575, 225},
          {"txt14_2", 6600, 6100, 1820, 225},
          {"txt15_2", 8880, 6100, 1300, 225},
          {"txtBlank2", 500, 5370, 1570, 225},
          {"txtDate", 2760, 5280, 975, 225},
          {"lblInstruction", 120, 6435, 2670, 225},
          {"lblEfileMsg", 240, 7320, 9615, 300}},
         // The payer's lines, the name, and the two lines of each state and local box in
         // one box of the form each.
         {{"txtPayer", "txtPayer2", "txtAddress1", "txtAddress2", "txt_E_CSZ", "txt_E_Phone"},
          {"txt_EE_FName", "txtMI", "txt_EE_LName", "txtSuffix", "txtName2"},
          {"txt2b_1", "txt2b_2"},
          {"txt10_1", "txt10_2"},
          {"txtState_1", "txtStateLn_1", "txtState_2", "txtStateLn_2"},
          {"txt12_1", "txt12_2"},
          {"txt13_1", "txt13_2"},
          {"txt14_1", "txt14_2"},
          {"txt15_1", "txt15_2"}},
         {},
         {},
         {},
         {},
         // The "%" right of box 8's percentage.
         {{"txt8Percent", Side::Right}},
         {"txtGrossDist", "txt2a", "txt2b_1", "txt3", "txtFedTax", "txt5", "txt6", "txt7", "txt8", "txt9aPercent",
          "txt9b", "txtBlank2", "txtDate", "txt10_1", "txtState_1", "txt12_1", "txt13_1", "txt14_1", "txt15_1"},
         {"txtGrossDist", "txt2a", "txt3", "txtFedTax", "txt5", "txt6", "txt8", "txt9b", "txtBlank2", "txt10_1",
          "txt10_2", "txt12_1", "txt12_2", "txt13_1", "txt13_2", "txt15_1", "txt15_2"}},
        {"1099CAP",
         {{"txtVoid", 2900, 180, 255, 225},
          {"txtCorrected", 4720, 180, 255, 225},
          {"Label19", 6200, 495, 1455, 255},
          {"lblFormYear", 6240, 900, 1365, 435},
          {"Label21", 6180, 1520, 405, 210},
          {"Label22", 6580, 1480, 1100, 240},
          {"Label16", 8200, 480, 1660, 975},
          {"Label15", 8640, 2520, 1155, 1095},
          {"Label17", 7680, 5100, 2175, 210},
          {"txtPayer", 240, 940, 3855, 225},
          {"txtPayer2", 240, 1180, 3855, 225},
          {"txtAddress1", 240, 1420, 3855, 225},
          {"txtAddress2", 240, 1660, 3855, 225},
          {"txt_E_CSZ", 240, 1900, 3855, 225},
          {"txt_E_Phone", 240, 2140, 3855, 225},
          {"txtFedID", 240, 2865, 1695, 225},
          {"chkSSN", 2115, 2865, 620, 255},
          {"txt_EE_SSN", 2750, 2865, 1350, 225},
          {"txt_EE_FName", 240, 3345, 1525, 225},
          {"txtMI", 1790, 3345, 255, 225},
          {"txt_EE_LName", 2075, 3345, 1730, 225},
          {"txtSuffix", 3825, 3345, 300, 225},
          {"txt_EE_Address", 240, 3825, 3855, 225},
          {"txt_EE_CSZ", 240, 4305, 3855, 225},
          {"txtAcct", 240, 4785, 3855, 225},
          {"txtDate", 4560, 880, 1455, 225},
          {"txtAggregate", 4560, 1500, 1455, 225},
          {"txtShares", 4560, 2100, 1335, 225},
          {"txtClasses", 6480, 2100, 1455, 225},
          {"Label20", 4200, 2400, 3855, 1440},
          {"txtDesc1", 4300, 4065, 3660, 225},
          {"txtDesc2", 4300, 4305, 3660, 225},
          {"Label46", 4560, 4560, 3015, 405},
          {"lblInstruction", 150, 5115, 2925, 225}}},
        {"5498MSA",
         {{"txtVoid", 2900, 180, 255, 225},
          {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 945, 4095, 225},
          {"txtPayer2", 240, 1185, 4095, 225},
          {"txtAddress1", 240, 1425, 4095, 225},
          {"txtAddress2", 240, 1665, 4095, 225},
          {"txt_E_CSZ", 240, 1905, 4095, 225},
          {"txt_E_Phone", 240, 2145, 4095, 225},
          {"txtFedID", 240, 2625, 1815, 225},
          {"chkSSN", 2355, 2625, 620, 255},
          {"txt_EE_SSN", 2980, 2625, 1350, 225},
          {"txt_EE_FName", 240, 3120, 1625, 225},
          {"txtMI", 1890, 3120, 255, 225},
          {"txt_EE_LName", 2175, 3120, 1830, 225},
          {"txtSuffix", 4035, 3120, 300, 225},
          {"txt_EE_Address", 240, 3580, 4095, 225},
          {"txt_EE_CSZ", 240, 4060, 4095, 225},
          {"txtAcct", 240, 4560, 2775, 225},
          {"lblInstruction", 120, 4860, 2805, 225}}},
        {"3921",
         {{"txtVoid", 2880, 180, 255, 225},
          {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 825, 3855, 225},
          {"txtPayer2", 240, 1065, 3855, 225},
          {"txtAddress1", 240, 1305, 3855, 225},
          {"txtAddress2", 240, 1545, 3855, 225},
          {"txt_E_CSZ", 240, 1785, 3855, 225},
          {"txt_E_Phone", 240, 2025, 3855, 225},
          {"txtFedID", 240, 2505, 1695, 225},
          {"chkSSN", 2115, 2505, 620, 255},
          {"txt_EE_SSN", 2750, 2505, 1350, 225},
          {"txt_EE_FName", 240, 2985, 1525, 225},
          {"txtMI", 1785, 2985, 255, 225},
          {"txt_EE_LName", 2070, 2985, 1710, 225},
          {"txtSuffix", 3795, 2985, 300, 225},
          {"txtName2", 240, 3225, 3855, 225},
          {"txt_EE_Address", 240, 3705, 3855, 225},
          {"txt_EE_CSZ", 240, 4185, 3855, 225},
          {"txtAcct", 240, 4665, 2415, 225},
          {"lblInstruction", 120, 4995, 2505, 225}}},
        {"1098E",
         {{"txtVoid", 2900, 180, 255, 225},
          {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 920, 4095, 225},
          {"txtPayer2", 240, 1160, 4095, 225},
          {"txtAddress1", 240, 1400, 4095, 225},
          {"txtAddress2", 240, 1640, 4095, 225},
          {"txt_E_CSZ", 240, 1880, 4095, 225},
          {"txt_E_Phone", 240, 2120, 4095, 225},
          {"txtFedID", 240, 2625, 1935, 225},
          {"chkSSN", 2355, 2625, 620, 255},
          {"txt_EE_SSN", 3000, 2625, 1340, 225},
          {"txt_EE_FName", 240, 3105, 1625, 225},
          {"txtMI", 1890, 3105, 255, 225},
          {"txt_EE_LName", 2175, 3105, 1830, 225},
          {"txtSuffix", 4035, 3105, 300, 225},
          {"txt_EE_Address", 240, 3585, 4095, 225},
          {"txt_EE_CSZ", 240, 4065, 4095, 225},
          {"txtAcct", 240, 4600, 2535, 225},
          {"txtInterest", 4680, 2625, 2055, 225},
          {"txtFee", 7800, 4660, 255, 225},
          {"lblInstruction", 120, 5040, 2670, 225},
          {"Text1", 4440, 480, 2055, 1935},
          {"Text2", 4440, 2880, 3735, 1455},
          {"Label19", 6555, 560, 1360, 210},
          {"lblFormYear", 6620, 1150, 1200, 550},
          {"Label16", 8280, 720, 1695, 855},
          {"Label21", 6640, 2150, 500, 210},
          {"Label22", 7040, 2110, 795, 240},
          {"Label15", 8760, 2960, 1155, 1095},
          {"Label17", 7920, 5040, 2055, 210}}},
        {"1098T",
         {{"txtVoid", 2900, 180, 255, 225},
          {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 910, 4095, 225},
          {"txtPayer2", 240, 1150, 4095, 225},
          {"txtAddress1", 240, 1390, 4095, 225},
          {"txtAddress2", 240, 1630, 4095, 225},
          {"txt_E_CSZ", 240, 1870, 4095, 225},
          {"txt_E_Phone", 240, 2110, 4095, 225},
          {"txtFedID", 240, 2625, 1935, 225},
          {"txt_EE_SSN", 3000, 2625, 1340, 225},
          {"txt_EE_FName", 240, 3105, 1625, 225},
          {"txtMI", 1890, 3105, 255, 225},
          {"txt_EE_LName", 2175, 3105, 1830, 225},
          {"txtSuffix", 4035, 3105, 300, 225},
          {"txt_EE_Address", 240, 3825, 4095, 225},
          {"txt_EE_CSZ", 240, 4305, 4095, 225},
          {"txtAcct", 240, 4800, 2655, 225},
          {"txtDesc1", 4120, 4785, 255, 225},
          {"txtTuition", 4680, 1260, 1455, 225},
          {"txtRelatedPay", 4680, 2140, 1455, 225},
          {"txtMethod", 7680, 2625, 255, 225},
          {"txtBox3", 4680, 3345, 1455, 225},
          {"txtGrants", 6480, 3345, 1455, 225},
          {"txtBox5", 4680, 4305, 1455, 225},
          {"txtBox6", 7680, 4305, 255, 225},
          {"txtDesc2", 5880, 4785, 255, 225},
          {"txtBox7", 6480, 4785, 1455, 225},
          {"Label16", 7800, 960, 1455, 615},
          {"Label17", 7440, 5160, 1815, 210},
          {"lblInstruction", 120, 5160, 2670, 225},
          {"lblRecordUpdated", 3480, 5160, 3855, 255},
          {"lblEfileMsg", 840, 6240, 7455, 615}},
         {},
         {},
         {},
         {},
         {{"lblRecordUpdated", "1098-T form updated."}}},
        // Boxes 1 and 2 one under the other in the middle column, then the pairs 3 and 4 to 13
        // and 14 side by side, 15a beside 15b, and the two state lines along the bottom: tax,
        // state code, the payer's state number and state income.
        {"1099MISC",
         {},
         {{"txt_EE_FName", "txt_EE_LName", "txtName2"}},
         {{"txtRent", "txtRoyal"}},
         {},
         {{"txtOther", "txtFedTax"},
          {"txtBoat", "txtMedPay"},
          {"txtCompen", "txtSubt"},
          {"txtSales", "txtCrop"},
          {"txtParachute", "txtAttorney"},
          {"txt409Deferrals", "txt409Income"},
          {"txtStateTx1", "txtState1", "txtStateID1", "txtStateInc1"},
          {"txtStateTx2", "txtState2", "txtStateID2", "txtStateInc2"}}},
        // Boxes 10a, 10b and 11: each of the two state lines in the box's one cell.
        {"1099G",
         {},
         {{"txtState", "txtState2"}, {"txtStateID", "txtStateID2"}, {"txtStateTax", "txtStateTax2"}, {"txt_EE_FName", "txt_EE_LName", "txtName2"}},
         {{"txtState", "txtState2"}, {"txtStateID", "txtStateID2"}, {"txtStateTax", "txtStateTax2"}}},
        // Box 13: the state code and the payer's state identification number.
        {"W2G", {}, {{"txtState", "txtStateID"}}},
        // Box 6, the description of the property, on three lines.
        {"1099A", {}, {{"txtDesc1", "txtDesc2", "txtDesc3"}, {"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        // Box 4, the debt's description, on two lines.
        {"1099C", {}, {{"txtDesc1", "txtDesc2"}, {"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        // Box 3, the address or legal description, on four lines.
        {"1099S", {}, {{"txtNote1", "txtNote2", "txtNote3", "txtNote4"}, {"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        // The insured's name on two lines.
        {"1099LTC", {}, {{"txtINS_Name", "txtINS_Name2"}, {"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        // The recipient's name: its first line and the second name line in one cell.
        {"1099DIV", {}, {{"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        {"1099B", {}, {{"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        {"1099MSA", {}, {{"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        {"1098", {}, {{"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        {"3922", {}, {{"txt_EE_FName", "txt_EE_LName", "txtName2"}}},
        // Part III's columns (a) to (e), each head over its column of lines 17 to 22 and of
        // lines 23 to 34, the months over their marks.
        {"1095C",
         {},
         {},
         {},
         {{"lblCovered17Head0", "txt17(0)"}, {"lblCovered17Head1", "txt17(1)"}, {"lblCovered17Head2", "txt17(2)"},
          {"lblCovered17Head3", "txt17(3)"}, {"lblCovered17Month0", "txt17(4)"}, {"lblCovered17Month11", "txt17(15)"},
          {"lblCovered23Head0", "txt23(0)"}, {"lblCovered23Head1", "txt23(1)"}, {"lblCovered23Head2", "txt23(2)"},
          {"lblCovered23Head3", "txt23(3)"}, {"lblCovered23Month0", "txt23(4)"},
          {"lblCovered23Month11", "txt23(15)"}}},
    };
    return forms;
}

struct Span {
    int low, high;
};

// Two spans of the form side by side: their common part is at least half the shorter.
bool level(Span a, Span b)
{
    const int common = std::min(a.high, b.high) - std::max(a.low, b.low);
    return 2 * common >= std::min(a.high - a.low, b.high - b.low);
}

// The pixels a screen's captions, set in the screen's own fonts, may move a box from its
// form's place: less than half a row of the form's boxes.
constexpr int kSlack = 10;

// The pixels two boxes at one left of the form may stand apart: a cell's frame and margin.
constexpr int kColumnPixels = 5;

// The cell a box stands in: the nearest widget round it drawn as a framed box.
const QFrame* cellOf(const QWidget* box, const QWidget* screen)
{
    for (const QWidget* up = box->parentWidget(); up && up != screen; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<const QFrame*>(up); frame && frame->frameShape() == QFrame::Box)
            return frame;
    }
    return nullptr;
}

// Brings to the front every tab page that holds `widget`.
void showPagesOf(QWidget* widget)
{
    for (QWidget* up = widget; up && up->parentWidget(); up = up->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(up->parentWidget()); stack && stack->currentWidget() != up)
            stack->setCurrentWidget(up);
    }
}

// The screens laid out at their paper forms' twips: every control and text each form's
// layout lists, at its left, top, width and height in twips, as the form gives them (a
// width or height of 0: the form gives none; a top of kNoTop: the form gives the text's
// left alone, "right of box 1, from Left 6120"). Texts the form gives no name are named
// as the screen names them. Hidden controls the form lists (the transaction list, the
// count notice) are left out; the saved notice is placed as it stands while shown.
struct Sized {
    const char* name;
    int left, top, width, height;
};
constexpr int kNoTop = -1;
struct SizedScreen {
    const char* form;
    std::vector<Sized> places;
    std::vector<std::pair<const char*, const char*>> notices{};
};

const std::vector<SizedScreen>& SizedForms()
{
    static const std::vector<SizedScreen> forms = {
        {"1099CAP",
         {{"Label23", 240, 170, 615, 255},        {"Label24", 900, 120, 1500, 320},
          {"txtVoid", 2900, 180, 255, 225},       {"Label52", 3225, 180, 855, 225},
          {"txtCorrected", 4720, 180, 255, 225},  {"Label25", 5040, 180, 2415, 225},
          {"Label19", 6200, 495, 1455, 255},      {"lblFormYear", 6240, 900, 1365, 435},
          {"Label21", 6180, 1520, 405, 210},      {"Label22", 6580, 1480, 1100, 240},
          {"Label16", 8200, 480, 1660, 975},      {"Label15", 8640, 2520, 1155, 1095},
          {"Label17", 7680, 5100, 2175, 210},     {"Label26", 240, 500, 3860, 400},
          {"txtPayer", 240, 940, 3855, 225},      {"txtPayer2", 240, 1180, 3855, 225},
          {"txtAddress1", 240, 1420, 3855, 225},  {"txtAddress2", 240, 1660, 3855, 225},
          {"txt_E_CSZ", 240, 1900, 3855, 225},    {"txt_E_Phone", 240, 2140, 3855, 225},
          {"Label2", 225, 2430, 1770, 405},       {"txtFedID", 240, 2865, 1695, 225},
          {"Label3", 2115, 2430, 1965, 405},      {"chkSSN", 2115, 2865, 620, 255},
          {"txt_EE_SSN", 2750, 2865, 1350, 225},  {"Label27", 240, 3135, 2775, 210},
          {"txt_EE_FName", 240, 3345, 1525, 225}, {"txtMI", 1790, 3345, 255, 225},
          {"txt_EE_LName", 2075, 3345, 1730, 225}, {"txtSuffix", 3825, 3345, 300, 225},
          {"Label28", 240, 3615, 2535, 210},      {"txt_EE_Address", 240, 3825, 3855, 225},
          {"Label29", 240, 4095, 3900, 210},      {"txt_EE_CSZ", 240, 4305, 3855, 225},
          {"Label30", 240, 4575, 3855, 210},      {"txtAcct", 240, 4785, 3855, 225},
          {"Label5", 4280, 480, 195, 255},        {"Label32", 4560, 500, 1380, 210},
          {"txtDate", 4560, 880, 1455, 225},      {"Label7", 4280, 1140, 195, 255},
          {"Label33", 4560, 1160, 1500, 300},     {"Label39", 4280, 1520, 255, 210},
          {"txtAggregate", 4560, 1500, 1455, 225}, {"Label8", 4280, 1760, 195, 255},
          {"Label38", 4560, 1780, 1400, 210},     {"txtShares", 4560, 2100, 1335, 225},
          {"Label13", 6240, 1755, 195, 255},      {"Label47", 6480, 1785, 1485, 210},
          {"txtClasses", 6480, 2100, 1455, 225},  {"Label20", 4200, 2400, 3855, 1440},
          {"Label9", 4280, 3840, 195, 255},       {"txtDesc1", 4300, 4065, 3660, 225},
          {"txtDesc2", 4300, 4305, 3660, 225},    {"Label46", 4560, 4560, 3015, 405},
          {"lblInstruction", 150, 5115, 2925, 225}, {"lblRecordUpdated", 3480, 5100, 4000, 270},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 5520, 8640, 1380, 375},
          {"cmdNew", 6960, 8640, 1380, 375},      {"cmdSave", 8415, 8640, 1380, 375}},
         {{"lblRecordUpdated", "1099-CAP form updated."}}},
        {"1098T",
         {{"Label23", 240, 170, 615, 255},        {"Label24", 900, 120, 1200, 285},
          {"txtVoid", 2900, 180, 255, 225},       {"Label52", 3225, 180, 855, 225},
          {"txtCorrected", 4720, 180, 255, 225},  {"Label25", 5040, 180, 2000, 225},
          {"Label26", 240, 500, 4100, 400},       {"txtPayer", 240, 910, 4095, 225},
          {"txtPayer2", 240, 1150, 4095, 225},    {"txtAddress1", 240, 1390, 4095, 225},
          {"txtAddress2", 240, 1630, 4095, 225},  {"txt_E_CSZ", 240, 1870, 4095, 225},
          {"txt_E_Phone", 240, 2110, 4095, 225},  {"Label2", 240, 2415, 2085, 210},
          {"txtFedID", 240, 2625, 1935, 225},     {"Label3", 2355, 2415, 2000, 210},
          {"txt_EE_SSN", 3000, 2625, 1340, 225},  {"Label27", 240, 2895, 3015, 210},
          {"txt_EE_FName", 240, 3105, 1625, 225}, {"txtMI", 1890, 3105, 255, 225},
          {"txt_EE_LName", 2175, 3105, 1830, 225}, {"txtSuffix", 4035, 3105, 300, 225},
          {"Label28", 240, 3615, 2415, 210},      {"txt_EE_Address", 240, 3825, 4095, 225},
          {"Label29", 240, 4095, 4095, 210},      {"txt_EE_CSZ", 240, 4305, 4095, 225},
          {"Label30", 240, 4580, 2500, 210},      {"txtAcct", 240, 4800, 2655, 225},
          {"Label6", 2940, 4560, 195, 255},       {"Label1", 3160, 4575, 920, 405},
          {"txtDesc1", 4120, 4785, 255, 225},     {"Label5", 4455, 480, 195, 255},
          {"Label32", 4680, 500, 1500, 550},      {"Label39", 4440, 1260, 255, 255},
          {"txtTuition", 4680, 1260, 1455, 225},  {"Label7", 4455, 1520, 195, 255},
          {"Label4", 4680, 1550, 1455, 550},      {"Label41", 4440, 2140, 255, 255},
          {"txtRelatedPay", 4680, 2140, 1455, 225}, {"Label8", 4455, 2400, 195, 255},
          {"Label35", 4680, 2415, 2295, 405},     {"txtMethod", 7680, 2625, 255, 225},
          {"Label20", 4455, 2880, 195, 255},      {"Label12", 4680, 2895, 1515, 405},
          {"Label11", 4440, 3360, 255, 255},      {"txtBox3", 4680, 3345, 1455, 225},
          {"Label13", 6255, 2880, 195, 255},      {"Label18", 6480, 2895, 1515, 210},
          {"Label14", 6240, 3360, 255, 255},      {"txtGrants", 6480, 3345, 1455, 225},
          {"Label34", 4455, 3600, 195, 255},      {"Label33", 4680, 3615, 1515, 555},
          {"Label31", 4440, 4320, 255, 255},      {"txtBox5", 4680, 4305, 1455, 225},
          {"Label37", 6255, 3600, 195, 255},      {"Label36", 6480, 3620, 1200, 920},
          {"txtBox6", 7680, 4305, 255, 225},      {"Label10", 4455, 4560, 195, 255},
          {"Label9", 4680, 4575, 1160, 375},      {"txtDesc2", 5880, 4785, 255, 225},
          {"Label42", 6240, 4560, 315, 255},      {"Label40", 6525, 4575, 1395, 200},
          {"Label38", 6240, 4800, 255, 255},      {"txtBox7", 6480, 4785, 1455, 225},
          {"Label19", 6315, 560, 1335, 210},      {"lblFormYear", 6380, 1180, 1200, 495},
          {"Label21", 6400, 2120, 495, 215},      {"Label22", 6790, 2080, 750, 240},
          {"Label16", 7800, 960, 1455, 615},      {"Label15", 8115, 3120, 1155, 1095},
          {"Label17", 7440, 5160, 1815, 210},     {"lblInstruction", 120, 5160, 2670, 225},
          {"lblRecordUpdated", 3480, 5160, 3855, 255}, {"lblEfileMsg", 840, 6240, 7455, 615},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 4920, 8640, 1380, 375},
          {"cmdNew", 6360, 8640, 1380, 375},      {"cmdSave", 7815, 8640, 1380, 375}},
         {{"lblRecordUpdated", "1098-T form updated."}}},
        // Box 6's captions and the "$" of its amounts have no size on the form.
        {"5498MSA",
         {{"lblFormWord", 240, 170, 615, 255},    {"lblFormName", 900, 120, 1500, 300},
          {"txtVoid", 2900, 180, 255, 225},       {"lblVoid", 3225, 180, 855, 210},
          {"txtCorrected", 4720, 180, 255, 225},  {"lblCorrected", 5040, 180, 2415, 225},
          {"lblTrustee", 240, 510, 4095, 400},    {"txtPayer", 240, 945, 4095, 225},
          {"txtPayer2", 240, 1185, 4095, 225},    {"txtAddress1", 240, 1425, 4095, 225},
          {"txtAddress2", 240, 1665, 4095, 225},  {"txt_E_CSZ", 240, 1905, 4095, 225},
          {"txt_E_Phone", 240, 2145, 4095, 225},  {"lblTrusteeTin", 240, 2430, 1965, 210},
          {"txtFedID", 240, 2625, 1815, 225},     {"lblParticipantTin", 2355, 2430, 1990, 210},
          {"chkSSN", 2355, 2625, 620, 255},       {"txt_EE_SSN", 2980, 2625, 1350, 225},
          {"lblParticipantName", 240, 2925, 3855, 210}, {"txt_EE_FName", 240, 3120, 1625, 225},
          {"txtMI", 1890, 3120, 255, 225},        {"txt_EE_LName", 2175, 3120, 1830, 225},
          {"txtSuffix", 4035, 3120, 300, 225},    {"lblStreet", 240, 3380, 3855, 210},
          {"txt_EE_Address", 240, 3580, 4095, 225}, {"lblCity", 240, 3870, 4100, 210},
          {"txt_EE_CSZ", 240, 4060, 4095, 225},   {"lblAccount", 240, 4350, 3960, 210},
          {"txtAcct", 240, 4560, 2775, 225},      {"lblBox1", 4500, 480, 0, 0},
          {"lblBox1Caption", 4725, 510, 1880, 495}, {"txtMSA", 4800, 1120, 1695, 225},
          {"lblBox2", 4500, 1380, 0, 0},          {"lblBox2Caption", 4800, 1400, 1660, 405},
          {"txt2000", 4800, 1900, 1695, 225},     {"lblBox3", 4500, 2160, 0, 0},
          {"lblBox3Caption", 4800, 2205, 3940, 210}, {"txt2001", 4800, 2390, 1695, 225},
          {"lblBox4", 4500, 2640, 0, 0},          {"lblBox4Caption", 4800, 2660, 1700, 210},
          {"txtRollover", 4800, 3100, 1695, 225}, {"lblBox5", 6660, 2640, 0, 0},
          {"lblBox5Caption", 6960, 2660, 1700, 400}, {"txtMarket", 6960, 3100, 1695, 225},
          {"lblBox6", 4500, 3380, 0, 0},          {"lblHSA", 4800, 3420, 0, 0},
          {"txtHSA", 5500, 3400, 255, 225},       {"lblArcher", 4800, 3690, 0, 0},
          {"txtArcher", 5500, 3740, 255, 225},    {"lblChoice", 4800, 4100, 0, 0},
          {"txtChoice", 5500, 4060, 255, 225},    {"lblOmb", 6720, 510, 1405, 225},
          {"lblFormYear", 6720, 1000, 1380, 600}, {"lblTitleForm", 6720, 1900, 500, 255},
          {"lblTitleName", 7200, 1890, 1015, 240}, {"lblTitle1", 8220, 800, 2235, 255},
          {"lblTitle2", 8220, 1100, 2235, 255},   {"lblTitle3", 8220, 1400, 2235, 255},
          {"lblNotice", 9300, 2880, 1155, 1095},  {"lblTreasury", 8760, 4860, 1695, 210},
          {"lblInstruction", 120, 4860, 2805, 225}, {"lblRecordUpdated", 3480, 4860, 4215, 255},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 6120, 8640, 1380, 375},
          {"cmdNew", 7560, 8640, 1380, 375},      {"cmdSave", 9015, 8640, 1380, 375}},
         {{"lblRecordUpdated", "5498-SA form updated."}}},
        {"1098E",
         {{"Label23", 240, 170, 615, 255},        {"Label24", 900, 120, 1200, 285},
          {"txtVoid", 2900, 180, 255, 225},       {"Label52", 3225, 180, 855, 225},
          {"txtCorrected", 4720, 180, 255, 225},  {"Label25", 5040, 180, 2415, 225},
          {"Label26", 240, 500, 4100, 400},       {"txtPayer", 240, 920, 4095, 225},
          {"txtPayer2", 240, 1160, 4095, 225},    {"txtAddress1", 240, 1400, 4095, 225},
          {"txtAddress2", 240, 1640, 4095, 225},  {"txt_E_CSZ", 240, 1880, 4095, 225},
          {"txt_E_Phone", 240, 2120, 4095, 225},  {"Text1", 4440, 480, 2055, 1935},
          {"Label19", 6555, 560, 1360, 210},      {"lblFormYear", 6620, 1150, 1200, 550},
          {"Label16", 8280, 720, 1695, 855},      {"Label21", 6640, 2150, 500, 210},
          {"Label22", 7040, 2110, 795, 240},      {"Label2", 240, 2445, 2085, 210},
          {"txtFedID", 240, 2625, 1935, 225},     {"Label3", 2400, 2445, 1935, 210},
          {"chkSSN", 2355, 2625, 620, 255},       {"txt_EE_SSN", 3000, 2625, 1340, 225},
          {"Label5", 4470, 2400, 150, 210},       {"Label32", 4680, 2445, 3000, 210},
          {"Label39", 4455, 2655, 195, 210},      {"txtInterest", 4680, 2625, 2055, 225},
          {"Text2", 4440, 2880, 3735, 1455},      {"Label15", 8760, 2960, 1155, 1095},
          {"Label27", 240, 2925, 3855, 210},      {"txt_EE_FName", 240, 3105, 1625, 225},
          {"txtMI", 1890, 3105, 255, 225},        {"txt_EE_LName", 2175, 3105, 1830, 225},
          {"txtSuffix", 4035, 3105, 300, 225},    {"Label28", 240, 3405, 3855, 210},
          {"txt_EE_Address", 240, 3585, 4095, 225}, {"Label29", 240, 3885, 4000, 210},
          {"txt_EE_CSZ", 240, 4065, 4095, 225},   {"Label30", 240, 4365, 3855, 210},
          {"txtAcct", 240, 4600, 2535, 225},      {"Label1", 4470, 4320, 150, 210},
          {"Label4", 4680, 4360, 3060, 540},      {"txtFee", 7800, 4660, 255, 225},
          {"lblInstruction", 120, 5040, 2670, 225}, {"lblRecordUpdated", 3480, 5040, 4005, 255},
          {"Label17", 7920, 5040, 2055, 210},     {"cmdDelete", 120, 8640, 1380, 375},
          {"cmdCompPrint", 5640, 8640, 1380, 375}, {"cmdNew", 7080, 8640, 1380, 375},
          {"cmdSave", 8535, 8640, 1380, 375}},
         {{"lblRecordUpdated", "1098-E form updated."}}},
        // The box numbers and the "$" of Boxes 3 and 4 have no size on the form.
        {"3921",
         {{"lblFormWord", 240, 170, 615, 255},    {"lblFormName", 900, 120, 1200, 300},
          {"txtVoid", 2880, 180, 255, 225},       {"lblVoid", 3225, 180, 495, 225},
          {"txtCorrected", 4720, 180, 255, 225},  {"lblCorrected", 5040, 180, 2535, 225},
          {"lblTransferor", 240, 495, 3855, 320}, {"txtPayer", 240, 825, 3855, 225},
          {"txtPayer2", 240, 1065, 3855, 225},    {"txtAddress1", 240, 1305, 3855, 225},
          {"txtAddress2", 240, 1545, 3855, 225},  {"txt_E_CSZ", 240, 1785, 3855, 225},
          {"txt_E_Phone", 240, 2025, 3855, 225},  {"lblTransferorTin", 240, 2295, 1800, 210},
          {"txtFedID", 240, 2505, 1695, 225},     {"lblEmployeeTin", 2115, 2295, 1950, 210},
          {"chkSSN", 2115, 2505, 620, 255},       {"txt_EE_SSN", 2750, 2505, 1350, 225},
          {"lblEmployeeName", 240, 2775, 3855, 210}, {"txt_EE_FName", 240, 2985, 1525, 225},
          {"txtMI", 1785, 2985, 255, 225},        {"txt_EE_LName", 2070, 2985, 1710, 225},
          {"txtSuffix", 3795, 2985, 300, 225},    {"txtName2", 240, 3225, 3855, 225},
          {"lblStreet", 240, 3495, 3855, 210},    {"txt_EE_Address", 240, 3705, 3855, 225},
          {"lblCity", 240, 3975, 3855, 210},      {"txt_EE_CSZ", 240, 4185, 3855, 225},
          {"lblAccount", 240, 4455, 3855, 210},   {"txtAcct", 240, 4665, 2415, 225},
          {"lblBox1", 4320, 500, 0, 0},           {"lblBox1Caption", 4560, 500, 1400, 210},
          {"txtDate", 4560, 1140, 1335, 225},     {"lblBox2", 4320, 1470, 0, 0},
          {"lblBox2Caption", 4575, 1470, 1395, 210}, {"txtDateExercised", 4560, 1980, 1335, 225},
          {"lblBox3", 4320, 2280, 0, 0},          {"lblBox3Caption", 4575, 2295, 1395, 405},
          {"lblDollar3", 4320, 2745, 0, 0},       {"txtSharePrice", 4560, 2745, 1335, 225},
          {"lblBox4", 6120, 2280, 0, 0},          {"lblBox4Caption", 6360, 2295, 1395, 405},
          {"lblDollar4", 6120, 2760, 0, 0},       {"txtFMV", 6360, 2745, 1335, 225},
          {"lblBox5", 4320, 3000, 0, 0},          {"lblBox5Caption", 4560, 3015, 1395, 210},
          {"txtShares", 4560, 3225, 1335, 225},   {"lblBox6", 4320, 3480, 0, 0},
          {"lblBox6Caption", 4560, 3510, 3195, 405}, {"txtNote1", 4360, 3945, 3600, 225},
          {"txtNote2", 4360, 4185, 3600, 225},    {"txtNote3", 4360, 4425, 3600, 225},
          {"txtNote4", 4360, 4665, 3600, 225},    {"lblOmb", 6000, 495, 1575, 255},
          {"lblFormTitle", 6000, 1125, 1580, 360}, {"lblRevision", 6120, 1920, 1335, 210},
          {"lblTitle", 7905, 555, 1815, 1095},    {"lblTreasury", 7995, 1905, 1695, 210},
          {"lblNotice", 8520, 2595, 1155, 1095},  {"lblInstruction", 120, 4995, 2505, 225},
          {"lblRecordUpdated", 3480, 5000, 3975, 255}, {"lblSSNMessage", 8160, 4200, 1575, 450},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 5400, 8640, 1380, 375},
          {"cmdNew", 6840, 8640, 1380, 375},      {"cmdSave", 8295, 8640, 1380, 375}},
         {{"lblRecordUpdated", "3921 form updated."}, {"lblSSNMessage", "This SSN (FID) will not be printed."}}},
        // The 1099-INT and 1099-OID: the boxes' and the frame's places their forms give
        // (box 12 has only its number); their captions, numbers and rules stand by rules of
        // the screen's own (EachCaptionStandsAtTheHeadOfItsBoxsCell).
        {"1099INT",
         {{"txtVoid", 2900, 180, 255, 225},       {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 1035, 3855, 225},     {"txtPayer2", 240, 1275, 3855, 225},
          {"txtAddress1", 240, 1515, 3855, 225},  {"txtAddress2", 240, 1755, 3855, 225},
          {"txt_E_CSZ", 240, 1995, 3855, 225},    {"txt_E_Phone", 240, 2235, 3855, 225},
          {"txtFedID", 240, 2745, 1695, 225},     {"chkSSN", 2115, 2745, 620, 255},
          {"txt_EE_SSN", 2750, 2745, 1350, 225},  {"txt_EE_FName", 240, 3220, 1525, 225},
          {"txtMI", 1785, 3220, 255, 225},        {"txt_EE_LName", 2070, 3220, 1710, 225},
          {"txtSuffix", 3795, 3220, 300, 225},    {"txtName2", 240, 3465, 3855, 225},
          {"txt_EE_Address", 240, 3955, 3855, 225}, {"txt_EE_CSZ", 240, 4475, 3855, 225},
          {"txtAcct", 240, 5625, 2775, 225},      {"txtFATCA", 3640, 5140, 255, 225},
          {"txtTIN", 3640, 5625, 255, 225},       {"txtRTN", 4320, 700, 1575, 225},
          {"txtInterest", 4560, 1305, 1575, 225}, {"txtPenalty", 4560, 1905, 1575, 225},
          {"txtIntBond", 4560, 2385, 1575, 225},  {"txtFedTax", 4560, 2865, 1575, 225},
          {"txtExpenses", 6580, 2865, 1575, 225}, {"txtForeign", 4560, 3345, 1575, 225},
          {"txtPossession", 6580, 3345, 1575, 225}, {"txtExempt", 4560, 3825, 1575, 225},
          {"txtPrivateBond", 6580, 3825, 1575, 225}, {"txtMarket", 4560, 4305, 1575, 225},
          {"txtBond", 6580, 4305, 1575, 225},     {"lblNumber12", 4260, 4580, 0, 0},
          {"txtBondExempt", 6580, 4800, 1575, 225}, {"txtCUSIP", 4560, 5625, 1600, 225},
          {"txtState", 6315, 5310, 495, 225},     {"txtStateID", 6915, 5310, 1320, 225},
          {"txtStateTax", 8560, 5310, 1400, 225}, {"txtState2", 6315, 5625, 495, 225},
          {"txtStateID2", 6915, 5625, 1320, 225}, {"txtStateTax2", 8560, 5625, 1400, 225},
          {"lblFormYear", 6360, 1020, 0, 0},      {"lblInstruction", 120, 5955, 0, 0},
          {"lblRecordUpdated", 3480, 5940, 4000, 255}, {"lblSSNMessage", 120, 6360, 0, 0},
          {"lblEfileMsg", 240, 6960, 0, 0},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 5640, 8640, 1380, 375},
          {"cmdNew", 7080, 8640, 1380, 375},      {"cmdSave", 8535, 8640, 1380, 375}},
         {{"lblRecordUpdated", "1099-INT form updated."}, {"lblSSNMessage", "This SSN (FID) will not be printed."}}},
        {"1099OID",
         {{"txtVoid", 2900, 180, 255, 225},       {"txtCorrected", 4720, 180, 255, 225},
          {"txtPayer", 240, 915, 3855, 225},      {"txtPayer2", 240, 1155, 3855, 225},
          {"txtAddress1", 240, 1395, 3855, 225},  {"txtAddress2", 240, 1635, 3855, 225},
          {"txt_E_CSZ", 240, 1875, 3855, 225},    {"txt_E_Phone", 240, 2115, 3855, 225},
          {"txtFedID", 240, 2625, 1695, 225},     {"txt_EE_SSN", 2750, 2625, 1350, 225},
          {"txt_EE_FName", 240, 3090, 1525, 225}, {"txtMI", 1785, 3090, 255, 225},
          {"txt_EE_LName", 2070, 3090, 1710, 225}, {"txtSuffix", 3795, 3090, 300, 225},
          {"txtName2", 240, 3345, 3855, 225},     {"txt_EE_Address", 240, 3825, 3855, 225},
          {"txt_EE_CSZ", 240, 4305, 3855, 225},   {"txtAcct", 240, 5400, 2660, 225},
          {"txtFATCA", 3495, 4920, 255, 225},     {"txtTIN2", 3495, 5400, 255, 225},
          {"txtDiscount2000", 4560, 1120, 1455, 225}, {"txtInterest", 4560, 1900, 1455, 225},
          {"txtPenalty", 4560, 2385, 1455, 225},  {"txtFedTax", 6480, 2385, 1455, 225},
          {"txtMarket", 4560, 2865, 1455, 225},   {"txtAcquisition", 6480, 2865, 1455, 225},
          {"txtDesc1", 4460, 3340, 3600, 225},    {"txtDesc2", 4460, 3585, 3600, 225},
          {"txtTreasury", 4560, 4065, 1455, 225}, {"txtExpenses", 4560, 4545, 1455, 225},
          {"txtState", 4350, 5070, 495, 225},     {"txtStateID", 5060, 5070, 1500, 225},
          {"txtStateTax", 6860, 5070, 1260, 225}, {"txtState2", 4350, 5360, 495, 225},
          {"txtStateID2", 5060, 5360, 1500, 225}, {"txtStateTax2", 6860, 5360, 1260, 225},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 5400, 8640, 1380, 375},
          {"cmdNew", 6840, 8640, 1380, 375},      {"cmdSave", 8295, 8640, 1380, 375}}},
        // Its boxes' heights, its captions' places and its title texts' have no size on the
        // form.
        {"1099R",
         {{"txtVoid", 2900, 180, 255, 0},         {"txtCorrected", 4720, 180, 255, 0},
          {"txtPayer", 240, 880, 3975, 0},        {"txtPayer2", 240, 1120, 3975, 0},
          {"txtAddress1", 240, 1360, 3975, 0},    {"txtAddress2", 240, 1600, 3975, 0},
          {"txt_E_CSZ", 240, 1840, 3975, 0},      {"txt_E_Phone", 240, 2080, 3975, 0},
          {"txtFedID", 240, 2740, 1860, 0},       {"chkSSN", 2300, 2740, 620, 0},
          {"txt_EE_SSN", 2960, 2740, 1260, 0},    {"txt_EE_FName", 240, 3210, 1625, 0},
          {"txtMI", 1885, 3210, 255, 0},          {"txt_EE_LName", 2170, 3210, 1710, 0},
          {"txtSuffix", 3910, 3210, 300, 0},      {"txtName2", 240, 3470, 3975, 0},
          {"txt_EE_Address", 240, 3940, 3975, 0}, {"txt_EE_CSZ", 240, 4650, 3975, 0},
          {"txtAcct", 240, 5865, 3975, 0},        {"txtGrossDist", 4680, 915, 1455, 0},
          {"txt2a", 4680, 1635, 1455, 0},         {"txt2b_1", 5920, 2100, 255, 0},
          {"txt2b_2", 7980, 2100, 255, 0},        {"txt3", 4680, 2740, 1455, 0},
          {"txtFedTax", 6720, 2740, 1575, 0},     {"txt5", 4680, 3470, 1455, 0},
          {"txt6", 6720, 3470, 1575, 0},          {"txt7", 4680, 4180, 855, 0},
          {"txtIRA", 5760, 4180, 375, 0},         {"txt8", 6680, 4180, 1140, 0},
          {"txt8Percent", 7900, 4180, 350, 0},    {"txt9aPercent", 5715, 4660, 375, 0},
          {"txt9b", 6720, 4660, 1695, 0},         {"txt10_1", 4680, 5130, 1575, 0},
          {"txtState_1", 6480, 5130, 520, 0},     {"txtStateLn_1", 7040, 5130, 1440, 0},
          {"txt12_1", 8880, 5130, 1300, 0},       {"txt10_2", 4680, 5370, 1575, 0},
          {"txtState_2", 6480, 5370, 520, 0},     {"txtStateLn_2", 7040, 5370, 1440, 0},
          {"txt12_2", 8880, 5370, 1300, 0},       {"txt13_1", 4680, 5860, 1575, 0},
          {"txt14_1", 6600, 5860, 1820, 0},       {"txt15_1", 8880, 5860, 1300, 0},
          {"txt13_2", 4680, 6100, 1575, 0},       {"txt14_2", 6600, 6100, 1820, 0},
          {"txt15_2", 8880, 6100, 1300, 0},       {"txtBlank2", 500, 5370, 1570, 0},
          {"txtDate", 2760, 5280, 975, 0},        {"lblInstruction", 120, 6435, 0, 0},
          {"lblRecordUpdated", 3480, 6440, 4095, 0}, {"lblEfileMsg", 240, 7320, 9615, 0},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 5880, 8640, 1380, 375},
          {"cmdNew", 7320, 8640, 1380, 375},      {"cmdSave", 8775, 8640, 1380, 375}},
         {{"lblRecordUpdated", "1099-R form updated."}}},
        // Amounts 1455 by 225, marks 255 by 210 (VOID and CORRECTED 225 high), the
        // payer's and the recipient's lines 3855 by 225; the date, the year and code boxes
        // and the account number without a height, the texts right of box 1 and at the far
        // right by their left alone.
        {"5498",
         {{"txtVoid", 2900, 165, 255, 225},       {"txtCorrected", 4720, 165, 255, 225},
          {"txtPayer", 240, 840, 3855, 225},      {"txtPayer2", 240, 1080, 3855, 225},
          {"txtAddress1", 240, 1320, 3855, 225},  {"txtAddress2", 240, 1560, 3855, 225},
          {"txt_E_CSZ", 240, 1800, 3855, 225},    {"txt_E_Phone", 240, 2040, 3855, 225},
          {"txtFedID", 240, 2745, 1695, 225},     {"txt_EE_SSN", 2740, 2745, 1350, 225},
          {"txt_EE_FName", 240, 3240, 1525, 225}, {"txtMI", 1785, 3240, 255, 225},
          {"txt_EE_LName", 2070, 3240, 1710, 225}, {"txtSuffix", 3795, 3240, 300, 225},
          {"txtName2", 240, 3480, 3855, 225},     {"txt_EE_Address", 240, 4080, 3855, 225},
          {"txt_EE_CSZ", 240, 4920, 3855, 225},   {"txtAcct", 240, 6105, 2655, 0},
          {"txtIRA", 4560, 1080, 1455, 225},      {"txtRollover", 4560, 1560, 1455, 225},
          {"txtRoth", 4560, 2030, 1455, 225},     {"txtRe_Contrib", 6480, 2030, 1455, 225},
          {"txtMarket", 4560, 2745, 1455, 225},   {"txtInsurance", 6480, 2745, 1455, 225},
          {"chkIRA", 4910, 3010, 255, 210},       {"chkSEP", 5640, 3010, 255, 210},
          {"chkSIMPLE", 6630, 3010, 255, 210},    {"chkRoth", 7610, 3010, 255, 210},
          {"txtSEP", 4560, 3480, 1455, 225},      {"txtSIMPLE", 6480, 3480, 1455, 225},
          {"txtRothIRA", 4560, 3950, 1455, 225},  {"txtRMD", 6960, 3960, 255, 210},
          {"txtDate", 4560, 4440, 0, 0},          {"txtRMDamount", 6480, 4440, 1455, 225},
          {"txt13a", 4560, 4920, 1455, 225},      {"txt13b", 6480, 4920, 615, 0},
          {"txt13c", 7560, 4920, 420, 0},         {"txt14a", 4560, 5390, 1455, 225},
          {"txt14b", 6480, 5390, 500, 0},         {"txt15a", 4515, 6105, 1455, 225},
          {"txt15b", 6435, 6105, 500, 0},         {"lblOmb", 6120, kNoTop, 0, 0},
          {"lblFormYear", 6120, kNoTop, 0, 0},    {"lblTitleForm", 6120, kNoTop, 0, 0},
          {"lblTitle", 8040, kNoTop, 0, 0},       {"lblNotice", 8160, 3060, 1455, 2565},
          {"lblInstruction", 120, 6435, 2505, 225}, {"lblRecordUpdated", 3480, 6440, 3975, 255},
          {"cmdDelete", 120, 8640, 1380, 375},    {"cmdCompPrint", 5280, 8640, 1380, 375},
          {"cmdNew", 6720, 8640, 1380, 375},      {"cmdSave", 8175, 8640, 1380, 375}},
         {{"lblRecordUpdated", "5498 form updated."}}},
    };
    return forms;
}

class ScreenPlacesTest : public ReturnDataFile {
protected:
    // The registry's screen made for `row`, shown at its own size.
    std::unique_ptr<EntryScreen> shown(const EntryScreenRow& row)
    {
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        EXPECT_NE(screen, nullptr);
        if (!screen)
            return nullptr;
        screen->resize(screen->sizeHint());
        screen->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        settled(*screen);
        return made;
    }
    // The screen laid out again, its rules too.
    static void settled(QWidget& screen)
    {
        QCoreApplication::processEvents();
        if (const FaceDrawing* drawing = FaceDrawing::of(screen)) {
            EXPECT_TRUE(eventually([drawing] { return drawing->placed(); }));
        }
    }
};

// Every screen of the table, every pair of its controls: level on the form, their rows meet
// on the screen; one wholly above the other on the form, its top stands higher on the
// screen (each within kSlack); of
// two level with each other, the one wholly at the left on the form stands at the left.
TEST_F(ScreenPlacesTest, EveryEntryScreenPlacesItsBoxesAsItsFormPlacesThem)
{
    QList<EntryScreenRow> registry = EntryScreenRows();
    registry << SummaryScreenRows();
    int pairs = 0;
    for (const ScreenPlaces& form : Forms()) {
        SCOPED_TRACE(form.form);
        const auto row = std::find_if(registry.cbegin(), registry.cend(),
                                      [&](const EntryScreenRow& r) { return r.FormKey == QLatin1String(form.form); });
        ASSERT_NE(row, registry.cend());
        std::unique_ptr<EntryScreen> made(row->Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->resize(screen->sizeHint());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        for (const auto& [name, text] : form.notices) {
            auto* notice = screen->findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(notice, nullptr) << name;
            notice->setText(QString::fromLatin1(text));
            notice->show();
        }
        if (screen->layout())
            screen->layout()->activate();
        struct Shown {
            const Place* place;
            QRect pixels;
        };
        std::vector<Shown> shown;
        for (const Place& place : form.places) {
            auto* widget = screen->findChild<QWidget*>(QLatin1String(place.name));
            ASSERT_NE(widget, nullptr) << place.name;
            EXPECT_TRUE(widget->isVisible()) << place.name;
            shown.push_back({&place, QRect(widget->mapTo(screen, QPoint()), widget->size())});
        }
        for (const Shown& a : shown) {
            for (const Shown& b : shown) {
                if (&a == &b)
                    continue;
                const std::string pair = std::string(a.place->name) + " (" + std::to_string(a.pixels.top()) + "-"
                                         + std::to_string(a.pixels.bottom() + 1) + ") / " + b.place->name + " ("
                                         + std::to_string(b.pixels.top()) + "-" + std::to_string(b.pixels.bottom() + 1)
                                         + ")";
                const Span rowsA{a.place->top, a.place->top + a.place->height};
                const Span rowsB{b.place->top, b.place->top + b.place->height};
                const Span pixelsA{a.pixels.top(), a.pixels.top() + a.pixels.height()};
                const Span pixelsB{b.pixels.top(), b.pixels.top() + b.pixels.height()};
                ++pairs;
                if (level(rowsA, rowsB)) {
                    EXPECT_GT(std::min(pixelsA.high, pixelsB.high) + kSlack, std::max(pixelsA.low, pixelsB.low))
                        << pair << " stand level";
                    const int rightA = a.place->left + std::max(a.place->width, 1);
                    if (rightA <= b.place->left) {
                        EXPECT_LT(a.pixels.left(), b.pixels.left()) << pair << " stands left of it";
                    }
                } else if (rowsA.high <= rowsB.low) {
                    EXPECT_LT(pixelsA.low, pixelsB.low + kSlack) << pair << " stands above it";
                }
            }
        }
        const auto widget = [&](const char* name) {
            auto* found = screen->findChild<QWidget*>(QLatin1String(name));
            EXPECT_NE(found, nullptr) << name;
            return found;
        };
        // A screen laid out at its twips draws its cells as the borders of its grid.
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        const auto cellAt = [&](const QWidget* box) -> std::optional<QRect> {
            if (drawing && !drawing->drawnCell(box->objectName()).isNull())
                return drawing->drawnCell(box->objectName());
            if (const QFrame* cell = cellOf(box, screen))
                return QRect(cell->mapTo(screen, QPoint()), cell->size());
            return std::nullopt;
        };
        for (const OneBox& box : form.boxes) {
            const QWidget* first = widget(box.front());
            ASSERT_NE(first, nullptr);
            const std::optional<QRect> inside = cellAt(first);
            ASSERT_TRUE(inside) << box.front() << " stands in no cell";
            for (const char* name : box) {
                const QWidget* line = widget(name);
                ASSERT_NE(line, nullptr);
                EXPECT_TRUE(line->isVisible()) << name;
                EXPECT_EQ(cellAt(line), inside) << name << " stands in the cell of " << box.front();
                EXPECT_TRUE(inside->contains(QRect(line->mapTo(screen, QPoint()), line->size())))
                    << name << " inside the frame of " << box.front();
                ++pairs;
            }
        }
        for (const auto& [headName, boxName] : form.heads) {
            QWidget* head = widget(headName);
            QWidget* box = widget(boxName);
            ASSERT_TRUE(head && box);
            showPagesOf(head);
            ASSERT_TRUE(eventually([&] { return head->isVisible() && box->isVisible(); })) << headName;
            const QRect over(head->mapTo(screen, QPoint()), head->size());
            const QRect column(box->mapTo(screen, QPoint()), box->size());
            EXPECT_GE(over.left(), column.left() - kColumnPixels) << headName << " over " << boxName;
            EXPECT_LE(over.right(), column.right() + kColumnPixels) << headName << " over " << boxName;
            EXPECT_LE(over.bottom(), column.top()) << headName << " over " << boxName;
            // Its words whole: as high as their lines at its width.
            if (auto* words = qobject_cast<QLabel*>(head); words && words->wordWrap()) {
                EXPECT_GE(words->height(), words->heightForWidth(words->width())) << headName << " whole";
            }
            ++pairs;
        }
        for (const OneBox& row : form.rows) {
            const QWidget* before = nullptr;
            for (const char* name : row) {
                const QWidget* box = widget(name);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->isVisible()) << name;
                if (before) {
                    const QRect a(before->mapTo(screen, QPoint()), before->size());
                    const QRect b(box->mapTo(screen, QPoint()), box->size());
                    EXPECT_GT(std::min(a.bottom(), b.bottom()) + 1 + kSlack, std::max(a.top(), b.top()))
                        << name << " level with " << before->objectName().toStdString();
                    EXPECT_LE(a.right(), b.left()) << name << " right of " << before->objectName().toStdString();
                    ++pairs;
                }
                before = box;
            }
        }
        // Each caption next to its box on the side its form prints it, in the box's cell.
        constexpr int kNext = 8;
        const auto at = [&](const QWidget* shown) { return QRect(shown->mapTo(screen, QPoint()), shown->size()); };
        for (const auto& [boxName, side] : form.captions) {
            SCOPED_TRACE(boxName);
            QWidget* box = widget(boxName);
            ASSERT_NE(box, nullptr);
            QLabel* caption = FormPlaces::captionOf(*screen, QLatin1String(boxName));
            ASSERT_NE(caption, nullptr) << "no caption";
            const QRect boxAt = at(box);
            const QRect words = at(caption);
            const bool level = words.top() < boxAt.bottom() && words.bottom() > boxAt.top();
            const bool over = words.left() < boxAt.right() && words.right() > boxAt.left();
            switch (side) {
            case Side::Above:
                EXPECT_TRUE(over) << "over its box";
                EXPECT_LT(words.top(), boxAt.top()) << "above its box";
                EXPECT_GE(words.bottom(), boxAt.top() - kNext) << "right over its box";
                EXPECT_LE(words.bottom(), boxAt.top() + 2) << "over its box, not on it";
                break;
            case Side::Left:
                EXPECT_TRUE(level) << "level with its box";
                EXPECT_LE(words.right(), boxAt.left() + 2) << "left of its box";
                EXPECT_GE(words.right(), boxAt.left() - kNext) << "next to its box";
                break;
            case Side::Right:
                EXPECT_TRUE(level) << "level with its box";
                EXPECT_GE(words.left(), boxAt.right() - 2) << "right of its box";
                EXPECT_LE(words.left(), boxAt.right() + kNext) << "next to its box";
                break;
            }
            if (const std::optional<QRect> cell = cellAt(box)) {
                EXPECT_TRUE(cell->contains(words)) << "in its box's cell";
            }
            ++pairs;
        }
        // Each box's number at the top left corner of its cell.
        constexpr int kCorner = 6;
        auto* returnScreen = dynamic_cast<EntryScreenWidget*>(screen);
        for (const char* boxName : form.numbered) {
            SCOPED_TRACE(boxName);
            QWidget* box = widget(boxName);
            ASSERT_TRUE(box && returnScreen);
            const std::optional<QRect> cell = cellAt(box);
            ASSERT_TRUE(cell) << "in no cell";
            const QString number = returnScreen->form().Boxes->box(QLatin1String(boxName))->Number;
            const QLabel* found = nullptr;
            for (const QLabel* label : screen->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == number && cell->contains(at(label)))
                    found = label;
            }
            ASSERT_NE(found, nullptr) << "no number " << number.toStdString() << " in its cell";
            EXPECT_LE(std::abs(at(found).left() - cell->left()), kCorner) << "at its cell's left";
            EXPECT_LE(std::abs(at(found).top() - cell->top()), kCorner) << "at its cell's top";
            ++pairs;
        }
        // A "$" left of each amount, level with it in its cell, and no other.
        if (!form.dollars.empty()) {
            QList<QRect> dollars;
            for (const QLabel* label : screen->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == QLatin1String("$"))
                    dollars << at(label);
            }
            EXPECT_EQ(dollars.size(), qsizetype(form.dollars.size()));
            for (const char* boxName : form.dollars) {
                SCOPED_TRACE(boxName);
                QWidget* box = widget(boxName);
                ASSERT_NE(box, nullptr);
                const QRect boxAt = at(box);
                const std::optional<QRect> cell = cellAt(box);
                EXPECT_TRUE(std::any_of(dollars.begin(), dollars.end(), [&](const QRect& sign) {
                    return sign.center().y() >= boxAt.top() && sign.center().y() <= boxAt.bottom()
                           && sign.right() <= boxAt.left() + 2 && sign.right() >= boxAt.left() - kNext
                           && (!cell || cell->contains(sign));
                })) << "no $ on its left";
                ++pairs;
            }
        }
        for (const OneBox& column : form.columns) {
            const QWidget* first = widget(column.front());
            ASSERT_NE(first, nullptr);
            for (const char* name : column) {
                const QWidget* under = widget(name);
                ASSERT_NE(under, nullptr);
                EXPECT_NEAR(under->mapTo(screen, QPoint()).x(), first->mapTo(screen, QPoint()).x(), kColumnPixels)
                    << name << " under " << column.front();
            }
        }
        screen->hide();
    }
    EXPECT_GT(pairs, 100);
}

// Every screen laid out at its paper form's twips stands each control and text at its
// form's left, top, width and height times the screen's one scale (its logical DPI, 1,440
// twips to the inch, across and down alike), within a few pixels: a text a little wider or
// taller than its place in the screen's print may take that much more, a check box the
// width its caption needs. The room past the
// form stays outside it: the screen made larger moves nothing.
TEST_F(ScreenPlacesTest, EveryScreenLaidOutAtItsTwipsStandsEachControlAtItsFormsSize)
{
    constexpr int kEdgePixels = 2;
    constexpr int kTextPixels = 5;
    QList<EntryScreenRow> registry = EntryScreenRows();
    int placed = 0;
    for (const SizedScreen& form : SizedForms()) {
        SCOPED_TRACE(form.form);
        const auto row = std::find_if(registry.cbegin(), registry.cend(),
                                      [&](const EntryScreenRow& r) { return r.FormKey == QLatin1String(form.form); });
        ASSERT_NE(row, registry.cend());
        std::unique_ptr<EntryScreen> made(row->Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        for (const QSize& size : {screen->sizeHint(), screen->sizeHint() + QSize(400, 300)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            screen->resize(size);
            screen->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
            for (const auto& [name, text] : form.notices) {
                auto* notice = screen->findChild<QLabel*>(QLatin1String(name));
                ASSERT_NE(notice, nullptr) << name;
                notice->setText(QString::fromLatin1(text));
                notice->show();
            }
            screen->layout()->activate();
            const double scale = screen->logicalDpiX() / 1440.0;
            ASSERT_EQ(screen->logicalDpiX(), screen->logicalDpiY());
            const auto pixels = [&](int twips) { return twips * scale; };
            for (const Sized& place : form.places) {
                SCOPED_TRACE(place.name);
                auto* widget = screen->findChild<QWidget*>(QLatin1String(place.name));
                ASSERT_NE(widget, nullptr);
                EXPECT_TRUE(widget->isVisible());
                const QRect at(widget->mapTo(screen, QPoint()), widget->size());
                const auto* label = qobject_cast<QLabel*>(widget);
                const bool right = label && (label->alignment() & Qt::AlignRight);
                // A check box as wide as its caption needs in the screen's print, where that
                // is more than its place.
                const bool check = qobject_cast<QCheckBox*>(widget);
                const int slack = label ? kTextPixels : kEdgePixels;
                if (right && place.width > 0) {
                    EXPECT_NEAR(at.left() + at.width(), pixels(place.left + place.width), kEdgePixels) << "right";
                } else {
                    EXPECT_NEAR(at.left(), pixels(place.left), kEdgePixels) << "left";
                }
                if (place.top != kNoTop) {
                    EXPECT_NEAR(at.top(), pixels(place.top), kEdgePixels) << "top";
                }
                if (place.width > 0) {
                    const double wide = check ? std::max(pixels(place.width), double(widget->minimumSizeHint().width()))
                                              : pixels(place.width);
                    EXPECT_NEAR(at.width(), wide, slack) << "width";
                }
                if (place.height > 0) {
                    EXPECT_NEAR(at.height(), pixels(place.height), slack) << "height";
                }
                ++placed;
            }
        }
        screen->hide();
    }
    EXPECT_GT(placed, 300);
}

// The boxes of the screens whose forms give their boxes' places but their captions only in
// words (the 1099-INT and 1099-OID): each caption in the form's words, its box's number
// where the form prints one, and whether the form prints a "$" before the box.
struct Captioned {
    const char* box;
    const char* number;
    const char* words;   // "": the box has no caption of its own (a second state line)
    bool dollar = false;
};
struct CaptionedScreen {
    const char* form;
    std::vector<Captioned> boxes;
};

const std::vector<CaptionedScreen>& CaptionedForms()
{
    static const std::vector<CaptionedScreen> forms = {
        {"1099INT",
         {{"txtPayer", "",
           "PAYER'S name, street address, city or town, state or province, country, ZIP or foreign postal code, and "
           "telephone no."},
          {"txtFedID", "", "PAYER'S federal identification no."},
          {"txt_EE_SSN", "", "RECIPIENT'S identification no."},
          {"txt_EE_FName", "", "RECIPIENT'S name"},
          {"txt_EE_Address", "", "Street address (including apt. no.)"},
          {"txt_EE_CSZ", "", "City or town, state or province, country, and ZIP or foreign postal code"},
          {"txtAcct", "", "Account number (see instructions)"},
          {"txtFATCA", "", "FATCA filing requirement"},
          {"txtTIN", "", "2nd TIN not."},
          {"txtRTN", "", "Payer's RTN (optional)"},
          {"txtInterest", "1", "Interest income", true},
          {"txtPenalty", "2", "Early withdrawal penalty", true},
          {"txtIntBond", "3", "Interest on U.S. Savings Bonds and Treas. obligations", true},
          {"txtFedTax", "4", "Federal income tax withheld", true},
          {"txtExpenses", "5", "Investment expenses", true},
          {"txtForeign", "6", "Foreign tax paid", true},
          {"txtPossession", "7", "Foreign country or U.S. possession"},
          {"txtExempt", "8", "Tax-exempt interest", true},
          {"txtPrivateBond", "9", "Specified priv. activity bond interest", true},
          {"txtMarket", "10", "Market discount", true},
          {"txtBond", "11", "Bond premium", true},
          {"txtBondExempt", "13", "Bond premium on tax-exempt bond", true},
          {"txtCUSIP", "14", "Tax-exempt and tax credit bond CUSIP no."},
          {"txtState", "15", "State"},
          {"txtStateID", "16", "State identification no."},
          {"txtStateTax", "17", "State tax withheld", true},
          {"txtStateTax2", "", "", true}}},
        {"1099OID",
         {{"txtPayer", "",
           "PAYER\u2019S name, street address, city or town, state or province, country, ZIP or foreign postal code, and "
           "telephone no."},
          {"txtFedID", "", "PAYER'S federal identification no. "},
          {"txt_EE_SSN", "", "RECIPIENT'S identification no. "},
          {"txt_EE_FName", "", "RECIPIENT'S  name"},
          {"txt_EE_Address", "", "Street address (including apt.no.)"},
          {"txt_EE_CSZ", "", "City or town, state or province, country, and ZIP or foreign postal code"},
          {"txtAcct", "", "Account  no. (see instructions)"},
          {"txtFATCA", "", "FATCA filing requirement"},
          {"txtTIN2", "", "2nd TIN Not."},
          {"txtDiscount2000", "1", "Original issue discount for 2015 ", true},
          {"txtInterest", "2", "Other periodic interest", true},
          {"txtPenalty", "3", "Early withdrawal penalty", true},
          {"txtFedTax", "4", "Federal income tax wirhheld ", true},
          {"txtMarket", "5", "Market discount", true},
          {"txtAcquisition", "6", "Acquisition premium", true},
          {"txtDesc1", "7", "Description"},
          {"txtTreasury", "8", "Original issue discount on U.S. Treasury obligations", true},
          {"txtExpenses", "9", "Investment expenses", true},
          {"txtState", "10", "State"},
          {"txtStateID", "11", "State identification no. "},
          {"txtStateTax", "12", "State tax withheld", true},
          {"txtStateTax2", "", "", true}}},
    };
    return forms;
}

// The ink of those forms' rules.
const QColor kRuleInk(255, 0, 0);

// Each box of those screens stands in a cell its form's rules close on the left, the right
// and the top, as the screen draws them, and no rule runs through it; its caption stands in its form's words at the
// cell's head, above the box and inside the rules, its words whole; its number, bold,
// before the caption on its line; and a "$" just before an amount box on its line.
TEST_F(ScreenPlacesTest, EachCaptionStandsAtTheHeadOfItsBoxsCell)
{
    QList<EntryScreenRow> registry = EntryScreenRows();
    int checked = 0;
    for (const CaptionedScreen& form : CaptionedForms()) {
        SCOPED_TRACE(form.form);
        const auto row = std::find_if(registry.cbegin(), registry.cend(),
                                      [&](const EntryScreenRow& r) { return r.FormKey == QLatin1String(form.form); });
        ASSERT_NE(row, registry.cend());
        std::unique_ptr<EntryScreen> made(row->Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<EntryScreenWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->resize(screen->sizeHint());
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        screen->layout()->activate();
        const QImage shot = screen->grab().toImage();
        const auto placeOf = [&](const QWidget* widget) { return QRect(widget->mapTo(screen, QPoint()), widget->size()); };
        // The first pixel of a rule from `from` on, a step `step` at a time; null: none.
        const auto ruleFrom = [&](QPoint from, QPoint step) -> std::optional<int> {
            for (QPoint at = from; shot.rect().contains(at); at += step) {
                if (shot.pixelColor(at) == kRuleInk)
                    return step.x() ? at.x() : at.y();
            }
            return std::nullopt;
        };
        const QList<QLabel*> labels = screen->findChildren<QLabel*>();
        for (const Captioned& each : form.boxes) {
            SCOPED_TRACE(each.box);
            QWidget* box = screen->control(QString::fromLatin1(each.box));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isVisible());
            const QRect at = placeOf(box);
            const auto left = ruleFrom({at.left() - 1, at.center().y()}, {-1, 0});
            const auto right = ruleFrom({at.right() + 1, at.center().y()}, {1, 0});
            const auto top = ruleFrom({at.left() + 2, at.top() - 1}, {0, -1});
            ASSERT_TRUE(left && right && top) << "a box in a cell ruled round it";
            const auto across = ruleFrom({at.left() + 1, at.center().y()}, {1, 0});
            EXPECT_TRUE(!across || *across >= at.right()) << "no rule runs through it";
            const QRect cell(QPoint(*left, *top), QPoint(*right, at.bottom()));
            const auto inCell = [&](const QRect& r) {
                return r.left() > cell.left() && r.right() < cell.right() && r.top() > cell.top();
            };
            std::optional<QRect> caption;
            if (*each.words) {
                QLabel* label = FormPlaces::captionOf(*screen, box->objectName());
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->text(), QString::fromUtf8(each.words));
                caption = placeOf(label);
                EXPECT_TRUE(inCell(*caption)) << "its caption inside its cell";
                EXPECT_LE(caption->bottom(), at.top()) << "its caption above it";
                if (label->wordWrap()) {
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "its words whole";
                } else {
                    EXPECT_GE(label->width(), label->sizeHint().width()) << "its words whole";
                }
            }
            if (*each.number) {
                const auto number = std::find_if(labels.cbegin(), labels.cend(), [&](QLabel* label) {
                    return label->isVisible() && label->text() == QLatin1String(each.number) && inCell(placeOf(label));
                });
                ASSERT_NE(number, labels.cend()) << "its number in its cell";
                const QRect numbered = placeOf(*number);
                EXPECT_TRUE((*number)->font().bold());
                EXPECT_LE(numbered.bottom(), at.top()) << "its number above it";
                if (caption) {
                    EXPECT_LE(numbered.left() + (*number)->sizeHint().width(), caption->left() + 1) << "before its caption";
                    EXPECT_NEAR(numbered.top(), caption->top(), 2) << "on its caption's line";
                }
            }
            const bool dollar = std::any_of(labels.cbegin(), labels.cend(), [&](QLabel* label) {
                const QRect sign = placeOf(label);
                return label->isVisible() && label->text() == QLatin1String("$") && sign.left() > cell.left()
                       && sign.right() < at.left() && sign.top() < at.bottom() && at.top() < sign.bottom();
            });
            EXPECT_EQ(dollar, each.dollar) << "a \"$\" before it";
            ++checked;
        }
        screen->hide();
    }
    EXPECT_EQ(checked, 49);
}

// The 1095-C's Part III pages are shut while the self-insured box is empty: their boxes
// take nothing, and their heads and line numbers stay in the ink the form prints them in,
// never the grey of a shut control.
TEST_F(ScreenPlacesTest, The1095CsPartIIIHeadsKeepTheirInkWhileItsPagesAreShut)
{
    QList<EntryScreenRow> registry = EntryScreenRows();
    const auto row = std::find_if(registry.cbegin(), registry.cend(),
                                  [](const EntryScreenRow& r) { return r.FormKey == QLatin1String("1095C"); });
    ASSERT_NE(row, registry.cend());
    std::unique_ptr<EntryScreen> made(row->Make(db, prompter, nullptr));
    auto* screen = dynamic_cast<QWidget*>(made.get());
    ASSERT_NE(screen, nullptr);
    screen->resize(screen->sizeHint());
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    auto* selfInsured = screen->findChild<QLineEdit*>(QStringLiteral("txtSelfInsured"));
    ASSERT_NE(selfInsured, nullptr);
    EXPECT_TRUE(selfInsured->text().isEmpty());
    int heads = 0;
    for (const char* name : {"lblCovered17Head0", "lblCovered17Head3", "lblCovered17Month0", "lblCovered23Head1",
                             "lblCovered23Month11"}) {
        SCOPED_TRACE(name);
        auto* head = screen->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(head, nullptr);
        showPagesOf(head);
        ASSERT_TRUE(eventually([&] { return head->isVisible(); }));
        auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txt17(0)"));
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(head->isEnabled());
        EXPECT_FALSE(box->isEnabled());
        const QImage drawn = head->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        // Black text, antialiased: its darkest pixels near black.
        EXPECT_LT(darkest, 80);
        ++heads;
    }
    EXPECT_EQ(heads, 5);
}

// ---- Every screen at its own size, and its saved notice ----

QList<EntryScreenRow> everyScreen()
{
    QList<EntryScreenRow> rows = EntryScreenRows();
    rows << SummaryScreenRows();
    return rows;
}

std::string nameOf(const QWidget* control)
{
    return control->metaObject()->className() + std::string(" ") + control->objectName().toStdString();
}

// The controls the user sees on the screen: its texts, boxes, lists and buttons.
QList<QWidget*> shownControls(QWidget& screen)
{
    QList<QWidget*> controls;
    for (QWidget* each : screen.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(each) || qobject_cast<QLineEdit*>(each)
                             || qobject_cast<QComboBox*>(each) || qobject_cast<QAbstractButton*>(each);
        if (control && each->isVisible() && !qobject_cast<QComboBox*>(each->parentWidget()))
            controls << each;
    }
    return controls;
}

QRect placeOn(const QWidget& screen, const QWidget* control)
{
    return {control->mapTo(&screen, QPoint(0, 0)), control->size()};
}

// Each screen, made larger than its form by more than a third of its own size, keeps every
// text, box, button and rule of its form where it stood and at its size: the room stands
// right of the form and below it, as the ground, and no cell, row or gap grows into it.
TEST_F(ScreenPlacesTest, AWindowLargerThanItsFormLeavesTheRoomOutsideTheForm)
{
    int screens = 0;
    for (const EntryScreenRow& row : everyScreen()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made = shown(row);
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        const QSize own = screen->size();
        QHash<QWidget*, QRect> before;
        for (QWidget* control : shownControls(*screen))
            before.insert(control, placeOn(*screen, control));
        ASSERT_GE(before.size(), 20);
        const FaceDrawing* drawing = FaceDrawing::of(*screen);
        QList<QRect> rulesBefore;
        for (qsizetype rule = 0; drawing && rule < drawing->face().Rules.size(); ++rule)
            rulesBefore << drawing->drawnRule(rule);

        screen->resize(own + QSize(own.width() / 3 + 40, own.height() / 3 + 40));
        settled(*screen);
        int moved = 0;
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            const QRect now = placeOn(*screen, it.key());
            if (now != it.value() && ++moved <= 5) {
                ADD_FAILURE() << nameOf(it.key()) << " stood at " << it.value().x() << "," << it.value().y() << " "
                              << it.value().width() << "x" << it.value().height() << ", now at " << now.x() << ","
                              << now.y() << " " << now.width() << "x" << now.height();
            }
        }
        EXPECT_EQ(moved, 0) << "controls moved or grown";
        for (qsizetype rule = 0; rule < rulesBefore.size(); ++rule)
            EXPECT_EQ(drawing->drawnRule(rule), rulesBefore.at(rule)) << "rule " << rule;
        ++screens;
    }
    EXPECT_EQ(screens, everyScreen().size());
}

// Where a screen's form puts its saved notice: level with the instruction link (right of
// it), among the command buttons (level with Save), or nowhere its form says, where it
// only has to show whole and clear of the controls round it.
enum class NoticeAt { Link, Commands, Unplaced };

// The notice of every screen whose form gives its arrangement in words, as its form puts
// it. The forms that give the notice its twips are left to those twips.
const QHash<QString, NoticeAt>& noticeOfForm()
{
    static const QHash<QString, NoticeAt> where = {
        {"1099MISC", NoticeAt::Unplaced}, {"1099B", NoticeAt::Unplaced},    {"1099DIV", NoticeAt::Unplaced},
        {"1099A", NoticeAt::Unplaced},    {"1099C", NoticeAt::Unplaced},    {"1099G", NoticeAt::Unplaced},
        {"1099LTC", NoticeAt::Unplaced},  {"1099MSA", NoticeAt::Unplaced},  {"1099S", NoticeAt::Unplaced},
        {"1098", NoticeAt::Unplaced},     {"3922", NoticeAt::Unplaced},     {"W2", NoticeAt::Unplaced},
        {"W2G", NoticeAt::Unplaced},      {"W2C", NoticeAt::Unplaced},      {"W3", NoticeAt::Unplaced},
        {"W3C", NoticeAt::Unplaced},      {"1096", NoticeAt::Unplaced},     {"1094B", NoticeAt::Unplaced},
        {"1095B", NoticeAt::Unplaced},
        // Under the ruled area, the link at the left and the notice in the middle.
        {"1099Q", NoticeAt::Link},
        // As on the 1099-Q.
        {"1099PATR", NoticeAt::Link},
        // The link and the result line under the boxes, the buttons along the bottom.
        {"5498ESA", NoticeAt::Link},
        // In the header with Print and Save.
        {"1094C", NoticeAt::Commands},
        // In the middle of the strip under the pages, between Delete and Print.
        {"1095C", NoticeAt::Commands},
    };
    return where;
}

const QStringList& formsPlacingTheNoticeByTwips()
{
    static const QStringList forms = {"1099CAP", "1098T", "5498MSA", "1099R", "5498",
                                      "1098E",   "3921",  "1099INT", "1099OID"};
    return forms;
}

// Two spans stand level: they share at least half of the shorter one.
bool level(const QRect& one, const QRect& other)
{
    const int shared = std::min(one.bottom(), other.bottom()) - std::max(one.top(), other.top()) + 1;
    return shared * 2 >= std::min(one.height(), other.height());
}

// The client area a screen's form gives (twips): the 1099-MISC's, the 3922's, the W-2C's
// and the 1095-C's, whose forms give their arrangement in words.
const QHash<QString, QSize>& clientAreaOfForm()
{
    static const QHash<QString, QSize> areas = {
        {"1099MISC", {10545, 9075}}, {"3922", {9540, 9075}}, {"W2C", {10425, 9075}}, {"1095C", {12480, 9075}}};
    return areas;
}

// How many characters a box shows whole at least: as many as it takes, and of a longer
// box (a name, a street) fifteen, as a box of a paper form shows.
constexpr int kShownOfALongBox = 15;

// The longest text a box is made to show whole, from the box table it is made from: as
// many digits as it takes (fifteen of a longer box or one without a limit), an amount
// with its cents after the point, a date with its slashes.
QString longestShown(const EntryScreenRow& row, const QWidget& screen, const QLineEdit& box)
{
    const QString name = box.objectName();
    const Box* boxRow = nullptr;
    int limit = 0;
    if (const auto* entry = dynamic_cast<const EntryScreenWidget*>(&screen)) {
        boxRow = entry->form().Boxes->box(name);
        limit = boxRow ? entry->form().typedLimit(*boxRow) : 0;
    }
    for (const BoxTable* table : row.OwnBoxes) {
        if (!boxRow && (boxRow = table->box(name)))
            limit = boxRow->TypedLimit > 0 ? boxRow->TypedLimit : boxRow->MaxLength;
    }
    if (boxRow && boxRow->Kind == BoxKind::Date)
        return QStringLiteral("00/00/0000");
    const int shown = limit > 0 ? std::min(limit, kShownOfALongBox) : kShownOfALongBox;
    if (boxRow && (IsAmountKind(boxRow->Kind) || boxRow->StoresAsAmount) && shown > 3)
        return QString(shown - 3, u'0') + QStringLiteral(".00");
    return QString(shown, u'0');
}

// The screen, with each of its pages in front in turn, at its own size: no wider and no
// taller than its form's client area at the screen's scale (15 twips a pixel at 96 dots an
// inch), and every box on it at least as wide as the characters it takes, in its face.
TEST_F(ScreenPlacesTest, AScreenWhoseFormGivesItsClientAreaStandsInsideIt)
{
    int screens = 0;
    for (const EntryScreenRow& row : everyScreen()) {
        if (!clientAreaOfForm().contains(row.FormKey))
            continue;
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made = shown(row);
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        const QSize twips = clientAreaOfForm().value(row.FormKey);
        const QSize area(qRound(twips.width() * screen->logicalDpiX() / 1440.0),
                         qRound(twips.height() * screen->logicalDpiY() / 1440.0));
        const QSize own = screen->sizeHint();
        EXPECT_LE(own.width(), area.width()) << "its own size " << own.width() << "x" << own.height();
        EXPECT_LE(own.height(), area.height()) << "its own size " << own.width() << "x" << own.height();

        QList<QTabWidget*> pages = screen->findChildren<QTabWidget*>();
        const int pageCount = pages.isEmpty() ? 1 : pages.front()->count();
        for (int page = 0; page < pageCount; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            if (!pages.isEmpty())
                pages.front()->setCurrentIndex(page);
            settled(*screen);
            for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
                if (!box->isVisible() || qobject_cast<QComboBox*>(box->parentWidget()) || !box->isEnabledTo(screen)
                    || box->focusPolicy() == Qt::NoFocus)
                    continue;
                const QString longest = longestShown(row, *screen, *box);
                const int frame = box->hasFrame() ? 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
                const int room = box->width() - frame - 4;
                EXPECT_GE(room, box->fontMetrics().horizontalAdvance(longest))
                    << box->objectName().toStdString() << " shows " << longest.toStdString() << " in " << room;
            }
        }
        ++screens;
    }
    EXPECT_EQ(screens, clientAreaOfForm().size());
}

// With its longest text shown, each screen's saved notice stands where its form puts it,
// whole, on the screen and over no other control.
TEST_F(ScreenPlacesTest, TheSavedNoticeStandsWhereItsFormPutsIt)
{
    int checked = 0;
    for (const EntryScreenRow& row : everyScreen()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        if (formsPlacingTheNoticeByTwips().contains(row.FormKey))
            continue;
        ASSERT_TRUE(noticeOfForm().contains(row.FormKey)) << "a screen whose notice has no place here";
        std::unique_ptr<EntryScreen> made = shown(row);
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        auto* notice = screen->findChild<QLabel*>(QStringLiteral("lblRecordUpdated"));
        // The 1096 has no link.
        auto* link = screen->findChild<QLabel*>(QStringLiteral("lblInstruction"));
        auto* save = screen->findChild<QAbstractButton*>(QStringLiteral("cmdSave"));
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(save, nullptr);
        notice->setText(QStringLiteral("New 5498-ESA form added."));
        notice->show();
        settled(*screen);

        const QRect at = placeOn(*screen, notice);
        EXPECT_TRUE(screen->rect().contains(at));
        EXPECT_GE(at.width(), notice->fontMetrics().horizontalAdvance(notice->text()));
        for (QWidget* other : shownControls(*screen)) {
            if (other == notice || other->isAncestorOf(notice))
                continue;
            if (auto* label = qobject_cast<QLabel*>(other); label && label->text().isEmpty())
                continue;
            EXPECT_FALSE(at.intersects(placeOn(*screen, other))) << "over " << nameOf(other);
        }
        const QRect linkAt = link ? placeOn(*screen, link) : QRect();
        const QRect saveAt = placeOn(*screen, save);
        switch (noticeOfForm().value(row.FormKey)) {
        case NoticeAt::Link:
            ASSERT_NE(link, nullptr);
            EXPECT_TRUE(level(at, linkAt)) << "notice at " << at.y() << ", link at " << linkAt.y();
            EXPECT_GE(at.left(), linkAt.right());
            EXPECT_FALSE(level(at, saveAt)) << "among the commands";
            break;
        case NoticeAt::Commands:
            EXPECT_TRUE(level(at, saveAt)) << "notice at " << at.y() << ", Save at " << saveAt.y();
            EXPECT_FALSE(link && level(at, linkAt)) << "level with the link";
            break;
        case NoticeAt::Unplaced:
            break;
        }
        ++checked;
    }
    EXPECT_EQ(checked, noticeOfForm().size());
}

} // namespace
