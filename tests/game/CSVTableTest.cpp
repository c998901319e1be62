/*
 * Checks how CSV text becomes typed rows, and how tables built from such text are cached and
 * cleared. The first tests hand text straight to a CSVTable: Load takes it in, then BindByKey
 * fills rows through a list of column bindings and returns them by key. The next ones call the
 * cell parsers directly, including input that must throw. The last group writes real files into a
 * temporary content folder and goes through the game's table classes, so each file has to be
 * written before the first access that reads it. A LogCapture has to exist before the call whose
 * messages it checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "game/CSVTable.h"
#include "game/CSVUtil.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"
#include "game/FunctionData.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "tests/game/GameTestWorld.h"

namespace {

using namespace Zel::Game;

// A row with one field of every kind a binding converts, and a setter-bound property.
struct SampleRow {
    uint32_t id = 0;
    int32_t delta = 0;
    uint16_t level = 0;
    float rate = 0;
    bool shown = false;
    std::string name;
    std::vector<uint32_t> ids;
    std::vector<GameResData> reward;
    std::string upperName;
    // Starts at 7 so that the test can tell a written 0 from an untouched field: a missing column
    // without a default must overwrite this value.
    uint32_t missing = 7;
    uint32_t missingWithDefault = 0;

    static const CSVBindings<SampleRow>& Bindings() {
        // The list is a function-local static, so it is built on the first call and then shared by
        // reference. "Name" appears twice on purpose: one entry stores the cell as it is, the
        // other passes the same cell to a setter, which shows that one column can feed two fields.
        static const CSVBindings<SampleRow> bindings = {
            {"Id", &SampleRow::id},
            {"Delta", &SampleRow::delta},
            {"Level", &SampleRow::level},
            {"Rate", &SampleRow::rate},
            {"Shown", &SampleRow::shown},
            {"Name", &SampleRow::name},
            {"Ids", &SampleRow::ids},
            {"Reward", &SampleRow::reward},
            {"Name",
             [](SampleRow& row, std::string_view cell) {
                 row.upperName.clear();
                 // The cast to unsigned char is needed because toupper has undefined behaviour for
                 // negative values other than EOF, which a plain char can hold for non-ASCII text.
                 for (char c : cell)
                     row.upperName.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
             }},
            {"NoSuchColumn", &SampleRow::missing},
            {"NoSuchEither", &SampleRow::missingWithDefault, "42"},
        };
        return bindings;
    }
};

// Packs the tolerated oddities into one text: a UTF-8 byte order mark, mixed CRLF and LF endings,
// a blank line, spaces around a number, empty cells and several spellings of a bool. The escape
// \xBF ends where it does because "I" is not a hex digit; a first title starting with A to F would
// be swallowed into it.
const char* kGoodTable =
    "\xEF\xBB\xBFId,Delta,Level,Rate,Shown,Name,Ids,Reward\r\n"
    "1,-5,12,0.25,1,alpha,3;4;;5,1:103:500;2:9001:3\r\n"
    "\r\n"
    "2, 7 ,65535,2,false,beta,,0\n"
    "3,0,0,,TRUE,,7,\n";

TEST(CSVTable, BindsEveryColumnKindToItsFieldInFileOrder) {
    GameTest::LogCapture log;
    CSVTable table;
    ASSERT_TRUE(table.Load("config/sample", kGoodTable));
    auto rows = table.BindByKey<uint32_t, SampleRow>(SampleRow::Bindings(), "Id");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    // The keys are collected by iteration because the order itself is under test; lookups by key
    // would pass with the rows in any order.
    std::vector<uint32_t> order;
    for (const auto& [key, row] : *rows) order.push_back(key);
    EXPECT_EQ(order, (std::vector<uint32_t>{1, 2, 3}));

    const SampleRow& first = *rows->at(1);
    EXPECT_EQ(first.delta, -5);
    EXPECT_EQ(first.level, 12);
    EXPECT_FLOAT_EQ(first.rate, 0.25f);
    EXPECT_TRUE(first.shown);
    EXPECT_EQ(first.name, "alpha");
    EXPECT_EQ(first.upperName, "ALPHA");
    // The cell is "3;4;;5": the empty piece between the two semicolons is dropped, not read as 0.
    EXPECT_EQ(first.ids, (std::vector<uint32_t>{3, 4, 5}));
    ASSERT_EQ(first.reward.size(), 2u);
    EXPECT_EQ(first.reward[1], GameResData(EGameResType::ITEM, 9001, 3));
    // A column the title row lacks reads as its default, or as empty (0) without one, and is logged then.
    EXPECT_EQ(first.missing, 0u);
    EXPECT_EQ(first.missingWithDefault, 42u);
    EXPECT_TRUE(log.Contains("config table config/sample has no column \"NoSuchColumn\""));
    // A missing column that has a default is filled without a log line, unlike the one checked
    // just above.
    EXPECT_FALSE(log.Contains("NoSuchEither"));

    const SampleRow& second = *rows->at(2);
    EXPECT_EQ(second.delta, 7);
    // 65535 is the largest value a uint16_t holds, so this is the upper edge that must still be
    // accepted; the malformed cases use 70000 for the other side.
    EXPECT_EQ(second.level, 65535);
    EXPECT_FALSE(second.shown);
    EXPECT_TRUE(second.ids.empty());
    // This reward cell is "0", which stands for no reward and is not an incomplete triple.
    EXPECT_TRUE(second.reward.empty());
    EXPECT_FLOAT_EQ(rows->at(3)->rate, 0.0f);
    EXPECT_TRUE(rows->at(3)->shown);
}

struct MalformedCase {
    const char* name;
    const char* text;
    const char* logged;          // the refusal line names the table, the line and the column
    std::vector<uint32_t> kept;  // the ids of the rows that are kept; none: the whole table is refused
    // Tells apart two outcomes that both keep no ids. When false, an empty kept list still expects
    // a table, just one without rows; when true, no table may come back at all.
    bool wholeTable = false;
};

const MalformedCase kMalformed[] = {
    {"short row",
     "Id,Delta,Level\n1,2,3\n2,5\n4,1,1\n",
     "config table config/bad line 3 refused, column \"Level\": the row has 2 of 3 cells; the other rows are "
     "kept",
     {1, 4}},
    {"text in a number cell",
     "Id,Delta,Level\n1,2,3\n2,two,3\n",
     "config table config/bad line 3 refused, column \"Delta\": \"two\" is not a signed 32-bit number",
     {1}},
    {"number too large", "Id,Delta,Level\n1,2,70000\n2,2,7\n", "line 2 refused, column \"Level\"", {2}},
    {"negative unsigned", "Id,Delta,Level\n1,2,-3\n", "line 2 refused, column \"Level\"", {}},
    {"number with trailing text", "Id,Delta,Level\n1,2,3x\n3,1,1\n", "line 2 refused, column \"Level\"", {3}},
    {"key not a number", "Id,Delta,Level\nfirst,2,3\n2,1,1\n", "line 2 refused, column \"Id\"", {2}},
    {"bad reward entry", "Id,Reward\n1,1:103\n", "line 2 refused, column \"Reward\": reward \"1:103\"", {}},
    {"key column missing",
     "Key,Delta\n1,2\n",
     "refused: line 1 column \"Id\": the key column is missing",
     {},
     true},
    {"empty text", "", "refused: line 1 column \"\": the table has no title row", {}, true},
};

class CSVTableRefuses : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(CSVTableRefuses, TheBadRowOrAStructurelessTableWithOneLineNamingTableRowAndColumn) {
    GameTest::LogCapture log;
    CSVTable table;
    // Stays empty if Load fails, so a refusal in Load and one in BindByKey look the same to the
    // checks below.
    std::optional<tsl::ordered_map<uint32_t, std::shared_ptr<const SampleRow>>> rows;
    if (table.Load("config/bad", GetParam().text))
        rows = table.BindByKey<uint32_t, SampleRow>(SampleRow::Bindings(), "Id");
    // Looks for a piece of text within the log, since other lines may be there too. On failure the
    // last captured line is printed, with a guard because back() on an empty list is undefined.
    EXPECT_TRUE(log.Contains(GetParam().logged)) << (log.Lines().empty() ? "" : log.Lines().back());
    if (GetParam().wholeTable) {
        EXPECT_FALSE(rows.has_value());
        return;
    }
    ASSERT_TRUE(rows.has_value());
    std::vector<uint32_t> kept;
    for (const auto& [id, row] : *rows) kept.push_back(id);
    EXPECT_EQ(kept, GetParam().kept);
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// "short row" becomes "short_row". Two cases whose names differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Malformed, CSVTableRefuses, ::testing::ValuesIn(kMalformed), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(CSVTable, DuplicateKeyKeepsTheLaterRowAndSaysSo) {
    GameTest::LogCapture log;
    CSVTable table;
    ASSERT_TRUE(table.Load("config/dup", "Id,Delta\n1,10\n1,20\n"));
    auto rows = table.BindByKey<uint32_t, SampleRow>(SampleRow::Bindings(), "Id");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->at(1)->delta, 20);
    EXPECT_TRUE(log.Contains("config table config/dup line 3 column \"Id\": key seen twice"));
}

struct ResCase {
    const char* cell;
    std::vector<GameResData> want;
    // Runs parallel to want, one entry per reward, with 0 where the cell gives no fourth field.
    // For example, ";2:9001:3;;3:77:1:4;" gives two rewards and {0, 4}.
    std::vector<uint32_t> fourth;
};

TEST(CSVCells, RewardCellsReadTriplesAndTheOptionalFourthField) {
    const ResCase cases[] = {
        {"", {}, {}},
        {"0", {}, {}},
        {"1:103:500", {GameResData(EGameResType::RES, 103, 500)}, {0}},
        {";2:9001:3;;3:77:1:4;",
         {GameResData(EGameResType::ITEM, 9001, 3), GameResData(EGameResType::HERO, 77, 1)},
         {0, 4}},
        {"-1::5:6", {GameResData(static_cast<EGameResType>(-1), 5, 6)}, {0}},
    };
    // In "-1::5:6" the empty piece between the colons is skipped, leaving the three fields -1, 5
    // and 6; it also shows that the type may be negative while the count may not.
    for (const ResCase& c : cases) {
        std::vector<uint32_t> fourth;
        EXPECT_EQ(CSVUtil::ParseGameResData(c.cell, &fourth), c.want) << c.cell;
        EXPECT_EQ(fourth, c.fourth) << c.cell;
    }
    // Covers too few fields, a type that is text, a negative count and a bad fourth field. The
    // last one must throw even though nullptr says the caller does not want the fourth values.
    for (const char* bad : {"1:2", "a:2:3", "1:2:-3", "1:2:3:x"})
        EXPECT_THROW(CSVUtil::ParseGameResData(bad, nullptr), std::invalid_argument) << bad;
}

TEST(CSVCells, ListsPairsAndGroups) {
    EXPECT_EQ(CSVUtil::GetArrayByString("1;;2; 3 "), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(CSVUtil::GetArrayByString("4_5", "_"), (std::vector<uint32_t>{4, 5}));
    EXPECT_THROW(CSVUtil::GetArrayByString("1;x"), std::invalid_argument);
    EXPECT_EQ(CSVUtil::GetStrArrayByString("a|b||c", "|"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(CSVUtil::GetPairArrayByString("1:2;3:4"),
              (std::vector<std::pair<uint32_t, uint32_t>>{{1, 2}, {3, 4}}));
    // A piece holding half a pair makes the whole call throw; the good pair before it is not
    // returned.
    EXPECT_THROW(CSVUtil::GetPairArrayByString("1:2;3"), std::invalid_argument);
    // The first separator splits groups and the second splits rewards within a group, so this text
    // gives one group of two rewards and one of a single reward.
    auto groups = CSVUtil::ParseGameResDataList("1:103:5;2:7:1|2:8:2", "|", ";");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[1], (std::vector<GameResData>{GameResData(EGameResType::ITEM, 8, 2)}));
}

// Config caches read through the content folder, fill once, and read again after the registry clears them.
class ConfigCache : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, emptied first in case an earlier run left files
    // behind. The caches outlive a single test, so they are cleared here to make the first access
    // read from the new root.
    void SetUp() override {
        m_dir =
            std::filesystem::temp_directory_path() /
            ("zel-config-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "config");
        Engine::Resources::Get().contentRoot(m_dir.string());
        ConfigCacheRegistry::ClearAll();
    }
    void TearDown() override {
        ConfigCacheRegistry::ClearAll();
        std::filesystem::remove_all(m_dir);
    }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the next read. Opening it truncates, so a second Write replaces the file, and
        // binary mode keeps the line endings exactly as given.
        std::ofstream(m_dir / "config" / (name + ".csv"), std::ios::binary) << text;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so both run while
    // the runtime is alive.
    Engine::Runtime m_runtime;
    std::filesystem::path m_dir;
};

TEST_F(ConfigCache, ClearAllMakesEveryTableReadAgain) {
    Write("refresh", "RefreshType,RefreshValue\n20,10;20\n");
    Write("vip", "VipLv,BuyDiamondVal\n0,0\n1,100\n");
    // This call and the next fill both caches before the files are rewritten; without them the
    // later check for the old value would read the new file.
    ASSERT_TRUE(RefreshData::GetRefreshData(20));
    EXPECT_EQ(VipData::GetVipMaxLV(), 1u);
    Write("refresh", "RefreshType,RefreshValue\n20,99\n");
    Write("vip", "VipLv,BuyDiamondVal\n0,0\n1,100\n2,300\n");
    EXPECT_EQ(RefreshData::GetrefreshValueArrByIndex(ERefershType::AttackGuildMapTimes, 0),
              10u);  // still cached
    ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(RefreshData::GetrefreshValueArrByIndex(ERefershType::AttackGuildMapTimes, 0), 99u);
    EXPECT_EQ(VipData::GetVipMaxLV(), 2u);
    const auto names = ConfigCacheRegistry::Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "config/refresh"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "config/vip"), names.end());
}

// A table kept for the whole process is read once: clearing the caches at a game start leaves it.
TEST_F(ConfigCache, ATableKeptForTheProcessIsNotClearedWithTheOthers) {
    // A local class cannot have static data members, so the binding list lives inside a static
    // function.
    struct KeptRow {
        uint32_t id = 0;
        uint32_t value = 0;
        static const CSVBindings<KeptRow>& Bindings() {
            static const CSVBindings<KeptRow> bindings = {{"Id", &KeptRow::id}, {"Value", &KeptRow::value}};
            return bindings;
        }
    };
    using Table = ConfigTable<KeptRow, uint32_t>;
    Write("kept", "Id,Value\n1,10\n");
    Table kept("config/kept", "Id", Table::ELifetime::Process);  // never registered, so it may be local
    // Loads the row while the file still says 10; the rewrite that follows must then go unnoticed,
    // even across ClearAll.
    ASSERT_TRUE(kept.Get(1));
    Write("kept", "Id,Value\n1,99\n");
    ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(kept.Get(1)->value, 10u);
    EXPECT_FALSE(ConfigCacheRegistry::IsRegistered(&kept));
}

TEST_F(ConfigCache, ABadRowIsRefusedAndTheOthersAreKept) {
    // Has to come before the first access, because the table is read, and its refusals logged, at
    // that point.
    GameTest::LogCapture log;
    Write("function", "FunctionId,OpenConditionLv,ISShow\n5,1,1\n25,ten,1\n");
    EXPECT_TRUE(FunctionData::GetFunctionData(FunctionType::Recharge));  // row 5
    EXPECT_EQ(FunctionData::GetFunctionDataDic().size(), 1u);
    EXPECT_FALSE(FunctionData::GetFunctionDataDic().contains(25));
    EXPECT_TRUE(log.Contains("config table config/function line 3 refused, column \"OpenConditionLv\""));
}

TEST_F(ConfigCache, ATableWithoutItsKeyColumnReadsAsEmpty) {
    GameTest::LogCapture log;
    Write("function", "Id,OpenConditionLv,ISShow\n5,1,1\n");
    // With the key column missing the whole table is refused, yet callers still get an empty
    // dictionary they can use.
    EXPECT_TRUE(FunctionData::GetFunctionDataDic().empty());
    EXPECT_TRUE(log.Contains("config table config/function refused: line 1 column \"FunctionId\""));
}

TEST_F(ConfigCache, RefreshPriceStepsStopAtTheLast) {
    Write("refresh", "RefreshType,RefreshValue\n20,10;20;50\n21,\n");
    auto row = RefreshData::GetRefreshData(20);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetrefreshValueArrByIndex(0), 10u);
    EXPECT_EQ(row->GetrefreshValueArrByIndex(2), 50u);
    // The list has three steps, 10, 20 and 50, so index 9 is past the end and gives the last one.
    // Row 21 has no steps to fall back on and gives 0.
    EXPECT_EQ(row->GetrefreshValueArrByIndex(9), 50u);
    EXPECT_EQ(RefreshData::GetRefreshData(21)->GetrefreshValueArrByIndex(0), 0u);
    GameTest::LogCapture log;
    // An unknown id gives an empty result and a log line, so callers must test the pointer before
    // using it.
    EXPECT_FALSE(RefreshData::GetRefreshData(99));
    EXPECT_TRUE(log.Contains("can not find id:99"));
}

}  // namespace
