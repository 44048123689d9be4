// The account number and the name suffix of every form that has them are stored in one
// form whichever route stored them, and print as they are stored: the form's own screen,
// the recipient screen's account number for that form, its general account number
// copied into the recipient's returns, and the copy a saved return of another form makes
// into the recipient's other returns. An account number is stored without apostrophes
// on every route (the account box takes them out as it is left), a double quote as
// typed; the W-2's control number, whose box keeps its apostrophes, is stored as the
// W-2's screen stores it and prints as typed. A suffix prints as typed.

#include <gtest/gtest.h>

#include <QFile>

#include "BoxKind.h"
#include "BoxTable.h"
#include "EmployeePropagation.h"
#include "EmployeeRows.h"
#include "PayerDataFile.h"
#include "PdfReportOutput.h"
#include "PdfWords.h"
#include "PrintForms.h"
#include "PrintJobTable.h"
#include "PrintJobs.h"
#include "PrintRequest.h"
#include "PropagationLayout.h"
#include "RecipientAccountNumbers.h"
#include "ReportEngine.h"
#include "ReturnForm.h"
#include "ReturnForms.h"
#include "ReturnRecord.h"
#include "ReturnValues.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"

namespace {

constexpr qint64 kPayer = 7;
const QString kPayerTin = QStringLiteral("12-3456789");

// The tax-form combo's key of the recipient screen for a form ("1099SA" for 1099MSA).
QString selectorKey(const QString& formKey)
{
    for (const QString& key : TaxFormListKeys()) {
        if (!key.isEmpty() && AccountTaxFormKey(key) == formKey)
            return key;
    }
    return {};
}

class TypedTextsPrintAsTyped : public PayerDataFile {
protected:
    void SetUp() override
    {
        PayerDataFile::SetUp();
        pdfPath = inProgramFolder(QStringLiteral("typed.pdf"));
        addPayer(kPayer, QStringLiteral("Acme Supply"), kPayerTin);
    }

    // The boxes a return screen holds for a return of payer 7 to a recipient "Lee".
    static ReturnValues screenValues(const ReturnForm& form, const QString& tin, const QString& suffix)
    {
        ReturnValues values(*form.Boxes);
        values.CompanyId = QString::number(kPayer);
        values.TinIsSsn = true;
        values.setText(form.PayerNameBox, QStringLiteral("Acme Supply"));
        values.setText(form.PayerTinBox, kPayerTin);
        values.setText(form.TinBox, tin);
        values.setText(form.LastNameBox, QStringLiteral("Lee"));
        values.setText(form.SuffixBox, suffix);
        return values;
    }

    // A new recipient and its return saved from the form's screen values, the account box
    // left as the user leaves it; the recipient's key.
    qint64 saveFromScreen(const ReturnForm& form, const QString& tin, const QString& account, const QString& suffix)
    {
        ReturnValues values = screenValues(form, tin, suffix);
        values.setText(form.AccountBox, form.AccountLeaveDropsApostrophes ? AccountLeft(account) : account);
        if (!form.RemovedWhenEmptyBox.isEmpty())
            values.setText(form.RemovedWhenEmptyBox, QStringLiteral("12/31/2015"));
        EXPECT_TRUE(SaveNewReturn(db, form, values, ReturnContext(form, kPayer), true)) << tin.toStdString();
        return values.PersId.toLongLong();
    }

    // A return of another form saved for a stored recipient, which copies its recipient
    // boxes into the recipient's other returns.
    void saveOtherForm(const ReturnForm& form, qint64 persId, const QString& tin, const QString& suffix)
    {
        ReturnValues values = screenValues(form, tin, suffix);
        values.PersId = QString::number(persId);
        EXPECT_TRUE(SaveNewReturn(db, form, values, ReturnContext(form, kPayer), false));
    }

