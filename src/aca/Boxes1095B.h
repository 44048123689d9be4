#pragma once

#include <QString>
#include <QStringList>

#include "BoxTable.h"

// The boxes of the 1095-B entry screen. A 1095-B is stored as two rows on the same
// keys: [1095B] holds the marks, Parts I to III, the origin of the policy, the SHOP
// identifier and covered lines 23-28; [1095B2] holds covered lines 29-40. A covered
// cell travels as "txt23(0)" and is bound to PART4_23A (Boxes1095C.h names the cells).

// [1095B]: CORRECTED, VOID, Part III (the issuer), Part II (the employer), Part I (the
// policy holder), cboCode (POLICY_ORIGIN), txtSHOP and lines 23-28, in the order the
// update writes them; then the screen's work boxes (txtIndex, txt_Address2).
const BoxTable& Boxes1095B();
// [1095B2]: lines 29-40.
const BoxTable& Boxes1095B2();

// The boxes of each part, as the clears empty them.
const QStringList& HolderBoxes1095B();    // Part I, without the origin list
const QStringList& EmployerBoxes1095B();  // Part II
const QStringList& IssuerBoxes1095B();    // Part III

// Line 8: the empty entry, then "A. Small Business Health Options Program (SHOP)" ..
// "F. Other designated minimum essential coverage".
const QStringList& OriginEntries1095B();
// The code of an entry: its first character ("" for the empty entry).
QString OriginLetter1095B(const QString& entry);
// The entry shown for a stored text: a capital letter A-F becomes its entry; any other
// text stays as it is.
QString OriginShown1095B(const QString& stored);
