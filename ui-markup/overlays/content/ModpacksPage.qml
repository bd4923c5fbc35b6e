import QtQuick
import Pelmo

// The online modpack browser: Modrinth and CurseForge only, no local list.
ContentBrowsePage {
    objectName: "modpacksPage"
    kind: "packs"
    title: qsTr("Modpacks")
    icon_name: "package"
    sources: ["modrinth", "curseforge"]
    local_cells: false
}
