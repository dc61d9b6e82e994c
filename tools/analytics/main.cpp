// analytics_report [DATA_FOLDER]: what the analytics files of a player's data folder
// show (default: the XDG data folder's hexhunt).
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/device/DataFolder.h"
#include "tools/analytics/AnalyticsReport.h"

int main(int argc, char** argv) {
    std::string folder;
    if (argc > 2 || (argc == 2 && std::string(argv[1]).starts_with("-"))) {
        std::cerr << "usage: analytics_report [DATA_FOLDER]\n";
        return 2;
    }
    if (argc == 2) folder = argv[1];
    else folder = hh::DataFolder::DefaultPath();
    if (folder.empty() || !std::filesystem::is_directory(folder)) {
        std::cerr << "analytics_report: no data folder " << folder << "\n";
        return 1;
    }
    hh::tools::AnalyticsReport report;
    report.ReadFolder(folder);
    std::cout << "analytics of " << folder << "\n";
    report.Write(std::cout);
    return 0;
}
