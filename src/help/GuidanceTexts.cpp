#include "GuidanceTexts.h"

namespace {

Emphasis bold(const char* phrase)
{
    return {QString::fromUtf8(phrase), EmphasisStyle::Bold};
}

Emphasis boldRed(const char* phrase)
{
    return {QString::fromUtf8(phrase), EmphasisStyle::BoldRed};
}

NamedText step(const char* box, const QString& text, QList<Emphasis> marks = {})
{
    return {QString::fromLatin1(box), {text, std::move(marks)}};
}

QList<NamedText> buildStepTexts()
{
    return {
        step("msg1_1",
             QStringLiteral("Select Payers & Recipients from the menu bar, then select Manage Payers & Recipients "
                            "from the drop-down list."),
             {bold("Payers & Recipients"), bold("Manage Payers & Recipients")}),
        step("msg1_2", QStringLiteral("Click Add New Payer."), {bold("Add New Payer")}),
        step("msg1_3",
             QStringLiteral("Enter your payer/company information then click Save to save your payer information "
                            "or Save & Add Another to enter a new Payer/Company."),
             {bold("Save"), bold("Save & Add Another")}),
        step("msg1_4",
             QStringLiteral("Once you have created all your payers select which company for which you need to create ")
                 + QStringLiteral("recipients from the Payer/Company drop-down list."),
             {bold("Payer/Company ")}),
        step("msg2_1", QStringLiteral("To enter recipients manually, click Add Recipients Manually."),
             {bold("Add Recipients Manually")}),
        step("msg2_2",
             QStringLiteral("Enter your recipient information and click Save to save your recipient information or ")
                 + QStringLiteral("Save & Add Another to create another recipient for this payer."),
             {bold("Save"), bold("Save & Add Another")}),
        step("msg2_3", QStringLiteral("Once you're finished adding all recipients, click Start Filing."),
             {bold("Start Filing")}),
        step("msg3_1", QStringLiteral("Select Tax Forms from the menu bar, then select the form you are filing."),
             {bold("Tax Forms")}),
        step("msg3_2",
             QStringLiteral("Select a Payer/Company from the drop-down menu to auto-populate the payer's information "
                            "onto the form."),
             {bold("Payer/Company")}),
        step("msg3_3",
             QStringLiteral("Below the heading Recipients/Payees available to file, click on the name of the "
                            "recipient/payee for which ")
                 + QStringLiteral("you are creating a form. The recipient's information will auto-populate in the form."),
             {bold("Recipients/Payees available to file")}),
        step("msg3_4", QStringLiteral("Enter data into form and click Save."), {bold("Save")}),
        step("msg3_5", QStringLiteral("Click New to create a new form or X to close the window."),
             {bold("New"), bold("X")}),
        step("msgPrint_1",
             QStringLiteral("Select Print Forms from the menu bar and Print Tax Forms from the drop-down list to "
                            "open the print screen."),
             {bold("Print Forms"), bold("Print Tax Forms ")}),
        step("msgPrint_2",
             QStringLiteral("Select the payer/company for which you want to print forms from the Payer/Company "
                            "drop-down."),
             {bold("Payer/Company")}),
        step("msgPrint_3",
             QStringLiteral("Select the tax form you want to print from the Tax Form drop-down on the right."),
             {bold("Tax Form")}),
        step("msgPrint_4", QStringLiteral("Select format (2-Up, 3-Up, etc.)")),
        step("msgPrint_5",
             QStringLiteral("Select types of copies (Copy A must be printed using OCR dropout red ink).")),
        step("msgPrint_6", QStringLiteral("Select type of printing option (Pre-printed or Laser Generated).")),
        step("msgPrint_7",
             QStringLiteral("Make adjustments for margins (and 2nd form) of pre-printed forms, if necessary, and "
                            "click Set Alignment to save the alignment setting for that form."),
             {bold("Set Alignment")}),
        step("msgPrint_8",
             QStringLiteral("Select the recipients/payees from the Recipients/Payees without Forms Printed window, "
                            "or you can click Select All to choose the entire recipient/payee list."),
             {bold("Recipients/Payees without Forms Printed")}),
        step("msgPrint_9", QStringLiteral("Click View to preview the form on screen, or Print to print."),
             {bold("View"), bold("Print")}),
        step("msgPrint_10",
             QStringLiteral("Note: W-3 and 1096 forms can only be printed after all recipients of the related tax "
                            "form have been printed, for the selected payer."),
             {boldRed("W-3"), boldRed("1096")}),
    };
}

} // namespace

const QList<NamedText>& TutorialStepTexts()
{
    static const QList<NamedText> texts = buildStepTexts();
    return texts;
}

EmphasizedText CorrectionNoticeText()
{
    return {QStringLiteral("You have selected to file a correction form.  This form type CANNOT be e-filed through "
                           "the software.  ")
                + QStringLiteral("It must be paper filed or filed directly on the e-file site."),
            {bold("CANNOT")}};
}

EmphasizedText CorrectionNoteText()
{
    const QString note = QStringLiteral("NOTE:  If you are e-filing your forms and have not yet e-filed this form, "
                                        "you will need to uncheck ")
        + QStringLiteral("the CORRECTED box prior to e-filing.");
    return {note, {{note, EmphasisStyle::BoldRed}}};
}
