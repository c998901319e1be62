/*
 * Fills one stage button from a stage's data row and switches its parts to match the stage's lock
 * state. SetTempletValue drives the work: it stores the stage, writes the shared texts, icon and
 * boss mask, then hands god-challenge and activity stages to one common routine. The stored stage
 * is what the later colour changes read to tell locked from unlocked.
 */
#include "campaign/hub/MapBtnView.h"

#include <string>
#include <type_traits>

#include "campaign/mapnew/MapInfo.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::MapNew::View {

using Game::EMapSubType;
using GameBase::Language::Language;

namespace {
// Switches a component through the scene object that owns it, and a scene object directly. An
// unbound part is skipped, so a layout may lack some of them.
template <class T>
void Show(const Engine::Ref<T>& part, bool on) {
    if (T* p = part.get()) {
        if constexpr (std::is_base_of_v<Engine::Component, T>)
            p->gameObject()->SetActive(on);
        else
            p->SetActive(on);
    }
}
void Text(const Engine::Ref<Engine::UILabel>& label, const std::string& text) {
    if (Engine::UILabel* l = label.get())
        l->text(text);
}
}  // namespace

void MapBtnView::Awake() {
    Bind();
}

// Runs its lookups once, on the first call from Awake or from a setter, so a button can be filled
// before it wakes.
void MapBtnView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    m_spBG = parts.TryGet<Engine::UISprite>("m_spBG");
    m_lbMapIdx = parts.TryGet<Engine::UILabel>("m_lbMapIdx");
    m_spMapIcon = parts.TryGet<Engine::UISprite>("m_spMapIcon");
    m_lbMapName = parts.TryGet<Engine::UILabel>("m_lbMapName");
    m_arrStar.clear();
    // The layout counts stars from 1 and the vector from 0: "star1" lands at index 0.
    for (int k = 1; k <= 3; ++k)
        m_arrStar.emplace_back(parts.TryGet<Engine::UISprite>("m_arrStar/star" + std::to_string(k)));
    m_spLock = parts.TryGet<Engine::UISprite>("m_spLock");
    m_spBossMapMask = parts.TryGet<Engine::UISprite>("m_spBossMapMask");
    m_lbUnlockCondition = parts.TryGet<Engine::UILabel>("m_lbUnlockCondition");
    m_mapLevel = parts.TryGet<Engine::UILabel>("m_mapLevel");
    consumeStaminaNode = gameObject()->Find("consumeStaminaNode");
    m_lbConsumeStamina = parts.TryGet<Engine::UILabel>("consumeStaminaNode/m_lbConsumeStamina");
    m_lbStaminaCost = parts.TryGet<Engine::UILabel>("consumeStaminaNode/m_lbStaminaCost");
    currentChosenStageMark = gameObject()->Find("currentChosenStageMark");
    m_goNewMapIndicator = gameObject()->Find("m_goNewMapIndicator");
}

void MapBtnView::SetTempletValue(const MapInfoPtr& mi) {
    Bind();
    // A rejected stage leaves the button showing whatever it held before.
    if (!mi || !mi->data) {
        GameBase::MDebug::LogError("stage button: no stage");
        return;
    }
    // Must precede the colour and lock steps below, which read the stage from this field.
    m_MapInfo = mi;
    const Model::MapData& row = *mi->data;
    // Refilling drops the chosen mark, so a caller that wants this button chosen calls SetChosen
    // afterwards.
    Show(currentChosenStageMark, false);
    Show(m_goNewMapIndicator, false);
    Text(m_lbConsumeStamina, Language::GetLanguageById(10170006));
    SetBgColorAsChosen(false);
    Text(m_lbMapName, Language::GetLanguageById(row.nameWordsID));
    Text(m_lbUnlockCondition, Language::GetLanguageById(10170004, row.enterPlayerLv));
    Text(m_mapLevel, Language::GetLanguageById(14430009, row.enterPlayerLv));
    SetMapMark(row.mapMarkAtlas, row.mapIcon);
    setBossMapMask(row.isBossMap);
    if (row.mapSubType == EMapSubType::GodChallenge)
        InitGodChallengeMap();
    else if (row.mapSubType == EMapSubType::Activity)
        InitActivityMap();
    Text(m_lbStaminaCost, std::to_string(row.tokenCostRes ? row.tokenCostRes->count : 0));
}

void MapBtnView::SetMapMark(const std::string& atlas, const std::string& icon) {
    Bind();
    // The icon name "0" means no icon: the number label is shown in its place.
    if (icon == "0") {
        Show(m_lbMapIdx, true);
        Show(m_spMapIcon, false);
        return;
    }
    Engine::UISprite* sprite = m_spMapIcon.get();
    if (!sprite)
        return;
    if (atlas != "Main")
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas(atlas));
    sprite->depth(UI::UIUtil::ArrangeIconDepthByAtlas(atlas, 21));
    sprite->spriteName(icon);
    sprite->gameObject()->SetActive(true);
}

void MapBtnView::setBossMapMask(bool on) {
    Bind();
    Show(m_spBossMapMask, on);
}

void MapBtnView::InitActivityMap() {
    InitChallengeMap(true);
}

void MapBtnView::InitGodChallengeMap() {
    InitChallengeMap(false);
}

// Runs after SetMapMark and hides the number label that an icon of "0" had switched on. The lock
// reason replaces the level text written earlier and shows only while locked; the stamina cost,
// and the level if wanted, show only when unlocked.
void MapBtnView::InitChallengeMap(bool showLevel) {
    const bool locked = m_MapInfo->isLock();
    Show(m_lbMapIdx, false);
    Show(m_spLock, false);
    Show(m_lbMapName, true);
    SetStar(0);
    Text(m_lbUnlockCondition, m_MapInfo->LockReason());
    Show(m_lbUnlockCondition, locked);
    Show(m_mapLevel, showLevel && !locked);
    Show(consumeStaminaNode, !locked);
}

void MapBtnView::SetStar(uint32_t count) {
    Bind();
    // With a count of 2, the first two stars show and the third is hidden; 0 hides them all.
    for (size_t k = 1; k <= m_arrStar.size(); ++k) Show(m_arrStar[k - 1], count >= k);
}

void MapBtnView::SetBgColorAsChosen(bool chosen) {
    Bind();
    Engine::UISprite* sprite = m_spBG.get();
    if (!sprite)
        return;
    const bool unlocked = m_MapInfo && !m_MapInfo->isLock();
    // Grey is left for a stage that is neither chosen nor unlocked, so a locked stage turns white
    // while chosen and grey again afterwards. A button without a stage counts as locked.
    sprite->color(chosen || unlocked ? Engine::Color{1, 1, 1} : Engine::Color{0.58f, 0.58f, 0.58f});
}

void MapBtnView::SetChosen(bool chosen) {
    Bind();
    Show(currentChosenStageMark, chosen);
    SetBgColorAsChosen(chosen);
}

}  // namespace Zel::MapNew::View
