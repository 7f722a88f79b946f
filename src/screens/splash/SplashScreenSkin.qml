import QtQuick
import Tarvex.Controls
import Tarvex.Display

// The brand's look, whatever the theme.
Item {
    id: splash

    readonly property color ink: Look.splashForegroundColor
    readonly property real middle: Math.round(height * 0.52)

    width: Look.width; height: Look.height

    Clip {
        id: background
        objectName: "mcSplashBkg"
        anchors.fill: parent

        Glow {
            anchors.fill: parent
            color: Look.secondBrand ? "#ffffff" : "#36101f"
            edgeColor: Look.secondBrand ? "#e3e7d3" : "#080608"
            centre: Qt.point(0.5, 0.3); reach: Qt.point(0.62, 0.95)
        }
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter; y: splash.middle - 248
            name: background.frame === 2 ? "logo-brindel" : "logo-tarvex"
            size: 112
            color: Look.secondBrand ? Qt.darker(Look.corporateColor, 1.15) : Qt.lighter(Look.corporateColor, 1.12)
        }
        TextField {
            x: letterSpacing / 2; y: splash.middle - 120; width: parent.width; height: 80
            text: Look.appName.toUpperCase()
            themeNum: 2; unicode: false; size: 56; letterSpacing: 18; align: Text.AlignHCenter
            color: splash.ink
        }
    }

    TextField {
        objectName: "txtInfo"
        anchors.horizontalCenter: parent.horizontalCenter; y: splash.middle; width: 600; height: 96
        themeNum: 2; size: 20; shrink: true; wrapMode: Text.Wrap; align: Text.AlignHCenter
        color: Qt.alpha(splash.ink, Look.secondBrand ? 1 : 0.86)
    }
    ProgressBar {
        objectName: "mcProgress"
        anchors.horizontalCenter: parent.horizontalCenter; y: splash.middle + 104
        color: Look.corporateColor
    }

    HollowIconButton { objectName: "sprBtnLeft"; x: splash.width / 2 - width - 12; y: splash.middle + 120 }
    HollowIconButton { objectName: "sprBtnRight"; x: splash.width / 2 + 12; y: splash.middle + 120 }
    HollowIconButton { objectName: "sprBtnCenter"; x: (splash.width - width) / 2; y: splash.middle + 120; width: 320 }

    TextField {
        objectName: "txtVer"
        anchors { right: parent.right; bottom: parent.bottom; margins: 40 }
        themeNum: 2; size: 15
        color: Qt.alpha(splash.ink, Look.secondBrand ? 1 : 0.66)
    }
    Clip {
        id: close
        objectName: "mcClose"
        x: splash.width - width - 32; y: 28; width: 56; height: 56

        Rectangle {
            anchors.fill: parent; radius: width / 2
            color: Qt.alpha(splash.ink, close.down ? 0.2 : 0)
            border.color: Qt.alpha(splash.ink, 0.4)
        }
        Icon { anchors.centerIn: parent; name: "close"; color: splash.ink }
    }
}
