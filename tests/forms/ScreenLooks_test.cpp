// How the entry screens word and draw their boxes: the captions at the boxes, the "$"
// signs, the alignment and weight of the small boxes, the year label, the state number
// face, where a box stands and which boxes the Tab key reaches.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "EntryScreen.h"
#include "EntryScreenWidget.h"
#include "FaceDrawing.h"
#include "EntryScreens.h"
#include "FormCells.h"
#include "FormPlaces.h"
#include "ReturnFixture.h"
#include "frm1098.h"
#include "frm1098E.h"
#include "frm1098T.h"
#include "frm1099A.h"
#include "frm1099B.h"
#include "frm1099C.h"
#include "frm1099CAP.h"
#include "frm1099DIV.h"
#include "frm1099G.h"
#include "frm1099INT.h"
#include "frm1099LTC.h"
#include "frm1099MSA.h"
#include "frm1099OID.h"
#include "frm1099PATR.h"
#include "frm1099Q.h"
#include "frm5498.h"
#include "frm5498ESA.h"
#include "frm5498MSA.h"
#include "frm1099MISC.h"
#include "frm1099R.h"
#include "frm1099S.h"
#include "frm3921.h"
#include "frm3922.h"
#include "frmW2.h"
#include "frmW2G.h"
#include "frmW2C.h"
#include "frmW3.h"
#include "frmCodeDescription.h"
#include "NavigatorFormOptions.h"
#include "ScreenFonts.h"
#include "ScreenFrame.h"
#include "TextLook.h"
#include "Record1096.h"
#include "Rules1094C.h"
#include "TwipsGeometry.h"

#include <QFontInfo>
#include <QFontMetricsF>

namespace {

using Make = std::function<std::unique_ptr<EntryScreenWidget>(DBObj&, Prompter&)>;

template <typename Screen>
Make make()
{
    return [](DBObj& db, Prompter& prompter) { return std::make_unique<Screen>(db, prompter); };
}

class ScreenLooks : public ReturnDataFile {
protected:
    EntryScreenWidget& open(const Make& screen)
    {
        m_screen = screen(db, prompter);
        m_screen->resize(1000, 760);
        m_screen->show();
        QTest::qWait(0);
        return *m_screen;
    }
    void TearDown() override
    {
        m_screen.reset();
        ReturnDataFile::TearDown();
    }
    // Runs `check` on each return screen of the registry, made on its own and shown; the
    // number of screens checked.
    int forEveryReturnScreen(const std::function<void(EntryScreenWidget&)>& check)
    {
        int screens = 0;
        for (const EntryScreenRow& row : EntryScreenRows()) {
            SCOPED_TRACE(row.FormKey.toStdString());
            std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
            auto* screen = dynamic_cast<EntryScreenWidget*>(made.get());
            if (!screen)
                continue;
            ++screens;
            screen->show();
            QTest::qWait(0);
            check(*screen);
        }
        return screens;
    }

private:
    std::unique_ptr<EntryScreenWidget> m_screen;
};

// The cell a box stands in: the nearest frame around it that has a caption.
QFrame* cellOf(QWidget* box)
{
    for (QWidget* up = box ? box->parentWidget() : nullptr; up; up = up->parentWidget()) {
        if (auto* frame = qobject_cast<QFrame*>(up); frame && FormCells::captionOf(frame))
            return frame;
    }
    return nullptr;
}

// The caption a box shows: its cell's, or on a screen laid out at its form's twips the text
// its face names the box's caption.
QLabel* captionOfBox(QWidget* box)
{
    for (QWidget* up = box; up; up = up->parentWidget()) {
        if (auto* screen = qobject_cast<EntryScreenWidget*>(up))
            return FormPlaces::captionOf(*screen, box->objectName());
    }
    return nullptr;
}

QString captionAt(QWidget* box)
{
    QLabel* caption = captionOfBox(box);
    return caption ? caption->text() : QStringLiteral("<none>");
}

// The cell a box stands in, or the box itself on a screen without cells.
QWidget* cellOrBox(QWidget* box)
{
    QFrame* cell = cellOf(box);
    return cell ? static_cast<QWidget*>(cell) : box;
}

// Where the cell a box stands in is drawn on its screen: its frame, or on a screen laid
// out at its form's twips its cell of the form's grid; null outside a cell.
QRect cellPlace(QWidget* box, const QWidget& screen)
{
    if (QFrame* cell = cellOf(box))
        return QRect(cell->mapTo(&screen, QPoint(0, 0)), cell->size());
    const FaceDrawing* drawing = FaceDrawing::of(screen);
    return drawing ? drawing->drawnCell(box->objectName()) : QRect();
}

// The "$" labels of the row a box stands on inside its cell.
int dollarsAt(QWidget* box)
{
    QFrame* cell = cellOf(box);
    int dollars = 0;
    for (QLabel* label : cell ? cell->findChildren<QLabel*>() : QList<QLabel*>())
        dollars += label->text() == QLatin1String("$");
    return dollars;
}

TEST_F(ScreenLooks, BoxesCarryTheCaptionsTheirFormPrints)
{
    const struct {
        const char* form;
        Make screen;
        const char* box;
        const char* caption;
    } cases[] = {
        {"1099-OID", make<frm1099OID>(), "txtFedID", "PAYER'S federal identification no. "},
        {"1099-OID", make<frm1099OID>(), "txt_EE_SSN", "RECIPIENT'S identification no. "},
        {"1099-OID", make<frm1099OID>(), "txt_EE_Address", "Street address (including apt.no.)"},
        {"1099-OID", make<frm1099OID>(), "txtAcct", "Account  no. (see instructions)"},
        {"1098", make<frm1098>(), "txtFedID", "RECIPIENT'S Federal I.D."},
        {"1098", make<frm1098>(), "txt_EE_SSN", "PAYER'S social security number"},
        {"1098", make<frm1098>(), "txtInsurance", "Mortgage insurance premiums"},
        {"1098", make<frm1098>(), "txtDesc1", "Other information"},
        {"1098", make<frm1098>(), "txtDesc2", "Other information"},
        {"1099-G", make<frm1099G>(), "txtAcct", "Account number (see instructions)"},
        {"1099-Q", make<frm1099Q>(), "txtAcct", "Account number (see instructions)"},
        {"1099-CAP", make<frm1099CAP>(), "txtAcct", "Account number (see instructions)"},
        {"1099-Q", make<frm1099Q>(), "txt_EE_Address", "Street address (including apt. no.)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.form) + " " + each.box);
        EntryScreenWidget& screen = open(each.screen);
        EXPECT_EQ(captionAt(screen.box(QString::fromLatin1(each.box))), QString::fromLatin1(each.caption));
    }
}

// The fixed texts of the form pictures at the sizes the forms print them (points, bold,
// right-aligned); `nth` counts the texts of that wording from the top of the screen.
TEST_F(ScreenLooks, FixedTextsTakeTheSizesTheirFormsPrintThem)
{
    const QString notice =
        QStringLiteral("This is important tax information and is being furnished to the Internal Revenue Service. ");
    const QString treasury = QStringLiteral("Department of Treasury -- IRS");
    const struct {
        const char* form;
        Make screen;
        QString text;
        int nth;
        qreal points;
        bool bold;
        bool right;
    } cases[] = {
        {"1099-CAP", make<frm1099CAP>(), QStringLiteral("VOID"), 0, 9.75, false, false},
        {"1099-CAP", make<frm1099CAP>(), QStringLiteral("CORRECTED"), 0, 9.75, false, false},
        {"1099-CAP", make<frm1099CAP>(), QStringLiteral("OMB No. 1545--1814"), 0, 6.75, false, false},
        {"1099-CAP", make<frm1099CAP>(), QStringLiteral("Form"), 0, 12, false, false},
        {"1099-CAP", make<frm1099CAP>(), QStringLiteral("1099-CAP"), 0, 14.25, true, false},
        {"1099-CAP", make<frm1099CAP>(), QStringLiteral("Changes in Corporate Control and Capital Structure "), 0, 9.75,
         true, true},
        {"1099-CAP", make<frm1099CAP>(),
         QStringLiteral(" * The shareholder cannot claim a loss based on the amount in box 2."), 0, 6.75, false, false},
        {"1099-CAP", make<frm1099CAP>(), notice, 0, 6.75, false, true},
        {"1099-CAP", make<frm1099CAP>(), treasury, 0, 6.75, false, false},
        {"1098-E", make<frm1098E>(), QStringLiteral("VOID"), 0, 9.75, false, false},
        {"1098-E", make<frm1098E>(), QStringLiteral("CORRECTED"), 0, 9.75, false, false},
        {"1098-E", make<frm1098E>(), QStringLiteral("OMB No. 1545--1576"), 0, 6.75, false, false},
        {"1098-E", make<frm1098E>(), QStringLiteral("Form"), 1, 8.25, false, false},
        {"1098-E", make<frm1098E>(), QStringLiteral("1098-E"), 1, 11.25, true, false},
        {"1098-E", make<frm1098E>(), QStringLiteral("Student Loan Interest Statement "), 0, 12, true, true},
        {"1098-E", make<frm1098E>(), notice, 0, 6.75, false, true},
        {"1098-E", make<frm1098E>(), treasury, 0, 6.75, false, false},
        {"1098-T", make<frm1098T>(), QStringLiteral("VOID"), 0, 9.75, false, false},
        {"1098-T", make<frm1098T>(), QStringLiteral("CORRECTED"), 0, 9.75, false, false},
        {"1098-T", make<frm1098T>(), QStringLiteral("OMB No. 1545--1574"), 0, 6.75, false, false},
        {"1098-T", make<frm1098T>(), QStringLiteral("Tuition Statement "), 0, 12, true, true},
        {"1098-T", make<frm1098T>(), notice, 0, 6.75, false, true},
        {"1098-T", make<frm1098T>(), treasury, 0, 6, false, false},
        {"5498-SA", make<frm5498MSA>(), QStringLiteral("VOID"), 0, 9.75, false, false},
        {"5498-SA", make<frm5498MSA>(), QStringLiteral("CORRECTED"), 0, 9.75, false, false},
        {"5498-SA", make<frm5498MSA>(), QStringLiteral("OMB No. 1545--1518"), 0, 6.75, false, false},
        {"5498-SA", make<frm5498MSA>(), QStringLiteral("Form"), 1, 9.75, false, false},
        {"5498-SA", make<frm5498MSA>(), QStringLiteral("5498-SA"), 1, 11.25, true, false},
        {"5498-SA", make<frm5498MSA>(), QStringLiteral("MSA Information"), 0, 11.25, true, true},
        {"5498-SA", make<frm5498MSA>(), notice, 0, 6.75, false, true},
        {"5498-SA", make<frm5498MSA>(), treasury, 0, 6, false, false},
        {"3921", make<frm3921>(), QStringLiteral("Form"), 0, 12, false, false},
        {"3921", make<frm3921>(), QStringLiteral("3921"), 0, 14.25, true, false},
        {"3921", make<frm3921>(), QStringLiteral("VOID"), 0, 9.75, false, false},
        {"3921", make<frm3921>(), QStringLiteral("CORRECTED"), 0, 9.75, false, false},
        {"3921", make<frm3921>(), QStringLiteral("OMB No. 1545--2129"), 0, 6.75, false, false},
        {"3921", make<frm3921>(), QStringLiteral("Form 3921"), 0, 14.25, true, false},
        {"3921", make<frm3921>(), QStringLiteral("(Rev. August 2013 )"), 0, 6.75, false, false},
        {"3921", make<frm3921>(), QStringLiteral("Exercise of an Incentive Stock Option Under Section 422(b) "), 0,
         11.25, true, true},
        {"3921", make<frm3921>(), notice, 0, 6.75, false, true},
        {"3921", make<frm3921>(), treasury, 0, 6, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.form) + " \"" + each.text.toStdString() + "\"");
        EntryScreenWidget& screen = open(each.screen);
        QList<QLabel*> worded;
        for (QLabel* label : screen.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == each.text)
                worded << label;
        }
        std::sort(worded.begin(), worded.end(), [&](QLabel* a, QLabel* b) {
            return a->mapTo(&screen, QPoint()).y() < b->mapTo(&screen, QPoint()).y();
        });
        ASSERT_GT(worded.size(), each.nth);
        const QLabel* label = worded.at(each.nth);
        EXPECT_EQ(label->font().pointSizeF(), each.points);
        EXPECT_EQ(label->font().bold(), each.bold);
        if (each.right) {
            EXPECT_TRUE(label->alignment() & Qt::AlignRight);
        }
    }
}

