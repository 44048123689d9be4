#pragma once

#include <QList>
#include <QString>

#include "PrintReportNames.h"
#include "PrintSetup.h"

// How the Print command puts a form type's chosen returns on paper.
enum class PrintDriver {
    Pairs,          // two returns a job, one copy at a time; one key: one job of every copy
    PagesOfThree,   // three returns a page, one copy at a time
    OneKeyAJob,     // one return a job with every ticked copy (W-2C)
    Transmittal,    // one summary row (W-3, W-3C, 1096)
    Health,         // the 1095s one return a job with its continuation row; the 1094s one
                    // transmittal page over the chosen 1095 returns
};

// What a preview does with the second form's up-down offset of the stored alignment.
enum class SecondFormPreview {
    Stored,                // uses it as stored
    Lowered,               // uses it 60 twips less
    LoweredOnPreprinted,   // so on pre-printed forms; as stored on blank paper
};

// One form type as the preview and print commands see it.
struct PrintJobForm {
    QString formKey;
    PrintDriver driver = PrintDriver::Pairs;
    QList<FormCopy> copies;          // in pass order
    SheetLayout gate = SheetLayout::None;   // the layout its reports need; None: any
    bool efileCheck = false;         // Copy A first warns about returns chosen for e-filing
    bool previewOutsourcePre = false;   // the preview takes the pre-printed layouts with Outsource
    bool singleOutsourcePre = false;    // so does the one-key job of the Print command
    bool secondFormSlot = false;     // one return may print on the second form of a 2-up sheet
    SecondFormPreview secondFormPreview = SecondFormPreview::Stored;
};

// The second form's up-down offset, in twips as text, that a run of `form` uses: a
// preview of the forms that say so uses it 60 twips less, a print as stored. A text
// that is no number stays as it is.
QString SecondFormOffset(const PrintJobForm* form, const QString& stored, bool preview, bool preprinted);

// One row per form type of the print screen.
const QList<PrintJobForm>& PrintJobForms();
// The row of a form key ("1099MISC"); null for none.
const PrintJobForm* PrintJobFormFor(const QString& formKey);
