package net.minecraftforge.installer;

import com.google.common.base.Predicate;
import java.io.File;
import net.pelmo.fake.Behaviour;

public class ClientInstall {
  public boolean run(File target, Predicate<String> optionals) throws Exception {
    if (!ServerInstall.headless) throw new IllegalStateException("not headless: would open a window");
    if (!optionals.apply("any optional")) throw new IllegalStateException("optionals refused");
    Behaviour behaviour = new Behaviour(ClientInstall.class);
    for (String line : behaviour.lines()) System.out.println(line);
    // Read through this class's own loader, as the real installer does.
    String profile = Behaviour.readResource(ClientInstall.class, "/install_profile.json");
    String id = Behaviour.stringField(profile, "id", profile.indexOf("\"versionInfo\""));
    Behaviour.writeVersion(target, id, profile);
    behaviour.applyExitStatus();
    return behaviour.result();
  }
}
