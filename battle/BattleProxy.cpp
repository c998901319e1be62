#include "battle/BattleProxy.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleCameraController.h"
#include "battle/BattleComboController.h"
#include "battle/BattleNewHeroView.h"
#include "battle/BattlePassView.h"
#include "battle/BattleResMgr.h"
#include "battle/BattleResultView.h"
#include "battle/BattleScreenLinks.h"
#include "battle/SoldierHeadView.h"
#include "battle/bullet/Bullet.h"
#include "battle/skill/BattleFormula.h"
#include "battle/soldier/SoldierInstance.h"
#include "battle/soldier/ai/BattleActions.h"
#include "battle/team/TeamBattleInstance.h"
#include "battle/team/TeamBattleProxy.h"
#include "battle/team/TeamBattleView.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Primitive.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UILabel.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/ProtocolProxy.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/NewHandHooks.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/stats/BattleUtil.h"
#include "hero/stats/StatSources.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/effect/EffMgr.h"
#include "ui/sound/SoundMgr.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::Battle::Model {

thread_local BattleProxy* BattleProxy::instance = nullptr;

namespace {
const Game::GameData& GD() {
    return Game::GameData::GetGameData();
}

// A fighter entering the battle shows its foot shadow, its name, its hp and (unless hidden) its hp bar over
// the other layers.
void DressHeadView(Soldier::SoldierInstance* s, bool showHpBar) {
    s->ShowFootShadow(true);
    View::SoldierHeadView* head = s->SoldierHeadView();
    if (!head)
        return;
    const BattleSoldierInfo& rec = *s->BattleSoldierInfo();
    head->SoldierHp(rec.propertyData.hpMax > 0 ? rec.Hp() / rec.propertyData.hpMax : 0.0f);
    head->ShowNameLabel(true);
    head->NameLabelSize(45);
    head->ShowHpBar(showHpBar, rec.isEnemy, rec.monsterData && rec.monsterData->isBoss);
    head->gameObject()->SetLayerRecursively(Engine::LayerMask::NameToLayer("SoldierHeadView"));
}
}  // namespace

namespace {

using Hero::Model::EStatSource;
using Hero::Model::PropertyPair;
using Hero::Model::StatSources;

// The five account-wide stat sources of the running battle's record, for the hero model's stat pipeline.
bool RunningBattleSource(EStatSource source, bool isBattleEnemy, PropertyPair& out) {
    const BattleProxy* battle = BattleProxy::instance;
    if (!battle || battle->EBattleEndType() != Model::EBattleEndType::None)
        return false;
    const auto& info = battle->BattleStartInfo();
    if (!info)
        return false;
    const BattleStartInfo& r = *info;
    const bool e = isBattleEnemy;
    switch (source) {
        case EStatSource::OfficialRank:
            out = {e ? r.enemyOfficialRankPDValue : r.myOfficialRankPDValue,
                   e ? r.enemyOfficialRankPDPercent : r.myOfficialRankPDPercent};
            return true;
        case EStatSource::GuildTech:
            out = {e ? r.enemyGuildSkillPDValue : r.myGuildSkillPDValue,
                   e ? r.enemyGuildSkillPDPercent : r.myGuildSkillPDPercent};
            return true;
        case EStatSource::GodWeapon:
            out = {e ? r.enemyGodWeaponPDValue : r.myGodWeaponPDValue,
                   e ? r.enemyGodWeaponPDPercent : r.myGodWeaponPDPercent};
            return true;
        case EStatSource::SupportBonus:
            out = {e ? r.enemySupportBonusPDValue : r.mySupportBonusPDValue,
                   e ? r.enemySupportBonusPDPercent : r.mySupportBonusPDPercent};
            return true;
        case EStatSource::PlayerTitle:
            out = {e ? r.enemyPlayerTitleBonusPDValue : r.myPlayerTitleBonusPDValue,
                   e ? r.enemyPlayerTitleBonusPDPercent : r.myPlayerTitleBonusPDPercent};
            return true;
        default:
            return false;
    }
}

}  // namespace

void BattleProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "BattleProxy must be singleton");
    Soldier::AI::AdjustPos::ResetBodySize();
    StatSources::InstallRunningBattle(&RunningBattleSource);
    UI::EffMgr::playBullet = &Bullet::Bullet::LaunchKind;
}

void BattleProxy::Start() {
    auto root = [&](Engine::Ref<Engine::SceneObject>& slot, const char* name) {
        if (!slot)
            slot = Engine::SceneObject::Create(name, gameObject());
    };
    root(mySoldierRoot, "mySoldierRoot");
    root(enemySoldierRoot, "enemySoldierRoot");
    root(effectRoot, "effectRoot");
    BattleFormula::RegisterTypes();
    StartCoroutine(Opening(), "Opening");
}

void BattleProxy::OnDestroy() {
    if (auto* cam = Controller::BattleCameraController::instance)
        cam->winCameraEffEndAction.Remove(this, &BattleProxy::WinCameraEffEnd);
    if (auto* net = Net::ProtocolProxy::Instance())
        net->reConnectedComplete.Remove(this, &BattleProxy::TcpReConnectedComplete);
    _currentSpeed = 1;
    Engine::Time::timeScale(1);
    if (instance == this)
        StatSources::InstallRunningBattle(nullptr);
    Engine::ReleaseSingleton(instance, this);
}

void BattleProxy::NoteFirstNewHandBattle() {
    const Game::NewHandHooks& guide = Game::NewHandHooks::Get();
    if (guide.isFirstNewHandBattle && guide.isFirstNewHandBattle())
        _isFirstNewHandBattle = true;
}

