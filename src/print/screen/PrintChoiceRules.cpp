/*
 * Answers small questions for the print screen from the form key, the ticked boxes and the chosen
 * returns. CopyANoticeFor rests on AnyChosenEfiled, the one function here that reads the database;
 * the others work on their arguments or, in VoidTotalBoxes, on three flags. Those three setters
 * call one another, and each stops when its flag already has the value asked for.
 */
#include "PrintChoiceRules.h"

#include <QHash>

#include <algorithm>

#include "DBObj.h"
#include "PrintForms.h"
#include "RecordSet.h"
#include "ReturnSelection.h"
#include "SqlScan.h"

namespace {

bool isPseudoKey(const PrintReturnKey& key)
{
    // Both parts must match: "98" or "99" under any other persId is a real return and is read.
    return key.persId == 99999 && (key.idClient == QLatin1String("98") || key.idClient == QLatin1String("99"));
}

} // namespace

qint64 SelectAllCount(const QString& batchText, qint64 entries)
{
    const QString trimmed = batchText.trimmed();
    // The untrimmed text is compared, so "0" gives every entry while " 0 " falls through to the
    // number 0 and gives none.
    if (batchText == QLatin1String("0") || trimmed.isEmpty())
        return entries;
    bool ok = false;
    const qint64 size = trimmed.toLongLong(&ok);
    // With 10 entries "25" gives 10 and "4" gives 4; a negative size gives 0.
    if (ok)
        return size < 0 ? 0 : qMin(size, entries);
    // Digits too many for a number are a batch larger than any list.
    const bool digits = std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // A failed conversion has two causes: a string of digits beyond 64 bits gives every entry,
    // while text such as "12abc" gives none.
    return digits ? entries : 0;
}

bool AnyChosenEfiled(DBObj& db, const PrintContext& context)
{
    // An unknown form key counts as not e-filed, so with Copy A ticked CopyANoticeFor answers
    // EfileNotice.
    const PrintForm* form = PrintForms::byKey(context.formKey);
    if (!form)
        return false;
    // Line by line, in the list's order, each return by its own keys.
    bool efiled = false;
    for (const PrintReturnKey& key : context.returns) {
        if (isPseudoKey(key))
            continue;
        // The key goes in alone, so LIMIT 1 picks a row of this return and not of another chosen
        // one.
        for (const ReturnCondition& condition : ChosenReturnConditions(*form, context.payerKey, {key}, false)) {
            RecordSet set;
            if (!db.OpenSnap(set,
                             QStringLiteral("SELECT EFILE FROM ") + QuoteIdentifier(form->formTable)
                                 + QStringLiteral(" WHERE ") + condition.sql + QStringLiteral(" LIMIT 1"),
                             condition.params))
                continue;
            if (!set.IsEOF() && set.Value(0).toString() == QLatin1String("Y"))
                efiled = true;
            db.CloseSnap(set);
        }
    }
    return efiled;
}

CopyANotice CopyANoticeFor(DBObj& db, const PrintContext& context)
{
    if (!context.copyA)
        return CopyANotice::None;
    if (AnyChosenEfiled(db, context))
        return context.returns.isEmpty() ? CopyANotice::None : CopyANotice::DuplicateWarning;
    return CopyANotice::EfileNotice;
}

QString EfiledCopyAWarningText()
{
    return QStringLiteral("This recipient(s) was previously selected for e-file.  If e-filing has been completed and "
                          "you print and mail Copy A, this could result in duplicate filing.");
}

void VoidTotalBoxes::setTotal(bool ticked)
{
    // This test ends the recursion between the setters, and it works because each flag is stored
    // before the other setters are called. Ticking the total with the second form ticked clears
    // the second form, then ticks the void, whose own call to setSecondForm returns at once.
    if (totalForm == ticked)
        return;
    totalForm = ticked;
    if (ticked) {
        setSecondForm(false);
        setVoid(true);
    } else {
        setVoid(false);
    }
}

void VoidTotalBoxes::setVoid(bool ticked)
{
    if (voidForms == ticked)
        return;
    voidForms = ticked;
    if (ticked)
        setSecondForm(false);
    // A total never stands without the void. Ticking the void leaves the total as it is.
    if (!voidForms)
        setTotal(false);
}

void VoidTotalBoxes::setSecondForm(bool ticked)
{
    if (secondForm == ticked)
        return;
    secondForm = ticked;
    if (ticked) {
        setVoid(false);
        setTotal(false);
    }
}

bool SecondFormOffered(qint64 selectedCount, const QString& lastSelectedLine, bool preprinted, bool twoUp,
                       const QString& formKey, bool box1096)
{
    static const QStringList withoutBox = {"W2G", "5498", "1099R", "1099MISC", "1099INT", "1099DIV", "1099B"};
    // The 1096 box counts against the listed forms only; a W2 is offered the second form with it
    // ticked too.
    const bool formOffers = formKey == QLatin1String("W2") || (withoutBox.contains(formKey) && !box1096);
    return selectedCount == 1 && !lastSelectedLine.startsWith(QLatin1Char('(')) && preprinted && twoUp && formOffers;
}

InstructionSheet InstructionSheetFor(const QString& formKey, int layout, bool copyB, bool copyC)
{
    static const QHash<QString, QString> sheets = {
        {"1098", "1098.pdf"},       {"1098E", "1098E.pdf"},       {"1098T", "1098t.pdf"},
        {"1099A", "1099a.pdf"},     {"1099B", "1099b.pdf"},       {"1099C", "1099c.pdf"},
        {"1099CAP", "1099cap.pdf"}, {"1099DIV", "1099div.pdf"},   {"1099G", "1099g.pdf"},
        {"1099H", "1099h.pdf"},     {"1099INT", "1099int.pdf"},   {"1099LTC", "1099ltc.pdf"},
        {"1099MISC", "1099misc.pdf"}, {"1099MSA", "1099sa.pdf"},  {"1099OID", "1099oid.pdf"},
        {"1099PATR", "1099patr.pdf"}, {"1099Q", "1099q.pdf"},     {"1099S", "1099s.pdf"},
        {"3921", "3921.pdf"},       {"3922", "3922.pdf"},         {"5498", "5498.pdf"},
        {"5498ESA", "5498esa.pdf"}, {"5498MSA", "5498sa.pdf"},    {"W2G", "w2g.pdf"},
        {"1095B", "1095b.pdf"},     {"1095C", "1095c.pdf"},
    };
    // Copy B wins when both are ticked, and the message is filled only when neither is.
    auto byCopy = [copyB, copyC](const char* b, const char* c, const char* form) {
        if (copyB)
            return InstructionSheet{QLatin1String(b), {}};
        if (copyC)
            return InstructionSheet{QLatin1String(c), {}};
        return InstructionSheet{{}, QStringLiteral("Please select Copy B or C to view/print tax instructions for %1.")
                                        .arg(QLatin1String(form))};
    };
    if (formKey == QLatin1String("1099R"))
        return byCopy("1099r-b.pdf", "1099r-c.pdf", "1099-R");
    if (formKey == QLatin1String("W2")) {
        switch (layout) {
        case 2: return byCopy("w2-b.pdf", "w2-c.pdf", "W-2");
        case 3: return {QStringLiteral("W2-3up.pdf"), {}};
        case 4: return {QStringLiteral("W2-4hor.pdf"), {}};
        case 5: return {QStringLiteral("W2-4vertical.pdf"), {}};
        default: return {};
        }
    }
    // A key not in the table yields an empty sheet name, which means nothing to open.
    return {sheets.value(formKey), {}};
}
