#include "ImportReturns.h"

#include "ImportForm.h"
#include "ImportRecipients.h"
#include "ImportRun.h"
#include "ImportStatements.h"
#include "ImportTinChecks.h"

#include "DBObj.h"
#include "DbError.h"
#include "SqlStatement.h"
#include "TextHelpers.h"
#include "TinFormats.h"

#include <QHash>

#include <optional>

#include <sqlite3.h>

namespace {

QString key4(const QString& a, const QString& b, const QString& c, const QString& d)
{
    // The engine compares these texts without regard to case.
    return QString(a + QChar(1) + b + QChar(1) + c + QChar(1) + d).toLower();
}

QString payerValue(const ImportRun& run, ReturnColumn::Source source)
{
    auto prepared = [](const QString& text) { return QuoteForSql(text).trimmed(); };
    switch (source) {
    case ReturnColumn::Source::PayerTin: return run.payer.tin;
    case ReturnColumn::Source::PayerName1: return prepared(run.payer.name1);
    case ReturnColumn::Source::PayerName2: return prepared(run.payer.name2);
    case ReturnColumn::Source::PayerAddress1: return prepared(run.payer.address1);
    case ReturnColumn::Source::PayerAddress2: return prepared(run.payer.address2);
    case ReturnColumn::Source::PayerCityLine: return prepared(run.payer.cityLine);
    case ReturnColumn::Source::PayerPhone: return FormatPhone(run.payer.phone);
    case ReturnColumn::Source::PayerCityStateZip:
        return prepared(run.payer.city) + QStringLiteral(", ") + run.payer.state + QLatin1Char(' ') + run.payer.zip;
    default: return QString();
    }
}

} // namespace

