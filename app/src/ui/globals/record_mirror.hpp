#pragma once
// A record and a bridge, both ways, driven by the record's own list of members
// (`fields`). Every member, also one of a nested record, is shown by the bridge
// member of its own key (`launch.width` by `width`). Plain members copy as they
// stand: a bool as a bool, an int as an int, text as UTF-8 text; an optional one
// shows its value or the empty one of its kind and is always given back (an
// optional nested record is shown only). Every other member is named in the
// caller's table of keys with its rule, and `faults` checks such a table against
// a bridge, so that a misspelt key or member fails loudly. The bridge is a
// QObject, or a list row (a Q_GADGET value) that `show` fills the same way.

#include <QByteArray>
#include <QMetaObject>
#include <QMetaProperty>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "records/record.hpp"
#include "ui/services/app_config/setting_fields.hpp"
#include "ui/text/qstring.hpp"

namespace ui::globals::mirror {

enum class Rule {
  Plain,
  // No bridge member shows it (a whole nested record, when the key names one):
  // left alone both ways.
  Unshown,
  // A whole number as text. A text that does not read as a number of at least
  // `minimum` keeps the stored value; a blank one leaves an optional member absent.
  Number,
  // 0 to 255 as an int; any other number keeps the stored value.
  Byte,
  // An enumeration by its written name; any other text is the one named
  // `fallback`, and an empty one keeps an optional member as it is.
  Choice,
  // Optional text: an empty text is absent.
  TextOrNone,
  // Text: a blank one keeps the stored text.
  KeptWhenBlank,
  // A bridge member computed from the whole record, written one way only.
  Derived,
};

template <class Record>
struct Key {
  // The member's keys joined by "." ("music.enabled"); a derived member's name.
  std::string_view key;
  Rule rule = Rule::Plain;
  // The bridge member, where it is not named by the member's last key.
  std::string_view member = {};
  std::uint64_t minimum = 0;       // Number
  std::string_view fallback = {};  // Choice
  // Plain text, both ways: the one spelling of a name that has several.
  std::string_view (*normalise)(std::string_view) = nullptr;
  QVariant (*derive)(const Record&) = nullptr;  // Derived
};

// The members a copy to the bridge writes: those under `within` (a key, with
// the members of the record it names), and with `numbers_only` only numbers.
struct Part {
  std::string_view within = {};
  bool numbers_only = false;
};

namespace detail {

std::string utf8(const QVariant& value);
bool blank(const QVariant& value);
std::string_view last_key(std::string_view key);
bool admits(const Part& part, std::string_view key, Rule rule);
// The bridge member of `key` as a NUL-terminated name.
QByteArray member_name(std::string_view key, std::string_view member);
// The bridge member of `key`; an invalid one where the bridge has none (a
// QObject would make up a dynamic property for a misspelt name).
QMetaProperty property(const QMetaObject& bridge, std::string_view key, std::string_view member);
// Writes `value`, of the member's own type, to the member of a row (a gadget)
// as Qt's own write does once it has a value of that type.
void write_member(const QMetaProperty& property, void* row, const void* value);
QString fault(std::string_view key, const QString& what);

template <class T>
struct Plain {
  using type = T;
};
template <class T>
struct Plain<std::optional<T>> {
  using type = T;
};
template <class M>
using ValueOf = typename Plain<M>::type;

template <class M>
constexpr bool optional_record = false;
template <records::Record R>
constexpr bool optional_record<std::optional<R>> = true;

template <class Record>
const Key<Record>* find(std::span<const Key<Record>> keys, std::string_view key) {
  for (const Key<Record>& k : keys)
    if (k.key == key && k.rule != Rule::Derived) return &k;
  return nullptr;
}

// Calls `leaf(key, entry, member)` for every member that is no record, and
// `seen(key)` for every member met, records too. A record whose key the table
// leaves unshown is not entered.
template <class Record, class Self, class Leaf, class Seen>
void each_member(Self& self, std::span<const Key<Record>> keys, std::string& key, Leaf& leaf,
                 Seen& seen) {
  auto visit = [&](std::string_view name, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    const std::size_t outer = key.size();
    if (outer != 0) key += '.';
    key += name;
    seen(std::string_view(key));
    const Key<Record>* entry = find(keys, key);
    const bool entered = entry == nullptr || entry->rule != Rule::Unshown;
    if constexpr (records::Record<M>) {
      if (entered) each_member<Record>(member, keys, key, leaf, seen);
    } else if constexpr (optional_record<M>) {
      // Shown as its value or an empty one; a copy back leaves it as it is.
      if constexpr (std::is_const_v<std::remove_reference_t<decltype(member)>>) {
        static const typename M::value_type none{};
        if (entered) each_member<Record>(member ? *member : none, keys, key, leaf, seen);
      }
    } else {
      leaf(std::string_view(key), entry, member);
    }
    key.resize(outer);
  };
  std::remove_const_t<Self>::fields(self, visit);
}

// Calls `leaf(member)` for every member that is no record, entering every
// nested record (an absent optional one as its empty value): the same members
// in the same order for every record of a kind.
template <class Self, class Leaf>
void each_leaf(const Self& self, Leaf& leaf) {
  auto visit = [&](std::string_view, const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (records::Record<M>) {
      each_leaf(member, leaf);
    } else if constexpr (optional_record<M>) {
      static const typename M::value_type none{};
      each_leaf(member ? *member : none, leaf);
    } else {
      leaf(member);
    }
  };
  Self::fields(self, visit);
}

// The same members with their keys and table entries: `leaf(key, entry,
// member, hidden)`, `hidden` where the table leaves the member or a record
// around it unshown.
template <class Record, class Self, class Leaf>
void each_leaf(const Self& self, std::span<const Key<Record>> keys, std::string& key, bool hidden,
               Leaf& leaf) {
  auto visit = [&](std::string_view name, const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    const std::size_t outer = key.size();
    if (outer != 0) key += '.';
    key += name;
    const Key<Record>* entry = find(keys, key);
    const bool unshown = hidden || (entry != nullptr && entry->rule == Rule::Unshown);
    if constexpr (records::Record<M>) {
      each_leaf<Record>(member, keys, key, unshown, leaf);
    } else if constexpr (optional_record<M>) {
      static const typename M::value_type none{};
      each_leaf<Record>(member ? *member : none, keys, key, unshown, leaf);
    } else {
      leaf(std::string_view(key), entry, member, unshown);
    }
    key.resize(outer);
  };
  Self::fields(self, visit);
}

template <class Record, class Self, class Leaf>
void each_member(Self& self, std::span<const Key<Record>> keys, Leaf leaf) {
  std::string key;
  auto seen = [](std::string_view) {};
  each_member<Record>(self, keys, key, leaf, seen);
}

// Whether `rule` can copy a member of type M.
template <class M>
constexpr bool fits(Rule rule) {
  using V = ValueOf<M>;
  constexpr bool optional = records::is_optional<M>::value;
  switch (rule) {
    case Rule::Plain:
      return std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, std::string>;
    case Rule::Unshown:
      return true;
    case Rule::Number:
      return std::is_same_v<V, std::uint64_t>;
    case Rule::Byte:
      return std::is_same_v<M, std::uint8_t>;
    case Rule::Choice:
      return records::NamedEnum<V>;
    case Rule::TextOrNone:
      return optional && std::is_same_v<V, std::string>;
    case Rule::KeptWhenBlank:
      return std::is_same_v<M, std::string>;
    case Rule::Derived:
      return false;
  }
  return false;
}

// The kind of the bridge member that shows a member of type M.
template <class M>
QMetaType bridge_type() {
  using V = ValueOf<M>;
  if constexpr (std::is_same_v<V, bool>) return QMetaType::fromType<bool>();
  if constexpr (std::is_same_v<V, std::uint8_t> || std::is_same_v<V, int>)
    return QMetaType::fromType<int>();
  return QMetaType::fromType<QString>();
}

// Calls `shown` with what the bridge shows for `member`: a bool, an int or a
// QString (an absent optional one as the empty one of its kind).
template <class Record, class M, class Shown>
void with_shown(const M& member, const Key<Record>* entry, Shown&& shown) {
  if constexpr (records::is_optional<M>::value) {
    if (member)
      with_shown<Record>(*member, entry, shown);
    else if constexpr (std::is_same_v<typename M::value_type, bool>)
      shown(false);
    else
      shown(QString());
  } else if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, int>) {
    shown(member);
  } else if constexpr (std::is_same_v<M, std::string>) {
    shown(ui::text::qstring(entry != nullptr && entry->normalise ? entry->normalise(member)
                                                                 : member));
  } else if constexpr (std::is_same_v<M, std::uint8_t>) {
    shown(static_cast<int>(member));
  } else if constexpr (std::is_same_v<M, std::uint64_t>) {
    shown(QString::number(member));
  } else if constexpr (records::NamedEnum<M>) {
    shown(ui::text::shared_name(to_name(member)));
  }
}

template <class Record, class M>
void from_bridge(const QVariant& value, M& member, const Key<Record>* entry) {
  using V = ValueOf<M>;
  constexpr bool optional = records::is_optional<M>::value;
  const Rule rule = entry != nullptr ? entry->rule : Rule::Plain;
  if constexpr (std::is_same_v<V, bool>) {
    member = value.toBool();
  } else if constexpr (std::is_same_v<V, int>) {
    member = value.toInt();
  } else if constexpr (std::is_same_v<V, std::string>) {
    std::string read = utf8(value);
    if (rule == Rule::TextOrNone && read.empty()) {
      if constexpr (optional) member = std::nullopt;
    } else if (rule != Rule::KeptWhenBlank || !blank(value)) {
      member = entry != nullptr && entry->normalise ? std::string(entry->normalise(read))
                                                    : std::move(read);
    }
  } else if constexpr (std::is_same_v<M, std::uint8_t>) {
    const int read = value.toInt();
    if (read >= 0 && read <= 255) member = static_cast<std::uint8_t>(read);
  } else if constexpr (std::is_same_v<V, std::uint64_t>) {
    if (optional && blank(value)) {
      if constexpr (optional) member = std::nullopt;
    } else if (const auto read = services::app_config::parse_number(utf8(value));
               read && *read >= (entry != nullptr ? entry->minimum : 0)) {
      member = *read;
    }
  } else if constexpr (records::NamedEnum<V>) {
    const std::string read = utf8(value);
    if (optional && read.empty()) return;
    using services::app_config::read_choice;
    auto chosen = read_choice<V>(read);
    if (!chosen && entry != nullptr) chosen = read_choice<V>(entry->fallback);
    if (chosen) member = *chosen;
  }
}

}  // namespace detail

