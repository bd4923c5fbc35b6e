import QtQuick
import Pelmo

// The game view's overlay pages: instance settings, saves, mods, resource
// packs, screenshots, modpacks, a project's details and the account view.
// Each page and its host are made the first time the page opens (a page's
// markup is read only then) and kept from then on.
Item {
    id: pages

    // The view that holds the pages, given as they are made (or at once
    // after, when a page opening while they were read made them in a hurry).
    property Item view: null
    // Made while the view was being built: a page wanted then opens with the
    // view, without a transition.
    property bool with_view: false

    PageSlot {
        id: settingsPage
        at_once: pages.with_view
        wanted: pages.view !== null && pages.view.settings_open
        sourceComponent: OverlayHost {
            id: instanceSettingsHost
            objectName: "instanceSettingsHost"
            title: qsTranslate("GameView", "Instance settings")
            width: pages.view.width
            height: pages.view.height
            open: settingsPage.opened
            covered: pages.view.content_open || pages.view.details_open || pages.view.account_view_open
            panel_width: Math.max(0, pages.view.width - 200)
            onClose_requested: InstanceSettingsBridge.close()
            // The form exists only while the page is on screen: each opening
            // starts from the bridge the controller has just filled. Its file
            // is named only then too, so its markup can go once it has closed.
            Loader {
                objectName: "instanceSettingsSlot"
                anchors.fill: parent
                active: instanceSettingsHost.machine.present
                source: active ? "../../overlays/instance_settings/InstanceSettingsOverlay.qml" : ""
            }
        }
    }
    Repeater {
        model: ["saves", "mods", "resourcepacks"]
        delegate: PageSlot {
            id: contentSlot
            at_once: pages.with_view
            required property string modelData
            wanted: pages.view !== null && pages.view.content_kind === modelData
            sourceComponent: OverlayHost {
                objectName: contentSlot.modelData + "Host"
                title: contentSlot.modelData === "saves" ? qsTranslate("GameView", "Saves")
                    : contentSlot.modelData === "mods" ? qsTranslate("GameView", "Mods") : qsTranslate("GameView", "Resource Packs")
                width: pages.view.width
                height: pages.view.height
                open: contentSlot.opened
                covered: pages.view.details_open || pages.view.account_view_open
                panel_width: Math.max(0, pages.view.width - 150)
                onClose_requested: pages.view.close_content()
                Loader {
                    anchors.fill: parent
                    source: contentSlot.modelData === "saves" ? "../../overlays/content/SavesPage.qml"
                        : contentSlot.modelData === "mods" ? "../../overlays/content/ModsPage.qml"
                        : "../../overlays/content/ResourcePacksPage.qml"
                }
            }
        }
    }
    PageSlot {
        id: screenshotsPage
        at_once: pages.with_view
        wanted: pages.view !== null && pages.view.content_kind === "screenshots"
        sourceComponent: OverlayHost {
            objectName: "screenshotsHost"
            title: qsTranslate("GameView", "Screenshots")
            // The viewer covers the backdrop and has its own close.
            backdrop_closes: false
            width: pages.view.width
            height: pages.view.height
            open: screenshotsPage.opened
            covered: pages.view.details_open || pages.view.account_view_open
            slides: false
            panel_color: "transparent"
            onClose_requested: pages.view.close_content()
            keys_target: shotsPage.item
            Loader {
                id: shotsPage
                anchors.fill: parent
                source: "ScreenshotsPage.qml"
            }
        }
    }
    PageSlot {
        id: packsPage
        at_once: pages.with_view
        wanted: pages.view !== null && pages.view.content_kind === "packs"
        sourceComponent: OverlayHost {
            objectName: "packsHost"
            title: qsTranslate("GameView", "Modpacks")
            width: pages.view.width
            height: pages.view.height
            open: packsPage.opened
            covered: pages.view.details_open || pages.view.account_view_open
            panel_width: Math.max(0, pages.view.width - 150)
            onClose_requested: pages.view.close_content()
            Loader {
                anchors.fill: parent
                source: "../../overlays/content/ModpacksPage.qml"
            }
        }
    }
    PageSlot {
        id: detailsPage
        at_once: pages.with_view
        wanted: pages.view !== null && pages.view.details_open
        sourceComponent: OverlayHost {
            objectName: "detailsHost"
            // The project, once it has loaded; the page's heading until then.
            title: ContentOverlayBridge.detail_title
                || (ContentOverlayBridge.detail_kind === "mods" ? qsTranslate("GameView", "Mod info")
                    : ContentOverlayBridge.detail_kind === "resourcepacks" ? qsTranslate("GameView", "Resource pack info")
                    : qsTranslate("GameView", "Modpack info"))
            width: pages.view.width
            height: pages.view.height
            open: detailsPage.opened
            covered: pages.view.account_view_open
            panel_width: Math.max(0, pages.view.width - 150)
            onClose_requested: pages.view.close_details()
            Loader {
                anchors.fill: parent
                source: "ContentDetailsPage.qml"
            }
        }
    }
    PageSlot {
        id: accountViewPage
        at_once: pages.with_view
        wanted: pages.view !== null && pages.view.account_view_open
        sourceComponent: OverlayHost {
            objectName: "accountViewHost"
            title: qsTranslate("GameView", "Account details")
            width: pages.view.width
            height: pages.view.height
            open: accountViewPage.opened
            panel_width: Math.max(0, pages.view.width - 200)
            panel_color: AccountViewRules.mix(Theme.base, Theme.lavender, 0.9)
            onClose_requested: AccountViewBridge.close()
            Loader {
                anchors.fill: parent
                source: "../../overlays/account_view/AccountView.qml"
            }
        }
    }
}
