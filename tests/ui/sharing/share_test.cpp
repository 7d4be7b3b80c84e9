// Keeping a result: the card and its text, copying, saving, the menu on a result, and what happens
// when a file cannot be written.
#include <QtGlobal>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <QAbstractButton>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <vector>

#include "core/file_names.h"
#include "tests/core/sample_card.h"
#include "tests/ui/support/result_fixture.h"
#include "ui/sharing/result_card.h"
#include "ui/sharing/save_file.h"

namespace {

using amorine::KnownCard;
using amorine::MatchCard;

const QColor kAccentPink(254, 129, 232);

TEST(ResultCard, BarsAreFilledByTheirScoresAtEveryScale) {
  const MatchCard card = KnownCard();
  for (const qreal scale : {1.0, 2.0, 3.0}) {
    SCOPED_TRACE(scale);
    const QImage image = amorine::DrawMatchCard(card, scale);
    EXPECT_EQ(image.size(), (amorine::MatchCardSize() * scale).toSize());
    // A point of a bar's track, `along` of the way from its left end, in device pixels.
    const auto at = [&](std::size_t n, qreal along) {
      const QRectF track = amorine::MatchCardBarTrack(n);
      return image.pixelColor(
          (QPointF(track.left() + track.width() * along, track.center().y()) * scale).toPoint());
    };
    EXPECT_EQ(at(0, 0.95), kAccentPink);  // 1000: full
    EXPECT_EQ(at(1, 0.05), Qt::white);    // 0: empty
    EXPECT_EQ(at(2, 0.45), kAccentPink);  // 500: half
    EXPECT_EQ(at(2, 0.55), Qt::white);
  }
}

class ShareTest : public ResultTest {
 protected:
  QString Text(const char* name) { return Find<QLabel>(name)->text(); }
  QPoint CentreOf(const char* name) {
    QWidget* widget = Find(name);
    return widget->mapTo(window.get(), widget->rect().center());
  }
  // Whether a message's line shows `path`: whole, or with its middle left out for "…".
  static bool ShowsPath(const QString& line, const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    const QStringList ends = line.split(QChar(0x2026));
    if (ends.size() == 1) return line == native;
    return ends.size() == 2 && native.startsWith(ends[0]) && native.endsWith(ends[1]) &&
           ends[0].size() > 1 && ends[1].size() > 1;
  }
  static QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // Each entry of `folder` with what it holds: a file's mode and content, a link's target, or its
  // kind. Nothing but regular files is opened.
  static QStringList Entries(const QString& folder) {
    QStringList entries;
    const QDir::Filters all = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(all, QDir::Name)) {
      QString line = entry.fileName();
      if (entry.isSymLink()) {
        line += QStringLiteral(" -> ") + entry.symLinkTarget();
      } else if (entry.isDir()) {
        line += QLatin1Char('/');
      } else if (entry.isFile()) {
        QFile file(entry.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << entry.fileName().toStdString();
        line += QStringLiteral(" %1: ").arg(entry.permissions().toInt(), 0, 16) +
                QString::fromLatin1(
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
      } else {
        line += QStringLiteral(" (special)");
      }
      entries << line;
    }
    return entries;
  }
};

TEST_F(ShareTest, TheCardCarriesTheRunOnDisplay) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  const MatchCard card = *driver->MatchResult();
  EXPECT_EQ(card.man.fullName, "Budi Santoso");
  EXPECT_EQ(card.man.signCaption, "Leo Boy");
  EXPECT_EQ(card.woman.fullName, "Sari Dewi");
  EXPECT_EQ(card.woman.signCaption, "Pisces Girl");
  EXPECT_EQ(card.percent, Text("lblHasil"));
  EXPECT_EQ(card.date, kToday);
  // Each aspect line reads as the chart's hint of the same aspect.
  const QStringList lines = amorine::MatchCardText(card).split(QLatin1Char('\n'));
  for (const char* letter : kLetters) {
    QString hint = Find(letter)->toolTip();
    EXPECT_TRUE(lines.contains(hint.replace(QStringLiteral(" = "), QStringLiteral(": "))))
        << hint.toStdString();
  }
}

TEST_F(ShareTest, CtrlCCopiesTheCardWithItsTextUnlessANameIsSelected) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  ASSERT_EQ(QApplication::focusWidget(), Find("txtNama1a"));
  Key(Qt::Key_C, Qt::ControlModifier);
  const QClipboard* clipboard = QGuiApplication::clipboard();
  EXPECT_EQ(clipboard->text(), amorine::MatchCardText(*driver->MatchResult()));
  EXPECT_EQ(clipboard->image().size(), (amorine::MatchCardSize() * share->CardScale()).toSize());
  EXPECT_GE(share->CardScale(), 2 * window->devicePixelRatioF());

