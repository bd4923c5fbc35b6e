pragma Singleton
import QtQuick

// Test stand-in for the theme global while the real one is not part of the module.
QtObject {
    property string palette_name: "Mocha"
    readonly property bool dark: palette_name !== "Latte"
    readonly property var p: dark ? mocha : latte
    readonly property var mocha: ({ base: "#1e1e2e", mantle: "#181825", crust: "#11111b", text: "#cdd6f4",
        surface0: "#313244", surface1: "#45475a", surface2: "#585b70", overlay0: "#6c7086",
        overlay2: "#9399b2", blue: "#89b4fa", lavender: "#b4befe", mauve: "#cba6f7",
        green: "#a6e3a1", yellow: "#f9e2af", red: "#f38ba8" })
    readonly property var latte: ({ base: "#eff1f5", mantle: "#e6e9ef", crust: "#dce0e8", text: "#4c4f69",
        surface0: "#ccd0da", surface1: "#bcc0cc", surface2: "#acb0be", overlay0: "#9ca0b0",
        overlay2: "#7c7f93", blue: "#1e66f5", lavender: "#7287fd", mauve: "#8839ef",
        green: "#40a02b", yellow: "#df8e1d", red: "#d20f39" })

    property color base: p.base
    property color crust: p.crust
    property color overlay0: p.overlay0
    property color text: p.text
    property color foreground: p.text
    property color highlight: dark ? p.blue : p.lavender
    property color outline: p.blue
    property color accent: p.lavender
    property color layer0: dark ? p.surface0 : p.crust
    property color layer1: dark ? p.surface0 : p.mantle
    property color layer2: dark ? p.surface1 : p.crust
    property color accent_outline: Qt.rgba(Qt.color(p.lavender).r, Qt.color(p.lavender).g, Qt.color(p.lavender).b,
                                           dark ? 0.18 : 0.58)
    property real control_radius: dark ? 6 : 4
    property color control_background: layer1
    property color control_hover: layer2
    property color control_border: accent_outline
    property color account_microsoft: p.green
    property color account_yggdrasil: p.yellow
    property color account_offline: p.red
    property color selected_background: accent
    property color selected_text: dark ? "#000000" : "#cdd6f4"
    property color nav_icon_active: p.mauve
    property color nav_icon: p.text
    property color secondary_text: p.overlay2
    property color badge_fill: p.surface0
    property color button_background: p.surface1
    property color button_hover: p.surface2
    property color title_bar_background: p.surface0
    property color search_field_background: layer0
    property color switch_track: layer2
    property color switch_knob: p.overlay2
    property color switch_border: p.overlay0

    function faded(c, percent) { return Qt.rgba(c.r, c.g, c.b, Math.round(c.a * 255 * (1 - percent / 100)) / 255) }
}
