#pragma once
// The game's commands that place a ready-made object of its bundles into the
// story scene, below the engine's root object, and take it out again:
//   "@playCustomEffect Name pos:50,30 scale:2,2 delay:1"  the effect's child
//       "Effect" takes the scale
//   "@templates Name pos:50,50 scale:1,1 delay:0"          the object itself
//       takes the scale
//   "@stopCustomEffect effect:Name delay:0"                destroys the first
//       object of that name below the root
// "pos" is in scene percent (0 the left or bottom edge, 100 the right or
// top); a missing element is the centre of the frame. "delay" waits in whole
// seconds (the fraction dropped) before the command completes. The objects
// are not saved: a loaded game does not bring them back. Nothing is undone.
//
// Decided:
// - Without "pos", a template stands at the centre of the frame, as an
//   effect does (50 percent), not 50 world units off it.
// - The object and everything below it, inactive parts included, take the
//   render layer 0.
// - "stopCustomEffect" looks below the engine's root object, never at the
//   root itself, so a script cannot destroy the engine by its name.
#include <string>
#include <vector>

#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/commands/Command.h"

namespace pf {
class SceneObject;
}

namespace Kestrova {

class ZuPlayCustomEffect : public Command {
public:
    static constexpr const char* Alias = "playCustomEffect";

    StringParameter effectName;
    DecimalListParameter scale;
    DecimalListParameter ScenePosition;
    DecimalParameter delay;

    const char* ClassName() const override { return "ZuPlayCustomEffect"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    // Names the command in its error lines.
    virtual std::string EmptyNameError() const;
    virtual std::string MissingObjectError() const;
    virtual const StringParameter& NameParameter() const { return effectName; }
    virtual void SetLayer(pf::SceneObject& object);
    virtual void SetPosition(pf::SceneObject& object);
    virtual void SetScale(pf::SceneObject& object);
};

class ZuCustomTemplatesCommand : public ZuPlayCustomEffect {
public:
    static constexpr const char* Alias = "templates";

    StringParameter templates;

    const char* ClassName() const override { return "ZuCustomTemplatesCommand"; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
    std::string EmptyNameError() const override;
    std::string MissingObjectError() const override;
    const StringParameter& NameParameter() const override { return templates; }
    void SetScale(pf::SceneObject& object) override;
};

class ZuStopCustomEffect : public Command {
public:
    static constexpr const char* Alias = "stopCustomEffect";

    StringParameter effectName;
    DecimalParameter delay;

    const char* ClassName() const override { return "ZuStopCustomEffect"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
