/*
 * Parses JSON text into a Document and reads typed values from it through Node, with errors that
 * name a line, a column and a value path. Parsing first runs without noting positions; only when
 * that fails, or a Node later needs a position, does DocumentBuilder go over the same text again
 * and fill Places. Node paths and Places keys are both built by child_path, and lookups depend on
 * the two matching exactly. The functions in detail check a value's JSON type before they convert
 * it.
 */
#include "records/json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace records::json {
namespace {

// Separates the steps of a value path; it cannot occur in valid JSON text unescaped.
constexpr char kStep = '\x1f';

// "profile.skins[0]" for a value below the root, nothing for the root.
std::string shown_path(std::string_view path) {
  if (path.empty()) return {};
  std::string shown;
  while (!path.empty()) {
    // child_path puts a separator before every step, the first included, so a non-empty path
    // starts with one. The steps profile, skins and [0] come out as profile.skins[0], since a step
    // that starts with a bracket gets no dot.
    path.remove_prefix(1);  // the separator
    const std::string_view step = path.substr(0, path.find(kStep));
    path.remove_prefix(step.size());
    if (!shown.empty() && !step.starts_with('[')) shown.push_back('.');
    shown.append(step);
  }
  return shown;
}

std::string child_path(std::string_view parent, std::string_view step) {
  // The root's path is empty, while a member of the root whose key is the empty string has a path
  // of one separator, so the two stay distinct.
  std::string path(parent);
  path.push_back(kStep);
  path.append(step);
  return path;
}

// An input iterator that remembers the last character the parser took, so the
// builder knows where in the text each value ends.
struct TrackingIterator {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at = nullptr;
  // Points at a variable outside the iterator, because the parser works on copies and all of them
  // must report to the same place.
  const char** last = nullptr;

  reference operator*() const {
    *last = at;
    return *at;
  }
  TrackingIterator& operator++() {
    ++at;
    return *this;
  }
  TrackingIterator operator++(int) {
    auto copy = *this;
    ++at;
    return copy;
  }
  bool operator==(const TrackingIterator& other) const { return at == other.at; }
};

}  // namespace

// Where values end and members repeat, by value path.
struct Document::Places {
  // Lets the maps be filled once, on first need. A once_flag can be neither copied nor moved, so
  // Places has to live behind a pointer for a Document to be movable.
  std::once_flag found;
  std::unordered_map<std::string, std::size_t> ends;     // value path -> end offset
  std::unordered_map<std::string, std::size_t> repeats;  // member path -> offset of the repeat
};

// Builds the value tree from parser events. With `places` it also notes where
// each value ends and which members repeat, by path, which costs a string and
// a map entry per value; without, it only notes that some member repeats.
class DocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  DocumentBuilder(nlohmann::json& root, bool& repeats, Document::Places* places,
                  const Document& document, const char* begin, const char** last)
      : root_(root),
        repeats_(repeats),
        places_(places),
        document_(document),
        begin_(begin),
        last_(last) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool v) override { return add(v); }
  bool number_integer(number_integer_t v) override { return add(v); }
  bool number_unsigned(number_unsigned_t v) override { return add(v); }
  bool number_float(number_float_t v, const string_t&) override { return add(v); }
  bool string(string_t& v) override { return add(std::move(v)); }
  bool binary(binary_t& v) override { return add(nlohmann::json::binary(std::move(v))); }
  bool key(string_t& k) override {
    // Kept until place() uses it for the value that follows. Keys of a nested object may overwrite
    // it, because the nested object has already been placed under its own key by then.
    key_ = std::move(k);
    return true;
  }
  bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    error_ = exception_text(ex);
    return false;
  }

  // Reads `document`'s text into `root`, noting places when given; the
  // message when the text is no JSON value.
  static std::optional<std::string> build(const Document& document, nlohmann::json& root,
                                          bool& repeats, Document::Places* places);

 private:
  struct Open {
    // Stays valid while the container is open: its parent receives no further element until
    // close() pops this entry, so the parent array cannot reallocate underneath it.
    nlohmann::json* value;
    std::string path;
  };

  std::size_t offset() const {
    // One past the last character read: after the 4 characters of "ab" with its quotes at the
    // start of the text, this is 4. It is 0 before anything is read, and throughout a pass without
    // places, which never sets the pointer.
    return *last_ == nullptr ? 0 : static_cast<std::size_t>(*last_ - begin_) + 1;
  }

  // Places `value` in the current container; returns the slot and, when
  // places are noted, its path.
  std::pair<nlohmann::json*, std::string> place(nlohmann::json&& value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return {&root_, {}};
    }
    Open& top = stack_.back();
    if (top.value->is_array()) {
      // The size before push_back is the index the new element will have, so the path must be made
      // first.
      std::string path = places_ ? child_path(top.path, index_step(top.value->size())) : "";
      top.value->push_back(std::move(value));
      return {&top.value->back(), std::move(path)};
    }
    std::string path = places_ ? child_path(top.path, key_) : "";
    // On a repeated key try_emplace leaves the old slot in place and the assignment below
    // overwrites it, so the last value wins: {"a":1,"a":2} holds 2.
    auto [at, added] = top.value->get_ref<nlohmann::json::object_t&>().try_emplace(key_);
    if (!added) {
      repeats_ = true;
      // Keeps the offset of the first repeat if the key comes a third time. For a scalar that is
      // the end of the repeated value, for a container its opening bracket.
      if (places_) places_->repeats.try_emplace(path, offset());
    }
    at->second = std::move(value);
    return {&at->second, std::move(path)};
  }

  bool add(nlohmann::json&& value) {
    auto [slot, path] = place(std::move(value));
    if (places_) places_->ends[path] = offset();
    return true;
  }
  bool open(nlohmann::json&& container) {
    // The stack holds the containers already open, so kMaxDepth of them may be nested and the next
    // one stops the parse.
    if (stack_.size() >= kMaxDepth) {
      // Its message says where; a pass without places has no offsets, and
      // the caller reads the text again with them.
      if (places_) {
        error_ = std::string(message::kRecursionLimit) + " at " + document_.position(offset());
      }
      return false;
    }
    auto [slot, path] = place(std::move(container));
    stack_.push_back({slot, std::move(path)});
    return true;
  }
  bool close() {
    // A container's end is known only here, after its closing bracket was read; open() therefore
    // notes none. The path must be used before the pop destroys it.
    if (places_) places_->ends[stack_.back().path] = offset();
    stack_.pop_back();
    return true;
  }

  nlohmann::json& root_;
  bool& repeats_;
  Document::Places* places_;
  const Document& document_;
  const char* begin_;
  const char** last_;
  std::vector<Open> stack_;
  std::string key_;
  std::string error_;
};

