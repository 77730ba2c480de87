/*
 * Changes the process environment through each platform's C runtime; a zone change also makes the
 * runtime read TZ again, so that later local-time conversions follow it.
 */
#include "tests/support/environment.h"

#include <cstdlib>
#include <ctime>

namespace testsupport {

void SetEnvironment(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value);
#else
  setenv(name, value, 1);
#endif
}

void UnsetEnvironment(const char* name) {
#ifdef _WIN32
  // An empty value removes the variable there.
  _putenv_s(name, "");
#else
  unsetenv(name);
#endif
}

void SetTimeZone(const char* zone) {
  SetEnvironment("TZ", zone);
#ifdef _WIN32
  _tzset();
#else
  tzset();
#endif
}

}  // namespace testsupport
