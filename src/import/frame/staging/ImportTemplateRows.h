#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct ImportForm;

// The rows Get Template's workbooks hold besides the returns, as the template writer
// writes them and the text import knows them again: a template saved as text carries
// them, and they are the program's own text, never a record.

// The headings row of a form's template: the staging field each column fills, in the
// order of the form's columns.
QStringList ImportTemplateHeadings(const ImportForm& form);
// The rows between a template's headings row and its first return's row
// `firstDataRow`, each as its cells: where the returns start at row 10, rows 2 to 8 say
// how to fill the sheet in, one note in the first column each, and row 9 holds the
// headings again, right above the first return; none where the returns start at row 2.
QList<QStringList> ImportTemplateUnreadRows(const QStringList& headings, int firstDataRow);
