#include "ImportForms.h"

#include "Import1099DIV.h"
#include "Import1099INT.h"
#include "Import1099MISC.h"
#include "modAppend1099C.h"
#include "modAppend1099CAP.h"
#include "modAppend1099G.h"
#include "modAppend1099LTC.h"
#include "modAppend1099A.h"
#include "modAppend1099B.h"
#include "modAppend1099R.h"
#include "modAppend1099MSA.h"
#include "modAppend1099OID.h"
#include "modAppend1099PATR.h"
#include "modAppend1099Q.h"
#include "modAppend1098T.h"
#include "modAppend1098.h"
#include "modAppend1099S.h"
#include "modAppend1098E.h"
#include "modAppend1095B.h"
#include "modAppend1095C.h"
#include "modAppend5498.h"
#include "modAppend5498MSA.h"
#include "modAppend5498ESA.h"
#include "modAppend3921.h"
#include "modAppendW2.h"
#include "modAppendW2C.h"
#include "modAppendW2G.h"
#include "modAppend3922.h"

const QList<const ImportForm*>& ImportForms()
{
    static const QList<const ImportForm*> forms = {
        &Import1099DIVForm(),
        &Import1099INTForm(),
        &Import1099MISCForm(),
        &Import1099CForm(),
        &Import1099CAPForm(),
        &Import1099GForm(),
        &Import1099LTCForm(),
        &Import1099BForm(),
        &Import1099RForm(),
        &Import1099AForm(),
        &Import1099OIDForm(),
        &Import1099MSAForm(),
        &Import1099PATRForm(),
        &Import1099QForm(),
        &Import1098TForm(),
        &Import1098Form(),
        &Import1099SForm(),
        &Import1098EForm(),
        &Import1095BForm(),
        &Import1095CForm(),
        &Import5498Form(),
        &Import5498MSAForm(),
        &Import5498ESAForm(),
        &Import3921Form(),
        &ImportW2Form(),
        &ImportW2CForm(),
        &ImportW2GForm(),
        &Import3922Form(),
    };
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
