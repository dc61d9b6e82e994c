#pragma once
// The numbers of the career: the counter of the language in effect, and what follows from a
// counter or a level number (its section, its chapter, whether it ends a chapter or hides its
// question, the chapter a solve opens, the spacing of interstitials). A counter c means c levels
// are solved and the level to play has the 0-based index c and the number c + 1. Reads the
// profile, the career tables and the interstitial schedule; changes nothing.
namespace hh {

class CareerArithmetic {
public:
    /// The level counter of the language in effect (0 for a language without one).
    static int Counter();
    /// The section 0..7 of a 1-based level number (0 up to 10, 7 above 1000).
    static int SectionOfLevel(int levelNumber);
    /// The chapter 0..34 of a 0-based level index (34 from 1400 on).
    static int ChapterOfIndex(int levelIndex);
    /// Whether a 1-based level number is the last of its chapter.
    static bool IsChapterEnd(int levelNumber);
    /// Whether a 1-based level number hides its question.
    static bool IsHiddenLevel(int levelNumber);
    /// The chapter that solving the level with index `counter` opens, or 0 when it ends no chapter.
    static int ChapterOpenedBySolving(int counter);
    /// Levels to play between two interstitials at this career level (10 without a schedule).
    static int InterstitialSpacing(int careerLevel);
};

}  // namespace hh
