#pragma once
// Reads the analytics files of a player's data folder (each back end's file and its
// rotated predecessor) and writes what they show: the sessions, the screens and the
// events by count, the lines of each back end, and the funnel of the first session
// (its tutorial steps and its first levels, with the game's seconds since its start).
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace hh::tools {

class AnalyticsReport {
public:
    struct Line {
        std::string time, session, name;
        double runSeconds = -1;  // the game's seconds since its start; -1 when the line has none
        std::map<std::string, std::string> parameters;  // numbers and flags as their JSON text
    };

    /// Reads the folder's files; lines that are not events are counted, not kept.
    void ReadFolder(const std::string& folder);
    /// Reads one back end's lines (its rotated file first, when there is one).
    void ReadBackEnd(const std::string& name, const std::string& path);
    void Write(std::ostream& out) const;

    std::size_t brokenLines = 0;

private:
    void WriteCounts(std::ostream& out) const;
    void WriteFunnel(std::ostream& out) const;
    std::vector<Line> FirstSession() const;

    std::map<std::string, std::vector<Line>> backEnds_;  // by back end, in file order
};

}  // namespace hh::tools
