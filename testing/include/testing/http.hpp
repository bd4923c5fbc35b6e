#pragma once
// One HTTP client for the tests of a process, as the launcher builds one for
// its run (the system's proxy settings allowed, as by default).

#include <memory>

#include "shared/http_client.hpp"

namespace pelmo_testing {

inline shared::HttpClientHandle http() {
  static const shared::HttpClientHandle client =
      std::make_shared<shared::HttpClient>(shared::HttpClient::Options{true, "PelmoApps/test"});
  return client;
}

}  // namespace pelmo_testing
