/*
 * Reads NBT documents in two ways. `parse_root` builds a tree of `Value` objects, optionally
 * leaving out named entries; `check_root` walks the bytes once, builds no values and notes where
 * each container ends, after which `View` and its `Cursor` read straight from the bytes. `Reader`
 * does both walks with the same limits, and a `View` does no bounds checks of its own, so it
 * relies on that check having passed. Views borrow the input bytes and the document's span table,
 * and both must outlive them.
 */
#include "worldmap/nbt.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <span>

#include "shared/utf8.hpp"

namespace worldmap::nbt {

namespace {

// The values are the tag bytes as stored. Range checks from `kByte` to `kLongArray` rely on the
// numbers having no gaps.
enum Tag : std::uint8_t {
  kEnd = 0,
  kByte = 1,
  kShort = 2,
  kInt = 3,
  kLong = 4,
  kFloat = 5,
  kDouble = 6,
  kByteArray = 7,
  kString = 8,
  kList = 9,
  kCompound = 10,
  kIntArray = 11,
  kLongArray = 12,
};

constexpr const char* kUnexpectedEnd = "unexpected end of NBT data";

// Entries are left out only this near the root (a chunk's own entries, those of
// `Level` and of each section), never from deeper compounds such as a block's
// properties, whose names are the game's or a mod's.
constexpr int kMaxSkipDepth = 3;

// The fewest bytes one element of a kind takes, for checking declared counts.
std::size_t min_size(std::uint8_t tag) {
  switch (tag) {
    case kByte:
    // An empty compound is just its end tag.
    case kCompound:
      return 1;
    case kShort:
    case kString:
      return 2;
    case kInt:
    case kFloat:
    case kByteArray:
    case kIntArray:
    case kLongArray:
      return 4;
    // One byte for the element tag and four for the count.
    case kList:
      return 5;
    default:
      return 8;
  }
}

// Writes the shortest form for the code point; U+1F600, for instance, becomes F0 9F 98 80.
void put_utf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Java's modified UTF-8 (what the game writes): NUL as C0 80 and characters
// beyond the BMP as two encoded surrogates. Turned into standard UTF-8; any other
// invalid byte becomes U+FFFD, so an odd sign text never hides its chunk.
std::string from_java_utf8(std::string_view in) {
  // Block, biome and tag names are ASCII: nothing to decode.
  if (std::ranges::all_of(in, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(in);
  }
  std::string out;
  out.reserve(in.size());
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(in[i]); };
  // A three-byte sequence encoding a surrogate (ED A0..BF xx), or nothing.
  auto surrogate_at = [&](std::size_t i) -> std::optional<unsigned> {
    // Also makes it harmless to ask at an offset beyond the end, as the search for a second half
    // at `i + 3` may do.
    if (i + 2 >= in.size()) return std::nullopt;
    // The second byte tells surrogates apart from ordinary characters that also start with ED,
    // whose second byte is 80..9F.
    if (byte(i) != 0xED || (byte(i + 1) & 0xE0) != 0xA0 || (byte(i + 2) & 0xC0) != 0x80)
      return std::nullopt;
    // ED A0 BD gives 0xD83D and ED B8 80 gives 0xDE00.
    return 0xD000u | ((byte(i + 1) & 0x3Fu) << 6) | (byte(i + 2) & 0x3Fu);
  };
  std::size_t i = 0;
  while (i < in.size()) {
    if (byte(i) == 0xC0 && i + 1 < in.size() && byte(i + 1) == 0x80) {
      out.push_back('\0');
      i += 2;
      continue;
    }
    if (auto high = surrogate_at(i); high && *high < 0xDC00) {
      if (auto low = surrogate_at(i + 3); low && *low >= 0xDC00) {
        // Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. A
        // half without its partner is not joined and falls through to the lossy path.
        put_utf8(out, 0x10000u + ((*high - 0xD800u) << 10) + (*low - 0xDC00u));
        i += 6;
        continue;
      }
    }
    // Everything else is plain UTF-8 up to the next special sequence. No valid
    // sequence holds C0 or ED after its first byte, so the cut never splits one.
    std::size_t j = i + 1;
    while (j < in.size() && byte(j) != 0xC0 && byte(j) != 0xED) ++j;
    out += shared::utf8::lossy(in.substr(i, j - i));
    i = j;
  }
  return out;
}

// A forward-only reader used for one document. Its steps report failure as false or an empty
// optional, and the reason is in `error_` unless the data simply ran out; the public methods turn
// that into an `Error`. `check` needs a span table, while `document` works without one.
class Reader {
 public:
  Reader(std::string_view bytes, std::span<const std::string_view> skipped,
         std::vector<View::Span>* spans = nullptr)
      : in_(bytes), skipped_(skipped), spans_(spans) {}

