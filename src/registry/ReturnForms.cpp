#include "ReturnForms.h"

#include <QHash>

#include "Boxes1099B.h"
#include "Boxes1099DIV.h"
#include "Boxes1099INT.h"
#include "Boxes1099A.h"
#include "Boxes1099C.h"
#include "Boxes1099CAP.h"
#include "Boxes1099G.h"
#include "Boxes1099LTC.h"
#include "Boxes1099MSA.h"
#include "Boxes1099MISC.h"
#include "Boxes1099R.h"
#include "Boxes1099OID.h"
#include "Boxes1099Q.h"
#include "BoxesW2.h"
#include "Boxes5498ESA.h"
#include "Boxes5498MSA.h"
#include "Boxes1099PATR.h"
#include "Boxes1099S.h"
#include "Boxes1098.h"
#include "BoxesW2C.h"
#include "Boxes3921.h"
#include "Boxes3922.h"
#include "Boxes1098E.h"
#include "Boxes1098T.h"
#include "Boxes5498.h"
#include "BoxesW2G.h"
#include "PropagationLayout.h"
#include "ReturnForm.h"
#include "ReturnStatements.h"
#include "ReturnValues.h"
#include "TextHelpers.h"

namespace {

// One row per form: the function that builds and checks it.
using FormOf = const ReturnForm& (*)();
const FormOf kForms[] = {
    &Form1099MISC,
    &Form1099B,
    &Form1099R,
    &Form1099OID,
    &Form1099Q,
    &Form1099DIV,
    &Form1099INT,
    &Form1099A,
    &Form1099C,
    &Form1099CAP,
    &Form1099G,
    &Form1099LTC,
    &Form1099MSA,
    &FormW2,
    &Form5498ESA,
    &Form5498MSA,
    &Form1099PATR,
    &Form1099S,
    &Form1098,
    &FormW2C,
    &Form3921,
    &Form3922,
    &Form1098E,
    &Form1098T,
    &Form5498,
    &FormW2G,
};

} // namespace

const QList<const ReturnForm*>& ReturnForms::all()
{
    static const QList<const ReturnForm*> forms = [] {
        QList<const ReturnForm*> list;
        for (FormOf form : kForms)
            list.append(&form());
        return list;
    }();
    return forms;
}

const ReturnForm* ReturnForms::byKey(const QString& formKey)
{
    for (const ReturnForm* form : all()) {
        if (form->FormKey == formKey)
            return form;
    }
    return nullptr;
}

namespace {

// A box a screen binds to a column of its table, and the screen's form.
struct SavedColumn {
    const ReturnForm* form = nullptr;
    const Box* box = nullptr;
};

// Of each screen's table, by column, the first box bound to it; worked out once.
const QHash<QString, QHash<QString, SavedColumn>>& savedColumns()
{
    static const QHash<QString, QHash<QString, SavedColumn>> saved = [] {
        QHash<QString, QHash<QString, SavedColumn>> tables;
        for (const ReturnForm* form : ReturnForms::all()) {
            QHash<QString, SavedColumn>& columns = tables[form->Table.toUpper()];
            for (const Box& box : form->Boxes->boxes()) {
                if (!box.Column.isEmpty() && !columns.contains(box.Column.toUpper()))
                    columns.insert(box.Column.toUpper(), {form, &box});
            }
        }
        return tables;
    }();
    return saved;
}

} // namespace

bool ReturnForms::storesQuotedColumn(const QString& table, const QString& column)
{
    const SavedColumn saved = savedColumns().value(table.toUpper()).value(column.toUpper());
    return !saved.box || StoresQuotedText(*saved.form, *saved.box);
}

QString ReturnForms::storedColumnText(const QString& table, const QString& column, const QString& text)
{
    const SavedColumn saved = savedColumns().value(table.toUpper()).value(column.toUpper());
    if (!saved.box)
        return QuoteForSql(text);
    ReturnValues values(*saved.form->Boxes);
    values.setText(saved.box->Name, text);
    return StoredValue(*saved.box, values, BoxWrite::Update);
}

bool ReturnForms::savesColumn(const QString& table, const QString& column)
{
    return savedColumns().value(table.toUpper()).contains(column.toUpper());
}

void ReturnForms::installProgramRules()
{
    SetCopiedColumnRule(&ReturnForms::storedColumnText);
}
