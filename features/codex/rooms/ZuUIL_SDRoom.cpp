/*
 * Runs the avatar room: entering loads the labs from the server, stores them in the player's
 * inventory and shows one of them, and every later switch passes through UpdateLab, ShowLabNow and
 * ShowLab. The selected lab's number is the shared state; the record behind it is looked up in the
 * inventory again whenever it is needed. Panels are found by the role they play, and a missing one
 * is skipped. Register has to run before AddPanelBuilder, and both before the template is built.
 * Replies and fades come back later, so their callbacks test a reference to the screen first.
 */
#include "features/codex/rooms/ZuUIL_SDRoom.h"

#include <any>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuGameConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/codex/ZuFurnitureManager.h"
#include "features/codex/rooms/ObjectInteraction.h"
#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/SDCharacterAnimation.h"
#include "features/codex/rooms/SDCharacterConfig.h"
#include "features/codex/rooms/SDCharacterManager.h"
#include "features/codex/rooms/SDCharacterRig.h"
#include "features/codex/rooms/SDMessageBox.h"
#include "features/codex/rooms/SDTalk.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Widget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_Loading.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"

using Duskwarden::Model::GoodsType;
using Duskwarden::Model::LabType;

namespace {

constexpr float kAddLabLoadingCloseTime = 10.f;
// BuildTemplate creates the buttons from these names and _OnBegin binds the clicks by the same
// names, so a rename has to be made in both places.
constexpr const char* kNaviButtons[] = {"Guide", "Avatar", "Furniture", "Screenshot"};

// May be null, so callers test the result before using it.
ZuInvenManager* RoomInven() { return ZuPlayerInfo::Get().p_invenManager.get(); }

// Gives 0 while no user is set.
std::int64_t RoomUserNum() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    return user ? user->userNum : 0;
}

dw::IMessageBox* RoomBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Without a message box the warning is dropped silently; the caller still stops its action.
void RoomShowWarning(const char* messageKey) {
    if (auto* box = RoomBox())
        box->ShowMessage(LocalizationDB::Dynamic(messageKey), LocalizationDB::Dynamic("경고"), ZuE_MESSAGE_BOX_TYPE::OK,
                         {});
}

ZuUIL_LobbyGlobalUI* RoomOverlay() { return ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>(); }

void RoomLobbyNaviBarActive(bool active) {
    if (ZuUIL_LobbyGlobalUI* overlay = RoomOverlay())
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay->p_lobbyNaviBar()) bar->UIActive(active);
}

// The room passes false on entering and true on leaving, so the two calls have to stay paired.
void RoomLobbyBackgroundScale(bool toOrigin) {
    if (ZuUIL_LobbyGlobalUI* overlay = RoomOverlay())
        if (ZuUIL_LobbyBackground* background = overlay->p_lobbyBackground()) background->SetScale(toOrigin);
}

pf::SceneObject* RoomObjectOf(pf::Transform* transform) { return transform ? transform->gameObject() : nullptr; }

// The first component under root (hidden ones too) that plays the panel's role.
template <class Panel>
pf::Component* RoomFindPanel(pf::SceneObject* root) {
    // Kept as a component rather than as the panel role, so that a pf::Ref can hold it; PanelOf
    // casts it back to the role at each use.
    pf::Component* found = nullptr;
    if (!root) return found;
    root->VisitSubtree(true, [&](pf::SceneObject* object) {
        for (const auto& component : object->Components())
            if (dynamic_cast<Panel*>(component.get())) {
                found = component.get();
                return false;
            }
        return true;
    });
    return found;
}

} // namespace

// ---------------------------------------------------------------- template and types

namespace {
// The function-local static is created on first use, so adding a builder does not depend on the
// initialisation order of other globals.
std::vector<ZuUIL_SDRoom::PanelBuilder>& RoomPanelBuilders() {
    static std::vector<ZuUIL_SDRoom::PanelBuilder> builders;
    return builders;
}
} // namespace