  // The whole document checked as `document` checks it, nothing kept; the
  // offset of the root compound's payload.
  std::expected<std::size_t, Error> check() {
    auto tag = u8();
    if (!tag) return fail();
    if (*tag != kCompound) {
      return std::unexpected(
          Error("expected root compound tag, found tag id " + std::to_string(*tag)));
    }
    auto name = number<std::uint16_t>();
    if (!name || left() < *name) return fail();
    // The root's name is stepped over undecoded, as only the payload offset is returned.
    pos_ += *name;
    const std::size_t start = pos_;
    // The root takes slot 0 before any nested container adds its own, and is filled in once its
    // end is known.
    spans_->push_back({});
    if (!skip_entries(0)) return fail();
    spans_->front() = {pos_, static_cast<std::uint32_t>(spans_->size())};
    return start;
  }

  std::expected<Root, Error> document() {
    auto tag = u8();
    if (!tag) return fail();
    if (*tag != kCompound) {
      return std::unexpected(
          Error("expected root compound tag, found tag id " + std::to_string(*tag)));
    }
    auto name = string();
    if (!name) return fail();
    Root root{std::move(*name), {}};
    if (!compound(0, root.value)) return fail();
    return root;
  }

 private:
  std::unexpected<Error> fail() const {
    return std::unexpected(Error(error_.empty() ? kUnexpectedEnd : error_));
  }
  // Returns false so a caller can refuse and leave in one statement. The first reason is kept.
  bool refuse(std::string text) {
    if (error_.empty()) error_ = std::move(text);
    return false;
  }

  // Every move of `pos_` is preceded by a bounds check, so this subtraction never wraps.
  std::size_t left() const { return in_.size() - pos_; }

  template <typename T>
  std::optional<T> number() {
    // Nothing is consumed when the value does not fit.
    if (left() < sizeof(T)) return std::nullopt;
    using Bits = std::conditional_t<
        sizeof(T) == 1, std::uint8_t,
        std::conditional_t<sizeof(T) == 2, std::uint16_t,
                           std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    // Built up as unsigned bits, high byte first, then reinterpreted, which serves signed and
    // floating types alike: FF FE read as a 16-bit signed number is -2.
    Bits raw = 0;
    for (std::size_t k = 0; k < sizeof(T); ++k) {
      raw = static_cast<Bits>((raw << 8) | static_cast<unsigned char>(in_[pos_ + k]));
    }
    pos_ += sizeof(T);
    return std::bit_cast<T>(raw);
  }
  std::optional<std::uint8_t> u8() { return number<std::uint8_t>(); }

  std::optional<std::string> string() {
    auto length = number<std::uint16_t>();
    // The length counts encoded bytes, not characters.
    if (!length || left() < *length) return std::nullopt;
    std::string text = from_java_utf8(in_.substr(pos_, *length));
    pos_ += *length;
    return text;
  }

  // A declared count (unsigned), checked against what remains before anything
  // is allocated for it.
  std::optional<std::size_t> count(std::size_t element_size) {
    auto n = number<std::uint32_t>();
    if (!n) return std::nullopt;
    // Dividing avoids the overflow that multiplying the count could cause. With 10 bytes left, two
    // longs are refused because 10 / 8 is 1. A negative count reads as a huge unsigned one and
    // fails here as well.
    if (*n > left() / element_size) return std::nullopt;
    return static_cast<std::size_t>(*n);
  }

  // The elements copied in one go and turned from big-endian in place.
  template <typename T>
  bool array(Value& out) {
    auto n = count(sizeof(T));
    if (!n) return false;
    std::vector<T> items(*n);
    // An empty vector may have a null `data()`, which `memcpy` must not be given.
    if (*n != 0) std::memcpy(items.data(), in_.data() + pos_, *n * sizeof(T));
    pos_ += *n * sizeof(T);
    if constexpr (sizeof(T) > 1) {
      for (auto& item : items) item = std::byteswap(item);
    }
    out.data = std::move(items);
    return true;
  }

