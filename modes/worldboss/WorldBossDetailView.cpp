/*
 * Shows one boss and sends the attack on it, and prompts the player to share a boss. SetInfo
 * stores the boss and draws what stays fixed, while Update redraws the time left, the full-force
 * cost and the bonus colours every frame. The token count follows resource changes, and the
 * recovery countdown also runs on a one-second coroutine. Both attack buttons meet in Attack,
 * which checks tokens and time before it hands the owner's id to WorldBossController. The share
 * prompt passes its confirmation to the same controller and closes.
 */
#include "modes/worldboss/WorldBossDetailView.h"

#include <algorithm>

#include "campaign/map/ArrangeHeroMainView.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EBaseResRecoveTimerType.h"
#include "game/EChallengeType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroData.h"
#include "modes/worldboss/WorldBossController.h"
#include "modes/worldboss/WorldBossInfo.h"
#include "modes/worldboss/WorldBossUtil.h"
#include "modes/worldboss/WorldBossViewUtil.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::WorldBoss::View {

using GameBase::Language::Language;

namespace {
int64_t ServerSeconds() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
// Counts 0 while there is no game or player yet, so an attack with a cost above 0 ends in the
// purchase prompt rather than a request.
uint32_t Tokens() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* player = game ? game->playerInfo() : nullptr;
    return player ? player->rebelArmyFreeCount : 0;
}
// The holder's own picture gives way to the resource's icon: bare, without frame or background.
void PutIcon(Engine::SceneObject* holder, const Game::GameResData& res) {
    if (!holder)
        return;
    if (auto* own = holder->GetComponent<Engine::UISprite>())
        own->enabled(false);
    // Clearing first keeps a repeated call from stacking a second icon in the holder.
    ClearChildren(holder);
    if (auto* icon = UI::GameResUtil::GetGameResBigView(holder)) {
        // Only the type and sub-id are taken over, with an amount of 0, because the cost stands in
        // a label of its own.
        icon->GameResData(Game::GameResData(res.eGameResType, res.subId, 0));
        icon->Scale(32);
        icon->IsShowBorderFrame(false);
        icon->IsShowBg(false);
    }
}
}  // namespace

void WorldBossDetailView::InitFixedObjects() {
    // The click methods run through these messages; the lambdas drop the AttackResult, which
    // matters only to direct callers.
    RegisterMessage("ClickEmbattle", [this](const Engine::MessageArg&) { ClickEmbattle(); });
    RegisterMessage("ClickAddPunitiveToken", [this](const Engine::MessageArg&) { ClickAddPunitiveToken(); });
    RegisterMessage("ClickNormalAttack", [this](const Engine::MessageArg&) { ClickNormalAttack(); });
    RegisterMessage("ClickFullForceAttack", [this](const Engine::MessageArg&) { ClickFullForceAttack(); });
    Engine::UIBinder p(gameObject());
    auto label = [&p](const char* path) {
        return Engine::Ref<Engine::UILabel>(p.TryGet<Engine::UILabel>(path));
    };
    // A path that is not found leaves its reference empty, which is why later code tests get()
    // before it touches a widget.
    bossTexture = p.TryGet<Engine::UITexture>("core/bossTexture");
    bossHpBar = p.TryGet<Engine::UIProgressBar>("core/bossHpBar");
    bossNameLabel = label("core/bossNameLabel");
    bossLevelLabel = label("core/bossLevelLabel");
    bossHPLabel = label("core/bossHPLabel");
    bossEscapeTimeTitleLabel = label("core/bossEscapeTimeTitleLabel");
    bossEscapeTimeLabel = label("core/bossEscapeTimeLabel");
    punitiveTokenCountTitleLabel = label("core/punitiveTokenCountTitleLabel");
    punitiveTokenCountLabel = label("core/punitiveTokenCountLabel");
    lbRefresh = label("core/lbRefresh");
    lbRefreshTimes = label("core/lbRefreshTimes");
    preferentialActivity1Label = label("core/preferentialActivity1Label");
    preferentialActivity2Label = label("core/preferentialActivity2Label");
    normalAttackLabel = label("core/btnNormalAttack/normalAttackLabel");
    normalAttackCostLabel = label("core/btnNormalAttack/normalAttackCostLabel");
    fullForceAttackLabel = label("core/btn_full_force_attack/fullForceAttackLabel");
    fullForceAttackCostLabel = label("core/btn_full_force_attack/fullForceAttackCostLabel");
    bossTipsLabel = label("core/bossTipsLabel");
    embattleLabel = label("core/btnEmbattle/embattleLabel");
    normalAttackSprite = gameObject()->Find("core/btnNormalAttack/normalAttackSprite");
    fullForceAttackSprite = gameObject()->Find("core/btn_full_force_attack/fullForceAttackSprite");
    needAttackSprite = gameObject()->Find("core/needAttackSprite");

    using UI::ViewParts::Label;
    const Game::GameData& gd = Game::GameData::GetGameData();
    Label(bossEscapeTimeTitleLabel, Language::GetLanguageById(WordEscape));
    Label(punitiveTokenCountTitleLabel, Language::GetLanguageById(WordTokens));
    Label(lbRefresh, Language::GetLanguageById(WordRefresh));
    Label(preferentialActivity1Label, Language::GetLanguageById(WordBonus1));
    Label(preferentialActivity2Label, Language::GetLanguageById(WordBonus2));
    Label(normalAttackLabel, Language::GetLanguageById(WordNormalAttack));
    Label(fullForceAttackLabel, Language::GetLanguageById(WordFullForceAttack));
    Label(bossTipsLabel, Language::GetLanguageById(WordTips));
    Label(embattleLabel, Language::GetLanguageById(WordEmbattle));
    // The normal cost is written only here, whereas RefreshEachFrame writes the full-force cost
    // again on every frame.
    Label(normalAttackCostLabel, "x" + std::to_string(WorldBossUtil::GetNormalAttackCost()));
    Label(fullForceAttackCostLabel, "x" + std::to_string(WorldBossUtil::GetFullForceAttackCost()));
    PutIcon(normalAttackSprite.get(), gd.bossNormalAttackResource);
    PutIcon(fullForceAttackSprite.get(), gd.bossToBlowResource);
    PutIcon(needAttackSprite.get(), gd.bossNormalAttackResource);
    // Gives the label its first text, since the coroutine waits a whole second before its own
    // first refresh.
    RefreshCountdown();
}

