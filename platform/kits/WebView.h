#pragma once
// The in-app web view, and the way the app opens a page in it.
//
// Creating a view may fail (the default always fails: there is no web view
// here). OpenInWebView then, and on any error while setting the view up,
// opens the address in the system browser instead, so a page is never
// silently lost.
#include <memory>
#include <string>
#include <vector>

namespace pf::kits {

inline constexpr float WebViewTransitionSeconds = 0.4f;

enum class WebViewTransition { None, Fade, Slide };

class WebView {
public:
    virtual ~WebView() = default;
    virtual void ShowToolbar(bool onTop) = 0;
    virtual void SetFrame(int x, int y, int width, int height) = 0;
    virtual void Load(const std::string& url) = 0;
    virtual void Show(WebViewTransition transition, float seconds) = 0;
};

class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    // None when the view cannot be made.
    virtual std::shared_ptr<WebView> Create() = 0;
};

class UnavailableWebViewFactory : public WebViewFactory {
public:
    std::shared_ptr<WebView> Create() override { return nullptr; }
};

// A double view: records calls as text ("ShowToolbar top", "SetFrame 0 0 w h",
// "Load <url>", "Show None 0.4"), or throws `error` on Load when set.
class ScriptedWebView final : public WebView {
public:
    std::vector<std::string> calls;
    std::string error;
    void ShowToolbar(bool onTop) override;
    void SetFrame(int x, int y, int width, int height) override;
    void Load(const std::string& url) override;
    void Show(WebViewTransition transition, float seconds) override;
};

class ScriptedWebViewFactory final : public WebViewFactory {
public:
    std::shared_ptr<ScriptedWebView> view = std::make_shared<ScriptedWebView>();
    bool fail = false;
    int createCount = 0;
    std::shared_ptr<WebView> Create() override;
};

// Toolbar on top, the whole screen, load, show without fade or slide.
// Returns true when the web view shows the page, false when the browser
// was used instead.
bool OpenInWebView(const std::string& url);

} // namespace pf::kits
