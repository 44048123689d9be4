#pragma once

#include <QString>

#include "PayerScreenHost.h"

// What the recipient screen uses of the windows around it beyond what the payer
// screens use: the navigator's chosen recipient, its new-return state, and the
// refresh of its lists and search after a save. Every member does nothing until it
// is overridden, so a screen without a host (a test) simply goes without.
class RecipientScreenHost : public PayerScreenHost {
public:
    // The TIN of the recipient chosen in the navigator (its lblSSN).
    virtual QString navigatorRecipientTin() const { return {}; }
    // The caption of the navigator's Delete button: "&Cancel" while it holds a new,
    // unsaved return.
    virtual QString navigatorDeleteCaption() const { return {}; }
    // Points the navigator's search at its recipient list (its "Top Window" option).
    virtual void selectNavigatorTopList() {}
    // Rebuilds the navigator's recipient list (ListRecipients).
    virtual void listRecipients() {}
    // Rebuilds the navigator's list of finished returns of a form type (ListFinished
    // followed by the form key).
    virtual void listFinished(const QString& formKey) { Q_UNUSED(formKey); }
    // Looks the TIN up in the navigator's chosen list and brings the match into the
    // entry screen (its search box, working index -1, Search pressed).
    virtual void searchNavigator(const QString& tin) { Q_UNUSED(tin); }
};
