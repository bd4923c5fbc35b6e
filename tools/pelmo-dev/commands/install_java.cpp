// pelmo-dev install-java MINECRAFT: installs the vendor Java runtime that the
// version (already in the layout's versions directory) asks for.

#include "command.hpp"
#include "download/progress.hpp"
#include "install/java.hpp"
#include "storage/paths.hpp"

namespace {

int run(pelmo_dev::Context& ctx) {
  if (ctx.args.size() != 1) return pelmo_dev::fail("usage: install-java MINECRAFT");
  download::DownloadSettings settings;
  settings.endpoints = ctx.endpoints;
  settings.http = ctx.http();
  download::Progress progress;
  instance::InstanceRuntime runtime{ctx.args[0], std::nullopt, std::nullopt};
  auto context = install::Context::at(ctx.paths(), ctx.endpoints, ctx.http());
  context.times = ctx.times;
  // The tool's run ends with its process: nothing else stops it.
  auto directory =
      install::java::install_java_runtime(runtime, context, settings, progress, std::stop_token{});
  if (!directory) return pelmo_dev::fail(directory.error().message());
  const auto snapshot = progress.snapshot();
  pelmo_dev::print_json({{"runtime_dir", directory->string()},
                         {"downloaded_bytes", snapshot.downloaded_bytes},
                         {"files", progress.total_files->load()}});
  return 0;
}

pelmo_dev::Registration reg{"install-java", "MINECRAFT", run};

}  // namespace
