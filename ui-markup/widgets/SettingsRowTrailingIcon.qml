import QtQuick
import Pelmo

// An icon at the row's end (folder, link, mirror and similar rows).
Icon {
    size: 16
}
