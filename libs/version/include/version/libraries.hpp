#pragma once
// Library resolution: a document's "libraries" list becomes the files to
// download and use on this system.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "shared/endpoints.hpp"
#include "version/document.hpp"
#include "version/error.hpp"
#include "version/rules.hpp"

namespace version {

enum class LibraryKind { Native, Artifact };

struct ResolvedLibrary {
  LibraryKind kind = LibraryKind::Artifact;
  LibraryDownloadInfo download;
  // Group, artifact and classifier from the library's name ("g:a:classifier",
  // with "@ext" when it names one), without the version: two libraries with the
  // same key are two versions of one file. Empty when the name is missing.
  std::string key;
  bool operator==(const ResolvedLibrary&) const = default;
};

// What resolution depends on besides the documents.
struct Context {
  Platform platform = host_platform();
  // The maven repository of libraries that name no "url"; ends in "/".
  std::string libraries_base = shared::Endpoints{}.libraries + "/";

  static Context from(const shared::Endpoints& endpoints);
};

// A relative path that stays inside its directory: not empty, not absolute, no
// ".." component, no NUL byte.
bool is_contained_path(std::string_view path);

// One entry per applicable library, in order: its native archive for this
// system, else its main artifact. Fails with Json (a download entry of the
// wrong form) or BadVersionJson (no usable name, or a path that would leave the
// libraries directory).
[[nodiscard]] std::expected<std::vector<ResolvedLibrary>, Error> resolve_libraries(
    const std::vector<json::Value>& libraries, const Context& context = {});

}  // namespace version
