/*
 * Builds and drives a row of emoji buttons whose taps go to ChattingManager as a sprite name plus
 * an area number. BuildContent lays out the objects and fills emojis; _OnCreate then wires the
 * taps by looking up children by name, so both must agree on "Sprite" and "More/closeArea".
 * Pictures are chosen at the first open, and from then on a button's sprite name is itself the
 * message. OnClickEmoji counts taps in emojiStack_, and after creation only the StartDelayEmoji
 * routine sets that count back to 0.
 */
#include "battle/panels/Ingame_Emoji.h"

#include "battle/panels/ChattingManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/BackKeyControl.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Sprite.h"
#include "ui/base/FadeControl.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"

namespace {

constexpr const char* kEmoticonAtlas = "Emoticon";
// The row's first button under the top bar's emoji button, in the HUD's
// design units; the HUD's own buttons draw at depth 5.
constexpr float kEmojiRowX = -385.f;
constexpr float kEmojiRowY = 235.f;
// Must stay above kEmojiSize or neighbouring tap areas overlap; 90 against 80 leaves 10 units
// between buttons.
constexpr float kEmojiStep = 90.f;
constexpr int kEmojiSize = 80;
constexpr int kEmojiDepth = 6;
constexpr const char* kTooManyKey = "메시지 숫자를 초과했습니다. 잠시 후에 시도해주세요.";
// A call to come over carries where the player stands.
constexpr const char* kComeOnMark = "Comeon";

} // namespace

// The sprite name is kind, underscore, set: type "Comeon" in set "default" gives "Comeon_default".
// Without CoreResources the name is still set, only the atlas is left as it was.
void EmojiProperty::Init(const std::string& emojiName) {
    pf::ui::Sprite* picture = sprite.Get();
    if (!picture) return;
    if (auto* resources = dw::RoleOf<dw::CoreResources>()) picture->SetAtlas(resources->LoadAtlas(kEmoticonAtlas));
    picture->SetSpriteName(pf::Format("{0}_{1}", type, emojiName));
}

void Ingame_Emoji::BuildContent(pf::SceneObject& root, const std::vector<std::string>& types) {
    // Inactive while the fields are set, so creation finds them filled.
    const bool active = root.ActiveSelf();
    root.SetActive(false);
    // The picker opens as a row under the top bar's emoji button, above the
    // field picture, with its toggle at the row's end.
    pf::SceneObject* select =
        dw::templates::Place(root, "SelectEmoji", kEmojiRowX, kEmojiRowY, pf::TemplateRoot::UI);
    auto* emoji = root.AddComponent<Ingame_Emoji>();
    emoji->selectEmojiPanel = pf::Ref<pf::SceneObject>(select);
    // Runs along the row and ends one step past the last button. Three kinds sit at 0, 90 and 180,
    // and the toggle then lands at -385 + 270 = -115.
    float x = 0.f;
    for (const std::string& type : types) {
        pf::SceneObject* button =
            dw::templates::Hit<pf::ui::Sprite>(*select, ("Emoji_" + type).c_str(), x, 0.f, kEmojiSize, kEmojiSize,
                                               kEmojiDepth, pf::TemplateRoot::UI)
                ->gameObject();
        x += kEmojiStep;
        button->AddComponent<OvikTweenButton>();
        auto* picture = pf::CreateChild(*button, "Sprite", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        auto* property = button->AddComponent<EmojiProperty>();
        property->type = type;
        property->sprite = pf::Ref<pf::ui::Sprite>(picture);
        emoji->emojis.emplace_back(property);
    }
    // A child of root, not of SelectEmoji, so the toggle can still be tapped while the picker is
    // inactive.
    pf::SceneObject* more = dw::templates::Place(root, "More", kEmojiRowX + x, kEmojiRowY, pf::TemplateRoot::UI);
    pf::SceneObject* area =
        dw::templates::Hit<pf::ui::Widget>(*more, "closeArea", 0.f, 0.f, kEmojiSize, kEmojiSize, kEmojiDepth,
                                           pf::TemplateRoot::UI)
            ->gameObject();
    area->AddComponent<pf::ui::EventTrigger>();
    select->SetActive(false);
    root.SetActive(active);
}

void Ingame_Emoji::_OnCreate() {
    emojiStack_ = 0;
    timer_ = 0.f;
    timerIsEnabled_ = false;
    initialized_ = false;
    for (const pf::Ref<EmojiProperty>& button : emojis) {
        EmojiProperty* property = button.Get();
        if (!property) continue;
        OvikTweenButton* tap = property->gameObject()->GetComponent<OvikTweenButton>();
        pf::Transform* picture = property->transform()->Find("Sprite");
        pf::Ref<pf::ui::Sprite> sprite(picture ? picture->gameObject()->GetComponent<pf::ui::Sprite>() : nullptr);
        // The callback keeps a reference to the sprite and its name is read at the tap, so it
        // sends the name that Init sets later, not the one present while wiring.
        if (tap) tap->SetClickCallback(pf::ui::EventDelegate([this, sprite] { OnClickEmoji(sprite.Get()); }));
    }
    if (pf::Transform* area = transform()->Find("More/closeArea")) {
        if (auto* trigger = area->gameObject()->GetComponent<pf::ui::EventTrigger>()) {
            // Handlers already on the trigger are dropped: with two of them one tap would open the
            // picker and close it again.
            trigger->onClick.clear();
            trigger->onClick.emplace_back([this] { OpenSelectEmoji(); });
        }
    }
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::EmojiSelect, this, this);
}

