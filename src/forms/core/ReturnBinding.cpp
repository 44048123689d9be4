/*
 * Fills the screen's controls from one saved return. boundBoxes pairs each existing control with
 * its column, and load turns that list into both the binder's fields and the SELECT list, then
 * runs the query and loads the row. The binder lives in m_binder until the next load or release.
 */
#include "ReturnBinding.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <utility>

#include "BindingCodes.h"
#include "BoxControls.h"
#include "BoxTable.h"
#include "CForm.h"
#include "NavigatorState.h"
#include "ReturnForm.h"
#include "TextHelpers.h"

// The four arguments are kept as references, so they must outlive this object.
ReturnBinding::ReturnBinding(DBObj& db, Prompter& prompter, const ReturnForm& form, const BoxControls& controls)
    : m_db(db)
    , m_prompter(prompter)
    , m_form(form)
    , m_controls(controls)
{
}

// Defined here because the header only declares CForm, and unique_ptr needs the complete type to
// delete it.
ReturnBinding::~ReturnBinding() = default;

QList<BoundBox> ReturnBinding::boundBoxes() const
{
    QList<BoundBox> bound;
    for (const Box& each : m_form.Boxes->boxes()) {
        if (each.NeverLoaded)
            continue;
        // A box whose control was not made is left out, so its column is not selected either.
        if (QWidget* made = m_controls.control(each.Name))
            bound.append({made, each.Column, FSTR});
    }
    const std::pair<const QString*, const QString*> keys[] = {
        {&m_form.RecordBox, &m_form.RecordColumn},
        {&m_form.PayerKeyBox, &m_form.PayerKeyColumn},
        {&m_form.RecipientKeyBox, &m_form.RecipientKeyColumn},
    };
    // The pointer comparison picks out the record entry, the one key bound as text.
    for (const auto& [name, column] : keys) {
        if (QWidget* made = m_controls.control(*name))
            bound.append({made, *column, name == &m_form.RecordBox ? FSTR : FLONG});
    }
    return bound;
}

bool ReturnBinding::load(const QString& tin, const NavigatorState& state)
{
    const QString clientId = state.clientId ? QString::number(*state.clientId) : QString();
    // The four placeholders are filled by position: TIN, recipient key, record number, payer key.
    // A change of order here must be repeated in the SetSelectWhere list.
    const QString where = QStringLiteral("(") + m_form.TinColumn + QStringLiteral(" = ?) AND ")
                          + m_form.RecipientKeyColumn + QStringLiteral(" = ? AND ") + m_form.RecordColumn
                          + QStringLiteral(" = ? AND (") + m_form.PayerKeyColumn + QStringLiteral(" = ?)");
    m_binder = std::make_unique<CForm>(m_db, m_prompter);
    CForm& binder = *m_binder;
    QStringList columns;
    for (const BoundBox& bound : boundBoxes()) {
        binder.AddField(bound.column, bound.fieldType, false, DTEXT, bound.control);
        columns.append(bound.column + QStringLiteral(" <<") + bound.column + QStringLiteral(">>"));
    }
    if (!binder.SetSelect(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                          + m_form.quotedTable() + u' '))
        return false;
    binder.SetSelectWhere(where, {QuoteForSql(tin), state.persId ? QVariant(*state.persId) : QVariant(),
                                  QuoteForSql(clientId), state.payerKey ? QVariant(*state.payerKey) : QVariant()});
    // The calls stop at the first failure, so LoadToForm is not reached without a record. The
    // binder is kept even when the answer is false.
    return binder.ExecuteSelect() && binder.NumRecs() > 0 && binder.LoadToForm();
}

void ReturnBinding::release()
{
    m_binder.reset();
}
