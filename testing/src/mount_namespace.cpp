/*
 * Runs a piece of a test in a mount namespace of its own by starting the same test program again
 * under unshare, limited to the current test. Both processes come through in_mount_namespace, and
 * the environment variable tells the child which it is. A marker file in home tells the parent
 * that the child arrived.
 */
#include "testing/mount_namespace.hpp"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

extern char** environ;

namespace pelmo_testing {
namespace {

constexpr const char* kInside = "PELMO_TEST_IN_MOUNT_NAMESPACE";
constexpr const char* kArrived = ".in-mount-namespace";

}  // namespace

// Test code ahead of this call runs in both processes, and the child must reach the call too.
// False means body did not run, with the reason in why.
bool in_mount_namespace(const std::filesystem::path& home,
                        const std::function<void(const std::filesystem::path& home)>& body,
                        std::string& why) {
  if (const char* inside = std::getenv(kInside)) {
    const std::filesystem::path given(inside);
    // Written before body runs, so a failing body is not taken for a missing namespace.
    std::ofstream(given / kArrived) << "here\n";
    body(given);
    // The rest of the test is the caller's process's: this one ends here, with
    // its failures told as they came.
    const bool failed = ::testing::Test::HasFailure();
    // _Exit flushes no buffers and runs no destructors, so output still waiting would be lost.
    std::fflush(nullptr);
    std::_Exit(failed ? 1 : 0);
  }
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  // Resolved here, since in the child the link would name unshare itself.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<std::string> env_text;
  for (char** at = environ; *at != nullptr; ++at) env_text.emplace_back(*at);
  env_text.push_back(std::string(kInside) + "=" + home.string());
  std::vector<char*> env;
  // Pointers are taken only once env_text is complete, as growing it could move the strings.
  for (auto& entry : env_text) env.push_back(entry.data());
  env.push_back(nullptr);
  // -r maps the user to root in a new user namespace, which is what lets -m make the mount
  // namespace without real root rights.
  std::string unshare = "unshare", flags = "-rm";
  std::string self_arg = self, filter_arg = filter;
  char* argv[] = {unshare.data(), flags.data(), self_arg.data(), filter_arg.data(), nullptr};
  pid_t child = 0;
  if (const int error = ::posix_spawnp(&child, "unshare", nullptr, nullptr, argv, env.data());
      error != 0) {
    why = std::string("no unshare: ") + std::strerror(error);
    return false;
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  std::error_code ec;
  if (!std::filesystem::exists(home / kArrived, ec)) {
    why = "no mount namespace here";
    return false;
  }
  std::filesystem::remove(home / kArrived, ec);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "the test in its mount namespace failed (status " << status << ")";
  return true;
}

}  // namespace pelmo_testing
