// The session bus connection the program starts before its application object: on which
// window systems it is made, and that it changes nothing Qt decides at start-up.
#include "app/session_bus.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstring>

namespace {

QStringList startMessages;
bool busWasAsked = false;

void KeepMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
  startMessages << text;
}

TEST(SessionBus, IsConnectedEarlyOnlyWhereItIsSlowAndTheAccessibilityBridgeAsksForIt) {
  using amorine::BusStart;
  struct Row {
    BusStart start;
    bool connects;
  };
  const Row rows[] = {
      {{""}, true},  // Qt's own choice: X11 or Wayland
      {{"xcb"}, true},
      {{"XCB"}, true},
      {{"xcb:nograb"}, true},
      {{"wayland"}, true},
      {{"wayland-egl"}, true},
      {{"wayland;xcb"}, true},
      // No bridge: the tests' platform must not look for a bus, or start one.
      {{"offscreen"}, false},
      {{"minimal"}, false},
      {{"vnc:size=800x600"}, false},
      {{"offscreen;xcb"}, false},
      // The bridge goes straight to the accessibility bus it is given.
      {{.platform = "xcb", .atSpiBusAddressGiven = true}, false},
      {{.platform = "", .atSpiBusAddressGiven = true}, false},
      // A bus address given is quick to connect to, as a desktop session has it.
      {{.platform = "xcb", .sessionBusAddressGiven = true}, false},
      // Qt changes the environment while the connection would read it.
      {{.platform = "xcb", .startupIdGiven = true}, false},
  };
  for (const Row& row : rows) {
    const BusStart& start = row.start;
    EXPECT_EQ(amorine::ConnectsToSessionBusEarly(start), row.connects)
        << '"' << start.platform << "\" accessibility bus " << start.atSpiBusAddressGiven
        << ", session bus " << start.sessionBusAddressGiven << ", startup id "
        << start.startupIdGiven;
  }
}

// Qt takes the first thread that touches it for its main thread. Had the connector been first,
// the application's own events would belong to the connector's thread.
TEST(SessionBus, TheApplicationKeepsTheThreadThatRunsMain) {
  EXPECT_FALSE(startMessages.join(u'\n').contains(QLatin1String("main() thread")))
      << startMessages.join(u'\n').toStdString();
  ASSERT_NE(QCoreApplication::eventDispatcher(), nullptr);
  EXPECT_EQ(QCoreApplication::eventDispatcher(), QThread::currentThread()->eventDispatcher());
}

TEST(SessionBus, IsAskedForBeforeTheApplicationObjectExists) {
  EXPECT_TRUE(busWasAsked);
}

}  // namespace

int main(int argc, char* argv[]) {
  // A session bus where one is looked for when no address is given (the user's bus in the
  // runtime folder), that takes the connection and answers nothing until the application object
  // is made: the connector is still at work meanwhile, as with a bus that is slow to start. With
  // no X display, no bus can be started for the test instead.
  const QTemporaryDir folder;
  const QByteArray socketPath = QFile::encodeName(folder.filePath(QStringLiteral("bus")));
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.constData(), sizeof(address.sun_path) - 1);
  if (!folder.isValid() || listener < 0 ||
      bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      listen(listener, 1) != 0) {
    std::perror("session bus stand-in");
    return 1;
  }
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
  for (const char* name :
       {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DESKTOP_STARTUP_ID", "DISPLAY"}) {
    qunsetenv(name);
  }

  qInstallMessageHandler(KeepMessage);
  amorine::StartConnectingToSessionBus("xcb");
  pollfd waiting{listener, POLLIN, 0};
  int connection = -1;
  if (poll(&waiting, 1, 5000) == 1) connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
  busWasAsked = connection >= 0;
  const QCoreApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  // Hung up on: the connection fails and the connector ends.
  if (connection >= 0) close(connection);
  amorine::FinishConnectingToSessionBus();
  close(listener);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
