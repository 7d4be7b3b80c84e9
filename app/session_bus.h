#pragma once

#include <string>
#include <string_view>

namespace amorine {

// What decides, at start-up, whether the session bus is worth connecting to early.
struct BusStart {
  // The window system as -platform or QT_QPA_PLATFORM names it; empty when Qt chooses.
  std::string_view platform;
  bool atSpiBusAddressGiven = false;    // AT_SPI_BUS_ADDRESS
  bool sessionBusAddressGiven = false;  // DBUS_SESSION_BUS_ADDRESS
  bool startupIdGiven = false;          // DESKTOP_STARTUP_ID
};

// Whether to connect to the session bus while the application object connects to the display:
// only where Qt's accessibility bridge will ask for it (the X11 and Wayland plugins have the
// bridge; an AT_SPI_BUS_ADDRESS spares it the bus), and only where the connection is slow
// because no bus address is given (a bus is looked for, and started by dbus-launch if there is
// none). Not when a DESKTOP_STARTUP_ID is given either: Qt takes it out of the environment
// while it connects to the display, and the connection reads the environment.
bool ConnectsToSessionBusEarly(const BusStart& start);

// Where that is so (Linux), starts connecting to the session bus on a thread of its own, the one
// connection Qt keeps, which the accessibility bridge then finds made. Call it first thing in
// main, before the application object exists; elsewhere it does nothing.
void StartConnectingToSessionBus(const std::string& platform);
// Waits for that connection to be made, or to fail.
void FinishConnectingToSessionBus();

}  // namespace amorine
