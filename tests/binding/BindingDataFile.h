#pragma once

#include "OpenDataFile.h"

// The binding classes' tests start from a data file holding only the SQLErrors log and
// make the tables they bind.
class BindingDataFile : public OpenDataFile {
protected:
    BindingDataFile() : OpenDataFile(Start::ErrorLogOnly) {}
};
