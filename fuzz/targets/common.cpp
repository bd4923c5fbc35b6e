/*
 * Gives the fuzz targets a private directory tree, small file helpers, a parser for inputs that
 * hold several files, and a way to abort with a message. The first call to scratch() creates the
 * tree and points the environment into it, so it must come before code that reads those variables.
 * fresh_dir() builds on that root, while the file helpers take any path and end in fail() when a
 * stream reports an error.
 */
#include "common.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace fuzz {
namespace {

fs::path make_scratch() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/pelmo-fuzz-XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real path.
  if (::mkdtemp(pattern.data()) == nullptr) fail("cannot create the scratch directory", pattern);
  fs::path root = pattern;
  for (const char* dir : {"home", "data", "cache", "config", "tmp"})
    fs::create_directories(root / dir);
  ::setenv("HOME", (root / "home").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(scratch(), ec);
  });
  return root;
}

}  // namespace

const fs::path& scratch() {
  static const fs::path root = make_scratch();
  return root;
}

fs::path fresh_dir(std::string_view name) {
  fs::path dir = scratch() / name;
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

void write_file(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) fail("cannot write", path.native());
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot read", path.native());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Cuts the input from the front, one section per turn: "=== a\nx\n=== b\ny" gives a with body "x"
// and b with body "y".
std::vector<Section> split_sections(std::string_view input, std::string_view fallback) {
  constexpr std::string_view kHeader = "=== ";
  if (!input.starts_with(kHeader)) return {{std::string(fallback), std::string(input)}};
  std::vector<Section> sections;
  while (input.starts_with(kHeader)) {
    input.remove_prefix(kHeader.size());
    const auto line_end = input.find('\n');
    Section section{std::string(input.substr(0, line_end)), {}};
    // A header without a newline ends the input, so its body is empty.
    if (line_end == std::string_view::npos) {
      sections.push_back(std::move(section));
      break;
    }
    input.remove_prefix(line_end + 1);
    // Without this case the search below would miss the header at position 0 and take it into the
    // body.
    if (input.starts_with(kHeader)) {  // an empty body
      sections.push_back(std::move(section));
      continue;
    }
    const auto next = input.find("\n=== ");
    section.body = std::string(input.substr(0, next));
    sections.push_back(std::move(section));
    if (next == std::string_view::npos) break;
    // Drops the newline but keeps "=== ", which the loop condition tests.
    input.remove_prefix(next + 1);
  }
  return sections;
}

bool plain_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos &&
         name.size() <= 200;
}

void fail(std::string_view what, std::string_view detail) {
  std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  }
  std::abort();
}

}  // namespace fuzz
