#include "ui/widgets/accessible_buttons.h"

#include <QAccessibleWidget>
#include <QApplication>

#include "ui/widgets/picture_box.h"
#include "ui/widgets/text_label.h"

namespace amorine {
namespace {

// Pictures and labels as a screen reader sees them. One that reacts to a click (or, like the
// boy/girl pictures, to a press alone) is a button whose press action runs the same handlers as a
// left click, in the same order. The interface is made when the control is created, before its
// handlers are wired, so it looks at them each time it is asked.
class AccessibleControl : public QAccessibleWidget {
 public:
  AccessibleControl(QWidget* widget, const MouseHandlers& handlers, QAccessible::Role plainRole)
      : QAccessibleWidget(widget, plainRole), handlers_(handlers), plainRole_(plainRole) {}

  QAccessible::Role role() const override { return Pressable() ? QAccessible::Button : plainRole_; }

  QString text(QAccessible::Text t) const override {
    QString value = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && value.isEmpty()) {
      if (auto* label = qobject_cast<const QLabel*>(widget())) value = label->text();
    }
    return value;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Pressable()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& actionName) override {
    if (actionName != pressAction() || !Pressable()) {
      QAccessibleWidget::doAction(actionName);
      return;
    }
    if (!CanBeClicked(*widget())) return;
    const QPoint centre = widget()->rect().center();
    MouseArgs args{Qt::LeftButton, Qt::LeftButton, centre.x(), centre.y()};
    if (handlers_.down) handlers_.down(args);
    if (handlers_.click) handlers_.click();
    args.buttons = Qt::NoButton;
    if (handlers_.up) handlers_.up(args);
  }

 private:
  // A press alone counts unless the control also follows the mouse (the background drags).
  bool Pressable() const { return bool(handlers_.click) || (handlers_.down && !handlers_.move); }

  const MouseHandlers& handlers_;
  QAccessible::Role plainRole_;
};

QAccessibleInterface* AccessibleControlFactory(const QString&, QObject* object) {
  if (auto* picture = qobject_cast<PictureBox*>(object)) {
    return new AccessibleControl(picture, picture->Handlers(), QAccessible::Graphic);
  }
  if (auto* label = qobject_cast<TextLabel*>(object)) {
    return new AccessibleControl(label, label->Handlers(), QAccessible::StaticText);
  }
  return nullptr;
}

}  // namespace

bool CanBeClicked(const QWidget& control) {
  if (!control.isVisible() || !control.isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == control.window();
}

void InstallAccessibleButtons() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleControlFactory);
    return true;
  }();
  (void)installed;
}
}  // namespace amorine
