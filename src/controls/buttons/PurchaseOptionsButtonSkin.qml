import QtQuick
import Tarvex.Controls

Item {
    width: 56; height: 56

    RoundFace { icon: "tag-multiple" }
}
