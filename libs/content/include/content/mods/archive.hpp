#pragma once
// A mod archive (a ZIP file) opened from disk or from bytes held in memory (a jar
// inside a jar). Reads are bounded so that a hostile file cannot exhaust the
// program: one entry is read up to a size limit, nesting stops at a fixed depth, and
// one inspection reads a bounded total and opens a bounded number of nested jars.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/error.hpp"

namespace content::mods {

inline constexpr std::size_t kMaxEntryBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxInspectionBytes = std::size_t{256} << 20;
inline constexpr int kMaxNestingDepth = 8;
inline constexpr int kMaxNestedArchives = 256;

class ModArchive {
 public:
  ModArchive(ModArchive&&) noexcept;
  ModArchive& operator=(ModArchive&&) noexcept;
  ~ModArchive();

  // `Io` when the file cannot be opened, `NotAModFile` when it is no ZIP archive.
  [[nodiscard]] static std::expected<ModArchive, Error> open_file(
      const std::filesystem::path& path);
  // Bytes opened as an archive of their own (with fresh limits); nothing when they
  // are no ZIP archive.
  static std::optional<ModArchive> open_bytes(std::string bytes);

  std::size_t entry_count() const;
  // The stored name of the entry at an index.
  std::optional<std::string> entry_name(std::size_t index) const;
  // The whole content of an entry; nothing when it is missing, unreadable, damaged
  // or over the limits.
  std::optional<std::string> read_index(std::size_t index) const;
  std::optional<std::string> read(std::string_view name) const;  // exact, case-sensitive
  // The entry opened as an archive one level deeper; nothing when it is missing,
  // unreadable, no ZIP archive, or beyond the nesting limits.
  std::optional<ModArchive> open_nested(std::string_view name) const;

  int depth() const;  // 0 for an archive opened from disk or from bytes

 private:
  struct Impl;
  explicit ModArchive(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

std::optional<std::string> read_entry_bytes(const ModArchive& archive, std::string_view name);
std::optional<ModArchive> open_nested_archive(const ModArchive& archive, std::string_view name);

}  // namespace content::mods
