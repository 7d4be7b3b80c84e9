#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;

// The hidden credits dialog. It has no parent, so disabling the main window does not disable it,
// but it remembers the main window to enable it again when closed.
class TfrmEaster : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmEaster(QWidget* mainWindow);

  // Close handler: enables the main window. The dialog is only hidden and can be shown again.
  void FormClose();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;

 public slots:
  // Every way of closing (title-bar button, system close, Escape) ends here.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QPointer<QWidget> mainWindow_;
  bool fitted_ = false;
};