bool BattleProxy::IsTeam() const {
    return _battleStartInfo && _battleStartInfo->eMapSubType == Game::EMapSubType::Team;
}

void BattleProxy::Pause(bool value) {
    _pause = value;
    Engine::Time::timeScale(value ? 0.0f : _currentSpeed);
}

void BattleProxy::CurrentSpeed(float value) {
    _currentSpeed = value;
    Engine::Time::timeScale(value);
}

int32_t BattleProxy::DrawIndex(size_t count) {
    // A side without fighters has nobody to draw; -1 says so instead of indexing an empty list.
    if (count == 0)
        return -1;
    return _random.Next(0, static_cast<int32_t>(count));
}

Soldier::SoldierInstance* BattleProxy::Body(const std::shared_ptr<BattleSoldierInfo>& info) {
    if (BattleResMgr* res = BattleResMgr::instance)
        return res->GetSoldierInstance(info);
    return SoldierInstance::CreateSoldierInstance(info, IsTeam() ? "team_battle_soldier" : "common_soldier",
                                                  nullptr);
}

void BattleProxy::PlaceSoldier(SoldierInstance* s, Engine::SceneObject* root, const MTransform& place) {
    s->gameObject()->SetParent(root, false);
    s->Position(place.position);
    s->Rotation(place.rotation);
}

BattleProxy::FlyTextPool* BattleProxy::FlyTextPoolOf(int kind) const {
    const Engine::Ref<FlyTextPool>* pools[] = {&poolA, &poolB, &poolC, &poolD, &poolE, &poolF,
                                               &poolG, &poolH, &poolI, &poolJ, &poolK, &poolL};
    return kind >= 0 && kind < static_cast<int>(std::size(pools)) ? pools[kind]->get() : nullptr;
}

void BattleProxy::GiveFlyTextsTheirFont() {
    if (!poolA)
        View::FlyTextPools::ForBattle();
    if (!Language::Load(FLY_TEXT_FONT))
        return;
    for (int kind = 0; kind < View::FlyTextPools::KINDS; ++kind)
        if (FlyTextPool* pool = FlyTextPoolOf(kind); pool && pool->template_)
            if (auto* label = pool->template_->GetComponentInChildren<Engine::UILabel>(true))
                label->font(FLY_TEXT_FONT);
}

Engine::Task BattleProxy::Opening() {
    if (auto* net = Net::ProtocolProxy::Instance())
        net->reConnectedComplete.Add(this, &BattleProxy::TcpReConnectedComplete);
    NoteFirstNewHandBattle();
    GiveFlyTextsTheirFont();
    if (!Engine::SceneObject::FindAbsolute("/1"))
        throw std::logic_error("BattleProxy staticBatchRoot must not be null!!");
    if (auto* gc = Game::GameController::Instance(); gc && gc->BattleStartInfo())
        _battleStartInfo = gc->BattleStartInfo();
    if (!_battleStartInfo || !_battleStartInfo->battleMapData || !_battleStartInfo->mapData) {
        MDebug::LogError("BattleProxy: no battle set-up with a map to play");
        co_return;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        _cachedLevel = game->GetBaseRes(Game::EBaseResType::Level);
        _cachedExp = game->GetBaseRes(Game::EBaseResType::Exp);
    }
    if (auto* campaign = View::BattleScreenLinks::Campaign())
        if (std::optional<uint32_t> stars = campaign->MapStars(_battleStartInfo->mapData->mapID))
            _cachedStarNum = static_cast<uint8_t>(std::min<uint32_t>(*stars, UINT8_MAX));
    // Without its formulas every hit and the stars would fail each frame and the battle would never end: it
    // ends here, with the reason, and the player goes back home.
    if (std::vector<std::string> missing = BattleFormula::MissingFormulas(); !missing.empty()) {
        std::string names;
        for (const std::string& m : missing) names += (names.empty() ? "" : ", ") + m;
        _failedToStart = "the battle cannot run: the formula scripts do not define " + names;
        MDebug::LogError("BattleProxy: " + _failedToStart);
        _isFighting = false;
        UI::Alert::Confirm("", "The battle cannot run: its formulas are missing (" + names + ").", [] {
            if (Game::GameController* game = Game::GameController::Instance())
                game->LoadHome();
        });
        co_return;
    }
    _random.Seed(_battleStartInfo->randomSeed);
    if (IsTeam())
        OpenTeamBattle();
    BuildEnemyWaves();
    BuildMySide();
    NextEnemySoldierList();
    _battleStartInfo->myTotalHp = 0;
    _battleStartInfo->myHpDic.clear();
    for (SoldierInstance* s : _mySoldierList) {
        float hp = s->BattleSoldierInfo()->Hp();
        _battleStartInfo->myHpDic[s->BattleSoldierInfo()->formulaIndex] = hp;
        _battleStartInfo->myTotalHp += hp;
    }
    if (auto* cam = Controller::BattleCameraController::instance) {
        Engine::Vector3 centre;
        if (IsTeam()) {
            centre = BattleUtil::GetSoldierCenterPos(_enemySoldierList) + Engine::Vector3{0.6f, 0, 1.6f};
            centre.y = 0;
        } else {
            centre = BattleUtil::GetSoldierCenterPos(_mySoldierList);
            centre.y = 2;
        }
        cam->PlayBornCameraEff(centre.x, centre.y, centre.z);
    }
    SetSoldierTargetPos();
    co_await Engine::EndOfFrame();
    UI::SoundMgr::PlayBG(_battleStartInfo->mapData->bgmResName);
    for (SoldierInstance* s : SoldierList(_mySoldierList)) {
        s->gameObject()->SetActive(true);
        s->IsPause(false);
        s->PlayBornEff();
    }
    battleStartHandler.Invoke();
}

