// Rules every registered return form states in its row and the shared screen keeps for
// each of them: the update that needs a payer name and a recipient TIN, what each clear
// empties, the list line of a new recipient. A new form is covered by its row.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QSet>

#include <memory>

#include "EfileCollection.h"
#include "EntryScreenFixture.h"
#include "EntryScreenHost.h"
#include "EntryScreens.h"
#include "NavigatorLists.h"
#include "ReturnForms.h"
#include "ReturnRecord.h"

namespace {

const QString kTin = QStringLiteral("212-34-5678");
const QString kPayerTin = QStringLiteral("12-3456789");

class FormRules : public ReturnDataFile {
protected:
    // The registration row of a form; null when none has that key.
    static const EntryScreenRow* rowOf(const char* formKey)
    {
        for (const EntryScreenRow& each : EntryScreenRows()) {
            if (each.FormKey == QLatin1String(formKey))
                return &each;
        }
        return nullptr;
    }

    // The screen of a registered form on the shared entry screen, beside a navigator
    // with payer 5, recipient 3 and return 1 chosen.
    std::unique_ptr<EntryScreenWidget> make(const EntryScreenRow& row)
    {
        std::unique_ptr<EntryScreenWidget> screen(dynamic_cast<EntryScreenWidget*>(row.Make(db, prompter, nullptr)));
        if (!screen)
            return screen;
        navigator.state = NavigatorState();
        navigator.state.payerKey = 5;
        navigator.state.payerText = QStringLiteral("0001   Acme Supply");
        navigator.state.formKey = screen->form().FormKey;
        navigator.state.persId = 3;
        navigator.state.clientId = 1;
        screen->AttachNavigator(&navigator);
        return screen;
    }

    QStringList shownTexts() const
    {
        QStringList texts;
        for (const Message& message : prompter.shown)
            texts << message.text;
        return texts;
    }

    // Payer 5 and a recipient new to it, with a domestic address, put on the screen by
    // code through the form's roles; the TIN kind box is left as the screen holds it.
    static void showNewRecipient(EntryScreenWidget& screen, const QString& tin)
    {
        const ReturnForm& form = screen.form();
        const QList<QPair<QString, QString>> boxes{
            {form.PayerKeyBox, "5"},           {form.PayerTinBox, kPayerTin},
            {form.PayerNameBox, "Acme Supply"}, {form.PayerAddress1Box, "1 Main St"},
            {form.PayerCityLineBox, "Springfield, IL 62704"}, {form.TinBox, tin},
            {form.FirstNameBox, "Pat"},        {form.LastNameBox, "O'Neil"},
            {form.AddressBox, "2 Elm St"},     {form.CityLineBox, "Peoria, IL 61602"},
        };
        for (const auto& [box, text] : boxes) {
            if (!box.isEmpty())
                screen.setBoxText(box, text);
        }
    }

    // Return 1 of recipient 3 at payer 5 stored with its payer name and TIN, the
    // recipient on file, and a 1099-MISC of the same payer and recipient beside it.
    void storeReturn(const ReturnForm& form)
    {
        exec(QStringLiteral("DELETE FROM Person"));
        insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", kTin}, {"Comp_ID", kPayerTin}});
        for (const QString& table : {form.Table, QStringLiteral("1099MISC")})
            exec(QStringLiteral("DELETE FROM [") + table + u']');
        QVariantMap stored{{form.PayerKeyColumn, 5}, {form.RecipientKeyColumn, 3}, {form.RecordColumn, "1"}};
        stored.insert(form.Boxes->boundBox(form.TinBox)->Column, kTin);
        stored.insert(form.Boxes->boundBox(form.PayerNameBox)->Column, QStringLiteral("Acme Supply"));
        if (const Box* payerTin = form.Boxes->boundBox(form.PayerTinBox))
            stored.insert(payerTin->Column, kPayerTin);
        insertRow(form.Table, stored);
        if (form.Table != u"1099MISC")
            addReturn(5, 3, QStringLiteral("1"), kTin, {{"P_NAME", "Acme Supply"}});
    }

    // Every box of the screen holding a text (a code list its first code), and the texts
    // they hold afterwards.
    static QHash<QString, QString> fill(EntryScreenWidget& screen)
    {
        QHash<QString, QString> held;
        for (const QString& name : screen.form().Boxes->names()) {
            if (auto* list = qobject_cast<QComboBox*>(screen.control(name)))
                list->setCurrentIndex(list->count() > 1 ? 1 : -1);
            else
                screen.setBoxText(name, QStringLiteral("X"));
            held.insert(name, screen.boxText(name));
        }
        screen.lblRecordUpdated->show();
        return held;
    }

    static void clear(EntryScreenWidget& screen, ClearDepth depth)
    {
        switch (depth) {
        case ClearDepth::Full: screen.FullClear(); break;
        case ClearDepth::Recipient: screen.RecipientClear(); break;
        case ClearDepth::Return: screen.ReturnClear(); break;
        case ClearDepth::Tax: screen.TaxClear(); break;
        }
    }