void WorldBossDetailView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        // The handler ignores which resource changed and redraws both token labels. It captures
        // this, so UnregisterDelegates has to remove it before the view goes away.
        game->setBaseResHandler.Add(this, [this](Game::EBaseResType, uint32_t, uint32_t) {
            RefreshTokenCount();
            RefreshCountdown();
        });
        // Set only when a proxy was there to subscribe to, so that UnregisterDelegates knows
        // whether there is anything to undo.
        m_subscribed = true;
    }
}

void WorldBossDetailView::UnregisterDelegates() {
    if (!m_subscribed)
        return;
    // Cleared before the removal, so a second call returns early; the proxy is fetched again
    // because it may be gone by now.
    m_subscribed = false;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.RemoveAll(this);
}

void WorldBossDetailView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    // The view is passed as a parameter instead of being captured: the lambda object dies at the
    // end of this statement, and a capture would dangle once the coroutine resumes, while
    // parameters are copied into the coroutine's frame.
    RestartCoroutine(
        [](WorldBossDetailView* self) -> Engine::Task {
            while (true) {
                co_await Engine::WaitSeconds(1);
                self->RefreshCountdown();
            }
        }(this),
        "TokenCountdown");
}

void WorldBossDetailView::Update() {
    RefreshEachFrame();
}

// Passing null forgets the boss but leaves the old texts on screen; TimeLeft() is then 0 and
// Attack, given enough tokens, answers Escaped.
void WorldBossDetailView::SetInfo(std::shared_ptr<Model::WorldBossInfo> info) {
    _worldBossInfo = std::move(info);
    if (!_worldBossInfo)
        return;
    using UI::ViewParts::Label;
    const Model::WorldBossData* row = _worldBossInfo->worldBossData.get();
    // Without a table row the picture and name stay as they were, while level and health still
    // come from the server's record.
    if (row) {
        if (Engine::UITexture* texture = bossTexture.get())
            Hero::Model::ShowHeroBodyMat(texture, std::string_view(row->halfBody));
        if (Engine::UILabel* name = bossNameLabel.get()) {
            name->text(WorldBossUtil::GetWorldBossFullName(*row));
            name->color(WorldBossUtil::GetBossNameColor(row->bossType));
        }
    }
    Label(bossLevelLabel, Language::GetLanguageById(WordLevel, _worldBossInfo->level));
    Label(bossHPLabel,
          Language::GetLanguageById(WordHp, _worldBossInfo->curHealth, _worldBossInfo->maxHealth));
    // Dividing as double keeps the fraction, which integer division would cut to 0: 250 of 1000
    // gives 0.25. A maximum of 0 shows an empty bar instead of dividing by zero.
    if (Engine::UIProgressBar* bar = bossHpBar.get())
        bar->value(_worldBossInfo->maxHealth == 0
                       ? 0.0f
                       : static_cast<float>(static_cast<double>(_worldBossInfo->curHealth) /
                                            static_cast<double>(_worldBossInfo->maxHealth)));
    RefreshTokenCount();
    RefreshEachFrame();
}

// No boss counts as no time left, the same answer as for a boss that has escaped.
int64_t WorldBossDetailView::TimeLeft() const {
    return _worldBossInfo ? _worldBossInfo->TimeLeft(ServerSeconds()) : 0;
}

