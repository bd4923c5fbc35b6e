/*
 * Builds account records with predictable contents and opens the stores of the current launcher
 * root, so that tests can save, reload and compare accounts without spelling out every member.
 * Both record builders that carry tokens derive them from the name, which lets a test predict a
 * token from the name it passed. Tests that touch the disk create their temporary home before they
 * call stores().
 */
#pragma once
// Small helpers shared by the account tests.

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "account/records.hpp"
#include "account/stores.hpp"
#include "storage/paths.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"

namespace account_test {

inline shared::HttpClient& http() {
  return *pelmo_testing::http();
}

// The stores of the test's temporary launcher root.
inline account::stores::Stores stores() {
  return account::stores::Stores(storage::launcher::build_paths_or_exit().accounts_dir);
}

// The parse result is dereferenced unchecked, so `text` has to be a valid UUID. Upper case,
// braces, a urn:uuid: prefix and missing hyphens all occur in the tests.
inline uuid::Uuid uuid_of(std::string_view text) {
  return *uuid::Uuid::parse(text);
}

// The mask drops the file type and keeps the permission, set-id and sticky bits: a regular file
// with st_mode 0100600 gives 0600. A failed stat gives 0, the same as a file without permissions.
inline unsigned mode_of(const std::filesystem::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

// Log lines that contain `needle`, e.g. "[account][WARN] failed to parse".
inline std::vector<std::string> lines_with(const pelmo_testing::LogCapture& logs,
                                           std::string_view needle) {
  std::vector<std::string> found;
  for (const auto& line : logs.lines()) {
    if (line.find(needle) != std::string::npos) found.push_back(line);
  }
  return found;
}

inline account::OfflineAccount offline(std::string name, std::string_view uuid,
                                       std::optional<std::string> skin = std::nullopt) {
  return {std::move(name), uuid_of(uuid), std::move(skin)};
}

inline account::MicrosoftAccount microsoft(std::string name, std::string_view uuid,
                                           std::string token = "mc-token") {
  account::MicrosoftAccount a;
  // `name` is copied here and moved from further down, so this line has to stay above the move.
  a.refresh_token = "refresh-" + name;
  a.minecraft_access_token = std::move(token);
  a.expires_at = 1700000000;
  a.profile.profile_name = std::move(name);
  a.profile.uuid = uuid_of(uuid);
  return a;
}

inline account::YggdrasilAccount yggdrasil(std::string name, std::string_view profile_id,
                                           std::string_view identifier,
                                           std::string api_root = "https://auth.example/api") {
  account::YggdrasilAccount a;
  a.api_root = std::move(api_root);
  a.username = name + "@example.org";
  a.access_token = "access-" + name;
  a.client_token = "client-" + name;
  a.identifier = uuid_of(identifier);
  a.profile.id = uuid_of(profile_id);
  // Moved last, because the sign-in name and both tokens above are built from it.
  a.profile.name = std::move(name);
  a.added_at = 1700000000123;
  return a;
}

}  // namespace account_test
