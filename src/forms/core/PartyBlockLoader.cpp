/*
 * Fills an entry screen's payer and recipient boxes from one row of TempInfo, then reshapes the
 * loaded text for display. A load picks the payer's TIN column, binds the boxes the form has, runs
 * the select built from those bindings, copies a found row into the boxes and then works on the
 * box texts themselves. The later steps therefore read the screen, not the query result: city
 * lines, joined streets, the TIN kind and the account look-up depend on the binder having filled
 * its boxes first. The finishing helpers share that state through the screen, and a false from a
 * city line helper stops the combined load.
 */
#include "PartyBlockLoader.h"

#include <QCheckBox>
#include <QStringList>

#include "BindingCodes.h"
#include "BoxKind.h"
#include "CForm.h"
#include "DbError.h"
#include "EntryScreenWidget.h"
#include "PartyBlocks.h"
#include "PartyLookups.h"
#include "TextHelpers.h"

namespace {

// Ties a form's role to a TempInfo column. The role is a pointer to a ReturnForm member, so one
// table serves every form: the box name is looked up in the form at load time, and may be empty
// there.
struct PartyField {
    QString ReturnForm::*role;
    const char* column;
    int type;
};

// The payer's boxes, in the order the hand-over loads bind them after the TIN.
const PartyField kPayerFields[] = {
    {&ReturnForm::PayerNameBox, "Name", FSTR},
    {&ReturnForm::PayerName2Box, "E_Name2", FSTR},
    {&ReturnForm::PayerAddress1Box, "Address1", FSTR},
    {&ReturnForm::PayerAddress2Box, "Address2", FSTR},
    {&ReturnForm::PayerCityBox, "City", FSTR},
    {&ReturnForm::PayerStateBox, "State", FSTR},
    {&ReturnForm::PayerZipBox, "Zip", FSTR},
    {&ReturnForm::PayerPhoneBox, "Phone", FSTR},
};

// Payer and recipient fields are read in one select from the same row, so the recipient's columns
// carry names that differ from the payer's, such as EE_City beside City. RecipientKeyBox is bound
// as a number; the account look-up later reads its key from that box.
const PartyField kRecipientFields[] = {
    {&ReturnForm::TinBox, "SSN", FSTR},
    {&ReturnForm::LastNameBox, "LName", FSTR},
    {&ReturnForm::FirstNameBox, "FName", FSTR},
    {&ReturnForm::MiddleBox, "MName", FSTR},
    {&ReturnForm::SuffixBox, "Suffix", FSTR},
    {&ReturnForm::Name2Box, "EE_Name2", FSTR},
    {&ReturnForm::AddressBox, "EE_Address1", FSTR},
    {&ReturnForm::Address2Box, "EE_Address2", FSTR},
    {&ReturnForm::CityBox, "EE_City", FSTR},
    {&ReturnForm::StateBox, "EE_State", FSTR},
    {&ReturnForm::ZipBox, "EE_Zip", FSTR},
    {&ReturnForm::RecipientKeyBox, "PersID", FLONG},
};

// The hand-over select of a load: each field is bound to the box of its role and read
// from its column; a role the form lacks (no box) is neither bound nor read.
class HandOverSelect {
public:
    // Keeps references only, so the binder and the screen must outlive this object. Both loads use
    // it as a local beside a binder held by the loader.
    HandOverSelect(CForm& binder, const EntryScreenWidget& screen)
        : m_binder(binder)
        , m_screen(screen)
    {
    }

    // `source` is the column read into the field; empty: the field's own column.
    void add(const QString& roleBox, const QString& field, int type, const QString& source = QString())
    {
        QObject* control = roleBox.isEmpty() ? nullptr : m_screen.control(roleBox);
        if (!control)
            return;
        // The binding and the select piece are added together, after the same check, so the two
        // stay in step. A field Name gives "Name <<Name>>"; the TIN gives its chosen source column
        // followed by "<<Comp_ID>>", so the field name stays fixed whichever column is read.
        m_binder.AddField(field, type, false, DTEXT, control);
        m_pieces.append((source.isEmpty() ? field : source) + QStringLiteral(" <<") + field + QStringLiteral(">>"));
    }

