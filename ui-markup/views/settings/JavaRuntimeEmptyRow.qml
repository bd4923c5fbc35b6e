import QtQuick
import Pelmo

// A scan that found nothing: the launcher can still fetch a runtime itself.
JavaCard {
    objectName: "javaRuntimeEmptyRow"
    title: qsTr("No installed Java runtimes detected")
    // Names the row above by its real title, in the UI's language.
    description: qsTr("After enabling \"%1\", Pelmo Launcher will automatically download the required Java from Mojang servers")
        .arg(qsTranslate("OptionRows", "Auto-install Java runtime"))
}
