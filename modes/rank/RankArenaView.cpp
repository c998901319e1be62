/*
 * Fills the arena leaderboard and its rows from a ranking list and the arena reward table. The
 * view writes the player's own place and the next target, then clones a hidden template for each
 * ranked player and lets the clone's SetData show the entry with its reward. View and rows both
 * draw rewards through ShowRankRewards. A row keeps a copy of its entry, so a later press can ask
 * for that player without the list. Widgets are bound in Awake or InitFixedObjects and must be in
 * place before data is set.
 */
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
// The result points into the table row and owns nothing, so the caller must hold its own
// shared_ptr while using it, as SetData and CreateItems do with a local. A missing row gives null,
// which ShowRankRewards treats as no rewards.
const std::vector<Game::GameResData>* RewardsOf(std::shared_ptr<const RankRewardData> row) {
    return row ? &row->RewardRes : nullptr;
}
}  // namespace

bool ShowRankRewards(Engine::SceneObject* root, const std::vector<Game::GameResData>* rewards,
                     bool bigIcons) {
    RewardIcons icons;
    RewardCounts counts;
    // Slot names count from 1 and the arrays from 0: k = 0 binds "reward1" and "reward1/count".
    for (size_t k = 0; k < icons.size(); ++k) {
        const std::string slot = "reward" + std::to_string(k + 1);
        icons[k] = Part<Engine::UISprite>(root, slot);
        counts[k] = Part<Engine::UILabel>(root, slot + "/count");
    }
    return ShowRankRewards(icons, counts, rewards, bigIcons);
}

