/*
 * Supplies what the filing-deadlines window shows: rows read from the database, and fixed
 * captions, footnotes and a note. LoadDeadlines() runs DeadlinesStatement() and reads its columns
 * by position, so the column order there and the field order of DeadlineRow must change together.
 */
#include "FilingDeadlinesView.h"

#include "DBObj.h"
#include "RecordSet.h"

QString DeadlinesStatement()
{
    return QStringLiteral("Select FormType, RecipientCopy, PaperFiling, ElectronicFiling From FilingDeadlines ")
        + QStringLiteral("ORDER BY ID_Number;");
}

std::optional<QList<DeadlineRow>> LoadDeadlines(DBObj& db)
{
    // No value means that the rows could not be read; a table without rows gives an empty list
    // instead, so a caller can tell the two apart.
    if (!db.IsOpen())
        return std::nullopt;
    RecordSet snap;
    if (!db.OpenSnap(snap, DeadlinesStatement()))
        return std::nullopt;
    QList<DeadlineRow> rows;
    // Reads from the row the snapshot stands on at the time of the call, so it must run before
    // MoveNext().
    auto text = [&](int field) { return snap.Value(field).toString(); };
    for (; !snap.IsEOF(); snap.MoveNext())
        rows.append({text(0), text(1), text(2), text(3)});
    db.CloseSnap(snap);
    return rows;
}

QStringList DeadlineColumnCaptions()
{
    return {
        QStringLiteral("Form Type"),
        QStringLiteral("  Filing to Recipient    Due Date"),
        QStringLiteral("      Paper Filing to      IRS/SSA Due Date"),
        QStringLiteral("   Electronic Filing to    IRS/SSA Due Date"),
    };
}

QString DeadlineFootnotes()
{
    return QStringLiteral("*Form 1099-B, 1099-MISC and 1099-S (only if you are reporting payment in box 8 or 14) ")
        + QStringLiteral("must be furnished to recipients by March 16.") + QStringLiteral("\n\n")
        + QStringLiteral("**Traditional IRA, Roth IRA, SEP IRA, or SIMPLE IRA ")
        + QStringLiteral("contribution information must be furnished to the participant by ")
        + QStringLiteral("May 31.  Trustees and middlemen of a WHFIT must furnish the required ")
        + QStringLiteral("statement by March 16.");
}

EmphasizedText DeadlineNote()
{
    const QString note = QStringLiteral("Note:  If the regular due date falls on a Saturday, Sunday ")
        + QStringLiteral("or legal holiday, the due date is the next business day. ")
        + QStringLiteral("A business day is any day that is not a Saturday, Sunday, or legal holiday.");
    // The two marks overlap: the first covers the whole note, the second only the "Note:" at its
    // start.
    return {note, {{note, EmphasisStyle::Red}, {QStringLiteral("Note:"), EmphasisStyle::BoldRed}}};
}
