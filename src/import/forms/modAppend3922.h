#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;
class EinPrefixLookup;
struct ImportRun;
struct ImportSheet;

// The 3922 import: sheet "y153922" from row 2, columns A to U; with "All SSN" every TIN
// is regrouped ddd-dd-dddd, and an amount of 0 stays 0.00. A TIN on several rows, or
// named two ways (first and last name, or second name), is listed and imported; a TIN
// that fails the TIN rules or has a row whose grant date (box 1) is missing, no date or
// after 2015 leaves with every row of it. Every error row of a TIN reads the message of
// the last check that finds it.
const ImportForm& Import3922Form();

// The steps by their names; each is the frame's step for the 3922 descriptor.
ImportSheet ReadExcel3922(const QString& path, qint64 count);
void Copy3922ToStaging(DBObj& db, ImportRun& run, const QList<QStringList>& rows);
void CleanUp3922Import(DBObj& db, ImportRun& run, EinPrefixLookup& prefixes);
void Append3922Import(DBObj& db, ImportRun& run);
QString NextImportPersID3922(DBObj& db, qint64 payerKey);
QString NextImportClientID3922(DBObj& db, qint64 payerKey, const QString& employeeTin);

// The date test of a staged 3922 row (box 1): "No Date", "Incorrect Date", both or none.
QStringList Check3922GrantDate(const StagedValues& row);
// The warnings of one TIN's staged rows (FIRSTNAME, LASTNAME, NAME2): "Duplicate TIN"
// for more than one row; "Same TIN with different First and Last Name" when a row's
// names differ from the first row's (case aside), else "Same TIN with different Second
// Name" when its second name does.
QStringList Warnings3922(const QList<StagedValues>& rows);
