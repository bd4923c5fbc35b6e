/*
 * Parses the Fabric and Quilt loader lists from JSON text, handing any parse error back in the
 * result.
 */
#include "version/loader_meta.hpp"

namespace version {

json::Result<std::vector<FabricLoaderArtifact>> parse_fabric_loader_list(std::string_view text) {
  return json::parse_text<std::vector<FabricLoaderArtifact>>(text);
}

json::Result<std::vector<QuiltVersion>> parse_quilt_loader_list(std::string_view text) {
  return json::parse_text<std::vector<QuiltVersion>>(text);
}

}  // namespace version
