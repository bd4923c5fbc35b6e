#pragma once
// An instance record with every member set away from its default, and a name
// that needs escaping, for the round trips and the file forms.

#include "instance/config.hpp"

namespace instance::test {

inline InstanceConfig every_member() {
  using config::GcType;
  using config::Server;
  InstanceConfig c;
  c.name = "My \"pack\" \\ ünïcode\ttab\nline";
  c.icon = "grass";
  c.runtime = {"1.20.1", ModLoaderType::Neoforge, "20.1.5"};
  c.group = std::vector<std::string>{"starred", "modded"};
  auto& l = c.launch_config;
  l.enable_instance_specific_settings = true;
  l.java_path = "/usr/lib/jvm/java-21/bin/java";
  l.auto_memory = false;
  l.max_memory = 4096;
  l.server = Server{"play.example.org", 25565};
  l.width = 1280;
  l.height = 720;
  l.fullscreen = false;
  l.extra_jvm_args = "-XX:+UseZGC";
  l.extra_mc_args = "--demo";
  l.is_demo = true;
  l.ignore_invalid_minecraft_certificates = false;
  l.ignore_patch_discrepancies = true;
  l.extra_class_paths = "/opt/a.jar";
  l.gc = GcType::Z;
  l.launcher_name = "Pelmo";
  l.wrap_command = "gamemoderun";
  l.execute_before_launch = "echo before";
  l.execute_after_launch = "echo after";
  l.skip_check_files = false;
  l.quit_app_after_launch = true;
  c.use_as_launcher_background = true;
  c.background_darkness = 255;
  return c;
}

}  // namespace instance::test
