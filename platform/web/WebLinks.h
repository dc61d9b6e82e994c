#pragma once
// Links and the clipboard in a browser: a page opens in a new tab (without a way back to
// this one), only when the desktop's rules allow it (an http or https page under one of the
// settings' bases, or a store link's web page); the clipboard is the browser's.
#include <functional>
#include <string>

#include "engine/app/Application.h"
#include "platform/device/LinkRules.h"

namespace hh {

class WebLinks : public AppServices {
public:
    explicit WebLinks(LinkRules::Pages pages);
    bool OpenURL(const std::string& url, std::function<void()> failed) override;
    bool SetClipboard(const std::string& text) override;

private:
    LinkRules rules_;
};

}  // namespace hh
