#pragma once
// Which page a link may open, on a desktop and in a browser alike: an http or https page
// under one of the allowed bases of the game's settings, printable throughout; a store link
// ("market://details?id=PACKAGE") stands for the package's page under the store's web base.
#include <string>
#include <vector>

namespace hh {

class LinkRules {
public:
    struct Pages {
        std::vector<std::string> allowedBases;  // the pages that may be opened start with one
        std::string storeBase;                  // a package's page is this + its id; empty: none
    };
    explicit LinkRules(Pages pages) : pages_(std::move(pages)) {}
    /// The page a link opens: the link itself, or a store link's web page; empty when refused.
    std::string PageOf(const std::string& url) const;

private:
    bool Allowed(const std::string& url) const;

    Pages pages_;
};

}  // namespace hh
