import QtQuick
import QtQuick.Shapes
import Pelmo

// The window's own top bar: navigation, the command field, music and, on Linux, the
// window buttons. It changes no state itself; every action is a signal.
Item {
    id: root

    property string current_view: "game"
    property real bar_width: 0
    property real bar_height: 44
    property bool is_linux: false
    property bool is_macos: false
    property bool music_enabled: false
    property string shortcut_text: ""
    property string search_placeholder: ""

    signal settings_clicked()
    signal home_clicked()
    signal search_clicked()
    signal music_clicked()
    signal minimize_clicked()
    signal maximize_clicked()
    signal close_clicked()

    readonly property real field_width: Math.max(bar_width - 500, 0)

    width: bar_width
    height: bar_height

    component NavButton: Item {
        id: nav

        property bool active: false
        property string icon_name: ""
        property string label: ""
        signal clicked()

        width: 28
        height: 28
        Accessible.role: Accessible.Button
        Accessible.name: nav.label
        Accessible.checkable: true
        Accessible.checked: nav.active
        Accessible.onPressAction: nav.clicked()
        readonly property bool reader_enabled: nav.enabled
        // Tab reaches it; a click leaves the keys where they are.
        activeFocusOnTab: true
        Keys.onPressed: event => {
            if (event.accepted || !WidgetRules.activates(event.key, event.modifiers))
                return
            event.accepted = true
            if (!event.isAutoRepeat)
                nav.clicked()
        }

        Rectangle {
            objectName: "highlight"
            anchors.fill: parent
            radius: Theme.radius_compact
            color: touch.containsMouse ? Theme.faded(Theme.button_hover, 30)
                 : touch.pressed ? Theme.faded(Theme.overlay0, 30)
                 : "transparent"
            ColorFade on color { duration: Theme.duration_quick; curve: Theme.ease_standard }
        }
        VectorShape {
            x: 5
            y: 5
            width: 18
            height: 18
            antialiasing: true
            ShapePath {
                fillColor: "transparent"
                strokeColor: nav.active ? Theme.nav_icon_active : Theme.nav_icon
                strokeWidth: 1.125
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                scale: Qt.size(18 / 512, 18 / 512)
                PathSvg { path: IconSet.icon_stroke_path(nav.icon_name) }
            }
        }
        Rectangle {
            objectName: "indicator"
            x: (28 - width) / 2
            y: 28
            width: nav.active ? 14 : 0
            height: 2
            opacity: nav.active ? 1 : 0
            color: Theme.nav_icon
            Behavior on width {
                NumberAnimation {
                    duration: Theme.duration_normal
                    easing.type: Easing.Bezier
                    easing.bezierCurve: Theme.ease_standard
                }
            }
            Behavior on opacity {
                NumberAnimation {
                    duration: Theme.duration_normal
                    easing.type: Easing.Bezier
                    easing.bezierCurve: Theme.ease_standard
                }
            }
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            hoverEnabled: true
            onClicked: nav.clicked()
        }
        FocusRing { shown: nav.activeFocus }
    }

    Rectangle {
        objectName: "barBackground"
        width: root.bar_width
        height: root.bar_height
        color: Theme.faded(Theme.title_bar_background, 20)
    }

    // Empty parts of the bar: a double tap maximizes. A tap handler leaves presses
    // and drags to the window's own drag handling.
    Item {
        objectName: "barTouchArea"
        width: root.bar_width
        height: root.bar_height
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onDoubleTapped: root.maximize_clicked()
        }
    }

    Row {
        objectName: "navigation"
        x: root.is_macos ? 90 : 16
        y: (root.bar_height - 28) / 2
        width: 60
        height: 28
        spacing: Theme.spacing_small

        NavButton {
            objectName: "settingsButton"
            active: root.current_view === "settings"
            icon_name: "settings"
            label: qsTr("Settings")
            onClicked: root.settings_clicked()
        }
        NavButton {
            objectName: "homeButton"
            active: root.current_view === "game"
            icon_name: "house"
            label: qsTr("Home")
            onClicked: root.home_clicked()
        }
    }

    Item {
        id: command
        objectName: "commandContainer"
        x: (root.bar_width - root.field_width) / 2
        width: root.field_width
        height: root.bar_height

        Rectangle {
            objectName: "commandField"
            y: (root.bar_height - 26) / 2
            width: root.field_width
            height: 26
            visible: width > 0
            color: Theme.search_field_background
            Accessible.role: Accessible.Button
            Accessible.name: root.search_placeholder
            Accessible.onPressAction: root.search_clicked()
            readonly property bool reader_enabled: true
            border.width: 1
            border.color: Theme.control_border
            radius: Theme.control_radius
            clip: true

            VectorShape {
                id: searchGlyph
                x: 10
                y: 3
                width: 20
                height: 20
                antialiasing: true
                ShapePath {
                    fillColor: searchGlyph.visible || !Theme.fading ? Theme.faded(Theme.foreground, 10) : fillColor
                    fillRule: ShapePath.WindingFill
                    strokeColor: "transparent"
                    strokeWidth: -1
                    scale: Qt.size(20 / 640, 20 / 640)
                    PathSvg { path: IconSet.icon_fill_path("search") }
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: root.search_clicked()
            }
            // Up to the shortcut's chip: a longer hint is cut there, and shown
            // whole in the tooltip.
            ElidedLabel {
                objectName: "placeholderText"
                x: 36
                y: (26 - height) / 2
                width: Math.max(0, Math.min(implicitWidth, root.field_width - 36
                    - (root.shortcut_text.length > 0 ? shortcutMetrics.advanceWidth + 12 + 10 + 6 : 8)))
                text: root.search_placeholder
                font.pixelSize: Theme.font_size_body
                color: Theme.faded(Theme.foreground, 20)
                // The field is named by it.
                Accessible.ignored: true
            }
        }

        TextMetrics {
            id: shortcutMetrics
            font.pixelSize: Theme.font_size_small
            text: root.shortcut_text
        }
        Loader {
            objectName: "shortcutBadge"
            active: root.shortcut_text.length > 0
            x: root.field_width - (shortcutMetrics.advanceWidth + 12) - 10
            y: (root.bar_height - 17) / 2
            width: shortcutMetrics.advanceWidth + 12
            height: 17
            sourceComponent: Rectangle {
                radius: Theme.radius_small
                color: Theme.faded(Theme.button_hover, 30)
                Accessible.role: Accessible.StaticText
                Accessible.name: root.shortcut_text
                Text {
                    anchors.centerIn: parent
                    text: root.shortcut_text
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_small
                    color: Theme.faded(Theme.foreground, 40)
                }
            }
        }
    }

    Loader {
        objectName: "musicButton"
        active: root.music_enabled
        x: root.bar_width - 28 - (root.is_linux ? 86 : 10)
        y: (root.bar_height - 28) / 2
        width: 28
        height: 28
        sourceComponent: Item {
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Music")
            Accessible.onPressAction: root.music_clicked()
            readonly property bool reader_enabled: true
            Rectangle {
                anchors.fill: parent
                radius: Theme.radius_compact
                color: musicTouch.containsMouse ? Theme.faded(Theme.button_hover, 30)
                     : musicTouch.pressed ? Theme.faded(Theme.overlay0, 30)
                     : "transparent"
                ColorFade on color { duration: Theme.duration_quick; curve: Theme.ease_standard }
            }
            VectorShape {
                x: 5
                y: 5
                width: 18
                height: 18
                antialiasing: true
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: Theme.nav_icon
                    strokeWidth: 1.125
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    scale: Qt.size(18 / 512, 18 / 512)
                    PathSvg { path: IconSet.icon_stroke_path("musical-notes") }
                }
            }
            MouseArea {
                id: musicTouch
                anchors.fill: parent
                hoverEnabled: true
                onClicked: root.music_clicked()
            }
        }
    }

    Loader {
        objectName: "windowButtons"
        active: root.is_linux
        x: root.bar_width - 78
        y: (root.bar_height - 28) / 2
        width: 78
        height: 28
        sourceComponent: Item {
            Row {
                y: 5
                width: 66
                height: 18
                spacing: Theme.spacing_compact
                RootButton {
                    objectName: "minimizeButton"
                    width: 18
                    height: 18
                    icon: "M128 256H384"
                    Accessible.name: qsTr("Minimize")
                    onClicked: root.minimize_clicked()
                }
                RootButton {
                    objectName: "maximizeButton"
                    width: 18
                    height: 18
                    icon: "M144 144H368V368H144Z"
                    Accessible.name: qsTr("Maximize")
                    onClicked: root.maximize_clicked()
                }
                RootButton {
                    objectName: "closeButton"
                    width: 18
                    height: 18
                    icon: "M160 160L352 352M352 160L160 352"
                    Accessible.name: qsTr("Close")
                    onClicked: root.close_clicked()
                }
            }
        }
    }
}