  auto* nickName = Find<QLineEdit>("txtNama1b");
  nickName->setFocus();
  nickName->selectAll();
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), "Budi");
  EXPECT_TRUE(share->MatchShown());
}

TEST_F(ShareTest, ReportCopiesAsTextUnlessAPaneHasASelection) {
  ASSERT_NO_FATAL_FAILURE(RunReport());
  Key(Qt::Key_C, Qt::ControlModifier);
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_EQ(text, amorine::PersonalityReportText(*driver->ReportResult()));
  const auto* zod = Find<QPlainTextEdit>("txtZod");
  const auto* today = Find<QPlainTextEdit>("txtHariIni");
  EXPECT_TRUE(text.contains(QStringLiteral("Kepribadian :\n") + zod->toPlainText()));
  EXPECT_TRUE(text.contains(QStringLiteral("Hari Ini :\n") + today->toPlainText()));
  EXPECT_TRUE(text.contains(QStringLiteral("Budi Santoso (Budi) - Leo Boy")));

  auto* pane = Find<QPlainTextEdit>("txtHariIni");
  pane->setFocus();
  QTextCursor cursor = pane->textCursor();
  cursor.movePosition(QTextCursor::Start);
  cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  pane->setTextCursor(cursor);
  Key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "o> Keberuntungan :");
}

TEST_F(ShareTest, SavedCardAndReportRoundTrip) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_NO_FATAL_FAILURE(RunMatch());

  answer = folder.filePath(QStringLiteral("kartu.png"));
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(questions.size(), 1u);
  const QFileInfo suggested(questions[0].suggestedPath);
  EXPECT_EQ(suggested.fileName(), "Budi-Sari-2024-02-29.png");
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  EXPECT_EQ(suggested.absolutePath(),
            QDir(pictures).exists() ? QDir(pictures).absolutePath() : QDir::homePath());
  const QImage saved(answer);
  const QImage drawn = amorine::DrawMatchCard(*driver->MatchResult(), share->CardScale());
  ASSERT_EQ(saved.size(), drawn.size());
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            drawn.convertToFormat(QImage::Format_RGB32));
  EXPECT_TRUE(messages.empty());

  // The report, with a name outside plain ASCII, in UTF-8.
  ASSERT_NO_FATAL_FAILURE(
      RunReport({QStringLiteral("Renée Dubois"), QStringLiteral("Renée"), kBudi.birthday}));
  answer = folder.filePath(QStringLiteral("laporan.txt"));
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_EQ(QFileInfo(questions[1].suggestedPath).fileName(), "Kepribadian-Renée-2024-02-29.txt");
  QFile file(answer);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes, amorine::PersonalityReportText(*driver->ReportResult()).toUtf8());
  EXPECT_TRUE(bytes.startsWith("Kalandra Amorine 2.5 - Personality Analyzer\nRen\xC3\xA9"));
  EXPECT_EQ(FilesIn(folder.path()), QStringList({"kartu.png", "laporan.txt"}));

  // A cancelled dialog writes nothing.
  answer.clear();
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_EQ(FilesIn(folder.path()).size(), 2);
  EXPECT_TRUE(messages.empty());
}

