#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <memory>

class DBObj;
class ImportRows;
struct ImportForm;

// The import error list's rows (TempPayeeErr) as a staged row fills them.

// The columns of an error-list row that a staged row fills, in order, and what of the
// staged rows `alias` fills them: the payer, the recipient's TIN, names, address and
// telephone and the account number (the empty text for a field the form has not).
QString ImportErrorListColumns();
QStringList ImportErrorListSources(const ImportForm& form, const QString& alias);
// The same with the TIN as the file held it (ImportReadTins), for rows listed once the
// checks are done with them.
QStringList ImportErrorListSourcesAsRead(const ImportForm& form, const QString& alias);

// The TINs of one stage's rows as the file held them, where that may not be the form the
// TIN is staged in ("N/A" is staged "N-A", "123456789" laid out): the checks read the
// stored form, the error list names the TIN the user finds in the file. Kept in the
// connection's temporary schema from one stage to the next. Failures are ImportFailure.
class ImportReadTins {
public:
    explicit ImportReadTins(DBObj& db);
    ~ImportReadTins();
    ImportReadTins(const ImportReadTins&) = delete;
    ImportReadTins& operator=(const ImportReadTins&) = delete;

    // The staged row `rowId` was read with `tin` as its TIN.
    void add(qint64 rowId, QStringView tin);

private:
    DBObj& m_db;
    std::unique_ptr<ImportRows> m_insert;
};

// The error rows written after `lastRowBefore` of staged rows (the watch of
// ImportListedRows) take the TIN each row was read with.
void ImportNameTinsAsRead(DBObj& db, qint64 lastRowBefore);
// A TIN's digits, for an SQL expression: a TIN held as the file held it and one in its
// stored form compare alike ("123/45/6789", "123456789", "123-45-6789", the same with en
// dashes or full-width digits). The expression calls a function RegisterImportFormFunctions
// gives the connection.
QString ImportTinKeySql(const QString& tin);
