#include "battle/BattlePassView.h"

#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/MapSubTypeRules.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

using GameBase::Language::Language;
using Zel::Game::EMapSubType;

namespace Zel::Battle::View {

Game::GameResData BattlePassView::Displayed(const Game::GameResData& reward, EMapSubType type,
                                            uint32_t playerLevel) {
    if (reward.eGameResType != Game::EGameResType::RES || !Rows::ApplyMultiplySettings(type))
        return reward;
    auto row = Game::PlayerExpData::GetPlayerExpData(playerLevel);
    if (!row)
        return reward;
    Game::GameResData copy = reward;
    if (reward.subId == static_cast<uint32_t>(Game::EBaseResType::Gold) && Rows::IsMainBattle(type))
        copy.count = static_cast<uint32_t>(reward.count * row->pveMoneyMultiply);
    else if (reward.subId == static_cast<uint32_t>(Game::EBaseResType::Exp))
        copy.count = static_cast<uint32_t>(reward.count * row->expMultiply);
    return copy;
}

void BattlePassView::Awake() {
    Engine::UIBinder p(gameObject());
    titleLabel = p.TryGet<Engine::UILabel>("title");
    rewardParent = p.TryGet<Engine::UIGrid>("rewards");
    bgSprite = p.TryGet<Engine::UISprite>("bg");
}

void BattlePassView::Start() {
    if (titleLabel)
        titleLabel->text(Language::GetLanguageById(10310401));
    const Model::BattleProxy* b = Model::BattleProxy::instance;
    const auto* start = b ? b->BattleStartInfo().get() : nullptr;
    const uint32_t mapId = start && start->mapData ? start->mapData->mapID : 0;
    const EMapSubType type = start ? start->eMapSubType : EMapSubType::Null;
    const std::vector<Game::GameResData> rewards = BattleScreenLinks::Get().FirstClearRewards(mapId);
    if (rewardParent)
        UI::TransformUtil::ClearChildren(rewardParent->gameObject());
    Game::GameProxy* gp = Game::GameProxy::Instance();
    const uint32_t level = gp && gp->playerInfo() ? gp->GetBaseRes(Game::EBaseResType::Level) : 0;
    _shown.clear();
    for (const auto& reward : rewards) {
        _shown.push_back(Displayed(reward, type, level));
        if (!rewardParent)
            continue;
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(rewardParent->gameObject())) {
            icon->isShowTip = true;
            icon->isShowCount = true;
            icon->isShowName = true;
            icon->GameResData(_shown.back());
        }
    }
    if (rewardParent)
        rewardParent->Reposition();
    if (bgSprite && rewardParent)
        bgSprite->width(static_cast<int>(rewardParent->cellWidth * static_cast<float>(rewards.size())) + 40);
}

}  // namespace Zel::Battle::View
