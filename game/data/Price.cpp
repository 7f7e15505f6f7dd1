/*
 * Reads and writes a price made of a type, an item stack and a level. Fields that cannot be read
 * keep the default price's values.
 */
#include "game/data/Price.h"

#include "game/data/JsonRead.h"

std::optional<Price::PriceType> Price::PriceTypeFromInt(int value) {
    // Keep the bounds in step with PriceType: 4 is converted, 5 gives nothing.
    if (value < 0 || value > 4) return std::nullopt;
    return static_cast<PriceType>(value);
}

Price Price::FromJson(const nlohmann::json& value, std::string_view context) {
    Price price;
    if (!JsonRead::IsObject(value, context)) return price;
    JsonRead::Enum(value, "Type", price.Type, &PriceTypeFromInt, context);
    if (const auto* stack = JsonRead::Field(value, "ItemStackDetail", context)) {
        // The result is not checked, so a rejected stack does not drop the price.
        ItemStack::FromJson(*stack, price.ItemStackDetail, context);
    }
    JsonRead::Int(value, "LevelDetail", price.LevelDetail, context);
    return price;
}

nlohmann::ordered_json Price::ToJson() const {
    nlohmann::ordered_json j;
    // Written as the integer that PriceTypeFromInt accepts.
    j["Type"] = static_cast<int>(Type);
    j["ItemStackDetail"] = ItemStackDetail.ToJson();
    j["LevelDetail"] = LevelDetail;
    return j;
}