void BattleProxy::OpenTeamBattle() {
    if (auto* raid = TeamBattle::Model::TeamBattleProxy::instance)
        raid->ResetRewardData();
    else
        MDebug::LogError("team battle without the raid model: no boss hp, rewards or members");
    if (auto* ui = UI::UIMgr::Instance())
        ui->Open(Game::GameController::TEAM_BATTLE_VIEW, UI::EUILayer::MainUI);
    if (!gameObject()->GetComponent<TeamBattle::TeamBattleInstance>())
        gameObject()->AddComponent<TeamBattle::TeamBattleInstance>();
    _isFighting = true;
}

void BattleProxy::BuildEnemyWaves() {
    const auto& info = *_battleStartInfo;
    std::vector<BattleStartInfo::SoldierList> waves;
    if (Rows::IsPveBattle(info.eMapSubType)) {
        int32_t count = static_cast<int32_t>(info.battleMapData->battleStageDataList.size());
        for (int32_t w = 0; w < count; ++w) {
            BattleStartInfo::SoldierList wave;
            const auto* slots = Rows::MapData::GetMonsterDatasByMapIdAndWave(info.mapData->mapID, w);
            for (const auto& slot : slots ? *slots : std::vector<Rows::BattleMonsterData>()) {
                std::shared_ptr<Rows::MonsterData> row =
                    slot.monsterId != 0 ? Rows::MonsterData::GetMonsterData(slot) : nullptr;
                if (!row) {
                    wave.push_back(nullptr);
                    continue;
                }
                auto rec = std::make_shared<BattleSoldierInfo>(
                    row, Game::PropertyData(), Game::PropertyData(), static_cast<int32_t>(wave.size()), true);
                rec->stageIndex = w;
                wave.push_back(rec);
            }
            waves.push_back(std::move(wave));
        }
    } else {
        waves.push_back(info.enemySoldierInfoList);
    }
    _stageEnemyList.clear();
    for (size_t w = 0; w < waves.size(); ++w) {
        SoldierList bodies;
        const auto& places =
            info.battleMapData
                ->battleStageDataList[std::min(w, info.battleMapData->battleStageDataList.size() - 1)]
                .monsterMTList;
        int8_t slot = 0;
        for (const auto& rec : waves[w]) {
            int8_t index = slot++;
            if (!rec)
                continue;
            // A slot without a place on the map cannot stand anywhere; it is left out (logged).
            if (static_cast<size_t>(index) >= places.size()) {
                MDebug::LogWarning("battle map has no enemy place for slot " + std::to_string(index));
                continue;
            }
            rec->isEnemy = true;
            rec->formulaIndex = index;
            SoldierInstance* s = Body(rec);
            if (info.eMapSubType == Game::EMapSubType::Guild)
                s->BattleSoldierInfo()->Hp(rec->Hp());
            if (IsTeam())
                if (auto* raid = TeamBattle::Model::TeamBattleProxy::instance)
                    s->BattleSoldierInfo()->Hp(static_cast<float>(raid->GetBossHp()));
            if (GD().IsPvp(info.eMapSubType))
                s->BattleSoldierInfo()->DynamicHpMax(s->BattleSoldierInfo()->propertyData.hpMax *
                                                     GD().baoDiHPMaxPercent);
            DressHeadView(s, true);
            PlaceSoldier(s, enemySoldierRoot.get(), places[static_cast<size_t>(index)]);
            s->formationIndex = index;
            s->ChangeAnger(
                info.mapData->addAngerEnemy + s->BattleSoldierInfo()->propertyData.baseStartAddAnger, false,
                false);
            s->gameObject()->SetActive(false);
            bodies.push_back(s);
        }
        _stageEnemyList.push_back(std::move(bodies));
    }
    _totalStageNum = static_cast<int32_t>(_stageEnemyList.size());
}

void BattleProxy::BuildMySide() {
    const auto& info = *_battleStartInfo;
    int8_t slot = 0;
    for (const auto& rec : info.mySoldierInfoList) {
        int8_t index = slot++;
        if (!rec)
            continue;
        if (index >= 6) {
            MDebug::LogWarning("battle: my slot " + std::to_string(index) + " is beyond the formation");
            continue;
        }
        SoldierInstance* s = Body(rec);
        if (GD().IsPvp(info.eMapSubType))
            s->BattleSoldierInfo()->DynamicHpMax(s->BattleSoldierInfo()->propertyData.hpMax *
                                                 GD().baoDiHPMaxPercent);
        DressHeadView(s, info.eMapSubType != Game::EMapSubType::Team);
        s->formationIndex = index;
        PlaceSoldier(s, mySoldierRoot.get(), info.battleMapData->heroBornMTList[static_cast<size_t>(index)]);
        s->ChangeAnger(info.mapData->addAngerMy + s->BattleSoldierInfo()->propertyData.baseStartAddAnger,
                       false, false);
        _mySoldierList.push_back(s);
        s->IsPause(true);
        s->gameObject()->SetActive(false);
    }
    _mySoldierListRawCount = static_cast<int32_t>(_mySoldierList.size());
}

