import QtQuick
import Pelmo

// One percent slider over a value of the page, counting its drag ends; the
// slider can be taken away to end a drag without a release.
Rectangle {
    id: page
    property int value: 40
    property int changes: 0
    property bool shown: true
    width: 400
    height: 100
    color: Theme.base

    Loader {
        active: page.shown
        x: 50
        y: 50
        sourceComponent: PercentSlider {
            objectName: "slider"
            value: page.value
            onMoved: value => page.value = value
            onChanged: page.changes += 1
        }
    }
}
