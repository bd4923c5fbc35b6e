package net.minecraftforge.installer.actions;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

public interface ProgressCallback {
  void message(String message);

  static ProgressCallback withOutputs(OutputStream... streams) {
    return message -> {
      for (OutputStream out : streams) {
        try {
          out.write((message + "\n").getBytes(StandardCharsets.UTF_8));
          out.flush();
        } catch (IOException e) {
          throw new RuntimeException(e);
        }
      }
    };
  }
}
