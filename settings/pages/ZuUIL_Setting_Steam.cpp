/*
 * Runs the PC settings page: resolution, overlay switch, key bindings for two modes, clearing of
 * local data and the rating notice. Bindings exist in three forms: dicNewKeys holds the full token
 * lists of all actions, oriKeyInfoDic the single key loaded for each listed action, and
 * newKeyInfoDic the same keys as edited. SetKeySetting reloads all of these for a mode and redraws
 * its rows. A click selects a row, Update takes the next key pressed into newKeyInfoDic, and Apply
 * checks the edits and lets Save carry them into dicNewKeys and write the text. Until Save runs,
 * edits live in this page alone, and any reload of their mode drops them.
 */
#include "settings/pages/ZuUIL_Setting_Steam.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "core/app/ZuGameManager.h"
#include "core/config/ZuConstants.h"
#include "core/config/ZuUserConfig.h"
#include "core/input/OvikInput.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/SupportLanguage.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "settings/pages/ZuUIL_Setting_SteamKeyItem.h"
#include "settings/popups/ZuUIL_GameRatingPopup.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIToggleOnOff.h"

namespace {

using SteamBox = ZuE_MESSAGE_BOX_TYPE;
using SteamAnswer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Duskwarden::Input::OvikInputManager;
using Mode = ZuE_COMMAND_TYPE;

pf::SceneObject* SteamChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

std::string SteamText(const char* key) { return LocalizationDB::Dynamic(key); }

// Without a message box the text is only logged and the handler is never called, so an action
// waiting for an answer does not happen.
void SteamMessage(const std::string& message, const std::string& title, SteamBox type,
                  std::function<void(SteamAnswer)> handler = nullptr) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(message, title, type, std::move(handler));
    else ZuLogger::LogError("[ZuUIL_Setting_Steam] no message box");
}

// The category headers: their row positions and text keys.
const std::vector<std::pair<int, const char*>>& SteamHeaders(Mode mode) {
    // Positions count headers and keys together. In the PvP list the header at 0 is followed by
    // keys at 1 to 9, the header at 10 by keys at 11 to 13, and so on. Adding a key to a group
    // means moving every later header down by one.
    static const std::vector<std::pair<int, const char*>> pvp = {{0, "기본"}, {10, "조우"}, {14, "아이템"}, {23, "휴식"}};
    static const std::vector<std::pair<int, const char*>> pve = {
        {0, "Lobby_UI/PvE/KeySetting/Name/1"},  {5, "Lobby_UI/PvE/KeySetting/Name/2"},
        {7, "Lobby_UI/PvE/KeySetting/Name/6"},  {10, "Lobby_UI/PvE/KeySetting/Name/3"},
        {15, "Lobby_UI/PvE/KeySetting/Name/4"}, {18, "Lobby_UI/PvE/KeySetting/Name/5"}};
    return mode == Mode::PVP ? pvp : pve;
}

// BuildPage names the grids with this and Awake finds them by it.
const char* SteamGridName(Mode mode) { return mode == Mode::PVP ? "Grid_PvP" : "Grid_PvE"; }

constexpr int kSteamDepth = 10;
// The key list's rows: three show at once in its clip, the rest scroll.
constexpr float kSteamRowWidth = 900.f;
constexpr float kSteamRowHeight = 60.f;

// Opening actions whose closing action shares their key.
constexpr std::pair<OvikActionCode, OvikActionCode> kSteamConnectedKeys[] = {
    {OvikActionCode::BASIC_OPEN_MINIMAP, OvikActionCode::MINI_MAP_CLOSE},
    {OvikActionCode::BASIC_OPEN_ALIVELIST, OvikActionCode::ALIVELIST_CLOSE},
    {OvikActionCode::BASIC_OPEN_CHARACTER, OvikActionCode::CHARACTER_CLOSE},
    {OvikActionCode::BASIC_OPEN_MEMORY_BOX, OvikActionCode::REMEMBER_BOX_CLOSE},
    {OvikActionCode::BASIC_OPEN_REST, OvikActionCode::REST_CLOSE},
    {OvikActionCode::ITEM_POPUP_USE, OvikActionCode::CHARACTER_UNEQUIP}};

struct SteamResolution {
    int width;
    int height;
};
// Indexed directly by the value of ZuE_RESOLUTION_TYPE. Slot 0 only fills the place below the
// first valid value, 1. Sizes repeat because full screen and window are separate values;
// SteamIsFull tells them apart.
constexpr SteamResolution kSteamResolutions[] = {{0, 0}, {1920, 1080}, {1280, 720}, {1920, 1080}, {1280, 720}};

