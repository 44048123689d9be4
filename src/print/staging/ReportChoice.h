#pragma once

#include <QString>

// What the reports screen hands to the report rules: the texts of its choosers and of
// its hidden key holders at the moment a report runs. The rules compare the texts
// exactly, as the screen shows them.
struct ReportChoice {
    QString reportKind;      // cboReports: "Summary Report", "Totals Report", ...
    QString formText;        // cboTaxForms: "1099-MISC", "W-2", ...
    QString payerText;       // cboPayer: "All Payers" or one payer
    QString payerId;         // txtPayerID: the chosen payer's COMPANYID
    QString recipientText;   // cboRecipient: "All Recipients" or one recipient
    QString tin;             // txtTIN: the chosen recipient's TIN
    QString persId;          // txtPersID: the chosen recipient's PERSID
    QString sortText;        // cboSort: "TIN", "First Name", "Last Name", "Company Name" or the prompt

    bool allPayers() const { return payerText == QLatin1String("All Payers"); }
    bool allRecipients() const { return recipientText == QLatin1String("All Recipients"); }
};
