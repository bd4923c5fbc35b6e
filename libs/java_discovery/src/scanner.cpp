/*
 * Finds the Java runtimes on a system and describes each one, newest first. Candidate paths from
 * the environment, fixed roots, the home directory and the options are reduced to distinct
 * canonical executables, which are then probed in parallel unless the cache file already holds an
 * answer for the same size and modification time. The cache is loaded before the probes start and
 * saved after all of them have ended. Each answer is then merged with the facts from the runtime's
 * release file, so a runtime that fails its probe can still be listed, marked as not probed.
 */
#include "java_discovery/scanner.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"

namespace fs = std::filesystem;

namespace java_discovery {
namespace scanner {
namespace {

constexpr std::string_view kScannerTarget = "java_discovery::scanner";
// Parents of Java homes, not homes themselves: add_child_homes looks exactly one level below each.
// A root that does not exist lists nothing and costs no error.
constexpr const char* kFixedRoots[] = {"/usr/java", "/usr/lib/jvm", "/usr/lib32/jvm",
                                       "/usr/lib64/jvm"};

// Variables that are unset or not UTF-8 count as unset.
std::optional<std::string> env_text(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || !shared::utf8::is_valid(value)) return std::nullopt;
  // Copied because the buffer behind getenv may change when the environment does.
  return std::string(value);
}

// The error_code overload does not throw, so a missing or unreachable path is simply not a file.
// Symbolic links are followed.
bool is_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Follows links too, so a linked home inside a root counts as a directory. The duplicates this
// brings are removed by distinct_executables.
bool is_dir(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

// Entries of a directory in listing order; an unreadable one gives what was listed.
std::vector<fs::path> list_dir(const fs::path& dir) {
  std::vector<fs::path> entries;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) entries.push_back(it->path());
  return entries;
}

void add_home(const fs::path& home, std::vector<fs::path>& out) {
  if (auto java = home / "bin" / "java"; is_file(java)) out.push_back(java);
}

// Every directory directly inside `root` that is a Java home.
void add_child_homes(const fs::path& root, std::vector<fs::path>& out) {
  for (const auto& entry : list_dir(root)) {
    if (is_dir(entry)) add_home(entry, out);
  }
}

// `depth` counts the levels still allowed, this directory included: with 1 only `dir` itself is
// checked. The limit also ends the walk when a linked directory leads back to one of its parents.
// A directory that turns out to be a runtime is not searched further.
void search_runtime_tree(const fs::path& dir, int depth, std::vector<fs::path>& out) {
  if (depth <= 0) return;
  if (auto java = dir / "bin" / "java"; is_file(java)) {
    out.push_back(java);
    return;
  }
  // The bundle layout hides its bin directory four levels down, so it is tested directly instead
  // of spending `depth` on the way there.
  if (auto java = dir / "jre.bundle" / "Contents" / "Home" / "bin" / "java"; is_file(java)) {
    out.push_back(java);
    return;
  }
  for (const auto& entry : list_dir(dir)) {
    if (is_dir(entry)) search_runtime_tree(entry, depth - 1, out);
  }
}

// Duplicates and, from PATH, files that do not exist are allowed in the result, as
// distinct_executables removes both. The order here becomes the order of the probes, not of the
// final list, which is sorted.
std::vector<fs::path> collect_candidates(const JavaScanOptions& options) {
  std::vector<fs::path> out;
  if (auto java_home = env_text("JAVA_HOME"); java_home && !java_home->empty()) {
    add_home(*java_home, out);
  }
  if (auto path = env_text("PATH")) {
    std::string_view rest = *path;
    while (true) {
      // For "/usr/bin::/opt/bin" this yields "/usr/bin", an empty entry that is skipped, and
      // "/opt/bin". On the last entry `colon` is npos, so substr takes the whole rest and the loop
      // ends before remove_prefix could run past the end.
      auto colon = rest.find(':');
      auto entry = rest.substr(0, colon);
      // Checked later, when the candidate is canonicalised.
      if (!entry.empty()) out.push_back(fs::path(entry) / "java");
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* root : kFixedRoots) add_child_homes(root, out);
  if (auto home = env_text("HOME"); home && !home->empty()) {
    const fs::path home_dir(*home);
    add_child_homes(home_dir / ".sdkman" / "candidates" / "java", out);
    add_child_homes(home_dir / ".jdks", out);
    search_runtime_tree(home_dir / ".minecraft" / "runtime", kRuntimeTreeDepth, out);
  }
  for (const auto& home : options.extra_java_homes) add_home(home, out);
  for (const auto& root : options.runtime_roots) {
    search_runtime_tree(root, kRuntimeTreeDepth, out);
  }
  return out;
}

// Canonical executables in candidate order, each runtime once.
std::vector<fs::path> distinct_executables(const std::vector<fs::path>& candidates) {
  std::vector<fs::path> distinct;
  std::unordered_set<std::string> seen;
  for (const auto& candidate : candidates) {
    std::error_code ec;
    // Resolves links and needs the file to exist, so a PATH directory without java drops out here.
    // /usr/bin/java linked to /usr/lib/jvm/a/bin/java becomes the latter, which also lets
    // home_guess find the real home.
    fs::path canonical = fs::canonical(candidate, ec);
    if (ec) {
      logging::debug(kScannerTarget, "Cannot canonicalize {}: {}", candidate.string(),
                     ec.message());
      continue;
    }
    if (seen.insert(canonical.string()).second) distinct.push_back(std::move(canonical));
  }
  return distinct;
}

// What identifies one executable's content well enough to reuse its probe: a
// replaced or rebuilt runtime changes its size or modification time.
struct FileStamp {
  std::uintmax_t size = 0;
  // Seconds and nanoseconds in one number: 1700000000 s and 5 ns give 1700000000000000005, which
  // fits in 64 bits.
  std::int64_t mtime_ns = 0;

  bool operator==(const FileStamp&) const = default;
};

// Follows links and gives nullopt when the file cannot be examined; save uses that to recognise
// runtimes that are gone.
std::optional<FileStamp> stamp_of(const fs::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{
      static_cast<std::uintmax_t>(st.st_size),
      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Holds only what the probe itself answered. The release file is read again on every scan, so its
// facts are not stored here.
struct CachedProbe {
  FileStamp stamp;
  JavaProperties facts;
};

// The probe cache file: answers of earlier probes by canonical executable path.
class ProbeCacheFile {
 public:
  // An empty path turns the cache off: nothing is loaded, and save returns at once.
  explicit ProbeCacheFile(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
  }

  bool enabled() const { return !file_.empty(); }

  // An outdated stamp counts as no entry. The old entry stays in the map until put overwrites it
  // or forget removes it.
  std::optional<JavaProperties> find(const fs::path& java, const FileStamp& stamp) const {
    auto it = entries_.find(java.string());
    if (it == entries_.end() || it->second.stamp != stamp) return std::nullopt;
    return it->second.facts;
  }

  void put(const fs::path& java, const FileStamp& stamp, const JavaProperties& facts) {
    // Keys and texts are written as JSON text: a path that is not UTF-8 is not kept.
    if (!shared::utf8::is_valid(java.string())) return;
    entries_[java.string()] = CachedProbe{stamp, facts};
    dirty_ = true;
  }

  void forget(const fs::path& java) {
    // Only a real removal marks the cache as changed, so a runtime that never answers does not
    // cause a write on each scan.
    if (entries_.erase(java.string()) > 0) dirty_ = true;
  }

  // Drops runtimes that are gone and writes the file when anything changed.
  void save() {
    if (!enabled()) return;
    // Goes by the disk and not by the current scan: an entry whose executable was not among the
    // candidates this time stays as long as its file exists.
    if (std::erase_if(entries_, [](const auto& entry) { return !stamp_of(entry.first); }) > 0) {
      dirty_ = true;
    }
    if (!dirty_) return;
    nlohmann::json runtimes = nlohmann::json::object();
    for (const auto& [path, entry] : entries_) {
      nlohmann::json facts = nlohmann::json::object();
      // An absent value is left out instead of being written as null, because read_entry rejects
      // an entry whose text is not a string.
      auto text = [&](const char* key, const std::optional<std::string>& value) {
        if (value) facts[key] = *value;
      };
      text("version", entry.facts.version);
      text("vendor", entry.facts.vendor);
      text("arch", entry.facts.arch);
      text("java_home", entry.facts.java_home);
      if (entry.facts.major_version) facts["major_version"] = *entry.facts.major_version;
      runtimes[path] = {{"size", entry.stamp.size},
                        {"mtime_ns", entry.stamp.mtime_ns},
                        {"facts", std::move(facts)}};
    }
    // The JSON object keeps its keys sorted, so the order of the hash map does not show in the
    // file. The replace handler used below substitutes bytes in a fact that are not UTF-8, where
    // the default one would throw.
    const nlohmann::json document = {{"format", kFormat}, {"runtimes", std::move(runtimes)}};
    std::error_code ec;
    // The error is not examined: a directory that could not be made shows up as a failed write
    // below, and a bare file name has no parent to create.
    fs::create_directories(file_.parent_path(), ec);
    // Losing it to a crash costs one more probe of each runtime, not a launch: no sync.
    auto written = shared::write_file_atomically(
        file_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n",
        {.sync = false});
    if (!written) {
      logging::debug(kScannerTarget, "Cannot write Java probe cache {}: {}", file_.string(),
                     written.error().message());
    }
  }

 private:
  // A file with another number is ignored as a whole and rewritten, so a change to the layout
  // needs a new number.
  static constexpr int kFormat = 1;

  // A missing file is an empty cache; an unreadable or malformed one is
  // ignored and replaced at the end of the scan.
  void load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    // Set before anything can fail, so that each early return below leaves the bad file marked for
    // replacement. It is cleared only after the entries have been taken over.
    dirty_ = true;
    std::string text;
    try {
      if (!fs::is_regular_file(file_, ec)) throw std::runtime_error("not a regular file");
      std::ifstream in(file_, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
      if (!in.good() && !in.eof()) throw std::runtime_error(shared::errno_text(errno));
    } catch (const std::exception& e) {
      logging::debug(kScannerTarget, "Cannot read Java probe cache {}: {}", file_.string(),
                     e.what());
      return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the test below.
    auto document = nlohmann::json::parse(text, nullptr, false);
    // The order matters: indexing a value that is not an object can throw, and indexing a missing
    // key would insert it.
    const bool usable = document.is_object() && document.contains("format") &&
                        document["format"] == kFormat && document.contains("runtimes") &&
                        document["runtimes"].is_object();
    if (!usable) {
      logging::debug(kScannerTarget, "Ignoring unreadable Java probe cache {}", file_.string());
      return;
    }
    for (const auto& [path, entry] : document["runtimes"].items()) {
      // A bad entry costs only itself. Its runtime is then not found in the cache and is probed
      // again.
      if (auto cached = read_entry(entry)) entries_.emplace(path, std::move(*cached));
    }
    dirty_ = false;
  }

  static std::optional<CachedProbe> read_entry(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto size = entry.find("size");
    auto mtime = entry.find("mtime_ns");
    auto facts = entry.find("facts");
    // The size must be unsigned, while the time may be negative, as for a file dated before 1970.
    if (size == entry.end() || !size->is_number_unsigned() || mtime == entry.end() ||
        !mtime->is_number_integer() || facts == entry.end() || !facts->is_object()) {
      return std::nullopt;
    }
    CachedProbe cached{{size->get<std::uintmax_t>(), mtime->get<std::int64_t>()}, {}};
    // Returns false only for a value of the wrong type; an absent key is fine and leaves `out`
    // empty.
    auto text = [&](const char* key, std::optional<std::string>& out) {
      auto it = facts->find(key);
      if (it == facts->end()) return true;
      if (!it->is_string()) return false;
      out = it->get<std::string>();
      return true;
    };
    if (!text("version", cached.facts.version) || !text("vendor", cached.facts.vendor) ||
        !text("arch", cached.facts.arch) || !text("java_home", cached.facts.java_home)) {
      return std::nullopt;
    }
    if (auto major = facts->find("major_version"); major != facts->end()) {
      // Tested at 64 bits before narrowing, as 4294967296 would otherwise turn into 0.
      if (!major->is_number_unsigned() || major->get<std::uint64_t>() > UINT32_MAX) {
        return std::nullopt;
      }
      cached.facts.major_version = major->get<std::uint32_t>();
    }
    // Only answers that named something are kept (see probe_all).
    if (!cached.facts.version && !cached.facts.vendor && !cached.facts.arch &&
        !cached.facts.java_home) {
      return std::nullopt;
    }
    return cached;
  }

  fs::path file_;
  std::unordered_map<std::string, CachedProbe> entries_;
  bool dirty_ = false;
};

// Runs the probes side by side; a runtime that does not answer costs the time
// limit once, not once per runtime. Runtimes whose answer is in `cache` and
// unchanged on disk are not run again.
std::vector<std::optional<JavaProperties>> probe_all(const std::vector<fs::path>& executables,
                                                     ProbeCacheFile& cache) {
  // Slot i belongs to executables[i]. Each probe writes only its own slot and the vector is not
  // resized, so the threads need no lock.
  std::vector<std::optional<JavaProperties>> results(executables.size());
  std::vector<std::optional<FileStamp>> stamps(executables.size());
  auto probe = [&](std::size_t i) {
    if (auto text = run_probe(executables[i])) results[i] = parse_probe_output(*text);
  };
  {
    std::vector<std::jthread> threads;
    threads.reserve(executables.size());
    for (std::size_t i = 0; i < executables.size(); ++i) {
      // The cache is used on the calling thread alone; the probes do not touch it, which is why it
      // has no lock either.
      if (cache.enabled()) {
        // Taken before the probe: a change while it runs is seen next time.
        stamps[i] = stamp_of(executables[i]);
        if (stamps[i]) {
          if (auto cached = cache.find(executables[i], *stamps[i])) {
            results[i] = std::move(cached);
            continue;
          }
        }
      }
      try {
        threads.emplace_back(probe, i);
      } catch (const std::system_error&) {
        probe(i);  // no thread to be had: probe on this one
      }
    }
  }  // the threads join here, before the results are read
  if (cache.enabled()) {
    for (std::size_t i = 0; i < executables.size(); ++i) {
      // A runtime that did not answer is asked again next time: its failure may pass.
      if (stamps[i] && results[i]) {
        // An answer that came from the cache is still found here and is not put again, so a scan
        // without changes leaves the file unwritten.
        if (!cache.find(executables[i], *stamps[i]))
          cache.put(executables[i], *stamps[i], *results[i]);
      } else {
        cache.forget(executables[i]);
      }
    }
    cache.save();
  }
  return results;
}

// Relies on the usual layout: /opt/jdk/bin/java gives /opt/jdk, while /opt/java/java gives nullopt
// because its directory is not named bin.
std::optional<fs::path> home_guess(const fs::path& executable) {
  fs::path bin = executable.parent_path();
  if (bin.filename() != "bin" || !bin.has_parent_path()) return std::nullopt;
  return bin.parent_path();
}

// Every failure gives empty facts, so the probe's answer can still describe the runtime by itself.
JavaProperties release_facts(const std::optional<fs::path>& home) {
  if (!home || !is_file(*home / "release")) return {};
  const fs::path release = *home / "release";
  std::ifstream in(release, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  if (!in.good() && !in.eof()) {
    logging::warn(kScannerTarget, "Failed to read release file {}: {}", release.string(),
                  shared::errno_text(errno));
    return {};
  }
  if (!shared::utf8::is_valid(text)) {
    logging::warn(kScannerTarget, "Failed to read release file {}: {}", release.string(),
                  "stream did not contain valid UTF-8");
    return {};
  }
  return parse_release_file(text);
}

// Whether `path` starts with every component of `root` (empty components, as
// from a trailing separator, do not count).
bool starts_with_components(const fs::path& path, const fs::path& root) {
  // Compares whole components and not characters: /opt/run is a prefix of /opt/run/jre but not of
  // /opt/runtime. Links are not resolved here.
  auto it = path.begin();
  for (const auto& part : root) {
    if (part.empty()) continue;
    while (it != path.end() && it->empty()) ++it;
    if (it == path.end() || *it != part) return false;
    ++it;
  }
  return true;
}

std::optional<JavaInstallation> make_installation(const fs::path& executable,
                                                  std::optional<JavaProperties> probed,
                                                  const JavaScanOptions& options) {
  const auto guess = home_guess(executable);
  JavaProperties facts = release_facts(guess);
  // Noted before `probed` is moved from, so that the result can tell a real answer from release
  // file facts alone.
  const bool was_probed = probed.has_value();
  // The release file has precedence and the probe fills the gaps: "17.0.2" from the file stays
  // even if the probe says "17.0.2+8".
  if (probed) facts = std::move(facts).merge(std::move(*probed));
  if (!facts.version) return std::nullopt;
  // Without a version, or with one that yields no major number such as "abc", the runtime is left
  // out of the list.
  auto major = facts.major_version ? facts.major_version : parse_major_version(*facts.version);
  if (!major) return std::nullopt;

  JavaInstallation installation;
  installation.path = executable;
  installation.version = *facts.version;
  installation.major_version = *major;
  // The home that the runtime names itself is preferred over the guess from its path, and both
  // checks below depend on this choice.
  installation.java_home = facts.java_home ? std::optional<fs::path>(*facts.java_home) : guess;
  if (const auto& home = installation.java_home) {
    // Either tool is enough to call it a JDK.
    installation.is_jdk = is_file(*home / "bin" / "javac") || is_file(*home / "bin" / "jar");
    installation.is_managed = std::ranges::any_of(options.runtime_roots, [&](const fs::path& root) {
      return starts_with_components(*home, root);
    });
  }
  installation.probed = was_probed;
  installation.vendor = classify_vendor(facts.vendor);
  installation.arch = classify_arch(facts.arch);
  return installation;
}

}  // namespace

std::vector<JavaInstallation> scan_java_installations(const JavaScanOptions& options) {
  const auto candidates = collect_candidates(options);
  logging::debug(kScannerTarget, "Found {} Java candidates", candidates.size());
  const auto executables = distinct_executables(candidates);
  ProbeCacheFile cache(options.probe_cache_file);
  // Runs even if `executables` is empty, so entries of removed runtimes are still dropped from the
  // cache. The result has one slot per executable in the same order, which the loop below relies
  // on.
  auto probes = probe_all(executables, cache);

  std::vector<JavaInstallation> found;
  for (std::size_t i = 0; i < executables.size(); ++i) {
    if (auto installation = make_installation(executables[i], std::move(probes[i]), options)) {
      found.push_back(std::move(*installation));
    }
  }
  // Newest first; versions compare as bytes, so 17.0.9 comes before 17.0.10.
  std::ranges::stable_sort(found, [](const JavaInstallation& a, const JavaInstallation& b) {
    if (a.major_version != b.major_version) return a.major_version > b.major_version;
    if (int c = a.version.compare(b.version); c != 0) return c > 0;
    return a.path.compare(b.path) < 0;
  });
  return found;
}

}  // namespace scanner

nlohmann::json to_json(const JavaInstallation& installation) {
  return {
      {"path", installation.path.string()},
      {"version", installation.version},
      {"java_home", installation.java_home ? nlohmann::json(installation.java_home->string())
                                           : nlohmann::json(nullptr)},
      {"major_version", installation.major_version},
      {"is_jdk", installation.is_jdk},
      {"is_managed", installation.is_managed},
      {"probed", installation.probed},
      {"arch", to_string(installation.arch)},
      {"vendor", to_string(installation.vendor)},
  };
}

}  // namespace java_discovery