// Decides by the enumerator's name, so a full-screen value must have FULL in its name, as
// _1280X720_FULL does.
bool SteamIsFull(ZuE_RESOLUTION_TYPE type) {
    return PfEnumTable(type).ToString(type).find("FULL") != std::string::npos;
}

// Guards the use of the value as an index into kSteamResolutions; a new resolution needs this
// bound, the table and the loops from 1 to 4 changed together.
bool SteamValidResolution(ZuE_RESOLUTION_TYPE type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= 4;
}

// The token's name without its sign.
std::string SteamTokenName(const std::string& token) {
    // Strips one leading sign: "+W" gives "W", and "W" stays as it is.
    if (!token.empty() && (token.front() == '+' || token.front() == '-')) return token.substr(1);
    return token;
}

// In the code's tokens, every one named `from` becomes `to`, keeping its
// sign; an entry that had no key gets `to` added.
void SteamChangeKey(std::map<OvikActionCode, std::vector<std::string>>& keys, OvikActionCode code,
                    const std::string& from, const std::string& to) {
    auto found = keys.find(code);
    if (found == keys.end() || from == to) return;
    std::vector<std::string>& tokens = found->second;
    // An action shown as unassigned has no token to rename, so the new key is appended without a
    // sign, unless it is already there.
    if (from == SteamText(ZuUIL_Setting_Steam::UNASSIGNED_KEY)) {
        if (std::find(tokens.begin(), tokens.end(), to) == tokens.end()) tokens.push_back(to);
        return;
    }
    for (std::string& token : tokens) {
        if (SteamTokenName(token) != from) continue;
        // What stands before the name is kept: for "+W" with from "W" and to "E", the first 2 - 1
        // = 1 characters, "+", are followed by "E".
        token = token.substr(0, token.size() - from.size()) + to;
    }
}

} // namespace

// ---- the template ----

void ZuUIL_Setting_Steam::BuildPage(pf::SceneObject& root) {
    // The resolution and the overlay switch at the top, the key tables' tabs
    // above the clipped list of keys, the page's buttons in a row below it.
    dw::templates::Caption(root, "Label_Aspect", -400, 200, kSteamDepth);
    ZuUIComboBox::BuildTemplate(root, "ComboBox", -200, 200, 300, 4, 20);
    ZuUIToggleOnOff::Build(root, "Toggle_Overlay", kSteamDepth)->transform()->SetLocalPosition(pf::Vector3(200.f, 200.f, 0.f));
    dw::templates::Hit<pf::ui::Sprite>(root, "Btn_OverlayInfo", 380, 200, 60, 60, kSteamDepth);
    // Finds the button made by the call just before, so the two have to stay in this order.
    dw::templates::Place(*root.transform()->Find("Btn_OverlayInfo")->gameObject(), "Label", 0, 0)
        ->AddComponent<pf::ui::Label>()
        ->SetDepth(kSteamDepth + 1);
    dw::templates::Caption(root, "Label_KeySetting", -400, 130, kSteamDepth);
    dw::templates::Button(root, "Tab_PvP", -160, 130, kSteamDepth);
    dw::templates::Button(root, "Tab_PvE", 60, 130, kSteamDepth);
    pf::SceneObject* scroll = dw::templates::Place(root, "ScrollView_Key", 0, -40, pf::TemplateRoot::UI);
    auto* clip = scroll->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, kSteamRowWidth, 3.f * kSteamRowHeight});
    // Both grids sit at the same spot in the clip, and the tabs show one of them at a time. They
    // start one row above the middle, so rows at 60, 0 and -60 fill the clip's height of 3 x 60 =
    // 180.
    for (Mode mode : {Mode::PVP, Mode::PVE}) {
        auto* grid = dw::templates::Place(*scroll, SteamGridName(mode), 0, kSteamRowHeight, pf::TemplateRoot::UI)
                         ->AddComponent<pf::ui::Grid>();
        grid->cellWidth = kSteamRowWidth;
        grid->cellHeight = kSteamRowHeight;
        grid->maxPerLine = 1;
    }
    // This and SettingItem are patterns: Awake hides them and CreateItem clones them for each row
    // of the lists.
    dw::templates::Caption(*SteamChild(root, "CatagoryItem"), "Label_Title", -300, 0, kSteamDepth);
    ZuUIL_Setting_SteamKeyItem::BuildTemplate(*SteamChild(root, "SettingItem"));
    // Four buttons 220 apart, centred on the page: -330, -110, 110 and 330.
    float x = -330.f;
    for (const char* button : {"Btn_GameRating", "Btn_Cache", "Btn_Reset", "Btn_Apply"}) {
        dw::templates::Button(root, button, x, -220, kSteamDepth);
        x += 220.f;
    }
    root.AddComponent<ZuUIL_Setting_Steam>();
}

