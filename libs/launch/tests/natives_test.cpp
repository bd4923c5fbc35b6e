#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "launch/arguments.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using launch::arguments::extract_natives;

namespace {

TEST(Natives, ClasspathYieldsArtifactsAndUnpacksNatives) {
  pelmo_testing::LogCapture log;
  pelmo_testing::TempHome home;
  storage::GameDirs dirs{home.root(), home.root() / "libraries", home.root() / "assets",
                         home.root() / "versions", home.root() / "runtime"};
  pelmo_testing::JarWriter()
      .add("liblwjgl.so", "elf")
      .add("META-INF/MANIFEST.MF", "Manifest-Version: 1.0\n")
      .write(dirs.libraries_dir / "org/lwjgl/lwjgl-natives-linux.jar");
  version::ResolvedVersion v;
  v.id = "1.12.2";
  v.libraries = {
      {version::LibraryKind::Artifact, {std::nullopt, std::nullopt, "", "a/one.jar"}},
      {version::LibraryKind::Native,
       {std::nullopt, std::nullopt, "", "org/lwjgl/lwjgl-natives-linux.jar"}},
      {version::LibraryKind::Native, {std::nullopt, std::nullopt, "", "missing/natives.jar"}},
      {version::LibraryKind::Artifact, {std::nullopt, std::nullopt, "", "b/two.jar"}},
  };
  launch::arguments::ClasspathEntries entries(dirs, v);
  EXPECT_EQ(entries.next(), (dirs.libraries_dir / "a/one.jar").string());
  EXPECT_EQ(entries.next(), (dirs.libraries_dir / "b/two.jar").string());
  EXPECT_EQ(entries.next(), std::nullopt);

  const fs::path natives = dirs.versions_dir / "1.12.2" / "pelmo-natives";
  EXPECT_EQ(pelmo_testing::read_file(natives / "liblwjgl.so"), "elf");
  EXPECT_TRUE(fs::exists(natives / "META-INF/MANIFEST.MF"));  // nothing is excluded by name
  EXPECT_TRUE(log.contains("[launch::arguments][INFO] Unzip native library \"" +
                           (dirs.libraries_dir / "missing/natives.jar").string() + "\" to \"" +
                           natives.string() + "\""));
}

TEST(Natives, UnsafeNamesAreSkippedAndTheRestUnpacked) {
  pelmo_testing::TempHome home;
  const fs::path archive = home.root() / "natives.jar";
  const fs::path target = home.root() / "deep" / "natives";
  pelmo_testing::JarWriter()
      .add("../escape.txt", "out")
      .add("sub/../../escape2.txt", "out")
      .add("/tmp/absolute.txt", "out")
      .add("..\\escape3.txt", "out")
      .add("dir/", "")
      .add("dir/inside.so", "in")
      .add("after.so", "after")
      .write(archive);
  extract_natives(archive, target);
  EXPECT_FALSE(fs::exists(home.root() / "deep" / "escape.txt"));
  EXPECT_FALSE(fs::exists(home.root() / "deep" / "escape2.txt"));
  EXPECT_FALSE(fs::exists(home.root() / "deep" / "escape3.txt"));
  EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
  EXPECT_TRUE(fs::is_directory(target / "dir"));
  EXPECT_EQ(pelmo_testing::read_file(target / "dir/inside.so"), "in");
  EXPECT_EQ(pelmo_testing::read_file(target / "after.so"), "after");
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(home.root() / "deep")) {
    // Beside the natives: the launcher's note of what it unpacked.
    files += entry.is_regular_file() && entry.path().filename() != ".pelmo-natives-unpacked";
  }
  EXPECT_EQ(files, 2u);  // nothing anywhere else below
}

TEST(Natives, BadCrcStopsTheArchiveAndRerunOverwrites) {
  pelmo_testing::TempHome home;
  const fs::path archive = home.root() / "natives.jar";
  const fs::path target = home.root() / "natives";
  std::string bytes = pelmo_testing::JarWriter()
                          .add_stored("first.so", "first")
                          .add_stored("broken.so", "BROKENDATA")
                          .add_stored("last.so", "last")
                          .bytes();
  bytes.replace(bytes.find("BROKENDATA"), 10, "brokendata");  // same length, wrong CRC
  pelmo_testing::write_file(archive, bytes);
  extract_natives(archive, target);
  EXPECT_EQ(pelmo_testing::read_file(target / "first.so"), "first");
  EXPECT_FALSE(fs::exists(target / "broken.so"));
  EXPECT_FALSE(fs::exists(target / "last.so"));

  pelmo_testing::write_file(target / "first.so", "changed");
  pelmo_testing::JarWriter().add("first.so", "first").write(archive);
  extract_natives(archive, target);
  extract_natives(archive, target);
  EXPECT_EQ(pelmo_testing::read_file(target / "first.so"), "first");
  // Of the same size, but other bytes: unpacked again.
  pelmo_testing::write_file(target / "first.so", "FIRST");
  extract_natives(archive, target);
  EXPECT_EQ(pelmo_testing::read_file(target / "first.so"), "first");
}

