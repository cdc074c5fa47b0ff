/*
 * Converts between a transform's local placement and the world by walking up the parent chain,
 * which is read from the owning SceneObject. Only local values are stored, so each world read
 * costs one step per ancestor and moving a parent needs no update of its children. World setters
 * go the other way: they express the value in the parent's space and store it as local. Position
 * is read and written through the virtual LocalPosition and SetLocalPosition, so a derived class
 * can compute it.
 */
#include "platform/engine/Transform.h"

#include <cmath>

#include "platform/engine/SceneObject.h"

namespace pf {

Transform::Transform() { MarkTransform(); }

// The position is read through the source's virtual LocalPosition, so a derived source hands over
// its computed position and not the raw field.
Transform::Transform(const Transform& other)
    : Component(other), localPosition_(other.LocalPosition()), localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

// Makes a plain Transform; a derived class has to override this to keep its own type and fields.
std::unique_ptr<Component> Transform::CloneComponent() const { return std::make_unique<Transform>(*this); }

// --- tree ---

Transform* Transform::parent() const {
    SceneObject* o = gameObject();
    return o && o->Parent() ? o->Parent()->transform() : nullptr;
}

Transform* Transform::root() const {
    // With no parent, the transform is its own root. The cast is needed because the walk starts
    // from a const this.
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* o = gameObject();
    if (!o) return;
    if (!worldPositionStays) {
        o->SetParentObject(newParent ? newParent->gameObject() : nullptr);
        return;
    }
    // World values depend on the parent chain, so they must be taken before the object moves in
    // the tree.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    o->SetParentObject(newParent ? newParent->gameObject() : nullptr);
    // Read back from the tree, so the local values are computed against the parent now in place.
    Transform* p = parent();
    if (p) {
        // A world scale of 2 under a parent of scale 4 becomes local 0.5. An axis where the
        // parent's scale is 0 gets local 0, and its world scale is lost.
        SetLocalScale(Vector3::Scale(scale, SafeInverseScale(p->LossyScale())));
        SetLocalRotation(Quaternion::Inverse(p->Rotation()) * rotation);
        SetLocalPosition(p->InverseTransformPoint(position));
    } else {
        SetLocalScale(scale);
        SetLocalRotation(rotation);
        SetLocalPosition(position);
    }
}

int Transform::ChildCount() const { return gameObject() ? gameObject()->ChildCount() : 0; }

// Unlike ChildCount, this and the sibling calls below need the transform to be attached to a scene
// object.
Transform* Transform::GetChild(int index) const { return gameObject()->GetChild(index)->transform(); }

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject()->SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject()->SetAsLastSibling(); }

// A transform counts as a child of itself, because the walk starts at this.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

// Takes the path one segment at a time. Empty segments are skipped, so "a//b" equals "a/b" and an
// empty path returns this transform. The first matching child is final: if two children are named
// "a" and only the second has a "b", "a/b" gives null.
Transform* Transform::Find(std::string_view path) const {
    const SceneObject* current = gameObject();
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        // After the last segment slash equals path.size(), so start passes the end and the loop
        // stops. For "a/b" start goes 0, 2, 4.
        start = slash + 1;
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (int i = 0; i < current->ChildCount(); ++i) {
            SceneObject* child = current->GetChild(i);
            if (!child->IsDying() && child->Name() == part) {
                next = child;
                break;
            }
        }
        current = next;
    }
    return current ? current->transform() : nullptr;
}

// --- placement ---

void Transform::SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }

Vector3 Transform::Position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Transform* p = parent();
    return p ? p->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    Transform* p = parent();
    // The parent's inverse goes on the left because Rotation() is parent * local; this cancels the
    // parent and leaves the local part.
    SetLocalRotation(p ? Quaternion::Inverse(p->Rotation()) * rotation : rotation);
}

// Multiplies the scales component by component up the chain; rotations between the levels take no
// part. Parent (2, 1, 1) and local (3, 1, 1) give (6, 1, 1).
Vector3 Transform::LossyScale() const {
    Transform* p = parent();
    return p ? Vector3::Scale(p->LossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
    Transform* p = parent();
    return p ? p->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    // Undoes the local steps in reverse order: translation first, then rotation, then scale.
    // Building it from factors instead of inverting the matrix lets a zero scale give zeros.
    Matrix4x4 inverseLocal = Matrix4x4::Scale(SafeInverseScale(localScale_)) *
                             Matrix4x4::Rotate(Quaternion::Inverse(localRotation_)) *
                             Matrix4x4::Translate(-LocalPosition());
    Transform* p = parent();
    // The inverse of parent * local is inverse local * inverse parent, so the parent's part acts
    // first.
    return p ? inverseLocal * p->WorldToLocalMatrix() : inverseLocal;
}

Vector3 Transform::SafeInverseScale(Vector3 s) {
    auto inv = [](float v) { return v == 0.f ? 0.f : 1.f / v; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}

// --- mappings ---

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotate, then move. At position (10, 0, 0) with scale 2 and no rotation, the
    // point (1, 0, 0) becomes (12, 0, 0).
    Vector3 r = LocalPosition() + localRotation_ * Vector3::Scale(localScale_, point);
    Transform* p = parent();
    return p ? p->TransformPoint(r) : r;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    Transform* p = parent();
    // The outermost ancestor is undone first, so the point is in the parent's space before this
    // transform's own steps are undone.
    Vector3 inParent = p ? p->InverseTransformPoint(point) : point;
    return Vector3::Scale(SafeInverseScale(localScale_),
                          Quaternion::Inverse(localRotation_) * (inParent - LocalPosition()));
}

Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    // Rotation and scale are applied level by level, which can differ from Rotation() combined
    // with LossyScale() when a rotated child sits under an uneven scale.
    Vector3 r = localRotation_ * Vector3::Scale(localScale_, vector);
    Transform* p = parent();
    return p ? p->TransformVector(r) : r;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformVector(vector) : vector;
    return Vector3::Scale(SafeInverseScale(localScale_), Quaternion::Inverse(localRotation_) * inParent);
}

// --- motion ---

void Transform::Translate(Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::World) SetPosition(Position() + translation);
    else SetPosition(Position() + TransformDirection(translation));
}

void Transform::Translate(Vector3 translation, const Transform* relativeTo) {
    // A null relativeTo means the translation is along the world axes.
    SetPosition(Position() + (relativeTo ? relativeTo->TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the local axes; on the left, as in the world case,
    // about the world axes.
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * turn);
    else SetRotation(turn * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot, then turns the object by the same amount. Around the
    // origin, 180 degrees about y takes (1, 0, 0) to (-1, 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    // The limit below is on the squared length, so it means a distance under about 1e-6.
    Vector3 forward = worldPosition - Position();
    // Looking at one's own position has no direction: keep the rotation.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->Position(), worldUp);
}

} // namespace pf
