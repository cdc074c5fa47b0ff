/*
 * Turns, flashes and shows story actors picked by id, and holds the helpers other commands reuse:
 * the delay arithmetic, the tint, the id filter and the added rotation. A run reads its
 * parameters, finds the managers, filters their actors and starts the changes. Siren tints and
 * visibility changes are awaited as a group, while a rotation is started and left to run beside
 * the trailing wait. Commands derived straight from Command reach the shared parts through static
 * calls.
 */
#include "story/commands/game/ZuActorCommand.h"

#include <climits>
#include <cmath>

#include "core/config/ZuConstants.h"
#include "core/log/ZuLogger.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/actors/model/IActor.h"
#include "story/commands/game/ZuGameWaits.h"
#include "story/engine/Engine.h"
#include "story/engine/common/AsyncExtensions.h"

namespace Kestrova {

namespace {
// The largest whole second count whose milliseconds fit an int.
constexpr int kMaxDelaySeconds = INT_MAX / 1000;
} // namespace

void ZuActorCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"time", "time", &time, false});
    out.push_back({"tint", "tint", &tint, false});
    out.push_back({"delay", "delay", &delay, false});
}

// The delay is read when this is called, before the wait begins, so a derived command can end with
// this call and needs no delay code of its own.
pf::Task<void> ZuActorCommand::ExecuteAsync() { return WaitMilliseconds(GetMilSecondsDelay()); }

int ZuActorCommand::GetMilSecondsDelay() const { return GetMilSecondsDelay(Read(delay).value_or(0.0f)); }

// Both limits are tested before the multiplication, since overflowing a signed int is undefined.
// With a 32-bit int the limit is 2147483 seconds, so 3000000 gives 2147483000. The sign is kept:
// -2 gives -2000.
int ZuActorCommand::GetMilSecondsDelay(int seconds) {
    if (seconds > kMaxDelaySeconds) return kMaxDelaySeconds * 1000;
    if (seconds < -kMaxDelaySeconds) return -kMaxDelaySeconds * 1000;
    return seconds * 1000;
}

int ZuActorCommand::GetMilSecondsDelay(float seconds) {
    // NaN and the infinities become no wait. They have to go first, because casting such a float
    // to int is undefined.
    if (!std::isfinite(seconds)) return 0;
    // The fraction goes before the multiplication.
    const float whole = std::trunc(seconds);
    // Limits are compared while the value is still a float, so the cast below only sees numbers
    // that fit an int. For example 2.7 becomes 2 and then 2000, while 1e12 stops here.
    if (whole >= static_cast<float>(kMaxDelaySeconds)) return kMaxDelaySeconds * 1000;
    if (whole <= -static_cast<float>(kMaxDelaySeconds)) return -kMaxDelaySeconds * 1000;
    return GetMilSecondsDelay(static_cast<int>(whole));
}

// Whole-second delays pace the staging as written: a skipping story passes
// the tweens faster, but not these.
pf::Task<void> ZuActorCommand::WaitMilliseconds(int milliseconds) {
    return GameWaits::RealSeconds(static_cast<float>(milliseconds) / 1000.0f);
}

pf::Color ZuActorCommand::GetTintColor() const {
    const std::optional<std::string> text = Read(tint);
    // No tint is an ordinary case and stays silent; only text that is there but cannot be parsed
    // is logged.
    if (!text || text->empty()) return Grey();
    if (const std::optional<pf::Color32> parsed = pf::TryParseHtmlColor(*text)) return pf::Color::FromColor32(*parsed);
    ZuLogger::DebugRed("[ZuZovuzaActorCommand.GetTintColor] Color Miss || RGBA = {0}", *text);
    return Grey();
}

// A present but empty id list matches nobody, so GetActorList then returns nothing without the
// trace it writes for an absent list.
bool ZuActorCommand::ListsId(const StringList& ids, const std::string& id) {
    for (const std::string& listed : ids) {
        if (StringUtils::EqualsFastIgnoreCase(listed, id)) return true;
    }
    return false;
}