    CountingNavigator navigator;
};

const ClearDepth kDepths[] = {ClearDepth::Full, ClearDepth::Recipient, ClearDepth::Return, ClearDepth::Tax};

// A form whose update needs the payer name and the recipient TIN writes nothing with
// either empty: no row of its own, no copy into another form of the payer, no moved TIN;
// and the screen says that the return was not saved.
TEST_F(FormRules, AnUpdateThatNeedsAPayerNameAndATinWritesNothingWithoutThem)
{
    int guarded = 0;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        std::unique_ptr<EntryScreenWidget> screen = make(row);
        ASSERT_NE(screen, nullptr) << row.FormKey.toStdString();
        const ReturnForm& form = screen->form();
        if (form.UpdateRequires.isEmpty())
            continue;
        ++guarded;
        for (const QString& required : form.UpdateRequires) {
            SCOPED_TRACE(QString(form.FormKey + u' ' + required).toStdString());
            storeReturn(form);
            screen->SetTin(form.FormKey == u"W2C" ? QStringLiteral("3") : kTin);
            screen->BindRecord();
            ASSERT_EQ(screen->boxText(form.TinBox), kTin);
            screen->setBoxText(required, QString());
            prompter.shown.clear();
            EXPECT_FALSE(screen->Update());
            ASSERT_EQ(prompter.shown.size(), 1);
            EXPECT_EQ(prompter.shown.first().text,
                      QStringLiteral("The ") + form.Caption + QStringLiteral(" form was not saved."));
            EXPECT_EQ(prompter.shown.first().title, form.Caption);
            EXPECT_EQ(prompter.shown.first().icon, MsgIcon::Critical);
            const QString payerName = form.Boxes->boundBox(form.PayerNameBox)->Column;
            const QString tin = form.Boxes->boundBox(form.TinBox)->Column;
            EXPECT_EQ(rows(QStringLiteral("SELECT ") + payerName + QStringLiteral(", ") + tin
                           + QStringLiteral(" FROM ") + form.quotedTable()),
                      (QList<QVariantList>{{QStringLiteral("Acme Supply"), kTin}}));
            if (form.Table != u"1099MISC") {
                EXPECT_EQ(rows(QStringLiteral("SELECT P_NAME, R_SSN FROM [1099MISC]")),
                          (QList<QVariantList>{{QStringLiteral("Acme Supply"), kTin}}));
            }
            EXPECT_EQ(count(QStringLiteral("SQLErrors")), 0);
        }
    }
    EXPECT_GE(guarded, 15);
}

// Each clear empties the boxes of the groups its depth names, which then show what they
// show when the screen opens, and keeps every other box; the saved notice goes unless the
// form keeps it at that depth.
TEST_F(FormRules, EachClearEmptiesTheGroupsOfItsDepth)
{
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        std::unique_ptr<EntryScreenWidget> screen = make(row);
        ASSERT_NE(screen, nullptr) << row.FormKey.toStdString();
        const ReturnForm& form = screen->form();
        QHash<QString, QString> opened;
        for (const QString& name : form.Boxes->names())
            opened.insert(name, screen->boxText(name));
        for (const ClearDepth depth : kDepths) {
            SCOPED_TRACE(QString(form.FormKey + QStringLiteral(" depth ") + QString::number(int(depth))).toStdString());
            const QHash<QString, QString> held = fill(*screen);
            clear(*screen, depth);
            for (const QString& name : form.Boxes->names()) {
                const bool cleared = form.Boxes->box(name)->clearedBy(depth);
                EXPECT_EQ(screen->boxText(name), cleared ? opened.value(name) : held.value(name)) << name.toStdString();
            }
            EXPECT_EQ(screen->lblRecordUpdated->isHidden(), !form.NoticeKeptBy.contains(depth));
        }
    }
}

