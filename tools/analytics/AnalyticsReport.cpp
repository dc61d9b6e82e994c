/*
 * Turns analytics logs, one JSON object per line, into a plain text report. Reading comes first
 * and gathers the parsed lines by back end; Write then prints totals over all back ends, followed
 * by counts and a funnel drawn from the "app" lines alone. Session names are start times written
 * as text, so comparing them as strings also puts them in time order. Lines stay in the order they
 * were read, and the funnel relies on that to find when each stage was first reached.
 */
#include "tools/analytics/AnalyticsReport.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <set>

namespace hh::tools {

namespace {

// WriteCounts and FirstSession look up "app" by this name, so a change here must be made there
// too.
const char* const backEndFiles[][2] = {{"app", "analytics-app.jsonl"},
                                       {"social", "analytics-social.jsonl"},
                                       {"engine", "analytics-engine.jsonl"}};
constexpr int firstLevels = 10;

/// Seconds since 1970 of "2026-12-23T20:41:07.351Z"; -1 when it is not such a time.
double Seconds(const std::string& time) {
    // The tm structure counts years from 1900 and months from 0, so 2026-12 becomes 126 and 11.
    // timegm reads the fields as UTC; mktime would shift them by the machine's time zone.
    std::tm t{};
    int millis = 0;
    if (std::sscanf(time.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3dZ", &t.tm_year, &t.tm_mon, &t.tm_mday,
                    &t.tm_hour, &t.tm_min, &t.tm_sec, &millis) != 7)
        return -1;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return double(timegm(&t)) + millis / 1000.0;
}

bool ReadLine(const std::string& text, AnalyticsReport::Line& line) {
    // With exceptions off, bad JSON gives a discarded value, which is not an object. On a
    // non-const object, operator[] adds a null for a missing key, so absent fields simply fail the
    // type checks.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j["name"].is_string() || !j["time"].is_string() ||
        !j["session"].is_string())
        return false;
    line.name = j["name"];
    line.time = j["time"];
    line.session = j["session"];
    if (j["run_seconds"].is_number()) line.runSeconds = j["run_seconds"];
    // Strings are stored without quotes and other values as their JSON text, so the number 3
    // becomes "3" and later code handles text only.
    if (j["parameters"].is_object())
        for (auto& [key, value] : j["parameters"].items())
            line.parameters[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

/// Rows of a count, the largest first (then by name).
void WriteTable(std::ostream& out, const std::map<std::string, int>& counts) {
    std::vector<std::pair<std::string, int>> rows(counts.begin(), counts.end());
    // The rows come from a map and so start in name order, which the stable sort keeps for equal
    // counts: a 1, b 3, c 1 prints as b, a, c.
    std::stable_sort(rows.begin(), rows.end(),
                     [](auto& a, auto& b) { return a.second > b.second; });
    for (auto& [name, count] : rows) out << "  " << std::setw(6) << count << "  " << name << "\n";
    if (rows.empty()) out << "  (none)\n";
}

std::string Param(const AnalyticsReport::Line& line, const std::string& key) {
    auto it = line.parameters.find(key);
    return it == line.parameters.end() ? "" : it->second;
}

}  // namespace

void AnalyticsReport::ReadFolder(const std::string& folder) {
    for (auto& [name, file] : backEndFiles) ReadBackEnd(name, folder + "/" + file);
}

void AnalyticsReport::ReadBackEnd(const std::string& name, const std::string& path) {
    // Creates the entry even when neither file exists, so the report shows that back end with 0
    // lines.
    std::vector<Line>& lines = backEnds_[name];
    // The ".1" file is read first, so its lines stand before those of the main file. A file that
    // cannot be opened adds nothing, and empty lines are not counted as broken.
    for (const std::string& file : {path + ".1", path}) {
        std::ifstream in(file);
        std::string text;
        while (std::getline(in, text)) {
            Line line;
            if (ReadLine(text, line)) lines.push_back(std::move(line));
            else if (!text.empty()) ++brokenLines;
        }
    }
}

void AnalyticsReport::Write(std::ostream& out) const {
    std::set<std::string> sessions;
    for (auto& [name, lines] : backEnds_)
        for (auto& l : lines) sessions.insert(l.session);
    out << "sessions: " << sessions.size();
    if (!sessions.empty())
        out << " (the first began " << *sessions.begin() << ", the last " << *sessions.rbegin()
            << ")";
    out << "\n";
    for (auto& [name, lines] : backEnds_)
        out << "lines of the " << name << " back end: " << lines.size() << "\n";
    if (brokenLines) out << "lines that are not events (skipped): " << brokenLines << "\n";
    WriteCounts(out);
    WriteFunnel(out);
}

void AnalyticsReport::WriteCounts(std::ostream& out) const {
    std::map<std::string, int> screens, events;
    auto app = backEnds_.find("app");
    if (app != backEnds_.end())
        for (const Line& l : app->second) {
            // Events whose names begin with "scene_" appear in neither table.
            if (l.name == "screen_view") ++screens[Param(l, "screen_name")];
            else if (!l.name.starts_with("scene_")) ++events[l.name];
        }
    out << "\nscreens by count (screen views):\n";
    WriteTable(out, screens);
    out << "\nevents by count:\n";
    WriteTable(out, events);
}

// Picks the smallest session name among the app's lines and returns that session's lines in
// reading order. The early return for an empty list matters, because min_element would otherwise
// give the end iterator, which must not be dereferenced.
std::vector<AnalyticsReport::Line> AnalyticsReport::FirstSession() const {
    auto app = backEnds_.find("app");
    if (app == backEnds_.end() || app->second.empty()) return {};
    std::string first =
        std::min_element(app->second.begin(), app->second.end(), [](auto& a, auto& b) {
            return a.session < b.session;
        })->session;
    std::vector<Line> lines;
    for (const Line& l : app->second)
        if (l.session == first) lines.push_back(l);
    return lines;
}

void AnalyticsReport::WriteFunnel(std::ostream& out) const {
    std::vector<Line> lines = FirstSession();
    out << "\nfunnel of the first session (the game's seconds since it began):\n";
    if (lines.empty()) {
        out << "  (no events)\n";
        return;
    }
    double start = Seconds(lines.front().session);
    // Each stage once, at its first time: the tutorial's steps and end, then the first levels.
    std::vector<std::pair<std::string, double>> stages;
    std::set<std::string> seen;
    // Only the first line for a stage counts; a level opened again changes nothing. The time is
    // the line's own run seconds when not negative, otherwise the clock time since the session
    // began: 20:41:10.351 in a session from 20:41:07.351 gives 3.0.
    auto reach = [&](const std::string& stage, const Line& l) {
        if (seen.insert(stage).second)
            stages.emplace_back(stage, l.runSeconds >= 0 ? l.runSeconds : Seconds(l.time) - start);
    };
    for (const Line& l : lines) {
        if (l.name == "tutorial_step") reach("tutorial step " + Param(l, "step"), l);
        else if (l.name == "tutorial_end") reach("tutorial " + Param(l, "how"), l);
        else if (l.name == "level_open" || l.name == "level_complete" || l.name == "level_pass") {
            std::string level = Param(l, "level");
            // Level 10 is kept and 11 skipped. Text that does not start with a number counts as 0
            // and is kept.
            if (std::atoi(level.c_str()) > firstLevels) continue;
            const char* what = l.name == "level_open"       ? "opened"
                               : l.name == "level_complete" ? "solved"
                                                            : "passed";
            reach("level " + level + " " + what, l);
        }
    }
    // Stages print in the order they were reached in the log, not sorted by time. The width holds
    // for one value only and is set again for each row, while the fixed format and precision stay
    // set on the caller's stream.
    for (auto& [stage, at] : stages)
        out << "  " << std::setw(9) << std::fixed << std::setprecision(1) << at << "  " << stage
            << "\n";
    if (stages.empty()) out << "  (no tutorial step or level)\n";
}

}  // namespace hh::tools
