// The form binder's bound fields and the parse of its statement templates.
#include "CForm.h"

#include "BindingError.h"
#include "CGrid.h"
#include "CString.h"
#include "Prompter.h"
#include "SqlHelp.h"
#include "TemplateTokens.h"
#include "TextHelpers.h"

namespace {

const QString kLineBreak = QStringLiteral("\r");

QString formatLine(const QString& operation)
{
    return QStringLiteral("CForm.") + operation
        + QStringLiteral(" : ERROR - Improperly formatted SQL statement passed in.");
}

QString unknownFormField(const QString& operation, const QString& name)
{
    return QStringLiteral("CForm.") + operation
        + QStringLiteral(" : ERROR - Got a form field in the SQL that is not defined for the form object.")
        + kLineBreak + QStringLiteral("Found ") + name + QStringLiteral(" in Field Name.");
}

QString unknownField(const QString& operation, const QString& name)
{
    return QStringLiteral("CForm.") + operation
        + QStringLiteral(" : ERROR - Got a field in the SQL that is not defined for the form object.")
        + kLineBreak + QStringLiteral("Found ") + name + QStringLiteral(" in Field Name.");
}

// Cuts blanks only, so tabs and line breaks at the ends stay. With "  A " start stops at 2 and end
// at 3, giving "A"; for all blanks both meet at the end and the result is empty.
QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' '))
        ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(start, end - start);
}

// The condition of a WHERE text: what follows "WHERE " (exact case) up to a second
// one, trimmed; the whole text when it has none.
QString conditionOf(const QString& text)
{
    // The keyword includes its trailing blank. "WHERE A = ? WHERE B = ?" gives "A = ?"; a
    // lower-case "where" is not found, so that text comes back whole and untrimmed.
    const QString keyword = QStringLiteral("WHERE ");
    const qsizetype at = text.indexOf(keyword);
    if (at < 0)
        return text;
    QString rest = text.mid(at + keyword.size());
    const qsizetype second = rest.indexOf(keyword);
    if (second >= 0)
        rest.truncate(second);
    return trimBlanks(rest);
}

}

CForm::CForm(DBObj& db, Prompter& prompter)
    : m_db(db)
    , m_prompter(prompter)
{
}

CForm::~CForm()
{
    m_records.close(m_db);
}

bool CForm::fail(const QString& message)
{
    m_prompter.msgBox(message, 0);
    return false;
}

// --- bound fields ---

bool CForm::AddField(QString& strFName, int nFType, bool bKey, int nDisplayType, QObject* pControl,
                     const std::optional<QString>& vTrue, const std::optional<QString>& vFalse)
{
    // Templates are upper-cased before parsing, so the name is registered in the same case as the
    // markers that refer to it.
    strFName = strFName.toUpper();
    CFormFld field;
    if (vTrue)
        field.SetField(strFName, nFType, bKey, nDisplayType, pControl, vTrue, vFalse);
    else
        field.SetField(strFName, nFType, bKey, nDisplayType, pControl);
    m_fields.add(strFName, field);
    return false;
}

bool CForm::AddField(const QString& strFName, int nFType, bool bKey, int nDisplayType, QObject* pControl,
                     const std::optional<QString>& vTrue, const std::optional<QString>& vFalse)
{
    QString name = strFName;
    // The local name is a modifiable QString, so this picks the reference overload rather than
    // calling itself, and the caller's text stays as it was. The other const overloads below work
    // the same way.
    return AddField(name, nFType, bKey, nDisplayType, pControl, vTrue, vFalse);
}

bool CForm::CheckFieldExists(const QString& strField)
{
    if (m_fields.contains(strField))
        return true;
    // The message appears here already, so a parse that meets an unknown form field shows this box
    // and then its own through fail().
    m_prompter.msgBox(QStringLiteral("CForm.CheckFieldExists : ERROR - Found field called ") + strField
                          + QStringLiteral(" in the SQL statement but the field does not exist in the Grid Fields "
                                           "collection."),
                      0);
    return false;
}

const CFormFld* CForm::Field(const QString& strFName) const
{
    return m_fields.find(strFName);
}

void CForm::PutDataToForm(const QString& strFName, const QString& strData)
{
    CFormFld* field = m_fields.find(strFName);
    if (!field)
        return;
    try {
        field->PutData(strData);
    } catch (const BindingError&) {
        // A control that refuses the text is left as it was.
    }
}

