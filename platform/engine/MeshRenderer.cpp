/*
 * Lets objects share one mesh until somebody asks the filter for a mesh of its own. The renderer
 * keeps no mesh and reads bounds through the filter on the same object.
 */
#include "platform/engine/MeshRenderer.h"

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"

namespace pf {

// The flag instanced_ is not copied, so the new filter shares the mesh and makes its own copy on
// its first GetMesh().
MeshFilter::MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

Mesh* MeshFilter::SharedMesh() const { return mesh_.Get(); }

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    mesh_ = mesh;
    instanced_ = false;
}

Mesh* MeshFilter::GetMesh() {
    Mesh* source = mesh_.Get();
    if (!source || instanced_) return source;
    Mesh* copy = Mesh::Create(source->Name() + " Instance");
    // Channels go in before triangles: the mesh checks triangles against the vertices.
    copy->SetVertices(source->Vertices());
    copy->SetUv(source->Uv());
    copy->SetUv2(source->Uv2());
    copy->SetColors(source->Colors());
    copy->SetNormals(source->Normals());
    copy->SetTriangles(source->Triangles());
    // Comes after SetTriangles(), which recalculates the bounds and would overwrite ones set by
    // hand on the source.
    copy->SetBounds(source->Bounds());
    mesh_ = copy;
    instanced_ = true;
    return copy;
}

void MeshFilter::SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

::pf::Bounds MeshRenderer::LocalBounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    return mesh ? mesh->Bounds() : ::pf::Bounds();
}

} // namespace pf
