// pelmo-dev download --items FILE.json [--max-connections N] [--max-download-speed BYTES]
// FILE.json: an array of {"url", "path", optional "sha1" | "sha256" | "sha512", optional "size"}.
// Prints each changed progress snapshot as a JSON line, then the outcome.

#include <charconv>
#include <optional>

#include "command.hpp"
#include "download/download.hpp"
#include "records/json_stream.hpp"
#include "shared/fd.hpp"

namespace {

// One element of the items file.
struct ItemEntry {
  std::string url;
  std::string path;
  std::optional<std::string> sha1;
  std::optional<std::string> sha256;
  std::optional<std::string> sha512;
  std::optional<std::uint64_t> size;

  static constexpr std::string_view kRecordName = "ItemEntry";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("url", self.url);
    visit("path", self.path);
    visit("sha1", self.sha1);
    visit("sha256", self.sha256);
    visit("sha512", self.sha512);
    visit("size", self.size);
  }
};

std::expected<download::DownloadItem, std::string> item_from(ItemEntry entry, std::size_t index) {
  download::DownloadItem item;
  item.url = std::move(entry.url);
  item.path = std::move(entry.path);
  item.size = entry.size;
  int digests = 0;
  for (auto [digest, make] : {std::pair{&entry.sha1, &download::Checksum::sha1},
                              std::pair{&entry.sha256, &download::Checksum::sha256},
                              std::pair{&entry.sha512, &download::Checksum::sha512}}) {
    if (!*digest) continue;
    item.checksum = make(std::move(**digest));
    ++digests;
  }
  if (digests > 1)
    return std::unexpected("item " + std::to_string(index) + " has more than one digest");
  return item;
}

// The items file's array. Each element becomes its item as soon as it is
// read, so that a list of thousands is not held twice, once as elements and
// once as items.
struct ItemList {
  std::vector<download::DownloadItem> items;
  std::optional<std::string> refused;  // the first element that makes no item

  // The number of elements of the array that comes next, read ahead and
  // then read again: a list grown one item at a time would leave the blocks
  // it outgrew behind, and up to half its length unused. The count stops at
  // a fault, which the reading proper then tells where it stands.
  static std::size_t element_count(records::json::Source& source) {
    auto rewind = source.checkpoint();
    std::size_t count = 0;
    if (source.begin_array()) {
      for (auto more = source.next_element(); more && *more && source.skip();
           more = source.next_element()) {
        ++count;
      }
    }
    rewind();
    return count;
  }

  static records::json::Result<void> read_json(records::json::Source& source, ItemList& out) {
    namespace json = records::json;
    auto kind = source.peek();
    if (!kind) return std::unexpected(kind.error());
    if (*kind != json::Kind::Array) {
      return std::unexpected(source.invalid_type(json::expecting::kList));
    }
    out.items.reserve(element_count(source));
    if (auto begun = source.begin_array(); !begun) return begun;
    for (std::size_t index = 0;; ++index) {
      auto more = source.next_element();
      if (!more) return std::unexpected(more.error());
      if (!*more) return {};
      ItemEntry entry;
      if (auto read = json::read_value(source, entry); !read) {
        return std::unexpected(
            json::stream_detail::below(std::move(read.error()), json::index_step(index)));
      }
      // A refused element is told once the whole file has been read, as a
      // fault of the text after it comes first.
      if (out.refused) continue;
      auto item = item_from(std::move(entry), index);
      if (!item) {
        out.refused = std::move(item.error());
        std::vector<download::DownloadItem>().swap(out.items);
        continue;
      }
      out.items.push_back(std::move(*item));
    }
  }
};

std::expected<std::vector<download::DownloadItem>, std::string> read_items(
    const std::string& file) {
  auto text = shared::read_whole_file(file);
  if (!text) return std::unexpected("cannot read items file " + file);
  // In one pass, as the launcher reads its long lists: a list of thousands of
  // files would otherwise cost more to hold as a tree than to read.
  auto list = records::json::parse_text<ItemList>(*text);
  if (!list) return std::unexpected("items file " + file + ": " + list.error().to_string());
  if (list->refused) return std::unexpected(std::move(*list->refused));
  return std::move(list->items);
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
  if (auto speed = pelmo_dev::take_option(ctx.args, "--max-download-speed")) {
    std::uint64_t n = 0;
    auto [end, ec] = std::from_chars(speed->data(), speed->data() + speed->size(), n);
    if (ec != std::errc() || end != speed->data() + speed->size()) {
      return pelmo_dev::fail("--max-download-speed takes a whole number of bytes a second");
    }
    settings.max_download_speed = n;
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
      [&, items = std::move(*items)]() mutable {
        return download::download_all(std::move(items), settings, progress,
                                      std::stop_token{});  // the tool ends with its process
      },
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

pelmo_dev::Registration reg{
    "download", "--items FILE.json [--max-connections N] [--max-download-speed BYTES]", run};

}  // namespace
