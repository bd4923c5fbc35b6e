import QtQuick
import QtQuick.Shapes
import Pelmo
import "../../widgets"
import "frame_path.js" as FramePath

// The face of a group row: a frame in the group's accent, the chevron, the
// title and the count badge. A click folds or unfolds the group.
Item {
    id: face

    property string key: ""
    property string title_key: ""
    property string title: ""
    property int count: 0
    property bool collapsed: false
    property real shift: 160

    signal clicked()

    readonly property color accent: Theme[GameViewRules.accent_for(key)]
    readonly property string shown_title: title_key === "favorites" ? qsTr("Favorites")
                                        : title_key === "all" ? qsTr("All instances")
                                        : title_key === "broken" ? qsTranslate("GameView", "Unreadable")
                                        : title

    x: shift
    y: 2
    width: 480
    height: 40

    Accessible.role: Accessible.Button
    Accessible.name: shown_title
    // The count its badge shows, read after its title.
    Accessible.description: countText.text
    Accessible.onPressAction: face.clicked()
    readonly property bool reader_enabled: face.enabled
    readonly property bool reader_expanded: !face.collapsed

    VectorShape {
        anchors.fill: parent
        ShapePath {
            fillColor: Qt.rgba(face.accent.r, face.accent.g, face.accent.b, 0.8)
            strokeWidth: -1
            fillRule: ShapePath.OddEvenFill
            PathSvg { path: FramePath.rounded(0, 0, 480, 40, 8) + FramePath.rounded(20, 1, 457, 38, 6) }
        }
    }
    Rectangle {
        x: 20
        y: 1
        width: 457
        height: 38
        radius: Theme.radius_compact
        color: Qt.rgba(Theme.surface0.r, Theme.surface0.g, Theme.surface0.b, area.containsMouse ? 0.8 : 0.4)
        ColorFade on color { duration: Theme.duration_normal }
    }
    Icon {
        x: 4
        y: 13
        name: "chevron-forward"
        size: 14
        color: Theme.on_accent
        rotation: face.collapsed ? 0 : 90
        Behavior on rotation { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
    }
    Text {
        id: label
        objectName: "groupTitle"
        x: 36
        y: 13
        height: 14
        verticalAlignment: Text.AlignVCenter
        text: face.shown_title
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_emphasis
        color: Theme.faded(Theme.text, 10)
    }
    Rectangle {
        x: label.x + label.implicitWidth + 8
        y: 13
        width: countText.implicitWidth + 12
        height: 13
        radius: height / 2
        color: face.accent
        Text {
            id: countText
            anchors.centerIn: parent
            text: face.count
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_caption
            font.weight: Font.Medium
            color: Theme.on_accent
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: face.clicked()
    }
}
