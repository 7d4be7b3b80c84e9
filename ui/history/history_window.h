#pragma once

// The Riwayat window: the history of finished runs in the window's own pinks, with the best
// match among them, and the choice to keep the history on this computer.

#include <QDialog>
#include <QString>
#include <functional>

#include "core/history.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListView;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace amorine {

class HistoryListModel;
class HistoryStore;

class HistoryWindow : public QDialog {
  Q_OBJECT

 public:
  // The window shows `store` and changes it; the store must outlive the window.
  explicit HistoryWindow(HistoryStore& store, QWidget* parent = nullptr);
  ~HistoryWindow() override;

  // Asks before "Hapus semua"; by default a modal box with "Ya" and "Tidak". Tests answer it.
  std::function<bool(const QString& caption, const QString& question)> Confirm;

  // Lists the history again: after a run was recorded while the window is open, say. Showing
  // the window does it too.
  void Refresh();

  // The chosen entry, or null.
  const HistoryEntry* SelectedEntry() const;

  // The line about the best match, empty while no name has two partners.
  QString BestMatchLine() const;

 signals:
  // "Tampilkan" (also Enter and a double-click): put this entry back on its screen. The window
  // has closed (accepted) just before.
  void ShowEntry(const amorine::HistoryEntry& entry);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FitScreen();
  // The steps of construction, in order: the controls top to bottom, then what they do.
  void SetUpLook();
  QVBoxLayout& CreateColumn();
  void CreateOrderChoice(QVBoxLayout& layout);
  void CreateList(QVBoxLayout& layout);
  void CreateBestMatchLine(QVBoxLayout& layout);
  void CreateButtons(QVBoxLayout& layout);
  void CreateKeepingBox(QVBoxLayout& layout);
  void ConnectActions();
  void ApplyTabOrder();

  void btnTampilkanClick();
  void btnHapusClick();
  void btnHapusSemuaClick();
  void chkSimpanToggled(bool on);
  void ChangeStore(const std::function<void()>& change);
  void ShowKeeping();
  void UpdateSelectionLooks();
  void SelectRow(int row);
  QString SelectedId() const;

  HistoryStore& store_;
  HistoryListModel* model_ = nullptr;
  QString bestLine_;
  struct {
    QRadioButton* optTerbaru;
    QRadioButton* optTertinggi;
    QButtonGroup* urutan;
    QListView* lstRiwayat;
    QLabel* lblTertinggi;
    QPushButton* btnTampilkan;
    QPushButton* btnHapus;
    QPushButton* btnHapusSemua;
    QCheckBox* chkSimpan;
  } ui_{};
};

}  // namespace amorine
