#pragma once
// The test process: one application object for every test (Qt allows one per
// process), made by a shared environment before the first test, and UI globals
// that last one test each. The few tests that must own a process run their work
// in a child process of their own.

namespace test_process {

// Set in the environment of a test that runs in a process of its own (to the
// test's full name).
inline constexpr const char* kOwnProcessVariable = "PELMO_TEST_OWN_PROCESS";
// Set there too when the test needs a process without an application object.
inline constexpr const char* kNoApplicationVariable = "PELMO_TEST_NO_APPLICATION";

enum class Application { Shared, None };

// True in the process of its own that runs the current test: the caller does
// the test's work then, with the process's application or none. Elsewhere runs
// the current test in such a process, adds a failure when it fails there, and
// returns false.
bool in_own_process(Application application = Application::Shared);

// For a test that installs catalogues: the source texts are back when it ends.
struct SourceTextsAfter {
  SourceTextsAfter() = default;
  SourceTextsAfter(const SourceTextsAfter&) = delete;
  SourceTextsAfter& operator=(const SourceTextsAfter&) = delete;
  ~SourceTextsAfter();
};

}  // namespace test_process
