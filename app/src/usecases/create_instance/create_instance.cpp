#include "usecases/create_instance/create_instance.hpp"

#include <set>

namespace usecases::create_instance {

std::string free_id(const std::vector<instance::Instance>& listed, const std::string& name) {
  std::set<std::string> taken;
  for (const auto& item : listed) taken.insert(item.id);
  std::string id = name;
  for (int counter = 1; taken.contains(id); ++counter) id = name + " " + std::to_string(counter);
  return id;
}

std::expected<Created, instance::Error> create_instance(const std::filesystem::path& instances_root,
                                                        const instance::InstanceConfig& config) {
  auto listed = instance::list_instances(instances_root, instance::InstanceSort::Name);
  if (!listed) return std::unexpected(listed.error());
  // Another creation of the same name may take the id first (a second window,
  // the developer tool): then this one takes the next free id.
  auto id = instance::create_instance(instances_root, config, free_id(*listed, config.name),
                                      instance::TakenId::NextFree);
  if (!id) return std::unexpected(id.error());
  auto dir = instance::instance_dir(instances_root, *id);
  if (!dir) return std::unexpected(dir.error());
  return Created{std::move(*id), std::move(*dir)};
}

}  // namespace usecases::create_instance