bool BattleProxy::ReadyForFight() {
    if (_readyForFightSoldierCurrentNum < _readyForFightSoldierTotalNum)
        return false;
    if (!_killedAllEnemy)
        _isFighting = true;
    return !_isPlayingStory && !_isPlayNewHeroView;
}

void BattleProxy::OneSoldierReadyForFight() {
    ++_readyForFightSoldierCurrentNum;
    if (_readyForFightSoldierCurrentNum != _readyForFightSoldierTotalNum)
        return;
    if (!_battleStartInfo || !_battleStartInfo->mapData)
        return;  // nothing to release before the set-up
    if (_killedAllEnemy) {
        int32_t i = DrawIndex(_mySoldierList.size());
        _waitPlaySoundWinSI = i >= 0 ? _mySoldierList[static_cast<size_t>(i)] : nullptr;
        _isPlayingStory = false;
        return;
    }
    PlayBeforeFightStory();
}

void BattleProxy::PlayBeforeFightStory() {
    PlayStory(BeforeFight, [this] { BeforeFightStoryDone(); });
}

void BattleProxy::BeforeFightStoryDone() {
    _isPlayNewHeroView = true;
    const bool holds = OpenNewHeroView();
    _isPlayingStory = false;
    if (!holds)
        NewHeroViewClosed();
}

bool BattleProxy::OpenNewHeroView() {
    if (_currentStageIndex != _totalStageNum - 1 || !_battleStartInfo || !_battleStartInfo->mapData)
        return false;
    const uint32_t heroId = _battleStartInfo->mapData->newHeroID;
    View::BattleCampaignLinks* campaign = View::BattleScreenLinks::Campaign();
    const std::optional<uint32_t> stars = campaign ? campaign->CurrentBattleMapStars() : std::nullopt;
    if (heroId == 0 || !stars || *stars != 0)
        return false;
    auto row = Hero::Model::HeroData::GetHeroData(heroId);
    if (!row) {
        MDebug::LogWarning("battle: the new hero " + std::to_string(heroId) + " has no hero row");
        return false;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* view = ui ? ui->Open<View::BattleNewHeroView>(View::BattleNewHeroView::PATH) : nullptr;
    if (!view) {
        MDebug::LogWarning("battle: the new-hero view could not open; the stage goes on");
        return false;
    }
    view->HeroData(row);
    Engine::Ref<BattleProxy> self(this);
    view->closeAction = [self] {
        if (BattleProxy* battle = self.get())
            battle->NewHeroViewClosed();
    };
    return true;
}

void BattleProxy::NewHeroViewClosed() {
    if (!_isPlayNewHeroView)
        return;
    _isPlayNewHeroView = false;
    ReleaseStage();
}

void BattleProxy::OpenPassView() {
    View::BattleCampaignLinks* campaign = View::BattleScreenLinks::Campaign();
    if (!campaign || !_battleStartInfo || !campaign->ShowsFirstClearRewards(_battleStartInfo->eMapSubType))
        return;
    const std::optional<uint32_t> stars = campaign->CurrentBattleMapStars();
    if (!stars || *stars != 0)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(View::BattlePassView::PATH);
}

void BattleProxy::unlockCanClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* result = ui->Get<View::BattleResultView>(View::BattleResultView::PrefabPath))
            result->unlockCanClose();
}

void BattleProxy::PlayStory(int32_t position, std::function<void()> done) {
    _isPlayingStory = true;
    const Game::GameData& gd = GD();
    const std::shared_ptr<const Rows::MapData> row = _battleStartInfo ? _battleStartInfo->mapData : nullptr;
    View::BattleCampaignLinks* campaign = View::BattleScreenLinks::Campaign();
    int32_t stage = 0;
    if (row && row->mapID == gd.firstMapId)
        stage = 1;
    else if (row && campaign && campaign->FirstTimeStoryBattle(_battleStartInfo->eMapSubType))
        stage = _currentStageIndex + 1;
    const uint32_t storyId =
        stage > 0 && stage <= UINT8_MAX ? row->GetStoryId(static_cast<uint8_t>(stage), position) : 0;
    if (storyId == 0) {
        done();
        return;
    }
    // A player who already owns the first map's assist hero has seen its stories.
    if (auto first = Rows::MapData::GetMapData(gd.firstMapId); first && first->assistHeroID != 0)
        if (auto* heroes = Hero::Model::HeroProxy::instance;
            heroes && heroes->IsAlreadyHaveHero(first->assistHeroID)) {
            done();
            return;
        }
    // The story may outlive this battle (the player leaves): its end then reaches nobody.
    auto guarded = [this, done] {
        if (instance == this)
            done();
    };
    if (!campaign || !campaign->PlayStory(storyId, guarded))
        done();
}

void BattleProxy::ReleaseStage() {
    stageStartHandler.Invoke(_currentStageIndex, _totalStageNum);
    StopCoroutine("CalStageLeftTime");
    // A raid battle runs until its room ends: no stage clock ends it.
    if (!IsTeam())
        StartCoroutine(CalStageLeftTime(), "CalStageLeftTime");
    // The "fight starts" text; a headless battle has no screen to show it on.
    if (UI::UIMgr::Instance())
        UI::Alert::FlyWordsB(Language::GetLanguageById(10310008));
    int32_t i = DrawIndex(_mySoldierList.size());
    if (i >= 0) {
        SoldierInstance* s = _mySoldierList[static_cast<size_t>(i)];
        if (!s->BattleSoldierInfo()->soundBattleReady.empty())
            UI::SoundMgr::PlayEff(s->gameObject(), s->BattleSoldierInfo()->soundBattleReady);
    }
    if (auto* hub = Observers::Facade::Notifier())
        hub->SendNotification("NEW_HAND_CHECKING_STAGE_CONDITION");
    // A wave whose slots are all empty has nobody to kill, so no death would ever close it.
    if (_enemySoldierList.empty() && !IsTeam())
        EnemyWaveCleared(nullptr);
}

