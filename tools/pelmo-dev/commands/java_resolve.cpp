/*
 * Turns command-line options into a Java request and a context, has the resolver pick a Java for
 * them, and prints its path and architecture. Options are taken out of the argument list one by
 * one, so the check for leftovers must stay after the last of them.
 */
#include <charconv>

#include "command.hpp"
#include "java_discovery/resolve.hpp"
#include "shared/platform.hpp"

namespace {

// This machine's platform as the launcher names it.
java_discovery::resolve::Platform this_platform() {
  // The system name is fixed; only the architecture is read from the running machine.
  return {"linux", std::string(shared::platform::arch_name(shared::platform::machine()))};
}

// java-resolve --major N [--java-path P] [--prefer-mojang] [--component C]
//              [--runtime-dir DIR] [--disable PATH]...
pelmo_dev::Registration reg{
    "java-resolve",
    "--major N [--java-path P] [--prefer-mojang] [--component C] [--runtime-dir DIR] "
    "[--disable PATH]...",
    [](pelmo_dev::Context& ctx) {
      java_discovery::JavaRequest request;
      auto major = pelmo_dev::take_option(ctx.args, "--major");
      if (!major) return pelmo_dev::fail("--major N is required");
      auto [end, ec] =
          std::from_chars(major->data(), major->data() + major->size(), request.major_version);
      // Both tests are needed: "x" sets an error code, while "17x" parses as 17 without one and is
      // caught only because the end pointer stops before the x.
      if (ec != std::errc{} || end != major->data() + major->size()) {
        return pelmo_dev::fail("--major needs a whole number, not " + *major);
      }
      request.java_path = pelmo_dev::take_option(ctx.args, "--java-path");
      request.prefer_mojang_java = pelmo_dev::take_flag(ctx.args, "--prefer-mojang");
      if (auto component = pelmo_dev::take_option(ctx.args, "--component")) {
        request.component = *component;
      }
      // Each pass takes one --disable with its path, and the loop ends when none is left, so the
      // option may be repeated.
      while (auto off = pelmo_dev::take_option(ctx.args, "--disable")) {
        request.disabled_runtimes.emplace_back(*off);
      }
      java_discovery::resolve::ResolveContext context;
      context.platform = this_platform();
      if (auto dir = pelmo_dev::take_option(ctx.args, "--runtime-dir")) context.runtime_dir = *dir;
      // This can only be judged once --runtime-dir has been taken, whatever order the options were
      // typed in.
      if (request.prefer_mojang_java && context.runtime_dir.empty()) {
        return pelmo_dev::fail("--prefer-mojang needs --runtime-dir DIR");
      }
      if (!ctx.args.empty()) return pelmo_dev::fail("unexpected argument: " + ctx.args.front());

      auto resolved = java_discovery::resolve_java(request, context);
      if (!resolved) return pelmo_dev::fail(resolved.error().message());
      pelmo_dev::print_json(
          {{"path", resolved->path.string()}, {"arch", java_discovery::to_string(resolved->arch)}});
      return 0;
    }};

}  // namespace
