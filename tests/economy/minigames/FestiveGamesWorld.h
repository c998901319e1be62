#pragma once

#include <memory>
#include <string>

#include "campaign/mapnew/RegisterCampaignViews.h"
#include "economy/minigames/ActivityGoldenEggView.h"
#include "economy/minigames/RegisterFestiveGameViews.h"
#include "engine/device/PlayerPrefs.h"
#include "modes/treasure/TreasureAlertResView.h"
#include "tests/economy/activity/ActivityWorld.h"

namespace FestiveGamesTest {

using namespace ActivityTest;

// The activity world with the mini-game pages, the price dialog and the chest preview registered.
struct FestiveWorld : ActivityWorld {
    explicit FestiveWorld(uint32_t now = Noon) : ActivityWorld(now) {
        Zel::Activity::RegisterFestiveGameViews();
        Zel::Treasure::View::RegisterTreasureComponents();
        Zel::MapNew::View::RegisterCampaignViews();
        // The device store outlives a world: no day's choice of an earlier test holds here.
        Engine::PlayerPrefs::DeleteKey(std::string("0") +
                                       Zel::Activity::View::ActivityGoldenEggView::TodayKey);
    }

    // Opens a page by its layout, lets it start, and shows the record on it.
    template <class Page>
    Page* Show(const P::ClientActivity& record) {
        auto* page = ui->Open<Page>(Page::m_strPrefabPath);
        if (!page)
            return nullptr;
        Step();
        page->SetData(std::make_shared<const P::ClientActivity>(record), true);
        return page;
    }

    template <class Page>
    void Refresh(Page* page, const P::ClientActivity& record) {
        page->SetData(std::make_shared<const P::ClientActivity>(record), false);
    }

    void Answer(uint32_t ret) {
        P::LOBBY2CLIENT_GetActivityReward_Ret reply;
        reply.set_ret(ret);
        Deliver(P::LOBBY2CLIENT_GETACTIVITYREWARD_RET, reply);
    }

    bool Flew(uint32_t word) const {
        for (const std::string& text : FlyTexts())
            if (text == Word(word))
                return true;
        return false;
    }
};

}  // namespace FestiveGamesTest