// An empty function is refused here because BuildTemplate calls each builder without testing it,
// and calling an empty std::function throws.
void ZuUIL_SDRoom::AddPanelBuilder(PanelBuilder builder) {
    if (builder) RoomPanelBuilders().push_back(std::move(builder));
}

// The object names are a contract: _OnCreate and _OnBegin look up "NaviBar", "Room", the two
// furniture nodes and the buttons by these strings.
void ZuUIL_SDRoom::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Button;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // The room picture; its collider is the tap area of the screenshot mode.
    pf::SceneObject* room = Place(root, "Room", 0, 0);
    room->AddComponent<pf::ui::TextureWidget>()->SetDimensions(1280, 720);
    auto* collider = room->AddComponent<pf::BoxCollider>();
    collider->SetSize(pf::Vector3(1280.f, 720.f, 0.f));
    // The collider's enabled flag is also the screenshot mode's state (IsScreenShotMode), so the
    // room has to start with it off.
    collider->SetEnabled(false);
    // Furniture behind the avatars, the avatars, furniture in front of them.
    Place(*room, "Furniture_Backward", 0, 0);
    Place(*room, "SDCharacterManager", 0, 0)->AddComponent<SDCharacterManager>();
    Place(*room, "Furniture_Forward", 0, 0);
    Place(*room, "SDTalkManager", 0, 0)->AddComponent<SDTalkManager>();
    Place(*room, "SDCharacterConfig", 0, 0)->AddComponent<SDCharacterConfig>();

    pf::SceneObject* bar = Place(root, "NaviBar", 0, -320);
    // The four buttons stand 200 apart and centred on the bar: x is -300, -100, 100 and 300.
    float x = -300;
    for (const char* name : kNaviButtons) {
        Button(*bar, name, x, 0, 20);
        x += 200;
    }
    Button(root, "BTN_Back", -580, 320, 20);
    pf::SceneObject* guide = Place(root, "UIL_Guide_Popup", 0, 0);
    ZuUIL_Guide_Popup::BuildTemplate(*guide);
    // Builders run in the order they were added, and before the screen component is added, so the
    // panels already exist under the root by then.
    for (const PanelBuilder& panel : RoomPanelBuilders()) panel(root);
    root.AddComponent<ZuUIL_SDRoom>();
}

