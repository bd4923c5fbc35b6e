import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"
import "../.."

// The create-instance form (page "settings"): the header card with the name,
// the loader badge, the version and the picture strip; the picture rows; the
// version rows; the error of a failed creation; Cancel and Create.
Item {
    id: form

    readonly property bool can_create: !CreateInstanceBridge.creating
        && CreateInstanceBridge.game_version.length > 0
        && (CreateInstanceBridge.loader === "None" || CreateInstanceBridge.loader_version.length > 0)
    readonly property bool background_empty: CreateInstanceBridge.icon.length === 0
    readonly property bool loader_version_locked: CreateInstanceBridge.game_version.length === 0
        || CreateInstanceBridge.loader === "None"
    readonly property real content_width: width - 16
    // The height the host gives the page; a form taller than that scrolls
    // its rows, and the error line and the buttons stay whole below them.
    property real available_height: natural_height
    readonly property real natural_height: rows.implicitHeight + footer.implicitHeight
    readonly property real preferred_height: Math.min(natural_height, Math.max(available_height, footer.implicitHeight))
    readonly property alias scroller: scroller

    function badge_colour(loader) {
        switch (String(loader).toLowerCase()) {
        case "quilt": return Theme.mauve
        case "fabric": return Theme.yellow
        case "forge": return Theme.blue
        case "neoforge": return Theme.peach
        }
        return Theme.green
    }
    function loader_description() {
        if (CreateInstanceBridge.game_version.length === 0)
            return qsTr("Select a Minecraft version first")
        if (CreateInstanceBridge.loader_version.length === 0)
            return qsTr("Click to select a mod loader version")
        return qsTr("Selected %1").arg(CreateInstanceBridge.loader + " " + CreateInstanceBridge.loader_version)
    }
    function choose_background() {
        CreateInstanceBridge.pick_image(qsTr("Images"))
    }
    function cancel() {
        DialogFlags.create_instance_open = false
    }
    function confirm() {
        CreateInstanceBridge.create()
    }

    implicitHeight: preferred_height

    // One option row's frame: background, hover look and the whole-row click.
    component RowShell: Item {
        id: shell
        property bool hover_look: true
        property bool locked: false
        property alias row: settingsRow
        default property alias trailing: settingsRow.trailing
        property real top_radius: 0
        property real bottom_radius: 0
        signal clicked()

        width: form.content_width
        implicitHeight: settingsRow.implicitHeight + 20
        opacity: locked ? 0.6 : 1

        Rectangle {
            anchors.fill: parent
            radius: Math.max(shell.top_radius, shell.bottom_radius)
            color: shell.hover_look && touch.pressed ? Theme.sheet_pressed
                 : shell.hover_look && touch.containsMouse ? Theme.sheet_hover : Theme.sheet
            ColorFade on color { duration: Theme.duration_flash }
            // Square off the corners that must not be round.
            Rectangle {
                visible: shell.top_radius === 0 && parent.radius > 0
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            Rectangle {
                visible: shell.bottom_radius === 0 && parent.radius > 0
                y: parent.height - height
                width: parent.width
                height: parent.radius
                color: parent.color
            }
        }
        MouseArea {
            id: touch
            anchors.fill: parent
            hoverEnabled: true
            // A row that answers a click is a button of its title for a reader.
            Accessible.role: Accessible.Button
            Accessible.name: settingsRow.title
            Accessible.ignored: !shell.hover_look
            Accessible.onPressAction: touch.activate()
            readonly property bool reader_enabled: !shell.locked
            function activate() {
                InteractionCounter.bump()
                shell.clicked()
            }
            onClicked: touch.activate()
        }
        SettingsRow {
            id: settingsRow
            x: 14
            y: 10
            width: shell.width - 30
            height: implicitHeight
            trailing_spacing: 8
        }
        // Takes every click while the row is locked.
        MouseArea {
            objectName: "rowLock"
            visible: shell.locked
            anchors.fill: parent
            hoverEnabled: true
        }
    }

    component DialogButton: Item {
        id: button
        property string text: ""
        property bool active: true
        signal clicked()

        Layout.fillWidth: true
        Layout.preferredWidth: (form.width - 28) / 2 > 0 ? (form.width - 28) / 2 : label.implicitWidth + 32
        Layout.minimumWidth: Layout.preferredWidth
        Layout.preferredHeight: 30
        opacity: active ? 1 : 0.5
        scale: buttonTouch.pressed ? 0.97 : buttonTouch.containsMouse ? 1.02 : 1
        Behavior on scale { NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard } }
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: if (active) button.clicked()
        readonly property bool reader_enabled: button.active

        Rectangle {
            anchors.fill: parent
            radius: Theme.control_radius
            border.width: 1
            border.color: Theme.control_border
            color: buttonTouch.pressed ? Theme.surface2
                 : buttonTouch.containsMouse ? Theme.faded(Theme.surface2, 15) : Theme.control_background
            ColorFade on color { duration: Theme.duration_short }
        }
        Text {
            id: label
            anchors.centerIn: parent
            text: button.text
            font.pixelSize: Theme.font_size_small
            font.weight: 400
            color: Theme.faded(Theme.text, 10)
        }
        MouseArea {
            id: buttonTouch
            anchors.fill: parent
            hoverEnabled: true
            enabled: button.active
            onClicked: {
                InteractionCounter.bump()
                button.clicked()
            }
        }
    }

    SmoothScroller {
        id: scroller
        view_height: rowsViewport.height
        content_height: rows.implicitHeight
        track_length: Math.max(rowsViewport.height - 16, 0)
        popup_open: DropdownPopupState.open
    }
    // A row that takes the focus out of sight (Tab) scrolls into view.
    FocusInView {
        viewport: rowsViewport
        position: scroller.position
        max_position: scroller.max_position
        onReveal: (position) => scroller.jump_to(position)
    }

    Item {
        id: rowsViewport
        objectName: "formRows"
        width: form.width
        height: Math.max(0, form.height - footer.implicitHeight)
        clip: scroller.max_position > 0

        MouseArea {
            objectName: "formTouch"
            anchors.fill: parent
            onClicked: InteractionCounter.bump()
            onWheel: (wheel) => {
                wheel.accepted = scroller.max_position > 0
                    && scroller.wheel(scroller.wheel_pixels(wheel.pixelDelta.y, wheel.angleDelta.y),
                                      ClockBridge.recent_input())
            }

            Column {
                id: rows
                x: 8
                y: -scroller.position
                width: form.content_width
                spacing: 0

                Item { width: 1; height: 4 }

                Rectangle {
                    id: header
                    objectName: "createHeader"
                    width: form.content_width
                    height: 60
                    radius: Theme.radius_normal
                    color: Qt.rgba(Theme.surface0.r, Theme.surface0.g, Theme.surface0.b, 0.4)
                    clip: true

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius_normal
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.rgba(Theme.surface1.r, Theme.surface1.g, Theme.surface1.b, 0.8)
                    }
                    Rectangle {
                        width: 16
                        height: 60
                        color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.8)
                    }
                    Loader {
                        objectName: "previewStrip"
                        active: CreateInstanceBridge.icon.length > 0 && CreateInstanceBridge.image_size.width > 0
                        x: 116
                        y: 1
                        width: header.width - 117
                        height: 58
                        sourceComponent: Item {
                            clip: true
                            // Covers the strip: scaled to fill it, centred, the rest cut off.
                            ImageItem {
                                id: picture
                                objectName: "previewImage"
                                readonly property size source_size: CreateInstanceBridge.image_size
                                readonly property real cover: Math.max(parent.width / source_size.width,
                                                                       parent.height / source_size.height)
                                width: source_size.width * cover
                                height: source_size.height * cover
                                x: (parent.width - width) / 2
                                y: (parent.height - height) / 2
                                image: CreateInstanceBridge.image
                                Accessible.role: Accessible.Graphic
                            }
                            Rectangle {
                                id: shade
                                anchors.fill: parent
                                readonly property color mix: Qt.rgba(0.4 * Theme.base.r + 0.6 * Theme.surface0.r,
                                                                     0.4 * Theme.base.g + 0.6 * Theme.surface0.g,
                                                                     0.4 * Theme.base.b + 0.6 * Theme.surface0.b, 1)
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: shade.mix }
                                    GradientStop { position: 1; color: "transparent" }
                                }
                            }
                        }
                    }
                    Loader {
                        objectName: "nameLine"
                        active: !CreateInstanceBridge.editing_name
                        x: 32
                        y: 9
                        width: header.width - 49
                        height: 16
                        sourceComponent: Item {
                            Text {
                                id: nameText
                                objectName: "nameText"
                                width: Math.min(implicitWidth, header.width - 79)
                                height: 16
                                // The name it will be made with: spaces around it go.
                                text: CreateInstanceBridge.name.trim() || CreateInstanceBridge.display_name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: Theme.font_size_title
                                font.weight: 400
                                color: Theme.faded(Theme.text, 10)
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            Icon {
                                x: nameText.width + 4
                                name: "create-outline"
                                size: 16
                                color: Theme.faded(Theme.text, 10)
                                scale: nameTouch.pressed ? 0.97 : nameTouch.containsMouse ? 1.02 : 1
                                Behavior on scale { NumberAnimation { duration: Theme.duration_fast } }
                            }
                            MouseArea {
                                id: nameTouch
                                anchors.fill: parent
                                hoverEnabled: true
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Rename")
                                Accessible.onPressAction: nameTouch.activate()
                                readonly property bool reader_enabled: true
                                function activate() {
                                    InteractionCounter.bump()
                                    CreateInstanceBridge.editing_name = true
                                }
                                onClicked: nameTouch.activate()
                            }
                        }
                    }
                    Loader {
                        objectName: "nameEditor"
                        active: CreateInstanceBridge.editing_name
                        x: 32
                        y: 9
                        width: header.width - 49
                        height: 16
                        sourceComponent: Item {
                            // The field that holds the keys is ringed.
                            FocusRing {
                                shown: input.activeFocus
                            }
                            TextInput {
                                id: input
                                objectName: "nameInput"
                                anchors.fill: parent
                                text: CreateInstanceBridge.name
                                onTextEdited: CreateInstanceBridge.name = text
                                verticalAlignment: TextInput.AlignVCenter
                                font.pixelSize: Theme.font_size_title
                                font.weight: 400
                                color: Theme.faded(Theme.text, 10)
                                selectedTextColor: Theme.text
                                selectionColor: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.3)
                                selectByMouse: true
                                Component.onCompleted: forceActiveFocus()
                                onActiveFocusChanged: if (!activeFocus && CreateInstanceBridge.editing_name) CreateInstanceBridge.editing_name = false
                                Connections {
                                    target: InteractionCounter
                                    function onClicksChanged() { input.focus = false }
                                }
                                activeFocusOnTab: true
                                Accessible.role: Accessible.EditableText
                                Accessible.name: qsTr("Name")
                                // A screen reader's value is the name, as if typed.
                                function reader_set_text(text) {
                                    CreateInstanceBridge.name = text
                                    if (input.text !== CreateInstanceBridge.name)
                                        input.text = Qt.binding(function () { return CreateInstanceBridge.name })
                                }
                            }
                            Text {
                                visible: CreateInstanceBridge.name.length === 0
                                anchors.fill: parent
                                text: CreateInstanceBridge.display_name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: Theme.font_size_title
                                font.weight: 400
                                color: Theme.faded(Theme.text, 20)
                            }
                        }
                    }
                    Row {
                        objectName: "badgeLine"
                        x: 32
                        y: 31
                        height: 13
                        spacing: Theme.spacing_normal
                        Rectangle {
                            objectName: "loaderBadge"
                            width: badgeText.implicitWidth + 12
                            height: 13
                            radius: 100
                            color: form.badge_colour(CreateInstanceBridge.loader)
                            Text {
                                id: badgeText
                                anchors.centerIn: parent
                                text: CreateInstanceBridge.loader === "None" ? "Vanilla" : CreateInstanceBridge.loader
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.font_size_small
                                font.weight: 500
                                color: Theme.on_accent
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                        }
                        Row {
                            visible: CreateInstanceBridge.game_version.length > 0
                            anchors.verticalCenter: parent.verticalCenter
                            // One text to a reader, as the eye reads it.
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Minecraft: " + CreateInstanceBridge.game_version
                            Text {
                                text: "Minecraft: "
                                font.pixelSize: Theme.font_size_small
                                font.weight: 300
                                color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.72)
                            }
                            Text {
                                objectName: "versionCaption"
                                text: CreateInstanceBridge.game_version
                                textFormat: Text.PlainText
                                font.pixelSize: Theme.font_size_small
                                font.weight: 500
                                color: Theme.faded(Theme.text, 10)
                            }
                        }
                    }
                }

                Item { width: 1; height: 12 }

                // Section 1: the instance's picture.
                Item {
                    width: form.content_width
                    height: section1.implicitHeight
                    Column {
                        id: section1
                        width: form.content_width
                        spacing: Theme.spacing_hairline
                        RowShell {
                            id: rowA
                            objectName: "rowImage"
                            top_radius: 8
                            hover_look: form.background_empty
                            row.icon: "image"
                            row.title: qsTr("Set background image")
                            onClicked: if (form.background_empty) form.choose_background()
                            Icon {
                                visible: form.background_empty
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron-forward"
                                size: 17
                                color: Theme.faded(Theme.text, 10)
                            }
                            PillButton {
                                objectName: "removeImageButton"
                                visible: !form.background_empty
                                width: implicitWidth
                                text: qsTr("Remove image")
                                label_color: Theme.red
                                onClicked: {
                                    CreateInstanceBridge.icon = ""
                                }
                            }
                        }
                        RowShell {
                            id: launcherBackgroundRow
                            objectName: "rowLauncherBackground"
                            bottom_radius: 8
                            hover_look: false
                            locked: form.background_empty
                            row.title: qsTr("Use instance background as launcher background")
                            ToggleSwitch {
                                objectName: "launcherBackgroundSwitch"
                                Accessible.name: launcherBackgroundRow.row.title
                                checked: CreateInstanceBridge.use_as_launcher_background
                                onToggled: CreateInstanceBridge.use_as_launcher_background = !CreateInstanceBridge.use_as_launcher_background
                            }
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius_normal
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.outline
                    }
                }

                Item { width: 1; height: 16 }

                // Section 2: the game version, the loader and its version.
                Column {
                    width: form.content_width
                    spacing: Theme.spacing_relaxed
                    Text {
                        leftPadding: 3
                        height: 16
                        text: qsTr("Version settings")
                        verticalAlignment: Text.AlignVCenter
                        font.pointSize: 10.125
                        font.weight: 400
                        color: Theme.faded(Theme.text, 10)
                    }
                    Item {
                        width: form.content_width
                        height: section2.implicitHeight
                        Column {
                            id: section2
                            width: form.content_width
                            spacing: Theme.spacing_hairline
                            RowShell {
                                objectName: "rowMinecraft"
                                top_radius: 8
                                row.icon: "minecraft"
                                row.title: "Minecraft"
                                row.description: CreateInstanceBridge.game_version.length > 0
                                    ? qsTr("Selected %1").arg(CreateInstanceBridge.game_version) : ""
                                onClicked: CreateInstanceBridge.page = "minecraft-choose"
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "chevron-forward"
                                    size: 17
                                    color: Theme.faded(Theme.text, 10)
                                }
                            }
                            RowShell {
                                objectName: "rowLoader"
                                hover_look: false
                                row.title: qsTr("Mod loader")
                                row.busy: CreateInstanceBridge.any_loading
                                row.busy_gap: 8
                                row.busy_thickness: 8
                                SegmentedControl {
                                    objectName: "loaderControl"
                                    group_name: qsTr("Mod loader")
                                    values: ["None", "Fabric", "Quilt", "Neoforge", "Forge"]
                                    labels: [qsTr("None"), "Fabric", "Quilt", "Neoforge", "Forge"]
                                    // Only a loader with versions for the chosen game version
                                    // can be picked; one whose list failed stays disabled.
                                    enabled_values: [true, CreateInstanceBridge.fabric_available,
                                        CreateInstanceBridge.quilt_available,
                                        CreateInstanceBridge.neoforge_available,
                                        CreateInstanceBridge.forge_available]
                                    value: CreateInstanceBridge.loader
                                    onChanged: (value) => {
                                        CreateInstanceBridge.loader = value
                                        CreateInstanceBridge.loader_version = ""
                                    }
                                }
                            }
                            RowShell {
                                objectName: "rowLoaderVersion"
                                bottom_radius: 8
                                locked: form.loader_version_locked
                                row.icon: "extension-puzzle"
                                row.title: qsTr("Loader version")
                                row.value: CreateInstanceBridge.game_version
                                row.description: form.loader_description()
                                onClicked: CreateInstanceBridge.page = "mod-loader-choose"
                                Icon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "chevron-forward"
                                    size: 17
                                    color: Theme.faded(Theme.text, 10)
                                }
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: Theme.radius_normal
                            color: "transparent"
                            border.width: 1
                            border.color: Theme.outline
                        }
                    }
                }
            }
        }
    }
    Item {
        objectName: "formScrollbar"
        visible: scroller.max_position > 0.5
        x: form.width - 7
        y: 8
        width: 6
        height: Math.max(rowsViewport.height - 16, 0)

        ScrollThumb {
            scroller: scroller
            counts_clicks: true
        }
    }

    Column {
        id: footer
        objectName: "formFooter"
        x: 8
        y: rowsViewport.height
        width: form.content_width
        spacing: 0

        Item { width: 1; height: 16 }

        Text {
            objectName: "createError"
            visible: CreateInstanceBridge.create_error.length > 0
            width: form.content_width
            bottomPadding: Theme.spacing_normal
            text: CreateInstanceBridge.create_error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_label
            color: Theme.red
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        RowLayout {
            width: form.content_width
            height: 30
            spacing: Theme.spacing_large
            DialogButton {
                objectName: "createCancelButton"
                text: qsTr("Cancel")
                onClicked: form.cancel()
            }
            DialogButton {
                objectName: "createConfirmButton"
                text: CreateInstanceBridge.creating ? qsTr("Creating...") : qsTr("Create instance")
                active: form.can_create
                onClicked: form.confirm()
            }
        }
    }
}
