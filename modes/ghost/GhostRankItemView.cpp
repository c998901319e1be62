/*
 * Shows one ranking row from either of two record kinds, which both pass through Fill. The row
 * keeps a copy of its current record, and the head button later reads the player from it. Pressing
 * the head only marks the row as wanting tips; the tip data arrives through RankProxy's delegates,
 * which reach every hooked row, and the mark decides which row opens the tip. Releasing opens the
 * player's details by a route that depends on the record kind.
 */
#include "modes/ghost/GhostRankItemView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"
#include "game/EFriendLookType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "items/tips/TipsView.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/rank/RankProxy.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/friend/FriendController.h"
#include "social/friend/FriendDetailInfoView.h"
#include "ui/EUILayer.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
// Gives 0 while the player info is missing, the same value CharId gives for an unfilled row.
uint64_t OwnId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}
Tips::View::TipsView* Tips() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* view =
        ui ? ui->OpenView(Tips::View::TipsView::m_strPrefabPath, UI::EUILayer::TIPS) : nullptr;
    return view ? view->GetComponent<Tips::View::TipsView>() : nullptr;
}
}  // namespace

void GhostRankItemView::Awake() {
    using M = Engine::MessageArg;
    // The handlers are found by these message names, so the strings must match what the button
    // sends.
    RegisterMessage("ClickHeadButton", [this](const M&) { ClickHeadButton(); });
    RegisterMessage("ReleaseButton", [this](const M&) { ReleaseButton(); });
    Engine::UIBinder b(gameObject());
    m_nameLabel = b.TryGet<Engine::UILabel>("name");
    m_serverNameLabel = b.TryGet<Engine::UILabel>("server");
    m_rankLabel = b.TryGet<Engine::UILabel>("rank");
    m_ghostMapValue = b.TryGet<Engine::UILabel>("value");
    m_ghostMapCount = b.TryGet<Engine::UILabel>("count");
    m_vipSprite = b.TryGet<Engine::UISprite>("vip");
    m_photoSprite = b.TryGet<Engine::UISprite>("photo");
    m_rankSprite = b.TryGet<Engine::UISprite>("medal");
    m_starSpriteList = b.root()->Find("stars");
    // The order matters: Fill uses rank - 1 as the index, so e1 belongs to first place and e3 to
    // third.
    for (const char* name : {"effects/e1", "effects/e2", "effects/e3"})
        effectList.emplace_back(b.root()->Find(name));
}

void GhostRankItemView::Start() {
    if (Rank::Model::RankProxy* ranks = Rank::Model::RankProxy::Instance()) {
        ranks->showFileHeroDelegate.Add(this, &GhostRankItemView::ShowFiveHeroTip);
        ranks->showHeroDelegate.Add(this, &GhostRankItemView::ShowHeroTip);
        ranks->showWeaponDelegate.Add(this, &GhostRankItemView::ShowWeaponTip);
        // Remembers that the delegates were really added, so OnDestroy does not try to remove them
        // when Start never ran or found no RankProxy.
        m_hooked = true;
    }
}

void GhostRankItemView::OnDestroy() {
    if (m_hooked)
        if (Rank::Model::RankProxy* ranks = Rank::Model::RankProxy::Instance()) {
            ranks->showFileHeroDelegate.Remove(this, &GhostRankItemView::ShowFiveHeroTip);
            ranks->showHeroDelegate.Remove(this, &GhostRankItemView::ShowHeroTip);
            ranks->showWeaponDelegate.Remove(this, &GhostRankItemView::ShowWeaponTip);
        }
}

void GhostRankItemView::Fill(const std::string& name, uint32_t vip, uint64_t rank, uint64_t value,
                             uint64_t count, uint32_t photo) {
    // A row can be filled again with another player, so a press on the previous one must not let
    // tips open for the new one.
    m_show = false;
    Text(m_nameLabel, name);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The VIP mark needs both a level above 0 and the game's own switch for showing VIP.
    ShowWidget(m_vipSprite.get(), vip != 0 && game && game->ShowVip());
    ShowWidget(m_rankSprite.get(), rank < 4);
    ShowWidget(m_rankLabel.get(), rank > 3);
    Text(m_ghostMapValue, Language::GetLanguageById(WordValue, value));
    Text(m_ghostMapCount, Language::GetLanguageById(WordCount, count));
    Show(m_starSpriteList, false);
    UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), photo);
    // All effects are hidden first, or a row that moved from rank 1 to rank 2 would show both.
    for (const auto& e : effectList) Show(e, false);
    // Rank 2 picks the sprite paihangbang_no2_icon and effectList[1]. The lower bound matters as
    // well: the rank is unsigned, so rank 0 would wrap to a huge index.
    if (rank >= 1 && rank <= 3) {
        if (Engine::UISprite* medal = m_rankSprite.get())
            medal->spriteName("paihangbang_no" + std::to_string(rank) + "_icon");
        Show(effectList[rank - 1], true);
    } else if (rank > 3) {
        Text(m_rankLabel, Language::GetLanguageById(WordRank, rank));
    }
}

