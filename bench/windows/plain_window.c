/* The least a Windows program pays to show a window: a borderless 512 x 460 window painted in
 * one colour, with no toolkit. Under Wine its start-up is Wine's own share of any program's. */
#include <windows.h>

static LRESULT CALLBACK Handle(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    HBRUSH pink = CreateSolidBrush(RGB(253, 232, 244));
    FillRect(dc, &paint.rcPaint, pink);
    DeleteObject(pink);
    EndPaint(window, &paint);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR arguments, int show) {
  (void)previous;
  (void)arguments;
  WNDCLASSW kind = {0};
  kind.lpfnWndProc = Handle;
  kind.hInstance = instance;
  kind.lpszClassName = L"PlainWindow";
  kind.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
  RegisterClassW(&kind);
  HWND window = CreateWindowExW(0, L"PlainWindow", L"Plain window", WS_POPUP, 100, 100, 512, 460,
                                NULL, NULL, instance, NULL);
  ShowWindow(window, show == SW_HIDE ? SW_SHOW : show);
  MSG message;
  while (GetMessageW(&message, NULL, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
