#include "HandOver1095B.h"

#include "Boxes1095B.h"
#include "Boxes1095C.h"
#include "DBObj.h"
#include "DbError.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "Transaction.h"

namespace {

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

// Two pieces joined by a blank; a null second piece adds neither.
QString joined(const QVariant& first, const QVariant& second)
{
    QString text = textOf(first);
    if (!second.isNull())
        text += u' ' + second.toString();
    return text.trimmed();
}

// Rewrites a box in place, undoing the SQL quoting before the strip routine runs. A box that is
// not in the map is left out rather than created empty.
void clean(BoxTexts& boxes, const QString& name, QString (*routine)(const QString&))
{
    const auto found = boxes.find(name);
    if (found != boxes.end())
        *found = routine(UnquoteFromSql(*found));
}

} // namespace

std::optional<BoxTexts> IssuerFromPayer1095B(DBObj& db, qint64 payerKey)
{
    try {
        // The delete and the insert are committed together, and only after both have returned 0;
        // TempInfo is read back after the commit.
        Transaction tx(db);
        if (db.Execute(QStringLiteral("DELETE FROM TempInfo"), {}, QStringLiteral("Create TempInfo")) != 0
            || db.Execute(QStringLiteral("INSERT INTO TempInfo (Name, E_NAME2, Address1, Address2, City, State, Zip, "
                                         "PROVINCE, POSTALCODE, COUNTRYCODE, COUNTRYNAME, PHONE, CompanyID, Comp_ID) "
                                         "SELECT NAME, NAME2, ADDRESS1, ADDRESS2, CITY, STATE, ZIP, PROVINCE, "
                                         "POSTALCODE, COUNTRYCODE, COUNTRYNAME, TELEPHONE, COMPANYID, COMP_ID "
                                         "FROM COMPANY WHERE COMPANYID = ?"),
                          {payerKey}, QStringLiteral("Create TempInfo"))
                   != 0)
            return std::nullopt;
        tx.commit();
        RecordSet snap;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT Name, E_NAME2, Address1, Address2, City, State, Zip, PROVINCE, "
                                        "POSTALCODE, COUNTRYCODE, COUNTRYNAME, PHONE, CompanyID, Comp_ID FROM TempInfo")))
            return std::nullopt;
        // Stays empty when the payer key matches no company, so the caller gets an empty map
        // rather than nullopt.
        BoxTexts boxes;
        if (!snap.IsEOF()) {
            // Value() goes by position in the SELECT above, so a column added or moved there
            // shifts these indexes. Name and E_NAME2, 0 and 1, share one box.
            boxes.insert(QStringLiteral("txtIssuerName"),
                         StripPunctuation(UnquoteFromSql(joined(snap.Value(0), snap.Value(1)))));
            // The EIN box is filled from Comp_ID, column 13, and not from CompanyID, the key the
            // payer was looked up by; its text is not stripped.
            boxes.insert(QStringLiteral("txtIssuerEIN"), textOf(snap.Value(13)));
            boxes.insert(QStringLiteral("txtIssuerContact"), StripPunctuation(UnquoteFromSql(textOf(snap.Value(11)))));
            boxes.insert(QStringLiteral("txtIssuerAddress"),
                         StripPunctuationKeepDash(UnquoteFromSql(joined(snap.Value(2), snap.Value(3)))));
            boxes.insert(QStringLiteral("txtIssuerCity"), StripPunctuationKeepDash(textOf(snap.Value(4))));
            const QString state = textOf(snap.Value(5));
            // A payer without a state shows the province in its place.
            boxes.insert(QStringLiteral("txtIssuerState"),
                         StripPunctuationKeepDash(state.isEmpty() ? textOf(snap.Value(7)) : state));
            const QString zip = textOf(snap.Value(6));
            // Without a ZIP the country name goes before the postal code: "Canada" and "K1A 0B1"
            // give "Canada K1A 0B1".
            const QString postal =
                zip.isEmpty() ? UnquoteFromSql(joined(snap.Value(10), snap.Value(8))) : zip;
            boxes.insert(QStringLiteral("txtIssuerPostal"), StripPunctuationKeepDash(postal));
        }
        db.CloseSnap(snap);
        return boxes;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<BoxTexts> HolderHandOver1095B(DBObj& db, const QString& tin, qint64 persId)
{
    // Pairs of TempInfo column and box name. The SELECT list and the reading loop both run through
    // this table in order, so a new pair needs no other change here.
    static const char* const columns[][2] = {
        {"SSN", "txt_SSN"},         {"FName", "txt_FName"},     {"LName", "txt_LName"},
        {"MName", "txtMI"},         {"Suffix", "txtSuffix"},    {"EE_Address1", "txt_Address"},
        {"EE_Address2", "txt_Address2"}, {"EE_City", "txt_City"}, {"EE_State", "txt_State"},
        {"EE_Zip", "txt_Postal"},   {"PersID", "txtPersID"},    {"CompanyID", "txtCompanyID"},
    };
    QStringList names;
    for (const auto& c : columns)
        names << QString::fromLatin1(c[0]);
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT ") + names.join(QStringLiteral(", "))
                             + QStringLiteral(" FROM TempInfo WHERE SSN = ? AND PERSID = ?"),
                         {tin, persId}))
            return std::nullopt;
        BoxTexts boxes;
        // No matching row leaves the map empty, with none of the boxes present.
        if (!snap.IsEOF()) {
            int i = 0;
            for (const auto& c : columns)
                boxes.insert(QString::fromLatin1(c[1]), textOf(snap.Value(i++)));
        }
        db.CloseSnap(snap);
        return boxes;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

