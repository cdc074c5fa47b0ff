/*
 * Keeps a list of options with one chosen index, mirrors the choice in an optional caption text
 * and image, and builds a temporary child list of toggles to pick from. A left click or submit
 * leads to Show(); a toggle change then goes through OnItemSelected(), which sets the value and
 * closes the list. The open list is a snapshot: options changed meanwhile appear in it the next
 * time it is shown.
 */
#include "platform/canvas/Dropdown.h"

#include <algorithm>

#include "platform/canvas/Image.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Sprite.h"

namespace pf::canvas {

// The open list and the change listeners are not taken over, so a copy starts closed and its
// Hide() cannot destroy the source's list.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      template_(other.template_) {}

void Dropdown::SetOptions(std::vector<OptionData> options) {
    options_ = std::move(options);
    // Brings the old index into the new range without raising the event: index 4 with two options
    // becomes 1.
    Set(value_, false);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Set(int v, bool sendCallback) {
    int count = static_cast<int>(options_.size());
    int clamped = count == 0 ? 0 : std::clamp(v, 0, count - 1);
    if (clamped == value_) {
        // The option at an unchanged index may have new text, so the caption is refreshed even
        // though no event is raised.
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    // Raised last, so listeners find the new value and caption in place.
    if (sendCallback) onValueChanged_.Raise(value_);
}

Text* Dropdown::captionText() const { return captionText_.Get(); }
void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}
Image* Dropdown::captionImage() const { return captionImage_.Get(); }
void Dropdown::SetCaptionImage(Image* image) {
    captionImage_ = image;
    RefreshShownValue();
}
RectTransform* Dropdown::templateRect() const { return template_.Get(); }
void Dropdown::SetTemplate(RectTransform* rect) { template_ = rect; }

void Dropdown::RefreshShownValue() {
    const OptionData* shown = nullptr;
    if (value_ >= 0 && value_ < static_cast<int>(options_.size())) shown = &options_[static_cast<std::size_t>(value_)];
    if (Text* t = captionText_.Get()) t->SetText(shown ? shown->text : std::string());
    if (Image* img = captionImage_.Get()) {
        img->SetSprite(shown ? shown->image.Get() : nullptr);
        img->SetEnabled(shown && shown->image);
    }
}

// A list that is being destroyed from elsewhere counts as closed, so Show() can build a new one.
bool Dropdown::IsExpanded() const { return list_ && !list_->IsDying(); }
SceneObject* Dropdown::List() const { return IsExpanded() ? list_.Get() : nullptr; }

void Dropdown::Show() {
    if (!IsActiveAndEnabled() || !IsInteractable() || IsExpanded()) return;
    SceneObject* list = nullptr;
    if (RectTransform* tmpl = template_.Get()) {
        list = Instantiate(tmpl->gameObject(), gameObject());
        // The template may itself be inactive, and its clone has to be shown.
        list->SetActive(true);
    } else {
        list = SceneObject::CreateUI("Dropdown List");
        list->SetParentObject(gameObject());
    }
    list->SetName("Dropdown List");
    list_ = list;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const OptionData& option = options_[i];
        SceneObject* item = SceneObject::CreateUI("Item " + std::to_string(i) + ": " + option.text);
        item->SetParentObject(list);
        SceneObject* label = SceneObject::CreateUI("Item Label");
        label->SetParentObject(item);
        label->AddComponent<Text>()->SetText(option.text);
        if (option.image) {
            SceneObject* icon = SceneObject::CreateUI("Item Image");
            icon->SetParentObject(item);
            icon->AddComponent<Image>()->SetSprite(option.image.Get());
        }
        Toggle* toggle = item->AddComponent<Toggle>();
        // Set without notifying and before the listener is added, so building the list selects
        // nothing.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
        int index = static_cast<int>(i);
        Ref<Dropdown> self(this);
        // The toggle's new state is ignored: switching off the item already chosen still selects
        // it and closes the list. The Ref keeps the handler from calling a dropdown that is gone.
        toggle->onValueChanged().Add([self, index](bool) {
            if (self) self->OnItemSelected(index);
        });
    }
}

void Dropdown::OnItemSelected(int index) {
    SetValue(index);
    Hide();
}

void Dropdown::Hide() {
    if (SceneObject* list = list_.Get()) Destroy(list);
    // Cleared at once, so IsExpanded() turns false without depending on when the object is really
    // destroyed.
    list_ = Ref<SceneObject>();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// A copy first holds the source's caption and template references; remapping lets them follow
// objects cloned along with it.
void Dropdown::RemapClonedReferences(const std::function<Object*(Object*)>& remap) {
    Selectable::RemapClonedReferences(remap);
    RemapClonedRef(captionText_, remap);
    RemapClonedRef(captionImage_, remap);
    RemapClonedRef(template_, remap);
}

} // namespace pf::canvas
