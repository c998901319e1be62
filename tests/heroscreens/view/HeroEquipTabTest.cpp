// The equipment slots beside a hero and the older equipment tab: which slot shows which piece, what a tap on
// each slot state does, a selection of several pieces ending at one already worn, the model events that
// redraw, another player's hero, the older rows with their costs, lock and guide hook, and the screens'
// slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "hero/equip/EquipController.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipProxy.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewEquip.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "protocol/proto/hero.pb.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/FlyWord.h"
#include "ui/util/UIUtil.h"

namespace {

using EquipNewTest::EquipWorld;
using GameBase::Language::Language;
using Zel::EquipNew::View::EEquipSoltType;
using Zel::EquipNew::View::EquipNewTemplateView;
using Zel::EquipNew::View::EquipNewView;
using Zel::Game::EBaseResType;
using Zel::Hero::View::HeroEquipInfoView;
using Zel::Hero::View::HeroViewEquip;
using Zel::Hero::View::HeroViewNewEquip;
namespace P = Zel::Protocol;

// The older chain 1 -> 2 -> 3 (last): step 1 costs gold and two of item 5001, step 2 gold only. Rows 4 and 5
// write only zero attributes (4 flat and percent ones, 5 percent ones alone) and lead to 2.
const char* kEquip =
    "EquipID,NameUIWordsID,Quality,NeedHeroLv,EquipIcon,CollectiveDrawings,UpEquipID,TalentproVal,"
    "TalentproPer,UpCost,AllUpCost\n"
    "1,14821001,1,10,e1,equip,2,4:100,0,1:103:500;2:5001:2,\n"
    "2,14821002,2,20,e2,equip,3,4:200,0,1:103:900,\n"
    "3,14821003,3,30,e3,equip,0,4:400,0,,\n"
    "4,14821004,1,10,e4,equip,2,5:0;4:0,7:0,1:103:500,\n"
    "5,14821005,1,10,e5,equip,2,0,7:0,1:103:500,\n";

struct EquipTabWorld : EquipWorld {
    TestSupport::Restore<decltype(EquipNewView::openSelectList)> keepSelectList{EquipNewView::openSelectList};
    std::vector<std::pair<std::vector<Zel::Game::RecycleResData>, EquipNewView::SelectCallback>> lists;

    EquipTabWorld() {
        Table(Zel::Hero::Model::EquipData::PATH, kEquip);
        root->AddComponent<Zel::Hero::Model::EquipProxy>();
        root->AddComponent<Zel::Hero::Controller::EquipController>();
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Step(0.0);
        EquipNewView::openSelectList =
            [this](const EquipNewView::Selection& entries, EquipNewView::SelectCallback select,
                   const EquipNewView::HeroPtr&) { lists.emplace_back(entries, std::move(select)); };
    }
    ~EquipTabWorld() {}

    // A panel of slots of these parts, as the layouts build it.
    HeroViewNewEquip* Panel(const std::vector<uint32_t>& parts) {
        Engine::SceneObject* o = Engine::SceneObject::Create("equip", ui->Root());
        for (size_t i = 0; i < parts.size(); ++i) {
            Engine::SceneObject* s = Engine::SceneObject::Create("slot" + std::to_string(i), o);
            Engine::SceneObject::Create("bg", s)->AddComponent<Engine::UISprite>();
            Engine::SceneObject::Create("add", s)->SetActive(false);
            Engine::SceneObject::Create("tip", s)->AddComponent<Engine::UILabel>();
            Engine::SceneObject::Create("equipName", s)->AddComponent<Engine::UILabel>();
            Engine::SceneObject::Create("equipIconRoot", s);
            s->AddComponent<EquipNewTemplateView>()->equipType = parts[i];
        }
        auto* panel = o->AddComponent<HeroViewNewEquip>();
        Step(0.0);
        return panel;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> Sent() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& m : sent)
            if (auto t = std::dynamic_pointer_cast<T>(m))
                out.push_back(t);
        return out;
    }
    std::vector<std::string> Flown() const {
        std::vector<std::string> out;
        for (const auto& child : ui->Root()->children())
            if (auto* word = child->GetComponent<Zel::UI::FlyWord>(); word && !child->destroying())
                out.push_back(word->text);
        return out;
    }
    static std::string Shown(const EquipNewTemplateView* slot) {
        return slot && slot->info ? std::to_string(slot->info->guid) : "-";
    }
};

