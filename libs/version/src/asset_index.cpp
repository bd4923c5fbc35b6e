#include "version/asset_index.hpp"

#include <algorithm>
#include <cctype>

namespace version {

json::Result<std::map<std::string, AssetIndexObjectInfo>> AssetIndexObjectInfo::deserialize(
    const json::Value& objects) {
  return json::parse_value<std::map<std::string, AssetIndexObjectInfo>>(objects);
}

json::Result<std::map<std::string, AssetIndexObjectInfo>> parse_asset_index(std::string_view text) {
  json::TextSource source(text);
  auto index = source.any();
  if (!index) return std::unexpected(index.error());
  if (auto r = source.finish(); !r) return std::unexpected(r.error());
  static const json::Value kNull;
  auto objects = index->is_object() ? index->find("objects") : index->end();
  return AssetIndexObjectInfo::deserialize(index->is_object() && objects != index->end() ? *objects
                                                                                         : kNull);
}

bool is_asset_hash(std::string_view hash) {
  return hash.size() == 40 && std::all_of(hash.begin(), hash.end(), [](char c) {
           return std::isxdigit(static_cast<unsigned char>(c)) != 0;
         });
}

std::string asset_object_path(std::string_view hash) {
  return std::string(hash.substr(0, 2)) + "/" + std::string(hash);
}

}  // namespace version
