/*
 * Builds one row of print settings per form type and answers lookups by form key. Small builders
 * fill the rows that share a shape, and buildForms then overrides what differs for single forms.
 * The list is made once and shared read-only, so planning, the e-file check and the offset
 * calculation all work from the same rows.
 */
#include "PrintJobTable.h"

namespace {

using C = FormCopy;
using D = PrintDriver;

// The values are matched to PrintJobForm's fields by position, so a field added or moved there
// must be followed in each builder. secondFormPreview is not given and keeps its default, Stored.
PrintJobForm pairs(const char* key, QList<FormCopy> copies, bool efile, bool previewPre, bool singlePre)
{
    return {QString::fromLatin1(key), D::Pairs, std::move(copies), SheetLayout::TwoUp, efile, previewPre, singlePre, true};
}

PrintJobForm pages(const char* key, QList<FormCopy> copies, bool efile, bool previewPre)
{
    return {QString::fromLatin1(key), D::PagesOfThree, std::move(copies), SheetLayout::ThreeUp, efile, previewPre, false,
            false};
}

// runCommand branches off for the Transmittal and Health drivers before efileRoute and the pair
// and page planners, so those steps never see the values filled in here.
PrintJobForm other(const char* key, PrintDriver driver)
{
    return {QString::fromLatin1(key), driver, {C::A}, SheetLayout::None, false, false, false, false};
}

QList<PrintJobForm> buildForms()
{
    const QList<FormCopy> abc{C::A, C::B, C::C};
    const QList<FormCopy> abcd{C::A, C::B, C::C, C::D};
    const QList<FormCopy> all6{C::A, C::B, C::C, C::D, C::One, C::Two};
    PrintJobForm w2 = pairs("W2", all6, true, true, true);
    w2.gate = SheetLayout::None;   // every W-2 layout prints
    PrintJobForm w2c{QStringLiteral("W2C"), D::OneKeyAJob, all6, SheetLayout::None, false, true, true, false};
    // The previews that draw the second form 60 twips higher than the stored alignment.
    auto lowered = [](PrintJobForm form, SecondFormPreview preview) {
        // The row is taken by value, so only the returned copy carries the changed setting.
        form.secondFormPreview = preview;
        return form;
    };
    const SecondFormPreview always = SecondFormPreview::Lowered;
    const SecondFormPreview preprinted = SecondFormPreview::LoweredOnPreprinted;
    // The 1096 row is also fetched by its literal key when the 1096 box applies; without it that
    // command ends as NotBuilt.
    return {
        lowered(w2, preprinted),
        w2c,
        other("W3C", D::Transmittal),
        other("W3", D::Transmittal),
        other("1094B", D::Health),
        lowered(other("1094C", D::Health), always),
        lowered(other("1095B", D::Health), always),
        lowered(other("1095C", D::Health), always),
        pairs("W2G", all6, false, true, true),
        lowered(pages("1099A", abc, false, true), always),
        lowered(pairs("1099B", abc, true, false, true), preprinted),
        pages("1099C", abc, true, false),
        pages("1099CAP", abc, false, true),
        lowered(pairs("1099DIV", abc, true, false, true), preprinted),
        pages("1099G", abc, false, true),
        lowered(pairs("1099INT", abc, true, false, true), preprinted),
        pages("1099LTC", abcd, false, true),
        lowered(pairs("1099MISC", {C::A, C::B, C::C, C::B2, C::One, C::Two}, true, false, false), preprinted),
        pages("1099MSA", abc, false, true),
        pairs("1099OID", abc, false, true, true),
        pages("1099PATR", abc, false, true),
        pages("1099Q", abc, false, true),
        lowered(pairs("1099R", abcd, true, false, true), preprinted),
        pages("1099S", abc, true, false),
        pages("1098", abc, true, false),
        pages("1098E", abc, false, true),
        pages("1098T", abc, true, false),
        pages("3921", abcd, false, false),
        pages("3922", abc, false, false),
        pairs("5498", abc, false, true, true),
        pages("5498ESA", abc, false, true),
        pages("5498MSA", abc, false, true),
        other("1096", D::Transmittal),
    };
}

} // namespace

const QList<PrintJobForm>& PrintJobForms()
{
    // Built on the first call and never changed afterwards, so pointers handed out by
    // PrintJobFormFor stay valid.
    static const QList<PrintJobForm> forms = buildForms();
    return forms;
}

const PrintJobForm* PrintJobFormFor(const QString& formKey)
{
    for (const PrintJobForm& form : PrintJobForms()) {
        // The match is exact and case-sensitive: "1099INT" finds its row, "1099int" gives null.
        if (form.formKey == formKey)
            return &form;
    }
    return nullptr;
}

QString SecondFormOffset(const PrintJobForm* form, const QString& stored, bool preview, bool preprinted)
{
    // A 1099INT preview on blank paper stops here with the stored text, while a 1095C preview goes
    // on for either paper.
    if (!preview || !form || form->secondFormPreview == SecondFormPreview::Stored
        || (form->secondFormPreview == SecondFormPreview::LoweredOnPreprinted && !preprinted))
        return stored;
    bool number = false;
    const double twips = stored.trimmed().toDouble(&number);
    // A stored " 100 " becomes "40" and "0" becomes "-60"; empty text fails the conversion and
    // comes back unchanged.
    return number ? QString::number(twips - 60) : stored;
}
