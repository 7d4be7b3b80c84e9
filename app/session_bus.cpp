#include "app/session_bus.h"

#include <cstdlib>

#ifdef AMORINE_SESSION_BUS
#include <QDBusConnection>
#include <QThread>
#include <thread>
#endif

namespace amorine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool ConnectsToSessionBusEarly(const BusStart& start) {
  if (start.atSpiBusAddressGiven || start.sessionBusAddressGiven || start.startupIdGiven) {
    return false;
  }
  // "wayland;xcb" tries the first that starts; "xcb:option=value" carries the plugin's options.
  const std::string_view first = start.platform.substr(0, start.platform.find(';'));
  const std::string_view name = first.substr(0, first.find(':'));
  return name.empty() || StartsWithNoCase(name, "xcb") || StartsWithNoCase(name, "wayland");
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
