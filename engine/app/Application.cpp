#include "engine/app/Application.h"

#include "engine/core/Log.h"

namespace hh {

bool Application::OpenURL(const std::string& url, std::function<void()> failed) {
    if (!services_) {
        Log::Info("Application", "no way to open links here: " + url);
        return false;
    }
    return services_->OpenURL(url, std::move(failed));
}

bool Application::SetClipboard(const std::string& text) {
    return services_ && services_->SetClipboard(text);
}

void Application::Poll() {
    if (services_) services_->Poll();
    if (lowMemoryPending_.exchange(false)) lowMemory.Invoke();
}

void Application::Quit() {
    Log::Info("Application", "quit");
    quit_ = true;
}

}  // namespace hh
