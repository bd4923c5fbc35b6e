// pelmo-dev download --items FILE.json [--max-connections N]
// FILE.json: an array of {"url", "path", optional "sha1" | "sha256" | "sha512", optional "size"}.
// Prints each changed progress snapshot as a JSON line, then the outcome.

#include <charconv>
#include <fstream>
#include <sstream>

#include "command.hpp"
#include "download/download.hpp"

namespace {

std::expected<download::DownloadItem, std::string> item_from(const nlohmann::json& entry,
                                                             std::size_t index) {
  auto where = "item " + std::to_string(index);
  if (!entry.is_object()) return std::unexpected(where + " is not an object");
  if (!entry.contains("url") || !entry["url"].is_string())
    return std::unexpected(where + " has no url text");
  if (!entry.contains("path") || !entry["path"].is_string())
    return std::unexpected(where + " has no path text");
  download::DownloadItem item;
  item.url = entry["url"].get<std::string>();
  item.path = entry["path"].get<std::string>();
  int digests = 0;
  for (auto [key, make] : {std::pair{"sha1", &download::Checksum::sha1},
                           std::pair{"sha256", &download::Checksum::sha256},
                           std::pair{"sha512", &download::Checksum::sha512}}) {
    if (!entry.contains(key)) continue;
    if (!entry[key].is_string()) return std::unexpected(where + ": " + key + " is not text");
    item.checksum = make(entry[key].get<std::string>());
    ++digests;
  }
  if (digests > 1) return std::unexpected(where + " has more than one digest");
  if (entry.contains("size")) {
    if (!entry["size"].is_number_unsigned())
      return std::unexpected(where + ": size is not a whole number");
    item.size = entry["size"].get<std::uint64_t>();
  }
  return item;
}

std::expected<std::vector<download::DownloadItem>, std::string> read_items(
    const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::unexpected("cannot read items file " + file);
  std::stringstream text;
  text << in.rdbuf();
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_array())
    return std::unexpected("items file is not a JSON array: " + file);
  std::vector<download::DownloadItem> items;
  for (std::size_t i = 0; i < json.size(); ++i) {
    auto item = item_from(json[i], i);
    if (!item) return std::unexpected(item.error());
    items.push_back(std::move(*item));
  }
  return items;
}

int run(pelmo_dev::Context& ctx) {
  auto file = pelmo_dev::take_option(ctx.args, "--items");
  if (!file) return pelmo_dev::fail("missing --items FILE.json");
  download::DownloadSettings settings;
  settings.endpoints = ctx.endpoints;
  settings.http = ctx.http();
  if (auto limit = pelmo_dev::take_option(ctx.args, "--max-connections")) {
    std::size_t n = 0;
    auto [end, ec] = std::from_chars(limit->data(), limit->data() + limit->size(), n);
    if (ec != std::errc() || end != limit->data() + limit->size() || n == 0) {
      return pelmo_dev::fail("--max-connections takes a whole number above 0");
    }
    settings.concurrency_limit = n;
  }
  if (!ctx.args.empty()) return pelmo_dev::fail("unexpected argument: " + ctx.args.front());
  auto items = read_items(*file);
  if (!items) return pelmo_dev::fail(items.error());

  download::Progress progress;
  download::ProgressNotifier notifier([](const download::ProgressSnapshot& s) {
    pelmo_dev::print_json_line({{"downloaded_bytes", s.downloaded_bytes},
                                {"total_bytes", s.total_bytes},
                                {"downloading", s.downloading}});
  });
  auto result = download::track_progress(
      [&, items = std::move(*items)] { return download::download_all(items, settings, progress); },
      progress, [&](const download::ProgressSnapshot& s) { notifier.update(s); });
  if (!result) {
    pelmo_dev::print_json_line({{"outcome", "failed"}, {"error", result.error().message()}});
    return pelmo_dev::fail(result.error().message());
  }
  pelmo_dev::print_json_line({{"outcome", "succeeded"},
                              {"files_downloaded", progress.completed_files->load()},
                              {"bytes", progress.downloaded_bytes->load()}});
  return 0;
}

pelmo_dev::Registration reg{"download", "--items FILE.json [--max-connections N]", run};

}  // namespace
