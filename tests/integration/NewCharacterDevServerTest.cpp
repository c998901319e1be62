// The dev server's created character: it leads with the main hero of the gender the player chose.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevServer.h"

namespace {

using Character = Zel::DevServer::DevServerData::Character;

// The list is taken over as it stands, with no check and no reordering, so a case controls exactly
// which hero sits first.
Character WithHeroes(const std::vector<Character::Hero>& heroes) {
    Character c;
    c.heroes = heroes;
    return c;
}

std::vector<uint32_t> Templates(const Character& c) {
    std::vector<uint32_t> ids;
    for (const auto& hero : c.heroes) ids.push_back(hero.templateId);
    return ids;
}

TEST(NewCharacter, TheFirstSeatTakesTheMainHeroOfTheGender) {
    struct Case {
        const char* what;
        std::vector<Character::Hero> heroes;
        uint32_t mainHero;
        std::vector<uint32_t> after;
    };
    // A hero's values are template id, level and star, and a fifth value of true benches it. With
    // 101 asked for, {9, 101} must become {101, 9}: the main hero moves up without being doubled
    // and 9 is kept. A main hero of 0 and a benched first hero leave the list as it was.
    const Case cases[] = {
        {"another hero leads", {{103, 1, 5}, {9, 1, 4, 0, true}}, 101, {101, 9}},
        {"the other gender's main hero leads", {{101, 1, 5}, {9, 1, 4, 0, true}}, 105, {105, 9}},
        {"the main hero already leads", {{105, 1, 5}, {9, 1, 4}}, 105, {105, 9}},
        {"the main hero sits second", {{9, 1, 4}, {101, 1, 5}}, 101, {101, 9}},
        {"no main hero in the content", {{103, 1, 5}}, 0, {103}},
        {"a benched first hero", {{9, 1, 4, 0, true}}, 101, {9}},
        {"no heroes", {}, 101, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Character character = WithHeroes(c.heroes);
        character.LeadWith(c.mainHero);
        EXPECT_EQ(Templates(character), c.after);
    }
    // The seat keeps its level and stars; only the hero changes.
    Character character = WithHeroes({{103, 3, 5}, {9, 1, 4, 0, true}});
    // The replaced hero has level 3 rather than the 1 used in the cases above, so a seat reset to
    // level 1 would show.
    character.LeadWith(105);
    EXPECT_EQ(character.heroes[0].level, 3u);
    EXPECT_EQ(character.heroes[0].star, 5u);
    EXPECT_TRUE(character.InStartingFormation(0));
    EXPECT_FALSE(character.InStartingFormation(1));
}

}  // namespace
