#pragma once

#include <QString>

// The description shown beside a highlighted item of the Tax Forms menu: what the form
// is for and whether the program can e-file it. The item's exact caption is the key
// (letter case counts); any other text answers the empty text: no tooltip. Lines are
// joined by CR LF; every text but the five transmittal ones ends with an empty line and
// a sentence on e-filing.
QString MenuToolTipText(const QString& itemText);
