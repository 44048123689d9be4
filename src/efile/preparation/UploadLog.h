#pragma once

#include <QString>

// The uploader's output, Upload_Log.txt: line 6 is "Result = 1" or "Result = 0", line 7
// "PartnerWebAddress = " and the partner page's address.

// Line `number` of a text file (counted from 1), without its ending; a line ends at CR
// LF or CR, and a line feed on its own stays in the line. Empty when the file or the
// line is not there.
QString ReadLine(const QString& fileName, int number);

struct UploadOutcome {
    bool Succeeded = false;   // line 6 is there and ends in "1"
    QString PartnerAddress;   // line 7's address as the uploader wrote it; empty when none
    QString StoredAddress;    // kept in the account: up to "&fn=", FormsInProgress -> PrintForms
    QString PageAddress;      // opened in the browser: the partner address and the token;
                              // empty unless the address is https
};

// Reads the result and the partner address of an upload. A missing log, a missing or
// empty line 6, or a line 6 ending in anything but "1" is a failure.
UploadOutcome ReadUploadLog(const QString& fileName, const QString& token);