std::optional<ForeignAddress> HolderAddress1095B(DBObj& db, qint64 payerKey, qint64 persId)
{
    try {
        RecordSet snap;
        if (!db.OpenSnap(snap,
                         QStringLiteral("SELECT Province, PostalCode, CountryName FROM Person "
                                        "WHERE CompanyID = ? AND PERSID = ?"),
                         {payerKey, persId}))
            return std::nullopt;
        // The answer when the person is not found: domestic, with no province or postal code.
        ForeignAddress found{{}, {}, UnitedStatesName()};
        if (!snap.IsEOF()) {
            found = {textOf(snap.Value(0)).trimmed(), textOf(snap.Value(1)).trimmed(), textOf(snap.Value(2)).trimmed()};
            // A recipient saved without a country is a domestic one: its state and ZIP stay.
            if (found.countryName.isEmpty())
                found.countryName = UnitedStatesName();
        }
        db.CloseSnap(snap);
        return found;
    } catch (const DbError&) {
        return std::nullopt;
    }
}

void ShowHolder1095B(BoxTexts& boxes, const ForeignAddress& holder)
{
    QString& postal = boxes[QStringLiteral("txt_Postal")];
    // A ZIP without its last four digits may end in a dash: "12345-" becomes "12345". Only one
    // dash is taken off.
    if (postal.endsWith(u'-'))
        postal.chop(1);
    // A domestic holder keeps the state and ZIP already in the boxes. For a foreign one the
    // province replaces the state, and the postal box becomes, for example, "Canada, K1A 0B1".
    if (!IsUnitedStates(holder.countryName)) {
        boxes[QStringLiteral("txt_State")] = holder.province;
        postal = holder.countryName + QStringLiteral(", ") + holder.postalCode;
    }
    QString& street = boxes[QStringLiteral("txt_Address")];
    // The second address line is joined to the street and its box then emptied, so a repeated call
    // does not append it again.
    street = QString(street.trimmed() + u' ' + boxes.value(QStringLiteral("txt_Address2"))).trimmed();
    boxes[QStringLiteral("txt_Address2")] = QString();

    // Empty parts still bring their blanks. "Ann", no initial, "Lee" gives "Ann  Lee", which the
    // replace below turns into "Ann Lee". With only "Ann" and "Jr" three blanks meet, and the
    // single pass leaves two.
    QString name = boxes.value(QStringLiteral("txt_FName")) + u' ' + boxes.value(QStringLiteral("txtMI")).trimmed()
                   + u' ' + boxes.value(QStringLiteral("txt_LName")) + u' '
                   + boxes.value(QStringLiteral("txtSuffix")).trimmed();
    name = name.trimmed();
    // One left-to-right pass, as the holder's line has always been built.
    name.replace(QStringLiteral("  "), QStringLiteral(" "));
    boxes[CoveredCellName(23, 0)] = name;
    const QString ssn = boxes.value(QStringLiteral("txt_SSN"));
    if (!ssn.trimmed().isEmpty())
        boxes[CoveredCellName(23, 1)] = ssn;
}

// Works on the boxes already in the map and adds none. Name boxes lose their dashes with the other
// punctuation, so a box must be listed in the loop that suits its content.
void NormalizeTexts1095B(BoxTexts& boxes)
{
    for (const char* name : {"txt_FName", "txt_LName", "txtCompName", "txtIssuerName"})
        clean(boxes, QString::fromLatin1(name), &StripPunctuation);
    // The address lines and the postal boxes keep their dashes; a foreign holder's country
    // and postal code lose the comma between them.
    for (const char* name : {"txt_Address", "txt_City", "txt_Postal", "txtCompAddress", "txtCompCity",
                             "txtCompPostal", "txtIssuerAddress", "txtIssuerCity", "txtIssuerPostal"})
        clean(boxes, QString::fromLatin1(name), &StripPunctuationKeepDash);
    // Only this exact text is emptied; another spelling or added blanks would stay in the box.
    const auto ssn = boxes.find(QStringLiteral("txt_SSN"));
    if (ssn != boxes.end() && *ssn == u"APPLIED FOR")
        ssn->clear();
    // Of the covered lines only the name cells, index 0, are changed; SSNs, dates and marks stay
    // as they are.
    for (int line = 23; line <= 40; ++line)
        clean(boxes, CoveredCellName(line, 0), &StripPunctuation);
    // The origin code is replaced by what OriginShown1095B returns for it, and only if the box is
    // present.
    const auto origin = boxes.find(QStringLiteral("cboCode"));
    if (origin != boxes.end())
        *origin = OriginShown1095B(*origin);
}
