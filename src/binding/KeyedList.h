#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "BindingError.h"

// An ordered collection whose items also have a key: bound fields under their
// upper-case names, statement pieces under their sequence numbers. Keys are compared
// without regard to case; a key can be added once.
template <typename T>
class KeyedList {
public:
    // Appends the item under `key`. Throws BindingError 457 when the key is taken;
    // the item held under it stays.
    void add(const QString& key, T item)
    {
        const QString folded = key.toUpper();
        if (m_index.contains(folded))
            throw BindingError(BindingError::DuplicateKey,
                               QStringLiteral("This key is already associated with an element of this collection"));
        m_index.insert(folded, m_items.size());
        m_items.append(std::move(item));
    }

    // The item under `key`, or null. The pointer is good until the next add.
    T* find(const QString& key)
    {
        const auto at = m_index.constFind(key.toUpper());
        return at == m_index.constEnd() ? nullptr : &m_items[*at];
    }
    const T* find(const QString& key) const
    {
        const auto at = m_index.constFind(key.toUpper());
        return at == m_index.constEnd() ? nullptr : &m_items.at(*at);
    }
    bool contains(const QString& key) const { return m_index.contains(key.toUpper()); }

    qsizetype size() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    T& operator[](qsizetype i) { return m_items[i]; }
    const T& at(qsizetype i) const { return m_items.at(i); }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.cbegin(); }
    auto end() const { return m_items.cend(); }

private:
    QList<T> m_items;
    QHash<QString, qsizetype> m_index;   // upper-case key -> position
};