void ZuUIL_SDRoom::Register() {
    // Drops the panels of an earlier registration, so that registering twice does not build each
    // panel twice. A builder added before this call is lost.
    RoomPanelBuilders().clear();
    pf::TypeRegistry::Register<ZuUIL_SDRoom>("ZuUIL_SDRoom");
    pf::TypeRegistry::Register<SDCharacterManager>("SDCharacterManager");
    pf::TypeRegistry::Register<SDCharacterConfig>("SDCharacterConfig");
    SDCharacter::RegisterType();
    SDCharacterAnimation::RegisterType();
    SDTalk::RegisterType();
    SDMessageBox::RegisterType();
    ObjectInteraction::Register();
    pf::RegisterTemplate(TEMPLATE_NAME, &ZuUIL_SDRoom::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(SDCharacterManager::SLOT_TEMPLATE_NAME, &SDCharacterManager::BuildSlotTemplate);
}

// ---------------------------------------------------------------- screen hooks

void ZuUIL_SDRoom::_OnCreate() {
    pf::SceneObject* go = gameObject();
    // Avatars without a rig of their own walk on the stand-in rig.
    SDCharacterRig::RegisterForAvatars();
    // Stays empty when no builder made such a panel. The same holds for the four panels below,
    // which is why each use goes through PanelOf and a null test.
    _itemViewer = pf::Ref<pf::Component>(RoomFindPanel<SDRoomItemViewer>(go));
    _sdRoomNaviBar = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "NaviBar"));
    ZuObjectFinder::FindComponent(go, "Room", _roomBackgroundTexture, false);
    ZuObjectFinder::FindComponent(go, "Room", _backgroundCollider, false);
    if (pf::SceneObject* back = ZuObjectFinder::FindChild(go, "Furniture_Backward"))
        _backwardFurniture = pf::Ref<pf::Transform>(back->transform());
    if (pf::SceneObject* front = ZuObjectFinder::FindChild(go, "Furniture_Forward"))
        _forwardFurniture = pf::Ref<pf::Transform>(front->transform());

    _dropDown = pf::Ref<pf::Component>(RoomFindPanel<SDRoomDropDown>(go));
    if (auto* dropDown = PanelOf<SDRoomDropDown>(_dropDown)) {
        dropDown->Init();
        dropDown->CloseList();
    }
    _labInfo = pf::Ref<pf::Component>(RoomFindPanel<SDRoomLabInfoPanel>(go));
    if (auto* labInfo = PanelOf<SDRoomLabInfoPanel>(_labInfo)) {
        labInfo->Init();
        labInfo->Hide();
    }
    _productionHUD = pf::Ref<pf::Component>(RoomFindPanel<SDRoomProductionHUD>(go));
    if (auto* hud = PanelOf<SDRoomProductionHUD>(_productionHUD)) {
        hud->Init();
        hud->Hide();
    }
    _productionReward = pf::Ref<pf::Component>(RoomFindPanel<SDRoomProductionReward>(go));
    if (auto* reward = PanelOf<SDRoomProductionReward>(_productionReward)) {
        reward->Init();
        reward->Hide();
    }
    _uiGuide = pf::Ref<ZuUIL_Guide_Popup>(go->GetComponentInChildren<ZuUIL_Guide_Popup>(true));
    if (ZuUIL_Guide_Popup* guide = _uiGuide.Get()) {
        guide->Initialize();
        // The callback holds a reference to the screen and tests it, so a popup closed after the
        // screen is gone does nothing.
        pf::Ref<ZuUIL_SDRoom> self(this);
        guide->set_onClose([self] {
            if (self) self->ShowHUD();
        });
        // Should closing run the callback already here, ShowHUD returns at once: no lab is
        // selected yet, so IsProductionLab is false.
        guide->Close();
    }
}

void ZuUIL_SDRoom::_OnBegin() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_SDRoom> self(this);
    // Binds a named child's click to a member function and returns the button's object, which the
    // avatar and furniture buttons keep for SetBtnState.
    auto bind = [&](pf::SceneObject* parent, const char* name, void (ZuUIL_SDRoom::*click)()) {
        return ZuUIButton::EventClick(parent, name, [self, click] {
            if (self) (self.Get()->*click)();
        });
    };
    if (pf::SceneObject* bar = _sdRoomNaviBar.Get()) {
        bind(bar, "Guide", &ZuUIL_SDRoom::OnClickGuide);
        _avatarButton = pf::Ref<pf::SceneObject>(bind(bar, "Avatar", &ZuUIL_SDRoom::OnClickAvatarButton));
        _furnitureButton = pf::Ref<pf::SceneObject>(bind(bar, "Furniture", &ZuUIL_SDRoom::OnClickFurnitureButton));
        bind(bar, "Screenshot", &ZuUIL_SDRoom::OnClickScreenShotButton);
    }
    bind(go, "BTN_Back", &ZuUIL_SDRoom::OnClickCloseButton);
    // The picture shares the Screenshot button's handler. Its collider is enabled only in
    // screenshot mode, so a tap on the picture can only leave that mode.
    bind(go, "Room", &ZuUIL_SDRoom::OnClickScreenShotButton);
    if (auto* viewer = PanelOf<SDRoomItemViewer>(_itemViewer)) viewer->Init();

    bool shown = true;
    // The guide opens by itself only if the key is stored as false; a missing key leaves it
    // closed. Storing true afterwards keeps it from opening at the next start of the screen.
    if (ZuGameConfig::HasKey(GUIDE_PREF_KEY) && ZuGameConfig::Get(GUIDE_PREF_KEY, shown) && !shown) {
        OnClickGuide();
        ZuGameConfig::Set(GUIDE_PREF_KEY, true);
    }
}

