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

void write(QObject& bridge, const QByteArray& name, const QVariant& value) {
  const QMetaObject* meta = bridge.metaObject();
  const int index = meta->indexOfProperty(name.constData());
  if (index >= 0) meta->property(index).write(&bridge, value);
}

void write(void* row, const QMetaObject& meta, const QByteArray& name, const QVariant& value) {
  const int index = meta.indexOfProperty(name.constData());
  if (index >= 0) meta.property(index).writeOnGadget(row, value);
}

QString fault(std::string_view key, const QString& what) {
  return ui::text::qstring(key) + QStringLiteral(": ") + what;
}

}  // namespace ui::globals::mirror::detail
