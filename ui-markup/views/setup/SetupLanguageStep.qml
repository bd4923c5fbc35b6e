import QtQuick
import Pelmo
import "../../widgets"

// The welcome page: a greeting and the UI language as a grid of twelve
// buttons, each with the language's own name. A click switches the whole UI
// at once and stores the choice.
SetupStepPage {
    id: step
    objectName: "languageStep"

    readonly property string title: qsTr("Welcome")
    readonly property var languages: ["en_us", "zh_cn", "zh_tw", "ja_jp", "ko_kr", "de_de",
                                      "fr_fr", "es_es", "pt_br", "ru_ru", "tr_tr", "pl_pl"]
    readonly property var names: ["English", "简体中文", "繁體中文", "日本語", "한국어", "Deutsch",
                                  "Français", "Español", "Português (Brasil)", "Русский",
                                  "Türkçe", "Polski"]
    // The column is the window's width less the card's margins and paddings.
    readonly property real column_width: step.window_width - 186 - 72
    // The widest name with 8 px on each side: no entry cuts its name.
    readonly property real widest_name: {
        let widest = 0
        for (const name of step.names)
            widest = Math.max(widest, metrics.advanceWidth(name))
        return Math.ceil(widest) + 16
    }
    readonly property var grid: SetupRules.language_grid(step.column_width, step.languages.length,
                                                         step.widest_name)
    readonly property int row_count: step.grid.rows
    readonly property real entry_width: step.grid.entry_width
    // Where the card's first view ends, from the grid's top (the step stands
    // 24 px down the card): a row it would cut moves, with those below it,
    // to start there, so that the page opens on whole rows.
    readonly property real fold: step.wizard === null ? Infinity
                                                      : step.wizard.viewport_height - 24 - languageGrid.y
    readonly property real fold_gap: SetupRules.language_fold_gap(step.fold, step.column_width,
                                                                  step.languages.length, step.widest_name)

    FontMetrics {
        id: metrics
        font.pixelSize: Theme.font_size_label
    }

    SetupStepTitle {
        text: step.title
    }
    BodyLabel {
        width: step.width
        text: qsTr("Welcome to the first-run setup wizard!")
    }
    BodyLabel {
        width: step.width
        text: qsTr("Pelmo Launcher is highly customizable, but the complex settings might be overwhelming.")
    }
    BodyLabel {
        width: step.width
        text: qsTr("This wizard will quickly walk you through some important settings so you can start playing right away.")
    }
    Item {
        id: languageGrid
        objectName: "languageGrid"
        // The languages are one choice for a reader.
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Language")
        // The arrows move among the languages.
        readonly property bool arrow_group: true
        width: step.column_width
        height: step.grid.height + step.fold_gap

        Repeater {
            model: step.languages
            delegate: Rectangle {
                id: entry
                required property string modelData
                required property int index
                readonly property string code: modelData
                readonly property string label: step.names[index]
                // An empty setting follows the system's language and highlights no entry:
                // the list has no way back to it.
                readonly property bool selected: SettingsBridge.language === entry.code
                objectName: "language_" + entry.code
                Accessible.role: Accessible.RadioButton
                Accessible.name: entry.label
                Accessible.checked: entry.selected
                Accessible.onPressAction: entry.choose()
                readonly property bool reader_enabled: true
                function choose() {
                    InteractionCounter.bump()
                    SettingsBridge.language = entry.code
                    SettingsBridge.settings_changed()
                }
                x: SetupRules.language_entry_x(entry.index, step.column_width, step.languages.length,
                                               step.widest_name)
                readonly property real grid_y: SetupRules.language_entry_y(entry.index, step.column_width,
                                                                            step.languages.length,
                                                                            step.widest_name)
                y: grid_y + (grid_y + 42 > step.fold ? step.fold_gap : 0)
                width: step.entry_width
                height: 42
                radius: Theme.radius_normal
                color: entry.selected || area.pressed ? Theme.surface1
                     : area.containsMouse ? Theme.surface0
                     : WidgetRules.with_alpha(Theme.surface0, 0)
                ColorFade on color { duration: entry.selected || area.pressed ? Theme.duration_normal : area.containsMouse ? 0 : Theme.duration_fast; curve: Theme.ease_standard }
                Text {
                    objectName: "languageName"
                    anchors.fill: parent
                    text: entry.label
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.font_size_label
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: entry.selected ? Theme.mauve : Theme.faded(Theme.foreground, 10)
                    Accessible.role: Accessible.StaticText
                    Accessible.name: entry.label
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: entry.choose()
                }
            }
        }
    }
}
