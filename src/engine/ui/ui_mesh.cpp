/*
 * Appends shapes to a shared vertex and index list, so several quads and fans can build up one
 * mesh before it is drawn.
 */
#include "engine/ui/ui_mesh.h"

namespace Engine {

void UIMesh::AddQuad(Rect p, Rect uv) {
    // Indices count from the mesh's start, so they are offset by the vertices already there.
    int first = static_cast<int>(vertices.size());
    vertices.push_back({{p.xMin(), p.yMin()}, {uv.xMin(), uv.yMin()}});
    vertices.push_back({{p.xMin(), p.yMax()}, {uv.xMin(), uv.yMax()}});
    vertices.push_back({{p.xMax(), p.yMax()}, {uv.xMax(), uv.yMax()}});
    vertices.push_back({{p.xMax(), p.yMin()}, {uv.xMax(), uv.yMin()}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UIMesh::AddFan(const std::vector<UIVertex>& polygon) {
    if (polygon.size() < 3) return;
    int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4, each offset by first.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.insert(indices.end(), {first, first + i, first + i + 1});
    }
}

} // namespace Engine