  // The payload of one value, read straight into `out`.
  bool payload(std::uint8_t tag, int depth, Value& out) {
    // Nested values, list elements and passed-over entries all draw on this one budget for the
    // document.
    if (++values_ > kMaxValues) return refuse("too many NBT values");
    switch (tag) {
      case kByte:
        return scalar<std::int8_t>(out);
      case kShort:
        return scalar<std::int16_t>(out);
      case kInt:
        return scalar<std::int32_t>(out);
      case kLong:
        return scalar<std::int64_t>(out);
      case kFloat:
        return scalar<float>(out);
      case kDouble:
        return scalar<double>(out);
      case kString: {
        auto text = string();
        if (!text) return false;
        out.data = std::move(*text);
        return true;
      }
      case kByteArray:
        return array<std::int8_t>(out);
      case kIntArray:
        return array<std::int32_t>(out);
      case kLongArray:
        return array<std::int64_t>(out);
      case kList:
        return list(depth, out);
      case kCompound:
        return compound(depth, out);
      default:
        return refuse("unknown NBT tag id " + std::to_string(tag));
    }
  }

  template <typename T>
  bool scalar(Value& out) {
    auto value = number<T>();
    if (!value) return false;
    out.data = *value;
    return true;
  }

  bool list(int depth, Value& out) {
    // Tested before descending, so hostile or broken nesting cannot exhaust the call stack.
    if (depth >= kMaxDepth) return refuse("NBT nested too deeply");
    auto element = u8();
    if (!element) return false;
    auto declared = number<std::uint32_t>();
    if (!declared) return false;
    auto& items = out.data.emplace<List>();
    // An empty list is accepted whatever its element tag, End included, so this must precede the
    // tag check.
    if (*declared == 0) return true;
    if (*element < kByte || *element > kLongArray) {
      return refuse("unknown NBT tag id " + std::to_string(*element));
    }
    // Limits the allocation by what the input can really hold: 100 strings need at least 200 bytes
    // for their lengths alone. The tag was checked first, so `min_size` is asked only about real
    // kinds.
    if (*declared > left() / min_size(*element)) return false;
    if (*declared > kMaxListLength) return refuse("NBT list too long");
    // Sized once up front, so the elements stay put while each is filled in place.
    items.resize(*declared);
    for (auto& item : items) {
      if (!payload(*element, depth + 1, item)) return false;
    }
    return true;
  }

  bool compound(int depth, Value& out) {
    if (depth >= kMaxDepth) return refuse("NBT nested too deeply");
    // The container is created before its entries are read, so an empty compound is still a
    // compound.
    auto& members = out.data.emplace<Compound>();
    for (;;) {
      auto tag = u8();
      if (!tag) return false;
      if (*tag == kEnd) return true;
      // `skipping` has consumed the name when it returns true, leaving the reader at the payload.
      // Otherwise it has moved nothing and the name is read below as usual.
      if (depth <= kMaxSkipDepth && skipping()) {
        if (!skip(*tag, depth + 1)) return false;
        continue;
      }
      auto name = string();
      if (!name) return false;
      // The new entry is filled where it stands, and its reading is finished before another one
      // can make the storage move. Entries with equal names are all kept, in stored order.
      if (!payload(*tag, depth + 1, members.emplace_back(std::move(*name)))) return false;
    }
  }

  // Whether the entry whose name comes next is one the caller does not want;
  // its name is then consumed.
  bool skipping() {
    // A name cut short is answered with false, so the ordinary path meets the same shortage and
    // reports it.
    if (skipped_.empty() || left() < 2) return false;
    const std::size_t length =
        (static_cast<std::size_t>(static_cast<unsigned char>(in_[pos_])) << 8) |
        static_cast<unsigned char>(in_[pos_ + 1]);
    if (left() - 2 < length) return false;
    // Compared in stored form, without decoding, so the caller's names have to be spelled as they
    // are in the bytes.
    const std::string_view name = in_.substr(pos_ + 2, length);
    if (std::ranges::find(skipped_, name) == skipped_.end()) return false;
    pos_ += 2 + length;
    return true;
  }

  // A payload checked exactly as `payload` checks it (limits, counts, tags), but
  // passed over without building anything.
  bool skip(std::uint8_t tag, int depth) {
    if (++values_ > kMaxValues) return refuse("too many NBT values");
    // Only containers get a span; the end of any other kind can be worked out from its own bytes.
    if (spans_ == nullptr || (tag != kList && tag != kCompound)) return skip_payload(tag, depth);
    // A container's end, and the first container after it, noted as it is passed.
    const std::size_t index = spans_->size();
    // The slot is taken before the contents are walked, so spans are in the order in which
    // containers start. It is later reached by index, since nested containers may make the vector
    // reallocate.
    spans_->push_back({});
    if (!skip_payload(tag, depth)) return false;
    (*spans_)[index] = {pos_, static_cast<std::uint32_t>(spans_->size())};
    return true;
  }

