#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <functional>

#include "Boxes1098.h"
#include "Boxes1099PATR.h"
#include "Boxes1099S.h"
#include "EntryScreenFixture.h"
#include "ReturnRecord.h"
#include "frm1098.h"

// The finished test and the recipient's PERSON flag of the forms whose flag is cleared
// only for a recipient's lone return, counted when the save runs.

namespace {

const QString kTin = QStringLiteral("234-56-7891");

ReturnValues valuesOf(const ReturnForm& form, const QList<QPair<QString, QString>>& boxes)
{
    ReturnValues values(*form.Boxes);
    for (const auto& [box, text] : boxes)
        values.setText(box, text);
    return values;
}

TEST(FinishedRules, EachFormsFinishedTest)
{
    const struct {
        const ReturnForm& form;
        QList<QPair<QString, QString>> boxes;
        bool finished;
    } cases[] = {
        // 1099-PATR: Box 1, 2, 3 or 5 neither empty nor "0", compared as text.
        {Form1099PATR(), {{"txtPatDividends", "0.00"}}, true},
        {Form1099PATR(), {{"txtRedemption", "5.00"}}, true},
        {Form1099PATR(), {{"txtPatDividends", "0"}}, false},
        {Form1099PATR(), {{"txtFedTax", "100.00"}, {"txtInvestment", "3.00"}}, false},
        {Form1099PATR(), {{"txtCorrected", "X"}}, true},
        // 1099-S: a valid date of closing or the corrected mark; amounts do not count.
        {Form1099S(), {{"txtDate", "12/31/2015"}}, true},
        {Form1099S(), {{"txtCorrected", "X"}}, true},
        {Form1099S(), {{"txtProceeds", "150,000.00"}}, false},
        {Form1099S(), {{"txtDate", "02/30/2015"}, {"txtProceeds", "1.00"}}, false},
        // 1098: Box 1, 2 or 3 above zero.
        {Form1098(), {{"txtInterest", "1,234.00"}}, true},
        {Form1098(), {{"txtPointPaid", "0.50"}}, true},
        {Form1098(), {{"txtInterest", "0.00"}}, false},
        {Form1098(), {{"txtInsurance", "900.00"}}, false},
    };
    for (const auto& c : cases) {
        QStringList trace;
        for (const auto& [box, text] : c.boxes)
            trace << box + u'=' + text;
        EXPECT_EQ(ReturnIsFinished(c.form, valuesOf(c.form, c.boxes)), c.finished)
            << c.form.FormKey.toStdString() << " " << trace.join(u' ').toStdString();
    }
}

class LoneReturnFlag : public ReturnDataFile {
protected:
    // Recipient 3's returns 1 to `returns` of the form at payer 5, finished, each listed
    // by its transaction column; the recipient's flag set.
    void addReturns(const ReturnForm& form, int returns)
    {
        insertRow(QStringLiteral("Person"),
                  {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", kTin}, {form.PersonFlagColumn, -1}});
        for (int n = 1; n <= returns; ++n)
            insertRow(form.Table, {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", QString::number(n)},
                                   {"R_SSN", kTin}, {"FEDERALID", "12-3456789"}, {"FINISHED", -1},
                                   {form.TransactionColumn, form.TransactionColumn == u"TXTDATE"
                                                                ? QStringLiteral("06/30/2015")
                                                                : QStringLiteral("10.00")}});
    }
    // Return 1 saved unfinished, with an empty transaction list on the screen.
    ReturnValues unfinished(const ReturnForm& form)
    {
        ReturnValues values(*form.Boxes);
        values.CompanyId = QStringLiteral("5");
        values.PersId = QStringLiteral("3");
        values.IdClient = QStringLiteral("1");
        values.CurrentTin = kTin;
        values.TinIsSsn = true;
        for (const auto& [box, text] : QList<QPair<QString, QString>>{
                 {"txtPayer", "Acme"}, {"txtFedID", "12-3456789"}, {"txt_EE_SSN", kTin}, {"txt_EE_LName", "Lee"}})
            values.setText(box, text);
        // The 1099-S keeps its stored date when the box holds none, and stays listed.
        if (form.FormKey == u"1099S")
            values.setText("txtDate", "12/31");
        return values;
    }
    QVariant flag(const ReturnForm& form)
    {
        return scalar(QStringLiteral("SELECT [") + form.PersonFlagColumn + QStringLiteral("] FROM Person"));
    }
};

// An unfinished save clears the flag of a recipient with one listed return and keeps it
// for a recipient with two, whatever the screen's list held before the save.
TEST_F(LoneReturnFlag, ClearedOnlyForALoneListedReturn)
{
    for (const ReturnForm* form : {&Form1099PATR(), &Form1099S(), &Form1098()}) {
        for (int returns : {1, 2}) {
            SCOPED_TRACE(form->FormKey.toStdString() + " with " + std::to_string(returns));
            exec(QStringLiteral("DELETE FROM Person"));
            exec(QStringLiteral("DELETE FROM [") + form->Table + u']');
            addReturns(*form, returns);
            // A list of two entries left by another recipient's save, and one of none.
            for (qsizetype listed : {2, 0}) {
                exec(QStringLiteral("UPDATE Person SET [") + form->PersonFlagColumn + QStringLiteral("] = -1"));
                ASSERT_TRUE(UpdateReturn(db, *form, unfinished(*form), ReturnContext(*form, 5, listed)));
                EXPECT_EQ(flag(*form).toLongLong(), returns == 1 ? 0 : -1) << "list of " << listed;
                EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [") + form->Table
                                 + QStringLiteral("] WHERE ID_CLIENT = '1'"))
                              .toLongLong(),
                          0);
            }
        }
    }
}

class LoneReturnOnScreen : public EntryScreenFixture<frm1098> {};

// On the screen: the hidden list filled by another borrower's save with two returns does
// not keep the flag of a borrower whose lone return is saved unfinished.
TEST_F(LoneReturnOnScreen, AnotherBorrowersListDoesNotKeepTheFlag)
{
    const ReturnForm& form = Form1098();
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 4}, {"SSN", "345-67-8912"}});
    for (const char* n : {"1", "2"})
        insertRow(form.Table, {{"COMPFEDID", 5}, {"PERSID", 4}, {"ID_CLIENT", n}, {"R_SSN", "345-67-8912"},
                               {"FEDERALID", "12-3456789"}, {"INTEREST", "10.00"}});
    insertRow(QStringLiteral("Person"), {{"COMPANYID", 5}, {"PersID", 3}, {"SSN", kTin}, {"1098", -1}});
    insertRow(form.Table, {{"COMPFEDID", 5}, {"PERSID", 3}, {"ID_CLIENT", "1"}, {"R_SSN", kTin},
                           {"FEDERALID", "12-3456789"}, {"INTEREST", "10.00"}, {"FINISHED", -1}});

    showPayerAndRecipient(QStringLiteral("345-67-8912"));
    screen->txtPersID->setText(QStringLiteral("4"));
    screen->lblIDClient->setText(QStringLiteral("2"));
    screen->SetSSN1098(QStringLiteral("345-67-8912"));
    screen->txtInterest->setText(QStringLiteral("20.00"));
    ASSERT_TRUE(screen->Update1098());
    ASSERT_EQ(screen->cboAmount->count(), 2);

    showPayerAndRecipient(kTin);
    screen->txtPersID->setText(QStringLiteral("3"));
    screen->lblIDClient->setText(QStringLiteral("1"));
    screen->SetSSN1098(kTin);
    screen->txtInterest->setText(QStringLiteral("0.00"));
    ASSERT_TRUE(screen->Update1098());
    EXPECT_EQ(scalar(QStringLiteral("SELECT [1098] FROM Person WHERE PersID = 3")).toLongLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT FINISHED FROM [1098] WHERE PERSID = 3")).toLongLong(), 0);
}

} // namespace