// A screen whose top row, the row of its VOID mark, starts with "Form" and the form's
// name shows them as every such screen does: "Form" at 12 points, the name bold at 14.25.
TEST_F(ScreenLooks, TheFormsNameInTheTopRowLooksAlikeOnEveryScreen)
{
    QStringList named;
    forEveryReturnScreen([&](EntryScreenWidget& screen) {
        QWidget* mark = screen.box(screen.form().VoidBox);
        if (!mark)
            return;
        const int rowY = mark->mapTo(&screen, mark->rect().center()).y();
        QList<QLabel*> row;
        for (QLabel* label : screen.findChildren<QLabel*>()) {
            if (label->isVisible() && std::abs(label->mapTo(&screen, label->rect().center()).y() - rowY) < 12
                && label->mapTo(&screen, QPoint()).x() < mark->mapTo(&screen, QPoint()).x())
                row << label;
        }
        std::sort(row.begin(), row.end(), [&](QLabel* a, QLabel* b) {
            return a->mapTo(&screen, QPoint()).x() < b->mapTo(&screen, QPoint()).x();
        });
        if (row.size() < 2 || row.at(0)->text() != QLatin1String("Form"))
            return;
        named << screen.form().FormKey;
        EXPECT_EQ(row.at(0)->font().pointSizeF(), 12);
        EXPECT_FALSE(row.at(0)->font().bold());
        EXPECT_EQ(row.at(1)->font().pointSizeF(), 14.25) << row.at(1)->text().toStdString();
        EXPECT_TRUE(row.at(1)->font().bold()) << row.at(1)->text().toStdString();
    });
    for (const char* form : {"1099Q", "1099PATR", "1098T", "1098E", "5498", "1099MISC", "1099INT"})
        EXPECT_TRUE(named.contains(QLatin1String(form))) << form << " " << named.join(u' ').toStdString();
}

// The 1098 prints "$" before Boxes 1 to 3 only; its lender caption keeps a light blue
// ground and a dark red block stands near the top, never reached or typed into.
TEST_F(ScreenLooks, The1098sDollarSignsLenderCaptionAndRedBlock)
{
    auto& screen = static_cast<frm1098&>(open(make<frm1098>()));
    for (const auto& [box, dollars] :
         {std::pair{"txtInterest", 1}, {"txtPointPaid", 1}, {"txtOverPaid", 1}, {"txtInsurance", 0}}) {
        SCOPED_TRACE(box);
        EXPECT_EQ(dollarsAt(screen.box(QString::fromLatin1(box))), dollars);
    }
    QLabel* lender = FormCells::captionOf(cellOf(screen.txtPayer));
    ASSERT_NE(lender, nullptr);
    EXPECT_TRUE(lender->text().startsWith(QLatin1String("RECIPIENT'S/LENDER'S name")));
    EXPECT_TRUE(lender->autoFillBackground());
    EXPECT_EQ(lender->palette().color(QPalette::Window), QColor(228, 240, 250));
    ASSERT_NE(screen.Text1, nullptr);
    EXPECT_EQ(screen.Text1->objectName(), QStringLiteral("Text1"));
    EXPECT_TRUE(screen.Text1->isVisible());
    EXPECT_FALSE(screen.Text1->isEnabled());
    EXPECT_TRUE(screen.Text1->isReadOnly());
    EXPECT_EQ(screen.Text1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(screen.Text1->width(), screen.Text1->height());
    EXPECT_EQ(screen.Text1->grab().toImage().pixelColor(screen.Text1->width() / 2, screen.Text1->height() / 2),
              QColor(192, 0, 0));
}

TEST_F(ScreenLooks, SmallBoxesAreCentredAndTheMarksBoldWhereTheFormSaysSo)
{
    const struct {
        const char* form;
        Make screen;
        const char* box;
        bool bold;
    } cases[] = {
        {"1099-C", make<frm1099C>(), "txtMI", false},        {"1099-C", make<frm1099C>(), "txtSuffix", false},
        {"1099-PATR", make<frm1099PATR>(), "txtMI", false},  {"1099-PATR", make<frm1099PATR>(), "txtSuffix", false},
        {"1099-OID", make<frm1099OID>(), "txtMI", false},    {"1099-OID", make<frm1099OID>(), "txtSuffix", false},
        {"5498-SA", make<frm5498MSA>(), "txtHSA", true},     {"5498-SA", make<frm5498MSA>(), "txtArcher", true},
        {"5498-SA", make<frm5498MSA>(), "txtChoice", true},  {"5498-SA", make<frm5498MSA>(), "txtVoid", true},
        {"5498-SA", make<frm5498MSA>(), "txtCorrected", true},
        {"1099-SA", make<frm1099MSA>(), "txtHSA", true},     {"1099-SA", make<frm1099MSA>(), "txtArcher", true},
        {"1099-SA", make<frm1099MSA>(), "txtChoice", true},
        {"W-2", make<frmW2>(), "txtStat_E", true},      {"W-2", make<frmW2>(), "txtRetire", true},
        {"W-2", make<frmW2>(), "txtSickPay", true},        {"1099-R", make<frm1099R>(), "txt2b_1", true},
        {"1099-R", make<frm1099R>(), "txt2b_2", true},     {"3922", make<frm3922>(), "txtBox1", true},
        {"3922", make<frm3922>(), "txtBox2", true},        {"3922", make<frm3922>(), "txtBox7", true},
        {"3922", make<frm3922>(), "txtMI", false},         {"3922", make<frm3922>(), "txtSuffix", false},
        {"3921", make<frm3921>(), "txtMI", false},         {"3921", make<frm3921>(), "txtSuffix", false},
        {"1099-Q", make<frm1099Q>(), "txtTrustee", true},  {"1099-Q", make<frm1099Q>(), "txtPrivate", true},
        {"1099-Q", make<frm1099Q>(), "txtState", true},    {"1099-Q", make<frm1099Q>(), "txtESA", true},
        {"1099-Q", make<frm1099Q>(), "txtBeneficiary", true},
        {"1098-T", make<frm1098T>(), "txtMethod", true},   {"1098-T", make<frm1098T>(), "txtBox6", true},
        {"1098-T", make<frm1098T>(), "txtDesc1", true},    {"1098-T", make<frm1098T>(), "txtDesc2", true},
        {"5498", make<frm5498>(), "chkIRA", true},         {"5498", make<frm5498>(), "chkRoth", true},
        {"5498", make<frm5498>(), "txtRMD", true},         {"5498", make<frm5498>(), "txtDate", true},
        {"5498", make<frm5498>(), "txt13b", true},         {"5498", make<frm5498>(), "txt13c", true},
        {"5498", make<frm5498>(), "txt14b", true},         {"5498", make<frm5498>(), "txt15b", true},
        {"W-2C", make<frmW2C>(), "txtEIN", true},          {"W-2C", make<frmW2C>(), "txtAYear", true},
        {"W-2C", make<frmW2C>(), "txtCorrectSSN", true},   {"W-2C", make<frmW2C>(), "txtIncorrect_SSN", true},
        {"W-2C", make<frmW2C>(), "txtCorrect", true},      {"W-2C", make<frmW2C>(), "txtPre_Stat_E", true},
        {"W-2C", make<frmW2C>(), "txtCorr_Sickpay", true}, {"W-2C", make<frmW2C>(), "txtMI", false},
        {"W-2C", make<frmW2C>(), "txtSuffix", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.form) + " " + each.box);
        EntryScreenWidget& screen = open(each.screen);
        QLineEdit* box = screen.box(QString::fromLatin1(each.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        if (each.bold) {
            EXPECT_TRUE(box->font().bold());
        }
    }
}

// A screen opens under the caption the navigator gives it once a payer is chosen: the
// forms the program does not e-file say so from the start.
TEST_F(ScreenLooks, EveryScreenOpensUnderItsFullCaption)
{
    for (const EntryScreenRow& row : EntryScreenRows()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        const NavigatorFormOptions* options = NavigatorFormOptions::byKey(row.FormKey);
        ASSERT_NE(options, nullptr);
        if (!options->noEfile)
            continue;
        std::unique_ptr<EntryScreen> screen(row.Make(db, prompter, nullptr));
        auto* widget = dynamic_cast<QWidget*>(screen.get());
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->windowTitle(), options->noEfileCaption());
    }
}

// The W-2C's box g, the previously reported name, in small print.
TEST_F(ScreenLooks, TheW2csPreviousNameIsSmall)
{
    EntryScreenWidget& screen = open(make<frmW2C>());
    EXPECT_DOUBLE_EQ(screen.box(QStringLiteral("txtIncorrectName"))->font().pointSizeF(), 6.75);
}

// The 5498-SA's SSN check box in dark red bold 8.25 points; its title lines and notice
// right-aligned.
TEST_F(ScreenLooks, The5498SasCheckBoxAndTitleLines)
{
    EntryScreenWidget& screen = open(make<frm5498MSA>());
    EXPECT_TRUE(screen.chkSSN->font().bold());
    EXPECT_DOUBLE_EQ(screen.chkSSN->font().pointSizeF(), 8.25);
    EXPECT_EQ(screen.chkSSN->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    int right = 0;
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        const QString text = label->text();
        if (text == QLatin1String("HSA, Archer MSA or") || text == QLatin1String("Medicare Advantage")
            || text == QLatin1String("MSA Information")
            || text.startsWith(QLatin1String("This is important tax information"))) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            ++right;
        }
    }
    EXPECT_EQ(right, 4);
}

// The W-3's link to its instructions in blue bold, its save notice bold.
TEST_F(ScreenLooks, TheW3sLinkAndNoticeAreBold)
{
    frmW3 screen(db, prompter);
    EXPECT_TRUE(screen.lblInstruction->font().bold());
    EXPECT_EQ(screen.lblInstruction->palette().color(QPalette::Link), QColor(0, 0, 255));
    EXPECT_TRUE(screen.lblRecordUpdated->font().bold());
}

