// The grid binder's columns and the parse of its statement templates.
#include "CGrid.h"

#include "CForm.h"
#include "GridControl.h"
#include "Prompter.h"
#include "SqlHelp.h"
#include "TemplateTokens.h"
#include "TextHelpers.h"

namespace {

const QString kLineBreak = QStringLiteral("\r");
const QString kImproper = QStringLiteral("Improperly formatted SQL statement passed in.");

// Opens the messages of a template method: "SetSelect" gives "CGrid.SetSelect : ERROR - ".
QString prefix(const QString& operation)
{
    return QStringLiteral("CGrid.") + operation + QStringLiteral(" : ERROR - ");
}

}

CGrid::CGrid(DBObj& db, Prompter& prompter)
    : m_db(db)
    , m_prompter(prompter)
{
}

// Closing the record set uses the database object, which is why that object has to live longer
// than the binder.
CGrid::~CGrid()
{
    m_records.close(m_db);
}

// The result is false in every case, so a caller can show its message and leave in one return
// statement.
bool CGrid::fail(const QString& message)
{
    m_prompter.msgBox(message, 0);
    return false;
}

void CGrid::SetGrid(GridControl* pGrid, const QString& strName)
{
    m_grid = pGrid;
    m_gridName = strName;
}

// The pointer is kept without ownership. It has to be set before a template with form markers is
// parsed, because parse looks up a name without a point in this form and rejects it when there is
// none.
void CGrid::SetFormObj(CForm* pFormObj)
{
    m_form = pFormObj;
}

void CGrid::ClearFormObj()
{
    m_form = nullptr;
}

bool CGrid::AddField(QString& strFName, int nFType, bool bKey, qint64 nColumn, int nDisplayType,
                     std::optional<int> vSetting, std::optional<qint64> vLockAlso)
{
    // Templates are upper-cased before they are parsed, so the names must be stored in the same
    // case for the markers to be found.
    strFName = strFName.toUpper();
    CGridFld field;
    field.SetField(strFName, nFType, bKey, nColumn, nDisplayType, vSetting, vLockAlso);
    m_fields.add(strFName, field);
    return false;
}

// Works on a copy, so the caller's text keeps its case; the other overloads taking a const text do
// the same.
bool CGrid::AddField(const QString& strFName, int nFType, bool bKey, qint64 nColumn, int nDisplayType,
                     std::optional<int> vSetting, std::optional<qint64> vLockAlso)
{
    QString name = strFName;
    return AddField(name, nFType, bKey, nColumn, nDisplayType, vSetting, vLockAlso);
}

bool CGrid::CheckFieldExists(const QString& strField)
{
    if (m_fields.contains(strField))
        return true;
    return fail(QStringLiteral("CGrid.CheckFieldExists : ERROR - Found field called ") + strField
                + QStringLiteral(" in the SQL statement but the field does not exist in the Grid Fields collection."));
}