Engine::Task BattleProxy::CalStageLeftTime() {
    _stateLeftTime = _battleStartInfo->mapData->qualificationTime;
    countDownHandler.Invoke(_stateLeftTime);
    if (_stateLeftTime < 1) {
        EndBattle(Model::EBattleEndType::TimeOver, 1.2f);
        co_return;
    }
    for (;;) {
        co_await Engine::WaitSeconds(1.0);
        _stateLeftTime = std::max(0, _stateLeftTime - 1);
        countDownHandler.Invoke(_stateLeftTime);
        if (_stateLeftTime == 0) {
            EndBattle(Model::EBattleEndType::TimeOver, 1.2f);
            co_return;
        }
    }
}

BattleProxy::SoldierList& BattleProxy::GetOpponentSoldierList(const SoldierInstance* soldier) {
    bool mine = std::find(_mySoldierList.begin(), _mySoldierList.end(), soldier) != _mySoldierList.end();
    return mine ? _enemySoldierList : _mySoldierList;
}

BattleProxy::SoldierList& BattleProxy::GetPartnerSoldierList(const SoldierInstance* soldier) {
    bool mine = std::find(_mySoldierList.begin(), _mySoldierList.end(), soldier) != _mySoldierList.end();
    return mine ? _mySoldierList : _enemySoldierList;
}

void BattleProxy::NextEnemySoldierList() {
    _readyForFightSoldierCurrentNum = 0;
    _readyForFightSoldierTotalNum = static_cast<int32_t>(_mySoldierList.size());
    ++_currentStageIndex;
    bool hasNext = _currentStageIndex < _totalStageNum;
    if (!hasNext) {
        _currentStageIndex = std::max(0, _totalStageNum - 1);
    } else {
        if (_currentStageIndex > 0) {
            for (SoldierInstance* s : _mySoldierList) {
                s->ChangeAnger(s->BattleSoldierInfo()->propertyData.baseAngerRec, true, false);
                s->ChangeHp(s->BattleSoldierInfo()->propertyData.baseHpRec, false, false);
            }
        }
        _enemySoldierList = _stageEnemyList[static_cast<size_t>(_currentStageIndex)];
        _readyForFightSoldierTotalNum += static_cast<int32_t>(_enemySoldierList.size());
        for (SoldierInstance* s : _enemySoldierList) s->gameObject()->SetActive(true);
        BattleUtil::CalPassiveSkill();
        for (auto* list : {&_mySoldierList, &_enemySoldierList})
            for (SoldierInstance* s : SoldierList(*list)) {
                auto& rec = *s->BattleSoldierInfo();
                if (rec.Hp() == 0 && rec.propertyData.hpMax > 0)
                    s->ChangeHp(rec.propertyData.hpMax, false, false);
            }
        _battleStartInfo->enemyHpDic.clear();
        for (SoldierInstance* s : _enemySoldierList)
            _battleStartInfo->enemyHpDic[s->BattleSoldierInfo()->formulaIndex] = s->BattleSoldierInfo()->Hp();
    }
    if (hasNext) {
        for (SoldierInstance* s : _enemySoldierList) {
            s->ResetBtRoot();
            s->targetMTransform.reset();
            s->ClearBuff();
        }
    } else {
        _killedAllEnemy = true;
        for (SoldierInstance* s : _mySoldierList)
            if (View::SoldierHeadView* head = s->SoldierHeadView()) {
                const BattleSoldierInfo& rec = *s->BattleSoldierInfo();
                head->ShowHpBar(false, rec.isEnemy, rec.monsterData && rec.monsterData->isBoss);
                head->ShowNameLabel(false);
            }
    }
    Invoke("SetSoldierTargetPos", GD().battleStageIntervalTime, [this] { SetSoldierTargetPos(); });
    if (!hasNext)
        OpenPassView();
}

void BattleProxy::SetSoldierTargetPos() {
    const auto& map = *_battleStartInfo->battleMapData;
    if (!_killedAllEnemy) {
        const auto& stage = map.battleStageDataList[static_cast<size_t>(
            std::clamp(_currentStageIndex, 0, static_cast<int32_t>(map.battleStageDataList.size()) - 1))];
        for (SoldierInstance* s : _mySoldierList)
            if (s->formationIndex >= 0 && static_cast<size_t>(s->formationIndex) < stage.heroMTList.size())
                s->targetMTransform = stage.heroMTList[static_cast<size_t>(s->formationIndex)];
        for (SoldierInstance* s : _enemySoldierList)
            s->targetMTransform = MTransform{s->Position(), s->Rotation()};
        return;
    }
    // The first tutorial battle ends with its last enemy: no victory walk, no victory shot.
    if (_isFirstNewHandBattle) {
        EndBattle(Model::EBattleEndType::Normal, 0);
        return;
    }
    for (SoldierInstance* s : _mySoldierList)
        if (s->formationIndex >= 0 && static_cast<size_t>(s->formationIndex) < map.heroWinMTList.size())
            s->targetMTransform = map.heroWinMTList[static_cast<size_t>(s->formationIndex)];
    if (auto* cam = Controller::BattleCameraController::instance) {
        if (!cam->winCameraEffEndAction.Contains(this, &BattleProxy::WinCameraEffEnd))
            cam->winCameraEffEndAction.Add(this, &BattleProxy::WinCameraEffEnd);
        Engine::Vector3 centre = BattleUtil::GetCenterPos(map.heroWinMTList);
        cam->PlayWinCameraEff(centre.x, centre.y, centre.z);
        return;
    }
    // Without a battle camera (a headless fight) the victory shot ends at once.
    EndBattle(Model::EBattleEndType::Normal, 1.5f);
}