// The 1099-SA carries the notice of the other forms and the dark red shading of its
// paper layout.
TEST_F(ScreenLooks, The1099SaCarriesTheNoticeAndItsRedBlocks)
{
    EntryScreenWidget& screen = open(make<frm1099MSA>());
    int notices = 0;
    for (const QLabel* label : screen.findChildren<QLabel*>())
        notices += label->text()
                   == QLatin1String("This is important tax information and is being furnished to the Internal "
                                    "Revenue Service. ");
    EXPECT_EQ(notices, 1);
    for (const char* name : {"Text1", "Text2", "Text5"}) {
        SCOPED_TRACE(name);
        auto* block = screen.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->isVisible());
        EXPECT_EQ(block->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(block->grab().toImage().pixelColor(block->width() / 2, block->height() / 2), QColor(192, 0, 0));
    }
}

// The state and local amounts of the 1099-MISC and 1099-R carry the "$" the form prints
// just before them, as every other amount box does.
TEST_F(ScreenLooks, StateAndLocalAmountsStandAfterTheirDollarSign)
{
    const struct {
        const char* form;
        Make screen;
        const char* box;
    } cases[] = {
        {"1099-MISC", make<frm1099MISC>(), "txtStateTx1"}, {"1099-MISC", make<frm1099MISC>(), "txtStateInc1"},
        {"1099-MISC", make<frm1099MISC>(), "txtStateTx2"}, {"1099-MISC", make<frm1099MISC>(), "txtStateInc2"},
        {"1099-R", make<frm1099R>(), "txt10_1"},           {"1099-R", make<frm1099R>(), "txt12_1"},
        {"1099-R", make<frm1099R>(), "txt13_1"},           {"1099-R", make<frm1099R>(), "txt15_1"},
        {"1099-R", make<frm1099R>(), "txt10_2"},           {"1099-R", make<frm1099R>(), "txt15_2"},
        {"1099-G", make<frm1099G>(), "txtStateTax"},       {"1099-G", make<frm1099G>(), "txtStateTax2"},
        {"1099-OID", make<frm1099OID>(), "txtStateTax"},   {"1099-OID", make<frm1099OID>(), "txtStateTax2"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.form) + " " + each.box);
        EntryScreenWidget& screen = open(each.screen);
        QLineEdit* box = screen.box(QString::fromLatin1(each.box));
        ASSERT_NE(box, nullptr);
        const QRect at(box->mapTo(&screen, QPoint(0, 0)), box->size());
        int before = 0;
        for (const QLabel* label : screen.findChildren<QLabel*>()) {
            if (label->text() != QLatin1String("$") || !label->isVisible())
                continue;
            const QRect sign(label->mapTo(&screen, QPoint(0, 0)), label->size());
            before += sign.right() < at.left() && at.left() - sign.right() < 12 && sign.top() < at.bottom()
                      && at.top() < sign.bottom();
        }
        EXPECT_EQ(before, 1);
    }
}

// Boxes that stand side by side on their row, the first left of the second, as the form
// numbers them.
TEST_F(ScreenLooks, PairedBoxesStandLeftToRightInTheirFormsOrder)
{
    const struct {
        const char* form;
        Make screen;
        const char* left;
        const char* right;
    } cases[] = {
        {"W-2G", make<frmW2G>(), "txtStateTax", "txtLocalIncome"},   // boxes 15 and 16
        {"W-2G", make<frmW2G>(), "txtLocalTax", "txtLocalName"},     // boxes 17 and 18
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.form) + " " + each.left + " " + each.right);
        EntryScreenWidget& screen = open(each.screen);
        QFrame* left = cellOf(screen.box(QString::fromLatin1(each.left)));
        QFrame* right = cellOf(screen.box(QString::fromLatin1(each.right)));
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
        const QRect first(left->mapTo(&screen, QPoint(0, 0)), left->size());
        const QRect second(right->mapTo(&screen, QPoint(0, 0)), right->size());
        EXPECT_LT(first.right(), second.left());
        EXPECT_EQ(first.top(), second.top());
    }
}

// The captions a form prints beside a box: "(optional)" under the 1099-LTC's boxes 4
// and 5, each just below its box.
TEST_F(ScreenLooks, The1099LtcMarksBoxes4And5Optional)
{
    EntryScreenWidget& screen = open(make<frm1099LTC>());
    QList<QRect> optional;
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->text() == QLatin1String("(optional)") && label->isVisible())
            optional.append(QRect(label->mapTo(&screen, QPoint(0, 0)), label->size()));
    }
    ASSERT_EQ(optional.size(), 2);
    for (const char* name : {"txtContract", "txtChronical"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = screen.box(QString::fromLatin1(name));
        const QRect at(box->mapTo(&screen, QPoint(0, 0)), box->size());
        const bool under = std::any_of(optional.cbegin(), optional.cend(), [&at](const QRect& label) {
            return label.top() >= at.bottom() && label.top() - at.bottom() < 40;
        });
        EXPECT_TRUE(under);
    }
}

// The leftmost column of a label's pixels its words ink, on the screen.
int inkedFrom(QLabel& label, const QWidget& screen)
{
    const QImage drawn = label.grab().toImage();
    const QColor ground = drawn.pixelColor(0, 0);
    for (int x = 0; x < drawn.width(); ++x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixelColor(x, y) != ground)
                return label.mapTo(&screen, QPoint(x, 0)).x();
        }
    }
    return INT_MAX;
}

// The rightmost column of a label's pixels its words ink, on the screen.
int inkedTo(QLabel& label, const QWidget& screen)
{
    const QImage drawn = label.grab().toImage();
    const QColor ground = drawn.pixelColor(0, 0);
    for (int x = drawn.width() - 1; x >= 0; --x) {
        for (int y = 0; y < drawn.height(); ++y) {
            if (drawn.pixelColor(x, y) != ground)
                return label.mapTo(&screen, QPoint(x, 0)).x();
        }
    }
    return INT_MIN;
}

// Where a widget stands on its screen.
QRect placeOn(const QWidget* widget, const QWidget& screen)
{
    return QRect(widget->mapTo(&screen, QPoint(0, 0)), widget->size());
}

// The forms' names stand at the top left, above the payer block, and again in the title
// right of the first column of amounts: under the year where the form prints it there.
TEST_F(ScreenLooks, TheFormsNameStandsTopLeftAndAgainInItsTitle)
{
    const struct {
        const char* form;
        Make screen;
        const char* firstAmount;   // a box of the column of amounts the title stands right of
        bool underYear;
        const char* inTitle = nullptr; // the name as the title prints it, when not the form's alone
    } cases[] = {
        {"1099-DIV", make<frm1099DIV>(), "txtDividends", false},
        {"1099-OID", make<frm1099OID>(), "txtDiscount2000", true},
        {"1099-R", make<frm1099R>(), "txtGrossDist", true},
        {"1099-MISC", make<frm1099MISC>(), "txtRent", true},
        {"1099-INT", make<frm1099INT>(), "txtRTN", true, "Form 1099-INT"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.form);
        EntryScreenWidget& screen = open(each.screen);
        QList<QRect> names;
        QLabel* topLeft = nullptr;
        for (QLabel* label : screen.findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            if (label->text() == QLatin1String(each.form) || (each.inTitle && label->text() == QLatin1String(each.inTitle)))
                names.append(QRect(label->mapTo(&screen, QPoint(0, 0)), label->size()));
            if (label->text() == QLatin1String(each.form) && (!topLeft || label->y() < topLeft->y()))
                topLeft = label;
        }
        ASSERT_EQ(names.size(), 2);
        // At the top left in 14.25 points bold, after "Form" in 12.
        ASSERT_NE(topLeft, nullptr);
        EXPECT_EQ(topLeft->font().pointSizeF(), 14.25);
        EXPECT_TRUE(topLeft->font().bold());
        std::sort(names.begin(), names.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        // The payer block from its first line to its last (one cell, or its lines on a
        // screen without cells).
        const QRect payer = placeOn(cellOrBox(screen.box(QStringLiteral("txtPayer"))), screen)
                                .united(placeOn(cellOrBox(screen.box(QStringLiteral("txt_E_Phone"))), screen));
        EXPECT_LT(names[0].bottom(), payer.top());
        EXPECT_LT(inkedTo(*topLeft, screen), payer.center().x());
        const QRect amount = placeOn(cellOrBox(screen.box(QString::fromLatin1(each.firstAmount))), screen);
        EXPECT_GT(names[1].left(), amount.right());
        EXPECT_LT(names[1].top(), payer.bottom());
        const QRect year(screen.lblFormYear->mapTo(&screen, QPoint(0, 0)), screen.lblFormYear->size());
        EXPECT_EQ(names[1].top() > year.bottom(), each.underYear);
    }
}

// The first label shown on the screen whose text begins so.
QLabel* labelStarting(const QWidget& screen, const QString& start)
{
    for (QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().startsWith(start))
            return label;
    }
    return nullptr;
}

// The 1099-Q's title and its long notice stand at the far right, right of every box of
// the form; the notice that a TIN will not be printed stands under the link to the
// instructions.
TEST_F(ScreenLooks, The1099QsTitleAndNoticeStandAtTheFarRight)
{
    auto& screen = static_cast<frm1099Q&>(open(make<frm1099Q>()));
    screen.lblSSNMessage->show();
    QTest::qWait(0);
    int boxesRight = 0;
    for (const Box& row : screen.form().Boxes->boxes()) {
        QWidget* control = screen.control(row.Name);
        if (!control || !control->isVisible() || row.Name == screen.form().VoidBox
            || row.Name == screen.form().CorrectedBox)
            continue;
        QFrame* cell = cellOf(control);
        boxesRight = std::max(boxesRight, placeOn(cell ? cell : control, screen).right());
    }
    for (const char* start : {"Payments From Qualified Education Programs", "This is important tax information"}) {
        SCOPED_TRACE(start);
        QLabel* label = labelStarting(screen, QString::fromLatin1(start));
        ASSERT_NE(label, nullptr);
        EXPECT_GT(placeOn(label, screen).left(), boxesRight);
    }
    const QRect link = placeOn(screen.lblInstruction, screen);
    const QRect message = placeOn(screen.lblSSNMessage, screen);
    EXPECT_GE(message.top(), link.bottom());
    EXPECT_LT(std::abs(message.left() - link.left()), 8);
}

