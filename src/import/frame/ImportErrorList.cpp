#include "ImportErrorList.h"

#include "ImportForm.h"

QString ImportErrorListColumns()
{
    return QStringLiteral("CompanyID, SSN, FirstName, MidName, LastName, EmpName2, Address1, Address2, City, State, Zip, "
                          "Phone, IDNUMBER");
}

QStringList ImportErrorListSources(const ImportForm& form, const QString& alias)
{
    const StagedRecipientFields& f = form.errorListFields ? *form.errorListFields : form.staged;
    QStringList selected{alias + QStringLiteral(".COMPFEDID")};
    for (const QString& source : {f.tin, f.firstName, f.middleName, f.lastName, f.name2, f.address1, f.address2, f.city,
                                  f.state, f.zip, f.phone, f.accountNo})
        selected.append(ImportFieldSql(source, alias));
    return selected;
}