void CForm::SetImageName(const QString& strFName, const QString& strImageName)
{
    if (CFormFld* field = m_fields.find(strFName))
        field->SetImageName(strImageName);
}

void CForm::ClearFields()
{
    // An empty text unchecks a check box, removes a picture together with its image name, and
    // leaves a combo box without a choice unless it has an entry with empty text.
    for (CFormFld& field : m_fields)
        field.PutData(QString());
}

SqlValue CForm::GetFormValue(const QString& strFName, bool& bGotIt, bool& bKey)
{
    bGotIt = false;
    const CFormFld* field = m_fields.find(strFName);
    if (!field)
        return SqlValue{};
    try {
        // The value is fetched before bKey and bGotIt are set, so a control that throws leaves
        // bKey alone and bGotIt false.
        SqlValue value = field->GetSqlValue();
        bKey = field->KEY();
        bGotIt = true;
        return value;
    } catch (const BindingError&) {
        return SqlValue{};
    }
}

QString CForm::GetFormData(const QString& strFName, bool& bGotIt, bool& bKey)
{
    const SqlValue value = GetFormValue(strFName, bGotIt, bKey);
    // bGotIt tells that the field answered, not that its content is usable: a value marked invalid
    // gives an empty text with bGotIt still true.
    return bGotIt && value.valid ? value.literal : QString();
}

QString CForm::GetFormDataNonSQL(const QString& strFName, bool& bGotIt, bool& bKey)
{
    bGotIt = false;
    const CFormFld* field = m_fields.find(strFName);
    if (!field)
        return QString();
    try {
        const QString data = field->GetData();
        bKey = field->KEY();
        bGotIt = true;
        return data;
    } catch (const BindingError&) {
        return QString();
    }
}

QString CForm::GetGridData(const QString& strFName, bool& bGotIt, bool& bKey)
{
    if (!m_grid) {
        bGotIt = false;
        return QString();
    }
    return m_grid->GetGridData(strFName, bGotIt, bKey);
}

void CForm::SetGridObj(CGrid* pGridObj)
{
    // Only the pointer is kept and the binder does not delete it, so whoever owns the grid binder
    // decides when it goes.
    m_grid = pGridObj;
}

void CForm::ClearGridObj()
{
    m_grid = nullptr;
}

// --- statement templates ---

bool CForm::parseMarkers(TemplateKind kind, const QString& operation, const QString& text,
                         KeyedList<CSQL>& pieces)
{
    // Text and markers alternate: each round takes the text up to "<<", then the name up to ">>",
    // and stores both as one piece. "SELECT A <<X>>, B <<Y>> FROM T" gives three pieces: one for
    // X, one for Y, and the closing text without a name.
    TemplateTokens tokens(text);
    QString piece = tokens.next(QStringLiteral("<<"));
    // Pieces are keyed by this number, which starts at 1 on each call. A second parse into the
    // same list therefore collides on its first piece, even if the earlier parse failed after
    // storing some.
    qsizetype sequence = 1;
    while (ValueLength(piece) >= 1) {
        // The piece holding FROM comes after the last column marker and is not counted: in "SELECT
        // A <<X>>, B <<Y>> FROM T" it is piece 3, so the count becomes 2.
        if (kind == TemplateKind::Select && piece.contains(QLatin1String("FROM ")))
            m_boundColumns = sequence - 1;
        const bool insert = kind != TemplateKind::Select && EndsWithEquals(piece);
        QString name = tokens.next(QStringLiteral(">>"));
        QString gridName;
        if (name.contains(QLatin1Char(' ')))
            return fail(formatLine(operation) + kLineBreak + QStringLiteral("Space character in Field Name"));
        if (name.contains(QLatin1Char(',')))
            return fail(formatLine(operation) + kLineBreak + QStringLiteral("Found ',' in Field Name"));
        if (!name.isEmpty()) {
            // Only the first point splits: "G.A.B" becomes grid name "G" and field "A.B".
            const qsizetype point = name.indexOf(QLatin1Char('.'));
            if (point >= 0) {
                gridName = name.left(point);
                name = name.mid(point + 1);
                // Criteria look up even a prefixed name among the form's own fields. The other
                // kinds ask the attached grid binder, and fail when none is attached.
                const bool found = kind == TemplateKind::Criteria ? CheckFieldExists(name)
                                                                  : m_grid && m_grid->CheckFieldExists(name);
                if (!found)
                    return fail(unknownField(operation, name));
            } else if (!CheckFieldExists(name)) {
                return fail(unknownFormField(operation, name));
            }
        }
        if (kind == TemplateKind::Update) {
            // From the second item on, a SET piece opens with the comma that parted it from the
            // one before. Taking it off lets each item stand without its neighbours.
            bool comma = false;
            piece = SkipBlanksAndComma(piece, comma);
        }
        CSQL sql;
        sql.AddData(piece, insert, gridName, name, QString::number(sequence));
        pieces.add(sql.SeqNum(), sql);
        ++sequence;
        piece = tokens.next(QStringLiteral("<<"));
    }
    return true;
}

