#pragma once

#include "base/Clock.h"
#include "controls/buttons/GenericButton.h"

namespace tarvex {

class Picture;

/// A continent on the world map, or an entry of the list beside it.
class MapListButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MapListButton(QQuickItem* parent = nullptr, ListenerType listenerType = ListenerType::MouseDown);

    /// Becomes as wide as its light and text need, up to \a widest.
    void fitToText(double widest);

    /// Shows the light as one of the labels of MapLight.qml.
    void showLight(const QString& label);
    /// Shows the light as a plain dot.
    void setIndicatorColor(Rgb color);
    /// Takes the light's place once it has an image.
    Picture* iconContainer() const;

    /// Only the face takes presses. The classic skin reaches on under the next entry.
    bool contains(const QPointF& point) const override;
};

/// The tab at the right edge of the map that leaves the choice of a country out.
class MapAllCountriesButton : public tarvex::GenericButton {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MapAllCountriesButton(QQuickItem* parent = nullptr);

    /// Takes its place, on the iOS variant by sliding in. Without a text it stays hidden.
    void show(const QString& text);
    void hide();

private:
    Timer m_slideIn;
};

} // namespace tarvex
