#include "TaxFormItems.h"

#include <utility>

#include "FormTypes.h"

namespace {

TaxFormItem fromFormType(const QString& key, TaxFormProcedure procedure)
{
    const FormType* type = FormTypes::byKey(key);
    Q_ASSERT(type);
    TaxFormItem item;
    item.Control = QStringLiteral("mnu") + key;
    item.Caption = type->Caption;
    item.FormKey = key;
    item.Screen = type->EntryScreen;
    item.Procedure = procedure;
    if (procedure == TaxFormProcedure::Entry)
        item.ClearMember = {ScreenMemberRole::FullClear, QStringLiteral("Clear") + key};
    return item;
}

TaxFormItem entry(const char* key)
{
    return fromFormType(QString::fromLatin1(key), TaxFormProcedure::Entry);
}

TaxFormItem employeeEntry(const char* key, EntryVariant variant)
{
    TaxFormItem item = entry(key);
    item.Entry = variant;
    item.NavigatorHeight = false;
    return item;
}

TaxFormItem transmittal(const char* key, TransmittalVariant variant, const char* payerBox, const char* carryFrom,
                        QList<CarryOverCall> calls)
{
    TaxFormItem item = fromFormType(QString::fromLatin1(key), TaxFormProcedure::Transmittal);
    item.Transmittal = variant;
    item.PayerBox = QString::fromLatin1(payerBox);
    item.CarryFromKey = QString::fromLatin1(carryFrom);
    item.CarryOverCalls = std::move(calls);
    return item;
}

QList<TaxFormItem> buildItems()
{
    QList<TaxFormItem> items;
    for (const char* key : {"1098", "1098E", "1098T", "1099A", "1099B", "1099C", "1099CAP", "1099DIV", "1099G",
                            "1099INT", "1099LTC", "1099MISC", "1099OID", "1099PATR", "1099Q", "1099R", "1099S",
                            "1099MSA"})
        items.append(entry(key));
    for (TaxFormItem& item : items) {
        if (item.FormKey == QLatin1String("1099LTC"))
            item.Control = QStringLiteral("MNU1099LTC");
        if (item.FormKey == QLatin1String("1099MISC"))
            item.WaitAfterClearMs = 300;
    }
    items.append(employeeEntry("W2G", EntryVariant::W2G));
    for (const char* key : {"3921", "3922", "5498", "5498ESA", "5498MSA"})
        items.append(entry(key));
    items.append(employeeEntry("W2", EntryVariant::W2));
    items.append(employeeEntry("W2C", EntryVariant::W2C));
    for (const char* key : {"1095B", "1095C"}) {
        TaxFormItem item = entry(key);
        // The whole form is cleared, not only its recipient's part.
        item.ClearMember = {ScreenMemberRole::FullClear, QStringLiteral("Clear") + item.FormKey + QStringLiteral("form")};
        item.UnloadsTutorial = true;
        items.append(item);
    }
    items.append(transmittal("1094B", TransmittalVariant::Health1094, "txtFilerName", "1095B",
                             {CarryOverCall::Load1094B, CarryOverCall::SearchEmployee1094B}));
    items.append(transmittal("1094C", TransmittalVariant::Health1094, "txt_ALE_Name", "1095C",
                             {CarryOverCall::Load1094C, CarryOverCall::SearchEmployee1094C}));
    items.append(transmittal("1096", TransmittalVariant::Form1096, "txtPayer", "",
                             {CarryOverCall::BuildTemp1096, CarryOverCall::Create1096Totals,
                              CarryOverCall::List1096Payees}));
    items.append(transmittal("W3", TransmittalVariant::W3, "txtE", "W2",
                             {CarryOverCall::CreateW3All, CarryOverCall::SearchEmployeeW3, CarryOverCall::StateListW3,
                              CarryOverCall::StateDupeRemove, CarryOverCall::DisplayStateInfoAll}));
    items.append(transmittal("W3C", TransmittalVariant::W3C, "", "W2C", {}));
    return items;
}

} // namespace

const QList<TaxFormItem>& TaxFormItems()
{
    static const QList<TaxFormItem> items = buildItems();
    return items;
}

const TaxFormItem* TaxFormItemByControl(const QString& control)
{
    for (const TaxFormItem& item : TaxFormItems()) {
        if (item.Control == control)
            return &item;
    }
    return nullptr;
}

bool SummarisedBy1096(const QString& formKey)
{
    const FormType* type = FormTypes::byKey(formKey);
    return type && !type->Summary && type->SummaryKey == QLatin1String("1096");
}

QString NoPayerText()
{
    return QStringLiteral("You must create at least one payer before you can create a tax form.");
}

QString SelectPayerText()
{
    return QStringLiteral("Select Payer");
}
