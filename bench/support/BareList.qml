import QtQuick

// The yardstick: the least that a list of drinks could be.
ListView {
    x: 364; y: 42; width: 916; height: 758
    reuseItems: true
    delegate: Item {
        required property var modelData

        width: 916; height: 239

        Image { x: 777; y: 20; width: 120; height: 200; sourceSize: Qt.size(120, 200); source: modelData.image }
        Text { x: 46; y: 18; font.pixelSize: 22; color: "white"; textFormat: Text.PlainText; text: modelData.name }
        Text { x: 46; y: 50; font.pixelSize: 16; color: "white"; textFormat: Text.PlainText; text: modelData.facts }
        Text { x: 46; y: 174; font.pixelSize: 22; color: "white"; textFormat: Text.PlainText; text: modelData.price }
    }
}
