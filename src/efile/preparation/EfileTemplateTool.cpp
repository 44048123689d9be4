// tallyform-efile-templates <folder>: writes the e-file templates, one workbook per
// form type that can be e-filed, into <folder> (the program folder's Export_Template).
#include "EfileWorkbookTemplate.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("tallyform-efile-templates <folder>\n", stderr);
        return 2;
    }
    if (!WriteEfileTemplates(QString::fromLocal8Bit(argv[1]))) {
        std::fputs("The e-file templates could not be written.\n", stderr);
        return 1;
    }
    return 0;
}