#ifndef Q_OS_WIN
// Takes away, for this thread, the administrator's right to write where permissions forbid it and
// to replace another user's file in a shared folder, so that a read-only folder is read-only for
// the test whoever runs it, and root meets a shared folder as another user does.
class NoPermissionOverride {
 public:
  NoPermissionOverride() {
    if (geteuid() != 0) return;
    header_ = {_LINUX_CAPABILITY_VERSION_3, 0};
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER));
    changed_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~NoPermissionOverride() {
    if (changed_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

// Files larger than `bytes` cannot be written, with the limit's signal ignored as the program's
// start ignores it; no limit is added for RLIM_INFINITY.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    if (bytes == RLIM_INFINITY) return;
    active_ = true;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  bool active_ = false;
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

// No new file can be opened while it lives, as when the program has used up its file handles.
class NoFileHandleLeft {
 public:
  explicit NoFileHandleLeft(bool active) {
    if (!active) return;
    getrlimit(RLIMIT_NOFILE, &saved_);
    // The lowest free handle is the next one an open would take.
    const int next = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (next < 0) return;
    close(next);
    rlimit limited = saved_;
    limited.rlim_cur = static_cast<rlim_t>(next);
    active_ = setrlimit(RLIMIT_NOFILE, &limited) == 0;
  }
  ~NoFileHandleLeft() {
    if (active_) setrlimit(RLIMIT_NOFILE, &saved_);
  }

 private:
  bool active_ = false;
  rlimit saved_{};
};

#endif

// A file whose whole content is `bytes`.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

#ifndef Q_OS_WIN
// A character device like /dev/null at `path`, where this process may make one (as root). Otherwise
// /dev/null itself: a process that may not make devices cannot replace it either.
QString CharacterDevice(const QString& path) {
  if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) return path;
  return QStringLiteral("/dev/null");
}

// A local socket's entry at `path`; it stays after the socket is closed.
QString Socket(const QString& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  EXPECT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(address.sun_path, name.constData(),
              std::min(sizeof(address.sun_path) - 1, static_cast<std::size_t>(name.size())));
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  close(socket);
  return path;
}

TEST_F(ShareTest, AFileThatCannotBeWrittenIsExplainedAndLeavesNothing) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  struct Row {
    const char* name;
    std::function<QString(const QString& folder)> prepare;  // returns the path to answer
    const char* reason;
  };
  const std::vector<Row> rows{
      {"read-only folder",
       [](const QString& folder) {
         QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
         return folder + QStringLiteral("/kartu.png");
       },
       "Folder itu tidak boleh ditulisi."},
      {"read-only file in a writable folder",
       [](const QString& folder) {
         const QString path = folder + QStringLiteral("/kartu.png");
         WriteFile(path, "lama");
         QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         return path;
       },
       "Berkas itu tidak boleh ditimpa."},
      {"folder is a file",
       [](const QString& folder) {
         QFile blocker(folder + QStringLiteral("/bukan-folder"));
         EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
         return blocker.fileName() + QStringLiteral("/kartu.png");
       },
       "bukan sebuah folder"},
      {"name too long",
       [](const QString& folder) {
         return folder + QLatin1Char('/') + QString(300, QLatin1Char('a')) + QStringLiteral(".png");
       },
       "terlalu panjang"},
      {"name of a folder",
       [](const QString& folder) {
         QDir(folder).mkdir(QStringLiteral("kartu.png"));
         return folder + QStringLiteral("/kartu.png");
       },
       "folder dengan nama itu"},
      {"fifo",
       [](const QString& folder) {
         const QString path = folder + QStringLiteral("/kartu.png");
         EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
         return path;
       },
       "bukan berkas biasa"},
      {"character device",
       [](const QString& folder) { return CharacterDevice(folder + QStringLiteral("/kartu.png")); },
       "bukan berkas biasa"},
      {"link to a character device",
       [](const QString& folder) {
         const QString path = folder + QStringLiteral("/kartu.png");
         EXPECT_TRUE(QFile::link(CharacterDevice(folder + QStringLiteral("/null")), path));
         return path;
       },
       "bukan berkas biasa"},
      {"socket",
       [](const QString& folder) { return Socket(folder + QStringLiteral("/kartu.png")); },
       "bukan berkas biasa"},
      {"file-size limit",
       [](const QString& folder) { return folder + QStringLiteral("/kartu.png"); },
       "ukurannya melewati batas ukuran berkas"},
      {"no file handle left",
       [](const QString& folder) { return folder + QStringLiteral("/kartu.png"); },
       "Berkas tidak dapat dibuat di folder itu."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    answer = row.prepare(folder.path());
    const QStringList before = Entries(folder.path());
    messages.clear();
    {
      const std::string_view name = row.name;
      NoPermissionOverride noOverride;
      FileSizeLimit limit(name == "file-size limit" ? 1024 : RLIM_INFINITY);
      NoFileHandleLeft noHandle(name == "no file handle left");
      Key(Qt::Key_S, Qt::ControlModifier);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Kalandra Amorine 2.5");
    const QStringList lines = messages[0].text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << messages[0].text.toStdString();
    EXPECT_EQ(lines[0], "Berkas ini tidak dapat disimpan:");
    EXPECT_TRUE(ShowsPath(lines[1], answer)) << lines[1].toStdString();
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(row.reason)))
        << messages[0].text.toStdString();
    EXPECT_EQ(Entries(folder.path()), before);
  }
  EXPECT_TRUE(share->MatchShown());
}
#endif

