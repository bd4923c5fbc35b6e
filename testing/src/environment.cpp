// The tests talk to fakes on loopback, and a proxy named in the caller's shell
// would carry (or refuse) those requests. The program honours the player's
// proxy; the tests do not depend on their caller's: the proxy variables are
// cleared before main(), so the programs a test starts inherit none either. A
// test about proxies sets its own.

#include <cstdlib>
#include <initializer_list>

namespace {

bool clear_proxy_variables() {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                           "ALL_PROXY", "no_proxy", "NO_PROXY"}) {
    ::unsetenv(name);
  }
  return true;
}

}  // namespace

// Named on every test program's link line (testing/CMakeLists.txt), which
// links this file whether or not the test uses anything else of it.
extern "C" const bool pelmo_testing_proxies_cleared = clear_proxy_variables();
