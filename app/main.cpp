#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/console_text.h"
#include "app/file_size_signal.h"
#include "app/platform_plugins.h"
#include "app/scale_factor.h"
#include "app/session_bus.h"
#include "app/text_contents_answer.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/pictures.h"
#include "ui/window/credits_dialog.h"
#include "ui/window/main_window.h"
#include "ui/window/qt_texts.h"
#include "ui/window/window_icon.h"

namespace {

// While QApplication connects to the window system, Qt's messages are held back. When no
// platform can be started, Qt ends with a fatal message that blames the installation and then
// aborts; the program prints one line that says what is missing (the display, or the plugin
// asked for, beside those installed) and exits with status 1 instead. Held messages of a start
// that succeeds are printed afterwards, as Qt would have, but with control characters escaped:
// they may repeat what was typed (an unknown -style).
struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::mutex heldMutex;
std::vector<HeldMessage> heldMessages;
std::string platformAsked;
std::string pluginPathAsked;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    const std::string line =
        amorine::PlatformFailureText(platformAsked, amorine::AvailablePlatforms(pluginPathAsked));
    std::fprintf(stderr, "kalandra-amorine: %s\n", line.c_str());
    std::fflush(stderr);
    // Not exit(): the half-built application object must not be torn down.
    std::_Exit(1);
  }
  if (type == QtFatalMsg) {
    // Any other fatal message is Qt's own business: shown now, then Qt aborts as it would.
    std::fprintf(stderr, "%s\n", amorine::EscapeControls(text.toStdString(), true).c_str());
    std::fflush(stderr);
    return;
  }
  const std::lock_guard lock(heldMutex);
  heldMessages.push_back({type, QByteArray(context.category), text});
}

void ReleaseHeldMessages() {
  qInstallMessageHandler(nullptr);
  const std::lock_guard lock(heldMutex);
  for (const HeldMessage& message : heldMessages) {
    const QMessageLogContext context(
        nullptr, 0, nullptr, message.category.isEmpty() ? nullptr : message.category.constData());
    qt_message_output(
        message.type, context,
        QString::fromStdString(amorine::EscapeControls(message.text.toStdString(), true)));
  }
  heldMessages.clear();
}

}  // namespace

int main(int argc, char* argv[]) {
  amorine::IgnoreFileSizeSignal();
  const std::string version = AMORINE_VERSION;
  const amorine::CommandLine line = amorine::ReadCommandLine({argv + 1, argv + argc});
  switch (line.action) {
    case amorine::CommandLine::Action::ShowHelp:
      return amorine::ShowConsoleText(stdout, amorine::HelpText(version),
                                      amorine::HelpTable(version))
                 ? 0
                 : 1;
    case amorine::CommandLine::Action::ShowVersion:
      return amorine::ShowConsoleText(stdout, amorine::VersionText(version)) ? 0 : 1;
    case amorine::CommandLine::Action::Refuse:
      amorine::ShowConsoleText(stderr,
                               "kalandra-amorine: " + line.complaint +
                                   "\nTry 'kalandra-amorine --help' for more information.\n");
      return 2;
    case amorine::CommandLine::Action::Run:
      break;
  }

  platformAsked =
      line.platform.empty() ? qEnvironmentVariable("QT_QPA_PLATFORM").toStdString() : line.platform;
  pluginPathAsked = line.platformPluginPath;
  amorine::KeepScaleFactorAtLeastOne();
  qInstallMessageHandler(HoldStartMessage);
  amorine::StartConnectingToSessionBus(platformAsked);
  QApplication app(argc, argv);
  ReleaseHeldMessages();
  // Fontconfig's set-up is read on a second thread while Qt connects to the accessibility bus
  // (through the session bus connection started above), which it would otherwise do at the
  // window's first label, before any font is needed.
  amorine::StartReadingFontConfiguration();
  amorine::FinishConnectingToSessionBus();
  QAccessible::isActive();
  amorine::AnswerSetTextContentsTruly();

  QApplication::setApplicationName(QStringLiteral("kalandra-amorine"));
  QApplication::setApplicationVersion(QStringLiteral(AMORINE_VERSION));
  // Named after the installed desktop entry, so task bars on Wayland find its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("id.tarvenko.kalandra_amorine"));
  amorine::InstallFontSubstitutions();
  // Before any window: Qt's own texts (file dialog, buttons, edit menus) in Indonesian.
  if (!amorine::InstallQtTexts()) {
    qWarning("Qt's texts stay in English: their translation is missing");
  }
  amorine::SetWindowIconAfterFirstPaint(QIcon(amorine::LoadPicture(QStringLiteral("app_icon"))));

  // The main window comes first and so is the one the program is known by; the credits dialog
  // waits hidden until a report reveals it.
  TUtama utama;
  TfrmEaster frmEaster(&utama);
  utama.SetCreditsDialog(&frmEaster);

  amorine::FitScaleFactorToScreen(utama.size());
  utama.CentreOnScreen();
  utama.show();
  return QApplication::exec();
}
