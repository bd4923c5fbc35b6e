/*
 * Gives a test its own copy of a stub library in a temporary home, along with the path, plug-in
 * directory and digest a loader needs. The constructor lays out the directory, copies the chosen
 * variant and hashes it, then usually opens the copy. The wrapper methods look up the stub's
 * control functions by name and call them on that handle, so open_control must have succeeded
 * before they are used.
 */
#pragma once
// The stand-in plug-in copied into a fresh plug-in directory, with its control
// functions reached through the same library the loader opens.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "multiplayer/library.hpp"
#include "pelmo_build_paths.h"
#include "shared/digest.hpp"
#include "testing/fixtures.hpp"

namespace mp_test {

namespace fs = std::filesystem;

inline fs::path stub_path(const std::string& name) {
  return fs::path(RAVLET_STUB_DIR) / name;
}

class StubPlugin {
 public:
  explicit StubPlugin(const std::string& variant = "libravlet_stub.so", bool open_control = true)
      : native_(home_.root() / "native"), file_(multiplayer::library::library_file(native_)) {
    // Must come first, because copy_file does not create missing parent directories.
    fs::create_directories(file_.parent_path());
    fs::copy_file(stub_path(variant), file_);
    // Taken once from the copied variant; replacing the file later does not change what digest()
    // and loader() report.
    digest_ = *shared::digest::file_hex(shared::digest::Algorithm::Sha256, file_);
    // The parameter hides the method of the same name, hence the explicit this.
    if (open_control) this->open_control();
  }
  ~StubPlugin() {
    // Gives up only this handle; the library stays mapped while another dlopen handle to it
    // remains. The temporary home is a member and goes after this.
    if (control_ != nullptr) dlclose(control_);
  }

  // Reaches the library the loader opened once the file is the one it loads
  // (after a download, say): the same file is the same loaded library.
  void open_control() {
    // A failed dlopen leaves control_ null, so a later call tries again.
    if (control_ == nullptr) control_ = dlopen(file_.c_str(), RTLD_NOW);
  }

  const fs::path& file() const { return file_; }
  const fs::path& native() const { return native_; }
  const std::string& digest() const { return digest_; }
  multiplayer::library::Loader loader() const {
    return {file_, multiplayer::library::plugin_dir(native_), digest_};
  }

  // Nothing checks Fn against the C function, so a changed signature in the stub must be repeated
  // in the wrappers below.
  template <typename Fn>
  Fn fn(const char* name) const {
    void* address = dlsym(control_, name);
    EXPECT_NE(address, nullptr) << name;
    return reinterpret_cast<Fn>(address);
  }
  long count(const char* name) const { return fn<long (*)(const char*)>("stub_count")(name); }
  // The name, code and directory point into the library's static buffers: a later call can
  // overwrite them, and unloading ends them.
  const char* last_text(const char* which) const {
    return fn<const char* (*)(const char*)>("stub_last_text")(which);
  }
  // Takes the full exported name, such as "stub_set_status".
  void set(const char* setter, int value) const { fn<void (*)(int)>(setter)(value); }
  void push_event(std::uint32_t kind, const std::string& bytes) const {
    fn<void (*)(std::uint32_t, const char*, std::uint32_t)>("stub_push_event")(
        kind, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  }
  // data() is never null, so empty strings arrive as present but empty texts, not as NULL ones.
  void set_state(std::uint64_t version, std::uint32_t code, const std::string& room,
                 const std::string& details) const {
    fn<void (*)(std::uint64_t, std::uint32_t, const char*, std::uint32_t, const char*,
                std::uint32_t)>("stub_set_state")(
        version, code, room.data(), static_cast<std::uint32_t>(room.size()), details.data(),
        static_cast<std::uint32_t>(details.size()));
  }
  void add_peer(const std::string& a, const std::string& b, bool local, int network) const {
    fn<void (*)(const char*, std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                std::int32_t)>("stub_add_peer")(a.data(), static_cast<std::uint32_t>(a.size()),
                                                b.data(), static_cast<std::uint32_t>(b.size()),
                                                local ? 1 : 0, network);
  }

 private:
  // Declaration order matters: native_ is built from home_ and file_ from native_.
  pelmo_testing::TempHome home_;
  fs::path native_;
  fs::path file_;
  std::string digest_;
  void* control_ = nullptr;
};

}  // namespace mp_test
