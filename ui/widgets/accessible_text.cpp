#include "ui/widgets/accessible_text.h"

#include <QAccessible>
#include <QLineEdit>

#include "ui/widgets/western_text.h"

namespace amorine {
namespace {

QString WholeText(QAccessibleInterface& control) {
  if (QAccessibleTextInterface* text = control.textInterface()) {
    return text->text(0, text->characterCount());
  }
  return control.text(QAccessible::Value);
}

}  // namespace

bool SetTextContents(QAccessibleInterface& control, const QString& text) {
  // A name box takes back, after its notice, a text with a character it cannot hold, and fits
  // the others; it may then hold what it held before.
  bool refused = false;
  QString expected = text;
  if (const auto* box = qobject_cast<const QLineEdit*>(control.object());
      box != nullptr && qobject_cast<const WesternNameValidator*>(box->validator()) != nullptr) {
    const WesternFit fit = FitToWestern(text);
    refused = fit.refused;
    expected = fit.text;
  }
  const QString before = WholeText(control);
  if (QAccessibleEditableTextInterface* editable = control.editableTextInterface()) {
    editable->replaceText(0, static_cast<int>(before.size()), text);
  } else {
    control.setText(QAccessible::Value, text);
  }
  const QString after = WholeText(control);
  // A control that kept its text took nothing, unless it held that text already.
  return !refused && (after != before || after == expected);
}

}  // namespace amorine
