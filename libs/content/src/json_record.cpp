/*
 * Turns JSON text into a document and checks its values against declared schemas. Parser events
 * build the tree and note repeated keys, since the finished tree holds just one value per key.
 * Reading a record then matches members to schema fields, refuses repeats and wrong types, and
 * descends into nested records. The resulting record copies nothing: it points into the document
 * and the schema, so both must outlive it.
 */
#include "json_record.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace content::detail {

using nlohmann::json;

// Builds the document from parser events, noting keys that repeat in one object.
class DocBuilder : public nlohmann::json_sax<json> {
 public:
  explicit DocBuilder(JsonDoc& doc) : doc_(doc) {}

  bool null() override { return put(json(nullptr)); }
  bool boolean(bool v) override { return put(json(v)); }
  bool number_integer(number_integer_t v) override { return put(json(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(json(v)); }
  bool number_float(number_float_t v, const string_t&) override { return put(json(v)); }
  bool string(string_t& v) override { return put(json(std::move(v))); }
  bool binary(binary_t& v) override { return put(json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return open(json(json::value_t::object)); }
  // Repeats have to be caught here, before the value event overwrites the earlier member. The note
  // uses the address of the object's inner map, not of the json value: moving a json value keeps
  // that map where it is, so notes stay valid when arrays grow or the document is moved.
  bool key(string_t& k) override {
    const auto& object = stack_.back()->get_ref<const json::object_t&>();
    if (object.contains(k)) doc_.duplicates_.emplace(&object, k);
    key_ = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json(json::value_t::array)); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    std::string_view what = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (what.starts_with('[')) {
      auto end = what.find("] ");
      if (end != std::string_view::npos) what.remove_prefix(end + 2);
    }
    // Kept for JsonDoc::parse to return; answering false stops the parser.
    error_ = std::string(what);
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  // Puts a value where the parser currently stands (root, end of the open array, or the pending
  // key of the open object) and returns its final address, which open() needs for the stack.
  json* place(json&& value) {
    if (stack_.empty()) {
      doc_.root_ = std::move(value);
      return &doc_.root_;
    }
    json& top = *stack_.back();
    if (top.is_array()) {
      top.push_back(std::move(value));
      return &top.back();
    }
    // A repeated key finds its existing slot, so the last value wins: {"a":1,"a":2} leaves 2, with
    // "a" noted as repeated.
    json& slot = top[key_];
    slot = std::move(value);
    return &slot;
  }
  bool put(json&& value) {
    place(std::move(value));
    return true;
  }
  bool open(json&& value) {
    // The container is attached to its parent while still empty and filled in place. Its address
    // holds while it is open, because the parent receives no further element until it closes.
    // Placing it at once also uses up key_ before an inner key replaces it.
    stack_.push_back(place(std::move(value)));
    return true;
  }
  bool close() {
    stack_.pop_back();
    return true;
  }

  JsonDoc& doc_;
  std::vector<json*> stack_;
  std::string key_;
  std::string error_;
};

std::expected<JsonDoc, std::string> JsonDoc::parse(std::string_view text) {
  // The JSON library skips a leading byte-order mark and stops at a NUL byte;
  // neither belongs in a stored document.
  if (text.starts_with("\xEF\xBB\xBF")) return std::unexpected("a byte order mark is not allowed");
  if (text.find('\0') != std::string_view::npos) {
    return std::unexpected("a NUL byte is not allowed");
  }
  JsonDoc doc;
  DocBuilder builder(doc);
  bool ok = false;
  try {
    // The last argument asks for strict parsing, which makes trailing text after the value an
    // error.
    ok = json::sax_parse(text, &builder, json::input_format_t::json, true);
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  if (!ok) return std::unexpected(builder.error().empty() ? "invalid JSON" : builder.error());
  return doc;
}

// Looks up by identity, not by content, so the object has to be the one inside this document; a
// copy has another map address and would show no repeats.
bool JsonDoc::has_duplicate(const json& object, std::string_view key) const {
  if (!object.is_object()) return false;
  const void* id = &object.get_ref<const json::object_t&>();
  return duplicates_.contains(std::pair<const void*, std::string>(id, std::string(key)));
}

namespace {

// Empty containers pass. A bare string would pass too, since iterating a scalar yields the scalar
// itself, so callers test for an array or object first.
bool all_strings(const json& value) {
  if (value.is_array()) {
    return std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); });
  }
  for (const auto& [k, v] : value.items()) {
    if (!v.is_string()) return false;
  }
  return true;
}

std::string_view expected_text(FieldType type) {
  switch (type) {
    case FieldType::String:
      return "a string";
    case FieldType::Byte:
      return "an integer from 0 to 255";
    case FieldType::UInt64:
      return "an unsigned integer";
    case FieldType::Bool:
      return "a boolean";
    case FieldType::StringList:
      return "a list of strings";
    case FieldType::AnyList:
      return "a list";
    case FieldType::StringMap:
      return "an object of strings";
    case FieldType::AnyMap:
      return "an object";
    case FieldType::Any:
      return "any value";
    case FieldType::Icon:
      return "a string or an object of strings";
    case FieldType::Record:
      return "an object";
    case FieldType::RecordList:
      return "a list of objects";
  }
  return "a value";
}

std::string type_error(const Field& field, const json& value) {
  return fmt::format("invalid type for `{}`: expected {}, found {}", field.key,
                     expected_text(field.type), value.type_name());
}

// Checks one given (non-null) value against its declared type.
std::expected<void, std::string> check(const JsonDoc& doc, const Field& field, const json& value) {
  bool ok = true;
  switch (field.type) {
    case FieldType::String:
      ok = value.is_string();
      break;
    case FieldType::Byte:
      // Gives a number that is too large its own message: 256 is reported as out of range, while
      // -1 and 1.5 are not unsigned integers and get the type error below.
      if (value.is_number_unsigned() && value.get<std::uint64_t>() > 255) {
        return std::unexpected(fmt::format("invalid value for `{}`: {} is not in 0 to 255",
                                           field.key, value.get<std::uint64_t>()));
      }
      ok = value.is_number_unsigned();
      break;
    case FieldType::UInt64:
      ok = value.is_number_unsigned();
      break;
    case FieldType::Bool:
      ok = value.is_boolean();
      break;
    case FieldType::StringList:
      ok = value.is_array() && all_strings(value);
      break;
    case FieldType::AnyList:
      ok = value.is_array();
      break;
    case FieldType::StringMap:
      ok = value.is_object() && all_strings(value);
      break;
    case FieldType::AnyMap:
      ok = value.is_object();
      break;
    case FieldType::Any:
      break;
    case FieldType::Icon:
      // Returns its own fixed text, which does not name the field as the usual type error does.
      if (!value.is_string() && !(value.is_object() && all_strings(value))) {
        return std::unexpected("data did not match any variant of untagged enum ModIcon");
      }
      break;
    case FieldType::Record: {
      // Only validates: the inner record is dropped, and a caller that wants its fields reads it
      // again from the value. The schema pointer is dereferenced unchecked, so a Record or
      // RecordList field must set it.
      auto inner = read_record(doc, value, *field.schema);
      if (!inner) return std::unexpected(inner.error());
      break;
    }
    case FieldType::RecordList:
      if (!value.is_array()) {
        ok = false;
        break;
      }
      for (const auto& element : value) {
        // One bad element fails the whole list. A null element is refused as well, being neither
        // object nor array, although a null optional field is accepted.
        auto inner = read_record(doc, element, *field.schema);
        if (!inner) return std::unexpected(inner.error());
      }
      break;
  }
  if (!ok) return std::unexpected(type_error(field, value));
  return {};
}

}  // namespace

std::expected<Record, std::string> read_record(const JsonDoc& doc, const json& value,
                                               const Schema& schema) {
  Record record;
  record.schema_ = &schema;
  record.values_.assign(schema.fields.size(), nullptr);
  std::vector<bool> present(schema.fields.size(), false);

  // Positions follow the order of schema.fields, so reordering a schema changes how arrays are
  // read. The length must match exactly: with three fields, two elements fail even if the third is
  // optional, and null has to fill the gap.
  if (value.is_array()) {
    if (value.size() != schema.fields.size()) {
      return std::unexpected(fmt::format("invalid length {}, expected {} elements for {}",
                                         value.size(), schema.fields.size(), schema.name));
    }
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
      present[i] = true;
      record.values_[i] = &value[i];
    }
  } else if (value.is_object()) {
    for (std::size_t i = 0; i < schema.fields.size(); ++i) {
      const Field& field = schema.fields[i];
      // Both spellings feed one slot. Giving the key and its alias together is a duplicate just
      // like giving one of them twice, and the error names the main key in either case. Fields
      // without an alias skip the empty spelling, which could otherwise match a member named "".
      for (std::string_view spelling : {field.key, field.alias}) {
        if (spelling.empty()) continue;
        auto it = value.find(spelling);
        if (it == value.end()) continue;
        if (present[i] || doc.has_duplicate(value, spelling)) {
          return std::unexpected(fmt::format("duplicate field `{}`", field.key));
        }
        present[i] = true;
        record.values_[i] = &*it;
      }
    }
  } else {
    return std::unexpected(fmt::format("invalid type: expected {} as an object, found {}",
                                       schema.name, value.type_name()));
  }

