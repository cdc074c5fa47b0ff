/*
 * Builds and drives the screen for decorating the room. BuildTemplate lays out a tree of named
 * objects, _OnCreate looks those names up and keeps references, and _OnBegin, which relies on
 * them, wires the buttons and gives both viewers their anchors. On entry _ChangeScene hides the
 * lobby's own bar, rebuilds the lists and applies the character state; _CloseScene undoes this.
 * The bar gives way to an open panel, and _OnBack leads back one step at a time. An object that
 * was not found is skipped, so most steps test their reference first.
 */
#include "features/codex/rooms/ZuUIL_ResearchRoom.h"

#include <algorithm>

#include "core/app/CorePlayerData.h"
#include "core/app/CoreShop.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/rooms/ZuUIL_Live2dViewer.h"
#include "features/codex/rooms/ZuUIL_ResearchRoomItemViewer.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/lobbykit/LobbyRoomCharacter.h"

namespace {

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::LabGoods;
using Duskwarden::Model::ZuE_BackgroundAppearanceType;

// Null while there is no player. The list building then treats every theme as not owned and leaves
// the furniture list empty.
ZuInvenManager* ResearchInven() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player ? player->p_invenManager.get() : nullptr;
}

dw::ILobbyGlobalUI* LobbyOverlay() { return ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>(); }

