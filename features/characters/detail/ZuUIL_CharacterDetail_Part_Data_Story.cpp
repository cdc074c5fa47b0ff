/*
 * Shows one character's story episodes as rows and plays the one the player confirms. The page
 * reads the XML table into a list per class at Awake, and _ChangePart hands the selected
 * character's list to the scroll view. Each row receives its StoryData in a std::any and opens or
 * locks itself by the signature level. A tap then runs through a chain of callbacks: message box,
 * fade-out, LobbyStories, fade-in. That chain carries the episode by value and touches only static
 * state, above all _isPlaying, which has to be released on every way out.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Story.h"

#include <any>
#include <exception>
#include <utility>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/ZuXml.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/records/ZuEnum.h"
#include "data/tables/CharacterDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "lobby/LobbyStories.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using CharacterClass = Duskwarden::Model::ZuE_CharacterClass;
using SignatureType = ZuScript::GameDB::ZuE_SignatureType;

constexpr const char* kConvertFailed = "[ZuUIL_CharacterDetail_Part_Data_Voice.GameDBLoad] Failed to convert type : ";
constexpr const char* kRowFailed = "[DataLoad] ZuUIL_CharacterDetail_Part_Data_Story - DataLoad Failed !!! -  ";
constexpr const char* kTitleKey = "CHARACTER_DETAIL_DATA_TAB_04";
constexpr const char* kEmptyKey = "SIGNATURE_DATA_EMPTY_LABEL_01";
constexpr const char* kContentsKey = "SIGNATURE_DATA_NOVEL_TITLE_{0}";
constexpr const char* kTypeKey = "SIGNATURE_DATA_NOVEL_TYPE_01";
constexpr const char* kLockKey = "SIGNATURE_DATA_LOCK_LABEL_01";
constexpr const char* kConfirmKey = "SB_APS_1";

// An int attribute, 0 (logged) when it is missing or not a number.
std::int32_t RowNumber(const ZuXmlNode& row, const char* name) {
    std::int32_t value = 0;
    try {
        // A false return and a thrown std::exception end alike: both reach the log line and the 0,
        // so a caller can't tell a bad number from a real 0.
        if (row.GetAttr(name, value)) return value;
    } catch (const std::exception&) {
    }
    ZuLogger::LogError(std::string(kRowFailed) + name);
    return 0;
}

// The D_GROWTH level of the class; 0 without the signature.
std::int32_t TrustLevelOf(CharacterClass classType) {
    ZuSignatureManager* cache = ZuSignatureManager::Current();
    // Without a current manager the level is 0 as well, which still opens episodes whose trust
    // level is 0.
    const auto* signature =
        cache ? cache->GetCharacterSignature(static_cast<int>(classType), SignatureType::D_GROWTH) : nullptr;
    return signature ? signature->level() : 0;
}

dw::IFadeScreen* Fade() { return ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>(); }

} // namespace

// The child names are a contract with Awake and Start, which search for the same strings. The page
// component is added last, when those children are in place.
void ZuUIL_CharacterDetail_Part_Data_Story::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    Caption(root, "Label_Title", 0, 300, 30);
    Caption(root, "Label_EmptyData", 0, 0, 30);
    // The window on the episodes lies below the sub-tab bar (y 65), so the
    // list never covers a tab.
    pf::SceneObject* view = Place(root, "ScrollView", 0, -150);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The window is 700 by 400 around the view's own y of -150, so it reaches from -350 up to 50
    // and ends under the tab bar.
    clip->SetBaseClipRegion(pf::Vector4(0.f, 0.f, 700.f, 400.f));
    // Above the screen's own panel, so the episodes take the touches where
    // they lie over the character's picture.
    clip->SetDepth(5);
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    // The first row is centred at 145 and 100 high, so its top is at 195, just inside the window's
    // edge at 200. Cells of 110 leave a gap of 10 between rows.
    auto* grid = Place(*view, "Grid", 0, 145)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Vertical;
    grid->cellWidth = 680.f;
    grid->cellHeight = 110.f;
    root.AddComponent<ZuUIL_CharacterDetail_Part_Data_Story>();
}

void ZuUIL_CharacterDetail_Part_Data_Story::Awake() {
    ZuObjectFinder::FindComponent(gameObject(), "Label_EmptyData", _lblEmptyData, false);
    ZuObjectFinder::FindComponent(gameObject(), "ScrollView", _scr, false);
    if (_scr) _scr->SetTemplate(ITEM_TEMPLATE);
    GameDBLoad();
}

void ZuUIL_CharacterDetail_Part_Data_Story::Start() {
    ZuUIManager::Instance().SetUILabel(gameObject(), "Label_Title", kTitleKey, true);
    if (_lblEmptyData) _lblEmptyData->SetText(LocalizationDB::Dynamic(kEmptyKey));
}

void ZuUIL_CharacterDetail_Part_Data_Story::GameDBLoad() {
    // Cleared before the load, so a second call replaces the episodes instead of appending them
    // again.
    _dicStoryData.clear();
    ZuXml xml;
    if (!xml.Load(TABLE_NAME, true)) return;
    for (const ZuXmlNode& classNode : xml.GetAllChildData("CharacterStoryData", true)) {
        if (!classNode.HasElement()) continue;
        const std::string className = classNode.p_xmlElement().Name();
        // The element's name is itself the enum name: <Zividu> is converted to the key under which
        // its episodes are stored.
        const CharacterClass classType = ZuEnum::Convert<CharacterClass>(className);
        if (classType == CharacterClass::None) {
            ZuLogger::LogError(kConvertFailed + className);
            continue;
        }
        auto rows = classNode.GetChilds();
        if (!rows) continue;
        for (const ZuXmlNode& row : *rows) {
            if (!row.HasElement()) continue;
            const std::int32_t level = RowNumber(row, "Level");
            const std::int32_t trustLevel = RowNumber(row, "TrustLevel");
            // The map entry appears with the first row, so a class element without rows gets none
            // and _ChangePart treats it as empty. Episodes keep their document order.
            _dicStoryData[classType].emplace_back(classType, level, trustLevel);
        }
    }
}

void ZuUIL_CharacterDetail_Part_Data_Story::_ChangePart() {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    const CharacterClassData* selected = screen ? screen->p_selectedCharacterClassData() : nullptr;
    const auto key = static_cast<CharacterClass>(selected ? selected->characterNum : 0);
    // A None key and a class without episodes both end up at end(), so they share the empty branch
    // below.
    const auto found = key == CharacterClass::None ? _dicStoryData.end() : _dicStoryData.find(key);
    if (found == _dicStoryData.end()) {
        if (_lblEmptyData) _lblEmptyData->gameObject()->SetActive(true);
        // Removes the previous character's rows, which would otherwise stay beside the empty
        // label.
        if (_scr) _scr->Clear(true);
        return;
    }
    if (_lblEmptyData) _lblEmptyData->gameObject()->SetActive(false);
    if (_scr) {
        _scr->SetData(found->second, true, false);
        _scr->RePosition(false);
    }
}

// Drops only the rows. _dicStoryData stays, so showing the page again needs no second read of the
// table.
void ZuUIL_CharacterDetail_Part_Data_Story::_ClosePart() {
    if (_scr) _scr->Clear(true);
}

// --- the episode item ---

void ZuUIL_CharacterDetail_Story_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(680, 100);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(680.f, 100.f, 0.f));
    Caption(root, "Label_StoryTitle", -200, 20, 2);
    Caption(root, "Label_StoryContents", -200, -20, 2);
    pf::SceneObject* cover = Place(root, "Disible", 0, 0);
    // Depth 3 puts the cover over the captions at 2 and under its own lock text at 4.
    cover->AddComponent<pf::ui::Sprite>()->SetDepth(3);
    Caption(*cover, "Label_Disible", 0, 0, 4);
    root.AddComponent<ZuUIL_CharacterDetail_Story_Item>();
}

void ZuUIL_CharacterDetail_Story_Item::_Init() {
    // SetData calls this for each episode it takes, so the guard keeps the searches and the click
    // registration to one run per item.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_StoryTitle", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_StoryContents", _lblContents, false);
    ZuObjectFinder::FindComponent(go, "Label_Disible", _lblDisible, false);
    _goDisible = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Disible"));
    pf::Ref<ZuUIL_CharacterDetail_Story_Item> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn_Play();
    });
}

void ZuUIL_CharacterDetail_Story_Item::SetData(const std::any& data) {
    // The pointer form of any_cast returns null for another type instead of throwing.
    const auto* story = std::any_cast<StoryData>(&data);
    if (!story) return;
    _Init();
    _storyData = *story;
    // With trust level 3, a signature level of 2 keeps the episode locked and a level of 3 opens
    // it.
    OpenStoryUI(TrustLevelOf(story->p_classType()) >= story->p_trustLevel());
    // The episode's level completes the text key: level 2 asks for SIGNATURE_DATA_NOVEL_TITLE_2.
    if (_lblContents) _lblContents->SetText(LocalizationDB::Dynamic(pf::FormatOrRaw(kContentsKey, story->p_level())));
    if (_lblTitle) _lblTitle->SetText(LocalizationDB::Dynamic(kTypeKey));
    if (_lblDisible) _lblDisible->SetText(LocalizationDB::StringFormat(kLockKey, story->p_trustLevel()));
}

void ZuUIL_CharacterDetail_Story_Item::OpenStoryUI(bool active) {
    _isOpenVoice = active;
    if (_goDisible) _goDisible->SetActive(!active);
}

void ZuUIL_CharacterDetail_Story_Item::OnClick_Btn_Play() {
    if (!_storyData || !_isOpenVoice || _isPlaying) return;
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    // This has to return before _isPlaying is set. Without a box no answer would ever release the
    // flag, and all items would stay blocked.
    if (!box) return;
    const std::string title = _lblContents ? _lblContents->Text() : std::string();
    _isPlaying = true;
    // The answer comes later, when the row may hold another episode, so the callback captures this
    // copy and not the item.
    const StoryData data = *_storyData;
    box->ShowMessage(LocalizationDB::StringFormat(kConfirmKey, title), std::string(), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [data](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) {
                             _isPlaying = false;
                             return;
                         }
                         PlayStory(data);
                     });
}

void ZuUIL_CharacterDetail_Story_Item::PlayStory(StoryData data) {
    const auto play = [data] {
        // Shared by a finished story and a missing player. It must run in both cases, or the flag
        // stays set and the screen stays faded out.
        const auto onEnd = [] {
            _isPlaying = false;
            if (dw::IFadeScreen* fade = Fade()) fade->FadeIn(0.f, FADE_SECONDS, {});
        };
        dw::LobbyStories* stories = dw::RoleOf<dw::LobbyStories>();
        if (!stories) {
            ZuLogger::LogError("[ZuUIL_CharacterDetail_Story_Item] no story player: the episode is not played");
            onEnd();
            return;
        }
        stories->StartCharacterDetailStory(static_cast<std::int32_t>(data.p_classType()), data.p_level(), onEnd);
    };
    // The story starts only once the fade-out calls back; without a fade screen it starts at once.
    if (dw::IFadeScreen* fade = Fade()) fade->FadeOut(0.f, FADE_SECONDS, play);
    else play();
}
