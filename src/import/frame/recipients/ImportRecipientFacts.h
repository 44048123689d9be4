#pragma once

#include <QString>
#include <QByteArrayView>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include "ImportForm.h"

class DBObj;

// What an import writes of a recipient it adds, on either way of adding one: its name
// list, its TIN kind, the columns of its row and its key.

// The recipient's display line: the TIN, 4 blanks after a 10-character TIN or 3 after
// an 11-character one, then the names (a 10-character TIN's second name when it has
// one); empty for a TIN of any other length. Trimmed.
QString ImportNameList(const QString& tin, const QString& firstName, const QString& middleName,
                       const QString& lastName, const QString& name2,
                       ImportNameListStyle style = ImportNameListStyle::WithSecondName);

// The TIN kind of a recipient an import adds: of the EIN kind (CHKSSN false) for a TIN
// of ten characters or "APPLIED FOR", else of the SSN kind.
bool ImportEinKind(const QString& tin);
// The payer's recipients on file take the kind their TIN has: one of ten characters the
// EIN kind. One whose TIN is "APPLIED FOR" keeps its own, which the user gave it (or an
// import did when it added it).
void SetImportTinKindsOnFile(DBObj& db, qint64 payer);

// Whether a TIN is "APPLIED FOR", in any letter case (as the engine compares TINs): a TIN
// that recipients share, who are then told apart by their names.
bool ImportTinAppliedFor(QStringView tin);
bool ImportTinAppliedFor(QByteArrayView tinUtf8);
// The columns of PERSON a new recipient is written to, after its key: names, TIN,
// address, payer, name list, TIN kind, the form's flag and the country name.
QStringList ImportNewRecipientColumns(const ImportForm& form);

// The payer's next free recipient key, as text: one above its highest PERSID ("1" for a
// payer without recipients). A look-up that fails is thrown as ImportFailure.
QString NextImportPersID(DBObj& db, qint64 payerKey);