// Acts on the modal dialog of type `Dialog` as soon as it is up.
template <class Dialog>
void WhenUp(const std::function<void(Dialog& dialog)>& act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start(10);
}

// Names are measured in bytes on Linux, in UTF-16 units on Windows: this one is too long on Linux.
#ifndef Q_OS_WIN
TEST_F(ShareTest, AMessageWithALongPathFitsTheScreen) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // 130 letters of two bytes each: a name too long to save.
  answer = folder.filePath(QString(130, QChar(0xE9)) + QStringLiteral(".png"));
  window->ShowMessage = programMessage;
  QRect box;
  QRect screen;
  QString text;
  int labelWidth = 0;
  int labelNeeds = 0;
  WhenUp<QMessageBox>([&](QMessageBox& shown) {
    box = shown.frameGeometry();
    screen = shown.screen()->availableGeometry();
    text = shown.text();
    const auto* label = shown.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    labelWidth = label->width();
    labelNeeds = label->sizeHint().width();
    shown.accept();
  });
  Key(Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(text.isEmpty());
  EXPECT_LE(box.width(), screen.width());
  EXPECT_LE(labelNeeds, labelWidth) << "cut off";
  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 3) << text.toStdString();
  EXPECT_TRUE(ShowsPath(lines[1], answer)) << lines[1].toStdString();
  EXPECT_NE(lines[1], answer);
  EXPECT_EQ(lines[2], "Nama berkas itu terlalu panjang.");
}
#endif

// A name pasted into the file dialog may bring a line break or another control character along.
TEST_F(ShareTest, ATypedNameWithAControlCharacterIsRefused) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  share->AskFileName = platformDialog;
  struct Row {
    const char* name;
    QString typed;
  };
  const std::vector<Row> rows{
      {"line break", QStringLiteral("baris1\nbaris2.png")},
      {"tab", QStringLiteral("kartu\t1.png")},
      {"escape", QStringLiteral("kartu\x1b[31m.png")},
      {"delete", QStringLiteral("kartu\x7f.png")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    messages.clear();
    // The window is active again once the dialog has gone, as for a user.
    ASSERT_NO_FATAL_FAILURE(Activate());
    QGuiApplication::clipboard()->setText(folder.filePath(row.typed));
    WhenUp<QFileDialog>([](QFileDialog& dialog) {
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->selectAll();
      QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
      QTest::keyClick(name, Qt::Key_Return);
    });
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.endsWith(
        QStringLiteral("\r\nNama berkas itu memuat karakter kendali, seperti pindah baris.")))
        << messages[0].text.toStdString();
    EXPECT_TRUE(FilesIn(folder.path()).isEmpty()) << FilesIn(folder.path()).join(' ').toStdString();
  }
}

