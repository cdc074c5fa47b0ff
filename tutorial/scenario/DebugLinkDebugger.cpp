/*
 * Links a desktop tool to the scenario interpreter: received texts become jobs on one line, and
 * touches go back as coordinates. Start registers handlers that append to a shared list from the
 * server's thread, and Update drains that list before it looks at touches. Shutdown undoes Start
 * and is reached from OnDestroy, the destructor and a failed Init. ScenarioTest needs no server:
 * it parses its own text into a new line and binds that.
 */
#include "tutorial/scenario/DebugLinkDebugger.h"

#include <cmath>
#include <exception>
#include <utility>

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Format.h"
#include "tutorial/scenario/ScenarioManager.h"

namespace Scenario {

namespace {

void BindOnce(const std::shared_ptr<JobQueue>& line) {
    ScenarioManager* interpreter = ScenarioManager::Instance();
    if (!interpreter) {
        ZuLogger::LogError("[ScenarioDebugger] no scenario interpreter in the scene");
        return;
    }
    // Compares pointers, not contents: the same line is skipped, while another line with equal
    // jobs would still be bound.
    for (const std::shared_ptr<JobQueue>& bound : interpreter->Lines())
        if (bound == line) return;
    interpreter->BindQueue(line);
}

} // namespace

ScenarioDebugger::~ScenarioDebugger() { Shutdown(); }

void ScenarioDebugger::Start() {
    if (!pf::Application::IsDevelopmentBuild()) {
        ZuLogger::Log("[ScenarioDebugger] the scenario debug link is for development builds only");
        return;
    }
    if (pf::Transform* parent = transform()->parent())
        targetCamera = pf::Ref<pf::Camera>(parent->gameObject()->GetComponent<pf::Camera>());
    server = std::make_unique<StroyDebugServer>(listenPort);
    // The handlers hold the list weakly and never capture `this`. Raise works on a copy of the
    // handler list, so a handler may still run after its Remove; an expired list makes it do
    // nothing.
    std::weak_ptr<Pending> list = pending;
    // Both handlers go in before Init, which starts the network thread; a tool accepted at once
    // would otherwise attach unnoticed.
    attachedToken = server->OnDebuggerAttached.Add([list] {
        if (auto shared = list.lock()) {
            std::lock_guard guard(shared->lock);
            shared->notices.push_back({true, {}});
        }
    });
    receiveToken = server->OnReceiveData.Add([list](const std::string& text) {
        if (auto shared = list.lock()) {
            std::lock_guard guard(shared->lock);
            shared->notices.push_back({false, text});
        }
    });
    if (!server->Init()) Shutdown();
}

void ScenarioDebugger::Update() {
    DrainNotices();
    ReportTouch();
}

void ScenarioDebugger::OnDestroy() { Shutdown(); }

void ScenarioDebugger::Shutdown() {
    // The null server makes a second call do nothing, as when the destructor follows OnDestroy.
    if (!server) return;
    server->OnDebuggerAttached.Remove(attachedToken);
    server->OnReceiveData.Remove(receiveToken);
    server->Release();
    server.reset();
}

void ScenarioDebugger::DrainNotices() {
    std::vector<Notice> notices;
    {
        // The lock covers only the swap, so the network thread does not wait while XML is parsed.
        // Notices that arrive during the loop are applied next frame.
        std::lock_guard guard(pending->lock);
        notices.swap(pending->notices);
    }
    for (Notice& notice : notices) {
        if (notice.attached) {
            ZuLogger::Debug("Accept Start");
            Attached();
        } else {
            Receive(notice.text);
        }
    }
}

void ScenarioDebugger::Receive(const std::string& text) {
    if (text.empty()) return;
    if (text[0] == '@') {
        // Parsed whole before anything is queued: a bad document changes nothing.
        JobQueue batch;
        try {
            batch.LoadString(std::string_view(text).substr(1));
        } catch (const std::exception& error) {
            ZuLogger::LogError("[ScenarioDebugger] the scenario text does not parse: " + pf::ExceptionText(error));
            return;
        }
        // Jobs join those already waiting, so a second document does not discard the first.
        while (batch.Count() > 0) {
            queue->Enqueue(batch.Dequeue());
        }
        BindOnce(queue);
        return;
    }
    if (text.size() >= 3 && text[0] == '%' && text.compare(1, 2, "CL") == 0) {
        queue->ClearQueue();
        queue->LoadString("<contents> <end/> </contents>");
    }
}

void ScenarioDebugger::Send(const std::string& text) {
    // `connected` stays true after a tool leaves; the server then drops the text itself.
    if (connected && server) server->Send(text);
}

void ScenarioDebugger::ReportTouch() {
    if (!connected || pf::Input::TouchCount() == 0) return;
    const pf::Touch touch = pf::Input::GetTouch(0);
    if (touch.phase != pf::TouchPhase::Began) return;
    if (!targetCamera) {
        if (!reportedNoCamera) ZuLogger::LogError("[ScenarioDebugger] no camera on the parent object; touches are not sent");
        // Limits the error to one log entry however many touches follow.
        reportedNoCamera = true;
        return;
    }
    const pf::Vector3 world = targetCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.f});
    const pf::Vector3 local = transform()->InverseTransformPoint(world);
    // The signs are dropped: a local point of (-120, 45) is sent as 120 and 45.
    Send(pf::Format("{0},{1}", std::fabs(local.x), std::fabs(local.y)));
}

void ScenarioTest::Update() {
    if (!run) return;
    test();
    // Cleared even when the text did not parse, so a bad text is logged once and not every frame.
    run = false;
}

void ScenarioTest::test() {
    auto line = std::make_shared<JobQueue>();
    try {
        // The added root lets several sibling elements load: <a/><b/> becomes <c><a/><b/></c>.
        line->LoadString("<c>" + textXml + "</c>");
    } catch (const std::exception& error) {
        ZuLogger::LogError("[ScenarioTest] the scenario text does not parse: " + pf::ExceptionText(error));
        return;
    }
    if (ScenarioManager* interpreter = ScenarioManager::Instance())
        interpreter->BindQueue(line);
    else
        ZuLogger::LogError("[ScenarioTest] no scenario interpreter in the scene");
}

} // namespace Scenario
