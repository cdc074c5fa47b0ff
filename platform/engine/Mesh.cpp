/*
 * Keeps mesh data consistent by testing each incoming array against what is already stored before
 * moving it in. Vertices come first in the order of calls, since the other channels are measured
 * against their count and triangle indices against their range. The bounds are derived from the
 * vertices and are refreshed when triangles are accepted or on request.
 */
#include "platform/engine/Mesh.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace pf {

Mesh* Mesh::Create(std::string name) {
    Mesh* mesh = NewAsset<Mesh>();
    mesh->SetName(std::move(name));
    return mesh;
}

// An empty array passes whatever the vertex count, which lets a caller drop an optional channel.
bool Mesh::CheckChannel(std::size_t size, const char* channel) const {
    if (size == 0 || size == vertices_.size()) return true;
    LogError(std::string("Mesh.") + channel +
             " is out of bounds. The supplied array needs to be the same size as the Mesh.vertices array.");
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Guards the stored indices: with triangles 0, 1, 2 a list of two vertices is refused, because
    // 2 >= 2. Without triangles a list of any length is accepted, even an empty one.
    for (int index : triangles_) {
        if (index >= static_cast<int>(vertices.size())) {
            LogError("Mesh.vertices is too small. An index buffer references out of bounds vertices.");
            return;
        }
    }
    vertices_ = std::move(vertices);
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    if (CheckChannel(uv.size(), "uv")) uv_ = std::move(uv);
}

void Mesh::SetUv2(std::vector<Vector2> uv) {
    if (CheckChannel(uv.size(), "uv2")) uv2_ = std::move(uv);
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (CheckChannel(colors.size(), "colors")) colors_ = std::move(colors);
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (CheckChannel(normals.size(), "normals")) normals_ = std::move(normals);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return;
    }
    // The whole list is checked before the move, so a bad index late in it cannot leave half an
    // assignment behind.
    for (int index : triangles) {
        if (index < 0 || index >= static_cast<int>(vertices_.size())) {
            LogError("Failed setting triangles. Some indices are referencing out of bounds vertices. IndexCount: " +
                     std::to_string(triangles.size()) + ", VertexCount: " + std::to_string(vertices_.size()));
            return;
        }
    }
    triangles_ = std::move(triangles);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = ::pf::Bounds();
        return;
    }
    // Both corners start at a real vertex, not at zero; otherwise a mesh spanning x 5..7 would get
    // a box reaching back to 0.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
        hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear(bool /*keepVertexLayout*/) {
    vertices_.clear();
    uv_.clear();
    uv2_.clear();
    triangles_.clear();
    colors_.clear();
    normals_.clear();
    bounds_ = ::pf::Bounds();
}

void Mesh::ReleaseData() { Clear(); }

} // namespace pf
