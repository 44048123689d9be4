// The account number and the name suffix print as they were typed on every form that
// has them, whichever route stored them: the form's own screen, the recipient screen's
// account number for that form, and the copy a saved return of another form makes into
// the recipient's other returns. Each text is typed with the quote character a route may
// turn (a double quote where the box takes no apostrophe, an apostrophe elsewhere).

#include <gtest/gtest.h>

#include <QFile>

#include "BoxKind.h"
#include "BoxTable.h"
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

namespace {

constexpr qint64 kPayer = 7;
const QString kPayerTin = QStringLiteral("12-3456789");

// The entry screens' rule of stored forms, as the program gives it at start, for the
// test's life.
class ScreensStoredForms {
public:
    ScreensStoredForms() { SetCopiedColumnRule(&ReturnForms::storesQuotedColumn); }
    ~ScreensStoredForms() { SetCopiedColumnRule(nullptr); }
};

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
    const ScreensStoredForms rule;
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

        // Its own screen: an account box that takes no apostrophe keeps a typed double
        // quote, the W-2's control number an apostrophe; the suffix an apostrophe.
        const QString ownAccount = form->AccountLeaveDropsApostrophes ? QStringLiteral("A\"1") : QStringLiteral("A'1");
        const qint64 own = saveFromScreen(*form, QStringLiteral("212-34-5671"), ownAccount, QStringLiteral("D'A"));
        // The recipient screen's account number for this form, typed with an apostrophe.
        const qint64 chosen = saveFromScreen(*form, QStringLiteral("212-34-5672"), QStringLiteral("Q1"), QString());
        ControlIdChoice choice{kPayer, chosen, selectorKey(form->FormKey), QStringLiteral("1"), QStringLiteral("B'2")};
        ASSERT_FALSE(choice.selectorKey.isEmpty());
        ASSERT_TRUE(RecordControlID(db, choice));
        QList<qint64> printed{own, chosen};
        QStringList typed{ownAccount, QStringLiteral("D'A"), QStringLiteral("B'2")};
        // The copy a saved return of another form makes, where that form's saves reach.
        const TableCopyLayout* reached = PropagationLayout::instance().table(form->Table);
        if (reached && reached->Reached.testFlag(CopyKind::ReturnSave) && !reached->SavedWhenNamed) {
            const qint64 copied = saveFromScreen(*form, QStringLiteral("212-34-5673"), QStringLiteral("Q3"), QString());
            saveOtherForm(*other, copied, QStringLiteral("212-34-5673"), QStringLiteral("E'F"));
            printed.append(copied);
            typed.append(QStringLiteral("E'F"));
        }

        const PdfText pdf = printCopyB(*form, printed);
        for (const QString& text : typed)
            EXPECT_TRUE(pdf.contains(text)) << "the PDF does not show " << text.toStdString();
        // Where the account box takes no apostrophe the number is stored as typed, on
        // either screen.
        if (!form->AccountLeaveDropsApostrophes)
            continue;
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + account->Column + QStringLiteral(" FROM ") + form->quotedTable()
                             + QStringLiteral(" WHERE PERSID = ?"),
                         {own})
                      .toString(),
                  ownAccount);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + account->Column + QStringLiteral(" FROM ") + form->quotedTable()
                             + QStringLiteral(" WHERE PERSID = ?"),
                         {chosen})
                      .toString(),
                  QStringLiteral("B'2"));
    }
    EXPECT_GE(forms, 19);
}

} // namespace
