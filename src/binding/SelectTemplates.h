#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The check that keeps select templates sound. A binder loads result column i into the
// field of the i-th marker, so a selected column without its own marker shifts every
// later column into the wrong field; every select column must end in exactly one
// marker. Each module that binds a select lists its templates under its own name, and
// one test adds them all to a registry and checks it.

// The select columns of a template (between SELECT and the first " FROM ", split at
// commas outside parentheses, quotes, brackets and markers) that do not end in exactly
// one marker, trimmed, in order; a column holding "FROM " is reported too, since the
// binder would take it for the end of the list. Empty when every column is sound. A
// template without SELECT or " FROM " is reported whole.
QStringList MarkerlessSelectColumns(const QString& selectTemplate);

// A select template and the screen or module that binds it.
struct NamedSelectTemplate {
    QString owner;
    QString text;
};

// The select templates of the program, gathered for the check.
class SelectTemplateRegistry {
public:
    void add(const QString& owner, const QString& text);
    const QList<NamedSelectTemplate>& templates() const { return m_templates; }
    // One line for each unsound column: the owner, ": " and the column.
    QStringList problems() const;

private:
    QList<NamedSelectTemplate> m_templates;
};
