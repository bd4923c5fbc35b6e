package app.tavrik.headless;

import java.io.File;
import java.io.OutputStream;
import java.lang.reflect.Field;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Runs the client installation of a Forge installer with the newer installer
 * interface without its window. Started with the installer jar on the class
 * path; prints the installation's result ("true" or "false") as its last line.
 *
 * Usage: Bootstrap [target-directory]
 */
public final class Bootstrap {
  private static final String INSTALLER = "net.minecraftforge.installer.";

  private Bootstrap() {}

  public static void main(String[] args) throws Exception {
    Class<?> simpleInstaller = Class.forName(INSTALLER + "SimpleInstaller");
    Field headless = simpleInstaller.getDeclaredField("headless");
    headless.setAccessible(true);
    headless.setBoolean(null, true);

    Class<?> profileClass;
    try {
      profileClass = Class.forName(INSTALLER + "json.InstallV1");
    } catch (ClassNotFoundException e) {
      profileClass = Class.forName(INSTALLER + "json.Install");
    }
    Object profile = Class.forName(INSTALLER + "json.Util").getMethod("loadInstallProfile").invoke(null);

    Class<?> callbackClass = Class.forName(INSTALLER + "actions.ProgressCallback");
    Object callback = callbackClass.getMethod("withOutputs", OutputStream[].class)
        .invoke(null, (Object) new OutputStream[] {System.out});

    File target = new File(args.length > 0 ? args[0] : ".");
    File installer =
        new File(simpleInstaller.getProtectionDomain().getCodeSource().getLocation().toURI());

    Class<?> clientInstall = Class.forName(INSTALLER + "actions.ClientInstall");
    Object action = clientInstall.getConstructor(profileClass, callbackClass).newInstance(profile, callback);

    // Installer generations differ in the signature of run; call the ones there are.
    Object result = null;
    for (Method run : clientInstall.getMethods()) {
      if (!run.getName().equals("run")) continue;
      Class<?>[] params = run.getParameterTypes();
      if (params.length == 2 && isPredicate(params[1])) {
        result = run.invoke(action, target, acceptAll(params[1]));
      } else if (params.length == 2) {
        result = run.invoke(action, target, installer);
      } else {
        result = run.invoke(action, target, acceptAll(params.length > 1 ? params[1] : null), installer);
      }
    }
    callbackClass.getMethod("message", String.class).invoke(callback, String.valueOf(result));
  }

  private static boolean isPredicate(Class<?> type) {
    return type.isInterface() && type.getSimpleName().equals("Predicate");
  }

  // A predicate of whatever interface the installer asks for that accepts everything.
  private static Object acceptAll(Class<?> type) {
    if (type == null || !type.isInterface()) return null;
    InvocationHandler handler = (proxy, method, arguments) -> {
      switch (method.getName()) {
        case "equals":
          return proxy == arguments[0];
        case "hashCode":
          return System.identityHashCode(proxy);
        case "toString":
          return "acceptAll";
        default:
          return method.getReturnType() == boolean.class ? Boolean.TRUE : null;
      }
    };
    return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
  }
}
