package net.neoforged.fake;

import java.io.File;
import java.util.Properties;
import net.pelmo.fake.Behaviour;

/** Stands in for the NeoForge installer's command-line client install. */
public final class Installer {
  public static void main(String[] args) throws Exception {
    if (args.length != 2 || !args[0].equals("--installClient")) {
      System.err.println("usage: --installClient <dir>");
      System.exit(2);
    }
    Behaviour behaviour = new Behaviour(Installer.class);
    System.err.println("Successfully installed client into launcher (on standard error)");
    for (String line : behaviour.lines()) System.out.println(line);
    String profile = Behaviour.readResource(Installer.class, "/version.json");
    Behaviour.writeVersion(new File(args[1]), Behaviour.stringField(profile, "id", 0), profile);
    behaviour.applyExitStatus();
  }
}
