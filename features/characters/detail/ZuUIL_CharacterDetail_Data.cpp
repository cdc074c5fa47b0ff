// The data pages of the character detail screen: the basic data page, the
// experiment log with its entries, and the record popup the entries open.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/records/CharacterCollection.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/ZuSignatureManager.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_ExperimentLog.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Story_Popup.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using dw::templates::Caption;
using dw::templates::Place;

// Base depth of these pages. Captions that lie over a sprite or picture of this depth are given
// one more.
constexpr int kDataDepth = 30;

template <class T>
T* DataPart(pf::SceneObject* parent, std::string_view name) {
    // A null parent gives null, so the popup can look for widgets under a panel that was not found
    // without testing the panel first.
    return parent ? ZuObjectFinder::FindComponent<T>(parent, name, false) : nullptr;
}

void DataText(pf::ui::Label* label, const std::string& text) {
    // Skips a missing label, so a page that lacks one widget still fills the others.
    if (label) label->SetText(text);
}

void DataShow(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The parts of a text between commas, empty parts kept.
std::vector<std::string> DataSplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so the result never
    // has zero entries. Keeping empty parts matters to the profile text, whose fields are told
    // apart by position alone.
    for (;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        // After a comma at the very end `start` equals the text's length; substr accepts that and
        // yields a last empty part.
        start = comma + 1;
    }
}

// The table's names hold the two characters backslash and n where the name
// breaks on other screens; here it stays on one line.
std::string DataOneLine(std::string text) {
    // The two characters become one blank, so the text shrinks by one and the next unread
    // character sits at `at + 1`. In A, backslash, n, B the mark is at 1, and B moves from 3 to 2,
    // where the search goes on.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, " ");
    return text;
}

// Null both without a detail screen and without a selection, so callers handle the two cases as
// one. It is read anew on each call and follows a change of character.
const CharacterClassData* DataSelectedClass() {
    ZuUIL_CharacterDetail* screen = ZuUIManager::Instance().p_characterDetailUI();
    return screen ? screen->p_selectedCharacterClassData() : nullptr;
}

void DataScrollToStart(pf::ui::ScrollView* view) {
    if (view) view->ResetPosition();
}

} // namespace

// --- the basic data page ---

void ZuUIL_CharacterDetail_Part_Data_Normal::BuildTemplate(pf::SceneObject& root) {
    // Init finds these objects by name, so a name changed here has to change there as well.
    Caption(root, "Label_Name", 0, 400, kDataDepth);
    Caption(root, "Label_Code", 0, 350, kDataDepth);
    // The age caption's object name ends with a blank in the shipped screen.
    Caption(root, "Label_Age ", -200, 300, kDataDepth);
    Caption(root, "Label_Nation", -200, 250, kDataDepth);
    Caption(root, "Label_Job", -200, 200, kDataDepth);
    Caption(root, "Label_AgeValue", 100, 300, kDataDepth);
    Caption(root, "Label_NationValue", 100, 250, kDataDepth);
    Caption(root, "Label_JobValue", 100, 200, kDataDepth);
    pf::SceneObject* view = Place(root, "ScrollView", 0, -100);
    view->AddComponent<pf::ui::ScrollView>();
    pf::SceneObject* table = Place(*view, "Table", 0, 0);
    table->AddComponent<pf::ui::Table>();
    auto* content = Place(*table, "Label_Content", 0, 0)->AddComponent<pf::ui::Label>();
    content->SetDepth(kDataDepth);
    // The width is fixed at 700 and the height grows with the text, which lets a long story run
    // past the view and be scrolled.
    content->SetOverflow(pf::ui::LabelOverflow::ResizeHeight);
    content->SetWidth(700);
    root.AddComponent<ZuUIL_CharacterDetail_Part_Data_Normal>();
}