void ZuUIL_SDRoom::_ChangeScene(ZuE_UI_PART) {
    RoomLobbyNaviBarActive(false);
    // Ends a screenshot mode left over from the last visit, so the picture does not take taps.
    if (pf::BoxCollider* collider = _backgroundCollider.Get()) collider->SetEnabled(false);
    RoomLobbyBackgroundScale(false);
    SetData();
}

void ZuUIL_SDRoom::_CloseScene() {
    // Makes a load still under way stale. Otherwise its late reply would start the avatar room's
    // music and show a lab after the screen was left.
    ++_loadSerial;
    // During matching the music is left alone, here and in OnRecv_LoadLabAll, so the room neither
    // starts its own nor restores the lobby's.
    if (!IsMatchingWaiting(false)) {
        ZuInvenManager* inven = RoomInven();
        ZuSoundManager::Instance().PlayBgm(inven ? inven->LobbyBGM() : std::string("Lobby_Bgm"));
    }
    if (auto* labInfo = PanelOf<SDRoomLabInfoPanel>(_labInfo)) labInfo->Hide();
    if (auto* dropDown = PanelOf<SDRoomDropDown>(_dropDown)) dropDown->CloseList();
    // Closing commits: only an open viewer has anything to commit.
    if (auto* viewer = PanelOf<SDRoomItemViewer>(_itemViewer); viewer && viewer->IsOpen()) viewer->Close();
    RoomLobbyBackgroundScale(true);
}

// Offers the press to one layer at a time and stops at the first that takes it. The viewer has to
// come before the bar test: it hides the bar too, and with the picture's collider off
// OnClickScreenShotButton would enter screenshot mode instead of leaving it.
bool ZuUIL_SDRoom::_OnBack() {
    if (auto* viewer = PanelOf<SDRoomItemViewer>(_itemViewer); viewer && viewer->IsOpen()) {
        viewer->Close();
        return true;
    }
    if (auto* reward = PanelOf<SDRoomProductionReward>(_productionReward); reward && reward->OnBack()) return true;
    if (auto* labInfo = PanelOf<SDRoomLabInfoPanel>(_labInfo); labInfo && labInfo->OnBack()) return true;
    // A hidden bar stands for screenshot mode here, and the toggle brings the bar back.
    if (pf::SceneObject* bar = _sdRoomNaviBar.Get(); bar && !bar->ActiveSelf()) {
        OnClickScreenShotButton();
        return true;
    }
    if (ZuUIL_Guide_Popup* guide = _uiGuide.Get(); guide && guide->gameObject()->ActiveInHierarchy()) {
        guide->Close();
        ShowHUD();
        return true;
    }
    // The last layer, so its own answer is returned whether or not it took the press.
    if (auto* dropDown = PanelOf<SDRoomDropDown>(_dropDown)) return dropDown->OnBack();
    return false;
}

// ---------------------------------------------------------------- labs

ZuUIL_SDRoom::LabGoods* ZuUIL_SDRoom::GetCurrentLab() const {
    // The record belongs to the inventory, so keep the lab number rather than the pointer across
    // anything that changes the lab list. The error is logged, not thrown, and callers have to
    // handle null.
    ZuInvenManager* inven = RoomInven();
    if (_selectedLabNum <= 0 || !inven) {
        ZuLogger::LogException(std::runtime_error("Not initialized."));
        return nullptr;
    }
    return inven->GetLab(_selectedLabNum);
}

const ZuUIL_SDRoom::LabProduction* ZuUIL_SDRoom::GetCurrentLabProduction() const {
    ZuInvenManager* inven = RoomInven();
    if (_selectedLabNum <= 0 || !inven) {
        ZuLogger::LogException(std::runtime_error("Not initialized."));
        return nullptr;
    }
    return inven->GetLabProduction(_selectedLabNum);
}

