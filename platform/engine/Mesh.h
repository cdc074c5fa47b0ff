#pragma once
// Mesh data without a GPU.
//
// Decisions (assignments are checked as game code expects):
// - uv, uv2, colors and normals must be empty or as long as the vertices;
//   triangles must come in threes and index existing vertices; vertices may
//   not shrink below what the triangles index. A refused assignment logs an
//   error and leaves the mesh unchanged.
// - Setting triangles recalculates the bounds; setting vertices does not.
// - Clear() empties everything (bounds too); the name stays.
#include "platform/engine/Bounds.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"

#include <span>
#include <string>
#include <vector>

namespace pf {

class Mesh : public Asset {
public:
    Mesh() = default;
    static Mesh* Create(std::string name = {});

    const std::vector<Vector3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv);
    const std::vector<Vector2>& Uv2() const { return uv2_; }
    void SetUv2(std::vector<Vector2> uv);
    const std::vector<int>& Triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    const std::vector<Vector3>& Normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);

    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    const ::pf::Bounds& Bounds() const { return bounds_; }
    void SetBounds(const ::pf::Bounds& bounds) { bounds_ = bounds; }
    void RecalculateBounds();
    void Clear(bool keepVertexLayout = true);

protected:
    void ReleaseData() override;

private:
    bool CheckChannel(std::size_t size, const char* channel) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<int> triangles_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    ::pf::Bounds bounds_;
};

} // namespace pf
