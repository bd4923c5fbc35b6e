// pelmo-dev storage recover
// Finishes or undoes a move of the data that an earlier run left half done, as
// the launcher's start does, and prints what it did: {"outcome": "none" |
// "finished" | "rolled_back" | "failed", "error": ...}.

#include "command.hpp"
#include "usecases/storage/move_journal.hpp"

namespace {

using usecases::storage::Recovery;

const char* outcome_name(const std::optional<Recovery>& recovery) {
  if (!recovery) return "none";
  switch (recovery->outcome) {
    case Recovery::Outcome::Finished:
      return "finished";
    case Recovery::Outcome::RolledBack:
      return "rolled_back";
    case Recovery::Outcome::Failed:
      break;
  }
  return "failed";
}

pelmo_dev::Registration reg{
    "storage", "recover", [](pelmo_dev::Context& ctx) {
      if (ctx.args.size() != 1 || ctx.args[0] != "recover") {
        return pelmo_dev::fail("usage: storage recover");
      }
      const auto recovery = usecases::storage::recover_interrupted_move();
      if (recovery) usecases::storage::log_recovery(*recovery);
      pelmo_dev::print_json({{"outcome", outcome_name(recovery)},
                             {"error", recovery ? recovery->error : std::string()}});
      return recovery && recovery->outcome == Recovery::Outcome::Failed ? 1 : 0;
    }};

}  // namespace
