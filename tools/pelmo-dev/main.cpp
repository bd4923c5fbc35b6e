/*
 * Runs one named command: Registration objects fill a map before main starts, then main takes the
 * global options out of the arguments, looks up the first one left and runs it with a Context
 * holding the rest. The Context builds the launcher paths and the HTTP client on first use, so a
 * command that needs neither does not touch them. Results go to standard output and messages to
 * standard error. A usage error ends with 2, a failure or an exception with 1.
 */
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "command.hpp"
#include "context/app_context.hpp"
#include "install/game.hpp"
#include "logging/setup.hpp"
#include "shared/file_walk.hpp"
#include "statistics/statistics.hpp"
#include "usecases/storage/interrupted_writes.hpp"
#include "usecases/storage/move_journal.hpp"

namespace pelmo_dev {
namespace {

struct Entry {
  std::string usage;
  CommandFn run;
};

// The map is a local static, built on the first call, so Registration objects in other source
// files can add to it whatever order their static initialization runs in. Being sorted, it also
// gives the usage text its order.
std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> commands;
  return commands;
}

int usage() {
  std::fprintf(stderr,
               "usage: pelmo-dev [--endpoints FILE] [--deadline SECONDS] [--stall-window SECONDS] "
               "COMMAND [ARGS...]\ncommands:\n");
  for (const auto& [name, entry] : registry()) {
    std::fprintf(stderr, "  %s %s\n", name.c_str(), entry.usage.c_str());
  }
  return 2;
}

}  // namespace

Registration::Registration(std::string name, std::string usage, CommandFn run) {
  // Assignment through operator[] means that a later registration under the same name replaces the
  // earlier one.
  registry()[std::move(name)] = Entry{std::move(usage), std::move(run)};
}

void print_json(const nlohmann::json& value) {
  // The replace handler turns invalid UTF-8 into the replacement character; the default one would
  // throw in the middle of a command.
  std::cout << value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void print_ordered_json(const nlohmann::ordered_json& value) {
  std::cout << value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void print_json_line(const nlohmann::json& value) {
  std::cout << value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

const storage::LauncherPaths& Context::paths() {
  if (!paths_) {
    // As at the launcher's start: a move left half done comes first.
    if (auto recovery = usecases::storage::recover_interrupted_move()) {
      usecases::storage::log_recovery(*recovery);
    }
    const auto started = std::chrono::system_clock::now();
    paths_ = storage::launcher::build_paths_or_exit();
    shared::note_temporaries_in(usecases::storage::noted_writes_dir(*paths_));
    (void)usecases::storage::remove_interrupted_writes(*paths_, started);
  }
  return *paths_;
}

// Paths that were never asked for were never built, so there is no temporary directory to remove.
Context::~Context() {
  if (!paths_) return;
  (void)shared::walk::remove_path(paths_->temp_dir);
}

const shared::HttpClientHandle& Context::http() {
  if (!http_) http_ = shared::make_http_client(context::app_version(), true);
  return http_;
}

int fail(std::string_view message) {
  std::cerr << message << std::endl;
  return 1;
}

// Removes both the name and its value, so that positions in what is left can be trusted by the
// caller. Only the first occurrence is taken. A name standing last has no value: it gives nullopt
// and stays in the list.
std::optional<std::string> take_option(std::vector<std::string>& args, std::string_view name) {
  auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end() || std::next(it) == args.end()) return std::nullopt;
  std::string value = *std::next(it);
  args.erase(it, std::next(it, 2));
  return value;
}

bool take_flag(std::vector<std::string>& args, std::string_view name) {
  auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  return true;
}

}  // namespace pelmo_dev

int main(int argc, char* argv[]) {
  using namespace pelmo_dev;
  logging::init_stderr();
  std::vector<std::string> args(argv + 1, argv + argc);
  Context ctx;
  if (auto file = take_option(args, "--endpoints")) {
    auto endpoints = shared::load_endpoints(*file);
    if (!endpoints) return fail(endpoints.error());
    ctx.endpoints = *endpoints;
  }
  if (auto seconds = take_option(args, "--deadline")) {
    int value = 0;
    // Three checks are needed: "5s" parses as 5 but stops before the "s", "0" and "-3" parse but
    // are not above 0, and a number too large for int sets ec.
    const auto [end, ec] =
        std::from_chars(seconds->data(), seconds->data() + seconds->size(), value);
    if (ec != std::errc() || end != seconds->data() + seconds->size() || value <= 0)
      return fail("--deadline takes a whole number of seconds above 0");
    ctx.times = shared::ServiceTimes::every(std::chrono::seconds(value));
  }
  if (auto seconds = take_option(args, "--stall-window")) {
    int value = 0;
    const auto [end, ec] =
        std::from_chars(seconds->data(), seconds->data() + seconds->size(), value);
    if (ec != std::errc() || end != seconds->data() + seconds->size() || value <= 0)
      return fail("--stall-window takes a whole number of seconds above 0");
    install::set_stall_window_for_tests(std::chrono::seconds(value));
  }
  if (args.empty()) return usage();
  // The global options were taken from any position, even after the command, so a command cannot
  // have an option of its own under one of those names.
  auto it = registry().find(args.front());
  if (it == registry().end()) {
    std::fprintf(stderr, "unknown command: %s\n", args.front().c_str());
    return usage();
  }
  ctx.args.assign(args.begin() + 1, args.end());
  int status = 0;
  try {
    status = it->second.run(ctx);
  } catch (const std::exception& e) {
    status = fail(e.what());
  }
  // A launch's record is written before the tool ends, for a few seconds at
  // most; past them the tool ends without it, and the log names it.
  if (!statistics::wait_for_recorded_launches(statistics::kRecordWaitAtExit)) {
    // std::_Exit runs no destructors and need not flush stdio, so buffered output is written out
    // first.
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
