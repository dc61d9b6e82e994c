#pragma once
// The career's tables: chapter ends and sizes, section ends (1-based level numbers), the
// map's scroll position of each chapter, and the levels whose question is hidden.
#include <array>

#include "engine/core/Session.h"

namespace hh {

struct CareerTables {
    static constexpr std::array<int, 35> careerPathChapters{
        3,   6,   10,  15,  20,  25,   30,   35,   40,   50,   70,  90,
        110, 130, 150, 180, 210, 240,  270,  300,  360,  420,  480, 540,
        600, 680, 760, 840, 920, 1000, 1100, 1200, 1300, 1400, 1500};
    static constexpr std::array<int, 35> careerPathChapterMaxes{
        3,  3,  4,  5,  5,  5,  5,  5,  5,  10, 20, 20, 20,  20,  20,  30,  30, 30,
        30, 30, 60, 60, 60, 60, 60, 80, 80, 80, 80, 80, 100, 100, 100, 100, 100};
    static constexpr std::array<int, 8> careerPathEdges{10, 25, 50, 150, 300, 600, 1000, 1500};
    // The scroll positions start as these values; the map measures them again at every set-up
    // (the measured ones are a part of the session).
    struct ScrollPositions {
        std::array<float, 35> y{
            0,          0,          0.02541185f, 0.1336728f, 0.1622954f, 0.1891094f, 0.2477739f,
            0.2942063f, 0.32214f,   0.3464004f,  0.4052378f, 0.4156453f, 0.4312795f, 0.4459426f,
            0.4459426f, 0.5455404f, 0.5608367f,  0.575224f,  0.575224f,  0.5921949f, 0.6895944f,
            0.7076528f, 0.7195331f, 0.7362834f,  0.7484202f, 0.824247f,  0.824247f,  0.8391886f,
            0.8541701f, 0.8541701f, 0.9630085f,  0.9630085f, 1,          1,          1};
    };
    static std::array<float, 35>& careerPathScrollYPositions() {
        return Session::Part<ScrollPositions>().y;
    }
    static constexpr std::array<int, 40> hiddenLevels{
        25,  50,   90,   130,  150,  180,  210,  240,  270,  300,  330,  360, 390, 420,
        450, 480,  510,  540,  570,  600,  640,  680,  720,  760,  800,  840, 880, 900,
        960, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};
};

}  // namespace hh
