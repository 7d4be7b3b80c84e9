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

TEST(SessionBus, IsConnectedEarlyOnlyWhereTheAccessibilityBridgeAsksForIt) {
  struct Row {
    const char* platform;
    bool atSpiBusAddressGiven;
    bool connects;
  };
  const Row rows[] = {
      {"", false, true},  // Qt's own choice: X11 or Wayland
      {"xcb", false, true},
      {"XCB", false, true},
      {"xcb:nograb", false, true},
      {"wayland", false, true},
      {"wayland-egl", false, true},
      {"wayland;xcb", false, true},
      // No bridge: the tests' platform must not start a bus, or spawn dbus-launch for one.
      {"offscreen", false, false},
      {"minimal", false, false},
      {"vnc:size=800x600", false, false},
      {"offscreen;xcb", false, false},
      // The bridge goes straight to the address it is given.
      {"xcb", true, false},
      {"", true, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(amorine::AccessibilityNeedsSessionBus(row.platform, row.atSpiBusAddressGiven),
              row.connects)
        << '"' << row.platform << "\" " << (row.atSpiBusAddressGiven ? "with" : "without")
        << " an accessibility bus address";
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
  // A session bus that takes the connection and answers nothing until the application object
  // is made: the connector is still at work meanwhile, as with a bus that is slow to start.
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
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socketPath);
  qunsetenv("AT_SPI_BUS_ADDRESS");

  qInstallMessageHandler(KeepMessage);
  amorine::StartConnectingToSessionBus("xcb");
  pollfd waiting{listener, POLLIN, 0};
  int connection = -1;
  if (poll(&waiting, 1, 10000) == 1) connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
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
