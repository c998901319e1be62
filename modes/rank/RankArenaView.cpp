#include "modes/rank/RankArenaView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EFriendLookType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "items/tips/TipsView.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/arena/ArenaRewardData.h"
#include "modes/rank/RankProxy.h"
#include "social/friend/FriendController.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Rank::View {

using Arena::Model::RankRewardData;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::RankProxy;
namespace P = Zel::Protocol;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::LabelText;
using UI::ViewParts::Part;
using UI::ViewParts::Show;
const std::vector<Game::GameResData>* RewardsOf(std::shared_ptr<const RankRewardData> row) {
    return row ? &row->RewardRes : nullptr;
}
}  // namespace

bool ShowRankRewards(Engine::SceneObject* root, const std::vector<Game::GameResData>* rewards,
                     bool bigIcons) {
    if (!rewards || rewards->empty()) {
        MDebug::LogError("res data is null");
        return false;
    }
    for (int k = 1; k <= 3; ++k) Show(root, "reward" + std::to_string(k), false);
    for (size_t k = 0; k < rewards->size() && k < 3; ++k) {
        const Game::GameResData& res = (*rewards)[k];
        const std::string slot = "reward" + std::to_string(k + 1);
        Show(root, slot, true);
        Label(root, slot + "/count", UI::UIUtil::ParseResCount(res.count));
        Engine::SceneObject* place = root->Find(slot);
        auto* icon = place ? place->GetComponent<Engine::UISprite>() : nullptr;
        if (!icon)
            continue;
        const bool baseRes = res.eGameResType == Game::EGameResType::RES;
        UI::GameResBigView* big = place->GetComponentInChildren<UI::GameResBigView>(true);
        if (big)
            big->gameObject()->SetActive(!baseRes && bigIcons);
        if (!baseRes && bigIcons) {
            icon->spriteName("");
            place->localScale({1.0f, 1.0f, 1.0f});
            if (!big)
                big = UI::GameResUtil::GetGameResBigView(place);
            if (big) {
                big->isShowCount = false;
                big->isShowName = false;
                big->GameResData(res);
                big->Scale(RowIconSize);
            }
            continue;
        }
        if (!baseRes)
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(res)));
        icon->spriteName(UI::GameResUtil::GetGameResIcon(res));
        const float scale = baseRes ? 1.0f : OtherRewardScale;
        place->localScale({scale, scale, 1.0f});
    }
    return true;
}

// --- row

void RankArenaTemplate::Awake() {
    RegisterMessage("ReleaseButton", [this](const Engine::MessageArg&) { ReleaseButton(); });
    RegisterMessage("PressButton", [this](const Engine::MessageArg&) { PressButton(); });
}

void RankArenaTemplate::Start() {
    if (RankProxy* proxy = RankProxy::Instance()) {
        proxy->showFileHeroDelegate.Add(this, &RankArenaTemplate::OnFiveHero);
        m_subscribed = true;
    }
}

void RankArenaTemplate::OnDestroy() {
    if (m_subscribed)
        if (RankProxy* proxy = RankProxy::Instance())
            proxy->showFileHeroDelegate.Remove(this, &RankArenaTemplate::OnFiveHero);
}

void RankArenaTemplate::OnFiveHero(std::shared_ptr<const P::ClientArenaOpponent> opponent) {
    if (!m_show)
        return;
    if (auto* tips = Tips::View::TipsView::Open())
        tips->SetTips(opponent, gameObject()->Find("portrait"), Engine::Vector3{});
}

std::string RankArenaTemplate::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

