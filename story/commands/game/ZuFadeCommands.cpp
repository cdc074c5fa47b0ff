/*
 * Runs staged changes of visibility, scale and position: fades behind a cover, a camera view,
 * background switching, rescaling, a cut scene and an eye blink. The longer ones follow one
 * pattern: pick the actors, note their ids and the parameters, collect a batch of changes, await
 * it, pause, then look the actors up again for the next batch. Actor pointers taken before a
 * co_await must not be used after it. The cut scene and the blink place their actors through
 * percent conversions that need the camera's reference frame.
 */
#include "story/commands/game/ZuFadeCommands.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/lib/Format.h"
#include "story/actors/backgrounds/BackgroundManager.h"
#include "story/actors/camera/CameraManager.h"
#include "story/actors/characters/CharacterManager.h"
#include "story/engine/common/AsyncExtensions.h"

namespace Kestrova {

namespace {

// Appends to a batch the caller owns, so several lists can be awaited together and take one
// duration instead of one after another. The pointers are used unchecked; GetActorList and the
// visibility loops below supply usable ones.
template <class TActor>
void VisibilityInto(std::vector<pf::Task<void>>& changes, const std::vector<TActor*>& actors, bool visible,
                    float duration) {
    for (TActor* actor : actors) changes.push_back(actor->ChangeVisibilityAsync(visible, duration, EasingType::Linear));
}

template <class TActor>
void ScaleInto(std::vector<pf::Task<void>>& changes, const std::vector<TActor*>& actors, pf::Vector3 scale,
               float duration) {
    for (TActor* actor : actors) changes.push_back(actor->ChangeScaleAsync(scale, duration, EasingType::Linear));
}

// The lookup wants exact ids, though the script's ids match in any case. That works because the
// ids passed in come from the actors themselves through IdsOf.
std::vector<IBackgroundActor*> Backgrounds(const std::vector<std::string>& ids) {
    return ZuActorCommand::StillManaged<BackgroundManager>(ids);
}

std::vector<ICharacterActor*> Characters(const std::vector<std::string>& ids) {
    return ZuActorCommand::StillManaged<CharacterManager>(ids);
}

} // namespace

// ---- fadeEffect ----

void ZuFadeEffect::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"inTime", "inTime", &inTime, false});
    out.push_back({"waitTime", "waitTime", &waitTime, false});
    out.push_back({"outTime", "outTime", &outTime, false});
    out.push_back({"keep", "keep", &keep, false});
}

