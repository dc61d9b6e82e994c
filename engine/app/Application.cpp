/*
 * Forwards system requests to the session's services and turns flags raised elsewhere into
 * main-thread events when polled.
 */
#include "engine/app/Application.h"

#include "engine/core/Log.h"

namespace hh {

bool Application::OpenURL(const std::string& url, std::function<void()> failed) {
    if (!running().services_) {
        // `failed` is not called on this path; the false result is the only answer.
        Log::Info("Application", "no way to open links here: " + url);
        return false;
    }
    return running().services_->OpenURL(url, std::move(failed));
}

bool Application::SetClipboard(const std::string& text) {
    return running().services_ && running().services_->SetClipboard(text);
}

void Application::Poll() {
    if (running().services_) running().services_->Poll();
    // Reading and clearing in one step merges repeated requests into one warning, and keeps one
    // that arrives while handlers run for the next poll.
    if (lowMemoryPending_.exchange(false)) warnings().lowMemory.Invoke();
}

void Application::Quit() {
    Log::Info("Application", "quit");
    running().quit_ = true;
}

}  // namespace hh
