#include "battle/team/TeamBattleView.h"

#include <algorithm>

#include "battle/BattleCameraController.h"
#include "battle/BattleProxy.h"
#include "battle/team/TeamBattleController.h"
#include "battle/team/TeamBattleInstance.h"
#include "battle/team/TeamBattleProxy.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/camera/Camera.h"
#include "engine/motion/TweenPosition.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITable.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::TeamBattle::View::Battle {

namespace {
Model::TeamBattleProxy* Proxy() {
    return Model::TeamBattleProxy::instance;
}
Zel::Battle::Model::BattleProxy* Fight() {
    return Zel::Battle::Model::BattleProxy::instance;
}
}  // namespace

void RegisterTeamBattleViews() {
    Engine::ComponentRegistry::Register<TeamBattleView>();
    Engine::ComponentRegistry::Register<TeamBattleRewardView>();
}

// --- TeamBattleView

void TeamBattleView::Awake() {
    RegisterMessage("ClickBoxBtn", [this](const Engine::MessageArg&) { ClickBoxBtn(); });
    RegisterMessage("ClickCloseBtn", [this](const Engine::MessageArg&) { ClickCloseBtn(); });
    Engine::UIBinder p(gameObject());
    m_lbKillCount = p.TryGet<Engine::UILabel>("boss/killCount");
    m_lbBossName = p.TryGet<Engine::UILabel>("boss/name");
    m_lbLevel = p.TryGet<Engine::UILabel>("boss/level");
    m_sliderHp = p.TryGet<Engine::UIProgressBar>("boss/hp");
    m_lbReward = p.TryGet<Engine::UILabel>("btnReward/label");
    m_chatTable = p.TryGet<Engine::UITable>("chat/table");
    if (Engine::SceneObject* t = gameObject()->Find("chat/template"))
        m_teamChatTemp = t;
    if (auto* l = m_lbReward.get())
        l->text(Language::GetLanguageById(WordReward));
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->changeTeamBattleMonsterHandler.Add(this, &TeamBattleView::ChangeTeamBattleMonsterHandler);
        raid->addTeamChatHandler.Add(this, &TeamBattleView::AddTeamChatHandler);
        raid->addHeroHpBarHandler.Add(this, &TeamBattleView::AddHeroHpBar);
        raid->removeHeroHpBarHandler.Add(this, &TeamBattleView::RemoveHeroHpBar);
    }
    if (auto* fight = Fight()) {
        fight->destroyTeamBattleRewardHandler.Add(this, &TeamBattleView::DestroyReward);
        fight->createTeamBattleRewardHandler.Add(this, &TeamBattleView::CreateBoxReward);
    }
}

void TeamBattleView::Start() {
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(TeamBattleInstance::TEAM_BATTLE_MONSTER_CHANGE_HP,
                              Observers::NotifyCallback(this, &TeamBattleView::ChangeMonsterHP));
        _observing = true;
    }
    if (Model::TeamBattleProxy* raid = Proxy())
        ShowBossLabels(raid->GetBossId(), raid->GetCount());
    if (Engine::SceneObject* t = m_teamChatTemp.get())
        t->SetActive(false);
    AddHeroHpBar();
    if (auto* fight = Fight())
        fight->CurrentSpeed(fight->CurrentSpeed() * 1.5f);
}

void TeamBattleView::OnDestroy() {
    if (Observers::IFacade* hub = Observers::Facade::Instance(); hub && _observing)
        hub->RemoveObserver(TeamBattleInstance::TEAM_BATTLE_MONSTER_CHANGE_HP,
                            Observers::NotifyCallback(this, &TeamBattleView::ChangeMonsterHP));
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->changeTeamBattleMonsterHandler.Remove(this, &TeamBattleView::ChangeTeamBattleMonsterHandler);
        raid->addTeamChatHandler.Remove(this, &TeamBattleView::AddTeamChatHandler);
        raid->addHeroHpBarHandler.Remove(this, &TeamBattleView::AddHeroHpBar);
        raid->removeHeroHpBarHandler.Remove(this, &TeamBattleView::RemoveHeroHpBar);
    }
    if (auto* fight = Fight()) {
        fight->destroyTeamBattleRewardHandler.Remove(this, &TeamBattleView::DestroyReward);
        fight->createTeamBattleRewardHandler.Remove(this, &TeamBattleView::CreateBoxReward);
    }
    viewList.clear();
}

