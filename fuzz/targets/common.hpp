#pragma once
// What every fuzz target shares: a scratch home, files, the section format of
// inputs that hold several files, and failing loudly.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A fresh directory under TMPDIR that HOME and the XDG directories point into,
// set before any library reads them; removed when the process exits normally.
// Call from LLVMFuzzerInitialize.
const std::filesystem::path& scratch();

// `scratch()/name`, emptied.
std::filesystem::path fresh_dir(std::string_view name);

void write_file(const std::filesystem::path& path, std::string_view bytes);
std::string read_file(const std::filesystem::path& path);

// One named part of an input that stands for several files.
struct Section {
  std::string name;
  std::string body;
};

// An input is either one file's bytes, or sections: a line "=== <name>" starts
// each, the body runs up to the newline before the next such line. Input that
// does not begin with "=== " is one section named `fallback`.
std::vector<Section> split_sections(std::string_view input, std::string_view fallback);

// Whether `name` can be one directory or file name: not empty, ".", ".."; no "/" or NUL.
bool plain_name(std::string_view name);

// Prints what did not hold and aborts, which libFuzzer records as a crash.
[[noreturn]] void fail(std::string_view what, std::string_view detail = {});

inline void check(bool condition, std::string_view what, std::string_view detail = {}) {
  if (!condition) fail(what, detail);
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
