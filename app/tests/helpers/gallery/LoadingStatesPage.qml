import QtQuick
import Pelmo

// Busy rings and loading bars in their named states.
Rectangle {
    width: 560
    height: 300
    color: Theme.base

    Row {
        x: 16
        y: 16
        spacing: 16
        ProgressRing { objectName: "ringDefault" }
        ProgressRing { objectName: "ringGap8"; size: 15; gap: 8 }
        ProgressRing { objectName: "ringThick"; size: 40; gap: 8; thickness: 8 }
        ProgressRing { objectName: "ringGap12"; size: 32; gap: 12; thickness: 5 }
        ProgressRing { objectName: "ringNone"; size: 32; gap: 50; thickness: 50 }
    }
    Column {
        x: 16
        y: 80
        spacing: 18
        LoadingBar { objectName: "barIndeterminate"; width: 276; height: 2; indeterminate: true }
        LoadingBar { objectName: "barEmpty"; width: 276; height: 2 }
        LoadingBar { objectName: "barHalf"; width: 276; height: 2; value: 50; maximum: 100 }
        LoadingBar { objectName: "barOver"; width: 276; height: 2; value: 150; maximum: 100 }
        LoadingBar { objectName: "barNegative"; width: 276; height: 2; value: -5; maximum: 100 }
        LoadingBar { objectName: "barTall"; width: 276; height: 12; value: 30; maximum: 100 }
    }
}
