/*
 * Decides how this copy of the program was installed, and so whether it may update itself. A
 * policy word from the environment comes first, then the policy files in candidate order, then the
 * APPIMAGE variable, and failing all of them the copy counts as package-managed. The detection
 * works on a Probe, so it can be run against chosen inputs, while the process-wide answer is
 * computed once and kept.
 */
#include "update/install.hpp"

#include <mutex>

#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/text.hpp"
#include "shared/utf8.hpp"

namespace update::install {
namespace {

constexpr std::string_view kTarget = "update::install";

// The whole file, when it can be read and is valid UTF-8.
std::optional<std::string> read_text(const std::filesystem::path& path) {
  auto bytes = shared::read_whole_file(path);
  if (!bytes || !shared::utf8::is_valid(*bytes)) return std::nullopt;
  return std::move(*bytes);
}

}  // namespace

std::string_view as_str(InstallForm form) {
  switch (form) {
    case InstallForm::AppImage:
      return "appimage";
    case InstallForm::AppBundle:
      return "app";
    case InstallForm::Msi:
      return "msi";
    case InstallForm::Nsis:
      return "nsis";
    case InstallForm::Portable:
      return "portable";
  }
  return "portable";
}

// Searches through as_str, so both directions share one spelling. The match is exact, and callers
// must lower the case first if they want to accept "MSI".
std::optional<InstallForm> form_from_str(std::string_view text) {
  for (auto form : {InstallForm::AppImage, InstallForm::AppBundle, InstallForm::Msi,
                    InstallForm::Nsis, InstallForm::Portable}) {
    if (as_str(form) == text) return form;
  }
  return std::nullopt;
}

std::optional<Verdict> parse_policy(std::string_view text) {
  // Trimming lets a policy file end in a newline: " MSI\n" becomes "msi".
  const std::string value = shared::text::ascii_lower(shared::text::trim(text));
  // Filled in place: GCC 12 reports a false "maybe uninitialized" when an optional is made from a
  // variant holding the empty alternative.
  std::optional<Verdict> verdict;
  if (value == "package-manager" || value == "package") {
    verdict.emplace(std::in_place_type<PackageManaged>);
  } else if (auto form = form_from_str(value)) {
    verdict.emplace(*form);
  }
  return verdict;
}

std::vector<std::filesystem::path> policy_candidates(const Probe& probe) {
  std::vector<std::filesystem::path> out;
  // Without a known executable only the system directory's file is left to consult.
  if (probe.executable && probe.executable->has_parent_path()) {
    const auto dir = probe.executable->parent_path();
    out.push_back(dir / "update-policy");
    out.push_back(dir / "../Resources" / "update-policy");
  }
  out.push_back(probe.system_dir / "update-policy");
  return out;
}

Verdict detect_with(const Probe& probe) {
  auto env = [&](std::string_view name) { return probe.env ? probe.env(name) : process_env(name); };
  if (auto value = env("PELMO_UPDATE_POLICY"); value && shared::utf8::is_valid(*value)) {
    // An unknown word is ignored rather than treated as an error, and the search moves on to the
    // files.
    if (auto verdict = parse_policy(*value)) return *verdict;
  }
  for (const auto& candidate : policy_candidates(probe)) {
    auto text = read_text(candidate);
    if (!text) continue;
    if (auto verdict = parse_policy(*text)) {
      logging::debug(kTarget, "update policy read from {}", candidate.string());
      return *verdict;
    }
  }
  // Only the variable's presence counts, not its value.
  if (env("APPIMAGE")) return InstallForm::AppImage;
  // With no evidence of a self-updating form, the copy is left to the package manager.
  return PackageManaged{};
}

const Verdict& detect() {
  static std::once_flag once;
  static Verdict verdict;
  // Concurrent first callers wait for one detection. The result then stays fixed for the life of
  // the process, so later changes to the environment or the policy files go unnoticed.
  std::call_once(once, [] {
    Probe probe;
    // An empty path means the lookup failed, so the field stays unset and policy_candidates skips
    // the folders around the executable.
    if (auto exe = running_executable(); !exe.empty()) probe.executable = exe;
    verdict = detect_with(probe);
  });
  return verdict;
}

bool self_update_supported() {
  return !std::holds_alternative<PackageManaged>(detect());
}

}  // namespace update::install
