/*
 * Fills one stage card from the raid info given to SetInfo, keeping only the stage index and the
 * map row. Stage state and map id come from the raid info, name and boss from the map row, and the
 * country from the stage's position. The finisher's name picks the pulsing or the dimmed look,
 * while the finished sign follows the passed flag.
 */
#include "social/guild/GuildRaidStageTemplate.h"

#include <string>

#include "battle/MapData.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "social/guild/GuildRaidInfo.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "social/guild/GuildText.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using GameBase::Language::Language;
}  // namespace

std::string GuildRaidStageTemplate::BossBodyMaterial(const MapNew::Model::MapData* map) {
    auto monster = map ? Hero::Model::MonsterData::GetMonsterData(map->bossID) : nullptr;
    if (!monster || monster->halfBody.empty())
        return {};
    // A picture this edition lacks keeps its name, so a later content update finds it.
    const std::string name = "texture_hero/" + monster->halfBody + "/b0_m";
    // The load result only decides whether a warning is logged; the name is returned either way.
    if (!Hero::Model::HeroUtil::LoadHeroBodyMat(monster.get()))
        GameBase::MDebug::LogWarning("no material " + name);
    return name;
}

void GuildRaidStageTemplate::SetInfo(int32_t stageIndex, const std::shared_ptr<Model::GuildRaidInfo>& info) {
    // Stored ahead of the checks, so Index() gives this position even when the rest of the card
    // stays as it was.
    mIndex = stageIndex;
    const Model::GuildRaidStageInfo* stage =
        info ? info->GetStageInfoAtIndex(static_cast<size_t>(stageIndex)) : nullptr;
    if (!stage || !info->Data())
        return;
    Engine::SceneObject* self = gameObject();
    mData = MapNew::Model::MapData::GetMapData(info->Data()->MapIdAt(static_cast<size_t>(stageIndex)));
    const auto country = Model::GuildRaidProxy::GetRaidStagePropType(static_cast<size_t>(stageIndex));
    U::Text(U::Get<Engine::UILabel>(self, "lbCountry"),
            UI::GameUtil::GetHeroCampName(static_cast<uint32_t>(country)));
    U::Text(U::Get<Engine::UILabel>(self, "lbName"),
            mData ? Language::GetLanguageById(mData->nameWordsID) : "");
    auto* boss = U::Get<Engine::UITexture>(self, "texBoss");
    if (boss)
        boss->material(BossBodyMaterial(mData.get()));
    // Both values are unsigned integers, so they are divided as doubles: 250 of 1000 gives 0.25,
    // where integer division would give 0. A maximum of 0 shows an empty bar.
    if (auto* bar = U::Get<Engine::UIProgressBar>(self, "pbHp"))
        bar->value(stage->mEnemyMaxHp == 0 ? 0.0f
                                           : static_cast<float>(static_cast<double>(stage->mEnemyCurrentHp) /
                                                                static_cast<double>(stage->mEnemyMaxHp)));
    auto* finisher = U::Get<Engine::UILabel>(self, "lbFinisher");
    auto* pulse = self->GetComponent<Engine::TweenScale>();
    // An empty name means nobody has finished the stage. A pulse already running is left alone, so
    // filling the card again does not restart it.
    if (stage->mFinisherName.empty()) {
        U::Text(finisher, "");
        if (boss)
            boss->color(UI::UIUtil::BTN_ENABLE_COLOR);
        // A stage still to finish pulses.
        if (pulse && !pulse->enabled())
            pulse->PlayForward();
    } else {
        // Player-written names show as plain text.
        U::Word(finisher, 14450029, PlainText(stage->mFinisherName));
        if (pulse)
            pulse->enabled(false);
        // Switching the tween off leaves the scale wherever the pulse had reached, so full size is
        // set by hand.
        self->localScale({1, 1, 1});
        if (boss) {
            boss->color(UI::UIUtil::BTN_DISABLE_COLOR);
            boss->gameObject()->localScale({1, 1, 1});
        }
    }
    U::Word(U::Get<Engine::UILabel>(self, "goFinished/lbFinished"), 14450028);
    U::Show(self->Find("goFinished"), stage->mPassed);
}

}  // namespace Zel::Guild::View