void ZuUIL_CharacterDetail_Part_Data_Normal::Init() {
    // _ChangePart calls this each time the page is shown; the flag limits the lookups and the
    // fixed captions to the first time.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    _scr = pf::Ref<pf::ui::ScrollView>(DataPart<pf::ui::ScrollView>(root, "ScrollView"));
    _tb = pf::Ref<pf::ui::Table>(DataPart<pf::ui::Table>(root, "Table"));
    _lblContents = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_Content"));
    _lblAge = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_AgeValue"));
    _lblNation = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_NationValue"));
    _lblJob = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_JobValue"));
    _lblName = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_Name"));
    _lblCode = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_Code"));
    // The blank at the end belongs to the name that is looked up. These three captions do not
    // depend on the character, so they are written here and not in _ChangePart.
    DataText(DataPart<pf::ui::Label>(root, "Label_Age "), LocalizationDB::Dynamic("CHARACTER_DETAIL_DATA_BASIC_LABEL_01"));
    DataText(DataPart<pf::ui::Label>(root, "Label_Nation"), LocalizationDB::Dynamic("CHARACTER_DETAIL_DATA_BASIC_LABEL_02"));
    DataText(DataPart<pf::ui::Label>(root, "Label_Job"), LocalizationDB::Dynamic("CHARACTER_DETAIL_DATA_BASIC_LABEL_03"));
}

void ZuUIL_CharacterDetail_Part_Data_Normal::_ChangePart() {
    Init();
    const CharacterClassData* data = DataSelectedClass();
    // Returns before any text is written, so the page keeps what it showed last.
    if (!data) {
        ZuLogger::LogWarning("[ZuUIL_CharacterDetail_Part_Data_Normal] no character selected");
        return;
    }
    DataText(_lblName.Get(), DataOneLine(data->FullName()));
    DataText(_lblCode.Get(), data->Code());
    // Age, nation and job come as one text in that order. "19,,Student" shows 19, a blank nation
    // and Student, since the empty part holds its place.
    const std::vector<std::string> profile = DataSplitAtCommas(data->Profile());
    // A profile with fewer than three parts gives empty text for the rest, which also clears the
    // values of the character shown before. Parts after the third are not shown, so a comma inside
    // the job would cut it short.
    auto part = [&profile](std::size_t i) { return i < profile.size() ? profile[i] : std::string(); };
    DataText(_lblAge.Get(), part(0));
    DataText(_lblNation.Get(), part(1));
    DataText(_lblJob.Get(), part(2));
    DataText(_lblContents.Get(), data->Story());
    // Has to follow the story text, because the content label's height depends on it; the scroll
    // position is reset last, on the finished layout.
    if (_tb) _tb->Reposition();
    DataScrollToStart(_scr.Get());
}

// --- an experiment log entry ---

void ZuUIL_CharacterDetail_ExperimentLog_Item::BuildTemplate(pf::SceneObject& root) {
    auto* bg = root.AddComponent<pf::ui::Sprite>();
    bg->SetDimensions(700, 120);
    bg->SetDepth(kDataDepth);
    // As large as the background, so the whole entry takes the touch. Its enabled state is also
    // what marks the entry as clickable.
    root.AddComponent<pf::BoxCollider2D>()->SetSize(pf::Vector2(700.f, 120.f));
    Caption(root, "Label_ExperimentLogTitle", 0, 30, kDataDepth + 1);
    Caption(root, "Label_ExperimentLogContents", 0, -20, kDataDepth + 1);
    root.AddComponent<ZuUIL_CharacterDetail_ExperimentLog_Item>();
}

void ZuUIL_CharacterDetail_ExperimentLog_Item::Init() {
    // The log page calls this, and so do the methods that fill the entry, so an entry may be
    // filled before the page has prepared it. The flag keeps the click handler from being bound
    // again.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    _collider = pf::Ref<pf::BoxCollider2D>(root->GetComponent<pf::BoxCollider2D>());
    _lblTitle = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_ExperimentLogTitle"));
    _lblContents = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(root, "Label_ExperimentLogContents"));
    ZuUIButton::EventClick(root, [this] { OnClick_Btn(); });
}

// An entry without a collider counts as not clickable, so OnClick_Btn opens nothing for it.
bool ZuUIL_CharacterDetail_ExperimentLog_Item::p_isClickable() const { return _collider && _collider->Enabled(); }

