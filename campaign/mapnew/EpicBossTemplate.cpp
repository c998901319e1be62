/*
 * Fills one row of the epic boss list from the map state. Awake finds the row's labels and icon
 * node, and SetInfo then writes the boss at a given index into them. The icon view is built on the
 * first SetInfo that needs it and reused afterwards, so one row can be refilled for another boss.
 */
#include "campaign/mapnew/EpicBossTemplate.h"

#include "battle/MapData.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/mapnew/MapRewardData.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EChallengeType.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "hero/model/MonsterData.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

namespace {
using Controller::MapController;
using GameBase::Language::Language;
constexpr int UI_LAYER = 5;
}  // namespace

// --- entry

void EpicBossTemplate::Awake() {
    lbChapter = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbChapter");
    lbName = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbName");
    lbDefeatedMark = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbDefeatedMark");
    iconNode = gameObject()->Find("iconNode");
}

// The index is stored before the range check, so Index() reports it even when no boss stands
// there. With 3 bosses, index 3 returns early and leaves the labels and icon as they were.
void EpicBossTemplate::SetInfo(int32_t index) {
    mIndex = index;
    const auto* bosses = Model::MapProxy::CurrentEpicBossList();
    if (!bosses || index < 0 || static_cast<size_t>(index) >= bosses->size())
        return;
    const Model::EpicBossInfo& boss = (*bosses)[index];
    if (lbChapter)
        lbChapter->text(boss.ChapterName());
    if (lbName)
        lbName->text(boss.BossName());
    // An undefeated boss writes an empty text, which clears a mark left by the boss this row
    // showed before.
    if (lbDefeatedMark)
        lbDefeatedMark->text(boss.Defeated() ? Language::GetLanguageById(14844008) : std::string());
    if (!iconView && iconNode)
        iconView = UI::GameResUtil::GetBaseResBigView(iconNode.get());
    if (iconView) {
        iconView->gameObject()->SetActive(true);
        // A boss without a monster row still shows its quality, with empty atlas and icon names.
        auto monster = Hero::Model::MonsterData::GetMonsterData(boss.BossId());
        iconView->SetResInfo(boss.BossQuality(), monster ? monster->iconAtlas : "",
                             monster ? monster->iconName : "");
    }
}

}  // namespace Zel::MapNew::View
