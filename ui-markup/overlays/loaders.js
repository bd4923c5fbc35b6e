// The version list of a mod loader kind ("Fabric", "Quilt", "Forge",
// "Neoforge"); null for "None" or anything else.
.pragma library

function versions(bridge, loader) {
    switch (String(loader).toLowerCase()) {
    case "fabric": return bridge.fabric_versions
    case "quilt": return bridge.quilt_versions
    case "forge": return bridge.forge_versions
    case "neoforge": return bridge.neoforge_versions
    }
    return null
}
