#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <QVariantList>

#include <functional>

#include "ImportForm.h"

class DBObj;
class ImportAppendRun;
struct ImportRun;

// The recipient half of an import's append step: the steps of the form's append
// (ImportAppendSteps) that come before its returns, in their order. Failures are
// ImportFailure.

// The rowid of PERSON's last row before the import inserted any: every recipient above
// it is one this import inserted.
struct ImportedRecipients {
    qint64 lastRowBefore = 0;
};

ImportedRecipients AppendImportRecipients(DBObj& db, ImportRun& run, const ImportForm& form);

// The steps (ImportCleanStagedRecipients and ImportAddRecipients have headers of their own).
// In replace mode the payer's returns of the form go and its recipients' flags of the form
// are cleared.
void ImportResetReplacedReturns(ImportAppendRun& c);
// The recipient on file of each staged row's person (ImportPeople, as the returns find
// it; of its key where the TIN is applied for) takes the address of the person's first
// staged row where that row's address replaces its own (ImportAddressReplaces): another
// person of the same TIN keeps its own. The first lines of all trimmed. Nothing to do for
// a payer who had no recipients.
void ImportGiveAddressLinesOnFile(ImportAppendRun& c);
// The recipients on file (those before the import added any) the staged rows name, each
// the recipient of a row's person (ImportPeople: by the TIN alone for a form whose
// recipient is its TIN alone) with the SQL values `values` of its person's first staged
// row, null where a value is null. `values` may read `parameters` as ?1 to ?N. A row of
// the TIN applied for names no one here (GiveImportAppliedForRecipientsOnFile finds those
// by key). A failure is ImportFailure `label`.
struct ImportPersonOnFile {
    qint64 persId = 0;
    QVariantList values;
};
QList<ImportPersonOnFile> ReadImportPeopleOnFile(ImportAppendRun& c, const QStringList& values,
                                                 const QVariantList& parameters, const QString& label);
// The payer's recipients on file of the TIN applied for whose key stands on a staged row
// take `assignments` (a SET list of PERSON with parameters), bound to what `values`
// makes of the staged `fields` of the key's first row (the fields themselves where it is
// empty; nothing is written where it gives no values), the recipient's rowid bound after
// them; where `condition` is given (an SQL condition over the same parameters and the
// recipient's columns), only a recipient that meets it. Failures are ImportFailure `label`.
void GiveImportAppliedForRecipientsOnFile(ImportAppendRun& c, const QStringList& fields, const QString& assignments,
                                          const QString& label,
                                          const std::function<QVariantList(const QVariantList&)>& values = {},
                                          const QString& condition = QString());
// Every recipient of the payer has its second address line trimmed.
void ImportTrimAddress2OnFile(ImportAppendRun& c);
// The payer's recipients on file of a ten-character TIN take the EIN kind.
void ImportSetTinKindsOnFile(ImportAppendRun& c);
// The recipient on file of each staged row's person (ReadImportPeopleOnFile) takes the
// name list its person's first staged row builds, as a new recipient of that row would
// get it; its names stay. One of the TIN applied for that of the first staged row of its
// key.
void ImportRenameRecipientsOnFile(ImportAppendRun& c);
// The payer's recipients on file without a name list get one (BuildImportNameLists).
void ImportBuildNameLists(ImportAppendRun& c);
// The new recipients that repeat another of the payer go again (RemoveRepeatedImportRecipients
// by the form's rule); where none can (a recipient that is its TIN alone, or new ones of a
// payer who had none, each of a TIN of its own) the list of repeats is merely emptied.
void ImportRemoveRepeatedRecipients(ImportAppendRun& c);

// The payer's recipients without a name list get one (ImportNameList).
void BuildImportNameLists(DBObj& db, qint64 payer, ImportNameListStyle style = ImportNameListStyle::WithSecondName);

// A recipient inserted after `lastRowBefore` that repeats another of the payer by
// `rule` (same TIN and name list, compared exactly) goes again, listed in PayeeCntErr;
// of recipients alike the one with the lowest key stays, so recipients on file keep
// theirs. A recipient of the TIN applied for repeats none: it is added only for a key
// the payer has no one of, and its name list, without the suffix, may be another's.
void RemoveRepeatedImportRecipients(DBObj& db, qint64 payer, qint64 lastRowBefore,
                                    ImportRepeatRule rule = ImportRepeatRule::FirstOfTin);