// The year of the forms whose face prints it at 24 points, the 1099-R's in its dark red;
// and the link to the instructions on the light grey of the screen.
TEST_F(ScreenLooks, TheYearAndTheLinkAsTheFormsDrawThem)
{
    const struct {
        const char* form;
        Make screen;
        qreal points;
        bool red;
    } cases[] = {
        {"1099-R", make<frm1099R>(), 24, true},      {"1099-OID", make<frm1099OID>(), 24, false},
        {"5498", make<frm5498>(), 24, false},        {"5498-SA", make<frm5498MSA>(), 24, false},
        {"1099-MISC", make<frm1099MISC>(), 21.75, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.form);
        EntryScreenWidget& screen = open(each.screen);
        EXPECT_DOUBLE_EQ(screen.lblFormYear->font().pointSizeF(), each.points);
        EXPECT_TRUE(screen.lblFormYear->font().bold());
        if (each.red) {
            EXPECT_EQ(screen.lblFormYear->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        }
        const QImage link = screen.lblInstruction->grab().toImage();
        EXPECT_EQ(link.pixelColor(1, 1), QColor(224, 224, 224));
    }
}

// The family a font is drawn in on this system.
QString drawnFamily(const QFont& font)
{
    return QFontInfo(font).family();
}

// The 1095-C code descriptions are drawn in Arial at 8.25 points; the 1098-E's save notice,
// which stays, keeps the bright red its face gives it through the notice timer's ticks.
// (Every entry screen's inks, blocks and rules: ScreenFaces.)
TEST_F(ScreenLooks, TheCodeDescriptionsAndThe1098ENoticeKeepTheirLooks)
{
    const QString arial = drawnFamily(ScreenFonts::font(ScreenFace::Arial));
    frmCodeDescription codes(nullptr);
    codes.show();
    for (const char* name : {"msgCode14", "msgCode16"}) {
        SCOPED_TRACE(name);
        auto* control = codes.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(drawnFamily(control->font()), arial);
        EXPECT_DOUBLE_EQ(control->font().pointSizeF(), 8.25);
    }
    auto& screen = static_cast<frm1098E&>(open(make<frm1098E>()));
    screen.lblRecordUpdated->setText(QStringLiteral("1098-E form updated."));
    screen.lblRecordUpdated->show();
    screen.Timer1_Timer();
    screen.Timer1_Timer();
    EXPECT_FALSE(screen.lblRecordUpdated->isHidden());
    EXPECT_EQ(screen.lblRecordUpdated->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

// The 1099-R prints its OMB number small.
TEST_F(ScreenLooks, The1099RsOmbNumberIsSmall)
{
    EntryScreenWidget& screen = open(make<frm1099R>());
    int found = 0;
    for (const QLabel* label : screen.findChildren<QLabel*>()) {
        if (label->text() != QLatin1String("OMB No. 1545--0119"))
            continue;
        ++found;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 6.75);
    }
    EXPECT_EQ(found, 1);
}

// The 1099-R's title block: the OMB number centred above the year, the title right of
// the year, and the two notices of the right column right-aligned in the print the form
// gives them.
TEST_F(ScreenLooks, The1099RsTitleBlockStandsAsTheFormPrintsIt)
{
    EntryScreenWidget& screen = open(make<frm1099R>());
    const QRect year = placeOn(screen.lblFormYear, screen);
    QLabel* omb = labelStarting(screen, QStringLiteral("OMB No. 1545--0119"));
    ASSERT_NE(omb, nullptr);
    const QRect ombAt = placeOn(omb, screen);
    EXPECT_LE(ombAt.bottom(), year.top());
    EXPECT_GT(ombAt.right(), year.left());
    EXPECT_LT(ombAt.left(), year.right());
    EXPECT_EQ(omb->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const struct {
        const char* start;
        bool bold;
        qreal points;
    } texts[] = {
        {"Distributions From Pensions", true, 9.75},
        {"Report this income on your Federal tax return.", true, 8.25},
        {"This information is being furnished", false, 8.25},
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.start);
        QLabel* label = labelStarting(screen, QString::fromLatin1(text.start));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(label->font().bold(), text.bold);
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), text.points);
        EXPECT_GT(placeOn(label, screen).left(), year.right());
    }
}

// The 1098-T's title and its notice stand right-aligned at the form's right edge, their
// words right of every box.
TEST_F(ScreenLooks, The1098TsTitleAndNoticeAreRightAligned)
{
    EntryScreenWidget& screen = open(make<frm1098T>());
    const QRect boxes = placeOn(cellOrBox(screen.box(QStringLiteral("txtGrants"))), screen);
    for (const char* start : {"Tuition Statement ", "This is important tax information"}) {
        SCOPED_TRACE(start);
        QLabel* label = labelStarting(screen, QString::fromLatin1(start));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_GT(inkedFrom(*label, screen), boxes.right());
    }
}

// The 1099-R's boxes are ruled in red, as the paper form's grid; another form keeps the
// ordinary lines.
TEST_F(ScreenLooks, The1099RsBoxesAreRuledInRed)
{
    for (const auto& [make, red] : {std::pair{make<frm1099R>(), true}, std::pair{make<frm1099MISC>(), false}}) {
        EntryScreenWidget& screen = open(make);
        const QRect account = cellPlace(screen.box(QStringLiteral("txtAcct")), screen);
        ASSERT_FALSE(account.isNull());
        const QImage drawn = screen.grab().toImage();
        EXPECT_EQ(drawn.pixelColor(account.left(), account.center().y()) == QColor(255, 0, 0), red);
    }
}

// The 5498's code hints: light yellow with dark blue text.
TEST_F(ScreenLooks, The5498sHintsAreLightYellowWithDarkBlueText)
{
    auto& screen = static_cast<frm5498&>(open(make<frm5498>()));
    for (QLabel* hint : {screen.lblBox14b, screen.lblBox15b}) {
        SCOPED_TRACE(hint->objectName().toStdString());
        hint->adjustSize();
        const QImage drawn = hint->grab().toImage();
        EXPECT_EQ(drawn.pixelColor(1, 1), QColor(255, 255, 128));
        // The most inked pixel of the text: at the small size of the hints a stroke may
        // cover no pixel whole, so the ink is judged by its hue, dark blue on the yellow.
        QColor inked = drawn.pixelColor(1, 1);
        for (int x = 0; x < drawn.width(); ++x)
            for (int y = 0; y < drawn.height(); ++y)
                if (drawn.pixelColor(x, y).red() < inked.red())
                    inked = drawn.pixelColor(x, y);
        EXPECT_LT(inked.red(), 128) << inked.name().toStdString();
        EXPECT_EQ(inked.red(), inked.green()) << inked.name().toStdString();
        EXPECT_GT(inked.blue(), inked.red() + 64) << inked.name().toStdString();
    }
}

