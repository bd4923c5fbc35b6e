import QtQuick
import Pelmo

// One confirmation: the common frame around the confirmation body.
ModalFrame {
    id: dialog

    property alias title: body.title
    dialog_name: body.title
    dialog_description: body.message
    // A question that removes data opens on Cancel.
    property bool cancel_first: false
    first_focus: cancel_first ? body.cancel_button : null
    property alias message: body.message
    property alias error: body.error
    property alias cancel_text: body.cancel_text
    property alias confirm_text: body.confirm_text
    property alias confirm_enabled: body.confirm_enabled

    signal cancel()
    signal confirm()

    kind: "confirm"
    body_height: body.preferred_height

    ConfirmDialogBody {
        id: body
        objectName: "confirmBody"
        content_width: dialog.box_width
        height: dialog.box_height
        active: dialog.shown
        onCancel: dialog.cancel()
        onConfirm: dialog.confirm()
    }
}