bool ShowRankRewards(const RewardIcons& icons, const RewardCounts& counts,
                     const std::vector<Game::GameResData>* rewards, bool bigIcons) {
    // This leaves before any slot is touched, so the icons keep the state they had.
    if (!rewards || rewards->empty()) {
        MDebug::LogError("res data is null");
        return false;
    }
    // All slots are hidden first and only the filled ones come back: with two rewards the third
    // slot stays hidden.
    for (const auto& icon : icons) Show(icon, false);
    // The shorter of the two lengths ends the loop, so rewards beyond the third are not shown.
    for (size_t k = 0; k < rewards->size() && k < icons.size(); ++k) {
        const Game::GameResData& res = (*rewards)[k];
        // A slot without its sprite is skipped and its reward is not moved on: if slot 2 is
        // missing, the second reward is dropped and the third still goes to slot 3.
        Engine::UISprite* icon = icons[k].get();
        if (!icon)
            continue;
        Engine::SceneObject* place = icon->gameObject();
        Show(place, true);
        Label(counts[k], UI::UIUtil::ParseResCount(res.count));
        const bool baseRes = res.eGameResType == Game::EGameResType::RES;
        // A big icon left by an earlier fill is found here and reused instead of making a second
        // one. It is switched off when this reward is drawn by the slot sprite.
        UI::GameResBigView* big = place->GetComponentInChildren<UI::GameResBigView>(true);
        if (big)
            big->gameObject()->SetActive(!baseRes && bigIcons);
        if (!baseRes && bigIcons) {
            icon->spriteName("");
            // An earlier fill may have left the slot at OtherRewardScale, which would shrink the
            // big icon placed under it.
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
        // The atlas changes only for rewards that are not base resources, and without a UIMgr the
        // sprite keeps the atlas it has.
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
    Engine::SceneObject* self = gameObject();
    vip = Part<Engine::UISprite>(self, "vip");
    portrait = Part<Engine::UISprite>(self, "portrait");
    medal = Part<Engine::UISprite>(self, "medal");
    level = Part<Engine::UILabel>(self, "level");
    name = Part<Engine::UILabel>(self, "name");
    guild = Part<Engine::UILabel>(self, "guild");
    rank = Part<Engine::UILabel>(self, "rank");
    for (size_t k = 0; k < rewardIcons.size(); ++k) {
        const std::string slot = "reward" + std::to_string(k + 1);
        rewardIcons[k] = Part<Engine::UISprite>(self, slot);
        rewardCounts[k] = Part<Engine::UILabel>(self, slot + "/count");
    }
    // Either message ends in ClickShowTips, so both ask for the player's information.
    RegisterMessage("ReleaseButton", [this](const Engine::MessageArg&) { ReleaseButton(); });
    RegisterMessage("PressButton", [this](const Engine::MessageArg&) { PressButton(); });
}

void RankArenaTemplate::Start() {
    // Without a proxy nothing is added, and m_subscribed stays false so that OnDestroy does not
    // remove a handler that was never there.
    if (RankProxy* proxy = RankProxy::Instance()) {
        proxy->showFileHeroDelegate.Add(this, &RankArenaTemplate::OnFiveHero);
        m_subscribed = true;
    }
}

void RankArenaTemplate::OnDestroy() {
    // The delegate was given this row's address, so the row must take itself off before it goes
    // away.
    if (m_subscribed)
        if (RankProxy* proxy = RankProxy::Instance())
            proxy->showFileHeroDelegate.Remove(this, &RankArenaTemplate::OnFiveHero);
}

void RankArenaTemplate::OnFiveHero(std::shared_ptr<const P::ClientArenaOpponent> opponent) {
    if (!m_show)
        return;
    if (auto* tips = Tips::View::TipsView::Open())
        tips->SetTips(opponent, portrait ? portrait->gameObject() : nullptr, Engine::Vector3{});
}

std::string RankArenaTemplate::Text(const char* part) const {
    return LabelText(gameObject(), part);
}

void RankArenaTemplate::SetData(const P::ClientRank& cr) {
    m_show = false;
    m_cr = cr;
    Label(name, cr.playername());
    Label(guild,
          Language::GetLanguageById(
              10161017, cr.playerguild().empty() ? Language::GetLanguageById(10161015) : cr.playerguild()));
    Label(level, std::to_string(cr.playerlev()));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The badge needs both a VIP level above 0 and the game's consent through ShowVip; without a
    // GameProxy it is hidden.
    Show(vip, cr.viplev() != 0 && game && game->ShowVip());
    if (Engine::UISprite* v = vip.get())
        v->spriteName(UI::UIUtil::GetBaseVipResIcon(cr.viplev()));
    const uint32_t place = cr.rank();
    Show(medal, place < 4);
    Show(rank, place > 3);
    // Place 2 gives the sprite "paihangbang_no2_icon", while place 4 puts its number into text
    // 14200050 on the rank label.
    if (place >= 1 && place <= 3) {
        if (Engine::UISprite* m = medal.get())
            m->spriteName("paihangbang_no" + std::to_string(place) + "_icon");
    } else if (place > 3) {
        Label(rank, Language::GetLanguageById(14200050, place));
    }
    if (Engine::UISprite* p = portrait.get())
        UI::UIUtil::SetHeroPhoto(p, cr.photo());
    // Place 0 takes the row at the table's last key, the same one CreateItems offers a player
    // without a place. Every other place is looked up by its number.
    auto row = place == 0 ? RankRewardData::GetRankRewardData(RankRewardData::GetRankRewardLastKey())
                          : RankRewardData::GetRankRewardDataEX(place);
    ShowRankRewards(rewardIcons, rewardCounts, RewardsOf(row), true);
}

void RankArenaTemplate::ClickShowTips() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    // A press on the player's own row asks for nothing. If the player's data is not there yet, the
    // comparison is skipped and the request is sent.
    if (me && me->charId == m_cr.charid())
        return;
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->RequestTargetUserInfo(m_cr.charid(), Game::EFriendLookType::LookInfo);
}

// --- view

void RankArenaView::InitFixedObjects() {
    closeAniType = UI::UIUtil::EViewAniType::NormalView;
    Engine::SceneObject* self = gameObject();
    title = Part<Engine::UILabel>(self, "core/title");
    myRank = Part<Engine::UILabel>(self, "core/myRank");
    targetRank = Part<Engine::UILabel>(self, "core/targetRank");
    tip = Part<Engine::UILabel>(self, "core/tip");
    rankAward = Part<Engine::UILabel>(self, "core/rankAward");
    diamond = Part<Engine::UILabel>(self, "core/diamond");
    gold = Part<Engine::UILabel>(self, "core/gold");
    arenaCoin = Part<Engine::UILabel>(self, "core/arenaCoin");
    rowTemplate = self->Find("core/template");
    rowParent = self->Find("core/sv/grid");
    grid = Part<Engine::UIGrid>(self, "core/sv/grid");
    scrollView = Part<Engine::UIScrollView>(self, "core/sv");
    for (size_t k = 0; k < rewardIcons.size(); ++k) {
        const std::string slot = "core/myReward/reward" + std::to_string(k + 1);
        rewardIcons[k] = Part<Engine::UISprite>(self, slot);
        rewardCounts[k] = Part<Engine::UILabel>(self, slot + "/count");
    }
    // The template serves only as the source for the clones, so it must not appear as a row
    // itself.
    Show(rowTemplate, false);
    Label(title, Language::GetLanguageById(14200020));
    Label(rankAward, Language::GetLanguageById(14200052));
}

size_t RankArenaView::RowCount() const {
    Engine::SceneObject* rows = rowParent.get();
    return rows ? rows->children().size() : 0;
}

std::string RankArenaView::Text(const char* path) const {
    return LabelText(gameObject(), path);
}

void RankArenaView::CreateItems(const std::vector<P::ClientRankList>& list, int32_t) {
    // An empty list changes nothing on the screen. A list whose first ranking has no items still
    // fills the player's own part and adds no rows.
    if (list.empty())
        return;
    const Arena::Model::ArenaProxy* arena = Arena::Model::ArenaProxy::Instance();
    // Rank 0 stands for no place, and a missing ArenaProxy is treated the same way.
    const uint32_t rank = arena ? arena->GetArenaInfo().rank : 0;
    std::shared_ptr<const RankRewardData> reward;
    if (rank != 0) {
        Label(myRank, Language::GetLanguageById(14200001, rank));
        // First place has nothing better to aim for, so it shows its own reward. Any other rank
        // takes its target from GetRankMin, and the label, the tip and the reward all use that one
        // number.
        if (rank == 1) {
            Label(targetRank, Language::GetLanguageById(14200051));
            Label(tip, Language::GetLanguageById(14200053, 1));
            reward = RankRewardData::GetRankRewardDataEX(1);
        } else {
            const uint32_t target = RankRewardData::GetRankMin(rank);
            Label(targetRank, Language::GetLanguageById(14200002, target));
            Label(tip, Language::GetLanguageById(14200004, target));
            reward = RankRewardData::GetRankRewardDataEX(target);
        }
    } else {
        // A player without a place aims for the last key of the reward table: if that key were
        // 5000, the target, the tip and the reward would all be those of 5000.
        const uint32_t last = RankRewardData::GetRankRewardLastKey();
        Label(myRank, Language::GetLanguageById(14200001, Language::GetLanguageById(13340008)));
        Label(targetRank, Language::GetLanguageById(14200002, last));
        Label(tip, Language::GetLanguageById(14200004, last));
        reward = RankRewardData::GetRankRewardData(last);
    }
    // bigIcons is left at false here, so rewards other than base resources appear as atlas icons
    // at OtherRewardScale, unlike in the rows.
    ShowRankRewards(rewardIcons, rewardCounts, RewardsOf(reward));
    Engine::SceneObject* tmpl = rowTemplate.get();
    Engine::SceneObject* parent = rowParent.get();
    if (tmpl && parent)
        for (const P::ClientRank& entry : list.front().items()) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(tmpl, parent);
            // The template was hidden, so the clone is switched on explicitly, and before SetData,
            // which writes to the widgets that Awake binds.
            row->SetActive(true);
            row->localPosition({0, 0, 0});
            row->localScale({1, 1, 1});
            if (auto* filler = row->GetComponent<RankArenaTemplate>())
                filler->SetData(entry);
        }
    // The grid can lay the rows out only once they all exist, and the scroll position is reset
    // after that so it fits the new layout.
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
    if (Engine::UIScrollView* sv = scrollView.get())
        sv->ResetPosition();
}

}  // namespace Zel::Rank::View