void TeamBattleView::ShowBossLabels(uint32_t monsterId, uint32_t count) {
    if (auto* l = m_lbKillCount.get())
        l->text(Language::GetLanguageById(WordKillCount, count));
    auto row = Hero::Model::MonsterData::GetMonsterData(monsterId);
    if (!row) {
        if (monsterId != 0)
            MDebug::LogWarning("raid boss " + std::to_string(monsterId) + " has no monster row");
        return;
    }
    if (auto* l = m_lbBossName.get())
        l->text(row->monsterNameWithColor());
    if (auto* l = m_lbLevel.get())
        l->text(Language::GetLanguageById(WordLevel, row->monsterLv));
}

void TeamBattleView::ChangeTeamBattleMonsterHandler(uint32_t monsterId, uint32_t, uint32_t, uint16_t count) {
    ShowBossLabels(monsterId, count);
}

bool TeamBattleView::ChangeMonsterHP(Observers::INotification*) {
    Engine::UIProgressBar* bar = m_sliderHp.get();
    Model::TeamBattleProxy* raid = Proxy();
    if (!bar || !raid || !bar->gameObject()->activeSelf())
        return false;
    float value = raid->GetBossHpScale();
    // A living boss never shows an empty bar.
    if (value > 0 && value < 0.01f)
        value = 0.01f;
    bar->value(value);
    return true;
}

void TeamBattleView::AddHeroHpBar() {
    if (auto* bar = m_sliderHp.get())
        bar->gameObject()->SetActive(true);
}

void TeamBattleView::RemoveHeroHpBar() {
    if (auto* bar = m_sliderHp.get())
        bar->gameObject()->SetActive(false);
}

void TeamBattleView::AddTeamChatHandler(std::string text, bool /*effect*/) {
    Engine::UITable* table = m_chatTable.get();
    Engine::SceneObject* templ = m_teamChatTemp.get();
    if (text.empty() || !table || !templ)
        return;
    const auto& rows = table->gameObject()->children();
    if (static_cast<int>(rows.size()) >= MAX_SHOW_NUMBER)
        Engine::SceneObject::DestroyImmediate(rows.front().get());
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, table->gameObject());
    row->name("line");
    row->SetActive(true);
    if (auto* label = row->GetComponent<Engine::UILabel>())
        label->text(text);
    table->Reposition();
}

std::vector<std::string> TeamBattleView::ChatLines() const {
    std::vector<std::string> out;
    if (Engine::UITable* table = m_chatTable.get())
        for (const auto& row : table->gameObject()->children())
            if (auto* label = row->GetComponent<Engine::UILabel>())
                out.push_back(label->text());
    return out;
}

void TeamBattleView::CreateBoxReward(Engine::SceneObject* effectRoot, Engine::SceneObject* box) {
    Model::TeamBattleProxy* raid = Proxy();
    if (!raid || !effectRoot || !box)
        return;
    auto rewards = raid->GetShowBoxRewardList();
    if (!rewards)
        return;
    const int layer = Engine::LayerMask::NameToLayer("SoldierHeadView");
    for (const Game::GameResData& reward : *rewards) {
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(effectRoot);
        if (!icon) {
            MDebug::LogWarning("raid box reward icon could not be made");
            continue;
        }
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->isShowName = false;
        icon->GameResData(reward);
        Engine::SceneObject* o = icon->gameObject();
        o->localScale(Engine::Vector3::one());
        o->position(box->position());
        o->SetLayerRecursively(layer);
        Engine::Vector3 up = o->localPosition();
        up.y += 12;
        Engine::TweenPosition::Begin(o, 0.8f, up);
        viewList.emplace_back(o);
    }
    if (auto* cam = Zel::Battle::Controller::BattleCameraController::instance; cam && cam->battleCamera)
        targetTransfrom = cam->battleCamera->gameObject();
}