// The peak resident memory of this process since the last reset, in bytes.
std::size_t peak_resident() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) * 1024;
  }
  return 0;
}

// A large entry (a few hundred MB of zeros, a small archive) is streamed to
// its file: unpacking it, and finding it unchanged at the next launch, each
// keep the memory far below its size.
TEST(Natives, ALargeEntryIsUnpackedWithinBoundedMemory) {
  pelmo_testing::TempHome home;
  const fs::path archive = home.root() / "natives.jar";
  const fs::path target = home.root() / "natives";
  constexpr std::uint64_t kEntry = std::uint64_t{400} << 20;
  pelmo_testing::JarWriter()
      .add_repeated("big.so", '\0', kEntry)
      .add("after.so", "after")
      .write(archive);
  for (const char* run : {"first unpack", "unchanged at the next launch"}) {
    SCOPED_TRACE(run);
    // "5" starts the peak anew (Linux 4.0 and later).
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const std::size_t before = peak_resident();
    extract_natives(archive, target);
    const std::size_t grown = peak_resident() - before;
    EXPECT_LT(grown, std::size_t{64} << 20) << grown;
    EXPECT_EQ(fs::file_size(target / "big.so"), kEntry);
    EXPECT_EQ(pelmo_testing::read_file(target / "after.so"), "after");
  }
}

// What a later launch finds changed since the last unpack is unpacked again:
// an archive replaced by another of the same size and time, a file removed,
// rewritten or swapped for a link.
TEST(Natives, WhatChangedSinceTheLastUnpackIsUnpackedAgain) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& archive, const fs::path& target)> change;
    std::string expected;  // of lib.so afterwards
  };
  const std::vector<Case> cases = {
      {"archive replaced, its size and time kept",
       [](const fs::path& archive, const fs::path&) {
         struct stat before {};
         ASSERT_EQ(::stat(archive.c_str(), &before), 0);
         pelmo_testing::JarWriter().add_stored("lib.so", "NEW").write(archive);
         ASSERT_EQ(fs::file_size(archive), static_cast<std::uintmax_t>(before.st_size));
         const timespec times[2] = {before.st_atim, before.st_mtim};
         ASSERT_EQ(::utimensat(AT_FDCWD, archive.c_str(), times, 0), 0);
       },
       "NEW"},
      {"file removed",
       [](const fs::path&, const fs::path& target) { fs::remove(target / "lib.so"); }, "old"},
      {"file rewritten in place",
       [](const fs::path&, const fs::path& target) {
         std::ofstream(target / "lib.so", std::ios::binary | std::ios::in) << "OLD";
       },
       "old"},
      {"file swapped for a link",
       [](const fs::path&, const fs::path& target) {
         pelmo_testing::write_file(target.parent_path() / "elsewhere", "xyz");
         fs::remove(target / "lib.so");
         fs::create_symlink(target.parent_path() / "elsewhere", target / "lib.so");
       },
       "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pelmo_testing::TempHome home;
    const fs::path archive = home.root() / "natives.jar";
    const fs::path target = home.root() / "natives";
    pelmo_testing::JarWriter().add_stored("lib.so", "old").write(archive);
    extract_natives(archive, target);
    // The note as a later launch finds it: written well after the unpack.
    const fs::path note = home.root() / ".pelmo-natives-unpacked";
    const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, note.c_str(), later, 0), 0);
    c.change(archive, target);
    extract_natives(archive, target);
    EXPECT_EQ(pelmo_testing::read_file(target / "lib.so"), c.expected);
    EXPECT_FALSE(fs::is_symlink(target / "lib.so"));
    if (fs::exists(home.root() / "elsewhere")) {
      EXPECT_EQ(pelmo_testing::read_file(home.root() / "elsewhere"), "xyz");
    }
  }
}

