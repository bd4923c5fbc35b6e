#include "instance/play_time.hpp"

#include <fcntl.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "instance/instances.hpp"
#include "shared/utf8.hpp"
#include "text.hpp"

namespace fs = std::filesystem;

namespace instance {
namespace {

constexpr std::size_t kChunk = 256 * 1024;

// Collects the first stamp and the last later one over a stream that arrives
// in pieces. Only the first bytes of a line matter for its stamp, so a long line
// is never held whole. The stream must be UTF-8 throughout: "\n" never occurs
// inside a sequence, so that is the same as every line being UTF-8.
class SpanScanner {
 public:
  bool feed(std::string_view data) {
    if (!utf8_.feed(data)) return false;
    while (!data.empty()) {
      const void* nl = std::memchr(data.data(), '\n', data.size());
      const std::size_t length = nl ? static_cast<const char*>(nl) - data.data() : data.size();
      if (!nl) {
        keep_head(data);
        return true;
      }
      if (head_.empty()) {
        line(data.substr(0, length));
      } else {
        keep_head(data.substr(0, length));
        line(head_);
        head_.clear();
      }
      data.remove_prefix(length + 1);
    }
    return true;
  }

  // The last line may end without "\n".
  bool finish() {
    if (!head_.empty()) line(head_);
    return utf8_.finish();
  }

  std::uint64_t span() const { return last_ ? *last_ - *first_ : 0; }

 private:
  static constexpr std::size_t kStampLength = 10;

  void keep_head(std::string_view part) {
    head_.append(part.substr(0, kStampLength - std::min(head_.size(), kStampLength)));
  }

  // A "\r" before the "\n" cannot change a stamp, so it is not stripped here.
  void line(std::string_view text) {
    auto stamp = line_stamp(text);
    if (!stamp) return;
    if (!first_) {
      first_ = stamp;
    } else if (*stamp > *first_) {
      last_ = stamp;
    }
  }

  shared::utf8::Stream utf8_;
  std::string head_;  // the first bytes of a line that a piece cut off
  std::optional<std::uint32_t> first_;
  std::optional<std::uint32_t> last_;
};

class File {
 public:
  explicit File(const fs::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~File() {
    if (fd_ >= 0) ::close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Bytes read, 0 at the end, -1 on an error.
  ssize_t read(char* buffer, std::size_t size) {
    ssize_t n;
    do n = ::read(fd_, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
  }

 private:
  int fd_;
};

bool scan_plain(File& file, SpanScanner& scanner) {
  std::vector<char> buffer(kChunk);
  while (true) {
    const ssize_t n = file.read(buffer.data(), buffer.size());
    if (n < 0) return false;
    if (n == 0) return true;
    if (!scanner.feed({buffer.data(), static_cast<std::size_t>(n)})) return false;
  }
}

// One gzip member, streamed; a stream that ends before its trailer fails.
bool scan_gzip(File& file, SpanScanner& scanner) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return false;
  std::vector<char> in(kChunk), out(kChunk);
  int status = Z_OK;
  bool ok = true;
  while (ok && status != Z_STREAM_END) {
    if (stream.avail_in == 0) {
      const ssize_t n = file.read(in.data(), in.size());
      if (n <= 0) {
        ok = false;  // read error, or truncated before the end of the stream
        break;
      }
      stream.next_in = reinterpret_cast<Bytef*>(in.data());
      stream.avail_in = static_cast<uInt>(n);
    }
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) {
      ok = false;
      break;
    }
    ok = scanner.feed({out.data(), out.size() - stream.avail_out});
  }
  inflateEnd(&stream);
  return ok;
}

}  // namespace

std::optional<std::uint32_t> line_stamp(std::string_view line) {
  if (line.size() < 10 || line[0] != '[' || line[3] != ':' || line[6] != ':' || line[9] != ']') {
    return std::nullopt;
  }
  auto two_digits = [&](std::size_t at, unsigned max) -> std::optional<unsigned> {
    const char hi = line[at], lo = line[at + 1];
    if (hi < '0' || hi > '9' || lo < '0' || lo > '9') return std::nullopt;
    const unsigned value = (hi - '0') * 10u + (lo - '0');
    if (value > max) return std::nullopt;
    return value;
  };
  auto hour = two_digits(1, 23), minute = two_digits(4, 59), second = two_digits(7, 59);
  if (!hour || !minute || !second) return std::nullopt;
  return *hour * 3600 + *minute * 60 + *second;
}

std::uint64_t log_span(const fs::path& file) {
  File in(file);
  if (!in.ok()) return 0;
  SpanScanner scanner;
  const bool ok =
      file.filename() == "latest.log" ? scan_plain(in, scanner) : scan_gzip(in, scanner);
  if (!ok || !scanner.finish()) return 0;
  return scanner.span();
}

std::expected<std::uint64_t, Error> play_time_in(const fs::path& instance_dir) {
  std::error_code ec;
  fs::directory_iterator it(instance_dir / "logs", ec);
  if (ec) return std::unexpected(Error::io(ec));
  std::vector<fs::path> files;
  // A regular file, links followed; an entry that cannot be read is skipped, and a
  // listing that breaks off keeps what it found.
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::error_code type_ec;
    if (it->is_regular_file(type_ec)) files.push_back(it->path());
  }
  return tbb::parallel_reduce(
      tbb::blocked_range<std::size_t>(0, files.size(), 1), std::uint64_t{0},
      [&](const tbb::blocked_range<std::size_t>& range, std::uint64_t sum) {
        for (std::size_t i = range.begin(); i != range.end(); ++i) sum += log_span(files[i]);
        return sum;
      },
      [](std::uint64_t a, std::uint64_t b) { return a + b; });
}

std::expected<std::uint64_t, Error> play_time_from_logs(const fs::path& instances_root,
                                                        std::string_view id) {
  auto dir = instance_dir(instances_root, id);
  if (!dir) return std::unexpected(dir.error());
  return play_time_in(*dir);
}

}  // namespace instance
