import QtQuick
import Tarvex.Controls
import Tarvex.Display

BoxCard {
    id: box

    height: ok.y + ok.height + 40

    BoxMessage { id: message; objectName: "txtMessage"; y: box.contentTop }
    ContinueButton { id: cancel; objectName: "mcBtnCancel"; x: 48; y: ok.y; width: 232; visible: false }
    ContinueButton {
        id: ok
        objectName: "mcBtnOk"
        x: cancel.visible ? box.width - 48 - width : (box.width - width) / 2
        y: Math.round(message.y + message.height) + 32; width: 232
    }
}