bool Ingame_Emoji::IsOpen() const {
    const pf::SceneObject* panel = selectEmojiPanel.Get();
    return panel && panel->ActiveSelf();
}

void Ingame_Emoji::OpenSelectEmoji() {
    // The emoticon set is read once, at the first tap on the toggle, and kept until _OnCreate runs
    // again. Without a session or player the set is "default".
    if (!initialized_) {
        const Ingame* session = Ingame::inst();
        const std::string set = session && session->player ? session->player->emojiName() : std::string("default");
        for (const pf::Ref<EmojiProperty>& button : emojis) {
            if (EmojiProperty* property = button.Get()) property->Init(set);
        }
        initialized_ = true;
    }
    if (IsOpen()) {
        CloseSelectEmoji();
        return;
    }
    dw::BackKeyStatusInScence() = BackKeyStatus::NONE;
    if (pf::SceneObject* panel = selectEmojiPanel.Get()) panel->SetActive(true);
}

void Ingame_Emoji::CloseSelectEmoji() {
    pf::SceneObject* panel = selectEmojiPanel.Get();
    if (!panel) return;
    FadeControl* fade = panel->GetComponent<FadeControl>();
    if (!fade) {
        panel->SetActive(false);
    } else if (!fade->IsFading()) {
        // A close that comes during a running fade is ignored, so the fade is not started over.
        fade->FadeOut();
    }
}

void Ingame_Emoji::OnClickEmoji(pf::ui::Sprite* sprite) {
    // Counts before it compares: with a limit of 2, taps one and two are sent and the third only
    // logs the warning. Refused taps raise the count too, but neither start nor extend the window.
    if (++emojiStack_ > kMaxPerWindow) {
        if (Ingame* session = Ingame::inst()) {
            session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic(kTooManyKey));
        }
        return;
    }
    // One routine per window; a second one would advance timer_ twice per frame and halve the
    // wait.
    if (!timerIsEnabled_) StartRoutine(StartDelayEmoji(), "StartDelayEmoji");
    const std::string name = sprite ? sprite->SpriteName() : std::string();
    const Ingame* session = Ingame::inst();
    // Area 0 goes with every other emoji, and also with this one when there is no session or
    // player.
    const int area = name.find(kComeOnMark) != std::string::npos && session && session->player
                         ? session->player->currentFieldType
                         : 0;
    if (ChattingManager* chat = ChattingManager::inst()) chat->SendEmojiMessage(name, area);
}

pf::Routine Ingame_Emoji::StartDelayEmoji() {
    timerIsEnabled_ = true;
    if (emojiStack_ > 1) timer_ = 0.f;
    for (;;) {
        co_await pf::WaitForEndOfFrame{};
        // The test comes before the frame's time is added, so the window closes on the first frame
        // that finds more than kWindowSeconds already gathered. Count and flag are cleared
        // together, so the next tap starts a fresh routine.
        if (timer_ > kWindowSeconds) {
            timer_ = 0.f;
            emojiStack_ = 0;
            timerIsEnabled_ = false;
            co_return;
        }
        timer_ += pf::Time::DeltaTime();
    }
}

bool Ingame_Emoji::IsBackKeyActive(dw::BackKeyTarget kind) const {
    // Active only while the picker is open, so a closed picker does not claim the back key.
    return kind == dw::BackKeyTarget::EmojiSelect && IsOpen();
}

void Ingame_Emoji::OnBackKey(dw::BackKeyTarget kind) {
    if (kind == dw::BackKeyTarget::EmojiSelect) CloseSelectEmoji();
}
