#pragma once

#include <QString>

// Names the program goes by: window captions, the settings store, message titles.
namespace AppInfo {
// "Tallyform for 2015": the program's title, used as the default message title.
QString title();
// "Tallyform": the product name used inside message texts.
QString productName();
// The program's version text.
QString version();
} // namespace AppInfo
