/*
 * Empties or deletes an instance's folder and keeps a JSON record of the run, so that a later
 * start can tell that one was cut short. `begin_run` writes the record with a fresh token and then
 * a mark in the instance's folder repeating it, `mark_begun` rewrites the record before entries
 * go, and `end_run` takes mark and record away. `interrupted_run` believes a record only when the
 * mark repeats its token. `reset` and `remove` touch neither record nor mark, so their caller has
 * to place them between these steps.
 */
#include "usecases/instance_removal/instance_removal.hpp"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <random>

#include "instance/instances.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/hex.hpp"
#include "shared/own_file.hpp"
#include "shared/utf8.hpp"

namespace usecases::instance_removal {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::string_view kLogTarget = "instance";

// The entries of an instance's folder that a reset keeps: its configuration.
bool kept_by_reset(std::string_view name) {
  // The removal mark is kept as well: a reset cut short must still find its token there when
  // `interrupted_run` compares it.
  return name == "instance.toml" || name == "background" || name == instance::kRemovalMark;
}

std::string shown(const fs::path& path) {
  return shared::utf8::lossy(path.native());
}

// Each entry to the trash whole, in name order; what is or holds a mount
// point stays, and one that turns out to hold one once it is there comes back.
Outcome reset_to_trash(const fs::path& dir, const Trash& trash,
                       const instance::RemovalWatch& watch) {
  Outcome out;
  out.where = Where::Trash;
  auto plan =
      instance::walk_plan({.take = [](const std::string& name) { return !kept_by_reset(name); }});
  plan.action = shared::walk::Action::Trash;
  plan.trash = trash;
  out.removal = shared::walk::walk_entries(dir, plan, watch);
  // The plan's one action is Trash, so each entry counted as removed was sent there and the two
  // counts are equal.
  out.trashed = out.removal.removed;
  return out;
}

}  // namespace

// These words are also the record's "kind", and `read_journal` accepts only these two: with
// another spelling, records already written would count as unusable.
std::string_view to_name(Kind kind) {
  return kind == Kind::Delete ? "delete" : "reset";
}

std::expected<Outcome, std::string> reset(const fs::path& instances_root, const std::string& id,
                                          Where where, const Trash& trash,
                                          const instance::RemovalWatch& watch) {
  // The loaded record is thrown away; only whether it reads matters, and that is settled before
  // anything in the folder is touched.
  if (auto record = instance::load_instance_or_error(instances_root, id); !record)
    return std::unexpected(record.error().message());
  auto dir = instance::instance_dir(instances_root, id);
  if (!dir) return std::unexpected(dir.error().message());
  std::error_code ec;
  // A linked folder is not listed as an instance, and what it points to is not ours to empty.
  if (fs::is_symlink(fs::symlink_status(*dir, ec)))
    return std::unexpected(std::string("the instance folder is a link"));
  // The defaults already describe a removal for good (ForGood, 0 trashed), so the second branch
  // fills in `removal` alone.
  Outcome out;
  if (where == Where::Trash) {
    out = reset_to_trash(*dir, trash, watch);
  } else {
    out.removal = instance::remove_entries(
        *dir, {.take = [](const std::string& name) { return !kept_by_reset(name); }}, watch);
  }
  // A run that left something behind is no error: it is returned like a whole one, only without
  // this log line, and the caller has to ask `removal.whole()`. The error side is for runs refused
  // before their first entry.
  if (out.removal.whole()) {
    logging::info(kLogTarget, "Reset {} ({})", dir->string(),
                  where == Where::Trash ? "to the trash" : "for good");
  }
  return out;
}

std::expected<Outcome, std::string> remove(const fs::path& instances_root, const std::string& id,
                                           const instance::RemovalWatch& watch) {
  auto removed = instance::remove_instance(instances_root, id, watch);
  if (!removed) return std::unexpected(removed.error().message());
  return Outcome{std::move(*removed), Where::ForGood, 0};
}

fs::path journal_file(const fs::path& data_dir) {
  return data_dir / kJournalName;
}

std::expected<void, std::string> write_journal(const fs::path& file, const Journal& journal) {
  // Dumping JSON throws on text that is not valid UTF-8, so the id goes in as hex, which gives
  // back its exact bytes ("ab" becomes "6162"). The name is made valid with possible loss, which
  // makes it fit for display but not for finding the instance.
  const json doc{{"kind", to_name(journal.kind)},
                 {"id", shared::hex::encode(journal.id)},
                 {"name", shared::utf8::lossy(journal.name)},
                 {"token", journal.token},
                 {"begun", journal.begun}};
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return std::unexpected(ec.message());
  auto written = shared::write_file_atomically(file, doc.dump(2) + "\n", shared::kOwnRecord);
  if (!written) return std::unexpected(written.error().message());
  return {};
}

