#include "FaceRegistryStatements.h"

#include "FormTypes.h"

namespace {

constexpr FacePaper kPre = FacePaper::Preprinted;
constexpr FacePaper kBlank = FacePaper::Blank;

// A 1095 layout of one return a sheet. The continuation pages read the continuation
// rows of the return rather than its main row.
FaceLayout healthPage(const char* fileName, const char* formKey, FacePaper paper, const char* face, bool continuation)
{
    const bool copyA = QLatin1String(fileName).contains(QLatin1String("_a_"));
    FaceLayout layout = FaceRegistry::bands(fileName, formKey, paper, face, 1, !copyA);
    if (continuation) {
        const FormType* type = FormTypes::byKey(layout.formKey);
        layout.table = type ? type->ContinuationPrintTable : QString();
        layout.source = QStringLiteral("Temp") + layout.table;
        layout.recipientTin.clear();
        layout.recipientMask.clear();
    } else {
        // The staging keeps the recipient's TIN in full and its masked copy beside it.
        layout.recipientTin = QStringLiteral("R_SSN");
        layout.recipientMask = QStringLiteral("R_FULLNAME");
    }
    return layout;
}

// The nine layouts of a 1095 form, by paper, orientation, copy and page.
void addHealth(QList<FaceLayout>& layouts, const char* formKey, const char* code)
{
    const struct {
        const char* name;
        FacePaper paper;
        const char* face;
        bool continuation;
    } pages[] = {
        {"_a_hor_p1_pre.rpt", kPre, "_hor_A", false},
        {"_a_hor_p3_pre.rpt", kPre, "_hor_p3", true},
        {"_b_vert_p1_pre.rpt", kPre, "_vert_p1", false},
        {"_b_vert_p2_pre.rpt", kPre, "_vert_p2", true},
        {"_b_hor_p1_lazer.rpt", kBlank, "_hor_B", false},
        {"_c_hor_p1_lazer.rpt", kBlank, "_hor_C", false},
        {"_a_hor_p3_lazer.rpt", kBlank, "_hor_p3", true},
        {"_b_vert_p1_lazer.rpt", kBlank, "_vert_p1", false},
        {"_b_vert_p2_lazer.rpt", kBlank, "_vert_p2", true},
    };
    for (const auto& page : pages) {
        const QByteArray fileName = QByteArray("rpt") + code + page.name;
        const QByteArray face = QByteArray(formKey) + page.face;
        layouts.append(healthPage(fileName.constData(), formKey, page.paper, face.constData(), page.continuation));
    }
}

} // namespace

QList<FaceLayout> StatementFaceLayouts()
{
    QList<FaceLayout> layouts;
    // Three forms a sheet.
    FaceRegistry::addCopies(layouts, "98", "1098", "1098", 3);
    FaceRegistry::addCopies(layouts, "98e", "1098E", "1098E", 3);
    FaceRegistry::addCopies(layouts, "98t", "1098T", "1098T", 3);
    FaceRegistry::addCopies(layouts, "5498esa", "5498ESA", "5498ESA", 3);
    FaceRegistry::addCopies(layouts, "5498msa", "5498MSA", "5498MSA", 3);
    // Two forms a sheet.
    FaceRegistry::addCopies(layouts, "5498", "5498", "5498", 2);
    addHealth(layouts, "1095B", "95b");
    addHealth(layouts, "1095C", "95c");
    // The transmittals, filed on the official forms: data only, one a sheet; the 1094-C
    // one page file for each of its pages.
    layouts.append(FaceRegistry::single("rpt94b_pre.rpt", "1094B", "1094B"));
    layouts.append(FaceRegistry::single("rpt94c_hor_p1_pre.rpt", "1094C", "1094C_p1"));
    layouts.append(FaceRegistry::single("rpt94c_hor_p2_pre.rpt", "1094C", "1094C_p2"));
    layouts.append(FaceRegistry::single("rpt94c_hor_p3_pre.rpt", "1094C", "1094C_p3"));
    return layouts;
}
