/*
 * Draws one collection as a list row with its skin icons, gauge and reward, and handles the claim
 * and the story button. SetData binds a record, looks up its table entry and ends in SetUI, which
 * derives the look from the claimed flag and IsComplete. A claim goes from OnClick_Btn_Reward to
 * the server; the reply updates the row, then the theme part or the manager, and last shows the
 * reward. Rows can be given another record while a request runs, so the reply compares the
 * collection code before it touches the row.
 */
#include "features/characters/skin_collection/ZuUIL_SkinCollection_ThemeItem.h"

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/model/GoodsTexts.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CollectionDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_ThemeCollection.h"
#include "features/social/popups/ZuUIL_RewardPopup.h"
#include "lobby/LobbyStories.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/CollectionApi.h"
#include "net/api/EndpointApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::UserCollection;

namespace {

constexpr const char* SCENARIO_KEY = "시나리오";
constexpr const char* CLAIM_KEY = "보상받기";
constexpr const char* IN_PROGRESS_KEY = "진행중";
// The amount fills {0} first and Korean::ReplaceJosa then runs on the finished text, so the
// particle marker "_를" has to stay in the string until that step.
constexpr const char* OBTAINED_KEY = "{0}개_를 얻었습니다.";
constexpr const char* TITLE_KEY_PREFIX = "COLLECTION_THEME/NAME/";
constexpr float STORY_FADE_TIME = 0.5f;

void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

dw::IFadeScreen* Fade() { return ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>(); }

// Both the overlay and its bar may be absent; the refresh is then skipped.
void RefreshCounters() {
    auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
}

// Without a popup nothing is shown. A reward that has no sprite name passes an empty one, and the
// atlas is set only when the goods have one.
void ShowReward(const Duskwarden::Model::Goods& goods) {
    auto* popup = ZuUIPopupManager::Instance().p_reward<ZuUIL_RewardPopup>();
    if (!popup) return;
    ZuUIL_RewardPopup::ZuRewardInfo info;
    info.description = Korean::ReplaceJosa(LocalizationDB::StringFormat(OBTAINED_KEY, goods.amount));
    info.spriteName = GoodsTexts::GetSpriteName(goods).value_or(std::string());
    if (const auto atlas = GoodsTexts::GetSpriteAtlas(goods)) info.atlas = PfEnumTable(*atlas).ToString(*atlas);
    popup->SetData(std::any(std::move(info)));
}

} // namespace

// ---------------------------------------------------------------- a skin icon

void ZuUIL_SkinCollection_ThemeItemSkinIcon::Init() {
    ZuObjectFinder::FindComponent(gameObject(), "Texture_Skin", _tex, false);
    _goDimd = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Sprite_Dimd"));
}

void ZuUIL_SkinCollection_ThemeItemSkinIcon::SetSkin(std::int32_t skinCode) {
    // Init runs here only while neither child is known, so an icon set up by the row's _Init does
    // not search again.
    if (!_tex && !_goDimd) Init();
    if (_tex) _tex->SetMainTexture(CharacterDB::GetProfileSprite(skinCode));
    _ownSkin = ZuSkinCollectionManager::IsHaveSkin(skinCode);
    SetActive(_goDimd, !_ownSkin);
}

// ---------------------------------------------------------------- the row

void ZuUIL_SkinCollection_ThemeItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Place;
    Place(root, "Sprite_RedDot", 380, 60)->AddComponent<pf::ui::Sprite>();
    Place(root, "Sprite_Clear", 300, 0)->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* scenario = dw::templates::Hit<pf::ui::Sprite>(root, "Scenario", 300, -40, 120, 50, 12)->gameObject();
    Caption(*scenario, "Label_Scenario", 0, 0, 13);
    pf::SceneObject* reward = Place(root, "Reward", 300, 0);
    Place(*reward, "Sprite_Reward", 0, 20)->AddComponent<pf::ui::Sprite>();
    Caption(*reward, "Label_RewardValue", 0, -10, 13);
    Button(*reward, "Button_Get", 0, -50, 12, false);
    Caption(*reward, "Label_GetReward", 0, -50, 14);
    Caption(root, "Label_ThemaName", -300, 60, 12);
    Caption(root, "Label_Gauge", 100, 60, 12);
    Place(root, "Slider", 0, 40)->AddComponent<pf::ui::Slider>();
    pf::SceneObject* table = Place(root, "Table", -300, 0);
    table->AddComponent<pf::ui::Table>();
    // The icon's own widget only lays it out in the table: the skin's picture
    // is its child.
    pf::SceneObject* icon = Place(*table, "SkinIcon", 0, 0);
    icon->AddComponent<pf::ui::Widget>()->SetDimensions(120, 120);
    Place(*icon, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>();
    Place(*icon, "Sprite_Dimd", 0, 0)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<ZuUIL_SkinCollection_ThemeItem>();
}

