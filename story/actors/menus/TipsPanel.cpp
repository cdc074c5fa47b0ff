/*
 * Builds the numbered tips list and shows the text of a clicked tip. Initialization reads the
 * record of opened tips, makes one list item per managed-text record, parents it and then sets its
 * lock state, in that order, because an item's number comes from its place among its siblings. A
 * click travels from the item's button through its callback to the panel, which marks the tip as
 * opened, moves the selection and splits the record into title, category and description. Opened
 * marks live in memory until the visibility handler writes them to the global state. The panel
 * listens for unlock changes and blocks input between showing and hiding.
 */
#include "story/actors/menus/TipsPanel.h"

#include <exception>

#include "core/log/ZuLogger.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "story/engine/Engine.h"
#include "story/engine/common/ObjectUtils.h"
#include "story/engine/input/InputManager.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/text/TextManager.h"
#include "story/engine/unlockables/UnlockableManager.h"

namespace Kestrova {

std::string TipsReturnButton::LabelText = "RETURN";

namespace {
std::string TrimmedTip(std::string_view text) {
    const char* spaces = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(spaces);
    // Text of nothing but whitespace ends here, so the length below is computed only when both
    // ends exist. For " Hint\n", first is 1 and last is 4, which gives a length of 4 and "Hint".
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(spaces);
    return std::string(text.substr(first, last - first + 1));
}

// An id's "/" would read as a path step in the names of objects.
std::string ObjectNameOfId(std::string id) {
    for (char& c : id)
        if (c == '/') c = '_';
    return id;
}

std::string WithLineBreaks(std::string text) {
    // Turns a typed backslash followed by "n" into a real line break. In "a\nb" the pair is found
    // at 1, two characters become one, and the search goes on at 2, which is already the "b".
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}
} // namespace

// --- the list item ---

TipsListItem::TipsListItem(const TipsListItem& other)
    : pf::ScriptBehaviour(other), UnlockableId(other.UnlockableId), button(other.button), label(other.label),
      selectedIndicator(other.selectedIndicator), onClick(other.onClick), title(other.title),
      selectedOnce(other.selectedOnce) {}

// The copy constructor takes over the template's references as they are; this step points them at
// the clone's own button, label and indicator. Without it a clone would write to the template's
// label.
void TipsListItem::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(button, remap);
    pf::RemapClonedRef(label, remap);
    pf::RemapClonedRef(selectedIndicator, remap);
}

TipsListItem* TipsListItem::Instantiate(const TipsListItem* prototype, std::string unlockableId, std::string title,
                                        bool selectedOnce, OnClick onClick) {
    TipsListItem* item = pf::Instantiate(prototype);
    // The caller must expect null: the panel skips such a record and goes on with the next.
    if (!item) return nullptr;
    // The name is set before the id is moved from on the next line; swapping the two would name
    // the object after a moved-from string.
    item->gameObject()->SetName(ObjectNameOfId(unlockableId));
    item->UnlockableId = std::move(unlockableId);
    item->title = std::move(title);
    item->selectedOnce = selectedOnce;
    item->onClick = std::move(onClick);
    return item;
}

// Computed from the hierarchy at each call, so it is meaningful only once the item has been
// parented to the list container.
int TipsListItem::Number() const { return transform()->GetSiblingIndex() + 1; }

void TipsListItem::Awake() {
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(this, {Required::Of(button), Required::Of(label), Required::Of(selectedIndicator)});
    if (selectedIndicator) selectedIndicator->SetActive(false);
}

void TipsListItem::OnEnable() {
    // A second enable without a disable in between must not add a second handler, or one click
    // would be reported twice.
    if (!button || subscribedButton_) return;
    // Remembers which button got the handler, so that OnDisable removes the token from that one
    // even if the button field has been reassigned meanwhile.
    subscribedButton_ = button;
    clickToken_ = button->onClick().Add([this] {
        if (onClick) onClick(*this);
    });
}

void TipsListItem::OnDisable() {
    if (subscribedButton_) subscribedButton_->onClick().Remove(clickToken_);
    subscribedButton_.Reset();
}

void TipsListItem::SetSelected(bool selected) {
    // Deselecting leaves the flag alone: once opened, a tip stays marked as opened when another
    // one is selected.
    if (selected) selectedOnce = true;
    ApplyLabelWeight();
    if (selectedIndicator) selectedIndicator->SetActive(selected);
}

void TipsListItem::SetUnlocked(bool unlocked) {
    unlocked_ = unlocked;
    if (label) label->SetText(std::to_string(Number()) + ". " + (unlocked ? title : std::string("???")));
    ApplyLabelWeight();
    if (button) button->SetInteractable(unlocked);
}

void TipsListItem::ApplyLabelWeight() {
    if (label) label->SetFontStyle(unlocked_ && !selectedOnce ? pf::canvas::FontStyle::Bold : pf::canvas::FontStyle::Normal);
}

// --- the panel ---

