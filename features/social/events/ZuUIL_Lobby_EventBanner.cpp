/*
 * Builds, binds and fills the pages of a banner strip, one component class per page kind. The
 * static template builders lay out named children under a root; Bind later finds them by those
 * same names, so a name changed on one side leaves that part empty without an error. SetData then
 * pushes one BannerInfo through a shared sequence of picture, title and time, and the kinds
 * override single steps or add their own after it. The picture, title and time setters skip a
 * widget that was not found. The confirmed pick-up kind replaces the sequence, because its picture
 * arrives later through a routine.
 */
#include "features/social/events/ZuUIL_Lobby_EventBanner.h"

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuTextureLoader.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/shop/ZuProductManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/lobbykit/ZuUIL_ExpiredTimeLabel.h"
#include "ui/widgets/ZuUIRotateControl.h"

namespace {

using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;
using dw::templates::Caption;
using dw::templates::Place;

// Base of the draw order within a page: the banner picture takes 12, skin pictures 13, captions
// and the time label 14, and the loading spinner 15. Raising it moves the whole page together.
constexpr int kEventBannerDepth = 12;

pf::SceneObject* EventBannerChild(pf::SceneObject* parent, std::string_view name) {
    return parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
}

// Gives an empty Ref both when the child is missing and when it lacks the component, so callers
// test the Ref before using it.
template <class T>
pf::Ref<T> EventBannerPart(pf::SceneObject* parent, std::string_view name) {
    pf::SceneObject* child = EventBannerChild(parent, name);
    return pf::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

// Compares the object's own active flag first, so repeated calls with the same state do not reach
// SetActive. A null object is ignored.
void ShowEventBannerObject(pf::SceneObject* object, bool show) {
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

// NONE is ruled out first, so a banner without a product name matches no pack kind and the config
// is not asked.
bool IsEventBannerPack(ProductName name, PackDetailType kind) {
    return name != ProductName::NONE && ZuProductConfig::IsMatchingPackageDetailType(name, kind);
}

void SetEventBannerText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void PlaceEventBannerTexture(pf::SceneObject& root, const char* name, float x, float y, int depth) {
    Place(root, name, x, y)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
}

} // namespace

// ---------------------------------------------------------------- the page record

pf::DateTime ZuUIL_Lobby_EventBanner_Base::BannerInfo::GetBeginTime() const {
    // A product settles the answer here: without a promotion the result is MinValue, and the
    // attendance record and pick-up event are not looked at.
    if (product) {
        const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId);
        return promotion ? promotion->GetBeginTime() : pf::DateTime::MinValue;
    }
    if (attendanceEventRecord) return attendanceEventRecord->startDtm;
    if (pickUpEvent) return pickUpEvent->startDtm().value_or(pf::DateTime::MinValue);
    return pf::DateTime::MinValue;
}

pf::DateTime ZuUIL_Lobby_EventBanner_Base::BannerInfo::GetExpiredTime() const {
    // Unlike the begin time, a product without a promotion, or with one that has no end, falls
    // through to the sources below and finally to expireDtm. For example, a product banner with no
    // other record and expireDtm unset yields DateTime::MinValue.
    if (product) {
        const auto promotion = ZuProductManager::Instance().GetPromotion(product->productId);
        if (promotion && promotion->endDtm) return *promotion->endDtm;
    }
    if (attendanceEventRecord) return attendanceEventRecord->expireDtm;
    if (pickUpEvent) return pickUpEvent->endDtm().value_or(pf::DateTime::MinValue);
    return expireDtm;
}

// ---------------------------------------------------------------- the base

void ZuUIL_Lobby_EventBanner_Base::BuildBaseTemplate(pf::SceneObject& root) {
    PlaceEventBannerTexture(root, "Texture_Banner", 0, 0, kEventBannerDepth);
    Caption(root, "Label_Title", 0, 40, kEventBannerDepth + 2);
    pf::SceneObject* time = Place(root, "Label_Time", 0, -40);
    time->AddComponent<pf::ui::Label>()->SetDepth(kEventBannerDepth + 2);
    time->AddComponent<ZuUIL_ExpiredTimeLabel>();
}

void ZuUIL_Lobby_EventBanner_Base::Awake() {
    pf::ScriptBehaviour::Awake();
    Bind();
}

// Reached from both Awake and SetData, whichever runs first; the flag makes the second call a
// no-op. The copy constructors pass on just the ScriptBehaviour part, so a copied page starts with
// the flag false and empty Refs and finds its own children instead of holding the source's.
void ZuUIL_Lobby_EventBanner_Base::Bind() {
    if (_created) return;
    _created = true;
    pf::SceneObject* go = gameObject();
    _texture = EventBannerPart<pf::ui::TextureWidget>(go, "Texture_Banner");
    _titleLabel = EventBannerPart<pf::ui::Label>(go, "Label_Title");
    _timeLabel = EventBannerPart<ZuUIL_ExpiredTimeLabel>(go, "Label_Time");
    // Runs last and once per object, so a kind's override can rely on the shared Refs having been
    // looked up.
    _OnCreate();
}

// Binding comes first because a page can be filled before its Awake. The picture and time steps
// are virtual, which is how a kind changes one of them without repeating the rest.
void ZuUIL_Lobby_EventBanner_Base::SetData(const BannerInfo& info) {
    Bind();
    _SetBannerTexture(info.bannerConfig.GetMiniBannerTexture());
    SetTitle(info);
    _SetTime(info);
}

// The order decides: the pack tests come before the banner type, so a product in a daily pack gets
// the daily title whatever its bannerType. Both pack tests also need info.product, so a pack name
// alone falls through to the later cases.
void ZuUIL_Lobby_EventBanner_Base::SetTitle(const BannerInfo& info) {
    std::string title;
    if (info.product && IsEventBannerPack(info.productName, PackDetailType::ACTUATION))
        title = LocalizationDB::Dynamic("Lobby_LUI/Shop_Banner_Title/SkinVoicePack2");
    else if (info.product && IsEventBannerPack(info.productName, PackDetailType::DAILY))
        title = LocalizationDB::Dynamic("Lobby_LUI/Dimmed_Popup_Title/DailyPack");
    else if (info.bannerType == ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT)
        title = LocalizationDB::Dynamic("SB_GC_001");
    else
        title = info.bannerConfig.GetName();
    SetEventBannerText(_titleLabel, title);
}

void ZuUIL_Lobby_EventBanner_Base::_SetBannerTexture(pf::Texture* texture) {
    if (_texture) _texture->SetMainTexture(texture);
}

void ZuUIL_Lobby_EventBanner_Base::_SetTime(const BannerInfo& info) {
    if (_timeLabel) _timeLabel->SetTimer(info.GetExpiredTime(), false, true);
}

// ---------------------------------------------------------------- the kinds

void ZuUIL_Lobby_EventBanner_Normal::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    root.AddComponent<ZuUIL_Lobby_EventBanner_Normal>();
}

