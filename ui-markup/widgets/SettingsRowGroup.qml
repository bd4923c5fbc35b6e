import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pelmo

// A header row over a list that folds open and closed, with a turning chevron.
Item {
    id: root

    property string title: ""
    property string description: ""
    property string icon: ""
    property bool expanded: false
    signal toggled()

    implicitHeight: Math.max(56, content.implicitHeight + 16)

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius_normal
        color: touch.containsMouse ? Theme.faded(Theme.button_hover, 50) : Theme.faded(Theme.button_background, 50)
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            InteractionCounter.bump()
            root.toggled()
        }
    }
    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing_normal
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing_normal
        SettingsRowIconSlot {
            visible: root.icon.length > 0
            icon: root.icon
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing_tight
            SettingsRowTitle {
                title: root.title
            }
            SettingsRowDescription {
                visible: root.description.length > 0
                Layout.fillWidth: true
                text: root.description
            }
        }
    }
    Item {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing_large
        anchors.verticalCenter: parent.verticalCenter
        width: 17
        height: 17
        rotation: root.expanded ? 90 : 0
        Behavior on rotation {
            NumberAnimation {
                duration: Theme.duration_normal
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.ease_standard
            }
        }
        VectorShape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                fillColor: "transparent"
                strokeColor: Theme.faded(Theme.text, 10)
                strokeWidth: IconSet.icon_stroke_width("chevron-forward", 17)
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                scale: Qt.size(17 / 512, 17 / 512)
                PathSvg { path: IconSet.icon_stroke_path("chevron-forward") }
            }
        }
    }
}