// What the clears of single forms keep and empty (the saved notice named as
// lblRecordUpdated), and what a cleared box shows where it is not empty.
TEST_F(FormRules, TheClearsOfEachFormKeepWhatItsScreenKeeps)
{
    enum Outcome { Kept, Emptied };
    const struct {
        const char* form;
        ClearDepth depth;
        const char* box;
        Outcome outcome;
        const char* shows = "";
    } cases[] = {
        // Box 2 and the account number of a 1098-E outlive a correction, a void or another
        // return for the same borrower.
        {"1098E", ClearDepth::Return, "txtFee", Kept},
        {"1098E", ClearDepth::Return, "txtAcct", Kept},
        {"1098E", ClearDepth::Recipient, "txtFee", Emptied},
        // Another return for the same employee starts without the account number and
        // keeps the transaction index; the return clear does the opposite.
        {"3921", ClearDepth::Tax, "txtAcct", Emptied},
        {"3921", ClearDepth::Tax, "txtTransIndex", Kept},
        {"3921", ClearDepth::Tax, "txt_EE_SSN", Kept},
        {"3921", ClearDepth::Tax, "lblIDClient", Kept},
        {"3921", ClearDepth::Tax, "lblRecordUpdated", Emptied},
        {"3921", ClearDepth::Return, "txtAcct", Kept},
        {"3921", ClearDepth::Return, "txtTransIndex", Emptied},
        {"3921", ClearDepth::Full, "lblRecordUpdated", Kept},
        // The record number goes with the employee: the full and employee clears empty
        // it, the clears of the return alone keep it.
        {"3921", ClearDepth::Full, "lblIDClient", Emptied},
        {"3921", ClearDepth::Recipient, "lblIDClient", Emptied},
        {"3921", ClearDepth::Return, "lblIDClient", Kept},
        {"3922", ClearDepth::Full, "lblIDClient", Emptied},
        {"3922", ClearDepth::Recipient, "lblIDClient", Emptied},
        {"3922", ClearDepth::Tax, "lblIDClient", Kept},
        {"3922", ClearDepth::Tax, "txtAcct", Emptied},
        {"3922", ClearDepth::Tax, "txtTransIndex", Kept},
        {"3922", ClearDepth::Full, "lblRecordUpdated", Kept},
        {"3922", ClearDepth::Recipient, "lblRecordUpdated", Emptied},
        {"1099S", ClearDepth::Tax, "txtAcct", Emptied},
        {"1099S", ClearDepth::Tax, "txtTransIndex", Emptied},
        {"1099S", ClearDepth::Tax, "lblRecordUpdated", Kept},
        {"1099S", ClearDepth::Recipient, "lblIDClient", Emptied},
        {"1099S", ClearDepth::Return, "lblIDClient", Kept},
        // The W-2C's Clear2C keeps the year, the form corrected and the void mark, and
        // empties boxes e, f and g; the other clears put the year back to 2015.
        {"W2C", ClearDepth::Return, "txtAYear", Kept},
        {"W2C", ClearDepth::Return, "txtACorrect", Kept},
        {"W2C", ClearDepth::Return, "txtAVoid", Kept},
        {"W2C", ClearDepth::Return, "txtCorrect", Emptied},
        {"W2C", ClearDepth::Return, "txtIncorrect_SSN", Emptied},
        {"W2C", ClearDepth::Return, "txtIncorrectName", Emptied},
        {"W2C", ClearDepth::Return, "txtFirst", Kept},
        {"W2C", ClearDepth::Recipient, "txtAYear", Emptied, "2015"},
        {"W2C", ClearDepth::Recipient, "txtAVoid", Emptied},
        {"W2C", ClearDepth::Recipient, "txtE_Name1", Kept},
        {"W2C", ClearDepth::Full, "txtAYear", Emptied, "2015"},
        // Hidden pieces and keys.
        {"1099B", ClearDepth::Recipient, "txtCity", Kept},
        {"1099B", ClearDepth::Recipient, "txtEE_City", Emptied},
        {"1098T", ClearDepth::Recipient, "txtProvider", Kept},
        {"1098T", ClearDepth::Full, "txtProvider", Emptied},
        {"5498", ClearDepth::Return, "chkRothConv", Emptied},
        {"5498", ClearDepth::Recipient, "txtCity", Emptied},
        {"5498", ClearDepth::Recipient, "txtEE_City", Kept},
        {"W2G", ClearDepth::Full, "txtCity", Kept},
        {"W2G", ClearDepth::Full, "txtEE_Zip", Kept},
        {"W2G", ClearDepth::Recipient, "txtWinnerAddress2", Emptied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ' ' + c.box + " depth " + std::to_string(int(c.depth)));
        const EntryScreenRow* row = rowOf(c.form);
        ASSERT_NE(row, nullptr);
        std::unique_ptr<EntryScreenWidget> screen = make(*row);
        const QString box = QString::fromLatin1(c.box);
        const QHash<QString, QString> held = fill(*screen);
        clear(*screen, c.depth);
        if (box == u"lblRecordUpdated") {
            EXPECT_EQ(screen->lblRecordUpdated->isHidden(), c.outcome == Emptied);
            continue;
        }
        ASSERT_TRUE(held.contains(box));
        EXPECT_EQ(screen->boxText(box), c.outcome == Kept ? held.value(box) : QString::fromLatin1(c.shows));
    }
}

