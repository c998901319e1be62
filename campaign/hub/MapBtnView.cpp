#include "campaign/hub/MapBtnView.h"

#include <string>

#include "campaign/mapnew/MapInfo.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using Game::EMapSubType;
using GameBase::Language::Language;

void MapBtnView::Show(const char* path, bool on) const {
    if (Engine::SceneObject* o = gameObject()->Find(path))
        o->SetActive(on);
}

void MapBtnView::Text(const char* path, const std::string& text) const {
    if (Engine::SceneObject* o = gameObject()->Find(path))
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(text);
}

void MapBtnView::SetTempletValue(const MapInfoPtr& mi) {
    if (!mi || !mi->data) {
        GameBase::MDebug::LogError("stage button: no stage");
        return;
    }
    m_MapInfo = mi;
    const Model::MapData& row = *mi->data;
    Show("currentChosenStageMark", false);
    Show("m_goNewMapIndicator", false);
    Text("consumeStaminaNode/m_lbConsumeStamina", Language::GetLanguageById(10170006));
    SetBgColorAsChosen(false);
    Text("m_lbMapName", Language::GetLanguageById(row.nameWordsID));
    Text("m_lbUnlockCondition", Language::GetLanguageById(10170004, row.enterPlayerLv));
    Text("m_mapLevel", Language::GetLanguageById(14430009, row.enterPlayerLv));
    SetMapMark(row.mapMarkAtlas, row.mapIcon);
    setBossMapMask(row.isBossMap);
    if (row.mapSubType == EMapSubType::GodChallenge)
        InitGodChallengeMap();
    else if (row.mapSubType == EMapSubType::Activity)
        InitActivityMap();
    Text("consumeStaminaNode/m_lbStaminaCost",
         std::to_string(row.tokenCostRes ? row.tokenCostRes->count : 0));
}

void MapBtnView::SetMapMark(const std::string& atlas, const std::string& icon) {
    if (icon == "0") {
        Show("m_lbMapIdx", true);
        Show("m_spMapIcon", false);
        return;
    }
    Engine::SceneObject* o = gameObject()->Find("m_spMapIcon");
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    if (!sprite)
        return;
    if (atlas != "Main")
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas(atlas));
    sprite->depth(UI::UIUtil::ArrangeIconDepthByAtlas(atlas, 21));
    sprite->spriteName(icon);
    o->SetActive(true);
}

void MapBtnView::setBossMapMask(bool on) {
    Show("m_spBossMapMask", on);
}

void MapBtnView::InitActivityMap() {
    InitChallengeMap(true);
}

void MapBtnView::InitGodChallengeMap() {
    InitChallengeMap(false);
}

void MapBtnView::InitChallengeMap(bool showLevel) {
    const bool locked = m_MapInfo->isLock();
    Show("m_lbMapIdx", false);
    Show("m_spLock", false);
    Show("m_lbMapName", true);
    SetStar(0);
    Text("m_lbUnlockCondition", m_MapInfo->LockReason());
    Show("m_lbUnlockCondition", locked);
    Show("m_mapLevel", showLevel && !locked);
    Show("consumeStaminaNode", !locked);
}

void MapBtnView::SetStar(uint32_t count) {
    for (uint32_t k = 1; k <= 3; ++k) {
        const std::string path = "m_arrStar/star" + std::to_string(k);
        Show(path.c_str(), count >= k);
    }
}

void MapBtnView::SetBgColorAsChosen(bool chosen) {
    Engine::SceneObject* o = gameObject()->Find("m_spBG");
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    if (!sprite)
        return;
    const bool unlocked = m_MapInfo && !m_MapInfo->isLock();
    sprite->color(chosen || unlocked ? Engine::Color{1, 1, 1} : Engine::Color{0.58f, 0.58f, 0.58f});
}

void MapBtnView::SetChosen(bool chosen) {
    Show("currentChosenStageMark", chosen);
    SetBgColorAsChosen(chosen);
}

}  // namespace Zel::MapNew::View