std::optional<std::string> DocumentBuilder::build(const Document& document, nlohmann::json& root,
                                                  bool& repeats, Document::Places* places) {
  const std::string_view text = document.text_;
  const char* begin = text.data();
  const char* last = nullptr;
  DocumentBuilder builder(root, repeats, places, document, begin, &last);
  bool ok = false;
  try {
    if (places) {
      TrackingIterator first{begin, &last};
      TrackingIterator end{begin + text.size(), &last};
      ok = nlohmann::json::sax_parse(first, end, &builder);
    } else {
      // Plain pointers spare the common pass the tracking on each character.
      ok = nlohmann::json::sax_parse(begin, begin + text.size(), &builder);
    }
  } catch (const std::exception& e) {
    return exception_text(e);
  }
  // The text may be empty, as when the depth limit stops a pass without places, but the optional
  // still holds a value. Callers must test the optional, not the string.
  if (!ok) return builder.error_;
  return std::nullopt;
}

std::expected<Document, std::string> Document::parse(std::string_view text) {
  // The JSON library skips a leading byte-order mark and stops at a NUL byte;
  // neither belongs in a JSON text, and what follows a NUL would be lost unseen.
  if (text.starts_with("\xEF\xBB\xBF")) {
    return std::unexpected(std::string(message::kByteOrderMark) + " at line 1 column 0");
  }
  if (auto nul = text.find('\0'); nul != std::string_view::npos) {
    Document at;
    // The text before the NUL is enough to count lines and columns, and the offset then lies
    // exactly at its end.
    at.text_ = std::string(text.substr(0, nul));
    return std::unexpected("a NUL byte is not allowed at " + at.position(nul));
  }
  Document document;
  document.text_ = std::string(text);
  document.places_ = std::make_shared<Places>();
  // An empty optional means success. The repeats_ flag is set here as well, while the maps in
  // places_ stay empty until places() is called.
  if (!DocumentBuilder::build(document, document.root_, document.repeats_, nullptr)) {
    return document;
  }
  // What went wrong is said by the pass that knows where each value stands.
  nlohmann::json scratch;
  bool repeats = false;
  Places places;
  // Works on scratch values, since the failed first pass may have left a partial tree in the
  // document. The fallback below applies only if this pass reports no failure.
  auto failure = DocumentBuilder::build(document, scratch, repeats, &places);
  return std::unexpected(failure.value_or(std::string(message::kRecursionLimit)));
}

const Document::Places& Document::places() const {
  // Concurrent callers wait here until one of them has filled the maps. The tree built along the
  // way is thrown away, as root_ already holds the same values.
  std::call_once(places_->found, [this] {
    nlohmann::json scratch;
    bool repeats = false;
    (void)DocumentBuilder::build(*this, scratch, repeats, places_.get());
  });
  return *places_;
}

std::string Document::position(std::size_t offset) const {
  const Position at = position_in(text_, offset);
  return fmt::format("line {} column {}", at.line, at.column);
}

Node Node::member(std::string_view key) const {
  // at() throws when the key is absent or the value is no object, so callers check first, as
  // tagged_name does.
  return Node(*document_, value_->at(key), child_path(path_, key));
}

