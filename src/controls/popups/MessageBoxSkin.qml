import QtQuick
import Tarvex.Controls
import Tarvex.Display

Card {
    id: box

    width: 576; height: ok.y + ok.height + 40

    TextField {
        id: title
        objectName: "txtTitle"
        x: 48; y: 36; width: box.width - 96
        size: 26; bold: Look.classic; align: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 2
        color: Style.heading
    }
    Rule { id: rule; anchors.horizontalCenter: parent.horizontalCenter; y: title.y + title.height + 16 }
    TextField {
        id: message
        objectName: "txtMessage"
        x: 48; y: rule.y + 24; width: box.width - 96
        size: 19; align: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 12; lineHeight: 1.15
        color: Look.classic ? Style.ink : "#dedade"
    }
    ContinueButton { id: cancel; objectName: "mcBtnCancel"; x: 48; y: ok.y; width: 232; visible: false }
    ContinueButton {
        id: ok
        objectName: "mcBtnOk"
        x: cancel.visible ? box.width - 48 - width : (box.width - width) / 2
        y: Math.round(message.y + message.height) + 32; width: 232
    }
}
