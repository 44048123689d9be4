/*
 * Turns each form type listed in FormTypes into one row of navigator settings: texts, focus boxes
 * and the kinds of New, Delete and Save handling. makeRow works from the type's key, caption and
 * summary data, sets general values first and then lets branches for single keys replace them. The
 * rows are built together on the first lookup and stay unchanged, so callers such as the Delete
 * command read them through a pointer and branch on the fields instead of on the key.
 */
#include "NavigatorFormOptions.h"

#include "FormTypes.h"

#include <QHash>
#include <QStringList>

namespace {

const QString kW2Refusal = QStringLiteral(
    "Invalid Payer TIN entered; an SSN cannot be used as the Payer TIN when filling a W-2 form.");

// Compares whole keys, case-sensitively: "1099C" does not match "1099CAP", so each variant of a
// form has to be listed by itself.
bool in(const QString& key, std::initializer_list<const char*> keys)
{
    for (const char* k : keys)
        if (key == QLatin1String(k))
            return true;
    return false;
}

// The leading blank belongs to the text. questionNoun returns its words without one, because
// makeRow puts the blank in front of them.
QString noun(const QString& key)
{
    if (in(key, {"W2", "W2C", "W3", "W3C", "1094C", "1095C"}))
        return QStringLiteral(" employees");
    if (in(key, {"1094B", "1095B"}))
        return QStringLiteral(" policy holders");
    return QStringLiteral(" recipients");
}

// The noun of the same-recipient question.
QString questionNoun(const QString& key)
{
    if (in(key, {"W2", "W2C", "3921", "3922"}))
        return QStringLiteral("employee");
    if (key == QLatin1String("W2G"))
        return QStringLiteral("winner");
    if (in(key, {"1099LTC"}))
        return QStringLiteral("policyholder");
    if (in(key, {"1099CAP"}))
        return QStringLiteral("shareholder");
    if (in(key, {"1099C"}))
        return QStringLiteral("debtor");
    if (in(key, {"1099A", "1098E"}))
        return QStringLiteral("borrower");
    if (key == QLatin1String("1098"))
        return QStringLiteral("payer");
    if (key == QLatin1String("5498"))
        return QStringLiteral("participant");
    return QStringLiteral("recipient");
}

// A field that no branch assigns keeps its initial value from the struct, so a new form type needs
// checking against each key list here.
NavigatorFormOptions makeRow(const FormType& type)
{
    const QString key = type.Key;
    NavigatorFormOptions o;
    o.key = key;
    o.title = type.Caption;
    o.summary = type.Summary;
    o.counterNoun = noun(key);

    if (in(key, {"W2", "W2C", "W3", "W3C", "1094B", "1094C"}))
        o.ssnPayerMessage = kW2Refusal;
    else if (key == QLatin1String("1095B"))
        o.ssnPayerMessage = QStringLiteral(
            "Invalid Payer TIN entered; an SSN cannot be used as the Payer TIN when filling a 1095-B form.");
    else if (key == QLatin1String("1095C"))
        o.ssnPayerMessage = QStringLiteral(
            "Invalid Payer TIN entered; an SSN cannot be used as the Payer TIN when filling a 1095-C form.");

    // Three outcomes: a type in neither group keeps the member's initial value. Assigning the
    // comparison directly would turn that case into false.
    if (type.SummaryKey == QLatin1String("1096"))
        o.family1096 = true;
    else if (in(key, {"W2", "W2C", "W3", "W3C", "1094B", "1094C", "1095B", "1095C"}))
        o.family1096 = false;

    o.noEfile = in(key, {"W2C", "W2G", "3921", "3922", "1098E", "1099A", "1099CAP", "1099G", "1099LTC", "1099MSA",
                         "1099OID", "1099PATR", "1099Q", "5498", "5498ESA", "5498MSA"});
    // 1098 is left out here and gets screenDeleteReset instead, so no key has both; W2C and W2G
    // have neither.
    o.deleteReset = !o.summary && !in(key, {"W2C", "W2G", "1098"});
    o.screenDeleteReset = key == QLatin1String("1098");
    o.w3TaskOnChoice = key == QLatin1String("W2");
    o.fullClearOnChoice = key == QLatin1String("W2C");
    o.populatePayerPartIII = key == QLatin1String("1095B");
    o.listsClearScreen = key != QLatin1String("W2C");

    // New
    if (!o.summary) {
        // Starting values for the non-summary types; the key branches below must run after them to
        // replace boxes or empty the question.
        o.focusBox = QStringLiteral("txt_EE_SSN");
        o.recipientFocusBox = o.focusBox;
        o.yesFocusBox = QStringLiteral("txtAcct");
        const bool titleInQuestion = in(key, {"W2", "W2C", "W2G"});
        // For 1099C this gives "1099C form for the same debtor?"; the three keys above show their
        // caption in place of the key.
        o.questionLine = (titleInQuestion ? type.Caption : key) % QStringLiteral(" form for the same ")
                         % questionNoun(key) % QStringLiteral("?");
    }
    if (key == QLatin1String("W2")) {
        o.payerLoad = NewPayerLoad::TempInfoW2;
        o.focusBox = o.recipientFocusBox = QStringLiteral("txtSSN");
        o.yesFocusBox = QStringLiteral("txt1");
    } else if (key == QLatin1String("W2C")) {
        o.payerLoad = NewPayerLoad::ScreenItself;
        o.focusBox = o.recipientFocusBox = QStringLiteral("txtCorrectSSN");
        o.yesFocusBox = QStringLiteral("txtAYear");
        o.yesClearsBChange = false;
    } else if (key == QLatin1String("W2G")) {
        o.focusBox = o.recipientFocusBox = QStringLiteral("txtWinnerFirst");
        o.yesFocusBox = QStringLiteral("txtAmt");
    } else if (key == QLatin1String("1095B")) {
        o.form1095B = true;
        o.focusBox = o.recipientFocusBox = QStringLiteral("txt_FName");
        o.questionLine.clear();
    } else if (key == QLatin1String("1095C")) {
        // The one type whose two focus boxes differ, so they are set separately here.
        o.sameRecipient = NewSameRecipient::TopListOnly;
        o.focusBox = QStringLiteral("txt_FName");
        o.recipientFocusBox = QStringLiteral("txt_SSN");
        o.questionLine.clear();
    } else if (in(key, {"1099Q", "1099G", "1098T", "5498ESA", "5498MSA"})) {
        o.sameRecipient = NewSameRecipient::ClearRecipient;
        o.noHidesAmount = false;
        o.questionLine.clear();
    }
    o.newRecipientClears = in(key, {"W2", "W2C", "1095C"});
    o.yesUsesTaxClear = in(key, {"1099S", "3921", "3922"});

    // Delete
    o.cancelClearsAll = key == QLatin1String("W2C");
    // The special keys must come before the general Mark branch, which would otherwise take the
    // non-summary ones. Where a key box is set, voidBranch ends without deleting when that box is
    // empty.
    if (key == QLatin1String("W2")) {
        o.voidKind = VoidKind::W2;
        o.voidKeyBox = VoidKeyBox::RecipientTin;
    } else if (key == QLatin1String("W2C")) {
        o.voidKind = VoidKind::W2C;
        o.voidKeyBox = VoidKeyBox::PayerBox;
    } else if (key == QLatin1String("1095B")) {
        o.voidKind = VoidKind::Form1095B;
        o.voidKeyBox = VoidKeyBox::FirstName;
    } else if (key == QLatin1String("1095C")) {
        o.voidKind = VoidKind::Form1095C;
        o.voidKeyBox = VoidKeyBox::FirstName;
    } else if (key == QLatin1String("W2G")) {
        o.voidKind = VoidKind::W2G;
        o.voidKeyBox = VoidKeyBox::RecipientTin;
    } else if (key == QLatin1String("W3C")) {
        o.voidKind = VoidKind::W3C;
    } else if (!o.summary) {
        o.voidKind = VoidKind::Mark;
        o.voidKeyBox = VoidKeyBox::RecipientTin;
    }
    // undeleteBranch reads this before it writes rows back. voidReturn keeps rows for an Undelete
    // only for the kinds Mark and W2, which these three keys do not have.
    o.undeleteEmptiesVoid = !in(key, {"1095B", "1095C", "W2G"});
    // Makes voidReturn run resetTaxSwitch inside its unit of work, so a failure there undoes the
    // void as well.
    o.resetTaxSwitchAfterVoid = in(key, {"5498ESA", "5498MSA"});

    // Save
    if (key == QLatin1String("W2"))
        o.saveKind = SaveKind::W2;
    else if (key == QLatin1String("1094C"))
        o.saveKind = SaveKind::VerifiedUpdate;
    else if (o.summary || key == QLatin1String("W2C"))
        o.saveKind = SaveKind::UpdateOnly;
    // Depends on the saveKind chosen just above, so it has to follow that chain. 5498 counts as
    // Recipient here although it is not among the ClearRecipient keys of the New part.
    if (o.saveKind == SaveKind::Regular)
        o.printedReset = in(key, {"1099Q", "1099G", "1098T", "5498", "5498ESA", "5498MSA"}) ? PrintedReset::Recipient
                                                                                            : PrintedReset::Return;
    o.rebuilds1094B = key == QLatin1String("1095B");
    o.rebuilds1094C = key == QLatin1String("1095C");
    return o;
}

} // namespace

const NavigatorFormOptions* NavigatorFormOptions::byKey(const QString& key)
{
    // Filled once, on the first call, and never modified afterwards; the returned pointers
    // therefore stay valid and may be kept. An unknown key gives nullptr, which callers must
    // check.
    static const QHash<QString, NavigatorFormOptions> rows = [] {
        QHash<QString, NavigatorFormOptions> table;
        for (const FormType& type : FormTypes::all())
            table.insert(type.Key, makeRow(type));
        return table;
    }();
    const auto it = rows.constFind(key);
    return it == rows.constEnd() ? nullptr : &it.value();
}

// Builds the text without looking at noEfile; the caller decides whether it applies.
QString NavigatorFormOptions::noEfileCaption() const
{
    return QStringLiteral("Tax Form ") % title
           % QStringLiteral(" --- This software does not support E-File for this form type.");
}