// Every form lists a new recipient by its rule: an SSN as the TIN, three blanks and
// "last, first middle" under every rule; an EIN with four blanks and its business name
// (the person's name without one), with four blanks and the person's name, or as an SSN
// is listed; a TIN of neither length as nothing, or with three blanks and the names.
// The stored form of the names is listed.
TEST_F(FormRules, ANewRecipientIsListedByItsFormsRule)
{
    const QHash<QString, NameListLayout> layouts{
        {"1099G", NameListLayout::ThreeBlanks},   {"1098E", NameListLayout::ThreeBlanks},
        {"1098T", NameListLayout::ThreeBlanks},   {"5498ESA", NameListLayout::ThreeBlanks},
        {"5498MSA", NameListLayout::ThreeBlanks}, {"W2", NameListLayout::ThreeBlanks},
        {"1099CAP", NameListLayout::PaddedNames}, {"1099A", NameListLayout::ByTinKind},
        {"1099B", NameListLayout::ByTinKind},     {"1099C", NameListLayout::ByTinKind},
        {"1099DIV", NameListLayout::ByTinKind},   {"1099INT", NameListLayout::ByTinKind},
        {"1099LTC", NameListLayout::ByTinKind},   {"1099MSA", NameListLayout::ByTinKind},
        {"1099OID", NameListLayout::ByTinKind},   {"1099Q", NameListLayout::ByTinKind},
        {"1099R", NameListLayout::ByTinKind},     {"1099S", NameListLayout::ByTinKind},
        {"5498", NameListLayout::ByTinKind},      {"3921", NameListLayout::ByTinKind},
        {"3922", NameListLayout::ByTinKind}};
    qint64 persId = 10;
    for (const ReturnForm* form : ReturnForms::all()) {
        SCOPED_TRACE(form->FormKey.toStdString());
        if (layouts.contains(form->FormKey)) {
            EXPECT_EQ(form->NameList, layouts.value(form->FormKey));
        }
        const auto listed = [&](const QString& tin) {
            ReturnValues values(*form->Boxes);
            values.CompanyId = QStringLiteral("5");
            values.PersId = QString::number(++persId);
            const QList<QPair<QString, QString>> boxes{{form->TinBox, tin},        {form->PayerTinBox, kPayerTin},
                                                       {form->LastNameBox, "O'Neil"}, {form->FirstNameBox, "Ann"},
                                                       {form->MiddleBox, "B"},     {form->Name2Box, "Acme Care"}};
            for (const auto& [box, text] : boxes) {
                if (!box.isEmpty())
                    values.setText(box, text);
            }
            EXPECT_TRUE(InsertRecipient(db, *form, values));
            return scalar(QStringLiteral("SELECT NameList FROM Person WHERE PersID = ?"), {persId}).toString();
        };
        const QString person = QStringLiteral("O\"Neil, Ann B");
        EXPECT_EQ(listed(kTin), QStringLiteral("212-34-5678   ") + person);
        const QString ein = QStringLiteral("12-3456789");
        const QString shortTin = QStringLiteral("123-45");
        switch (form->NameList) {
        case NameListLayout::ThreeBlanks:
            EXPECT_EQ(listed(ein), ein + QStringLiteral("   ") + person);
            break;
        case NameListLayout::PaddedNames:
            EXPECT_EQ(listed(ein), ein + QStringLiteral("    ") + person);
            break;
        case NameListLayout::ByTinKind:
            EXPECT_EQ(listed(ein), ein + QStringLiteral("    ") + (form->Name2Box.isEmpty() ? person : "Acme Care"));
            EXPECT_EQ(listed(shortTin), QString());
            EXPECT_EQ(listed(QString()), QString());
            continue;
        }
        EXPECT_EQ(listed(shortTin), shortTin + QStringLiteral("   ") + person);
        EXPECT_EQ(listed(QString()), person);
    }
}

// The texts single screens show where their forms word them otherwise than the rest of
// the family: a named control's text, or a caption somewhere on the screen.
TEST_F(FormRules, EachScreenShowsItsFormsOwnWords)
{
    const struct {
        const char* form;
        const char* control;   // empty: any label of the screen
        const char* text;
    } cases[] = {
        {"1099B", "", "RECIPIENT'S ID number"},
        {"1099B", "", "Street address (including apt. no.)"},
        {"1099A", "", "Account number  (see instructions)"},
        {"1099C", "", "Account number (see instructions)"},
        {"5498", "", "PARTICIPIANT'S social security number"},
        {"5498", "", "PARTICIPIANT'S name"},
        {"1098E", "lblTaxCount", "This student has 2 forms."},
        {"1099C", "lblTaxCount", "This debtor has 2 forms."},
        {"1098", "lblTaxCount", "This payee has 2 forms."},
        {"1099A", "lblTaxCount", "This payee has 2 forms."},
        {"W2G", "lblTaxCount", "This winner has 2 forms."},
        {"W2", "lblTaxCount", "This employee has 2 forms."},
        {"W2C", "lblTaxCount", "This employee has 2 forms."},
        {"1099S", "lblTaxCount", "         "},
        {"5498", "lblTaxCount", "         "},
        {"1099MISC", "lblTaxCount", "This recipient has 2 forms."},
        {"3922", "cmdCompPrint", "&Print"},
        {"W2G", "cmdCompPrint", "&Print"},
        {"3921", "cmdCompPrint", "P&rint"},
        {"W2G", "lblSSNMessage", "This SSN will not be printed."},
        {"1099MISC", "lblSSNMessage", "This SSN (FID) will not be printed."},
        {"3922", "", "CORPORATION'S Fed. I.D. "},
        {"3922", "", "EMPLOYEE'S identification no. "},
        {"3922", "", "Account number  (see instructions)"},
        {"3922", "", "This is important tax information and is being furnished to the Internal Revenue Service. "},
        {"3921", "", "OMB No. 1545--2129"},
        {"3921", "", "Department of Treasury -- IRS"},
        {"3921", "", "(Rev. August 2013 )"},
        {"3921", "", "Exercise of an Incentive Stock Option Under Section 422(b) "},
        {"3921", "", "This is important tax information and is being furnished to the Internal Revenue Service. "},
        {"5498", "", "IRA contributions (other than amount in boxes 2-4, 8-10, 13a, and 14a)"},
        {"5498", "", "Postponed contributions"},
        {"5498", "", "FMV of certain specified assets "},
        {"5498", "",
         "TRUSTEE\u2019S or ISSUER'S name, street address, city or town, state or province, country, and ZIP or "
         "foreign postal code "},
        {"5498", "", "TRUSTEE'S or ISSUER'S federal identification no. "},
        {"5498", "", "Check if RMD for 2016 "},
        {"5498", "", "Code(s)"},
        {"5498", "", "IRA Contribution Information "},
        {"5498", "",
         "This is important tax information and is being furnished to the Internal Revenue Service. If you are "
         "required to file a return, a negligence penalty or other sanction may be imposed on you if this income is "
         "taxable and the IRS determines that it has not been reported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ' ' + c.text);
        const EntryScreenRow* row = rowOf(c.form);
        ASSERT_NE(row, nullptr);
        std::unique_ptr<EntryScreenWidget> screen = make(*row);
        const QString text = QString::fromUtf8(c.text);
        if (*c.control) {
            QWidget* control = screen->findChild<QWidget*>(QString::fromLatin1(c.control));
            ASSERT_NE(control, nullptr);
            if (auto* label = qobject_cast<QLabel*>(control)) {
                EXPECT_EQ(label->text(), text);
            } else {
                EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), text);
            }
            continue;
        }
        bool found = false;
        for (const QLabel* label : screen->findChildren<QLabel*>())
            found = found || label->text() == text;
        EXPECT_TRUE(found);
    }
    // The 3921 and 3922 faces carry their revision date and no tax year.
    for (const char* form : {"3921", "3922", "1099MISC"}) {
        SCOPED_TRACE(form);
        std::unique_ptr<EntryScreenWidget> screen = make(*rowOf(form));
        EXPECT_EQ(screen->lblFormYear->isHidden(), QLatin1String(form) != "1099MISC");
    }
}