// Hides what is visible behind a cover, holds, then brings it back. With inTime:0.5 waitTime:2
// outTime:1 it takes about 0.5 + 2 + 1 = 3.5 seconds.
pf::Task<void> ZuFadeEffect::ExecuteAsync() {
    auto* backgroundManager = EngineCommandValues::FindService<BackgroundManager>();
    auto* characterManager = EngineCommandValues::FindService<CharacterManager>();
    if (!backgroundManager || !characterManager) {
        ZuLogger::LogError("[ZovuzaCustomCommand.fadeEffect] Missing <BackgroundManager> or <CharacterManager>");
        co_return;
    }
    const std::vector<IBackgroundActor*> allBackgrounds = backgroundManager->GetAllActors();
    const std::vector<IBackgroundActor*> covers = GetActorList(allBackgrounds, StringList{EFFECT_BACKGROUND_NAME});
    std::vector<IBackgroundActor*> backgrounds;
    for (IBackgroundActor* background : allBackgrounds) {
        // A cover that is already showing is left out, otherwise the same batch would both hide
        // and show it.
        if (background->IsVisible() && std::find(covers.begin(), covers.end(), background) == covers.end())
            backgrounds.push_back(background);
    }
    std::vector<ICharacterActor*> characters;
    for (ICharacterActor* character : characterManager->GetAllActors()) {
        // Only visible characters are noted, so one that was hidden before the fade is not
        // revealed by its end.
        if (character->IsVisible()) characters.push_back(character);
    }
    // Only the cover is required here; a scene with no other visible background can still fade.
    if (covers.empty()) {
        ZuLogger::LogError(
            pf::Format("[ZovuzaCustomComma`nd.fadeEffect] effect catch Failed.\n Check Script and Set [@{0}]",
                       FADE_EFFECT_TEXTURE));
        co_return;
    }
    // Coloured before the fade-in begins, so the cover does not appear in an old tint. The empty
    // check above is what makes front() valid.
    covers.front()->SetTintColor(GetTintColor());

    // From here on the ids stand for the actors; the pointers serve the first batch and no later
    // one.
    const std::vector<std::string> backgroundIds = IdsOf(backgrounds);
    const std::vector<std::string> coverIds = IdsOf(covers);
    const std::vector<std::string> characterIds = IdsOf(characters);
    const float in = Read(inTime).value_or(0.0f);
    const bool kept = Read(keep).value_or(false);
    // The hold counts whole seconds, so waitTime:1.9 holds for 1, while inTime and outTime keep
    // their fractions.
    const int wait = GetMilSecondsDelay(Read(waitTime).value_or(0.0f));
    const float out = Read(outTime).value_or(0.0f);
    std::vector<pf::Task<void>> cover;
    VisibilityInto(cover, backgrounds, false, in);
    VisibilityInto(cover, covers, true, in);
    VisibilityInto(cover, characters, false, in);
    co_await pf::WhenAll(std::move(cover));
    // With keep the command ends covered: the cover stays up and the hidden actors stay hidden
    // until something else shows them.
    if (kept) co_return;

    co_await WaitMilliseconds(wait);

    // The reverse of the first batch for the same ids. Actors that appeared during the hold are
    // not in the lists and are left alone.
    std::vector<pf::Task<void>> uncover;
    VisibilityInto(uncover, Backgrounds(backgroundIds), true, out);
    VisibilityInto(uncover, Backgrounds(coverIds), false, out);
    VisibilityInto(uncover, Characters(characterIds), true, out);
    co_await pf::WhenAll(std::move(uncover));
}

// ---- _fadeEffect ----

void ZovuzaFadeEffect::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    // Starts from Command, so "tint" has to be declared here and "time" and "delay" are not part
    // of this command.
    Command::DescribeParameters(out);
    out.push_back({"tint", "tint", &tint, true});
    out.push_back({"inTime", "inTime", &inTime, false});
    out.push_back({"waitTime", "waitTime", &waitTime, false});
    out.push_back({"outTime", "outTime", &outTime, false});
    out.push_back({"keep", "keep", &keep, false});
}