  bool skip_payload(std::uint8_t tag, int depth) {
    auto bytes = [&](std::size_t n) {
      if (left() < n) return false;
      pos_ += n;
      return true;
    };
    auto array = [&](std::size_t size) {
      auto n = count(size);
      // `count` has shown that the product fits in the remaining bytes, so it cannot overflow.
      return n && bytes(*n * size);
    };
    switch (tag) {
      case kByte:
        return bytes(1);
      case kShort:
        return bytes(2);
      case kInt:
      case kFloat:
        return bytes(4);
      case kLong:
      case kDouble:
        return bytes(8);
      case kString: {
        auto length = number<std::uint16_t>();
        return length && bytes(*length);
      }
      case kByteArray:
        return array(1);
      case kIntArray:
        return array(4);
      case kLongArray:
        return array(8);
      case kList: {
        if (depth >= kMaxDepth) return refuse("NBT nested too deeply");
        auto element = u8();
        if (!element) return false;
        auto declared = number<std::uint32_t>();
        if (!declared) return false;
        if (*declared == 0) return true;
        // The checks run in the same order as in `list`, so both walks refuse a bad list for the
        // same reason. Views depend on this, as they read counts and tags unchecked.
        if (*element < kByte || *element > kLongArray) {
          return refuse("unknown NBT tag id " + std::to_string(*element));
        }
        if (*declared > left() / min_size(*element)) return false;
        if (*declared > kMaxListLength) return refuse("NBT list too long");
        for (std::uint32_t k = 0; k < *declared; ++k) {
          if (!skip(*element, depth + 1)) return false;
        }
        return true;
      }
      case kCompound:
        if (depth >= kMaxDepth) return refuse("NBT nested too deeply");
        return skip_entries(depth);
      default:
        return refuse("unknown NBT tag id " + std::to_string(tag));
    }
  }

  // The entries of a compound at `depth` up to its end tag, passed over.
  bool skip_entries(int depth) {
    // Leaves `pos_` just after the end tag, which is the offset stored as the container's end.
    for (;;) {
      auto inner = u8();
      if (!inner) return false;
      if (*inner == kEnd) return true;
      auto length = number<std::uint16_t>();
      if (!length || left() < *length) return false;
      pos_ += *length;
      if (!skip(*inner, depth + 1)) return false;
    }
  }

  std::string_view in_;
  std::span<const std::string_view> skipped_;
  // Null when a tree is built, and then no spans are noted.
  std::vector<View::Span>* spans_;
  std::size_t pos_ = 0;
  std::size_t values_ = 0;
  // Empty means no specific reason, which `fail` reports as running out of data.
  std::string error_;
};

// No bounds check: the four bytes must be known to exist.
std::uint32_t be32(std::string_view in, std::size_t pos) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = (v << 8) | static_cast<unsigned char>(in[pos + k]);
  return v;
}

std::uint16_t be16(std::string_view in, std::size_t pos) {
  return static_cast<std::uint16_t>((static_cast<unsigned char>(in[pos]) << 8) |
                                    static_cast<unsigned char>(in[pos + 1]));
}

// Where a payload of a kind other than List and Compound starting at `pos`
// ends. Only for checked documents: every length there lies within the bytes.
std::size_t end_of(std::string_view in, std::size_t pos, std::uint8_t tag) {
  switch (tag) {
    case kByte:
      return pos + 1;
    case kShort:
      return pos + 2;
    case kInt:
    case kFloat:
      return pos + 4;
    case kLong:
    case kDouble:
      return pos + 8;
    case kString:
      // The length field itself takes two bytes: a three-byte string at offset 10 ends at 15.
      return pos + 2 + be16(in, pos);
    case kByteArray:
      return pos + 4 + std::size_t{be32(in, pos)};
    case kIntArray:
      return pos + 4 + std::size_t{be32(in, pos)} * 4;
    case kLongArray:
      return pos + 4 + std::size_t{be32(in, pos)} * 8;
    default:
      return in.size();
  }
}

template <typename T>
std::vector<T> big_endian_array(std::string_view in, std::size_t pos) {
  // `pos` is at the count, with the elements four bytes further on. The count was checked against
  // the input when the document was.
  std::vector<T> items(be32(in, pos));
  if (!items.empty()) std::memcpy(items.data(), in.data() + pos + 4, items.size() * sizeof(T));
  if constexpr (sizeof(T) > 1) {
    for (auto& item : items) item = std::byteswap(item);
  }
  return items;
}

}  // namespace

