import QtQuick
import Tarvex.Display

// The theme's raised surface: a cream card with a soft shadow, or a flat dark pane.
Rectangle {
    id: card

    color: Style.surface
    radius: Style.radius
    border.color: Style.hairline

    Shadow { visible: Look.classic; radius: card.radius }
}
