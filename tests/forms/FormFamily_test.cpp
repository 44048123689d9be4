#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSet>
#include <QWidget>

#include <memory>
#include <stdexcept>

#include "AmountBox.h"
#include "Boxes1099MISC.h"
#include "EntryScreenWidget.h"
#include "EntryScreens.h"
#include "FormTypes.h"
#include "PrintForms.h"
#include "ReturnFixture.h"
#include "ReturnForms.h"
#include "SchemaRegistry.h"

namespace {

// The columns of the boxes a form shows names and addresses in: what its print copies
// show with apostrophes.
QStringList nameAndAddressColumns(const ReturnForm& form)
{
    QStringList columns;
    for (const QString* role : {&form.PayerNameBox, &form.PayerName2Box, &form.PayerAddress1Box,
                                &form.PayerAddress2Box, &form.PayerCityLineBox, &form.FirstNameBox,
                                &form.LastNameBox, &form.Name2Box, &form.AddressBox, &form.Address2Box,
                                &form.CityLineBox}) {
        const Box* box = role->isEmpty() ? nullptr : form.Boxes->boundBox(*role);
        if (box)
            columns.append(box->Column.toUpper());
    }
    return columns;
}

QStringList upper(QStringList list)
{
    for (QString& each : list)
        each = each.toUpper();
    return list;
}

// Every form with an entry screen, checked against the form-type table, the schema
// registry and print staging. A new form is covered by its row in the registration table.
TEST(FormFamily, EveryFormAgreesWithItsTableItsTypeAndItsPrintRow)
{
    ASSERT_NO_THROW(ReturnForms::all());
    ASSERT_FALSE(ReturnForms::all().isEmpty());
    for (const ReturnForm* form : ReturnForms::all()) {
        SCOPED_TRACE(form->FormKey.toStdString());
        const FormType* type = FormTypes::byKey(form->FormKey);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(form->Caption, type->Caption);
        EXPECT_EQ(form->Table, type->Table);
        EXPECT_EQ(form->PersonFlagColumn, type->PersonFlagColumn);
        EXPECT_EQ(form->TinColumn.toUpper(), type->TinColumn.toUpper());
        EXPECT_EQ(form->Agency == EfileAgency::None, type->EfileTable.isEmpty());

        const SchemaTable* table = SchemaRegistry::instance().table(form->Table);
        ASSERT_NE(table, nullptr);
        for (const Box& box : form->Boxes->boxes()) {
            SCOPED_TRACE(box.Name.toStdString());
            const FieldDef* column = table->Def.Field(box.Column);
            ASSERT_NE(column, nullptr);
            if (IsAmountKind(box.Kind)) {
                EXPECT_GE(column->Size, kAmountEditLength);   // the largest amount, stored bare
            } else if (column->Size > 0 && !box.StoresDateOrNull) {   // a date column holds no text
                EXPECT_LE(box.MaxLength, column->Size);
            }
        }
        for (const StateLine& line : form->Lines.States) {
            const QStringList columns = QStringList(line.BlankedColumns) << line.TaxColumn;
            for (const QString& column : columns)
                EXPECT_NE(table->Def.Field(column), nullptr) << column.toStdString();
        }

        const PrintForm* print = PrintForms::byKey(form->FormKey);
        ASSERT_NE(print, nullptr);
        QList<StateLineRule> expected;
        for (const StateLine& line : form->Lines.States)
            expected.append({line.BlankedColumns, line.TaxColumn});
        ASSERT_EQ(print->stateLines.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(upper(print->stateLines.at(i).cleared), upper(expected.at(i).cleared));
            EXPECT_EQ(print->stateLines.at(i).taxColumn.toUpper(), expected.at(i).taxColumn.toUpper());
        }
        EXPECT_EQ(upper(print->quotedColumns), nameAndAddressColumns(*form));
    }

    // The screens on the shared entry screen and the forms' table name the same forms; a
    // screen with a frame of its own has no row in the forms' table.
    QSet<QString> screens;
    QSet<QString> ownScreens;
    for (const EntryScreenRow& row : EntryScreenRows())
        (row.OwnBoxes.isEmpty() ? screens : ownScreens).insert(row.FormKey);
    QSet<QString> forms;
    for (const ReturnForm* form : ReturnForms::all())
        forms.insert(form->FormKey);
    EXPECT_EQ(screens, forms);
    EXPECT_FALSE(ownScreens.intersects(forms));
}

// A form whose facts do not fit its box table is refused with the fault named, and a
// value asked of a box the form does not have is a fault, not an empty text.
TEST(FormFamily, AFormThatDoesNotFitItsTableIsRefused)
{
    const struct {
        const char* name;
        std::function<void(ReturnForm&)> spoil;
        const char* fault;
    } cases[] = {
        {"role without box", [](ReturnForm& f) { f.TinBox = QStringLiteral("txtNoSuchBox"); }, "txtNoSuchBox"},
        {"line without box", [](ReturnForm& f) { f.Lines.States[1].NumberBox = QStringLiteral("txtStateID9"); },
         "txtStateID9"},
        {"line without column", [](ReturnForm& f) { f.Lines.States[0].BlankedColumns << QStringLiteral("P_STATE9"); },
         "P_STATE9"},
        {"no such form type", [](ReturnForm& f) { f.FormKey = QStringLiteral("1099XYZ"); }, "1099XYZ"},
        {"a summary form", [](ReturnForm& f) { f.FormKey = QStringLiteral("1096"); }, "1096"},
        {"year mark without its box", [](ReturnForm& f) { f.Finished = FinishedRule::YearMark; }, "year mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReturnForm form = Form1099MISC();
        c.spoil(form);
        try {
            CompleteReturnForm(form);
            ADD_FAILURE() << "accepted";
        } catch (const std::logic_error& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.fault), std::string::npos) << fault.what();
        }
    }

