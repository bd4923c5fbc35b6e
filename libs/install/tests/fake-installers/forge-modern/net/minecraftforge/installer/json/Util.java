package net.minecraftforge.installer.json;

import net.pelmo.fake.Behaviour;

public class Util {
  public static InstallV1 loadInstallProfile() throws java.io.IOException {
    return new InstallV1(Behaviour.readResource(Util.class, "/install_profile.json"));
  }
}
