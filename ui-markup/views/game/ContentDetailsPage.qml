import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The content details page: its header row (kind icon and title), then the
// loading ring while the project loads, else the details panel: icon, title,
// links and counts, the favourite box and install actions, the description
// and the gallery. Members the content browser has not published yet read as
// empty, so the panel shows only its fixed parts.
Item {
    id: page

    readonly property string kind: ContentOverlayBridge.detail_kind || ""
    readonly property bool loading: ContentOverlayBridge.detail_loading === true

    objectName: "contentDetailsPage"
    anchors.fill: parent

    // Raises a content browser callback, once the browser has published it.
    function raise(name, argument) {
        if (typeof ContentOverlayBridge[name] !== "function")
            return;
        if (argument === undefined)
            ContentOverlayBridge[name]();
        else
            ContentOverlayBridge[name](argument);
    }

    SmoothScroller {
        id: scroller
        consume_idle_wheel: true
        view_height: page.height
        content_height: Math.max(page.height, column.implicitHeight)
        track_length: Math.max(0, page.height - 16)
        popup_open: DropdownPopupState.open
        onThumb_pressed: InteractionCounter.bump()
    }
    MouseArea {
        objectName: "detailsWheelArea"
        anchors.fill: parent
        onClicked: InteractionCounter.bump()
        onWheel: wheel => wheel.accepted = scroller.wheel(
            wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40, ClockBridge.recent_input())
    }
    ColumnLayout {
        id: column
        objectName: "detailsColumn"
        y: -scroller.position
        width: page.width
        spacing: 0
        Rectangle {
            Layout.preferredWidth: page.width
            Layout.preferredHeight: 52
            color: Theme.mantle
            clip: true
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 32
                anchors.rightMargin: 32
                spacing: 8
                Icon {
                    name: page.kind === "packs" ? "package" : "extension-puzzle"
                    size: 20
                }
                Text {
                    objectName: "detailsTitle"
                    text: page.kind === "mods" ? qsTr("Mod info")
                        : page.kind === "resourcepacks" ? qsTr("Resource pack info") : qsTr("Modpack info")
                    font.pixelSize: 16
                    color: Theme.faded(Theme.text, 10)
                }
                Item { Layout.fillWidth: true }
                // The header's source buttons: a list that nothing fills.
                Repeater {
                    model: []
                    delegate: ContentSourceIcon {}
                }
            }
        }
        Loader {
            objectName: "detailsLoadingSlot"
            active: page.loading
            visible: active
            Layout.preferredWidth: page.width
            Layout.minimumHeight: active ? 112 : 0
            Layout.maximumHeight: active ? 112 : 0
            sourceComponent: Item {
                objectName: "detailsLoading"
                width: page.width
                height: 112
                ProgressRing {
                    objectName: "detailsRing"
                    x: (page.width - 32) / 2
                    y: 40
                    size: 32
                    thickness: 4
                    gap: 8
                }
            }
        }
        Loader {
            objectName: "detailsPanelSlot"
            active: !page.loading
            visible: active
            Layout.preferredWidth: page.width
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: detailsPanel
        }
    }
    Item {
        objectName: "detailsScrollBar"
        x: page.width - 14
        y: 8
        width: 6
        height: Math.max(0, page.height - 16)
        visible: scroller.max_position > 0.5
        ScrollThumb { scroller: scroller }
    }

    // The panel of one project: fixed parts and the parts its values allow.
    Component {
        id: detailsPanel
        Item {
            id: panel
            objectName: "detailsPanel"
            width: page.width

            readonly property string title: ContentOverlayBridge.detail_title || ""
            readonly property string source_url: ContentOverlayBridge.detail_source_url || ""
            readonly property string subtitle: ContentOverlayBridge.detail_subtitle || ""
            readonly property string body: ContentOverlayBridge.detail_body || ""
            readonly property string installed_label: ContentOverlayBridge.detail_installed_label || ""
            readonly property bool favourite: ContentOverlayBridge.detail_favorite === true
            readonly property bool tracks_install: ContentOverlayBridge.detail_tracks_install === true
            readonly property bool checking: tracks_install && ContentOverlayBridge.detail_checking_install === true
            readonly property bool installed: ContentOverlayBridge.detail_installed === true
            readonly property bool task_running: ContentOverlayBridge.detail_task_running === true
            readonly property real progress: ContentOverlayBridge.detail_progress || 0
            readonly property int gallery_rows: ContentOverlayBridge.detail_gallery ? ContentOverlayBridge.detail_gallery.count : 0
            readonly property color heart_colour: favourite ? Theme.red : "#FFFFFF"

            implicitHeight: layout.implicitHeight + 48

            ColumnLayout {
                id: layout
                x: 24
                y: 24
                width: Math.max(panel.width - 48, 0)
                spacing: 16

                RowLayout {
                    objectName: "detailsFirstGroup"
                    spacing: 16
                    Rectangle {
                        objectName: "detailsIconFrame"
                        Layout.preferredWidth: 88
                        Layout.preferredHeight: 88
                        radius: 12
                        color: Theme.surface0
                        clip: true
                        Loader {
                            anchors.fill: parent
                            active: ContentOverlayBridge.detail_icon !== undefined
                            sourceComponent: RoundedImage {
                                image: ContentOverlayBridge.detail_icon
                                radius: 12
                            }
                        }
                    }
                    ColumnLayout {
                        spacing: 6
                        Loader {
                            objectName: "detailsTitlePart"
                            active: panel.title !== ""
                            visible: active
                            Layout.preferredHeight: active ? 24 : 0
                            sourceComponent: Text {
                                height: 24
                                text: panel.title
                                textFormat: Text.PlainText
                                font.pixelSize: 24
                                font.weight: 600
                                color: Theme.faded(Theme.text, 10)
                            }
                        }
                        RowLayout {
                            spacing: 0
                            Loader {
                                objectName: "detailsSourcePart"
                                active: panel.source_url !== ""
                                visible: active
                                sourceComponent: IconTextWidget {
                                    icon: ContentOverlayBridge.detail_source_is_github === true ? "github" : "code-slash-outline"
                                    text: ContentOverlayBridge.detail_source_label || ""
                                    clickable: true
                                    onClicked: page.raise("open_url", panel.source_url)
                                }
                            }
                            IconTextWidget {
                                objectName: "detailsDownloads"
                                icon: "download"
                                text: ContentOverlayBridge.detail_downloads || ""
                                divider: panel.source_url !== ""
                            }
                            Loader {
                                objectName: "detailsFollowersPart"
                                active: ContentOverlayBridge.detail_has_followers === true
                                visible: active
                                sourceComponent: IconTextWidget {
                                    icon: "heart-outline"
                                    text: ContentOverlayBridge.detail_followers || ""
                                    divider: true
                                }
                            }
                        }
                        Loader {
                            objectName: "detailsSubtitlePart"
                            active: panel.subtitle !== ""
                            visible: active
                            sourceComponent: Text {
                                text: panel.subtitle
                                textFormat: Text.PlainText
                                font.pixelSize: 14
                                color: Theme.faded(Theme.text, 10)
                            }
                        }
                    }
                }

                RowLayout {
                    objectName: "detailsSecondGroup"
                    spacing: 8
                    Rectangle {
                        objectName: "detailsFavourite"
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        radius: 6
                        color: "#179299"
                        border.width: 0
                        border.color: Theme.red
                        Icon {
                            objectName: "detailsHeart"
                            anchors.centerIn: parent
                            name: panel.favourite ? "heart" : "heart-outline"
                            size: 20
                            color: panel.heart_colour
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.raise("toggle_favorite", ContentOverlayBridge.detail_project_id)
                        }
                    }
                    Loader {
                        objectName: "detailsCheckingPart"
                        active: panel.checking
                        visible: active
                        sourceComponent: ProgressRing { size: 24 }
                    }
                    Loader {
                        objectName: "detailsRemovePart"
                        active: panel.tracks_install && !panel.checking && panel.installed
                        visible: active
                        sourceComponent: PillButton {
                            text: qsTr("Remove")
                            accent: Theme.red
                            onClicked: page.raise("remove_project")
                        }
                    }
                    Loader {
                        objectName: "detailsDownloadPart"
                        active: !panel.checking && !panel.installed
                        visible: active
                        sourceComponent: PillButton {
                            text: qsTr("Download")
                            onClicked: page.raise("install_project")
                        }
                    }
                    Loader {
                        objectName: "detailsProgressPart"
                        active: panel.task_running && panel.progress > 0
                        visible: active
                        sourceComponent: LoadingBar { value: panel.progress; maximum: 1; width: 160 }
                    }
                    Loader {
                        objectName: "detailsInstalledPart"
                        active: panel.installed_label !== ""
                        visible: active
                        sourceComponent: Text {
                            text: qsTr("Installed: %1").arg(panel.installed_label)
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: Theme.faded(Theme.text, 10)
                        }
                    }
                }
                Loader {
                    objectName: "detailsBodyPart"
                    active: panel.body !== "" || ContentOverlayBridge.detail_from_modrinth === true
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: Item { implicitHeight: 0 }
                }
                Loader {
                    objectName: "detailsGalleryPart"
                    active: panel.gallery_rows > 0
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: Item { implicitHeight: 0 }
                }
            }
        }
    }
}