void ZuUIL_CharacterDetail_ExperimentLog_Item::SetData(bool isComplete, const std::string& label, ZuE_RECORD_TYPE type) {
    Init();
    // Takes back an earlier Undisclosed, which would otherwise keep blocking the click.
    _undisclosed = false;
    _recordType = type;
    if (_collider) _collider->SetEnabled(isComplete);
    // A finished record shows the localized "완료" in place of its text and progress. PROFILE is the
    // exception and keeps `label` in either state.
    DataText(_lblContents.Get(),
             type != ZuE_RECORD_TYPE::PROFILE && isComplete ? LocalizationDB::Dynamic("완료") : label);
    // Reads `_recordType`, so it has to come after the assignment above.
    SetTitleUI();
}

void ZuUIL_CharacterDetail_ExperimentLog_Item::SetTitleUI() {
    // A type outside the five cases leaves the key null, and the title is emptied instead of
    // keeping the one set before.
    const char* key = nullptr;
    switch (_recordType) {
    case ZuE_RECORD_TYPE::PROFILE: key = "CHARACTER_DETAIL_DATA_JOURNAL_LABEL_01"; break;
    case ZuE_RECORD_TYPE::PATTERN: key = "CHARACTER_DETAIL_DATA_JOURNAL_LABEL_02"; break;
    case ZuE_RECORD_TYPE::WEAKNESS: key = "CHARACTER_DETAIL_DATA_JOURNAL_LABEL_03"; break;
    case ZuE_RECORD_TYPE::LIKE: key = "CHARACTER_DETAIL_DATA_JOURNAL_LABEL_04"; break;
    case ZuE_RECORD_TYPE::INTERVIEW: key = "CHARACTER_DETAIL_DATA_JOURNAL_LABEL_05"; break;
    }
    DataText(_lblTitle.Get(), key ? LocalizationDB::Dynamic(key) : std::string());
}

// Turns on the touch alone: the texts stay as they are, and an entry marked undisclosed still
// refuses to open.
void ZuUIL_CharacterDetail_ExperimentLog_Item::EnableButton() {
    Init();
    if (_collider) _collider->SetEnabled(true);
}

// Shows the localized "미공개" in place of the record text and blocks the click in two ways, by the
// flag and by the collider. Only SetData clears the flag again.
void ZuUIL_CharacterDetail_ExperimentLog_Item::Undisclosed(ZuE_RECORD_TYPE type) {
    Init();
    _undisclosed = true;
    _recordType = type;
    if (_collider) _collider->SetEnabled(false);
    DataText(_lblContents.Get(), LocalizationDB::Dynamic("미공개"));
    SetTitleUI();
}

void ZuUIL_CharacterDetail_ExperimentLog_Item::OnClick_Btn() {
    // A touch reaches the entry only through its collider; a direct call
    // (a key press, a test) must not open a record that is not open yet.
    if (_undisclosed || !p_isClickable()) return;
    // Looked up at the click rather than stored with the entry, so the popup gets the character
    // selected at that moment.
    const CharacterClassData* data = DataSelectedClass();
    if (!data) return;
    dw::IUIPopup* found = ZuUIPopupManager::Instance().GetPopupUI(ZuE_UIPopup_Type::CharacterDetail_Story,
                                                                   ZuUIL_CharacterDetail_Story_Popup::TEMPLATE_NAME);
    // The cast gives null both for no popup and for one that is not a ZuUIPopup, and either ends
    // in the warning. The value inside the std::any must be exactly a PopupData, because _SetData
    // asks for that very type.
    if (auto* popup = dynamic_cast<ZuUIPopup*>(found))
        popup->SetData(std::any(ZuUIL_CharacterDetail_Story_Popup::PopupData(data->characterNum, _recordType)));
    else
        ZuLogger::LogWarning("[ZuUIL_CharacterDetail_ExperimentLog_Item] no record popup");
}

// --- the experiment log ---

