import QtQuick
import Tarvex.Controls
import Tarvex.Display

BoxCard {
    id: box

    height: back.y + back.height + 40

    Clip { id: options; objectName: "mcOptions"; x: 40; y: box.contentTop; width: box.width - 80 }
    BoxMessage { id: message; objectName: "txtConfirmMsg"; y: box.contentTop }
    TextField {
        id: tax
        objectName: "txtTax"
        x: options.x; y: options.y + options.height; width: options.width - 4; height: text ? 24 : 0
        size: 13; align: Text.AlignRight
        color: Style.mutedInk
    }
    ContinueButton {
        id: back
        objectName: "mcBtn"
        x: proceed.visible ? 48 : (box.width - width) / 2
        y: proceed.visible ? Math.round(message.y + message.height) + 32 : tax.y + tax.height + 16
        width: 232
    }
    ContinueButton { id: proceed; objectName: "mcBtnContinue"; x: box.width - 48 - width; y: back.y; width: 232; visible: false }
}