// ---- creation ----

void ZuUIL_Setting_Steam::Awake() {
    pf::SceneObject* self = gameObject();
    pf::Transform* t = self->transform();
    combo = pf::Ref<ZuUIComboBox>(ZuUIComponent::FindComponent<ZuUIComboBox>(t, "ComboBox", true));
    toggleOverlay = pf::Ref<ZuUIToggleOnOff>(ZuUIComponent::FindComponent<ZuUIToggleOnOff>(t, "Toggle_Overlay", true));
    for (Mode mode : {Mode::PVP, Mode::PVE}) {
        // Indexing is enough to create an empty list for the mode.
        newKeyInfoDic[mode];
        oriKeyInfoDic[mode];
        gridDic[mode] = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, SteamGridName(mode)));
    }
    pf::Ref<ZuUIL_Setting_Steam> me(this);
    // Binds a button to a handler that gets the page only while it still exists. A null label key
    // leaves the button's text alone; the button is returned so that a caller can keep it.
    auto bind = [&](const char* name, const char* labelKey, std::function<void(ZuUIL_Setting_Steam&)> handler) {
        pf::SceneObject* button = ZuUIButton::EventClick(self, name, [me, handler] {
            if (me) handler(*me.Get());
        });
        if (button && labelKey) ZuUIComponent::SetLabel(button->transform(), "Label", SteamText(labelKey));
        return button;
    };
    bind("Btn_Cache", "캐시삭제", [](ZuUIL_Setting_Steam& p) { p.OnClick_Btn_Cache(); });
    bind("Btn_Reset", "단축키 리셋", [](ZuUIL_Setting_Steam& p) { p.OnClick_Btn_Reset(); });
    bind("Btn_Apply", "적용", [](ZuUIL_Setting_Steam& p) { p.OnClick_Btn_Apply(); });
    goBtnGameRating = pf::Ref<pf::SceneObject>(
        bind("Btn_GameRating", "심의등급", [](ZuUIL_Setting_Steam& p) { p.OnClick_Btn_GameRating(); }));
    bind("Btn_OverlayInfo", nullptr, [](ZuUIL_Setting_Steam& p) { p.OnClick_Btn_OverlayInfo(); });
    bind("Tab_PvP", nullptr, [](ZuUIL_Setting_Steam& p) { p.OnClickCommandTab(Mode::PVP); });
    bind("Tab_PvE", nullptr, [](ZuUIL_Setting_Steam& p) { p.OnClickCommandTab(Mode::PVE); });
    // The patterns must be found before CreateItem, which skips both modes without them.
    goOrgCatagoryItem = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "CatagoryItem"));
    goOrgSettingItem = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(t, "SettingItem"));
    ZuUIComponent::SetActive(goOrgCatagoryItem.Get(), false);
    ZuUIComponent::SetActive(goOrgSettingItem.Get(), false);
    CreateItem();
}

