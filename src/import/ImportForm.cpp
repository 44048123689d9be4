#include "ImportForm.h"

#include "Import1099DIV.h"

const QList<const ImportForm*>& ImportForms()
{
    static const QList<const ImportForm*> forms = {&Import1099DIVForm()};
    return forms;
}

const ImportForm* FindImportForm(const QString& formCode)
{
    for (const ImportForm* form : ImportForms()) {
        if (form->formCode == formCode)
            return form;
    }
    return nullptr;
}
