/*
 * Draws the player's VIP standing from the game proxy's level and experience onto widgets found
 * once by Bind. UpdateVIPInfo can be repeated after Bind to redraw, and it returns the level so a
 * caller can open on it.
 */
#include "economy/recharge/VipBlock.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/VipData.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;

float VipBlock::Progress(uint32_t exp, uint32_t need) {
    // Avoids dividing by zero. Otherwise 150 of 600 gives 0.25, and 700 of 600 is capped at 1.
    if (need == 0)
        return 0;
    return std::min(1.0f, static_cast<float>(exp) / static_cast<float>(need));
}

void VipBlock::Bind(Engine::SceneObject* root) {
    if (!root)
        return;
    const Engine::UIBinder parts(root);
    currVipLevelDecade = parts.TryGet<Engine::UISprite>("currVipLevelDecade");
    currVipLevelUnit = parts.TryGet<Engine::UISprite>("currVipLevelUnit");
    nextVipLevelDecade = parts.TryGet<Engine::UISprite>("nextVip/nextVipLevelDecade");
    nextVipLevelUnit = parts.TryGet<Engine::UISprite>("nextVip/nextVipLevelUnit");
    rechargeProgress = parts.TryGet<Engine::UILabel>("rechargeProgress");
    recahrgeSlider = parts.TryGet<Engine::UIProgressBar>("recahrgeSlider");
    rechargeVipDes1 = parts.TryGet<Engine::UILabel>("rechargeVipDes1");
    nextVip = root->Find("nextVip");
}

uint32_t VipBlock::UpdateVIPInfo() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the block is drawn as level 0 with no experience.
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    const uint32_t exp = game ? game->GetBaseRes(Game::EBaseResType::VipExp) : 0;
    UI::UIUtil::SetVIPLevelSprite(level, currVipLevelDecade.get(), currVipLevelUnit.get());
    Engine::UILabel* progress = rechargeProgress.get();
    Engine::UIProgressBar* bar = recahrgeSlider.get();
    Engine::UILabel* hint = rechargeVipDes1.get();
    // There is no next level to look up here, so the bar is simply filled and the next-level parts
    // are hidden; the path below shows them again, which keeps redraws correct in either state.
    if (level >= Game::VipData::GetVipMaxLV()) {
        if (progress)
            progress->text(Language::GetLanguageById(WordMaxLevel));
        if (bar)
            bar->value(1);
        if (hint)
            hint->gameObject()->SetActive(false);
        if (nextVip)
            nextVip->SetActive(false);
        return level;
    }
    if (nextVip)
        nextVip->SetActive(true);
    UI::UIUtil::SetVIPLevelSprite(level + 1, nextVipLevelDecade.get(), nextVipLevelUnit.get());
    // The need comes from the next level's row, not the current one's; a missing row counts as 0,
    // which leaves the bar empty.
    auto row = Game::VipData::GetVipData(level + 1);
    const uint32_t need = row ? row->buyVal : 0;
    if (progress)
        progress->text(std::to_string(exp) + "/" + std::to_string(need));
    if (bar)
        bar->value(Progress(exp, need));
    if (hint) {
        hint->gameObject()->SetActive(true);
        // The comparison keeps the unsigned difference from wrapping: 150 of 600 leaves 450 to go,
        // while 700 of 600 gives 0 instead of a huge number.
        hint->text(Language::GetLanguageById(WordNeedMore, need > exp ? need - exp : 0, level + 1));
    }
    return level;
}

}  // namespace Zel::Recharge::View
