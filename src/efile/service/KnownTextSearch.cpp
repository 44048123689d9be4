#include "KnownTextSearch.h"

#include <algorithm>
#include <numeric>

KnownTextSearch::KnownTextSearch(const QSet<QString>& texts)
{
    // The texts as a tree of their beginnings, each node one character longer than its
    // parent; a node that ends a text is marked by its length.
    qsizetype characters = 0;
    for (const QString& text : texts)
        characters += text.size();
    m_nodes.reserve(characters + 1);
    m_children.reserve(characters);
    m_nodes.append(Node{});
    QList<State> parents{kStart};
    QList<char16_t> characterOf{0};
    parents.reserve(characters + 1);
    characterOf.reserve(characters + 1);
    for (const QString& text : texts) {
        State state = kStart;
        for (const QChar c : text) {
            State found = child(state, c);
            if (found < 0) {
                found = State(m_nodes.size());
                m_nodes.append(Node{kStart, m_nodes.at(state).depth + 1, 0});
                parents.append(state);
                characterOf.append(c.unicode());
                m_children.insert((quint64(quint32(state)) << 16) | c.unicode(), found);
            }
            state = found;
        }
        if (state != kStart)
            m_nodes[state].longest = m_nodes.at(state).depth;
    }
    // Each node falls back to the longest proper ending of its text that is a node too,
    // found from its parent's, so nodes are taken shallower first.
    QList<State> byDepth(m_nodes.size());
    std::iota(byDepth.begin(), byDepth.end(), State(0));
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [this](State a, State b) { return m_nodes.at(a).depth < m_nodes.at(b).depth; });
    for (const State node : std::as_const(byDepth)) {
        if (m_nodes.at(node).depth <= 1)
            continue;
        const QChar c(characterOf.at(node));
        State fallback = m_nodes.at(parents.at(node)).fail;
        State found = child(fallback, c);
        while (found < 0 && fallback != kStart) {
            fallback = m_nodes.at(fallback).fail;
            found = child(fallback, c);
        }
        Node& entry = m_nodes[node];
        entry.fail = found >= 0 ? found : kStart;
        if (entry.longest == 0)
            entry.longest = m_nodes.at(entry.fail).longest;
    }
}

KnownTextSearch::State KnownTextSearch::next(State state, QChar c) const
{
    for (;;) {
        const State found = child(state, c);
        if (found >= 0)
            return found;
        if (state == kStart)
            return kStart;
        state = m_nodes.at(state).fail;
    }
}
