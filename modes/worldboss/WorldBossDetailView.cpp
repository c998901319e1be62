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

namespace Zel::WorldBoss::View {

using GameBase::Language::Language;

namespace {
int64_t ServerSeconds() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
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
    ClearChildren(holder);
    if (auto* icon = UI::GameResUtil::GetGameResBigView(holder)) {
        icon->GameResData(Game::GameResData(res.eGameResType, res.subId, 0));
        icon->Scale(32);
        icon->IsShowBorderFrame(false);
        icon->IsShowBg(false);
    }
}
}  // namespace

void WorldBossDetailView::InitFixedObjects() {
    RegisterMessage("ClickEmbattle", [this](const Engine::MessageArg&) { ClickEmbattle(); });
    RegisterMessage("ClickAddPunitiveToken", [this](const Engine::MessageArg&) { ClickAddPunitiveToken(); });
    RegisterMessage("ClickNormalAttack", [this](const Engine::MessageArg&) { ClickNormalAttack(); });
    RegisterMessage("ClickFullForceAttack", [this](const Engine::MessageArg&) { ClickFullForceAttack(); });
    Engine::SceneObject* self = gameObject();
    const Game::GameData& gd = Game::GameData::GetGameData();
    SetText(self, "core/bossEscapeTimeTitleLabel", Language::GetLanguageById(WordEscape));
    SetText(self, "core/punitiveTokenCountTitleLabel", Language::GetLanguageById(WordTokens));
    SetText(self, "core/lbRefresh", Language::GetLanguageById(WordRefresh));
    SetText(self, "core/preferentialActivity1Label", Language::GetLanguageById(WordBonus1));
    SetText(self, "core/preferentialActivity2Label", Language::GetLanguageById(WordBonus2));
    SetText(self, "core/btnNormalAttack/normalAttackLabel", Language::GetLanguageById(WordNormalAttack));
    SetText(self, "core/btn_full_force_attack/fullForceAttackLabel",
            Language::GetLanguageById(WordFullForceAttack));
    SetText(self, "core/bossTipsLabel", Language::GetLanguageById(WordTips));
    SetText(self, "core/btnEmbattle/embattleLabel", Language::GetLanguageById(WordEmbattle));
    SetText(self, "core/btnNormalAttack/normalAttackCostLabel",
            "x" + std::to_string(WorldBossUtil::GetNormalAttackCost()));
    SetText(self, "core/btn_full_force_attack/fullForceAttackCostLabel",
            "x" + std::to_string(WorldBossUtil::GetFullForceAttackCost()));
    PutIcon(self->Find("core/btnNormalAttack/normalAttackSprite"), gd.bossNormalAttackResource);
    PutIcon(self->Find("core/btn_full_force_attack/fullForceAttackSprite"), gd.bossToBlowResource);
    PutIcon(self->Find("core/needAttackSprite"), gd.bossNormalAttackResource);
    RefreshCountdown();
}

void WorldBossDetailView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, [this](Game::EBaseResType, uint32_t, uint32_t) {
            RefreshTokenCount();
            RefreshCountdown();
        });
        m_subscribed = true;
    }
}

void WorldBossDetailView::UnregisterDelegates() {
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.RemoveAll(this);
}

void WorldBossDetailView::OnStartProc() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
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

