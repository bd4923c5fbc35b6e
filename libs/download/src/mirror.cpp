/*
 * Decides which items may come from a mirror and which mirror serves the next attempt.
 * classify_items() gives items a class by the host of their address, select() picks the least busy
 * mirror of that class, and rewrite_address() swaps the official base for the mirror's. A
 * MirrorSet keeps two shared counters per mirror, active transfers and failures. Failures fed in
 * through record_failure() change what later calls of select() return.
 */
#include "download/mirror.hpp"

#include <algorithm>

#include "logging/log.hpp"
#include "shared/url.hpp"

namespace download::mirror {
namespace {

std::string host_of(const std::string& base) {
  auto parsed = shared::parse_url(base);
  return parsed ? parsed->host : std::string();
}

}  // namespace

// Only items still classed Other are looked at, so a class set beforehand stays and its address is
// not parsed here. One unparsable address among the others fails the whole list.
std::expected<std::vector<DownloadItem>, Error> classify_items(std::vector<DownloadItem> items,
                                                               const shared::Endpoints& endpoints) {
  // Reading an address loads the HTTP library; a run with nothing left to
  // fetch never needs it.
  if (items.empty()) return items;
  const std::pair<std::string, MirrorClass> hosts[] = {
      {host_of(endpoints.assets), MirrorClass::Assets},
      {host_of(endpoints.libraries), MirrorClass::Libraries},
      {host_of(endpoints.modrinth_cdn), MirrorClass::ModrinthCdn},
  };
  for (auto& item : items) {
    if (item.mirror_class != MirrorClass::Other) continue;
    auto parsed = shared::parse_url(item.url);
    if (!parsed) return std::unexpected(Error::invalid_url(item.url, parsed.error()));
    if (parsed->host.empty()) continue;
    for (const auto& [host, mirror_class] : hosts) {
      // An endpoint without a readable host has an empty name here and must match nothing. The
      // first equal host wins, so the order of the table decides when two endpoints share one.
      if (!host.empty() && parsed->host == host) {
        item.mirror_class = mirror_class;
        break;
      }
    }
  }
  return items;
}

std::optional<std::string> official_base(MirrorClass mirror_class,
                                         const shared::Endpoints& endpoints) {
  if (mirror_class == MirrorClass::Libraries) return endpoints.libraries;
  if (mirror_class == MirrorClass::Assets) return endpoints.assets;
  return std::nullopt;
}

std::string rewrite_address(std::string_view url, std::string_view official,
                            std::string_view mirror_base) {
  // An empty official base would be found at position 0 each time without shortening url, and the
  // loop would never end.
  if (official.empty()) return std::string(url);
  std::string out;
  for (;;) {
    auto at = url.find(official);
    if (at == std::string_view::npos) break;
    out.append(url.substr(0, at));
    out.append(mirror_base);
    // The search goes on behind the match and never in the inserted text, so a mirror base that
    // contains the official one is not rewritten again. With official "ab" and mirror "x", "abcab"
    // becomes "xcx".
    url.remove_prefix(at + official.size());
  }
  out.append(url);
  return out;
}

MirrorSet::Entries MirrorSet::entries_of(const std::vector<std::string>& bases) {
  Entries entries;
  for (const auto& base : bases) {
    // A base listed twice is kept once, at its first place; two entries would split its counts and
    // make it look less busy.
    bool seen =
        std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.base == base; });
    if (!seen) {
      entries.push_back({base, std::make_shared<std::atomic<std::uint64_t>>(0),
                         std::make_shared<std::atomic<int>>(0)});
    }
  }
  return entries;
}

MirrorSet MirrorSet::from_settings(const DownloadSettings& settings) {
  MirrorSet set;
  set.libraries_ = entries_of(settings.library_mirrors);
  set.assets_ = entries_of(settings.asset_mirrors);
  return set;
}

std::optional<MirrorSet::Selection> MirrorSet::select(MirrorClass mirror_class,
                                                      const std::vector<std::string>& excluded,
                                                      bool after_official) {
  const Entries* entries = nullptr;
  std::string_view kind;
  if (mirror_class == MirrorClass::Libraries) {
    entries = &libraries_;
    kind = "libraries";
  } else if (mirror_class == MirrorClass::Assets) {
    entries = &assets_;
    kind = "assets";
  } else {
    return std::nullopt;
  }

  // Reading the counts and raising the chosen one happen as one step, so
  // attempts that start together spread over equally busy mirrors.
  std::lock_guard lock(*choosing_);
  const Entry* chosen = nullptr;
  std::uint64_t chosen_count = 0;
  for (const auto& entry : *entries) {
    if (std::find(excluded.begin(), excluded.end(), entry.base) != excluded.end()) continue;
    // A mirror that reached the failure limit is passed over until the caller says the official
    // address has had its turn.
    if (!after_official && entry.failures->load() >= kMirrorFailuresBeforeOfficialFirst) continue;
    std::uint64_t count = entry.active->load();
    // The strict comparison keeps the earlier mirror on a tie: active counts 2, 0, 0 choose the
    // second, so the settings' order is the preference.
    if (chosen == nullptr || count < chosen_count) {
      chosen = &entry;
      chosen_count = count;
    }
  }
  if (chosen == nullptr) return std::nullopt;
  logging::debug("download::mirror", "Selected {} mirror {} ({} active connection(s), {} disabled)",
                 kind, chosen->base, chosen_count, excluded.size());
  chosen->active->fetch_add(1);
  // The selection shares the entry's counter, so lowering it through the selection is seen by
  // later choices.
  return Selection{chosen->base, chosen->active};
}

void MirrorSet::record_failure(const std::string& base) {
  for (const auto* entries : {&libraries_, &assets_}) {
    for (const auto& entry : *entries) {
      if (entry.base != base) continue;
      // fetch_add returns the old count, so with a limit of 3 the third failure computes 2 + 1.
      // Testing for equality lets just one caller per entry log the warning, even when failures
      // arrive together.
      if (entry.failures->fetch_add(1) + 1 == kMirrorFailuresBeforeOfficialFirst) {
        logging::warn("download::mirror",
                      "Mirror {} failed {} downloads: the official address is asked first for "
                      "the rest of this run",
                      base, kMirrorFailuresBeforeOfficialFirst);
      }
    }
  }
}

}  // namespace download::mirror
