import QtQuick
import Tarvex.Controls
import Tarvex.Display
import Tarvex.Screens

// The foot of a drink's page: its prices and buttons or, while it ages, the notice.
Clip {
    id: order

    objectName: "mcOrder"
    height: 112

    Rectangle { width: order.width; height: 1; color: Look.classic ? Style.gold : Style.hairline }
    DetailPriceLine { id: mainPrice; name: "Price"; y: 16 }

    Item {
        anchors.fill: parent
        visible: order.label === "normal_mode"

        DetailPriceLine {
            name: "SecondPrice"
            x: mainPrice.width + 40; y: mainPrice.y

            Icon { objectName: "mcPremiumIcon"; y: 6; name: "liquor-premium"; size: 28; color: Style.gold }
        }
        Row {
            anchors.right: parent.right; y: 24
            spacing: 16

            PurchaseOptionsButton { objectName: "mcBtnPurchaseOpt" }
            OrderButton { objectName: "mcBtnOrder" }
        }
    }

    Clip {
        id: aging
        objectName: "mcBtnAging"
        anchors.right: parent.right; y: 16; width: Look.narrow ? 336 : 368; height: 80
        visible: order.label === "aging_mode"

        Rectangle {
            anchors.fill: parent; radius: Style.radius
            color: Qt.alpha(Style.gold, aging.down ? 0.3 : 0.12)
            border.color: Qt.alpha(Style.gold, 0.7)
        }
        Icon { x: 16; anchors.verticalCenter: parent.verticalCenter; name: "timer-sand"; size: 32; color: Style.gold }
        Column {
            id: notice
            x: 64; y: 8; width: aging.width - 80

            TextField { objectName: "txtAging"; width: notice.width; height: 24; bold: true; shrink: true; color: Style.heading }
            TextField { objectName: "txtAvailable"; width: notice.width; height: 20; size: 15; shrink: true }
            TextField { objectName: "txtQuestion"; width: notice.width; height: 20; size: 13; shrink: true; color: Style.mutedInk }
        }
    }
}