    void add(const PartyField* begin, const PartyField* end)
    {
        for (const PartyField* field = begin; field != end; ++field)
            add(m_screen.form().*(field->role), QString::fromLatin1(field->column), field->type);
    }

    bool isEmpty() const { return m_pieces.isEmpty(); }
    QString text() const
    {
        return QStringLiteral("SELECT ") + m_pieces.join(QStringLiteral(", ")) + QStringLiteral(" FROM TempInfo ");
    }

private:
    CForm& m_binder;
    const EntryScreenWidget& m_screen;
    QStringList m_pieces;
};

} // namespace

PartyBlockLoader::PartyBlockLoader(EntryScreenWidget& screen)
    : m_screen(screen)
{
}

// Defined here because the header only forward declares CForm, and unique_ptr needs the complete
// type to delete it.
PartyBlockLoader::~PartyBlockLoader() = default;

void PartyBlockLoader::release()
{
    m_partyBinding.reset();
}

// Only reports; it neither clears boxes nor stops anything, so a caller must return after it.
void PartyBlockLoader::loadFailed()
{
    m_screen.prompter().msgBox(QStringLiteral("The payer and recipient details could not be read, so the ")
                                   + m_screen.form().Caption + QStringLiteral(" screen may not show them all."),
                               int(MsgIcon::Exclamation), m_screen.form().Caption);
}

std::optional<QString> PartyBlockLoader::payerTinColumn()
{
    // A form that takes only an EIN needs no look-up, so this branch cannot fail. Otherwise an
    // empty result means that the column could not be determined, and both loads report it.
    if (m_screen.form().PayerTinEinOnly)
        return QStringLiteral("Comp_ID");
    return HandOverPayerTinColumn(m_screen.db(), m_screen.navigatorState().payerKey);
}

void PartyBlockLoader::showNames()
{
    const ReturnForm& form = m_screen.form();
    for (const QString* role : {&form.PayerNameBox, &form.PayerName2Box, &form.PayerAddress1Box, &form.PayerAddress2Box,
                                &form.PayerCityLineBox, &form.FirstNameBox, &form.LastNameBox, &form.Name2Box,
                                &form.AddressBox, &form.Address2Box, &form.CityLineBox}) {
        // A role may be unnamed or have no control on this screen, so both are checked before the
        // box is rewritten.
        if (!role->isEmpty() && m_screen.control(*role))
            m_screen.setBoxText(*role, UnquoteFromSql(m_screen.boxText(*role)));
    }
    for (const QString& box : form.UnquotedBoxes + form.ScreenUnquotedBoxes)
        m_screen.setBoxText(box, UnquoteFromSql(m_screen.boxText(box)));
}

void PartyBlockLoader::loadPayer()
{
    const ReturnForm& form = m_screen.form();
    try {
        const std::optional<QString> tinColumn = payerTinColumn();
        if (!tinColumn) {
            loadFailed();
            return;
        }
        m_payerBinding = std::make_unique<CForm>(m_screen.db(), m_screen.prompter());
        CForm& binder = *m_payerBinding;
        HandOverSelect select(binder, m_screen);
        select.add(form.PayerTinBox, QStringLiteral("Comp_ID"), FSTR, *tinColumn);
        select.add(std::begin(kPayerFields), std::end(kPayerFields));
        select.add(form.PayerKeyBox, QStringLiteral("CompanyID"), FLONG);
        // With no box bound there is nothing to select, and the load ends without a message.
        if (select.isEmpty())
            return;
        if (!binder.SetSelect(select.text())) {
            loadFailed();
            return;
        }
        const std::optional<qint64> key = m_screen.navigatorState().payerKey;
        binder.SetSelectWhere(QStringLiteral("COMPANYID = ?"), {key ? QVariant(*key) : QVariant()});
        if (!binder.ExecuteSelect()) {
            loadFailed();
            return;
        }
        // Without a row the boxes keep their texts, and the steps below work on what is already
        // there.
        if (binder.NumRecs() > 0)
            binder.LoadToForm();
        showNames();
        // The result is not needed, as nothing follows; a failed look-up has been reported inside
        // the call.
        showPayerCityLine(false);
    } catch (const DbError&) {
        // Exceptions end in the same message as the calls above that return failure.
        loadFailed();
    }
}