void BattleProxy::WinCameraEffEnd() {
    if (auto* cam = Controller::BattleCameraController::instance)
        cam->winCameraEffEndAction.Remove(this, &BattleProxy::WinCameraEffEnd);
    EndBattle(Model::EBattleEndType::Normal, 1.5f);
}

BattleProxy::SoldierInstance* BattleProxy::AddSoldier(const std::shared_ptr<BattleSoldierInfo>& info,
                                                      int32_t slot) {
    if (!info || !_battleStartInfo || !_battleStartInfo->battleMapData)
        return nullptr;
    const auto& map = *_battleStartInfo->battleMapData;
    const auto& stage = map.battleStageDataList[static_cast<size_t>(
        std::clamp(_currentStageIndex, 0, static_cast<int32_t>(map.battleStageDataList.size()) - 1))];
    const auto& places = info->isEnemy ? map.battleStageDataList.front().monsterMTList : map.heroBornMTList;
    if (slot < 0 || static_cast<size_t>(slot) >= places.size()) {
        MDebug::LogWarning("AddSoldier: no place for slot " + std::to_string(slot));
        return nullptr;
    }
    SoldierInstance* s = Body(info);
    DressHeadView(s, !(IsTeam() && !info->isEnemy));
    s->formationIndex = static_cast<int8_t>(slot);
    if (info->isEnemy) {
        PlaceSoldier(s, enemySoldierRoot.get(), places[static_cast<size_t>(slot)]);
        _enemySoldierList.push_back(s);
    } else {
        PlaceSoldier(s, mySoldierRoot.get(), places[static_cast<size_t>(slot)]);
        _mySoldierList.push_back(s);
    }
    s->ChangeAnger(s->BattleSoldierInfo()->propertyData.baseStartAddAnger, false, false);
    auto& rec = *s->BattleSoldierInfo();
    if (rec.Hp() == 0 && rec.propertyData.hpMax > 0)
        s->ChangeHp(rec.propertyData.hpMax, false, false);
    if (!IsTeam()) {
        if (static_cast<size_t>(slot) < stage.heroMTList.size())
            s->targetMTransform = stage.heroMTList[static_cast<size_t>(slot)];
        BattleUtil::CalPassiveSkill(s, true);
        s->isNewAdd = true;
    }
    s->PlayBornEff();
    return s;
}

int32_t BattleProxy::RemoveSoldier(uint64_t playerCharId) {
    if (!IsTeam())
        return -1;
    for (size_t i = 0; i < _mySoldierList.size(); ++i) {
        SoldierInstance* s = _mySoldierList[i];
        if (!s || !s->BattleSoldierInfo() || s->BattleSoldierInfo()->playerCharId != playerCharId)
            continue;
        s->TryStopStrongSkill();
        _mySoldierList.erase(_mySoldierList.begin() + static_cast<std::ptrdiff_t>(i));
        if (BattleResMgr* res = BattleResMgr::instance)
            res->DestroyRescource(s->gameObject());
        return static_cast<int32_t>(i);
    }
    return -1;
}

void BattleProxy::KillSoldier(SoldierInstance* soldier) {
    BattleUtil::CalPassiveSkill(soldier, false);
    int32_t slot = soldier->formationIndex;
    // Before the set-up is read (or without one) there are no reserves to bring in.
    static thread_local BattleStartInfo::SoldierList noReserves;
    noReserves.clear();
    auto mine = std::find(_mySoldierList.begin(), _mySoldierList.end(), soldier);
    if (mine != _mySoldierList.end()) {
        _mySoldierList.erase(mine);
        killSoldierHandler.Invoke(soldier);
        auto& reserves = _battleStartInfo ? _battleStartInfo->mySupportSoldierInfoList : noReserves;
        if (!reserves.empty()) {
            std::shared_ptr<BattleSoldierInfo> next = reserves.front();
            reserves.erase(reserves.begin());
            if (next) {
                next->formulaIndex = slot;
                AddSoldier(next, slot);
                battleAddSoldierHandler.Invoke(next);
            }
        } else if (_mySoldierList.empty() && !IsTeam()) {
            _isFighting = false;
            _readyForFightSoldierCurrentNum = 0;
            UI::SoundMgr::PlayBG("");
            EndBattle(Model::EBattleEndType::Normal, 2.5f);
        }
        return;
    }
    auto enemy = std::find(_enemySoldierList.begin(), _enemySoldierList.end(), soldier);
    if (enemy == _enemySoldierList.end())
        return;
    _enemySoldierList.erase(enemy);
    killSoldierHandler.Invoke(soldier);
    auto& reserves = _battleStartInfo ? _battleStartInfo->enemySupportSoldierInfoList : noReserves;
    if (!reserves.empty()) {
        std::shared_ptr<BattleSoldierInfo> next = reserves.front();
        reserves.erase(reserves.begin());
        if (next) {
            next->isEnemy = true;
            next->formulaIndex = slot;
            AddSoldier(next, slot);
        }
        return;
    }
    if (!_enemySoldierList.empty() || IsTeam())
        return;
    EnemyWaveCleared(soldier);
}