namespace {

class RenewedRows : public ReturnDataFile {
protected:
    // Rows written on the connection so far.
    qint64 changes() { return scalar(QStringLiteral("SELECT total_changes()")).toLongLong(); }
};

// A save writes the payer's e-file log row and the return's account row afresh only
// when what is stored differs from what it would write; an identical row stays as it is.
TEST_F(RenewedRows, OnlyRowsThatDifferAreWrittenAfresh)
{
    const auto efileRow = [](const char* name, int filed) {
        return QVariantMap{{"CompanyID", 5}, {"PayerName", QString::fromLatin1(name)}, {"TaxForm", "1098"},
                           {"Pay_Year", "2015"}, {"FileIndicator", "OO"}, {"Agency", "IRS"}, {"Filed", filed}};
    };
    const struct {
        const char* what;
        QList<QVariantMap> stored;
        bool kept;
    } logs[] = {
        {"identical, not filed", {efileRow("Acme", 0)}, true},
        {"filed already", {efileRow("Acme", -1)}, false},
        {"another payer name", {efileRow("Acme Inc", 0)}, false},
        {"the name in capitals", {efileRow("ACME", 0)}, false},
        {"two rows", {efileRow("Acme", 0), efileRow("Acme", 0)}, false},
        {"none", {}, false},
    };
    for (const auto& log : logs) {
        SCOPED_TRACE(log.what);
        exec(QStringLiteral("DELETE FROM EFileLog"));
        for (const QVariantMap& row : log.stored)
            insertRow(QStringLiteral("EFileLog"), row);
        const qint64 before = changes();
        ASSERT_TRUE(RenewEFileLog(db, QStringLiteral("1098"), EfileAgency::IRS, 5, QStringLiteral("Acme"),
                                  QStringLiteral("2015")));
        const QList<QVariantList> after =
            rows(QStringLiteral("SELECT PayerName, Pay_Year, FileIndicator, Agency, Filed FROM EFileLog"));
        EXPECT_EQ(after, (QList<QVariantList>{{"Acme", "2015", "OO", "IRS", 0}}));
        EXPECT_EQ(changes() == before, log.kept);
    }

    const struct {
        const char* what;
        const char* stored;   // null: no row
        const char* account;
        bool kept;
    } accounts[] = {
        {"the same account", "AC-1", "AC-1", true},
        {"another account", "AC-1", "AC-2", false},
        {"the account in other case", "ac-1", "AC-1", false},
        {"no row yet", nullptr, "AC-1", false},
        {"a blank account", "AC-1", "  ", false},
    };
    for (const auto& account : accounts) {
        SCOPED_TRACE(account.what);
        exec(QStringLiteral("DELETE FROM ControlID"));
        if (account.stored)
            insertRow(QStringLiteral("ControlID"), {{"CompanyID", 5}, {"PersID", 3}, {"ClientID", "1"},
                                                    {"TaxForm", "1098"}, {"AccountNumber", account.stored}});
        const qint64 before = changes();
        ReturnValues saved = valuesOf(Form1098(), {{Form1098().AccountBox, QString::fromLatin1(account.account)}});
        saved.CompanyId = QStringLiteral("5");
        saved.PersId = QStringLiteral("3");
        saved.IdClient = QStringLiteral("1");
        ASSERT_TRUE(RecordControlID(db, Form1098(), saved));
        const QString expected = QString::fromLatin1(account.account).trimmed();
        EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(AccountNumber) FROM ControlID")).toString(), expected);
        EXPECT_EQ(changes() == before, account.kept);
    }
}

}