// The same course as ZuFadeEffect, with other rules for the tint and for what must be present at
// the start.
pf::Task<void> ZovuzaFadeEffect::ExecuteAsync() {
    auto* backgroundManager = EngineCommandValues::FindService<BackgroundManager>();
    auto* characterManager = EngineCommandValues::FindService<CharacterManager>();
    if (!backgroundManager || !characterManager) {
        ZuLogger::LogError("[ZovuzaCustomCommand.ZovuzaMonologue] Missing <CharacterManager> or <BackgroundManager>");
        co_return;
    }
    const std::vector<IBackgroundActor*> allBackgrounds = backgroundManager->GetAllActors();
    const std::vector<IBackgroundActor*> covers =
        ZuActorCommand::GetActorList(allBackgrounds, StringList{EFFECT_BACKGROUND_NAME});
    // A cover already shown is not one of the backgrounds it hides: hiding
    // and showing it at once would leave it to whichever change came last.
    std::vector<IBackgroundActor*> backgrounds;
    for (IBackgroundActor* background : allBackgrounds) {
        if (background->IsVisible() && std::find(covers.begin(), covers.end(), background) == covers.end())
            backgrounds.push_back(background);
    }
    std::vector<ICharacterActor*> characters;
    for (ICharacterActor* character : characterManager->GetAllActors()) {
        if (character->IsVisible()) characters.push_back(character);
    }
    // Stricter than ZuFadeEffect: at least one visible background besides the cover is needed, or
    // nothing is changed.
    if (backgrounds.empty() || covers.empty()) {
        ZuLogger::LogError(pf::Format(
            "[ZovuzaCustomCommand.fadeEffect] background catch Failed.\n Check Script and Set [@{0}]",
            FADE_EFFECT_TEXTURE));
        co_return;
    }
    // There are two fallbacks. An absent tint is replaced by the text DefaultTint, which is parsed
    // like any other; text that cannot be parsed leaves this colour in place.
    pf::Color color = DEFAULT_TINT_COLOR;
    if (const std::optional<pf::Color32> parsed =
            pf::TryParseHtmlColor(EngineCommandValues::Read(*this, tint).value_or(DefaultTint))) {
        color = pf::Color::FromColor32(*parsed);
    } else {
        ZuLogger::Debug("[ZovuzaCustomCommand.ZovuzaFadeEffect] Color Miss");
    }
    covers.front()->SetTintColor(color);

    // Ids and values are taken before the first wait, because neither the actors nor the command's
    // script are sure to be there afterwards.
    const std::vector<std::string> backgroundIds = ZuActorCommand::IdsOf(backgrounds);
    const std::vector<std::string> coverIds = ZuActorCommand::IdsOf(covers);
    const std::vector<std::string> characterIds = ZuActorCommand::IdsOf(characters);
    const float in = EngineCommandValues::Read(*this, inTime).value_or(0.0f);
    const bool kept = EngineCommandValues::Read(*this, keep).value_or(false);
    const int wait = ZuActorCommand::GetMilSecondsDelay(EngineCommandValues::Read(*this, waitTime).value_or(0.0f));
    const float out = EngineCommandValues::Read(*this, outTime).value_or(0.0f);
    std::vector<pf::Task<void>> cover;
    VisibilityInto(cover, backgrounds, false, in);
    VisibilityInto(cover, covers, true, in);
    VisibilityInto(cover, characters, false, in);
    co_await pf::WhenAll(std::move(cover));
    // Leaves before the hold and the return, so waitTime and outTime have no effect together with
    // keep.
    if (kept) co_return;

    co_await ZuActorCommand::WaitMilliseconds(wait);

    // Asks the managers afresh; if one has gone, its lists are empty and the rest of the batch
    // still runs.
    std::vector<pf::Task<void>> uncover;
    VisibilityInto(uncover, Backgrounds(backgroundIds), true, out);
    VisibilityInto(uncover, Backgrounds(coverIds), false, out);
    VisibilityInto(uncover, Characters(characterIds), true, out);
    co_await pf::WhenAll(std::move(uncover));
}

// ---- cameraEffect ----

void ZuCameraEffect::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"isActive", "isActive", &isActive, false});
}

