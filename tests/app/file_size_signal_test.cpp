// A save past the limit on the size of the files the program may write (ulimit -f), in a child
// process started as the program starts: the save is refused with its reason and the old file stays
// whole, where the limit's signal would otherwise end the process.
#include "app/file_size_signal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "ui/sharing/save_file.h"

namespace {

// What the child does: start as main does, lower the limit to 1 KiB, save 4 KiB over `path`, and
// print why the save was refused.
[[noreturn]] void SaveOverTheLimit(const QString& path) {
  amorine::IgnoreFileSizeSignal();
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = 1024;
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
  const QByteArray content(4096, 'x');
  const QString reason = amorine::SaveWhole(
      path, [&content](QIODevice& file) { return file.write(content) == content.size(); });
  std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
  std::_Exit(reason.isEmpty() ? 1 : 0);
}

TEST(FileSizeSignal, ASavePastTheFileSizeLimitIsRefusedAndTheOldFileStaysWhole) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("kartu.png"));
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    ASSERT_EQ(old.write("lama"), 4);
  }
  EXPECT_EXIT(SaveOverTheLimit(path), testing::ExitedWithCode(0),
              "ukurannya melewati batas ukuran berkas");
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "lama");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("kartu.png")});
}

}  // namespace
