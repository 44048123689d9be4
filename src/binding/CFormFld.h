#pragma once

#include <QObject>
#include <QString>

#include <optional>

#include "BoundControl.h"
#include "SqlValue.h"

// One control of a screen bound to a column: how its content becomes a statement
// value, how a loaded text is put into it, and the text it received when the record
// was last loaded. Field and display types are the codes of BindingCodes.h.
class CFormFld {
public:
    // Stores every item; vTrue only when given, vFalse only when vTrue is given too.
    void SetField(const QString& strFName, int nFType, bool bKey, int nDisplayType, QObject* pControl,
                  const std::optional<QString>& vTrue = std::nullopt,
                  const std::optional<QString>& vFalse = std::nullopt);

    // The control's content as an SQL literal by field type: a text between
    // apostrophes with each apostrophe doubled, a date between # signs, an amount
    // "########0.00", a number as it stands ("0" or "NULL" when empty, by type). A
    // number, date or amount that is no valid literal of its kind gives an empty text.
    QString GetDataSql() const;
    // The same value with the one bound to a statement in its place (SqlValue.h).
    SqlValue GetSqlValue() const;
    // The control's raw content: the text of a text box or combo box, the true or false
    // value of a check box; an empty text for every other control.
    QString GetData() const;
    // Writes a loaded text into the control by its display type.
    void PutData(const QString& strData);

    // The prior value; for a text field between apostrophes, each apostrophe doubled.
    QString PriorValue() const;
    void setPriorValue(const QString& strPriorValue) { m_priorValue = strPriorValue; }
    // Prior value = GetData(); true.
    bool ResetPriorValue();
    void ClearPriorValue() { m_priorValue.clear(); }

    bool KEY() const { return m_key; }
    void setKEY(bool bKey) { m_key = bKey; }

    // For a picture field: the name of the image shown; no effect on other fields.
    void SetImageName(const QString& strImageName);
    const QString& ImageName() const { return m_imageName; }

    const QString& FieldName() const { return m_name; }
    int FieldType() const { return m_fieldType; }
    int DisplayType() const { return m_displayType; }
    QObject* Control() const { return m_control.control(); }

private:
    // The raw text a statement value is made of, by display type.
    QString statementText() const;

    QString m_name;
    int m_fieldType = 0;
    bool m_key = false;
    int m_displayType = 0;
    BoundControl m_control;
    QString m_trueValue;
    QString m_falseValue;
    QString m_priorValue;
    QString m_imageName;
};
