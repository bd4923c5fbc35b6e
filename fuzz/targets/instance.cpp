// instance.toml: an instance that loads, saved again, loads the same; a second
// save writes the same text. The instance list, which reads files up to a size
// limit, lists it exactly when it loads and is within that limit.

#include <cstddef>
#include <cstdint>
#include <string>

#include "common.hpp"
#include "instance/instances.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto root = fuzz::fresh_dir("instances");
  const auto file = root / "fuzz" / "instance.toml";
  fuzz::write_file(file, fuzz::as_text(data, size));

  auto loaded = instance::load_instance(root, "fuzz");
  auto listing = instance::scan_instances(root, instance::InstanceSort::Name);
  fuzz::check(listing.has_value(), "the instances cannot be listed",
              listing ? "" : listing.error().message());
  const bool listed = listing->instances.size() == 1;
  fuzz::check(listed != (listing->broken.size() == 1), "the instance is listed neither way");
  if (size > instance::kMaxListedConfigSize) {
    fuzz::check(!listed, "an instance file past the size limit is listed");
  } else {
    fuzz::check(listed == loaded.has_value(), "the list and the instance read differently",
                listed ? "listed, not loaded" : listing->broken.front().error.message());
  }
  if (!loaded) return 0;

  auto saved = instance::save_config(root, loaded->config, "fuzz");
  // A hand-edited version that names no single folder loads (to be shown and
  // refused at launch) but is never written back.
  if (!saved && saved.error().message().find("does not name one folder") != std::string::npos) {
    return 0;
  }
  fuzz::check(saved.has_value(), "an instance that loads cannot be saved",
              saved ? "" : saved.error().message());
  const std::string first_text = fuzz::read_file(file);

  auto again = instance::load_instance(root, "fuzz");
  fuzz::check(again.has_value(), "a saved instance does not load", first_text);
  fuzz::check(again->config == loaded->config, "a saved instance loads different", first_text);

  saved = instance::save_config(root, again->config, "fuzz");
  fuzz::check(saved.has_value(), "a saved instance cannot be saved again",
              saved ? "" : saved.error().message());
  fuzz::check(fuzz::read_file(file) == first_text, "a saved instance is written differently");
  return 0;
}
