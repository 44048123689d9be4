/*
 * Reads the texts for the W-2C screen into a map from box name to text, and writes nothing to the
 * database. LoadW2C takes a stored return by its three keys, LoadInfoW2C starts a return from the
 * TempInfo row and the employee's PERSON row, and LoadEmployerInfo takes the employer's lines
 * alone from COMPANY. A failed query gives none in all three. A row that is not there also gives
 * none, except in LoadInfoW2C, which carries on with what it has.
 */
#include "W2CRecord.h"

#include <QStringList>
#include <QVariantList>

#include "DBObj.h"
#include "DbError.h"
#include "PartyBlocks.h"
#include "RecordSet.h"
#include "TextHelpers.h"
#include "W2CPairs.h"
#include "modW2C.h"

namespace {

// The boxes whose stored double quotes are shown as apostrophes.
const QStringList& unquotedBoxes()
{
    static const QStringList boxes = {"txtE_Name1",    "txtE_Name2",      "txtE_Address",     "txtE_State_Zip",
                                      "txtFirst",      "txtLast",         "txtEE_Address",    "txtEE_Address2",
                                      "txtEE_State_Zip", "txtIncorrectName", "txt20_LcNm1A",  "txt20_LcNm1B",
                                      "txt20_LcNm2A",  "txt20_LcNm2B"};
    return boxes;
}

void unquote(W2CBoxTexts& texts)
{
    // The contains test keeps operator[] from adding empty entries for boxes the source did not
    // supply; TempInfo, for one, brings no locality names.
    for (const QString& box : unquotedBoxes()) {
        if (texts.contains(box))
            texts[box] = UnquoteFromSql(texts.value(box));
    }
}

QString withoutTrailingDash(QString zip)
{
    // Removes one closing dash, so "12345-" becomes "12345"; "12345-6789" and an empty text come
    // back as they were.
    if (zip.endsWith(u'-'))
        zip.chop(1);
    return zip;
}

} // namespace

std::optional<W2CBoxTexts> LoadW2C(DBObj& db, qint64 payerKey, qint64 persId, const QString& idClient)
{
    // Two parallel lists: the box at position i receives the column at position i. Whatever is
    // added to one must be added to the other at the same place.
    QStringList boxes;
    QStringList columns;
    for (const W2CPair& pair : W2CPairs()) {
        boxes << pair.PreviousBox << pair.CorrectBox;
        columns << pair.PreviousColumn << pair.CorrectColumn;
    }
    for (const W2CField& field : W2CIdentityFields()) {
        boxes << field.Box;
        columns << field.Column;
    }
    // The three key columns are read back as well, so the screen holds the identity of the row it
    // shows.
    boxes << QStringLiteral("lblIDClient") << QStringLiteral("txtCompID") << QStringLiteral("txtPersID");
    columns << QStringLiteral("ID_CLIENT") << QStringLiteral("COMPFEDID") << QStringLiteral("PERSID");
    QStringList bracketed;
    for (const QString& column : columns)
        bracketed << QLatin1Char('[') + column + QLatin1Char(']');
    RecordSet snap;
    // The values are bound by position and must follow the order of the question marks: employee,
    // W-2C number, payer.
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT ") + bracketed.join(QStringLiteral(", "))
                         + QStringLiteral(" FROM W2C WHERE PERSID = ? AND ID_CLIENT = ? AND COMPFEDID = ?"),
                     {persId, idClient, payerKey}))
        return std::nullopt;
    // The caller cannot tell a return that does not exist from a query that failed: both give
    // none.
    if (snap.IsEOF()) {
        db.CloseSnap(snap);
        return std::nullopt;
    }
    W2CBoxTexts texts;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        texts.insert(boxes.at(i), snap.Value(int(i)).toString());
    db.CloseSnap(snap);
    unquote(texts);
    // Amounts on both sides are turned into their shown form here, so the returned texts are for
    // display and not the raw column values.
    for (const W2CPair& pair : W2CPairs()) {
        if (pair.Kind == W2CPairKind::Amount) {
            texts[pair.PreviousBox] = ShownW2CAmount(texts.value(pair.PreviousBox));
            texts[pair.CorrectBox] = ShownW2CAmount(texts.value(pair.CorrectBox));
        }
    }
    return texts;
}

