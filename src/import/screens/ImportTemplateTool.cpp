// tallyform-import-templates <folder>: writes the templates Get Template hands out into
// <folder>/Import_Templates, and the recipient-list template PayeeList.xlt into
// <folder>, as the program folder holds them.
#include "ImportFormTypes.h"
#include "ImportTemplates.h"

#include <QDir>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("tallyform-import-templates <folder>\n", stderr);
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    if (!WriteImportTemplates(ImportTemplateFolder(folder))) {
        std::fputs("The import templates could not be written.\n", stderr);
        return 1;
    }
    const ImportFormType* recipients = FindImportFormType(QStringLiteral("Recipients List"));
    if (!recipients || !WriteImportTemplate(ImportTemplateFor(*recipients), folder + QStringLiteral("PayeeList.xlt"))) {
        std::fputs("PayeeList.xlt could not be written.\n", stderr);
        return 1;
    }
    return 0;
}
