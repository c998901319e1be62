#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/StartupReport.h"

namespace {

// The command line's gender words: the two names and their numbers; anything else is refused, so a typing
// slip never creates a character of the other gender.
TEST(StartupReport, TheGenderWordNamesMaleOrFemaleOnly) {
    struct Case {
        const char* word;
        std::optional<uint32_t> gender;
    };
    for (const Case& c : {Case{"male", 1u}, Case{"female", 2u}, Case{"1", 1u}, Case{"2", 2u},
                          Case{"Female", std::nullopt}, Case{"0", std::nullopt}, Case{"3", std::nullopt},
                          Case{"", std::nullopt}, Case{"f", std::nullopt}}) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(ZelApp::StartupReport::GenderOf(c.word), c.gender);
    }
}

}  // namespace
