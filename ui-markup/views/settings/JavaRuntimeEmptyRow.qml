import QtQuick
import Pelmo

// A scan that found nothing: the launcher can still fetch a runtime itself.
JavaCard {
    objectName: "javaRuntimeEmptyRow"
    title: qsTr("No installed Java runtimes detected")
    description: qsTr("After enabling \"Auto-install Java runtime\", Pelmo Launcher will automatically download the required Java from Mojang servers")
}
