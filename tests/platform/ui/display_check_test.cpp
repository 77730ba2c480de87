#include "platform/ui/display_check.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Windows has its desktop whatever the environment says.
#ifdef _WIN32
constexpr bool kDesktopAlwaysThere = true;
#else
constexpr bool kDesktopAlwaysThere = false;
#endif

// Sets the variable for the test's time (nullopt: unset), then puts it back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<QByteArray> value) : m_name(name) {
    if (qEnvironmentVariableIsSet(name)) m_before = qgetenv(name);
    value ? qputenv(name, *value) : qunsetenv(name);
  }
  ~ScopedVariable() { m_before ? qputenv(m_name, *m_before) : qunsetenv(m_name); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* m_name;
  std::optional<QByteArray> m_before;
};

TEST(DisplayCheckTest, ADisplayServerOrAPlatformWithoutOneLetsTheWindowOpen) {
  using V = std::optional<QByteArray>;
  struct Case {
    V display;
    V wayland;
    V platform;
    bool available;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, false},
      {V(":0"), std::nullopt, std::nullopt, true},
      {std::nullopt, V("wayland-0"), std::nullopt, true},
      {V(""), V(""), std::nullopt, false},
      {std::nullopt, std::nullopt, V("offscreen"), true},
      {std::nullopt, std::nullopt, V("minimal"), true},
      {std::nullopt, std::nullopt, V("vnc:size=800x600"), true},
      {std::nullopt, std::nullopt, V("xcb"), false},
      {std::nullopt, V("wayland-0"), V("xcb"), false},
      {V(":0"), std::nullopt, V("xcb"), true},
      {std::nullopt, std::nullopt, V("wayland"), false},
      {V(":0"), std::nullopt, V("wayland;xcb"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.display.value_or("-").constData() << " " << c.wayland.value_or("-").constData()
                                    << " " << c.platform.value_or("-").constData());
    const ScopedVariable display("DISPLAY", c.display);
    const ScopedVariable wayland("WAYLAND_DISPLAY", c.wayland);
    const ScopedVariable qpaPlatform("QT_QPA_PLATFORM", c.platform);
    EXPECT_EQ(platform::ui::DisplayIsAvailable(), kDesktopAlwaysThere || c.available);
  }
}

}  // namespace
