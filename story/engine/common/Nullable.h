#pragma once
// A serializable optional value: the field serializer writes "value" and
// "hasValue", so an absent value survives a save as absent.
#include <cstdint>
#include <string>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Json.h"

namespace Kestrova {

template <class T>
class Nullable {
public:
    Nullable() = default;
    virtual ~Nullable() = default;

    const T& Value() const { return value; }
    // Setting a value marks it present.
    void SetValue(T newValue) {
        value = std::move(newValue);
        hasValue = true;
    }
    bool HasValue() const { return hasValue; }
    void SetHasValue(bool present) { hasValue = present; }
    // Back to the type's default, marked absent.
    void Reset() {
        SetValue(T{});
        SetHasValue(false);
    }

    T value{};
    bool hasValue = false;

    PF_JSON_FIELDS_IN_CLASS(Nullable, value, hasValue);
};

struct NullableInt : Nullable<std::int32_t> {};
struct NullableFloat : Nullable<float> {};
struct NullableString : Nullable<std::string> {};
struct NullableBool : Nullable<bool> {};
struct NullableVector2 : Nullable<pf::Vector2> {};
struct NullableVector3 : Nullable<pf::Vector3> {};
struct NullableQuaternion : Nullable<pf::Quaternion> {};

PF_JSON_FIELDS(NullableInt, PF_JSON_BASE(Nullable<std::int32_t>));
PF_JSON_FIELDS(NullableFloat, PF_JSON_BASE(Nullable<float>));
PF_JSON_FIELDS(NullableString, PF_JSON_BASE(Nullable<std::string>));
PF_JSON_FIELDS(NullableBool, PF_JSON_BASE(Nullable<bool>));

} // namespace Kestrova
