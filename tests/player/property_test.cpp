/*
 * Checks how a player's values pass to and from text: Property::Find() picks a value by its key,
 * FromText() reads a text into a PlayerState and ToText() writes it back. The conversion cases
 * each start from a fresh PlayerState, so their order does not matter.
 */
#include "player/property.h"

#include <gtest/gtest.h>

#include "player/player_state.h"

namespace mirelo {
namespace {

TEST(PropertyTest, SixtySevenAreSentAndThirteenOfThoseMayBeMissing) {
    const auto all = Property::All();
    EXPECT_EQ(all.size(), 73u);
    EXPECT_TRUE(std::ranges::all_of(all.first(67), &Property::IsSent));
    EXPECT_TRUE(std::ranges::none_of(all.last(6), &Property::IsSent));
    // The thirteen lie among the 67 that are sent, and the remaining six of the 73 are not sent at
    // all. Adding a property means adjusting these counts.
    EXPECT_EQ(std::ranges::count(all, Property::Home::SentNewer, &Property::home), 13);
    EXPECT_EQ(Property::Find("Language"), nullptr);
}

TEST(PropertyTest, ReadsATextAndWritesItInTheExactForm) {
    struct Case {
        const char* key;
        const char* read;
        // A row of two strings expects the text back unchanged; a third string gives the form it
        // is normalized to.
        const char* written = read;
    };
    // Gold keeps at most 15 significant digits: 999999999999999 stays plain, while one more
    // becomes 1E+15. Record fields are matched whatever their case, unknown ones are dropped, and
    // absent or null ones take their defaults.
    const Case cases[] = {
        {"Gem", "-3"},
        {"Gold", "0"},
        {"Gold", "1234.5"},
        {"Gold", "999999999999999"},
        {"Gold", "1000000000000000", "1E+15"},
        {"Gold", "2.5E+18"},
        {"Gold", "123456789012345678901", "1.23456789012346E+20"},
        {"DailyMissionCleared", "true", "True"},
        {"DailyMissionCleared", "False"},
        {"Nickname", " \"미렐로\" "},
        {"ItemEquip", "[0, 4, 0, 0, 0]", "[0,4,0,0,0]"},
        {"ClearTutorial", R"(["Start","a\"\\\n[","한"])"},
        {"ItemInventory", R"([{"Index":3,"Uid":1,"IsUse":true,"IsLocked":false,"Option":[12,40],"Durability":-5}])"},
        {"ItemInventory", R"([{"uid":2,"Colour":"red","INDEX":3,"option":null}])",
         R"([{"Index":3,"Uid":2,"IsUse":false,"IsLocked":false,"Option":[],"Durability":0}])"},
        {"SpiritInventory", R"([{"Index":0,"Level":1,"Count":0,"Awakening":[{"Index":0,"Level":2}]}])"},
        {"ArtifactInventory", R"([{"Index":1,"Count":2,"UpgradeLevel":3,"IsUse":true,"EvolutionLevel":4}])"},
        {"SealInventory", R"([{"Type":0,"Index":1701000},{"Type":1,"Index":1702000}])"},
        {"EventDataList", R"([{"Index":"piggybank_01","Data1":0,"Data2":0,"IsOpened":true}])"},
        {"SkillEquip", "null", "[]"},
    };
    for (const Case& each : cases) {
        PlayerState state;
        const Property& property = *Property::Find(each.key);
        EXPECT_TRUE(property.FromText(each.read, state)) << each.read;
        EXPECT_EQ(property.ToText(state), each.written);
    }
}

TEST(PropertyTest, RefusesATextOfAnotherTypeAndChangesNothing) {
    // The numbers sit just past a limit: 2147483648 is INT_MAX + 1, and 4294967297 is 2^32 + 1,
    // which would pass as 1 if cut to 32 bits. ItemEquip takes five entries, so three are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"Gem", ""},
        {"Gem", "1.5"},
        {"Gem", "2147483648"},
        {"Gold", "1,5"},
        {"Gold", "nan"},
        {"Gold", "1E+999"},
        {"DailyMissionCleared", "1"},
        {"ItemEquip", "[1,2,3]"},
        {"SkillEquip", ""},
        {"SkillEquip", "7"},
        {"SkillEquip", "[1,2"},
        {"SkillEquip", "[1,4294967297]"},
        {"SkillInventory", "[null]"},
        {"SkillInventory", R"([{"Index":1,"Level":"2"}])"},
    };
    for (const auto& [key, text] : cases) {
        PlayerState state;
        const Property& property = *Property::Find(key);
        EXPECT_FALSE(property.FromText(text, state)) << text;
        // The state began as a default one, so a list stored halfway, such as the 1 and 2 of
        // "[1,2", would show here.
        EXPECT_EQ(property.ToText(state), property.ToText(PlayerState())) << text;
    }
}

}  // namespace
}  // namespace mirelo
