package net.pelmo.tinyagent;

import java.lang.instrument.Instrumentation;

/**
 * A stand-in for a Java agent such as the sign-in agent of Yggdrasil accounts:
 * it records the argument it was loaded with in the system property
 * "pelmo.agent", where the tiny game can report it.
 */
public final class Agent {
  public static void premain(String args, Instrumentation instrumentation) {
    System.setProperty("pelmo.agent", args == null ? "" : args);
  }
}
