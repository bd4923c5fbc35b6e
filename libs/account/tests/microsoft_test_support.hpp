#pragma once
// Shared pieces of the Microsoft sign-in tests: the fake services wired into
// the endpoints, a step recorder and a virtual polling clock.

#include <openssl/evp.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "account/login_task.hpp"
#include "account/microsoft.hpp"
#include "storage/paths.hpp"
#include "testing/fake_microsoft.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"

namespace microsoft_test {

inline account::microsoft::Services services_for(const pelmo_testing::FakeMicrosoft& fake) {
  account::microsoft::Services services{
      {},
      {},
      account::stores::Stores(storage::launcher::build_paths_or_exit().accounts_dir),
      pelmo_testing::http()};
  services.endpoints.microsoft_login = fake.base_url();
  services.endpoints.xbox_user_auth = fake.base_url();
  services.endpoints.xbox_xsts = fake.base_url();
  services.endpoints.minecraft_services = fake.base_url();
  services.client.client_id = "c0ffee00-0000-4000-8000-000000000001";
  return services;
}

// Records the steps a sign-in reports, from any thread.
class Steps {
 public:
  account::LoginStepListener listener() {
    return [this](account::MicrosoftLoginStep step) {
      std::lock_guard lock(mutex_);
      steps_.push_back(std::move(step));
    };
  }
  std::vector<std::string> names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& step : steps_) names.emplace_back(step.name());
    return names;
  }
  std::vector<account::MicrosoftLoginStep> all() const {
    std::lock_guard lock(mutex_);
    return steps_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<account::MicrosoftLoginStep> steps_;
};

// Time moves only when the polling waits; each wait is recorded.
class VirtualClock final : public account::login_task::PollClock {
 public:
  std::chrono::steady_clock::time_point now() override { return now_; }
  bool sleep(std::chrono::seconds duration, std::stop_token stop) override {
    waits.push_back(duration.count());
    now_ += duration;
    if (on_sleep) on_sleep(stop);
    return !stop.stop_requested();
  }
  std::vector<long> waits;
  std::function<void(std::stop_token)> on_sleep;  // runs inside each wait

 private:
  std::chrono::steady_clock::time_point now_{};
};

// "data:image/png;base64," and the unpadded Base64, worked out with OpenSSL.
inline std::string png_data_url(const std::string& bytes) {
  std::string b64(4 * ((bytes.size() + 2) / 3), '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  b64.resize(static_cast<std::size_t>(n));
  while (!b64.empty() && b64.back() == '=') b64.pop_back();
  return "data:image/png;base64," + b64;
}

inline std::vector<pelmo_testing::RecordedRequest> requests_to(pelmo_testing::FakeMicrosoft& fake,
                                                               const std::string& path) {
  std::vector<pelmo_testing::RecordedRequest> found;
  for (auto& r : fake.service().requests()) {
    if (r.path == path) found.push_back(r);
  }
  return found;
}

}  // namespace microsoft_test
