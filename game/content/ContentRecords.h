#pragma once
// The level content: for each language a career of questions (categories) and
// levels, each level a list of hives, each hive its tiles and the words to find.
// Plain records; tile names are "row_column" (for example 2_3), joined by "-".
#include <string>
#include <vector>

namespace hh {

struct WordContent {
    int id = 0;                 // unique within its hive
    std::string answer;         // the word's path: tile names in word order, "-" between
    std::string answerDecoded;  // the word in upper case, one letter per tile of answer
};

struct HiveContent {
    std::string hiveString;          // tile positions, "-" between
    std::vector<WordContent> words;  // one to four, in the order their rows are laid out
    std::vector<int> letters;        // letter-code number of each position of hiveString
};

struct LevelContent {
    int levelID = 0;
    std::vector<HiveContent> hives;  // in play order
};

struct QuestionContent {
    int id = 0;        // levelID of the level holding this question's hives
    std::string name;  // the question; may hold the two-character sequences \n and \r
};

struct CareerContent {
    std::vector<QuestionContent> categories;  // entry i is the question of level index i
    std::vector<LevelContent> levels;
};

struct ContentBook {
    CareerContent careerTR;
    CareerContent careerEN;
};

}  // namespace hh