// The 1098 and 1098-T notice of e-filing: centred, bold, in the text colour of the
// screen, not the form's red.
TEST_F(ScreenLooks, TheEfileNoticeOfThe1098FormsIsCentredInTheTextColour)
{
    for (const Make& make : {make<frm1098>(), make<frm1098T>()}) {
        EntryScreenWidget& screen = open(make);
        auto* notice = screen.findChild<QLabel*>(QStringLiteral("lblEfileMsg"));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->text(),
                  QStringLiteral("This form can be e-filed through the software by clicking E-file in the menu bar"));
        EXPECT_EQ(notice->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_TRUE(notice->font().bold());
        EXPECT_NE(notice->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    }
}

// The count notice of the 1099-CAP and the 3921 stands on the screen's grey, as every label
// of their forms does once loaded: its yellow is the design's only.
TEST_F(ScreenLooks, TheCountNoticeStandsOnTheScreensGrey)
{
    for (const Make& make : {make<frm1099CAP>(), make<frm3921>()}) {
        EntryScreenWidget& screen = open(make);
        SCOPED_TRACE(screen.form().FormKey.toStdString());
        screen.lblTaxCount->show();
        QTest::qWait(0);
        const QImage shot = screen.grab().toImage();
        const QRect notice(screen.lblTaxCount->mapTo(&screen, QPoint()), screen.lblTaxCount->size());
        ASSERT_TRUE(shot.rect().contains(notice));
        EXPECT_EQ(shot.pixelColor(notice.topLeft() + QPoint(1, 1)), QColor(224, 224, 224));
        EXPECT_EQ(shot.pixelColor(notice.bottomRight() - QPoint(1, 1)), QColor(224, 224, 224));
    }
}

// The 3921 and 3922 name the suffix box in its tool tip.
TEST_F(ScreenLooks, The3921And3922NameTheSuffixBox)
{
    for (const Make& make : {make<frm3921>(), make<frm3922>()}) {
        EntryScreenWidget& screen = open(make);
        EXPECT_EQ(screen.box(QStringLiteral("txtSuffix"))->toolTip(), QStringLiteral("Suffix"));
    }
}

// The 1099-INT's year: large, bold, centred and in the form's dark red.
TEST_F(ScreenLooks, The1099IntYearIsLargeBoldAndRed)
{
    auto& screen = static_cast<frm1099INT&>(open(make<frm1099INT>()));
    EXPECT_EQ(screen.lblFormYear->text(), QStringLiteral("2015"));
    EXPECT_DOUBLE_EQ(screen.lblFormYear->font().pointSizeF(), 24);
    EXPECT_TRUE(screen.lblFormYear->font().bold());
    EXPECT_EQ(screen.lblFormYear->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(screen.lblFormYear->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

// The W-2's state ID takes a narrow face at the size of the boxes beside it, not a smaller
// one.
TEST_F(ScreenLooks, TheW2sStateIdIsNarrowAtTheSizeOfItsLine)
{
    auto& screen = static_cast<frmW2&>(open(make<frmW2>()));
    for (const auto& [number, beside] : {std::pair{"txtStateID1", "txt16_1"}, {"txtStateID2", "txt16_2"}}) {
        SCOPED_TRACE(number);
        const QFont font = screen.box(QString::fromLatin1(number))->font();
        const QFont besideFont = screen.box(QString::fromLatin1(beside))->font();
        EXPECT_EQ(font.pointSizeF(), besideFont.pointSizeF());
        const QString digits = QStringLiteral("1234567890");
        EXPECT_LT(QFontMetricsF(font).horizontalAdvance(digits), QFontMetricsF(besideFont).horizontalAdvance(digits));
    }
}

// The 5498's Box 2 stands under Box 1, in the same column.
TEST_F(ScreenLooks, The5498sBox2StandsUnderBox1)
{
    EntryScreenWidget& screen = open(make<frm5498>());
    const QRect first = cellPlace(screen.box(QStringLiteral("txtIRA")), screen);
    const QRect second = cellPlace(screen.box(QStringLiteral("txtRollover")), screen);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(second.left(), first.left());
    EXPECT_GE(second.top(), first.bottom());
}

// The 1099-DIV's Box 5 stands in the right column, under Box 4 and as wide.
TEST_F(ScreenLooks, The1099DivsBox5StandsInTheRightColumn)
{
    EntryScreenWidget& screen = open(make<frm1099DIV>());
    QFrame* four = cellOf(screen.box(QStringLiteral("txtFedTax")));
    QFrame* five = cellOf(screen.box(QStringLiteral("txtExpenses")));
    ASSERT_NE(four, nullptr);
    ASSERT_NE(five, nullptr);
    const QRect above(four->mapTo(&screen, QPoint(0, 0)), four->size());
    const QRect below(five->mapTo(&screen, QPoint(0, 0)), five->size());
    EXPECT_EQ(below.left(), above.left());
    EXPECT_EQ(below.width(), above.width());
    EXPECT_GT(below.top(), above.bottom());
}

// The boxes the Tab key walks through, from the first one.
QStringList tabStops(QWidget& screen)
{
    QStringList stops;
    QWidget* each = &screen;
    for (int guard = 0; guard < 500; ++guard) {
        each = each->nextInFocusChain();
        if (each == &screen)
            break;
        if ((each->focusPolicy() & Qt::TabFocus) && each->isVisible() && each->isEnabled()
            && qobject_cast<QLineEdit*>(each))
            stops << each->objectName();
    }
    return stops;
}

// The 5498-ESA's VOID and CORRECTED marks are no tab stops, but a click still reaches them.
TEST_F(ScreenLooks, The5498EsaMarksAreNoTabStops)
{
    EntryScreenWidget& screen = open(make<frm5498ESA>());
    const QStringList stops = tabStops(screen);
    ASSERT_FALSE(stops.isEmpty());
    EXPECT_EQ(stops.first(), QStringLiteral("txtPayer"));
    for (const char* mark : {"txtVoid", "txtCorrected"}) {
        SCOPED_TRACE(mark);
        EXPECT_FALSE(stops.contains(QString::fromLatin1(mark)));
        EXPECT_TRUE(screen.box(QString::fromLatin1(mark))->focusPolicy() & Qt::ClickFocus);
    }
}

// The VOID mark is a tab stop on the forms that put it in the tab order, and only a click
// reaches it on the others.
TEST_F(ScreenLooks, TheVoidMarkIsATabStopOnlyWhereItsFormSaysSo)
{
    const struct {
        const char* form;
        Make screen;
        bool tabStop;
    } cases[] = {
        {"1099-INT", make<frm1099INT>(), true}, {"1099-G", make<frm1099G>(), true},
        {"3922", make<frm3922>(), true},        {"1099-A", make<frm1099A>(), true},
        {"1099-C", make<frm1099C>(), true},     {"1099-MISC", make<frm1099MISC>(), false},
        {"1099-DIV", make<frm1099DIV>(), false}, {"1099-R", make<frm1099R>(), false},
        {"1099-B", make<frm1099B>(), false},    {"1099-OID", make<frm1099OID>(), false},
        {"1098-E", make<frm1098E>(), false},    {"5498-SA", make<frm5498MSA>(), false},
        {"3921", make<frm3921>(), false},       {"W-2", make<frmW2>(), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.form);
        EntryScreenWidget& screen = open(each.screen);
        const QStringList stops = tabStops(screen);
        ASSERT_FALSE(stops.isEmpty());
        EXPECT_EQ(stops.contains(QStringLiteral("txtVoid")), each.tabStop);
        // Where it is a stop, Tab goes on from it to CORRECTED.
        if (each.tabStop) {
            EXPECT_EQ(stops.value(stops.indexOf(QStringLiteral("txtVoid")) + 1), QStringLiteral("txtCorrected"));
        }
        EXPECT_TRUE(screen.box(QStringLiteral("txtVoid"))->focusPolicy() & Qt::ClickFocus);
    }
}

// Entering a box (here as the Tab key does) selects its text, so that a typed character
// replaces it, except on the boxes their form gives no such step: there the mark stays
// as it is and a typed "X" lands beside nothing.
TEST_F(ScreenLooks, EnteringABoxSelectsItsTextOnlyWhereItsFormSaysSo)
{
    const struct {
        const char* form;
        Make screen;
        const char* box;
        bool selected;
    } cases[] = {
        {"1099-INT", make<frm1099INT>(), "txtVoid", true},     {"1099-MISC", make<frm1099MISC>(), "txtVoid", true},
        {"1099-A", make<frm1099A>(), "txtVoid", false},        {"1099-A", make<frm1099A>(), "txtCorrected", true},
        {"1099-B", make<frm1099B>(), "txtVoid", false},        {"1099-C", make<frm1099C>(), "txtVoid", false},
        {"1099-G", make<frm1099G>(), "txtVoid", false},        {"3922", make<frm3922>(), "txtVoid", false},
        {"1099-R", make<frm1099R>(), "txtVoid", false},        {"1099-R", make<frm1099R>(), "txt2b_1", false},
        {"1099-R", make<frm1099R>(), "txt2b_2", false},        {"1099-R", make<frm1099R>(), "txtIRA", false},
        {"1099-R", make<frm1099R>(), "txtCorrected", true},    {"1099-OID", make<frm1099OID>(), "txtVoid", false},
        {"1099-OID", make<frm1099OID>(), "txtTIN2", false},    {"1099-OID", make<frm1099OID>(), "txtFATCA", true},
        {"5498-SA", make<frm5498MSA>(), "txtVoid", false},     {"5498-SA", make<frm5498MSA>(), "txtHSA", false},
        {"5498-SA", make<frm5498MSA>(), "txtArcher", false},   {"5498-SA", make<frm5498MSA>(), "txtChoice", false},
        {"5498-SA", make<frm5498MSA>(), "txtCorrected", true}, {"1098-E", make<frm1098E>(), "txtVoid", false},
        {"1098-E", make<frm1098E>(), "txtFee", false},         {"1098-E", make<frm1098E>(), "txtAcct", true},
        {"1099-Q", make<frm1099Q>(), "txtVoid", false},        {"1099-LTC", make<frm1099LTC>(), "txtVoid", false},
        {"1099-SA", make<frm1099MSA>(), "txtVoid", false},     {"1098-T", make<frm1098T>(), "txtVoid", false},
        {"3921", make<frm3921>(), "txtVoid", false},           {"W-2", make<frmW2>(), "txtVoid", false},
        {"1099-Q", make<frm1099Q>(), "txtTrustee", false},     {"1099-Q", make<frm1099Q>(), "txtESA", false},
        {"1099-Q", make<frm1099Q>(), "txtPrivate", false},     {"W-2", make<frmW2>(), "txtRetire", false},
        {"1099-S", make<frm1099S>(), "txtVoid", false},        {"1099-S", make<frm1099S>(), "txtCorrected", true},
        {"1098", make<frm1098>(), "txtVoid", false},           {"1098", make<frm1098>(), "txtCorrected", true},
        {"1099-CAP", make<frm1099CAP>(), "txtVoid", false},    {"1099-CAP", make<frm1099CAP>(), "txtCorrected", true},
        {"5498-ESA", make<frm5498ESA>(), "txtVoid", false},    {"5498-ESA", make<frm5498ESA>(), "txtCorrected", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.form) + " " + each.box);
        EntryScreenWidget& screen = open(each.screen);
        QApplication::setActiveWindow(&screen);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
        QLineEdit* box = screen.box(QString::fromLatin1(each.box));
        ASSERT_NE(box, nullptr);
        box->setText(QStringLiteral("X"));
        // From another box, as the window's activation may have put the focus into this one.
        QLineEdit* other = screen.box(QStringLiteral("txt_EE_FName"));
        if (!other)
            other = screen.box(QStringLiteral("txtFName"));
        ASSERT_NE(other, nullptr);
        other->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        box->setFocus(Qt::TabFocusReason);
        QTest::qWait(0);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->hasSelectedText(), each.selected);
    }
}

// A cell's caption stands at the size its form prints it. The forms below give their
// captions' sizes one by one (the 1099-CAP, 1098-E, 1098-T, 5498-SA and 3921); the 1099-R
// and the 5498 print every caption between 5.25 and 6.75 points.
TEST_F(ScreenLooks, EveryCaptionStandsAtTheSizeItsFormPrintsIt)
{
    const std::map<QString, std::map<QString, qreal>> given = {
        {QStringLiteral("1099CAP"),
         {{"txtPayer", 6}, {"txtFedID", 6}, {"txt_EE_SSN", 6}, {"txt_EE_FName", 6.75}, {"txt_EE_Address", 6.75},
          {"txt_EE_CSZ", 6}, {"txtAcct", 6.75}, {"txtDate", 6}, {"txtAggregate", 6}, {"txtShares", 6},
          {"txtClasses", 6}}},
        {QStringLiteral("1098E"),
         {{"txtPayer", 6}, {"txtFedID", 6.75}, {"txt_EE_SSN", 6}, {"txt_EE_FName", 6.75}, {"txt_EE_Address", 6.75},
          {"txt_EE_CSZ", 6}, {"txtAcct", 6.75}, {"txtInterest", 6.75}, {"txtFee", 6.75}}},
        {QStringLiteral("1098T"),
         {{"txtPayer", 6}, {"txtFedID", 6.75}, {"txt_EE_SSN", 6.75}, {"txt_EE_FName", 6.75}, {"txt_EE_Address", 6.75},
          {"txt_EE_CSZ", 6}, {"txtAcct", 6}, {"txtTuition", 6.75}, {"txtRelatedPay", 6.75}, {"txtMethod", 6.75},
          {"txtBox3", 6.75}, {"txtGrants", 6.75}, {"txtBox5", 6.75}, {"txtBox6", 6}, {"txtDesc1", 6}, {"txtDesc2", 6},
          {"txtBox7", 6}}},
        {QStringLiteral("5498MSA"),
         {{"txtPayer", 6}, {"txtFedID", 6}, {"txt_EE_SSN", 6}, {"txt_EE_FName", 6.75}, {"txt_EE_Address", 6.75},
          {"txt_EE_CSZ", 6}, {"txtAcct", 6.75}, {"txtMSA", 6}, {"txt2000", 6.75}, {"txt2001", 6.75},
          {"txtRollover", 6.75}, {"txtMarket", 6.75}}},
        {QStringLiteral("3921"),
         {{"txtPayer", 6}, {"txtFedID", 6}, {"txt_EE_SSN", 6}, {"txt_EE_FName", 6.75}, {"txt_EE_Address", 6.75},
          {"txt_EE_CSZ", 6}, {"txtAcct", 6.75}, {"txtDate", 6}, {"txtDateExercised", 6}, {"txtSharePrice", 6},
          {"txtFMV", 6}, {"txtShares", 6}}},
    };
    const QStringList smallPrint = {QStringLiteral("1099R"), QStringLiteral("5498")};
    QStringList checked;
    forEveryReturnScreen([&](EntryScreenWidget& screen) {
        const QString key = screen.form().FormKey;
        if (const auto form = given.find(key); form != given.end()) {
            checked << key;
            for (const auto& [box, points] : form->second) {
                SCOPED_TRACE(box.toStdString());
                const QLabel* caption = captionOfBox(screen.box(box));
                ASSERT_NE(caption, nullptr);
                EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), points) << caption->text().toStdString();
            }
        }
        if (smallPrint.contains(key)) {
            checked << key;
            int captions = 0;
            QSet<const QLabel*> seen;
            for (const Box& box : screen.form().Boxes->boxes()) {
                QWidget* control = screen.control(box.Name);
                const QLabel* caption = control ? captionOfBox(control) : nullptr;
                if (!caption || caption->text().isEmpty() || seen.contains(caption))
                    continue;
                seen.insert(caption);
                ++captions;
                SCOPED_TRACE(caption->text().toStdString());
                EXPECT_GE(caption->font().pointSizeF(), 5.25);
                EXPECT_LE(caption->font().pointSizeF(), 6.75);
            }
            EXPECT_GT(captions, 10);
        }
    });
    EXPECT_EQ(checked.size(), qsizetype(given.size() + smallPrint.size())) << checked.join(u' ').toStdString();
}

