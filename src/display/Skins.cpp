/*
 * Finds the skin files in the resources and builds items from them by name. The constructor
 * indexes the files by base name, create() compiles a skin when it is first needed and keeps the
 * component for later items, and loadAllAhead() starts compiling the rest asynchronously. create()
 * works on the instance that currentSkins holds, so a Skins must exist when it is called.
 */
#include "display/Skins.h"

#include "display/IconProvider.h"
#include "display/TextureAtlas.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQuickItem>

namespace tarvex {

namespace {

Skins* currentSkins = nullptr;

} // namespace

Skins::Skins()
{
    currentSkins = this;
    m_engine.addImportPath(":/qml");
    m_engine.addImageProvider("icon", new IconProvider);
    m_engine.addImageProvider("atlas", TextureAtlas::createProvider());
    for (QDirIterator file(":/qml/Tarvex", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        const QFileInfo skin = file.nextFileInfo();
        Q_ASSERT_X(!m_files.contains(skin.baseName()), "two skins of one name", qPrintable(skin.filePath()));
        m_files.insert(skin.baseName(), QUrl("qrc" + skin.filePath()));
    }
}

Skins::~Skins()
{
    // The components use m_engine, a member that is destroyed only after this body has run.
    qDeleteAll(m_components);
    currentSkins = nullptr;
}

QQuickItem* Skins::create(const QString& name, QQuickItem* parent, const QVariantMap& properties)
{
    QQmlComponent& compiled = currentSkins->component(name);
    // This only makes the objects. Bindings are first evaluated in completeCreate(), so they
    // already see the parent and the initial properties that are set in between.
    auto* item = qobject_cast<QQuickItem*>(compiled.beginCreate(currentSkins->m_engine.rootContext()));
    if (!item)
        qFatal("Cannot build the skin %s: %s", qPrintable(name), qPrintable(compiled.errorString()));
    // Keeps the JavaScript garbage collector from deleting the item, which lives as long as its
    // QObject parent or, without one, until the caller deletes it.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(parent);
    item->setParentItem(parent);
    compiled.setInitialProperties(item, properties);
    compiled.completeCreate();
    return item;
}

void Skins::loadAllAhead()
{
    for (const auto& [name, file] : m_files.asKeyValueRange()) {
        if (!m_components.contains(name))
            m_components.insert(name, new QQmlComponent(&m_engine, file, QQmlComponent::Asynchronous));
    }
}

QQmlComponent& Skins::component(const QString& name)
{
    QQmlComponent* found = m_components.value(name);
    if (!found || found->isLoading()) {
        if (!m_files.contains(name))
            qFatal("There is no skin %s", qPrintable(name));
        // The loader shares its work with a component that is still loading, and finishes it before it answers.
        delete found;
        found = new QQmlComponent(&m_engine, m_files[name]);
        m_components.insert(name, found);
    }
    return *found;
}

} // namespace tarvex
