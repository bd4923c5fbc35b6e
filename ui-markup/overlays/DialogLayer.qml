import QtQuick
import Pelmo

// The window's dialogs, back to front: the create-instance flow, the
// instance delete confirmation, the four launch notices, the multiplayer and
// add-account dialogs, the storage move's notice, the notices about the
// player's data and the four confirmations.
// Each is made on its first opening and let go once it has closed.
Item {
    id: layer

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    LazyOverlay {
        open: DialogFlags.create_instance_open
        source: Qt.resolvedUrl("dialogs/create_instance/CreateInstanceHost.qml")
        properties: ({ objectName: "createInstanceFrame" })
    }
    LazyOverlay {
        open: DialogFlags.instance_confirm_open
        overlay: Component {
            DeleteInstanceDialog {
                objectName: "deleteInstanceFrame"
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.no_account_notice_open
        overlay: Component {
            NoticeDialog {
                objectName: "noAccountNotice"
                flag: "no_account_notice_open"
                message: qsTr("To launch the game, you must have added at least one account")
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.no_microsoft_account_notice_open
        overlay: Component {
            NoticeDialog {
                objectName: "noMicrosoftNotice"
                flag: "no_microsoft_account_notice_open"
                message: qsTr("To launch the game, you must have added at least one Microsoft account")
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.account_refresh_notice_open
        overlay: Component {
            NoticeDialog {
                objectName: "refreshNotice"
                flag: "account_refresh_notice_open"
                message: qsTr("Failed to refresh the account. Check your network connection and try again, or log in to the account again")
                detail: LaunchProgressBridge.error_message
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.no_java_notice_open
        overlay: Component {
            NoticeDialog {
                objectName: "javaNotice"
                flag: "no_java_notice_open"
                title: qsTr("Could not find a suitable Java runtime")
                message: qsTr("You can set one manually in the instance settings")
            }
        }
    }
    HostedDialogs {
        objectName: "hostedDialogs"
    }
    // Worlds, mods and resource packs: a deletion is asked for first.
    LazyOverlay {
        open: DialogFlags.delete_content_open
        overlay: Component {
            ConfirmDialog {
                objectName: "deleteContentFrame"
                cancel_first: true
                readonly property bool file: DeleteContentConfirmBridge.kind === "file"
                readonly property string shown_name: DeleteContentConfirmBridge.file_name.length > 0
                    ? DeleteContentConfirmBridge.file_name : DeleteContentConfirmBridge.file_path
                open: DialogFlags.delete_content_open
                title: file ? qsTr("Delete “%1”?").arg(shown_name) : qsTr("是否确认删除存档「%1」？").arg(shown_name)
                message: file ? qsTr("The file will be deleted permanently — this is your last chance to change your mind")
                              : qsTr("存档文件夹将永久删除，这是最后的反悔机会")
                error: DeleteContentConfirmBridge.error.length > 0
                    ? qsTr("Could not delete: %1").arg(DeleteContentConfirmBridge.error) : ""
                cancel_text: qsTr("稍等一下...")
                confirm_text: qsTr("确认删除")
                confirm_enabled: !DeleteContentConfirmBridge.busy
                onCancel: DeleteContentConfirmBridge.cancel()
                onConfirm: DeleteContentConfirmBridge.confirm()
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.delete_account_open
        overlay: Component {
            ConfirmDialog {
                objectName: "deleteAccountFrame"
                cancel_first: true
                open: DialogFlags.delete_account_open
                title: qsTr("Delete the account「%1」?").arg(DeleteAccountConfirmBridge.account_name)
                message: qsTr("The locally stored credentials will be removed. The account itself is not affected")
                cancel_text: qsTr("Wait a moment…")
                confirm_text: qsTr("Confirm delete")
                error: DeleteAccountConfirmBridge.error.length > 0
                    ? qsTr("Could not delete: %1").arg(DeleteAccountConfirmBridge.error) : ""
                confirm_enabled: !DeleteAccountConfirmBridge.busy
                onCancel: DeleteAccountConfirmBridge.cancel()
                onConfirm: DeleteAccountConfirmBridge.confirm()
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.launch_quit_prompt_open
        overlay: Component {
            ConfirmDialog {
                objectName: "quitFrame"
                open: DialogFlags.launch_quit_prompt_open
                title: qsTr("正在进行的任务将被中止，你确定要退出吗？")
                message: qsTr("最后的反悔机会")
                cancel_text: qsTr("稍等一下...")
                confirm_text: qsTr("让我出去！")
                onCancel: DialogFlags.launch_quit_prompt_open = false
                // The exit runs once: the window fades and then asks to close.
                onConfirm: {
                    if (!MainWindow.exiting)
                        MainWindow.exiting = true
                }
            }
        }
    }
    LazyOverlay {
        open: SettingsBridge.storage_busy || SettingsBridge.storage_notice.length > 0
        overlay: Component {
            StorageNotice {
                objectName: "storageNotice"
            }
        }
    }
    LazyOverlay {
        open: DataNotices.text.length > 0
        overlay: Component {
            DataNotice {
                objectName: "dataNotice"
            }
        }
    }
    LazyOverlay {
        open: DialogFlags.restart_required
        overlay: Component {
            ConfirmDialog {
                objectName: "restartFrame"
                open: DialogFlags.restart_required
                title: qsTr("Restart required")
                // The prompt names the folder the data moves to.
                message: SettingsBridge.storage_pending_folder.length > 0
                    ? qsTr("The launcher must restart before the new storage location %1 is used.").arg(SettingsBridge.storage_pending_folder)
                    : qsTr("The launcher must restart before the new storage location is used.")
                cancel_text: qsTr("Later")
                confirm_text: qsTr("Restart now")
                onCancel: DialogFlags.restart_required = false
                onConfirm: {
                    DialogFlags.restart_required = false
                    MainWindow.restart_requested()
                }
            }
        }
    }
}
