/*
 * Keeps geometries in a vector, which owns the objects and gives their order, beside a hash that
 * finds them by key. Adding and removing must update both, or the hash would point to a destroyed
 * object. An entry without a key stands in the vector alone and is reached by position or
 * iteration.
 */
#include "rObjects.h"

#include <algorithm>

rObjectsError::rObjectsError(Kind kind, const QString& description)
    : std::runtime_error(description.toStdString())
    , m_kind(kind)
{
}

rObject& rObjects::Add(int oWidth, int oHeight, int oTop, int oLeft, const QString& sKey)
{
    if (!sKey.isEmpty() && m_byKey.contains(sKey))
        throw rObjectsError(rObjectsError::Kind::DuplicateKey,
                            QStringLiteral("The key \"%1\" is already in the collection.").arg(sKey));
    auto object = std::make_unique<rObject>();
    object->setOWidth(oWidth);
    object->setOHeight(oHeight);
    object->setOTop(oTop);
    object->setOLeft(oLeft);
    rObject& added = *object;
    // The object lives on the heap, so its address, held by the hash and by callers, survives when
    // the vector moves its entries.
    m_entries.push_back({sKey, std::move(object)});
    if (!sKey.isEmpty())
        m_byKey.insert(sKey, &added);
    return added;
}

bool rObjects::Exists(const QString& key) const
{
    return m_byKey.contains(key);
}

bool rObjects::Exists(qsizetype position) const
{
    // With 3 entries, positions 1 to 3 exist; 0 and 4 do not.
    return position >= 1 && position <= count();
}

rObject& rObjects::Item(const QString& key)
{
    return *objectOfKey(key);
}

rObject& rObjects::Item(qsizetype position)
{
    return *m_entries[size_t(indexOfPosition(position))].object;
}

const rObject& rObjects::Item(const QString& key) const
{
    return *objectOfKey(key);
}

const rObject& rObjects::Item(qsizetype position) const
{
    return *m_entries[size_t(indexOfPosition(position))].object;
}

void rObjects::Remove(const QString& key)
{
    // An unknown key throws here, before either container changes. The hash gives the object but
    // not its place, so the vector is searched by address.
    const rObject* wanted = objectOfKey(key);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [wanted](const Entry& e) { return e.object.get() == wanted; });
    m_byKey.remove(key);
    m_entries.erase(found);
}

void rObjects::Remove(qsizetype position)
{
    const qsizetype index = indexOfPosition(position);
    const QString key = m_entries[size_t(index)].key;
    if (!key.isEmpty())
        m_byKey.remove(key);
    // Later entries move down by one: after position 2 of 3 is removed, the former third is the
    // second.
    m_entries.erase(m_entries.begin() + index);
}

rObject* rObjects::objectOfKey(const QString& key) const
{
    // A missing key yields a null pointer, and so does an empty one, since Add never puts it in
    // the hash.
    rObject* object = m_byKey.value(key);
    if (!object)
        throw rObjectsError(rObjectsError::Kind::NoSuchKey,
                            QStringLiteral("The key \"%1\" is not in the collection.").arg(key));
    return object;
}

qsizetype rObjects::indexOfPosition(qsizetype position) const
{
    if (!Exists(position))
        throw rObjectsError(rObjectsError::Kind::NoSuchPosition,
                            QStringLiteral("Position %1 is outside the collection of %2 entries.")
                                .arg(position)
                                .arg(count()));
    return position - 1;
}