void WorldBossDetailView::SetInfo(std::shared_ptr<Model::WorldBossInfo> info) {
    _worldBossInfo = std::move(info);
    if (!_worldBossInfo)
        return;
    Engine::SceneObject* self = gameObject();
    const Model::WorldBossData* row = _worldBossInfo->worldBossData.get();
    if (row) {
        if (auto* texture = Engine::UIBinder(self).TryGet<Engine::UITexture>("core/bossTexture"))
            Hero::Model::ShowHeroBodyMat(texture, std::string_view(row->halfBody));
        if (Engine::UILabel* name = Label(self, "core/bossNameLabel")) {
            name->text(WorldBossUtil::GetWorldBossFullName(*row));
            name->color(WorldBossUtil::GetBossNameColor(row->bossType));
        }
    }
    SetText(self, "core/bossLevelLabel", Language::GetLanguageById(WordLevel, _worldBossInfo->level));
    SetText(self, "core/bossHPLabel",
            Language::GetLanguageById(WordHp, _worldBossInfo->curHealth, _worldBossInfo->maxHealth));
    if (auto* bar = Engine::UIBinder(self).TryGet<Engine::UIProgressBar>("core/bossHpBar"))
        bar->value(_worldBossInfo->maxHealth == 0
                       ? 0.0f
                       : static_cast<float>(static_cast<double>(_worldBossInfo->curHealth) /
                                            static_cast<double>(_worldBossInfo->maxHealth)));
    RefreshTokenCount();
    RefreshEachFrame();
}

int64_t WorldBossDetailView::TimeLeft() const {
    return _worldBossInfo ? _worldBossInfo->TimeLeft(ServerSeconds()) : 0;
}

void WorldBossDetailView::RefreshEachFrame() {
    Engine::SceneObject* self = gameObject();
    SetText(self, "core/bossEscapeTimeLabel",
            UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, TimeLeft())));
    SetText(self, "core/btn_full_force_attack/fullForceAttackCostLabel",
            "x" + std::to_string(WorldBossUtil::GetFullForceAttackCost()));
    if (Engine::UILabel* l = Label(self, "core/preferentialActivity1Label"))
        l->color(
            WorldBossUtil::GetFestivityDescriptionColor(WorldBossUtil::IsFullForceAttackCostHalfActive()));
    if (Engine::UILabel* l = Label(self, "core/preferentialActivity2Label"))
        l->color(WorldBossUtil::GetFestivityDescriptionColor(WorldBossUtil::IsDoubleExploitActive()));
}

void WorldBossDetailView::RefreshTokenCount() {
    SetText(
        gameObject(), "core/punitiveTokenCountLabel",
        Language::GetLanguageById(WordTokenCount, Tokens(), Game::GameData::GetGameData().bossFreeMaxCount));
}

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
    SetText(gameObject(), "core/lbRefreshTimes", text);
}

void WorldBossDetailView::ClickEmbattle() {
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

WorldBossDetailView::AttackResult WorldBossDetailView::Attack(uint32_t kind, uint32_t cost) {
    if (Tokens() < cost) {
        ClickAddPunitiveToken();
        return AttackResult::Purchase;
    }
    if (!_worldBossInfo || TimeLeft() <= 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordEscaped));
        return AttackResult::Escaped;
    }
    if (auto* c = Controller::WorldBossController::Instance())
        c->SendMsg_ArmyBossBattleStart(kind, _worldBossInfo->ownerUserId);
    UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().SoundUIfightpanjun);
    return AttackResult::Sent;
}

// --- the share prompt

void WorldBossShareView::InitFixedObjects() {
    RegisterMessage("ClickOk", [this](const Engine::MessageArg&) { ClickOk(); });
    Engine::SceneObject* self = gameObject();
    SetText(self, "core/descriptionLabel", Language::GetLanguageById(WordDescription));
    SetText(self, "core/btnCancel/cancelLabel", Language::GetLanguageById(WordCancel));
    SetText(self, "core/btnOk/okLabel", Language::GetLanguageById(WordOk));
}

void WorldBossShareView::OnStartProc() {
    Hero::Model::ShowHeroBodyMat(
        Engine::UIBinder(gameObject()).TryGet<Engine::UITexture>("core/beautiful_girl"), HeroPicture);
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
}

void WorldBossShareView::ClickOk() {
    if (auto* c = Controller::WorldBossController::Instance())
        c->SendMsg_RebelArmyBossShare();
    ClickClose();
}

}  // namespace Zel::WorldBoss::View
