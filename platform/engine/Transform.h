#pragma once
// Placement of a scene object: local position, rotation and scale relative
// to its parent, and the world placement derived from them.
//
// - The tree itself lives on SceneObject; the tree members here forward to
//   it so game code reads as written (transform->parent(), GetChild(i)).
// - Euler angles follow Quaternion.h: degrees, Z then X then Y, each read
//   back normalised to [0, 360).
// - World values are composed on demand (no cache): position = parent's
//   TransformPoint(local), rotation = parent rotation * local, lossy scale
//   is the column lengths of the world matrix.
// - A zero scale on any axis gives zero, not NaN, in the inverse mappings:
//   the inverse divides by each scale component and uses 0 where that is 0.
// - SetParent(p, true) keeps the world position, rotation and (as far as a
//   scale vector can) the world scale; SetParent(p, false) keeps the local
//   values.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"

namespace pf {

enum class Space { World = 0, Self = 1 };

class Transform : public Component {
public:
    Transform();
    Transform(const Transform& other);
    std::unique_ptr<Component> CloneComponent() const override;

    // --- tree ---
    Transform* parent() const;
    Transform* root() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // "a/b": a path below this transform; a plain name matches direct
    // children only. Dying children are skipped; inactive ones are found.
    Transform* Find(std::string_view path) const;

    // --- local ---
    // Virtual: a RectTransform derives its local position from its anchors.
    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }

    // --- world ---
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Forward() const { return Rotation() * Vector3::forward; }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // --- mappings ---
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    // Rotation and scale, no translation.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // --- motion ---
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, const Transform* relativeTo);
    // Euler degrees; Self adds them about the local axes.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

protected:
    // Inverse of a scale with 0 where a component is 0.
    static Vector3 SafeInverseScale(Vector3 scale);

    Vector3 localPosition_;

private:
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
};

} // namespace pf
