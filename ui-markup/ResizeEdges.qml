import QtQuick

// Resizing the frameless window from its edges: the four sides, then the four
// corners, over the whole window. Declared one by one: a repeater over a list
// of records costs more to make than the eight areas themselves.
Item {
    id: area

    component ResizeEdge: MouseArea {
        required property int edges
        objectName: "resizeEdge"
        acceptedButtons: Qt.LeftButton
        onPressed: Window.window.startSystemResize(edges)
    }

    ResizeEdge {
        edges: Qt.LeftEdge
        x: 0; y: 6; width: 6; height: area.height - 12
        cursorShape: Qt.SizeHorCursor
    }
    ResizeEdge {
        edges: Qt.RightEdge
        x: area.width - 6; y: 6; width: 6; height: area.height - 12
        cursorShape: Qt.SizeHorCursor
    }
    ResizeEdge {
        edges: Qt.TopEdge
        x: 6; y: 0; width: area.width - 12; height: 6
        cursorShape: Qt.SizeVerCursor
    }
    ResizeEdge {
        edges: Qt.BottomEdge
        x: 6; y: area.height - 6; width: area.width - 12; height: 6
        cursorShape: Qt.SizeVerCursor
    }
    ResizeEdge {
        edges: Qt.LeftEdge | Qt.TopEdge
        x: 0; y: 0; width: 6; height: 6
        cursorShape: Qt.SizeFDiagCursor
    }
    ResizeEdge {
        edges: Qt.RightEdge | Qt.BottomEdge
        x: area.width - 6; y: area.height - 6; width: 6; height: 6
        cursorShape: Qt.SizeFDiagCursor
    }
    ResizeEdge {
        edges: Qt.RightEdge | Qt.TopEdge
        x: area.width - 6; y: 0; width: 6; height: 6
        cursorShape: Qt.SizeBDiagCursor
    }
    ResizeEdge {
        edges: Qt.LeftEdge | Qt.BottomEdge
        x: 0; y: area.height - 6; width: 6; height: 6
        cursorShape: Qt.SizeBDiagCursor
    }
}
