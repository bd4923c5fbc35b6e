#pragma once
// The running copy's session-bus connection: exports the hand-over object,
// requests the well-known name and serves calls on a thread of its own.
// Written against sd-bus directly because the object's introspection data is
// our own, which sdbus-c++ 1.2 does not allow.

#include "single_instance/handover.hpp"

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <thread>

struct sd_bus;

namespace single_instance::detail {

// The introspection document of the hand-over object.
std::string introspection_xml();

bool is_valid_bus_name(std::string_view name);
bool is_valid_object_path(std::string_view path);

class ServiceConnection {
 public:
  ~ServiceConnection();
  ServiceConnection(const ServiceConnection&) = delete;
  ServiceConnection& operator=(const ServiceConnection&) = delete;

  // Connects to the session bus (DBUS_SESSION_BUS_ADDRESS first).
  [[nodiscard]] static std::expected<std::unique_ptr<ServiceConnection>, std::string> open();

  // Exports the hand-over object at `path`; calls put their launch on `sender`.
  [[nodiscard]] std::expected<void, std::string> export_service(const std::string& path,
                                                                HandoverSender sender);

  // RequestName with DO_NOT_QUEUE alone; the bus's reply code.
  [[nodiscard]] std::expected<std::uint32_t, std::string> request_name(const std::string& name);

  // Serves incoming calls on a thread of its own from now on.
  [[nodiscard]] std::expected<void, std::string> start_serving();

  // Stops serving and sends ReleaseName, waiting for the answer.
  [[nodiscard]] std::expected<void, std::string> release_name(const std::string& name);

 private:
  ServiceConnection(sd_bus* bus, int stop_fd);
  void serve();
  void stop_serving();

  sd_bus* bus_;
  int stop_fd_;
  std::unique_ptr<HandoverSender> sender_;
  std::thread thread_;
};

}  // namespace single_instance::detail
