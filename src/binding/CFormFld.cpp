/*
 * Turns the content of one bound control into an SQL value and puts loaded text back, choosing the
 * handling by display type and field type. GetSqlValue takes most content from statementText and
 * hands it to the conversion for the field type; GetDataSql returns the literal of that same
 * result. GetData gives raw text instead and feeds the prior value. A new display type has to be
 * added to each switch and to the known types in GetSqlValue.
 */
#include "CFormFld.h"

#include "BindingCodes.h"
#include "TextHelpers.h"

void CFormFld::SetField(const QString& strFName, int nFType, bool bKey, int nDisplayType, QObject* pControl,
                        const std::optional<QString>& vTrue, const std::optional<QString>& vFalse)
{
    m_name = strFName;
    m_fieldType = nFType;
    m_key = bKey;
    m_displayType = nDisplayType;
    m_control = BoundControl(pControl);
    if (vTrue) {
        m_trueValue = *vTrue;
        if (vFalse)
            m_falseValue = *vFalse;
    }
}

QString CFormFld::statementText() const
{
    switch (m_displayType) {
    case DTEXT:
    case DCOMBO:
    case DBUTTON:
    case DLABEL:
    case DAMOUNT:
        return m_control.text();
    case DCHECK:
        // Both defaults go together: a false value is only kept with a true value.
        if (!m_control.checked())
            return m_falseValue.isEmpty() ? QStringLiteral("0") : m_falseValue;
        // The default depends on the false value alone: with only "Y" given as true value, a
        // checked box gives "-1" here but "Y" in GetData.
        return m_falseValue.isEmpty() ? QStringLiteral("-1") : m_trueValue;
    default:
        return QString();
    }
}

SqlValue CFormFld::GetSqlValue() const
{
    if (m_displayType == DPICTURE)
        return SqlTextValue(m_imageName);
    const bool known = m_displayType == DTEXT || m_displayType == DCOMBO || m_displayType == DBUTTON
        || m_displayType == DLABEL || m_displayType == DCHECK || m_displayType == DAMOUNT;
    // The control is not read in these cases: the result counts as valid yet carries no value.
    if (!known || (m_displayType == DAMOUNT && m_fieldType != FDECIMAL))
        return SqlValue{QString(), QVariant(), true};

    const QString text = statementText();
    switch (m_fieldType) {
    case FSTR:
        return SqlTextValue(text);
    case FDATE:
        return SqlDateValue(text);
    case FAMOUNT:
        return SqlAmountValue(text);
    case FLONG:
        return SqlNumberValue(text, QStringLiteral("0"));
    case FDECIMAL:
        // The second argument is the text used for empty content: NULL for text and combo boxes, 0
        // for a check box, 0.00 for labels, buttons and amounts.
        if (m_displayType == DTEXT || m_displayType == DCOMBO)
            return SqlNumberValue(text, QStringLiteral("NULL"));
        if (m_displayType == DCHECK)
            return SqlNumberValue(text, QStringLiteral("0"));
        return SqlNumberValue(text, QStringLiteral("0.00"));
    case FBOOL:
        return SqlBoolValue(text, m_trueValue, m_falseValue);
    default:
        return SqlNumberValue(text, QStringLiteral("NULL"));
    }
}

QString CFormFld::GetDataSql() const
{
    const SqlValue value = GetSqlValue();
    return value.valid ? value.literal : QString();
}

QString CFormFld::GetData() const
{
    switch (m_displayType) {
    case DTEXT:
    case DCOMBO:
        return m_control.text();
    case DCHECK:
        return m_control.checked() ? m_trueValue : m_falseValue;
    default:
        return QString();
    }
}

void CFormFld::PutData(const QString& strData)
{
    QString text = strData;
    // Outside check boxes, combo boxes and pictures, a Boolean shows one of its two stored texts:
    // "0" gives the false value, anything else the true value.
    if (m_fieldType == FBOOL && m_displayType != DCHECK && m_displayType != DCOMBO && m_displayType != DPICTURE)
        text = strData == QLatin1String("0") ? m_falseValue : m_trueValue;

    switch (m_displayType) {
    case DTEXT:
    case DAMOUNT:
    case DBUTTON:
    case DLABEL:
        m_control.setText(text);
        break;
    case DCOMBO:
        m_control.chooseEntry(strData);
        break;
    case DCHECK:
        // The comparison is exact: with "Y" as true value, "y" unchecks the box. Without a true
        // value only "True" checks it.
        m_control.setChecked(m_trueValue.isEmpty() ? strData == QLatin1String("True") : strData == m_trueValue);
        break;
    case DPICTURE:
        // The image name follows the result, so a file that fails to load leaves it empty and
        // GetSqlValue no longer gives the old name.
        if (ValueLength(strData) >= 1)
            m_imageName = m_control.setPicture(strData) ? strData : QString();
        else {
            m_control.setPicture(QString());
            m_imageName.clear();
        }
        break;
    default:
        break;
    }
}

QString CFormFld::PriorValue() const
{
    if (m_fieldType != FSTR)
        return m_priorValue;
    // Doubling works on a copy, so the stored value stays raw: it's comes out as 'it''s'.
    QString doubled = m_priorValue;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

bool CFormFld::ResetPriorValue()
{
    m_priorValue = GetData();
    return true;
}

void CFormFld::SetImageName(const QString& strImageName)
{
    if (m_displayType == DPICTURE)
        m_imageName = strImageName;
}