TEST(HeroViewNewEquip, EverySlotOfAPartShowsTheWornPieceAndAHeroWithoutPiecesShowsEmptySlots) {
    EquipTabWorld w;
    w.Globals({0, 0, 0, 0, 0, 0});
    auto wearer = w.Hero(101, {{11, 3001}});
    auto bare = w.Hero(102, {});
    w.Piece(21, 3010);  // an unworn helmet in the bag
    HeroViewNewEquip* panel = w.Panel({1, 1, 2, 4});
    panel->CurrentHeroInfo(wearer);
    ASSERT_EQ(panel->heroEquipList.size(), 4u);
    EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), "11");
    EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[1].get()), "11");
    EXPECT_EQ(panel->heroEquipList[0]->soltState, EEquipSoltType::Have);
    EXPECT_EQ(panel->heroEquipList[2]->soltState, EEquipSoltType::HaveBag);
    EXPECT_EQ(panel->heroEquipList[3]->soltState, EEquipSoltType::Null);
    ASSERT_EQ(panel->currEquip.size(), 1u);

    panel->CurrentHeroInfo(bare);
    for (const auto& slot : panel->heroEquipList) EXPECT_EQ(EquipTabWorld::Shown(slot.get()), "-");
    EXPECT_EQ(panel->heroEquipList[2]->soltState, EEquipSoltType::HaveBag);
}

TEST(HeroViewNewEquip, ATapDoesWhatTheSlotsStateAsks) {
    EquipTabWorld w;
    // The treasure function opens at 60 and says so.
    w.Table("config/function",
            "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
            "WordsID,Words,Reward,SDKID\n76,60,0,main,i,9076,0,1,0,0,,,\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.Globals({0, 0, 3003, 0, 5001, 0});
    auto hero = w.Hero(101, {{11, 3001}});
    w.Piece(21, 3010);
    w.Piece(22, 3010, 3);
    HeroViewNewEquip* panel = w.Panel({1, 2, 3, 4, 5});

    // Without a hero nothing happens.
    panel->ClickEquipSoltHandler(3, static_cast<int32_t>(EEquipSoltType::Null), nullptr);
    EXPECT_TRUE(w.tips.empty());

    panel->CurrentHeroInfo(hero);
    // An empty part with a default piece: the ways of getting it; without one, nothing.
    panel->ClickSlot(2);
    ASSERT_EQ(w.tips.size(), 1u);
    EXPECT_EQ(w.tips[0].first.subId, 3003u);
    EXPECT_EQ(w.tips[0].first.eGameResType, Zel::Game::EGameResType::EQUIP);
    EXPECT_EQ(w.tips[0].second, Zel::Game::ResTipsType::Lack);
    panel->ClickSlot(3);
    EXPECT_EQ(w.tips.size(), 1u);
    // A treasure part before the treasure function opens: its level, no tips.
    panel->ClickSlot(4);
    EXPECT_EQ(w.tips.size(), 1u);
    EXPECT_EQ(w.Flown(), std::vector<std::string>{Language::GetLanguageById(10100598, 60)});
    // An empty part with pieces in the bag: the list of them, the strengthened one first.
    panel->ClickSlot(1);
    ASSERT_EQ(w.lists.size(), 1u);
    ASSERT_EQ(w.lists[0].first.size(), 2u);
    EXPECT_EQ(w.lists[0].first[0].guid, 22u);
    // A filled slot: the equipment screen on the worn piece.
    panel->ClickSlot(0);
    auto* detail = w.ui->Get<EquipNewView>(EquipNewView::PATH);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->equip);
    EXPECT_EQ(detail->equip->guid, 11u);
}

