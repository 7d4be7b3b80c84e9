#include "app/session_bus.h"

#include "app/command_line.h"

#ifdef AMORINE_SESSION_BUS
#include <QDBusConnection>
#include <QThread>
#include <cstdlib>
#include <thread>
#endif

namespace amorine {

bool ConnectsToSessionBusEarly(const BusStart& start) {
  if (start.atSpiBusAddressGiven || start.sessionBusAddressGiven || start.startupIdGiven) {
    return false;
  }
  // Qt starts the first of the plugins named that it can.
  const std::vector<std::string> names = PlatformNames(start.platform);
  if (names.empty() || names.front().empty()) return true;  // Qt's own choice: X11 or Wayland
  return names.front().starts_with("xcb") || names.front().starts_with("wayland");
}

#ifdef AMORINE_SESSION_BUS
namespace {
// Joined at exit too, should the program end before the bus is needed.
std::jthread connector;

bool Given(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

void StartConnectingToSessionBus(const std::string& platform) {
  if (connector.joinable()) return;
  if (!ConnectsToSessionBusEarly({platform, Given("AT_SPI_BUS_ADDRESS"),
                                  Given("DBUS_SESSION_BUS_ADDRESS"),
                                  Given("DESKTOP_STARTUP_ID")})) {
    return;
  }
  // Qt takes the first thread that asks which thread it is for the main thread: this one asks
  // before the connector can.
  QThread::currentThread();
  // Qt makes its default session bus connection once and keeps it.
  connector = std::jthread([] { QDBusConnection::sessionBus(); });
}

void FinishConnectingToSessionBus() {
  if (connector.joinable()) connector.join();
}
#else
void StartConnectingToSessionBus(const std::string&) {}
void FinishConnectingToSessionBus() {}
#endif

}  // namespace amorine
