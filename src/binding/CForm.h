#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>

#include "BinderRecordSet.h"
#include "CFormFld.h"
#include "CSQL.h"
#include "KeyedList.h"
#include "SqlValue.h"

class CGrid;
class DBObj;
class Prompter;

// Ties the controls of one screen to the columns of one table or query. Controls are
// registered by field name (AddField); statement templates name them with markers
// (<<NAME>>) and are parsed once (SetSelect, SetUpdate, SetInsert, SetDelete,
// SetCriteria); the binder then loads the current record of its select into the
// controls and writes them back with an UPDATE or an INSERT. Every value reaches a
// statement bound to a "?", never as text pasted into it; conditions are given as
// text with "?" placeholders and their values.
//
// A screen creates a new binder each time it binds. Messages go to the Prompter as
// message boxes with an OK button and the program title. The database object and the
// prompter must outlive the binder; an attached grid binder is released with
// ClearGridObj before either of the two goes.
class CForm {
public:
    CForm(DBObj& db, Prompter& prompter);
    ~CForm();
    CForm(const CForm&) = delete;
    CForm& operator=(const CForm&) = delete;

    // --- bound fields ---

    // Registers a control under the upper-cased name (the caller's variable is
    // upper-cased too); vFalse counts only with vTrue. Always false. Throws
    // BindingError 457 when the name is registered already.
    bool AddField(QString& strFName, int nFType, bool bKey, int nDisplayType, QObject* pControl,
                  const std::optional<QString>& vTrue = std::nullopt,
                  const std::optional<QString>& vFalse = std::nullopt);
    bool AddField(const QString& strFName, int nFType, bool bKey, int nDisplayType, QObject* pControl,
                  const std::optional<QString>& vTrue = std::nullopt,
                  const std::optional<QString>& vFalse = std::nullopt);
    // True when a field of that name is registered; otherwise shows the "does not
    // exist" message and answers false.
    bool CheckFieldExists(const QString& strField);
    // The named field, compared without regard to case; null when none.
    const CFormFld* Field(const QString& strFName) const;

    // PutData on the named field; an unknown name or a control that refuses changes
    // nothing and reports nothing.
    void PutDataToForm(const QString& strFName, const QString& strData);
    // SetImageName on the named field; an unknown name does nothing.
    void SetImageName(const QString& strFName, const QString& strImageName);
    // PutData with an empty text on every field, in registration order.
    void ClearFields();

    // The named field's GetDataSql, its key flag and bGotIt = true; an unknown name or
    // a control that does not answer gives an empty text and bGotIt = false (bKey as
    // it was).
    QString GetFormData(const QString& strFName, bool& bGotIt, bool& bKey);
    // As GetFormData with GetData in place of GetDataSql.
    QString GetFormDataNonSQL(const QString& strFName, bool& bGotIt, bool& bKey);
    // As GetFormData, with the value a statement binds.
    SqlValue GetFormValue(const QString& strFName, bool& bGotIt, bool& bKey);
    // The attached grid binder's GetGridData for that column; without one an empty text
    // and bGotIt = false.
    QString GetGridData(const QString& strFName, bool& bGotIt, bool& bKey);

    // Attaches a grid binder (replacing any), or releases it.
    void SetGridObj(CGrid* pGridObj);
    void ClearGridObj();
    CGrid* GridObj() const { return m_grid; }
    // The grid and grid-collection properties answer no object; setting them has no effect.
    QObject* Grid() const { return nullptr; }
    void SetGrid(QObject*) {}
    QObject* GridCollection() const { return nullptr; }
    void SetGridCollection(QObject*) {}

    // --- statement templates ---

    // Each parses its template (upper-cased, in the caller's variable too) into pieces;
    // false after showing the message of the first fault. A second parse of one kind
    // throws BindingError 457.
    bool SetSelect(QString& strIn);
    bool SetSelect(const QString& strIn);
    bool SetUpdate(QString& strIn);
    bool SetUpdate(const QString& strIn);
    bool SetInsert(QString& strIn);
    bool SetInsert(const QString& strIn);
    bool SetDelete(QString& strIn);
    bool SetDelete(const QString& strIn);
    bool SetCriteria(QString& strIn);
    bool SetCriteria(const QString& strIn);

    // Replace a condition: the text after "WHERE " (exact case; up to a second one,
    // trimmed) or the whole text, with the values of its "?" placeholders. The select
    // and delete conditions keep their case; the update condition is upper-cased (its
    // values are not).
    void SetSelectWhere(const QString& strIn, const QVariantList& values = {});
    void SetUpdateWhere(QString& strIn, const QVariantList& values = {});
    void SetUpdateWhere(const QString& strIn, const QVariantList& values = {});
    void SetDeleteWhere(const QString& strIn, const QVariantList& values = {});

