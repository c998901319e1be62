/*
 * Draws the current ghost opponent and its rewards, and passes the player's choices on to the
 * controller, the shop, the bag or the item info screen. Start fills the fixed texts and calls
 * UpdateOpponentHandler once by hand; after that the same method runs whenever the proxy reports a
 * new opponent. It looks up the opponent's table row and gives it to GhostOpponentData, which
 * stores it in m_opponent and rebuilds the reward icons. ClickRefresh reads that stored row again
 * to decide whether to ask before the opponent is replaced. Coin and counter events change single
 * labels without a redraw.
 */
#include "modes/ghost/GhostBattleView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostController.h"
#include "modes/ghost/GhostInfoView.h"
#include "modes/ghost/GhostOpponentData.h"
#include "modes/ghost/GhostProxy.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

namespace {
Model::GhostProxy* Proxy() {
    return Model::GhostProxy::Instance();
}
// Gives 0 while there is no game proxy or no player record, so the coin label can be filled at any
// time.
uint32_t Held(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->GetBaseRes(type) : 0;
}
// Takes the first entry of the cost list, and 0 when the list is empty. The result is used for the
// price label only.
uint32_t RefreshPrice() {
    const auto& list = Game::GameData::GetGameData().ghostBattleRefreshCostList;
    return list.empty() ? 0 : list[0].count;
}
// Tells which reward icons open the ghost info screen. The type check comes first because subId is
// looked up as an item id; an id with no table row is not a ghost item.
bool IsGhostItem(const Game::GameResData& res) {
    if (res.eGameResType != Game::EGameResType::ITEM)
        return false;
    auto row = Item::Model::ItemData::GetItemData(res.subId);
    return row && row->itemType == Game::EItemType::Ghost;
}
}  // namespace

void GhostBattleView::Awake() {
    using M = Engine::MessageArg;
    RegisterMessage("ClickChallenge", [this](const M&) { ClickChallenge(); });
    RegisterMessage("ClickRefresh", [this](const M&) { ClickRefresh(); });
    RegisterMessage("ClickShop", [this](const M&) { ClickShop(); });
    RegisterMessage("ClickBag", [this](const M&) { ClickBag(); });
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    // ClickClose passes this same name to the close animation, so the two strings must stay equal.
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    passRewardGrid = b.Object("core/rewards/grid");
    spriteDiamond = b.Object("core/btnRefresh/diamond");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    refreshBtnLabel = b.TryGet<Engine::UILabel>("core/btnRefresh/Label");
    shopBtnLabel = b.TryGet<Engine::UILabel>("core/btnShop/Label");
    challengeBtnLabel = b.TryGet<Engine::UILabel>("core/btnChallenge/Label");
    bagBtnLabel = b.TryGet<Engine::UILabel>("core/btnBag/Label");
    challengeDescLabel = b.TryGet<Engine::UILabel>("core/challengeDesc");
    refreshDescLabel = b.TryGet<Engine::UILabel>("core/refreshDesc");
    activedChartLabel = b.TryGet<Engine::UILabel>("core/activedChart");
    ghostCoinLabel = b.TryGet<Engine::UILabel>("core/ghostCoin");
    passChapterLabel = b.TryGet<Engine::UILabel>("core/rewards/title");
    heroNameLabel = b.TryGet<Engine::UILabel>("core/hero/name");
    labelRefresh = b.TryGet<Engine::UILabel>("core/btnRefresh/price");
    bgTexture = b.TryGet<Engine::UITexture>("core/bg");
    heroAvatarTexture = b.TryGet<Engine::UITexture>("core/hero/avatar");
}