Node Node::element(std::size_t index) const {
  return Node(*document_, value_->at(index), child_path(path_, index_step(index)));
}

bool Node::repeated(std::string_view key) const {
  // The flag is tested first, so a document without repeated members never pays for the second
  // parse.
  return document_->repeats_ && document_->places().repeats.contains(child_path(path_, key));
}

std::string Node::error(std::string_view message) const {
  const auto& ends = document_->places().ends;
  auto it = ends.find(path_);
  // A path that was not noted falls back to the start of the text. Otherwise the position reported
  // is where the value ends, not where it begins.
  std::size_t offset = it == ends.end() ? 0 : it->second;
  return located(message, position_in(document_->text_, offset), shown_path(path_));
}

std::string Node::repeated_error(std::string_view key) const {
  const auto& repeats = document_->places().repeats;
  auto it = repeats.find(child_path(path_, key));
  std::size_t offset = it == repeats.end() ? 0 : it->second;
  // The path shown is that of the enclosing object; the repeated key itself is named in the
  // message.
  return located(message::duplicate_field(key), position_in(document_->text_, offset),
                 shown_path(path_));
}

std::string exception_text(const std::exception& error) {
  std::string_view what = error.what();
  if (what.starts_with('[')) {
    // Drops the library's identifier: "[json.exception.parse_error.101] parse error" becomes
    // "parse error". Text without a closing bracket and space is kept whole.
    if (auto end = what.find("] "); end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

std::string invalid_type(const Node& node, std::string_view expected) {
  return node.error(message::invalid_type(describe(node.value()), expected));
}

namespace detail {

std::expected<void, std::string> read_text(const Node& node, std::string& out) {
  if (!node.value().is_string()) return std::unexpected(invalid_type(node, expecting::kText));
  out = node.value().get<std::string>();
  return {};
}

std::expected<Number, std::string> read_integer(const Node& node, std::string_view expected) {
  // Accepts any JSON number, 1.5 included, and checks no range here.
  if (!node.value().is_number()) return std::unexpected(invalid_type(node, expected));
  return Number::of(node.value());
}

std::expected<void, std::string> read_bool(const Node& node, bool& out) {
  if (!node.value().is_boolean()) return std::unexpected(invalid_type(node, expecting::kBoolean));
  out = node.value().get<bool>();
  return {};
}

std::expected<void, std::string> read_number(const Node& node, double& out) {
  // Whole numbers pass too, so 3 is read as 3.0.
  if (!node.value().is_number()) return std::unexpected(invalid_type(node, expecting::kFloat));
  out = node.value().get<double>();
  return {};
}

std::expected<void, std::string> read_uuid(const Node& node, uuid::Uuid& out) {
  if (!node.value().is_string()) return std::unexpected(invalid_type(node, expecting::kUuid));
  auto parsed = uuid::Uuid::parse(node.value().get_ref<const std::string&>());
  if (!parsed) return std::unexpected(node.error(message::uuid_failed(parsed.error())));
  out = *parsed;
  return {};
}

std::expected<std::string, std::string> tagged_name(const Node& node) {
  if (!node.value().is_object()) return std::unexpected(invalid_type(node, expecting::kTagged));
  // Checked in this order, a repeat before an absence, so an object lacking both keys is reported
  // for "type". Other keys are not looked at.
  for (std::string_view key : {"type", "data"}) {
    if (node.repeated(key)) {
      return std::unexpected(node.repeated_error(key));
    }
    if (!node.value().contains(std::string(key))) {
      return std::unexpected(node.error(message::missing_field(key)));
    }
  }
  Node type = node.member("type");
  if (!type.value().is_string()) {
    return std::unexpected(invalid_type(type, expecting::kVariantName));
  }
  return type.value().get<std::string>();
}

std::string unknown_variant(const Node& type, std::string_view name,
                            std::span<const std::string_view> names) {
  return type.error(message::unknown_variant(name, names));
}

nlohmann::ordered_json ordered(const nlohmann::json& value) {
  using Ordered = nlohmann::ordered_json;
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      Ordered out = Ordered::object();
      // nlohmann::json iterates its objects sorted by key, so the result keeps that sorted order,
      // not the order of the source text.
      for (const auto& [key, element] : value.items()) out[key] = ordered(element);
      return out;
    }
    case nlohmann::json::value_t::array: {
      Ordered out = Ordered::array();
      for (const auto& element : value) out.push_back(ordered(element));
      return out;
    }
    // Kept apart from signed integers because values above 9223372036854775807 do not fit
    // std::int64_t.
    case nlohmann::json::value_t::number_unsigned:
      return value.get<std::uint64_t>();
    case nlohmann::json::value_t::number_integer:
      return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_float:
      return value.get<double>();
    case nlohmann::json::value_t::boolean:
      return value.get<bool>();
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    default:
      // Besides null itself, binary and discarded values end up here and become null.
      return nullptr;
  }
}

}  // namespace detail

}  // namespace records::json
