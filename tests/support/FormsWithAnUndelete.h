#pragma once

#include <string>
#include <vector>

#include "FormTypes.h"
#include "NavigatorFormOptions.h"

// The form types whose void the user can take back, from the registries, in the
// form-type registry's order: every return form whose Delete voids the return shown
// through its void box (the regular returns and the W-2).
inline std::vector<std::string> FormsWithAnUndelete()
{
    std::vector<std::string> keys;
    for (const FormType& type : FormTypes::all()) {
        const NavigatorFormOptions* options = NavigatorFormOptions::byKey(type.Key);
        if (options && (options->voidKind == VoidKind::Mark || options->voidKind == VoidKind::W2))
            keys.push_back(type.Key.toStdString());
    }
    return keys;
}
