/*
 * Adds a run's pages one at a time; a page that cannot be laid out or is refused stops the run
 * before endRun().
 */
#include "ReportOutput.h"

#include "ReportPages.h"

bool ReportOutput::addRun(const std::shared_ptr<ReportPages>& pages, ReportError& error)
{
    const int count = pages->count();
    for (int index = 0; index < count; ++index) {
        const std::optional<ReportPage> page = pages->page(index, error);
        if (!page)
            return false;
        if (!addPage(*page)) {
            error = lastError();
            return false;
        }
    }
    endRun();
    return true;
}