// Cuts a template into numbered pieces, each the text before a marker together with the name
// inside it. The SET list "A = <<G.X>>, B = <<Y>>" gives piece 1 "A = " with grid G and column X,
// and piece 2 "B = " with form field Y. Text after the last marker becomes a piece without a name.
bool CGrid::parse(TemplateKind kind, const QString& operation, const QString& text, KeyedList<CSQL>& pieces)
{
    const QString first = prefix(operation);
    TemplateTokens tokens(text);
    QString piece = tokens.next(QStringLiteral("<<"));
    qsizetype sequence = 1;
    bool gridMarker = false;
    while (ValueLength(piece) >= 1) {
        // The piece holding FROM follows the last column, so the pieces before it are the columns:
        // in "SELECT A <<G.A>>, B <<G.B>> FROM T" it is piece 3, and the count is 2.
        if (kind == TemplateKind::Select && piece.contains(QLatin1String("FROM ")))
            m_selectColumns = sequence - 1;
        QString name = tokens.next(QStringLiteral(">>"));
        // In an insert template every marker stands for a value. In the other kinds only a piece
        // ending in an equals sign takes one, so a marker after a select column merely names the
        // field that the column belongs to.
        const bool insert = kind == TemplateKind::Insert ? !name.isEmpty() : EndsWithEquals(piece);
        if (name.contains(QLatin1Char(' ')))
            return fail(first + kImproper + kLineBreak + QStringLiteral("Space character in Field Name"));
        if (name.contains(QLatin1Char(',')))
            return fail(first + kImproper + kLineBreak + QStringLiteral("Found ',' in Field Name"));
        QString gridName;
        if (!name.isEmpty()) {
            // The first point decides where the value comes from: "G.A" is column A of the grid,
            // while "A" alone belongs to the attached form.
            const qsizetype point = name.indexOf(QLatin1Char('.'));
            if (point < 0) {
                if (!m_form || !m_form->CheckFieldExists(name))
                    return fail(first
                                + QStringLiteral("Got a form field in the SQL that is not defined for the form object.")
                                + kLineBreak + QStringLiteral("Found ") + name + QStringLiteral(" in Field Name."));
            } else {
                gridName = name.left(point);
                name = name.mid(point + 1);
                // An unknown column shows two messages, first the one from CheckFieldExists and
                // then this one, which names the template method.
                if (!CheckFieldExists(name))
                    return fail(first + QStringLiteral("Got a field in the SQL that is not defined for the form object.")
                                + kLineBreak + QStringLiteral("Found ") + name + QStringLiteral(" in Field Name."));
                gridMarker = true;
            }
        }
        // Only update pieces lose their leading separator, so ", B = " is stored as "B = "; the
        // other kinds keep their text as written.
        if (kind == TemplateKind::Update) {
            bool comma = false;
            piece = SkipBlanksAndComma(piece, comma);
        }
        CSQL sql;
        // The running number, as text, is also the key in the list, so a piece can be found by its
        // position.
        sql.AddData(piece, insert, gridName, name, QString::number(sequence));
        pieces.add(sql.SeqNum(), sql);
        ++sequence;
        piece = tokens.next(QStringLiteral("<<"));
    }
    if (!gridMarker)
        return fail(first + QStringLiteral("Setting Grid SQL that has no Grid fields!"));
    return true;
}

// Splits the select at its first " WHERE " and parses only the part before it; the condition is
// kept apart as plain text, where SetSelectWhere can replace it. The FROM check comes first, so a
// text without that clause leaves the earlier condition in place.
bool CGrid::SetSelect(QString& strIn)
{
    strIn = strIn.toUpper();
    const QString operation = QStringLiteral("SetSelect");
    if (!strIn.contains(QLatin1String(" FROM ")))
        return fail(prefix(operation) + kImproper + kLineBreak + QStringLiteral("No FROM clause in the select statement"));
    const QString where = QStringLiteral(" WHERE ");
    const qsizetype at = strIn.indexOf(where);
    m_selectWhere = at < 0 ? QString() : strIn.mid(at + where.size());
    // The new condition arrives without values, so those of an earlier condition must not stay
    // behind.
    m_selectWhereValues.clear();
    return parse(TemplateKind::Select, operation, at < 0 ? strIn : strIn.left(at), m_selectPieces);
}

bool CGrid::SetSelect(const QString& strIn)
{
    QString text = strIn;
    return SetSelect(text);
}

// Takes the statement apart at SET and WHERE, and only the SET list is cut into pieces. "UPDATE T
// SET A = <<G.A>> WHERE B = 1" leaves the head "UPDATE T SET " and the condition "B = 1".
bool CGrid::SetUpdate(QString& strIn)
{
    strIn = strIn.toUpper();
    const QString operation = QStringLiteral("SetUpdate");
    TemplateTokens tokens(strIn);
    const QString head = tokens.next(QStringLiteral(" SET "));
    if (ValueLength(head) == 0)
        return fail(prefix(operation) + kImproper);
    // The tokenizer consumes the keyword it stops at, so it is put back to make the head complete.
    m_updateHead = head + QStringLiteral(" SET ");
    const QString setList = tokens.next(QStringLiteral(" WHERE "));
    if (ValueLength(setList) == 0)
        return fail(prefix(operation) + kImproper);
    m_updateWhere = tokens.rest();
    return parse(TemplateKind::Update, operation, setList, m_updatePieces);
}

