#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "PartyBlocks.h"

class DBObj;

// The hand-overs of the 1095-B screen and the tidy-up after a load. Boxes travel as
// control name -> text.
using BoxTexts = QHash<QString, QString>;

// Part III from the filer (PopulatePayerInPartIII): the payer's COMPANY row put into
// TempInfo, then txtIssuerName (name and second line, punctuation stripped),
// txtIssuerEIN (the TIN as stored), txtIssuerContact, txtIssuerAddress (both street
// lines), txtIssuerCity, txtIssuerState (the state, else the province) and
// txtIssuerPostal (the ZIP, else the country and postal code). Empty when the payer has
// no row; none when a statement failed.
std::optional<BoxTexts> IssuerFromPayer1095B(DBObj& db, qint64 payerKey);

// The hand-over row of the holder (SetInfo) from TempInfo, chosen by the remembered TIN
// and the navigator's PERSID: txt_SSN, txt_FName, txt_LName, txtMI, txtSuffix,
// txt_Address, txt_Address2, txt_City, txt_State, txt_Postal, "txtPersID" and
// "txtCompanyID". Empty when no row matched; none when the query failed.
std::optional<BoxTexts> HolderHandOver1095B(DBObj& db, const QString& tin, qint64 persId);
// The holder's foreign-address pieces from PERSON; a holder not on file, or on file
// without a country, is in the UNITED STATES. None when the query failed.
std::optional<ForeignAddress> HolderAddress1095B(DBObj& db, qint64 payerKey, qint64 persId);

// The rest of SetInfo over the handed-over boxes: the ZIP's dangling dash dropped, a
// foreign holder's province (or nothing) as the state and "COUNTRY, postal" as the postal
// text, the two street lines folded into one, and line 23's name (first, middle, last,
// suffix, one blank between) and SSN (when not blank) under "txt23(0)" and "txt23(1)".
void ShowHolder1095B(BoxTexts& boxes, const ForeignAddress& holder);

// The tidy-up after a load, over the boxes present in `boxes`: stored double quotes back
// into apostrophes and punctuation removed from the names (the addresses keep the dash,
// the postal boxes also the comma of a foreign country line), "APPLIED FOR" in txt_SSN
// shown empty, every covered name cleaned and line 8's letter shown as its entry.
void NormalizeTexts1095B(BoxTexts& boxes);
