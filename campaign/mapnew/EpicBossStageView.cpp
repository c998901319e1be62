/*
 * Shows one epic boss's stage with its picture, energy cost and rewards, and leads on to the fight
 * or the formation screen. SetData has to be called with the boss's index in the proxy's list; it
 * fills the screen at once or after an opening animation that sends "RefreshUI". RefreshUI reads
 * the boss and its stage row anew each time and uses SplitRewards to sort and scale the rewards.
 * Only the index is kept between calls, and the fight request passes that same index to the
 * controller.
 */
#include "campaign/mapnew/EpicBossStageView.h"

#include "battle/MapData.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIWidget.h"
#include "framework/lang/Language.h"
#include "game/EChallengeType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewWalks.h"

namespace Zel::MapNew::View {

namespace {
using Controller::MapController;
using GameBase::Language::Language;

void SetText(Engine::UILabel* label, uint32_t word) {
    if (label)
        label->text(Language::GetLanguageById(word));
}
}  // namespace

// --- stage

void EpicBossStageView::Awake() {
    Engine::SceneObject* self = gameObject();
    lbTitle = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbTitle");
    lbSetFormationBtn = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/btnFormation/lbSetFormationBtn");
    lbCloseBtn = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/btnClose/lbCloseBtn");
    lbFightBtn = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/btnFight/lbFightBtn");
    lbClearRewardWord = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbClearRewardWord");
    lbAdditionalRewardWord = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbAdditionalRewardWord");
    lbBossName = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbBossName");
    lbBossDialog = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbBossDialog");
    lbEnergyCost = Engine::UIBinder(self).TryGet<Engine::UILabel>("core/lbEnergyCost");
    enemyNode = self->Find("core/enemyNode");
    baseReward1 = Engine::UIBinder(self).TryGet<UI::CommonCoinUI>("core/baseReward1");
    baseReward2 = Engine::UIBinder(self).TryGet<UI::CommonCoinUI>("core/baseReward2");
    gdRewards = Engine::UIBinder(self).TryGet<Engine::UIGrid>("core/gdRewards");
    // These names are the link to animations and buttons: "RefreshUI" must match the string
    // SetData gives to the opening animation, or the screen would stay unfilled after it.
    RegisterMessage("RefreshUI", [this](const Engine::MessageArg&) { RefreshUI(); });
    RegisterMessage("ClickFight", [this](const Engine::MessageArg&) { ClickFight(); });
    RegisterMessage("ClickSetFormation", [this](const Engine::MessageArg&) { ClickSetFormation(); });
    BaseView::Awake();
}

void EpicBossStageView::InitFixedObjects() {
    SetText(lbTitle.get(), 14840054);
    SetText(lbSetFormationBtn.get(), 14840051);
    SetText(lbCloseBtn.get(), 14840052);
    SetText(lbFightBtn.get(), 14840053);
    SetText(lbClearRewardWord.get(), 14840056);
    SetText(lbAdditionalRewardWord.get(), 14840057);
}

void EpicBossStageView::SetData(int32_t index) {
    mIndex = index;
    ChapterInfoView* screen = ChapterInfoView::Current();
    Engine::SceneObject* banner = screen ? screen->goEpicBossHint2.get() : nullptr;
    // With no visible banner to grow from, no animation runs and nothing would send "RefreshUI"
    // later, so the screen is filled directly.
    if (!banner || !banner->activeInHierarchy()) {
        RefreshUI();
        return;
    }
    // The view grows out of the hint in the screen's plane.
    const Engine::Vector3 hint = banner->localPosition();
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), {hint.x, hint.y, 0}, {0, 0, 0},
                                animationSpeed, gameObject(), "RefreshUI");
}

// Sorts a reward row into experience, gold and the rest, then scales the first two by the player's
// level. With 15 experience, 200 gold and one item, and multipliers of 1.5 and 2, the results are
// 22 experience, 400 gold and one entry in others; the fraction of 22.5 is cut off.
void EpicBossStageView::SplitRewards(uint32_t rewardId, Game::GameResData& exp, Game::GameResData& gold,
                                     std::vector<Game::GameResData>& others) {
    // All three outputs are reset first, so earlier contents don't matter, and a missing reward
    // row yields zero experience, zero gold and no others.
    exp = Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Exp), 0);
    gold = Game::GameResData(Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::Gold), 0);
    others.clear();
    if (auto row = Model::MapRewardData::GetMapRewardData(rewardId))
        for (const Game::GameResData& res : row->FdRewardResData()) {
            // Amounts are added up, so several entries of the same kind in one row end up as a
            // single total.
            if (res.subId == static_cast<uint32_t>(Game::EBaseResType::Exp))
                exp.count += res.count;
            else if (res.subId == static_cast<uint32_t>(Game::EBaseResType::Gold))
                gold.count += res.count;
            else
                others.push_back(res.Clone());
        }
    Game::GameProxy* game = Game::GameProxy::Instance();
    // Level 0 is looked up when there is no game proxy. If the level has no row, the amounts stay
    // unscaled.
    if (auto levelRow =
            Game::PlayerExpData::GetPlayerExpData(game ? game->GetBaseRes(Game::EBaseResType::Level) : 0)) {
        // Scaling comes after the whole row is summed, so the rounding down happens once per total
        // and not once per entry.
        exp.count = static_cast<decltype(exp.count)>(exp.count * levelRow->expMultiply);
        gold.count = static_cast<decltype(gold.count)>(gold.count * levelRow->pveMoneyMultiply);
    }
}

