#include <cstdio>

// The window arrives with the application object; until then the program only says so.
int main() {
  std::puts("Zemta: the main window is not built yet.");
  return 0;
}
