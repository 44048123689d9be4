#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

// A search for every text of a set at once (the secrets the request log masks): a text is
// read one character after another, in one pass however many texts are sought, and
// after each character the search tells the longest of them that ends there. The state
// of a search is a number its reader keeps, so a search can go on from where one reading
// of a text left off along another reading of what follows.
class KnownTextSearch {
public:
    using State = qint32;
    static constexpr State kStart = 0;

    explicit KnownTextSearch(const QSet<QString>& texts);

    // The state after `c` is read in `state`.
    State next(State state, QChar c) const;

    // The length of the longest text sought that ends where `state` stands, 0 when none
    // does.
    qsizetype longestEnding(State state) const { return m_nodes.at(state).longest; }

    // How many characters before `state` it depends on (the most it can cost to read on
    // from it, beyond the characters read).
    qsizetype depth(State state) const { return m_nodes.at(state).depth; }

private:
    struct Node {
        State fail = kStart;     // the state of the longest proper ending of its text that is one
        qint32 depth = 0;        // the length of its text
        qint32 longest = 0;      // the longest text sought that ends its text
    };

    State child(State state, QChar c) const
    {
        return m_children.value((quint64(quint32(state)) << 16) | c.unicode(), -1);
    }

    QList<Node> m_nodes;
    QHash<quint64, State> m_children;   // by the parent's state and the character
};