void ZuUIL_CharacterDetail_Part_Data_ExperimentLog::BuildTemplate(pf::SceneObject& root) {
    Caption(root, "Label_Title", 0, 420, kDataDepth);
    pf::SceneObject* grid = Place(root, "Grid", 0, 300);
    auto* layout = grid->AddComponent<pf::ui::Grid>();
    layout->arrangement = pf::ui::Grid::Arrangement::Vertical;
    // Entries are 120 high, so a cell of 130 leaves a gap of 10 between them.
    layout->cellHeight = 130.f;
    // The entries are all placed at 0, 0 because the grid lays them out. Their order carries
    // meaning: the position in the list later picks the diary row and the record type.
    for (int i = 0; i < ENTRY_COUNT; ++i)
        ZuUIL_CharacterDetail_ExperimentLog_Item::BuildTemplate(*Place(*grid, ("Entry_" + std::to_string(i)).c_str(), 0, 0));
    root.AddComponent<ZuUIL_CharacterDetail_Part_Data_ExperimentLog>();
}

void ZuUIL_CharacterDetail_Part_Data_ExperimentLog::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* root = gameObject();
    _grid = pf::Ref<pf::ui::Grid>(DataPart<pf::ui::Grid>(root, "Grid"));
    std::vector<ZuUIL_CharacterDetail_ExperimentLog_Item*> items;
    // The order found here becomes the order of `_listLogItem`, whose index _ChangePart uses for
    // the counts, the completions, the diary rows and the record types alike.
    if (_grid) ZuObjectFinder::FindComponentsInchild(_grid->gameObject(), items);
    for (ZuUIL_CharacterDetail_ExperimentLog_Item* item : items) {
        item->Init();
        _listLogItem.emplace_back(item);
    }
    DataText(DataPart<pf::ui::Label>(root, "Label_Title"), LocalizationDB::Dynamic("CHARACTER_DETAIL_DATA_TAB_02"));
}

// Adds the progress under the record's text: with a count of 3 at `findNum` 1, a factor of 10 and
// the text "X", the result is "X", a line break and "(3/10)".
std::string ZuUIL_CharacterDetail_Part_Data_ExperimentLog::GetString(int findNum, int factor,
                                                                    const std::string& recordString) const {
    // Index 0 is the profile, which has no progress to show. The counts are empty when the
    // character has no document, and then the plain text is returned for the other records too.
    if (findNum <= 0 || _listCollectCounts.empty() || findNum >= static_cast<int>(_listCollectCounts.size()))
        return recordString;
    return pf::Format("{2}\n({0}/{1})", _listCollectCounts[static_cast<std::size_t>(findNum)], factor, recordString);
}

void ZuUIL_CharacterDetail_Part_Data_ExperimentLog::_ChangePart() {
    Init();
    const CharacterClassData* data = DataSelectedClass();
    if (!data) {
        ZuLogger::LogWarning("[ZuUIL_CharacterDetail_Part_Data_ExperimentLog] no character selected");
        return;
    }
    const int characterNum = data->characterNum;
    // Emptied before the lookup so that a character without a document does not show the counts
    // and completions of the one before. With both lists empty no entry counts as complete outside
    // debug mode.
    _listRecordCompletions.clear();
    _listCollectCounts.clear();
    const ZuSignatureManager* cache = ZuSignatureManager::Current();
    if (const Duskwarden::Model::CharacterDocument* document = cache ? cache->GetCharacterDocument(characterNum) : nullptr) {
        // Both lists start with a slot for the profile, 0 collected and complete, which keeps the
        // other four at the index of their entry. Pattern is at 1 and interview at 4, and a new
        // record must be put at the same place in both.
        _listCollectCounts = {0, document->pattern, document->weakness, document->characterLike, document->interview};
        _listRecordCompletions = {true, document->patternReward, document->weaknessReward,
                                  document->characterLikeReward, document->interviewReward};
    }
    const CharacterDB* characters = GameDB::character();
    const Duskwarden::Model::CharacterDiaryData* diary = characters ? characters->FindDiaryData(characterNum) : nullptr;
    if (!diary) return;
    for (std::size_t i = 0; i < _listLogItem.size(); ++i) {
        ZuUIL_CharacterDetail_ExperimentLog_Item* item = _listLogItem[i].Get();
        if (!item) continue;
        // The index is tested before the read, so an empty or short list means not complete. Debug
        // mode counts every entry as complete.
        const bool complete = _isDebugMode || (i < _listRecordCompletions.size() && _listRecordCompletions[i]);
        // Turned on first because the entry may have been hidden for another character and would
        // otherwise stay hidden.
        DataShow(item->gameObject(), true);
        // The diary may state more rows than it carries; an entry without a
        // row has nothing to show.
        const bool hasRow = static_cast<int>(i) < diary->size && i < diary->characterDiaries.size();
        // Both limits count: with a stated size of 5 and four rows carried, the entry at index 4
        // is hidden and the row read below is never reached.
        if (!hasRow) {
            DataShow(item->gameObject(), false);
            continue;
        }
        const Duskwarden::Model::CharacterDairy& row = diary->characterDiaries[i];
        // The entry's index is cast straight to the record type, so the enum's values must follow
        // the order of the entries, starting with the profile.
        item->SetData(complete, GetString(static_cast<int>(i), row.factor, row.GetRecordString()),
                      static_cast<ZuE_RECORD_TYPE>(i));
    }
    if (_isDebugMode)
        for (const auto& item : _listLogItem)
            if (item) item->EnableButton();
    // Comes last, when it is settled which entries are shown.
    if (_grid) _grid->Reposition();
}

