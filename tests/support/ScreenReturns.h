#pragma once

#include <QString>

#include "FormTypes.h"
#include "ReturnForm.h"
#include "ReturnValues.h"
#include "SqlScan.h"

// A new return of the screen's form for the payer `companyId`, as the screen holds it
// before the user types the rest: the recipient's SSN 212-34-5678, the payer's TIN
// 12-3456789 and, where an empty box removes the return, a date there.
inline ReturnValues NewScreenReturn(const ReturnForm& screen, const QString& companyId)
{
    ReturnValues values(*screen.Boxes);
    values.CompanyId = companyId;
    values.TinIsSsn = true;
    values.setText(screen.TinBox, QStringLiteral("212-34-5678"));
    if (!screen.PayerTinBox.isEmpty())
        values.setText(screen.PayerTinBox, QStringLiteral("12-3456789"));
    if (!screen.RemovedWhenEmptyBox.isEmpty())
        values.setText(screen.RemovedWhenEmptyBox, QStringLiteral("12/31/2015"));
    return values;
}

// The statement that marks every return of the form's table finished as its form type
// tests it (the year mark or the FINISHED flag); empty for a form that needs neither.
inline QString FinishEveryReturnSql(const ReturnForm& screen)
{
    const FormType* type = FormTypes::byKey(screen.FormKey);
    if (type && type->Finished == FinishedTest::YearMark)
        return QStringLiteral("UPDATE ") + QuoteIdentifier(screen.Table) + QStringLiteral(" SET YEAR = 'X'");
    if (type && type->Finished == FinishedTest::FinishedFlag)
        return QStringLiteral("UPDATE ") + QuoteIdentifier(screen.Table) + QStringLiteral(" SET FINISHED = -1");
    return QString();
}
