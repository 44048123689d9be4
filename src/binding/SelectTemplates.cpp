/*
 * Checks select templates as plain text, without a database: the select list is cut into columns,
 * and each column must close with its one << >> marker. The registry only stores owner and text;
 * the check runs afresh whenever problems is called.
 */
#include "SelectTemplates.h"

namespace {

// The columns of a select list, split at the commas that separate them.
QStringList splitColumns(const QString& list)
{
    QStringList columns;
    QString current;
    int depth = 0;
    bool quoted = false;
    bool bracketed = false;
    bool marker = false;
    // At most one of quoted, bracketed and marker is set at a time, and while it is, commas and
    // parentheses are ordinary text. "IIF(A, B) <<X>>, C <<Y>>" is therefore cut once, at the
    // comma outside the parentheses.
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (quoted) {
            // A doubled quote ends the state and starts it again at the next character, so the
            // text after it still counts as quoted.
            quoted = c != QLatin1Char('\'');
        } else if (bracketed) {
            bracketed = c != QLatin1Char(']');
        } else if (marker) {
            if (list.mid(i, 2) == QLatin1String(">>")) {
                marker = false;
                current += c;
                current += list.at(++i);
                continue;
            }
        } else if (c == QLatin1Char('\'')) {
            quoted = true;
        } else if (c == QLatin1Char('[')) {
            bracketed = true;
        } else if (list.mid(i, 2) == QLatin1String("<<")) {
            marker = true;
            current += c;
            // Takes both characters of the pair, so the second is not examined again.
            current += list.at(++i);
            continue;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            columns.append(current.trimmed());
            current.clear();
            continue;
        }
        current += c;
    }
    // No comma follows the last column. An empty list gives one empty column, which is then
    // reported.
    columns.append(current.trimmed());
    return columns;
}

bool soundColumn(const QString& column)
{
    return column.count(QLatin1String("<<")) == 1 && column.endsWith(QLatin1String(">>"))
        && !column.toUpper().contains(QLatin1String("FROM "));
}

}

QStringList MarkerlessSelectColumns(const QString& selectTemplate)
{
    const QString upper = selectTemplate.toUpper();
    const QString keyword = QStringLiteral("SELECT ");
    const qsizetype select = upper.indexOf(keyword);
    const qsizetype from = upper.indexOf(QLatin1String(" FROM "));
    // The two keywords may not share a blank: in "SELECT FROM T" the FROM is found at 6, before
    // the list could start at 7.
    if (select < 0 || from < select + keyword.size())
        return {selectTemplate.trimmed()};
    QStringList unsound;
    const QString list = selectTemplate.mid(select + keyword.size(), from - select - keyword.size());
    for (const QString& column : splitColumns(list)) {
        if (!soundColumn(column))
            unsound.append(column);
    }
    return unsound;
}

void SelectTemplateRegistry::add(const QString& owner, const QString& text)
{
    m_templates.append(NamedSelectTemplate{owner, text});
}

QStringList SelectTemplateRegistry::problems() const
{
    QStringList lines;
    for (const NamedSelectTemplate& entry : m_templates) {
        for (const QString& column : MarkerlessSelectColumns(entry.text))
            lines.append(entry.owner + QStringLiteral(": ") + column);
    }
    return lines;
}