    ReturnValues values(Boxes1099MISC());
    EXPECT_EQ(values.text(QStringLiteral("txtRent")), QString());
    EXPECT_THROW(values.text(QStringLiteral("txtRents")), std::invalid_argument);
    EXPECT_THROW(values.setText(QStringLiteral("txtRents"), QStringLiteral("1")), std::invalid_argument);
}

class FormFamilyScreens : public ReturnDataFile {};

// A widget stands in the layout or in a layout of a widget it holds.
bool inLayout(const QLayout* layout, const QWidget* widget)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (item->layout() && inLayout(item->layout(), widget))
            return true;
        if (item->widget() && inLayout(item->widget()->layout(), widget))
            return true;
    }
    return false;
}

// Each registered screen makes one control per row of its box table, named after the
// row, in the table's order as the tab order; work boxes hidden.
TEST_F(FormFamilyScreens, EachScreenIsMadeFromItsBoxTable)
{
    for (const EntryScreenRow& row : EntryScreenRows()) {
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreen> made(row.Make(db, prompter, nullptr));
        EXPECT_EQ(made->FormKey(), row.FormKey);
        if (!row.OwnBoxes.isEmpty()) {
            // A frame of its own: still one control per box, named after it; work boxes hidden.
            auto* own = dynamic_cast<QWidget*>(made.get());
            ASSERT_NE(own, nullptr);
            for (const BoxTable* table : row.OwnBoxes) {
                for (const Box& box : table->boxes()) {
                    auto* control = own->findChild<QWidget*>(box.Name);
                    ASSERT_NE(control, nullptr) << box.Name.toStdString();
                    EXPECT_EQ(qobject_cast<QComboBox*>(control) != nullptr, box.Kind == BoxKind::CodeList)
                        << box.Name.toStdString();
                }
                for (const Box& box : table->screenBoxes()) {
                    auto* control = own->findChild<QWidget*>(box.Name);
                    ASSERT_NE(control, nullptr) << box.Name.toStdString();
                    EXPECT_TRUE(control->isHidden()) << box.Name.toStdString();
                }
            }
            continue;
        }
        auto* screen = dynamic_cast<EntryScreenWidget*>(made.get());
        ASSERT_NE(screen, nullptr);
        const BoxTable& table = *screen->form().Boxes;
        QWidget* previous = nullptr;
        for (const Box& box : table.boxes()) {
            QWidget* control = screen->control(box.Name);
            ASSERT_NE(control, nullptr) << box.Name.toStdString();
            EXPECT_EQ(control->objectName(), box.Name);
            EXPECT_EQ(qobject_cast<QComboBox*>(control) != nullptr, box.Kind == BoxKind::CodeList);
            // The typing limit never cuts a text the program puts into the box.
            if (auto* line = qobject_cast<QLineEdit*>(control)) {
                const QString longer(screen->form().typedLimit(box) + 30, u'7');
                line->setText(longer);
                EXPECT_EQ(line->text(), longer) << box.Name.toStdString();
                line->clear();
            }
            if (previous) {
                // A list that takes typed text has its own edit line next in the chain.
                QWidget* next = previous->nextInFocusChain();
                if (auto* list = qobject_cast<QComboBox*>(previous); list && list->lineEdit() == next)
                    next = next->nextInFocusChain();
                EXPECT_EQ(next, control) << box.Name.toStdString();
            }
            previous = control;
        }
        for (const Box& box : table.screenBoxes()) {
            QWidget* control = screen->control(box.Name);
            ASSERT_NE(control, nullptr) << box.Name.toStdString();
            EXPECT_TRUE(control->isHidden()) << box.Name.toStdString();
        }
        // The frame's TIN kind box and TIN notice stand in the layout of a screen that
        // shows them, not loose in a corner. The kind box is shown or hidden, enabled or
        // not, and lays the TIN out again on a change, as the form says.
        const ReturnForm& form = screen->form();
        EXPECT_EQ(screen->chkSSN->isHidden(), !form.tinKindShown()) << "chkSSN";
        EXPECT_EQ(screen->chkSSN->isEnabled(), form.tinKindClickable()) << "chkSSN";
        if (form.tinKindShown()) {
            EXPECT_TRUE(inLayout(screen->layout(), screen->chkSSN)) << "chkSSN";
        }
        if (form.tinKindLaysOut()) {
            screen->setBoxText(form.TinBox, QStringLiteral("123456789"));
            screen->chkSSN->setChecked(false);
            EXPECT_EQ(screen->boxText(form.TinBox), QStringLiteral("12-3456789"));
            EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("FID"));
            screen->chkSSN->setChecked(true);
            EXPECT_EQ(screen->boxText(form.TinBox), QStringLiteral("123-45-6789"));
            EXPECT_EQ(screen->chkSSN->text(), QStringLiteral("SSN"));
        }
        if (screen->form().ShowsSsnMessage) {
            EXPECT_TRUE(inLayout(screen->layout(), screen->lblSSNMessage)) << "lblSSNMessage";
        }
    }
}

} // namespace
