package net.pelmo.tinygame;

import java.io.File;
import java.io.FileWriter;
import java.io.IOException;

/**
 * A stand-in for the game: prints the lines a real client prints while it
 * starts, echoes its arguments and system properties of interest, and exits.
 *
 * Arguments it understands (all optional, anywhere on the command line):
 *   --exit-code N     exit with N
 *   --sleep-ms N      wait N milliseconds before exiting
 *   --args-file PATH  also write every argument, one per line, to PATH
 *   --props-file PATH write java.library.path, java.class.path and what the
 *                     test agent saw (pelmo.agent), one "key=value" per line
 */
public final class Main {
  public static void main(String[] args) throws Exception {
    int exitCode = 0;
    long sleepMs = 0;
    String argsFile = null;
    String propsFile = null;
    for (int i = 0; i + 1 < args.length; i++) {
      if (args[i].equals("--exit-code")) exitCode = Integer.parseInt(args[i + 1]);
      if (args[i].equals("--sleep-ms")) sleepMs = Long.parseLong(args[i + 1]);
      if (args[i].equals("--args-file")) argsFile = args[i + 1];
      if (args[i].equals("--props-file")) propsFile = args[i + 1];
    }
    System.out.println("[main/INFO]: tiny game starting");
    for (int i = 0; i < args.length; i++) {
      System.out.println("[main/INFO]: arg[" + i + "]=" + args[i]);
    }
    System.out.println("[main/INFO]: java.version=" + System.getProperty("java.version"));
    System.out.println("[main/INFO]: cwd=" + new File(".").getCanonicalPath());
    System.out.println("[main/INFO]: Setting user: " + valueAfter(args, "--username", "Player"));
    System.out.println("[Render thread/INFO]: Backend library: LWJGL version 3.3.1 build 7");
    System.out.println("[Render thread/INFO]: OpenAL initialized on device Null");
    System.out.println("[Render thread/INFO]: Created: 1024x512x4 minecraft:textures/atlas/blocks.png-atlas");
    System.out.flush();
    if (argsFile != null) {
      try (FileWriter w = new FileWriter(argsFile)) {
        for (String a : args) w.write(a + "\n");
      } catch (IOException e) {
        System.err.println("cannot write " + argsFile + ": " + e);
      }
    }
    if (propsFile != null) {
      try (FileWriter w = new FileWriter(propsFile)) {
        for (String key : new String[] {"java.library.path", "java.class.path", "pelmo.agent"}) {
          w.write(key + "=" + System.getProperty(key, "") + "\n");
        }
      } catch (IOException e) {
        System.err.println("cannot write " + propsFile + ": " + e);
      }
    }
    if (sleepMs > 0) Thread.sleep(sleepMs);
    System.out.println("[main/INFO]: Stopping!");
    System.exit(exitCode);
  }

  private static String valueAfter(String[] args, String key, String fallback) {
    for (int i = 0; i + 1 < args.length; i++) {
      if (args[i].equals(key)) return args[i + 1];
    }
    return fallback;
  }
}
