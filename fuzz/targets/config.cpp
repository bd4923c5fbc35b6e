// config.toml: loading reads the file and writes it straight back in normal form.
// The normal form is a fixed point: a second start reads the same settings and
// writes the same text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common.hpp"
#include "config/file.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = fuzz::fresh_dir("config") / "config.toml";
  fuzz::write_file(path, fuzz::as_text(data, size));

  auto first = config::load_from(path);
  fuzz::check(first.has_value(), "settings that read are not written back",
              first ? "" : first.error().message());
  const std::string first_text = fuzz::read_file(path);

  auto second = config::load_from(path);
  fuzz::check(second.has_value(), "written settings are not written back",
              second ? "" : second.error().message());
  const std::string second_text = fuzz::read_file(path);
  fuzz::check(second_text == first_text, "written settings change on the next start",
              "first:\n" + first_text + "\nsecond:\n" + second_text);
  // Unknown keys are compared by their text above (a NaN never equals itself).
  first->extra = {};
  second->extra = {};
  fuzz::check(*first == *second, "written settings read back different", first_text);
  return 0;
}
