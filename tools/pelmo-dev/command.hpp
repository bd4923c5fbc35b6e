#pragma once
// The command registry of pelmo-dev. A command file defines
//   static pelmo_dev::Registration reg{"name", "usage", [](pelmo_dev::Context& ctx) { ... }};
// and prints JSON: one document, or JSON lines for event streams.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/endpoints.hpp"
#include "shared/http_client.hpp"
#include "shared/service_times.hpp"
#include "storage/paths.hpp"

namespace pelmo_dev {

struct Context {
  shared::Endpoints endpoints;    // from --endpoints FILE, else the real services
  std::vector<std::string> args;  // the command's own arguments
  // The services' deadlines: --deadline SECONDS sets every one (for tests
  // against servers that stop answering), else the launcher's.
  shared::ServiceTimes times = shared::kServiceTimes;

  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  // Removes the temporary directory the layout made for this run.
  ~Context();

  // The launcher's directory layout, built by the first command that asks (a
  // failure ends the process with its message): most commands need none. As
  // at the launcher's start, the temporaries of writes that were killed (this
  // tool's or the launcher's) are swept first.
  const storage::LauncherPaths& paths();
  // The HTTP client of the run, built by the first command that asks, as the
  // launcher builds it (the system's proxy settings allowed).
  const shared::HttpClientHandle& http();

 private:
  std::optional<storage::LauncherPaths> paths_;
  shared::HttpClientHandle http_;
};

using CommandFn = std::function<int(Context&)>;

struct Registration {
  Registration(std::string name, std::string usage, CommandFn run);
};

// One JSON document on standard output.
void print_json(const nlohmann::json& value);
// The same for a document whose member order matters.
void print_ordered_json(const nlohmann::ordered_json& value);
// One line of a JSON-lines stream on standard output, flushed at once.
void print_json_line(const nlohmann::json& value);
// Prints the message to standard error and returns the exit status 1.
int fail(std::string_view message);

// Removes "--name VALUE" from args and returns VALUE (or nothing).
std::optional<std::string> take_option(std::vector<std::string>& args, std::string_view name);
// Removes "--name" from args and returns whether it was there.
bool take_flag(std::vector<std::string>& args, std::string_view name);

}  // namespace pelmo_dev