    // What the parses kept.
    const KeyedList<CSQL>& SelectPieces() const { return m_selectPieces; }
    const KeyedList<CSQL>& UpdatePieces() const { return m_updatePieces; }
    const KeyedList<CSQL>& InsertColumnPieces() const { return m_insertColumns; }
    const KeyedList<CSQL>& InsertValuePieces() const { return m_insertValues; }
    const KeyedList<CSQL>& DeletePieces() const { return m_deletePieces; }
    const KeyedList<CSQL>& CriteriaPieces() const { return m_criteriaPieces; }
    // The select template as parsed (upper case): what the template check reads.
    const QString& SelectTemplate() const { return m_selectTemplate; }
    qsizetype BoundColumnCount() const { return m_boundColumns; }
    const QString& SelectWhere() const { return m_selectWhere; }
    const QString& UpdateHead() const { return m_updateHead; }
    const QString& UpdateWhere() const { return m_updateWhere; }
    const QString& DeleteWhere() const { return m_deleteWhere; }
    // 1 values list, 2 select-based (refused), 0 none parsed.
    int InsertKind() const { return m_insertKind; }
    const QString& InsertHead() const { return m_insertHead; }
    static QString InsertMiddle() { return QStringLiteral(") VALUES ("); }

    // --- record set, statements, navigation ---

    // Opens the select (its condition left out when blank) as a new record set.
    bool ExecuteSelect();
    // Puts the current record into the controls, column i into the field of the i-th
    // marker; each field's prior value becomes the text it received.
    bool LoadToForm();
    // Writes the update's fields: a cleared non-key field is left out; a cleared key
    // field stops it with a message; nothing to write is success.
    bool ExecuteUpdate();
    bool SaveCurrentRow(qint64 nRow);
    bool SaveCurrentRecord();
    // Finds the first record matching the criteria template; every prior value becomes
    // the field's current raw value. The controls are not reloaded.
    bool RepositionRecordset();
    // Writes the insert's fields: a key field left empty stops it; another field with
    // no value at all leaves its column out.
    bool ExecuteInsert();
    // Runs the delete with its condition, then runs the select again.
    bool ExecuteDelete();
    // 2 when moved (searched), 0 when the record set was past its end.
    int MoveToNext();
    int MoveToSearch(const QString& strSearch, const QVariantList& values = {});
    bool MoveToLast();
    bool MoveToFirst();
    bool MoveToPrevious();
    bool CheckForward() const { return false; }
    bool CheckBackward() const { return false; }
    qint64 NumRecs() const { return m_numRecs; }
    // Refused with a message; the count stays.
    void setNumRecs(qint64 nNumRecs);
    // 1-based position of the current record; -1 when the set has no record, 0 past the
    // end or before the start.
    qint64 GetRecordNum() const;

    // The last statement the binder ran or tried, with its bound values.
    const QString& LastStatement() const { return m_lastStatement; }
    const QVariantList& LastValues() const { return m_lastValues; }

private:
    enum class TemplateKind { Select, Update, Delete, Criteria };

    bool parseMarkers(TemplateKind kind, const QString& operation, const QString& text, KeyedList<CSQL>& pieces);
    bool fail(const QString& message);
    SqlValue pieceValue(const CSQL& piece, bool& found, bool& key);
    bool run(const QString& sql, const QVariantList& values, const QString& from);

    DBObj& m_db;
    Prompter& m_prompter;
    KeyedList<CFormFld> m_fields;
    CGrid* m_grid = nullptr;

    KeyedList<CSQL> m_selectPieces;
    KeyedList<CSQL> m_updatePieces;
    KeyedList<CSQL> m_insertColumns;
    KeyedList<CSQL> m_insertValues;
    KeyedList<CSQL> m_deletePieces;
    KeyedList<CSQL> m_criteriaPieces;
    QString m_selectTemplate;
    qsizetype m_boundColumns = 0;
    QString m_selectWhere;
    QVariantList m_selectWhereValues;
    QString m_updateHead;
    QString m_updateWhere;
    QVariantList m_updateWhereValues;
    QString m_deleteWhere;
    QVariantList m_deleteWhereValues;
    int m_insertKind = 0;
    QString m_insertHead;

    BinderRecordSet m_records;
    qint64 m_numRecs = 0;
    QString m_lastStatement;
    QVariantList m_lastValues;
};
