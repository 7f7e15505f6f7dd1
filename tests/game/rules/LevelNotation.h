#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "game/rules/LevelModel.h"
#include "game/rules/LevelRules.h"

// Small castles for tests, one string a cell: "." no room, "#" inactive, "[" "]" "{" big-room quarters,
// "}..." a big room's bottom-right cell, "|..." a room. Characters: H hero, E enemy, B boss, A adder,
// T trap, M multiplier, D divider, W weapon, V weapon behind an advertisement, R random power, RW
// random weapon, RS random skin, K key, P princess, C coin; a number after the letter is the power.
inline levels::CharEntry NotationChar(const std::string& tok) {
    if (tok == "RW") return {51, 0};
    if (tok == "RS") return {50, 0};
    if (tok == "K") return {55, 1};
    if (tok == "P") return {200, 0};
    if (tok == "C") return {2, 1};
    const int v = std::stoi(tok.substr(1));
    switch (tok[0]) {
        case 'H':
            return {1, v};
        case 'E':
            return {100, v};
        case 'B':
            return {118, v};
        case 'A':
            return {30, v};
        case 'T':
            return {32, v};
        case 'M':
            return {31, v};
        case 'D':
            return {31, -v};
        case 'W':
            return {10, v};
        case 'V':
            return {24, v};
        case 'R':
            return {52, v};
        default:
            return {0, v};
    }
}

inline levels::LevelModel Castle(int codition, const std::vector<std::vector<std::string>>& rows) {
    levels::LevelModel m;
    m.level = 1;
    m.codition = codition;
    m.rows = static_cast<int>(rows.size());
    m.cols = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    for (const auto& row : rows) {
        for (const std::string& text : row) {
            levels::CellEntry cell;
            const std::string types = ".?#[]{";
            if (text.size() == 1 && types.find(text[0]) != std::string::npos) {
                cell.type = static_cast<int>(types.find(text[0]));
            } else {
                cell.type = text[0] == '}' ? 6 : 1;
                std::istringstream toks(text.substr(1));
                for (std::string tok; toks >> tok;) cell.chars.push_back(NotationChar(tok));
            }
            m.cells.push_back(cell);
        }
    }
    return m;
}

// The rules alone, without the camera: any unlocked room is one move away.
inline levels::RulesOptions Anywhere() {
    levels::RulesOptions options;
    options.onScreenOnly = false;
    return options;
}
