// The factors of the defeat rewards, the taming cost and the brain capacity by tier and size.
// Doubles are spelled as the rules compute them: 3.4000000000000004 is the double just above
// 3.4, which the experience reward of a large monster has always used.
#include <string>
#include <vector>

#include "rules/GuaiWuTables.h"

namespace rules {

double FactorByWord(const std::vector<WordFactor>& table, const std::string& word, double other) {
    for (const WordFactor& row : table)
        if (word == row.word) return row.factor;
    return other;
}

const std::vector<WordFactor>& JingYanTiXingFactors() {
    static const std::vector<WordFactor> t = {{"小", 1.8}, {"中", 2.6}, {"大", 3.4000000000000004}, {"巨", 4.2}};
    return t;
}

const std::vector<WordFactor>& JingYanTypeFactors() {
    static const std::vector<WordFactor> t = {{"银英", 1.5}, {"精英", 2}, {"首领", 3}};
    return t;
}

const std::vector<WordFactor>& XueNengTiXingFactors() {
    static const std::vector<WordFactor> t = {{"小", 1}, {"中", 2}, {"大", 3}, {"巨", 4}};
    return t;
}

const std::vector<WordFactor>& XueNengTypeFactors() {
    static const std::vector<WordFactor> t = {{"银英", 1.5}, {"精英", 2}, {"队长", 3}, {"首领", 3}, {"元帅", 4}};
    return t;
}

const std::vector<WordFactor>& JingHunTypeFactors() {
    static const std::vector<WordFactor> t = {{"银英", 2}, {"精英", 4}, {"首领", 6}, {"队长", 6}, {"元帅", 10}};
    return t;
}

const std::vector<WordFactor>& JingHunTiXingFactors() {
    static const std::vector<WordFactor> t = {{"中", 1.2}, {"大", 1.4}, {"巨", 1.6}};
    return t;
}

const std::vector<WordFactor>& NaoLiangTypeFactors() {
    static const std::vector<WordFactor> t = {
        {"银英", 1.2}, {"精英", 1.7}, {"队长", 2.3}, {"首领", 2.3}, {"元帅", 2.5},
    };
    return t;
}

const std::vector<WordFactor>& NaoLiangTiXingFactors() {
    static const std::vector<WordFactor> t = {{"中", 1.5}, {"大", 2}, {"巨", 2.5}};
    return t;
}

}  // namespace rules