bool CGrid::SetUpdate(const QString& strIn)
{
    QString text = strIn;
    return SetUpdate(text);
}

// The whole text goes to parse, with no check for keywords; the text after the last marker becomes
// a final piece that takes no value.
bool CGrid::SetInsert(QString& strIn)
{
    strIn = strIn.toUpper();
    return parse(TemplateKind::Insert, QStringLiteral("SetInsert"), strIn, m_insertPieces);
}

bool CGrid::SetInsert(const QString& strIn)
{
    QString text = strIn;
    return SetInsert(text);
}

bool CGrid::SetCriteria(QString& strIn)
{
    strIn = strIn.toUpper();
    return parse(TemplateKind::Criteria, QStringLiteral("SetCriteria"), strIn, m_criteriaPieces);
}

bool CGrid::SetCriteria(const QString& strIn)
{
    QString text = strIn;
    return SetCriteria(text);
}

// Unlike SetSelect this leaves the case of the condition alone, so quoted texts in it stay as
// given. Condition and values are replaced together to keep the placeholders matched.
void CGrid::SetSelectWhere(const QString& strIn, const QVariantList& values)
{
    const QString keyword = QStringLiteral("WHERE ");
    const qsizetype at = strIn.indexOf(keyword);
    m_selectWhere = at < 0 ? strIn : strIn.mid(at + keyword.size());
    m_selectWhereValues = values;
}

// Cuts off the keyword when it is present, so "order by a, b" and "a, b" both store "A, B".
void CGrid::SetSelectOrderBy(QString& strIn)
{
    strIn = strIn.toUpper();
    const QString keyword = QStringLiteral("ORDER BY ");
    const qsizetype at = strIn.indexOf(keyword);
    m_orderBy = at < 0 ? strIn : strIn.mid(at + keyword.size());
}

void CGrid::SetSelectOrderBy(const QString& strIn)
{
    QString text = strIn;
    SetSelectOrderBy(text);
}

// Reads the grid's current row, so the caller has to select the row first. When the column or the
// grid is missing, bKey keeps whatever the caller put there.
SqlValue CGrid::GetGridValue(const QString& strFName, bool& bFoundIt, bool& bKey)
{
    bFoundIt = false;
    const CGridFld* field = m_fields.find(strFName);
    if (!field || !m_grid)
        return SqlValue{};
    bKey = field->KEY();
    bFoundIt = true;
    return field->GetSqlValue(*m_grid);
}

// An unknown column and an invalid value both give an empty text; bFoundIt tells them apart.
QString CGrid::GetGridData(const QString& strFName, bool& bFoundIt, bool& bKey)
{
    const SqlValue value = GetGridValue(strFName, bFoundIt, bKey);
    return bFoundIt && value.valid ? value.literal : QString();
}

QString CGrid::GetFormData(const QString& strFName, bool& bGotIt, bool& bKey)
{
    return m_form ? m_form->GetFormData(strFName, bGotIt, bKey) : QString();
}

void CGrid::PutDataToGrid(const QString& strFName, const QString& strData, qint64 nRow)
{
    const CGridFld* field = m_fields.find(strFName);
    if (!field || !m_grid)
        return;
    // A field writes into the grid's current row, so the target row is made current for the write
    // and the earlier row is restored afterwards.
    const qint64 row = m_grid->row();
    m_grid->setRow(nRow);
    field->PutData(*m_grid, strData);
    m_grid->setRow(row);
}

void CGrid::setNumRecs(qint64)
{
    m_prompter.msgBox(QStringLiteral("Whoa there!  You ain't allowed to set this!  BAD, BAD Programmer!"), 0);
}
