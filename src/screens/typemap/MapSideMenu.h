#pragma once

#include "display/Clip.h"

namespace tarvex {

/// The captioned list of countries or types at the left of the type map. It scrolls when it outgrows the screen.
class MapSideMenu : public tarvex::Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Entry {
        QString text;
        /// The label of its light. Without one it has the modern theme's coloured dot.
        QString light;
        QUrl icon;
        Callback action;
    };
    enum class Layout { OneColumn, Columns };

    explicit MapSideMenu(QQuickItem* parent = nullptr);

    /// Replaces the entries. \a ready runs when their icons are there too, at once when there are none.
    void show(const QString& caption, const QList<Entry>& entries, Layout layout, const Callback& ready);
    void clear();

private:
    void setCaption(const QString& caption, int columns);

    Live<Clip> m_entries;
    int m_pendingIcons = 0;
};

} // namespace tarvex
