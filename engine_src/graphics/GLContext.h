#pragma once
// Whether GL calls can be made on this thread: the entry points are loaded and
// a context is current. Objects that a space builds (its debug renderer) ask
// before touching GL, since spaces also exist where there is no window.

namespace QX {

bool GLContextReady();

}  // namespace QX
