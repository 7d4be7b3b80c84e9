// The window frame: dragging by the background, the minimise and exit labels and their hover
// colour, and the title marquee.
#include "ui/window/window_frame.h"

#include <QGuiApplication>
#include <QWindow>

#include "ui/screens/window_services.h"
#include "ui/widgets/control_binding.h"

namespace amorine {
namespace {

const QColor kRestColor = ToColor(kFrameRest);
const QColor kHoverColor = ToColor(kFrameHover);
constexpr int kHoverTicks = 10;  // about 250 ms of the 25 ms timer
const QPoint kPressedOffset(1, 1);

}  // namespace

WindowFrame::WindowFrame(QWidget& window, const WindowServices& services)
    : window_(window),
      services_(services),
      ui_{AMORINE_BIND(window, PictureBox, imgBelakang),
          AMORINE_BIND(window, PictureBox, imgMin),
          AMORINE_BIND(window, PictureBox, imgExit),
          AMORINE_BIND(window, TextLabel, lblMin),
          AMORINE_BIND(window, TextLabel, lblExit),
          AMORINE_BIND(window, PictureBox, imgMinExit_a),
          AMORINE_BIND(window, PictureBox, imgMinExit_b)},
      lblMinRest_(ui_.lblMin->pos()),
      lblExitRest_(ui_.lblExit->pos()),
      moveBySystem_(QGuiApplication::platformName() == QLatin1String("wayland")) {
  // Moves must reach the background and the frame labels without a button held, for the hover
  // colour.
  ui_.imgBelakang->setMouseTracking(true);
  ui_.lblMin->setMouseTracking(true);
  ui_.lblExit->setMouseTracking(true);

  MouseHandlers& background = ui_.imgBelakang->Handlers();
  background.down = [this](const MouseArgs& args) { imgBelakangMouseDown(args); };
  background.move = [this](const MouseArgs& args) { imgBelakangMouseMove(args); };
  background.up = [this](const MouseArgs& args) { imgBelakangMouseUp(args); };

  MouseHandlers& min = ui_.lblMin->Handlers();
  min.down = [this](const MouseArgs& args) { lblMinMouseDown(args); };
  min.up = [this](const MouseArgs& args) { lblMinMouseUp(args); };
  min.move = [this](const MouseArgs& args) { lblMinMouseMove(args); };
  min.click = [this] { lblMinClick(); };

  MouseHandlers& exit = ui_.lblExit->Handlers();
  exit.down = [this](const MouseArgs& args) { lblExitMouseDown(args); };
  exit.up = [this](const MouseArgs& args) { lblExitMouseUp(args); };
  exit.move = [this](const MouseArgs& args) { lblExitMouseMove(args); };
  exit.click = [this] { lblExitClick(); };
}

void WindowFrame::imgBelakangMouseDown(const MouseArgs& args) {
  // Also a press of another button while the left one is held: the drag restarts from there.
  if (!(args.buttons & Qt::LeftButton)) return;
  state_.Dragging = true;
  state_.DragStartX = args.x;
  state_.DragStartY = args.y;
  systemMoveStarted_ = false;
}

void WindowFrame::imgBelakangMouseMove(const MouseArgs& args) {
  if (state_.Dragging) {
    bool moved = false;
    if (moveBySystem_) {
      // The compositor moves the window itself from the first move on.
      if (!systemMoveStarted_ && window_.windowHandle()) {
        systemMoveStarted_ = window_.windowHandle()->startSystemMove();
      }
      moved = systemMoveStarted_;
      // The compositor holds the pointer until the release, which it keeps to itself.
      if (moved) state_.Dragging = false;
    }
    if (!moved) {
      // The window follows the pointer, so the start point stays under it for the whole drag.
      window_.move(window_.x() + (args.x - state_.DragStartX),
                   window_.y() + (args.y - state_.DragStartY));
    }
  }
  ui_.lblMin->SetFontColor(kRestColor);
  ui_.lblExit->SetFontColor(kRestColor);
  state_.MinHoverTicks = 0;
  state_.ExitHoverTicks = 0;
}

void WindowFrame::imgBelakangMouseUp(const MouseArgs&) {
  state_.Dragging = false;
}

// The labels return to their resting places on release rather than moving back by a pixel, so
// no sequence of presses and releases can leave them astray.
void WindowFrame::lblMinMouseDown(const MouseArgs&) {
  ui_.imgMin->CopyPictureFrom(*ui_.imgMinExit_b);
  ui_.lblMin->move(lblMinRest_ + kPressedOffset);
}

void WindowFrame::lblMinMouseUp(const MouseArgs&) {
  ui_.imgMin->CopyPictureFrom(*ui_.imgMinExit_a);
  ui_.lblMin->move(lblMinRest_);
}

void WindowFrame::lblExitMouseDown(const MouseArgs&) {
  ui_.imgExit->CopyPictureFrom(*ui_.imgMinExit_b);
  ui_.lblExit->move(lblExitRest_ + kPressedOffset);
}

void WindowFrame::lblExitMouseUp(const MouseArgs&) {
  ui_.imgExit->CopyPictureFrom(*ui_.imgMinExit_a);
  ui_.lblExit->move(lblExitRest_);
}

bool WindowFrame::PressMinimise() {
  return services_.pressAsClick(*ui_.lblMin);
}

bool WindowFrame::PressExit() {
  return services_.pressAsClick(*ui_.lblExit);
}

void WindowFrame::lblMinClick() {
  services_.minimise();
}

void WindowFrame::lblExitClick() {
  services_.quit();
}

void WindowFrame::lblMinMouseMove(const MouseArgs&) {
  ui_.lblMin->SetFontColor(kHoverColor);
  state_.MinHoverTicks = kHoverTicks;
  ui_.lblExit->SetFontColor(kRestColor);
  state_.ExitHoverTicks = 0;
}

void WindowFrame::lblExitMouseMove(const MouseArgs&) {
  ui_.lblMin->SetFontColor(kRestColor);
  state_.MinHoverTicks = 0;
  ui_.lblExit->SetFontColor(kHoverColor);
  state_.ExitHoverTicks = kHoverTicks;
}

void WindowFrame::HoverTimeOuts() {
  if (state_.MinHoverTicks == 1) ui_.lblMin->SetFontColor(kRestColor);
  if (state_.ExitHoverTicks == 1) ui_.lblExit->SetFontColor(kRestColor);
  if (state_.MinHoverTicks > 0) --state_.MinHoverTicks;
  if (state_.ExitHoverTicks > 0) --state_.ExitHoverTicks;
}

void WindowFrame::ScrollTitle() {
  state_.TitleTick = state_.TitleTick == 4 ? 0 : state_.TitleTick + 1;
  if (state_.TitleTick != 0) return;
  const QString title = window_.windowTitle();
  if (title.size() < 2) return;
  window_.setWindowTitle(title.mid(1) + title.front());
}

}  // namespace amorine
