package net.minecraftforge.installer.actions;

import java.io.File;
import java.util.function.Predicate;
import net.minecraftforge.installer.SimpleInstaller;
import net.minecraftforge.installer.json.InstallV1;
import net.pelmo.fake.Behaviour;

public class ClientInstall {
  private final InstallV1 profile;
  private final ProgressCallback monitor;

  public ClientInstall(InstallV1 profile, ProgressCallback monitor) {
    this.profile = profile;
    this.monitor = monitor;
  }

  public boolean run(File target, Predicate<String> optionals, File installer) throws Exception {
    if (!SimpleInstaller.headless) throw new IllegalStateException("not headless: would open a window");
    if (!optionals.test("any optional")) throw new IllegalStateException("optionals refused");
    if (!installer.isFile()) throw new IllegalStateException("installer not found: " + installer);
    Behaviour behaviour = new Behaviour(ClientInstall.class);
    for (String line : behaviour.lines()) monitor.message(line);
    String id = Behaviour.stringField(profile.text, "version", 0);
    Behaviour.writeVersion(target, id, profile.text);
    behaviour.applyExitStatus();
    return behaviour.result();
  }
}
