// The version list of a mod loader kind ("Fabric", "Quilt", "Forge",
// "Neoforge", exactly); null for "None" or anything else.
.pragma library

function versions(bridge, loader) {
    switch (String(loader)) {
    case "Fabric": return bridge.fabric_versions
    case "Quilt": return bridge.quilt_versions
    case "Forge": return bridge.forge_versions
    case "Neoforge": return bridge.neoforge_versions
    }
    return null
}

// Whether that list is still being fetched; false for "None".
function loading(bridge, loader) {
    switch (String(loader)) {
    case "Fabric": return bridge.fabric_loading
    case "Quilt": return bridge.quilt_loading
    case "Forge": return bridge.forge_loading
    case "Neoforge": return bridge.neoforge_loading
    }
    return false
}

// Why that list did not load; "" while it loaded, loads or for "None".
function error(bridge, loader) {
    switch (String(loader)) {
    case "Fabric": return bridge.fabric_error
    case "Quilt": return bridge.quilt_error
    case "Forge": return bridge.forge_error
    case "Neoforge": return bridge.neoforge_error
    }
    return ""
}
