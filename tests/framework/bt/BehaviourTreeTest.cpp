/*
 * Ticks behaviour trees built from XML and compares the outcome of each tick, along with resets,
 * context passing, dumps and loader errors. The fixture owns a TestLib, which parses text into a
 * Root and remembers each Scripted node it makes, so a test can read call counts from inside the
 * tree. Statuses are compared as strings with one letter per Update. Two tables, one of ticks and
 * one of load errors, feed the parameterised tests, and the remaining tests deal with one
 * behaviour each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "framework/bt/BehaviourTreeLib.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SourcePaths.h"

namespace {

using namespace GameBase::BT;
using Engine::LogLevel;

// The context of the test trees: HasTarget reads hasTarget, and Attack adds to strikes, so the
// effect of a tick can be seen outside the tree.
struct Fighter {
    bool hasTarget = false;
    int strikes = 0;
};
using Ctx = Fighter*;

// Reports the statuses of `plan` in turn, one per OnStart/OnUpdate ('R', 'S', 'F', 'W'), repeating the last;
// counts its calls.
class Scripted final : public Action<Ctx> {
public:
    // The plan must hold at least one letter, since Next() computes size() - 1 on an unsigned
    // value.
    explicit Scripted(std::string plan) : m_plan(std::move(plan)) {}
    std::string TypeName() const override { return "Scripted"; }
    // These totals run over the node's whole life. OnReset rewinds the plan but leaves them alone,
    // which lets a test see a second start after a reset.
    int starts = 0, updates = 0, resets = 0;

protected:
    ENodeStatus OnStart() override {
        ++starts;
        return Next();
    }
    ENodeStatus OnUpdate(float) override {
        ++updates;
        return Next();
    }
    void OnReset() override {
        ++resets;
        m_step = 0;
    }

private:
    ENodeStatus Next() {
        // The index stops at the last letter while m_step keeps growing. With "RS" the calls give
        // index 0 (Running), 1 (Success), then 1 again.
        char c = m_plan[std::min(m_step++, m_plan.size() - 1)];
        switch (c) {
            case 'R':
                return ENodeStatus::Running;
            case 'S':
                return ENodeStatus::Success;
            case 'F':
                return ENodeStatus::Failure;
            // Any other letter lands here. The tests use 'W' to provoke the error for a node that
            // reports Waitting.
            default:
                return ENodeStatus::Waitting;
        }
    }
    std::string m_plan;
    size_t m_step = 0;
};

// Succeeds when the fighter has a target.
class HasTarget final : public Action<Ctx> {
public:
    std::string TypeName() const override { return "HasTarget"; }

protected:
    // Gives a finished status straight from the start, so a later change of hasTarget is noticed
    // only after the node has been reset.
    ENodeStatus OnStart() override {
        return this->Context()->hasTarget ? ENodeStatus::Success : ENodeStatus::Failure;
    }
    ENodeStatus OnUpdate(float) override { return ENodeStatus::Failure; }
    void OnReset() override {}
};

// Strikes once per tick for `ticks` ticks.
class Attack final : public Action<Ctx> {
public:
    explicit Attack(int ticks) : m_ticks(ticks) {}
    std::string TypeName() const override { return "Attack"; }

protected:
    ENodeStatus OnStart() override {
        m_done = 0;
        // The start counts as the first strike. With 2 ticks, the start makes m_done 1 and returns
        // Running, and the next update makes it 2 and returns Success. A count of 0 or 1 finishes
        // in the start itself.
        return OnUpdate(0);
    }
    ENodeStatus OnUpdate(float) override {
        ++this->Context()->strikes;
        return ++m_done >= m_ticks ? ENodeStatus::Success : ENodeStatus::Running;
    }
    void OnReset() override { m_done = 0; }

private:
    int m_ticks;
    int m_done = 0;
};

// The game's library: the framework's tags plus its own actions.
class TestLib : public BehaviourTreeLib<Ctx> {
public:
    // Non-owning pointers in the order of parsing. The tree owns the nodes, so follow a pointer
    // only while its tree lives. Nodes that a parent later drops are listed too, and several
    // parses in one test add to the same list.
    std::vector<Scripted*> made;

    TestLib() {
        AddNodeParser("scripted", [this](const pugi::xml_node& x, std::string_view) {
            // Without a plan attribute the node succeeds at once, so a bare scripted tag works as
            // a filler child.
            auto node = std::make_unique<Scripted>(BTAttributes::Text(x, "plan").value_or("S"));
            made.push_back(node.get());
            return node;
        });
        AddNodeParser("has_target",
                      [](const pugi::xml_node&, std::string_view) { return std::make_unique<HasTarget>(); });
        AddNodeParser("attack", [](const pugi::xml_node& x, std::string_view) {
            return std::make_unique<Attack>(static_cast<int>(BTAttributes::Unsigned(x, "ticks", 1000)));
        });
    }
};

class BehaviourTreeTest : public ::testing::Test {
protected:
    // The returned root owns the whole tree. Text that the loader refuses comes out as a
    // std::runtime_error.
    std::unique_ptr<Root<Ctx>> Parse(const std::string& xml) { return lib.ParseBehaviourTreeFromXML(xml); }
    // Updates the node `count` times and joins the first letters of the status names, so Running
    // followed by Success reads "RS". It does not reset the node, so a second call carries on
    // where the first one stopped.
    std::string Ticks(Node<Ctx>& node, int count, float dt = 0.1f) {
        std::string out;
        for (int i = 0; i < count; ++i) out += StatusName(node.Update(dt)).substr(0, 1);
        return out;
    }

    Engine::Runtime runtime;
    TestLib lib;
};

// One row of the table. Two rows pin down counting rules. A pause of 0.5 with steps of 0.2 gives
// "RRRS": the starting tick adds no time, then 0.2, 0.4 and 0.6 follow. A parallel needing two
// successes, with children 'S' and 'RRS', ends on the third tick: successes are counted afresh
// each tick, and a finished child counts again.
struct TickCase {
    const char* name;
    const char* xml;  // the root's one child
    // Must equal the length of `statuses`, because the two strings are compared whole.
    int ticks;
    float dt;
    const char* statuses;  // first letter of each tick's status
};

// name | tree under <root> | ticks | step | statuses
const TickCase TickCases[] = {
    {"empty selector fails", "<selector/>", 1, 0.1f, "F"},
    {"empty sequence succeeds", "<sequence/>", 1, 0.1f, "S"},
    {"empty parallel succeeds", "<parallel need_success_num='0' need_failure_num='0'/>", 1, 0.1f, "S"},
    {"selector moves past failure", "<selector><scripted plan='F'/><scripted plan='RS'/></selector>", 2, 0.1f,
     "RS"},
    {"sequence stops at failure", "<sequence><scripted plan='S'/><scripted plan='RF'/></sequence>", 2, 0.1f,
     "RF"},
    {"parallel needs one success",
     "<parallel need_success_num='1' need_failure_num='0'><scripted plan='F'/>"
     "<scripted plan='S'/></parallel>",
     1, 0.1f, "S"},
    {"parallel needs one failure",
     "<parallel need_success_num='0' need_failure_num='1'><scripted plan='R'/>"
     "<scripted plan='RRF'/></parallel>",
     3, 0.1f, "RRF"},
    {"parallel that never finishes",
     "<parallel need_success_num='0' need_failure_num='0'><scripted plan='R'/>"
     "<scripted plan='R'/></parallel>",
     4, 0.1f, "RRRR"},
    {"parallel finished children count again",
     "<parallel need_success_num='2' need_failure_num='0'>"
     "<scripted plan='S'/><scripted plan='RRS'/></parallel>",
     3, 0.1f, "RRS"},
    {"pause counts its start", "<pause time='0.5'/>", 4, 0.2f, "RRRS"},
    {"pause of zero", "<pause time='0'/>", 1, 0.2f, "S"},
    {"repeater three times", "<repeater loop='3'><scripted plan='S'/></repeater>", 3, 0.1f, "RRS"},
    {"repeater for ever", "<repeater loop='0'><scripted plan='S'/></repeater>", 5, 0.1f, "RRRRR"},
    {"repeater ends on failure", "<repeater loop='3'><scripted plan='F'/></repeater>", 1, 0.1f, "F"},
    {"inverter", "<inverter><scripted plan='RS'/></inverter>", 2, 0.1f, "RF"},
    {"return failure", "<return_failure><scripted plan='RS'/></return_failure>", 2, 0.1f, "RF"},
    {"return success", "<return_success><scripted plan='RF'/></return_success>", 2, 0.1f, "RS"},
    {"root turns failure", "<scripted plan='F'/>", 1, 0.1f, "F"},
    {"random odds 0 succeeds", "<random odds='0'><scripted plan='F'/></random>", 1, 0.1f, "S"},
    {"random odds 99 runs", "<random odds='99'><scripted plan='F'/></random>", 1, 0.1f, "F"},
    {"random odds 255 runs", "<random odds='255'><scripted plan='RF'/></random>", 2, 0.1f, "RF"},
    {"condition once waits",
     "<condition_once><scripted plan='R'/><scripted plan='S'/><scripted plan='F'/>"
     "</condition_once>",
     3, 0.1f, "RRR"},
    {"condition once failure branch",
     "<condition_once><scripted plan='F'/><scripted plan='S'/>"
     "<scripted plan='RS'/></condition_once>",
     2, 0.1f, "RS"},
    {"condition per update success branch",
     "<condition_per_update><scripted plan='RS'/>"
     "<scripted plan='S'/><scripted plan='F'/></condition_per_update>",
     2, 0.1f, "RS"},
    {"simple action takes two ticks", "<simple_action desc='walk'/>", 3, 0.1f, "RSS"},
    {"finished node keeps its status", "<scripted plan='SF'/>", 3, 0.1f, "SSS"},
};

// GoogleTest builds a new fixture for each row, so no row sees the library or the nodes of
// another.
class TickTable : public BehaviourTreeTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTable, Statuses) {
    ZelTest::LogCapture log;
    const TickCase& c = GetParam();
    // Each row gives only the child. The root is added here because the loader refuses a document
    // without one.
    auto tree = Parse(std::string("<root>") + c.xml + "</root>");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Ticks(*tree, c.ticks, c.dt), c.statuses);
}

// GoogleTest wants unique test names made of letters, digits and underscores, so "pause of zero"
// becomes "pause_of_zero". Two rows whose names differ only in punctuation would clash. The cast
// to unsigned char is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Nodes, TickTable, ::testing::ValuesIn(TickCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST_F(BehaviourTreeTest, TreeFromAssetTicksThroughFailureRunningAndSuccess) {
    Engine::Resources::Get().contentRoot(std::string(ZEL_FIXTURES) + "/bt");
    auto text = Engine::Resources::Get().LoadText("config/ai/test_soldier");
    ASSERT_TRUE(text);
    auto tree = lib.ParseBehaviourTreeFromXML(*text);
    ASSERT_TRUE(tree);
    Fighter fighter;
    // Set before the first tick, because HasTarget and Attack follow the context pointer without
    // testing it.
    tree->Context(&fighter);

    // No target: the guard's pause runs, then ends (turned into failure).
    EXPECT_EQ(tree->Update(0.05f), ENodeStatus::Running);
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Failure);
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Failure) << "a finished root keeps its status until reset";

    fighter.hasTarget = true;
    // Without the reset the finished root would go on reporting Failure and never look at the new
    // target. The context is not set again, as it survives the reset.
    tree->Reset();
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Running);
    EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Success);
    // One strike comes from the tick that starts the attack and one from the tick that ends it.
    EXPECT_EQ(fighter.strikes, 2);
}

TEST_F(BehaviourTreeTest, FinishedNodesRunNothingUntilReset) {
    auto tree = Parse("<root><sequence><scripted plan='S'/><scripted plan='RS'/></sequence></root>");
    // The first tick finishes the first child and starts the second, and the second tick finishes
    // the sequence. Ticks three and four must then call nothing, which the counts below confirm.
    Ticks(*tree, 4);
    Scripted* first = lib.made[0];
    Scripted* second = lib.made[1];
    EXPECT_EQ(first->starts, 1);
    EXPECT_EQ(first->updates, 0);
    EXPECT_EQ(second->starts, 1);
    EXPECT_EQ(second->updates, 1);

    tree->Reset();
    EXPECT_EQ(first->resets, 1);
    EXPECT_EQ(second->resets, 1);
    // Waitting is the state before a start, so the next tick calls OnStart again instead of
    // repeating the old result.
    EXPECT_EQ(first->Status(), ENodeStatus::Waitting);
    Ticks(*tree, 1);
    EXPECT_EQ(first->starts, 2);
}

TEST_F(BehaviourTreeTest, ConditionOnceKeepsItsBranchUntilReset) {
    auto tree = Parse(
        "<root><condition_once><scripted plan='S'/><scripted plan='R'/><scripted plan='S'/>"
        "</condition_once></root>");
    Scripted* condition = lib.made[0];
    Scripted* success = lib.made[1];
    Scripted* failure = lib.made[2];
    EXPECT_EQ(Ticks(*tree, 3), "RRR");
    EXPECT_EQ(condition->starts, 1);
    // The first tick runs the condition and starts the branch in one go, so three ticks leave two
    // updates for the branch.
    EXPECT_EQ(success->updates, 2);
    EXPECT_EQ(failure->starts, 0);
}

TEST_F(BehaviourTreeTest, ConditionPerUpdateResetsTheOldBranchOnSwitch) {
    bool flag = false;
    ConditionPerUpdate<Ctx> node;
    // Children go by position: the condition, the branch for true, the branch for false. The
    // lambda holds a reference to flag, which is declared before the node and so outlives it.
    node.AddChild(std::make_unique<FuncCondition<Ctx>>([&flag] { return flag; }));
    auto t = std::make_unique<Scripted>("R");
    auto f = std::make_unique<Scripted>("R");
    // Taken before the moves below, after which t and f are empty and the node owns both children.
    Scripted* whenTrue = t.get();
    Scripted* whenFalse = f.get();
    node.AddChild(std::move(t));
    node.AddChild(std::move(f));

    EXPECT_EQ(Ticks(node, 2), "RR");
    EXPECT_EQ(whenFalse->starts, 1);
    EXPECT_EQ(whenFalse->updates, 1);
    flag = true;
    EXPECT_EQ(Ticks(node, 1), "R");
    EXPECT_EQ(whenTrue->starts, 0) << "a finished condition keeps reporting its outcome";

    // Resetting only the condition makes it read flag again. The next tick then finds the other
    // outcome, resets the branch that was running and starts the new one.
    node.Children()[0]->Reset();
    EXPECT_EQ(Ticks(node, 1), "R");
    EXPECT_EQ(whenFalse->resets, 1);
    EXPECT_EQ(whenTrue->starts, 1);
}

TEST_F(BehaviourTreeTest, WaittingFromANodeIsAnError) {
    auto tree = Parse("<root><scripted plan='W'/></root>");
    // A try block instead of EXPECT_THROW, because the message is checked as well as the type.
    try {
        tree->Update(0.1f);
        FAIL() << "Waitting was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "you can not return a waitting status!!!");
    }
}

TEST_F(BehaviourTreeTest, MisshapenTreesFailWhenTicked) {
    ZelTest::LogCapture log;
    // Parsing accepts a decorator without a child; the exception comes only with the first Update.
    auto decorator = Parse("<root><inverter/></root>");
    EXPECT_THROW(decorator->Update(0.1f), std::out_of_range);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "zero or more than one children in decorator node!!!"));

    auto condition =
        Parse("<root><condition_once><scripted plan='F'/><scripted plan='S'/></condition_once></root>");
    // The condition fails, so the tick needs the third child, the branch for failure, and only two
    // were given.
    EXPECT_THROW(condition->Update(0.1f), std::out_of_range);

    // A func_condition made from XML has no function to call, unlike one built in code with a
    // lambda.
    auto func = Parse("<root><func_condition/></root>");
    EXPECT_THROW(func->Update(0.1f), std::logic_error);
}

TEST_F(BehaviourTreeTest, ChildrenBeyondAKindsShapeAreDropped) {
    auto tree = Parse("<root><inverter><scripted plan='S'/><scripted plan='F'/></inverter></root>");
    const auto& inverter = *tree->Children()[0];
    EXPECT_EQ(inverter.Children().size(), 1u);
    auto cond =
        Parse("<root><condition_once><scripted/><scripted/><scripted/><scripted/></condition_once></root>");
    EXPECT_EQ(cond->Children()[0]->Children().size(), 3u);
    // An action's children are parsed (so their tags must exist) and dropped.
    auto action = Parse("<root><scripted plan='S'><selector><scripted/></selector></scripted></root>");
    // Two under the inverter, four under the condition, then the outer and the nested one of the
    // action: 8 in all. The dropped nodes are counted because their parsers did run.
    EXPECT_EQ(lib.made.size(), 2u + 4u + 2u);
    EXPECT_TRUE(action->Children()[0]->Children().empty());
    EXPECT_THROW(Parse("<root><scripted><nosuch/></scripted></root>"), std::runtime_error);
}

TEST_F(BehaviourTreeTest, RandomCompositesShuffleAtEveryStart) {
    // A fixed seed makes the shuffles the same on each run, so the checks on the order cannot pass
    // one day and fail the next.
    Engine::Random::InitState(7);
    auto tree = Parse(
        "<root><random_sequence><scripted plan='S'/><scripted plan='S'/><scripted plan='S'/>"
        "<scripted plan='S'/><scripted plan='S'/><scripted plan='S'/></random_sequence></root>");
    Node<Ctx>& seq = *tree->Children()[0];
    // Uses the addresses of the children as their identity, since all six are scripted alike.
    auto order = [&] {
        std::vector<const Node<Ctx>*> out;
        for (const auto& c : seq.Children()) out.push_back(c.get());
        return out;
    };
    const auto original = order();
    std::set<std::vector<const Node<Ctx>*>> seen;
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tree->Update(0.1f), ENodeStatus::Success);
        // Read after the update, because the shuffle happens when the sequence starts. The reset
        // below does not restore the order, so the next round shuffles what this one left.
        auto now = order();
        EXPECT_TRUE(std::is_permutation(now.begin(), now.end(), original.begin()));
        tree->Reset();
        EXPECT_EQ(order(), now) << "a reset keeps the shuffled order";
        seen.insert(now);
    }
    // Six children have 720 possible orders, so a working shuffle should give more than one of
    // them in eight rounds.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(BehaviourTreeTest, RandomDecoratorRunsItsChildWithOddsOutOf99) {
    Engine::Random::InitState(11);
    auto tree = Parse("<root><random odds='50'><scripted plan='F'/></random></root>");
    int runs = 0;
    const int trials = 2000;
    for (int i = 0; i < trials; ++i) {
        // The child always fails and a skipped child counts as Success, so each Failure marks one
        // run of the child.
        if (tree->Update(0.1f) == ENodeStatus::Failure)
            ++runs;
        tree->Reset();
    }
    // Odds of 50 mean 50/99, about 0.505. Over 2000 trials the standard deviation is about 0.011,
    // so the margin of 0.04 leaves more than three of them on each side.
    EXPECT_NEAR(static_cast<double>(runs) / trials, 50.0 / 99.0, 0.04);
}

TEST_F(BehaviourTreeTest, ContextReachesEveryNode) {
    auto tree = Parse(
        "<root><selector><sequence><scripted/></sequence><inverter><scripted/></inverter></selector></root>");
    Fighter f;
    // Set once on the root after parsing; it has to pass through the selector, the sequence and
    // the inverter to reach both leaves.
    tree->Context(&f);
    for (Scripted* s : lib.made) EXPECT_EQ(s->Context(), &f);
}

TEST_F(BehaviourTreeTest, DumpListsFieldsAndChildren) {
    auto tree = Parse("<root><sequence><pause time='1'/></sequence></root>");
    // Each level adds one dash, and a node's own fields come before the common ones. The exact
    // text is compared, so adding, renaming or reordering a field breaks this test.
    EXPECT_EQ(tree->ToString(),
              "- [_child:null,_currentStatus:Waitting,_context:null,_children:List(1)]\n"
              "-- [_currentStatus:Waitting,_context:null,_children:List(1)]\n"
              "--- [_time:1,_elapseTime:0,_currentStatus:Waitting,_context:null,_children:null]\n");
    EXPECT_EQ(tree->ToString("").substr(0, 2), " [");
}

TEST_F(BehaviourTreeTest, LoaderShapes) {
    EXPECT_EQ(Parse(""), nullptr);
    // A UTF-8 byte order mark in front of the document must be skipped. The '<' ends the last hex
    // escape; a hex digit in its place would be read as part of it.
    auto withBom = Parse("\xEF\xBB\xBF<root><sequence/></root>");
    ASSERT_TRUE(withBom);
    EXPECT_EQ(withBom->Children()[0]->TypeName(), "Sequence");

    auto two = Parse("<ai><root><selector/></root><root><sequence/></root></ai>");
    EXPECT_EQ(two->Children()[0]->TypeName(), "Sequence") << "the second root wins";

    // The root tag is found at any depth, under parents of any name.
    auto nested = Parse("<a><b><root><selector/></root></b></a>");
    EXPECT_EQ(nested->Children()[0]->TypeName(), "Selector");

    auto selfClosing = Parse("<root><parallel need_success_num='1' need_failure_num='1'/></root>");
    EXPECT_TRUE(selfClosing->Children()[0]->Children().empty());
}

TEST_F(BehaviourTreeTest, PauseAttributes) {
    Engine::Random::InitState(3);
    auto fixed = Parse("<root><pause time='0.5' time_min='5' time_max='6'/></root>");
    // The cast is unchecked and relies on the pause tag having made a Pause. The fixed time lies
    // outside the range 5 to 6, so a value drawn from the range could not pass.
    EXPECT_FLOAT_EQ(static_cast<Pause<Ctx>&>(*fixed->Children()[0]).Time(), 0.5f);
    // The time is already chosen when parsing ends, so each draw needs a new parse. Twenty of them
    // test both bounds.
    for (int i = 0; i < 20; ++i) {
        auto ranged = Parse("<root><pause time='' time_min='2' time_max='3'/></root>");
        float t = static_cast<Pause<Ctx>&>(*ranged->Children()[0]).Time();
        EXPECT_GE(t, 2.0f);
        EXPECT_LE(t, 3.0f);
    }
}

struct LoadError {
    const char* name;
    const char* xml;
    // Matched anywhere in the error, so the rest of the wording may change. "time_m" fits both
    // time_min and time_max, which leaves open which of them is reported.
    const char* message;  // part of the error text
};

const LoadError LoadErrors[] = {
    {"no root", "<ai><selector/></ai>", "行为树中必须从root节点开始，并且只能有一个"},
    {"unknown tag", "<root><dance/></root>", "找不到节点类型xmlMark:dance"},
    {"parallel without failure count", "<root><parallel need_success_num='1'/></root>", "need_failure_num"},
    {"odds above 255", "<root><random odds='256'/></root>", "odds"},
    {"negative loop", "<root><repeater loop='-1'/></root>", "loop"},
    {"pause without any time", "<root><pause/></root>", "needs the attribute time_m"},
    {"malformed document", "<root><selector></root>", "behaviour tree XML"},
};

class LoaderRejects : public BehaviourTreeTest, public ::testing::WithParamInterface<LoadError> {};

TEST_P(LoaderRejects, WithAClearError) {
    const LoadError& c = GetParam();
    try {
        // Only std::runtime_error is caught below; an exception of another type leaves the test
        // body and GoogleTest reports it as a failure.
        Parse(c.xml);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderRejects, ::testing::ValuesIn(LoadErrors), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST_F(BehaviourTreeTest, ATagRegistersOnce) {
    try {
        // The tag is already taken by the framework's library, as TestLib does not add it. The
        // refusal has to come from the tag alone, so a null parser will do.
        lib.AddNodeParser("selector", nullptr);
        FAIL() << "a tag was registered twice";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The xml mark selector is registered. please rename");
    }
}

TEST_F(BehaviourTreeTest, DeepDocumentsAreRefused) {
    std::string xml = "<root>";
    // As many closing tags follow as opening ones, so the document is well formed and its depth is
    // the reason for the refusal.
    for (int i = 0; i < 300; ++i) xml += "<inverter>";
    for (int i = 0; i < 300; ++i) xml += "</inverter>";
    xml += "</root>";
    EXPECT_THROW(Parse(xml), std::runtime_error);
}

}  // namespace