// --- the record popup ---

void ZuUIL_CharacterDetail_Story_Popup::BuildTemplate(pf::SceneObject& root) {
    pf::SceneObject* content = Place(root, "Content", 0, 0);
    // Used for every record except the interview, which has its own panel. Both panels have
    // children called Texture_Image, ScrollView and Label_Content.
    pf::SceneObject* profile = Place(*content, "Record_Profile", 0, 0);
    Place(*profile, "Texture_Image", -300, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kDataDepth);
    pf::SceneObject* profileView = Place(*profile, "ScrollView", 200, 0);
    profileView->AddComponent<pf::ui::ScrollView>();
    pf::SceneObject* table = Place(*profileView, "Table", 0, 0);
    table->AddComponent<pf::ui::Table>();
    Caption(*table, "Label_Title", 0, 0, kDataDepth + 1);
    Caption(*table, "Label_Content", 0, -60, kDataDepth + 1);
    pf::SceneObject* interview = Place(*content, "Record_Interview", 0, 0);
    Place(*interview, "Texture_Image", 0, 200)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kDataDepth);
    pf::SceneObject* interviewView = Place(*interview, "ScrollView", 0, -100);
    interviewView->AddComponent<pf::ui::ScrollView>();
    Caption(*interviewView, "Label_Content", 0, 0, kDataDepth + 1);
    root.AddComponent<ZuUIL_CharacterDetail_Story_Popup>();
}

void ZuUIL_CharacterDetail_Story_Popup::_OnCreate() {
    pf::SceneObject* root = gameObject();
    _contentObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(root, "Content"));
    pf::SceneObject* content = _contentObj.Get();
    _recordProfileObj = pf::Ref<pf::SceneObject>(content ? ZuObjectFinder::FindChild(content, "Record_Profile") : nullptr);
    _recordInterviewObj =
        pf::Ref<pf::SceneObject>(content ? ZuObjectFinder::FindChild(content, "Record_Interview") : nullptr);
    // The widgets are searched from their panel and not from the root, because the two panels
    // share child names and a search from the root could not tell them apart. A missing panel
    // leaves its refs null.
    pf::SceneObject* profile = _recordProfileObj.Get();
    _recordProfileTexture = pf::Ref<pf::ui::TextureWidget>(DataPart<pf::ui::TextureWidget>(profile, "Texture_Image"));
    _recordProfileScrollView = pf::Ref<pf::ui::ScrollView>(DataPart<pf::ui::ScrollView>(profile, "ScrollView"));
    _recordProfileTable = pf::Ref<pf::ui::Table>(DataPart<pf::ui::Table>(profile, "Table"));
    _recordProfileTitleLabel = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(profile, "Label_Title"));
    _recordProfileContentLabel = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(profile, "Label_Content"));
    pf::SceneObject* interview = _recordInterviewObj.Get();
    _recordInterviewTexture = pf::Ref<pf::ui::TextureWidget>(DataPart<pf::ui::TextureWidget>(interview, "Texture_Image"));
    _recordInterviewScrollView = pf::Ref<pf::ui::ScrollView>(DataPart<pf::ui::ScrollView>(interview, "ScrollView"));
    _recordInterviewContentLabel = pf::Ref<pf::ui::Label>(DataPart<pf::ui::Label>(interview, "Label_Content"));
}

