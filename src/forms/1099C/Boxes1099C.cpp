/*
 * Describes the 1099-C as data: one table of boxes tied to their columns, and one record of form
 * facts that points to that table. Both are built once, on first use, and handed out by reference
 * for the rest of the run. The screen builds its widgets from them and the routines of mod1099C
 * pass them to the shared save and checks. Box names are the link between the parts, so a name
 * changed here must change in frm1099C and mod1099C too.
 */
#include "Boxes1099C.h"

#include "BoxRows.h"
#include "mod1096.h"
#include "mod1099C.h"

using namespace BoxRows;

namespace {

// The creditor's and debtor's blocks, in the C_ and D_ columns, captioned as the paper
// form captions them.
QList<Box> partyBoxes()
{
    // Starts from the shared families and changes captions by box name; boxes not named in the
    // loops keep the shared caption. The prefix picks the column set, C_ for the creditor and D_
    // for the debtor.
    QList<Box> boxes = payerFamily(QStringLiteral("C_"));
    for (Box& box : boxes) {
        if (box.Name == u"txtFedID")
            box.Caption = QStringLiteral("CREDITOR'S Federal ID.");
    }
    QList<Box> debtor = recipientFamily(QStringLiteral("D_"));
    for (Box& box : debtor) {
        if (box.Name == u"txt_EE_SSN")
            box.Caption = QStringLiteral("DEBTOR'S identification no.");
        else if (box.Name == u"txt_EE_Address")
            box.Caption = QStringLiteral("Street address (including apt.no.)");
    }
    return boxes + debtor;
}

// An amount box that also says whether it copies the working index; boxes 2 and 7 do, box 3 does
// not.
Box counted(const char* name, const char* column, const char* number, const char* caption, bool copiesIndex)
{
    Box box = amount(QString::fromLatin1(name), QString::fromLatin1(column), QString::fromLatin1(number),
                     QString::fromLatin1(caption), true);
    box.CopiesWorkingIndex = copiesIndex;
    return box;
}

} // namespace

const BoxTable& Boxes1099C()
{
    // Both lists come from lambdas called on the spot, so the table is complete before anyone can
    // see it.
    static const BoxTable table(QStringLiteral("1099C"), [] {
        QList<Box> boxes = flagsFamily({.TabStop = true, .SelectOnEntry = false}) + partyBoxes();
        Box date = text("txtDate", "TXTDATE", "1", "Date of identifiable event", BoxKind::Date);
        // Two separate refusals: text that is no date, and a date whose year lies after the
        // current one.
        date.DateInvalidText = QStringLiteral("Please enter a valid date in Box 1 - XX/XX/XXXX.");
        date.DateLateText = QStringLiteral("The year cannot be greater than current year.");
        date.Guard = LeaveGuard::NavigatorPayer;
        date.WrittenAsDate = true;
        // The limit of 39 characters applies to each of the two lines and matches the e-file note
        // that frm1099C prints under them.
        Box firstLine = text("txtDesc1", "DESC1", "4", "Debt description", BoxKind::Text, 39);
        firstLine.CopiesWorkingIndex = true;
        Box secondLine = text("txtDesc2", "DESC2", QString(), QString(), BoxKind::Text, 39);
        // Box 5 and its hidden partner: the screen only ever marks the first.
        Box liable = mark("txtYesChk", "YESCHK", "5",
                          "Check here if the debtor was personally liable for repayment of the debt");
        // Both marks take this kind, and Form1099C() pairs them by name in ExclusiveMarkGroups.
        liable.Kind = BoxKind::ExclusiveMark;
        liable.SelectOnEntry = false;
        Box notLiable = mark("txtNoChk", "NOCHK", "5", QString(), false);
        notLiable.Kind = BoxKind::ExclusiveMark;
        notLiable.KeptHidden = true;
        Box code = text("cboCode", "BOX6", "6", "Identifiable event code ", BoxKind::CodeList);
        // The same table gives CodeName1099C the name that belongs to a listed code.
        code.CodesTable = QStringLiteral("IdentCode1099C");
        code.CodesColumn = QStringLiteral("Code");
        code.OpensOnEntry = true;
        // The order of this chain is the tab order of the screen, so moving an entry moves its
        // stop.
        boxes << date << counted("txtDebt", "DEBTAMT", "2", "Amount of debt discharged", true)
              << counted("txtInterest", "INTEREST", "3", "Interest if included in box 2 ", false) << firstLine
              << secondLine << liable << notLiable << code
              << counted("txtMarket", "FAIRMARKET", "7", "Fair market value of property", true) << [] {
                     // The shared account box is copied so that its caption can differ here
                     // without touching other forms.
                     Box acct = account();
                     acct.Caption = QStringLiteral("Account number (see instructions)");
                     return acct;
                 }();
        return boxes;
    }(), [] {
        // The name of the chosen code, shown beside the list only while it names a code.
        return workFamily(BoxGroup::Payer) << work(QStringLiteral("txtCodeName"), BoxGroup::Return);
    }());
    return table;
}

const ReturnForm& Form1099C()
{
    static const ReturnForm form = [] {
        ReturnForm f;
        f.FormKey = QStringLiteral("1099C");
        f.TaxCountText = QStringLiteral("This debtor has 2 forms.");
        f.TinKind = TinKindBox::Clickable;
        // The table is a function-local static, so this address stays valid for as long as the
        // program uses the form.
        f.Boxes = &Boxes1099C();
        f.PurgeLabel = QStringLiteral("Clear 1099");
        // These must be the exact names given in Boxes1099C(), since the pair is matched by name.
        f.Lines.ExclusiveMarkGroups = {{{QStringLiteral("txtYesChk"), QStringLiteral("txtNoChk")}}};
        f.Finished = FinishedRule::LeadingNumber;
        f.TransactionColumn = QStringLiteral("DEBTAMT");
        // The date line stands in every list, whatever box 1 holds.
        f.RequiredFields.Recipient << QStringLiteral("- Please enter a valid date in Box 1.");
        f.RequiredFields.Amount = QStringLiteral("- Please enter amount in at least one Box 2, 3 or 7.");
        f.NoAmountText = QStringLiteral("Please enter a valid date in Box 1.\r\n"
                                        "Please enter at least one amount in Box 2, 3 or 7.\r\n");
        f.ChecksMoveFocus = false;
        // Only the address is stored. CrossChecks1099C itself calls Form1099C(), so calling it
        // inside this initializer would re-enter the construction of the same static.
        f.CrossChecks = &CrossChecks1099C;
        // Box 1 decides whether a return exists: saving with the date emptied takes the row away
        // again, even if amounts are still filled.
        f.RemovedWhenEmptyBox = QStringLiteral("txtDate");
        f.UnquotedBoxes = {QStringLiteral("txtDesc1"), QStringLiteral("txtDesc2")};
        f.InstructionSheet = QStringLiteral("i1099a and 1099c.pdf");
        f.RebuildSummary = RebuildVoided1096;
        return CompleteReturnForm(f);
    }();
    return form;
}