// Needed for names handed out by a `Cursor`, which are the stored bytes and not yet standard
// UTF-8.
std::string text(std::string_view stored) {
  return from_java_utf8(stored);
}

// Points `out` at the payload and moves the cursor past it. A plain value's end is computed from
// its bytes, a container's is looked up, so nothing inside a container is read in order to pass
// it.
void View::Cursor::value_at(std::size_t start, std::uint8_t tag, View& out) {
  // Filled in place: a view returned whole stalls on every entry.
  out.in_ = in_;
  out.spans_ = spans_;
  out.pos_ = start;
  out.tag_ = tag;
  if (tag != kList && tag != kCompound) {
    out.span_ = 0;
    pos_ = end_of(in_, start, tag);
    return;
  }
  // Spans must be taken in step with the containers met. If the root holds compound A with list B
  // inside, then list C, the slots are root 0, A 1, B 2, C 3; A's `next` is 3, so passing A leads
  // straight to C.
  out.span_ = next_span_;
  pos_ = spans_[next_span_].end;
  next_span_ = spans_[next_span_].next;
}

// Gives the next entry, or returns false and leaves both outputs untouched. At a compound's end
// tag the cursor does not move, so asking again gives false again.
bool View::Cursor::next(std::string_view& name, View& value) {
  if (compound_) {
    const auto tag = static_cast<std::uint8_t>(in_[pos_]);
    if (tag == kEnd) return false;
    // After the tag byte come two bytes of name length and the name, so the payload starts at 3
    // plus the length.
    const std::size_t length = be16(in_, pos_ + 1);
    name = in_.substr(pos_ + 3, length);
    value_at(pos_ + 3 + length, tag, value);
    return true;
  }
  if (left_ == 0) return false;
  --left_;
  // List elements have no name; clearing it removes one left over from an earlier use of the same
  // variable.
  name = {};
  value_at(pos_, element_, value);
  return true;
}

View::Cursor View::entries() const {
  Cursor cursor;
  cursor.in_ = in_;
  cursor.spans_ = spans_;
  // The first container inside this one, if there is any, has the slot right after its own.
  cursor.next_span_ = span_ + 1;
  if (tag_ == kCompound) {
    cursor.pos_ = pos_;
    cursor.compound_ = true;
  } else if (tag_ == kList) {
    cursor.element_ = static_cast<std::uint8_t>(in_[pos_]);
    cursor.left_ = be32(in_, pos_ + 1);
    // Skips the element tag and the four-byte count.
    cursor.pos_ = pos_ + 5;
  }
  return cursor;
}

bool View::is_list() const {
  return tag_ == kList;
}

bool View::is_compound() const {
  return tag_ == kCompound;
}

// Walks the entries on every call, so reading many names from one compound is cheaper with a
// single pass over `entries`. The first of several equal names wins, and names are compared as
// stored. A missing name or another kind gives an empty view.
View View::get(std::string_view name) const {
  if (tag_ != kCompound) return {};
  auto cursor = entries();
  std::string_view entry;
  View value;
  while (cursor.next(entry, value)) {
    if (entry == name) return value;
  }
  return {};
}

std::optional<std::int32_t> View::as_i32() const {
  switch (tag_) {
    case kByte:
      return static_cast<std::int8_t>(in_[pos_]);
    case kShort:
      return static_cast<std::int16_t>(be16(in_, pos_));
    case kInt:
      return static_cast<std::int32_t>(be32(in_, pos_));
    case kLong:
      // The low half of a big-endian long is its last four bytes, so 0x100000005 gives 5, the same
      // truncation as in `Value::as_i32`.
      return static_cast<std::int32_t>(be32(in_, pos_ + 4));
    default:
      return std::nullopt;
  }
}

// Decodes anew on each call and returns an owned string.
std::optional<std::string> View::as_str() const {
  if (tag_ != kString) return std::nullopt;
  return from_java_utf8(in_.substr(pos_ + 2, be16(in_, pos_)));
}

std::optional<std::vector<std::int8_t>> View::as_bytes() const {
  if (tag_ != kByteArray) return std::nullopt;
  return big_endian_array<std::int8_t>(in_, pos_);
}

std::optional<std::vector<std::int32_t>> View::as_ints() const {
  if (tag_ != kIntArray) return std::nullopt;
  return big_endian_array<std::int32_t>(in_, pos_);
}

