#include "ImportForm.h"

#include "ReturnForms.h"

ImportColumn ImportTextColumn(const char* field, int width)
{
    return ImportColumn{QString::fromLatin1(field), width, true, false, false};
}

ImportColumn ImportQuotedTextColumn(const char* field, int width)
{
    return ImportColumn{QString::fromLatin1(field), width, true, true, false};
}

ImportColumn ImportAmountColumn(const char* field)
{
    return ImportColumn{QString::fromLatin1(field), 15, false, false, true};
}

QList<ImportColumn> ImportRecipientSheetColumns(bool withName2)
{
    QList<ImportColumn> columns{
        ImportQuotedTextColumn("FIRSTNAME", 50), ImportTextColumn("MIDNAME", 1),
        ImportQuotedTextColumn("LASTNAME", 50),  ImportTextColumn("SUFFIX", 3),
        ImportQuotedTextColumn("NAME2", 50),     ImportTextColumn("TIN", 20),
        ImportQuotedTextColumn("ADDR_LN1", 40),  ImportQuotedTextColumn("ADDR_LN2", 40),
        ImportQuotedTextColumn("CITY", 40),      ImportTextColumn("STATE", 2),
        ImportTextColumn("ZIP", 10),             ImportTextColumn("PROVINCE", 23),
        ImportTextColumn("POSTALCODE", 10),      ImportTextColumn("COUNTRYCODE", 2),
        ImportTextColumn("PHONE", 15),           ImportTextColumn("ACCOUNT_NO", 20),
    };
    if (!withName2)
        columns.removeAt(4);
    return columns;
}

ReturnRecipientColumns ImportRecipientColumnsWithPrefix(const QString& prefix)
{
    ReturnRecipientColumns columns;
    columns.tin = prefix + QStringLiteral("SSN");
    columns.firstName = prefix + QStringLiteral("FNAME");
    columns.middleName = prefix + QStringLiteral("MNAME");
    columns.lastName = prefix + QStringLiteral("LNAME");
    columns.suffix = prefix + QStringLiteral("SUFFIX");
    columns.name2 = prefix + QStringLiteral("NAME2");
    return columns;
}

ReturnColumn ImportStagedReturnColumn(const char* column, const char* field, ReturnColumn::Source source)
{
    return ReturnColumn{QString::fromLatin1(column), source, QString::fromLatin1(field)};
}

QList<ReturnColumn> ImportPartyReturnColumns(const QString& payerPrefix, const QString& recipientPrefix)
{
    using S = ReturnColumn::Source;
    auto payer = [&](const char* column, S source) {
        return ReturnColumn{payerPrefix + QString::fromLatin1(column), source, QString()};
    };
    auto recipient = [&](const char* column, const char* field, S source) {
        return ReturnColumn{recipientPrefix + QString::fromLatin1(column), source, QString::fromLatin1(field)};
    };
    return {
        ReturnColumn{QStringLiteral("COMPFEDID"), S::PayerKey, QString()},
        ReturnColumn{QStringLiteral("FEDERALID"), S::PayerTin, QString()},
        payer("NAME", S::PayerName1),
        payer("NAME2", S::PayerName2),
        payer("ADDRLN1", S::PayerAddress1),
        payer("ADDRLN2", S::PayerAddress2),
        payer("CSZ", S::PayerCityLine),
        payer("PHONE", S::PayerPhone),
        recipient("SSN", "TIN", S::Staged),
        recipient("FNAME", "FIRSTNAME", S::StagedQuoted),
        recipient("MNAME", "MIDNAME", S::StagedTrimmed),
        recipient("LNAME", "LASTNAME", S::StagedQuoted),
        recipient("SUFFIX", "SUFFIX", S::StagedTrimmed),
        recipient("NAME2", "NAME2", S::StagedQuoted),
        recipient("ADDR", "", S::RecipientAddress),
        recipient("CSZ", "", S::RecipientCityLine),
        ReturnColumn{QStringLiteral("ACCT_NO"), S::StagedNoApostrophes, QStringLiteral("ACCOUNT_NO")},
    };
}

QString ImportFieldSql(const QString& field, const QString& alias)
{
    if (field.isEmpty())
        return QStringLiteral("''");
    return alias.isEmpty() ? field : alias + QLatin1Char('.') + field;
}

void ImportQuoteOnly(QList<ImportColumn>& columns, const QStringList& quoted)
{
    for (ImportColumn& column : columns)
        column.quote = quoted.contains(column.field);
}

namespace {

bool copiedAsStaged(ReturnColumn::Source source)
{
    using S = ReturnColumn::Source;
    return source == S::Staged || source == S::StagedTrimmed || source == S::StagedUpper;
}

// Whether the field goes as it is staged into a return column that the form's screen
// keeps as typed.
bool feedsColumnKeptAsTyped(const ImportForm& form, const QString& field)
{
    for (const ReturnColumn& column : form.returnColumns) {
        if (column.field == field && copiedAsStaged(column.source)
            && !ReturnForms::storesQuotedColumn(form.tableName, column.column))
            return true;
    }
    return false;
}

// Whether the sheet's column is one whose apostrophes the form keeps as double quotes.
bool quotedColumn(const ImportForm& form, const ImportColumn& column)
{
    return column.quote || (form.quoteEveryCell && column.field != form.staged.accountNo);
}

} // namespace

bool ImportStagesQuoted(const ImportForm& form, const ImportColumn& column)
{
    return quotedColumn(form, column) && !feedsColumnKeptAsTyped(form, column.field);
}

bool ImportQuotesForRecipient(const ImportForm& form, const QString& field)
{
    for (const ImportColumn& column : form.columns) {
        if (column.field == field)
            return quotedColumn(form, column) && !ImportStagesQuoted(form, column);
    }
    return false;
}

bool ImportQuotesAtAppend(const ImportForm& form, const ReturnColumn& column)
{
    if (!copiedAsStaged(column.source) || !ReturnForms::storesQuotedColumn(form.tableName, column.column))
        return false;
    return form.quoteAppendedTexts || ReturnForms::savesColumn(form.tableName, column.column)
           || ImportQuotesForRecipient(form, column.field);
}
