// The program in a web page: the fonts a browser lacks, and what the page does for the window
// where a desktop's window system would (minimise, end, downloads, the share sheet). The page's
// side is app/web/page.js.
#include <emscripten.h>

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QPointer>
#include <QStringList>
#include <utility>

#include "app/page.h"
#include "ui/window/main_window.h"

namespace {

QPointer<TUtama> shownWindow;

// clang-format off
EM_JS(void, PageMinimised, (), { globalThis.amorinePage.minimised(); });
EM_JS(void, PageClosed, (), { globalThis.amorinePage.closed(); });
EM_JS(int, PageCanShareFiles, (), { return globalThis.amorinePage.canShareFiles() ? 1 : 0; });
EM_JS(int, PageConfirm, (const char* caption, const char* question), {
  return globalThis.amorinePage.confirm(UTF8ToString(caption), UTF8ToString(question)) ? 1 : 0;
});
EM_JS(void, PageHandOver, (int share, const char* name, const char* mime, const char* bytes, int size), {
  globalThis.amorinePage.handOver(share !== 0, UTF8ToString(name), UTF8ToString(mime),
                                  HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

// A date box's own menu waits for its answer, which nothing in a page can do: the page leaves it
// out (its items are the keyboard's Ctrl+C and Ctrl+V anyway).
class NoWaitingMenus : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ContextMenu) return false;
    for (QObject* at = watched; at != nullptr; at = at->parent()) {
      if (qobject_cast<QAbstractSpinBox*>(at) != nullptr) return true;
    }
    return false;
  }
};

bool HandOver(bool share, const QString& fileName, const QString& mimeType,
              const QByteArray& bytes) {
  PageHandOver(share ? 1 : 0, fileName.toUtf8().constData(), mimeType.toUtf8().constData(),
               bytes.constData(), static_cast<int>(bytes.size()));
  return true;
}

}  // namespace

// The page's "open again" button after a minimise.
extern "C" EMSCRIPTEN_KEEPALIVE void amorine_page_restore() {
  if (shownWindow) {
    shownWindow->show();
    shownWindow->activateWindow();
  }
}

namespace amorine {

void PreparePage() {
  // The browser has none of the desktop's fonts: the faces the window names come with the page,
  // cut down to its characters and so renamed, and the names the window asks for go to them.
  const QStringList files = {
      QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
      QStringLiteral(":/fonts/LiberationSans-Bold.ttf"),
      QStringLiteral(":/fonts/LiberationSans-Italic.ttf"),
      QStringLiteral(":/fonts/LiberationSans-BoldItalic.ttf"),
      QStringLiteral(":/fonts/LiberationSerif-Regular.ttf"),
      QStringLiteral(":/fonts/LiberationSerif-Bold.ttf"),
      QStringLiteral(":/fonts/LiberationSerif-Italic.ttf"),
      QStringLiteral(":/fonts/LiberationSerif-BoldItalic.ttf"),
      QStringLiteral(":/fonts/LiberationSansNarrow-Regular.ttf"),
  };
  for (const QString& file : files) {
    if (QFontDatabase::addApplicationFont(file) < 0) qWarning("Font %s is missing", qPrintable(file));
  }
  const std::pair<const char*, const char*> standIns[] = {
      {"Arial", "Amorine Sans"},
      {"MS Sans Serif", "Amorine Sans"},
      {"Times New Roman", "Amorine Serif"},
      {"Arial Narrow", "Amorine Sans Narrow"},
  };
  for (const auto& [face, standIn] : standIns) {
    QFont::removeSubstitutions(QLatin1String(face));
    QFont::insertSubstitutions(QLatin1String(face),
                               {QLatin1String(standIn), QStringLiteral("DejaVu Sans")});
  }
}

void ConnectPage(TUtama& window) {
  shownWindow = &window;
  PageServices page;
  page.minimise = [] {
    if (shownWindow) shownWindow->hide();
    PageMinimised();
  };
  page.quit = [] {
    if (shownWindow) shownWindow->hide();
    PageClosed();
  };
  page.confirm = [](const QString& caption, const QString& question) {
    return PageConfirm(caption.toUtf8().constData(), question.toUtf8().constData()) != 0;
  };
  QCoreApplication::instance()->installEventFilter(new NoWaitingMenus(QCoreApplication::instance()));
  page.download = [](const QString& name, const QString& mime, const QByteArray& bytes) {
    return HandOver(false, name, mime, bytes);
  };
  if (PageCanShareFiles() != 0) {
    page.share = [](const QString& name, const QString& mime, const QByteArray& bytes) {
      return HandOver(true, name, mime, bytes);
    };
  }
  window.UsePage(page);
}

}  // namespace amorine
