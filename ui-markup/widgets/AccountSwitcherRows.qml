import QtQuick
import Pelmo

// The stored accounts as the account switcher lists them, read from the game
// view's list through its roles; every opener of the switcher hands the shared
// popup the same rows, faces included.
Repeater {
    id: rows

    model: GameViewBridge.accounts
    delegate: Item {
        required property var icon
        required property string value
        required property string label
        required property string detail
    }

    function popup_rows() {
        const out = []
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            out.push({ avatar: row.icon, value: row.value, label: row.label, detail: row.detail })
        }
        return out
    }
}
