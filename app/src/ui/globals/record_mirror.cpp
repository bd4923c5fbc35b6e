/*
 * Supports the templates of the header with the steps that need no record type: turning keys into
 * bridge member names, finding those members and writing row values.
 */
#include "record_mirror.hpp"

#include "ui/text/qstring.hpp"

namespace ui::globals::mirror::detail {

std::string utf8(const QVariant& value) {
  return value.toString().toStdString();
}

bool blank(const QVariant& value) {
  return value.toString().trimmed().isEmpty();
}

std::string_view last_key(std::string_view key) {
  const auto dot = key.rfind('.');
  return dot == std::string_view::npos ? key : key.substr(dot + 1);
}

// The check for '.' keeps the match to whole keys: `music` admits `music` and `music.enabled`, but
// not `musicbox`.
bool admits(const Part& part, std::string_view key, Rule rule) {
  if (part.numbers_only && rule != Rule::Number) return false;
  if (part.within.empty()) return true;
  return key.starts_with(part.within) &&
         (key.size() == part.within.size() || key[part.within.size()] == '.');
}

QByteArray member_name(std::string_view key, std::string_view member) {
  const std::string_view name = member.empty() ? last_key(key) : member;
  return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

QMetaProperty property(const QMetaObject& bridge, std::string_view key, std::string_view member) {
  return bridge.property(bridge.indexOfProperty(member_name(key, member).constData()));
}

// Nothing converts or checks `value` here, so it must point to exactly the property's type. The
// generated metacall counts from the declaring class's own first property, hence the subtracted
// offset; `row` is cast merely to fit its signature.
void write_member(const QMetaProperty& property, void* row, const void* value) {
  const QMetaObject* owner = property.enclosingMetaObject();
  int status = -1;
  int flags = 0;
  void* argv[] = {const_cast<void*>(value), nullptr, &status, &flags};
  owner->d.static_metacall(reinterpret_cast<QObject*>(row), QMetaObject::WriteProperty,
                           property.propertyIndex() - owner->propertyOffset(), argv);
}

QString fault(std::string_view key, const QString& what) {
  return ui::text::qstring(key) + QStringLiteral(": ") + what;
}

}  // namespace ui::globals::mirror::detail
