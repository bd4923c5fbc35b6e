#pragma once
// Strict reading of JSON records: a required member must be there, a member of the
// record given twice is refused, a wrong type anywhere fails the record, unknown
// members are skipped, null counts as absent, and an array is read by position.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content::detail {

// A parsed document that remembers which objects carried a key twice (the value
// kept is the last one).
class JsonDoc {
 public:
  // Nothing but whitespace may follow the value. The error is the reader's message.
  static std::expected<JsonDoc, std::string> parse(std::string_view text);

  const nlohmann::json& root() const { return root_; }
  bool has_duplicate(const nlohmann::json& object, std::string_view key) const;

 private:
  friend class DocBuilder;
  nlohmann::json root_;
  std::set<std::pair<const void*, std::string>, std::less<>> duplicates_;
};

enum class FieldType {
  String,
  Byte,  // unsigned integer 0-255
  UInt64,
  Bool,
  StringList,
  AnyList,
  StringMap,  // object whose members are all strings
  AnyMap,
  Any,
  Icon,  // a string, or an object whose members are all strings
  Record,
  RecordList,
};

struct Schema;

struct Field {
  std::string_view key;
  FieldType type;
  bool required = false;
  const Schema* schema = nullptr;  // for Record and RecordList
  std::string_view alias = {};     // a second accepted spelling
};

struct Schema {
  std::string_view name;
  std::span<const Field> fields;
};

// A validated record: every given field has the declared type.
class Record {
 public:
  // The field's value, or null when it is absent or JSON null.
  const nlohmann::json* get(std::string_view key) const;
  std::optional<std::string> string(std::string_view key) const;
  std::vector<std::string> strings(std::string_view key) const;  // empty when not given

 private:
  friend std::expected<Record, std::string> read_record(const JsonDoc&, const nlohmann::json&,
                                                        const Schema&);
  const Schema* schema_ = nullptr;
  std::vector<const nlohmann::json*> values_;
};

std::expected<Record, std::string> read_record(const JsonDoc& doc, const nlohmann::json& value,
                                               const Schema& schema);

// Leading U+FEFF marks removed.
std::string_view strip_boms(std::string_view text);

}  // namespace content::detail
