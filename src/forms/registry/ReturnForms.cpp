/*
 * Gathers the forms in one list, built at the first call of all(), and finds one by its exact key,
 * or null.
 */
#include "ReturnForms.h"

#include "Boxes1099MISC.h"
#include "BoxesW2.h"
#include "ReturnForm.h"

namespace {

// One row per form: the function that builds and checks it.
using FormOf = const ReturnForm& (*)();
const FormOf kForms[] = {
    &Form1099MISC,
    &FormW2,
};

} // namespace

const QList<const ReturnForm*>& ReturnForms::all()
{
    static const QList<const ReturnForm*> forms = [] {
        QList<const ReturnForm*> list;
        // Only addresses are kept, so each form returned by reference must live as long as the
        // list.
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
