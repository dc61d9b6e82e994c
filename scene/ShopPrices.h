#pragma once
// What a hint and a pass cost in the market, in diamonds: data of the game that every
// scene with a content holder hands to it, so the market, its price texts, the board
// and the built-in player all read the one price.
#include "game/state/ContentGetter.h"

namespace hh {

struct ShopPrices {
    static constexpr int hint = 150;
    static constexpr int pass = 250;
    static void GiveTo(ContentGetter& getter) {
        getter.hintPrice = hint;
        getter.passPrice = pass;
    }
};

}  // namespace hh
