/*
 * Sets up a whole client for the recruitment tests and offers helpers for both directions of its
 * traffic. Building a LotteryWorld registers the views, writes prices and the timer interval, and
 * then attaches the item and lottery components to the root, so those components start with the
 * test values in place. From there a test plays the server by passing replies to Deliver, which
 * announces them on the hub under their command name, and it reads the client's own requests back
 * from the recorded list. Some of the state touched here is shared by the whole process, which is
 * why the destructor undoes part of it.
 */
#pragma once

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/RegisterLotteryComponents.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITouch.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/SendSeam.h"
#include "hero/model/HeroResSources.h"
#include "heroscreens/equipview/RegisterEquipViews.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "items/model/ItemProxy.h"
#include "items/rewards/RegisterItemViews.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shop.pb.h"
#include "tests/support/ClientViewWorld.h"
#include "tests/support/SourcePaths.h"
#include "tests/support/TestProviders.h"
#include "tests/support/ViewWorldQueries.h"
#include "ui/RegisterViews.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"

namespace LotteryTest {

namespace P = Zel::Protocol;
using Zel::Lottery::Controller::LotteryController;
using Zel::Lottery::Model::eLotteryType;
using Zel::Lottery::Model::eLotteryTypeEx;
using Zel::Lottery::Model::LotteryProxy;

// Item ids of the two draw tokens. RecruitPreviewTest writes the HeroToken number as a literal, as
// the soul stone of its hero 301.
constexpr uint32_t HeroToken = 125000201, CopperToken = 125000202;
// Ids used with EGameResType::RES, whereas the tokens above go with ITEM; an id has to be paired
// with the right type to name the intended cost.
constexpr uint32_t Diamond = 104, Gold = 103;

// A client on a manual clock with the real layouts and words of content/, the heroes and items of
// tests/fixtures/lottery, the hub, the view manager, the player state, the main controller, the items, and
// the recruitment model and controller with known prices; every request is recorded instead of sent. The
// cooldown timer runs only when a test asks for it.
struct LotteryWorld : TestSupport::ClientViewWorld<LotteryWorld> {
    Zel::Item::Model::ItemProxy* items = nullptr;
    LotteryProxy* lottery = nullptr;
    LotteryController* lotteryController = nullptr;

    // A constant start time keeps anything counted from server time the same on each run.
    static constexpr uint32_t ServerNow = 1'800'000'000;

    // The interval goes into a static of LotteryProxy before the lottery components are added, so
    // it has to be chosen here rather than set on a finished world.
    explicit LotteryWorld(std::chrono::milliseconds timer = std::chrono::milliseconds(0))
        : ClientViewWorld("lottery") {
        Zel::Item::RegisterItemViews();
        Zel::Lottery::RegisterLotteryComponents();
        Zel::Equip::View::RegisterEquipViews();
        Zel::Hero::View::RegisterHeroViews();
        // The feed is reached through a global accessor, so reminders raised by an earlier test in
        // the same process would still be in it.
        Zel::UI::ReminderFeed::Get().Clear();
        SetPrices();
        LotteryProxy::TimerInterval = timer;
        Zel::Item::AddItemComponents(root);
        Zel::Hero::Model::InstallHeroResSources();
        // The proxy comes from its global accessor, so the item components must be on the root
        // first; the same order holds for the lottery pair below.
        items = Zel::Item::Model::ItemProxy::Instance();
        Zel::Lottery::Controller::AddLotteryComponents(root);
        lottery = LotteryProxy::Instance();
        lotteryController = LotteryController::Instance();
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
        // A step of zero seconds lets the runtime handle what was just attached without moving the
        // clock past ServerNow.
        runtime.Step(0.0);
    }
    // Runs before the base class is torn down. The interval is written as a fixed 1000 ms, not as
    // the value found at construction.
    ~LotteryWorld() {
        Zel::Hero::Model::RemoveHeroResSources();
        LotteryProxy::TimerInterval = std::chrono::milliseconds(1000);
        Zel::UI::ReminderFeed::Get().Clear();
    }

