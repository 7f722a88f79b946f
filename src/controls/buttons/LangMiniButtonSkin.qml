import QtQuick
import Tarvex.Display

Item {
    width: 152; height: 49

    Clip {
        id: background
        objectName: "mcBtnBkg"
        anchors { fill: parent; topMargin: 3; bottomMargin: 3 }

        Rectangle {
            anchors.fill: parent; radius: 3
            visible: background.frame === 2
            color: Qt.alpha(Look.splashForegroundColor, 0.14)
        }
    }
    Rectangle {
        id: mark
        objectName: "mcSel"
        x: 10; anchors.verticalCenter: parent.verticalCenter
        width: 8; height: 8; radius: 4
        color: Look.secondBrand ? Look.splashForegroundColor : Look.corporateColor
    }
    TextField {
        objectName: "txtBtn"
        anchors { fill: parent; leftMargin: 32 }
        themeNum: 2; size: 17
        color: Qt.alpha(Look.splashForegroundColor, mark.visible || Look.secondBrand ? 1 : 0.78)
    }
}