// A copy to one kind of bridge with its members found once: a list fills a
// row per entry, and finding each row member by its name costs more than the
// copy itself. Keep one per table (and part) for the life of the program.
template <class Record, class Bridge>
class Copy {
 public:
  Copy(const QMetaObject& bridge, std::span<const Key<Record>> keys, Part part = {}) {
    std::string path;
    auto leaf = [&](std::string_view key, const Key<Record>* entry, const auto& member,
                    bool hidden) {
      using M = std::remove_cvref_t<decltype(member)>;
      const Rule rule = entry != nullptr ? entry->rule : Rule::Plain;
      Step step{.entry = entry};
      if (!hidden && detail::fits<M>(rule) && detail::admits(part, key, rule))
        step.property = detail::property(bridge, key, entry ? entry->member : std::string_view());
      leaves_.push_back(step);
    };
    const Record record{};
    detail::each_leaf<Record>(record, keys, path, false, leaf);
    for (const Key<Record>& k : keys)
      if (k.rule == Rule::Derived && k.derive != nullptr && detail::admits(part, k.key, k.rule))
        if (QMetaProperty shown = detail::property(bridge, k.key, k.member); shown.isValid())
          derived_.push_back({.entry = &k, .property = shown});
  }
  explicit Copy(std::span<const Key<Record>> keys,
                Part part = {}) requires(!std::is_base_of_v<QObject, Bridge>)
      : Copy(Bridge::staticMetaObject, keys, part) {}

