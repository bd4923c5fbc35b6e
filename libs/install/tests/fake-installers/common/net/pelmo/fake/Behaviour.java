package net.pelmo.fake;

import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.util.Properties;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** What a fake installer does, read from `/fake_behaviour.properties` in its jar. */
public final class Behaviour {
  private final Properties properties = new Properties();

  public Behaviour(Class<?> anchor) throws IOException {
    try (InputStream in = anchor.getResourceAsStream("/fake_behaviour.properties")) {
      if (in != null) properties.load(in);
    }
  }

  /** Output lines, separated by '|' in the file. */
  public String[] lines() {
    String value = properties.getProperty("lines", "");
    return value.isEmpty() ? new String[0] : value.split("\\|", -1);
  }

  public boolean result() {
    return Boolean.parseBoolean(properties.getProperty("result", "true"));
  }

  /** The JVM's exit status once everything else is done, if set. */
  public void applyExitStatus() {
    String status = properties.getProperty("exit_status");
    if (status == null) return;
    int code = Integer.parseInt(status);
    Runtime.getRuntime().addShutdownHook(new Thread(() -> Runtime.getRuntime().halt(code)));
  }

  public static String readResource(Class<?> anchor, String name) throws IOException {
    try (InputStream in = anchor.getResourceAsStream(name)) {
      if (in == null) throw new IOException(name + " missing");
      ByteArrayOutputStream bytes = new ByteArrayOutputStream();
      byte[] buffer = new byte[4096];
      for (int n; (n = in.read(buffer)) > 0;) bytes.write(buffer, 0, n);
      return new String(bytes.toByteArray(), StandardCharsets.UTF_8);
    }
  }

  /** The first string value of `key` at or after `from` in `json`. */
  public static String stringField(String json, String key, int from) {
    Matcher m = Pattern.compile("\"" + key + "\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\"").matcher(json);
    if (!m.find(from)) throw new IllegalStateException(key + " missing");
    return m.group(1);
  }

  /** Stores a version document the way an installer does. */
  public static void writeVersion(File root, String id, String text) throws IOException {
    File directory = new File(new File(root, "versions"), id);
    if (!directory.isDirectory() && !directory.mkdirs()) throw new IOException("mkdirs " + directory);
    Files.write(new File(directory, id + ".json").toPath(), text.getBytes(StandardCharsets.UTF_8));
  }
}