void GhostBattleView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    Text(refreshBtnLabel, Language::GetLanguageById(WordRefresh));
    Text(shopBtnLabel, Language::GetLanguageById(WordShop));
    Text(challengeBtnLabel, Language::GetLanguageById(WordChallenge));
    Text(bagBtnLabel, Language::GetLanguageById(WordBag));
    Model::GhostProxy* proxy = Proxy();
    // A missing proxy is shown as 0 fights, and the line is hidden at 0.
    const uint32_t tries = proxy ? proxy->GetChallengeTimes() : 0;
    Text(challengeDescLabel, Language::GetLanguageById(WordTries, tries));
    ShowWidget(challengeDescLabel.get(), tries > 0);
    Text(activedChartLabel, Language::GetLanguageById(WordActivated, proxy ? proxy->GetAllChapterNum() : 0));
    Text(ghostCoinLabel, Language::GetLanguageById(WordCoins, Held(Game::EBaseResType::GhostCoin)));
    Text(passChapterLabel, Language::GetLanguageById(WordRewards));
    Texture(bgTexture.get(), "texture/ghost_bg2");
    // Drawn directly first, because the handler added below reports only later changes.
    UpdateOpponentHandler();
    if (proxy) {
        proxy->updateOpponentHandler.Add(this, &GhostBattleView::UpdateOpponentHandler);
        m_proxyHooked = true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &GhostBattleView::SetBaseResHandler);
        game->setRefreshCountHandler.Add(this, &GhostBattleView::SetRefreshCountHandler);
        // One flag covers both game handlers, as they are added and removed together.
        m_gameHooked = true;
    }
}

// Removes only the handlers whose flag Start set, and looks each proxy up again in case it no
// longer exists. A handler left behind would be called on a destroyed view.
void GhostBattleView::OnDestroy() {
    if (m_proxyHooked)
        if (Model::GhostProxy* proxy = Proxy())
            proxy->updateOpponentHandler.Remove(this, &GhostBattleView::UpdateOpponentHandler);
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance()) {
            game->setBaseResHandler.Remove(this, &GhostBattleView::SetBaseResHandler);
            game->setRefreshCountHandler.Remove(this, &GhostBattleView::SetRefreshCountHandler);
        }
}

void GhostBattleView::GhostOpponentData(std::shared_ptr<const Model::GhostOpponentData> row) {
    m_opponent = std::move(row);
    // Old reward icons go before the null check, so an opponent without a row does not keep the
    // rewards of the one before.
    UI::TransformUtil::ClearChildren(passRewardGrid.get(), true);
    if (!m_opponent) {
        // An id the table does not hold: nothing to show or fight for.
        Text(heroNameLabel, "");
        return;
    }
    // A hero id without a table row only blanks the name; the rewards below are still listed.
    if (auto hero = Hero::Model::HeroData::GetHeroData(m_opponent->heroId)) {
        if (Engine::UITexture* avatar = heroAvatarTexture.get())
            Hero::Model::ShowHeroBodyMat(avatar, hero.get());
        Text(heroNameLabel, hero->NameWithColor());
    } else {
        Text(heroNameLabel, "");
    }
    for (const Game::GameResData& reward : m_opponent->rewardArr) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(passRewardGrid.get());
        if (!icon)
            continue;
        icon->GameResData(reward);
        // Reward icons are drawn at 70 percent of the standard icon size.
        icon->Scale(UI::GameResBigView::ICON_SIZE * 0.7f);
        icon->isShowCount = true;
        icon->isShowNeed = true;
        icon->isEnabledCollider = true;
        // A click does one of two things: ghost items open the info screen through
        // ClickBigViewHandler, and other rewards show the common tip. The callback holds a Ref and
        // not a bare pointer, so a click that arrives after the view is gone finds null and does
        // nothing.
        if (IsGhostItem(reward))
            icon->onClickAction1 = [self = Engine::Ref<GhostBattleView>(this)](UI::GameResBigView* v) {
                if (GhostBattleView* view = self.get())
                    view->ClickBigViewHandler(v);
            };
        else
            icon->isShowTip = true;
    }
    // The grid is laid out once after the loop, when all icons are in place.
    if (Engine::SceneObject* grid = passRewardGrid.get())
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
}

