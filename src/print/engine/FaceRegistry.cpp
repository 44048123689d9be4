#include "FaceRegistry.h"

#include "FaceRegistryStatements.h"
#include "FormTypes.h"
#include "PrintForms.h"
#include "ReportListings.h"

// 1099-A, B, C, CAP, DIV, G and INT (FaceRegistryInfo1.cpp).
QList<FaceLayout> InfoReturnLayouts1();
// 1099-LTC, OID, PATR, Q, R, S and SA, W-2G, 3921, 3922, W-2C and W-3C (FaceRegistryInfo2.cpp).
QList<FaceLayout> InfoReturnLayouts2();

namespace {

constexpr FacePaper kPre = FacePaper::Preprinted;
constexpr FacePaper kBlank = FacePaper::Blank;

// Sheet pitches of the W-2 layouts of one employee a sheet.
constexpr qreal kW2ThreeUpPitch = 5280;    // three forms down a Letter sheet
constexpr qreal kW2FourUpPitch = 3960;     // four forms down a Letter sheet
constexpr qreal kW2BoxColumn = 6120;       // four forms, two by two
constexpr qreal kW2BoxRow = 7920;

// The bodies of a 2-up sheet with the default section heights: the second form starts
// one band lower.
constexpr qreal kTwoUpFirst = 500;
constexpr qreal kTwoUpSecond = 500 + 6960 + 460 + 500;

// The payer's TIN column of a form's print query: the employer's on the W-3 forms, the
// payer's federal ID everywhere else.
QString payerTinColumn(const QString& formKey)
{
    if (formKey == QLatin1String("W3"))
        return QStringLiteral("E_FEDID");
    if (formKey == QLatin1String("W3C"))
        return QStringLiteral("E_FEDIDNO");
    return QStringLiteral("FEDERALID");
}

FaceLayout formLayout(const char* fileName, const char* formKey, FacePaper paper, Arrangement arrangement)
{
    FaceLayout layout;
    layout.fileName = QString::fromLatin1(fileName);
    layout.formKey = QString::fromLatin1(formKey);
    layout.paper = paper;
    layout.arrangement = arrangement;
    layout.payerTin = payerTinColumn(layout.formKey);
    if (const FormType* type = FormTypes::byKey(layout.formKey)) {
        layout.table = type->PrintTable;
        layout.source = type->Summary ? type->PrintTable : QStringLiteral("Temp") + type->PrintTable;
    }
    if (const PrintForm* form = PrintForms::byKey(layout.formKey)) {
        layout.recipientTin = form->tinColumn;
        layout.recipientMask = form->maskColumn;
    }
    return layout;
}

QList<FaceSlot> w2Slots(const char* b, const char* c, const char* two, qreal pitch)
{
    return {{QString::fromLatin1(b), QPointF(0, 0)},
            {QString::fromLatin1(c), QPointF(0, pitch)},
            {QString::fromLatin1(two), QPointF(0, 2 * pitch)}};
}

QList<FaceSlot> w2FourDown()
{
    QList<FaceSlot> slots = w2Slots("W2_4H_B", "W2_4H_C", "W2_4H_2", kW2FourUpPitch);
    slots.append({QStringLiteral("W2_4H_2"), QPointF(0, 3 * kW2FourUpPitch)});
    return slots;
}

QList<FaceSlot> w2FourBox()
{
    return {{QStringLiteral("W2_4V_B"), QPointF(0, 0)},
            {QStringLiteral("W2_4V_C"), QPointF(kW2BoxColumn, 0)},
            {QStringLiteral("W2_4V_2"), QPointF(0, kW2BoxRow)},
            {QStringLiteral("W2_4V_2"), QPointF(kW2BoxColumn, kW2BoxRow)}};
}

QList<FaceLayout> standardLayouts()
{
    using R = FaceRegistry;
    QList<FaceLayout> layouts{
        // 1099-MISC, two forms a sheet. Copy A is filed on the red form: data only.
        R::bands("rpt99misc_a_pre.rpt", "1099MISC", kPre, "1099MISC_A", 2, false),
        R::bands("rpt99misc_b_pre.rpt", "1099MISC", kPre, "1099MISC_B", 2, true),
        R::bands("rpt99misc_c_pre.rpt", "1099MISC", kPre, "1099MISC_C", 2, true),
        R::bands("rpt99misc_b_lazer.rpt", "1099MISC", kBlank, "1099MISC_B", 2, true),
        R::bands("rpt99misc_c_lazer.rpt", "1099MISC", kBlank, "1099MISC_C", 2, true),
        R::bands("rpt99misc_1_lazer.rpt", "1099MISC", kBlank, "1099MISC_1", 2, true),
        R::bands("rpt99misc_2_lazer.rpt", "1099MISC", kBlank, "1099MISC_2", 2, true),
        R::slots("rpt99misc_b2_lazer.rpt", "1099MISC", kBlank,
                 {{QStringLiteral("1099MISC_B"), QPointF(0, kTwoUpFirst)},
                  {QStringLiteral("1099MISC_2"), QPointF(0, kTwoUpSecond)}},
                 true),
        // W-2, two forms a sheet. Copy A goes to the red form; the plain-paper Copy A
        // would need a vendor code, so the approved-layout name prints it data only too.
        R::bands("rptw2apre.rpt", "W2", kPre, "W2_A", 2, false),
        R::bands("rptw2_ssa.rpt", "W2", kPre, "W2_A", 2, false),
        R::bands("rptw2bpre.rpt", "W2", kPre, "W2_B", 2, true),
        R::bands("rptw2cpre.rpt", "W2", kPre, "W2_C", 2, true),
        R::bands("rptw2blazer.rpt", "W2", kBlank, "W2_B", 2, true),
        R::bands("rptw2clazer.rpt", "W2", kBlank, "W2_C", 2, true),
        R::bands("rptw2dlazer.rpt", "W2", kBlank, "W2_D", 2, true),
        R::bands("rptw21lazer.rpt", "W2", kBlank, "W2_1", 2, true),
        R::bands("rptw22lazer.rpt", "W2", kBlank, "W2_2", 2, true),
        // W-2, one employee a sheet: Copies B, C and 2 together.
        R::slots("rptw23horpre.rpt", "W2", kPre, w2Slots("W2_3H_B", "W2_3H_C", "W2_3H_2", kW2ThreeUpPitch), true),
        R::slots("rptw23horlazer.rpt", "W2", kBlank, w2Slots("W2_3H_B", "W2_3H_C", "W2_3H_2", kW2ThreeUpPitch), true),
        R::slots("rptw24horpre.rpt", "W2", kPre, w2FourDown(), true),
        R::slots("rptw24horlazer.rpt", "W2", kBlank, w2FourDown(), true),
        R::slots("rptw24vertpre.rpt", "W2", kPre, w2FourBox(), true),
        R::slots("outw24vertpre.rpt", "W2", kPre, w2FourBox(), true),
        R::slots("rptw24vertlazer.rpt", "W2", kBlank, w2FourBox(), true),
        // The transmittals, filed on the red forms: data only, one a sheet.
        R::single("rptw3pre.rpt", "W3", "W3"),
        R::single("rpt1096pre.rpt", "1096", "1096"),
    };
    layouts += StatementFaceLayouts();
    layouts += ReportListingLayouts();
    layouts += InfoReturnLayouts1();
    layouts += InfoReturnLayouts2();
    return layouts;
}

} // namespace

