/*
 * Holds helpers that read settings from parsed TOML, with errors that name the key, and the tree
 * from which settings are written as TOML or JSON. Values, tables and accounts are added to a tree
 * as entries, while raw entries point at toml++ nodes owned elsewhere. The TOML writer goes over
 * each level twice, plain keys before tables, whereas JSON keeps the order of the entries. Texts
 * must be checked as UTF-8 before they enter a tree, since the writer does not handle a failure
 * there.
 */
#include "config/toml_form.hpp"

#include <fmt/format.h>

#include <sstream>

#include "storage/text.hpp"

namespace config::toml_form {
namespace {

// Tells whether an entry can be written as `key = value`. The others need a header line and must
// come after all plain keys of their level.
bool is_plain(const Tree::Entry& entry) {
  switch (entry.kind) {
    case Tree::Kind::Value:
      return true;
    case Tree::Kind::Table:
    case Tree::Kind::TableArray:
      return false;
    case Tree::Kind::Raw: {
      if (entry.raw->is_table()) return false;
      const auto* array = entry.raw->as_array();
      // An empty array has no element to give a `[[key]]` header to, so it is written as a plain
      // value, as is an array that holds anything besides tables.
      return array == nullptr || array->empty() || !array->is_array_of_tables();
    }
  }
  return true;
}

std::string format_value(const Tree::Value& value) {
  // One overload per type the value can hold; a new type in the variant does not compile until it
  // gets one here.
  struct Format {
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    // Texts were checked to be UTF-8 when they were added.
    std::string operator()(const std::string& v) const { return *storage::toml_string(v); }
    std::string operator()(const std::vector<std::string>& v) const {
      std::string out = "[";
      for (std::size_t i = 0; i < v.size(); ++i) {
        // {"a", "b"} becomes ["a", "b"], and an empty list becomes [].
        out += (i == 0 ? "" : ", ") + *storage::toml_string(v[i]);
      }
      return out + "]";
    }
  };
  return std::visit(Format{}, value);
}

// A kept value under its key, spelled by toml++ (a table gets a header, never inline).
std::string format_raw(std::string_view key, const toml::node& node) {
  // toml++ prints whole tables, so the node is put into a table of one key to get the key printed
  // with it. The insert copies the node, so the change of `is_inline` below does not touch the
  // caller's.
  toml::table holder;
  holder.insert(key, node);
  if (auto* table = holder.get(key)->as_table()) table->is_inline(false);
  std::ostringstream out;
  // Without indentation nested headers start at the line's beginning, and without literal strings
  // texts get double quotes, as in the rest of the file.
  out << toml::toml_formatter(holder, toml::toml_formatter::default_flags &
                                          ~toml::format_flags::indentation &
                                          ~toml::format_flags::allow_literal_strings);
  std::string text = out.str();
  if (!text.ends_with('\n')) text.push_back('\n');
  return text;
}

// `path` is the dotted header of the table being written, empty at the top. Plain keys go first
// because a key after a header belongs to that header's table: with `launch` before `language` in
// the tree, `language` is still written above `[launch]`.
void emit(const Tree& tree, const std::string& path, std::string& out) {
  for (const auto& entry : tree.entries) {
    if (!is_plain(entry)) continue;
    if (entry.kind == Tree::Kind::Raw) {
      out += format_raw(entry.key, *entry.raw);
    } else {
      out += storage::toml_key(entry.key) + " = " + format_value(entry.value) + "\n";
    }
  }
  for (const auto& entry : tree.entries) {
    if (is_plain(entry)) continue;
    // Each key is spelled by itself before the dot is added, so a dot inside a key is not taken
    // for a step into a table.
    const std::string child =
        path.empty() ? storage::toml_key(entry.key) : path + "." + storage::toml_key(entry.key);
    if (!out.empty()) out += "\n";
    if (entry.kind == Tree::Kind::Raw) {
      // The header is made from the bare key, without `path`, so raw tables belong at the top
      // level of the tree.
      out += format_raw(entry.key, *entry.raw);
    } else if (entry.kind == Tree::Kind::Table) {
      out += "[" + child + "]\n";
      // A Table entry must hold its one child tree; front() on an empty list would be undefined.
      emit(entry.children.front(), child, out);
    } else {
      // One header per element. An empty list writes no header, so the key does not appear in the
      // text, while to_json gives [].
      for (std::size_t i = 0; i < entry.children.size(); ++i) {
        if (i > 0) out += "\n";
        out += "[[" + child + "]]\n";
        emit(entry.children[i], child, out);
      }
    }
  }
}

nlohmann::ordered_json raw_to_json(const toml::node& node) {
  if (const auto* table = node.as_table()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : *table) out[std::string(key.str())] = raw_to_json(value);
    return out;
  }
  if (const auto* array = node.as_array()) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const auto& value : *array) out.push_back(raw_to_json(value));
    return out;
  }
  if (const auto* v = node.as_string()) return v->get();
  if (const auto* v = node.as_integer()) return v->get();
  if (const auto* v = node.as_floating_point()) return v->get();
  if (const auto* v = node.as_boolean()) return v->get();
  // JSON has no type for these, so they become text as toml++ prints them.
  std::ostringstream text;  // dates and times
  node.visit([&](const auto& value) { text << value; });
  return text.str();
}

}  // namespace

