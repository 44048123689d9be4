#pragma once

#include <QList>
#include <QQueue>
#include <QStringList>

#include "PrinterChooser.h"

// A printer chooser for tests: records what was offered and answers from a queue
// (an empty queue answers a cancel).
class FakePrinterChooser : public PrinterChooser {
public:
    struct Asked {
        QStringList offered;
        QString currentName;
        int copies = 1;
    };

    Choice choose(const Printers& printers, const QString& currentName, int copies) override;

    QQueue<Choice> answers;
    QList<Asked> asked;
};
