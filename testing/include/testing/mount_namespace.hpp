#pragma once
// Tests that mount: the running test again, in a private mount namespace of
// its own ("unshare -rm"), so that its mounts are gone with it and never
// reach the machine's.

#include <filesystem>
#include <functional>
#include <string>

namespace pelmo_testing {

// Runs `body` with `home` (a folder of the test's own) in a private mount
// namespace: the test's binary is run again under "unshare -rm", filtered to
// the running test, which calls `body` with the same folder. A failure in
// there fails the test; that process ends when `body` returns. False, with
// `why` set, when the machine gives no such namespace (the test then skips);
// true once the body ran, and the caller then sees the folder as the body
// left it, without its mounts.
bool in_mount_namespace(const std::filesystem::path& home,
                        const std::function<void(const std::filesystem::path& home)>& body,
                        std::string& why);

}  // namespace pelmo_testing
