import QtQuick
import Pelmo
import "dialogs/account_add"

// The add-account dialog in its frame.
ModalFrame {
    id: accountFrame

    objectName: "accountFrame"
    kind: "add-account"
    open: DialogFlags.account_add_open
    body_height: account.preferred_height
    dialog_name: account.title_text

    AddAccountDialog {
        id: account
        objectName: "addAccountDialog"
        content_width: accountFrame.box_width
        content_height: accountFrame.box_height
        content_x: (accountFrame.box_width - content_width) / 2
    }
}
