#include "MainWindowActivation.h"

#include "ActivationUpgrades.h"
#include "DBObj.h"
#include "DbError.h"
#include "EfileLog.h"
#include "ReferenceFills.h"
#include "ShowOnceFlags.h"

namespace {

void run(const std::function<void()>& step)
{
    if (step)
        step();
}

} // namespace

void RunFirstActivationWork(DBObj& db, const FirstActivationSteps& steps, const SchemaRegistry& registry)
{
    const std::function<void()>& between = steps.betweenSteps;
    // Each step waits for the one before and for the event pass after it, in which a
    // command may have closed the data file (a backup made from the tutorial panel's
    // window, say): the steps left then do not run.
    const std::function<void()> work[] = {
        [&] { UpgradeLogFile(db); },
        [&] {
            run(steps.showQuickHelp);
            run(steps.markScreensFresh);
            run(between);
        },
        [&] { run(steps.findPriorVersion); },
        [&] {
            FillEfileLog(db);
            run(between);
        },
        [&] { CreateMissingActivationTables(db, registry, between); },
        [&] {
            FillFilingDeadlines(db);
            run(between);
        },
        [&] { run(steps.refreshEfileMenus); },
        [&] {
            try {
                CheckAddressRebuild(db, steps.showAddressRebuild);
            } catch (const DbError&) {
                // LogFile could not be read: the rebuild is offered again at the next start.
            }
            run(between);
        },
    };
    for (const std::function<void()>& step : work) {
        if (!db.IsReady())
            return;
        step();
    }
}
