// The window frame: dragging by the background, the minimise and exit labels and their hover
// colour.
#include <QWindow>

#include "layout_table.h"
#include "main_window.h"

using namespace amorine;

namespace {

const QColor kRestColor = ToColor(kFrameRest);
const QColor kHoverColor = ToColor(kFrameHover);
constexpr int kHoverTicks = 10;  // about 250 ms of the 25 ms timer
const QPoint kPressedOffset(1, 1);

}  // namespace

void TUtama::WireFrame() {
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

void TUtama::imgBelakangMouseDown(const MouseArgs& args) {
  // Also a press of another button while the left one is held: the drag restarts from there.
  if (!(args.buttons & Qt::LeftButton)) return;
  state_.Dragging = true;
  state_.DragStartX = args.x;
  state_.DragStartY = args.y;
  systemMoveStarted_ = false;
}

void TUtama::imgBelakangMouseMove(const MouseArgs& args) {
  if (state_.Dragging) {
    bool moved = false;
    if (moveBySystem_) {
      // The compositor moves the window itself from the first move on.
      if (!systemMoveStarted_ && windowHandle()) {
        systemMoveStarted_ = windowHandle()->startSystemMove();
      }
      moved = systemMoveStarted_;
      // The compositor holds the pointer until the release, which it keeps to itself.
      if (moved) state_.Dragging = false;
    }
    if (!moved) {
      // The window follows the pointer, so the start point stays under it for the whole drag.
      move(x() + (args.x - state_.DragStartX), y() + (args.y - state_.DragStartY));
    }
  }
  ui_.lblMin->SetFontColor(kRestColor);
  ui_.lblExit->SetFontColor(kRestColor);
  state_.MinHoverTicks = 0;
  state_.ExitHoverTicks = 0;
}

void TUtama::imgBelakangMouseUp(const MouseArgs&) {
  state_.Dragging = false;
}

// The labels return to their resting places on release rather than moving back by a pixel, so
// no sequence of presses and releases can leave them astray.
void TUtama::lblMinMouseDown(const MouseArgs&) {
  ui_.imgMin->CopyPictureFrom(*ui_.imgMinExit_b);
  ui_.lblMin->move(lblMinRest_ + kPressedOffset);
}

void TUtama::lblMinMouseUp(const MouseArgs&) {
  ui_.imgMin->CopyPictureFrom(*ui_.imgMinExit_a);
  ui_.lblMin->move(lblMinRest_);
}

void TUtama::lblExitMouseDown(const MouseArgs&) {
  ui_.imgExit->CopyPictureFrom(*ui_.imgMinExit_b);
  ui_.lblExit->move(lblExitRest_ + kPressedOffset);
}

void TUtama::lblExitMouseUp(const MouseArgs&) {
  ui_.imgExit->CopyPictureFrom(*ui_.imgMinExit_a);
  ui_.lblExit->move(lblExitRest_);
}

void TUtama::lblMinClick() {
  showMinimized();
}

void TUtama::lblExitClick() {
  if (Terminate) Terminate();
}

void TUtama::lblMinMouseMove(const MouseArgs&) {
  ui_.lblMin->SetFontColor(kHoverColor);
  state_.MinHoverTicks = kHoverTicks;
  ui_.lblExit->SetFontColor(kRestColor);
  state_.ExitHoverTicks = 0;
}

void TUtama::lblExitMouseMove(const MouseArgs&) {
  ui_.lblMin->SetFontColor(kRestColor);
  state_.MinHoverTicks = 0;
  ui_.lblExit->SetFontColor(kHoverColor);
  state_.ExitHoverTicks = kHoverTicks;
}
