// Qt's own texts in the program speak Indonesian, as the program does: the save dialog (Qt's
// own, as wherever the desktop offers no native one), its question before replacing a file, and
// the menus of the edit boxes and date pickers.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <map>

#include "tests/ui/support/result_fixture.h"

namespace {

using Texts = std::map<QString, QString>;

class QtTextsTest : public ResultTest {
 protected:
  // The items of the menu a right click on `name` opens (without their keys), whether the menu
  // pops up and returns or waits for its answer.
  QStringList MenuOf(const char* name) {
    auto* control = Find(name);
    auto items = std::make_shared<QStringList>();
    const auto readAndClose = [items] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) *items << action->text().section(QLatin1Char('\t'), 0, 0);
      }
      menu->close();
    };
    QTimer::singleShot(0, readAndClose);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      control->mapTo(window.get(), control->rect().center()));
    readAndClose();
    QCoreApplication::processEvents();
    return *items;
  }
};

TEST_F(QtTextsTest, TheSaveDialogAndItsQuestionBeforeReplacingAFileSpeakIndonesian) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString existing = folder.filePath(QStringLiteral("Budi-Sari-2024-02-29.png"));
  {
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  Texts seen;
  QTimer::singleShot(0, [&seen] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog == nullptr) {
      if (modal != nullptr) modal->close();
      return;
    }
    seen["title"] = dialog->windowTitle();
    for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
      seen[label] = dialog->findChild<QLabel*>(QLatin1String(label))->text();
    }
    for (const char* button : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                               "listModeButton", "detailModeButton"}) {
      seen[button] = dialog->findChild<QToolButton*>(QLatin1String(button))->toolTip();
    }
    const QAbstractItemModel* files = dialog->findChild<QTreeView*>("treeView")->model();
    for (int column = 0; column < files->columnCount(); ++column) {
      seen["column " + QString::number(column)] =
          files->headerData(column, Qt::Horizontal).toString();
    }
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    seen["save"] = buttons->button(QDialogButtonBox::Save)->text();
    seen["cancel"] = buttons->button(QDialogButtonBox::Cancel)->text();

    // Saving over the file that is there asks first; the answer here is No.
    QTimer::singleShot(0, [&seen] {
      QWidget* inner = QApplication::activeModalWidget();
      if (auto* question = qobject_cast<QMessageBox*>(inner)) {
        seen["question"] = question->text();
        seen["question title"] = question->windowTitle();
        seen["yes"] = question->button(QMessageBox::Yes)->text();
        seen["no"] = question->button(QMessageBox::No)->text();
        QTest::mouseClick(question->button(QMessageBox::No), Qt::LeftButton);
      } else if (inner != nullptr) {
        inner->close();
      }
    });
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    dialog->reject();
  });
  const QString chosen =
      platformDialog({QStringLiteral("Simpan hasil sebagai gambar"), existing,
                      QStringLiteral("Gambar PNG (*.png)"), QStringLiteral("png")});
  EXPECT_TRUE(chosen.isEmpty());

  const Texts expected = {
      {"title", "Simpan hasil sebagai gambar"},
      {"lookInLabel", "Cari di:"},
      {"fileNameLabel", "&Nama berkas:"},
      {"fileTypeLabel", "Jenis berkas:"},
      {"backButton", "Mundur"},
      {"forwardButton", "Maju"},
      {"toParentButton", "Folder induk"},
      {"newFolderButton", "Buat folder baru"},
      {"listModeButton", "Tampilan daftar"},
      {"detailModeButton", "Tampilan rinci"},
      {"column 0", "Nama"},
      {"column 1", "Ukuran"},
      {"column 2", "Jenis"},
      {"column 3", "Tanggal diubah"},
      {"save", "&Simpan"},
      {"cancel", "Batal"},
      {"question", "Budi-Sari-2024-02-29.png sudah ada.\nApakah Anda ingin menggantinya?"},
      {"question title", "Simpan hasil sebagai gambar"},
      {"yes", "&Ya"},
      {"no", "&Tidak"},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(QFileInfo(existing).size(), 0) << "the file answered No to was replaced";
}

TEST_F(QtTextsTest, TheMenusOfEditBoxesAndDatePickersSpeakIndonesian) {
  Click("imgTombol2");
  SetText("txtNama1a", QStringLiteral("Budi Santoso"));
  const QStringList editing = {"&Urungkan", "U&langi", "&Potong", "&Salin", "&Tempel", "Hapus"};
  const QStringList box = editing + QStringList{"Pilih semua"};
  const QStringList picker = editing + QStringList{"Pilih se&mua", "&Naikkan", "Tu&runkan"};
  EXPECT_EQ(MenuOf("txtNama1a"), box);
  EXPECT_EQ(MenuOf("tglLahir1"), picker);
}

}  // namespace
