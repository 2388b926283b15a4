#include "ScreenOpeners.h"

// An empty function registered under a code counts as no registration: it unregisters.
template <typename Map, typename F>
static void put(Map &map, const QString &code, F f)
{
    if (f)
        map.insert(code, std::move(f));
    else
        map.remove(code);
}

void ScreenOpeners::setScreen(const QString &code, ScreenFactory factory)
{
    put(m_screens, code, std::move(factory));
}

void ScreenOpeners::setPicker(const QString &code, PickerFactory factory)
{
    put(m_pickers, code, std::move(factory));
}

void ScreenOpeners::setDocument(const QString &code, DocumentOpener opener)
{
    put(m_documents, code, std::move(opener));
}

bool ScreenOpeners::has(const QString &code) const
{
    return m_screens.contains(code) || m_pickers.contains(code) || m_documents.contains(code);
}

Screen *ScreenOpeners::createScreen(const QString &code, ScreenContext &ctx, QWidget *owner) const
{
    const auto it = m_screens.constFind(code);
    return it == m_screens.constEnd() ? nullptr : (*it)(ctx, owner);
}

QWidget *ScreenOpeners::createPicker(const QString &code, ScreenContext &ctx, QWidget *owner) const
{
    const auto it = m_pickers.constFind(code);
    return it == m_pickers.constEnd() ? nullptr : (*it)(ctx, owner);
}

bool ScreenOpeners::openDocument(const QString &code, ScreenContext &ctx, QWidget *parent) const
{
    const auto it = m_documents.constFind(code);
    if (it == m_documents.constEnd())
        return false;
    // A copy: the document may run a nested event loop during which the table could change.
    const DocumentOpener open = *it;
    open(ctx, parent);
    return true;
}