// Every return screen ends its Tab order with its four command buttons, after every box:
// Print, Delete, Save and New where the form gives its buttons that order (the 1099-R,
// 1099-CAP, 1098-E, 1098-T and 3921), elsewhere as they stand from left to right.
TEST_F(ScreenLooks, EveryScreenEndsItsTabOrderWithItsButtonsInItsFormsOrder)
{
    const QStringList printFirst = {QStringLiteral("1099R"), QStringLiteral("1099CAP"), QStringLiteral("1098E"),
                                    QStringLiteral("1098T"), QStringLiteral("3921")};
    const QStringList leftToRight = {"cmdDelete", "cmdCompPrint", "cmdNew", "cmdSave"};
    const QStringList printDeleteSaveNew = {"cmdCompPrint", "cmdDelete", "cmdSave", "cmdNew"};
    const int screens = forEveryReturnScreen([&](EntryScreenWidget& screen) {
        QList<QWidget*> stops;
        QWidget* each = &screen;
        for (int guard = 0; guard < 2000; ++guard) {
            each = each->nextInFocusChain();
            if (each == &screen)
                break;
            if ((each->focusPolicy() & Qt::TabFocus) && each->isVisibleTo(&screen))
                stops << each;
        }
        const QStringList& expected = printFirst.contains(screen.form().FormKey) ? printDeleteSaveNew : leftToRight;
        const qsizetype first = stops.indexOf(screen.findChild<QWidget*>(expected.first()));
        ASSERT_GE(first, 0);
        QStringList tail;
        for (qsizetype at = first; at < stops.size(); ++at)
            tail << stops.at(at)->objectName();
        EXPECT_EQ(tail.mid(0, expected.size()), expected);
        for (qsizetype after = first; after < stops.size(); ++after) {
            EXPECT_EQ(screen.form().Boxes->box(stops.at(after)->objectName()), nullptr)
                << stops.at(after)->objectName().toStdString();
        }
    });
    EXPECT_GT(screens, 20);
}

// After box 11 the 1099-R's Tab key goes to the SSN/FID check box, then to Print,
// Delete, Save and New.
TEST_F(ScreenLooks, The1099RsTabOrderAfterBox11)
{
    EntryScreenWidget& screen = open(make<frm1099R>());
    QStringList after;
    QWidget* each = screen.box(QStringLiteral("txtDate"));
    ASSERT_NE(each, nullptr);
    for (int guard = 0; guard < 500 && after.size() < 5; ++guard) {
        each = each->nextInFocusChain();
        if (each == &screen)
            break;
        if ((each->focusPolicy() & Qt::TabFocus) && each->isVisibleTo(&screen))
            after << each->objectName();
    }
    EXPECT_EQ(after, (QStringList{"chkSSN", "cmdCompPrint", "cmdDelete", "cmdSave", "cmdNew"}));
}

// The 1098-T's Box 8 follows the account number and comes before Box 1.
TEST_F(ScreenLooks, The1098TsBox8FollowsTheAccountNumber)
{
    EntryScreenWidget& screen = open(make<frm1098T>());
    const QStringList stops = tabStops(screen);
    const qsizetype account = stops.indexOf(QStringLiteral("txtAcct"));
    ASSERT_GE(account, 0);
    ASSERT_LT(account + 2, stops.size());
    EXPECT_EQ(stops.at(account + 1), QStringLiteral("txtDesc1"));
    EXPECT_EQ(stops.at(account + 2), QStringLiteral("txtTuition"));
}

// The family a control drawn in `face` shows on a screen of `form`: the face's own, else
// the screen's (ReturnForm::CaptionFace), else the application's.
QString familyOn(const ReturnForm& form, std::optional<ScreenFace> face)
{
    const std::optional<ScreenFace> drawn = face ? face : form.CaptionFace;
    return drawnFamily(drawn ? ScreenFonts::font(*drawn) : QApplication::font());
}

// Every control of every return screen is drawn as its form's tables declare: each box in
// the look of its row and its form (face, size, weight), each frame control and each
// control the form gives a look of its own in that look, the texts of its face in theirs,
// the captions whose rows give them a face in it, and every other label, button and list
// in the screen's face.
TEST_F(ScreenLooks, EveryControlIsDrawnInTheLookItsFormDeclares)
{
    const qreal usualPoints = QApplication::font().pointSizeF();
    int boxes = 0;
    int named = 0;
    int captions = 0;
    int others = 0;
    forEveryReturnScreen([&](EntryScreenWidget& screen) {
        const ReturnForm& form = screen.form();
        QSet<const QWidget*> checked;
        for (const Box& row : form.Boxes->boxes()) {
            SCOPED_TRACE(row.Name.toStdString());
            QWidget* control = screen.control(row.Name);
            ASSERT_NE(control, nullptr);
            const TextLook look = form.boxLook(row);
            EXPECT_EQ(drawnFamily(control->font()), familyOn(form, look.Face));
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), look.Points > 0 ? look.Points : usualPoints);
            EXPECT_EQ(control->font().bold(), look.Bold);
            checked.insert(control);
            ++boxes;
            if (!row.CaptionFace)
                continue;
            QLabel* caption = captionOfBox(control);
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(drawnFamily(caption->font()), drawnFamily(ScreenFonts::font(*row.CaptionFace)));
            checked.insert(caption);
            ++captions;
        }
        QStringList names;
        for (const QWidget* control : screen.frameControls())
            names << control->objectName();
        for (const ControlLook& look : form.Face.Looks) {
            if (!names.contains(look.Name))
                names << look.Name;
        }
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            auto* control = screen.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr);
            const TextLook look = form.controlLook(name, ScreenFrame::UsualLook(name));
            EXPECT_EQ(drawnFamily(control->font()), familyOn(form, look.Face));
            EXPECT_DOUBLE_EQ(control->font().pointSizeF(), look.Points > 0 ? look.Points : usualPoints);
            EXPECT_EQ(control->font().bold(), look.Bold);
            EXPECT_EQ(control->font().underline(), look.Underline);
            checked.insert(control);
            ++named;
        }
        // The texts a face laid out at its twips prints in a look of its own.
        for (const PaperLabel& label : form.Face.Labels) {
            if (label.Kind != PaperWords::Words)
                continue;
            SCOPED_TRACE(label.Name.toStdString());
            auto* text = screen.findChild<QLabel*>(label.Name);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(drawnFamily(text->font()), familyOn(form, label.Look.Face));
            EXPECT_DOUBLE_EQ(text->font().pointSizeF(), label.Look.Points > 0 ? label.Look.Points : usualPoints);
            EXPECT_EQ(text->font().bold(), label.Look.Bold);
            checked.insert(text);
            ++named;
        }
        for (QWidget* other : screen.findChildren<QWidget*>()) {
            if (checked.contains(other)
                || !(qobject_cast<QLabel*>(other) || qobject_cast<QAbstractButton*>(other)
                     || qobject_cast<QComboBox*>(other)))
                continue;
            const QString what = other->objectName() + QLatin1Char(' ')
                                 + (qobject_cast<QLabel*>(other) ? static_cast<QLabel*>(other)->text() : QString());
            EXPECT_EQ(drawnFamily(other->font()), familyOn(form, std::nullopt)) << what.toStdString();
            ++others;
        }
    });
    EXPECT_GT(boxes, 900);
    EXPECT_GT(named, 300);
    EXPECT_GT(captions, 10);
    EXPECT_GT(others, 1000);
}

// How the paper form prints a control, where its Part gives it: a face (none: not given),
// a point size (0: not given), bold or not, underlined or not.
struct PrintedLook {
    std::optional<ScreenFace> face;
    qreal points = 0;
    std::optional<bool> bold;
    std::optional<bool> underline;
};

// `control` drawn as `look` gives, where it gives it.
void expectPrinted(const QWidget* control, const PrintedLook& look)
{
    SCOPED_TRACE(control->objectName().toStdString());
    const QFont font = control->font();
    if (look.face) {
        EXPECT_EQ(drawnFamily(font), drawnFamily(ScreenFonts::font(*look.face)));
    }
    if (look.points > 0) {
        EXPECT_DOUBLE_EQ(font.pointSizeF(), look.points);
    }
    if (look.bold) {
        EXPECT_EQ(font.bold(), *look.bold);
    }
    if (look.underline) {
        EXPECT_EQ(font.underline(), *look.underline);
    }
}