// Without a message box the warning is dropped silently; the click that caused it is refused
// either way.
void Warn(const char* messageKey, const char* titleKey) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(messageKey, titleKey, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

// The room character's renderer; its own creation call, which finds it, may
// not have run yet while the screen is being made.
dw::ISkinRenderer* RoomRenderer(LobbyRoomCharacter* character) {
    if (!character) return nullptr;
    // The slot is the quick way. Until it is filled, the components below the character are
    // searched; the interface is no engine component type, hence the cast on each one.
    if (dw::ISkinRenderer* renderer = character->characterRenderer.Get()) return renderer;
    for (pf::Component* component : character->gameObject()->GetComponentsInChildren<pf::Component>(true))
        if (auto* renderer = dynamic_cast<dw::ISkinRenderer*>(component)) return renderer;
    return nullptr;
}

// Tests the object's own active flag, not that of its parents, so a mark can count as visible
// while the bar holding it is hidden.
bool Visible(const pf::Ref<pf::SceneObject>& object) { return object && object->ActiveSelf(); }

void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// ---------------------------------------------------------------- the template

void ZuUIL_ResearchRoom::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    // A touch anywhere brings a hidden bar back.
    Hit<pf::ui::Sprite>(root, "Btn_BackgroundTouch", 0, 0, 1280, 720, 0);

    pf::SceneObject* character = Place(root, "RoomCharacter", 0, -40);
    character->AddComponent<pf::ui::Panel>();
    pf::SceneObject* picture = Place(*character, "SkinRenderer", 0, 0);
    Place(*picture, "Live2D", 0, 0);
    pf::CreateChild(*picture, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    picture->AddComponent(std::string_view("SkinRenderer"));
    character->AddComponent<LobbyRoomCharacter>();

    pf::SceneObject* bar = Place(root, "NaviBar", 0, -320);
    Button(*bar, "BTN_Back", -560, 0, depth);
    Button(*bar, "Background", -240, 0, depth);
    Button(*bar, "Furniture", -40, 0, depth);
    Button(*bar, "Character", 160, 0, depth);
    Caption(*bar, "desc", 160, -40, depth + 2);
    Button(*bar, "Live2D", 360, 0, depth);
    Button(*bar, "Live2D_Parts", 480, 0, depth, false);
    pf::SceneObject* parts = ZuObjectFinder::FindChild(bar, "Live2D_Parts");
    Place(*parts, "Parts_On", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    // Parts_Off lies one depth above Parts_On, so showing both reads as "off". Parts_On therefore
    // stays lit in either state and only Parts_Off is toggled.
    Place(*parts, "Parts_Off", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    Button(*bar, "Screenshot", 580, 0, depth, false);

    // The anchors sit on the side edges of the 1280-wide layout. Children of the left one use
    // positive offsets, which lets a change of side be a new parent plus a negated x.
    pf::SceneObject* left = Place(root, "Anchor_L", -640, 0);
    Place(root, "Anchor_R", 640, 0);
    ZuUIL_ResearchRoomItemViewer::BuildPanel(*left, 220, 0, depth);

    pf::SceneObject* motions = Place(*left, "Live2DViewer", 160, 0);
    ZuUIL_Live2dViewer::BuildChildren(*motions);
    motions->AddComponent<ZuUIL_Live2dViewer>();
    motions->SetActive(false);

    // The button starts on the left side as the panels do.
    Button(*left, "Btn_Reverse", 280, 300, depth, false);
    // Hidden until the item viewer opens in this room, which shows it through SetReverseButton and
    // hides it again on closing.
    ZuObjectFinder::FindChild(left, "Btn_Reverse")->SetActive(false);
    root.AddComponent<ZuUIL_ResearchRoom>();
}

// ---------------------------------------------------------------- the hooks

void ZuUIL_ResearchRoom::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _researchRoomNaviBar = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "NaviBar"));
    ZuObjectFinder::FindComponent(_researchRoomNaviBar.Get(), "desc", _characterEnableLabel, false);
    // Searched below the bar because the rig's holder under the room character is also named
    // "Live2D". The collider is kept beside the button so that ShowCharacter can grey the one and
    // switch off the other.
    if (pf::SceneObject* live2d = ZuObjectFinder::FindChild(_researchRoomNaviBar.Get(), "Live2D")) {
        _live2dButton = pf::Ref<ZuUIButton>(ZuUIButton::AddComponent(live2d, ""));
        _live2DButtonCollider = pf::Ref<pf::BoxCollider>(live2d->GetComponent<pf::BoxCollider>());
    }
    _live2dPartsOnObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_researchRoomNaviBar.Get(), "Parts_On"));
    _live2dPartsOffObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_researchRoomNaviBar.Get(), "Parts_Off"));
    ZuObjectFinder::FindComponent(go, ZuUIL_ResearchRoomItemViewer::OBJECT_NAME, _researchRoomItemViewer, false);
    ZuObjectFinder::FindComponent(go, "Live2DViewer", _live2dViewer, false);
    _reverseButton = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Btn_Reverse"));
    _leftAnchor = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Anchor_L"));
    _rightAnchor = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Anchor_R"));
    ZuObjectFinder::FindComponent(go, "RoomCharacter", _roomCharacter, false);
    // Searched from the character, not from the screen's root, where the bar's button of the same
    // name could be found instead. A holder that is already set is kept.
    if (!Live2D && _roomCharacter)
        Live2D = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_roomCharacter->gameObject(), "Live2D"));
}