  // Writes the bridge members that show `record`.
  void show(const Record& record, Bridge& bridge) const {
    std::size_t next = 0;
    auto leaf = [&](const auto& member) {
      const Step& step = leaves_[next++];
      if (!step.property.isValid()) return;
      detail::with_shown<Record>(member, step.entry, [&]<class T>(const T& value) {
        if (step.property.metaType() == QMetaType::fromType<T>())
          write(step.property, bridge, &value);
        else
          write(step.property, bridge, QVariant::fromValue(value));
      });
    };
    detail::each_leaf(record, leaf);
    for (const Step& step : derived_) {
      const QVariant value = step.entry->derive(record);
      if (value.metaType() == step.property.metaType())
        write(step.property, bridge, value.constData());
      else
        write(step.property, bridge, value);
    }
  }

 private:
  struct Step {
    const Key<Record>* entry = nullptr;
    QMetaProperty property;  // none: the member is not shown
  };

  static void write(const QMetaProperty& property, Bridge& bridge, const QVariant& value) {
    if constexpr (std::is_base_of_v<QObject, Bridge>)
      property.write(&bridge, value);
    else
      property.writeOnGadget(&bridge, value);
  }
  // A value of the member's own type: a row takes it without a QVariant around it.
  static void write(const QMetaProperty& property, Bridge& bridge, const void* value) {
    if constexpr (std::is_base_of_v<QObject, Bridge>)
      property.write(&bridge, QVariant(property.metaType(), value));
    else
      detail::write_member(property, &bridge, value);
  }

  // One per member that is no record, in the order the record lists them.
  std::vector<Step> leaves_;
  std::vector<Step> derived_;
};