TEST(HeroViewNewEquip, SeveralChosenPiecesGoOnInOrderUntilAWornOne) {
    EquipTabWorld w;
    w.Globals({0, 0, 0, 0, 0, 0});
    auto hero = w.Hero(101, {{11, 3010}});
    w.Piece(12, 3010);  // a second helmet: replaces the worn one
    w.Piece(13, 3002);  // a weapon the hero is too weak for (limit 2)
    w.Piece(14, 3001);  // a weapon: chosen after the worn helmet, so never put on
    HeroViewNewEquip* panel = w.Panel({1, 2});
    panel->CurrentHeroInfo(hero);
    auto pick = [](uint64_t guid) {
        Zel::Game::RecycleResData r(Zel::Game::EGameResType::EQUIP, 0, 1);
        r.guid = guid;
        return r;
    };
    panel->SelectEquip({pick(12), pick(13), pick(99), pick(11), pick(14)});
    const auto replaced = w.Sent<P::CLIENT2Lobby_ReplaceEquip_Req>();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0]->onequipid(), 12u);
    EXPECT_EQ(replaced[0]->heroid(), 101u);
    EXPECT_EQ(w.Flown(), std::vector<std::string>{Language::GetLanguageById(26)});
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_Equip_Req>().empty()) << "the worn helmet ends the selection";
}

TEST(HeroViewNewEquip, ModelEventsRedrawOnlyWhenTheyConcernThePanel) {
    EquipTabWorld w;
    w.Globals({0, 0, 0, 0, 0, 0});
    auto hero = w.Hero(101, {});
    HeroViewNewEquip* panel = w.Panel({1});
    panel->CurrentHeroInfo(hero);
    // A piece joins the hero's list without a word: only a redraw shows it.
    w.Piece(11, 3001, 0, 0);
    w.equips->AddHeroEquipDic(101, 11);
    auto reset = [&] {
        panel->heroEquipList[0]->Init();
        ASSERT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), "-");
    };
    struct Case {
        const char* what;
        std::function<void()> fire;
        bool redraws;
    };
    const std::vector<Case> cases = {
        {"gold", [&] { w.game->setBaseResHandler.Invoke(EBaseResType::Gold, 1, 2); }, true},
        {"crystal", [&] { w.game->setBaseResHandler.Invoke(EBaseResType::Crystal, 1, 2); }, true},
        {"energy", [&] { w.game->setBaseResHandler.Invoke(EBaseResType::TiLi, 1, 2); }, false},
        {"refine up", [&] { w.equips->setRefineLevelHandler.Invoke(11, 1, 2, 0); }, true},
        {"refine not up", [&] { w.equips->setRefineLevelHandler.Invoke(11, 2, 2, 0); }, false},
        {"strengthen", [&] { w.equips->setEquipStrengLevelHandler.Invoke(11, 0, 1, 1, 0); }, true},
        {"other hero's level", [&] { w.heroes->setLevelHandler.Invoke(102, 1, 2, nullptr); }, false},
        {"own level", [&] { w.heroes->setLevelHandler.Invoke(101, 1, 2, nullptr); }, true},
        {"other hero's one-key", [&] { w.equips->setOneKeyChangeEquipNewHandler.Invoke(102, {}); }, false},
        {"own one-key", [&] { w.equips->setOneKeyChangeEquipNewHandler.Invoke(101, {11}); }, true},
    };
    for (const Case& c : cases) {
        reset();
        c.fire();
        EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), c.redraws ? "11" : "-") << c.what;
    }
}

