/*
 * Reads and replaces a payer's single CompanyNotes row, quoting the text on the way in and
 * unquoting it on the way out, and supplies the note's width and the key parsed from typed text.
 */
#include "CompanyNotes.h"

#include <QVariantList>

#include "DBObj.h"
#include "RecordSet.h"
#include "SchemaRegistry.h"
#include "TextHelpers.h"

int CompanyNoteLimit()
{
    // A result of 0 means the schema has no such table or column, not a column without room.
    const SchemaTable* table = SchemaRegistry::instance().table(QStringLiteral("CompanyNotes"));
    const FieldDef* notes = table ? table->Def.Field(QStringLiteral("Notes")) : nullptr;
    return notes ? notes->Size : 0;
}

std::optional<qint64> CompanyNoteKey(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        // isDigit() also accepts digits of other scripts, hence the ASCII bound. Signs and inner
        // spaces are refused too: " 042 " gives 42, "-5" gives none.
        if (!c.isDigit() || c.unicode() > 127)
            return std::nullopt;
    }
    bool ok = false;
    const qint64 key = digits.toLongLong(&ok);
    // Digits alone can still overflow: 9223372036854775808 is one too large and gives none.
    return ok ? std::optional<qint64>(key) : std::nullopt;
}

std::optional<QString> LoadCompanyNote(DBObj& db, qint64 companyId)
{
    RecordSet notes;
    if (!db.OpenSnap(notes, QStringLiteral("SELECT Notes FROM CompanyNotes WHERE CompanyID = ?"), {companyId}))
        return std::nullopt;
    std::optional<QString> note;
    if (!notes.IsEOF())
        note = UnquoteFromSql(notes.Value(0).toString());
    db.CloseSnap(notes);
    return note;
}

WorkOutcome SaveCompanyNote(DBObj& db, qint64 companyId, const QString& notes)
{
    // The insert runs only if the delete returned 0, and the delete keeps the payer to one row. An
    // empty text is still stored as a row.
    return RunUnitOfWork(db, [&] {
        return db.Execute(QStringLiteral("DELETE FROM CompanyNotes WHERE CompanyID = ?"), {companyId},
                          QStringLiteral("Reset Notes"))
                   == 0
               && db.Execute(QStringLiteral("INSERT INTO CompanyNotes (CompanyID, Notes) VALUES (?, ?)"),
                             {companyId, QuoteForSql(notes)}, QStringLiteral("Create Notes"))
                      == 0;
    });
}
