#pragma once

#include <QString>

#include "RecipientRecord.h"

class DBObj;
class EinPrefixLookup;
class Prompter;

// The checks the recipient screen's New and Save run before they write, in the order of
// each command and mode. A sequence stops at its first failure: the message is shown
// (title "Recipient Data" unless it is the invalid-SSN or invalid-EIN message) and the
// result names the control that gets the focus.

enum class RecipientCommand { New, Save };
// Edit: the screen holds a stored recipient (chkChgMade); Add: a new one (chkNewRec).
enum class RecipientScreenMode { Edit, Add, Neither };

// Who opened the screen: an entry screen (gPayerEditFromMaster false) with its form key
// (the navigator's lblForm), or the overview.
struct RecipientOpener {
    bool fromEntryScreen = false;
    QString formKey;
};

// The duplicate tests of the recipient record module, for the payer and recipient on
// the screen.
class RecipientDuplicates {
public:
    virtual ~RecipientDuplicates() = default;
    // True when a recipient of the payer has this TIN and the screen's names.
    virtual bool countDupPerson(const QString& tin) = 0;
    // The same, leaving out the recipient on the screen.
    virtual bool countDupPersonOther(const QString& tin) = 0;
};

// The duplicate tests on the stored recipients (CountDupPerson, CountDupPersonOther)
// for the recipient on the screen.
class StoredRecipientDuplicates : public RecipientDuplicates {
public:
    StoredRecipientDuplicates(DBObj& db, const RecipientRecord& recipient)
        : m_db(db)
        , m_recipient(recipient)
    {
    }
    bool countDupPerson(const QString& tin) override;
    bool countDupPersonOther(const QString& tin) override;

private:
    DBObj& m_db;
    const RecipientRecord& m_recipient;
};

struct RecipientCheckResult {
    bool passed = true;
    QString focusTo;      // the control that gets the focus; empty: it stays
    bool blink = false;   // start the blink timer (the SSN-or-EIN layout check)
};

// The checks of one command in one mode, up to the write, on the screen's boxes as they
// stand (edit mode trims the name and address boxes first). With neither mode set
// there is nothing to check. In add mode the address checks are left to the insert,
// which runs its own.
RecipientCheckResult CheckRecipientForSave(RecipientCommand command, RecipientScreenMode mode,
                                           const RecipientRecord& recipient, const RecipientOpener& opener,
                                           RecipientDuplicates& duplicates, EinPrefixLookup& prefixes,
                                           Prompter& prompter);

// Whether a recipient's names give it a name at all: a first name, a last name or a
// second name line. New and Save refuse a recipient with a TIN and none of them, whatever
// kind its TIN is.
bool RecipientHasName(const QString& firstName, const QString& lastName, const QString& name2);

// The form keys on which a recipient needs an SSN ("APPLIED FOR" is refused there).
// The 1095-B and 1095-C count only when a stored recipient is edited.
bool FormNeedsRecipientSsn(const QString& formKey, RecipientScreenMode mode);