// Every entry screen of the registry, the return screens, the health-coverage screens and
// the transmittals, draws itself in the faces its paper form gives: its boxes in the look
// the form gives them but for those it prints apart, its captions in its face but for
// those it prints narrow, the texts it prints in a size of their own, and its year,
// notices, SSN box, tabs, buttons and link as it draws them. A screen whose form gives no
// faces has a row that checks none. (The 1099-R's paper form has no line of its foot
// under its boxes.)
TEST_F(ScreenLooks, EveryScreenOfTheRegistryDrawsItselfInTheFacesOfItsPaperForm)
{
    const std::optional<ScreenFace> arial = ScreenFace::Arial;
    const std::optional<ScreenFace> narrow = ScreenFace::ArialNarrow;
    const PrintedLook arial9{arial, 9, {}, {}};
    const PrintedLook bold9{arial, 9, true, {}};
    const PrintedLook mark{arial, 8.25, true, {}};
    const PrintedLook small{arial, 8.25, false, {}};
    const PrintedLook narrowSmall{narrow, 8.25, false, {}};
    const PrintedLook bold{{}, 0, true, {}};
    const PrintedLook link{arial, 9, true, true};
    const PrintedLook boldText{arial, 9, true, false};
    const PrintedLook notice{{}, 9.75, true, {}};
    const PrintedLook ssnBox{{}, 8.25, true, {}};
    const PrintedLook ssnMessage{{}, 8.25, true, true};
    const PrintedLook taxCount{{}, 8.25, true, {}};
    const PrintedLook select{{}, 6.75, true, {}};
    const PrintedLook efile{{}, 12.75, true, {}};
    const PrintedLook button{arial, 9, {}, {}};
    const auto buttons = [&](std::map<QString, PrintedLook> looks) {
        for (const char* each : {"cmdDelete", "cmdCompPrint", "cmdNew", "cmdSave"})
            looks.emplace(QString::fromLatin1(each), button);
        return looks;
    };
    const PrintedLook unchecked{};
    const std::optional<ScreenFace> times = ScreenFace::TimesNewRoman;
    const PrintedLook plain9{arial, 9, false, {}};
    // The 1096's form-type boxes, bold as the form prints its tick boxes.
    std::map<QString, PrintedLook> formTypes1096;
    for (const FormBox1096& each : FormBoxes1096())
        formTypes1096.emplace(QString::fromLatin1(each.control), bold);
    // The 1094-C's monthly table and its list of the group's other members, Arial 9.
    std::map<QString, PrintedLook> tables1094C{{"txtCorrected", bold}};
    for (int line = kFirstMonthlyLine; line <= kLastMonthlyLine; ++line) {
        for (int column = 0; column < kMonthlyColumns; ++column)
            tables1094C.emplace(MonthlyBox(line, MonthlyColumn(column)), arial9);
    }
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line) {
        tables1094C.emplace(MemberBox(line, false), plain9);
        tables1094C.emplace(MemberBox(line, true), plain9);
    }
    const struct {
        const char* form;                        // its key in the registry
        PrintedLook boxes;                       // a box the form prints no other way
        std::optional<ScreenFace> text;          // its labels
        std::map<QString, PrintedLook> apart;    // boxes printed apart
        QStringList narrowCaptions;              // boxes whose captions it prints narrow
        std::map<QString, PrintedLook> controls; // its other controls
        // Texts it prints in a look of their own: every label of the screen that reads so.
        std::map<QString, PrintedLook> texts = {};
    } cases[] = {
        {"1099MISC", {arial, 9, {}, {}}, {},
         {{"txtVoid", bold9}, {"txtCorrected", bold9}, {"txtFedID", bold9}, {"txt_EE_SSN", bold9},
          {"txtStateID1", small}, {"txtStateID2", small}},
         {},
         {{"lblFormYear", {{}, 21.75, true, {}}}, {"lblRecordUpdated", notice}, {"lblEfileMsg", efile},
          {"lblSSNMessage", {{}, 0, true, true}}, {"lblInstruction", {{}, 0, true, true}}}},
        {"1099INT", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txtFATCA", mark}, {"txtTIN", mark}, {"txtFedID", bold9},
          {"txt_EE_SSN", bold9}, {"txtPossession", small}, {"txtStateTax", small}, {"txtStateTax2", small},
          {"txtStateID", narrowSmall}, {"txtStateID2", narrowSmall}},
         {"txtFedID", "txtPossession", "txtPrivateBond", "txtBondExempt"},
         {{"lblFormYear", {arial, 24, true, {}}}, {"lblRecordUpdated", {arial, 9.75, true, {}}},
          {"lblEfileMsg", {arial, 12.75, true, {}}}, {"lblInstruction", boldText}, {"lblSSNMessage", bold},
          {"chkSSN", bold}}},
        {"1099R", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txt2b_1", mark}, {"txt2b_2", mark}, {"txtFedID", bold9},
          {"txt_EE_SSN", bold9}, {"txt8", narrowSmall}, {"txtStateLn_1", narrowSmall},
          {"txtStateLn_2", narrowSmall}, {"txt10_1", small}, {"txt10_2", small}, {"txt12_1", small},
          {"txt12_2", small}, {"txt13_1", small}, {"txt13_2", small}, {"txt15_1", small}, {"txt15_2", small}},
         {"txt9aPercent", "txt9b"},
         {{"chkSSN", {arial, 8.25, true, {}}}, {"lblFormYear", {{}, 24, true, {}}}, {"lblInstruction", link},
          {"lblRecordUpdated", notice}, {"lblSSNMessage", ssnMessage}, {"lblEfileMsg", efile},
          {"lblTaxCount", taxCount}, {"lblSelect", select}}},
        {"1099CAP", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txtFedID", bold9}, {"txt_EE_SSN", bold9}, {"txtDate", bold9},
          {"txtDesc1", {arial, 6.75, false, {}}}, {"txtDesc2", {arial, 6.75, false, {}}}},
         {"txt_EE_FName", "txt_EE_Address", "txtAcct"},
         buttons({{"chkSSN", ssnBox}, {"lblFormYear", {{}, 21.75, true, {}}}, {"lblInstruction", link},
                  {"lblRecordUpdated", notice}, {"lblSSNMessage", ssnMessage}, {"lblTaxCount", taxCount},
                  {"lblSelect", select}, {"Label46", {narrow, 6.75, false, {}}}})},
        {"1099G", {arial, 0, {}, {}}, {},
         {{"txtStateID", {narrow, 0, {}, {}}}, {"txtStateID2", {narrow, 0, {}, {}}}},
         {},
         {{"lblInstruction", link}, {"lblRecordUpdated", {arial, 0, true, {}}}, {"chkSSN", {arial, 8.25, true, {}}}}},
        {"1099LTC", unchecked, {},
         {},
         {},
         {{"lblInstruction", link}, {"lblRecordUpdated", {arial, 0, true, {}}}, {"chkSSN", {arial, 8.25, true, {}}}}},
        {"1099MSA", unchecked, {},
         {{"txtVoid", bold}, {"txtCorrected", bold}, {"txtFedID", bold}, {"txt_EE_SSN", bold}, {"txtHSA", bold},
          {"txtArcher", bold}, {"txtChoice", bold}},
         {},
         {{"lblInstruction", {{}, 0, true, false}}, {"lblRecordUpdated", bold}}},
        {"1099OID", arial9, arial,
         {{"txtFedID", bold9}, {"txt_EE_SSN", bold9}, {"txtDesc1", {arial, 6.75, {}, {}}},
          {"txtDesc2", {arial, 6.75, {}, {}}}, {"txtStateID", narrowSmall}, {"txtStateID2", narrowSmall},
          {"txtStateTax", small}, {"txtStateTax2", small}},
         {},
         {{"lblFormYear", {{}, 24, true, {}}}, {"lblRecordUpdated", notice}, {"lblSSNMessage", {{}, 0, true, true}},
          {"lblInstruction", {{}, 0, true, true}}}},
        {"1099Q", {arial, 0, {}, {}}, {},
         {{"txtVoid", bold}, {"txtCorrected", bold}, {"txtFedID", bold}, {"txt_EE_SSN", bold}, {"txtTrustee", bold},
          {"txtPrivate", bold}, {"txtState", bold}, {"txtESA", bold}, {"txtBeneficiary", bold}},
         {},
         {{"lblFormYear", bold}, {"lblInstruction", {{}, 0, true, true}}, {"lblRecordUpdated", bold},
          {"lblSSNMessage", {{}, 0, true, true}}}},
        {"1098E", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txtFee", mark}, {"txtFedID", bold}, {"txt_EE_SSN", bold}},
         {"txtFedID"},
         {{"chkSSN", {arial, 8.25, true, {}}}, {"lblInstruction", link}, {"lblRecordUpdated", {arial, 9.75, true, {}}},
          {"cboAmount", {arial, 9, {}, {}}}, {"lblSelect", {arial, 6.75, true, {}}},
          {"lblTaxCount", {arial, 8.25, true, {}}}, {"lblFormYear", {arial, 21.75, true, {}}},
          {"Label21", {ScreenFace::SansSerif, 8.25, false, {}}}}},
        {"1098T", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txtMethod", mark}, {"txtBox6", mark}, {"txtDesc1", mark},
          {"txtDesc2", mark}, {"txtFedID", bold9}, {"txt_EE_SSN", bold9}, {"txtAcct", small}},
         {"txtFedID", "txt_EE_SSN", "txt_EE_FName", "txt_EE_Address"},
         buttons({{"lblFormYear", {{}, 21.75, true, {}}}, {"lblInstruction", link}, {"lblRecordUpdated", notice},
                  {"lblEfileMsg", efile}})},
        {"5498", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"chkIRA", mark}, {"chkSEP", mark}, {"chkSIMPLE", mark},
          {"chkRoth", mark}, {"txtRMD", mark}, {"txt13b", mark}, {"txt13c", mark}, {"txt14b", mark},
          {"txt15b", mark}, {"txtDate", bold9}},
         {"txtIRA", "txtRoth", "txtRe_Contrib", "txt15a"},
         buttons({{"lblFormYear", {{}, 24, true, {}}}, {"lblBox14b", {arial, 8.25, {}, {}}},
                  {"lblBox15b", {arial, 8.25, {}, {}}}, {"lblInstruction", {{}, 0, true, true}},
                  {"lblRecordUpdated", bold}})},
        {"5498MSA", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txtHSA", mark}, {"txtArcher", mark}, {"txtChoice", mark},
          {"txtFedID", bold9}, {"txt_EE_SSN", bold9}},
         {},
         {{"chkSSN", {arial, 8.25, true, {}}}, {"lblFormYear", {arial, 24, true, {}}}, {"lblInstruction", link},
          {"lblRecordUpdated", {arial, 9.75, true, {}}}}},
        {"3921", arial9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txtDate", bold9}, {"txtDateExercised", bold9},
          {"txtFedID", bold9}, {"txt_EE_SSN", bold9}, {"txtNote1", small}, {"txtNote2", small}, {"txtNote3", small},
          {"txtNote4", small}},
         {"txt_EE_FName", "txt_EE_Address", "txtAcct"},
         {{"chkSSN", {arial, 8.25, true, {}}}, {"lblSSNMessage", {arial, 8.25, true, true}}, {"lblInstruction", link},
          {"lblRecordUpdated", {arial, 9.75, true, {}}}, {"lblTaxCount", {ScreenFace::SansSerif, 8.25, true, {}}},
          {"lblSelect", {arial, 6.75, true, {}}}, {"cboAmount", {arial, 9, {}, {}}}}},
        {"3922", arial9, arial,
         {{"txtVoid", bold9}, {"txtCorrected", bold9}, {"txtFedID", bold9}, {"txt_EE_SSN", bold9},
          {"txtBox1", bold9}, {"txtBox2", bold9}, {"txtBox7", bold9}},
         {},
         {{"lblInstruction", {{}, 0, true, true}}, {"lblRecordUpdated", bold}, {"lblSSNMessage", {{}, 0, true, true}}}},
        {"W2", unchecked, {},
         {{"txtState1", arial9}, {"txtState2", arial9}, {"txt20_1", arial9}, {"txt20_2", arial9},
          {"txt16_1", small}, {"txt17_1", small}, {"txt18_1", small}, {"txt19_1", small}, {"txt16_2", small},
          {"txt17_2", small}, {"txt18_2", small}, {"txt19_2", small}, {"txtStateID1", narrowSmall},
          {"txtStateID2", narrowSmall}, {"txtComp_ID", bold}, {"txtSSN", bold}, {"txtStat_E", bold},
          {"txtRetire", bold}, {"txtSickPay", bold}},
         {},
         {}},
        {"W2C", arial9, arial,
         {{"txtEIN", bold9}, {"txtCorrect", bold9}, {"txtAYear", bold9}, {"txtCorrectSSN", bold9},
          {"txtIncorrect_SSN", bold9}, {"txtIncorrectName", {arial, 6.75, {}, {}}}, {"txtPre_Stat_E", bold9},
          {"txtCorr_Stat_E", bold9}, {"txtPre_Retire", bold9}, {"txtCorr_Retire", bold9}, {"txtPre_Sickpay", bold9},
          {"txtCorr_Sickpay", bold9}},
         {},
         {{"lblInstruction", {{}, 0, true, true}}}},
        {"W2G", unchecked, arial, {}, {}, {}},
        {"1099B", unchecked, {},
         {{"txtFedID", bold}, {"txt_EE_SSN", bold}, {"txtTIN2", bold}, {"txtBox2_1", bold}, {"txtBox2_2", bold},
          {"txtBox3", bold}, {"txtBox5", bold}, {"txtBox6_1", bold}, {"txtBox6_2", bold}, {"txtBox7", bold},
          {"txtBox1B", bold}, {"txtBox1C", bold}},
         {},
         {}},
        {"1099DIV", unchecked, {},
         {{"txtVoid", bold}, {"txtCorrected", bold}, {"txtFATCA", bold}, {"txtTIN", bold}, {"txtFedID", bold},
          {"txt_EE_SSN", bold}},
         {},
         {{"lblRecordUpdated", bold}, {"lblEfileMsg", bold}}},
        {"1099A", unchecked, {}, {}, {}, {}},
        {"1099C", unchecked, {}, {}, {}, {}},
        // Its fonts are the 1099-Q's.
        {"1099PATR", {arial, 0, {}, {}}, {},
         {{"txtVoid", bold}, {"txtCorrected", bold}, {"txtFedID", bold}, {"txt_EE_SSN", bold}, {"txtTIN", bold}},
         {},
         {{"lblFormYear", bold}, {"lblInstruction", {{}, 0, true, true}}, {"lblRecordUpdated", bold},
          {"lblSSNMessage", {{}, 0, true, true}}}},
        {"1099S", unchecked, {}, {}, {}, {{"lblRecordUpdated", bold}}},
        {"5498ESA", unchecked, {},
         {{"txtVoid", bold}, {"txtCorrected", bold}, {"txtFedID", bold}, {"txt_EE_SSN", bold}},
         {},
         {{"lblRecordUpdated", bold}}},
        {"1098", unchecked, {}, {}, {}, {}},
        {"1095B", unchecked, {}, {}, {}, {}},
        {"1095C", plain9, arial,
         {{"txtVoid", mark}, {"txtCorrected", mark}, {"txt_FullTime", mark}, {"txt_SSN", bold9},
          {"txtCompEIN", bold9}, {"txtCompContact", bold9}},
         {},
         buttons({{"lblFormYear", {arial, 21.75, true, {}}}, {"lblInstruction", link},
                  {"lblRecordUpdated", {arial, 9.75, true, {}}}, {"lblTaxCount", {arial, 8.25, true, {}}},
                  {"qt_tabwidget_tabbar", {times, 9.75, true, {}}}}),
         {{"1095-C", {arial, 15.75, true, {}}},
          {"  Employer-Provided Health Insurance Offer and Coverage", {arial, 12.75, true, {}}},
          {"VOID", plain9},
          {"CORRECTED", plain9},
          {"Part I:  Employee", {arial, 9, true, {}}},
          {"1     Name of employee", plain9},
          {"Contact telephone number", plain9},
          {"Full-time employee", mark},
          {QString(QStringLiteral("Part II:  Employee Offer and Coverage") + QString(24, u' ')
                   + QStringLiteral("Plan Start Month (Enter 2-digit number): ")),
           {arial, 9, true, {}}},
          {"All 12 months", {arial, 6.75, false, {}}},
          {"14.  Offer of Coverage (enter required code)", {arial, 6.75, false, {}}},
          {"16.  Applicable Section 4980H Safe Harbor (enter code, if applicable)", {arial, 6.75, false, {}}},
          {"$", {arial, 9, true, {}}},
          {"Part III:  Covered Individuals", {arial, 9.75, true, {}}},
          {"Part III:  Covered Individuals -- Continuation Sheet", {arial, 9.75, true, {}}},
          {"If Employer provided self-insured coverage, check the box and enter the information for each covered "
           "individual. ",
           plain9},
          {"(a)", mark},
          {"(e)", mark},
          {"Name of covered individual(s)", plain9},
          {"DOB (If SSN is not available)", {arial, 6.75, false, {}}},
          {"Covered all 12 months", {arial, 6.75, false, {}}},
          {"Months of Coverage", plain9}}},
        {"W3", unchecked, {},
         {{"txtE", bold}, {"txt941", bold}, {"txtMilitary", bold}, {"txt943", bold}, {"txt944", bold},
          {"txtCT1", bold}, {"txtHouseHold", bold}, {"txtMedicare", bold}, {"txtSickPayCheck", bold},
          {"txtNoneApply", bold}, {"txt501cNonGovt", bold}, {"txtStateNon501c", bold}, {"txtState501c", bold},
          {"txtFederalGovt", bold}},
         {},
         {{"lblInstruction", {{}, 0, true, {}}}, {"lblRecordUpdated", bold}}},
        {"W3C", unchecked, {}, {}, {}, {}},
        {"1096", unchecked, {}, formTypes1096, {}, {}},
        {"1094B", unchecked, {}, {{"txtFilerEIN", bold}, {"txtFilerPhone", bold}, {"txt1095Btotal", bold}}, {},
         {{"lblRecordUpdated", bold}}},
        {"1094C", unchecked, {}, tables1094C, {}, {{"lblRecordUpdated", bold}},
         {{"Part IV:  Other ALE Members of Aggregated ALE Group", {arial, 9, true, {}}},
          {"Name", {arial, 9, true, {}}},
          {"EIN", {arial, 9, true, {}}}}},
    };
    QList<EntryScreenRow> registry = EntryScreenRows();
    registry << SummaryScreenRows();
    QStringList checked;
    for (const EntryScreenRow& row : registry) {
        SCOPED_TRACE(row.FormKey.toStdString());
        const auto* each = std::find_if(std::begin(cases), std::end(cases),
                                        [&](const auto& c) { return row.FormKey == QLatin1String(c.form); });
        ASSERT_NE(each, std::end(cases)) << "a screen of the registry with no row of faces";
        checked << row.FormKey;
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        screen->resize(1000, 760);
        screen->show();
        QTest::qWait(0);
        auto* returnScreen = dynamic_cast<EntryScreenWidget*>(screen);
        // Its boxes: those of its form's box table or of its own box tables, else (a
        // transmittal) every box of the screen.
        QStringList boxNames;
        if (returnScreen) {
            for (const Box& box : returnScreen->form().Boxes->boxes()) {
                if (!box.KeptHidden)
                    boxNames << box.Name;
            }
        }
        for (const BoxTable* table : row.OwnBoxes) {
            for (const Box& box : table->boxes())
                boxNames << box.Name;
        }
        if (!returnScreen && row.OwnBoxes.isEmpty()) {
            for (const QLineEdit* box : screen->findChildren<QLineEdit*>()) {
                if (!box->objectName().isEmpty() && !qobject_cast<QComboBox*>(box->parentWidget()))
                    boxNames << box->objectName();
            }
        }
        const auto control = [&](const QString& name) -> QWidget* {
            return returnScreen ? returnScreen->control(name) : screen->findChild<QWidget*>(name);
        };
        QSet<const QWidget*> apart;
        for (const QString& name : boxNames) {
            QWidget* box = control(name);
            ASSERT_NE(box, nullptr) << name.toStdString();
            const auto printed = each->apart.find(name);
            expectPrinted(box, printed == each->apart.end() ? each->boxes : printed->second);
            apart.insert(box);
        }
        EXPECT_GT(boxNames.size(), 5);
        for (const auto& [name, look] : each->apart)
            EXPECT_TRUE(boxNames.contains(name)) << name.toStdString();
        for (const QString& name : each->narrowCaptions) {
            QLabel* caption = captionOfBox(control(name));
            ASSERT_NE(caption, nullptr) << name.toStdString();
            EXPECT_EQ(drawnFamily(caption->font()), drawnFamily(ScreenFonts::font(ScreenFace::ArialNarrow)))
                << caption->text().toStdString();
            apart.insert(caption);
        }
        for (const auto& [name, look] : each->controls) {
            auto* named = screen->findChild<QWidget*>(name);
            ASSERT_NE(named, nullptr) << name.toStdString();
            expectPrinted(named, look);
            apart.insert(named);
        }
        for (const auto& [text, look] : each->texts) {
            SCOPED_TRACE(text.toStdString());
            int found = 0;
            for (const QLabel* label : screen->findChildren<QLabel*>()) {
                if (label->text() != text)
                    continue;
                expectPrinted(label, look);
                ++found;
            }
            EXPECT_GT(found, 0);
        }
        if (!each->text)
            continue;
        for (const QLabel* label : screen->findChildren<QLabel*>()) {
            if (apart.contains(label))
                continue;
            EXPECT_EQ(drawnFamily(label->font()), drawnFamily(ScreenFonts::font(*each->text)))
                << label->objectName().toStdString() << " " << label->text().toStdString();
        }
    }
    EXPECT_EQ(checked.size(), qsizetype(std::size(cases)));

    EntryScreenWidget& r = open(make<frm1099R>());
    for (const QLabel* label : r.findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(QStringLiteral("Department of the Treasury"))) << label->text().toStdString();
}