// SetData calls this on every bind; the flag keeps the icon copies and click handlers from being
// added again.
void ZuUIL_SkinCollection_ThemeItem::_Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    _goNoti = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_RedDot"));
    _goClear = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Clear"));
    _goScenario = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Scenario"));
    _goReward = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Reward"));
    ZuObjectFinder::FindComponent(go, "Label_ThemaName", _titleLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Gauge", _gaugeLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_RewardValue", _rewardValueLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_GetReward", _getRewardLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Reward", _rewardSprite, false);
    ZuObjectFinder::FindComponent(go, "Table", _table, false);
    ZuObjectFinder::FindComponent(go, "Slider", _slider, false);
    ZuObjectFinder::FindComponent(go, "Button_Get", _btnGet, true);
    pf::Ref<ZuUIL_SkinCollection_ThemeItem> me(this);
    if (_btnGet) _btnGet->EventClick([me] {
            if (me) me->OnClick_Btn_Reward();
        });
    if (_goScenario) {
        ZuUIButton::EventClick(_goScenario.Get(), [me] {
            if (me) me->OnClick_Btn_Scenario();
        });
        ZuUIManager::Instance().SetUILabel(_goScenario.Get(), "Label_Scenario", SCENARIO_KEY, true);
    }

    pf::SceneObject* iconTemplate = ZuObjectFinder::FindChild(go, "SkinIcon");
    if (iconTemplate && _table) {
        // A fixed pool of SKIN_MAX_COUNT icons is made once and reused by each bind, which only
        // shows or hides them.
        for (int i = 0; i < SKIN_MAX_COUNT; ++i) {
            pf::SceneObject* copy = pf::Instantiate(iconTemplate, _table->gameObject());
            copy->transform()->SetLocalPosition(pf::Vector3(0.f, 0.f, 0.f));
            auto* icon = copy->AddComponent<ZuUIL_SkinCollection_ThemeItemSkinIcon>();
            icon->Init();
            _listSkins.emplace_back(icon);
        }
        // Hidden after the loop, because a copy takes over the active state of its source; the
        // copies would otherwise start hidden. Reposition then lays out the copies.
        iconTemplate->SetActive(false);
        _table->Reposition();
    }
}

// Data of another type clears the record, and with it the buttons do nothing, since both handlers
// test _data first.
void ZuUIL_SkinCollection_ThemeItem::SetData(const std::any& data) {
    _Init();
    const auto* record = std::any_cast<UserCollection>(&data);
    if (!record) {
        _data.reset();
        return;
    }
    _data = *record;
    // The row may have been waiting on a claim for its former record; the new one starts without
    // that block.
    _isClaiming = false;
    const CollectionDB* table = GameDB::collection();
    _dbData = table ? table->GetSkinCollectionData(_data->collection) : nullptr;
    // Without a table entry IsComplete stays false, so no claim can be sent from this row.
    if (!_dbData) return;
    const auto& skins = _dbData->characterSkinTypes;
    for (std::size_t i = 0; i < _listSkins.size(); ++i) {
        ZuUIL_SkinCollection_ThemeItemSkinIcon* icon = _listSkins[i].Get();
        if (!icon) continue;
        // Example: a collection of 3 skins shows icons 0 to 2 and hides the rest. Skins beyond the
        // pool get no icon but still count in the gauge and in IsComplete.
        const bool shown = i < skins.size();
        icon->gameObject()->SetActive(shown);
        if (shown) icon->SetSkin(skins[i]);
    }
    if (_table) _table->Reposition();
    if (_rewardSprite) _rewardSprite->SetSpriteName(GoodsTexts::GetSpriteName(_dbData->goods).value_or(std::string()));
    SetText(_rewardValueLabel, GoodsTexts::GetAmount(_dbData->goods));
    SetText(_titleLabel, LocalizationDB::Dynamic(TITLE_KEY_PREFIX + std::to_string(_data->collection)));
    SetUI();
}

bool ZuUIL_SkinCollection_ThemeItem::IsComplete() const {
    // The test for a negative value comes before the cast: -1 as size_t would be a huge number and
    // pass as complete. A value of 4 with 5 skins is incomplete, 5 is complete.
    return _data && _dbData && _data->value >= 0 &&
           static_cast<std::size_t>(_data->value) >= _dbData->characterSkinTypes.size();
}

