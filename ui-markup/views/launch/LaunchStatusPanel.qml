import QtQuick
import Pelmo
import "../../widgets"

// The launch's stage line over its progress bar; red-bordered, without the bar,
// once the launch has failed. A counted stage shrinks its font before it would
// cut a figure off, and a failure's message wraps with the panel growing under
// it, so both are read whole.
Rectangle {
    id: root
    objectName: "launchStatusPanel"

    property color foreground: Theme.foreground
    readonly property bool failed: LaunchProgressBridge.failed

    width: 340
    height: failed ? 50 + stage.height - 14 : 58
    Behavior on height {
        NumberAnimation {
            duration: Theme.duration_long
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_standard
        }
    }
    radius: Theme.radius_normal
    color: WidgetRules.with_alpha(Theme.overlay2, 0.16)
    border.color: Theme.red
    border.width: failed ? 2 : 0

    Item {
        anchors.fill: parent
        anchors.margins: root.border.width
        clip: true

        Column {
            x: 32 - root.border.width
            y: (root.height - height) / 2 - root.border.width
            width: 276
            spacing: 0

            Text {
                id: stage
                objectName: "launchStage"
                width: 276
                // One line keeps the panel's own 14; more lines take their room.
                height: root.failed && wrapped.lineCount > 1 ? wrapped.implicitHeight : 14
                font.pixelSize: root.failed ? Theme.font_size_emphasis
                    : Math.max(Theme.font_size_small, Math.min(Theme.font_size_emphasis,
                        Math.floor(Theme.font_size_emphasis * 270 / Math.max(stageMetrics.advanceWidth, 1))))
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: root.failed ? Text.Wrap : Text.NoWrap
                maximumLineCount: root.failed ? 8 : 1
                // What still does not fit loses words in the middle, so the
                // counts at the end stay in view.
                elide: root.failed ? Text.ElideNone : Text.ElideMiddle

                TextMetrics {
                    id: stageMetrics
                    font.pixelSize: Theme.font_size_emphasis
                    text: stage.text
                }
                // The failure's message laid out on its own, to size the label
                // without the label's height feeding back into it.
                Text {
                    id: wrapped
                    visible: false
                    width: 276
                    font.pixelSize: Theme.font_size_emphasis
                    wrapMode: Text.Wrap
                    maximumLineCount: 8
                    textFormat: Text.PlainText
                    text: root.failed ? stage.text : ""
                }
                textFormat: Text.PlainText
                color: root.failed ? Theme.red : root.foreground
                text: TextFormat.launch_stage(LaunchProgressBridge.stage,
                                              LaunchProgressBridge.stage_subject,
                                              LaunchProgressBridge.done_text,
                                              LaunchProgressBridge.total_text,
                                              LaunchProgressBridge.detail_text,
                                              LaunchProgressBridge.error_message,
                                              TextFormat.language)
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                visible: !root.failed
                width: 276
                height: 10
            }
            LoadingBar {
                objectName: "launchProgressBar"
                visible: !root.failed
                width: 276
                height: 2
                indeterminate: LaunchProgressBridge.indeterminate
                value: LaunchProgressBridge.done
                maximum: LaunchProgressBridge.total
            }
        }
    }
}
