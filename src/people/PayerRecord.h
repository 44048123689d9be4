#pragma once

#include <QString>

// What the payer screen shows, as a plain value: the screen reads its controls into
// one, hands it to the payer rules (modCompany, CompanyCascade, CompanyPropagation)
// and shows it again afterwards, since the rules change it the way they would change
// the controls (placeholders, mode boxes, status text, blink timer). Each member is
// named after the control it stands for; texts are the controls' texts as they are.
struct PayerRecord {
    QString lblCo;               // the payer's COMPANYID as text; empty while no numbered payer
    QString txtCoName;
    QString txtName2;
    QString txtTIN;              // an EIN, an SSN or "APPLIED FOR"
    QString txtSSN;              // receives E_SSN on load; the screen moves it into txtTIN
    bool optEIN = false;
    bool optSSN = false;
    QString txtAddress1;
    QString txtAddress2;
    QString txtCity;             // "City" while blank
    QString cboState;            // text of the state combo; "ST" while blank
    QString txtZip;              // "ZIP" while blank
    QString cboProvince;         // text of the province combo (Canada)
    QString txtLocale;           // state, province or region of another foreign country
    QString txtPostal;
    QString txtForeignProvince;  // receives the stored Province on load
    QString txtCanadaPostal;
    QString cboCountry;          // text of the country combo
    QString lblCountryCode;      // "US", "CA", "HK", ...
    QString lblCountryName;      // "UNITED STATES", "CANADA", ...
    QString txtOfficeCode;       // the location code
    QString txtContactName;
    QString txtPhone;
    QString txtEmail;
    QString cboType;             // "Type (For W2 Only)" while blank
    QString cboKind;             // "Kind (For W3 Only)" while blank
    bool chkSelComp = false;
    int chkNewRec = 0;           // 1 while a new payer is entered
    int chkChgMade = 0;          // 1 while the screen holds a stored payer
    QString lblPayerName;        // the payer's name as loaded
    QString Label8;              // caption in front of the city line
    QString txtCSZ;              // the one-line city, state and ZIP the screen composes on save
    QString pnlStatus;           // the screen's status text
    bool Timer1 = false;         // true: the empty required fields blink
    bool txtTINEnabled = true;
};
