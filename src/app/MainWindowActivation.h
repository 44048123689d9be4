#pragma once

#include <functional>

#include "SchemaRegistry.h"

class DBObj;

// The work of the main window's first activation in a run, in its order. The window
// supplies what touches its screens; each may be empty.
struct FirstActivationSteps {
    std::function<void()> betweenSteps;        // lets pending window events run
    std::function<void()> showQuickHelp;       // the quick-help panel, not modal
    std::function<void()> markScreensFresh;    // the screen flags every run starts with
    std::function<void()> findPriorVersion;    // last year's data file offered: the prior-year
                                               // import screen (modal) or the tutorial panel
    std::function<void()> refreshEfileMenus;   // the E-File items from the stored account
    std::function<void()> showAddressRebuild;  // the address-line rebuild, modal
};

// LogFile's upgrade, the quick-help panel, the screen flags, the check for last year's
// data file (whose screen the steps after it wait for), the e-file register,
// the tables a file may lack (EfileAccount, 1095B2, Print1095B2, 1095C2, Print1095C2,
// FilingDeadlines), the filing deadlines, the E-File items and, when LogFile asks for
// it, the address-line rebuild. A step that fails does not stop the ones after it; a
// data file that is no longer ready (DBObj::IsReady) does.
void RunFirstActivationWork(DBObj& db, const FirstActivationSteps& steps,
                            const SchemaRegistry& registry = SchemaRegistry::instance());