// The note of what was unpacked spares a launch the archive only when this
// user alone could have written it: here one that vouches for a changed file.
TEST(Natives, OnlyANoteOfMyOwnIsTrusted) {
  for (const mode_t mode : {0600, 0666}) {
    SCOPED_TRACE(mode);
    pelmo_testing::TempHome home;
    const fs::path archive = home.root() / "natives.jar";
    const fs::path target = home.root() / "natives";
    const fs::path note = home.root() / ".pelmo-natives-unpacked";
    pelmo_testing::JarWriter().add("lib.so", "old").write(archive);
    extract_natives(archive, target);
    pelmo_testing::write_file(target / "lib.so", "new");
    struct stat st {};
    ASSERT_EQ(::lstat((target / "lib.so").c_str(), &st), 0);
    auto doc = nlohmann::json::parse(pelmo_testing::read_file(note));
    doc[archive.string()]["entries"]["lib.so"] = {
        st.st_dev,          st.st_ino,         st.st_size,         st.st_mtim.tv_sec,
        st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec, st.st_mode & S_IFMT};
    pelmo_testing::write_file(note, doc.dump());
    ASSERT_EQ(::chmod(note.c_str(), mode), 0);
    // Written well after the file it vouches for.
    timespec later[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec + 60, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, note.c_str(), later, 0), 0);
    extract_natives(archive, target);
    EXPECT_EQ(pelmo_testing::read_file(target / "lib.so"), mode == 0600 ? "new" : "old");
  }
}

// The note is one of the launcher's own files: a link at its name is not
// followed, and what it led to stays as it was.
TEST(Natives, TheNoteIsNeverWrittenThroughALink) {
  pelmo_testing::TempHome home;
  const fs::path archive = home.root() / "natives.jar";
  const fs::path target = home.root() / "natives";
  const fs::path mine = home.root() / "mine.txt";
  pelmo_testing::write_file(mine, "keep me");
  fs::create_symlink(mine, home.root() / ".pelmo-natives-unpacked");
  pelmo_testing::JarWriter().add("lib.so", "old").write(archive);
  extract_natives(archive, target);
  EXPECT_EQ(pelmo_testing::read_file(mine), "keep me");
  EXPECT_EQ(pelmo_testing::read_file(target / "lib.so"), "old");
  EXPECT_FALSE(fs::is_symlink(home.root() / ".pelmo-natives-unpacked"));
}

// Entry names from other systems need not be UTF-8 (the archive reads them
// as the old DOS code page): such an entry is unpacked under the name it
// reads as, and the note made of it vouches only for what is there.
TEST(Natives, ANameThatIsNotUtf8IsUnpackedAndKeptUpToDate) {
  pelmo_testing::TempHome home;
  const fs::path archive = home.root() / "natives.jar";
  const fs::path target = home.root() / "natives";
  // Written with a plain name, then given a byte that is no UTF-8 in both of
  // its places (the names are not part of any checksum).
  std::string bytes =
      pelmo_testing::JarWriter().add_stored("libX.so", "old").add("plain.so", "plain").bytes();
  for (auto at = bytes.find("libX.so"); at != std::string::npos; at = bytes.find("libX.so", at))
    bytes[at + 3] = '\xff';
  pelmo_testing::write_file(archive, bytes);
  extract_natives(archive, target);
  fs::path odd;
  for (const auto& entry : fs::directory_iterator(target)) {
    if (entry.path().filename() != "plain.so") odd = entry.path();
  }
  ASSERT_FALSE(odd.empty());
  EXPECT_EQ(pelmo_testing::read_file(odd), "old");
  const fs::path note = home.root() / ".pelmo-natives-unpacked";
  const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 60, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, note.c_str(), later, 0), 0);
  pelmo_testing::write_file(odd, "OLD");
  extract_natives(archive, target);
  EXPECT_EQ(pelmo_testing::read_file(odd), "old");
  EXPECT_EQ(pelmo_testing::read_file(target / "plain.so"), "plain");
}

TEST(Natives, NotAnArchiveIsSkippedSilently) {
  pelmo_testing::TempHome home;
  pelmo_testing::write_file(home.root() / "natives.jar", "not a zip");
  extract_natives(home.root() / "natives.jar", home.root() / "natives");
  EXPECT_FALSE(fs::exists(home.root() / "natives"));
}

}  // namespace
