#pragma once
// Meshes on objects: the filter holds the mesh, the renderer its materials.
//
// Decided:
// - MeshFilter::GetMesh() copies the shared mesh once, on first use, into a
//   mesh of its own named "<name> Instance" and keeps it (SharedMesh() then
//   reads the copy), as Renderer::GetMaterial() does for materials.
// - MeshRenderer's local bounds are the filter's mesh bounds (an empty box
//   without a filter or mesh).
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"

namespace pf {

class Mesh;

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other);

    Mesh* SharedMesh() const;
    void SetSharedMesh(Mesh* mesh);
    Mesh* GetMesh();
    void SetMesh(Mesh* mesh);

private:
    Ref<Mesh> mesh_;
    bool instanced_ = false;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;

    ::pf::Bounds LocalBounds() const override;
};

} // namespace pf
