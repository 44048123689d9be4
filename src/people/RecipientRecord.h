#pragma once

#include <QString>

// What the recipient screen shows, as a plain value: the screen reads its controls into
// one, hands it to the recipient rules (modEmployee, EmployeeRows, EmployeeCascade,
// EmployeePropagation) and shows it again afterwards, since the rules change it the
// way they would change the controls (address boxes emptied for the country, names
// filled from a looked-up TIN, status text, blink timer, focus). Each member is named
// after the control it stands for; texts are the controls' texts as they are.
struct RecipientRecord {
    // Keys and the payer's TIN.
    QString txtCompanyID;        // the payer's COMPANYID as text
    QString txtComp_ID;          // the payer's TIN, stored with every new recipient
    QString txtPersID;           // the recipient's PersID; "0" for one taken from RecipientTemp
    QString txtNewPersID;        // the PersID the next insert uses
    QString txtOldSSN;           // the TIN as loaded: an update finds the recipient's rows by it
    QString insertedSSN;         // the TIN a row this save inserted holds (a pool recipient's):
                                 // the update finds that row by it; empty: by txtOldSSN

    // TIN and names.
    QString txtSSN;              // an SSN, an EIN or "APPLIED FOR"
    bool optSSN = false;
    bool optEIN = false;
    QString txtFName;
    QString txtMI;
    QString txtLName;
    QString txtSuffix;
    QString txtName2;            // second name line: the company name
    QString txtNameList;         // the list name (TIN and name in one line)

    // Address.
    QString txtAddress1;
    QString txtAddress2;
    QString txtCity;             // "City" while blank
    QString cboState;            // text of the state combo; "ST" while blank
    QString txtZip;              // "ZIP" while blank
    QString cboCountry;          // text of the country combo
    QString cboProvince;         // text of the province combo (Canada)
    QString txtLocale;           // province or region of another foreign country
    QString txtPostal;           // postal code of a Canadian or other foreign address
    QString txtForeignProvince;  // receives the stored Province on a load
    QString txtForeignPostal;    // receives the stored PostalCode on a TIN look-up
    QString txtCountryCode;      // "US", "CA", ...
    QString txtCountryName;      // "UNITED STATES", "CANADA", ...
    QString txtPhone;

    // The account-number selector: a form key ("W2", "1099SA", ...; empty for the
    // general account number), the account number and the client number it belongs to.
    QString cboTaxForm;
    QString cboControlID;
    QString txtClientID;

    // Screen state the rules set.
    bool cboStateEnabled = true;
    bool cboProvinceEnabled = false;
    bool txtPostalInZipRow = false;  // the postal-code box stands where the ZIP box is
    QString pnlCount;                // the status panel's text
    bool Timer1 = false;             // true: the blink timer runs (its tick count restarts)
    bool bRecipientChanged = false;  // unsaved edits
    QString focusTo;                 // the control that gets the focus; empty: it stays
};
