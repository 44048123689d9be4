/*
 * Writes the boxes of the 1094-C and 1094-B screens into the payer's stored row and checks the
 * texts such a write depends on. An update first looks for the filer's name, then (1094-C only)
 * for storable counts, then pairs columns with values and hands the UPDATE work to runSave, which
 * wraps it in one Transaction. Box texts come in a hash by box name, and a name missing from it
 * reads as empty text. The 1094-B update doesn't run Verify1094BBoxes itself, so a caller that
 * wants those checks runs them before saving.
 */
#include "Save1094.h"

#include "DBObj.h"
#include "DbError.h"
#include "Rules1094C.h"
#include "TextHelpers.h"
#include "Transaction.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace {

// The count a box holds: its text as a whole number written in digits alone.
std::optional<qint64> countOf(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // toLongLong alone would also take a sign or surrounding spaces, so "+5" and " 5" are turned
    // away here.
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    // Digits alone can still overflow: "9223372036854775807" is the largest count accepted, one
    // more gives none. Leading zeros are dropped, so "007" is 7.
    bool fits = false;
    const qint64 count = text.toLongLong(&fits);
    return fits ? std::optional(count) : std::nullopt;
}

const QString kLine18 = QStringLiteral("txt1095Ctotal");
const QString kLine20 = QStringLiteral("txt20");

using Assignments = QList<QPair<QString, QVariant>>;

// One UPDATE of the row; true when it ran and changed it.
bool updateRow(DBObj& db, const QString& table, const Assignments& assignments, const QString& condition,
               const QVariantList& keys, const QString& label)
{
    QStringList set;
    QVariantList params;
    // Column names become part of the statement text, while values are bound to the question marks
    // in the same order.
    for (const auto& [column, value] : assignments) {
        set << column + QStringLiteral(" = ?");
        params << value;
    }
    // The keys are appended one by one after the values, because the WHERE placeholders come last
    // in the statement.
    params << keys;
    if (db.Execute(QStringLiteral("UPDATE [") + table + QStringLiteral("] SET ") + set.join(QStringLiteral(", "))
                       + QStringLiteral(" WHERE ") + condition,
                   params, label)
        != 0)
        return false;
    // A statement that ran but matched no row counts as a failure, so a missing payer row isn't
    // reported as saved.
    return db.GetNumberOfRowsAffected() > 0;
}

TransmittalSave runSave(DBObj& db, const std::function<bool()>& statements)
{
    try {
        // tx lives inside the try, so a DbError from opening, running or committing becomes
        // Failed; other exceptions pass through.
        Transaction tx(db);
        // Returning here skips the commit, so an earlier UPDATE of the same unit isn't kept
        // either.
        if (!statements())
            return TransmittalSave::Failed;
        tx.commit();
        return TransmittalSave::Saved;
    } catch (const DbError&) {
        return TransmittalSave::Failed;
    }
}

} // namespace

std::optional<Count1094CFailure> Check1094CCounts(const QHash<QString, QString>& texts)
{
    const auto failure = [](const char* text, const QString& box, int page) {
        Message message;
        message.text = QString::fromLatin1(text);
        message.title = QStringLiteral("1094-C");
        message.icon = MsgIcon::Information;
        return Count1094CFailure{message, box, page};
    };
    if (!countOf(texts.value(kLine18)))
        return failure("Line 18 must hold the total number of Forms 1095-C submitted with this transmittal, in digits "
                       "only.",
                       kLine18, 0);
    const QString line20 = texts.value(kLine20);
    if (!line20.isEmpty() && !countOf(line20))
        return failure("Line 20 must hold the total number of Forms 1095-C filed by and/or on behalf of the ALE "
                       "Member, in digits only, or be left empty.",
                       kLine20, 1);
    return std::nullopt;
}