std::expected<Document, Error> check_root(std::string_view bytes) {
  Document document;
  auto start = Reader(bytes, {}, &document.spans_).check();
  if (!start) return std::unexpected(start.error());
  // The view keeps a raw pointer into the span table, so it can be made only after the check has
  // finished adding spans. Slot 0 is the root's.
  document.root_ = View(bytes, *start, kCompound, document.spans_.data(), 0);
  return document;
}

// A linear search in which the first of several equal names wins. The pointer holds until another
// entry is added, as that may move the storage.
const Value* Compound::get(std::string_view name) const {
  for (const auto& [key, value] : entries_) {
    if (key == name) return &value;
  }
  return nullptr;
}

Value* Compound::get(std::string_view name) {
  return const_cast<Value*>(std::as_const(*this).get(name));
}

// Adds without looking for an existing entry of that name, which `get` would go on returning.
void Compound::push_back(std::string name, Value value) {
  entries_.emplace_back(std::move(name), std::move(value));
}

// The returned reference is valid only until the next entry is added.
Value& Compound::emplace_back(std::string name) {
  // Most compounds of a chunk hold a handful of entries: one allocation for them.
  if (entries_.empty()) entries_.reserve(4);
  return entries_.emplace_back(std::move(name), Value{}).second;
}

// Null covers both a missing name and a value that is not a compound.
const Value* Value::get(std::string_view name) const {
  const auto* compound = get_if<Compound>();
  return compound ? compound->get(name) : nullptr;
}

Value* Value::get(std::string_view name) {
  auto* compound = get_if<Compound>();
  return compound ? compound->get(name) : nullptr;
}

// Any whole-number kind is accepted, since the stored width may vary; floating kinds give nothing.
std::optional<std::int32_t> Value::as_i32() const {
  if (const auto* v = get_if<std::int8_t>()) return *v;
  if (const auto* v = get_if<std::int16_t>()) return *v;
  if (const auto* v = get_if<std::int32_t>()) return *v;
  if (const auto* v = get_if<std::int64_t>()) {
    // Keeps the low 32 bits, so larger numbers wrap instead of being refused.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*v));
  }
  return std::nullopt;
}

const std::string* Value::as_str() const {
  return get_if<std::string>();
}
const List* Value::as_list() const {
  return get_if<List>();
}
const std::vector<std::int8_t>* Value::as_bytes() const {
  return get_if<std::vector<std::int8_t>>();
}

// Entries named in `skipped` are absent from the tree but still checked and counted, so a fault
// inside one fails the whole document.
std::expected<Root, Error> parse_root(std::string_view bytes,
                                      std::span<const std::string_view> skipped) {
  return Reader(bytes, skipped).document();
}

// Takes longs stored either as a long array or as raw big-endian bytes. A null pointer or another
// kind gives an empty result, which looks the same as an empty array.
std::vector<std::uint64_t> packed_longs(const Value* value) {
  std::vector<std::uint64_t> words;
  if (!value) return words;
  if (const auto* longs = value->get_if<std::vector<std::int64_t>>()) {
    words.reserve(longs->size());
    for (auto v : *longs) words.push_back(static_cast<std::uint64_t>(v));
  } else if (const auto* bytes = value->as_bytes()) {
    words.reserve(bytes->size() / 8);
    // Only whole groups of eight are used: 20 bytes give two words and the last four are dropped.
    for (std::size_t i = 0; i + 8 <= bytes->size(); i += 8) {
      std::uint64_t word = 0;
      for (std::size_t k = 0; k < 8; ++k)
        word = (word << 8) | static_cast<std::uint8_t>((*bytes)[i + k]);
      words.push_back(word);
    }
  }
  return words;
}

// Gives the same words as the overload above, without building an intermediate array.
std::vector<std::uint64_t> packed_longs(const View& value) {
  std::size_t count = 0;
  if (value.tag_ == kLongArray) {
    count = be32(value.in_, value.pos_);
  } else if (value.tag_ == kByteArray) {
    count = be32(value.in_, value.pos_) / 8;
  } else {
    return {};
  }
  std::vector<std::uint64_t> words(count);
  // Both array kinds have a four-byte count followed by their data, so one copy serves either;
  // only the meaning of the count differs, elements of eight bytes or single bytes.
  if (count != 0) std::memcpy(words.data(), value.in_.data() + value.pos_ + 4, count * 8);
  for (auto& word : words) word = std::byteswap(word);
  return words;
}

}  // namespace worldmap::nbt
