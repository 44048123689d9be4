#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QtGlobal>

class DBObj;

// Who a row's person is. The step that adds an import's new recipients and the step that
// gives each new return its recipient both ask the list below, so no recipient is added
// that no return reaches, and a form's flag goes to the recipient that holds its return.
//
// A person of a TIN that is not applied for is the TIN with its first name, last name and
// second name line (where the form's rows have one), each compared in the form stored
// names are (apostrophes as double quotes, blanks of any width cut at both ends,
// upper-cased): the middle name and the suffix are no part of it, as a return is given
// to its recipient by the others. So a row that writes the names on file in other
// letters, with other blanks around them or without the middle initial on file is the
// recipient on file. A person of the TIN applied for, which many share, is known by all
// its names (ImportAppliedForKey).

// Appends the key of the person of a TIN that is not applied for to `key`, from the UTF-8
// texts of its TIN and names (`name2` empty where the form's rows have no second line).
void AppendImportPersonKey(QByteArray& key, QByteArrayView tin, QByteArrayView first, QByteArrayView last,
                           QByteArrayView name2);
QByteArray ImportPersonKey(const QString& tin, const QString& first, const QString& last, const QString& name2);

// The payer's recipients by person: of a person's several recipient rows, the one with
// the lowest key. Every step that asks who a row's person is asks this list: the new
// recipients, the returns, the address and name list of a recipient on file, the links
// of older returns and the recipient list's repeats.
class ImportPeople {
public:
    // Whether a recipient's second name line is part of its person (the forms' rows have
    // one; the 1095's have none).
    enum class SecondLine { Compared, NotCompared };
    // Reads the payer's recipients as they stand (with `lastRowOnFile`, those up to that
    // rowid of PERSON: the recipients on file before an import added any); a failure is
    // ImportFailure `step`.
    ImportPeople(DBObj& db, qint64 payer, SecondLine secondLine, const QString& step, qint64 lastRowOnFile = -1);
    // The same for a form whose recipient is its TIN alone: a person of a TIN that is not
    // applied for is that TIN, whatever the names.
    static ImportPeople ofTins(DBObj& db, qint64 payer, const QString& step, qint64 lastRowOnFile = -1);

    // Appends the key of a row's person to `key`, as this list knows people, from the
    // UTF-8 texts of its TIN and names: AppendImportPersonKey, without the names where a
    // person is its TIN alone, without the second line where that is not compared.
    void appendKey(QByteArray& key, QByteArrayView tin, QByteArrayView first, QByteArrayView last,
                   QByteArrayView name2) const;

    // The recipient key of the person `key` names (appendKey); 0 when the payer has none.
    qint64 of(QByteArrayView key) const;
    // The same for a person of the TIN applied for, by its ImportAppliedForKey.
    qint64 ofAppliedFor(const QString& key) const { return m_appliedFor.value(key, 0); }
    // A recipient added for a person the payer had none of.
    void add(const QByteArray& key, qint64 persId) { m_byKey.insert(key, persId); }
    void addAppliedFor(const QString& key, qint64 persId) { m_appliedFor.insert(key, persId); }

private:
    enum class Names { TinAlone, WithoutSecondLine, WithSecondLine };
    ImportPeople(DBObj& db, qint64 payer, Names names, const QString& step, qint64 lastRowOnFile);

    Names m_names;
    QHash<QByteArray, qint64> m_byKey;
    QHash<QString, qint64> m_appliedFor;
};