// The FATCA and second-TIN marks show their X bold where the form's face prints them
// so, and in the regular weight where it does not.
TEST_F(FormRules, TheMarksOfSomeFormsAreBold)
{
    const struct {
        const char* form;
        const char* box;
        bool bold;
    } cases[] = {
        {"1099DIV", "txtFATCA", true}, {"1099DIV", "txtTIN", true},   {"1099INT", "txtFATCA", true},
        {"1099INT", "txtTIN", true},   {"1099PATR", "txtTIN", true},  {"1099B", "txtTIN2", true},
        {"1099B", "txtBox3", true},    {"1099B", "txtBox1B", true},   {"1099MISC", "txtFATCA", false},
        {"1099MISC", "txtTIN", false}, {"1099OID", "txtFATCA", false}, {"1099MISC", "txtCorrected", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ' ' + c.box);
        std::unique_ptr<EntryScreenWidget> screen = make(*rowOf(c.form));
        QWidget* box = screen->control(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->font().bold(), c.bold);
        EXPECT_EQ(qobject_cast<QLineEdit*>(box)->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
}

// The W-2's transaction list names its entries "Trans:" and the record number; the
// W-2C and the 1098-T write nothing on the main window's status panel, the other screens
// their form.
TEST_F(FormRules, TransactionListsFollowTheirFormsAndTheW2cLeavesTheStatusPanel)
{
    struct StatusHost : EntryScreenHost {
        void setMainStatus(const QString& text) override { status << text; }
        QStringList status;
    };
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        std::unique_ptr<EntryScreenWidget> screen = make(row);
        StatusHost host;
        screen->setHost(&host);
        screen->Form_Load();
        screen->Form_Activate();
        EXPECT_EQ(host.status.isEmpty(), row.FormKey == u"W2C" || row.FormKey == u"1098T") << row.FormKey.toStdString();
        screen->setHost(nullptr);
    }
    const ReturnForm* w2 = ReturnForms::byKey(QStringLiteral("W2"));
    ASSERT_NE(w2, nullptr);
    insertRow(QStringLiteral("W2"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "2"}, {"EE_SSN", kTin},
                                     {"WAGES", "10.00"}});
    EXPECT_EQ(TransactionLines(db, *w2, kTin, QStringLiteral("3"), 5), QStringList{"Trans:  2"});
    // The 3922 lists the returns that have a Box 1 date.
    const ReturnForm* f3922 = ReturnForms::byKey(QStringLiteral("3922"));
    ASSERT_NE(f3922, nullptr);
    insertRow(QStringLiteral("3922"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"R_SSN", kTin}});
    insertRow(QStringLiteral("3922"), {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "2"}, {"R_SSN", kTin},
                                       {"BOX1", "01/02/2015"}});
    EXPECT_EQ(TransactionLines(db, *f3922, kTin, QStringLiteral("3"), 5), QStringList{"Transaction:  2"});
}

