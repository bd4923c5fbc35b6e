#pragma once
// How the running launcher was installed, decided once per process: from the
// PELMO_UPDATE_POLICY variable, an `update-policy` file shipped beside the
// program, or the AppImage runtime's environment. A package-managed install
// never updates itself.

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "update/context.hpp"

namespace update::install {

enum class InstallForm { AppImage, AppBundle, Msi, Nsis, Portable };

// "appimage", "app", "msi", "nsis", "portable".
std::string_view as_str(InstallForm form);
// Exactly one of the texts above (case matters); nothing for anything else.
std::optional<InstallForm> form_from_str(std::string_view text);

struct PackageManaged {
  bool operator==(const PackageManaged&) const = default;
};
using Verdict = std::variant<PackageManaged, InstallForm>;

// A policy value, trimmed and folded to lower case; nothing when unrecognised.
std::optional<Verdict> parse_policy(std::string_view text);

// Where detection looks.
struct Probe {
  EnvLookup env;                                    // the process environment unless set
  std::optional<std::filesystem::path> executable;  // none: unavailable
  std::filesystem::path system_dir = "/usr/share/pelmo-launcher";
};

// The policy files in the order they are read.
std::vector<std::filesystem::path> policy_candidates(const Probe& probe);

// Runs the detection every time it is called.
Verdict detect_with(const Probe& probe);

// The process's verdict: detected on the first call, the same on every later one.
const Verdict& detect();

// Whether the process's verdict allows updating itself.
bool self_update_supported();

}  // namespace update::install
