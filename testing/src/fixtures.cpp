/*
 * Gives tests a private environment, files and scripts on disk, facts about threads and commands,
 * and digests and gzip data. TempHome and ScopedEnv change the environment of the whole process
 * and put it back when destroyed, so nested ones must end in reverse order. The file helpers build
 * on write_file and read_file, which throw std::runtime_error when a file cannot be written or
 * read.
 */
#include "testing/fixtures.hpp"
#include "pelmo_build_paths.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace pelmo_testing {
namespace {

// An unset variable gives nullopt, an empty one an empty string. set_env takes the same two
// states, so a saved value can be put back exactly.
std::optional<std::string> get_env(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void set_env(const std::string& name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name.c_str(), value->c_str(), 1);
  } else {
    unsetenv(name.c_str());
  }
}

}  // namespace

TempHome::TempHome() {
  std::random_device rd;
  const char* base = std::getenv("PELMO_TEST_TMP");
  // Read before TMPDIR is replaced below: temp_directory_path follows TMPDIR, so without
  // PELMO_TEST_TMP a nested TempHome lies inside the outer one's tmp().
  fs::path parent = base ? fs::path(base) : fs::temp_directory_path();
  // The process id and a random number keep tests that run side by side out of each other's
  // directories.
  root_ = parent / ("pelmo-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
  for (auto dir : {home(), data_home(), tmp(), root_ / "xdg-cache", root_ / "xdg-config"}) {
    fs::create_directories(dir);
  }
  const std::vector<std::pair<std::string, std::string>> vars = {
      {"HOME", home().string()},
      {"XDG_DATA_HOME", data_home().string()},
      {"XDG_CACHE_HOME", (root_ / "xdg-cache").string()},
      {"XDG_CONFIG_HOME", (root_ / "xdg-config").string()},
      {"TMPDIR", tmp().string()},
  };
  for (const auto& [name, value] : vars) {
    // The old value has to be saved before set_env overwrites it.
    saved_.emplace_back(name, get_env(name));
    set_env(name, value);
  }
}

TempHome::~TempHome() {
  for (const auto& [name, value] : saved_) set_env(name, value);
  std::error_code ec;
  // A test may have taken rights away from the root directory, which would stop the removal. Both
  // calls report through ec, since a destructor must not throw.
  fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(root_, ec);
}

ScopedEnv::ScopedEnv(std::string name, std::optional<std::string> value)
    : name_(std::move(name)), old_(get_env(name_)) {
  set_env(name_, value);
}

ScopedEnv::~ScopedEnv() {
  set_env(name_, old_);
}

fs::path tiny_game_jar() {
  return PELMO_TINY_GAME_JAR;
}
fs::path tiny_agent_jar() {
  return PELMO_TINY_AGENT_JAR;
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  // In blocks: a character at a time, a whole program takes minutes to read
  // under the sanitizers.
  std::string bytes;
  std::vector<char> block(1 << 20);
  // The last, short block makes read fail but still counts in gcount. A file of 2.5 MiB gives two
  // full blocks, then a failed read with half a block, then one with nothing, which ends the loop.
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end sets only eof and fail; bad means a real read error, so a cut-off file is not
  // returned as whole.
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void write_file(const fs::path& path, std::string_view bytes) {
  // A bare file name has no parent, and create_directories does not take an empty path.
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void write_script(const fs::path& path, std::string_view body) {
  write_file(path, "#!/bin/sh\n" + std::string(body));
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
}

// Writes a shell script that prints the settings to stderr, whatever its arguments. The values
// stand between single quotes, so none of them may contain one. The java.home it prints is home as
// given, while the returned path has its symlinks resolved.
fs::path fake_java_runtime(const fs::path& home, std::string_view version, std::string_view vendor,
                           std::string_view os_arch, bool jdk) {
  // The values go in as printf arguments, so no text of theirs is a format.
  write_script(home / "bin" / "java",
               "printf 'Property settings:\\n    java.home = %s\\n    java.runtime.version = "
               "%s\\n    java.vendor = %s\\n    os.arch = %s\\n\\n' '" +
                   home.string() + "' '" + std::string(version) + "' '" + std::string(vendor) +
                   "' '" + std::string(os_arch) + "' >&2\n");
  if (jdk) write_script(home / "bin" / "javac", "exit 0\n");
  return fs::canonical(home / "bin" / "java");
}

// With PELMO_UPDATE_GOLDEN set to 1 the file is first rewritten from actual and then read back, so
// the caller's comparison holds. Any other value leaves the file alone.
std::string golden_file(std::string_view relative, std::string_view actual) {
  const fs::path path = fs::path(PELMO_SOURCE_DIR) / relative;
  if (const char* update = std::getenv("PELMO_UPDATE_GOLDEN");
      update && std::string(update) == "1") {
    write_file(path, actual);
  }
  return read_file(path);
}

namespace {

// The whole of a small /proc file; nothing once the thing it describes has
// gone (the read then fails with ESRCH, which a stream would throw).
std::optional<std::string> read_proc_file(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    // Text read so far is dropped, so a caller gets the whole file or nothing.
    if (n < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

std::vector<ThreadInfo> threads() {
  std::vector<ThreadInfo> out;
  std::error_code ec;
  // Errors go to ec instead of being thrown; one ends the walk and leaves the threads gathered so
  // far.
  for (fs::directory_iterator task("/proc/self/task", ec), end; !ec && task != end;
       task.increment(ec)) {
    // A thread that goes while it is read counts as gone.
    const auto comm = read_proc_file(task->path() / "comm");
    const auto stat = read_proc_file(task->path() / "stat");
    if (!comm || !stat) continue;
    ThreadInfo thread;
    thread.name = comm->substr(0, comm->find('\n'));
    // The name in parentheses may hold spaces: the fields follow the last ')'.
    const auto close = stat->rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream fields(stat->substr(close + 1));
    std::string skip;
    // The state is field 3 of the line, so eleven skips pass fields 3 to 13 and leave the user and
    // system times, 14 and 15. Times of 7 and 3 give 10 ticks, counted since the thread began.
    for (int i = 0; i < 11; ++i) fields >> skip;  // state ... cmajflt
    long user = 0;
    long system = 0;
    if (!(fields >> user >> system)) continue;
    thread.cpu_ticks = user + system;
    out.push_back(std::move(thread));
  }
  return out;
}

// The shell runs the line and only its stdout is captured. A command that does not exist is no
// exception here: the shell exits with 127.
CommandOutput run_command(const std::string& command_line) {
  FILE* pipe = popen(command_line.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command_line);
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  // The pipe is read to its end first, so the command cannot hang on a full pipe while pclose
  // waits for it.
  int status = pclose(pipe);
  return {WEXITSTATUS(status), out};
}

namespace {

std::string digest_hex(std::string_view bytes, const EVP_MD* algorithm) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, algorithm, nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned i = 0; i < len; ++i) {
    // High half first: 0x3f becomes "3f". SHA-1 gives 40 characters, SHA-256 64.
    out.push_back(hex[md[i] >> 4]);
    out.push_back(hex[md[i] & 15]);
  }
  return out;
}

}  // namespace

std::string sha1_hex(std::string_view bytes) {
  return digest_hex(bytes, EVP_sha1());
}
std::string sha256_hex(std::string_view bytes) {
  return digest_hex(bytes, EVP_sha256());
}

std::string gzip(std::string_view bytes) {
  z_stream stream{};
  // Adding 16 to the window bits asks zlib for a gzip header and trailer instead of its own.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  // deflateBound gives the worst case for this stream's settings, so a single deflate call with
  // Z_FINISH can take all the input. The string is cut to the real length afterwards.
  std::string out(deflateBound(&stream, bytes.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  // Checked only after deflateEnd, so the stream is released on failure too.
  if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

}  // namespace pelmo_testing