bool CForm::SetSelect(QString& strIn)
{
    strIn = strIn.toUpper();
    if (!strIn.contains(QLatin1String(" FROM ")))
        return fail(formatLine(QStringLiteral("SetSelect")) + kLineBreak
                    + QStringLiteral("No FROM clause in the select statement"));
    // Template and condition are replaced before the markers are parsed, so they hold the new text
    // even when the parse then fails.
    m_selectTemplate = strIn;
    TemplateTokens tokens(strIn);
    // Only the text before WHERE goes to parseMarkers; a marker inside the condition is kept as
    // plain text.
    const QString head = tokens.next(QStringLiteral(" WHERE "));
    m_selectWhere = tokens.next();
    // Values given earlier through SetSelectWhere belong to the old condition's placeholders and
    // would not fit the new one.
    m_selectWhereValues.clear();
    return parseMarkers(TemplateKind::Select, QStringLiteral("SetSelect"), head, m_selectPieces);
}

bool CForm::SetSelect(const QString& strIn)
{
    QString text = strIn;
    return SetSelect(text);
}

bool CForm::SetUpdate(QString& strIn)
{
    strIn = strIn.toUpper();
    const QString plain = formatLine(QStringLiteral("SetUpdate"));
    TemplateTokens tokens(strIn);
    const QString head = tokens.next(QStringLiteral(" SET "));
    if (ValueLength(head) == 0)
        return fail(plain);
    // The split drops the keyword, so it is put back. "UPDATE T SET A = <<X>> WHERE K = 1" gives
    // the head "UPDATE T SET ", the list "A = <<X>>" and the condition "K = 1".
    m_updateHead = head + QStringLiteral(" SET ");
    const QString setList = tokens.next(QStringLiteral(" WHERE "));
    if (ValueLength(setList) == 0)
        return fail(plain);
    m_updateWhere = tokens.next();
    m_updateWhereValues.clear();
    return parseMarkers(TemplateKind::Update, QStringLiteral("SetUpdate"), setList, m_updatePieces);
}

bool CForm::SetUpdate(const QString& strIn)
{
    QString text = strIn;
    return SetUpdate(text);
}

