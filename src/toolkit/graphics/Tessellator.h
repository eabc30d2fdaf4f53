// GLU's tessellator, which cuts any contour into triangles by the odd winding rule.
#pragma once

#include "toolkit/graphics/Renderer.h"

namespace graphics {

// Three vertices for each triangle. A contour with a vertex that is not finite gives none.
Vertices tessellate(const Vertices& contour);

}  // namespace graphics
