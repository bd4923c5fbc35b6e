#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>

#include "multiplayer/library.hpp"
#include "shared/fd.hpp"
#include "stub_plugin.hpp"

using mp_test::StubPlugin;
using multiplayer::Error;
using multiplayer::library::Loader;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Whether the file at this path is mapped into the process.
bool mapped(const fs::path& file) {
  auto maps = shared::read_whole_file("/proc/self/maps");
  return maps && maps->find(file.string()) != std::string::npos;
}

void flip_one_bit(const fs::path& file, std::size_t at) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(at));
  char byte = 0;
  stream.get(byte);
  stream.seekp(static_cast<std::streamoff>(at));
  stream.put(static_cast<char>(byte ^ 0x01));
}

}  // namespace

TEST(LibraryDigest, OnlyTheExactLowerCaseDigestMatches) {
  const std::string expected(64, 'a');
  EXPECT_TRUE(multiplayer::library::is_expected_digest(expected, std::string(64, 'a')));
  EXPECT_FALSE(multiplayer::library::is_expected_digest(expected, std::string(63, 'a')));
  EXPECT_FALSE(multiplayer::library::is_expected_digest(expected, std::string(65, 'a')));
  EXPECT_FALSE(multiplayer::library::is_expected_digest(expected, std::string(64, 'A')));
  // A build without a digest accepts nothing, not even the empty text.
  EXPECT_FALSE(multiplayer::library::is_expected_digest("", ""));
  EXPECT_FALSE(multiplayer::library::is_expected_digest("", std::string(64, 'a')));
}

TEST(LibraryTexts, ReadsExactlyTheGivenBytesAndReplacesBadUtf8) {
  EXPECT_EQ(multiplayer::library::read_text(nullptr, 5), "");
  EXPECT_EQ(multiplayer::library::read_text("abc", 0), "");
  EXPECT_EQ(multiplayer::library::read_text("abcdef", 3), "abc");
  EXPECT_EQ(multiplayer::library::read_text("a\xff"
                                            "b",
                                            3),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_TRUE(multiplayer::library::read_json("{nope", 5).is_null());
  EXPECT_TRUE(multiplayer::library::read_json(nullptr, 0).is_null());
  EXPECT_EQ(multiplayer::library::read_json("{\"a\":1}", 7)["a"], 1);
  EXPECT_EQ(multiplayer::state_id(3), "host-ok");
  EXPECT_EQ(multiplayer::state_id(9), "unknown");
}

TEST(LibraryErrors, StatusesHaveTheirFixedTexts) {
  EXPECT_EQ(Error::plugin(-2).message(),
            "Pelmo Ravlet returned an error (code -2): invalid argument");
  EXPECT_EQ(Error::plugin(-42).message(),
            "Pelmo Ravlet returned an error (code -42): unknown error");
  EXPECT_EQ(Error::plugin(-9).detail(), "shutting down");
  EXPECT_EQ(Error::broken().message(), "The library file is broken");
  EXPECT_EQ(Error::download_failed().message(),
            "The library file could not be downloaded from all sources");
}

TEST(LibraryLoad, MissingFileIsIoAndNothingOpens) {
  pelmo_testing::TempHome home;
  Loader loader(home.root() / "native/pelmo-ravlet/lib.so", home.root(), std::string(64, '0'));
  auto verified = loader.verify();
  ASSERT_FALSE(verified);
  EXPECT_EQ(verified.error().kind(), Error::Kind::Io);
  EXPECT_EQ(verified.error().message(),
            std::make_error_code(std::errc::no_such_file_or_directory).message());
  auto loaded = loader.load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind(), Error::Kind::Io);
}

TEST(LibraryLoad, OneFlippedBitIsBrokenAndNeverMapped) {
  StubPlugin stub("libravlet_stub.so", /*open_control=*/false);
  const auto loader = stub.loader();
  ASSERT_TRUE(loader.verify());
  flip_one_bit(stub.file(), fs::file_size(stub.file()) / 2);
  auto verified = loader.verify();
  ASSERT_FALSE(verified);
  EXPECT_EQ(verified.error().kind(), Error::Kind::Broken);
  auto loaded = loader.load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind(), Error::Kind::Broken);
  EXPECT_FALSE(mapped(stub.file()));
}