void ZuUIL_Lobby_EventBanner_PromotionPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    Caption(root, "Label_Value", 0, 0, kEventBannerDepth + 2);
    root.AddComponent<ZuUIL_Lobby_EventBanner_PromotionPack>();
}

void ZuUIL_Lobby_EventBanner_PromotionPack::_OnCreate() {
    _valueLabel = EventBannerPart<pf::ui::Label>(gameObject(), "Label_Value");
}

// The base call must stay first: it binds, and _valueLabel is empty until then if Awake has not
// run.
void ZuUIL_Lobby_EventBanner_PromotionPack::SetData(const BannerInfo& info) {
    ZuUIL_Lobby_EventBanner_Base::SetData(info);
    SetEventBannerText(_valueLabel, info.bannerConfig.GetLabel(ZuE_BannerLabelType::WORTH));
}

void ZuUIL_Lobby_EventBanner_SkinPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    Caption(root, "Label_Value", 0, 0, kEventBannerDepth + 2);
    PlaceEventBannerTexture(root, "Texture_Skin", 100, 0, kEventBannerDepth + 1);
    PlaceEventBannerTexture(root, "Texture_SkinThum", 140, -30, kEventBannerDepth + 1);
    root.AddComponent<ZuUIL_Lobby_EventBanner_SkinPack>();
}

