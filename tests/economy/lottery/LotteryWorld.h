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

constexpr uint32_t HeroToken = 125000201, CopperToken = 125000202;
constexpr uint32_t Diamond = 104, Gold = 103;

// A client on a manual clock with the real layouts and words of content/, the heroes and items of
// tests/fixtures/lottery, the hub, the view manager, the player state, the main controller, the items, and
// the recruitment model and controller with known prices; every request is recorded instead of sent. The
// cooldown timer runs only when a test asks for it.
struct LotteryWorld : TestSupport::ViewWorldQueries<LotteryWorld> {
    Engine::Runtime runtime;
    std::shared_ptr<ZelTest::FolderProvider> fixtures;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Game::GameProxy* game = nullptr;
    Zel::Game::GameController* controller = nullptr;
    Zel::Item::Model::ItemProxy* items = nullptr;
    LotteryProxy* lottery = nullptr;
    LotteryController* lotteryController = nullptr;
    std::vector<std::shared_ptr<google::protobuf::Message>> sent;
    std::unique_ptr<Zel::Game::SendSeam> seam;

    static constexpr uint32_t ServerNow = 1'800'000'000;

    explicit LotteryWorld(std::chrono::milliseconds timer = std::chrono::milliseconds(0)) {
        Engine::UILayout::Install();
        Engine::RegisterMotionComponents();
        Zel::UI::RegisterViews();
        Zel::Item::RegisterItemViews();
        Zel::Lottery::RegisterLotteryComponents();
        Zel::Equip::View::RegisterEquipViews();
        Zel::Hero::View::RegisterHeroViews();
        Engine::Resources::Get().contentRoot(std::string(ZEL_SOURCE_DIR) + "/content");
        fixtures = std::make_shared<ZelTest::FolderProvider>(std::string(ZEL_FIXTURES) + "/lottery");
        Engine::Resources::Get().AddProvider(fixtures);
        GameBase::Language::Language::SystemLanguage("English");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::UI::ReminderFeed::Get().Clear();
        SetPrices();
        LotteryProxy::TimerInterval = timer;
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("ui_root");
        Engine::SceneObject::DontDestroyOnLoad(root);
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        hub = root->AddComponent<Observers::Facade>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        auto* language = root->AddComponent<GameBase::Language::Language>();
        game = root->AddComponent<Zel::Game::GameProxy>();
        controller = root->AddComponent<Zel::Game::GameController>();
        Zel::Item::AddItemComponents(root);
        Zel::Hero::Model::InstallHeroResSources();
        items = Zel::Item::Model::ItemProxy::Instance();
        Zel::Lottery::Controller::AddLotteryComponents(root);
        lottery = LotteryProxy::Instance();
        lotteryController = LotteryController::Instance();
        seam = std::make_unique<Zel::Game::SendSeam>([this](const google::protobuf::Message& m) {
            std::shared_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(copy);
        });
        language->InitPreCompileLanguage("3");
        game->SetPlayerInfo(std::make_unique<Zel::Game::PlayerInfo>());
        game->SetServerTime(ServerNow);
        game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
        runtime.Step(0.0);
    }
    ~LotteryWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
        LotteryProxy::TimerInterval = std::chrono::milliseconds(1000);
        Engine::Resources::Get().RemoveProvider(fixtures.get());
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::Game::GameData::SetGameData(nullptr);
        Zel::UI::ReminderFeed::Get().Clear();
        GameBase::Language::Language::SystemLanguage("");
    }

    // Token mode off, copper paid in gold or copper tokens, heroes in diamonds or hero tokens.
    static void SetPrices() {
        using Zel::Game::EGameResType;
        using Zel::Game::GameResData;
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
        d.ghostBoxOneCostRes = GameResData(EGameResType::RES, Diamond, 100);
        d.ghostBoxFiveCostRes = GameResData(EGameResType::RES, Diamond, 450);
    }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    template <class T>
    void Deliver(P::PacketDef cmd, const T& message) {
        hub->SendNotification(Zel::Net::CommandName(cmd), std::make_shared<T>(message));
    }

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
        r.set_diamondageisnum(7);
        r.set_equipageisnum(3);
        r.set_astrologycountry(country);
        r.set_astrologycountrynextseconds(600);
        r.set_astrologylucky(40);
        return r;
    }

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

    std::string Text(const std::string& view, const std::string& path) const {
        Engine::SceneObject* o = In(view, path);
        auto* label = o ? o->GetComponentInChildren<Engine::UILabel>() : nullptr;
        return label ? label->text() : std::string();
    }
    bool Tap(const std::string& view, const std::string& path) {
        Engine::SceneObject* o = In(view, path);
        if (!o)
            return false;
        Engine::UIDriver driver;
        const Engine::Vector2 point = driver.ScreenPointOf(o);
        Engine::SceneObject* hit = Engine::UITouch::Get().HitTest(point);
        const bool reaches = hit && hit->IsChildOf(o);
        Engine::UITouch::Get().Tap(point);
        return reaches;
    }
    static std::string Word(uint32_t id) { return GameBase::Language::Language::GetLanguageById(id); }
    template <class... A>
    static std::string Word(uint32_t id, A&&... args) {
        return GameBase::Language::Language::GetLanguageById(id, std::forward<A>(args)...);
    }
};

}  // namespace LotteryTest
