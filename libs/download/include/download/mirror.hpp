#pragma once
// Mirrors of the game vendor's libraries and asset objects: classification of
// items by host, and the choice of the least busy mirror for each attempt.

#include <atomic>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "download/item.hpp"
#include "download/settings.hpp"

namespace download::mirror {

// Refines items of class Other by their address's host (assets, libraries or
// Modrinth file host); other classes are left alone. The first address that
// does not parse fails the whole list.
[[nodiscard]] std::expected<std::vector<DownloadItem>, Error> classify_items(
    std::vector<DownloadItem> items, const shared::Endpoints& endpoints);

// The official base that a mirror of this class replaces, or nothing.
std::optional<std::string> official_base(MirrorClass mirror_class,
                                         const shared::Endpoints& endpoints);

// Every occurrence of `official` in `url` replaced by `mirror_base`.
std::string rewrite_address(std::string_view url, std::string_view official,
                            std::string_view mirror_base);

// A mirror that failed this many attempts of a run (a stall among them) is
// asked after the official address for the rest of the run.
inline constexpr int kMirrorFailuresBeforeOfficialFirst = 3;

class MirrorSet {
 public:
  using ActiveCount = std::shared_ptr<std::atomic<std::uint64_t>>;
  struct Selection {
    std::string base;
    ActiveCount active;  // raised by one by `select`; the attempt lowers it when it ends
  };

  static MirrorSet from_settings(const DownloadSettings& settings);

  // The least busy mirror of the class that is not excluded (the earlier
  // configured one on a tie), or nothing for other classes or when none is
  // left. Mirrors that failed too often come only when `after_official`
  // (the item's official address failed already).
  std::optional<Selection> select(MirrorClass mirror_class,
                                  const std::vector<std::string>& excluded,
                                  bool after_official = false);

  // An attempt through `base` failed; past kMirrorFailuresBeforeOfficialFirst
  // the official address comes first (logged once).
  void record_failure(const std::string& base);

 private:
  struct Entry {
    std::string base;
    ActiveCount active;
    std::shared_ptr<std::atomic<int>> failures;
  };
  using Entries = std::vector<Entry>;  // in configured order, distinct
  static Entries entries_of(const std::vector<std::string>& bases);

  Entries libraries_;
  Entries assets_;
  std::shared_ptr<std::mutex> choosing_ = std::make_shared<std::mutex>();
};

}  // namespace download::mirror
