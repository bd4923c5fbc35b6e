import QtQuick
import Pelmo

// Applies a create-instance page's transition, so that the pages need not:
// opacity 1 only in "shown"; a zoom about the page's origin by the state and
// the direction. A leaving page animates out in 80 ms, any other change takes
// 250 ms; a page built now takes its values at once.
Item {
    id: frame

    required property PageSwitch switcher
    readonly property string page_state: switcher.state
    property real origin_x: width / 2
    property real origin_y: height / 2
    property real zoom: 1
    default property alias page: holder.data

    function target_zoom() {
        const inward = switcher.direction === "in"
        if (switcher.state === "enter")
            return inward ? 1.03 : 0.9
        if (switcher.state === "leave")
            return inward ? 0.9 : 1.03
        return 1
    }
    function target_opacity() {
        return switcher.state === "shown" ? 1 : 0
    }

    transform: Scale {
        origin.x: frame.origin_x
        origin.y: frame.origin_y
        xScale: frame.zoom
        yScale: frame.zoom
    }

    property bool built: false
    Component.onCompleted: {
        opacity = target_opacity()
        zoom = target_zoom()
        built = true
    }
    onPage_stateChanged: {
        if (!built)
            return
        const leaving = switcher.state === "leave"
        for (const a of [opacityAnim, zoomAnim]) {
            a.stop()
            a.duration = leaving ? Theme.duration_leave : Theme.duration_medium
            a.easing.bezierCurve = leaving ? Theme.ease_page_leave : Theme.ease_page_enter
        }
        opacityAnim.to = target_opacity()
        zoomAnim.to = target_zoom()
        opacityAnim.start()
        zoomAnim.start()
    }
    NumberAnimation { id: opacityAnim; target: frame; property: "opacity"; easing.type: Easing.Bezier }
    NumberAnimation { id: zoomAnim; target: frame; property: "zoom"; easing.type: Easing.Bezier }

    Item {
        id: holder
        anchors.fill: parent
    }
}