// Does its own lookup instead of calling GetCurrentLab, so that asking before a lab is shown gives
// false without logging an error.
bool ZuUIL_SDRoom::IsProductionLab() const {
    ZuInvenManager* inven = RoomInven();
    const LabGoods* lab = inven && _selectedLabNum > 0 ? inven->GetLab(_selectedLabNum) : nullptr;
    return lab && lab->labType == LabType::PRODUCT;
}

// Pass true where the player asked for something and may be told why it is refused, false for a
// silent test.
bool ZuUIL_SDRoom::IsMatchingWaiting(bool showPopup) { return ZuUIL_Lobby::IsWaiting(showPopup); }

void ZuUIL_SDRoom::SetData() {
    // Each load remembers its own number. Say the first entry takes 1, leaving raises the counter
    // to 2 and the next entry takes 3: the first reply then compares 1 with 3 and is dropped.
    const std::uint64_t serial = ++_loadSerial;
    pf::Ref<ZuUIL_SDRoom> self(this);
    RequestDelegate::request<InvenApi::LabResult>(
        InvenApi::LoadLabAll(RoomUserNum()),
        [self, serial](std::optional<RequestDelegateError> error, std::optional<InvenApi::LabResult> result) {
            // Tested before the serial, so a failed load is logged even when it is stale.
            if (error || !result) {
                ZuLogger::LogException(std::runtime_error("Server Error. err:" + (error ? error->message : std::string())));
                return;
            }
            if (!self || self->_loadSerial != serial) return;
            self->OnRecv_LoadLabAll(result->labList, result->labProductList);
        });
}

void ZuUIL_SDRoom::OnRecv_LoadLabAll(const std::vector<LabGoods>& labs, const std::vector<LabProduction>& productions) {
    ZuInvenManager* inven = RoomInven();
    if (!inven) return;
    // Every player has at least the theme lab: a reply without labs is a
    // broken one, and taking it would drop the lobby's theme with the rest.
    if (labs.empty()) {
        ZuLogger::LogError("[ZuUIL_SDRoom.OnRecv_LoadLabAll] the reply has no labList");
        return;
    }
    // The inventory has to be filled before a lab is shown, because ShowLabNow finds the lab there
    // by its number.
    inven->UpdateLabList(labs);
    inven->UpdateLabProductionList(productions);
    if (!IsMatchingWaiting(false)) ZuSoundManager::Instance().PlayBgm(ZuE_LobbyBgmType::AVATAR);
    const LabGoods* first = nullptr;
    // Takes the first avatar lab in the inventory's order; production labs and the theme lab are
    // passed over.
    for (const LabGoods& lab : inven->Labs())
        if (lab.labType == LabType::AVATAR) {
            first = &lab;
            break;
        }
    if (!first) {
        ZuLogger::LogError("[ZuUIL_SDRoom.OnRecv_LoadLabAll] no avatar lab");
        return;
    }
    // No fade on entry: the lab is shown directly.
    UpdateLab(*first, false);
    SetViewerInfoList();
}

void ZuUIL_SDRoom::UpdateLab(const LabGoods& lab, bool fade) {
    // Only the number goes into the fade's callback, since the record behind the reference may
    // have moved or gone by the time the fade ends.
    const std::int64_t labNum = lab.labNum;
    // Without a fader the lab is shown at once, even if a fade was asked for.
    dw::IUIFade* fader = fade ? p_fade() : nullptr;
    if (!fader) {
        ShowLabNow(labNum);
    } else {
        pf::Ref<ZuUIL_SDRoom> self(this);
        // The lab is swapped between the two fades: alpha runs from 1 to 0 in 0.1 s, the room
        // changes, then it runs back to 1 in another 0.1 s.
        fader->PlayFade(1.f, 0.f, LAB_FADE_TIME, [self, labNum] {
            if (!self) return;
            self->ShowLabNow(labNum);
            if (dw::IUIFade* again = self->p_fade()) again->PlayFade(0.f, 1.f, LAB_FADE_TIME, {});
        });
    }
    // Runs right away, without waiting for the fade. A null panel ends the test before _dropDown
    // is dereferenced.
    if (auto* dropDown = PanelOf<SDRoomDropDown>(_dropDown); dropDown && _dropDown->gameObject()->ActiveInHierarchy())
        dropDown->CloseList();
}

