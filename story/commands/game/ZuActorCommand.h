#pragma once
// The base of the game's commands that act on story characters and
// backgrounds by id, with what they share: "time" (the duration of their
// actor changes, 0 when not given), "tint" (HTML colour notation, grey when
// none or unreadable) and "delay" (a wait at the end, in whole seconds).
// Also "rotationMove" and "siren", two small commands of the same kind.
//
// None of these commands is undone on rewind: the scene keeps what they did.
// Bad script input is logged and the command completes, so the script plays
// on.
//
// Decided:
// - The trailing wait follows the time scale, as the actors' own changes do,
//   so a skipping story does not stall on it.
// - A delay too large for a count of milliseconds waits the largest count
//   that fits instead of overflowing; a negative one does not wait.
// - The managers are looked up at each run, not kept: a command belongs to a
//   script that may outlive the engine it first ran on. After each wait the
//   actors are looked up again by id, and the parameters are all read
//   before the first wait: a line run without waiting ("Wait:false") may go
//   on after its script, or its actors, are gone.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Task.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "story/commands/engine/EngineCommandParameters.h"
#include "story/engine/commands/Command.h"
#include "story/engine/common/StringUtils.h"

namespace Kestrova {

class IActor;

class ZuActorCommand : public Command {
public:
    // What "time" gives the commands that read it as the engine's duration.
    static constexpr float DefaultDuration = 0.35f;

    // Seconds; 0 when the line has none.
    DecimalParameter time;
    StringParameter tint;
    // Seconds; only the whole seconds are waited.
    DecimalParameter delay;

    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override { co_return; }

    // "time" as this command's change duration (0 without one) and as the
    // engine's duration (0.35 s without one).
    float Time() const { return Read(time).value_or(0.0f); }
    float Duration() const { return Read(time).value_or(DefaultDuration); }

    // The whole seconds of "delay" in milliseconds: 1.9 gives 1000, 0.5 and
    // anything negative give 0 (no wait).
    int GetMilSecondsDelay() const;
    static int GetMilSecondsDelay(int seconds);
    static int GetMilSecondsDelay(float seconds);
    // Waits that many milliseconds of real time, which a skipping story does
    // not shorten; 0 or less completes at once.
    static pf::Task<void> WaitMilliseconds(int milliseconds);

    // The "tint" colour; grey without one or when it cannot be read.
    pf::Color GetTintColor() const;

    // The actors, in their order, whose id is one of the ids (ordinal,
    // ignoring case); each at most once. No ids: an empty list.
    template <class TActor>
    static std::vector<TActor*> GetActorList(const std::vector<TActor*>& actors, const std::optional<StringList>& ids) {
        std::vector<TActor*> picked;
        if (!ids) {
            NoSearchList();
            return picked;
        }
        for (TActor* actor : actors) {
            if (actor && ListsId(*ids, actor->Id())) picked.push_back(actor);
        }
        return picked;
    }
    // The same filter; none at all without ids.
    template <class TActor>
    static std::optional<std::vector<TActor*>> GetActorEnumerable(const std::vector<TActor*>& actors,
                                                                  const std::optional<StringList>& ids) {
        if (!ids) return std::nullopt;
        return GetActorList(actors, ids);
    }

    // The source rotation's Euler angles plus the move, as a rotation.
    static pf::Quaternion GetAddRotation(float moveX, float moveY, float moveZ, pf::Vector3 sourceEuler);
    static pf::Quaternion GetAddRotation(float moveX, float moveY, float moveZ, pf::Quaternion source);
    static pf::Quaternion GetAddRotation(float moveX, float moveY, float moveZ, const IActor& source);

    // The ids of the actors, in order, to look them up again after a wait:
    // an actor (or the whole engine) may be gone by then.
    template <class TActor>
    static std::vector<std::string> IdsOf(const std::vector<TActor*>& actors) {
        std::vector<std::string> ids;
        ids.reserve(actors.size());
        for (TActor* actor : actors) ids.push_back(actor->Id());
        return ids;
    }
    // The actors of the running engine's manager with these ids (exact), in
    // order; gone ones left out, none without the manager.
    template <class TManager>
    static auto StillManaged(const std::vector<std::string>& ids) {
        using ActorPointer = decltype(std::declval<TManager&>().GetActor(std::string()));
        std::vector<ActorPointer> actors;
        TManager* manager = EngineCommandValues::FindService<TManager>();
        if (!manager) return actors;
        for (const std::string& id : ids) {
            if (manager->ActorExists(id)) actors.push_back(manager->GetActor(id));
        }
        return actors;
    }

    static pf::Color White() { return {1, 1, 1, 1}; }
    static pf::Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;

    template <class T>
    std::optional<T> Read(const CommandParameter<T>& parameter) const {
        return EngineCommandValues::Read(*this, parameter);
    }

private:
    static bool ListsId(const StringList& ids, const std::string& id);
    static void NoSearchList();
};

// "@rotationMove background:A,B character:C rotation:30 time:1": turns the
// listed actors by the angle about the view axis, without waiting for the
// turn, then waits "delay".
class ZuRotationChange : public ZuActorCommand {
public:
    static constexpr const char* Alias = "rotationMove";

    StringListParameter background;
    StringListParameter character;
    // Degrees; 0 without one.
    DecimalParameter rotation;

    const char* ClassName() const override { return "ZuRotationChange"; }
    pf::Task<void> ExecuteAsync() override;

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@siren 2 duration:0.5 delay:1": the visible backgrounds flash the siren
// red and back to white "count" times (1 without one), each way over
// "duration" seconds (1 without one), then the trailing wait.
class ZuSiren : public ZuActorCommand {
public:
    static constexpr const char* Alias = "siren";

    IntegerParameter count;
    DecimalParameter duration;

    const char* ClassName() const override { return "ZuSiren"; }
    pf::Task<void> ExecuteAsync() override;

    // The flashes of both sirens; false (logged) when there is nothing to
    // flash, so the caller skips its wait.
    static pf::Task<bool> Flash(int count, float seconds, pf::Color color);

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@_siren 2 duration:0.5 delay:1": "siren" in pure red.
class ZovuzaSiren : public Command {
public:
    static constexpr const char* Alias = "_siren";
    static constexpr int MIL_SECOND = 1000;

    IntegerParameter count;
    DecimalParameter duration;
    // Seconds; only the whole seconds are waited.
    DecimalParameter delay;

    const char* ClassName() const override { return "ZovuzaSiren"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override { co_return; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

// "@showCharacters targetCharacters:A,B isVisible:false time:0.5": shows (or
// hides) the listed characters over "time" (0.35 s without one) and waits
// for them.
class ZuShowTargetCharactersCommand : public Command {
public:
    static constexpr const char* Alias = "showCharacters";

    StringListParameter targetCharacters;
    BooleanParameter isVisible;
    // Seconds of the change; 0.35 without one.
    DecimalParameter time;

    const char* ClassName() const override { return "ZuShowTargetCharactersCommand"; }
    pf::Task<void> ExecuteAsync() override;
    pf::Task<void> UndoAsync() override { co_return; }

protected:
    void DescribeParameters(std::vector<CommandParameterSlot>& out) override;
};

} // namespace Kestrova