void TeamBattleView::Update() {
    Engine::SceneObject* camera = targetTransfrom.get();
    if (!camera || viewList.empty())
        return;
    Engine::SceneObject* newest = viewList.back().get();
    if (newest && !(newest->rotation() == camera->rotation()))
        newest->rotation(camera->rotation());
}

void TeamBattleView::DestroyReward() {
    targetTransfrom = nullptr;
    for (auto& icon : viewList)
        if (Engine::SceneObject* o = icon.get())
            Engine::SceneObject::Destroy(o);
    viewList.clear();
}

void TeamBattleView::ClickBoxBtn() {
    if (auto* ui = UI::UIMgr::Instance())
        ui->Open(RewardViewPath);
}

void TeamBattleView::ClickCloseBtn() {
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(WordExitAsk), [this] { ConfirmExit(); }, {});
}

void TeamBattleView::ConfirmExit() {
    if (auto* gc = Game::GameController::Instance())
        gc->RequestPlayerList();
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t me = game && game->playerInfo() ? game->playerInfo()->charId : 0;
    const uint64_t leader = Proxy() ? Proxy()->GetLeaderId() : 0;
    if (auto* c = Controller::TeamBattleController::instance)
        c->C2SOptRaidTeam(Protocol::RTO_CANCEL, static_cast<uint32_t>(me), leader);
    else
        MDebug::LogError("raid exit not sent: no raid controller");
}

// --- TeamBattleRewardView

void TeamBattleRewardView::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    Engine::UIBinder p(gameObject());
    titleLabel = p.TryGet<Engine::UILabel>("title");
    if (Engine::SceneObject* g = gameObject()->Find("grid"))
        rewardResGrid = g;
}

void TeamBattleRewardView::Start() {
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->addRewardHandler.Add(this, &TeamBattleRewardView::AddRewardHandler);
        _subscribed = true;
        for (const auto& [key, reward] : raid->GetRewardDic()) AddCell(reward);
    }
    if (auto* l = titleLabel.get())
        l->text(Language::GetLanguageById(WordTitle));
}

void TeamBattleRewardView::OnDestroy() {
    if (Model::TeamBattleProxy* raid = Proxy(); raid && _subscribed)
        raid->addRewardHandler.Remove(this, &TeamBattleRewardView::AddRewardHandler);
}

void TeamBattleRewardView::AddCell(const Game::GameResData& reward) {
    Cell cell{reward, {}};
    if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(rewardResGrid.get())) {
        icon->GameResData(reward);
        cell.view = icon->gameObject();
    }
    _rewardViewDic.push_back(std::move(cell));
}

void TeamBattleRewardView::AddRewardHandler(Game::GameResData reward) {
    // One cell per kind and id, as the tally keeps them.
    auto it = std::find_if(_rewardViewDic.begin(), _rewardViewDic.end(), [&](const Cell& c) {
        return c.reward.eGameResType == reward.eGameResType && c.reward.subId == reward.subId;
    });
    if (it == _rewardViewDic.end()) {
        AddCell(reward);
        return;
    }
    it->reward.count += reward.count;
    if (Engine::SceneObject* o = it->view.get())
        if (auto* icon = o->GetComponent<UI::GameResBigView>())
            icon->GameResData(it->reward);
}

std::vector<Game::GameResData> TeamBattleRewardView::Shown() const {
    std::vector<Game::GameResData> out;
    for (const Cell& c : _rewardViewDic) out.push_back(c.reward);
    return out;
}

void TeamBattleRewardView::ClickClose() {
    if (auto* ui = UI::UIMgr::Instance())
        ui->Close(TeamBattleView::RewardViewPath);
}

}  // namespace Zel::TeamBattle::View::Battle
