#include "app/text_contents_answer.h"

#ifdef AMORINE_ACCESSIBILITY_BUS
#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>

#include "ui/widgets/accessible_text.h"
#endif

namespace amorine {

#ifdef AMORINE_ACCESSIBILITY_BUS
namespace {

// Qt's bridge connects to the accessibility bus under this connection name and handles every
// accessible object under this path, each at the path followed by its QAccessible::Id.
constexpr char kConnectionName[] = "a11y";
constexpr char kAccessiblesPath[] = "/org/a11y/atspi/accessible";

// Stands in front of Qt's handler of the accessible objects: answers SetTextContents itself and
// passes every other request on.
class TextContentsAnswer : public QDBusVirtualObject {
 public:
  explicit TextContentsAnswer(QDBusVirtualObject* bridge)
      : QDBusVirtualObject(bridge), bridge_(bridge) {}

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.interface() != QLatin1String("org.a11y.atspi.EditableText") ||
        message.member() != QLatin1String("SetTextContents") || message.arguments().size() != 1) {
      return bridge_->handleMessage(message, connection);
    }
    bool isNumber = false;
    const QAccessible::Id id = message.path().section(QLatin1Char('/'), -1).toUInt(&isNumber);
    QAccessibleInterface* control = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    if (control == nullptr || !control->isValid())
      return bridge_->handleMessage(message, connection);
    const bool taken = SetTextContents(*control, message.arguments().front().toString());
    connection.send(message.createReply(taken));
    return true;
  }

 private:
  QDBusVirtualObject* bridge_;
};

// Puts the answer in front of Qt's bridge once the bridge has registered on the bus.
void StandInFront() {
  QDBusConnection bus(QString::fromLatin1(kConnectionName));
  if (!bus.isConnected()) return;
  const QString path = QString::fromLatin1(kAccessiblesPath);
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(path));
  if (bridge == nullptr || dynamic_cast<TextContentsAnswer*>(bridge) != nullptr) return;
  auto* answer = new TextContentsAnswer(bridge);
  bus.unregisterObject(path);
  if (!bus.registerVirtualObject(path, answer, QDBusConnection::SubPath)) {
    bus.registerVirtualObject(path, bridge, QDBusConnection::SubPath);
    delete answer;
  }
}

// The bridge turns accessibility on, then registers its handler in the same call: the answer
// stands in front once that call is over.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QTimer::singleShot(0, qApp, StandInFront);
  }
};

}  // namespace
#endif

void AnswerSetTextContentsTruly() {
#ifdef AMORINE_ACCESSIBILITY_BUS
  static BridgeWatch watch;
  QAccessible::installActivationObserver(&watch);
  if (QAccessible::isActive()) QTimer::singleShot(0, qApp, StandInFront);
#endif
}

}  // namespace amorine
