/*
 * Opens a page in an in-app web view and turns to the system browser when the view cannot be made
 * or a setup step throws. The scripted view and factory write down what is asked of them, or fail
 * on request, so both outcomes can be played through.
 */
#include "platform/kits/WebView.h"

#include <exception>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/kits/Kits.h"
#include "platform/lib/Exceptions.h"

namespace pf::kits {

namespace {
const char* TransitionName(WebViewTransition t) {
    switch (t) {
    case WebViewTransition::None: return "None";
    case WebViewTransition::Fade: return "Fade";
    case WebViewTransition::Slide: return "Slide";
    }
    return "?";
}
} // namespace

void ScriptedWebView::ShowToolbar(bool onTop) { calls.push_back(std::string("ShowToolbar ") + (onTop ? "top" : "bottom")); }
void ScriptedWebView::SetFrame(int x, int y, int width, int height) {
    calls.push_back("SetFrame " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) + " " +
                    std::to_string(height));
}
void ScriptedWebView::Load(const std::string& url) {
    // Throws before recording, so a failed load leaves the toolbar and frame entries but no "Load"
    // entry.
    if (!error.empty()) throw InvalidOperationException(error);
    calls.push_back("Load " + url);
}
void ScriptedWebView::Show(WebViewTransition transition, float seconds) {
    std::string text = std::to_string(seconds);
    // std::to_string writes six decimals: 0.4 becomes "0.400000" and is cut to "0.4"; 10 becomes
    // "10.000000", then "10.", then "10". The point stops the trimming before the zeros of the
    // whole part.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    calls.push_back(std::string("Show ") + TransitionName(transition) + " " + text);
}

std::shared_ptr<WebView> ScriptedWebViewFactory::Create() {
    // Counted before the failure check, so failed attempts are included.
    ++createCount;
    if (fail) return nullptr;
    return view;
}

bool OpenInWebView(const std::string& url) {
    try {
        auto view = Kits::Web().Create();
        if (!view) {
            LogError("[WebView] the web view could not be created");
            Application::OpenURL(url);
            return false;
        }
        view->ShowToolbar(true);
        view->SetFrame(0, 0, Screen::Width(), Screen::Height());
        // Loading comes before Show, so an exception here sends the user to the browser without
        // the view having been shown.
        view->Load(url);
        view->Show(WebViewTransition::None, WebViewTransitionSeconds);
        return true;
    } catch (const std::exception& e) {
        LogError(std::string("[WebView] ") + e.what());
        Application::OpenURL(url);
        return false;
    }
}

} // namespace pf::kits
