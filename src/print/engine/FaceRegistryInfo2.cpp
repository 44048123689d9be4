#include "FaceRegistry.h"

namespace {

constexpr FacePaper kPre = FacePaper::Preprinted;
constexpr FacePaper kBlank = FacePaper::Blank;

// One form's rows under the usual names: "rpt" + code + "_" + copy + "_pre.rpt" for every
// copy and "_lazer.rpt" for every copy but A, each copy on its own face ("1099R_B"). Copy A
// goes to the IRS in full; every other copy is the recipient's or the payer's and masks.
void addForm(QList<FaceLayout>& layouts, const char* code, const char* formKey, const char* facePrefix,
             const char* copies, int perSheet)
{
    for (const char* copy = copies; *copy; ++copy) {
        const QByteArray letter(1, *copy);
        const QByteArray stem = QByteArray("rpt") + code + '_' + letter.toLower() + '_';
        const QByteArray face = QByteArray(facePrefix) + '_' + letter.toUpper();
        const bool recipientCopy = *copy != 'a';
        const QByteArray pre = stem + "pre.rpt";
        layouts.append(FaceRegistry::bands(pre.constData(), formKey, kPre, face.constData(), perSheet, recipientCopy));
        if (recipientCopy) {
            const QByteArray blank = stem + "lazer.rpt";
            layouts.append(FaceRegistry::bands(blank.constData(), formKey, kBlank, face.constData(), perSheet, true));
        }
    }
}

} // namespace

// The 1099-LTC, -OID, -PATR, -Q, -R, -S and -SA, the W-2G, 3921 and 3922 (two or three
// forms a sheet), and the W-2C and W-3C (one a page).
QList<FaceLayout> InfoReturnLayouts2()
{
    using R = FaceRegistry;
    QList<FaceLayout> layouts;
    addForm(layouts, "99oid", "1099OID", "1099OID", "abc", 2);
    addForm(layouts, "99r", "1099R", "1099R", "abcd", 2);
    addForm(layouts, "99ltc", "1099LTC", "1099LTC", "abcd", 3);
    addForm(layouts, "99msa", "1099MSA", "1099MSA", "abc", 3);
    addForm(layouts, "99patr", "1099PATR", "1099PATR", "abc", 3);
    addForm(layouts, "99q", "1099Q", "1099Q", "abc", 3);
    addForm(layouts, "99s", "1099S", "1099S", "abc", 3);
    addForm(layouts, "3921", "3921", "3921", "abcd", 3);
    addForm(layouts, "3922", "3922", "3922", "abc", 3);

    // W-2G: Copies B to 2 share the Copy B face on pre-printed forms.
    layouts += {
        R::bands("rptw2g_a_pre.rpt", "W2G", kPre, "W2G_A", 2, false),
        R::bands("rptw2g_b_pre.rpt", "W2G", kPre, "W2G_B", 2, true),
        R::bands("rptw2g_b_lazer.rpt", "W2G", kBlank, "W2G_B", 2, true),
        R::bands("rptw2g_c_lazer.rpt", "W2G", kBlank, "W2G_C", 2, true),
        R::bands("rptw2g_d_lazer.rpt", "W2G", kBlank, "W2G_D", 2, true),
        R::bands("rptw2g_1_lazer.rpt", "W2G", kBlank, "W2G_1", 2, true),
        R::bands("rptw2g_2_lazer.rpt", "W2G", kBlank, "W2G_2", 2, true),
    };

    // W-2C, one a page: Copy A (pre-printed, or the plain-paper Copy A) shows the SSN in
    // full; the pre-printed forms take the Copy A face for every copy but C.
    layouts += {
        R::bands("rptw2corr_a_pre.rpt", "W2C", kPre, "W2C_A", 1, false),
        R::bands("rptw2corr_c_pre.rpt", "W2C", kPre, "W2C_C", 1, true),
        R::bands("rptw2corr_a_laser.rpt", "W2C", kBlank, "W2C_A", 1, false),
        R::bands("rptw2corr_b_laser.rpt", "W2C", kBlank, "W2C_B", 1, true),
        R::bands("rptw2corr_c_laser.rpt", "W2C", kBlank, "W2C_C", 1, true),
        R::bands("rptw2corr_d_laser.rpt", "W2C", kBlank, "W2C_D", 1, true),
        R::bands("rptw2corr_1_laser.rpt", "W2C", kBlank, "W2C_1", 1, true),
        R::bands("rptw2corr_2_laser.rpt", "W2C", kBlank, "W2C_2", 1, true),
        R::single("rptw3corr_pre.rpt", "W3C", "W3C"),
    };
    return layouts;
}
