#pragma once
// A control showing one option of a list; a click opens the list built as
// child objects, choosing an item sets the value.
//
// Decided:
// - value is clamped to 0..options-1; with no options it is 0 and the
//   caption is empty.
// - The list is a child "Dropdown List" of the dropdown with one child per
//   option, "Item <index>: <text>", each carrying a Toggle (on for the
//   current value) and a Text child "Item Label"; Hide destroys it.
//   When a template rect is set, the list is a clone of it (kept inactive
//   as the model) with the items added under it.
#include <string>
#include <vector>

#include "platform/canvas/Selectable.h"
#include "platform/engine/Sprite.h"
#include "platform/lib/Event.h"

namespace pf {
class Sprite;
class RectTransform;
}

namespace pf::canvas {

class Text;
class Image;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    struct OptionData {
        OptionData() = default;
        OptionData(std::string t) : text(std::move(t)) {}
        OptionData(std::string t, Sprite* s) : text(std::move(t)), image(s) {}
        std::string text;
        Ref<Sprite> image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    const std::vector<OptionData>& options() const { return options_; }
    // Re-clamps the value and refreshes the caption.
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    Event<int>& onValueChanged() { return onValueChanged_; }

    Text* captionText() const;
    void SetCaptionText(Text* text);
    Image* captionImage() const;
    void SetCaptionImage(Image* image);
    RectTransform* templateRect() const;
    void SetTemplate(RectTransform* rect);

    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const;
    // The shown list's root (null while hidden).
    SceneObject* List() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapClonedReferences(const std::function<Object*(Object*)>& remap) override;

protected:
    virtual void Set(int v, bool sendCallback);

private:
    void OnItemSelected(int index);

    std::vector<OptionData> options_;
    int value_ = 0;
    Ref<Text> captionText_;
    Ref<Image> captionImage_;
    Ref<RectTransform> template_;
    Ref<SceneObject> list_;
    Event<int> onValueChanged_;
};

} // namespace pf::canvas