void ZuActorCommand::NoSearchList() { ZuLogger::SimpleTrace("searchList is Null"); }

// The move is added to each Euler angle instead of multiplying two quaternions. A source at z 350
// with a move of 30 becomes 380, which is the same orientation as 20.
pf::Quaternion ZuActorCommand::GetAddRotation(float moveX, float moveY, float moveZ, pf::Vector3 sourceEuler) {
    return pf::Quaternion::Euler(sourceEuler.x + moveX, sourceEuler.y + moveY, sourceEuler.z + moveZ);
}

pf::Quaternion ZuActorCommand::GetAddRotation(float moveX, float moveY, float moveZ, pf::Quaternion source) {
    return GetAddRotation(moveX, moveY, moveZ, source.EulerAngles());
}

pf::Quaternion ZuActorCommand::GetAddRotation(float moveX, float moveY, float moveZ, const IActor& source) {
    return GetAddRotation(moveX, moveY, moveZ, source.Rotation());
}

// ---- rotationMove ----

void ZuRotationChange::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"background", "background", &background, false});
    out.push_back({"character", "character", &character, false});
    out.push_back({"rotation", "rotation", &rotation, false});
}

pf::Task<void> ZuRotationChange::ExecuteAsync() {
    const std::optional<StringList> backgroundIds = Read(background);
    const std::optional<StringList> characterIds = Read(character);
    // One list is enough to go on. The absent one then picks no actors in GetActorList, which
    // leaves a trace line.
    if (!backgroundIds && !characterIds) {
        ZuLogger::SimpleTrace("Change List Null");
        co_return;
    }
    // Backgrounds and characters are gathered as IActor so that one loop can turn both kinds.
    std::vector<IActor*> turned;
    if (auto* backgrounds = EngineCommandValues::FindService<BackgroundManager>()) {
        for (IBackgroundActor* actor : GetActorList(backgrounds->GetAllActors(), backgroundIds))
            turned.push_back(actor);
    } else if (backgroundIds) {
        // A lost manager matters only if the script named ids for it; the other kind of actor is
        // still turned.
        ZuLogger::LogError("[ZuRotationChange.ExecuteAsync] missing <BackgroundManager>");
    }
    if (auto* characters = EngineCommandValues::FindService<CharacterManager>()) {
        for (ICharacterActor* actor : GetActorList(characters->GetAllActors(), characterIds)) turned.push_back(actor);
    } else if (characterIds) {
        ZuLogger::LogError("[ZuRotationChange.ExecuteAsync] missing <CharacterManager>");
    }
    const float angle = Read(rotation).value_or(0.0f);
    const float duration = Duration();
    // The angle is added to the rotation the actor has now, so running the same line with
    // rotation:30 twice turns it by 60 in total.
    for (IActor* actor : turned) {
        AsyncExtensions::WrapAsync(
            actor->ChangeRotationAsync(GetAddRotation(0, 0, angle, *actor), duration, EasingType::Linear));
    }
    // The delay starts together with the turns, not after them: time:1 with delay:2 completes
    // after about 2 seconds, not 3.
    co_await ZuActorCommand::ExecuteAsync();
}

// ---- siren ----

void ZuSiren::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    // The empty script name makes this the nameless value, the 2 in "@siren 2".
    out.push_back({"count", "", &count, false});
    out.push_back({"duration", "duration", &duration, false});
}