// Builds the rows of both lists, merging headers and keys by position. It clears the lists of rows
// but does not remove rows already in the grids, so it is meant to run once, from Awake.
void ZuUIL_Setting_Steam::CreateItem() {
    const auto& table = ZuConstants::Setting::SETTING_CUSTOM_KEY_LIST();
    for (Mode mode : {Mode::PVP, Mode::PVE}) {
        categoryDic[mode].clear();
        keySettingItemDic[mode].clear();
        for (const auto& [index, key] : SteamHeaders(mode)) categoryDic[mode].push_back({index, SteamText(key)});
    }
    for (Mode mode : {Mode::PVP, Mode::PVE}) {
        pf::SceneObject* grid = gridDic[mode].Get();
        const auto* listed = table.Find(mode);
        // A mode lacking its grid, key table or patterns is logged and left without rows; the
        // other mode is still built.
        if (!grid || !listed || !goOrgCatagoryItem || !goOrgSettingItem) {
            ZuLogger::LogError(pf::Format("{0} or {1} is Not Exists {2}", "grid", "categoryList",
                                          PfEnumTable(mode).ToString(mode)));
            continue;
        }
        const std::vector<CategoryInfo>& headers = categoryDic[mode];
        // Each header position must be below this total. One beyond it would not be placed, a key
        // row would take its place, and SetKeyInfo would then refuse the list for its count.
        const int rows = static_cast<int>(listed->size() + headers.size());
        for (int i = 0; i < rows; ++i) {
            const auto header = std::find_if(headers.begin(), headers.end(),
                                             [i](const CategoryInfo& c) { return c.p_index == i; });
            pf::SceneObject* row = pf::Instantiate(header != headers.end() ? goOrgCatagoryItem.Get()
                                                                            : goOrgSettingItem.Get(),
                                                   grid);
            row->transform()->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
            // The patterns were hidden before cloning, so each row is switched on here.
            row->SetActive(true);
            // Only key rows enter keySettingItemDic, so its index skips the headers: in PvP,
            // position 9 is key row 8, position 10 a header, and position 11 key row 9. That index
            // has to match the key table's.
            if (header != headers.end()) ZuUIComponent::SetLabel(row->transform(), "Label_Title", header->p_name);
            else if (auto* item = row->GetComponent<ZuUIL_Setting_SteamKeyItem>())
                keySettingItemDic[mode].emplace_back(item);
        }
    }
}

void ZuUIL_Setting_Steam::Start() {
    pf::Transform* t = transform();
    ZuUIComponent::SetLabel(t, "Label_Aspect", SteamText("해상도"));
    ZuUIComponent::SetLabel(t, "Label_KeySetting", SteamText("키 설정"));
    pf::Ref<ZuUIL_Setting_Steam> me(this);
    if (toggleOverlay)
        toggleOverlay->SetData(ZuUserConfig::Instance().GetOverlayOption(), [me] {
            if (me) me->OnClick_Btn_Overlay();
        }, SteamText("오버레이"));
    // A screen lower than 720 is set to a 1280x720 window; a height of 719 is changed, 720 is
    // kept. This comes before the drop-down asks for the current resolution.
    if (pf::Screen::Height() <= 719) pf::Screen::SetResolution(1280, 720, false);
    if (ZuUIComboBox* box = combo.Get()) {
        std::vector<ZuUIComboBox::Entry> entries;
        for (int value = 1; value <= 4; ++value) {
            const auto type = static_cast<ZuE_RESOLUTION_TYPE>(value);
            entries.push_back(
                std::make_shared<ZuUIComboBox::ZuDropDownData>(dw::EnumObject::Make(type), GetResolutionDesc(type)));
        }
        // The choice comes back as a boxed enum; an empty one or one of another type is ignored.
        box->SetData(dw::EnumObject::Make(GetNowResolutionType()), entries, [me](const dw::EnumRef& type) {
            if (!me || !type) return;
            if (auto chosen = type->As<ZuE_RESOLUTION_TYPE>()) me->ChangeResolution(*chosen);
        });
    }
}

// Each showing starts on the PvP tab with freshly loaded bindings, so edits left unsaved earlier
// are gone. The rating button shows only when both the system's and the game's language are
// Korean.
void ZuUIL_Setting_Steam::Show() {
    const bool korean = SupportLanguageExtension::FromSystemLanguage() == SupportLanguage::Korean &&
                        LocalizationDB::language == SupportLanguage::Korean;
    ZuUIComponent::SetActive(goBtnGameRating.Get(), korean);
    OnClickCommandTab(Mode::PVP);
    for (auto& [mode, grid] : gridDic)
        if (grid)
            if (auto* layout = grid->GetComponent<pf::ui::Grid>()) layout->Reposition();
}

// ---- the key tables ----

std::vector<ZuUIL_Setting_SteamKeyItem*> ZuUIL_Setting_Steam::p_rows(ZuE_COMMAND_TYPE type) {
    // The pointers are not owned, and an entry is null if its row no longer exists.
    std::vector<ZuUIL_Setting_SteamKeyItem*> rows;
    for (const auto& row : keySettingItemDic[type]) rows.push_back(row.Get());
    return rows;
}

// Changing tabs goes through a full reload, so unsaved edits do not survive a switch to the other
// tab and back.
void ZuUIL_Setting_Steam::OnClickCommandTab(ZuE_COMMAND_TYPE type) {
    for (auto& [mode, grid] : gridDic) ZuUIComponent::SetActive(grid.Get(), mode == type);
    SetKeySetting(type);
}