    // Copy B of the chosen returns on blank paper, through the print jobs; the PDF's text.
    PdfText printCopyB(const ReturnForm& form, const QList<qint64>& persIds)
    {
        exec(QStringLiteral("UPDATE ") + form.quotedTable()
             + (form.FormKey == QLatin1String("W2") ? QStringLiteral(" SET YEAR = 'X'") : QStringLiteral(" SET FINISHED = -1")));
        PrintRequest request;
        request.context.formKey = form.FormKey;
        request.context.payerKey = kPayer;
        request.context.payerText = QStringLiteral("Acme Supply");
        for (qint64 persId : persIds)
            request.context.returns.append({persId, QStringLiteral("1")});
        request.context.copyB = true;
        request.paper = Paper::Blank;
        request.offsetTop = request.offsetBottom = request.offsetLeft = QStringLiteral("0");
        const PrintJobForm* jobForm = PrintJobFormFor(form.FormKey);
        EXPECT_NE(jobForm, nullptr);
        request.layout = jobForm && jobForm->gate != SheetLayout::None ? jobForm->gate : SheetLayout::TwoUp;
        QFile::remove(pdfPath);
        PdfReportOutput output(pdfPath);
        PrintJobs jobs(db, prompter, engine);
        const PrintJobsResult result = jobs.Print(request, output);
        EXPECT_EQ(result.outcome, PrintOutcome::Done) << shownTexts(prompter).join(u'|').toStdString();
        PdfText pdf = PdfText::read(pdfPath);
        EXPECT_TRUE(pdf.error.isEmpty()) << pdf.error.toStdString();
        return pdf;
    }

