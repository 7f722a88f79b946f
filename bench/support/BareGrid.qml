import QtQuick

// The yardstick: the least that a grid of dishes could be.
GridView {
    y: 167; width: 1280; height: 533
    flow: GridView.FlowTopToBottom
    cellWidth: 341; cellHeight: 260
    reuseItems: true
    delegate: Item {
        required property var modelData

        Image { x: 18; y: 16; width: 305; height: 216; sourceSize: Qt.size(305, 216); source: modelData.image }
        Text { x: 30; y: 176; font.pixelSize: 18; color: "white"; textFormat: Text.PlainText; text: modelData.name }
        Text { x: 240; y: 176; font.pixelSize: 18; color: "white"; textFormat: Text.PlainText; text: modelData.price }
    }
}
