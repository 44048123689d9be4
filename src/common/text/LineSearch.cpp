#include "LineSearch.h"

#include <QStringView>

namespace {

// Each character folded on its own, as a comparison without regard to case folds them
// (one character for one, so a text keeps its length).
void foldInto(QString& folded, QStringView text)
{
    for (QChar c : text)
        folded.append(c.toCaseFolded());
}

} // namespace

void LineSearch::setLines(const QStringList& lines)
{
    m_lines = lines;
    m_folded.clear();
    m_starts.clear();
}

std::vector<int> LineSearch::rowsHolding(const QString& text)
{
    if (m_starts.empty()) {
        qsizetype size = 0;
        for (const QString& line : std::as_const(m_lines))
            size += line.size();
        m_folded.reserve(size);
        m_starts.reserve(size_t(m_lines.size()) + 1);
        for (const QString& line : std::as_const(m_lines)) {
            m_starts.push_back(m_folded.size());
            foldInto(m_folded, line);
        }
        m_starts.push_back(m_folded.size());
    }
    // Folded on both sides, the lines are compared as they stand: the same rule as a
    // comparison without regard to case, without folding each line again.
    QString wanted;
    foldInto(wanted, text);
    const QStringView all(m_folded);
    std::vector<int> rows;
    for (size_t row = 0; row + 1 < m_starts.size(); ++row) {
        if (all.sliced(m_starts[row], m_starts[row + 1] - m_starts[row]).contains(wanted))
            rows.push_back(int(row));
    }
    return rows;
}