bool CForm::SetInsert(QString& strIn)
{
    strIn = strIn.toUpper();
    const QString operation = QStringLiteral("SetInsert");
    const QString plain = formatLine(operation);
    // Blanks are needed on both sides of the keyword, so a template with "VALUES(" is refused.
    if (!strIn.contains(QLatin1String(" VALUES "))) {
        if (strIn.contains(QLatin1String(" SELECT "))) {
            m_insertKind = 2;
            return fail(QStringLiteral("CForm.SetInsert : ERROR - Sorry - We don't support select based inserts yet!"));
        }
        return fail(plain);
    }
    m_insertKind = 1;
    TemplateTokens tokens(strIn);
    // For "INSERT INTO T (A, B) VALUES (<<X>>, 5)" the four splits give the head, "A, B", the
    // discarded keyword and "<<X>>, 5". The first ")" closes a list, so no column or value can
    // contain one.
    const QString head = tokens.next(QStringLiteral("("));
    if (ValueLength(head) == 0)
        return fail(plain);
    m_insertHead = head + QStringLiteral("(");
    const QString columnList = tokens.next(QStringLiteral(")"));
    if (ValueLength(columnList) == 0)
        return fail(plain);
    tokens.next(QStringLiteral("("));   // the keyword VALUES
    const QString valueList = tokens.next(QStringLiteral(")"));

    TemplateTokens columns(columnList);
    QString column = columns.next(QStringLiteral(","));
    // Columns and values are both numbered from 1 in template order, so the same number links a
    // column to its value.
    for (qsizetype sequence = 1; ValueLength(column) >= 1; ++sequence) {
        CSQL piece;
        piece.AddData(column, false, QString(), QString(), QString::number(sequence));
        m_insertColumns.add(piece.SeqNum(), piece);
        column = columns.next();
    }

    QList<CString> values;
    TemplateTokens valueTokens(valueList);
    // A value that is blank after trimming ends the list, so anything behind it is not taken.
    for (QString value = trimBlanks(valueTokens.next(QStringLiteral(","))); ValueLength(value) >= 1;
         value = trimBlanks(valueTokens.next()))
        values.append(CString(value));
    if (values.isEmpty())
        return fail(plain + QStringLiteral(" No values list."));

    qsizetype sequence = 1;
    for (const CString& item : values) {
        const QString& value = item.str();
        CSQL piece;
        const qsizetype open = value.indexOf(QLatin1String("<<"));
        if (open < 0) {
            piece.AddData(trimBlanks(value), false, QString(), QString(), QString::number(sequence));
        } else {
            const qsizetype close = value.indexOf(QLatin1String(">>"), open + 2);
            // A length of -1 makes mid take the rest when ">>" is missing. For "<<G.X>>" open is 0
            // and close is 5, so three characters from position 2 give "G.X". Blanks around the
            // name are trimmed here, whereas parseMarkers refuses them.
            QString name = trimBlanks(value.mid(open + 2, close < 0 ? -1 : close - open - 2));
            QString gridName;
            const qsizetype point = name.indexOf(QLatin1Char('.'));
            if (point >= 0) {
                gridName = name.left(point);
                name = name.mid(point + 1);
            }
            // The lookup is among the form's fields even with a grid prefix, which here only picks
            // the message and is stored with the piece.
            if (!CheckFieldExists(name))
                return fail(point >= 0 ? unknownField(operation, name) : unknownFormField(operation, name));
            piece.AddData(value.left(open), true, gridName, name, QString::number(sequence));
        }
        m_insertValues.add(piece.SeqNum(), piece);
        ++sequence;
    }
    return true;
}

bool CForm::SetInsert(const QString& strIn)
{
    QString text = strIn;
    return SetInsert(text);
}

bool CForm::SetDelete(QString& strIn)
{
    strIn = strIn.toUpper();
    if (!strIn.contains(QLatin1String(" FROM ")))
        return fail(formatLine(QStringLiteral("SetDelete")) + kLineBreak
                    + QStringLiteral("No FROM clause in the delete statement"));
    TemplateTokens tokens(strIn);
    const QString head = tokens.next(QStringLiteral(" WHERE "));
    m_deleteWhere = tokens.next();
    m_deleteWhereValues.clear();
    return parseMarkers(TemplateKind::Delete, QStringLiteral("SetDelete"), head, m_deletePieces);
}

bool CForm::SetDelete(const QString& strIn)
{
    QString text = strIn;
    return SetDelete(text);
}

bool CForm::SetCriteria(QString& strIn)
{
    strIn = strIn.toUpper();
    // There is no WHERE split here, so markers are found in the whole text.
    return parseMarkers(TemplateKind::Criteria, QStringLiteral("SetCriteria"), strIn, m_criteriaPieces);
}

bool CForm::SetCriteria(const QString& strIn)
{
    QString text = strIn;
    return SetCriteria(text);
}

void CForm::SetSelectWhere(const QString& strIn, const QVariantList& values)
{
    m_selectWhere = conditionOf(strIn);
    m_selectWhereValues = values;
}

void CForm::SetUpdateWhere(QString& strIn, const QVariantList& values)
{
    // Upper-casing comes before the search, so "where k = ?" is recognised too and becomes "K =
    // ?"; quoted literals in the text change case with it.
    strIn = strIn.toUpper();
    m_updateWhere = conditionOf(strIn);
    m_updateWhereValues = values;
}

void CForm::SetUpdateWhere(const QString& strIn, const QVariantList& values)
{
    QString text = strIn;
    SetUpdateWhere(text, values);
}

void CForm::SetDeleteWhere(const QString& strIn, const QVariantList& values)
{
    m_deleteWhere = conditionOf(strIn);
    m_deleteWhereValues = values;
}