void PartyBlockLoader::loadPayerAndRecipient(const QString& currentTin)
{
    const ReturnForm& form = m_screen.form();
    const std::optional<QString> tinColumn = payerTinColumn();
    if (!tinColumn) {
        loadFailed();
        return;
    }
    m_partyBinding = std::make_unique<CForm>(m_screen.db(), m_screen.prompter());
    CForm& binder = *m_partyBinding;
    HandOverSelect select(binder, m_screen);
    select.add(form.PayerTinBox, QStringLiteral("Comp_ID"), FSTR, *tinColumn);
    select.add(std::begin(kPayerFields), std::end(kPayerFields));
    select.add(std::begin(kRecipientFields), std::end(kRecipientFields));
    select.add(form.PayerKeyBox, QStringLiteral("CompanyID"), FLONG);
    select.add(form.AccountBox, QStringLiteral("CONTROLID"), FSTR);
    if (select.isEmpty())
        return;
    if (!binder.SetSelect(select.text())) {
        loadFailed();
        return;
    }
    const std::optional<qint64> persId = m_screen.navigatorState().persId;
    binder.SetSelectWhere(QStringLiteral("SSN = ? AND PERSID = ?"),
                          {QuoteForSql(currentTin), persId ? QVariant(*persId) : QVariant()});
    if (!binder.ExecuteSelect()) {
        loadFailed();
        return;
    }
    if (binder.NumRecs() > 0)
        binder.LoadToForm();

    // The hand-over ends where a city line cannot be built: without a payer (no hand-over
    // row after a clear) the screen stays as it was; a failed look-up has been reported.
    if (!showPayerCityLine(true) || !showRecipientCityLine(currentTin))
        return;
    if (!form.Address2Box.isEmpty() && form.Boxes->boundBox(form.Address2Box)) {
        // The second street line has a box of its own: each line is kept, trimmed.
        m_screen.setBoxText(form.AddressBox, m_screen.boxText(form.AddressBox).trimmed());
        m_screen.setBoxText(form.Address2Box, m_screen.boxText(form.Address2Box).trimmed());
    } else if (!form.Address2Box.isEmpty()) {
        m_screen.setBoxText(form.AddressBox,
                            JoinStreetLines(m_screen.boxText(form.AddressBox), m_screen.boxText(form.Address2Box)));
        // Emptied because its text now stands in the first street box; left in place, it would
        // appear twice.
        m_screen.setBoxText(form.Address2Box, QString());
    }
    m_screen.setBoxText(form.CityLineBox, m_screen.boxText(form.CityLineBox).trimmed());
    showNames();

    const QString tin = m_screen.boxText(form.TinBox);
    // A dash at index 2 marks an EIN: "12-3456789" has one there, while "123-45-6789" has the
    // digit 3. The size test guards at(2), so an empty or very short TIN counts as an SSN.
    const bool einForm = tin.size() > 2 && tin.at(2) == QLatin1Char('-');
    m_screen.chkSSN->setChecked(!einForm);
    // With an EIN, a name held only in the last name box moves to the second name box. It moves
    // only if the first and second name boxes are empty, so no text is overwritten.
    if (einForm && !form.Name2Box.isEmpty() && m_screen.boxText(form.Name2Box).isEmpty()
        && m_screen.boxText(form.FirstNameBox).isEmpty() && !m_screen.boxText(form.LastNameBox).isEmpty()) {
        m_screen.setBoxText(form.Name2Box, m_screen.boxText(form.LastNameBox));
        m_screen.setBoxText(form.LastNameBox, QString());
    }

    if (form.AccountBox.isEmpty())
        return;
    // The number handed over stands in the box as the box keeps it once left, so that
    // leaving the box changes nothing the program put there.
    const auto handedOver = [&form](const QString& number) {
        return form.AccountLeaveDropsApostrophes ? AccountLeft(number) : number;
    };
    // An account number that came with the row wins; the look-up below runs only when the box is
    // empty.
    if (!m_screen.boxText(form.AccountBox).isEmpty()) {
        m_screen.setBoxText(form.AccountBox, handedOver(m_screen.boxText(form.AccountBox)));
        m_screen.SetBChange(false);
        return;
    }
    const std::optional<qint64> persKey = KeyNumber(m_screen.boxText(form.RecipientKeyBox));
    const std::optional<qint64> payerKey = KeyNumber(m_screen.boxText(form.PayerKeyBox));
    // The outer optional is empty when the look-up failed, the inner one when it found no
    // recipient row. The two must be tested in this order.
    const std::optional<std::optional<QString>> account =
        RecipientAccountNumber(m_screen.db(), persKey.value_or(0), payerKey.value_or(0),
                               m_screen.boxText(form.PayerTinBox));
    if (!account) {
        loadFailed();
        return;
    }
    // No recipient row: the box stays empty and the unsaved mark as it was.
    if (!*account)
        return;
    m_screen.setBoxText(form.AccountBox, handedOver(**account));
    m_screen.SetBChange(false);
}

