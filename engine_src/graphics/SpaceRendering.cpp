// The space's drawing, kept with the renderers it calls so that core needs
// none of their headers.
#include <GL/glew.h>

#include "core/Space.h"
#include "graphics/debugRenderer.h"

namespace QX {

debugRenderer* NewDebugRenderer() { return new debugRenderer(); }

void DebugRendererDeleter::operator()(debugRenderer* renderer) const noexcept { delete renderer; }

void Space::RenderSpace() {
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  if (debugDraw) debugDraw->Render(ortho * viewMat);
}

}  // namespace QX