// The order matters: selections are dropped first so that no row waits for a key, then the
// bindings are loaded, the key lists built from them, and the rows drawn from the lists. Both
// modes' rows are deselected, since the earlier selection may belong to the tab being left.
void ZuUIL_Setting_Steam::SetKeySetting(ZuE_COMMAND_TYPE type) {
    for (auto& [mode, rows] : keySettingItemDic)
        for (auto& row : rows)
            if (row) row->Selected(false);
    SetKeys();
    SetItemInfo(type);
    SetKeyInfo(type);
    for (auto& [mode, grid] : gridDic) ZuUIComponent::SetActive(grid.Get(), mode == type);
    currentType = type;
}

void ZuUIL_Setting_Steam::SetKeys() {
    try {
        // Loads under the same name that Save and OnClick_Btn_Reset write to.
        OvikInputManager::LoadSettingFile(_keySetting);
    } catch (const std::exception& e) {
        // The bindings stay as they were; the rows show them.
        ZuLogger::LogError(std::string("[ZuUIL_Setting_Steam.SetKeys] ") + e.what());
    }
    // Takes the tokens of every action from 1 to LAST_ACTION_CODE, not only of those on the page,
    // because WriteBindingText writes the whole set and an action missing here would be saved
    // without keys.
    dicNewKeys.clear();
    for (int value = 1; value <= LAST_ACTION_CODE; ++value) {
        const auto code = static_cast<OvikActionCode>(value);
        dicNewKeys[code] = OvikInputManager::GetInput(code).GetKeyTokens();
    }
}

// Rebuilds the loaded and edited lists in the key table's order, which gives each row its index. A
// mode without a table ends with both lists empty.
void ZuUIL_Setting_Steam::SetItemInfo(ZuE_COMMAND_TYPE type) {
    newKeyInfoDic[type].clear();
    oriKeyInfoDic[type].clear();
    const auto* listed = ZuConstants::Setting::SETTING_CUSTOM_KEY_LIST().Find(type);
    if (!listed) return;
    for (const auto& info : *listed) AddKey(type, std::string(info.category), info.actionCode);
}

// Picks the one key a row shows: the first of the action's codes that parses and lies below the
// joystick range. With a pad code listed before "W", the row shows "W"; with pad codes alone it
// shows the unassigned text.
void ZuUIL_Setting_Steam::AddKey(ZuE_COMMAND_TYPE type, const std::string& category, OvikActionCode code) {
    std::string key = SteamText(UNASSIGNED_KEY);
    for (const std::string& name : OvikInputManager::GetInput(code).GetKeyCodes()) {
        const std::optional<pf::KeyCode> parsed = pf::ParseKeyCode(name);
        if (parsed && static_cast<int>(*parsed) < _joystickStartIndex) {
            key = name;
            break;
        }
    }
    // Both lists start equal, so Save can tell a change by comparing the entries at the same
    // index.
    newKeyInfoDic[type].push_back({code, category, key});
    oriKeyInfoDic[type].push_back({code, category, key});
}

void ZuUIL_Setting_Steam::SetKeyInfo(ZuE_COMMAND_TYPE type) {
    auto& rows = keySettingItemDic[type];
    const std::vector<KeyInfo>& keys = newKeyInfoDic[type];
    // Rows and keys are paired by index alone, so with different counts no row is filled.
    if (rows.size() != keys.size()) {
        ZuLogger::LogError(pf::Format("{0}, {1} Count Not Same", "keySettingList", PfEnumTable(type).ToString(type)));
        return;
    }
    // Titles are looked up by row index, not by action: the first PvP row uses
    // "Lobby_UI/KeySetting/0". Inserting an action in the key table therefore shifts the title of
    // every row after it.
    const char* titleFormat = type == Mode::PVP ? "Lobby_UI/KeySetting/{0}" : "Lobby_UI/PvE/KeySetting/{0}";
    pf::Ref<ZuUIL_Setting_Steam> me(this);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->SetData(keys[i].p_category, SteamText(pf::Format(titleFormat, static_cast<int>(i)).c_str()), keys[i].Key,
                         [me](ZuUIL_Setting_SteamKeyItem& row) {
                             if (me) me->OnSelect(row);
                         });
    }
}

// One row waits for a key at a time; while one is selected, a click on another changes nothing.
void ZuUIL_Setting_Steam::OnSelect(ZuUIL_Setting_SteamKeyItem& row) {
    if (SelectedRow(currentType) >= 0) return;
    row.Selected(true);
}

