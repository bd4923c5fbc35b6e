import QtQuick
import Pelmo

// Single icons for pixel checks.
Rectangle {
    width: 200
    height: 60
    color: "#000000"
    Icon { objectName: "about"; x: 10; y: 10; name: "about"; size: 40; color: "#ffffff" }
    Icon { objectName: "aboutOutline"; x: 60; y: 10; name: "about"; size: 40; color: "#ffffff"; outline_only: true }
    Icon { objectName: "unknown"; x: 110; y: 10; name: "Chevron-down"; size: 40; color: "#ffffff" }
    Icon { objectName: "githubOutline"; x: 150; y: 10; name: "github"; size: 40; color: "#ffffff"; outline_only: true }
}
