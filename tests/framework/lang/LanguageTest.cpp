/*
 * Tests Language, the component that looks up words by id in CSV tables, formats and expands them,
 * chooses the client's language and finds content in per-language folders. The shared fixture puts
 * a GameProxy and a Language on one scene object over fixture content. A test then usually calls
 * InitPreCompileLanguage, directly or through UseEnglish, to pick the language and load its words,
 * and checks the static lookups, which need a live Language::instance. The word and choice rules
 * are tables of cases run by parameterised tests. System language, content root and instance are
 * shared state, so SetUp sets them anew for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/device/PlayerPrefs.h"
#include "framework/lang/Language.h"
#include "framework/net/MBinaryReader.h"
#include "framework/net/MBinaryWriter.h"
#include "framework/net/PServerListRet.h"
#include "game/GameProxy.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace {

using GameBase::Language::ELanguageType;
using GameBase::Language::Language;
using Zel::Game::GameProxy;

// A client with the language fixtures as its content, a player state and a Language component.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The seed and the test name keep the data of different tests apart. For a parameterised
        // test the name contains a slash, as in PicksTheLanguage/system_Thai, so the folder lies
        // one level deeper and create_directories has to make its parent too.
        m_data = std::filesystem::temp_directory_path() /
                 ("zel-lang-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left this folder with stored data in it, which
        // would change the outcome of the test.
        std::filesystem::remove_all(m_data);
        std::filesystem::create_directories(m_data);
        m_runtime.dataFolder(m_data.string());
        Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/lang");
        // Fixes the system language so that results do not depend on the machine. It decides the
        // choice when neither the edition flag nor a stored preference does.
        Language::SystemLanguage("English");
        m_root = Engine::SceneObject::Create("Managers");
        m_proxy = m_root->AddComponent<GameProxy>();
        m_language = m_root->AddComponent<Language>();
    }
    void TearDown() override {
        // The system language is static and outlives the fixture. The content root needs no reset
        // here because SetUp sets it again.
        Language::SystemLanguage("");
        std::filesystem::remove_all(m_data);
    }

    // Edition default en_us, carrying nothing: en_us whatever the preference holds.
    void UseEnglish() { m_language->InitPreCompileLanguage("3"); }

    // Declared first, so it exists before SetUp creates scene objects and is destroyed after the
    // other members.
    Engine::Runtime m_runtime;
    std::filesystem::path m_data;
    // These three are plain pointers into the scene and are not deleted by the fixture. Once a
    // test destroys m_root they all dangle, so neither the rest of that test nor TearDown may
    // follow them.
    Engine::SceneObject* m_root = nullptr;
    GameProxy* m_proxy = nullptr;
    Language* m_language = nullptr;
};

// The refusal is an exception out of AddComponent. The test catches it by hand to compare the
// exact message, then checks that the failed attempt did not replace the registered instance.
TEST_F(LanguageTest, SecondInstanceIsRefused) {
    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    try {
        other->AddComponent<Language>();
        FAIL() << "a second Language was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Language must be singleton");
    }
    EXPECT_EQ(Language::instance, m_language);
}

// One row of the lookup table below. The name also becomes part of the test's name. `format` is
// separate from `values` so that a row can ask for formatting independently of what it passes:
// word 19 unformatted keeps its doubled braces, while formatted with 5 it turns `{{braces}} {0}`
// into `{braces} 5`.
struct WordCase {
    const char* name;
    uint32_t id;
    std::vector<Zel::FormatArg> values;
    bool format;
    const char* expected;
};

// name | id | values | formatted | text in en_us with VIP shown
const WordCase Words[] = {
    {"plain word", 10, {}, false, "Hello"},
    {"commas in the last column belong to its text", 97, {}, false, "Well fought, my lord, well fought"},
    {"placeholder stays without values", 19, {}, false, "literal {{braces}} {0}"},
    {"placeholder filled with a value", 19, {5}, true, "literal {braces} 5"},
    {"number formats", 18, {1234567, 9, 5}, true, "Gold 1,234,567 at 09:05"},
    {"escaped line break", 20, {}, false, "Line\nBreak"},
    {"missing id", 99, {}, false, "can not find id:99 from language dic"},
    {"missing id ignores values", 99, {1}, true, "can not find id:99 from language dic"},
    {"id 0", 0, {}, false, ""},
    {"bad format falls back to the text", 21, {1}, true, "only {3}"},
    {"embedded words",
     14,
     {},
     false,
     "a twelve and thirteen; zero ; missing can not find id:99 from language dic; not $x$ $$ $12345678901$"},
    {"embedded out of range id is dropped",
     22,
     {},
     false,
     "big  max can not find id:4294967295 from language dic"},
    {"second table with bare LF ends", 30, {}, false, "bare LF ends"},
};

class LanguageWords : public LanguageTest, public ::testing::WithParamInterface<WordCase> {};

// Rows for embedded words check what happens to text between dollar signs. A known id is replaced
// by its word, an unknown one by the "can not find" text, and 4294967295, the largest uint32_t, is
// still looked up as an id. Word 14 keeps `$x$`, `$$` and `$12345678901$` as they are.
TEST_P(LanguageWords, LooksUpTheCurrentLanguage) {
    // Keeps whatever the failing rows log, such as the bad format, off standard error.
    ZelTest::LogCapture log;
    UseEnglish();
    const WordCase& c = GetParam();
    EXPECT_EQ(Language::GetLanguageByIdArgs(c.id, c.values, c.format), c.expected);
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique. Two rows whose names differ only in punctuation would therefore collide.
INSTANTIATE_TEST_SUITE_P(Table, LanguageWords, ::testing::ValuesIn(Words), [](const auto& info) {
    std::string n = info.param.name;
    // The cast matters because std::isalnum is undefined for a negative char value.
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

// The variadic form has no format flag: passing a value turns formatting on, and passing none
// returns the raw text with its doubled braces.
TEST_F(LanguageTest, VariadicLookupFormatsOnlyWithValues) {
    UseEnglish();
    EXPECT_EQ(Language::GetLanguageById(19, 5), "literal {braces} 5");
    EXPECT_EQ(Language::GetLanguageById(19), "literal {{braces}} {0}");
}

// A word met again while it is still being expanded is replaced by nothing, which leaves the two
// spaces in "self  end". For 16 the chain is 16, 17, 16: the inner 16 becomes empty, 17 gives "two
// " and the whole gives "one two ".
TEST_F(LanguageTest, WordReferringToItselfStopsWithALoggedError) {
    UseEnglish();
    ZelTest::LogCapture log;
    EXPECT_EQ(Language::GetLanguageById(15), "self  end");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "word 15 refers back to word 15"));
    // Emptied so that the next check can only be met by the lookup of word 16.
    log.Clear();
    // 16 embeds 17, which embeds 16 again.
    EXPECT_EQ(Language::GetLanguageById(16), "one two ");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "refers back to word 16"));
    // The guard unwinds: a later lookup of an embedding word works normally.
    EXPECT_EQ(Language::GetLanguageById(14).substr(0, 21), "a twelve and thirteen");
}

// The proxy's flag is read at lookup time: word 23 changes between " 9" and "VIP VIP9" with no
// reload in between. Removal is case-sensitive, so "Vip" in word 11 stays, and the spaces around a
// removed "VIP" are kept.
TEST_F(LanguageTest, HiddenVipIsRemovedFromWordsAndEmbeddedWords) {
    UseEnglish();
    m_proxy->ShowVip(false);
    EXPECT_EQ(Language::GetLanguageById(11, 5), "5 3  Vip");
    EXPECT_EQ(Language::GetLanguageById(23), " 9");
    m_proxy->ShowVip(true);
    EXPECT_EQ(Language::GetLanguageById(23), "VIP VIP9");
}

// No InitPreCompileLanguage call is made here. Column 0 of the table holds the ids themselves,
// which is why word 12 reads as "12".
TEST_F(LanguageTest, NoLanguageChosenReadsTheIdColumn) {
    // Lazy fill on the first lookup, with the current language none (column 0).
    EXPECT_EQ(m_language->CurrentLanguage(), ELanguageType::none);
    EXPECT_EQ(Language::GetLanguageById(12), "12");
    EXPECT_GT(m_language->WordCount(), 0u);
}

TEST_F(LanguageTest, WithoutInstanceLookupsAreEmpty) {
    UseEnglish();
    // Destroys the Language with its object, which clears the static instance. A lookup then gives
    // empty text instead of the "can not find" message.
    Engine::SceneObject::DestroyImmediate(m_root);
    EXPECT_EQ(Language::instance, nullptr);
    EXPECT_EQ(Language::GetLanguageById(10), "");
}

// VIP visibility comes from GameProxy, which goes away with m_root. The new Language has to treat
// a missing proxy as "shown".
TEST_F(LanguageTest, WithoutPlayerStateVipIsShown) {
    UseEnglish();
    Engine::SceneObject* other = Engine::SceneObject::Create("Lang");
    // Has to come before the AddComponent below: while the first Language lives, a second one is
    // refused with an exception.
    Engine::SceneObject::DestroyImmediate(m_root);
    auto* lang = other->AddComponent<Language>();
    lang->InitPreCompileLanguage("3");
    EXPECT_EQ(Language::GetLanguageById(24), "VIP9");
}

// A table without data lines counts as read and adds nothing, whereas a table that cannot be found
// returns false. None of the three calls may disturb the words already loaded.
TEST_F(LanguageTest, TableShapes) {
    UseEnglish();
    size_t before = m_language->WordCount();
    EXPECT_TRUE(m_language->ParseCSVString("config/headeronly"));
    EXPECT_TRUE(m_language->ParseCSVString("config/empty"));
    EXPECT_FALSE(m_language->ParseCSVString("config/nosuchtable"));
    EXPECT_EQ(m_language->WordCount(), before);
}

// ParseCSVString adds words as it goes and does not roll back on an error. Word 40 is therefore
// usable after the throw while 42 was never entered, and a duplicate id leaves the word that had
// it first, so 10 is still "Hello".
TEST_F(LanguageTest, MalformedLinesStopTheTableKeepingEarlierLines) {
    UseEnglish();
    EXPECT_THROW(m_language->ParseCSVString("config/badwords"), std::runtime_error);
    EXPECT_EQ(Language::GetLanguageById(40), "forty");
    EXPECT_EQ(Language::GetLanguageById(42), "can not find id:42 from language dic");
    EXPECT_THROW(m_language->ParseCSVString("config/shortwords"), std::runtime_error);
    EXPECT_EQ(Language::GetLanguageById(50), "fifty");
    // An id already taken by the other table.
    EXPECT_THROW(m_language->ParseCSVString("config/dupwords"), std::runtime_error);
    EXPECT_EQ(Language::GetLanguageById(10), "Hello");
}

// The current language's folder is tried first, with the default folder and the plain path as
// fallbacks. The optional second path is used when the first yields nothing, and if both fail the
// result is nullopt rather than an exception. GetI18nPath only builds the path: the i18n_none case
// in the next test names a folder that serves nothing.
TEST_F(LanguageTest, LanguageAwareLoadingFallsBack) {
    UseEnglish();
    EXPECT_EQ(Language::Load<std::string>("config/aide"), "english aide");
    EXPECT_EQ(Language::Load<std::string>("config/fallback"), "default fallback");
    EXPECT_EQ(Language::Load<std::string>("config/plain"), "plain path");
    EXPECT_EQ(Language::Load<std::string>("config/none", "config/fallback"), "default fallback");
    EXPECT_EQ(Language::Load<std::string>("config/none"), std::nullopt);
    EXPECT_EQ(Language::Load<std::string>("config/none", "config/none2"), std::nullopt);
    EXPECT_EQ(Language::GetI18nPath("config/aide"), "i18n_en_us/config/aide");
    EXPECT_EQ(Language::GetI18nPathDefault("config/aide"), "i18n_default/config/aide");
}

TEST_F(LanguageTest, BeforeALanguageIsChosenTheDefaultFolderServes) {
    EXPECT_EQ(Language::GetI18nPath("config/aide"), "i18n_none/config/aide");
    EXPECT_EQ(Language::Load<std::string>("config/aide"), "default aide");
}

// One row of the choice table. In the flag the first number is the edition's default and the rest
// are the carried languages: "2_1_3" means default zh_tw, carrying zh_cn and en_us, and 0 in front
// means no default.
struct ChoiceCase {
    const char* name;
    const char* flag;
    int32_t stored;  // 0: nothing stored
    const char* system;
    ELanguageType expected;
};

// name | edition flag | stored preference | system language | chosen language
const ChoiceCase Choices[] = {
    {"single carried language wins", "0_6", 3, "English", ELanguageType::ja_jp},
    {"stored and carried", "0_1_3", 3, "Japanese", ELanguageType::en_us},
    {"stored but not carried falls to default", "2_1_3", 6, "English", ELanguageType::zh_tw},
    {"default not in list still wins", "6_1_3", 0, "English", ELanguageType::ja_jp},
    {"default only ignores preference", "3", 1, "Japanese", ELanguageType::en_us},
    {"system Chinese", "0_1_3", 0, "Chinese", ELanguageType::zh_cn},
    {"system traditional", "0_1_3", 0, "ChineseTraditional", ELanguageType::zh_tw},
    {"system Korean", "0_1_3", 0, "Korean", ELanguageType::ko_kr},
    {"system Thai", "0_1_3", 0, "Thai", ELanguageType::th_th},
    {"system Vietnamese", "0_1_3", 0, "Vietnamese", ELanguageType::vi_vn},
    {"system other", "0_1_3", 0, "German", ELanguageType::en_us},
    {"empty pieces dropped", "_0__1__3_", 0, "Japanese", ELanguageType::ja_jp},
};

class LanguageChoice : public LanguageTest, public ::testing::WithParamInterface<ChoiceCase> {};

// With no default and nothing usable stored, the system language decides, and it is not limited to
// the carried list: "0_1_3" on a Korean system gives ko_kr. A single carried language wins over
// both, as "0_6" gives ja_jp although 3 is stored.
TEST_P(LanguageChoice, PicksTheLanguage) {
    ZelTest::LogCapture log;
    const ChoiceCase& c = GetParam();
    // No word tables here: the choice alone is under test, for languages the fixture tables lack.
    Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/lang/no-tables");
    // Zero leaves the key absent. The last check reads an absent key as 0 too, so one comparison
    // covers both kinds of row.
    if (c.stored != 0)
        Engine::PlayerPrefs::SetInt(Language::CURRENT_LANGUAGE_KEY, c.stored);
    Language::SystemLanguage(c.system);
    m_language->InitPreCompileLanguage(c.flag);
    EXPECT_EQ(m_language->CurrentLanguage(), c.expected);
    // Choosing does not store.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Language::CURRENT_LANGUAGE_KEY, 0), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageChoice, ::testing::ValuesIn(Choices), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

// The leading 0 becomes the default none and stays out of the list. With nothing stored, the
// system language English from SetUp then selects en_us, so word 10 reads "Hello". The handler
// must run exactly once per call.
TEST_F(LanguageTest, EditionFlagAppliesListReloadsWordsAndNotifies) {
    int raised = 0;
    m_language->initPreCompileLanguageCompleteHandler.Add(&raised, [&raised] { ++raised; });
    m_language->InitPreCompileLanguage("0_1_3");
    EXPECT_EQ(m_language->PreCompileLanguageTypeList(),
              (std::vector<ELanguageType>{ELanguageType::zh_cn, ELanguageType::en_us}));
    EXPECT_EQ(m_language->PreCompileLanguageTypeDefault(), ELanguageType::none);
    EXPECT_EQ(Language::GetLanguageById(10), "Hello");
    EXPECT_EQ(raised, 1);
}

// The ja_jp folder's words table breaks at its second line; its uiwords table is sound.
TEST_F(LanguageTest, AMalformedWordTableIsRefusedAndTheOtherTableStillLoadsAndNotifies) {
    ZelTest::LogCapture log;
    int raised = 0;
    m_language->initPreCompileLanguageCompleteHandler.Add(&raised, [&raised] { ++raised; });
    // ParseCSVString throws on a malformed table, but here the error is caught and logged for each
    // table, so one bad file does not keep the other table or the completion event from coming.
    EXPECT_NO_THROW(m_language->InitPreCompileLanguage("6"));
    EXPECT_EQ(m_language->CurrentLanguage(), ELanguageType::ja_jp);
    EXPECT_EQ(Language::GetLanguageById(60), "rokujuu");
    EXPECT_EQ(Language::GetLanguageById(62), "can not find id:62 from language dic");
    EXPECT_EQ(Language::GetLanguageById(70), "nanajuu");
    EXPECT_TRUE(log.Contains("word table refused: config/words line 3"));
    EXPECT_EQ(raised, 1);
}

// Empty pieces are dropped, so "__" holds no number at all. The first call fills the list, which
// makes the later emptiness proof that the failing call cleared it before throwing.
TEST_F(LanguageTest, EditionFlagWithoutNumberThrowsAfterEmptyingTheList) {
    m_language->InitPreCompileLanguage("0_1_3");
    EXPECT_THROW(m_language->InitPreCompileLanguage("__"), std::invalid_argument);
    EXPECT_TRUE(m_language->PreCompileLanguageTypeList().empty());
    EXPECT_THROW(m_language->InitPreCompileLanguage("1_x"), std::invalid_argument);
}

TEST_F(LanguageTest, ChangingTheLanguageStoresItAndRestarts) {
    int builds = 0;
    Engine::SceneManager::Register(0, "start", [&builds] { ++builds; });
    UseEnglish();
    // Setting the language already in use does nothing: no key is stored, and the frame that
    // follows builds no scene.
    m_language->CurrentLanguage(ELanguageType::en_us);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Language::CURRENT_LANGUAGE_KEY));
    m_runtime.Step(0.03);
    EXPECT_EQ(builds, 0);

    // A real change stores the number of the language, 6 for ja_jp, at once. The restart, seen as
    // a build of scene 0, comes with the frames that follow.
    m_language->CurrentLanguage(ELanguageType::ja_jp);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Language::CURRENT_LANGUAGE_KEY, 0), 6);
    m_runtime.Step(0.03, 3);
    EXPECT_EQ(builds, 1);
}

// The second argument selects how strictly the text is read. Type 0 requires a JSON object with
// the current language's key and throws otherwise, type 1 returns text that is not JSON unchanged,
// and type 2 does not look inside at all. A value that is a number is returned as its text.
TEST_F(LanguageTest, MultiLanguageServerTexts) {
    UseEnglish();
    const std::string json = R"({"zh_cn":"中文","en_us":"English text"})";
    EXPECT_EQ(Language::GetLanguageFromI18N(json, 0), "English text");
    EXPECT_EQ(Language::GetLanguageFromI18N(json, 1), "English text");
    EXPECT_EQ(Language::GetLanguageFromI18N(json, 2), json);
    EXPECT_EQ(Language::GetLanguageFromI18N("not json", 1), "not json");
    EXPECT_THROW(Language::GetLanguageFromI18N("not json", 0), std::runtime_error);
    EXPECT_THROW(Language::GetLanguageFromI18N(R"({"zh_cn":"x"})", 0), std::runtime_error);
    EXPECT_THROW(Language::GetLanguageFromI18N(R"(["en_us"])", 0), std::runtime_error);
    EXPECT_EQ(Language::GetLanguageFromI18N(R"({"en_us":5})", 0), "5");

    Zel::Protocol::LString message;
    message.set_str(json);
    message.set_type(1);
    EXPECT_EQ(Language::GetLanguageFromI18N(message), "English text");
}

// The login server's note is turned into the current language once; a later change of language leaves the
// stored note, and only a list read afterwards is in the new language.
TEST_F(LanguageTest, AServerListsNoteIsConvertedOnceAndKept) {
    // Builds the message in the order FromBytes reads it, with the note as the string between two
    // 16-bit zeros. Each call parses afresh, so its note is converted with the language current at
    // that moment.
    auto read = [] {
        Zel::Net::MBinaryWriter w;
        w.WriteUInt16(0);
        w.WriteStringC(R"({"zh_cn":"中文","en_us":"English text"})");
        w.WriteUInt16(0);
        const std::string bytes = w.ToArray();
        auto list = std::make_unique<Zel::Net::PServerListRet>();
        Zel::Net::MBinaryReader reader(bytes);
        list->FromBytes(reader);
        return list;
    };
    UseEnglish();
    const auto list = read();
    EXPECT_EQ(list->Note(), "English text");
    m_language->CurrentLanguage(ELanguageType::zh_cn);
    EXPECT_EQ(list->Note(), "English text");
    EXPECT_EQ(read()->Note(), "中文");
}

// Needs no fixture: the names are static and do not depend on a loaded table or an instance. The
// two values that are not languages, none and Max, give empty text.
TEST(LanguageNames, DisplayNames) {
    EXPECT_EQ(Language::GetLanguageName(ELanguageType::zh_cn), "简体中文");
    EXPECT_EQ(Language::GetLanguageName(ELanguageType::ja_jp), "日本語");
    EXPECT_EQ(Language::GetLanguageName(ELanguageType::zh_hk), "繁體香港");
    EXPECT_EQ(Language::GetLanguageName(ELanguageType::none), "");
    EXPECT_EQ(Language::GetLanguageName(ELanguageType::Max), "");
}

}  // namespace
