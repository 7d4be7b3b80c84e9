#pragma once

namespace amorine {

// Qt's bridge to Linux screen readers (AT-SPI) answers a request to set a control's whole text
// (SetTextContents) with "done" whatever the control did, so a screen reader hears that a name
// box took a text it refused. From this call on, once the bridge is up, the answer is whether the
// control took the text (SetTextContents in ui/widgets/accessible_text.h); every other request
// still goes to Qt's bridge. Linux only; elsewhere it does nothing.
void AnswerSetTextContentsTruly();

}  // namespace amorine
