#pragma once

#include <QHash>
#include <QQmlEngine>

class QQuickItem;

namespace tarvex {

/// Builds skins by name: the QML files of all modules, each compiled once. There is one, owned by the stage.
class Skins {
public:
    Skins();
    ~Skins();
    Q_DISABLE_COPY_MOVE(Skins)

    /// A new item from "<name>.qml", owned by and shown in \a parent. A missing or broken skin is fatal.
    static QQuickItem* create(const QString& name, QQuickItem* parent, const QVariantMap& properties = {});

    /// Has QML's loader thread read every skin that has not been asked for yet, so that the first item of each costs
    /// this thread little. One that is asked for while it loads is finished at once.
    void loadAllAhead();

private:
    QQmlComponent& component(const QString& name);

    QQmlEngine m_engine;
    QHash<QString, QUrl> m_files;
    QHash<QString, QQmlComponent*> m_components;
};

} // namespace tarvex