// A lab that left the inventory during the fade is ignored, and the room keeps showing the
// previous one.
void ZuUIL_SDRoom::ShowLabNow(std::int64_t labNum) {
    ZuInvenManager* inven = RoomInven();
    const LabGoods* lab = inven ? inven->GetLab(labNum) : nullptr;
    if (lab) ShowLab(*lab);
}

void ZuUIL_SDRoom::ShowLab(const LabGoods& shown) {
    const LabGoods lab = shown; // the record may move as the panels change the inventory
    // Set before anything else is told, because the panels, SetViewerInfoList and ShowHUD all read
    // the selected number; set later, they would work on the previous lab.
    _selectedLabNum = lab.labNum;
    if (auto* dropDown = PanelOf<SDRoomDropDown>(_dropDown)) dropDown->OnSelectLab(lab);
    if (pf::ui::TextureWidget* picture = _roomBackgroundTexture.Get()) {
        const auto resource = lab.BackGroundResource();
        // A lab without a background resource clears the picture, so the previous lab's background
        // does not stay behind.
        picture->SetMainTexture(resource ? resource->GetTexture("") : nullptr);
    }
    if (ZuFurnitureManager* furniture = ZuFurnitureManager::Current()) {
        if (lab.labType == LabType::PRODUCT) {
            // A production lab shows no furniture, so the pieces of the lab shown before are
            // removed.
            furniture->ClearAvatarRoomFurniture();
        } else {
            // The model draws into this room and gives its pieces their spots.
            furniture->SetAvatarRoom({pf::Ref<pf::SceneObject>(RoomObjectOf(_backwardFurniture.Get())),
                                      pf::Ref<pf::SceneObject>(RoomObjectOf(_forwardFurniture.Get())),
                                      &ObjectInteraction::AddTo});
            // Comes after SetAvatarRoom, which hands over the nodes the pieces are drawn under.
            furniture->InitAvatarRoomFurniture(lab.labNum);
        }
    }
    if (SDCharacterManager* avatars = SDCharacterManager::Instance())
        avatars->Replace(lab.labNum, lab.GetComponents(GoodsType::AVATAR));
    // Binds the item viewer to the newly selected lab, so that furniture is not placed into the
    // previous one.
    SetViewerInfoList();
    if (lab.labType == LabType::PRODUCT) {
        // Also greys the avatar and furniture buttons; the other branch has to enable them again
        // when coming from a production lab.
        ShowHUD();
    } else {
        SetBtnState(_avatarButton.Get(), true);
        SetBtnState(_furnitureButton.Get(), true);
        HideHUD();
    }
}

void ZuUIL_SDRoom::SetViewerInfoList() {
    // Cleared before the inventory test, so without an inventory both lists are empty and the two
    // buttons answer with their warnings.
    _cacheFurnitureTypeList.clear();
    _cacheAvatarList.clear();
    ZuInvenManager* inven = RoomInven();
    if (!inven) return;
    const ProductDB* products = GameDB::product();
    for (const InvenGoods& goods : inven->GetInvenGoodsList(GoodsType::FURNITURE)) {
        // Owned furniture without a row in the product table is left out of the list. The rows are
        // borrowed from the table, not copied.
        const FurnitureType* row = products ? products->FindFurniture(goods.subType()) : nullptr;
        if (row) _cacheFurnitureTypeList.push_back(row);
    }
    _cacheAvatarList = inven->GetInvenGoodsList(GoodsType::AVATAR);
    if (auto* viewer = PanelOf<SDRoomItemViewer>(_itemViewer))
        viewer->InitList(_cacheFurnitureTypeList, _selectedLabNum);
}

