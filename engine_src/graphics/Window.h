#pragma once
// The game window and its OpenGL context; the display sizes the renderer and
// the settings code read.

namespace QX {

struct DisplaySize {
  int width = 0;
  int height = 0;
};

struct ViewportOrigin {
  int x = 0;
  int y = 0;
};

struct ViewportRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The primary monitor's video mode, recorded at window creation.
extern DisplaySize MonitorVideoSize;
// Where the game's viewport sits inside a boxed full-screen window.
extern ViewportOrigin ViewportOffset;
// The viewport the renderer restores each frame.
extern ViewportRect WindowViewport;

// Reads the current GL viewport into WindowViewport.
void SaveCurrentViewport();

// The full-screen boxing: the window size and the viewport that centres the
// requested size inside it.
struct FullScreenLayout {
  int windowWidth = 0;
  int windowHeight = 0;
  int viewportX = 0;
  int viewportY = 0;
  int viewportWidth = 0;
  int viewportHeight = 0;
};
FullScreenLayout ComputeFullScreenLayout(int requestedWidth, int requestedHeight, int modeWidth,
                                         int modeHeight, bool editorAttached);

}  // namespace QX
