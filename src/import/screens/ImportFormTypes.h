#pragma once

#include <QList>
#include <QString>

// The form types the import screen lists, in its order, with the form code a choice
// carries and the table name the import works on (the return table, the staging table
// "y15" + table name, the 1096 mark column).
struct ImportFormType {
    QString caption;     // "1099-SA"
    QString formCode;    // "1099SA"; empty for "Recipients List"
    QString tableName;   // "1099MSA"; empty for "Recipients List"
};

const QList<ImportFormType>& ImportFormTypes();
// The entry of a caption (compared exactly); null for any other text.
const ImportFormType* FindImportFormType(const QString& caption);