void ZuUIL_SDRoom::RefreshViewer(ZuE_VIEWER_TYPE type) {
    // The order matters: InitList leaves the viewer bound to no kind, so SetData has to follow to
    // show the list again.
    SetViewerInfoList();
    if (auto* viewer = PanelOf<SDRoomItemViewer>(_itemViewer)) viewer->SetData(type, false);
}

void ZuUIL_SDRoom::AddLab(LabType labType) {
    if (auto* loading = ZuUIManager::Instance().p_loading()) loading->Show(true, kAddLabLoadingCloseTime);
    pf::Ref<ZuUIL_SDRoom> self(this);
    RequestDelegate::request<InvenApi::LabInfo>(
        InvenApi::AddLab(RoomUserNum(), labType),
        [self](std::optional<RequestDelegateError> error, std::optional<InvenApi::LabInfo> result) {
            // Hidden first, before the outcome is looked at, so the loading display goes away on
            // failure as well as on success.
            if (auto* loading = ZuUIManager::Instance().p_loading()) loading->Show(false, kAddLabLoadingCloseTime);
            if (error || !result) {
                // A reply with neither an error nor a result is reported with the default error
                // type.
                const ErrorType errorType = error ? error->errorType : ErrorType{};
                const int type = static_cast<int>(errorType);
                if (auto* box = RoomBox())
                    box->ShowMessage(pf::Format("{0} ErrorType[{1}]", LocalizationDB::Dynamic("상품 구매 오류 발생"), errorType),
                                     {}, ZuE_MESSAGE_BOX_TYPE::ERROR_OK, {});
                ZuLogger::LogException(std::runtime_error(pf::Format("[ServerError] ErrorType[{0}], message : {1}", type,
                                                                     error ? error->message : std::string())));
                return;
            }
            // Done even if the screen is gone, since the purchase is real. It has to precede
            // UpdateLab, which shows nothing for a lab number the inventory does not know.
            if (ZuInvenManager* inven = RoomInven()) inven->AddLab(result->labInfo);
            if (self) self->UpdateLab(result->labInfo, true);
            if (auto* box = RoomBox())
                box->ShowMessage(LocalizationDB::Dynamic("상품 구매 성공"), {}, ZuE_MESSAGE_BOX_TYPE::OK, {});
        });
}

// ---------------------------------------------------------------- panels and bar

void ZuUIL_SDRoom::ShowHUD() {
    // Does nothing for other labs, so the guide's closing can call it without checking the lab
    // type.
    if (!IsProductionLab()) return;
    SetBtnState(_avatarButton.Get(), false);
    SetBtnState(_furnitureButton.Get(), false);
    ZuInvenManager* inven = RoomInven();
    const LabGoods* lab = inven ? inven->GetLab(_selectedLabNum) : nullptr;
    if (auto* hud = PanelOf<SDRoomProductionHUD>(_productionHUD); hud && lab) hud->Show(*lab);
}

void ZuUIL_SDRoom::HideHUD() {
    if (auto* hud = PanelOf<SDRoomProductionHUD>(_productionHUD)) hud->Hide();
}

void ZuUIL_SDRoom::ShowLabInfo() {
    if (IsMatchingWaiting(true)) return;
    auto* labInfo = PanelOf<SDRoomLabInfoPanel>(_labInfo);
    // A second request while the panel is open is ignored.
    if (!labInfo || labInfo->IsShown()) return;
    HideHUD();
    const LabGoods* lab = GetCurrentLab();
    // Falls back to NONE when the selected lab is no longer in the inventory.
    labInfo->Show(lab ? lab->labType : LabType::NONE);
}

