import QtQuick
import Tarvex.Display

// The running text on a BoxCard.
TextField {
    anchors { left: parent.left; right: parent.right; margins: 48 }
    size: 19; align: Text.AlignHCenter; wrapMode: Text.Wrap; maximumLineCount: 12; lineHeight: 1.15
    color: Look.classic ? Style.ink : "#dedade"
}
