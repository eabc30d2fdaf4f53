/*
 * Runs a contour through GLU, whose callbacks collect the triangles in a Job that is handed over
 * as polygon data. Corners come back as pointers into the caller's contour or into Job::crossings,
 * so both must stay in place until gluTessEndPolygon returns.
 */
#include "toolkit/graphics/Tessellator.h"

#include <GL/glu.h>

#include <cmath>
#include <deque>
#include <memory>

namespace graphics {
namespace {

struct Job {
    // Appending to a deque leaves the earlier elements where they are; a growing vector would move
    // them.
    std::deque<Vertex> crossings;  // GLU holds on to their addresses
    Vertices triangles;
};

void addCorner(const Vertex* corner, Job* job) {
    job->triangles.push_back(*corner);
}

// Called where edges cross. The weights go unused, because a vertex carries nothing but its place.
void addCrossing(const GLdouble at[3], void* [4], GLfloat[4], void** crossing, Job* job) {
    job->crossings.push_back({static_cast<float>(at[0]), static_cast<float>(at[1])});
    *crossing = &job->crossings.back();
}

// With a listener for edge flags, GLU gives separate triangles and no fans or strips.
void ignoreEdgeFlag(GLboolean) {}

template <typename Function>
void listen(GLUtesselator* glu, GLenum event, Function* function) {
    gluTessCallback(glu, event, reinterpret_cast<void (*)()>(function));
}

}  // namespace

Vertices tessellate(const Vertices& contour) {
    for (const Vertex& corner : contour) {
        if (!std::isfinite(corner.x) || !std::isfinite(corner.y)) return {};  // GLU would crash
    }

    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(),
                                                                         gluDeleteTess);
    GLUtesselator* glu = owner.get();
    listen(glu, GLU_TESS_VERTEX_DATA, addCorner);
    listen(glu, GLU_TESS_COMBINE_DATA, addCrossing);
    listen(glu, GLU_TESS_EDGE_FLAG, ignoreEdgeFlag);
    gluTessProperty(glu, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    gluTessNormal(glu, 0.0, 0.0, 1.0);

    Job job;
    // Enough for a contour that does not cross itself: n corners make n - 2 triangles.
    job.triangles.reserve(3 * contour.size());
    gluTessBeginPolygon(glu, &job);
    gluTessBeginContour(glu);
    for (const Vertex& corner : contour) {
        GLdouble at[3] = {corner.x, corner.y, 0.0};
        gluTessVertex(glu, at, const_cast<Vertex*>(&corner));
    }
    gluTessEndContour(glu);
    gluTessEndPolygon(glu);
    // A member is not moved from implicitly, so a plain return would copy the vector.
    return std::move(job.triangles);
}

}  // namespace graphics
