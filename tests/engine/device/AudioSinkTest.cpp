/*
 * Drives the audio sink through simulated time and checks which sounds count as playing and what
 * its record keeps. The fixture owns a runtime and answers the sink's length queries from a small
 * table, so a test can work out when a sound ends. Calls go to the sink directly, Step moves the
 * clock forward, and the queries are read afterwards. Results therefore depend on the sum of the
 * steps taken since a sound began, not on how long the test itself runs.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/device/AudioSink.h"

namespace Engine {
namespace {

class AudioSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A name missing from the table yields no value, and the sink then uses
        // AudioSink::DefaultLength, as the "unknown" sound below shows.
        audio().lengthLookup([this](std::string_view name) -> std::optional<double> {
            auto it = lengths.find(std::string(name));
            if (it == lengths.end())
                return std::nullopt;
            return it->second;
        });
    }
    AudioSink& audio() { return m_runtime.Service<AudioSink>(); }
    void Step(double seconds) { m_runtime.Step(seconds); }

    // Declared before m_runtime so that it is destroyed after it: the lookup installed in SetUp
    // captures this fixture and reads the map for as long as the sink may call it.
    std::map<std::string, double> lengths = {{"hurt", 2.0}, {"click", 0.25}, {"bg", 30.0}};
    Runtime m_runtime;
};

TEST_F(AudioSinkTest, EffectPlaysForItsLengthOnRealTime) {
    SceneObject* hero = SceneObject::Create("hero");
    Time::timeScale(0);  // a paused game does not stop sounds
    ASSERT_TRUE(audio().PlayEffect(hero, "hurt"));
    ASSERT_TRUE(audio().PlayEffect(hero, "unknown"));
    EXPECT_EQ(audio().LengthOf("unknown"), AudioSink::DefaultLength);
    // The default length is bracketed between 0.9 s, where "unknown" still plays, and 1.1 s, where
    // it has ended.
    Step(0.9);
    EXPECT_TRUE(audio().IsPlaying(hero, "unknown"));
    Step(0.2);
    EXPECT_FALSE(audio().IsPlaying(hero, "unknown"));
    EXPECT_TRUE(audio().IsPlaying(hero, "hurt"));
    // The clock stands at 1.95 s here, just short of the 2.0 s of "hurt"; the next step takes it
    // to 2.05 s.
    Step(0.85);
    EXPECT_TRUE(audio().IsPlaying(hero));
    Step(0.1);
    EXPECT_FALSE(audio().IsPlaying(hero));

    // The last argument makes the sound loop, so it is still playing after 100 s, fifty times its
    // length.
    ASSERT_TRUE(audio().PlayEffect(hero, "hurt", 0, true));
    Step(100);
    EXPECT_TRUE(audio().IsPlaying(hero, "hurt"));
}

TEST_F(AudioSinkTest, CopyLimitStopsTheOldest) {
    struct Case {
        int limit;
        int playingAfterThree;  // three plays 0.5 s apart
        int playingAt2_2;       // the first ends at 2.0, the second at 2.5, the third at 3.0
    };
    // Limit 0 means no limit. With limit 1 each new play ends the one before, so just the third is
    // left, and it lasts until 3.0. With limit 2 the third play ends the first, leaving two that
    // both outlast 2.2. Limit 5 is never reached, so the first simply runs out at 2.0.
    const Case cases[] = {{0, 3, 2}, {1, 1, 1}, {2, 2, 2}, {5, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.limit));
        SceneObject* hero = SceneObject::Create("hero");
        SceneObject* other = SceneObject::Create("other");
        ASSERT_TRUE(audio().PlayEffect(other, "hurt", c.limit));
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(audio().PlayEffect(hero, "hurt", c.limit));
            // No step follows the third play, so the plays start at 0, 0.5 and 1.0 and the count
            // below is taken at 1.0.
            if (i < 2)
                Step(0.5);
        }
        EXPECT_EQ(audio().PlayingCount(hero, "hurt"), c.playingAfterThree);
        EXPECT_EQ(audio().PlayingCount(other, "hurt"), 1);  // the limit counts per object
        // Moves the case's clock from 1.0 to 2.2; the 0.9 after it reaches 3.1, past the end of
        // the third play.
        Step(1.2);
        EXPECT_EQ(audio().PlayingCount(hero, "hurt"), c.playingAt2_2);
        Step(0.9);
        EXPECT_EQ(audio().PlayingCount(hero, "hurt"), 0);
        SceneObject::Destroy(hero);
        SceneObject::Destroy(other);
        Step(0.01);
    }
}

TEST_F(AudioSinkTest, RefusedPlaysReturnFalseAndRecordNothing) {
    SceneObject* hero = SceneObject::Create("hero");
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetActive(false);
    EXPECT_FALSE(audio().PlayEffect(nullptr, "hurt"));
    EXPECT_FALSE(audio().PlayEffect(hero, ""));
    EXPECT_FALSE(audio().PlayEffect(hidden, "hurt"));
    EXPECT_FALSE(audio().PlayUI(""));
    // Muting refuses a play at the call itself. The same call succeeds once the mute is lifted,
    // which shows that the mute was the reason for the refusal.
    audio().mute(true);
    EXPECT_FALSE(audio().PlayEffect(hero, "hurt"));
    EXPECT_FALSE(audio().PlayUI("click"));
    audio().PlayMusic("bg", true);
    EXPECT_FALSE(audio().IsMusicPlaying());
    // Covers the null object, the empty names, the inactive object and the muted calls above
    // together: none of them left an entry.
    EXPECT_TRUE(audio().record().empty());
    audio().mute(false);
    EXPECT_TRUE(audio().PlayEffect(hero, "hurt"));
    EXPECT_EQ(audio().record().size(), 1u);
}

TEST_F(AudioSinkTest, SoundsStopWithTheirObject) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    SceneObject* doomed = SceneObject::Create("doomed");
    ASSERT_TRUE(audio().PlayEffect(child, "hurt", 0, true));
    ASSERT_TRUE(audio().PlayEffect(doomed, "hurt", 0, true));
    // The parent is switched off, not the child, so the sound has to end because its object is
    // inactive through the hierarchy.
    parent->SetActive(false);
    SceneObject::Destroy(doomed);
    Step(0.1);
    parent->SetActive(true);
    // One frame passes with the parent inactive and one after it is active again, so a sound that
    // had merely paused would show up as playing below.
    Step(0.1);
    EXPECT_FALSE(audio().IsPlaying(child));  // a deactivated source does not resume
    EXPECT_EQ(audio().PlayingCount(child, "hurt"), 0);
}

TEST_F(AudioSinkTest, StopsReachOnlyWhatTheyName) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    audio().PlayMusic("bg", true);
    audio().PlayEffect(a, "hurt", 0, true);
    audio().PlayEffect(a, "voice", 0, true);
    audio().PlayEffect(b, "hurt", 0, true);
    audio().PlayEffect(b, "keep", 0, true);
    audio().PlayUI("click");

    audio().Stop(a);
    EXPECT_FALSE(audio().IsPlaying(a));
    EXPECT_TRUE(audio().IsPlaying(b, "hurt"));

    // Keeps effects by name on any object. Interface sounds and music are outside its reach, so
    // "click" and "bg" survive though the list does not mention them.
    audio().StopAllEffectsExcept({"keep"});
    EXPECT_FALSE(audio().IsPlaying(b, "hurt"));
    EXPECT_TRUE(audio().IsPlaying(b, "keep"));
    EXPECT_TRUE(audio().IsPlayingUI("click"));
    EXPECT_TRUE(audio().IsMusicPlaying());
}

TEST_F(AudioSinkTest, MusicByNameWithLoopAndEmptyNameStops) {
    audio().PlayMusic("bg", false);
    EXPECT_EQ(audio().music(), "bg");
    Step(29.9);
    EXPECT_TRUE(audio().IsMusicPlaying());
    Step(0.2);
    EXPECT_FALSE(audio().IsMusicPlaying());  // played once
    // This name has no entry in the length table, so looping alone carries it through the 1000 s.
    audio().PlayMusic("SoundBgHome", true);
    Step(1000);
    EXPECT_TRUE(audio().IsMusicPlaying());
    audio().PlayMusic("", true);
    EXPECT_FALSE(audio().IsMusicPlaying());
    EXPECT_EQ(audio().music(), "");
}

TEST_F(AudioSinkTest, EverythingIsRecordedInOrder) {
    SceneObject* root = SceneObject::Create("ui");
    SceneObject* button = SceneObject::Create("button", root);
    audio().PlayMusic("bg", true);
    Step(0.5);
    audio().PlayEffect(button, "/story/story_7");
    audio().PlayUI("click", button);
    Step(0.25);
    audio().Stop(button);
    audio().StopAllEffectsExcept({"x", "y"});
    audio().PlayMusic("", false);

    using K = AudioSink::Kind;
    struct Row {
        K kind;
        const char* name;
        const char* path;
        double time;
        bool loop;
    };
    // Times are the sums of the steps: 0, then 0.5, then 0.75. Kept names are joined by a comma,
    // and stopping the music records the name of the track that was playing, not the empty name
    // passed in.
    const Row expected[] = {
        {K::Music, "bg", "", 0.0, true},
        {K::Effect, "/story/story_7", "/ui/button", 0.5, false},
        {K::UI, "click", "/ui/button", 0.5, false},
        {K::Stop, "", "/ui/button", 0.75, false},
        {K::StopEffects, "x,y", "", 0.75, false},
        {K::StopMusic, "bg", "", 0.75, false},
    };
    const auto& record = audio().record();
    // Must be an ASSERT: the loop indexes both lists by the record's size and would run past the
    // expected rows if the sizes differed.
    ASSERT_EQ(record.size(), std::size(expected));
    for (size_t i = 0; i < record.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record[i].kind, expected[i].kind);
        EXPECT_EQ(record[i].name, expected[i].name);
        EXPECT_EQ(record[i].objectPath, expected[i].path);
        EXPECT_DOUBLE_EQ(record[i].time, expected[i].time);
        EXPECT_EQ(record[i].loop, expected[i].loop);
    }
    audio().ClearRecord();
    EXPECT_TRUE(audio().record().empty());
}

}  // namespace
}  // namespace Engine
