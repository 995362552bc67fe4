#include "engine/physics/fixture_geometry.h"

#include "engine/physics/shape_frame.h"

#include <box2d/b2_distance.h>

namespace Engine {

NearestPoint NearestPointOn(const b2Shape& shape, const b2Transform& xf, Vector2 from) {
    b2Vec2 target = ToB2(from);
    b2DistanceInput input;
    input.proxyA.Set(&shape, 0);
    // Polygons and edges carry a thin collision skin; their true surface is the core.
    if (shape.GetType() != b2Shape::e_circle) input.proxyA.m_radius = 0;
    input.proxyB.Set(&target, 1, 0.0f);
    input.transformA = xf;
    input.transformB.SetIdentity();
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (output.distance <= 0) return {from, 0};
    return {FromB2(output.pointA), output.distance};
}

} // namespace Engine