// Switching on shows the view, then the main background, pauses and scales the view. Switching off
// scales first, pauses and then hides the view; the main background is not touched on that way.
pf::Task<void> ZuCameraEffect::ExecuteAsync() {
    std::vector<IBackgroundActor*> all;
    if (auto* manager = EngineCommandValues::FindService<BackgroundManager>()) {
        all = manager->GetAllActors();
    } else {
        // Logged but not final: the lists stay empty, and the pause and the delay are still
        // waited.
        ZuLogger::LogError("[ZovuzaCustomCommand.cameraEffect] Missing <BackgroundManager>");
    }
    const std::vector<std::string> mainIds = IdsOf(GetActorList(all, StringList{MAIN_BACKGROUND}));
    std::vector<std::string> viewIds = IdsOf(GetActorList(all, StringList{CAMERA_FRAME}));
    // Marks where the frames end in viewIds. With one frame and two pictures it is 1, so index 0
    // is a frame and 1 and 2 are pictures.
    const std::size_t frameCount = viewIds.size();
    for (const std::string& id : IdsOf(GetActorList(all, StringList{CAMERA_BACKGROUND}))) viewIds.push_back(id);

    const bool active = Read(isActive).value_or(true);
    const pf::Vector3 frameScale = active ? pf::Vector3{0.5f, 0.5f, 0} : pf::Vector3{1.25f, 1.45f, 0};
    const pf::Vector3 pictureScale = active ? pf::Vector3{0.5f, 0.25f, 0} : pf::Vector3{1.3f, 0.75f, 0};
    // The frames first, then the pictures; each looked up again after a wait.
    auto scaleView = [&](float duration) {
        std::vector<pf::Task<void>> changes;
        // Looked up one id at a time because the index decides the scale. A lookup of the whole
        // list drops actors that are gone, which would shift a picture into a frame's place.
        for (std::size_t i = 0; i < viewIds.size(); ++i) {
            const std::vector<IBackgroundActor*> actor = Backgrounds({viewIds[i]});
            ScaleInto(changes, actor, i < frameCount ? frameScale : pictureScale, duration);
        }
        return pf::WhenAll(std::move(changes));
    };
    // The cast picks the overload for whole seconds and drops any fraction of WAIT_TIME.
    const int pause = GetMilSecondsDelay(static_cast<int>(WAIT_TIME));
    const int wait = GetMilSecondsDelay();

    if (active) {
        std::vector<pf::Task<void>> show;
        VisibilityInto(show, Backgrounds(viewIds), true, SHOW_TIME);
        // The view must be fully shown before the main background comes in, so these are two
        // batches and not one.
        co_await pf::WhenAll(std::move(show));
        std::vector<pf::Task<void>> main;
        VisibilityInto(main, Backgrounds(mainIds), true, 0.1f);
        co_await pf::WhenAll(std::move(main));
        co_await WaitMilliseconds(pause);
        co_await scaleView(1.0f);
    } else {
        // The view takes its larger scale while it is still visible; hiding it first would conceal
        // that change.
        co_await scaleView(SHOW_TIME);
        co_await WaitMilliseconds(pause);
        std::vector<pf::Task<void>> hide;
        VisibilityInto(hide, Backgrounds(viewIds), false, SHOW_TIME);
        co_await pf::WhenAll(std::move(hide));
    }
    // Both ways end here, so "delay" comes after all the steps of either.
    co_await WaitMilliseconds(wait);
}

// ---- activeBack ----

void ZuActiveBackgrounds::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"backgrounds", "backgrounds", &backgrounds, true});
    out.push_back({"isVisible", "isVisible", &isVisible, true});
}

// The actors are used before the first wait only, so no ids are kept for a second lookup.
pf::Task<void> ZuActiveBackgrounds::ExecuteAsync() {
    std::vector<IBackgroundActor*> picked;
    if (auto* manager = EngineCommandValues::FindService<BackgroundManager>()) {
        picked = GetActorList(manager->GetAllActors(), Read(backgrounds));
    } else {
        ZuLogger::LogError("[ZovuzaCustomCommand.activeBack] Missing <BackgroundManager>");
    }
    const int wait = GetMilSecondsDelay();
    // With nothing picked the change is skipped but the delay is still waited, so the script keeps
    // its pace.
    if (!picked.empty()) {
        std::vector<pf::Task<void>> changes;
        // Time() and not Duration(): without "time" the change has a duration of 0 instead of 0.35
        // seconds.
        VisibilityInto(changes, picked, Read(isVisible).value_or(true), Time());
        co_await pf::WhenAll(std::move(changes));
    }
    co_await WaitMilliseconds(wait);
}

// ---- rescaling ----

void ZuRescalingActor::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuActorCommand::DescribeParameters(out);
    out.push_back({"characters", "characters", &characters, false});
    out.push_back({"backgrounds", "backgrounds", &backgrounds, false});
}