// Every return screen's link to its instructions is drawn in Arial 9 bold, and underlined
// but on the two forms whose link is blue bold text, the 1099-INT and the 1099-SA.
TEST_F(ScreenLooks, EveryInstructionLinkIsArialNineBold)
{
    const int screens = forEveryReturnScreen([&](EntryScreenWidget& screen) {
        const QFont link = screen.lblInstruction->font();
        EXPECT_EQ(drawnFamily(link), drawnFamily(ScreenFonts::font(ScreenFace::Arial)));
        EXPECT_DOUBLE_EQ(link.pointSizeF(), 9);
        EXPECT_TRUE(link.bold());
        const bool plain = screen.form().FormKey == u"1099INT" || screen.form().FormKey == u"1099MSA";
        EXPECT_EQ(link.underline(), !plain);
    });
    EXPECT_GT(screens, 20);
}

// The screens beside the return screens, the transmittals and the health-coverage returns,
// link to their instructions as the return screens do: in Arial 9 bold. The health-coverage
// screens draw their boxes as their box tables say, in the boxes' face and on the size of
// the page or strip that holds them where a row gives none: the 1095-C's marks bold at
// 8.25 points, its SSN, EIN and telephone bold.
TEST_F(ScreenLooks, TheTransmittalAndHealthScreensDrawTheirLinksAndBoxesInTheirFaces)
{
    const QString arial = drawnFamily(ScreenFonts::font(ScreenFace::Arial));
    QStringList linked;
    auto checkLink = [&](QWidget* screen, const QString& key) {
        SCOPED_TRACE(key.toStdString());
        auto* link = screen->findChild<QLabel*>(QStringLiteral("lblInstruction"));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(drawnFamily(link->font()), arial);
        EXPECT_DOUBLE_EQ(link->font().pointSizeF(), 9);
        EXPECT_TRUE(link->font().bold());
        linked << key;
    };
    for (const EntryScreenRow& row : SummaryScreenRows()) {
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        if (screen->findChild<QLabel*>(QStringLiteral("lblInstruction")))
            checkLink(screen, row.FormKey);
    }
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (row.OwnBoxes.isEmpty())
            continue;
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        auto* screen = dynamic_cast<QWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        checkLink(screen, row.FormKey);
        int boxes = 0;
        for (const BoxTable* table : row.OwnBoxes) {
            for (const Box& box : table->boxes()) {
                auto* control = screen->findChild<QLineEdit*>(box.Name);
                if (!control)
                    continue;
                SCOPED_TRACE(box.Name.toStdString());
                const QFont own = control->parentWidget()->font();
                EXPECT_EQ(drawnFamily(control->font()),
                          drawnFamily(ScreenFonts::font(box.Face ? *box.Face : kBoxTextFace)));
                EXPECT_DOUBLE_EQ(control->font().pointSizeF(), box.Points > 0 ? box.Points : own.pointSizeF());
                EXPECT_EQ(control->font().bold(), box.Bold);
                ++boxes;
            }
        }
        EXPECT_GT(boxes, 30);
        if (row.FormKey != u"1095C")
            continue;
        for (const char* name : {"txt_SSN", "txtCompEIN", "txtCompContact"})
            EXPECT_TRUE(screen->findChild<QLineEdit*>(QString::fromLatin1(name))->font().bold()) << name;
        for (const char* name : {"txtVoid", "txtCorrected"}) {
            const QFont mark = screen->findChild<QLineEdit*>(QString::fromLatin1(name))->font();
            EXPECT_TRUE(mark.bold()) << name;
            EXPECT_DOUBLE_EQ(mark.pointSizeF(), 8.25) << name;
        }
    }
    EXPECT_EQ(linked, (QStringList{"W3", "W3C", "1094B", "1094C", "1095B", "1095C"}));
}

} // namespace