TEST(HeroViewNewEquip, AnotherPlayersHeroIsShownWithoutTheModelAndKeptThroughTheModelsEvents) {
    EquipTabWorld w;
    w.Globals({0, 0, 0, 0, 0, 0});
    auto other = std::make_shared<Zel::Hero::Model::HeroInfo>(301, 20, 0);
    auto piece = std::make_shared<Zel::Hero::Model::EquipNewInfo>(3001);
    piece->guid = 77;
    other->equipNewList.push_back(piece);
    HeroViewNewEquip* panel = w.Panel({1, 2});
    panel->OtherHeroInfo(other);
    EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), "77");
    EXPECT_EQ(panel->CurrentHeroInfo(), nullptr);
    // No hero of its own: taps do nothing.
    panel->ClickSlot(0);
    EXPECT_EQ(w.ui->Get<EquipNewView>(EquipNewView::PATH), nullptr);
    // The player's own gold and equipment events are not this hero's: its pieces stay shown.
    w.Piece(21, 3010);
    w.game->setBaseResHandler.Invoke(EBaseResType::Gold, 1, 2);
    EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), "77");
    EXPECT_FALSE(panel->heroEquipList[1]->add->activeSelf());
    // Fed an own hero again, the panel follows the models as before.
    auto own = std::make_shared<Zel::Hero::Model::HeroInfo>(301, 20, 0);
    panel->CurrentHeroInfo(own);
    EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), "-");
}

// --- the older tab

struct OldTab : ::testing::Test {
    EquipTabWorld w;
    HeroViewEquip* tab = nullptr;
    std::shared_ptr<Zel::Hero::Model::HeroInfo> hero;

    // Hero 101 at a level with older slots holding these rows.
    void Make(uint32_t level, const std::vector<uint32_t>& rows) {
        P::ClientHeroInfo record;
        record.set_templateid(101);
        record.set_instanceid(101);
        record.set_level(level);
        record.set_exp(0);
        record.set_evolutionlevel(0);
        record.set_forcelevel(0);
        for (uint32_t id : rows) {
            auto* e = record.add_equip();
            e->set_templateid(id);
            e->set_star(0);
        }
        w.heroes->UpdateHeroInfo(record);
        hero = w.heroes->GetHero(101);
        Engine::SceneObject* o = Engine::SceneObject::Create("content4", w.ui->Root());
        Engine::SceneObject::Create("equipInfoGrid", o)->AddComponent<Engine::UIGrid>();
        Engine::SceneObject* t = Engine::SceneObject::Create("heroEquipInfoVIew", o);
        for (const char* label : {"propertyTitle", "propertyCurrValue", "propertyNextValue", "level",
                                  "currencyCount", "needResCount"})
            Engine::SceneObject::Create(label, t)->AddComponent<Engine::UILabel>();
        for (const char* sprite : {"icon", "currencyIcon", "arrow"})
            Engine::SceneObject::Create(sprite, t)->AddComponent<Engine::UISprite>();
        for (const char* part : {"redPoint", "resRoot"}) Engine::SceneObject::Create(part, t);
        for (const char* button : {"btnUp", "btnAdd"})
            Engine::SceneObject::Create(button, t)->AddComponent<Engine::UIButton>();
        t->AddComponent<HeroEquipInfoView>();
        tab = o->AddComponent<HeroViewEquip>();
        w.Step(0.0);
        tab->HeroInfo(hero);
    }
    HeroEquipInfoView* Row(size_t i) const {
        return i < tab->equipList.size() ? tab->equipList[i].get() : nullptr;
    }
    static std::string Label(const Engine::Ref<Engine::UILabel>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(OldTab, OneRowPerSlotWithItsCostsAndAStrengthenThatLocksUntilTheAnswer) {
    w.Res(EBaseResType::Gold, 1000);
    Make(25, {1, 3});
    ASSERT_EQ(tab->equipList.size(), 2u);
    HeroEquipInfoView* first = Row(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Index(), 0u);
    EXPECT_EQ(Label(first->m_labelLevel), "1");
    EXPECT_EQ(Label(first->m_currencyCount), Language::GetLanguageById(HeroEquipInfoView::WordCost, 500));
    EXPECT_EQ(first->costRes.subId, 5001u);
    EXPECT_EQ(Label(first->needResCount), Language::GetLanguageById(HeroEquipInfoView::WordOwnedShort, 0, 2));
    // The last row of the chain: nothing to pay, no button, and the guide's copy says no.
    HeroEquipInfoView* top = Row(1);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(Label(top->needResCount), Language::GetLanguageById(HeroEquipInfoView::WordTop));
    ASSERT_TRUE(top->m_btnUp && top->m_buttonAdd);
    EXPECT_FALSE(top->m_btnUp->gameObject()->activeSelf());
    EXPECT_TRUE(first->m_btnUp->gameObject()->activeSelf()) << "a row with a next step keeps its button";
    EXPECT_EQ(tab->heroEquipInfoVIew->gameObject()->activeSelf(), false) << "the template stays hidden";
    EXPECT_FALSE(top->TutorialCloneObject(*top));

    // Short of the item: its tips, nothing sent.
    first->ClickStrengthenHandler();
    ASSERT_EQ(w.tips.size(), 1u);
    EXPECT_EQ(w.tips[0].first.subId, 5001u);
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_EquipForce_Req>().empty());
}

TEST_F(OldTab, AStrengthenSendsOnceUntilTheRowIsRebuiltByTheAnswer) {
    w.Res(EBaseResType::Gold, 1000);
    Make(25, {2, 1});
    int clicks = 0;
    w.hub->RegisterObserver(HeroEquipInfoView::STRENGTHEN_CLICK,
                            Observers::NotifyCallback(&clicks, [&](Observers::INotification*) {
                                ++clicks;
                                return true;
                            }));
    HeroEquipInfoView* row = Row(0);
    ASSERT_NE(row, nullptr);
    HeroEquipInfoView* other = Row(1);
    ASSERT_NE(other, nullptr);
    // The guide's copy: gold and level do, no item is needed.
    EXPECT_TRUE(row->TutorialCloneObject(*other));
    EXPECT_EQ(other->Info().templateId, 2u);
    row->ClickStrengthenHandler();
    row->ClickStrengthenHandler();
    auto sent = w.Sent<P::CLIENT2LOBBY_EquipForce_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->templateid(), 101u);
    EXPECT_EQ(sent[0]->equipindex(), 0u);
    EXPECT_EQ(sent[0]->optype(), static_cast<uint32_t>(Zel::Hero::Controller::EquipMessageType::Strengthen));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(row->Locked());