// Each axis is the screen's share of the UI size, capped at 1 so that actors are never enlarged.
// If the UI size were 1920 by 1080, a screen of 960 by 1200 would give 0.5 and 1. The casts keep
// the fraction, which a division of integers would lose.
pf::Vector3 ZuRescalingActor::ScaleFor(int screenWidth, int screenHeight) {
    const ZuUIManager& ui = ZuUIManager::Instance();
    return {std::min(1.0f, static_cast<float>(screenWidth) / ui.UI_SCREEN_WIDTH),
            std::min(1.0f, static_cast<float>(screenHeight) / ui.UI_SCREEN_HEIGHT), 0};
}

pf::Task<void> ZuRescalingActor::ExecuteAsync() {
    auto* camera = EngineCommandValues::FindService<CameraManager>();
    if (!camera || !camera->Camera()) {
        ZuLogger::LogError("[ZovuzaCustomCommand.rescaling] Missing <CameraManager>");
        co_return;
    }
    // At or above the full orthographic size there is nothing to adapt, and the command ends
    // without a log line.
    if (camera->Camera()->OrthographicSize() >= FullOrthoSize) co_return;
    std::vector<IActor*> picked;
    // A manager that cannot be found just adds no actors, so the other kind is still rescaled.
    if (auto* manager = EngineCommandValues::FindService<CharacterManager>()) {
        for (ICharacterActor* actor : GetActorList(manager->GetAllActors(), Read(characters))) picked.push_back(actor);
    }
    if (auto* manager = EngineCommandValues::FindService<BackgroundManager>()) {
        for (IBackgroundActor* actor : GetActorList(manager->GetAllActors(), Read(backgrounds)))
            picked.push_back(actor);
    }
    const pf::Vector3 scale = ScaleFor(pf::Screen::Width(), pf::Screen::Height());
    // The changes have a duration of 0 and are not awaited; the command completes as soon as they
    // are started.
    for (IActor* actor : picked) AsyncExtensions::WrapAsync(actor->ChangeScaleAsync(scale, 0, EasingType::Linear));
}

// ---- scene percent ----

void ZuBackgroundMoveEffectCommand::NoCamera(const char* where) {
    ZuLogger::LogError(std::string("[ZovuzaCustomCommand.") + where + "] Missing <CameraManager>");
}

// Fraction 0 is the left or bottom edge, 0.5 the world origin and 1 the far edge. Values are not
// clamped, so 1.1 lies outside the frame, which lets actors wait off screen. No camera manager
// gives no value, which callers must test.
std::optional<pf::Vector2> ZuBackgroundMoveEffectCommand::SceneToWorldSpace(pf::Vector2 fraction) {
    auto* camera = EngineCommandValues::FindService<CameraManager>();
    if (!camera) return std::nullopt;
    const pf::Vector2 reference = camera->ReferenceSize();
    return pf::Vector2{-reference.x / 2 + fraction.x * reference.x, -reference.y / 2 + fraction.y * reference.y};
}

// The inverse of SceneToWorldSpace, in percent. In a frame 20 wide, world x -5 gives (-5 + 10) /
// 20 * 100 = 25, and 25 percent leads back to -5.
std::optional<pf::Vector2> ZuBackgroundMoveEffectCommand::WorldSpaceToScene(pf::Vector2 world) {
    auto* camera = EngineCommandValues::FindService<CameraManager>();
    if (!camera) return std::nullopt;
    const pf::Vector2 reference = camera->ReferenceSize();
    // A reference frame without size has no percent: its centre, not NaN.
    auto percent = [](float w, float r) { return r == 0 ? 50.0f : (w + r / 2) / r * 100; };
    return pf::Vector2{percent(world.x, reference.x), percent(world.y, reference.y)};
}