// A failed statement is logged under its form's own description: the purge of returns
// without a recipient key after a first-return insert (every registered form names its
// own), and the new recipient's insert.
TEST_F(FormRules, FailedStatementsAreLoggedUnderTheirFormsDescriptions)
{
    const QHash<QString, QString> purges = {
        {"1099MISC", "Clear 1099MISC"}, {"1099B", "Clear 1099"},     {"1099R", "Clear 1099"},
        {"1099OID", "Clear 1099OID"},   {"1099Q", "Clear 1098"},     {"1099DIV", "Clear 1099"},
        {"1099INT", "Clear 1099"},      {"1099A", "Clear 1098"},     {"1099C", "Clear 1099"},
        {"1099CAP", "Clear 1098"},      {"1099G", "Clear 1098"},     {"1099LTC", "Clear 1098"},
        {"1099MSA", "Clear 1098"},      {"W2", "Clear W2"},          {"5498ESA", "Clear 5498ESA"},
        {"5498MSA", "Clear 1098"},      {"1099PATR", "Clear 1098"},  {"1099S", "Clear 1099S"},
        {"1098", "Clear 1098"},         {"3921", "Clear 1098"},      {"3922", "Clear 3922"},
        {"1098E", "Clear 1099"},        {"1098T", "Clear 1098T"},    {"5498", "Clear 5498"},
        {"W2G", "Clear 1098"},
        // The W-2C screen inserts its first return with its own statement.
        {"W2C", ""},
    };
    const QHash<QString, QString> inserts = {
        {"1099C", "Person.InsertEmp1099C"},       {"1098E", "Person.InsertEmp1098E"},
        {"1099CAP", "Person.InsertEmp1099CAP"},   {"1099G", "Person.InsertEmp1099G"},
        {"1099LTC", "Person.InsertEmp1099LTC"},   {"1099MSA", "Person.InsertEmp1099MSA"},
        {"1099PATR", "Person.InsertEmp1099PATR"}, {"1099Q", "Person.InsertEmp1099Q"},
        {"1099MISC", "Person.InsertEmp1099MISC"}, {"W2", "Person.InsertEmp"},
        {"W2G", "Person.InsertEmpW2G"},
    };
    for (const ReturnForm* form : ReturnForms::all()) {
        SCOPED_TRACE(form->FormKey.toStdString());
        ASSERT_TRUE(purges.contains(form->FormKey));
        const QString purge = purges.value(form->FormKey);
        EXPECT_EQ(form->PurgeLabel, purge);
        if (purge.isEmpty())
            continue;
        exec(QStringLiteral("DELETE FROM SQLErrors"));
        exec(QStringLiteral("CREATE TRIGGER refused BEFORE DELETE ON ") + form->quotedTable()
             + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        exec(QStringLiteral("CREATE TRIGGER refusedPerson BEFORE INSERT ON Person BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        ReturnValues values(*form->Boxes);
        values.CompanyId = QStringLiteral("5");
        values.PersId = QStringLiteral("0");
        values.setText(form->TinBox, kTin);
        EXPECT_FALSE(InsertFirstReturn(db, *form, values));
        QList<QVariantList> logged{{purge}};
        if (inserts.contains(form->FormKey)) {
            EXPECT_FALSE(InsertRecipient(db, *form, values));
            logged << QVariantList{inserts.value(form->FormKey)};
        }
        EXPECT_EQ(rows(QStringLiteral("SELECT CalledFrom FROM SQLErrors GROUP BY CalledFrom ORDER BY MIN(Entry)")),
                  logged);
        exec(QStringLiteral("DROP TRIGGER refused"));
        exec(QStringLiteral("DROP TRIGGER refusedPerson"));
    }
}

// The middle name, suffix, account number and payer telephone of the forms that keep
// them as typed: the recipient's row and the new return's insert keep the apostrophe; the
// return's own save keeps it too, except on the 1099-LTC and the 1098, whose save stores
// the middle name, suffix and telephone in the stored form of text. The account number,
// whose box takes apostrophes out as it is left, every save, the recipient's row and the
// account-number row store without apostrophes, a double quote as typed. The copies into
// the recipient's other returns (a 1099-MISC) take the form those columns keep there:
// the stored form of text.
TEST_F(FormRules, TheBoxesKeptAsTypedAndWhereTheSaveQuotesThem)
{
    const struct {
        const char* form;
        bool saveQuotes;
    } cases[] = {{"1099G", false}, {"1099PATR", false}, {"1099Q", false},
                 {"1099S", false}, {"1099LTC", true},   {"1098", true}};
    const QString middle = QStringLiteral("D'");
    const QString suffix = QStringLiteral("O'K");
    // An apostrophe the program put into the account box is taken out too.
    const QString account = QStringLiteral("A'1\"");
    const QString accountStored = QStringLiteral("A1\"");
    const QString phone = QStringLiteral("555'0100");
    const auto stored = [](const QString& typed) { return QString(typed).replace(u'\'', u'"'); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const ReturnForm* form = ReturnForms::byKey(QString::fromLatin1(c.form));
        ASSERT_NE(form, nullptr);
        for (const QString& table : {form->Table, QStringLiteral("1099MISC"), QStringLiteral("Person"),
                                     QStringLiteral("ControlID")})
            exec(QStringLiteral("DELETE FROM [") + table + u']');
        ReturnValues values(*form->Boxes);
        values.CompanyId = QStringLiteral("5");
        values.TinIsSsn = true;
        values.setText(form->PayerNameBox, QStringLiteral("Acme Supply"));
        values.setText(form->PayerTinBox, kPayerTin);
        values.setText(form->TinBox, kTin);
        values.setText(form->LastNameBox, QStringLiteral("Lee"));
        values.setText(form->MiddleBox, middle);
        values.setText(form->SuffixBox, suffix);
        values.setText(form->AccountBox, account);
        values.setText(form->PayerPhoneBox, phone);
        if (!form->RemovedWhenEmptyBox.isEmpty())
            values.setText(form->RemovedWhenEmptyBox, QStringLiteral("12/31/2015"));
        ASSERT_TRUE(SaveNewReturn(db, *form, values, ReturnContext(*form, 5), true));
        QStringList columns;
        for (const QString& box : {form->MiddleBox, form->SuffixBox, form->AccountBox, form->PayerPhoneBox})
            columns << form->Boxes->boundBox(box)->Column;
        const QString select =
            QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + form->quotedTable();
        const auto saved = [&](const QString& typed) { return c.saveQuotes ? stored(typed) : typed; };
        EXPECT_EQ(rows(select), (QList<QVariantList>{{saved(middle), saved(suffix), accountStored, saved(phone)}}));
        EXPECT_EQ(rows(QStringLiteral("SELECT MName, Suffix, ControlID FROM PERSON")),
                  (QList<QVariantList>{{middle, suffix, accountStored}}));
        EXPECT_EQ(rows(QStringLiteral("SELECT AccountNumber FROM ControlID")), (QList<QVariantList>{{accountStored}}));

        // The copies into the recipient's other returns.
        addReturn(5, values.PersId.toLongLong(), QStringLiteral("1"), kTin);
        ASSERT_TRUE(UpdateReturn(db, *form, values, ReturnContext(*form, 5)));
        EXPECT_EQ(rows(QStringLiteral("SELECT R_MNAME, R_SUFFIX FROM [1099MISC]")),
                  (QList<QVariantList>{{stored(middle), stored(suffix)}}));
        EXPECT_EQ(rows(select), (QList<QVariantList>{{saved(middle), saved(suffix), accountStored, saved(phone)}}));
    }
}

// A click on CORRECTED with a payer shown brings the show-once correction notice only on
// the screens whose form has it; every screen with the box empties the return and
// marks it.
TEST_F(FormRules, OnlySomeFormsShowTheCorrectionNotice)
{
    const QSet<QString> withNotice{"1099MISC", "1099DIV", "1099INT", "1099S", "1098"};
    struct NoticeHost : EntryScreenHost {
        void showCorrectionNotice(const QString&) override { ++notices; }
        int notices = 0;
    };
    int screens = 0;
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        std::unique_ptr<EntryScreenWidget> screen = make(row);
        const ReturnForm& form = screen->form();
        if (form.CorrectedBox.isEmpty())
            continue;
        SCOPED_TRACE(form.FormKey.toStdString());
        ++screens;
        NoticeHost host;
        screen->setHost(&host);
        screen->setBoxText(form.PayerNameBox, QStringLiteral("Acme Supply"));
        screen->txtCorrected_Click();
        EXPECT_EQ(host.notices, withNotice.contains(form.FormKey) ? 1 : 0);
        EXPECT_EQ(screen->boxText(form.CorrectedBox), QStringLiteral("X"));
        screen->setHost(nullptr);
    }
    EXPECT_GT(screens, 20);
}

// The recipient clear of these forms empties the return's amounts before the TIN (each
// one that held a value marks the screen changed) and the boxes listed here after it, so
// those mark nothing: a recipient with only these filled leaves the screen unchanged.
TEST_F(FormRules, TheRecipientClearEmptiesTheBoxesAfterTheTinWithoutMarking)
{
    const QList<std::pair<QString, QStringList>> cases{
        {"1099DIV", {"txtAcct", "txtFATCA", "txtTIN"}},
        {"1099INT", {"txtAcct", "txtFATCA", "txtTIN"}},
        {"1099R", {"txtAcct", "txtState_1", "txtStateLn_1", "txtState_2", "txtStateLn_2", "txt7", "txtIRA",
                   "txt14_1", "txt14_2"}},
    };
    for (const auto& [formKey, afterTin] : cases) {
        SCOPED_TRACE(formKey.toStdString());
        std::unique_ptr<EntryScreenWidget> screen;
        for (const EntryScreenRow& row : EntryScreenRows()) {
            if (row.FormKey == formKey)
                screen = make(row);
        }
        ASSERT_NE(screen, nullptr);
        screen->setBoxText(screen->form().TinBox, kTin);
        for (const QString& box : afterTin) {
            ASSERT_NE(screen->control(box), nullptr) << box.toStdString();
            screen->setBoxText(box, box == u"txtAcct" ? QStringLiteral("A-77") : QStringLiteral("X"));
        }
        screen->SetBChange(false);
        screen->RecipientClear();
        EXPECT_FALSE(screen->bChange());
        for (const QString& box : afterTin)
            EXPECT_EQ(screen->boxText(box), QString()) << box.toStdString();
        EXPECT_EQ(screen->boxText(screen->form().TinBox), QString());
    }
}

// A recipient added on any return screen is stored in the United States with the state
// and ZIP of the screen's line, and the e-file collection, which files the country code
// as stored, files it as the United States, as it files every other domestic recipient.
TEST_F(FormRules, ANewRecipientIsStoredAndFiledInTheUnitedStates)
{
    exec(QStringLiteral("DELETE FROM Person"));
    QHash<QString, QString> addedOn;   // TIN -> the form whose screen added the recipient
    for (const EntryScreenRow& row : EntryScreenRows()) {
        if (!row.OwnBoxes.isEmpty())
            continue;
        SCOPED_TRACE(row.FormKey.toStdString());
        std::unique_ptr<EntryScreenWidget> screen = make(row);
        ASSERT_NE(screen, nullptr);
        const QString tin = QStringLiteral("212-34-%1").arg(5601 + addedOn.size());
        showNewRecipient(*screen, tin);
        screen->chkSSN->setChecked(true);
        ASSERT_TRUE(screen->SaveNew()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT CountryCode, CountryName, City, State, Zip, CHKSSN FROM Person "
                                      "WHERE COMPANYID = 5 AND SSN = ?"),
                       {tin}),
                  (QList<QVariantList>{{"US", "UNITED STATES", "Peoria", "IL", "61602", -1}}));
        addedOn.insert(tin, row.FormKey);
    }
    ASSERT_GT(addedOn.size(), 20);

    // A finished 1099-MISC of each of them, e-filed.
    exec(QStringLiteral("DELETE FROM [1099MISC]"));
    for (const QVariantList& person : rows(QStringLiteral("SELECT PERSID, SSN FROM Person WHERE COMPANYID = 5")))
        addReturn(5, person.at(0).toLongLong(), QStringLiteral("1"), person.at(1).toString(),
                  {{"P_NAME", "Acme Supply"}, {"RENTS", "100.00"}, {"CORRECTED", ""}, {"VOID", ""}, {"EFILE", "N"},
                   {"FINISHED", -1}});
    exec(QStringLiteral("DELETE FROM IRS_1099MISC"));
    EfileCollection collection(db);
    ASSERT_TRUE(collection.CollectEfileData(*EfileFormByKey(QStringLiteral("1099MISC")), EfileScope{5, false, 0, {}}));
    const QList<QVariantList> filed = rows(QStringLiteral(
        "SELECT p.SSN, w.rcountry, w.rstate, w.rzip FROM IRS_1099MISC w "
        "INNER JOIN Person p ON p.PERSID = w.PersID AND p.COMPANYID = w.COMPFEDID ORDER BY p.SSN"));
    EXPECT_EQ(filed.size(), addedOn.size());
    for (const QVariantList& row : filed) {
        SCOPED_TRACE(addedOn.value(row.at(0).toString()).toStdString());
        EXPECT_EQ(row.mid(1), (QVariantList{"US", "IL", "61602"}));
    }
}

