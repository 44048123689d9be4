// Every registered return form loads a stored return and saves it back unchanged, also
// when its texts are longer than the boxes take from the keyboard and its amounts are
// negative or as long as the form allows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include <memory>

#include "AmountBox.h"
#include "Boxes1099B.h"
#include "EntryScreenFixture.h"
#include "EntryScreens.h"
#include "ReturnStatements.h"

namespace {

const QString kTin = QStringLiteral("212-34-5678");
const QString kPayerTin = QStringLiteral("12-3456789");

// A text of `length` characters made of letters and digits, no apostrophe and no
// double quote (the stored form of text would be another text).
QString filler(qsizetype length, QChar first)
{
    QString text;
    for (qsizetype i = 0; i < length; ++i)
        text.append(i == 0 ? first : QChar(char16_t(u'A' + i % 26)));
    return text;
}

// What a stored return holds in a box's column for this test: a text longer than the
// box's typing limit (as long as the column allows), an amount that is negative or as
// long as the form allows, a valid date, a mark, a code of its list.
QVariant storedFor(const ReturnForm& form, const Box& box, const QComboBox* list, int amountIndex)
{
    // Five characters past the limit, within the column; the payer's boxes, which take
    // no typing, as long as the payer's longest name of an import (its lines reach every
    // other return of the payer).
    const int limit = box.Group == BoxGroup::Payer ? 40 : form.typedLimit(box);
    const qsizetype longer =
        qMin<qsizetype>(box.ColumnSize > 0 ? box.ColumnSize : limit + 5, limit > 0 ? limit + 5 : 45);
    if (box.Name == form.TinBox)
        return kTin;
    if (box.Name == form.PayerTinBox)
        return kPayerTin;
    // A void return is taken off the file by its save.
    if (box.Name == form.VoidBox)
        return QString();
    if (box.StoresDateOrNull)
        return QDate(2015, 6, 30);
    switch (box.Kind) {
    case BoxKind::Amount:
    case BoxKind::SignedAmount: {
        if (amountIndex % 2 == 0)
            return QStringLiteral("-5.00");
        const QString largest = QString(form.AmountDigits, u'1') + QStringLiteral(".12");
        return box.StoresAsShown ? FormatAmount(largest) : largest;
    }
    case BoxKind::Mark:
    case BoxKind::ExclusiveMark:
        return QStringLiteral("X");
    case BoxKind::Date:
        return QStringLiteral("12/31/2015");
    case BoxKind::MaskedSsn:
        return QStringLiteral("123-45-6789");
    case BoxKind::StateCode:
        return QStringLiteral("CA");
    case BoxKind::CodeList: {
        const QString entry = list && list->count() > 1 ? list->itemText(1) : QString();
        return box.StoreRule ? box.StoreRule(entry) : entry;
    }
    case BoxKind::Year:
        return QStringLiteral("2014").right(box.ColumnSize > 0 ? box.ColumnSize : 4);
    default:
        break;
    }
    if (box.StoresOneTrailingBlank)
        return QString(filler(longer - 1, u'T') + u' ');
    return filler(longer, u'T');
}

// Boxes a screen fills from another box hold what it fills them with: the 1099-B's
// Form 8949 wording follows its check box.
void derivedAsTheScreenShowsThem(const ReturnForm& form, QVariantMap& stored)
{
    if (form.FormKey != u"1099B")
        return;
    const Wording8949 wording = Form8949Wording(stored.value(QStringLiteral("FORM8949_0")).toString());
    stored.insert(QStringLiteral("FORM8949_1"), wording.Line1);
    stored.insert(QStringLiteral("FORM8949_2"), wording.Line2);
    stored.insert(QStringLiteral("FORM8949_3"), wording.Line3);
}

class ReturnRoundTrip : public ReturnDataFile {};

TEST_F(ReturnRoundTrip, EveryFormSavesALoadedReturnUnchanged)
{
    int forms = 0;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
        ASSERT_NE(screen, nullptr);
        const ReturnForm& form = screen->form();
        CountingNavigator navigator;
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = form.FormKey;
        navigator.state.persId = 3;
        navigator.state.clientId = 1;
        screen->AttachNavigator(&navigator);

        QVariantMap stored{{form.PayerKeyColumn, 5}, {form.RecipientKeyColumn, 3}, {form.RecordColumn, "1"}};
        // A box the screen never loads is written empty.
        QStringList writtenEmpty;
        int amounts = 0;
        for (const Box& box : form.Boxes->boxes()) {
            if (!box.Writes.testFlag(BoxWrite::Update))
                continue;
            const auto* list = qobject_cast<const QComboBox*>(screen->control(box.Name));
            stored.insert(box.Column, storedFor(form, box, list, IsAmountKind(box.Kind) ? amounts++ : 0));
            if (box.NeverLoaded)
                writtenEmpty.append(box.Column);
        }
        derivedAsTheScreenShowsThem(form, stored);
        exec(QStringLiteral("DELETE FROM Person"));
        insertRow(QStringLiteral("Person"),
                  {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", kTin}, {"Comp_ID", kPayerTin}});
        exec(QStringLiteral("DELETE FROM ") + form.quotedTable());
        insertRow(form.Table, stored);

        // The navigator hands the W-2C its employee's key in place of the TIN.
        screen->SetTin(form.FormKey == u"W2C" ? QStringLiteral("3") : kTin);
        screen->BindRecord();
        EXPECT_EQ(screen->boxText(form.TinBox), kTin);
        EXPECT_FALSE(screen->bChange());
        const bool saved = screen->Update();
        ASSERT_TRUE(saved) << shown().join(QStringLiteral("; ")).toStdString()
                           << rows(QStringLiteral("SELECT Error FROM SQLErrors")).size() << " statements failed";

        for (auto column = stored.constBegin(); column != stored.constEnd(); ++column) {
            const QVariant now = scalar(QStringLiteral("SELECT ") + column.key() + QStringLiteral(" FROM ")
                                        + form.quotedTable());
            if (writtenEmpty.contains(column.key()))
                EXPECT_EQ(now.toString(), QString()) << column.key().toStdString();
            else if (column.value().typeId() == QMetaType::QDate)
                EXPECT_EQ(now.toDate(), column.value().toDate()) << column.key().toStdString();
            else
                EXPECT_EQ(now.toString(), column.value().toString()) << column.key().toStdString();
        }
        EXPECT_EQ(count(form.Table), 1);
        ++forms;
    }
    EXPECT_GT(forms, 20);
}

} // namespace
