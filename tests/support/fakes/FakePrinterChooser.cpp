/*
 * Logs the offer before answering; with no answer queued, the copies come back as passed in.
 */
#include "FakePrinterChooser.h"

#include "Printers.h"

PrinterChooser::Choice FakePrinterChooser::choose(const Printers& printers,
                                                  const QString& currentName, int copies)
{
    asked.append({printers.names(), currentName, copies});
    if (answers.isEmpty())
        return {QString(), copies};
    return answers.dequeue();
}
