// Staging a self-update from a loopback fake: a 64 MiB artifact downloaded,
// hashed and signature-checked by the launcher, against `curl -o`, `sha256sum`
// and `minisign -V` over the same file (ratio ours / reference). Then the peak
// resident memory of a process that stages 64 MiB and one that stages
// 256 MiB: the artifact is streamed, so the peak must not grow with its size.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "best_of.hpp"
#include "shared/digest.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "update/context.hpp"
#include "update/staged.hpp"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;

void write_random_file(const fs::path& path, std::uint64_t size) {
  std::ofstream out(path, std::ios::binary);
  std::mt19937_64 rng(size);
  std::vector<std::uint64_t> block(kMiB / 8);
  for (std::uint64_t done = 0; done < size; done += kMiB) {
    for (auto& word : block) word = rng();
    out.write(reinterpret_cast<const char*>(block.data()), kMiB);
  }
}

// Serves the file at /files/<name>, read piece by piece, so the server's own
// memory stays small.
void serve_file(pelmo_testing::FakeService& fake, const fs::path& file) {
  fake.handle("GET", "/files/" + file.filename().string(), [file](const auto&) {
    pelmo_testing::Response response;
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    response.chunks = [in](std::string& piece) {
      piece.resize(256 * 1024);
      in->read(piece.data(), static_cast<std::streamsize>(piece.size()));
      piece.resize(static_cast<std::size_t>(in->gcount()));
      return !piece.empty();
    };
    return response;
  });
}

std::string sign(const fs::path& keys, const fs::path& file) {
  const std::string sig = file.string() + ".minisig";
  const std::string command = "minisign -S -s '" + (keys / "k.key").string() + "' -x '" + sig +
                              "' -m '" + file.string() + "' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  return pelmo_testing::read_file(sig);
}

struct Setup {
  std::string url;
  std::string signature;
  std::string sha256;
  std::string public_key;
  fs::path launcher_dir;
};

bool stage(const Setup& s) {
  update::Context context;
  context.http = pelmo_testing::http();
  context.launcher_dir = s.launcher_dir;
  context.public_key = s.public_key;
  update::manifest::UpdateInfo info;
  info.version = "9.0.0";
  info.url = s.url;
  info.signature = s.signature;
  info.sha256 = s.sha256;
  auto staged =
      update::staged::download_and_stage(context, info, update::install::InstallForm::Portable, {});
  if (!staged) std::fprintf(stderr, "staging failed: %s\n", staged.error().message().c_str());
  return staged.has_value();
}

// Stages in a fresh process of this program; its peak resident set in KiB.
long child_peak_kib(const Setup& s) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    ::execl(self.c_str(), self.c_str(), "--stage", s.url.c_str(), s.signature.c_str(),
            s.sha256.c_str(), s.public_key.c_str(), s.launcher_dir.c_str(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 7 && std::strcmp(argv[1], "--stage") == 0) {
    return stage({argv[2], argv[3], argv[4], argv[5], argv[6]}) ? 0 : 1;
  }

  pelmo_testing::TempHome home;
  const fs::path keys = home.root() / "keys";
  fs::create_directories(keys);
  if (std::system(("minisign -G -W -f -p '" + (keys / "k.pub").string() + "' -s '" +
                   (keys / "k.key").string() + "' >/dev/null 2>&1")
                      .c_str()) != 0) {
    std::fprintf(stderr, "minisign -G failed\n");
    return 1;
  }
  const std::string pub_text = pelmo_testing::read_file(keys / "k.pub");
  const std::string public_key = pub_text.substr(pub_text.find('\n') + 1, 56);

  pelmo_testing::FakeService fake;
  const fs::path published = home.root() / "published";
  fs::create_directories(published);
  auto prepare = [&](std::uint64_t mib) {
    const fs::path file = published / ("pelmo-" + std::to_string(mib) + ".tar.gz");
    write_random_file(file, mib * kMiB);
    serve_file(fake, file);
    return Setup{fake.url("/files/" + file.filename().string()), sign(keys, file),
                 *shared::digest::file_hex(shared::digest::Algorithm::Sha256, file), public_key,
                 home.root() / ("launcher-" + std::to_string(mib))};
  };

  // Time: 64 MiB through the launcher against the three tools.
  const Setup small = prepare(64);
  bool ok = true;
  const double ours = best_of(3, 1, [&] { ok = ok && stage(small); });
  const fs::path fetched = home.root() / "curl.out";
  const std::string reference_command =
      "curl -s -o '" + fetched.string() + "' '" + small.url + "' && sha256sum '" +
      fetched.string() + "' >/dev/null && minisign -V -q -p '" + (keys / "k.pub").string() +
      "' -x '" + (published / "pelmo-64.tar.gz.minisig").string() + "' -m '" + fetched.string() +
      "'";
  const double reference =
      best_of(3, 1, [&] { ok = ok && std::system(reference_command.c_str()) == 0; });
  if (!ok) return 1;
  std::printf("stage 64 MiB: ours %.3f s, curl -o + sha256sum + minisign -V %.3f s, ratio %.2f\n",
              ours, reference, ours / reference);

  // Memory: the peak of a whole process staging each size.
  const Setup large = prepare(256);
  const long peak_small = child_peak_kib(small);
  const long peak_large = child_peak_kib(large);
  if (peak_small < 0 || peak_large < 0) return 1;
  std::printf("peak resident memory staging 64 MiB: %ld KiB, 256 MiB: %ld KiB (grew %ld KiB)\n",
              peak_small, peak_large, peak_large - peak_small);
  // Streamed to disk: a few MiB of noise, never a share of the artifact.
  return peak_large - peak_small < 16 * 1024 ? 0 : 1;
}
