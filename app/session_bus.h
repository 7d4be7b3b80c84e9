#pragma once

#include <string>
#include <string_view>

namespace amorine {

// Whether Qt's accessibility bridge, on the window system `platform` names (as -platform or
// QT_QPA_PLATFORM give it; empty when Qt chooses), finds the accessibility bus through the
// session bus. Only the X11 and Wayland plugins have the bridge, and an address given in
// AT_SPI_BUS_ADDRESS spares it the session bus.
bool AccessibilityNeedsSessionBus(std::string_view platform, bool atSpiBusAddressGiven);

// Where that is so (Linux), starts connecting to the session bus on a thread of its own. With
// no session bus running, the connection first starts one (dbus-launch), which takes as long as
// Qt's own connection to the display: made meanwhile, the accessibility bridge finds it ready.
// Call it first thing in main, before the application object exists; elsewhere, or where the
// bridge will not ask for the session bus, it does nothing.
void StartConnectingToSessionBus(const std::string& platform);
// Waits for that connection to be made, or to fail.
void FinishConnectingToSessionBus();

}  // namespace amorine