    // The answer: slot 0 now holds row 3, and the tab is rebuilt with open rows.
    P::LOBBY2CLIENT_EquipForce_Ret ret;
    ret.set_ret(0);
    ret.set_templateid(101);
    ret.set_equipindex(0);
    ret.set_optype(sent[0]->optype());  // the answer echoes the operation
    ret.mutable_newequipinfo()->set_templateid(3);
    ret.mutable_newequipinfo()->set_star(0);
    w.Deliver(P::LOBBY2CLIENT_EQUIP_FORCE_RET, ret);
    w.Step();
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->Info().templateId, 3u);
    EXPECT_FALSE(Row(0)->Locked());
}

TEST_F(OldTab, ARowWithOnlyZeroAttributesNamesItsFirstWrittenEntry) {
    Make(25, {4, 5, 1});
    ASSERT_EQ(tab->equipList.size(), 3u);
    struct Case {
        size_t row;
        Zel::Game::EPropertyType type;
    };
    // Flat entries come before percent ones; the next row (2, as for row 1) reads as usual.
    for (const Case& c :
         {Case{0, Zel::Game::EPropertyType::PhyAtk}, Case{1, Zel::Game::EPropertyType::PhyDef}}) {
        SCOPED_TRACE(c.row);
        HeroEquipInfoView* row = Row(c.row);
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(row->m_lavelPropertyTitle);
        EXPECT_TRUE(row->m_lavelPropertyTitle->gameObject()->activeSelf());
        EXPECT_EQ(Label(row->m_lavelPropertyTitle), Zel::UI::UIUtil::GetPropertyNameByType(c.type));
        EXPECT_EQ(Label(row->m_lavelPropertyCurrValue), "0");
        EXPECT_EQ(Label(row->m_lavelPropertyNextValue), Label(Row(2)->m_lavelPropertyNextValue));
    }
    EXPECT_NE(Label(Row(2)->m_lavelPropertyCurrValue), "0");
}