std::optional<pf::Vector2> ZuBackgroundMoveEffectCommand::GetPosition(pf::Vector2 scenePercent) {
    return SceneToWorldSpace({scenePercent.x / 100, scenePercent.y / 100});
}

// An element the script leaves out becomes world 0, the middle of the frame, and not percent 0,
// which would be the edge. In a frame 20 wide, a lone 25 gives x -5 and y 0. The z comes from the
// actor, so its depth order is kept.
std::optional<pf::Vector3> ZuBackgroundMoveEffectCommand::GetPosition(const std::optional<DecimalList>& scenePercent,
                                                                      const IActor& actor) {
    const std::optional<float> x = EngineCommandValues::At(scenePercent, 0);
    const std::optional<float> y = EngineCommandValues::At(scenePercent, 1);
    const std::optional<pf::Vector2> worldX = SceneToWorldSpace({x.value_or(0) / 100, 0});
    const std::optional<pf::Vector2> worldY = SceneToWorldSpace({0, y.value_or(0) / 100});
    if (!worldX || !worldY) return std::nullopt;
    return pf::Vector3{x ? worldX->x : 0, y ? worldY->y : 0, actor.Position().z};
}

// May return several actors, or none when the manager cannot be found; it does not log, so callers
// report an empty result.
std::vector<IBackgroundActor*> ZuBackgroundMoveEffectCommand::BackgroundsWithId(const char* id) {
    auto* manager = EngineCommandValues::FindService<BackgroundManager>();
    if (!manager) return {};
    return GetActorList(manager->GetAllActors(), StringList{id});
}

// ---- cutsceneEffect ----

void ZuCutSceneEffectCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuBackgroundMoveEffectCommand::DescribeParameters(out);
    out.push_back({"backgroundPosition", "backgroundPos", &backgroundPosition, true});
    out.push_back({"candlePosition", "candlePos", &candlePosition, true});
}

// Nothing is awaited here: the showing and the moving are started side by side and the command
// completes while they still run.
pf::Task<void> ZuCutSceneEffectCommand::ExecuteAsync() {
    const std::vector<IBackgroundActor*> pictures = BackgroundsWithId(CUT_SCENE_BACKGROUND);
    const std::vector<IBackgroundActor*> candles = BackgroundsWithId(CUT_SCENE_CANDLE);
    // Both kinds are needed, and the test comes before any change, so a half-prepared scene is
    // left as it was.
    if (pictures.empty() || candles.empty()) {
        ZuLogger::SimpleTraceError("background or candle Count is Zero");
        co_return;
    }
    for (const auto* list : {&pictures, &candles}) {
        for (IBackgroundActor* actor : *list)
            AsyncExtensions::WrapAsync(actor->ChangeVisibilityAsync(true, ShowTime, EasingType::Linear));
    }
    const std::optional<DecimalList> picturePlace = Read(backgroundPosition);
    const std::optional<DecimalList> candlePlace = Read(candlePosition);
    const float duration = Duration();
    // Pairs each list with its own place so that one loop serves both.
    for (const auto& [list, place] : {std::pair{&pictures, &picturePlace}, std::pair{&candles, &candlePlace}}) {
        for (IBackgroundActor* actor : *list) {
            // Worked out for each actor, since the target takes over that actor's z.
            const std::optional<pf::Vector3> target = GetPosition(*place, *actor);
            if (!target) {
                NoCamera("cutsceneEffect");
                co_return;
            }
            AsyncExtensions::WrapAsync(actor->ChangePositionAsync(*target, duration, EasingType::Linear));
        }
    }
}

// ---- eyeBlink ----

void ZuEyeBlinkCommand::DescribeParameters(std::vector<CommandParameterSlot>& out) {
    ZuBackgroundMoveEffectCommand::DescribeParameters(out);
    out.push_back({"inTime", "inTime", &inTime, false});
    out.push_back({"waitTime", "waitTime", &waitTime, false});
    out.push_back({"outTime", "outTime", &outTime, false});
}

