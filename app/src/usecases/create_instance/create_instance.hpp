#pragma once
// Creating an instance, as the create dialog does: never over a listed one.

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "instance/error.hpp"
#include "instance/instances.hpp"

namespace usecases::create_instance {

struct Created {
  std::string id;
  std::filesystem::path dir;
};

// The id for a new instance named `name`: the name itself, or "<name> N" with
// the first counter N (from 1) that no listed instance has as its id.
std::string free_id(const std::vector<instance::Instance>& listed, const std::string& name);

// Lists the instances under `instances_root` and writes `config` under the free
// id of its name.
[[nodiscard]] std::expected<Created, instance::Error> create_instance(
    const std::filesystem::path& instances_root, const instance::InstanceConfig& config);

}  // namespace usecases::create_instance
