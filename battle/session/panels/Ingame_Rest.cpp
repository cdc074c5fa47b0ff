/*
 * Offers three kinds of rest, works out how long the chosen one lasts and starts it on the casting
 * bar. OnOpen obtains the rates and InitRest stores them and writes the labels; StartRest later
 * computes from those same fields, so the text and the duration agree. With a socket, the bar and
 * the animation wait for the callback of the start request. Without one, the panel's current rates
 * are used and the bar starts at once.
 */
#include "battle/session/panels/Ingame_Rest.h"

#include <cmath>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/skills/CastingUI.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResultEnums.h"
#include "data/model/ActionResults.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::CastingType;
using Duskwarden::Model::RestResult;

namespace {

// Null when the path or its label does not exist; the code that sets texts tests for this.
pf::ui::Label* LabelAt(pf::Transform* root, const char* path) {
    pf::Transform* at = root->Find(path);
    return at ? at->gameObject()->GetComponent<pf::ui::Label>() : nullptr;
}

} // namespace

void Ingame_Rest::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::CreateChild(root, "TitleLabel", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    // Counts from 1 because the number serves both as the name suffix and as the optionNumber that
    // OnClickStartRest switches on.
    for (int option = 1; option <= 3; ++option) {
        pf::SceneObject* box = pf::CreateChild(root, pf::Format("Btn_0{0}", option), pf::TemplateRoot::UI);
        // Side by side under the title, each where a finger can tell it from
        // the others and from the search area in the middle of the screen.
        box->transform()->SetLocalPosition({static_cast<float>(option - 2) * 260.f, -160.f, 0.f});
        // The sprite and the collider share one size, so the tap area matches the picture. At 240
        // wide and 260 apart (x = -260, 0 and 260), neighbours keep a gap of 20.
        box->AddComponent<pf::ui::Sprite>()->SetDimensions(240, 100);
        box->AddComponent<pf::BoxCollider>()->SetSize({240.f, 100.f, 1.f});
        box->AddComponent<ZuUIButton>();
        box->AddComponent<ButtonProperty>()->optionNumber = option;
        pf::CreateChild(*box, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    root.AddComponent<Ingame_Rest>();
    root.SetActive(false);
}

void Ingame_Rest::_OnCreate() {
    SetOption(Options::Closable);
    pf::Transform* root = gameObject()->transform();
    lbTitle = LabelAt(root, "TitleLabel");
    // The button numbers do not follow the order of the fields: health sits on Btn_02 and stamina
    // on Btn_01. These paths must agree with the cases in OnClickStartRest, or a label would
    // describe a different rest from the one its button starts.
    lbHealth = LabelAt(root, "Btn_02/Label");
    lbStamina = LabelAt(root, "Btn_01/Label");
    lbInjury = LabelAt(root, "Btn_03/Label");
    for (const char* name : {"Btn_01", "Btn_02", "Btn_03"}) {
        pf::Transform* box = root->Find(name);
        auto* tap = box ? box->gameObject()->GetComponent<ZuUIButton>() : nullptr;
        if (!tap) continue;
        // Held as a pf::Ref and resolved on each tap, since the property's object may be gone by
        // then.
        pf::Ref<ButtonProperty> property(box->gameObject()->GetComponent<ButtonProperty>());
        tap->EventClick([this, property] {
            if (const ButtonProperty* live = property.Get()) OnClickStartRest(*live);
        });
    }
}

// Resets the title on each opening, which also removes a red message left by Vibration.
void Ingame_Rest::OnOpen() {
    if (lbTitle) lbTitle->SetText(LocalizationDB::Dynamic("휴식이 필요해..."));
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        // The reply can arrive after the panel is destroyed, so the callback keeps a pf::Ref
        // instead of this. A null result is dropped and the previous rates and texts stay.
        pf::Ref<Ingame_Rest> self(this);
        socket->GetRestInfomation([self](std::shared_ptr<RestResult> rest) {
            if (Ingame_Rest* live = self.Get(); live && rest) live->InitRest(*rest);
        });
        return;
    }
    // Without a socket the current rates go through InitRest as well, so the labels are written in
    // one place only.
    RestResult present;
    present.healthTic = healthTic;
    present.staminaTic = staminaTic;
    present.cureTime = cureTime;
    InitRest(present);
}

// Stores each rate even when its label is absent, because StartRest computes durations from the
// fields and not from the texts.
void Ingame_Rest::InitRest(const RestResult& rest) {
    healthTic = rest.healthTic;
    if (lbHealth)
        lbHealth->SetText(LocalizationDB::StringFormat("[38FF29]체력을 회복한다[-]\\n1초마다 [38FF29]{0}[-]회복", healthTic));
    staminaTic = rest.staminaTic;
    if (lbStamina)
        lbStamina->SetText(
            LocalizationDB::StringFormat("[1BD9F3]스테미너를 회복한다[-]\\n1초마다  [1BD9F3]{0}[-]회복", staminaTic));
    cureTime = rest.cureTime;
    if (lbInjury) lbInjury->SetText(LocalizationDB::StringFormat("[D973ED]{0}초에 걸쳐 부상을 치료한다[-]", cureTime));
}

// An unknown option becomes NONE, which StartRest logs and rejects, so there is one place that
// refuses.
void Ingame_Rest::OnClickStartRest(const ButtonProperty& property) {
    switch (property.optionNumber) {
    case 1: StartRest(CastingType::ST_CURE); break;
    case 2: StartRest(CastingType::HP_CURE); break;
    case 3: StartRest(CastingType::BANDAGE); break;
    default: StartRest(CastingType::NONE); break;
    }
}

// Divides what the player lacks by the rate. With a maximum of 100, health 75 and a tick of 2, 25
// / 2 = 12.5 gives 13 seconds; a full player gives 0. The rate test is written as a negation so
// that a NaN tick is caught too, which a plain tick <= 0 would let through.
float Ingame_Rest::GetRestRemainTime(CastingType type, float tick) const {
    const Ingame* session = Ingame::inst();
    if (!session || !session->player) return 0;
    if (type != CastingType::ST_CURE && type != CastingType::HP_CURE) return 0;
    // A rate the server left at 0 would make an endless (or NaN) rest bar.
    if (!(tick > 0)) {
        ZuLogger::LogWarning(pf::Format("[Ingame_Rest.GetRestRemainTime] no rate for {0}", PfEnumTable(type).ToString(type)));
        return 0;
    }
    const PlayerContext& player = *session->player;
    const float missing = type == CastingType::ST_CURE ? player.GetMaxStamina() - player.GetStamina()
                                                        : player.GetMaxHealth() - player.GetHealth();
    return std::ceil(missing / tick);
}

// Fixes the duration at the moment of the tap, so changes in health or stamina before the server
// answers do not alter it. Wounds take the fixed cureTime, while the other two kinds depend on
// what the player lacks.
void Ingame_Rest::StartRest(CastingType restType) {
    ZuLogger::Debug("[START REST] = " + PfEnumTable(restType).ToString(restType));
    float duration = 0;
    switch (restType) {
    case CastingType::BANDAGE: duration = cureTime; break;
    case CastingType::HP_CURE: duration = GetRestRemainTime(CastingType::HP_CURE, healthTic); break;
    case CastingType::ST_CURE: duration = GetRestRemainTime(CastingType::ST_CURE, staminaTic); break;
    default:
        ZuLogger::LogWarning("[Ingame_Rest.OnClickStartRest] catingType is not rest");
        return;
    }
    // Stops before a request is sent, so the running rest is left alone.
    if (CastingUI* casting = CastingUI::Instance(); casting && casting->GetRestStatus(false)) {
        if (Ingame* session = Ingame::inst())
            session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic("이미회복중이야!"));
        return;
    }
    // Captures the kind and duration by value and not this: the reply comes after StartRest has
    // returned, perhaps after the panel is gone.
    const auto showRest = [restType, duration] {
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
        if (CastingUI* casting = CastingUI::Instance()) casting->ShowUI(restType, duration, {}, nullptr);
    };
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        // The bar and the animation start only inside this callback, so until it runs nothing on
        // screen claims that a rest has begun.
        socket->StartRest(static_cast<int>(restType), [showRest] {
            showRest();
            if (Ingame* session = Ingame::inst()) session->eventManager->AnimationSetTrigger("rest");
        });
        return;
    }
    // A battle without a server: the rest runs on the client alone, at the
    // rates this panel shows, which no server sends the bar.
    if (CastingUI* casting = CastingUI::Instance()) {
        // Hands over the rates before ShowUI, so the bar already has them when it starts.
        casting->SetRestTic(healthTic, staminaTic);
        casting->ShowUI(restType, duration, {}, nullptr);
    }
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
}

void Ingame_Rest::Vibration(const std::string& message) {
    // Requires an alpha of exactly 1, so a message that arrives while the panel is hidden or still
    // fading changes neither the title nor the position.
    if (getAlpha() != 1.f) return;
    if (lbTitle) lbTitle->SetText(pf::Format("[FF0000]{0}[-]", message));
    // Shakes for half a second; the red title stays after that until the panel is opened again.
    pf::tween::DOShakePosition(gameObject()->transform(), 0.5f, 5.f, 10, 90.f, false, true);
}
