#pragma once
// A small on-disk cache of GET responses (remote icons and the like). A body is
// served from disk while the server's max-age says it is fresh, revalidated with
// a conditional request afterwards, and served from disk again when the network
// or the server fails. Only http and https addresses of public hosts are fetched,
// every redirect hop included.
//
// The launcher opens one (`open`) for its run and hands it to those that fetch
// images; tests and tools build their own with other options.

#include <array>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/clock.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"

namespace http_cache {

inline constexpr std::uint64_t kPerItemLimit = 16'777'216;   // larger bodies are not stored
inline constexpr std::uint64_t kBodyLimit = 33'554'432;      // larger answers are not read
inline constexpr std::uint64_t kPruneTrigger = 134'217'728;  // pruning starts above this
inline constexpr std::uint64_t kPruneTarget = kPruneTrigger / 5 * 4;  // and stops at this
inline constexpr std::chrono::milliseconds kRequestTimeout = shared::kServiceTimes.icon_request;

// The header of a cache file: `[u32 little-endian N][N bytes compact JSON][body]`.
struct Entry {
  std::optional<std::uint64_t> max_age;  // seconds, from Cache-Control
  std::optional<std::string> etag;
  std::optional<std::string> last_modified;
  std::uint64_t stored_at = 0;  // seconds since the Unix epoch

  static constexpr std::string_view kRecordName = "Entry";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("max_age", self.max_age);
    visit("etag", self.etag);
    visit("last_modified", self.last_modified);
    visit("stored_at", self.stored_at);
  }
  bool operator==(const Entry&) const = default;
};

std::string encode_entry(const Entry& entry);
// Accepts the object in any key order (unknown keys skipped, repeated members
// refused) or an array of the four values; anything else is no entry.
std::optional<Entry> decode_entry(std::string_view json);

// The first valid max-age directive of a Cache-Control value.
std::optional<std::uint64_t> max_age_of(std::optional<std::string_view> cache_control);

// The cache file's name: lower-case hex SHA-512 of the URL exactly as given.
std::string file_name_for(std::string_view url);

struct IpAddress {
  bool v6 = false;
  std::array<std::uint8_t, 16> bytes{};  // IPv4 uses the first four

  static std::optional<IpAddress> parse(std::string_view text);
  std::string to_string() const;
  bool operator==(const IpAddress&) const = default;
};

// False for loopback, private, link-local, shared, multicast, unspecified and
// broadcast addresses. IPv4-mapped IPv6 addresses are judged as their IPv4 form.
bool is_public_address(const IpAddress& address);

using Resolver =
    std::function<std::expected<std::vector<IpAddress>, std::string>(const std::string&)>;
[[nodiscard]] std::expected<std::vector<IpAddress>, std::string> resolve_system(
    const std::string& host);

using AddressCheck = std::function<bool(const IpAddress&)>;

// Whether `url` may be fetched: an http or https address whose host passes
// `allowed`, as a literal address or with every address its name resolves to. A
// name that does not resolve passes: a proxy may still reach it. Reasons for a
// refusal are logged at debug level. Every redirect hop needs its own check.
bool url_allowed(const std::string& url, const AddressCheck& allowed = is_public_address,
                 const Resolver& resolve = resolve_system);

struct Limits {
  std::uint64_t per_item = kPerItemLimit;
  std::uint64_t prune_trigger = kPruneTrigger;
  std::uint64_t prune_target = kPruneTarget;
  // An answer that announces or brings more is a failed fetch: a broken or
  // hostile host must not fill the memory with one icon.
  std::uint64_t body = kBodyLimit;
};

struct Options {
  AddressCheck address_allowed = is_public_address;
  Resolver resolve = resolve_system;
  std::function<std::uint64_t()> now = shared::clock::unix_seconds;
  std::chrono::milliseconds request_timeout = kRequestTimeout;
  Limits limits;
};

class Cache {
 public:
  // Without a directory nothing is read or stored; bodies are still fetched.
  // Without a client nothing is fetched; stored copies are still served.
  Cache(std::optional<std::filesystem::path> directory, shared::HttpClientHandle http,
        Options options = {});

  // The body, or nothing when refused or when neither a response nor a stored
  // copy is usable. Never fails otherwise; reasons are logged. `wait` ends
  // the fetch early (its stop, or its deadline when that comes before the
  // request's own time-out), as a failed one.
  std::optional<std::string> get(std::string_view url, bool force_refresh,
                                 const shared::Wait& wait = {});

  std::optional<std::filesystem::path> directory() const;

 private:
  struct Fetched;

  Fetched fetch(const std::string& url, const std::optional<Entry>& conditional,
                const shared::Wait& wait);
  bool host_allowed(const std::string& url);
  void store(const std::optional<std::filesystem::path>& path, std::string_view url,
             const Entry& entry, std::string_view body);
  void prune(const std::filesystem::path& directory);

  shared::HttpClientHandle http_;
  Options options_;
  mutable std::mutex directory_mutex_;
  std::optional<std::filesystem::path> directory_;
  std::mutex estimate_mutex_;
  std::optional<std::uint64_t> estimate_;
};

// The launcher's cache in `cache_dir`/http, created when missing; when it
// cannot be created (logged) the cache stores nothing.
std::shared_ptr<Cache> open(const std::filesystem::path& cache_dir, shared::HttpClientHandle http);

}  // namespace http_cache
