// The account stores: the input is written as each of the three store files.
// Reading never throws and the combined reader never fails; a list that reads,
// saved, reads back the same and is written the same way again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "account/stores.hpp"
#include "common.hpp"
#include "storage/paths.hpp"

namespace {

template <typename T>
void check_round_trip(const account::stores::Stores& stores, const std::filesystem::path& file) {
  auto load = [&] { return stores.load<T>(); };
  auto save = [&](const std::vector<T>& list) { return stores.save(list); };
  auto list = load();
  if (!list) return;
  auto saved = save(*list);
  fuzz::check(saved.has_value(), "accounts that read cannot be saved",
              saved ? "" : saved.error().message());
  const std::string first_text = fuzz::read_file(file);
  auto again = load();
  fuzz::check(again.has_value(), "saved accounts do not read", first_text);
  fuzz::check(*again == *list, "saved accounts read back different", first_text);
  saved = save(*again);
  fuzz::check(saved.has_value(), "saved accounts cannot be saved again",
              saved ? "" : saved.error().message());
  fuzz::check(fuzz::read_file(file) == first_text, "saved accounts are written differently");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const account::stores::Stores stores(
      storage::launcher::build_paths_or_exit().accounts_dir);
  const auto& dir = stores.dir();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  const auto input = fuzz::as_text(data, size);
  for (const char* name : {"microsoft.json", "offline.json", "yggdrasil-accounts.json"}) {
    fuzz::write_file(dir / name, input);
  }

  (void)stores.load_for_view();

  check_round_trip<account::MicrosoftAccount>(stores, dir / "microsoft.json");
  check_round_trip<account::OfflineAccount>(stores, dir / "offline.json");
  check_round_trip<account::YggdrasilAccount>(stores, dir / "yggdrasil-accounts.json");
  return 0;
}