// Qt's own dialog reads double quotes in a typed name as a list of names and keeps what stands in
// the first pair: `say "hi" x.png` saved hi.png, and asked about hi.png where that existed. The
// name typed is the name saved, and the question, if any, is about it.
TEST_F(ShareTest, ATypedNameWithQuotesIsSavedAsTyped) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  share->AskFileName = platformDialog;
  struct Row {
    const char* name;
    QString typed;
    QStringList before;  // files already in the folder, each holding "lama"
    QString saved;       // the file written
  };
  const QString quoted = QStringLiteral("say \"hi\" x.png");
  const std::vector<Row> rows{
      {"quotes in the middle", quoted, {}, quoted},
      {"no suffix typed", QStringLiteral("say \"hi\" x"), {}, quoted},
      {"the quoted part names a file", quoted, {QStringLiteral("hi.png")}, quoted},
      {"quotes around the whole name",
       QStringLiteral("\"kartu.png\""),
       {},
       QStringLiteral("\"kartu.png\"")},
      {"the name typed exists", quoted, {quoted, QStringLiteral("hi.png")}, quoted},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : row.before) {
      ASSERT_NO_FATAL_FAILURE(WriteFile(folder.filePath(name), "lama"));
    }
    answer = folder.filePath(QStringLiteral("kartu.png"));
    messages.clear();
    ASSERT_NO_FATAL_FAILURE(Activate());
    // The dialog's question whether to replace a file, answered yes whenever it comes.
    QString question;
    QTimer answerQuestion;
    QObject::connect(&answerQuestion, &QTimer::timeout, [&question] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible() || box->button(QMessageBox::Yes) == nullptr) return;
      question = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    answerQuestion.start(10);
    // The dialog opens in the Pictures folder; the user goes to the test's folder first.
    WhenUp<QFileDialog>([&row, &folder](QFileDialog& dialog) {
      dialog.setDirectory(folder.path());
      auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      // The name box has the focus while the user types, as in the dialog on a desktop; without
      // it Qt's dialog writes a file it finds for the name into the box. The offscreen platform
      // does not make the dialog active by itself.
      QApplication::setActiveWindow(&dialog);
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, row.typed);
      QTest::keyClick(name, Qt::Key_Return);
    });
    Key(Qt::Key_S, Qt::ControlModifier);
    answerQuestion.stop();
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    const bool asked = row.before.contains(row.saved);
    EXPECT_EQ(question.isEmpty(), !asked) << question.toStdString();
    if (asked) {
      EXPECT_TRUE(question.startsWith(row.saved)) << question.toStdString();
    }
    EXPECT_GT(QFileInfo(folder.filePath(row.saved)).size(), 4);
    QStringList expected = row.before;
    if (!expected.contains(row.saved)) expected << row.saved;
    expected.sort();
    EXPECT_EQ(FilesIn(folder.path()), expected);
    for (const QString& name : row.before) {
      if (name == row.saved) continue;
      QFile other(folder.filePath(name));
      ASSERT_TRUE(other.open(QIODevice::ReadOnly));
      EXPECT_EQ(other.readAll(), "lama") << name.toStdString();
    }
  }
}

