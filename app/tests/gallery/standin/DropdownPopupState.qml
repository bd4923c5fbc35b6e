pragma Singleton
import QtQuick

QtObject {
    property bool open: false
    property string owner_id: ""
    property var options: []
    property var accounts: []
    property string value: ""
    property real anchor_x: 0
    property real anchor_y: 0
    property real width: 240
    property bool account_mode: false
    property bool opens_upward: false
    property bool show_add_account: false
    property string result_value: ""
    property string result_owner: ""
    property int result_serial: 0
    function choose(v) {
        result_value = v
        result_owner = owner_id
        result_serial = Math.min(result_serial + 1, 2147483647)
        open = false
    }
}
