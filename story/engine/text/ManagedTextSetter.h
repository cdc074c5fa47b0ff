#pragma once
// Puts a managed field's value into the label it sits on: the field of the
// setter's class whose name, without underscores and ignoring case, is the
// name of the label's object ("New_Game_Label" on "NewGameLabel"). It does
// so whenever it is enabled and on every change of language. A screen
// derives one setter class and registers its fields under that class's
// name (ManagedText.h).
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/lib/Event.h"

namespace pf::canvas {
class Text;
}

namespace Kestrova {

class LocalizationManager;

class ManagedTextSetter : public pf::Behaviour {
public:
    // The full name under which the class's fields are registered.
    virtual std::string ManagedTextTypeName() const = 0;
    virtual void SetManagedTextValue(const std::string& value) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The language is not needed: the fields already hold its texts.
    void HandleLocaleChanged(const std::string& locale);

private:
    LocalizationManager* localization_ = nullptr;
    pf::EventToken localeToken_;
};

// A setter on a canvas text label.
class ManagedTextUITextSetter : public ManagedTextSetter {
public:
    void SetManagedTextValue(const std::string& value) override;
    void Awake() override;

    pf::canvas::Text* Text = nullptr;
};

} // namespace Kestrova
