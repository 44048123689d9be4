/*
 * Moves data between a screen's controls and the record code, with the form's description deciding
 * which boxes are involved. Reading changes nothing on the screen, whereas the other two functions
 * write back into the controls.
 */
#include "ScreenValues.h"

#include <QLineEdit>

#include <optional>

#include "AmountBox.h"
#include "BoxControls.h"
#include "BoxTable.h"
#include "StateBoxes.h"
#include "ReturnForm.h"

ReturnValues ReadScreenValues(const ReturnForm& form, const BoxControls& controls, const QString& currentTin,
                              bool tinIsSsn)
{
    ReturnValues values(*form.Boxes);
    for (const QString& name : form.Boxes->names()) {
        const Box* row = form.Boxes->box(name);
        const QString text = controls.text(name);
        // The match with the prompt is exact, so a prompt the user has altered by one character is
        // read as an entry.
        values.setText(name, row && !row->Prompt.isEmpty() && text == row->Prompt ? QString() : text);
    }
    values.CompanyId = controls.text(form.PayerKeyBox);
    values.PersId = controls.text(form.RecipientKeyBox);
    values.IdClient = controls.text(form.RecordBox);
    values.CurrentTin = currentTin;
    values.TinIsSsn = tinIsSsn;
    return values;
}

void FormatAmountBoxes(const ReturnForm& form, const BoxControls& controls)
{
    for (const Box& each : form.Boxes->boxes()) {
        // An amount box for which there is no line edit is passed over.
        QLineEdit* amount = IsAmountKind(each.Kind) ? controls.line(each.Name) : nullptr;
        if (!amount)
            continue;
        if (amount->text().trimmed() != QLatin1String("0.00"))
            amount->setText(FormatAmount(amount->text()));
    }
}

void FillStateNumbers(DBObj& db, const ReturnForm& form, const BoxControls& controls)
{
    const QString payerTin = controls.text(form.PayerTinBox);
    for (const StateLine& line : form.Lines.States) {
        const QString code = controls.text(line.CodeBox);
        if (code.isEmpty())
            continue;
        // When no number is found the box keeps its present text; a number found replaces it.
        if (const std::optional<QString> number = PayerStateNumber(db, payerTin, code))
            controls.setText(line.NumberBox, *number);
    }
}