TipsPanel::TipsPanel(const TipsPanel& other)
    : ScriptableUIBehaviour(other), unlockableIdPrefix(other.unlockableIdPrefix),
      managedTextCategory(other.managedTextCategory), itemsContainer(other.itemsContainer),
      itemTemplate(other.itemTemplate), titleText(other.titleText), numberText(other.numberText),
      categoryText(other.categoryText), descriptionText(other.descriptionText) {}

void TipsPanel::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    ScriptableUIBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(itemsContainer, remap);
    pf::RemapClonedRef(itemTemplate, remap);
    pf::RemapClonedRef(titleText, remap);
    pf::RemapClonedRef(numberText, remap);
    pf::RemapClonedRef(categoryText, remap);
    pf::RemapClonedRef(descriptionText, remap);
}

void TipsPanel::OnCreate() {
    ScriptableUIBehaviour::OnCreate();
    using Required = ObjectUtils::Required;
    ObjectUtils::AssertRequiredObjects(this, {Required::Of(itemsContainer), Required::Of(itemTemplate),
                                              Required::Of(titleText), Required::Of(numberText),
                                              Required::Of(categoryText), Required::Of(descriptionText)});
    // Empties the detail texts, so that the template's own wording does not show before a tip has
    // been clicked.
    for (const auto* text : {&titleText, &numberText, &categoryText, &descriptionText}) {
        if (*text) (*text)->SetText(std::string());
    }
}

void TipsPanel::OnShow() {
    ScriptableUIBehaviour::OnShow();
    // The flag keeps a repeated show from adding the handlers twice, which would also lose the
    // first tokens and leave those handlers behind for good.
    if (!subscribed_) {
        visibilityToken_ = OnVisibilityChanged.Add([this](bool visible) { HandleVisibilityChanged(visible); });
        if (auto* unlockables = Engine::GetService<UnlockableManager>())
            itemToken_ = unlockables->OnItemUpdated.Add([this](const UnlockableItemUpdatedArgs& args) { HandleItemUpdated(args); });
        subscribed_ = true;
    }
    if (auto* input = Engine::GetService<InputManager>()) {
        input->AddBlockingUI(this, {});
        registered_ = true;
    }
}

void TipsPanel::OnHide() {
    ScriptableUIBehaviour::OnHide();
    Unsubscribe();
}

void TipsPanel::OnRemove() {
    Unsubscribe();
    ScriptableUIBehaviour::OnRemove();
}

// Runs from both OnHide and OnRemove. Each flag is cleared with its registration, so the second
// call finds nothing left to undo.
void TipsPanel::Unsubscribe() {
    if (subscribed_) {
        OnVisibilityChanged.Remove(visibilityToken_);
        if (auto* unlockables = Engine::GetService<UnlockableManager>()) unlockables->OnItemUpdated.Remove(itemToken_);
        subscribed_ = false;
    }
    if (registered_) {
        if (auto* input = Engine::GetService<InputManager>()) input->RemoveBlockingUI(this);
        registered_ = false;
    }
}

pf::Task<void> TipsPanel::InitializeAsync() {
    // Starts from an empty record, which stays in place when there is no state service, nothing
    // was stored or reading throws; the stored record is moved in only after it has been read
    // completely.
    tipsSelectedState_ = TipsSelectedState{};
    if (auto* state = Engine::GetService<StateManager>()) {
        try {
            if (auto saved = state->GlobalState().DeserializeObject<TipsSelectedState>()) {
                saved->OnAfterDeserialize();
                tipsSelectedState_ = std::move(*saved);
            }
        } catch (const std::exception& e) {
            ZuLogger::LogError(std::string("The record of opened tips does not read and is taken as empty: ") + e.what());
        }
    }
    auto* text = Engine::GetService<TextManager>();
    if (text && itemTemplate && itemsContainer) {
        for (const ManagedTextRecord& record : text->GetAllRecords({managedTextCategory})) {
            std::string id = unlockableIdPrefix + "/" + record.Key;
            const std::size_t separator = record.Value.find(separatorLiteral);
            std::string title = separator == std::string::npos ? record.Value : record.Value.substr(0, separator);
            // A null result means the tip has no entry yet, which counts as never opened, just as
            // a stored false does.
            const bool* opened = tipsSelectedState_.Find(id);
            TipsListItem* item = TipsListItem::Instantiate(itemTemplate.Get(), id, std::move(title), opened && *opened,
                                                           [this](TipsListItem& clicked) { HandleItemClicked(clicked); });
            if (!item) continue;
            // Parenting comes before the SetUnlocked loop below, since the label's number is the
            // sibling index plus one.
            item->transform()->SetParent(itemsContainer.Get(), false);
            listItems_.emplace_back(item);
        }
    }
    auto* unlockables = Engine::GetService<UnlockableManager>();
    for (const pf::Ref<TipsListItem>& item : listItems_) {
        // Without an unlockables service every tip stays locked.
        if (item) item->SetUnlocked(unlockables && unlockables->ItemUnlocked(item->UnlockableId));
    }
    // Counts locked tips as well. TitleTipsButton reads this through TipsCount in its OnStart and
    // hides itself at zero, so initialization has to be done by then.
    tipsCount_ = static_cast<int>(listItems_.size());
    co_return;
}