    ReportEngine engine{db, prompter};
    QString pdfPath;
};

TEST_F(TypedTextsPrintAsTyped, TheAccountNumberAndSuffixOfEveryFormOnEveryRoute)
{
    int forms = 0;
    for (const ReturnForm* form : ReturnForms::all()) {
        const Box* account = form->AccountBox.isEmpty() ? nullptr : form->Boxes->boundBox(form->AccountBox);
        const Box* suffix = form->SuffixBox.isEmpty() ? nullptr : form->Boxes->boundBox(form->SuffixBox);
        if (!account || !suffix || !PrintForms::byKey(form->FormKey) || !PrintJobFormFor(form->FormKey))
            continue;
        SCOPED_TRACE(form->FormKey.toStdString());
        ++forms;
        const ReturnForm* other = ReturnForms::byKey(form->FormKey == QLatin1String("1099MISC") ? QStringLiteral("1099INT")
                                                                                               : QStringLiteral("1099MISC"));
        ASSERT_NE(other, nullptr);
        for (const QString& table : {form->Table, other->Table, QStringLiteral("Person"), QStringLiteral("ControlID")})
            exec(QStringLiteral("DELETE FROM [") + table + u']');
        // An account box that takes the apostrophes out stores every number without them,
        // a double quote as typed. The W-2's control number box keeps its apostrophes, in
        // the stored form of text, and a double quote typed there would print as one.
        const bool dropsApostrophes = form->AccountLeaveDropsApostrophes;
        const QString quotes = dropsApostrophes ? QStringLiteral("'\"") : QStringLiteral("'");
        struct Route {
            const char* name;
            qint64 persId;
            QString stored;
            QString printed;
        };
        QList<Route> routes;
        const auto typedOnce = [&](const char* name, qint64 persId, const QString& typed) {
            routes.append({name, persId, dropsApostrophes ? QString(typed).remove(u'\'') : QuoteForSql(typed),
                           dropsApostrophes ? QString(typed).remove(u'\'') : typed});
        };

        // Its own screen; the suffix typed with an apostrophe.
        const QString ownAccount = QStringLiteral("A1") + quotes;
        const qint64 own = saveFromScreen(*form, QStringLiteral("212-34-5671"), ownAccount, QStringLiteral("D'A"));
        typedOnce("own screen", own, ownAccount);
        // The recipient screen's account number for this form.
        const qint64 chosen = saveFromScreen(*form, QStringLiteral("212-34-5672"), QStringLiteral("Q1"), QString());
        ControlIdChoice choice{kPayer, chosen, selectorKey(form->FormKey), QStringLiteral("1"), QStringLiteral("B2") + quotes};
        ASSERT_FALSE(choice.selectorKey.isEmpty());
        ASSERT_TRUE(RecordControlID(db, choice));
        typedOnce("recipient screen, for the form", chosen, choice.accountNumber);
        // The recipient screen's general account number, saved and copied into the
        // recipient's return, which had none: the recipient's own number, without
        // apostrophes on every form.
        const qint64 general = saveFromScreen(*form, QStringLiteral("212-34-5674"), QString(), QString());
        RecipientRecord recipient;
        recipient.txtCompanyID = QString::number(kPayer);
        recipient.txtComp_ID = kPayerTin;
        recipient.txtPersID = QString::number(general);
        recipient.txtSSN = recipient.txtOldSSN = QStringLiteral("212-34-5674");
        recipient.optSSN = true;
        recipient.txtLName = QStringLiteral("Lee");
        recipient.txtAddress1 = QStringLiteral("1 Main St");
        recipient.txtCity = QStringLiteral("Dover");
        recipient.cboState = QStringLiteral("DE");
        recipient.txtZip = QStringLiteral("19901");
        recipient.cboCountry = recipient.txtCountryName = QStringLiteral("UNITED STATES");
        recipient.txtCountryCode = QStringLiteral("US");
        recipient.cboControlID = QStringLiteral("G'7") + quotes;
        ASSERT_EQ(UpdateLine(db, prompter, recipient), UpdateLineResult::Updated) << shownTexts(prompter).join(u'|').toStdString();
        ASSERT_TRUE(UpdateEmployeeAllForms(db, prompter, recipient));
        const QString generalStored = QString(recipient.cboControlID).remove(u'\'');
        EXPECT_EQ(scalar(QStringLiteral("SELECT ControlID FROM PERSON WHERE PersID = ?"), {general}).toString(),
                  generalStored);
        routes.append({"recipient screen, general", general, generalStored, generalStored});

        QList<qint64> printed{own, chosen, general};
        QStringList shown{QStringLiteral("D'A")};
        // The copy a saved return of another form makes, where that form's saves reach.
        const TableCopyLayout* reached = PropagationLayout::instance().table(form->Table);
        if (reached && reached->Reached.testFlag(CopyKind::ReturnSave) && !reached->SavedWhenNamed) {
            const qint64 copied = saveFromScreen(*form, QStringLiteral("212-34-5673"), QStringLiteral("Q3"), QString());
            saveOtherForm(*other, copied, QStringLiteral("212-34-5673"), QStringLiteral("E'F"));
            printed.append(copied);
            shown.append(QStringLiteral("E'F"));
        }

        for (const Route& route : routes) {
            SCOPED_TRACE(route.name);
            EXPECT_EQ(scalar(QStringLiteral("SELECT ") + account->Column + QStringLiteral(" FROM ")
                                 + form->quotedTable() + QStringLiteral(" WHERE PERSID = ?"),
                             {route.persId})
                          .toString(),
                      route.stored);
            // The return's own account-number row holds the same.
            if (route.persId != general) {
                EXPECT_EQ(scalar(QStringLiteral("SELECT AccountNumber FROM ControlID WHERE PersID = ? AND TaxForm = ?"),
                                 {route.persId, form->FormKey})
                              .toString(),
                          route.stored);
            }
            shown.append(route.printed);
        }
        const PdfText pdf = printCopyB(*form, printed);
        for (const QString& text : shown)
            EXPECT_TRUE(pdf.contains(text)) << "the PDF does not show " << text.toStdString();
    }
    EXPECT_GE(forms, 19);
}

} // namespace