// Gives the index of the first selected row among the key rows, headers not counted, or -1 when
// none is selected or the mode has no rows.
int ZuUIL_Setting_Steam::SelectedRow(ZuE_COMMAND_TYPE type) const {
    const auto found = keySettingItemDic.find(type);
    if (found == keySettingItemDic.end()) return -1;
    for (std::size_t i = 0; i < found->second.size(); ++i)
        if (found->second[i] && found->second[i]->isSelected()) return static_cast<int>(i);
    return -1;
}

// ---- a key pressed while a frame shows ----

void ZuUIL_Setting_Steam::Update() {
    // Key presses matter only while a row of the current tab is selected.
    const int selected = SelectedRow(currentType);
    if (selected < 0) return;
    for (const std::string& name : OvikInputManager::cachedCode()) {
        const std::optional<pf::KeyCode> key = pf::ParseKeyCode(name);
        // Keyboard keys only: Escape stays the back key, and the mouse and the
        // pad keep their own rows.
        if (!key || *key == pf::KeyCode::None || *key == pf::KeyCode::Escape ||
            static_cast<int>(*key) >= static_cast<int>(pf::KeyCode::Mouse0))
            continue;
        // Only a key that goes down in this frame counts, so one held since before the row was
        // selected is not taken.
        if (!pf::Input::GetKeyDown(*key)) continue;
        const Mode mode = currentType;
        pf::Ref<ZuUIL_Setting_Steam> me(this);
        // CheckOverlap first takes the key away from other rows and then calls back to assign it
        // here. Mode and row are captured, and the indices are checked again before use.
        CheckOverlap(mode, *key, selected, [me, mode, selected, name] {
            if (!me) return;
            std::vector<KeyInfo>& keys = me->newKeyInfoDic[mode];
            auto& rows = me->keySettingItemDic[mode];
            if (selected >= static_cast<int>(keys.size()) || selected >= static_cast<int>(rows.size())) return;
            // Changes the edited list and the row only; the game's bindings stay as they are until
            // Save.
            keys[selected].Key = name;
            if (rows[selected]) {
                rows[selected]->SetKey(name);
                rows[selected]->Selected(false);
            }
        });
        // One key per frame: if two go down together, the first accepted in cachedCode's order
        // wins.
        return;
    }
}

// Clears the key from every row of the selected row's category, then runs the callback. With "W"
// on row 0 and "E" on row 1 in one category, pressing W for row 1 leaves row 0 unassigned and row
// 1 on "W"; Apply then refuses until row 0 has a key again.
void ZuUIL_Setting_Steam::CheckOverlap(ZuE_COMMAND_TYPE type, pf::KeyCode key, int selectedIndex,
                                       const std::function<void()>& callback) {
    std::vector<KeyInfo>& keys = newKeyInfoDic[type];
    auto& rows = keySettingItemDic[type];
    const std::string name = pf::KeyCodeName(key);
    if (selectedIndex >= 0 && selectedIndex < static_cast<int>(rows.size()) && rows[selectedIndex] &&
        rows.size() == keys.size()) {
        const std::string& category = rows[selectedIndex]->p_catagory();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The same key may serve different categories, so only rows of the same one are
            // cleared. The selected row is not exempt: if it already had this key it is cleared
            // here and gets it back from the callback.
            if (keys[i].Key != name || !rows[i] || rows[i]->p_catagory() != category) continue;
            keys[i].Key = SteamText(UNASSIGNED_KEY);
            rows[i]->SetKey(keys[i].Key);
        }
    }
    // Runs even when the selected index or the row count ruled out the overlap check.
    if (callback) callback();
}

// ---- saving and reset ----

void ZuUIL_Setting_Steam::OnClick_Btn_Apply() {
    // Unassigned rows hold the localized text itself as their key, so the comparison uses that
    // text too. The first entry refused ends the attempt with its message, and nothing is saved.
    const std::string unassigned = SteamText(UNASSIGNED_KEY);
    for (const KeyInfo& info : newKeyInfoDic[currentType]) {
        if (info.Key == unassigned) {
            SteamMessage(SteamText(UNASSIGNED_REFUSED_KEY), SteamText(WARNING_KEY), SteamBox::OK);
            return;
        }
        // C is refused only in the Item category; other categories may use it.
        if ((info.Key == "C" || info.Key == "c") && info.p_category == "Item") {
            SteamMessage(SteamText(C_REFUSED_KEY), SteamText(WARNING_KEY), SteamBox::OK);
            return;
        }
    }
    pf::Ref<ZuUIL_Setting_Steam> me(this);
    SteamMessage(SteamText(ASK_SAVE_KEY), SteamText("알림"), SteamBox::OK_CANCEL, [me](SteamAnswer answer) {
        if (me && answer == SteamAnswer::OK) me->Save();
    });
}