// Moves the lids towards each other, holds, and moves them back to where the first lid of each
// group stood.
pf::Task<void> ZuEyeBlinkCommand::ExecuteAsync() {
    const std::vector<IBackgroundActor*> tops = BackgroundsWithId(TOP_OBJECT);
    const std::vector<IBackgroundActor*> bottoms = BackgroundsWithId(BOTTOM_OBJECT);
    if (tops.empty() || bottoms.empty()) {
        ZuLogger::SimpleTraceError("topEye or bottomEye Count is Zero || topEye = " + std::to_string(tops.size()) +
                                   " || bottomEye " + std::to_string(bottoms.size()));
        co_return;
    }
    // The first lid speaks for its group: any others are sent to the same x and y.
    const pf::Vector3 top = tops.front()->Position();
    const pf::Vector3 bottom = bottoms.front()->Position();
    // The place is turned into percent so that CloseDistance is a share of the frame's height. In
    // a frame 10 high, a top lid at y 4 is at 90 percent; a distance of 20 would close it to 70
    // percent, which is y 2.
    const std::optional<pf::Vector2> topOpen = WorldSpaceToScene({top.x, top.y});
    const std::optional<pf::Vector2> bottomOpen = WorldSpaceToScene({bottom.x, bottom.y});
    const std::optional<pf::Vector2> topClosed = topOpen ? GetPosition(*topOpen + pf::Vector2{0, -CloseDistance})
                                                         : std::nullopt;
    const std::optional<pf::Vector2> bottomClosed = bottomOpen
                                                        ? GetPosition(*bottomOpen + pf::Vector2{0, CloseDistance})
                                                        : std::nullopt;
    // The way back is worked out before anything moves, because afterwards the lids' positions are
    // the closed ones.
    const std::optional<pf::Vector2> topBack = topOpen ? GetPosition(*topOpen) : std::nullopt;
    const std::optional<pf::Vector2> bottomBack = bottomOpen ? GetPosition(*bottomOpen) : std::nullopt;
    // All four must hold a value, since they are dereferenced below without another test.
    if (!topClosed || !bottomClosed || !topBack || !bottomBack) {
        NoCamera("eyeBlink");
        co_return;
    }
    const std::vector<std::string> topIds = IdsOf(tops);
    const std::vector<std::string> bottomIds = IdsOf(bottoms);
    // Sends a whole group to one point at z 0, whatever depth the lids had.
    auto moveInto = [](std::vector<pf::Task<void>>& changes, const std::vector<IBackgroundActor*>& lids, pf::Vector2 to,
                       float duration) {
        for (IBackgroundActor* lid : lids)
            changes.push_back(lid->ChangePositionAsync({to.x, to.y, 0}, duration, EasingType::Linear));
    };

    const float in = Read(inTime).value_or(0.3f);
    // Only whole seconds are held: waitTime:1.5 holds for 1 second.
    const int wait = GetMilSecondsDelay(Read(waitTime).value_or(0.2f));
    const float out = Read(outTime).value_or(0.5f);
    // Fading in and closing share one batch, so lids that were hidden appear while they move.
    std::vector<pf::Task<void>> close;
    VisibilityInto(close, tops, true, in);
    VisibilityInto(close, bottoms, true, in);
    moveInto(close, tops, *topClosed, in);
    moveInto(close, bottoms, *bottomClosed, in);
    co_await pf::WhenAll(std::move(close));

    co_await WaitMilliseconds(wait);

    // The lids only move here and are not hidden, so they stay visible at their starting place
    // after the blink.
    std::vector<pf::Task<void>> open;
    moveInto(open, Backgrounds(topIds), *topBack, out);
    moveInto(open, Backgrounds(bottomIds), *bottomBack, out);
    co_await pf::WhenAll(std::move(open));
}

} // namespace Kestrova