QString ImportRecipientCityLine(const QString& city, const QString& state, const QString& zip,
                                const QString& province, const QString& postalCode, const QString& countryName)
{
    QString line;
    if (!city.isEmpty() && !state.isEmpty())
        line = city + QStringLiteral(", ") + state + QLatin1Char(' ') + zip;
    else if (!province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + province + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    else if (province.isEmpty() && !postalCode.isEmpty())
        line = city + QStringLiteral(", ") + postalCode + QLatin1Char(' ') + countryName;
    return line.trimmed();
}

QString NextImportClientID(DBObj& db, const ImportForm& form, qint64 payerKey, const QString& persIdText)
{
    if (form.recipientByTin) {
        try {
            const QVariant highest = ImportScalar(
                db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                        + QStringLiteral(" WHERE ") + form.recipient.tin + QStringLiteral(" = ? AND COMPFEDID = ?"),
                {persIdText, payerKey}, QStringLiteral("Next ID_CLIENT"));
            return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
        } catch (const ImportFailure&) {
            return QStringLiteral("1");
        }
    }
    bool whole = false;
    const qint64 persId = persIdText.trimmed().toLongLong(&whole);
    if (!whole)
        return QStringLiteral("1");
    try {
        const QVariant highest = ImportScalar(
            db, QStringLiteral("SELECT MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + form.returnTable()
                    + QStringLiteral(" WHERE PERSID = ? AND COMPFEDID = ?"),
            {persId, payerKey}, QStringLiteral("Next ID_CLIENT"));
        return highest.isNull() ? QStringLiteral("1") : IncrementNumString(highest.toString());
    } catch (const ImportFailure&) {
        return QStringLiteral("1");
    }
}

void AppendImportReturns(DBObj& db, ImportRun& run, const ImportForm& form, const ImportedRecipients&)
{
    const qint64 payer = run.payer.key;
    const QString table = form.returnTable();
    const QString staging = form.stagingTable();
    const StagedRecipientFields& f = form.staged;
    const ReturnRecipientColumns& r = form.recipient;
    const QString recording = QStringLiteral("Recording ") + form.formCode + QStringLiteral(" record");
    const QString linking = QStringLiteral("Update PERSID field in ") + form.formCode + QStringLiteral(" table");

    // The payer's older returns take the key of the recipient their names find; one
    // that finds none keeps its key.
    QString match = QStringLiteral(" FROM PERSON p WHERE +p.COMPANYID = ") + table + QStringLiteral(".COMPFEDID AND p.SSN = ")
                    + table + QLatin1Char('.') + r.tin;
    if (!form.recipientByTin)
        match += QStringLiteral(" AND p.FNAME = ") + table + QLatin1Char('.') + r.firstName + QStringLiteral(" AND p.LNAME = ")
                 + table + QLatin1Char('.') + r.lastName + QStringLiteral(" AND p.NAME2 = ") + table + QLatin1Char('.')
                 + r.name2;
    ImportExec(db,
               QStringLiteral("UPDATE ") + table + QStringLiteral(" SET PERSID = (SELECT MIN(p.PersID)") + match
                   + QStringLiteral(") WHERE COMPFEDID = ? AND EXISTS (SELECT 1") + match
                   + QStringLiteral(")"),
               {payer}, linking);

    // Where each new return goes: the recipient its names find (the lowest key), else
    // the recipient of its TIN and of the name list its names give.
    QHash<QString, qint64> byNames;
    QHash<QString, qint64> byTin;
    QHash<qint64, qint64> lastNumber;
    QHash<QString, QString> countries;
    try {
        SqlStatement people = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT PersID, SSN, FNAME, LNAME, NAME2 FROM PERSON "
                                             "WHERE COMPANYID = ? ORDER BY PersID DESC"));
        people.Bind({payer});
        while (people.Step()) {
            const qint64 persId = people.Column(0).toLongLong();
            const QString tin = ImportColumnText(people.handle(), 1);
            // A form whose recipient is its TIN alone looks up by TIN only.
            if (!form.recipientByTin)
                byNames.insert(key4(tin, ImportColumnText(people.handle(), 2), ImportColumnText(people.handle(), 3),
                                    ImportColumnText(people.handle(), 4)),
                               persId);
            byTin.insert(tin, persId);
        }
        SqlStatement numbers = SqlStatement::Prepare(
            db.GetDBHandle(), QStringLiteral("SELECT PERSID, MAX(CAST(ID_CLIENT AS INTEGER)) FROM ") + table
                                  + QStringLiteral(" WHERE COMPFEDID = ? GROUP BY PERSID"));
        numbers.Bind({payer});
        while (numbers.Step())
            lastNumber.insert(numbers.Column(0).toLongLong(), numbers.Column(1).toLongLong());
        SqlStatement country = SqlStatement::Prepare(db.GetDBHandle(),
                                                     QStringLiteral("SELECT CountryCode, CountryName FROM SSA_Country"));
        while (country.Step())
            countries.insert(country.Column(0).toString(), country.Column(1).toString());
    } catch (const DbError&) {
        throw ImportFailure(linking);
    }

    // The recipients by TIN and name list, for a row whose names find none: read only
    // when one does not.
    std::optional<QHash<QString, qint64>> byNameList;
    auto nameLists = [&]() -> const QHash<QString, qint64>& {
        if (byNameList)
            return *byNameList;
        byNameList.emplace();
        SqlStatement people = SqlStatement::Prepare(
            db.GetDBHandle(),
            QStringLiteral("SELECT PersID, SSN, NAMELIST FROM PERSON WHERE COMPANYID = ? ORDER BY PersID DESC"));
        people.Bind({payer});
        while (people.Step())
            byNameList->insert(ImportColumnText(people.handle(), 1).toLower() + QChar(1)
                                   + ImportColumnText(people.handle(), 2),
                               people.Column(0).toLongLong());
        return *byNameList;
    };

    // One finished return per staged row, in the order the rows were staged.
    run.show(QStringLiteral(" Finalizing tax file..."));
    QStringList columns;
    QStringList stagedFields{f.tin,   f.firstName,   f.middleName, f.lastName, f.name2, f.address1, f.address2,
                             f.city,  f.state,       f.zip,        f.province, f.postalCode, f.countryCode};
    for (const ReturnColumn& column : form.returnColumns) {
        columns.append(column.column);
        if (column.source != ReturnColumn::Source::Fixed && !column.field.isEmpty() && !stagedFields.contains(column.field))
            stagedFields.append(column.field);
    }
    columns << QStringLiteral("PERSID") << QStringLiteral("ID_CLIENT");
    QVariantList status;
    for (const auto& [column, value] : form.returnStatus) {
        columns << column;
        status << value;
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString insert = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
                           + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    // Each return column's staged field (its place in the read) or payer value, found once.
    QHash<QString, int> at;
    for (qsizetype i = 0; i < stagedFields.size(); ++i)
        at.insert(stagedFields[i], int(i));
    QList<int> fieldAt;
    QStringList standIns;   // the stand-in a return column's staged field may hold, which it stores as no value
    QVariantList payerValues;
    for (const ReturnColumn& column : form.returnColumns) {
        fieldAt.append(at.value(column.field));
        standIns.append(QString());
        for (const ImportPlaceholder& placeholder : form.placeholders) {
            if (placeholder.returnColumn == column.column)
                standIns.last() = placeholder.text;
        }
        if (column.source == ReturnColumn::Source::PayerKey)
            payerValues.append(payer);
        else if (column.source == ReturnColumn::Source::PayerPhone && form.blankPayerPhoneStays
                 && run.payer.phone.trimmed().isEmpty())
            payerValues.append(QString(QLatin1String("")));
        else
            payerValues.append(payerValue(run, column.source));
    }
    const int tinAt = at.value(f.tin);
    const int firstAt = at.value(f.firstName);
    const int middleAt = at.value(f.middleName);
    const int lastAt = at.value(f.lastName);
    const int name2At = at.value(f.name2);
    const int address1At = at.value(f.address1);
    const int address2At = at.value(f.address2);
    const int cityAt = at.value(f.city);
    const int stateAt = at.value(f.state);
    const int zipAt = at.value(f.zip);
    const int provinceAt = at.value(f.province);
    const int postalAt = at.value(f.postalCode);
    const int countryAt = at.value(f.countryCode);
    // The exclusive check boxes: of each pair the first ticked wins.
    QList<QPair<int, int>> pairsAt;
    for (const auto& pair : form.exclusivePairs)
        pairsAt.append({at.value(pair.first), at.value(pair.second)});
    // A return column that takes its staged field as it stands is bound straight from
    // the read, without a round trip through a QString; the other fields are read as text.
    QList<bool> copied;
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        bool paired = false;
        for (const auto& [firstBox, secondBox] : pairsAt)
            paired = paired || fieldAt[c] == firstBox || fieldAt[c] == secondBox;
        copied.append(form.returnColumns[c].source == ReturnColumn::Source::Staged && standIns[c].isEmpty() && !paired);
    }
    // The payer's values, the fixed texts and the status columns are the same on every
    // row: bound with the first row, they stay bound for the others.
    QList<bool> constant;
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        using S = ReturnColumn::Source;
        switch (form.returnColumns[c].source) {
        case S::PayerKey: case S::PayerTin: case S::PayerName1: case S::PayerName2: case S::PayerAddress1:
        case S::PayerAddress2: case S::PayerCityLine: case S::PayerPhone: case S::PayerCityStateZip: case S::Fixed:
            constant.append(standIns[c].isEmpty());
            break;
        default: constant.append(false); break;
        }
    }
    constant << false << false;   // the recipient's key and the return's number
    for (qsizetype i = 0; i < status.size(); ++i)
        constant << true;
    QList<bool> readAsText(stagedFields.size(), false);
    for (qsizetype i = 0; i < 13; ++i)
        readAsText[i] = true;   // the recipient's fields
    for (const auto& [firstBox, secondBox] : pairsAt)
        readAsText[firstBox] = readAsText[secondBox] = true;
    for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
        if (!copied[c])
            readAsText[fieldAt[c]] = true;
    }
    qint64 count = 0;
    ImportRows recorded(db, insert, recording);
    std::optional<ImportOwnChecks> ownChecks;
    if (recorded.checkAs(table, columns))
        ownChecks.emplace(db);
    try {
        QStringList selected;
        for (const QString& field : stagedFields)
            selected.append(ImportFieldSql(field));
        SqlStatement read = SqlStatement::Prepare(db.GetDBHandle(), QStringLiteral("SELECT ")
                                                                         + selected.join(QStringLiteral(", "))
                                                                         + QStringLiteral(" FROM ") + staging
                                                                         + QStringLiteral(" WHERE COMPFEDID = ? ORDER BY rowid"));
        read.Bind({payer});
        QStringList cells(stagedFields.size());
        QVariantList values;
        values.reserve(columns.size());
        const int returnColumns = int(form.returnColumns.size());
        QList<std::optional<QPair<QString, QVariant>>> lastDates(returnColumns);
        while (read.Step()) {
            for (int i = 0; i < cells.size(); ++i) {
                if (readAsText[i])
                    cells[i] = ImportColumnText(read.handle(), i);
            }
            for (const auto& [firstBox, secondBox] : pairsAt) {
                const bool firstTicked = !cells[firstBox].trimmed().isEmpty();
                const bool secondTicked = !firstTicked && !cells[secondBox].trimmed().isEmpty();
                cells[firstBox] = firstTicked ? QStringLiteral("X") : QString(QLatin1String(""));
                cells[secondBox] = secondTicked ? QStringLiteral("X") : QString(QLatin1String(""));
            }
            const QString& tin = cells[tinAt];
            const QString first = QuoteForSql(cells[firstAt]).trimmed();
            const QString last = QuoteForSql(cells[lastAt]).trimmed();
            const QString name2 = QuoteForSql(cells[name2At]).trimmed();
            const QString address = QString(QuoteForSql(cells[address1At]).trimmed() + QLatin1Char(' ')
                                            + QuoteForSql(cells[address2At]).trimmed())
                                        .trimmed();
            const QString& code = cells[countryAt];
            const bool withoutProvince = cells[provinceAt].isEmpty() && !cells[postalAt].isEmpty()
                                         && (cells[cityAt].isEmpty() || cells[stateAt].isEmpty());
            const QString city = withoutProvince && !form.cityLineWithoutProvince
                                     ? QString(QLatin1String(""))
                                     : ImportRecipientCityLine(QuoteForSql(cells[cityAt]).trimmed(),
                                                               cells[stateAt].toUpper(), cells[zipAt], cells[provinceAt],
                                                               cells[postalAt],
                                                               code.isEmpty() ? QString() : countries.value(code));
            values.clear();
            for (qsizetype c = 0; c < form.returnColumns.size(); ++c) {
                using S = ReturnColumn::Source;
                if (copied[c]) {
                    values.append(QVariant());   // bound from the read below
                    continue;
                }
                const QString& staged = cells[fieldAt[c]];
                switch (form.returnColumns[c].source) {
                case S::Staged: values.append(staged); break;
                case S::StagedQuoted: values.append(QuoteForSql(staged).trimmed()); break;
                case S::StagedTrimmed: values.append(staged.trimmed()); break;
                case S::StagedUpper: values.append(staged.toUpper()); break;
                case S::StagedNoApostrophes: values.append(QString(staged).remove(QLatin1Char('\''))); break;
                case S::RecipientAddress: values.append(address); break;
                case S::RecipientCityLine: values.append(city); break;
                case S::Fixed: values.append(form.returnColumns[c].field); break;
                case S::StagedDate:
                    // Rows repeat their dates: the column's last reading is used again.
                    if (!lastDates[c] || lastDates[c]->first != staged)
                        lastDates[c] = {staged, ImportStoredDate(staged)};
                    values.append(lastDates[c]->second);
                    break;
                case S::StagedLookup:
                    values.append(form.returnLookups.value(form.returnColumns[c].column)
                                      .value(staged.trimmed().toUpper(), QString(QLatin1String(""))));
                    break;
                default: values.append(payerValues[c]); break;
                }
                if (!standIns[c].isEmpty() && staged == standIns[c])
                    values.last() = QVariant();
            }
            qint64 persId = form.recipientByTin ? byTin.value(tin, 0) : byNames.value(key4(tin, first, last, name2), -1);
            if (persId < 0) {
                const QString list = QuoteForSql(ImportNameList(tin, first, cells[middleAt].trimmed(), last, name2));
                persId = nameLists().value(tin.toLower() + QChar(1) + list, 0);
            }
            const qint64 number = lastNumber.value(persId, 0) + 1;
            lastNumber.insert(persId, number);
            values << persId << QString::number(number) << status;
            bool bound = recorded.parameters() == values.size();
            for (int c = 0; bound && c < values.size(); ++c) {
                if (constant[c] && count > 0)
                    continue;
                if (c < returnColumns && copied[c] && recorded.bindColumn(c, read.handle(), fieldAt[c]))
                    continue;
                if (c < returnColumns && copied[c])
                    values[c] = ImportColumnText(read.handle(), fieldAt[c]);
                bound = recorded.bindValue(c, values[c]);
            }
            recorded.step(bound, [&] {
                for (int c = 0; c < returnColumns; ++c) {
                    if (copied[c])
                        values[c] = ImportColumnText(read.handle(), fieldAt[c]);
                }
                return values;
            });
            if (++count % 1000 == 0)
                run.show(form.recordCountCaption + QString::number(count));
        }
    } catch (const DbError&) {
        throw ImportFailure(recording);
    }
    ownChecks.reset();
    run.show(form.recordCountCaption + QString::number(count));
    ClearImportPlaceholders(db, form);

    // The flag on every recipient of the payer with a return of the form.
    run.show(QStringLiteral(" Counting tax transactions..."));
    ImportExec(db,
               QStringLiteral("UPDATE PERSON SET ") + Bracket(form.tableName) + QStringLiteral(" = -1 WHERE COMPANYID = ? AND ") + Bracket(form.tableName) + QStringLiteral(" = 0 AND EXISTS (SELECT 1 FROM ")
                   + table + QStringLiteral(" t WHERE t.COMPFEDID = PERSON.COMPANYID AND t.PERSID = PERSON.PersID AND t.")
                   + r.tin + QStringLiteral(" = PERSON.SSN)"),
               {payer}, QStringLiteral("Update ") + form.formCode + QStringLiteral(" field in PERSON table"));

    // One account-number row per return of the payer that has an account number.
    if (form.accountNumbers) {
        ImportExec(db, QStringLiteral("DELETE FROM CONTROLID WHERE COMPANYID = ? AND TAXFORM = ?"), {payer, form.tableName},
                   QStringLiteral("Reset CONTROLID table"));
        ImportExec(db,
                   QStringLiteral("INSERT INTO CONTROLID (CompanyID, PERSID, CLIENTID, TAXFORM, ACCOUNTNUMBER) SELECT COMPFEDID, "
                                  "PERSID, ID_CLIENT, ?, ")
                       + r.accountNo + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE COMPFEDID = ? AND ifnull(")
                       + r.accountNo + QStringLiteral(", '') <> '' ORDER BY PERSID, ID_CLIENT"),
                   {form.tableName, payer}, QStringLiteral("Record ") + form.formCode + QStringLiteral(" accountnumber"));
        ImportExec(db, QStringLiteral("DELETE FROM CONTROLID WHERE ACCOUNTNUMBER = ''"), {}, QStringLiteral("DELETE Blank CONTROLID"));
    }

    if (form.efileLog)
        RenewImportEfileLog(db, run, form.formCode, form.efileAgency);
}

void RenewImportEfileLog(DBObj& db, const ImportRun& run, const QString& formCode, const QString& agency)
{
    ImportExec(db, QStringLiteral("DELETE FROM EFileLog WHERE CompanyID = ? AND TaxForm = ?"), {run.payer.key, formCode},
               QStringLiteral("Reset EFileLog"));
    ImportExec(db,
               QStringLiteral("INSERT INTO EFileLog (CompanyID, PayerName, TaxForm, Pay_Year, FileIndicator, Agency) "
                              "VALUES (?, ?, ?, '2015', 'OO', ?)"),
               {run.payer.key, QuoteForSql(run.payer.name1).trimmed(), formCode, agency}, QStringLiteral("Create EFileLog Record"));
}
