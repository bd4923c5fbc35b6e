// The account stores: the input is written as each of the three store files.
// Reading never throws and the combined reader never fails; a list that reads,
// saved, reads back the same and is written the same way again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "account/stores.hpp"
#include "common.hpp"
#include "storage/paths.hpp"

namespace {

template <typename Load, typename Save>
void check_round_trip(const std::filesystem::path& file, Load load, Save save) {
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
  const auto& dir = storage::launcher::paths().accounts_dir;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  const auto input = fuzz::as_text(data, size);
  for (const char* name : {"microsoft.json", "offline.json", "yggdrasil-accounts.json"}) {
    fuzz::write_file(dir / name, input);
  }

  (void)account::load_accounts();

  check_round_trip(dir / "microsoft.json", account::microsoft::load_accounts,
                   account::microsoft::save_accounts);
  check_round_trip(dir / "offline.json", account::offline::load_accounts,
                   account::offline::save_accounts);
  check_round_trip(dir / "yggdrasil-accounts.json", account::yggdrasil::load_accounts,
                   account::yggdrasil::save_accounts);
  return 0;
}