// What sits at the library's path instead of the file; `real` is the library,
// moved aside. Opening a FIFO to read waits for a writer, which never comes.
TEST(LibraryLoad, OnlyARegularFileIsCheckedOrLoaded) {
  const struct {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& real)> make;
  } cases[] = {
      {"a FIFO",
       [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
      {"a directory", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"a link to the library",
       [](const fs::path& at, const fs::path& real) { fs::create_symlink(real, at); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StubPlugin stub("libravlet_stub.so", false);
    const fs::path real = stub.file().parent_path() / "real.so";
    fs::rename(stub.file(), real);
    c.make(stub.file(), real);
    const auto loader = stub.loader();
    // On a worker, so that a check that blocks fails here instead of hanging.
    auto checked = std::async(std::launch::async, [&] { return loader.verify(); });
    if (checked.wait_for(30s) != std::future_status::ready) {
      shared::UniqueFd writer(::open(stub.file().c_str(), O_WRONLY | O_NONBLOCK));  // ends it
      FAIL() << "the check blocked";
    }
    auto verified = checked.get();
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.error().kind(), Error::Kind::NotRegular);
    EXPECT_EQ(verified.error().message(), "The library file is not a regular file");
    auto loaded = loader.load();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind(), Error::Kind::NotRegular);
    EXPECT_FALSE(mapped(real));
  }
}

// The loader opens the library through its descriptor; its errors still name the file.
TEST(LibraryLoad, ALoadFailureNamesTheLibrarysPath) {
  pelmo_testing::TempHome home;
  const fs::path file = home.root() / "not-a-library.so";
  {
    std::ofstream out(file, std::ios::binary);
    out << "plain text, not a shared object";
  }
  const auto digest = *shared::digest::file_hex(shared::digest::Algorithm::Sha256, file);
  auto loaded = Loader(file, home.root(), digest).load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind(), Error::Kind::Library);
  EXPECT_TRUE(loaded.error().message().starts_with(file.string() + ": "))
      << loaded.error().message();
  EXPECT_EQ(loaded.error().message().find("/proc/self/fd"), std::string::npos);
}

TEST(LibraryLoad, AFileRenamedOverTheLibraryAfterTheCheckIsNotLoaded) {
  StubPlugin stub("libravlet_stub.so", false);
  auto loader = stub.loader();
  const fs::path other = stub.file().parent_path() / "other.so";
  fs::copy_file(mp_test::stub_path("libravlet_stub_other.so"), other);
  loader.set_before_open([&] { fs::rename(other, stub.file()); });
  auto loaded = loader.load();
  ASSERT_TRUE(loaded) << loaded.error().message();
  auto identity = reinterpret_cast<int (*)()>(dlsym((*loaded)->library_handle(), "stub_identity"));
  ASSERT_NE(identity, nullptr);
  EXPECT_EQ(identity(), 1);  // the checked bytes, not the replacement
  EXPECT_TRUE((*loaded)->destroy(std::chrono::milliseconds(100)));
}

TEST(LibraryLoad, ALibraryLackingAFunctionIsRefusedBeforeCreate) {
  StubPlugin stub("libravlet_stub_no_configure.so");
  auto loaded = stub.loader().load();
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().kind(), Error::Kind::Library);
  EXPECT_NE(loaded.error().message().find("pelmo_ravlet_configure"), std::string::npos)
      << loaded.error().message();
  EXPECT_TRUE(loaded.error().message().starts_with(stub.file().string() + ": "))
      << loaded.error().message();
  EXPECT_EQ(stub.count("create"), 0);
}

TEST(LibraryLoad, CreateAndConfigureFailuresCloseOrDestroy) {
  {
    StubPlugin stub;
    stub.set("stub_set_create_null", 1);
    auto loaded = stub.loader().load();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind(), Error::Kind::Plugin);
    EXPECT_EQ(loaded.error().status(), -6);
    EXPECT_EQ(loaded.error().detail(), "pelmo_ravlet_create returned a null handle");
    EXPECT_EQ(stub.count("configure"), 0);
  }
  {
    StubPlugin stub;
    stub.set("stub_set_configure_status", -2);
    auto loaded = stub.loader().load();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().message(),
              "Pelmo Ravlet returned an error (code -2): invalid argument");
    EXPECT_EQ(stub.count("destroy"), 1);
  }
}

TEST(LibraryLoad, APluginDroppedWithoutDestroyIsDestroyedOnce) {
  StubPlugin stub;
  {
    auto loaded = stub.loader().load();
    ASSERT_TRUE(loaded) << loaded.error().message();
  }
  EXPECT_EQ(stub.count("destroy"), 1);
  {
    auto loaded = stub.loader().load();
    ASSERT_TRUE(loaded) << loaded.error().message();
    EXPECT_TRUE((*loaded)->destroy(std::chrono::milliseconds(100)));
  }
  EXPECT_EQ(stub.count("destroy"), 2);
}

TEST(LibraryLoad, ConfiguresWithThePluginDirectoryAndEmptyLists) {
  StubPlugin stub;
  auto loaded = stub.loader().load();
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(stub.count("configure"), 1);
  EXPECT_EQ(stub.count("config_entries"), 0);
  EXPECT_EQ(stub.count("config_text_len"), 0);
  EXPECT_EQ(fs::path(stub.last_text("plugin_dir")), stub.file().parent_path());
}