// Three looks result: claimed shows the clear mark and the story button; complete but unclaimed
// shows the reward with the claim caption and the red dot; in progress shows the reward with a
// grey button.
void ZuUIL_SkinCollection_ThemeItem::SetUI() {
    if (!_data || !_dbData) return;
    const float total = float(_dbData->characterSkinTypes.size());
    const float value = float(_data->value);
    const bool claimed = _data->rewarded;
    const bool complete = IsComplete();
    SetActive(_goClear, claimed);
    SetActive(_goScenario, claimed);
    if (_gaugeLabel) _gaugeLabel->gameObject()->SetActive(!claimed);
    SetActive(_goReward, !claimed);
    if (!claimed) SetText(_gaugeLabel, pf::FormatOrRaw("{0} / {1}", _data->value, _dbData->characterSkinTypes.size()));
    // A row without skins is complete at once; its gauge shows full.
    if (_slider) _slider->SetValue(claimed || total <= 0.f ? 1.f : std::min(1.f, value / total));
    // A claimed row gets the in-progress caption too, but the template puts this label under
    // Reward, which is hidden then.
    SetText(_getRewardLabel, LocalizationDB::Dynamic(!claimed && complete ? CLAIM_KEY : IN_PROGRESS_KEY));
    SetActive(_goNoti, !claimed && complete);
    if (_btnGet) _btnGet->GrayScale(!claimed && !complete);
}

void ZuUIL_SkinCollection_ThemeItem::OnClick_Btn_Reward() {
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // Completeness is tested here as well, so the claim does not depend on the button being grey.
    // _isClaiming stops a second tap while the first request is still open.
    if (!_data || _data->rewarded || !IsComplete() || _isClaiming) return;
    RequestUserCollection();
}

// Needs _data to be set, which OnClick_Btn_Reward has checked. The code is copied because the row
// may be gone or show another collection when the reply comes.
void ZuUIL_SkinCollection_ThemeItem::RequestUserCollection() {
    _isClaiming = true;
    dw::endpoint::ShowLoading();
    pf::Ref<ZuUIL_SkinCollection_ThemeItem> me(this);
    const std::int32_t code = _data->collection;
    RequestDelegate::request<CollectionApi::CollectionReward>(
        CollectionApi::CollectionRewardOf(_data->userNum, code), true,
        [me, code](std::optional<RequestDelegateError> error, std::optional<CollectionApi::CollectionReward> reply) {
            // Runs ahead of the returns below, so the overlay goes away on an error or an empty
            // reply too.
            dw::endpoint::HideLoading();
            // Released on failure as well, so the player can try again. A row that was given
            // another collection is left alone, as SetData has already reset its flag.
            if (me && me->_data && me->_data->collection == code) me->_isClaiming = false;
            if (error) {
                ZuLogger::Log(error->message);
                return;
            }
            if (!reply) return;
            if (me && me->_data && me->_data->collection == code) {
                // The row holds its own copy of the record, so it is marked here apart from the
                // lists of the part.
                me->_data->rewarded = true;
                me->SetUI();
            }
            ZuUIL_SkinCollection* screen = ZuUIManager::Instance().p_skinCollection();
            // The part's CompleteCollectionSkin tells the manager itself, so the manager is called
            // directly only when there is no part. The part also hands the view its list again,
            // which may rebind this row; nothing below uses the row any more.
            if (auto* part = screen ? screen->p_partThemeCollection() : nullptr)
                part->CompleteCollectionSkin(reply->userCollectionCode);
            else if (ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current())
                manager->RemoveSkinCollectionList(reply->userCollectionCode);
            ShowReward(reply->goods);
            RefreshCounters();
        });
}

void ZuUIL_SkinCollection_ThemeItem::OnClick_Btn_Scenario() {
    // The waiting test applies only while the lobby scene is loaded; in other scenes the click
    // goes straight on.
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene) && ZuUIL_Lobby::IsWaiting(true))
        return;
    if (!_data) return;
    dw::LobbyStories* stories = dw::RoleOf<dw::LobbyStories>();
    const std::int32_t code = _data->collection;
    // Checked before the fade starts, so a collection without a valid story does not darken the
    // screen.
    if (!stories || !stories->IsValidCollectionStory(code)) return;
    // Captures the code by value and looks the role up again, because it may run after the fade,
    // when the row or the role could be gone. Fading back in is left to the callback given to
    // StartCollectionStory.
    const auto play = [code] {
        dw::LobbyStories* role = dw::RoleOf<dw::LobbyStories>();
        if (!role) return;
        role->StartCollectionStory(code, [] {
            if (dw::IFadeScreen* fade = Fade()) fade->FadeIn(0.f, STORY_FADE_TIME, {});
        });
    };
    // The story is handed to the fade as its callback; without a fade screen it starts at once.
    if (dw::IFadeScreen* fade = Fade()) fade->FadeOut(0.f, STORY_FADE_TIME, play);
    else play();
}