TEST_F(OldTab, AHeroBelowTheRowsLevelIsToldTheLevel) {
    w.Res(EBaseResType::Gold, 1000);
    Make(15, {2});
    HeroEquipInfoView* row = Row(0);
    ASSERT_NE(row, nullptr);
    row->ClickStrengthenHandler();
    EXPECT_TRUE(w.Sent<P::CLIENT2LOBBY_EquipForce_Req>().empty());
    EXPECT_EQ(w.Flown(),
              std::vector<std::string>{Language::GetLanguageById(HeroEquipInfoView::WordNeedLevel, 20)});
    EXPECT_FALSE(row->Locked());
}

}  // namespace

namespace {

// The layouts: the detail screen's fifth tab holds the older rows, the classic screen's slots get its hero.
TEST(HeroEquipLayouts, TheDetailScreensEquipmentTabAndTheClassicScreensSlotsAreWired) {
    EquipTabWorld w;
    w.Globals({0, 0, 0, 0, 0, 0});
    w.Res(EBaseResType::Gold, 1000);
    P::ClientHeroInfo record;
    record.set_templateid(101);
    record.set_instanceid(101);
    record.set_level(25);
    record.set_exp(0);
    record.set_evolutionlevel(0);
    record.set_forcelevel(0);
    for (uint32_t id : {1u, 2u}) {
        auto* e = record.add_equip();
        e->set_templateid(id);
        e->set_star(0);
    }
    auto* worn = record.add_equipnewlist();
    worn->set_templateid(3001);
    worn->set_instanceid(11);
    w.heroes->UpdateHeroInfo(record);
    auto hero = w.heroes->GetHero(101);

    auto* detail = w.ui->Open<Zel::Hero::View::HeroDetailView>(Zel::Hero::View::HeroDetailView::PrefabPath);
    ASSERT_NE(detail, nullptr);
    w.Step();
    detail->CurrentHeroInfo(hero);
    detail->OpenContent(4);
    w.Step();
    auto* tab = dynamic_cast<HeroViewEquip*>(detail->Content(4));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->equipList.size(), 2u);
    EXPECT_EQ(detail->GetFirstUpgradeEnhancementBtn(), tab->equipList[0]->gameObject());
    EXPECT_EQ(w.Text(Zel::Hero::View::HeroDetailView::PrefabPath,
                     "core/contents/content4/equipInfoGrid/equip0/level"),
              "1");
    EXPECT_EQ(w.Text(Zel::Hero::View::HeroDetailView::PrefabPath,
                     "core/contents/content4/equipInfoGrid/equip1/currencyCount"),
              Language::GetLanguageById(HeroEquipInfoView::WordCost, 900));
    w.ui->Close(Zel::Hero::View::HeroDetailView::PrefabPath);
    w.Step();