void WorldBossDetailView::RefreshEachFrame() {
    // TimeLeft() goes negative once the boss has escaped, so the display stops at 0.
    UI::ViewParts::Label(bossEscapeTimeLabel,
                         UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, TimeLeft())));
    // Asked anew each frame so that a change of cost shows while the view is open;
    // ClickFullForceAttack asks again at the click instead of reading this label.
    UI::ViewParts::Label(fullForceAttackCostLabel,
                         "x" + std::to_string(WorldBossUtil::GetFullForceAttackCost()));
    if (Engine::UILabel* l = preferentialActivity1Label.get())
        l->color(
            WorldBossUtil::GetFestivityDescriptionColor(WorldBossUtil::IsFullForceAttackCostHalfActive()));
    if (Engine::UILabel* l = preferentialActivity2Label.get())
        l->color(WorldBossUtil::GetFestivityDescriptionColor(WorldBossUtil::IsDoubleExploitActive()));
}

void WorldBossDetailView::RefreshTokenCount() {
    UI::ViewParts::Label(
        punitiveTokenCountLabel,
        Language::GetLanguageById(WordTokenCount, Tokens(), Game::GameData::GetGameData().bossFreeMaxCount));
}

// Starts from the "full" text and replaces it only while the free token resource is below its
// maximum. The recovery time is a server second: with recovery at 5000 and the server at 4910, 90
// seconds are shown. A recovery time already past shows as 0 until the resource itself changes.
void WorldBossDetailView::RefreshCountdown() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* player = game ? game->playerInfo() : nullptr;
    std::string text = Language::GetLanguageById(WordTokensFull);
    if (game && player &&
        game->GetBaseRes(Game::EBaseResType::PunitiveFreeTime) <
            game->GetBaseRes(Game::EBaseResType::PunitiveFreeTimeMax)) {
        const int64_t next =
            player->GetBaseResRecoverTime(Game::EBaseResRecoveTimerType::PunitiveRecoverTime);
        text = UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, next - ServerSeconds()));
    }
    UI::ViewParts::Label(lbRefreshTimes, text);
}

void WorldBossDetailView::ClickEmbattle() {
    // The view is filled in only if the manager exists and the open succeeded.
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (auto* view = ui ? ui->Open<Map::View::ArrangeHeroMainView>(ARRANGE_VIEW) : nullptr)
        view->SetInfo(Game::EChallengeType::maze, nullptr);
}

void WorldBossDetailView::ClickAddPunitiveToken() {
    UI::Alert::ShowBuyGameRes(WordBuyTokens, Game::GameResData(Game::EGameResType::ITEM, TokenItem, 0));
}

WorldBossDetailView::AttackResult WorldBossDetailView::ClickNormalAttack() {
    return Attack(Controller::WorldBossController::AttackNormal, WorldBossUtil::GetNormalAttackCost());
}

WorldBossDetailView::AttackResult WorldBossDetailView::ClickFullForceAttack() {
    return Attack(Controller::WorldBossController::AttackFullForce, WorldBossUtil::GetFullForceAttackCost());
}

// Tokens are checked before time, so a player short of tokens gets the purchase prompt even for an
// escaped boss. With a cost of 2, holding 1 token returns Purchase, while holding exactly 2 goes
// on to the time check.
WorldBossDetailView::AttackResult WorldBossDetailView::Attack(uint32_t kind, uint32_t cost) {
    if (Tokens() < cost) {
        ClickAddPunitiveToken();
        return AttackResult::Purchase;
    }
    // The null test also guards the read of ownerUserId below.
    if (!_worldBossInfo || TimeLeft() <= 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordEscaped));
        return AttackResult::Escaped;
    }
    // The owner's id is what names the boss to the server. No token is deducted here; the count
    // label is redrawn when the resource handler fires.
    if (auto* c = Controller::WorldBossController::Instance())
        c->SendMsg_ArmyBossBattleStart(kind, _worldBossInfo->ownerUserId);
    UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().SoundUIfightpanjun);
    return AttackResult::Sent;
}

// --- the share prompt

void WorldBossShareView::InitFixedObjects() {
    RegisterMessage("ClickOk", [this](const Engine::MessageArg&) { ClickOk(); });
    Engine::UIBinder p(gameObject());
    descriptionLabel = p.TryGet<Engine::UILabel>("core/descriptionLabel");
    cancelLabel = p.TryGet<Engine::UILabel>("core/btnCancel/cancelLabel");
    okLabel = p.TryGet<Engine::UILabel>("core/btnOk/okLabel");
    beautiful_girl = p.TryGet<Engine::UITexture>("core/beautiful_girl");
    UI::ViewParts::Label(descriptionLabel, Language::GetLanguageById(WordDescription));
    UI::ViewParts::Label(cancelLabel, Language::GetLanguageById(WordCancel));
    UI::ViewParts::Label(okLabel, Language::GetLanguageById(WordOk));
}

void WorldBossShareView::OnStartProc() {
    // The picture is chosen by a fixed number here, unlike the detail view, which passes the name
    // from the boss's row.
    Hero::Model::ShowHeroBodyMat(beautiful_girl.get(), HeroPicture);
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
}

// Closes at once without waiting for the server's reply, which the controller handles on its own.
void WorldBossShareView::ClickOk() {
    if (auto* c = Controller::WorldBossController::Instance())
        c->SendMsg_RebelArmyBossShare();
    ClickClose();
}

}  // namespace Zel::WorldBoss::View
