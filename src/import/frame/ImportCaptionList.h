#pragma once

#include <QList>
#include <QString>

// The progress captions of an import, the user's only sign of progress on a large one:
// each form lists its own, in the order its steps show them, and the frame shows those
// of a stage as it reaches it. A caption is drawn by the screen at once, without an
// event-loop pass; the captions of a pass over many rows are drawn at most every 50 ms,
// and the last one always.

// Where in an import a caption falls.
enum class ImportStage {
    Copying,      // as the sheet's rows are staged
    CleanUp,      // as the clean-up begins
    Format,       // as the staged values take their stored forms
    Passes,       // the passes over the TINs and telephones that follow
    Checks,       // as the checks begin
    Rejections,   // once the checks have found the rows that leave
};

// Which rows a caption is shown for, each with the value of its field after the text.
enum class ImportCaptionRows {
    None,       // a step's caption, shown once
    Every,      // every staged row, in the order of the field's values
    Filled,     // the staged rows whose value is not empty, in that order
    Repeated,   // each value that two or more staged rows hold, in order
    Rejected,   // each TIN whose rows the checks after the TIN rules take out, in order
};

struct ImportCaption {
    ImportStage stage = ImportStage::CleanUp;
    QString text;                 // the caption, or the text before each row's value
    QString field;                // the staged field whose values follow the text
    ImportCaptionRows rows = ImportCaptionRows::None;
    bool allSsnOnly = false;      // shown only when the screen's "All SSN" is chosen

    bool operator==(const ImportCaption&) const = default;
};

// Builders of a form's caption list. A step's caption, shown once at `stage`; the text
// followed by the values of the rows `rows` names.
ImportCaption ImportStepCaption(ImportStage stage, const char* text);
ImportCaption ImportRowsCaption(ImportStage stage, const char* text, const QString& field, ImportCaptionRows rows);
// "Copying <code> tax..." as the rows are staged, then "Clean up <code> tax..." and
// "Format <code> tax...".
QList<ImportCaption> ImportOpeningCaptions(const QString& formCode);
// "Check SSN Format: " and each TIN that is not empty, with "All SSN" chosen.
ImportCaption ImportAllSsnCaption(const QString& tinField = QStringLiteral("TIN"));
// "Check Phone Format: " and each telephone that is not empty.
ImportCaption ImportPhoneCaption(const QString& phoneField = QStringLiteral("PHONE"));
// "Check TIN format . . .", then "Check TIN format: " and every row's TIN.
QList<ImportCaption> ImportTinFormatCaptions(const QString& tinField = QStringLiteral("TIN"));
// "Check duplicate . . ." as the checks begin, then `rowText` and each TIN that two or
// more staged rows hold.
QList<ImportCaption> ImportDuplicateCaptions(const char* rowText, const QString& tinField = QStringLiteral("TIN"));
// The captions most forms show: the opening ones, the SSN pass where the form has one
// for "All SSN", the telephones, the TIN format, the duplicates where the form looks for
// them first, and "Check TIN errors..." as the checks begin.
struct ImportFrameCaptionParts {
    bool allSsnPass = false;
    const char* duplicates = nullptr;   // the text before each repeated TIN
};
QList<ImportCaption> ImportFrameCaptions(const QString& formCode, ImportFrameCaptionParts parts = {});