// Writes the bridge members that show `record` (those of `part`).
template <class Record, class Bridge>
void show(const Record& record, Bridge& bridge,
          std::type_identity_t<std::span<const Key<Record>>> keys, Part part = {}) {
  const QMetaObject* meta;
  if constexpr (std::is_base_of_v<QObject, Bridge>)
    meta = bridge.metaObject();
  else
    meta = &Bridge::staticMetaObject;
  Copy<Record, Bridge>(*meta, keys, part).show(record, bridge);
}

// `record` with the bridge's members copied in, each by its rule.
template <class Record>
Record stored(const QObject& bridge, Record record,
              std::type_identity_t<std::span<const Key<Record>>> keys) {
  detail::each_member<Record>(
      record, keys, [&](std::string_view key, const Key<Record>* entry, auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        const Rule rule = entry != nullptr ? entry->rule : Rule::Plain;
        if (rule == Rule::Unshown || !detail::fits<M>(rule)) return;
        const QVariant value = bridge.property(
            detail::member_name(key, entry ? entry->member : std::string_view()).constData());
        if (value.isValid()) detail::from_bridge<Record>(value, member, entry);
      });
  return record;
}

// What does not fit between the table `keys`, the record and the bridge: a key
// that names no member of the record, a member that no bridge member of the
// right kind shows, a rule that cannot copy its member. Empty when all fit.
template <class Record>
QStringList faults(const QMetaObject& bridge,
                   std::type_identity_t<std::span<const Key<Record>>> keys) {
  QStringList out;
  std::vector<std::string> met;
  const QString bridge_name = QString::fromLatin1(bridge.className());
  auto property = [&](std::string_view key, std::string_view member) {
    return detail::property(bridge, key, member);
  };
  auto leaf = [&](std::string_view key, const Key<Record>* entry, const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    const Rule rule = entry != nullptr ? entry->rule : Rule::Plain;
    if (rule == Rule::Unshown) return;
    if (!detail::fits<M>(rule)) {
      out << detail::fault(key, QStringLiteral("its rule cannot copy the member"));
      return;
    }
    const QMetaProperty shown = property(key, entry ? entry->member : std::string_view());
    if (!shown.isValid())
      out << detail::fault(key, QStringLiteral("no member of %1 shows it").arg(bridge_name));
    else if (shown.metaType() != detail::bridge_type<M>() || !shown.isWritable())
      out << detail::fault(key, QStringLiteral("%1.%2 is no writable %3")
                                    .arg(bridge_name, QString::fromLatin1(shown.name()),
                                         QString::fromLatin1(detail::bridge_type<M>().name())));
  };
  auto seen = [&](std::string_view key) { met.emplace_back(key); };
  std::string key;
  Record record{};
  detail::each_member<Record>(std::as_const(record), keys, key, leaf, seen);
  for (const Key<Record>& k : keys) {
    if (k.rule == Rule::Derived) {
      if (k.derive == nullptr || !property(k.key, k.member).isValid())
        out << detail::fault(k.key, QStringLiteral("no member of %1 to derive").arg(bridge_name));
    } else if (std::find(met.begin(), met.end(), k.key) == met.end()) {
      out << detail::fault(k.key, QStringLiteral("the record has no such member"));
    }
  }
  return out;
}

// The names of the bridge members that show a member of the record (derived
// ones left out), in the record's order.
template <class Record>
std::vector<QByteArray> shown_members(std::type_identity_t<std::span<const Key<Record>>> keys) {
  std::vector<QByteArray> shown;
  const Record record{};
  detail::each_member<Record>(
      record, keys, [&](std::string_view key, const Key<Record>* entry, const auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        const Rule rule = entry != nullptr ? entry->rule : Rule::Plain;
        if (rule != Rule::Unshown && detail::fits<M>(rule))
          shown.push_back(detail::member_name(key, entry ? entry->member : std::string_view()));
      });
  return shown;
}

// The members of the bridge that nothing in `keys` writes: no member of the
// record shows itself through them and no derived key names them. Empty when
// the record is the whole source of the bridge.
template <class Record>
QStringList unsourced(const QMetaObject& bridge,
                      std::type_identity_t<std::span<const Key<Record>>> keys) {
  std::vector<QByteArray> written = shown_members<Record>(keys);
  for (const Key<Record>& k : keys)
    if (k.rule == Rule::Derived) written.push_back(detail::member_name(k.key, k.member));
  QStringList out;
  for (int i = bridge.propertyOffset(); i < bridge.propertyCount(); ++i) {
    const QByteArray name(bridge.property(i).name());
    if (std::find(written.begin(), written.end(), name) == written.end())
      out << QString::fromLatin1(name);
  }
  return out;
}

}  // namespace ui::globals::mirror
