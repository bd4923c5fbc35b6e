import QtQuick
import Pelmo
import "../../widgets"

// The settings view: a fixed column of the eight pages on the left, and the
// pages one below the other in a column that glides when scrolled, with its
// own scrollbar. The view fades in sliding up 40 px and fades out in place.
Rectangle {
    id: view

    // The phase follows the navigation's state, which the call alone does not track.
    readonly property string phase: {
        NavigationState.transition
        NavigationState.current_view
        NavigationState.previous_view
        return NavigationState.view_phase("settings")
    }
    property real enter_offset: view.phase === "enter" ? 40 : 0
    // How transparent the background is: 40 % while shown, fully during moves.
    property real background_fade: view.phase === "shown" ? 40 : 100
    readonly property real content_width: pageArea.width
    readonly property real content_height: Math.max(view.height, pageColumn.implicitHeight)
    // Where the keys go when nothing holds them: the page in view's name.
    readonly property Item default_focus: navEntries.count > view.current_section
        ? navEntries.itemAt(view.current_section) : null
    readonly property real max_scroll: scroller.max_position
    readonly property real scroll_position: scroller.position
    readonly property int current_section: scroller.current_section
    readonly property bool at_end: scroller.at_end
    property bool data_storage_expanded: false
    property bool advanced_launch_expanded: false
    property bool java_runtimes_expanded: false
    readonly property alias scroller: scroller
    readonly property alias rows: rowsModel
    // One of the advanced launch options differs from its default: the
    // group's title then offers the reset.
    readonly property bool advanced_launch_modified: {
        rowsModel.revision
        const state = rowsModel.row_state("advanced")
        return state !== undefined && state.marker === true
    }
    // Bodies the view draws itself, by page (the Java page's runtimes).
    readonly property var page_bodies: [null, null, javaRuntimesBody, null, null, null, null, null]

    readonly property var page_names: [
        qsTr("General"), qsTr("Launch"), qsTr("Java"), qsTr("Appearance"),
        qsTr("Audio"), qsTr("Download"), qsTr("Accessibility"), qsTr("About")
    ]
    readonly property var page_icons: [
        "house", "gamepad", "java", "palette", "musical-notes", "globe", "accessibility", "about"
    ]

    // What a page shows below its sections, by page.
    readonly property var page_extras: ({ 7: aboutFooter })

    // A view that enters is fully transparent in its first frame: its content
    // is made right after that frame. The first frame that shows it has the
    // sections that can be on screen; the others are made right after that
    // one (or as soon as anything needs the whole column).
    property bool content_made: false
    property bool filled: false
    readonly property int eager_sections: SettingsRules.sections_on_screen(rowsModel, view.height)
    function fill() {
        view.content_made = true
        view.filled = true
    }

    function scroll_to_section(section) {
        view.fill()
        scroller.scroll_to_section(section)
    }
    // Puts the advanced launch options back to their defaults, saved once.
    function reset_advanced_launch() {
        const state = rowsModel.row_state("advanced")
        if (state !== undefined)
            rowsModel.act(state.row_index)
    }
    // Row clicks that leave the rows' own callbacks to the view.
    function row_activated(key) {
        if (key === "open_setup_wizard")
            NavigationState.navigate("setup")
    }
    // While the palette fades, a page scrolled out of sight is hidden (and so
    // keeps its colours until the fade ends); one holding the keyboard focus
    // stays, since hiding would take the focus away. After the fade the hidden
    // pages come back one per frame, in page order, rather than all of them
    // recolouring in the fade's last frame.
    function page_drawn(page) {
        if (!Theme.fading && view.pages_back >= 8)
            return true
        const top = scroller.position
        if (page.y + page.height > top && page.y < top + pageArea.height)
            return true
        for (let item = view.Window.activeFocusItem; item; item = item.parent) {
            if (item === page)
                return true
        }
        return !Theme.fading && page.page_index < view.pages_back
    }
    // Pages back in view after a palette fade (all 8 outside one).
    property int pages_back: 8
    Connections {
        target: Theme
        function onFadingChanged() {
            if (Theme.fading)
                view.pages_back = 0
        }
    }
    Connections {
        target: !Theme.fading && view.pages_back < 8 ? view.Window.window : null
        function onAfterFrameEnd() { pageBackTimer.start() }
    }
    Timer {
        id: pageBackTimer
        interval: 0
        onTriggered: view.pages_back += 1
    }
    // A window that draws no frames (hidden) gets its pages back all at once;
    // one that draws gets all 8 back well before this.
    Timer {
        interval: 300
        running: !Theme.fading && view.pages_back < 8
        onTriggered: view.pages_back = 8
    }
    function expanded_for(page) {
        return page === 0 ? view.data_storage_expanded
             : page === 1 ? view.advanced_launch_expanded
             : page === 2 ? view.java_runtimes_expanded : false
    }
    function toggle_expander(page) {
        if (page === 0) view.data_storage_expanded = !view.data_storage_expanded
        else if (page === 1) view.advanced_launch_expanded = !view.advanced_launch_expanded
        else if (page === 2) view.java_runtimes_expanded = !view.java_runtimes_expanded
    }

    // A field that takes the focus out of sight (Tab) scrolls into view.
    FocusInView {
        viewport: pageArea
        position: scroller.position
        max_position: scroller.max_position
        onReveal: (position) => scroller.jump_to(position)
    }

    color: Theme.faded(Theme.base, view.background_fade)
    Behavior on background_fade { NumberAnimation { duration: Theme.duration_medium; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_page_enter } }
    Behavior on enter_offset { NumberAnimation { duration: Theme.duration_medium; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_page_enter } }

    Component.onCompleted: {
        // Shown at once (no transition): nothing to wait for.
        if (view.phase === "shown")
            view.content_made = true
        // Each opening of the view looks for the installed Java runtimes again.
        SettingsBridge.probe_java()
    }

    // After the first frame, on the event loop's next round (not inside the
    // frame, nor in the round that drew it).
    Connections {
        target: view.filled ? null : view.Window.window
        function onAfterFrameEnd() { fillTimer.start() }
    }
    Timer {
        id: fillTimer
        interval: 0
        onTriggered: {
            if (view.content_made)
                view.fill()
            else
                view.content_made = true
        }
    }
    // A view that is never drawn (a hidden window) still gets its whole column.
    Timer {
        interval: 100
        running: !view.filled
        onTriggered: view.fill()
    }

    Component {
        id: javaRuntimesBody
        JavaPage {}
    }

    OptionRowsModel {
        id: rowsModel
        form: SettingsBridge
        context: BackgroundBridge
        list: "settings"
        onEdited: event => {
            if (event === "palette_changed") SettingsPalette.changed()
        }
    }
    // Parts of the view inside section cards, by the sections' body names.
    readonly property var section_bodies: ({ "scheme_strip": schemeStrip })
    Component {
        id: schemeStrip
        ColorSchemeStrip {}
    }
    Component {
        id: aboutFooter
        AboutFooter {}
    }
    // Page Up and Page Down scroll by a page less a line, Home and End
    // (where no control uses them) to the ends.
    Keys.onPressed: (event) => {
        if (event.modifiers !== Qt.NoModifier)
            return
        const page = Math.max(view.height - 40, 40)
        const to = event.key === Qt.Key_PageDown ? scroller.position + page
                 : event.key === Qt.Key_PageUp ? scroller.position - page
                 : event.key === Qt.Key_Home ? 0
                 : event.key === Qt.Key_End ? scroller.max_position : null
        if (to === null)
            return
        event.accepted = true
        scroller.jump_to(Math.max(0, Math.min(scroller.max_position, to)))
    }

    SettingsScroller {
        id: scroller
        view_height: view.height
        content_height: view.content_height
        track_length: Math.max(view.height - 16, 0)
        popup_open: DropdownPopupState.open
        onThumb_pressed: InteractionCounter.bump()
    }

    MouseArea {
        objectName: "rootTouch"
        anchors.fill: parent
        onClicked: InteractionCounter.bump()
    }

    Item {
        id: wrapper
        objectName: "contentWrapper"
        y: view.enter_offset
        width: view.width
        height: view.height
        opacity: view.phase === "shown" ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.duration_medium; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_page_enter } }

        Item {
            objectName: "navColumn"
            width: 224
            height: view.height
            Column {
                x: 32
                y: 28
                spacing: Theme.spacing_small
                // Up and Down move among the pages' names.
                readonly property bool arrow_group: true
                Repeater {
                    id: navEntries
                    model: view.content_made ? 8 : 0
                    delegate: SettingsNavEntry {
                        required property int index
                        objectName: "navEntry" + index
                        text: view.page_names[index]
                        icon: view.page_icons[index]
                        selected: view.current_section === index
                        onClicked: view.scroll_to_section(index)
                    }
                }
            }
        }

        Item {
            id: pageArea
            objectName: "pageArea"
            // One region to a reader: the rows it scrolls are its children.
            Accessible.role: Accessible.Pane
            x: 224
            width: Math.max(view.width - 224, 0)
            height: view.height
            clip: true

            Item {
                objectName: "innerClip"
                anchors.fill: parent
                clip: true
                MouseArea {
                    objectName: "scrollSurface"
                    anchors.fill: parent
                    onClicked: InteractionCounter.bump()
                    onWheel: wheel => {
                        wheel.accepted = true
                        view.fill()
                        if (DropdownPopupState.open || scroller.max_position <= 0)
                            return
                        const delta = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40
                        scroller.wheel(delta, ClockBridge.recent_input())
                    }

                    Item {
                        objectName: "content"
                        y: -scroller.position
                        width: view.content_width
                        height: view.content_height

                        Column {
                            id: pageColumn
                            objectName: "pageColumn"
                            width: view.content_width
                            topPadding: Theme.spacing_page
                            bottomPadding: Theme.spacing_page
                            spacing: Theme.spacing_page
                            Repeater {
                                model: view.content_made ? 8 : 0
                                delegate: SettingsPage {
                                    id: settingsPage
                                    required property int index
                                    objectName: "page" + index
                                    x: 16
                                    width: view.content_width - 16 - 24
                                    page_index: index
                                    filled: view.filled
                                    eager_sections: view.eager_sections
                                    drawn: view.page_drawn(settingsPage)
                                    sight_top: Theme.fading ? scroller.position - settingsPage.y : 0
                                    sight_bottom: Theme.fading ? scroller.position + pageArea.height - settingsPage.y : 0
                                    title: view.page_names[index]
                                    rows: rowsModel
                                    bodies: view.section_bodies
                                    expanded: view.expanded_for(index)
                                    extra: view.page_extras[index] || null
                                    body: view.page_bodies[index]
                                    onExpander_toggled: view.toggle_expander(index)
                                    onRow_activated: key => view.row_activated(key)
                                    // The page tops feed the jumps and the page in view.
                                    onYChanged: scroller.set_page_top(index, y)
                                    Component.onCompleted: scroller.set_page_top(index, y)
                                }
                            }
                        }
                    }
                }
            }
            Item {
                objectName: "scrollTrack"
                x: pageArea.width - 14
                y: 8
                width: 6
                height: Math.max(view.height - 16, 0)
                // Its length needs the whole column.
                visible: scroller.max_position > 0.5 && view.filled
                ScrollThumb {
                    scroller: scroller
                    tint: "secondary_text"
                }
            }
        }
    }
}
