#include "ui/overlays/dialogs/multiplayer/rules.hpp"

#include "ui/common/error_text.hpp"
#include "ui/text/qstring.hpp"

namespace ui::overlays::dialogs::multiplayer {
namespace {

using json = nlohmann::json;

std::optional<QString> string_member(const json& object, const char* key) {
  if (!object.is_object()) return std::nullopt;
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return text::qstring(it->get<std::string>());
}

// "code" kept to its low 32 bits (0 when not an integer) and "message".
EventEffect::Problem problem_of(const json& error) {
  EventEffect::Problem problem;
  if (error.is_object()) {
    auto code = error.find("code");
    if (code != error.end() && code->is_number_integer()) {
      problem.code = static_cast<int>(static_cast<std::uint32_t>(
          code->is_number_unsigned() ? code->get<std::uint64_t>()
                                     : static_cast<std::uint64_t>(code->get<std::int64_t>())));
    }
    problem.message = string_member(error, "message").value_or(QString());
  }
  return problem;
}

QString state_of(const json& value) {
  if (value.is_string()) return text::qstring(value.get<std::string>());
  if (value.is_number_integer()) {
    const bool negative =
        value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() < 0;
    if (!negative) return text::qstring(::multiplayer::state_id(value.get<std::uint64_t>()));
  }
  return QStringLiteral("unknown");
}

}  // namespace

EventEffect event_effect(const ::multiplayer::PluginEvent& event) {
  EventEffect effect;
  const json& payload = event.payload;
  switch (event.kind) {
    case 0:
      if (payload.is_object() && payload.contains("state"))
        effect.state = state_of(payload["state"]);
      effect.read_state = true;
      break;
    case 1:
    case 2:
      effect.read_state = true;
      break;
    case 3:
      effect.room_code = string_member(payload, "room");
      effect.read_state = true;
      break;
    case 4:
      effect.url = string_member(payload, "url");
      effect.read_state = true;
      break;
    case 5:
      effect.problem = problem_of(payload);
      effect.state = QStringLiteral("exception");
      break;
    default:
      break;
  }
  return effect;
}

StateEffect state_effect(const ::multiplayer::PluginSessionState& state) {
  StateEffect effect{text::qstring(state.state), text::qstring(state.room), std::nullopt,
                     std::nullopt, std::nullopt};
  const json& details = state.details;
  if (!details.is_object()) return effect;
  if (auto profiles = details.find("profiles"); profiles != details.end() && profiles->is_array()) {
    std::vector<models::PeerRow> rows;
    for (const auto& profile : *profiles) {
      rows.push_back({string_member(profile, "kind").value_or(QString()),
                      string_member(profile, "machine_id").value_or(QString()),
                      string_member(profile, "name").value_or(QString()),
                      string_member(profile, "vendor").value_or(QString())});
    }
    effect.players = std::move(rows);
  }
  effect.url = string_member(details, "url");
  if (auto error = details.find("error"); error != details.end())
    effect.problem = problem_of(*error);
  return effect;
}

PeersEffect peers_effect(const std::vector<::multiplayer::PeerInfo>& peers) {
  PeersEffect effect;
  for (const auto& peer : peers) {
    effect.rows.push_back(
        {text::qstring(peer.text_a), text::qstring(peer.text_b), peer.network_type, peer.is_local});
    if (peer.is_local) {
      effect.has_local_peer = true;
      effect.network_type = peer.network_type;
    }
  }
  return effect;
}

std::optional<std::chrono::seconds> peer_refresh_period(const QString& state, bool has_local_peer,
                                                        int network_type) {
  if (state != QLatin1String("host-ok") && state != QLatin1String("guest-ok")) return std::nullopt;
  return has_local_peer && network_type != 0 ? std::chrono::seconds(60) : std::chrono::seconds(10);
}

DownloadView download_view(const download::ProgressSnapshot& snapshot) {
  if (!snapshot.downloading) return {QStringLiteral("prepare"), true, 0, 10};
  return {snapshot.total_bytes > 0 ? QStringLiteral("downloading") : QStringLiteral("prepare"),
          snapshot.total_bytes == 0, snapshot.downloaded_bytes, snapshot.total_bytes};
}

QString download_failure_text(const ::multiplayer::Error& error) {
  return common::failure_text(common::failure_of(error));
}

}  // namespace ui::overlays::dialogs::multiplayer
