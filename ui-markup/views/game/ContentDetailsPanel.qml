import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// One online project: its picture, title, facts and summary, the favourite
// toggle and install actions, the description card and the gallery. It only
// shows ContentOverlayBridge and raises its callbacks.
Rectangle {
    id: panel

    // The page's visible height and scroll offset, for the description.
    property real view_height: 0
    property real scroll_offset: 0
    // The panel's y in the scrolled page.
    property real page_y: 0

    readonly property color text_colour: Theme.faded(Theme.foreground, 10)
    readonly property bool tracks: ContentOverlayBridge.detail_is_mod
    readonly property bool checking: tracks && ContentOverlayBridge.detail_checking
    readonly property bool installed: ContentOverlayBridge.detail_installed

    objectName: "contentDetailsPanel"
    color: "transparent"
    implicitHeight: column.implicitHeight + 16
    height: implicitHeight

    ColumnLayout {
        id: column
        objectName: "detailsMainColumn"
        x: 24
        y: 8
        width: Math.max(0, panel.width - 48)
        spacing: Theme.spacing_section

        RowLayout {
            objectName: "detailsHeader"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(88, text_column.implicitHeight)
            spacing: Theme.spacing_section

            Rectangle {
                objectName: "detailsIconFrame"
                Layout.preferredWidth: 88
                Layout.preferredHeight: 88
                Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                radius: Theme.radius_large
                color: Theme.surface0
                border.width: 0
                RoundedImage {
                    objectName: "detailsIcon"
                    anchors.fill: parent
                    image: ContentOverlayBridge.detail_icon
                    radius: Theme.radius_large
                    Accessible.role: Accessible.Graphic
                    // Not read out while the page that holds the panel is hidden.
                    Accessible.ignored: !visible
                }
            }

            Item {
                objectName: "detailsTextArea"
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    id: text_column
                    objectName: "detailsTextColumn"
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Theme.spacing_normal

                    Loader {
                        objectName: "detailsTitleSlot"
                        active: ContentOverlayBridge.detail_title !== ""
                        visible: active
                        Layout.fillWidth: true
                        Layout.preferredHeight: 24
                        // One line as wide as the text column, cut off at
                        // its end; the whole title then shows in the tooltip.
                        sourceComponent: TooltipText {
                            objectName: "projectTitleLine"
                            width: text_column.width
                            height: 24
                            text: ContentOverlayBridge.detail_title
                            label.objectName: "projectTitle"
                            label.height: 24
                            label.font.pixelSize: 24
                            label.font.weight: 600
                            label.color: panel.text_colour
                            label.verticalAlignment: Text.AlignVCenter
                            label.wrapMode: Text.NoWrap
                        }
                    }
                    Flow {
                        objectName: "detailsInfoRow"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 20
                        spacing: Theme.spacing_large
                        Loader {
                            active: ContentOverlayBridge.detail_source_url !== ""
                            visible: active
                            sourceComponent: SourceLinkRow {}
                        }
                        IconTextWidget {
                            objectName: "detailsDownloads"
                            icon: "download"
                            text: ContentOverlayBridge.detail_downloads
                            divider: ContentOverlayBridge.detail_source_url !== ""
                            clickable: false
                        }
                        Loader {
                            active: ContentOverlayBridge.detail_has_followers
                            visible: active
                            sourceComponent: FollowersRow {}
                        }
                    }
                    Loader {
                        objectName: "detailsSummarySlot"
                        active: ContentOverlayBridge.detail_summary !== ""
                        visible: active
                        Layout.fillWidth: true
                        Layout.preferredHeight: item ? item.implicitHeight : 0
                        sourceComponent: Text {
                            objectName: "detailsSummary"
                            // A summary with the game's formatting codes is
                            // drawn as what they name, as the list draws it;
                            // the rest of the text stays plain.
                            readonly property string raw: ContentOverlayBridge.detail_summary
                            readonly property bool styled: raw.indexOf("\u00a7") >= 0
                            width: text_column.width
                            text: styled ? TextFormat.game_text(raw, Theme.palette_name) : raw
                            textFormat: styled ? Text.StyledText : Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: Theme.font_size_emphasis
                            color: panel.text_colour
                            Accessible.role: Accessible.StaticText
                            Accessible.name: styled ? TextFormat.game_text_plain(raw) : raw
                        }
                    }
                }
            }
        }

        RowLayout {
            objectName: "detailsActions"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            Layout.maximumHeight: 36
            spacing: Theme.spacing_normal

            Rectangle {
                objectName: "detailsFavourite"
                // Read as a check box: checked while the project is a favourite.
                Accessible.role: Accessible.CheckBox
                Accessible.name: qsTr("Favorites")
                Accessible.checked: ContentOverlayBridge.detail_favorite
                Accessible.onPressAction: ContentOverlayBridge.toggle_favorite(ContentOverlayBridge.detail_project_id)
                readonly property bool reader_enabled: true
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: Theme.radius_compact
                color: "#179299"
                border.width: 0
                Icon {
                    objectName: "detailsHeart"
                    x: 8
                    y: 8
                    name: ContentOverlayBridge.detail_favorite ? "heart" : "heart-outline"
                    size: 20
                    color: ContentOverlayBridge.detail_favorite ? Theme.red : "#ffffff"
                }
                MouseArea {
                    objectName: "detailsFavouriteArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: ContentOverlayBridge.toggle_favorite(ContentOverlayBridge.detail_project_id)
                }
            }
            Loader {
                objectName: "detailsBusySlot"
                active: panel.checking
                visible: active
                Layout.preferredWidth: 120
                Layout.preferredHeight: 36
                sourceComponent: DownloadBusyIndicator {}
            }
            Loader {
                objectName: "detailsRemoveSlot"
                active: panel.tracks && !panel.checking && panel.installed
                visible: active
                // As wide as its label needs: a longer translation widens the button.
                Layout.preferredWidth: item ? item.implicitWidth : 120
                Layout.preferredHeight: 36
                sourceComponent: DetailsActionButton {
                    objectName: "removeButton"
                    text: qsTr("Remove")
                    icon: "trash"
                    background: Theme.surface0
                    border_width: 1
                    // White on the light scheme's pale surface cannot be read:
                    // there the label takes the scheme's text colour.
                    foreground: hovered ? Theme.red : Theme.palette_name === "Latte" ? Theme.text : "#ffffff"
                    onClicked: ContentOverlayBridge.remove_file()
                }
            }
            Loader {
                objectName: "detailsDownloadSlot"
                active: !panel.checking && !panel.installed
                visible: active
                // As wide as its label needs: a longer translation widens the button.
                Layout.preferredWidth: item ? item.implicitWidth : 120
                Layout.preferredHeight: 36
                sourceComponent: DetailsActionButton {
                    objectName: "downloadButton"
                    text: qsTr("Download", "download the project")
                    icon: "download"
                    background: "#179299"
                    border_width: 0
                    foreground: "#ffffff"
                    onClicked: ContentOverlayBridge.install_project()
                }
            }
            Loader {
                objectName: "detailsProgressSlot"
                active: ContentOverlayBridge.detail_busy && ContentOverlayBridge.download_total > 0
                visible: active
                Layout.preferredWidth: 160
                Layout.preferredHeight: 36
                sourceComponent: DownloadProgress {}
            }
            Loader {
                objectName: "detailsInstalledSlot"
                active: ContentOverlayBridge.detail_installed_version !== ""
                visible: active
                Layout.preferredWidth: item ? item.implicitWidth : 0
                Layout.preferredHeight: 36
                sourceComponent: InstalledVersionLabel {}
            }
            Item {
                Layout.fillWidth: true
            }
        }
        // The last install did not finish: why, and a way to try again.
        Loader {
            objectName: "detailsInstallFailure"
            active: ContentOverlayBridge.install_failed === true && !ContentOverlayBridge.detail_busy
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 26
            sourceComponent: FailureNotice {
                compact: true
                wrap: true
                reason: ContentOverlayBridge.install_error || ""
                onRetry: ContentOverlayBridge.install_project()
            }
        }

        // Remove left a file behind: why, and a way to try again.
        Loader {
            objectName: "detailsRemoveFailure"
            active: ContentOverlayBridge.remove_failed === true && !ContentOverlayBridge.detail_busy
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 26
            sourceComponent: FailureNotice {
                compact: true
                wrap: true
                reason: ContentOverlayBridge.remove_error || ""
                onRetry: ContentOverlayBridge.remove_file()
            }
        }

        // Where a downloaded modpack went, with a way to see it.
        RowLayout {
            objectName: "detailsInstallNotice"
            visible: !ContentOverlayBridge.install_failed && ContentOverlayBridge.saved_pack_path !== ""
            Layout.fillWidth: true
            spacing: Theme.spacing_normal
            Text {
                objectName: "installNoticeText"
                Layout.fillWidth: true
                text: qsTr("The modpack was saved to %1").arg(ContentOverlayBridge.saved_pack_path)
                textFormat: Text.PlainText
                wrapMode: Text.WrapAnywhere
                font.pixelSize: Theme.font_size_label
                color: panel.text_colour
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PillButton {
                objectName: "openPackFolder"
                Layout.fillWidth: false
                text: qsTr("Show in folder")
                onClicked: ContentOverlayBridge.reveal_saved_pack()
            }
        }
        Loader {
            id: body_slot
            objectName: "detailsBodySlot"
            active: ContentOverlayBridge.detail_body !== "" || ContentOverlayBridge.detail_is_modrinth
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: DetailsBody {
                width: body_slot.width
                view_height: panel.view_height
                scroll_offset: panel.scroll_offset
                card_y: panel.page_y + column.y + body_slot.y
            }
        }
        Loader {
            id: gallery_slot
            objectName: "detailsGallerySlot"
            active: ContentOverlayBridge.detail_gallery.count > 0
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: 252
            sourceComponent: DetailsGallery {
                width: gallery_slot.width
                height: 252
            }
        }
    }
}