TEST(LibraryCalls, CopyWhatCameBackAndFreeItOncePerSuccess) {
  StubPlugin stub;
  auto plugin = *stub.loader().load();
  stub.set_state(7, 9, std::string("U/AB\xff", 5), "{not json");
  auto state = plugin->get_state();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->state, "unknown");
  EXPECT_EQ(state->room, "U/AB\xef\xbf\xbd");
  EXPECT_TRUE(state->details.is_null());
  EXPECT_EQ(state->version, 7u);
  stub.set_state(8, 3, "", R"({"profiles":[]})");
  state = plugin->get_state();
  EXPECT_EQ(state->state, "host-ok");
  EXPECT_EQ(state->room, "");
  EXPECT_TRUE(state->details["profiles"].is_array());
  EXPECT_EQ(stub.count("free_state"), 2);

  auto none = plugin->query_peers();
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(stub.count("free_peers"), 1);
  EXPECT_EQ(stub.count("last_free_peers_count"), 0);
  stub.add_peer("a1", "b1", false, 3);
  stub.add_peer("a2", std::string("b\xfe", 2), true, -1);
  auto peers = plugin->query_peers();
  ASSERT_TRUE(peers);
  ASSERT_EQ(peers->size(), 2u);
  EXPECT_EQ((*peers)[0], (multiplayer::PeerInfo{"a1", "b1", 3, false}));
  EXPECT_EQ((*peers)[1], (multiplayer::PeerInfo{"a2", "b\xef\xbf\xbd", -1, true}));
  EXPECT_EQ(stub.count("free_peers"), 2);
  EXPECT_EQ(stub.count("last_free_peers_count"), 2);

  auto nothing = plugin->poll_event();
  ASSERT_TRUE(nothing);
  EXPECT_FALSE(*nothing);
  stub.push_event(5, R"({"code":7,"message":"x"})");
  stub.push_event(1, "\xff\xfe");
  auto first = plugin->poll_event();
  ASSERT_TRUE(first && *first);
  EXPECT_EQ((*first)->kind, 5u);
  EXPECT_EQ((*first)->payload["code"], 7);
  auto second = plugin->poll_event();
  ASSERT_TRUE(second && *second);
  EXPECT_TRUE((*second)->payload.is_null());
  EXPECT_EQ(stub.count("free_event"), 2);
}

TEST(LibraryCalls, FailuresFreeNothingAndTextsWithNulNeverReachThePlugin) {
  StubPlugin stub;
  auto plugin = *stub.loader().load();
  stub.set("stub_set_status", -42);
  for (auto result :
       {plugin->create_room("x"), plugin->join_room("c", "n"), plugin->reset_to_waiting()}) {
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(), "Pelmo Ravlet returned an error (code -42): unknown error");
  }
  EXPECT_FALSE(plugin->get_state());
  EXPECT_FALSE(plugin->query_peers());
  EXPECT_EQ(stub.count("free_state"), 0);
  EXPECT_EQ(stub.count("free_peers"), 0);
  stub.set("stub_set_poll_status", -3);
  auto polled = plugin->poll_event();
  ASSERT_FALSE(polled);
  EXPECT_EQ(polled.error().detail(), "bad state");
  EXPECT_EQ(stub.count("free_event"), 0);

  stub.set("stub_set_status", 0);
  const long create_calls = stub.count("create_room");
  const long join_calls = stub.count("join_room");
  const std::string with_nul("a\0b", 3);
  auto refused = plugin->create_room(with_nul);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().status(), -2);
  EXPECT_EQ(refused.error().detail(), "invalid UTF-8 string");
  EXPECT_FALSE(plugin->join_room("U/x", with_nul));
  EXPECT_EQ(stub.count("create_room"), create_calls);
  EXPECT_EQ(stub.count("join_room"), join_calls);

  ASSERT_TRUE(plugin->create_room(std::nullopt));
  EXPECT_EQ(stub.last_text("name"), nullptr);
  EXPECT_EQ(stub.last_text("second"), nullptr);
  ASSERT_TRUE(plugin->join_room("U/0000", "Steve"));
  EXPECT_STREQ(stub.last_text("code"), "U/0000");
  EXPECT_STREQ(stub.last_text("name"), "Steve");
}

TEST(LibraryCalls, DestroyWaitsForRunningCallsAndLaterCallsFail) {
  StubPlugin stub;
  auto plugin = *stub.loader().load();
  stub.set("stub_set_delay_ms", 300);
  std::thread call([&] { (void)plugin->reset_to_waiting(); });
  while (stub.count("reset") == 0) std::this_thread::yield();
  EXPECT_TRUE(plugin->destroy(std::chrono::milliseconds(2000)));
  call.join();
  EXPECT_EQ(stub.count("destroy"), 1);
  EXPECT_EQ(stub.count("destroy_during_call"), 0);
  auto after = plugin->get_state();
  ASSERT_FALSE(after);
  EXPECT_EQ(after.error().detail(), "shutting down");
  EXPECT_TRUE(plugin->destroy(std::chrono::milliseconds(10)));
  EXPECT_EQ(stub.count("destroy"), 1);
}
