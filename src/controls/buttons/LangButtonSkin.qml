import QtQuick
import Tarvex.Controls
import Tarvex.Display

Item {
    width: 112; height: 108

    LangFace { anchors.horizontalCenter: parent.horizontalCenter; width: 76 }
    TextField {
        objectName: "txtLang"
        y: 78; width: parent.width; height: 30
        size: 20; shrink: true
        align: Text.AlignHCenter
        color: "white"
    }
}
