#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "PartyBlocks.h"

class DBObj;

// The payer and employee hand-over of the 1095-C screen (SetCompInfo, SetInfo) and the
// display clean-ups the hand-over and the load share. Boxes travel as control name ->
// text.
using BoxTexts = QHash<QString, QString>;

// The hand-over row of the payer (SetCompInfo) from TempInfo: txtCompEIN (Comp_ID, or
// E_SSN when the payer's row has no Comp_ID), txtCompName, txtEmployerName2,
// txtCompAddress, txtCompCity, txtCompState, txtCompPostal, txtCompContact and the key
// under "txtCompanyID". Empty when the row is missing; none when a query failed.
std::optional<BoxTexts> PayerHandOver1095C(DBObj& db, qint64 payerKey);
// The hand-over row of payer and employee (SetInfo), chosen by the remembered SSN and
// the navigator's PERSID: the payer's boxes, txt_SSN, txt_FName, txt_LName, txtMI,
// txtSuffix, txt_Address, txt_Address2, txt_City, txt_State, txt_Postal, "txtPersID"
// and "txtCompanyID".
std::optional<BoxTexts> EmployeeHandOver1095C(DBObj& db, qint64 payerKey, const QString& ssn, qint64 persId);

// The foreign-address pieces (trimmed) of the payer and of the employee; none when a
// query failed. An employee not on file is in the UNITED STATES.
std::optional<ForeignAddress> PayerAddress1095C(DBObj& db, qint64 payerKey);
std::optional<ForeignAddress> EmployeeAddress1095C(DBObj& db, qint64 payerKey, qint64 persId);

// ShowPayerAddress's display steps, after the row: the name lines joined and stripped,
// the postal code's trailing dash dropped, a foreign payer's province and country line.
void ShowPayerAddress1095C(BoxTexts& boxes, const ForeignAddress& payer);
// ShowRecipientAddress's: the employee's foreign address (only with a postal code), the
// two street lines folded, the payer's name lines joined.
void ShowRecipientAddress1095C(BoxTexts& boxes, const ForeignAddress& employee);
// The employer's name joined with its second line, punctuation stripped, stored double
// quotes shown as apostrophes, a double blank made single.
QString JoinedEmployerName(const QString& name, const QString& name2);
// StripPunctuation1095C: stored double quotes back into apostrophes, then punctuation
// removed from the names, addresses and covered names (cities, states, postal codes and
// the employer's lines keep the dash; the postal codes keep the comma of a foreign
// country line, "CANADA, K1A 0B1"). Boxes missing from `boxes` are left out.
void StripPunctuation1095C(BoxTexts& boxes);
