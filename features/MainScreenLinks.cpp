#include "features/MainScreenLinks.h"

#include "economy/lottery/RecruitPreviewView.h"
#include "economy/regression/RegressionProxy.h"
#include "home/mainui/HomeLinks.h"
#include "modes/arena/ArenaController.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"

namespace Zel::Features {

void LinkMainScreen() {
    using MainUI::HomeLinks;
    using Regression::Model::RegressionProxy;
    HomeLinks::regressionFirstLoading = [] {
        const RegressionProxy* p = RegressionProxy::Instance();
        return p && p->isFirstLoading;
    };
    HomeLinks::regressionLoaded = [] {
        if (RegressionProxy* p = RegressionProxy::Instance())
            p->isFirstLoading = false;
    };
    HomeLinks::retrieveGuildMemberList = [] {
        const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
        Guild::Controller::GuildController* controller = Guild::Controller::GuildController::Instance();
        if (guilds && controller && guilds->MyGuildInfo() && !guilds->GuildMembersList())
            controller->SendRetrieveMemberListRequest();
    };
    HomeLinks::requestArenaInfo = [] {
        if (Arena::Controller::ArenaController* arena = Arena::Controller::ArenaController::Instance())
            arena->C2SGetArenaInfo(false);
    };
    HomeLinks::openRecruitPreview = [](bool rank) {
        if (rank)
            Lottery::View::RecruitPreviewView::OpenRankMode();
        else
            Lottery::View::RecruitPreviewView::OpenRecruitMode();
    };
}

}  // namespace Zel::Features
