/*
 * Holds a cell's kind together with its characters in the order they were added, compares cells by
 * both, and declares their JSON conversion.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/play/level/CellDataType.h"
#include "game/play/level/CharData.h"

// A forward declaration is enough because Fields returns a reference, which keeps the table's
// header out of the files that include this one.
template <class T>
class RecordFields;

// One grid cell (kind and characters); also one room's content in the level-in-progress save.
class CellData {
  public:
    CellDataType type = CellDataType::NORMAL;
    std::vector<CharData> lstCharData;

    CellData() = default;
    explicit CellData(CellDataType typeValue) : type(typeValue) {}

    CellDataType Type() const { return type; }
    void SetType(CellDataType value) { type = value; }
    const std::vector<CharData>& LstCharData() const { return lstCharData; }
    void Add(const CharData& charD) { lstCharData.push_back(charD); }
    bool operator==(const CellData&) const = default;

    static const RecordFields<CellData>& Fields();
    nlohmann::ordered_json ToJson() const;
    static bool FromJson(const nlohmann::json& value, CellData& out, std::string_view context);
};
