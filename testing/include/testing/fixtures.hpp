#pragma once
// Fixture builders shared by the tests of every library.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/printers.hpp"

namespace pelmo_testing {

// A fresh folder that stands in for the user's home for one test: HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME, XDG_CONFIG_HOME and TMPDIR point into it, and the
// variables are restored (and the folder removed) when the fixture ends.
class TempHome {
 public:
  TempHome();
  ~TempHome();
  TempHome(const TempHome&) = delete;
  TempHome& operator=(const TempHome&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path home() const { return root_ / "home"; }
  std::filesystem::path data_home() const { return root_ / "xdg-data"; }
  std::filesystem::path tmp() const { return root_ / "tmp"; }

 private:
  std::filesystem::path root_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Sets an environment variable for the lifetime of the object (unset when `value` is empty
// optional).
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> old_;
};

// Writes a zip/jar archive entry by entry (libzip).
class JarWriter {
 public:
  JarWriter& add(std::string name, std::string bytes);
  // An entry stored without compression (large incompressible fixtures).
  JarWriter& add_stored(std::string name, std::string bytes);
  // An entry of `count` copies of `byte`, produced while the archive is written so
  // that a huge (compressible) entry never sits in memory.
  JarWriter& add_repeated(std::string name, char byte, std::uint64_t count);
  // A META-INF/MANIFEST.MF with the given main attributes.
  JarWriter& manifest(const std::map<std::string, std::string>& attributes);
  // Writes the archive; throws std::runtime_error when libzip fails.
  void write(const std::filesystem::path& path) const;
  std::string bytes() const;  // the archive as bytes

 private:
  struct Repeated {
    std::string name;
    char byte;
    std::uint64_t count;
  };
  std::vector<std::pair<std::string, std::string>> entries_;
  std::vector<Repeated> repeated_;
  std::vector<std::string> stored_;  // names of entries written without compression
};

// A ZIP archive that contains itself: its stored entry `other_name` holds
// `other_bytes`, and its deflated entry `self_name` decompresses to the whole
// archive, so a reader that follows nested archives never reaches the bottom.
std::string zip_quine(std::string_view self_name, std::string_view other_name,
                      std::string_view other_bytes);

// The tiny game jar compiled from testing/game with javac at build time.
std::filesystem::path tiny_game_jar();
// A Java agent jar (testing/agent) that stores its argument in the property "pelmo.agent".
std::filesystem::path tiny_agent_jar();

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, std::string_view bytes);
// A shell script at `path`, runnable by everyone.
void write_script(const std::filesystem::path& path, std::string_view body);

// A Java runtime home whose bin/java answers the launcher's property probe as a
// real runtime would, with these version, vendor and os.arch texts (a JDK also
// has bin/javac); returns the canonical path of its java.
std::filesystem::path fake_java_runtime(const std::filesystem::path& home, std::string_view version,
                                        std::string_view vendor = "Azul Systems, Inc.",
                                        std::string_view os_arch = "amd64", bool jdk = false);

// The committed golden file `relative` (from the source root). With
// PELMO_UPDATE_GOLDEN=1 in the environment, `actual` is written there first.
std::string golden_file(std::string_view relative, std::string_view actual);

// The bytes as one gzip member (zlib), as the game compresses its old logs.
std::string gzip(std::string_view bytes);

// A thread of this process as the kernel lists it: its name (without the
// newline) and the CPU time it has used, in clock ticks.
struct ThreadInfo {
  std::string name;
  long cpu_ticks = 0;
};
// The threads of this process now. A thread that ends while they are read has
// ended: it is left out, never an error.
std::vector<ThreadInfo> threads();

// Runs a command line with `sh -c` and captures its standard output.
struct CommandOutput {
  int status;  // the exit status
  std::string out;
};
CommandOutput run_command(const std::string& command_line);

// Hex SHA-1/SHA-256 of bytes, computed independently of the code under test.
std::string sha1_hex(std::string_view bytes);
std::string sha256_hex(std::string_view bytes);

}  // namespace pelmo_testing
