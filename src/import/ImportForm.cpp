#include "ImportForm.h"

#include "Import1099DIV.h"
#include "Import1099INT.h"
#include "Import1099MISC.h"
#include "modAppend1099C.h"
#include "modAppend1099CAP.h"
#include "modAppend1099G.h"
#include "modAppend1099LTC.h"
#include "modAppend1098T.h"
#include "modAppend1098.h"
#include "modAppend1099S.h"
#include "modAppend1098E.h"

const QList<const ImportForm*>& ImportForms()
{
    static const QList<const ImportForm*> forms = {
        &Import1099DIVForm(),
        &Import1099INTForm(),
        &Import1099MISCForm(),
        &Import1099CForm(),
        &Import1099CAPForm(),
        &Import1099GForm(),
        &Import1099LTCForm(),
        &Import1098TForm(),
        &Import1098Form(),
        &Import1099SForm(),
        &Import1098EForm(),
    };
    return forms;
}

ImportColumn ImportTextColumn(const char* field, int width)
{
    return ImportColumn{QString::fromLatin1(field), width, true, true, false};
}

ImportColumn ImportAmountColumn(const char* field)
{
    return ImportColumn{QString::fromLatin1(field), 15, false, true, true};
}

QList<ImportColumn> ImportRecipientSheetColumns(bool withName2)
{
    QList<ImportColumn> columns{
        ImportTextColumn("FIRSTNAME", 50), ImportTextColumn("MIDNAME", 1),    ImportTextColumn("LASTNAME", 50),
        ImportTextColumn("SUFFIX", 3),     ImportTextColumn("NAME2", 50),     ImportTextColumn("TIN", 20),
        ImportTextColumn("ADDR_LN1", 40),  ImportTextColumn("ADDR_LN2", 40),  ImportTextColumn("CITY", 40),
        ImportTextColumn("STATE", 2),      ImportTextColumn("ZIP", 10),       ImportTextColumn("PROVINCE", 23),
        ImportTextColumn("POSTALCODE", 10), ImportTextColumn("COUNTRYCODE", 2), ImportTextColumn("PHONE", 15),
        ImportTextColumn("ACCOUNT_NO", 20),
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

const ImportForm* FindImportForm(const QString& formCode)
{
    for (const ImportForm* form : ImportForms()) {
        if (form->formCode == formCode)
            return form;
    }
    return nullptr;
}

ImportColumn ImportSheetColumn(const char* field, int width, bool quote)
{
    return ImportColumn{QString::fromLatin1(field), width, true, quote, false};
}

ImportColumn ImportPlainAmountColumn(const char* field)
{
    return ImportColumn{QString::fromLatin1(field), 15, false, false, true};
}

ReturnColumn ImportPayerColumn(const char* column, ReturnColumn::Source source)
{
    return ReturnColumn{QString::fromLatin1(column), source, QString()};
}

ReturnColumn ImportStagedColumn(const char* column, const char* field, ReturnColumn::Source source)
{
    return ReturnColumn{QString::fromLatin1(column), source, QString::fromLatin1(field)};
}

QList<ImportColumn> ImportQuotedRecipientSheetColumns()
{
    return {
        ImportSheetColumn("FIRSTNAME", 50, true), ImportSheetColumn("MIDNAME", 1),
        ImportSheetColumn("LASTNAME", 50, true),  ImportSheetColumn("SUFFIX", 3),
        ImportSheetColumn("NAME2", 50, true),     ImportSheetColumn("TIN", 20),
        ImportSheetColumn("ADDR_LN1", 40, true),  ImportSheetColumn("ADDR_LN2", 40, true),
        ImportSheetColumn("CITY", 40, true),      ImportSheetColumn("STATE", 2),
        ImportSheetColumn("ZIP", 10),             ImportSheetColumn("PROVINCE", 23),
        ImportSheetColumn("POSTALCODE", 10),      ImportSheetColumn("COUNTRYCODE", 2),
        ImportSheetColumn("PHONE", 15),           ImportSheetColumn("ACCOUNT_NO", 20),
    };
}

QList<ReturnColumn> ImportPayerAndRecipientReturnColumns()
{
    using S = ReturnColumn::Source;
    return {
        ImportPayerColumn("COMPFEDID", S::PayerKey),
        ImportPayerColumn("FEDERALID", S::PayerTin),
        ImportPayerColumn("P_NAME", S::PayerName1),
        ImportPayerColumn("P_NAME2", S::PayerName2),
        ImportPayerColumn("P_ADDRLN1", S::PayerAddress1),
        ImportPayerColumn("P_ADDRLN2", S::PayerAddress2),
        ImportPayerColumn("P_CSZ", S::PayerCityLine),
        ImportPayerColumn("P_PHONE", S::PayerPhone),
        ImportStagedColumn("R_SSN", "TIN"),
        ImportStagedColumn("R_FNAME", "FIRSTNAME", S::StagedQuoted),
        ImportStagedColumn("R_MNAME", "MIDNAME", S::StagedTrimmed),
        ImportStagedColumn("R_LNAME", "LASTNAME", S::StagedQuoted),
        ImportStagedColumn("R_SUFFIX", "SUFFIX", S::StagedTrimmed),
        ImportStagedColumn("R_NAME2", "NAME2", S::StagedQuoted),
        ImportPayerColumn("R_ADDR", S::RecipientAddress),
        ImportPayerColumn("R_CSZ", S::RecipientCityLine),
        ImportStagedColumn("ACCT_NO", "ACCOUNT_NO", S::StagedNoApostrophes),
    };
}