TransmittalSave Update1094CRow(DBObj& db, const QHash<QString, QString>& texts, qint64 payerKey)
{
    if (texts.value(QStringLiteral("txt_ALE_Name")).isEmpty())
        return TransmittalSave::Skipped;
    if (Check1094CCounts(texts))
        return TransmittalSave::Refused;
    const auto stored = [&](const char* box) { return QVariant(QuoteForSql(texts.value(QString::fromLatin1(box)))); };

    Assignments first = {
        {QStringLiteral("TITLE"), stored("txtTitle")},
        {QStringLiteral("P_CONTACT"), stored("txt_ALE_Contact")},
        {QStringLiteral("P_PHONE"), stored("txt_ALE_Phone")},
        {QStringLiteral("GOV_TIN"), stored("txtEIN")},
        {QStringLiteral("GOV_NAME"), stored("txtName")},
        {QStringLiteral("GOV_ADDR"), stored("txtAddress")},
        {QStringLiteral("GOV_CITY"), stored("txtCity")},
        {QStringLiteral("GOV_STATE"), stored("txtState")},
        {QStringLiteral("GOV_POSTALCODE"), stored("txtPostal")},
        {QStringLiteral("GOV_CONTACT"), stored("txtContact")},
        {QStringLiteral("GOV_PHONE"), stored("txtPhone")},
        {QStringLiteral("BOX17"), QString()},
    };
    first.append({QStringLiteral("TOTAL1095C"), *countOf(texts.value(kLine18))});
    first.append({QStringLiteral("BOX19"), stored("txt19")});
    // An empty line 20 keeps the stored count.
    if (const std::optional<qint64> line20 = countOf(texts.value(kLine20)))
        first.append({QStringLiteral("BOX20"), *line20});
    first.append({QStringLiteral("BOX21_YES"), stored("txt21Yes")});
    first.append({QStringLiteral("BOX21_NO"), stored("txt21No")});
    for (const QString& box : Line22Boxes())
        first.append({QStringLiteral("BOX22_") + box.right(1), QuoteForSql(texts.value(box))});
    for (int line = kFirstMonthlyLine; line <= kLastMonthlyLine; ++line) {
        for (int column = 0; column < kMonthlyColumns; ++column)
            first.append({MonthlyStoredColumn(line, MonthlyColumn(column)),
                          QuoteForSql(texts.value(MonthlyBox(line, MonthlyColumn(column))))});
    }
    Assignments second;
    // The 30 member lines add 60 assignments, kept in a second UPDATE of the same row.
    for (int line = kFirstMemberLine; line <= kLastMemberLine; ++line) {
        second.append({MemberStoredColumn(line, false), QuoteForSql(texts.value(MemberBox(line, false)))});
        second.append({MemberStoredColumn(line, true), QuoteForSql(texts.value(MemberBox(line, true)))});
    }
    const QString condition = QStringLiteral("COMPFEDID = ? AND CORRECTED = ?");
    // The order follows the placeholders in the condition: payer first, then CORRECTED.
    const QVariantList keys{payerKey, texts.value(QStringLiteral("txtCorrected"))};
    return runSave(db, [&] {
        // The second UPDATE runs only if the first changed a row, and both must succeed before
        // runSave commits.
        return updateRow(db, QStringLiteral("1094C"), first, condition, keys, QStringLiteral("Update 1094C"))
            && updateRow(db, QStringLiteral("1094C"), second, condition, keys, QStringLiteral("Update 1094C"));
    });
}

std::optional<Verify1094BFailure> Verify1094BBoxes(const QHash<QString, QString>& texts)
{
    const QList<QPair<const char*, const char*>> checks = {
        {"txtFilerContact", "Please enter a contact name for this filer."},
        {"txtFilerPhone", "Please enter a contact phone for this filer."},
        {"txtTitle", "Please enter title for this filer."},
    };
    // The order of the list decides which box is reported when several are empty. Only empty text
    // fails; a single space passes.
    for (const auto& [box, body] : checks) {
        if (texts.value(QString::fromLatin1(box)).isEmpty()) {
            Message message;
            message.text = QString::fromLatin1(body);
            message.title = QStringLiteral("1094-B");
            message.icon = MsgIcon::Information;
            return Verify1094BFailure{message, QString::fromLatin1(box)};
        }
    }
    return std::nullopt;
}

TransmittalSave Update1094BRow(DBObj& db, const QHash<QString, QString>& texts, qint64 payerKey)
{
    if (texts.value(QStringLiteral("txtFilerName")).isEmpty())
        return TransmittalSave::Skipped;
    const Assignments columns = {
        {QStringLiteral("TITLE"), QuoteForSql(texts.value(QStringLiteral("txtTitle")))},
        {QStringLiteral("P_CONTACT"), QuoteForSql(texts.value(QStringLiteral("txtFilerContact")))},
        {QStringLiteral("P_PHONE"), QuoteForSql(texts.value(QStringLiteral("txtFilerPhone")))},
    };
    return runSave(db, [&] {
        return updateRow(db, QStringLiteral("1094B"), columns, QStringLiteral("COMPFEDID = ?"), {payerKey},
                         QStringLiteral("Update 1094B"));
    });
}