// Carries the current tab's edits into the full token lists, stores them as text and reloads. The
// other mode's actions are written back with the tokens they were loaded with.
void ZuUIL_Setting_Steam::Save() {
    const std::vector<KeyInfo>& edited = newKeyInfoDic[currentType];
    const std::vector<KeyInfo>& loaded = oriKeyInfoDic[currentType];
    if (edited.size() != loaded.size()) return;
    // Each entry renames only its own action's tokens, so two actions can swap keys: one goes from
    // "W" to "E" and the other from "E" to "W" without meeting. Unchanged entries fall out in
    // SteamChangeKey.
    for (std::size_t i = 0; i < edited.size(); ++i)
        SteamChangeKey(dicNewKeys, edited[i].p_actionCode, loaded[i].Key, edited[i].Key);
    // The closing action gets the same rename as its opening one: moving BASIC_OPEN_MINIMAP from
    // "M" to "N" also turns an "M" of MINI_MAP_CLOSE into "N". A closing action bound to some
    // other key keeps it.
    for (const auto& [opening, closing] : kSteamConnectedKeys)
        for (std::size_t i = 0; i < edited.size(); ++i)
            if (edited[i].p_actionCode == opening) SteamChangeKey(dicNewKeys, closing, loaded[i].Key, edited[i].Key);
    // The text has to be stored before SetKeySetting, which refills dicNewKeys from the loaded
    // bindings.
    pf::PlayerPrefs::SetString(_keySetting, WriteBindingText(dicNewKeys));
    SetKeySetting(currentType);
    SteamMessage(SteamText(CHANGED_KEY), "", SteamBox::OK);
}

// Writes one line per action in code order, each token followed by a comma: tokens "+R" and "T"
// give "NAME=+R,T,". An action without keys still gets its line, ending at the equals sign.
std::string ZuUIL_Setting_Steam::WriteBindingText(const std::map<OvikActionCode, std::vector<std::string>>& keys) {
    std::string text;
    for (int value = 1; value <= LAST_ACTION_CODE; ++value) {
        const auto code = static_cast<OvikActionCode>(value);
        text += PfEnumTable(code).ToString(code) + "=";
        if (const auto found = keys.find(code); found != keys.end())
            for (const std::string& token : found->second) text += token + ",";
        text += "\n";
    }
    return text;
}

// Stores the base file's text as the saved bindings, which replaces those of both modes, and
// reloads the current tab. Edits not yet saved are lost.
void ZuUIL_Setting_Steam::OnClick_Btn_Reset() {
    std::string base;
    try {
        base = pf::Files::ReadAllText(OvikInputManager::BaseSettingPath());
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[ZuUIL_Setting_Steam.OnClick_Btn_Reset] ") + e.what());
        // When the base file cannot be read, the stored bindings and the rows stay as they were
        // and no message is shown.
        return;
    }
    pf::PlayerPrefs::SetString(_keySetting, base);
    SetKeySetting(currentType);
    SteamMessage(SteamText(CHANGED_KEY), "", SteamBox::OK);
}

// ---- overlay and clearing ----

void ZuUIL_Setting_Steam::OnClick_Btn_Overlay() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    // Flips the stored option; the toggle is then drawn from what the configuration reports back.
    config.SetOverlayOption(!config.GetOverlayOption());
    if (toggleOverlay) toggleOverlay->SetUI(config.GetOverlayOption());
    SteamMessage(SteamText(OVERLAY_CHANGED_KEY), "", SteamBox::OK);
}

void ZuUIL_Setting_Steam::OnClick_Btn_OverlayInfo() {
    pf::SceneObject* button = ZuUIComponent::FindChildObject(transform(), "Btn_OverlayInfo");
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessage(SteamText("인게임 메뉴에서 지정된 단축키를 표시해줍니다."), button, E_DIRECTION::Bottom, 0.0f,
                             0.0f);
    else ZuLogger::LogError("[ZuUIL_Setting_Steam] no tooltip box");
}

