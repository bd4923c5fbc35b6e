import QtQuick
import Pelmo
import "widgets"

// The window's top bar as the main window shows it: bound to the globals,
// its window actions raised on the window it lies in. A file of its own, made
// by name: the loader thread reads the bar's markup while the main thread
// builds the rest of the window.
TitleBar {
    objectName: "topBar"
    bar_width: Window.width
    bar_height: MainWindow.title_bar_height
    current_view: NavigationState.current_view
    is_linux: MainWindow.is_linux
    is_macos: MainWindow.is_macos
    music_enabled: SettingsBridge.music_enabled
    shortcut_text: MainWindow.shortcut_label
    search_placeholder: MainWindow.search_hint
    onSettings_clicked: NavigationState.navigate("settings")
    onHome_clicked: NavigationState.navigate("game")
    onSearch_clicked: CommandPaletteBridge.open_requested()
    // The main window's own signals, which the program entry handles.
    onMinimize_clicked: Window.window.minimize()
    onMaximize_clicked: Window.window.toggle_maximize()
    onMusic_clicked: Window.window.toggle_music_panel()
    onClose_clicked: {
        if (DialogFlags.close_button_pressed())
            Window.window.close()
    }
}
