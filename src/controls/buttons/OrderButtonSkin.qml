import QtQuick
import Tarvex.Controls

Item {
    width: 56; height: 56

    RoundFace { icon: "clipboard-check"; filled: true }
}
