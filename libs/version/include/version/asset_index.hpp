#pragma once
// A version's asset index: resource name to the object stored by its SHA-1.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "records/json_stream.hpp"

namespace version {

namespace json = records::json;

struct AssetIndexObjectInfo {
  std::string hash;
  std::uint64_t size = 0;
  static constexpr std::string_view kRecordName = "AssetIndexObjectInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("hash", self.hash);
    visit("size", self.size);
  }
  bool operator==(const AssetIndexObjectInfo&) const = default;

  // Reads the `objects` member of an asset index (null when it is missing).
  [[nodiscard]] static json::Result<std::map<std::string, AssetIndexObjectInfo>> deserialize(
      const json::Value& objects);
};

// The whole index text: parsed, then its `objects` read as above.
[[nodiscard]] json::Result<std::map<std::string, AssetIndexObjectInfo>> parse_asset_index(
    std::string_view text);

// An object hash is 40 hexadecimal digits; anything else could steer a path.
bool is_asset_hash(std::string_view hash);

// "<first two digits>/<hash>": the object's place under "objects" and on the
// asset-objects host. The hash must pass `is_asset_hash`.
std::string asset_object_path(std::string_view hash);

}  // namespace version