std::optional<Journal> read_journal(const fs::path& file) {
  struct stat st {};
  // The read also fills `st`, so the ownership check below needs no second lookup by name, which
  // could meet a different file.
  auto text = shared::read_own_file(file, &st);
  if (!text) {
    if (text.error() != std::errc::no_such_file_or_directory)
      logging::warn(kLogTarget, "the record of an unfinished removal does not read: {}",
                    text.error().message());
    return std::nullopt;
  }
  if (!shared::only_mine(st)) {
    logging::warn(kLogTarget,
                  "the record of an unfinished removal {} is not the player's alone; dropped",
                  shown(file));
    remove_journal(file);
    return std::nullopt;
  }
  // Without exceptions, malformed text gives a discarded value that is not an object. Every
  // `text_at` then finds nothing, and the record ends in the same unusable branch as one lacking
  // its kind or id.
  const json doc = json::parse(*text, nullptr, false);
  const auto text_at = [&](const char* key) -> std::optional<std::string> {
    // `doc` is const, and indexing a const object by a missing key is undefined, so `contains` has
    // to come first.
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_string()) return std::nullopt;
    return doc[key].get<std::string>();
  };
  const auto kind = text_at("kind");
  const auto hex = text_at("id");
  const auto id = hex ? shared::hex::decode(*hex) : std::nullopt;
  // The id will become part of a path, so it has to pass the instance id rules after decoding, not
  // just be proper hex.
  if (!kind || (*kind != "delete" && *kind != "reset") || !id || !instance::is_valid_id(*id) ||
      !shared::utf8::is_valid(*text)) {
    auto aside = shared::move_aside_now(file);
    logging::warn(kLogTarget, "the record of an unfinished removal is not usable; {}",
                  aside ? "moved aside as " + shown(*aside) : "removed");
    if (!aside) remove_journal(file);
    return std::nullopt;
  }
  // Only a record that says so counts as not begun.
  const bool begun =
      !(doc.contains("begun") && doc["begun"].is_boolean() && !doc["begun"].get<bool>());
  // A missing name falls back on the id. A missing token becomes empty, which `interrupted_run`
  // refuses to match.
  return Journal{*kind == "delete" ? Kind::Delete : Kind::Reset, *id, text_at("name").value_or(*id),
                 text_at("token").value_or(""), begun};
}

void remove_journal(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
}

namespace {

std::string fresh_token() {
  std::random_device random;
  std::string bytes;
  // Four 32-bit words make 16 bytes, so 32 hex digits. Their byte order is of no matter, as tokens
  // are only compared for equality.
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t word = random();
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
  }
  return shared::hex::encode(bytes);
}

// The mark's place: none unless the instance's entry is a real folder.
std::optional<fs::path> mark_file(const fs::path& instances_root, const std::string& id) {
  auto dir = instance::instance_dir(instances_root, id);
  std::error_code ec;
  // `symlink_status` looks at the entry itself, so a link to a folder is no directory here and
  // gets no mark; neither does an absent folder.
  if (!dir || !fs::is_directory(fs::symlink_status(*dir, ec))) return std::nullopt;
  return *dir / instance::kRemovalMark;
}

}  // namespace

std::optional<std::string> record_trouble(const fs::path& data_dir) {
  auto probe = shared::AtomicFile::create(journal_file(data_dir), 0600);
  if (!probe) return probe.error().message();
  // As much as a record holds: a full disk says so here.
  if (auto written = probe->write(std::string(512, ' ')); !written)
    return written.error().message();
  return std::nullopt;  // the probe goes with `probe`, uncommitted
}

// Whatever token and `begun` the caller passed are replaced, so `mark_begun` has to be given the
// journal returned here: another token would no longer match the mark.
std::expected<Journal, std::string> begin_run(const fs::path& file, const fs::path& instances_root,
                                              Journal journal) {
  journal.token = fresh_token();
  journal.begun = false;
  if (auto written = write_journal(file, journal); !written)
    return std::unexpected(written.error());
  // The record comes first. If the run stops between the two writes, or the mark fails, the record
  // is left without a matching mark and `interrupted_run` drops it.
  if (const auto mark = mark_file(instances_root, journal.id)) {
    if (auto marked =
            shared::write_file_atomically(*mark, journal.token + "\n", shared::kOwnRecord);
        !marked) {
      return std::unexpected(marked.error().message());
    }
  }
  return journal;
}

std::expected<void, std::string> mark_begun(const fs::path& file, Journal journal) {
  journal.begun = true;
  return write_journal(file, journal);
}

void end_run(const fs::path& file, const fs::path& instances_root, const std::string& id) {
  // The mark goes before the record: cut short in between, the next start finds a record without a
  // mark and drops it. After a deletion the folder is gone and only the record is left to remove.
  if (const auto mark = mark_file(instances_root, id)) {
    std::error_code ec;
    fs::remove(*mark, ec);
  }
  remove_journal(file);
}

// A run that is accepted keeps its record and mark on disk, so it is found again at each start
// until `end_run` is called.
std::optional<Journal> interrupted_run(const fs::path& file, const fs::path& instances_root) {
  auto journal = read_journal(file);
  if (!journal) return std::nullopt;
  const auto drop = [&](std::string_view why) -> std::optional<Journal> {
    logging::info(kLogTarget, "the record of the {} of '{}' is dropped: {}", to_name(journal->kind),
                  shared::utf8::lossy(journal->id), why);
    remove_journal(file);
    return std::nullopt;
  };
  auto dir = instance::instance_dir(instances_root, journal->id);
  std::error_code ec;
  // With no entry left, a deletion got to its end but not to `end_run`. A dangling link still
  // exists for `symlink_status` and falls to the next check.
  if (!dir || !fs::exists(fs::symlink_status(*dir, ec))) return drop("it had ended");
  const auto mark = mark_file(instances_root, journal->id);
  if (!mark) return drop("the instance's entry is no folder");
  struct stat st {};
  auto token = shared::read_own_file(*mark, &st);
  // The mark holds the token and the newline `begin_run` added: token "ab12" matches "ab12\n". The
  // test for an empty token is needed because a mark holding just a newline would otherwise match
  // a record without one.
  if (!token || !shared::only_mine(st) || journal->token.empty() ||
      *token != journal->token + "\n") {
    return drop("its instance's folder holds no mark of that run");
  }
  return journal;
}

}  // namespace usecases::instance_removal