    auto* classic = w.ui->Open<Zel::Hero::View::HeroView>(Zel::Hero::View::HeroView::PrefabPath);
    ASSERT_NE(classic, nullptr);
    w.Step();
    ASSERT_TRUE(classic->equip);
    ASSERT_EQ(classic->equip->heroEquipList.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(classic->equip->heroEquipList[i]->equipType, i + 1);
    classic->CurrentHeroInfo(hero);
    EXPECT_EQ(classic->equip->CurrentHeroInfo(), hero);
    EXPECT_EQ(EquipTabWorld::Shown(classic->equip->heroEquipList[0].get()), "11");
}

// The hero screen's slots are the slot panel: its parts in order, the worn piece shown, the guide's slots,
// and a tap through the layout's own button binding.
TEST(HeroEquipLayouts, TheHeroScreensSlotsAreTheSlotPanel) {
    EquipTabWorld w;
    w.Globals({0, 0, 0, 0, 0, 0});
    auto hero = w.Hero(101, {{11, 3001}});
    w.Piece(21, 3010);  // an unworn helmet in the bag
    auto* arrange =
        w.ui->Open<Zel::Hero::View::HeroArrangeView>(Zel::Hero::View::HeroArrangeView::PrefabPath);
    ASSERT_NE(arrange, nullptr);
    w.Step();
    arrange->CurrentHeroInfo(hero);
    ASSERT_TRUE(arrange->equip);
    HeroViewNewEquip* panel = arrange->equip.get();
    EXPECT_EQ(panel->CurrentHeroInfo(), hero);
    ASSERT_EQ(panel->heroEquipList.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(panel->heroEquipList[i]->equipType, i + 1);
        EXPECT_EQ(arrange->GetEquipSlotAt(static_cast<int32_t>(i)), panel->heroEquipList[i]->gameObject());
    }
    EXPECT_EQ(arrange->GetEquipSlotAt(6), nullptr);
    EXPECT_EQ(EquipTabWorld::Shown(panel->heroEquipList[0].get()), "11");
    EXPECT_EQ(w.Text(Zel::Hero::View::HeroArrangeView::PrefabPath, "core/equip/normalEquip/slot0/equipName"),
              Language::GetLanguageById(panel->heroEquipList[0]->info->data->equipName));
    EXPECT_EQ(panel->heroEquipList[1]->soltState, EEquipSoltType::HaveBag);
    // The helmet slot's own button: the list of the bag's helmets.
    panel->heroEquipList[1]->gameObject()->GetComponent<Engine::UIButton>()->onClick.Invoke();
    ASSERT_EQ(w.lists.size(), 1u);
    EXPECT_EQ(w.lists[0].first.size(), 1u);
    // The weapon slot's: the equipment screen on the worn piece.
    panel->heroEquipList[0]->gameObject()->GetComponent<Engine::UIButton>()->onClick.Invoke();
    auto* screen = w.ui->Get<EquipNewView>(EquipNewView::PATH);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->equip);
    EXPECT_EQ(screen->equip->guid, 11u);
}

// One-key equip asks for every part in the enumeration's order: a better piece where one is worn, the bag's
// piece where the slot is empty, the treasures and the second set included.
TEST(HeroEquipLayouts, OneKeyEquipAsksForEveryPartTheBagHasAPieceFor) {
    EquipTabWorld w;
    w.Table(Zel::Hero::Model::EquipNewData::PATH,
            std::string(EquipNewTest::kEquipNew) +
                "6001,14821011,0,j1,equipicon,4,6,1,0,,0,0,0,0,5:10:1:0:0,0\n"
                "7001,14821012,0,w7,equipicon,4,7,1,0,,0,0,0,0,5:10:1:0:0,0\n"
                "9001,14821013,0,a9,equipicon,4,12,1,0,,0,0,0,0,5:10:1:0:0,0\n");
    w.Globals({0, 0, 0, 0, 0, 0});
    auto hero = w.Hero(101, {{11, 3003}});  // a quality-1 weapon worn
    w.Piece(21, 3002);                      // a better weapon
    w.Piece(22, 3010);                      // a helmet
    w.Piece(23, 6001);                      // a jewel
    w.Piece(24, 7001);                      // a weapon of the second set
    w.Piece(25, 9001);                      // a jewel of the second set
    auto* arrange =
        w.ui->Open<Zel::Hero::View::HeroArrangeView>(Zel::Hero::View::HeroArrangeView::PrefabPath);
    ASSERT_NE(arrange, nullptr);
    w.Step();
    arrange->CurrentHeroInfo(hero);
    w.sent.clear();
    arrange->ClickOneKeyFitOut();
    const auto asked = w.Sent<P::CLIENT2LOBBY_ChangeEquip_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->heroid(), 101u);
    EXPECT_EQ(std::vector<uint64_t>(asked[0]->equipid().begin(), asked[0]->equipid().end()),
              (std::vector<uint64_t>{21, 22, 23, 24, 25}));
}

}  // namespace
