/*
 * Creates entry screens on demand, one per form key, and hands the same one back while its window
 * lives. Screen first asks LoadedScreen, and only on a miss runs the registered factory, records
 * the result and lets the placer position the window. Both lookups read the same table.
 */
#include "EntryScreenRegistry.h"

#include <QObject>
#include <QWidget>

EntryScreenRegistry::EntryScreenRegistry(EntryScreenServices services)
    : m_services(services)
{
}

EntryScreenRegistry::~EntryScreenRegistry() = default;

void EntryScreenRegistry::Register(const QString& formKey, Factory factory)
{
    m_factories.insert(formKey, std::move(factory));
}

bool EntryScreenRegistry::IsRegistered(const QString& formKey) const
{
    return m_factories.contains(formKey);
}

void EntryScreenRegistry::SetPlacer(Placer placer)
{
    m_placer = std::move(placer);
}

EntryScreen* EntryScreenRegistry::Screen(const QString& formKey)
{
    if (EntryScreen* loaded = LoadedScreen(formKey))
        return loaded;
    const auto factory = m_factories.constFind(formKey);
    // An empty function can be registered too, and calling it would throw, so it counts as no
    // screen.
    if (factory == m_factories.constEnd() || !*factory)
        return nullptr;
    EntryScreen* screen = (*factory)(m_services);
    if (!screen)
        return nullptr;
    auto* object = dynamic_cast<QObject*>(screen);
    if (!object) {
        // Every screen is a window; one that is not cannot be followed to its end.
        delete screen;
        return nullptr;
    }
    // Recorded before the placer runs, so a request for the same key from inside it finds this
    // screen. An entry left by a destroyed window is overwritten here.
    m_loaded.insert(formKey, Loaded{screen, object});
    if (m_placer) {
        if (auto* window = qobject_cast<QWidget*>(object))
            m_placer(*window);
    }
    return screen;
}

EntryScreen* EntryScreenRegistry::LoadedScreen(const QString& formKey) const
{
    const auto loaded = m_loaded.constFind(formKey);
    // The entry outlives its window, and then `screen` dangles; the QPointer must be tested before
    // that pointer is used.
    if (loaded == m_loaded.constEnd() || loaded->object.isNull())
        return nullptr;
    return loaded->screen;
}

QWidget* EntryScreenRegistry::LoadedWindow(const QString& formKey) const
{
    const auto loaded = m_loaded.constFind(formKey);
    if (loaded == m_loaded.constEnd())
        return nullptr;
    return qobject_cast<QWidget*>(loaded->object.data());
}