void ZuUIL_CharacterDetail_Story_Popup::_SetData(const std::any& data) {
    // The pointer form of any_cast returns null for another type instead of throwing, so wrong
    // data ends in a warning and the popup keeps its former content.
    const auto* popupData = std::any_cast<PopupData>(&data);
    if (!popupData) {
        ZuLogger::LogWarning("[ZuUIL_CharacterDetail_Story_Popup] the popup takes a record, not this data");
        return;
    }
    // Stored before anything is shown, since LoadTextureImage takes the class number from `_data`
    // and not from a parameter.
    _data = *popupData;
    const int classNum = popupData->p_classNum();
    // The interview alone uses the second panel. Profile, pattern, weakness and like share the
    // first and differ just in the content text picked by type.
    if (popupData->p_type() == ZuE_RECORD_TYPE::INTERVIEW) {
        DataShow(_recordInterviewObj.Get(), true);
        DataShow(_recordProfileObj.Get(), false);
        // Off until LoadTextureImage has a new picture, so a reused popup does not show the
        // interview picture of the character before.
        if (_recordInterviewTexture) _recordInterviewTexture->SetEnabled(false);
        DataText(_recordInterviewContentLabel.Get(),
                 LocalizationDB::GetCharacterContent(classNum, ZuE_RECORD_TYPE::INTERVIEW));
        DataScrollToStart(_recordInterviewScrollView.Get());
        LoadTextureImage();
        return;
    }
    DataShow(_recordInterviewObj.Get(), false);
    DataShow(_recordProfileObj.Get(), true);
    const CharacterDB* characters = GameDB::character();
    const CharacterClassData* classData = characters ? characters->Find(classNum) : nullptr;
    if (pf::ui::TextureWidget* picture = _recordProfileTexture.Get()) {
        // Without a class row the texture is set to null, which removes the picture of an earlier
        // record. The part of the skin to show depends on the default skin's code, so it is set
        // only with a row.
        picture->SetMainTexture(classData ? classData->DefaultSkin() : nullptr);
        if (classData) picture->SetUvRect(CharacterDB::GetStoryCharacterRect(classData->defaultSkinCode));
    }
    // The title is the character's name for all four types. It is passed on unchanged, while the
    // basic data page first turns the name's break marks into blanks.
    DataText(_recordProfileTitleLabel.Get(), classData ? classData->FullName() : std::string());
    DataText(_recordProfileContentLabel.Get(), LocalizationDB::GetCharacterContent(classNum, popupData->p_type()));
    // The title and the content lie in one table, so it is laid out after both texts are set and
    // before the view goes back to its start.
    if (_recordProfileTable) _recordProfileTable->Reposition();
    DataScrollToStart(_recordProfileScrollView.Get());
}

void ZuUIL_CharacterDetail_Story_Popup::LoadTextureImage() {
    pf::ui::TextureWidget* picture = _recordInterviewTexture.Get();
    // Without a picture widget or stored data there is nothing to load; the record's text does not
    // depend on this method.
    if (!picture || !_data) return;
    pf::Texture* texture =
        ZuResourceManager::Instance().LoadTexture(pf::Format("Interview_{0:D3}", _data->p_classNum()), false);
    if (!texture) {
        // A character without such a texture hides the picture's object, and the interview text is
        // still shown.
        DataShow(picture->gameObject(), false);
        return;
    }
    // Undoes two separate switches: the object may have been hidden by an earlier failed load, and
    // _SetData turned the widget off. With either one left off the picture would not appear.
    DataShow(picture->gameObject(), true);
    picture->SetMainTexture(texture);
    picture->SetEnabled(true);
}