// The new content is written whole beside the old file, but cannot take its place at the end: on
// Windows, while another program holds the old file open. Here a folder takes the file's place
// while it is written, which a file cannot replace either.
TEST(SaveWhole, AFileThatCannotTakeTheOldOnesPlaceIsExplainedAndLeavesNothingBehind) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("kartu.png"));
  WriteFile(path, "lama");
  const QString reason = amorine::SaveWhole(path, [&](QIODevice& file) {
    EXPECT_TRUE(QFile::remove(path));
    EXPECT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("kartu.png/isi")));
    return file.write("baru") == 4;
  });
  EXPECT_EQ(reason.toStdString(),
            "Berkas lama tidak dapat diganti; mungkin sedang dibuka oleh program lain.");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("kartu.png")});
  EXPECT_TRUE(QFileInfo(path).isDir());
}

#ifndef Q_OS_WIN
// In a folder that everybody may write to but where only the owner of a file may replace it (one
// marked sticky, as /tmp is), another user's file stays as it is even when its own permissions let
// anyone write it. Root makes the other user's file, then saves without its rights over owners.
TEST(SaveWhole, AnotherUsersFileInASharedFolderIsExplainedAndStaysWhole) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make another user's file here";
  QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QString folder = temporary.filePath(QStringLiteral("bersama"));
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString path = folder + QStringLiteral("/kartu.png");
  ASSERT_NO_FATAL_FAILURE(WriteFile(path, "lama"));
  constexpr uid_t kNobody = 65534;
  for (const QString& entry : {folder, path}) {
    ASSERT_EQ(chown(QFile::encodeName(entry).constData(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), S_ISVTX | 0777), 0);
  ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
  QString reason;
  {
    NoPermissionOverride asAnotherUser;
    reason = amorine::SaveWhole(path, [](QIODevice& file) { return file.write("baru") == 4; });
  }
  EXPECT_EQ(
      reason.toStdString(),
      "Berkas lama milik pengguna lain, dan di folder bersama ini hanya pemiliknya yang boleh "
      "menggantinya.");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "lama");
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("kartu.png")});
}