std::string invalid(const toml::node& node, std::string_view path, std::string_view what) {
  return fmt::format("invalid value for `{}` at line {}: expected {}", path,
                     node.source().begin.line, what);
}

std::string join_path(std::string_view parent, std::string_view key) {
  // Top-level keys get no leading dot: "" and "launch" give "launch", then "launch" and "width"
  // give "launch.width".
  if (parent.empty()) return std::string(key);
  return fmt::format("{}.{}", parent, key);
}

// An account is a table with the variant's name under `type` and its fields under `data`. The name
// is settled first, since it decides which record `data` is read into. `emplace` switches `out`
// before that read, so after an error `out` may hold a half-filled account and must not be used.
Result read_account(const toml::node& node, std::string_view path, account::Account& out) {
  const auto* table = node.as_table();
  if (table == nullptr) return std::unexpected(invalid(node, path, "a table"));
  const toml::node* type = table->get("type");
  const toml::node* data = table->get("data");
  // A missing key has no node to take a line from, so these errors name just the path.
  if (type == nullptr) return std::unexpected("missing key `" + join_path(path, "type") + "`");
  if (data == nullptr) return std::unexpected("missing key `" + join_path(path, "data") + "`");
  const auto* name = type->as_string();
  const std::string data_path = join_path(path, "data");
  if (name != nullptr) {
    if (name->get() == "Microsoft")
      return read(*data, data_path, out.emplace<account::MicrosoftAccount>());
    if (name->get() == "Offline")
      return read(*data, data_path, out.emplace<account::OfflineAccount>());
    if (name->get() == "Yggdrasil")
      return read(*data, data_path, out.emplace<account::YggdrasilAccount>());
  }
  // Reached both for a `type` that is not a string and for an unknown name.
  return std::unexpected(
      invalid(*type, join_path(path, "type"), "\"Microsoft\", \"Offline\" or \"Yggdrasil\""));
}

Result check_text(std::string_view text, std::string_view key) {
  if (storage::is_utf8(text)) return {};
  return std::unexpected("the value of `" + std::string(key) + "` is not valid UTF-8");
}

// The counterpart of read_account: under "current_account" it makes `[current_account]` with
// `type`, then `[current_account.data]`. Both parts are built apart and added last, so a failure
// leaves `tree` as it was.
Result add_account(Tree& tree, std::string_view key, const account::Account& value) {
  Tree tagged;
  if (auto r = add(tagged, "type", std::string(value.variant_name())); !r) return r;
  Tree data;
  auto added =
      std::visit([&](const auto& record) { return add_record(data, record); }, value.as_variant());
  if (!added) return added;
  tagged.entries.push_back({"data", Tree::Kind::Table, {}, {std::move(data)}, nullptr});
  tree.entries.push_back({std::string(key), Tree::Kind::Table, {}, {std::move(tagged)}, nullptr});
  return {};
}

std::string Tree::to_toml() const {
  std::string out;
  emit(*this, "", out);
  return out;
}

nlohmann::ordered_json Tree::to_json() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& entry : entries) {
    switch (entry.kind) {
      case Kind::Value:
        out[entry.key] =
            std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, entry.value);
        break;
      case Kind::Table:
        out[entry.key] = entry.children.front().to_json();
        break;
      case Kind::TableArray: {
        // The reference stays good during the loop, as `out` itself gets no new key until the list
        // is done.
        auto& list = out[entry.key] = nlohmann::ordered_json::array();
        for (const auto& child : entry.children) list.push_back(child.to_json());
        break;
      }
      case Kind::Raw:
        out[entry.key] = raw_to_json(*entry.raw);
        break;
    }
  }
  return out;
}

}  // namespace config::toml_form