    // Token mode off, copper paid in gold or copper tokens, heroes in diamonds or hero tokens.
    static void SetPrices() {
        using Zel::Game::EGameResType;
        using Zel::Game::GameResData;
        // A reference to the shared data, so the assignments below change what the whole client
        // reads. A test that clears the config caches can call this function again.
        Zel::Game::GameData& d = Zel::Game::GameData::GetGameData();
        d.lotteryMode = 1;
        d.lotteryShowNewHeroQualityFrom = 5;
        d.easyLotteryNum = 5;
        d.easyLotteryCd = 10;
        d.normalLotteryCd = 60;
        d.astrologyFreeCD = 30;
        d.ghostBoxFreeCD = 20;
        d.astrologyLuckyMax = 100;
        d.astrologyDailyMax = 20;
        // Arguments are type, id and amount. Ten copper draws cost 90000 gold against 10 x 10000
        // for singles, the price of nine; a mix-up of the single and the bundle price therefore
        // shows up in the amount.
        d.easyLotteryOnePriceCostRes = GameResData(EGameResType::RES, Gold, 10000);
        d.easyLotteryTenPriceCostRes = GameResData(EGameResType::RES, Gold, 90000);
        d.copperBoxItemTenCostRes = GameResData(EGameResType::ITEM, CopperToken, 10);
        d.lotteryGameResData = GameResData(EGameResType::ITEM, CopperToken, 1);
        d.normalLotteryOnePriceCostRes = GameResData(EGameResType::RES, Diamond, 300);
        d.normalLotteryTenPriceCostRes = GameResData(EGameResType::RES, Diamond, 2800);
        d.itemZhaomuGameResData = GameResData(EGameResType::ITEM, HeroToken, 1);
        d.itemZhaomuTenCostRes = GameResData(EGameResType::ITEM, HeroToken, 10);
        d.astrologyOneCostRes = GameResData(EGameResType::RES, Diamond, 200);
        d.astrologyTenCostRes = GameResData(EGameResType::RES, Diamond, 1800);
        // The ghost box is sold in fives, not tens: 450 diamonds against 5 x 100 for singles.
        d.ghostBoxOneCostRes = GameResData(EGameResType::RES, Diamond, 100);
        d.ghostBoxFiveCostRes = GameResData(EGameResType::RES, Diamond, 450);
    }

    // The message is copied into a shared pointer of its own type, so the caller may pass a local.
    // Nothing ties cmd to T, so the caller has to name the command that belongs to the message.
    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

    // The item enters through the proxy's AddItem as a list of one, so an open view that follows
    // the bag is updated as well.
    void Hold(uint32_t itemId, uint32_t count) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> out;
        P::ItemInfo* r = out.Add();
        r->set_templateid(itemId);
        r->set_totalnum(count);
        items->AddItem(out);
    }

    // A box-info reply with the four cooldowns and the astrology camp.
    static P::LOBBY2CLIENT_GetOpenBoxInfo_Ret BoxInfo(uint32_t copperCd, uint32_t diamondCd,
                                                      uint32_t astrologyCd, uint32_t ghostCd,
                                                      uint32_t country = 1, uint32_t copperUsed = 0) {
        P::LOBBY2CLIENT_GetOpenBoxInfo_Ret r;
        r.set_opencopperboxnum(copperUsed);
        r.set_freecopperboxcd(copperCd);
        r.set_freediamondboxcd(diamondCd);
        r.set_freeastrologycd(astrologyCd);
        r.set_freeghostboxcd(ghostCd);
        // These counters are fixed because the parameters cover just the cooldowns, the country
        // and the copper count. The luck of 40 lies below the maximum of 100 from SetPrices.
        r.set_diamondageisnum(7);
        r.set_equipageisnum(3);
        r.set_astrologycountry(country);
        r.set_astrologycountrynextseconds(600);
        r.set_astrologylucky(40);
        return r;
    }

    // Each triple is source type, id and number, in that order, and becomes one entry of the
    // reply; an empty list gives a reply without entries.
    static P::LOBBY2CLIENT_OpenBox_Ret DrawReply(uint32_t kind,
                                                 const std::vector<std::array<uint32_t, 3>>& sources,
                                                 uint32_t ret = 0) {
        P::LOBBY2CLIENT_OpenBox_Ret r;
        r.set_ret(ret);
        r.set_openboxtype(kind);
        for (const auto& s : sources) {
            P::ClientSource* c = r.add_sources();
            c->set_sourcetype(s[0]);
            c->set_sourceid(s[1]);
            c->set_sourcenum(s[2]);
        }
        r.set_lucky(5);
        return r;
    }

    // The box types of the draw requests sent so far.
    std::vector<uint32_t> SentDraws() const {
        // The result keeps the sending order. Messages of other types give a null cast and are
        // skipped.
        std::vector<uint32_t> out;
        for (const auto& m : sent)
            if (auto* r = dynamic_cast<const P::CLIENT2LOBBY_OpenBox_Req*>(m.get()))
                out.push_back(static_cast<uint32_t>(r->openboxtype()));
        return out;
    }
    template <class T>
    size_t SentCount() const {
        size_t n = 0;
        for (const auto& m : sent)
            if (dynamic_cast<const T*>(m.get()))
                ++n;
        return n;
    }
    using ViewWorldQueries::Word;
    // Static, so a test can look up a word without naming its world. The using-declaration above
    // is needed because declaring Word here would otherwise hide the base's overloads.
    template <class... A>
    static std::string Word(uint32_t id, A&&... args) {
        return GameBase::Language::Language::GetLanguageById(id, std::forward<A>(args)...);
    }
};

}  // namespace LotteryTest