void BattleProxy::EnemyWaveCleared(SoldierInstance* dead) {
    _isFighting = false;
    _readyForFightSoldierCurrentNum = 0;
    for (SoldierInstance* s : _mySoldierList) {
        s->ResetBtRoot();
        s->targetMTransform.reset();
        s->ClearBuff();
        s->IsPause(false);
        s->IsFroze(false);
        s->TryStopStrongSkill();
        s->gameObject()->localScale(Engine::Vector3::one());
    }
    if (_currentStageIndex + 1 < _totalStageNum)
        Invoke("PlayAfterFightStory", 1.5f, [this] { PlayAfterFightStory(); });
    else
        StartCoroutine(RedScreen(dead), "RedScreen");
}

Engine::Task BattleProxy::RedScreen(SoldierInstance* dead) {
    Engine::Vector3 at = dead ? dead->Position() : Engine::Vector3::zero();
    PlayEffectLater("eff/" + GD().battleLastDeadEff, at, 0, GD().battleLastDeadEffTime);
    UI::SoundMgr::PlayBG("");
    Engine::Time::timeScale(_currentSpeed * 0.2f);
    redScreenHandler.Invoke(dead);
    co_await Engine::WaitRealSeconds(1.5);
    // An end that came meanwhile (time over) has put the scale to 1; the slow motion must not undo it.
    if (_eBattleEndType == Model::EBattleEndType::None)
        Engine::Time::timeScale(_currentSpeed);
    UI::SoundMgr::PlayUISound(GD().soundUIfightwin);
    Invoke("PlayAfterFightStory", 1.5f, [this] { PlayAfterFightStory(); });
}

void BattleProxy::PlayAfterFightStory() {
    PlayStory(AfterFight, [this] { AfterFightStoryDone(); });
}

void BattleProxy::AfterFightStoryDone() {
    StopCoroutine("CalStageLeftTime");
    stageEndHandler.Invoke(_currentStageIndex);
    for (SoldierInstance* s : _mySoldierList) {
        s->ResetBtRoot();
        s->targetMTransform.reset();
        s->ClearBuff();
    }
    NextEnemySoldierList();
}

void BattleProxy::FormulaFailed(const std::string& function, const std::string& error) {
    if (!_formulaFailure.empty())
        return;
    _formulaFailure = "the formula " + function + " failed: " + error;
    MDebug::LogError("BattleProxy: the battle stops, " + _formulaFailure);
    _isFighting = false;
    StopCoroutine("CalStageLeftTime");
    StopCoroutine("LaterEndBattle");
    CancelInvoke();
    if (auto* director = Controller::BattleComboController::instance)
        director->enabled(false);
    _currentSpeed = 1;
    Engine::Time::timeScale(1);
    UI::Alert::Confirm("", "The battle cannot go on: its formula " + function + " failed.", [] {
        if (Game::GameController* game = Game::GameController::Instance())
            game->LoadHome();
    });
    // Nobody acts any more, so no formula is asked again.
    for (auto* list : {&_mySoldierList, &_enemySoldierList})
        for (SoldierInstance* s : SoldierList(*list)) {
            s->IsPause(true);
            try {
                s->TryStopStrongSkill();
            } catch (const std::exception& e) {
                MDebug::LogWarning(std::string("BattleProxy: stopping a strong skill: ") + e.what());
            }
        }
}

void BattleProxy::EndBattle(Model::EBattleEndType type, float delay) {
    if (_eBattleEndType != Model::EBattleEndType::None || !_formulaFailure.empty())
        return;
    _eBattleEndType = type;
    NoteFirstNewHandBattle();
    _currentSpeed = 1;
    Engine::Time::timeScale(1);
    if (auto* director = Controller::BattleComboController::instance)
        director->enabled(false);
    _isFighting = false;
    StopCoroutine("CalStageLeftTime");
    if (!_battleStartInfo || !_battleStartInfo->mapData) {
        MDebug::LogWarning("BattleProxy.EndBattle without a set-up: no stars");
        return;
    }
    const auto& map = *_battleStartInfo->mapData;
    auto [stars, lose] =
        BattleUtil::CalStarNum(_mySoldierList, _enemySoldierList, _mySoldierListRawCount, _currentStageIndex,
                               _totalStageNum, type, _stateLeftTime, map.mapStarValue1, map.mapStarValue2);
    _starNum = stars;
    _starLoseIndex = lose;
    if (_starNum == 0) {
        for (auto* list : {&_enemySoldierList, &_mySoldierList})
            for (SoldierInstance* s : SoldierList(*list)) {
                s->TryStopStrongSkill();
                s->ResetBtRoot();
                s->targetMTransform.reset();
                s->ClearBuff();
            }
    }
    StopCoroutine("LaterEndBattle");
    StartCoroutine(LaterEndBattle(delay), "LaterEndBattle");
}

Engine::Task BattleProxy::LaterEndBattle(float delay) {
    if (delay > 0)
        co_await Engine::WaitSeconds(delay);
    // The HUD and the result view are the battle screens' (not here); a PK battle shows its result at once.
    if (_battleStartInfo->eMapSubType == Game::EMapSubType::PK)
        SetRewardGameResDataList(nullptr, false, false, 255);
    if (!battleEndHandler.Empty()) {
        battleEndHandler.Invoke(_eBattleEndType, _starNum);
        _executeBattleEndHandler = true;
    }
}