// Asks first; on OK it deletes every stored preference, the saved key bindings among them, and
// quits the game.
void ZuUIL_Setting_Steam::OnClick_Btn_Cache() {
    SteamMessage(SteamText(ASK_CLEAR_KEY), SteamText("알림"), SteamBox::OK_CANCEL, [](SteamAnswer answer) {
        if (answer != SteamAnswer::OK) return;
        ZuUserConfig& config = ZuUserConfig::Instance();
        // Read before DeleteAll so that it can be written back afterwards; an empty value is not
        // written.
        const std::string account = config.GetEncryptedUserNum();
        pf::PlayerPrefs::DeleteAll();
        if (!account.empty()) config.SaveEncryptedUserNum(account);
        ZuGameManager::Instance().QuitApplication();
    });
}

// ---- the rating notice ----

void ZuUIL_Setting_Steam::OnClick_Btn_GameRating() {
    // The notice is created on the first click and reused after that. If creation fails, the
    // reference stays empty and the next click tries again.
    if (!ratingPopup) {
        pf::SceneObject* notice = ZuUIManager::Instance().CreateUI(gameObject(), ZuUIL_GameRatingPopup::TEMPLATE_NAME);
        if (!notice) {
            ZuLogger::LogError("[ZuUIL_Setting_Steam] no game rating notice");
            return;
        }
        ZuUIL_GameRatingPopup* popup = notice->GetComponent<ZuUIL_GameRatingPopup>();
        // Adds the popup component when the created object does not carry it.
        if (!popup) popup = notice->AddComponent<ZuUIL_GameRatingPopup>();
        notice->transform()->SetPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
        ratingPopup = pf::Ref<ZuUIL_GameRatingPopup>(popup);
    }
    ratingPopup->Open();
}

// True only while the rating notice is on screen; false before it was ever opened.
bool ZuUIL_Setting_Steam::_OnBack() { return ratingPopup && ratingPopup->gameObject()->ActiveSelf(); }

// ---- resolution ----

std::string ZuUIL_Setting_Steam::GetResolutionDesc(ZuE_RESOLUTION_TYPE type) {
    // An invalid value gives an empty text. Value 2 gives "1280x720" followed by the screen mode's
    // text in brackets.
    if (!SteamValidResolution(type)) return {};
    const SteamResolution& r = kSteamResolutions[static_cast<int>(type)];
    return pf::Format("{0}x{1}({2})", r.width, r.height, SteamText(SteamIsFull(type) ? "전체 화면" : "창 모드"));
}

// Size and screen mode must both match an entry. Any other state, such as a 1600x900 window, is
// reported as _1280X720_FULL, so the drop-down always has a selection.
ZuE_RESOLUTION_TYPE ZuUIL_Setting_Steam::GetNowResolutionType() {
    for (int value = 1; value <= 4; ++value) {
        const auto type = static_cast<ZuE_RESOLUTION_TYPE>(value);
        const SteamResolution& r = kSteamResolutions[value];
        if (SteamIsFull(type) == pf::Screen::FullScreen() && r.width == pf::Screen::Width() &&
            r.height == pf::Screen::Height())
            return type;
    }
    return ZuE_RESOLUTION_TYPE::_1280X720_FULL;
}

// On false, width and height are left untouched.
bool ZuUIL_Setting_Steam::GetResolutionValue(ZuE_RESOLUTION_TYPE type, int& width, int& height) {
    if (!SteamValidResolution(type)) return false;
    width = kSteamResolutions[static_cast<int>(type)].width;
    height = kSteamResolutions[static_cast<int>(type)].height;
    return true;
}

// Applies the choice at once, then tells the player. Whatever the answer to the box, closing it
// leads to the start scene; the handler does not look at the answer.
void ZuUIL_Setting_Steam::ChangeResolution(ZuE_RESOLUTION_TYPE type) {
    if (!SteamValidResolution(type)) return;
    if (combo) combo->SetSelectItem(dw::EnumObject::Make(type));
    const SteamResolution& r = kSteamResolutions[static_cast<int>(type)];
    pf::Screen::SetResolution(r.width, r.height, SteamIsFull(type));
    pf::Cursor::SetLockState(pf::CursorLockMode::None);
    SteamMessage(LocalizationDB::StringFormat(RESOLUTION_CHANGED_KEY, GetResolutionDesc(type)), SteamText("알림"),
                 SteamBox::ERROR_OK,
                 [](SteamAnswer) { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); });
}
