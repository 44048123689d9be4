#include "FaceRegistry.h"

#include <QByteArray>

namespace {

// The five layouts of a form whose faces are "<face>_A", "_B" and "_C": Copy A only on
// the red form, Copies B and C on pre-printed forms or blank paper, `perSheet` forms a
// sheet. Report names are "rpt" + code + "_" + copy + "_pre" or "_lazer" + ".rpt".
void addForm(QList<FaceLayout>& layouts, const char* code, const char* formKey, const char* face, int perSheet)
{
    for (const char copy : {'a', 'b', 'c'}) {
        const QByteArray stem = QByteArray("rpt") + code + '_' + copy;
        const QByteArray copyFace = QByteArray(face) + '_' + char(copy - 'a' + 'A');
        const bool recipient = copy != 'a';
        const QByteArray pre = stem + "_pre.rpt";
        layouts.append(FaceRegistry::bands(pre.constData(), formKey, FacePaper::Preprinted, copyFace.constData(),
                                           perSheet, recipient));
        if (!recipient)
            continue;
        const QByteArray blank = stem + "_lazer.rpt";
        layouts.append(FaceRegistry::bands(blank.constData(), formKey, FacePaper::Blank, copyFace.constData(),
                                           perSheet, true));
    }
}

} // namespace

QList<FaceLayout> InfoReturnLayouts1()
{
    QList<FaceLayout> layouts;
    // Two forms a sheet.
    addForm(layouts, "99b", "1099B", "1099B", 2);
    addForm(layouts, "99div", "1099DIV", "1099DIV", 2);
    addForm(layouts, "99int", "1099INT", "1099INT", 2);
    // Three forms a sheet, with the shorter left column.
    addForm(layouts, "99a", "1099A", "1099A", 3);
    addForm(layouts, "99c", "1099C", "1099C", 3);
    addForm(layouts, "99cap", "1099CAP", "1099CAP", 3);
    addForm(layouts, "99g", "1099G", "1099G", 3);
    return layouts;
}