std::optional<W2CBoxTexts> LoadInfoW2C(DBObj& db, qint64 payerKey, qint64 persId, const QString& idClient)
{
    // The SELECT and the reading loop both take their order from this list, so a new entry needs
    // no other change. CompanyID is the payer's key and goes to txtCompID; Comp_ID is its TIN and
    // goes to txtEIN.
    static const QList<QPair<QString, QString>> handOver = {
        {"Name", "txtE_Name1"},      {"E_Name2", "txtE_Name2"},       {"Address1", "txtE_Address1"},
        {"Address2", "txtE_Address2"}, {"City", "txtCity"},           {"State", "txtState"},
        {"Zip", "txtZip"},           {"CompanyID", "txtCompID"},      {"Comp_ID", "txtEIN"},
        {"FName", "txtFirst"},       {"LName", "txtLast"},            {"MName", "txtMI"},
        {"Suffix", "txtSuffix"},     {"SSN", "txtCorrectSSN"},        {"EE_Address1", "txtEE_Address"},
        {"EE_Address2", "txtEE_Address2"}, {"EE_City", "txtEE_City"}, {"EE_State", "txtEE_State"},
        {"EE_Zip", "txtEE_Zip"},     {"PersID", "txtPersID"}};
    QStringList columns;
    for (const auto& [column, box] : handOver)
        columns << column;
    W2CBoxTexts texts;
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
                         + QStringLiteral(" FROM TempInfo WHERE PERSID = ? AND CompanyID = ?"),
                     {persId, payerKey}))
        return std::nullopt;
    // A missing row is not an error: the lines below are then built from empty texts, and the W-2C
    // number and year are still set.
    if (!snap.IsEOF()) {
        for (qsizetype i = 0; i < handOver.size(); ++i)
            texts.insert(handOver.at(i).second, snap.Value(int(i)).toString());
    }
    db.CloseSnap(snap);
    unquote(texts);

    // The screen has one street line, so "100 Main St" and "Suite 4" become "100 Main St Suite 4".
    // Trimming drops the joining blank when either piece is empty.
    texts[QStringLiteral("txtE_Address")] =
        QString(texts.value(QStringLiteral("txtE_Address1")) + QLatin1Char(' ') + texts.value(QStringLiteral("txtE_Address2")))
            .trimmed();
    // The dash has to go before the city line is built, as that line reads txtZip back from the
    // map. The same holds for the employee's ZIP below.
    texts[QStringLiteral("txtZip")] = withoutTrailingDash(texts.value(QStringLiteral("txtZip")));
    texts[QStringLiteral("txtE_State_Zip")] = DomesticCityLine(texts.value(QStringLiteral("txtCity")),
                                                               texts.value(QStringLiteral("txtState")),
                                                               texts.value(QStringLiteral("txtZip")));
    texts[QStringLiteral("txtEE_Zip")] = withoutTrailingDash(texts.value(QStringLiteral("txtEE_Zip")));
    const QString employeeCity = texts.value(QStringLiteral("txtEE_City"));
    texts[QStringLiteral("txtEE_State_Zip")] =
        DomesticCityLine(employeeCity, texts.value(QStringLiteral("txtEE_State")), texts.value(QStringLiteral("txtEE_Zip")))
            .trimmed();
    for (const char* box : {"txtEE_Address", "txtEE_Address2"})
        texts[QString::fromLatin1(box)] = texts.value(QString::fromLatin1(box)).trimmed();
    // Without a number from the caller the W-2C counts as the employee's first.
    texts[QStringLiteral("lblIDClient")] = idClient.isEmpty() ? QStringLiteral("1") : idClient;

    RecordSet foreign;
    // This query runs after the texts are complete, yet its failure discards them all, so a caller
    // never gets an address whose country could not be checked.
    if (!db.OpenSnap(foreign,
                     QStringLiteral("SELECT Province, PostalCode, CountryName FROM PERSON WHERE COMPANYID = ? AND PERSID = ?"),
                     {payerKey, persId}))
        return std::nullopt;
    // Starting from the United States keeps the domestic line built above when the employee has no
    // PERSON row.
    QString country = UnitedStatesName();
    QString province;
    QString postalCode;
    if (!foreign.IsEOF()) {
        province = foreign.Value(0).toString().trimmed();
        postalCode = foreign.Value(1).toString().trimmed();
        country = foreign.Value(2).toString().trimmed();
    }
    db.CloseSnap(foreign);
    // For another country the domestic line is replaced whole: state and ZIP are passed empty, and
    // the province, postal code and country take their place.
    if (!IsUnitedStates(country)) {
        texts[QStringLiteral("txtEE_State_Zip")] =
            RecipientCityLine(employeeCity, QString(), QString(), ForeignAddress{province, postalCode, country});
    }
    // The year is preset to 2015 whatever was read, and the form corrected is present but empty.
    texts[QStringLiteral("txtAYear")] = QStringLiteral("2015");
    texts[QStringLiteral("txtACorrect")] = QString();
    return texts;
}

std::optional<W2CBoxTexts> LoadEmployerInfo(DBObj& db, qint64 payerKey)
{
    RecordSet snap;
    if (!db.OpenSnap(snap,
                     QStringLiteral("SELECT Name, Name2, Address1, Address2, City, State, Zip, Comp_ID, CompanyID "
                                    "FROM COMPANY WHERE CompanyID = ?"),
                     {payerKey}))
        return std::nullopt;
    if (snap.IsEOF()) {
        db.CloseSnap(snap);
        return std::nullopt;
    }
    W2CBoxTexts texts;
    // The numbers are positions in the SELECT above (7 is Comp_ID, 8 is CompanyID), so reordering
    // its columns means renumbering these reads.
    texts.insert(QStringLiteral("txtEIN"), snap.Value(7).toString());
    texts.insert(QStringLiteral("txtE_Name1"), UnquoteFromSql(snap.Value(0).toString()));
    texts.insert(QStringLiteral("txtE_Name2"), UnquoteFromSql(snap.Value(1).toString()));
    QString address = snap.Value(2).toString();
    if (!snap.Value(3).isNull())
        address += QLatin1Char(' ') + snap.Value(3).toString();
    texts.insert(QStringLiteral("txtE_Address"), address);
    QString city = snap.Value(4).toString();
    // Each part brings its own separator, so a Null leaves no stray comma: "Austin", "TX", "78701"
    // give "Austin, TX 78701", and with a Null state "Austin 78701".
    if (!snap.Value(5).isNull())
        city += QStringLiteral(", ") + snap.Value(5).toString();
    if (!snap.Value(6).isNull())
        city += QLatin1Char(' ') + snap.Value(6).toString();
    texts.insert(QStringLiteral("txtE_State_Zip"), city);
    texts.insert(QStringLiteral("txtCompID"), snap.Value(8).toString());
    db.CloseSnap(snap);
    return texts;
}
