/*
 * Gathers repeated runtime roots and Java homes from the arguments, scans for Java installations
 * with them and prints what was found as a JSON array. Neither option is required.
 */
#include "command.hpp"
#include "java_discovery/scanner.hpp"

namespace {

// java-scan [--runtime-root DIR]... [--java-home DIR]...
pelmo_dev::Registration reg{
    "java-scan", "[--runtime-root DIR]... [--java-home DIR]...", [](pelmo_dev::Context& ctx) {
      java_discovery::JavaScanOptions options;
      while (auto root = pelmo_dev::take_option(ctx.args, "--runtime-root")) {
        options.runtime_roots.emplace_back(*root);
      }
      while (auto home = pelmo_dev::take_option(ctx.args, "--java-home")) {
        options.extra_java_homes.emplace_back(*home);
      }
      // Checked after both loops, which must first have used up their options.
      if (!ctx.args.empty()) return pelmo_dev::fail("unexpected argument: " + ctx.args.front());
      nlohmann::json list = nlohmann::json::array();
      for (const auto& installation : java_discovery::scan_java_installations(options)) {
        list.push_back(java_discovery::to_json(installation));
      }
      pelmo_dev::print_json(list);
      return 0;
    }};

}  // namespace