  for (std::size_t i = 0; i < schema.fields.size(); ++i) {
    const Field& field = schema.fields[i];
    const json* v = record.values_[i];
    // An absent optional field keeps its null pointer and skips the type check.
    if (!present[i]) {
      if (field.required) return std::unexpected(fmt::format("missing field `{}`", field.key));
      continue;
    }
    if (v->is_null()) {
      if (field.required) return std::unexpected(type_error(field, *v));
      // Clears the pointer to the JSON null, so get() gives the same answer as for an absent
      // field; a required field fails with a type error instead.
      record.values_[i] = nullptr;
      continue;
    }
    if (auto ok = check(doc, field, *v); !ok) return std::unexpected(ok.error());
  }
  return record;
}

// Searches by the main key only, also when the document used the alias. A key the schema lacks
// looks the same as an absent value.
const json* Record::get(std::string_view key) const {
  for (std::size_t i = 0; i < schema_->fields.size(); ++i) {
    if (schema_->fields[i].key == key) return values_[i];
  }
  return nullptr;
}

std::optional<std::string> Record::string(std::string_view key) const {
  const json* v = get(key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::vector<std::string> Record::strings(std::string_view key) const {
  std::vector<std::string> out;
  const json* v = get(key);
  if (!v || !v->is_array()) return out;
  for (const auto& element : *v) {
    // Passes over elements that are not strings, which a field declared AnyList may hold.
    if (element.is_string()) out.push_back(element.get<std::string>());
  }
  return out;
}

std::string_view strip_boms(std::string_view text) {
  static constexpr std::string_view kBom = "\xEF\xBB\xBF";
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  return text;
}

}  // namespace content::detail
