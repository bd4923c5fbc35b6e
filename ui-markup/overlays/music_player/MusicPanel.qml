import QtQuick
import Pelmo
import "../../widgets"

// The music player card that drops down under the top bar's music button,
// with the playlist card below it. Everything it shows comes from
// MusicPlayerBridge; every button raises one of its callbacks.
Item {
    id: panel

    property real window_width: 0
    property real window_height: 0
    // Up when the window is built: open at once; made as it opens: it drops down.
    property bool pose_at_start: true
    readonly property real backdrop_height: Math.max(window_height - MainWindow.title_bar_height, 0)
    readonly property alias machine: panel_machine
    readonly property alias playlist_machine: playlist_machine
    readonly property alias seek_drag: seek_drag

    // Animated from the two machines' states.
    property real music_panel_appear: panel_machine.shown ? 1 : 0
    property real music_panel_slide: panel_machine.shown ? 0 : -8
    property real playlist_appear: playlist_machine.shown ? 1 : 0
    property real playlist_slide: playlist_machine.shown ? 0 : -4
    Behavior on music_panel_appear { NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
    Behavior on music_panel_slide { NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
    Behavior on playlist_appear { NumberAnimation { duration: Theme.duration_quick; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
    Behavior on playlist_slide { NumberAnimation { duration: Theme.duration_quick; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }

    function run(actions) {
        for (const action of actions) {
            if (action === "seek")
                MusicPlayerBridge.seek(seek_drag.fraction)
            else if (action === "pause")
                MusicPlayerBridge.pause()
            else if (action === "play")
                MusicPlayerBridge.play()
        }
    }

    objectName: "musicPanel"
    visible: panel_machine.visible
    // A closing panel takes no clicks while it fades.
    InputGate { open: MusicPlayerBridge.panel_open }
    width: window_width
    height: window_height

    OverlayMachine {
        id: panel_machine
        objectName: "musicPanelMachine"
        open: MusicPlayerBridge.panel_open
        leave_time: 150
        // Gone: the playlist with it, and a drag in progress ends.
        onClosed: {
            playlist_machine.close_now()
            panel.run(seek_drag.end())
        }
    }
    OverlayMachine {
        id: playlist_machine
        objectName: "playlistMachine"
        open: MusicPlayerBridge.playlist_open && MusicPlayerBridge.panel_open
        leave_time: 120
    }
    SeekDrag { id: seek_drag }
    Component.onCompleted: {
        if (MusicPlayerBridge.panel_open && pose_at_start) {
            panel_machine.open_at_start()
            if (MusicPlayerBridge.playlist_open)
                playlist_machine.open_at_start()
        }
    }

    Rectangle {
        objectName: "musicBackdrop"
        y: MainWindow.title_bar_height
        width: panel.window_width
        height: panel.backdrop_height
        color: Qt.rgba(0, 0, 0, 0.45 * panel.music_panel_appear)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onPressed: (mouse) => {
                if (mouse.button === Qt.LeftButton)
                    MusicPlayerBridge.close_panel()
            }
        }

        Column {
            x: panel.window_width - 16 - 340
            topPadding: Theme.spacing_section
            bottomPadding: Theme.spacing_section
            spacing: Theme.spacing_large

            Item {
                id: card_layer
                objectName: "musicCard"
                width: 340
                height: 125
                opacity: panel.music_panel_appear
                transform: Translate { y: panel.music_panel_slide }

                SoftShadow {
                    anchors.fill: card
                    radius: 14
                    blur: 24
                    color: "#4d000000"
                }
                Rectangle {
                    id: card
                    anchors.fill: parent
                    radius: 14
                    Tint.color: "base"
                    border.width: 1
                    Tint.border: "overlay0"
                    Tint.border_fade: 50
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.AllButtons
                    }
                }

                Column {
                    x: 16
                    width: 308
                    topPadding: Theme.spacing_section
                    bottomPadding: Theme.spacing_section

                    Item {
                        width: 308
                        height: 34
                        Text {
                            objectName: "musicTitle"
                            width: 308
                            height: 16
                            text: MusicPlayerBridge.current_title !== ""
                                  ? MusicPlayerBridge.current_title : qsTr("No music")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.font_size_title
                            font.weight: 600
                            Tint.color: MusicPlayerBridge.loading ? "subtext0" : "text"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    Item {
                        width: 308
                        height: 19
                        Text {
                            id: position_label
                            objectName: "musicPosition"
                            height: 11
                            text: MusicPlayerBridge.position_text
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.font_size_small
                            font.weight: 400
                            Tint.color: "subtext0"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Rectangle {
                            id: track
                            objectName: "musicProgressTrack"
                            x: position_label.width + 8
                            y: 3.5
                            width: 308 - position_label.width - duration_label.width - 16
                            height: 4
                            radius: Theme.radius_small
                            Tint.color: "surface2"
                            Tint.color_fade: 20

                            Rectangle {
                                objectName: "musicProgressFill"
                                width: MusicPlayerBridge.progress * track.width
                                height: 4
                                radius: Theme.radius_small
                                Tint.color: "mauve"
                                Tint.color_fade: MusicPlayerBridge.loading ? 45 : 0
                            }
                            MouseArea {
                                objectName: "musicProgressArea"
                                anchors.fill: parent
                                acceptedButtons: Qt.AllButtons
                                onPressed: (mouse) => panel.run(seek_drag.press(
                                    mouse.button === Qt.LeftButton, mouse.x, track.width,
                                    MusicPlayerBridge.playing, MusicPlayerBridge.duration))
                                onPositionChanged: (mouse) => panel.run(
                                    seek_drag.move(mouse.x, track.width, MusicPlayerBridge.duration))
                                onReleased: panel.run(seek_drag.end())
                                // Closing the panel takes the grab away: that drag
                                // ends with the leave phase (the machine's onClosed).
                                onCanceled: {
                                    if (MusicPlayerBridge.panel_open)
                                        panel.run(seek_drag.end())
                                }
                            }
                        }
                        Text {
                            id: duration_label
                            objectName: "musicDuration"
                            x: 308 - width
                            height: 11
                            text: MusicPlayerBridge.duration_text
                            textFormat: Text.PlainText
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: Theme.font_size_small
                            font.weight: 400
                            Tint.color: "subtext0"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                    }

                    Row {
                        width: 308
                        height: 40
                        spacing: Theme.spacing_tight

                        PanelButton {
                            objectName: "musicShuffle"
                            icon_name: "shuffle"
                            highlighted: MusicPlayerBridge.shuffle
                            label: qsTr("Shuffle")
                            onActivated: MusicPlayerBridge.toggle_shuffle()
                        }
                        PanelButton {
                            objectName: "musicRepeat"
                            icon_name: "repeat"
                            highlighted: MusicPlayerBridge.repeat
                            label: qsTr("Repeat")
                            onActivated: MusicPlayerBridge.toggle_repeat()
                        }
                        Item { width: 24; height: 40 }
                        PanelButton {
                            objectName: "musicPrevious"
                            icon_name: "play-skip-back"
                            label: qsTr("Previous")
                            onActivated: MusicPlayerBridge.previous()
                        }
                        PanelButton {
                            objectName: "musicPlay"
                            y: 0
                            width: 40
                            height: 40
                            icon_name: MusicPlayerBridge.playing ? "pause-circle-outline" : "play-circle-outline"
                            icon_size: 24
                            highlighted: true
                            label: MusicPlayerBridge.playing ? qsTr("Pause") : qsTr("Play")
                            onActivated: MusicPlayerBridge.toggle_play()
                        }
                        PanelButton {
                            objectName: "musicNext"
                            icon_name: "play-skip-forward"
                            label: qsTr("Next")
                            onActivated: MusicPlayerBridge.next()
                        }
                        Item { width: 24; height: 40 }
                        PanelButton {
                            objectName: "musicFolder"
                            icon_name: "folder"
                            label: qsTr("Open music folder")
                            onActivated: MusicPlayerBridge.open_music_folder()
                        }
                        PanelButton {
                            objectName: "musicPlaylist"
                            icon_name: "list"
                            highlighted: MusicPlayerBridge.playlist_open
                            label: qsTr("Playlist")
                            onActivated: MusicPlayerBridge.toggle_playlist()
                        }
                    }
                }
            }

            Loader {
                objectName: "playlistSlot"
                active: playlist_machine.visible
                sourceComponent: PlaylistPopover {
                    card_opacity: panel.playlist_appear
                    slide: panel.playlist_slide
                    available_height: panel.backdrop_height
                }
            }
        }
    }

    // A rounded icon button of the card.
    component PanelButton: Rectangle {
        id: button

        property string icon_name
        property real icon_size: 18
        property bool highlighted: false
        property string label
        signal activated()

        y: (40 - height) / 2
        width: 34
        height: 34
        radius: Theme.radius_relaxed
        Tint.color: area.pressed ? "overlay0" : area.containsMouse ? "surface2" : "transparent"
        Tint.color_fade: area.pressed || area.containsMouse ? 30 : 0
        ColorFade on color { duration: Theme.duration_quick; curve: Theme.ease_standard }
        Accessible.role: Accessible.Button
        Accessible.name: label
        Accessible.onPressAction: button.activated()
        readonly property bool reader_enabled: button.enabled

        Icon {
            anchors.centerIn: parent
            name: button.icon_name
            size: button.icon_size
            Tint.color: button.highlighted ? "mauve" : area.containsMouse ? "text" : "subtext0"
            ColorFade on color { duration: Theme.duration_quick; curve: Theme.ease_standard }
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.activated()
        }
    }
}
