// The create-instance choosers' pictures (drawn by scripts/draw-create-pictures).
.pragma library

const base = "qrc:/qt/qml/Pelmo/assets/create/"

function version_picture(type) {
    if (type === "release")
        return base + "release.svg"
    if (type === "snapshot")
        return base + "snapshot.svg"
    return base + "old.svg"
}

// "Fabric", "Quilt" and "Forge" exactly; anything else shows NeoForge's.
function loader_logo(loader) {
    if (loader === "Fabric")
        return base + "fabric.svg"
    if (loader === "Quilt")
        return base + "quilt.svg"
    if (loader === "Forge")
        return base + "forge.svg"
    return base + "neoforge.svg"
}
