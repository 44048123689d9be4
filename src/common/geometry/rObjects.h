#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

#include "rObject.h"

// The failure of an rObjects operation, passed to the caller.
class rObjectsError : public std::runtime_error {
public:
    enum class Kind {
        DuplicateKey,   // Add with a key already present
        NoSuchKey,      // Item or Remove with a key not present
        NoSuchPosition, // Item or Remove with a position outside 1..count()
    };

    rObjectsError(Kind kind, const QString& description);
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// Recorded control geometries in the order they were added, each optionally under a
// unique text key (the control's name). Entries are found by key or by 1-based
// position; an entry keeps its address until it is removed.
class rObjects {
    struct Entry {
        QString key;
        std::unique_ptr<rObject> object;
    };
    using Entries = std::vector<Entry>;

    template<typename Base, typename Value>
    class Iterator {
    public:
        explicit Iterator(Base it) : m_it(it) {}
        Value& operator*() const { return *m_it->object; }
        Value* operator->() const { return m_it->object.get(); }
        Iterator& operator++() { ++m_it; return *this; }
        bool operator==(const Iterator& other) const { return m_it == other.m_it; }
        bool operator!=(const Iterator& other) const { return m_it != other.m_it; }

    private:
        Base m_it;
    };

public:
    using iterator = Iterator<Entries::iterator, rObject>;
    using const_iterator = Iterator<Entries::const_iterator, const rObject>;

    // Appends a new entry under sKey (without a key when sKey is empty) and returns it.
    // Throws rObjectsError (DuplicateKey) when sKey is already present.
    rObject& Add(int oWidth, int oHeight, int oTop, int oLeft, const QString& sKey = {});

    // True when an entry has this key, or when the position lies within 1..count().
    bool Exists(const QString& key) const;
    bool Exists(qsizetype position) const;

    // The entry with this key or at this 1-based position; throws rObjectsError when
    // there is none.
    rObject& Item(const QString& key);
    rObject& Item(qsizetype position);
    const rObject& Item(const QString& key) const;
    const rObject& Item(qsizetype position) const;

    qsizetype count() const { return qsizetype(m_entries.size()); }

    // Removes the entry with this key or at this 1-based position; throws rObjectsError
    // when there is none.
    void Remove(const QString& key);
    void Remove(qsizetype position);

    // The entries in order (the collection's enumerator).
    iterator begin() { return iterator(m_entries.begin()); }
    iterator end() { return iterator(m_entries.end()); }
    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    // Both throw rObjectsError when there is no such entry.
    rObject* objectOfKey(const QString& key) const;
    qsizetype indexOfPosition(qsizetype position) const;   // 0-based

    Entries m_entries;
    QHash<QString, rObject*> m_byKey;
};
