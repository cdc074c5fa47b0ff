#pragma once
// The saved form of one actor: the record its manager writes, as one JSON
// text per actor, into the game state. ActorState<> is the untyped record
// every manager kind shares; ActorState<TActor> reads and writes it through
// the actor's properties. A derived record adds fields after these and
// overrides ToJson and OverwriteFromJson to carry them.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/MathJson.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/Json.h"
#include "story/actors/model/IActor.h"

namespace Kestrova {

template <class TActor = void>
class ActorState;

template <>
class ActorState<void> {
public:
    virtual ~ActorState() = default;

    std::string Id;
    std::string Appearance;
    bool IsVisible = false;
    pf::Vector3 Position;
    // A new record's rotation is all zeros, not the identity.
    pf::Quaternion Rotation{0, 0, 0, 0};
    pf::Vector3 Scale;
    pf::Color TintColor;

    virtual void ApplyToActor(IActor& actor) = 0;
    virtual void OverwriteFromActor(IActor& actor) = 0;
    // Every field the JSON object holds overwrites its namesake; the others
    // keep their values; an empty or null text changes nothing.
    virtual void OverwriteFromJson(std::string_view json);
    // One line, every field in declaration order.
    virtual std::string ToJson() const;
    // The record type's name, as warnings quote a record.
    virtual std::string ToString() const { return "ActorState"; }

protected:
    static bool IsBlankJson(std::string_view json);
};
// Derived records list PF_JSON_BASE(ActorState<>) first.
PF_JSON_FIELDS(ActorState<>, Id, Appearance, IsVisible, Position, Rotation, Scale, TintColor);

template <class TActor>
class ActorState : public ActorState<> {
    static_assert(std::is_base_of_v<IActor, TActor> && !std::is_same_v<IActor, TActor>,
                  "an actor state is of one actor contract");

public:
    // An actor of another contract is left alone.
    void ApplyToActor(IActor& actor) override {
        if (auto* typed = dynamic_cast<TActor*>(&actor)) ApplyToActor(*typed);
    }
    void OverwriteFromActor(IActor& actor) override {
        if (auto* typed = dynamic_cast<TActor*>(&actor)) OverwriteFromActor(*typed);
    }
    // Appearance, visibility, position, rotation, scale and tint, in that
    // order, each at once; the id is not written.
    virtual void ApplyToActor(TActor& actor) {
        actor.SetAppearance(Appearance);
        actor.SetIsVisible(IsVisible);
        actor.SetPosition(Position);
        actor.SetRotation(Rotation);
        actor.SetScale(Scale);
        actor.SetTintColor(TintColor);
    }
    virtual void OverwriteFromActor(TActor& actor) {
        Id = actor.Id();
        Appearance = actor.Appearance();
        IsVisible = actor.IsVisible();
        Position = actor.Position();
        Rotation = actor.Rotation();
        Scale = actor.Scale();
        TintColor = actor.TintColor();
    }
};

} // namespace Kestrova