void BattleProxy::SetRewardGameResDataList(const std::vector<Game::GameResData>* rewards, bool skipped,
                                           bool won, uint8_t serverStarNum) {
    if (!_battleStartInfo)
        return;
    if (skipped) {
        _starNum = won ? 3 : 0;
        for (SoldierInstance* s : SoldierList(won ? _enemySoldierList : _mySoldierList)) {
            s->PlayDeadEff();
            s->gameObject()->SetActive(false);
        }
    }
    if (serverStarNum != 255)
        _starNum = serverStarNum;
    if (_starNum == 0)
        _battleStartInfo->rewardGameResDataList.clear();
    if (rewards)
        _battleStartInfo->rewardGameResDataList = *rewards;
    rewardGameResDataListSetHandler.Invoke();
}

void BattleProxy::SetWorldBossExploit(uint64_t exploit) {
    if (_battleStartInfo)
        _battleStartInfo->worldBossExploit = exploit;
}

void BattleProxy::TcpReConnectedComplete() {
    if (_executeBattleEndHandler)
        battleEndHandler.Invoke(_eBattleEndType, _starNum);
}

void BattleProxy::PlayEffectLater(const std::string& path, Engine::Vector3 localPos, float delay,
                                  float life) {
    StartCoroutine(EffectTask(path, localPos, delay, life));
}

Engine::Task BattleProxy::EffectTask(std::string path, Engine::Vector3 localPos, float delay, float life) {
    if (delay > 0)
        co_await Engine::WaitSeconds(delay);
    BattleResMgr* res = BattleResMgr::instance;
    Engine::SceneObject* o = res ? res->GetResource(path) : Engine::Primitive::CreateCube(nullptr);
    o->SetParent(effectRoot.get(), false);
    o->localPosition(localPos);
    o->SetActive(true);
    Engine::Ref<Engine::SceneObject> ref(o);
    co_await Engine::WaitSeconds(life);
    if (Engine::SceneObject* alive = ref.get()) {
        if (BattleResMgr* r = BattleResMgr::instance)
            r->DestroyRescource(alive);
        else
            Engine::SceneObject::Destroy(alive);
    }
}

namespace {

Engine::SceneObject* TakeEffect(const std::string& path) {
    if (BattleResMgr* res = BattleResMgr::instance)
        return res->GetResource(path);
    Engine::SceneObject* o = Engine::Primitive::CreateCube(nullptr);
    o->name(path);
    return o;
}

}  // namespace

void BattleProxy::ShowBoxDown(Engine::SceneObject* node) {
    if (!node)
        return;
    Engine::SceneObject* box = TakeEffect(TeamBattle::View::Battle::TeamBattleView::BoxDownPath);
    box->SetParent(effectRoot.get(), false);
    Engine::Vector3 at = node->position();
    float dx = static_cast<float>(_random.Next(-3, 3));
    float dz = static_cast<float>(_random.Next(-3, 3));
    box->position({at.x + dx, at.y, at.z + dz});
    box->SetActive(false);
    box->SetActive(true);
    _boxDownEffects.emplace_back(box);
    // The touch collider goes on the box's foot node; a placeholder box gets that node made for it.
    Engine::SceneObject* foot = box->FindDeep("_transformFoot");
    if (!foot)
        foot = Engine::SceneObject::Create("_transformFoot", box);
    if (!foot->GetComponent<Engine::CapsuleCollider>()) {
        auto* capsule = foot->AddComponent<Engine::CapsuleCollider>();
        capsule->height = 2.5f;
        capsule->radius = 1.0f;
        capsule->center = Engine::Vector3::zero();
        foot->tag("teambattleBox");
    }
}

void BattleProxy::ShowBoxOpen(Engine::SceneObject* node) {
    if (!node)
        return;
    Engine::SceneObject* effect = TakeEffect(TeamBattle::View::Battle::TeamBattleView::BoxOpenPath);
    effect->SetParent(effectRoot.get(), false);
    effect->position(node->position());
    effect->SetActive(true);
    createTeamBattleRewardHandler.Invoke(effectRoot.get(), node);
    StartCoroutine(BoxOpenTask(Engine::Ref<Engine::SceneObject>(effect)));
}

Engine::Task BattleProxy::BoxOpenTask(Engine::Ref<Engine::SceneObject> effect) {
    co_await Engine::WaitSeconds(1.0);
    // The open effect goes first; the box then pays into the chat and the tally.
    if (Engine::SceneObject* e = effect.get()) {
        if (BattleResMgr* res = BattleResMgr::instance)
            res->DestroyRescource(e);
        else
            Engine::SceneObject::Destroy(e);
    }
    if (auto* raid = TeamBattle::Model::TeamBattleProxy::instance)
        raid->ShowBoxReward();
    destroyTeamBattleRewardHandler.Invoke();
}

void BattleProxy::RemoveBoxDownEffect(Engine::SceneObject* box) {
    std::erase_if(_boxDownEffects,
                  [box](const Engine::Ref<Engine::SceneObject>& r) { return r.get() == box; });
}

void BattleProxy::ClearOpenBoxEffects() {
    _boxDownEffects.clear();
}

std::vector<Engine::SceneObject*> BattleProxy::BoxDownEffects() const {
    std::vector<Engine::SceneObject*> out;
    for (const auto& r : _boxDownEffects)
        if (r.get())
            out.push_back(r.get());
    return out;
}

}  // namespace Zel::Battle::Model
