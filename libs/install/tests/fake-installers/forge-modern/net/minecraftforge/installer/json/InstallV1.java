package net.minecraftforge.installer.json;

public class InstallV1 {
  public final String text;

  public InstallV1(String text) {
    this.text = text;
  }
}