void GhostRankItemView::SetData(const Protocol::ClientRank& record, bool showServer) {
    m_cr = record;
    // At most one record may be set. CharId looks at m_cr first but ReleaseButton at m_gr, so a
    // leftover record would make them act on different players.
    m_gr.reset();
    ShowWidget(m_serverNameLabel.get(), showServer);
    // In this record the template id field carries the count of activated diagrams.
    Fill(record.playername(), record.viplev(), record.rank(), record.value(), record.templateid(),
         record.photo());
}

void GhostRankItemView::SetData(const Model::GhostRankInfo& entry) {
    m_gr = entry;
    m_cr.reset();
    ShowWidget(m_serverNameLabel.get(), true);
    // The entry carries its server's name; the row shows it.
    Text(m_serverNameLabel, entry.serverName);
    Fill(entry.player.charname(), entry.player.viplevel(), entry.rank, entry.value1, entry.value2,
         entry.player.photo());
}

uint64_t GhostRankItemView::CharId() const {
    return m_cr ? m_cr->charid() : m_gr ? m_gr->player.charid() : 0;
}

void GhostRankItemView::ClickHeadButton() {
    // The player's own row ignores the press. So does an unfilled row while the player info is
    // missing, as both ids are then 0.
    if (CharId() != OwnId())
        ClickShowTips(nullptr, true);
}

void GhostRankItemView::ClickShowTips(Engine::SceneObject*, bool show) {
    if (CharId() == OwnId())
        return;
    // Showing only sets the mark that the three tip handlers check; hiding also closes a tips
    // screen that is already open.
    m_show = show;
    if (!show)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* tips = ui->Get<Tips::View::TipsView>(Tips::View::TipsView::m_strPrefabPath))
                tips->CloseTips();
}

// Without the mark the handler does nothing, since the same data is delivered to the other rows
// too. The photo serves as the tip's anchor object, or null when the layout lacks it.
void GhostRankItemView::ShowFiveHeroTip(std::shared_ptr<const Protocol::ClientArenaOpponent> formation) {
    if (m_show)
        if (Tips::View::TipsView* tips = Tips())
            tips->SetTips(std::move(formation),
                          m_photoSprite.get() ? m_photoSprite.get()->gameObject() : nullptr, {1, 1, 1});
}

void GhostRankItemView::ShowHeroTip(std::shared_ptr<const Hero::Model::HeroInfo> hero) {
    if (m_show)
        if (Tips::View::TipsView* tips = Tips())
            tips->SetTips(std::move(hero), m_photoSprite.get() ? m_photoSprite.get()->gameObject() : nullptr);
}

void GhostRankItemView::ShowWeaponTip(std::shared_ptr<const Hero::Model::EquipNewData> weapon) {
    if (m_show)
        if (Tips::View::TipsView* tips = Tips())
            tips->SetTips(std::move(weapon),
                          m_photoSprite.get() ? m_photoSprite.get()->gameObject() : nullptr, nullptr);
}

void GhostRankItemView::ReleaseButton() {
    // A cross-server entry already holds the player's battle record, so the card is filled from it
    // without a request. A row of this server's ranking has only summary data and asks the friend
    // controller for the details by character id.
    if (m_gr) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* card = ui ? ui->Open<Friend::View::FriendDetailInfoView>(
                              Friend::View::FriendDetailInfoView::m_strPrefabPath)
                        : nullptr;
        if (!card)
            return;
        card->CreateFormationHeros(m_gr->player);
        return;
    }
    if (m_cr)
        if (Friend::Controller::FriendController* friends = Friend::Controller::FriendController::Instance())
            friends->RequestTargetUserInfo(m_cr->charid(), Game::EFriendLookType::LookInfo);
}

}  // namespace Zel::Ghost::View