void ZuUIL_Lobby_EventBanner_SkinPack::_OnCreate() {
    _valueLabel = EventBannerPart<pf::ui::Label>(gameObject(), "Label_Value");
    _skinTexture = EventBannerPart<pf::ui::TextureWidget>(gameObject(), "Texture_Skin");
    _skinThumTexture = EventBannerPart<pf::ui::TextureWidget>(gameObject(), "Texture_SkinThum");
}

// Both skin pictures are set again on every filling, so a reused page does not keep the previous
// banner's skin.
void ZuUIL_Lobby_EventBanner_SkinPack::SetData(const BannerInfo& info) {
    ZuUIL_Lobby_EventBanner_Base::SetData(info);
    SetEventBannerText(_valueLabel, info.bannerConfig.GetLabel(ZuE_BannerLabelType::WORTH));
    if (_skinTexture) _skinTexture->SetMainTexture(info.bannerConfig.GetSkinTexture());
    if (_skinThumTexture) _skinThumTexture->SetMainTexture(info.bannerConfig.GetSkinThumTexture());
}

// The spinner sits under Progress, so hiding Progress hides it too. The loader goes on the root
// itself, where _OnCreate reads it with GetComponent.
void ZuUIL_Lobby_EventBanner_ConfirmedPickUp::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    pf::SceneObject* progress = Place(root, "Progress", 0, 0);
    pf::SceneObject* spinner = Place(*progress, "Sprite_LoadingCircle", 0, 0);
    spinner->AddComponent<pf::ui::Sprite>()->SetDepth(kEventBannerDepth + 3);
    spinner->AddComponent<ZuUIRotateControl>();
    root.AddComponent<ZuTextureLoader>();
    root.AddComponent<ZuUIL_Lobby_EventBanner_ConfirmedPickUp>();
}

void ZuUIL_Lobby_EventBanner_ConfirmedPickUp::_OnCreate() {
    _textureLoader = pf::Ref<ZuTextureLoader>(gameObject()->GetComponent<ZuTextureLoader>());
    _progress = pf::Ref<pf::SceneObject>(EventBannerChild(gameObject(), "Progress"));
    // Searched from the page root although it is a grandchild, so this depends on FindChild
    // looking deeper than direct children.
    _spinner = EventBannerPart<ZuUIRotateControl>(gameObject(), "Sprite_LoadingCircle");
}

// If the load has already delivered the picture, Progress is hidden by then; without the early
// return it would be shown again with no later step to hide it.
void ZuUIL_Lobby_EventBanner_ConfirmedPickUp::Start() {
    // The first frame after the first filling: until the picture is in,
    // the waiting look stays.
    if (_pictureShown) return;
    ShowEventBannerObject(_progress.Get(), true);
    if (_spinner) _spinner->Show(false, SPINNER_DELAY);
}

// Does not call the base SetData, since that would hand the table's picture to the override below,
// which would count it as the download and hide Progress.
void ZuUIL_Lobby_EventBanner_ConfirmedPickUp::SetData(const BannerInfo& info) {
    // The picture is the download's, not the table's.
    Bind();
    // Reset for each filling, so a reused page waits again; clearing the texture next keeps the
    // former picture from showing meanwhile.
    _pictureShown = false;
    ZuUIL_Lobby_EventBanner_Base::_SetBannerTexture(nullptr);
    ShowEventBannerObject(_progress.Get(), true);
    if (_spinner) _spinner->Show(true, SPINNER_DELAY);
    SetTitle(info);
    _SetTime(info);

    // Points into info or the player's event list, so it is used just within this call; the
    // callback captures nothing but self.
    const PickUpApi::PickUpEvent* event = info.pickUpEvent ? &*info.pickUpEvent : nullptr;
    const auto& events = ZuPlayerInfo::Get().p_pickUpEvents;
    if (!event && events && !events->empty()) event = &events->front();
    // With no event or no loader the page stays as set above: title and time filled, no picture,
    // Progress showing.
    if (!event || !_textureLoader) return;
    // A missing or non-text hash becomes an empty string.
    const pf::JsonValue hash = event->json.Get("bannerImageHash");
    ZuTextureLoader::TextureInfo picture{"ko", event->bannerImage(), hash.IsString() ? hash.AsString() : std::string()};
    // The load may finish after the page is gone, so the callback holds a Ref and tests it before
    // touching the page.
    pf::Ref<ZuUIL_Lobby_EventBanner_ConfirmedPickUp> self(this);
    StartRoutine(_textureLoader->LoadTexture(
        std::move(picture),
        [self](pf::Texture2D* texture) {
            // A null texture is dropped, which leaves Progress up. A real one goes through the
            // override, which also ends the waiting state.
            if (self && texture) self->_SetBannerTexture(texture);
        },
        false));
}