void RankArenaTemplate::SetData(const P::ClientRank& cr) {
    Engine::SceneObject* self = gameObject();
    m_show = false;
    m_cr = cr;
    Label(self, "name", cr.playername());
    Label(self, "guild",
          Language::GetLanguageById(
              10161017, cr.playerguild().empty() ? Language::GetLanguageById(10161015) : cr.playerguild()));
    Label(self, "level", std::to_string(cr.playerlev()));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    Show(self, "vip", cr.viplev() != 0 && game && game->ShowVip());
    if (auto* vip = Part<Engine::UISprite>(self, "vip"))
        vip->spriteName(UI::UIUtil::GetBaseVipResIcon(cr.viplev()));
    const uint32_t rank = cr.rank();
    Show(self, "medal", rank < 4);
    Show(self, "rank", rank > 3);
    if (rank >= 1 && rank <= 3) {
        if (auto* medal = Part<Engine::UISprite>(self, "medal"))
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
    } else if (rank > 3) {
        Label(self, "rank", Language::GetLanguageById(14200050, rank));
    }
    if (auto* portrait = Part<Engine::UISprite>(self, "portrait"))
        UI::UIUtil::SetHeroPhoto(portrait, cr.photo());
    auto row = rank == 0 ? RankRewardData::GetRankRewardData(RankRewardData::GetRankRewardLastKey())
                         : RankRewardData::GetRankRewardDataEX(rank);
    ShowRankRewards(self, RewardsOf(row), true);
}

void RankArenaTemplate::ClickShowTips() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    if (me && me->charId == m_cr.charid())
        return;
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->RequestTargetUserInfo(m_cr.charid(), Game::EFriendLookType::LookInfo);
}

// --- view

void RankArenaView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    Engine::SceneObject* self = gameObject();
    Show(self, "core/template", false);
    Label(self, "core/title", Language::GetLanguageById(14200020));
    Label(self, "core/rankAward", Language::GetLanguageById(14200052));
}

size_t RankArenaView::RowCount() const {
    Engine::SceneObject* rows = gameObject()->Find("core/sv/grid");
    return rows ? rows->children().size() : 0;
}

std::string RankArenaView::Text(const char* path) const {
    return LabelText(gameObject(), path);
}

void RankArenaView::CreateItems(const std::vector<P::ClientRankList>& list, int32_t) {
    if (list.empty())
        return;
    Engine::SceneObject* self = gameObject();
    const Arena::Model::ArenaProxy* arena = Arena::Model::ArenaProxy::Instance();
    const uint32_t rank = arena ? arena->GetArenaInfo().rank : 0;
    std::shared_ptr<const RankRewardData> reward;
    if (rank != 0) {
        Label(self, "core/myRank", Language::GetLanguageById(14200001, rank));
        if (rank == 1) {
            Label(self, "core/targetRank", Language::GetLanguageById(14200051));
            Label(self, "core/tip", Language::GetLanguageById(14200053, 1));
            reward = RankRewardData::GetRankRewardDataEX(1);
        } else {
            const uint32_t target = RankRewardData::GetRankMin(rank);
            Label(self, "core/targetRank", Language::GetLanguageById(14200002, target));
            Label(self, "core/tip", Language::GetLanguageById(14200004, target));
            reward = RankRewardData::GetRankRewardDataEX(target);
        }
    } else {
        const uint32_t last = RankRewardData::GetRankRewardLastKey();
        Label(self, "core/myRank", Language::GetLanguageById(14200001, Language::GetLanguageById(13340008)));
        Label(self, "core/targetRank", Language::GetLanguageById(14200002, last));
        Label(self, "core/tip", Language::GetLanguageById(14200004, last));
        reward = RankRewardData::GetRankRewardData(last);
    }
    if (Engine::SceneObject* mine = self->Find("core/myReward"))
        ShowRankRewards(mine, RewardsOf(reward));
    Engine::SceneObject* tmpl = self->Find("core/template");
    Engine::SceneObject* parent = self->Find("core/sv/grid");
    if (tmpl && parent)
        for (const P::ClientRank& entry : list.front().items()) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(tmpl, parent);
            row->SetActive(true);
            row->localPosition({0, 0, 0});
            row->localScale({1, 1, 1});
            if (auto* filler = row->GetComponent<RankArenaTemplate>())
                filler->SetData(entry);
        }
    if (auto* grid = Part<Engine::UIGrid>(self, "core/sv/grid"))
        grid->Reposition();
    if (auto* sv = Part<Engine::UIScrollView>(self, "core/sv"))
        sv->ResetPosition();
}

}  // namespace Zel::Rank::View
