/*
 * Holds the record operations and input rules of the 5498. Creating, updating, propagating and
 * verifying a return pass straight to the shared routines with Form5498 as the description. What
 * is particular to this form is the reading of the stored RMD date, the key filters of the year
 * and code boxes, and the checks made on leaving a box and before saving. The filters see one key
 * at a time, so the later checks judge the whole text.
 */
#include "mod5498.h"

#include "Boxes5498.h"
#include "DBObj.h"
#include "DbError.h"
#include "DateText.h"
#include "RecordSet.h"

UpdateContext Context5498(std::optional<qint64> navigatorPayerKey)
{
    return ReturnContext(Form5498(), navigatorPayerKey);
}

bool InsertEmp5498(DBObj& db, const ReturnValues& values)
{
    return InsertRecipient(db, Form5498(), values);
}

bool Create5498(DBObj& db, ReturnValues& values)
{
    return CreateReturn(db, Form5498(), values);
}

bool Insert5498(DBObj& db, ReturnValues& values)
{
    return InsertFirstReturn(db, Form5498(), values);
}

bool Update5498(DBObj& db, const ReturnValues& values, const UpdateContext& context)
{
    return UpdateReturn(db, Form5498(), values, context);
}

bool SaveNewEmp5498(DBObj& db, ReturnValues& values, const UpdateContext& context, bool addRecipient)
{
    return SaveNewReturn(db, Form5498(), values, context, addRecipient);
}

// The context is made from the payer key in the values themselves, not from a navigator key handed
// in by the caller.
bool UpdateAllForms5498(DBObj& db, const ReturnValues& values)
{
    return Context5498(values.companyKey()).Propagate(db, values);
}

bool Finished5498(const ReturnValues& values)
{
    return ReturnIsFinished(Form5498(), values);
}

// Gives the stored date as MM/dd/yyyy, or an empty string when a key is missing, no row is found,
// the column holds no valid date or the database reports an error. The caller cannot tell these
// cases apart.
QString RmdDate5498(DBObj& db, const ReturnValues& values)
{
    const std::optional<qint64> persKey = values.persKey();
    const std::optional<qint64> payerKey = values.companyKey();
    if (!persKey || !payerKey)
        return {};
    QString shown;
    RecordSet snap;
    try {
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT RMDDATE FROM [5498] WHERE PERSID = ? AND ID_CLIENT = ? AND "
                                        "COMPFEDID = ?"),
                         {*persKey, values.IdClient, *payerKey}))
            return {};
        if (!snap.IsEOF()) {
            const QVariant stored = snap.Value(0);
            // The column may arrive as a date or as text. Of text only the first ten characters
            // are parsed, so "2016-04-01 00:00:00" is cut to "2016-04-01" and shown as 04/01/2016.
            const QDate date = stored.typeId() == QMetaType::QDate ? stored.toDate()
                                                                    : QDate::fromString(stored.toString().left(10),
                                                                                        Qt::ISODate);
            if (date.isValid())
                shown = date.toString(QStringLiteral("MM/dd/yyyy"));
        }
        db.CloseSnap(snap);
    } catch (const DbError&) {
        return {};
    }
    return shown;
}

namespace {

// Backspace is let through before the range test, which would otherwise reject it. Letters are
// compared after conversion to upper case, so a small letter in the range is returned as its
// capital.
std::optional<QChar> upperIn(QChar typed, QChar first, QChar last)
{
    if (typed.unicode() == kBackspace)
        return typed;
    const QChar upper = typed.toUpper();
    if (upper >= first && upper <= last)
        return upper;
    return std::nullopt;
}

} // namespace

std::optional<QChar> Year13bKey(QChar typed)
{
    if (typed.unicode() == kBackspace || typed.unicode() == kTab || (typed >= u'0' && typed <= u'9'))
        return typed;
    return std::nullopt;
}

std::optional<QChar> Code13cKey(QChar typed)
{
    return typed.toUpper();
}

// The range D to R is only a first sieve, and the second test narrows it to D, Q and R. Backspace
// has to be exempted again there, since upperIn returns it as an accepted key.
std::optional<QChar> Code14bKey(QChar typed)
{
    const std::optional<QChar> letter = upperIn(typed, u'D', u'R');
    if (letter && *letter != u'D' && *letter != u'Q' && *letter != u'R' && letter->unicode() != kBackspace)
        return std::nullopt;
    return letter;
}

std::optional<QChar> Code15bKey(QChar typed)
{
    return upperIn(typed, u'A', u'H');
}

// Returns the refusal text, or nothing when the box may be left; an empty box always may. In 13b,
// "2015" passes while "2016" and "215" are refused. In 15b a lone "H" passes because only
// two-character texts are tested, "AB" passes, and "AH" or "HA" is refused.
std::optional<QString> LeaveCodeBox5498(const QString& box, const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    if (box == u"txt13b") {
        if (text.size() != 4 || text.toInt() > 2015)
            return QStringLiteral("Please enter a correct year.");
    } else if (box == u"txt14b") {
        if (text != u"QR" && text != u"DD")
            return QStringLiteral("Please enter valid code of QR or DD.");
    } else if (box == u"txt15b") {
        if (text.size() == 2 && (text.front() == u'H' || text.back() == u'H'))
            return QStringLiteral("Code H cannot be present with any other codes.");
    }
    return std::nullopt;
}

// The first failure ends the check, so a bad date is reported before a missing box 1. An empty
// date passes. Box 6 is the insurance cost included in box 1, so it may not be filled while box 1
// is empty; the failure names box 1, the one to fill in.
std::optional<CheckFailure> CrossChecks5498(const ReturnValues& values)
{
    const QString title = Form5498().Caption;
    const QString date = values.text(QStringLiteral("txtDate"));
    if (!date.isEmpty() && !ReadDate(date)) {
        Message message = StopMessage(QString::fromLatin1(kInvalidDateText5498), title);
        return CheckFailure{message, QStringLiteral("txtDate")};
    }
    if (!values.text(QStringLiteral("txtInsurance")).isEmpty() && values.text(QStringLiteral("txtIRA")).isEmpty()) {
        Message message = StopMessage(QStringLiteral("Please enter an amount in Box 1."), title);
        message.icon = MsgIcon::Information;
        return CheckFailure{message, QStringLiteral("txtIRA")};
    }
    return std::nullopt;
}

std::optional<CheckFailure> Verify5498(const ReturnValues& values, EinPrefixLookup& prefixes)
{
    return VerifyReturn(Form5498(), values, prefixes);
}
