/*
 * Builds the caption values a form's list is made of; nothing here draws or reads a row. Two basic
 * builders fill one caption each, for a step or for a pass over rows, and the others combine them
 * with fixed texts. ShowImportCaptions later walks the finished list from the front and picks the
 * captions of one stage, so order matters only among captions of the same stage.
 */
#include "ImportCaptionList.h"

// `text` is taken as Latin-1, so a UTF-8 literal beyond ASCII would show as wrong characters.
ImportCaption ImportStepCaption(ImportStage stage, const char* text)
{
    return ImportCaption{stage, QString::fromLatin1(text), QString(), ImportCaptionRows::None, false};
}

ImportCaption ImportRowsCaption(ImportStage stage, const char* text, const QString& field, ImportCaptionRows rows)
{
    return ImportCaption{stage, QString::fromLatin1(text), field, rows, false};
}

QList<ImportCaption> ImportOpeningCaptions(const QString& formCode)
{
    // Takes a QString because the texts are joined with the form code at run time: "W2G" gives
    // "Copying W2G tax...".
    auto step = [](ImportStage stage, const QString& text) {
        ImportCaption caption;
        caption.stage = stage;
        caption.text = text;
        return caption;
    };
    return {step(ImportStage::Copying, QStringLiteral("Copying ") + formCode + QStringLiteral(" tax...")),
            step(ImportStage::CleanUp, QStringLiteral("Clean up ") + formCode + QStringLiteral(" tax...")),
            step(ImportStage::Format, QStringLiteral("Format ") + formCode + QStringLiteral(" tax..."))};
}

ImportCaption ImportAllSsnCaption(const QString& tinField)
{
    ImportCaption caption = ImportRowsCaption(ImportStage::Passes, "Check SSN Format: ", tinField, ImportCaptionRows::Filled);
    caption.allSsnOnly = true;
    return caption;
}

ImportCaption ImportPhoneCaption(const QString& phoneField)
{
    return ImportRowsCaption(ImportStage::Passes, "Check Phone Format: ", phoneField, ImportCaptionRows::Filled);
}

QList<ImportCaption> ImportTinFormatCaptions(const QString& tinField)
{
    return {ImportStepCaption(ImportStage::Passes, "Check TIN format . . ."),
            ImportRowsCaption(ImportStage::Passes, "Check TIN format: ", tinField, ImportCaptionRows::Every)};
}

QList<ImportCaption> ImportDuplicateCaptions(const char* rowText, const QString& tinField)
{
    return {ImportStepCaption(ImportStage::Checks, "Check duplicate . . ."),
            ImportRowsCaption(ImportStage::Checks, rowText, tinField, ImportCaptionRows::Repeated)};
}

QList<ImportCaption> ImportFrameCaptions(const QString& formCode, ImportFrameCaptionParts parts)
{
    QList<ImportCaption> captions = ImportOpeningCaptions(formCode);
    if (parts.allSsnPass)
        captions << ImportAllSsnCaption();
    // Added for every form that uses this list, with the default fields, so its staging table
    // needs both PHONE and TIN.
    captions << ImportPhoneCaption() << ImportTinFormatCaptions();
    // The pointer is tested, not the text: an empty string still adds both captions.
    if (parts.duplicates)
        captions << ImportDuplicateCaptions(parts.duplicates);
    captions << ImportStepCaption(ImportStage::Checks, "Check TIN errors...");
    return captions;
}
