package app.tavrik;

import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.stream.Collectors;
import java.util.stream.Stream;

/**
 * Runs the client installation of a Forge installer with the older installer
 * interface without its window, optionally storing the installed version under
 * an id of the caller's choice. Prints "true" or "false".
 */
public final class Bootstrap {
  private Bootstrap() {}

  public static void main(String[] args) {
    if (args.length < 1 || args.length > 2) {
      System.err.println("Usage: bootstrapper <minecraft-dir> [target-version-id]");
      System.exit(1);
    }
    try {
      File directory = new File(args[0]);
      boolean result = args.length == 2 ? installWithCustomVersionId(directory, args[1]) : install(directory);
      System.out.println(result);
    } catch (Throwable t) {
      t.printStackTrace();
      System.out.println(false);
      System.exit(1);
    }
  }

  public static boolean install(File directory) throws Exception {
    return install(directory, Bootstrap.class.getClassLoader());
  }

  private static boolean install(File directory, ClassLoader loader) throws Exception {
    Class<?> clientInstall = Class.forName("net.minecraftforge.installer.ClientInstall", true, loader);
    Object action = clientInstall.getConstructor().newInstance();
    Class.forName("net.minecraftforge.installer.ServerInstall", true, loader)
        .getField("headless")
        .setBoolean(null, true);
    Object acceptAll = Class.forName("com.google.common.base.Predicates", true, loader)
        .getMethod("alwaysTrue")
        .invoke(null);
    Method run = findRunMethod(clientInstall);
    return (Boolean) run.invoke(action, directory, acceptAll);
  }

  public static boolean installWithCustomVersionId(File directory, String id) throws Exception {
    Path patched = createPatchedProfileDir(id);
    deleteRecursivelyOnShutdown(patched);
    URL installer = Class.forName("net.minecraftforge.installer.VersionInfo")
        .getProtectionDomain()
        .getCodeSource()
        .getLocation();
    // The patched profile comes first so the installer reads it instead of its own.
    ClassLoader runtimeOnly = ClassLoader.getSystemClassLoader().getParent();
    try (URLClassLoader loader =
        new URLClassLoader(new URL[] {patched.toUri().toURL(), installer}, runtimeOnly)) {
      return install(directory, loader);
    }
  }

  static Method findRunMethod(Class<?> type) {
    for (Method method : type.getMethods()) {
      Class<?>[] params = method.getParameterTypes();
      if (method.getName().equals("run") && params.length == 2 && params[0] == File.class
          && !method.isBridge()) {
        return method;
      }
    }
    throw new IllegalStateException("ClientInstall.run(File, Predicate) not found");
  }

  static Path createPatchedProfileDir(String id) throws IOException {
    String text = readResourceAsString("/install_profile.json");
    text = rewriteStringField(text, "install", "target", id);
    text = rewriteStringField(text, "versionInfo", "id", id);
    Path directory = Files.createTempDirectory("pelmo-forge-profile");
    Files.write(directory.resolve("install_profile.json"), text.getBytes(StandardCharsets.UTF_8));
    return directory;
  }

  /**
   * Replaces the string value of `field` among the members of the object that
   * is the value of `section`. Only members of that object itself count, so a
   * field of the same name in a nested object or a later section is left alone.
   */
  static String rewriteStringField(String text, String section, String field, String value) {
    String sectionKey = quote(section);
    int open = -1;
    for (int at = text.indexOf(sectionKey); at >= 0 && open < 0;
         at = text.indexOf(sectionKey, at + 1)) {
      int start = skipToValue(text, at + sectionKey.length());
      if (start >= 0 && text.charAt(start) == '{') open = start;
    }
    if (open < 0) {
      throw new IllegalStateException("Section " + sectionKey + " not found in install_profile.json");
    }
    List<int[]> candidates = new ArrayList<>();
    int depth = 0;
    for (int i = open; i < text.length(); i++) {
      char c = text.charAt(i);
      if (c == '"') {
        int end = endOfString(text, i);
        if (depth == 1 && text.substring(i, end).equals(quote(field))) {
          int valueStart = skipToValue(text, end);
          if (valueStart >= 0 && text.charAt(valueStart) == '"') {
            candidates.add(new int[] {i, endOfString(text, valueStart)});
          }
        }
        i = end - 1;
      } else if (c == '{' || c == '[') {
        depth++;
      } else if (c == '}' || c == ']') {
        if (--depth == 0) break;
      }
    }
    if (candidates.isEmpty()) {
      throw new IllegalStateException(
          "Field " + quote(field) + " not found in section " + sectionKey);
    }
    if (candidates.size() > 1) {
      throw new IllegalStateException(
          "Multiple candidates for field " + quote(field) + " in section " + sectionKey);
    }
    int[] match = candidates.get(0);
    return text.substring(0, match[0]) + quote(field) + ": " + jsonString(value)
        + text.substring(match[1]);
  }

  static String readResourceAsString(String name) throws IOException {
    try (InputStream in = Bootstrap.class.getResourceAsStream(name)) {
      if (in == null) throw new IOException(name + " not found on the classpath");
      ByteArrayOutputStream bytes = new ByteArrayOutputStream();
      byte[] buffer = new byte[8192];
      for (int n; (n = in.read(buffer)) > 0;) bytes.write(buffer, 0, n);
      return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
    }
  }

  static void deleteRecursivelyOnShutdown(Path path) {
    Runtime.getRuntime().addShutdownHook(new Thread(() -> {
      try (Stream<Path> walk = Files.walk(path)) {
        List<Path> entries = walk.collect(Collectors.toList());
        Collections.reverse(entries);
        for (Path entry : entries) {
          try {
            Files.deleteIfExists(entry);
          } catch (IOException ignored) {
            // Best effort: the system's temporary directory is cleaned anyway.
          }
        }
      } catch (IOException | RuntimeException ignored) {
        // Same.
      }
    }));
  }

  private static String quote(String name) {
    return "\"" + name + "\"";
  }

  // The value as a JSON string: the id must not be able to change the document's structure.
  private static String jsonString(String value) {
    StringBuilder out = new StringBuilder("\"");
    for (int i = 0; i < value.length(); i++) {
      char c = value.charAt(i);
      if (c == '"' || c == '\\') {
        out.append('\\').append(c);
      } else if (c < 0x20) {
        out.append(String.format("\\u%04x", (int) c));
      } else {
        out.append(c);
      }
    }
    return out.append('"').toString();
  }

  // The index just past the string that starts with the quote at `start`.
  private static int endOfString(String text, int start) {
    for (int i = start + 1; i < text.length(); i++) {
      char c = text.charAt(i);
      if (c == '\\') {
        i++;
      } else if (c == '"') {
        return i + 1;
      }
    }
    return text.length();
  }

  // After a key: white space, ':', white space; the index of the value, or -1.
  private static int skipToValue(String text, int from) {
    int i = from;
    while (i < text.length() && Character.isWhitespace(text.charAt(i))) i++;
    if (i >= text.length() || text.charAt(i) != ':') return -1;
    i++;
    while (i < text.length() && Character.isWhitespace(text.charAt(i))) i++;
    return i < text.length() ? i : -1;
  }
}
