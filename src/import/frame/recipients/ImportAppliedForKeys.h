#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtGlobal>

class DBObj;
struct ImportForm;
struct ImportRun;
struct StagedRecipientFields;

// Recipients whose TIN is "APPLIED FOR" share it: each is one person, known by the TIN
// with its first, middle and last name, suffix and second name line, every name in the
// form stored names are compared in (apostrophes as double quotes, blanks of any width
// cut at both ends, upper-cased). The same key finds a person among the new recipients,
// the recipients on file, the staged rows whose address lines a recipient takes and the
// returns linked to it, on every form and the recipient list.

// The key of the names.
QString ImportAppliedForKey(const QString& first, const QString& middle, const QString& last, const QString& suffix,
                            const QString& name2);

// The SQL that selects the five names in the order the key takes them, from the columns
// of `alias` (empty: none); a column the table has not reads as the empty text.
QString ImportAppliedForNamesSql(const QString& alias, const QString& first, const QString& middle, const QString& last,
                                 const QString& suffix, const QString& name2);
// The same for staged rows, by the form's staged fields.
QString ImportAppliedForStagedNamesSql(const StagedRecipientFields& fields, const QString& alias = QString());
// The same for the payer's recipients in PERSON.
QString ImportAppliedForPersonNamesSql(const QString& alias = QString());

// A row read with its key: its rowid and the values beside it.
struct ImportAppliedForRow {
    qint64 rowId = 0;
    QVariantList values;
    QString key;
};
// The rows `sql` reads, each as rowid, `values` values and then the five names; a
// failure is ImportFailure `step`.
QList<ImportAppliedForRow> ReadImportAppliedForRows(DBObj& db, const QString& sql, const QVariantList& params, int values,
                                                    const QString& step);
// Of rows read in their order, the first of each key.
QHash<QString, ImportAppliedForRow> ImportAppliedForFirstRows(const QList<ImportAppliedForRow>& rows);

// The payer's recipients of the TIN applied for (those up to PERSON's rowid `lastRow`,
// or all of them where it is negative), in order of key: each row's value is its PersID.
QList<ImportAppliedForRow> ReadImportAppliedForRecipients(DBObj& db, qint64 payer, qint64 lastRow, const QString& step);
// The people of the TIN applied for among the recipients read (as
// ReadImportAppliedForRecipients reads them), each by the lowest recipient key of its key.
class ImportAppliedForPeople {
public:
    explicit ImportAppliedForPeople(const QList<ImportAppliedForRow>& recipients);
    bool isEmpty() const { return m_lowest.isEmpty(); }
    // The key of the person a row is whose names give `key` (ImportAppliedForKey, the
    // second line empty) where the row has no second name line of its own (its table or
    // sheet has none; a row that has one is the person of its key): the one person of its
    // other names whatever that person's second line, where there is one only; else the
    // person of `key`.
    QString keyWithoutSecondLine(const QString& key) const;
    // The lowest recipient key of the person of that key; 0 when there is none.
    qint64 lowestKey(const QString& key) const { return m_lowest.value(key, 0); }

private:
    QHash<QString, qint64> m_lowest;
    // The keys of the people, by their key with an empty second line.
    QHash<QString, QSet<QString>> m_withoutSecondLine;
};
// The payer's staged rows of the TIN applied for, in staged order, each with the staged
// `fields` as its values.
QList<ImportAppliedForRow> ReadImportAppliedForStagedRows(DBObj& db, const QString& staging, const StagedRecipientFields& names,
                                                          const QStringList& fields, qint64 payer, const QString& step);

// Two staged rows of one person and two addresses cannot be told apart: of rows read in
// their order with the eight values of their addresses (ImportAddressOnFile.h), the rowids
// of every row of a key whose rows do not all hold one address (ImportSameAddress), in
// that order.
QList<qint64> ImportAppliedForRowsOfTwoAddresses(const QList<ImportAppliedForRow>& rows);
// What the error list says of each such row.
QString ImportAppliedForTwoAddressesMessage();
// The staged rows of the payer so named (a staged TIN that is empty is applied for, as
// the append takes it) each leave with an error row of the form, counted among the
// errors and no more among the returns to import. Failures are ImportFailure.
void TakeOutImportAppliedForOfTwoAddresses(DBObj& db, ImportRun& run, const ImportForm& form);