// A folder nested so deep that the path to it, or to a file in it, can be longer than the system
// takes (4,096 bytes with its ending zero). No whole path reaches its depths, so it is made and
// removed one level at a time from the level above.
class DeepFolder {
 public:
  // Levels of at most 200 letters under `base` until the folder's path is `length` bytes long.
  DeepFolder(const QString& base, qsizetype length) : path_(base) {
    fds_.push_back(open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (QFile::encodeName(path_).size() + 1 < length) {
      const qsizetype room = length - QFile::encodeName(path_).size() - 1;
      const QByteArray name(std::min<qsizetype>(room, 200), 'a');
      if (mkdirat(fds_.back(), name.constData(), 0700) != 0) {
        ADD_FAILURE() << "cannot make a level: " << std::strerror(errno);
        return;
      }
      names_.push_back(name);
      fds_.push_back(openat(fds_.back(), name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      path_ += QLatin1Char('/') + QString::fromLatin1(name);
    }
  }
  ~DeepFolder() {
    unlinkat(fds_.back(), "kartu.png", 0);
    for (std::size_t level = names_.size(); level > 0; --level) {
      close(fds_[level]);
      unlinkat(fds_[level - 1], names_[level - 1].constData(), AT_REMOVEDIR);
    }
    close(fds_.front());
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  const QString& Path() const { return path_; }
  // The deepest level, open, for looking into it without its path.
  int Deepest() const { return fds_.back(); }

 private:
  QString path_;
  std::vector<QByteArray> names_;
  std::vector<int> fds_;
};

// A path longer than the system takes is named as such, not as a folder that is missing: the
// folder's own path past the limit, or only the file's. A path just within it saves.
TEST(SaveWhole, APathLongerThanTheSystemTakesIsCalledTooLong) {
  struct Row {
    const char* name;
    qsizetype folderLength;
    bool saves;
  };
  const Row rows[] = {
      {"folder past the limit", 4200, false},
      {"file past the limit", 4090, false},
      {"within the limit", 4000, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const DeepFolder folder(base.path(), row.folderLength);
    const QString path = folder.Path() + QStringLiteral("/kartu.png");
    const QString reason =
        amorine::SaveWhole(path, [](QIODevice& file) { return file.write("baru") == 4; });
    struct stat saved {};
    const bool exists = fstatat(folder.Deepest(), "kartu.png", &saved, 0) == 0;
    if (row.saves) {
      EXPECT_TRUE(reason.isEmpty()) << reason.toStdString();
      EXPECT_TRUE(exists && saved.st_size == 4);
    } else {
      EXPECT_EQ(reason.toStdString(), "Jalur berkas itu (folder dan namanya) terlalu panjang.");
      EXPECT_FALSE(exists);
    }
  }
}

// Windows refuses these names (core/file_names.h); Linux takes them, and so does the program there.
TEST_F(ShareTest, NamesOnlyWindowsRefusesAreSavedOnLinux) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList names{QStringLiteral("aux.png"), QStringLiteral("CON"),
                          QStringLiteral("jam 10:30?.png"), QStringLiteral("kartu.")};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    answer = folder.filePath(name);
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_GT(QFileInfo(answer).size(), 0);
    messages.clear();
  }
  EXPECT_EQ(FilesIn(folder.path()).size(), names.size());
}

TEST_F(ShareTest, SavingOverALinkToAFileReplacesThatFileAndKeepsTheLink) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_NO_FATAL_FAILURE(RunReport());
  const QString file = folder.filePath(QStringLiteral("laporan.txt"));
  ASSERT_NO_FATAL_FAILURE(WriteFile(file, "lama"));
  answer = folder.filePath(QStringLiteral("tautan.txt"));
  ASSERT_TRUE(QFile::link(file, answer));
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(QFileInfo(answer).symLinkTarget(), file);
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), amorine::PersonalityReportText(*driver->ReportResult()).toUtf8());
}
#else
// Windows keeps these names for devices, or refuses their last character or these characters:
// each gets one message, and nothing is written.
TEST_F(ShareTest, NamesWindowsRefusesGetOneMessageAndNothingIsWritten) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QStringList names{
      QStringLiteral("CON"),      QStringLiteral("NUL"),      QStringLiteral("COM1"),
      QStringLiteral("aux.png"),  QStringLiteral("kartu."),   QStringLiteral("kartu "),
      QStringLiteral("a<b.png"),  QStringLiteral("a>b.png"),  QStringLiteral("jam 10:30.png"),
      QStringLiteral("a\"b.png"), QStringLiteral("a|b.png"),  QStringLiteral("apa?.png"),
      QStringLiteral("a*b.png")};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    // Typed into the dialog: the folder's path, then the name as it stands.
    answer = folder.path() + QLatin1Char('/') + name;
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1u);
    const QString problem = amorine::FileNameProblem(name, amorine::FileNameRules::Windows);
    ASSERT_FALSE(problem.isEmpty());
    EXPECT_TRUE(messages[0].text.endsWith(problem)) << messages[0].text.toStdString();
    messages.clear();
  }
  EXPECT_TRUE(FilesIn(folder.path()).isEmpty()) << FilesIn(folder.path()).join(' ').toStdString();
}

// Another program holds the old file open without letting it be replaced, as an image viewer
// does: one message, and the old file stays whole.
TEST_F(ShareTest, AFileHeldOpenByAnotherProgramStaysWhole) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  answer = folder.filePath(QStringLiteral("kartu.png"));
  ASSERT_NO_FATAL_FAILURE(WriteFile(answer, "lama"));
  const HANDLE held = CreateFileW(
      reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(answer).utf16()), GENERIC_READ,
      FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  Key(Qt::Key_S, Qt::ControlModifier);
  CloseHandle(held);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.endsWith(
      "Berkas lama tidak dapat diganti; mungkin sedang dibuka oleh program lain."))
      << messages[0].text.toStdString();
  QFile old(answer);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "lama");
  EXPECT_EQ(FilesIn(folder.path()), QStringList{QStringLiteral("kartu.png")});
}
#endif

