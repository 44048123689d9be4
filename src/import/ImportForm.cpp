#include "ImportForm.h"

#include "Import1099DIV.h"
#include "Import1099INT.h"
#include "Import1099MISC.h"

const QList<const ImportForm*>& ImportForms()
{
    static const QList<const ImportForm*> forms = {&Import1099DIVForm(), &Import1099INTForm(), &Import1099MISCForm()};
    return forms;
}

const ImportForm* FindImportForm(const QString& formCode)
{
    for (const ImportForm* form : ImportForms()) {
        if (form->formCode == formCode)
            return form;
    }
    return nullptr;
}

ImportColumn ImportTextColumn(const char* field, int width, bool quote)
{
    return ImportColumn{QString::fromLatin1(field), width, true, quote, false};
}

ImportColumn ImportAmountColumn(const char* field)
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

QList<ImportColumn> ImportRecipientSheetColumns()
{
    return {
        ImportTextColumn("FIRSTNAME", 50, true), ImportTextColumn("MIDNAME", 1),
        ImportTextColumn("LASTNAME", 50, true),  ImportTextColumn("SUFFIX", 3),
        ImportTextColumn("NAME2", 50, true),     ImportTextColumn("TIN", 20),
        ImportTextColumn("ADDR_LN1", 40, true),  ImportTextColumn("ADDR_LN2", 40, true),
        ImportTextColumn("CITY", 40, true),      ImportTextColumn("STATE", 2),
        ImportTextColumn("ZIP", 10),             ImportTextColumn("PROVINCE", 23),
        ImportTextColumn("POSTALCODE", 10),      ImportTextColumn("COUNTRYCODE", 2),
        ImportTextColumn("PHONE", 15),           ImportTextColumn("ACCOUNT_NO", 20),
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
