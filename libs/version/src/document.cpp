#include "version/document.hpp"

#include "records/json.hpp"
#include "shared/path_segment.hpp"

namespace version {

namespace {

// The object form of an asset index: the four members and the digest.
struct KeyedAssetIndex {
  AssetIndex index;
  static constexpr std::string_view kRecordName = AssetIndex::kRecordName;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    AssetIndex::fields(self.index, visit);
    visit("sha1", self.index.sha1);
  }
};

}  // namespace

json::Result<void> AssetIndex::read_json(json::Source& source, AssetIndex& out) {
  auto kind = source.peek();
  if (!kind) return std::unexpected(kind.error());
  if (*kind != json::Kind::Object) return json::stream_detail::read_record(source, out);
  KeyedAssetIndex keyed;
  if (auto r = json::stream_detail::read_record(source, keyed); !r) return r;
  out = std::move(keyed.index);
  return {};
}

JavaVersion default_java_version() {
  return JavaVersion{"jre-legacy", 8};
}

json::Result<LibraryDownloadInfo> LibraryDownloadInfo::deserialize(const Value& value) {
  return json::parse_value<LibraryDownloadInfo>(value);
}

json::Result<Version> Version::deserialize(std::string_view text) {
  return json::parse_text<Version>(text);
}

std::string Version::to_pretty_json() const {
  // Strings were checked as UTF-8 when read; a record built in code with
  // broken text still writes rather than throws.
  return records::json::to_json(*this).dump(2, ' ', false,
                                            nlohmann::ordered_json::error_handler_t::replace);
}

bool is_valid_version_id(std::string_view id) {
  return shared::is_path_segment(id);
}

std::filesystem::path version_json_path(const std::filesystem::path& versions_dir,
                                        std::string_view id) {
  return versions_dir / std::string(id) / (std::string(id) + ".json");
}

}  // namespace version
