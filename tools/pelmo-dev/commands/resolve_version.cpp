// resolve-version --versions DIR ID: the version folded with its ancestors.

#include "command.hpp"
#include "version/resolved.hpp"

namespace {

// Any kind other than Native prints as "artifact". A library without a checksum keeps its "sha1"
// key with null.
nlohmann::json library_json(const version::ResolvedLibrary& library) {
  const auto& d = library.download;
  return {{"kind", library.kind == version::LibraryKind::Native ? "native" : "artifact"},
          {"path", d.path},
          {"url", d.url},
          {"sha1", d.sha1 ? nlohmann::json(*d.sha1) : nlohmann::json(nullptr)}};
}

nlohmann::json resolved_json(const version::ResolvedVersion& r) {
  nlohmann::json libraries = nlohmann::json::array();
  for (const auto& library : r.libraries) libraries.push_back(library_json(library));
  // An object from the start, so a version without logging settings prints {} and not null.
  nlohmann::json logging = nlohmann::json::object();
  for (const auto& [name, l] : r.logging) {
    logging[name] = {
        {"argument", l.argument},
        {"type", l.type},
        {"file",
         {{"id", l.file.id}, {"sha1", l.file.sha1}, {"size", l.file.size}, {"url", l.file.url}}}};
  }
  // Stays null when neither the version nor its ancestors gave an asset index; the key is printed
  // either way.
  nlohmann::json asset_index = nullptr;
  if (r.asset_index) {
    asset_index = {{"id", r.asset_index->id},
                   {"url", r.asset_index->url},
                   {"size", r.asset_index->size},
                   {"total_size", r.asset_index->total_size}};
  }
  return {
      {"id", r.id},
      {"main_class", r.main_class ? nlohmann::json(*r.main_class) : nlohmann::json(nullptr)},
      {"ancestors", r.ancestors},
      {"libraries", libraries},
      {"jvm_arguments", r.jvm_arguments},
      {"game_arguments", r.game_arguments},
      {"asset_index", asset_index},
      {"java_version",
       {{"component", r.java_version.component}, {"major_version", r.java_version.major_version}}},
      {"logging", logging}};
}

// Checks the id, reads that version's own file, folds it with its ancestors and prints the result.
// Each stage needs the one before, and the first failure ends the run with its message.
int run(pelmo_dev::Context& ctx) {
  auto versions = pelmo_dev::take_option(ctx.args, "--versions");
  // The option is already taken out here, so the one argument left must be the ID.
  if (!versions || ctx.args.size() != 1)
    return pelmo_dev::fail("usage: resolve-version --versions DIR ID");
  const std::string& id = ctx.args.front();
  // The id becomes part of a file path below, so it is checked before any path is built from it.
  if (!version::is_valid_version_id(id)) {
    return pelmo_dev::fail(
        version::Error(version::Error::Kind::InvalidMinecraftVersion, "\"" + id + "\"").message());
  }
  auto document = version::read_version_file(version::version_json_path(*versions, id));
  if (!document) return pelmo_dev::fail(document.error().message());
  // The versions directory is passed along with the document because the ancestors have to be
  // found as well.
  auto resolved =
      version::load_version(*document, *versions, {}, version::Context::from(ctx.endpoints));
  if (!resolved) return pelmo_dev::fail(resolved.error().message());
  pelmo_dev::print_json(resolved_json(*resolved));
  return 0;
}

pelmo_dev::Registration reg{"resolve-version", "--versions DIR ID", run};

}  // namespace
