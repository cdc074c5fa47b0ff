#pragma once
// The two start-scene boxes of the MobTech sign-in.
//
// ZuUIS_MobTechLoginBox_SelectBox (object "UIS_MobTechLoginBox_SelectBox"):
// QQ or SMS. QQ answers MOBTECH_QQ and stays open (the login closes it when
// the QQ token arrives or fails); SMS answers MOBTECH_SMS and closes.
//
// ZuUIS_MobTechLoginBox_InputSMSBox (object "UIS_MobTechLoginBox_InputSMSBox"):
// zone (86 when the box is made), phone number and code. The code request
// and the entry check each field in turn and report the first bad one in
// its own box, so no malformed request leaves; the entry answers the
// MobTech bridge's new SMS details; closing answers no details. While shown
// the box listens to the SMS kit's results and reports a failed code
// request or code check in a box.
//
// Both bind their buttons and labels on every Show (texts are text-database
// keys), leave the back key alone, and close when they are created.
//
// Decided:
// - A box closes before it answers, so an answer that shows the box again
//   (the login asking for a new code) leaves it open.
// - A box shown before its creation hook ran runs it first, so a box
//   instantiated hidden still starts with its zone filled.
// - IsNumber takes decimal digits only (no sign, no white space) that fit an
//   unsigned 64-bit number.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Event.h"
#include "startup/ZuMobtechManager.h"

namespace pf::ui {
class InputField;
}

class ZuUIS_MobTechLoginBox_SelectBox : public pf::ScriptBehaviour {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;
    using Answer = std::function<void(AuthProvider provider)>;

    // The box's children as the start scene holds them (buttons with a
    // collider, labels), under a panel; a box created without them builds
    // them itself. The template is the children and the box.
    static void BuildChildren(pf::SceneObject& root);
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Show(Answer action);
    void Close();
    bool OnBack() { return false; }
    bool IsShown() const;

    void OnClick_QQ();
    void OnClick_SMS();

private:
    void _OnCreate();
    bool _created = false;
    Answer _action;
};

class ZuUIS_MobTechLoginBox_InputSMSBox : public pf::ScriptBehaviour {
public:
    using Answer = ZuMobtechManager::SmsCallback;
    static constexpr int NORMAL_ZONE_NUMBER = 86;
    static constexpr std::size_t AUTH_NUMBER_LENGTH = 6;

    static void BuildChildren(pf::SceneObject& root);
    static void BuildTemplate(pf::SceneObject& root);
    static bool IsNumber(std::string_view num);
    // The box of the loaded start scene, once created; none without one.
    static ZuUIS_MobTechLoginBox_InputSMSBox* Current() { return s_current.Get(); }

    void Awake() override;
    void OnDestroy() override;
    void Show(Answer action);
    void Close();
    bool OnBack() { return false; }
    bool IsShown() const;

    void OnClick_Btn_AuthRequest();
    void OnClick_Btn_Enter();
    void OnClick_Btn_Close();
    void OnComplete_SMS(int action, const std::string& response);
    void OnSMSError_SMS(int action, const std::string& response);

private:
    void _OnCreate();
    void RemoveHandlers();
    std::string Text(const pf::Ref<pf::ui::InputField>& input) const;
    // The first bad field's box; false when one was shown.
    bool CheckZoneAndPhone(const std::string& zone, const std::string& phone) const;

    static inline pf::Ref<ZuUIS_MobTechLoginBox_InputSMSBox> s_current;
    bool _created = false;
    Answer _action;
    pf::Ref<pf::ui::InputField> _inputZoneNumber;
    pf::Ref<pf::ui::InputField> _inputPhoneNumber;
    pf::Ref<pf::ui::InputField> _inputAuthNumber;
    pf::EventToken _completeToken;
    pf::EventToken _errorToken;
    std::weak_ptr<int> _mobtech;
};