void ZuUIL_ResearchRoom::_OnBegin() {
    pf::SceneObject* bar = _researchRoomNaviBar.Get();
    // The click handlers hold this reference and test it before each call instead of keeping a
    // bare pointer to the screen.
    pf::Ref<ZuUIL_ResearchRoom> self(this);
    auto bind = [&](pf::SceneObject* parent, const char* name, void (ZuUIL_ResearchRoom::*action)()) {
        if (!parent) return;
        ZuUIButton::EventClick(parent, name, [self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    bind(bar, "Furniture", &ZuUIL_ResearchRoom::OnClickFurniture);
    bind(bar, "Background", &ZuUIL_ResearchRoom::OnClickBackground);
    bind(bar, "Screenshot", &ZuUIL_ResearchRoom::OnClickScreenshot);
    bind(bar, "Character", &ZuUIL_ResearchRoom::OnClickCharacter);
    bind(bar, "Live2D", &ZuUIL_ResearchRoom::OnClickLive2D);
    bind(bar, "Live2D_Parts", &ZuUIL_ResearchRoom::OnClickLive2DParts);
    bind(bar, "BTN_Back", &ZuUIL_ResearchRoom::OnClickBack);
    bind(gameObject(), "Btn_Reverse", &ZuUIL_ResearchRoom::OnClickReverse);
    // The result of _OnBack is ignored here: with the bar visible and no panel open, a touch on
    // the background does nothing and does not leave the screen.
    ZuUIButton::EventClick(gameObject(), "Btn_BackgroundTouch", [self] {
        if (self) self->_OnBack();
    });
    // Both viewers start inactive, so they are set up from here and not left to their own creation
    // calls. The renderer passed on may be null.
    if (_researchRoomItemViewer) _researchRoomItemViewer->Init(_leftAnchor.Get(), _rightAnchor.Get());
    if (_live2dViewer)
        _live2dViewer->Init(RoomRenderer(_roomCharacter.Get()), _leftAnchor.Get(), _rightAnchor.Get());
}

// The character flag starts false and _CloseScene resets it, so the character is normally hidden
// on entry. ShowCharacter is still called, because it also sets the label, the motion button and
// the parts marks.
void ZuUIL_ResearchRoom::_ChangeScene(ZuE_UI_PART /*part*/) {
    SetLobbyNaviBar(false);
    SetData();
    ShowCharacter(_isShowCharacter);
}

void ZuUIL_ResearchRoom::_CloseScene() {
    _isShowCharacter = false;
    if (_roomCharacter) {
        _roomCharacter->Show(false);
        _roomCharacter->Clear();
    }
    SetLobbyNaviBar(true);
}

// Undoes one step per call: first an open item viewer, then an open motion viewer, then a hidden
// bar. True means the step was used up here; false means nothing was left to undo and the caller
// may go on.
bool ZuUIL_ResearchRoom::_OnBack() {
    if (_researchRoomItemViewer && _researchRoomItemViewer->gameObject()->ActiveSelf()) {
        _researchRoomItemViewer->Close();
        return true;
    }
    if (_live2dViewer && _live2dViewer->gameObject()->ActiveSelf()) {
        _live2dViewer->Close();
        return true;
    }
    if (Visible(_researchRoomNaviBar)) return false;
    SetActiveNavi(true);
    return true;
}

void ZuUIL_ResearchRoom::SetLobbyNaviBar(bool active) {
    dw::ILobbyGlobalUI* overlay = LobbyOverlay();
    if (dw::ILobbyNaviBar* bar = overlay ? overlay->p_naviBar() : nullptr) bar->UIActive(active);
}

// ---------------------------------------------------------------- the lists

void ZuUIL_ResearchRoom::SetData() {
    // The lists hold pointers to rows of the product table, not copies, so they are valid only
    // while those rows stay in place. Themes that are not owned are kept, and their cards are
    // dimmed; furniture comes from the inventory alone.
    ZuInvenManager* inven = ResearchInven();
    auto owned = [inven](const BackgroundType* row) {
        return inven && inven->GetInvenGoods(GoodsType::BACKGROUND, row->p_type()) != nullptr;
    };
    _cacheBackgroundTypeList.clear();
    _cacheFurnitureTypeList.clear();
    const ProductDB* table = GameDB::product();
    if (table) {
        for (const BackgroundType& row : table->backgroundList())
            if (row.p_appearanceType() != ZuE_BackgroundAppearanceType::NONE_SELECT)
                _cacheBackgroundTypeList.push_back(&row);
        // Owned first, then those that take furniture.
        std::stable_sort(_cacheBackgroundTypeList.begin(), _cacheBackgroundTypeList.end(),
                         [&](const BackgroundType* a, const BackgroundType* b) {
                             // Ownership outweighs furniture. With A owned without furniture, B
                             // not owned with furniture and C owned with furniture, the order is
                             // C, A, B. Ties keep the table's order because the sort is stable.
                             if (owned(a) != owned(b)) return owned(a);
                             return a->p_hasFurniture() && !b->p_hasFurniture();
                         });
        if (inven)
            for (const auto& goods : inven->GetInvenGoodsList(GoodsType::FURNITURE))
                // An owned furnishing without a row is left out of the list.
                if (const FurnitureType* row = table->FindFurniture(goods.subType()))
                    _cacheFurnitureTypeList.push_back(row);
    }
    // Without a saved theme the viewer is bound to lab number 0. The viewer builds its own records
    // during this call and does not keep the two list pointers.
    const LabGoods* theme = inven ? inven->GetThemeLab() : nullptr;
    if (_researchRoomItemViewer)
        _researchRoomItemViewer->InitList(&_cacheBackgroundTypeList, &_cacheFurnitureTypeList,
                                          theme ? theme->labNum : 0);
}

void ZuUIL_ResearchRoom::RefreshViewer(ZuE_VIEWER_TYPE type) {
    // Rebuilding resets the viewer's type to NONE, so the type has to be set again afterwards;
    // otherwise closing the viewer would not commit furniture changes. Passing false asks for no
    // forced reposition, unlike opening from the bar.
    SetData();
    if (_researchRoomItemViewer) _researchRoomItemViewer->SetData(type, false);
}

const LabGoods* ZuUIL_ResearchRoom::GetViewerLab() const {
    ZuInvenManager* inven = ResearchInven();
    return inven ? inven->GetThemeLab() : nullptr;
}

// ---------------------------------------------------------------- the bar

void ZuUIL_ResearchRoom::SetActiveNavi(bool active) { SetActive(_researchRoomNaviBar, active); }

void ZuUIL_ResearchRoom::SetReverseButton(bool active) { SetActive(_reverseButton, active); }

void ZuUIL_ResearchRoom::ShowCharacter(bool show) {
    if (_characterEnableLabel) _characterEnableLabel->SetText(show ? "on" : "off");
    _isShowCharacter = show;
    if (_roomCharacter) _roomCharacter->Show(show);
    // Cleared before any of the returns below, so that a hidden character, a skeletal rig or a rig
    // without optional parts leaves no mark and no switch from an earlier call.
    SetActive(_live2dPartsOnObject, false);
    SetActive(_live2dPartsOffObject, false);
    _live2dEffect = nullptr;
    _live2dEffectOwner = {};

    // The motion button needs all of these: a shown character, a known skin, that skin's Live2D
    // being active in the shop, and the user's option. The skin is tested before it is read, since
    // it may be empty.
    bool enabled = show;
    if (enabled) {
        auto* player = dw::RoleOf<dw::CorePlayerData>();
        auto* shop = dw::RoleOf<dw::CoreShop>();
        const std::optional<int> skin = player ? player->EnteredCharacterSkin() : std::nullopt;
        enabled = skin && shop && shop->IsActiveLive2D(*skin) && ZuUserConfig::Instance().GetLive2DOption();
    }
    if (_live2dButton) _live2dButton->GrayScale(!enabled);
    if (_live2DButtonCollider) _live2DButtonCollider->SetEnabled(enabled);
    if (!enabled) return;

    dw::ISkinRenderer* renderer = RoomRenderer(_roomCharacter.Get());
    // A skeletal rig is not searched for a parts switch. The motion button stays enabled, as that
    // was settled above.
    if (renderer && renderer->IsSkeletalRig()) return;
    if (!Live2D) return;
    for (pf::Component* component : Live2D->GetComponentsInChildren<pf::Component>(true)) {
        if (auto* parts = dynamic_cast<dw::ILive2DPartsSwitch*>(component)) {
            _live2dEffect = parts;
            // The interface pointer cannot tell whether its object still exists, so the component
            // that implements it is also kept as a reference and tested before the switch is used.
            _live2dEffectOwner = pf::Ref<pf::Object>(component);
            break;
        }
    }
    // A rig without a parts switch shows none.
    if (!_live2dEffect || !_live2dEffect->HasOptionalParts()) return;
    SetActive(_live2dPartsOnObject, true);
    if (_live2dEffect->StoredPartsChoice() == "Off") SetActive(_live2dPartsOffObject, true);
}

void ZuUIL_ResearchRoom::OnClickFurniture() {
    dw::ILobbyGlobalUI* overlay = LobbyOverlay();
    dw::ILobbyBackground* background = overlay ? overlay->p_roomBackground() : nullptr;
    const BackgroundType* theme = background ? background->GetRoomBackgroundType() : nullptr;
    // The theme is asked from the lobby background, and an unknown theme is refused like one that
    // takes no furniture. This comes before the list check, so owning furniture does not help on
    // such a theme.
    if (!theme || !theme->p_hasFurniture()) {
        Warn(NO_FURNITURE_THEME_KEY, WARNING_TITLE_KEY);
        return;
    }
    if (_cacheFurnitureTypeList.empty()) {
        Warn(NO_FURNITURE_KEY, WARNING_TITLE_KEY);
        return;
    }
    if (_researchRoomItemViewer) _researchRoomItemViewer->SetData(ZuE_VIEWER_TYPE::FURNITURE, true);
}

void ZuUIL_ResearchRoom::OnClickBackground() {
    if (_researchRoomItemViewer) _researchRoomItemViewer->SetData(ZuE_VIEWER_TYPE::BACKGROUND, true);
}

// Just clears the bar from view; no picture is taken here. A touch on the background brings the
// bar back through _OnBack.
void ZuUIL_ResearchRoom::OnClickScreenshot() { SetActiveNavi(false); }

void ZuUIL_ResearchRoom::OnClickCharacter() { ShowCharacter(!_isShowCharacter); }

void ZuUIL_ResearchRoom::OnClickLive2D() {
    // Makes no check of its own whether motions are available: ShowCharacter decides that by
    // switching the button's collider on or off.
    SetActiveNavi(false);
    if (_live2dViewer) _live2dViewer->Open();
}

void ZuUIL_ResearchRoom::OnClickLive2DParts() {
    // Both marks hidden means ShowCharacter found no optional parts to switch.
    if (!Visible(_live2dPartsOnObject) && !Visible(_live2dPartsOffObject)) return;
    if (!_live2dEffect || !_live2dEffectOwner) return;
    // PartsShown has to be read before the switch: parts that are shown now are about to be
    // hidden, so the "off" mark goes on. Read afterwards, the mark would show the opposite.
    SetActive(_live2dPartsOffObject, _live2dEffect->PartsShown());
    _live2dEffect->SwitchParts();
}

void ZuUIL_ResearchRoom::OnClickReverse() {
    if (_researchRoomItemViewer && _researchRoomItemViewer->gameObject()->ActiveSelf())
        _researchRoomItemViewer->SwapPosition();
    if (_live2dViewer && _live2dViewer->gameObject()->ActiveSelf()) _live2dViewer->SwapPosition();
    if (!_reverseButton) return;
    pf::Transform* button = _reverseButton->transform();
    const pf::Vector3 local = button->LocalPosition();
    // The sign of the local x tells the side. At 280 under the left anchor the button moves to the
    // right one and becomes -280; the next click sees -280 and takes it back to the left. The
    // offset was read before the parent changes, because the new one is its mirror image.
    pf::SceneObject* target = local.x > 0.f ? _rightAnchor.Get() : _leftAnchor.Get();
    if (target) button->SetParent(target->transform(), false);
    button->SetLocalPosition({-local.x, local.y, local.z});
}

void ZuUIL_ResearchRoom::OnClickBack() { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None); }