// A null texture clears the picture but does not count as shown, so Progress stays as it is.
void ZuUIL_Lobby_EventBanner_ConfirmedPickUp::_SetBannerTexture(pf::Texture* texture) {
    ZuUIL_Lobby_EventBanner_Base::_SetBannerTexture(texture);
    if (!texture) return;
    _pictureShown = true;
    ShowEventBannerObject(_progress.Get(), false);
}

void ZuUIL_Lobby_EventBanner_FirstInAppPack::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    PlaceEventBannerTexture(root, "Texture_Skin", 100, 0, kEventBannerDepth + 1);
    root.AddComponent<ZuUIL_Lobby_EventBanner_FirstInAppPack>();
}

void ZuUIL_Lobby_EventBanner_FirstInAppPack::_OnCreate() {
    _skinTexture = EventBannerPart<pf::ui::TextureWidget>(gameObject(), "Texture_Skin");
}

void ZuUIL_Lobby_EventBanner_FirstInAppPack::SetData(const BannerInfo& info) {
    ZuUIL_Lobby_EventBanner_Base::SetData(info);
    if (_skinTexture) _skinTexture->SetMainTexture(info.bannerConfig.GetSkinTexture());
}

void ZuUIL_Lobby_EventBanner_GemAccumulateEvent::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    Caption(root, "Label_Gem", -60, 0, kEventBannerDepth + 2);
    Caption(root, "Label_Credit", 0, 0, kEventBannerDepth + 2);
    Caption(root, "Label_Memory", 60, 0, kEventBannerDepth + 2);
    root.AddComponent<ZuUIL_Lobby_EventBanner_GemAccumulateEvent>();
}

void ZuUIL_Lobby_EventBanner_GemAccumulateEvent::SetData(const BannerInfo& info) {
    ZuUIL_Lobby_EventBanner_Base::SetData(info);
    // Each pair ties a child name from BuildTemplate to its text key. The labels are looked up on
    // every filling rather than kept, so this kind needs no _OnCreate.
    const std::pair<const char*, const char*> texts[] = {
        {"Label_Gem", "SB_GC_PopUp_Gem"}, {"Label_Credit", "SB_GC_PopUp_Credit"}, {"Label_Memory", "SB_GC_PopUp_ExpMemory"}};
    for (const auto& [child, key] : texts)
        SetEventBannerText(EventBannerPart<pf::ui::Label>(gameObject(), child), LocalizationDB::Dynamic(key));
}

void ZuUIL_Lobby_EventBanner_Vote::BuildTemplate(pf::SceneObject& root) {
    BuildBaseTemplate(root);
    root.AddComponent<ZuUIL_Lobby_EventBanner_Vote>();
}

// Called from the base SetData in place of the countdown, so the banner's end time is not read.
// The timer is stopped before the text is set, so a countdown still running cannot write over it.
void ZuUIL_Lobby_EventBanner_Vote::_SetTime(const BannerInfo&) {
    if (!_timeLabel) return;
    _timeLabel->StopTimer();
    _timeLabel->SetLabel(LocalizationDB::Dynamic("VOTE_MINIBANNER_DATE"));
}