void EpicBossStageView::RefreshUI() {
    const auto* bosses = Model::MapProxy::CurrentEpicBossList();
    // The list is read again on each refresh and may be absent or shorter than the stored index,
    // so the index is checked before use. The sign test comes first because a negative value would
    // turn into a huge one in the cast.
    if (!bosses || mIndex < 0 || static_cast<size_t>(mIndex) >= bosses->size())
        return;
    const Model::EpicBossInfo& boss = (*bosses)[mIndex];
    auto row = Model::MapData::GetMapData(boss.MapId());
    if (!row)
        return;
    SetText(lbBossName.get(), row->bossNameUIWord);
    SetText(lbBossDialog.get(), row->desWordsID);
    if (enemyNode) {
        // Children are removed from the last to the first because DestroyImmediate takes each one
        // out at once, which would shift the indexes of those after it. This also keeps a second
        // refresh from stacking pictures.
        for (int i = enemyNode->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(enemyNode->GetChild(i));
        auto monster = Hero::Model::MonsterData::GetMonsterData(row->bossID);
        // The half-body model where the bundles hold one, else its picture; none without a monster row.
        if (Engine::SceneObject* picture = Hero::Model::HeroUtil::LoadHeroBodyB1(monster.get())) {
            picture->SetParent(enemyNode.get(), false);
            // Every widget found in the loaded picture is put on one depth, replacing whatever
            // depths it came with.
            for (Engine::UIWidget* widget : picture->GetComponentsInChildren<Engine::UIWidget>())
                widget->depth(5);
        }
    }
    // A stage without a cost entry is shown as costing 0.
    if (lbEnergyCost)
        lbEnergyCost->text(
            Language::GetLanguageById(14840055, row->tokenCostRes ? row->tokenCostRes->count : 0));
    Game::GameResData exp, gold;
    std::vector<Game::GameResData> others;
    SplitRewards(row->mapRewardID, exp, gold, others);
    if (baseReward1)
        baseReward1->SetGameResType(exp, 0, -1, false);
    if (baseReward2)
        baseReward2->SetGameResType(gold, 0, -1, false);
    if (gdRewards) {
        Engine::SceneObject* grid = gdRewards->gameObject();
        // Icons of an earlier refresh go first, since the loop below only adds. Immediate removal
        // also means that Reposition lays out just the new ones.
        for (int i = grid->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(grid->GetChild(i));
        for (const Game::GameResData& res : others)
            if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid)) {
                // The display options are set before the reward itself is handed to the icon.
                icon->isShowCount = true;
                icon->Scale(80);
                icon->isShowTip = true;
                icon->isEnabledCollider = true;
                icon->GameResData(res);
            }
        gdRewards->Reposition();
    }
    // The experience label is written last, after SetGameResType has set up the coin widget, so
    // this wording is the one that stays.
    if (baseReward1 && baseReward1->lbCoinCount) {
        uint32_t base = 0, bonus = 0;
        MapNewUtil::SplitExp(exp.count, base, bonus);
        // Both texts show the full amount; the bonus part is added to the text only when it isn't
        // zero. With a total of 120 of which 20 are bonus, the text receives 120 and 20, not 100
        // and 20.
        baseReward1->lbCoinCount->text(
            bonus != 0 ? Language::GetLanguageById(WordExpWithGuildBonus, exp.count, bonus)
                       : Language::GetLanguageById(WordExp, exp.count));
    }
}

void EpicBossStageView::ClickClose() {
    // Back into the chapter screen's banner while it shows.
    ChapterInfoView* screen = ChapterInfoView::Current();
    Engine::SceneObject* banner = screen ? screen->goEpicBossHint2.get() : nullptr;
    Engine::SceneObject* target = core ? core.get() : gameObject();
    // The banner is looked up again here because the chapter screen may have closed or hidden it
    // since the view opened. Otherwise the plain closing animation is used; both finish with the
    // same "RealClose" message.
    if (banner && banner->activeInHierarchy())
        UI::PlayCloseViewAniTowards(target, banner->localPosition(), gameObject(), "RealClose",
                                    UI::UIUtil::EViewAniType::FullScreenView);
    else
        UI::UIUtil::PlayCloseViewAni(target, gameObject(), "RealClose",
                                     UI::UIUtil::EViewAniType::FullScreenView);
}

// Only the index goes out; which boss it stands for is settled by the controller.
void EpicBossStageView::ClickFight() {
    if (MapController* controller = MapController::Instance())
        controller->TryStartEpicBossFight(mIndex);
}

void EpicBossStageView::ClickSetFormation() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // The formation screen is told the challenge type right after opening, and is left alone if it
    // could not be opened.
    if (auto* formation =
            ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH))
        formation->SetInfo(Game::EChallengeType::maze);
}

}  // namespace Zel::MapNew::View
