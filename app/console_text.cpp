#include "app/console_text.h"

#ifdef _WIN32
#include <windows.h>

#include <QApplication>
#include <QMessageBox>
#include <QString>
#endif

namespace amorine {

#ifdef _WIN32
namespace {

// Whether the program was given a handle for `stream`: a file, a pipe or a console.
bool HasHandle(std::FILE* stream) {
  const HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
         GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A table in Qt's message box, which lays out rich text; the system's box cannot.
bool ShowTableInMessageBox(std::FILE* stream, const std::string& table) {
  int argc = 1;
  char name[] = "kalandra-amorine";
  char* argv[] = {name, nullptr};
  const QApplication app(argc, argv);
  QMessageBox box(stream == stderr ? QMessageBox::Warning : QMessageBox::Information,
                  QStringLiteral("Kalandra Amorine"), QString::fromStdString(table),
                  QMessageBox::Ok);
  box.setTextFormat(Qt::RichText);
  return box.exec() == QMessageBox::Ok;
}

bool ShowInMessageBox(std::FILE* stream, const std::string& text, const std::string& table) {
  if (!table.empty()) return ShowTableInMessageBox(stream, table);
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  const UINT icon = stream == stderr ? MB_ICONWARNING : MB_ICONINFORMATION;
  return MessageBoxW(nullptr, wide.c_str(), L"Kalandra Amorine", MB_OK | icon) != 0;
}

}  // namespace
#endif

bool ShowConsoleText(std::FILE* stream, const std::string& text,
                     [[maybe_unused]] const std::string& boxTable) {
#ifdef _WIN32
  if (!HasHandle(stream)) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return ShowInMessageBox(stream, text, boxTable);
    if (std::freopen("CONOUT$", "w", stream) == nullptr) {
      return ShowInMessageBox(stream, text, boxTable);
    }
  }
#endif
  std::fputs(text.c_str(), stream);
  return std::fflush(stream) == 0;
}

}  // namespace amorine
