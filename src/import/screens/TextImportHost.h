#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "ImportRun.h"

struct ImportForm;

// What the text import wizard asks of the screen that opened it: the payer and the
// answer (replace or add) it held when the wizard opened, the year and the TIN kind it
// holds at Process, its status panel, and the end of an import shown as a workbook's.
// The import screen is one; the wizard knows no more of it.
class TextImportHost {
public:
    virtual ~TextImportHost() = default;

    // The payer an import runs for (none until one is chosen).
    virtual const std::optional<ImportPayer>& payer() const = 0;
    // Whether the last Import was answered with Add.
    virtual bool appendChosen() const = 0;
    // The year box's text where a text import of the form takes it; none, the refusal
    // shown, where it is no year the form takes.
    virtual std::optional<QString> textImportYear(const ImportForm& form) = 0;
    // Whether every TIN is an SSN (the forms that ask).
    virtual bool allSsnChosen() const = 0;
    // Shows a caption on the status panel at once.
    virtual void showStatus(const QString& caption) = 0;
    // Where an import's 1096 rebuild shows what it writes.
    virtual const std::function<void(const QString&)>& updateStatus() const = 0;
    // Shows what a saved import left, `done` the line that says the file is imported.
    virtual void showImported(const ImportRun& run, const QString& done) = 0;

protected:
    TextImportHost() = default;
    TextImportHost(const TextImportHost&) = default;
    TextImportHost& operator=(const TextImportHost&) = default;
};