QStringList FaceLayout::faceNames() const
{
    QStringList names;
    if (!face.isEmpty())
        names.append(face);
    for (const FaceSlot& slot : slots) {
        if (!names.contains(slot.face))
            names.append(slot.face);
    }
    return names;
}

const FaceRegistry& FaceRegistry::standard()
{
    static const FaceRegistry registry(standardLayouts());
    return registry;
}

FaceRegistry::FaceRegistry(QList<FaceLayout> layouts) : m_layouts(std::move(layouts)) {}

const FaceLayout* FaceRegistry::find(ReportFolder folder, const QString& fileName) const
{
    if (folder == ReportFolder::None)
        return nullptr;
    for (const FaceLayout& layout : m_layouts) {
        if (layout.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return &layout;
    }
    return nullptr;
}

FaceLayout FaceRegistry::bands(const char* fileName, const char* formKey, FacePaper paper, const char* face,
                               int perSheet, bool recipientCopy)
{
    FaceLayout layout = formLayout(fileName, formKey, paper, Arrangement::Bands);
    layout.face = QString::fromLatin1(face);
    layout.perSheet = perSheet;
    layout.recipientCopy = recipientCopy;
    return layout;
}

FaceLayout FaceRegistry::slots(const char* fileName, const char* formKey, FacePaper paper, QList<FaceSlot> slots,
                               bool recipientCopy)
{
    FaceLayout layout = formLayout(fileName, formKey, paper, Arrangement::Slots);
    layout.slots = std::move(slots);
    layout.recipientCopy = recipientCopy;
    return layout;
}

FaceLayout FaceRegistry::single(const char* fileName, const char* formKey, const char* face)
{
    FaceLayout layout = formLayout(fileName, formKey, kPre, Arrangement::Single);
    layout.face = QString::fromLatin1(face);
    return layout;
}

void FaceRegistry::addCopies(QList<FaceLayout>& layouts, const char* code, const char* formKey, const char* face,
                             int perSheet)
{
    for (const char copy : {'a', 'b', 'c'}) {
        const QByteArray stem = QByteArray("rpt") + code + '_' + copy;
        const QByteArray copyFace = QByteArray(face) + '_' + char(copy - 'a' + 'A');
        const bool recipientCopy = copy != 'a';
        const QByteArray pre = stem + "_pre.rpt";
        layouts.append(bands(pre.constData(), formKey, kPre, copyFace.constData(), perSheet, recipientCopy));
        if (recipientCopy) {
            const QByteArray blank = stem + "_lazer.rpt";
            layouts.append(bands(blank.constData(), formKey, kBlank, copyFace.constData(), perSheet, true));
        }
    }
}
