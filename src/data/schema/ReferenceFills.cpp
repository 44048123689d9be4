#include "ReferenceFills.h"

#include <exception>

#include <QVariantList>

#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "Transaction.h"

namespace {

// True when the statement opened and found a row. A statement that does not open
// (the table is missing) counts as no row: the fill then runs and its statements log
// what is wrong.
bool holdsRow(DBObj& db, const QString& sql, const QVariantList& params)
{
    RecordSet snap;
    if (!db.OpenSnap(snap, sql, params))
        return false;
    const bool found = !snap.IsEOF();
    db.CloseSnap(snap);
    return found;
}

QString countryNumber(qsizetype position)
{
    return QString::number(position + 1).rightJustified(3, QLatin1Char('0'));
}

} // namespace

bool FillSSACountry(DBObj& db)
{
    try {
        if (holdsRow(db, QStringLiteral("SELECT CountryName FROM SSA_Country  WHERE CountryName = ?"),
                     {QStringLiteral("UNITED STATES")}))
            return true;
        Transaction tx(db);
        if (db.Execute(QStringLiteral("DELETE FROM SSA_Country"), QStringLiteral("Clear Country List")) != 0)
            return false;
        const QString fillup = QStringLiteral("Fillup Country");
        const QString insert =
            QStringLiteral("INSERT INTO SSA_Country (CountryName, CountryCode, IDNumber) VALUES (?, ?, ?)");
        const QList<SsaCountry>& countries = SsaCountries();
        for (qsizetype i = 0; i < countries.size(); ++i) {
            if (db.Execute(insert, {countries.at(i).Name, countries.at(i).Code, countryNumber(i)}, fillup) != 0)
                return false;
        }
        // The stored form of the apostrophe in COTE D'IVOIRE is a double quote.
        if (db.Execute(QStringLiteral("UPDATE SSA_Country SET COUNTRYNAME = ? WHERE IDNumber = ?"),
                       {QStringLiteral("COTE D\"IVOIRE"), QStringLiteral("053")}, fillup)
            != 0)
            return false;
        tx.commit();
        return true;
    } catch (const DbError&) {
        // No database open, or the transaction could not start or end: nothing changed.
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool FillFilingDeadlines(DBObj& db)
{
    try {
        if (holdsRow(db, QStringLiteral("SELECT FormType FROM FilingDeadlines  WHERE FormType = ?"),
                     {QStringLiteral("1094-B")}))
            return UpdateAcaDeadlines(db);
        Transaction tx(db);
        const QString insert = QStringLiteral(
            "INSERT INTO FilingDeadlines (ID_Number, FormType, RecipientCopy, PaperFiling, ElectronicFiling, "
            "SoftwareVersion) VALUES (?, ?, ?, ?, ?, ?)");
        for (const FilingDeadline& row : FilingDeadlineRows()) {
            if (db.Execute(insert,
                           {row.IdNumber, row.FormType, row.RecipientCopy, row.PaperFiling, row.ElectronicFiling,
                            row.SoftwareVersion},
                           QStringLiteral("Fillup Deadlines"))
                != 0)
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool UpdateAcaDeadlines(DBObj& db)
{
    try {
        Transaction tx(db);
        const QString update = QStringLiteral(
            "UPDATE FilingDeadlines SET RecipientCopy = ?, PaperFiling = ?, ElectronicFiling = ? WHERE FormType = ?");
        for (const char* formType : {"1095-B", "1095-C"}) {
            if (db.Execute(update,
                           {QStringLiteral("March 31"), QStringLiteral("May 31"), QStringLiteral("June 30"),
                            QString::fromLatin1(formType)},
                           QStringLiteral("Fillup Deadlines"))
                != 0)
                return false;
        }
        tx.commit();
        return true;
    } catch (const DbError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}