// The W-2's employee and the W-2G's winner are SSN holders whatever the screen's hidden
// TIN kind box holds (a fresh screen keeps it cleared), as the W-2C's employee is, so the
// lists of SSN holders offer them; elsewhere the row follows the box: a recipient the user
// marked as an EIN holder is not offered.
TEST_F(FormRules, ANewRecipientIsAnSsnHolderByItsFormOrByTheTinKindBox)
{
    const struct {
        const char* form;
        const char* tin;
        bool boxTicked;
        bool ssnHolder;
    } cases[] = {
        {"W2", "212-34-5601", false, true},     {"W2G", "212-34-5602", false, true},
        {"W2C", "212-34-5603", false, true},    {"1099A", "12-3456704", false, false},
        {"1099A", "212-34-5605", true, true},   {"5498MSA", "212-34-5606", false, false},
    };
    exec(QStringLiteral("DELETE FROM Person"));
    QStringList offered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        const EntryScreenRow* row = rowOf(c.form);
        ASSERT_NE(row, nullptr);
        std::unique_ptr<EntryScreenWidget> screen = make(*row);
        ASSERT_NE(screen, nullptr);
        showNewRecipient(*screen, QString::fromLatin1(c.tin));
        screen->chkSSN->setChecked(c.boxTicked);
        ASSERT_TRUE(screen->SaveNew()) << shownTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT CHKSSN FROM Person WHERE COMPANYID = 5 AND SSN = ?"),
                       {QString::fromLatin1(c.tin)}),
                  (QList<QVariantList>{{c.ssnHolder ? -1 : 0}}));
        if (c.ssnHolder)
            offered.append(QString::fromLatin1(c.tin));
    }
    // The 1098-E's list: the payer's SSN holders without a 1098-E.
    const std::optional<std::vector<ListLine>> lines = ListRecipients(db, QStringLiteral("1098E"), 5, ListSort::Tin);
    ASSERT_TRUE(lines);
    QStringList listed;
    for (const ListLine& line : *lines)
        listed.append(line.tin);
    EXPECT_EQ(listed, offered);
}

} // namespace
