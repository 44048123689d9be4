#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lines of a long list as its search reads them: the lines the list shows, in its
// order, and the rows that hold a text anywhere, compared without regard to case. The
// lines are folded for that comparison once, at the first search after they were set,
// into one piece of memory, so each later keystroke only reads them through.
class LineSearch {
public:
    // The lines the list now shows; forgets the former ones.
    void setLines(const QStringList& lines);
    // The rows, ascending, whose line holds `text`.
    std::vector<int> rowsHolding(const QString& text);

private:
    QStringList m_lines;
    // Every line folded, one after the other, and where each begins (one more entry,
    // the end); empty until the first search after setLines.
    QString m_folded;
    std::vector<qsizetype> m_starts;
};
