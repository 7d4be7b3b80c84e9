#pragma once

#include <QWidget>

namespace amorine {

// The control of the window named `name`. The layout table creates every control the window's
// code names, so a missing one is a fault of the program, found at start-up.
template <class Widget>
Widget* Bind(const QWidget& window, const char* name) {
  auto* control = window.findChild<Widget*>(QLatin1String(name));
  if (control == nullptr) qFatal("The main window has no control %s", name);
  return control;
}

}  // namespace amorine

// A designated initialiser of a part's control struct: the member and the window's control share
// one name, so a control bound to the wrong member cannot be written, and members out of order do
// not compile.
#define AMORINE_BIND(window, Widget, name) .name = ::amorine::Bind<Widget>(window, #name)
