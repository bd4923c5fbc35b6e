/*
 * Serves GET bodies from a directory of cache files and fetches them over HTTP once the stored
 * copy is no longer fresh. Cache::get reads the file named after the URL, returns its body while
 * it is fresh, and otherwise calls fetch, which judges the address of a hop before requesting it.
 * The outcome then picks between the new body, the stored one and nothing. What store writes is
 * added to a running estimate, and once that passes the trigger, prune measures the directory and
 * deletes the oldest files. Two mutexes guard the directory path and the estimate; network and
 * file work runs with neither held.
 */
#include "http_cache/cache.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <tuple>

#include "logging/log.hpp"
#include "records/json.hpp"
#include "records/json_stream.hpp"
#include "shared/atomic_file.hpp"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "shared/http_client.hpp"
#include "shared/text.hpp"
#include "shared/url.hpp"

namespace http_cache {

using shared::HttpClientHandle;
using shared::HttpError;
using shared::HttpHead;
using shared::HttpRequest;
using shared::StreamHandler;
namespace fs = std::filesystem;

namespace {

// Tests look log lines up by this target and by their wording, so a change to either has to be
// made on both sides.
constexpr std::string_view kTarget = "http_cache";

// ---------------------------------------------------------------- entry header

struct StoredEntry {
  Entry entry;
  std::string body;
};

// Any damage reads as a miss, so get simply fetches again and store replaces the file. The bytes
// 04 00 00 00 announce a four-byte header; everything after that header is the body, which may be
// empty.
std::optional<StoredEntry> read_cache_file(const fs::path& path) {
  auto read = shared::read_whole_file(path);
  if (!read || read->size() < 4) return std::nullopt;
  const std::string& bytes = *read;
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = (length << 8) | static_cast<std::uint8_t>(bytes[i]);
  // The size is known to be at least 4 here, so the subtraction cannot wrap. A file of six bytes
  // that announces 255 leaves 2 < 255 and is dropped.
  if (bytes.size() - 4 < length) return std::nullopt;
  auto entry = decode_entry(std::string_view(bytes).substr(4, length));
  if (!entry) return std::nullopt;
  return StoredEntry{std::move(*entry), bytes.substr(4 + length)};
}

// A header with other bytes counts as absent. ETag and Last-Modified are written into the JSON
// header and later sent back in requests, so they are filtered before they are stored.
std::optional<std::string> visible_header(const HttpHead& head, std::string_view name) {
  auto value = head.header(name);
  if (!value || !shared::text::is_visible_ascii(*value)) return std::nullopt;
  return value;
}

}  // namespace

// Dumped without indentation. The replace handler matters because the library's default throws on
// invalid UTF-8, which would escape through store and get.
std::string encode_entry(const Entry& entry) {
  // Header values are visible ASCII; an entry built otherwise still encodes.
  return records::json::to_json(entry).dump(-1, ' ', false,
                                            nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<Entry> decode_entry(std::string_view text) {
  auto entry = records::json::parse_text<Entry>(text);
  if (!entry) return std::nullopt;
  return std::move(*entry);
}

// Goes through the comma-separated pieces and skips a max-age it cannot read instead of giving up:
// "max-age=abc, max-age=30" gives 30, while "max-age=10, max-age=20" gives 10. One byte outside
// visible ASCII rejects the whole value.
std::optional<std::uint64_t> max_age_of(std::optional<std::string_view> cache_control) {
  if (!cache_control || !shared::text::is_visible_ascii(*cache_control)) return std::nullopt;
  std::string_view rest = *cache_control;
  for (;;) {
    auto comma = rest.find(',');
    std::string_view piece = rest.substr(0, comma);
    // The name is trimmed and compared as a whole without regard to case, so " MAX-AGE " matches
    // and "s-maxage" does not.
    if (auto eq = piece.find('=');
        eq != std::string_view::npos &&
        shared::text::iequals(shared::text::trim(piece.substr(0, eq), shared::text::kSpaceTab),
                              "max-age")) {
      std::string_view value = shared::text::trim(piece.substr(eq + 1), shared::text::kSpaceTab);
      // std::from_chars takes no leading plus, so one is removed first: "+5" reads as 5, and "+"
      // alone becomes empty and is skipped.
      if (value.starts_with('+')) value.remove_prefix(1);
      std::uint64_t seconds = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
      bool digits_only = !value.empty() && std::all_of(value.begin(), value.end(),
                                                       [](char c) { return c >= '0' && c <= '9'; });
      // A number past 64 bits sets ec, so 18446744073709551616 (2^64) is passed over rather than
      // clamped or wrapped.
      if (digits_only && ec == std::errc() && end == value.data() + value.size()) return seconds;
    }
    if (comma == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(comma + 1);
  }
}

// The digest gives 128 hex digits whatever the URL's length or characters, so the result is usable
// as a single file name. URLs that differ in one character, a query for instance, get separate
// files.
std::string file_name_for(std::string_view url) {
  return shared::digest::hex(shared::digest::Algorithm::Sha512, url);
}

// ---------------------------------------------------------------- addresses

std::optional<IpAddress> IpAddress::parse(std::string_view text) {
  // inet_pton needs a terminated string, which a string_view does not promise. It takes full
  // dotted IPv4 only, so "127.1" is no address here and is left to the resolver as a name.
  std::string copy(text);
  IpAddress address;
  if (inet_pton(AF_INET, copy.c_str(), address.bytes.data()) == 1) return address;
  address.v6 = true;
  if (inet_pton(AF_INET6, copy.c_str(), address.bytes.data()) == 1) return address;
  return std::nullopt;
}

std::string IpAddress::to_string() const {
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(v6 ? AF_INET6 : AF_INET, bytes.data(), text, sizeof text);
  return text;
}

namespace {

// Expects four bytes in network order, first octet at b[0]. The masks cover ranges that end inside
// an octet: 172.31 gives 31 & 0xf0 = 16 and is refused, 172.32 gives 32 and passes; 100.127 gives
// 64 and is refused, 100.128 gives 128 and passes.
bool is_public_v4(const std::uint8_t* b) {
  if (b[0] == 10 || b[0] == 127) return false;
  if (b[0] == 172 && (b[1] & 0xf0) == 16) return false;
  if (b[0] == 192 && b[1] == 168) return false;
  if (b[0] == 100 && (b[1] & 0xc0) == 64) return false;
  if (b[0] == 169 && b[1] == 254) return false;
  if ((b[0] & 0xf0) == 224) return false;
  bool all_zero = b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0;
  bool all_ones = b[0] == 255 && b[1] == 255 && b[2] == 255 && b[3] == 255;
  return !all_zero && !all_ones;
}

}  // namespace

bool is_public_address(const IpAddress& address) {
  const auto& b = address.bytes;
  if (!address.v6) return is_public_v4(b.data());
  // ::ffff:a.b.c.d reaches the IPv4 host a.b.c.d, so it follows the IPv4 rules.
  bool mapped = std::all_of(b.begin(), b.begin() + 10, [](auto x) { return x == 0; }) &&
                b[10] == 0xff && b[11] == 0xff;
  if (mapped) return is_public_v4(b.data() + 12);
  bool high_zero = std::all_of(b.begin(), b.begin() + 15, [](auto x) { return x == 0; });
  if (high_zero && (b[15] == 0 || b[15] == 1)) return false;  // :: and ::1
  if ((b[0] & 0xfe) == 0xfc) return false;                    // fc00::/7
  // The mask keeps the top two bits of the second byte: febf gives 0x80 and is refused, fec0 gives
  // 0xc0 and passes.
  if (b[0] == 0xfe && (b[1] & 0xc0) == 0x80) return false;    // fe80::/10
  if (b[0] == 0xff) return false;                             // ff00::/8
  return true;
}

std::expected<std::vector<IpAddress>, std::string> resolve_system(const std::string& host) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Naming one socket type keeps getaddrinfo from listing the same address once for every type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0) {
    return std::unexpected(std::string(gai_strerror(rc)));
  }
  // The addresses are copied out of the list before it is freed. They are already in network byte
  // order, as is_public_address expects, and the unused bytes of an IPv4 address stay zero, so
  // comparing two of them works.
  std::vector<IpAddress> addresses;
  for (addrinfo* ai = found; ai != nullptr; ai = ai->ai_next) {
    IpAddress address;
    if (ai->ai_family == AF_INET) {
      std::memcpy(address.bytes.data(), &reinterpret_cast<sockaddr_in*>(ai->ai_addr)->sin_addr, 4);
    } else if (ai->ai_family == AF_INET6) {
      address.v6 = true;
      std::memcpy(address.bytes.data(), &reinterpret_cast<sockaddr_in6*>(ai->ai_addr)->sin6_addr,
                  16);
    } else {
      continue;
    }
    addresses.push_back(address);
  }
  freeaddrinfo(found);
  return addresses;
}

// ---------------------------------------------------------------- the cache

struct Cache::Fetched {
  // Refused makes get return nothing even when a copy is stored; Failed lets the stored copy stand
  // in. Answered covers the remaining responses, 304 included, and is the one outcome that fills
  // the other fields.
  enum class Outcome { Refused, Failed, Answered } outcome;
  long status = 0;
  HttpHead head;
  std::string body;
};

Cache::Cache(std::optional<fs::path> directory, HttpClientHandle http, Options options)
    : http_(std::move(http)), options_(std::move(options)), directory_(std::move(directory)) {}

std::optional<fs::path> Cache::directory() const {
  std::lock_guard lock(directory_mutex_);
  return directory_;
}

bool url_allowed(const std::string& url, const AddressCheck& allowed, const Resolver& resolve) {
  auto parsed = shared::parse_url(url);
  if (!parsed) {
    logging::debug(kTarget, "Refusing {}: not a URL", url);
    return false;
  }
  if (parsed->scheme != "http" && parsed->scheme != "https") {
    logging::debug(kTarget, "Refusing {}: only http and https are fetched", url);
    return false;
  }
  // A literal address is judged without a lookup and without a log line of its own.
  if (auto literal = IpAddress::parse(parsed->host)) return allowed(*literal);
  auto resolved = resolve(parsed->host);
  if (!resolved) {
    // Proxied setups may still reach it.
    logging::debug(kTarget, "Failed to resolve {}: {}", parsed->host, resolved.error());
    return true;
  }
  // One refused address refuses the name, since the connection may go to whichever of them the
  // client picks.
  for (const auto& address : *resolved) {
    if (!allowed(address)) {
      logging::debug(kTarget, "Refusing {}: {} resolves to {}", url, parsed->host,
                     address.to_string());
      return false;
    }
  }
  return true;
}

bool Cache::host_allowed(const std::string& url) {
  return url_allowed(url, options_.address_allowed, options_.resolve);
}

// Follows redirects itself so that every hop passes the address check.
Cache::Fetched Cache::fetch(const std::string& url, const std::optional<Entry>& conditional,
                            const shared::Wait& wait) {
  using Outcome = Fetched::Outcome;
  if (!http_) {  // built without a client: only stored copies can answer
    logging::debug(kTarget, "Failed to fetch {}: no HTTP client", url);
    return Fetched{Outcome::Failed};
  }
  // One deadline covers the whole redirect chain: with 200 ms allowed and 150 ms spent on the
  // first hop, the second gets 50 ms. The caller's deadline can shorten this but not extend it.
  auto deadline = std::chrono::steady_clock::now() + options_.request_timeout;
  if (wait.deadline) deadline = std::min(deadline, *wait.deadline);
  std::string current = url;
  for (int hop = 0;; ++hop) {
    if (!host_allowed(current)) return Fetched{Outcome::Refused};
    auto request = HttpRequest::get(current);
    request.follow_redirects = false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // When the time is already used up, the request still gets 1 ms instead of a zero or negative
    // time-out.
    request.timeout = std::max(left, std::chrono::milliseconds(1));
    // Sent on every hop, because the stored validators came from the answer at the end of the
    // chain while the entry is filed under the first URL.
    if (conditional && conditional->etag) request.header("If-None-Match", *conditional->etag);
    if (conditional && conditional->last_modified) {
      request.header("If-Modified-Since", *conditional->last_modified);
    }

    // Created anew for each hop, so the text of a redirect answer does not end up in front of the
    // final body.
    Fetched fetched{Outcome::Answered};
    bool head_seen = false;
    bool too_large = false;
    const std::uint64_t limit = options_.limits.body;
    StreamHandler handler;
    handler.on_head = [&](const HttpHead& h) {
      head_seen = true;
      // Stops before the error page is read. Whether stream then reports a head or an error, the
      // checks below turn it into Failed.
      if (h.status >= 400 && h.status <= 599) return false;
      // A 304 announces the length of the stored body, not of its own.
      auto length = h.content_length();
      too_large = h.status != 304 && length && *length > limit;
      return !too_large;
    };
    handler.on_chunk = [&](std::string_view chunk) {
      // The body never grows past the limit, so the subtraction cannot wrap. With a limit of 1000
      // and chunks of 400, the third finds 200 left and ends the transfer.
      too_large = chunk.size() > limit - fetched.body.size();
      if (!too_large) fetched.body.append(chunk);
      return !too_large;
    };
    auto head = http_->stream(request, handler, wait.stop);
    // Checked before the result of stream, because a transfer stopped by the handlers could
    // otherwise be reported as a broken body.
    if (too_large) {
      logging::warn(kTarget, "Failed to fetch {}: the answer is larger than {} bytes", url, limit);
      return Fetched{Outcome::Failed};
    }
    // The answer had begun, so part of the body may have arrived; it is dropped and not stored as
    // if it were complete.
    if (!head && head_seen) {
      logging::debug(kTarget, "Failed to read the body of {}", url);
      return Fetched{Outcome::Failed};
    }
    if (!head) {
      logging::debug(kTarget, "Failed to fetch {}: {}", url, head.error().message());
      return Fetched{Outcome::Failed};
    }
    if (head->status >= 400 && head->status <= 599) {
      logging::debug(kTarget, "Failed to fetch {}: {}", url,
                     HttpError::from_status(head->status, current).message());
      return Fetched{Outcome::Failed};
    }
    if (shared::is_redirect(head->status) && !head->redirect_url.empty()) {
      // Hop 0 is the original URL, so kMaxRedirects redirects are followed and the next one fails.
      if (hop == shared::kMaxRedirects) {
        logging::debug(kTarget, "Failed to fetch {}: {}", url,
                       HttpError{HttpError::Kind::TooManyRedirects}.message());
        return Fetched{Outcome::Failed};
      }
      current = head->redirect_url;
      continue;
    }
    fetched.status = head->status;
    fetched.head = std::move(*head);
    return fetched;
  }
}

std::optional<std::string> Cache::get(std::string_view url_view, bool force_refresh,
                                      const shared::Wait& wait) {
  if (url_view.empty() || url_view.starts_with("data:")) return std::nullopt;
  std::string url(url_view);

  std::optional<fs::path> path;
  // Without a directory the path stays empty, which skips the read here and makes store return at
  // once.
  if (auto dir = directory()) path = *dir / file_name_for(url);
  std::optional<StoredEntry> stored;
  if (path) stored = read_cache_file(*path);

  std::uint64_t now = options_.now();
  // A copy stored at 1,000,000 with max-age 60 is served up to 1,000,059 and revalidated from
  // 1,000,060. The test against stored_at comes first because the subtraction is unsigned: after
  // the clock was set back it would wrap. Such a copy, or one without max-age, goes to the
  // network.
  if (!force_refresh && stored && stored->entry.max_age && now >= stored->entry.stored_at &&
      now - stored->entry.stored_at < *stored->entry.max_age) {
    return stored->body;
  }

  std::optional<Entry> conditional;
  // A forced refresh sends no validators, so the server has no reason to answer 304 in place of
  // the full body.
  if (!force_refresh && stored) conditional = stored->entry;
  auto fetched = fetch(url, conditional, wait);
  // Ignores age and max-age: after a failed fetch any readable copy is better than none.
  auto stale = [&]() -> std::optional<std::string> {
    if (stored) return stored->body;
    return std::nullopt;
  };
  switch (fetched.outcome) {
    case Fetched::Outcome::Refused:
      return std::nullopt;
    case Fetched::Outcome::Failed:
      return stale();
    case Fetched::Outcome::Answered:
      break;
  }

  if (fetched.status == 304) {
    if (!stored) {
      logging::warn(kTarget, "{} answered 304 with nothing cached", url);
      return std::nullopt;
    }
    // The headers of the 304 are not read; max-age and validators stay as stored, and the new
    // stored_at starts another period of freshness. Writing the file again also makes it recent
    // for prune.
    Entry renewed = stored->entry;
    renewed.stored_at = options_.now();
    store(path, url, renewed, stored->body);
    return stored->body;
  }

  // The clock is read again after the fetch, so the age counts from the arrival of the answer and
  // not from the start of the request.
  Entry entry{max_age_of(visible_header(fetched.head, "Cache-Control")),
              visible_header(fetched.head, "ETag"), visible_header(fetched.head, "Last-Modified"),
              options_.now()};
  store(path, url, entry, fetched.body);
  // Moved after store has read it. A member is not moved implicitly on return, and the body can be
  // up to 32 MiB.
  return std::move(fetched.body);
}

void Cache::store(const std::optional<fs::path>& path, std::string_view url, const Entry& entry,
                  std::string_view body) {
  if (!path) return;
  // This limits what is written, not what is returned: get still hands the larger body to its
  // caller.
  if (body.size() > options_.limits.per_item) {
    logging::debug(kTarget, "Not caching {}: {} bytes is over the {} byte per-item limit", url,
                   body.size(), options_.limits.per_item);
    return;
  }
  std::string header = encode_entry(entry);
  std::string content;
  content.reserve(4 + header.size() + body.size());
  auto length = static_cast<std::uint32_t>(header.size());
  for (int i = 0; i < 4; ++i) content.push_back(static_cast<char>((length >> (8 * i)) & 0xff));
  content += header;
  content += body;
  // Replaced whole, so a reader never meets a header with half a body.
  if (auto written = shared::write_file_atomically(*path, content, {.sync = false}); !written) {
    logging::warn(kTarget, "Failed to cache {}: {}", url, written.error().message());
    return;
  }

  bool over;
  {
    std::lock_guard lock(estimate_mutex_);
    // The estimate starts at zero in each Cache and counts bodies without their headers, so files
    // left by earlier runs are unknown until a prune measures them. Storing a URL again adds its
    // body again, which can only bring the prune forward.
    std::uint64_t old = estimate_.value_or(0);
    std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    estimate_ = body.size() > max - old ? max : old + body.size();
    over = *estimate_ > options_.limits.prune_trigger;
  }
  // Called after the lock is released, since prune takes estimate_mutex_ itself and the mutex is
  // not recursive.
  if (over) prune(path->parent_path());
}

// Considers every entry in the directory, whatever its name, and deletes from the oldest until the
// sizes on disk fit the target. Those sizes include the headers, unlike the estimate that led
// here.
void Cache::prune(const fs::path& directory) {
  std::error_code ec;
  fs::directory_iterator it(directory, ec);
  if (ec) {
    logging::warn(kTarget, "Failed to read the HTTP cache directory {}: {}", directory.string(),
                  ec.message());
    return;
  }
  std::vector<std::tuple<std::uint64_t, std::uint64_t, fs::path>> records;  // mtime, size, path
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    struct stat st {};
    // An entry that has vanished since it was listed is passed over.
    if (::lstat(it->path().c_str(), &st) != 0) continue;
    auto mtime = st.st_mtim.tv_sec > 0 ? static_cast<std::uint64_t>(st.st_mtim.tv_sec) : 0;
    // The tuple order is the deletion order: modification time in whole seconds, then smaller
    // size, then path.
    records.emplace_back(mtime, static_cast<std::uint64_t>(st.st_size), it->path());
    if (ec) break;
  }
  std::sort(records.begin(), records.end());
  logging::debug(kTarget, "The HTTP cache is over {} bytes across {} entries; pruning",
                 options_.limits.prune_trigger, records.size());

  std::uint64_t total = 0;
  for (const auto& record : records) total += std::get<1>(record);
  for (const auto& [mtime, size, path] : records) {
    if (total <= options_.limits.prune_target) break;
    if (::unlink(path.c_str()) != 0) {
      logging::debug(kTarget, "Failed to prune {}: {}", path.string(),
                     shared::last_error().message());
      // A file that could not be removed still counts towards the total, so newer ones are deleted
      // in its place.
      continue;
    }
    total = size > total ? 0 : total - size;
  }
  std::lock_guard lock(estimate_mutex_);
  // The measured total replaces the running sum, and later stores add to it.
  estimate_ = total;
}

std::shared_ptr<Cache> open(const fs::path& cache_dir, HttpClientHandle http) {
  fs::path directory = cache_dir / "http";
  std::error_code ec;
  // An existing directory is no error, but a plain file anywhere along the path is.
  fs::create_directories(directory, ec);
  if (ec) {
    logging::warn(kTarget, "Failed to create the HTTP cache directory {}: {}", directory.string(),
                  ec.message());
    return std::make_shared<Cache>(std::nullopt, std::move(http));
  }
  return std::make_shared<Cache>(std::move(directory), std::move(http));
}

}  // namespace http_cache
