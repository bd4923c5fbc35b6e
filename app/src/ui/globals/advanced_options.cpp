/*
 * Pairs the advanced launch options with their values in a default-constructed LaunchConfig,
 * building the list on first use and keeping it for the program's life. The form check then
 * compares live properties with that list.
 */
#include "ui/globals/advanced_options.hpp"

#include <QString>

#include <string>
#include <string_view>
#include <type_traits>

#include "config/advanced_launch.hpp"
#include "config/config.hpp"

namespace ui::globals {

const std::vector<AdvancedOption>& advanced_launch_options() {
  static const std::vector<AdvancedOption> options = [] {
    std::vector<AdvancedOption> out;
    const config::LaunchConfig defaults;
    for (std::string_view option : config::kAdvancedLaunchOptions) {
      auto shown = [&](std::string_view name, const auto& value) {
        // The outer loop runs over option names and this filter picks the matching field, so the
        // list follows kAdvancedLaunchOptions, not the field order.
        if (name != option) return;
        using V = std::remove_cvref_t<decltype(value)>;
        QVariant standard;  // none for a kind the forms do not show: the member check says so
        if constexpr (std::is_same_v<V, std::string>)
          standard = QString::fromStdString(value);
        else if constexpr (std::is_same_v<V, bool>)
          standard = value;
        else if constexpr (std::is_same_v<V, config::GcType>)
          standard = QString::fromLatin1(config::to_name(value));
        // The explicit size matters because a string_view need not be null-terminated;
        // QByteArray's copy is, as property() requires.
        out.push_back({QByteArray(option.data(), static_cast<qsizetype>(option.size())),
                       std::move(standard)});
      };
      config::LaunchConfig::fields(defaults, shown);
    }
    return out;
  }();
  return options;
}

bool advanced_customised(const QObject& form) {
  bool customised = false;
  for (const AdvancedOption& option : advanced_launch_options())
    customised |= form.property(option.member.constData()) != option.standard;
  return customised;
}

}  // namespace ui::globals