TEST_F(ShareTest, NothingIsSharedWithoutAFinishedResult) {
  QGuiApplication::clipboard()->setText(QStringLiteral("sebelumnya"));
  Click("imgTombol2");
  Key(Qt::Key_C, Qt::ControlModifier);
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "sebelumnya");
  EXPECT_TRUE(questions.empty());

  // While the count-up runs the window takes no keys; nor does the share itself act.
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  Click("imgHeart");
  ASSERT_TRUE(window->RunActive());
  Tick(5);
  EXPECT_FALSE(share->MatchShown());
  share->Copy();
  share->Save();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "sebelumnya");
  EXPECT_TRUE(questions.empty());
}

#ifndef Q_OS_WIN
// Qt's own file dialog keeps its history in the user's settings when it closes.
TEST_F(ShareTest, ACancelledFileDialogLeavesNoSettingsBehind) {
  QTemporaryDir settings;
  ASSERT_TRUE(settings.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  QTimer::singleShot(50, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) dialog->close();
  });
  const QString chosen =
      platformDialog({QStringLiteral("Simpan"), QDir::home().filePath(QStringLiteral("kartu.png")),
                      QStringLiteral("Gambar PNG (*.png)"), QStringLiteral("png")});
  EXPECT_TRUE(chosen.isEmpty());
  EXPECT_TRUE(FilesIn(settings.path()).isEmpty())
      << FilesIn(settings.path()).join(' ').toStdString();
}
#endif

TEST_F(ShareTest, TheMenuOpensOnAFinishedResultOnly) {
  ASSERT_NO_FATAL_FAILURE(RunMatch());
  RightClickAt({100, 300});  // the background beside the chart
  EXPECT_TRUE(menus.empty());

  menuChoice = 0;
  for (const char* name : {"lblHasil", "shpTampilan", "Shape5", "lblGirl"}) {
    menus.clear();
    RightClickAt(CentreOf(name));
    ASSERT_EQ(menus.size(), 1u) << name;
    EXPECT_EQ(menus[0], QStringList({QStringLiteral("Salin hasil sebagai gambar"),
                                     QStringLiteral("Simpan hasil sebagai gambar\u2026"), QString(),
                                     QStringLiteral("Riwayat\u2026")}));
  }
  EXPECT_EQ(QGuiApplication::clipboard()->text(), amorine::MatchCardText(*driver->MatchResult()));

  // A right press while the left button drags the window keeps restarting the drag: the window
  // goes on following the pointer, now from where the right button went down.
  menus.clear();
  const QPoint result = CentreOf("lblHasil");
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, {100, 300});
  QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, result);
  EXPECT_TRUE(menus.empty());
  const QPoint restarted = window->pos();
  QTest::mouseMove(window->windowHandle(), result + QPoint(6, 4));
  EXPECT_EQ(window->pos(), restarted + QPoint(6, 4));
  QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, CentreOf("lblHasil"));
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, CentreOf("lblHasil"));

  // None while the window is disabled for a run.
  Click("imgHeart");
  ASSERT_FALSE(window->isEnabled());
  RightClickAt(CentreOf("lblHasil"));
  QContextMenuEvent keyboardMenu(QContextMenuEvent::Keyboard, {5, 5}, {5, 5});
  QApplication::sendEvent(Find("lblHasil"), &keyboardMenu);
  EXPECT_TRUE(menus.empty());
}

TEST_F(ShareTest, TheReportPanesHaveTheReportMenu) {
  ASSERT_NO_FATAL_FAILURE(RunReport());
  answer.clear();
  menuChoice = 1;
  RightClickAt(CentreOf("txtZod"));
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0],
            QStringList({QStringLiteral("Salin laporan"), QStringLiteral("Simpan laporan\u2026"),
                         QString(), QStringLiteral("Riwayat\u2026")}));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].filter, "Teks (*.txt)");
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(QFileInfo(questions[0].suggestedPath).absolutePath(),
            QDir(documents).exists() ? QDir(documents).absolutePath() : QDir::homePath());
}

}  // namespace
