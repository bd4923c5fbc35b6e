import QtQuick
import QtTest
import Pelmo

// One swatch per colour member of Theme, for each palette; saved as
// theme-<palette>.png for review.
Item {
    id: page
    width: 860
    height: 600

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: Theme.base

        Text {
            id: heading
            x: 12; y: 8
            color: Theme.text
            font.family: "DejaVu Sans"
            font.pixelSize: 16
            font.bold: true
            text: Theme.palette_label(Theme.palette_name) + (Theme.high_contrast ? " (high contrast)" : "")
                  + "   control_radius " + Theme.control_radius + "   panel_radius " + Theme.panel_radius
        }

        Grid {
            x: 12; y: 36
            columns: 4
            columnSpacing: 8
            rowSpacing: 6
            Repeater {
                model: Introspect.colour_members(Theme)
                Row {
                    spacing: 6
                    width: 204
                    Rectangle {
                        width: 26; height: 26
                        radius: Theme.control_radius
                        color: Theme[modelData]
                        border.color: Theme.layer_border
                        border.width: 1
                    }
                    Column {
                        Text {
                            text: modelData
                            color: Theme.text
                            font.family: "DejaVu Sans"
                            font.pixelSize: 11
                        }
                        Text {
                            text: Introspect.argb(Theme[modelData])
                            color: Theme.subtext0
                            font.family: "DejaVu Sans Mono"
                            font.pixelSize: 10
                        }
                    }
                }
            }
        }
    }

    TestCase {
        name: "Theme"
        when: windowShown

        function cleanup() {
            SettingsBridge.palette = "Mocha"
            SettingsBridge.high_contrast_mode = false
        }

        function test_screenshots_data() {
            return [{ tag: "latte", name: "Latte", base: "#FFEFF1F5" },
                    { tag: "frappe", name: "Frappe", base: "#FF303446" },
                    { tag: "macchiato", name: "Macchiato", base: "#FF24273A" },
                    { tag: "mocha", name: "Mocha", base: "#FF1E1E2E" }]
        }

        function test_screenshots(row) {
            SettingsBridge.palette_follow_system = false
            SettingsBridge.palette = row.name
            compare(Theme.palette_name, row.name)
            compare(Introspect.argb(Theme.base), row.base)
            waitForRendering(sheet)
            var image = grabImage(sheet)
            compare(Introspect.argb(image.pixel(4, 4)), row.base)
            var path = screenshotDir + "/theme-" + row.tag + ".png"
            image.save(path)
            verify(Introspect.exists(path))
        }

        function test_frappe_with_accent_shows_frappe() {
            SettingsBridge.palette_follow_system = false
            SettingsBridge.palette = "Frappé"
            compare(Theme.palette_name, "Frappe")
            compare(Introspect.argb(Theme.base), "#FF303446")
            compare(Theme.palette_label(Theme.palette_name), "Frappé")
        }

        function test_high_contrast_rows_data() {
            return [
                { tag: "latte", name: "Latte", foreground: "#FF000000", accent: "#FF7287FD",
                  accent_outline: "#FF7C7F93", dialog_border: "#FFDCE0E8" },
                { tag: "frappe", name: "Frappe", foreground: "#FFC6D0F5", accent: "#FF949CBB",
                  accent_outline: "#FF949CBB", dialog_border: "#FF383B41" },
                { tag: "mocha", name: "Mocha", foreground: "#FFFFFFFF", accent: "#FF9399B2",
                  accent_outline: "#FF9399B2", dialog_border: "#FF9399B2" },
            ]
        }

        function test_high_contrast_rows(row) {
            SettingsBridge.palette_follow_system = false
            SettingsBridge.palette = row.name
            SettingsBridge.high_contrast_mode = true
            verify(Theme.high_contrast)
            compare(Introspect.argb(Theme.foreground), row.foreground)
            compare(Introspect.argb(Theme.accent), row.accent)
            compare(Introspect.argb(Theme.accent_outline), row.accent_outline)
            compare(Introspect.argb(Theme.dialog_border), row.dialog_border)
        }

        function test_faded_has_exact_alpha() {
            compare(Introspect.argb(Theme.faded(Theme.text, 10)), "#E6CDD6F4")
            compare(Introspect.argb(Theme.faded(Theme.text, 20)), "#CCCDD6F4")
        }

        function test_accent_without_portal() {
            compare(SystemTheme.color_scheme, 0)
            compare(Introspect.argb(SystemTheme.accent), "#FFD47800")
            SettingsBridge.palette_follow_system = true
            SettingsBridge.palette = "Macchiato"
            compare(Theme.palette_name, "Macchiato")
        }
    }
}