// Redraws the opponent and the refresh button. Without a proxy it passes a null row, which empties
// the reward grid and the name.
void GhostBattleView::UpdateOpponentHandler() {
    Model::GhostProxy* proxy = Proxy();
    GhostOpponentData(proxy ? Model::GhostOpponentData::GetGhostOpponentData(proxy->CurrentOpponentId())
                            : nullptr);
    const uint32_t free = proxy ? proxy->GetRefreshTimes() : 0;
    // The diamond and the free refresh line exclude each other: with 2 free refreshes the line is
    // shown and the diamond hidden, with 0 it is the other way round. The price text is set in
    // both cases.
    Show(spriteDiamond, free == 0);
    Text(labelRefresh, Language::GetLanguageById(WordPrice, RefreshPrice()));
    Text(refreshDescLabel, Language::GetLanguageById(WordFreeRefreshes, free));
    ShowWidget(refreshDescLabel.get(), free > 0);
}

// The event covers every base resource, so other types are ignored. The new value comes from the
// event itself and is not read again from the proxy.
void GhostBattleView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t newValue) {
    if (type == Game::EBaseResType::GhostCoin)
        Text(ghostCoinLabel, Language::GetLanguageById(WordCoins, newValue));
}

// The event's own value is unused; the figure is read from GhostProxy, the same source Start and
// UpdateOpponentHandler use.
void GhostBattleView::SetRefreshCountHandler(Game::ERefershType type, uint32_t) {
    Model::GhostProxy* proxy = Proxy();
    if (type == Game::ERefershType::GhostBattleChallengeTimes)
        Text(challengeDescLabel,
             Language::GetLanguageById(WordTries, proxy ? proxy->GetChallengeTimes() : 0));
    else if (type == Game::ERefershType::GhostBattleRefreshTimes)
        Text(refreshDescLabel,
             Language::GetLanguageById(WordFreeRefreshes, proxy ? proxy->GetRefreshTimes() : 0));
}

void GhostBattleView::ClickChallenge() {
    if (Controller::GhostController* c = Controller::GhostController::Instance())
        c->DoAttackStart();
}

void GhostBattleView::ClickRefresh() {
    Model::GhostProxy* proxy = Proxy();
    // Captures nothing, so the confirm dialog can hold it and run it even after this view has
    // closed.
    auto refresh = [] {
        if (Controller::GhostController* c = Controller::GhostController::Instance())
            c->DoRefreshBattleOpponent();
    };
    // Looks for a reward the player badly needs before the opponent is given up. Without a proxy
    // or a stored opponent there is nothing to check, and the refresh goes ahead at once.
    if (proxy && m_opponent)
        for (const Game::GameResData& reward : m_opponent->rewardArr) {
            if (reward.eGameResType != Game::EGameResType::ITEM)
                continue;
            auto row = Item::Model::ItemData::GetItemData(reward.subId);
            // Both conditions must hold: the item belongs to the ghost page and the proxy rates it
            // as badly needed.
            if (row && row->pageSign == Game::EItemPageType::Ghost &&
                proxy->GetGhostDegreeOfNeed(reward.subId) == Game::EGhostNeedType::BeBadlyInNeedOf) {
                // The refresh now waits for the player's confirmation. The return stops the direct
                // call at the end and also means one dialog is shown even if several rewards
                // match.
                UI::Alert::Confirm("", Language::GetLanguageById(WordWarn),
                                   Language::GetLanguageById(WordWarnConfirm),
                                   Language::GetLanguageById(WordWarnCancel), refresh, {});
                return;
            }
        }
    refresh();
}

void GhostBattleView::ClickShop() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::GhostShop, 0);
}

// The bag is opened by function type through GameProxy, as the shop is, so this view does not
// depend on the bag's class or prefab.
void GhostBattleView::ClickBag() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::GhostBag, 0);
}

// Takes the item from the clicked icon's own data, so one handler serves all ghost rewards.
void GhostBattleView::ClickBigViewHandler(UI::GameResBigView* icon) {
    if (!icon)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* info = ui->Open<GhostInfoView>(GhostInfoView::PrefabPath))
            info->SetGhostData(icon->GameResData());
}

void GhostBattleView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostBattleView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