void ZuUIL_SDRoom::HideLabInfo() {
    if (auto* labInfo = PanelOf<SDRoomLabInfoPanel>(_labInfo)) labInfo->Hide();
    SetActiveUI(true);
    if (IsProductionLab()) ShowHUD();
    // Showing the same lab again replaces the avatars from its current record, so changes made
    // while the panel was open appear in the room.
    if (const LabGoods* lab = GetCurrentLab()) UpdateLab(*lab, true);
}

void ZuUIL_SDRoom::UpdateTableOfAvatarsInLabInfo(LabType labType) {
    if (auto* labInfo = PanelOf<SDRoomLabInfoPanel>(_labInfo)) labInfo->UpdateTable(labType);
}

void ZuUIL_SDRoom::SetActiveUI(bool active) { ZuUIComponent::SetActive(_sdRoomNaviBar.Get(), active); }

void ZuUIL_SDRoom::SetBtnState(pf::SceneObject* button, bool active) {
    if (!button) return;
    // The colour and the collider are handled separately, so a button that has only one of them
    // still gets that part.
    if (auto* widget = button->GetComponent<pf::ui::Widget>())
        ZuUIComponent::SetColor(widget, active ? pf::Color{1.f, 1.f, 1.f, 1.f} : pf::Color{0.5f, 0.5f, 0.5f, 0.5f});
    if (auto* collider = button->GetComponent<pf::BoxCollider>()) collider->SetEnabled(active);
}

bool ZuUIL_SDRoom::IsScreenShotMode() const {
    const pf::BoxCollider* collider = _backgroundCollider.Get();
    return collider && collider->Enabled();
}

void ZuUIL_SDRoom::OnClickGuide() {
    if (IsMatchingWaiting(true)) return;
    if (ZuUIL_Guide_Popup* guide = _uiGuide.Get()) guide->SetData(std::any(ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE::SDRoom));
    // The production display makes way for the guide; the guide's close callback brings it back
    // through ShowHUD.
    if (IsProductionLab()) HideHUD();
}

void ZuUIL_SDRoom::OnClickAvatarButton() {
    if (IsProductionLab()) return;
    // The list holds every avatar the player owns, not just those placed in this lab.
    if (_cacheAvatarList.empty()) {
        RoomShowWarning("배치할 아바타가 없습니다");
        return;
    }
    ShowLabInfo();
}

void ZuUIL_SDRoom::OnClickFurnitureButton() {
    if (IsMatchingWaiting(true)) return;
    if (IsProductionLab()) {
        RoomShowWarning("생산시설에는 배치할 수 없습니다.");
        return;
    }
    // Tested after the production case, so a production lab always gets its own message, even if
    // the player owns no furniture.
    if (_cacheFurnitureTypeList.empty()) {
        RoomShowWarning("배치할 가구가 없습니다");
        return;
    }
    if (auto* viewer = PanelOf<SDRoomItemViewer>(_itemViewer)) viewer->SetData(ZuE_VIEWER_TYPE::FURNITURE, true);
    if (SDCharacterManager* avatars = SDCharacterManager::Instance()) avatars->ResetCurrent();
}

void ZuUIL_SDRoom::OnClickScreenShotButton() {
    pf::BoxCollider* collider = _backgroundCollider.Get();
    if (!collider) return;
    if (!collider->Enabled()) {
        // Only entering the mode is refused during matching. Leaving has to stay possible, or the
        // bar would remain hidden.
        if (IsMatchingWaiting(true)) return;
        SetActiveUI(false);
        collider->SetEnabled(true);
    } else {
        SetActiveUI(true);
        collider->SetEnabled(false);
    }
}

void ZuUIL_SDRoom::OnClickCloseButton() {
    // The screen may be left with its bar hidden, and neither _CloseScene nor _ChangeScene shows
    // it again, so it is restored here for the next visit.
    SetActiveUI(true);
    // Undoes the hiding of the lobby's bar done in _ChangeScene.
    RoomLobbyNaviBarActive(true);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Lobby, ZuE_UI_PART::None);
}
