pragma Singleton
import QtQuick

QtObject {
    property int owner_token: 0
    property real width: 0
    property real x: 0
    property real y: 0
    property int request_count: 0
    property bool hovered: false
    property bool visible: false
    property string text: ""
    function place(px, py, pwidth) { x = px; y = py; width = pwidth }
}
