#pragma once

#include <QPoint>
#include <cstdint>

#include "ui/widgets/widgets.h"

namespace amorine {

struct WindowServices;

// The window's frame: dragging by the background, the minimise and exit beads with their hover
// colour, and the title marquee.
class WindowFrame {
 public:
  WindowFrame(QWidget& window, const WindowServices& services);

  // The frame's two duties on the window's timer tick, in this order: the beads' hover colour
  // times out (it has no mouse-leave of its own), and the title's marquee moves on.
  void HoverTimeOuts();
  void ScrollTitle();

  // Presses the minimise or the exit label as a left click does, for their keys.
  bool PressMinimise();
  bool PressExit();

 private:
  void imgBelakangMouseDown(const MouseArgs& args);
  void imgBelakangMouseMove(const MouseArgs& args);
  void imgBelakangMouseUp(const MouseArgs& args);
  void lblMinClick();
  void lblMinMouseDown(const MouseArgs& args);
  void lblMinMouseUp(const MouseArgs& args);
  void lblMinMouseMove(const MouseArgs& args);
  void lblExitClick();
  void lblExitMouseDown(const MouseArgs& args);
  void lblExitMouseUp(const MouseArgs& args);
  void lblExitMouseMove(const MouseArgs& args);

  QWidget& window_;
  const WindowServices& services_;
  struct {
    PictureBox* imgBelakang;
    PictureBox* imgMin;
    PictureBox* imgExit;
    TextLabel* lblMin;
    TextLabel* lblExit;
    PictureBox* imgMinExit_a;  // the beads' released and pressed looks
    PictureBox* imgMinExit_b;
  } ui_;

  // The frame's own variables, as the handlers name them.
  struct {
    bool Dragging = false;        // a window drag by the background is in progress
    std::int32_t DragStartX = 0;  // pointer position inside the background when the drag began
    std::int32_t DragStartY = 0;
    std::int32_t MinHoverTicks = 0;   // ticks left before lblMin loses its hover colour
    std::int32_t ExitHoverTicks = 0;  // the same for lblExit
    std::int32_t TitleTick = 0;       // 0..4; the title scrolls when it wraps to 0
  } state_;

  // Resting places of the frame labels, which move by a pixel while pressed.
  QPoint lblMinRest_;
  QPoint lblExitRest_;

  // On window systems that do not let a program place its own window, the drag is handed to the
  // compositor on its first move.
  bool moveBySystem_ = false;
  bool systemMoveStarted_ = false;
};

}  // namespace amorine
