#pragma once

#include <QString>

class DBObj;

// What many modules share of the recipient table PERSON and of LogFile, the single
// row of show-once notice flags.

// The notice flags of LogFile. A notice flag reads "-1" while its notice is to be
// shown and "0" once the user asked not to see it again; CheckAddress reads "-1" once
// the rebuild of the payer and recipient address lines has run.
enum class LogFileFlag {
    Tutorials,
    EfileGuide,
    TestPrint,
    EfileMsg,
    EfilePromote,
    CheckAddress,
    CorrectionMsg,
};

// The flag's column name in LogFile.
QString LogFileFlagColumn(LogFileFlag flag);

// The flag's text in the first row of LogFile; empty for NULL, for a missing row and
// when the statement fails.
QString ReadLogFileFlag(DBObj& db, LogFileFlag flag);
// True when the flag reads "-1".
bool LogFileFlagIsSet(DBObj& db, LogFileFlag flag);

// When a notice's window closes: "0" when its "Do not show this message again" box is
// ticked, "-1" when not (label "Update LogFile"). False when the statement failed.
bool WriteNoticeFlag(DBObj& db, LogFileFlag flag, bool doNotShowAgain);

// Records that the address rebuild has run: CheckAddress "-1" (label "InsertRec").
bool MarkAddressRebuildDone(DBObj& db);

// The PersID a new recipient of the payer gets: the payer's highest PersID plus one
// (1 for the payer's first recipient). Numbers of deleted recipients are not reused.
// -1 when the statement fails.
qint64 NextRecipientPersID(DBObj& db, qint64 companyId);
