// The kinds of resource that are granted and paid. Gold is a double; every other kind is counted in whole numbers.
#pragma once

namespace mirelo {

enum class ResType {
    Gold,
    Gem,
    Stone,
    Dust,
    DungeonTicket,
    Spirit_0,
    Spirit_1,
    Spirit_2,
    Material_1001,
    Material_1002,
    Material_1003,
    Material_1004,
    BlueCoin,
};

}  // namespace mirelo