void TipsPanel::HandleItemClicked(TipsListItem& item) {
    auto* unlockables = Engine::GetService<UnlockableManager>();
    // Asks the service again instead of relying on the button being disabled, because this method
    // is public and can be called without a click.
    if (!unlockables || !unlockables->ItemUnlocked(item.UnlockableId)) return;
    tipsSelectedState_.Set(item.UnlockableId, true);
    for (const pf::Ref<TipsListItem>& each : listItems_) {
        // Every item is visited, so selecting one also switches off the indicator of the one
        // selected before.
        if (each) each->SetSelected(each.Get() == &item);
    }
    const std::string prefix = unlockableIdPrefix + "/";
    const std::size_t at = item.UnlockableId.find(prefix);
    // Gets the record key back from the id: "Tips/Saving" with the prefix "Tips/" gives "Saving".
    // An id without the prefix is used whole.
    const std::string key = at == std::string::npos ? item.UnlockableId : item.UnlockableId.substr(at + prefix.size());
    auto* text = Engine::GetService<TextManager>();
    const std::string value = text ? text->GetRecordValue(key, managedTextCategory).value_or("") : std::string();
    const std::size_t first = value.find(separatorLiteral);
    const std::size_t last = value.rfind(separatorLiteral);
    // Text without a separator is all title, and category and description stay empty.
    std::string title = TrimmedTip(first == std::string::npos ? value : value.substr(0, first));
    std::string category, description;
    if (first != std::string::npos) {
        // The category lies between the first and second separators. For "Save|Basics|Use slots",
        // first is 4 and last is 11, so 6 characters from 5 give "Basics". With a single separator
        // first equals last and the category stays empty.
        if (last != first) category = TrimmedTip(value.substr(first + 1, value.find(separatorLiteral, first + 1) - first - 1));
        // Line breaks are converted before trimming, so breaks typed at either end of the
        // description are trimmed away too.
        description = TrimmedTip(WithLineBreaks(value.substr(last + 1)));
    }
    if (titleText) titleText->SetText(title);
    if (numberText) numberText->SetText(std::to_string(item.Number()));
    if (categoryText) categoryText->SetText(category);
    if (descriptionText) descriptionText->SetText(description);
}

void TipsPanel::HandleVisibilityChanged(bool visible) {
    if (!visible) SaveSelectedStateAsync().Forget();
}

pf::Task<void> TipsPanel::SaveSelectedStateAsync() {
    auto* state = Engine::GetService<StateManager>();
    if (!state) co_return;
    // OnBeforeSerialize runs on a copy, which leaves the panel's live record untouched.
    TipsSelectedState record = tipsSelectedState_;
    record.OnBeforeSerialize();
    // The record has to be in the global state before the save below starts, or the file would
    // lack the latest opened tips. Nothing after the wait touches the panel.
    state->GlobalState().SerializeObject(record);
    pf::Task<std::shared_ptr<GlobalStateMap>> saving = state->SaveGlobalStateAsync();
    co_await saving;
}

void TipsPanel::HandleItemUpdated(const UnlockableItemUpdatedArgs& args) {
    // A search limited to position 0 is a starts-with test. It only sorts out unrelated
    // unlockables early; the exact comparison below picks the item.
    if (args.Id.rfind(unlockableIdPrefix, 0) != 0) return;
    for (const pf::Ref<TipsListItem>& item : listItems_) {
        if (item && item->UnlockableId == args.Id) {
            item->SetUnlocked(args.Unlocked);
            return;
        }
    }
}

// --- the return button ---

void TipsReturnButton::OnCreate() {
    ScriptableButton::OnCreate();
    tips_ = GetComponentInParent<TipsPanel>(true);
    WriteLabel();
}

void TipsReturnButton::OnShow() {
    ScriptableButton::OnShow();
    if (subscribed_) return;
    // The flag is set only when the service was there, so a later show tries again.
    if (auto* localization = Engine::GetService<LocalizationManager>()) {
        localeToken_ = localization->OnLocaleChanged.Add([this](const std::string&) { WriteLabel(); });
        subscribed_ = true;
    }
}

void TipsReturnButton::OnHide() {
    ScriptableButton::OnHide();
    if (!subscribed_) return;
    if (auto* localization = Engine::GetService<LocalizationManager>()) localization->OnLocaleChanged.Remove(localeToken_);
    subscribed_ = false;
}

void TipsReturnButton::WriteLabel() {
    if (auto* text = GetComponentInChildren<pf::canvas::Text>(true)) text->SetText(LabelText);
}

void TipsReturnButton::OnButtonClick() {
    // The reference is empty when the button has no tips panel above it; a click then does
    // nothing.
    if (TipsPanel* tips = tips_.Get()) tips->Hide();
}

} // namespace Kestrova