// Each flash is two awaited tint changes, so 2 flashes with 0.5 seconds take 4 changes and about 2
// seconds. The last step is white, whatever tint a background had before.
pf::Task<bool> ZuSiren::Flash(int count, float seconds, pf::Color color) {
    if (count < 1) {
        ZuLogger::LogError("[ZovuzaCustomCommand.siren] count is Zero");
        co_return false;
    }
    auto visibleBackgrounds = [] {
        std::vector<IBackgroundActor*> visible;
        if (auto* manager = EngineCommandValues::FindService<BackgroundManager>()) {
            for (IBackgroundActor* background : manager->GetAllActors()) {
                if (background->IsVisible()) visible.push_back(background);
            }
        }
        return visible;
    };
    // Only the start is tested. If the backgrounds disappear during the flashes, the loop still
    // runs to its end and the result stays true.
    if (visibleBackgrounds().empty()) {
        ZuLogger::LogError("[ZovuzaCustomCommand.siren] backgrounds is Null or Count is Zero");
        co_return false;
    }
    for (int flash = 0; flash < count; ++flash) {
        for (const pf::Color step : {color, White()}) {
            // Taken anew each step: a background may have come or gone.
            std::vector<pf::Task<void>> tints;
            for (IBackgroundActor* background : visibleBackgrounds())
                tints.push_back(background->ChangeTintColorAsync(step, seconds, EasingType::Linear));
            // One step must finish before the next begins, otherwise the colour and the white
            // would drive the same tint at once.
            co_await pf::WhenAll(std::move(tints));
        }
    }
    co_return true;
}

pf::Task<void> ZuSiren::ExecuteAsync() {
    // Read ahead of the flashes because this command's script may be gone once they end.
    const int wait = GetMilSecondsDelay();
    const bool flashed = co_await Flash(Read(count).value_or(1), Read(duration).value_or(1.0f),
                                        ZuConstants::Colors::ZOVUZA_SIREN_RED_COLOR);
    if (flashed) co_await WaitMilliseconds(wait);
}

void ZovuzaSiren::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    // Starts from Command, so the "time" and "tint" of ZuActorCommand are not declared for this
    // one.
    Command::DescribeParameters(out);
    out.push_back({"count", "", &count, false});
    out.push_back({"duration", "duration", &duration, false});
    out.push_back({"delay", "delay", &delay, false});
}

pf::Task<void> ZovuzaSiren::ExecuteAsync() {
    const int wait = ZuActorCommand::GetMilSecondsDelay(EngineCommandValues::Read(*this, delay).value_or(0.0f));
    const bool flashed = co_await ZuSiren::Flash(EngineCommandValues::Read(*this, count).value_or(1),
                                                 EngineCommandValues::Read(*this, duration).value_or(1.0f),
                                                 pf::Color{1, 0, 0, 1});
    if (flashed) co_await ZuActorCommand::WaitMilliseconds(wait);
}

// ---- showCharacters ----

void ZuShowTargetCharactersCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    Command::DescribeParameters(out);
    out.push_back({"targetCharacters", "targetCharacters", &targetCharacters, false});
    out.push_back({"isVisible", "isVisible", &isVisible, false});
    out.push_back({"time", "time", &time, false});
}

pf::Task<void> ZuShowTargetCharactersCommand::ExecuteAsync() {
    const std::optional<StringList> ids = EngineCommandValues::Read(*this, targetCharacters);
    // An empty list ends here with its own message. An absent list goes on, picks nobody and ends
    // at the count error below, as does a lost manager.
    if (ids && ids->empty()) {
        ZuLogger::LogError("targetCharacters Length is Zero");
        co_return;
    }
    std::vector<ICharacterActor*> matches;
    if (auto* manager = EngineCommandValues::FindService<CharacterManager>())
        matches = ZuActorCommand::GetActorList(manager->GetAllActors(), ids);
    if (matches.empty()) {
        ZuLogger::LogError("showCharacters Count is Zero");
        co_return;
    }
    const bool visible = EngineCommandValues::Read(*this, isVisible).value_or(true);
    const float seconds = EngineCommandValues::Read(*this, time).value_or(ZuActorCommand::DefaultDuration);
    std::vector<pf::Task<void>> changes;
    for (ICharacterActor* character : matches)
        changes.push_back(character->ChangeVisibilityAsync(visible, seconds, EasingType::Linear));
    // The changes run side by side, so three characters over 0.5 seconds take about 0.5 seconds,
    // not 1.5.
    co_await pf::WhenAll(std::move(changes));
}

} // namespace Kestrova