bool PartyBlockLoader::showPayerCityLine(bool afterRecipientLoad)
{
    const ReturnForm& form = m_screen.form();
    // A form without this box has nothing to build, which counts as success so that the combined
    // load goes on.
    if (form.PayerCityLineBox.isEmpty())
        return true;
    const std::optional<qint64> key = KeyNumber(m_screen.boxText(form.PayerKeyBox));
    // Ends the load silently: a missing payer key is not treated as an error.
    if (!key)
        return false;
    const std::optional<ForeignAddress> foreign = PayerForeignAddress(m_screen.db(), *key);
    if (!foreign) {
        loadFailed();
        return false;
    }
    const QString city = m_screen.boxText(form.PayerCityBox);
    const QString state = m_screen.boxText(form.PayerStateBox);
    QString zip = m_screen.boxText(form.PayerZipBox);
    // A ZIP without its extension can end in a bare dash: "12345-" becomes "12345", in the box as
    // well as in the line.
    if (zip.endsWith(QLatin1Char('-'))) {
        zip.chop(1);
        m_screen.setBoxText(form.PayerZipBox, zip);
    }
    const QString line = afterRecipientLoad ? PayerCityLineAfterRecipientLoad(city, state, zip, *foreign)
                                            : PayerCityLine(city, state, zip, *foreign, form.PayerEmptyProvince);
    m_screen.setBoxText(form.PayerCityLineBox, line);
    return true;
}

bool PartyBlockLoader::showRecipientCityLine(const QString& currentTin)
{
    const ReturnForm& form = m_screen.form();
    if (form.CityLineBox.isEmpty())
        return true;
    // A missing payer key becomes 0 here instead of ending the load. That can happen on a form
    // without a payer city line, where the earlier key check is skipped.
    const std::optional<ForeignAddress> foreign = RecipientForeignAddress(
        m_screen.db(), KeyNumber(m_screen.boxText(form.PayerKeyBox)).value_or(0), currentTin);
    if (!foreign) {
        loadFailed();
        return false;
    }
    QString zip = m_screen.boxText(form.ZipBox);
    if (zip.endsWith(QLatin1Char('-'))) {
        zip.chop(1);
        m_screen.setBoxText(form.ZipBox, zip);
    }
    m_screen.setBoxText(form.CityLineBox, RecipientCityLine(m_screen.boxText(form.CityBox),
                                                            m_screen.boxText(form.StateBox), zip, *foreign));
    return true;
}
