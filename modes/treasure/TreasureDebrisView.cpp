/*
 * Draws the selected treasure with its fragments in a circle around it and routes clicks on them.
 * SetDebrisData rebuilds the circle from the treasure's fragment list, and each icon shows the
 * owned amount from the item model at that moment. A click asks the item model again and leads
 * either to the rob target list or to the item tips. The panel finds its child objects through
 * Bind, which the entry points call themselves.
 */
#include "modes/treasure/TreasureDebrisView.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "game/ResTipsType.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/treasure/TreasureData.h"
#include "modes/treasure/TreasureListView.h"
#include "modes/treasure/TreasureProxy.h"
#include "modes/treasure/TreasureViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Treasure::View {

namespace {
constexpr const char* kEffect = "ui_duobao";
}

// With 3 fragments the step is 120, giving 330, 450 (the same as 90) and 210 degrees; with 5 it is
// 72, giving 18, 90, 162 and so on. In both cases the second icon sits at 90 degrees, x 0 and y
// 180. 405 for 4 fragments is the same direction as 45.
const std::map<size_t, int32_t> TreasureDebrisView::_iconPointDic = {{3, 330}, {4, 405}, {5, 18}, {6, 0}};

int32_t TreasureDebrisView::StartAngle(size_t count) {
    auto it = _iconPointDic.find(count);
    return it == _iconPointDic.end() ? 0 : it->second;
}

void TreasureDebrisView::Awake() {
    Bind();
    RegisterMessage("ClickFreeWarBtn", [this](const Engine::MessageArg&) { ClickFreeWarBtn(); });
    RegisterMessage("ClickRewardHandler", [this](const Engine::MessageArg&) { ClickRewardHandler(); });
}

// Runs once, from Awake or from the first data or effect call, whichever comes first, so a caller
// may fill the panel before Awake.
void TreasureDebrisView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    resRoot1 = gameObject()->Find("resRoot1");
    m_debrisContainer = gameObject()->Find("container");
    uiEffectGO = gameObject()->Find("uiEffect");
    Show(uiEffectGO, false);
}

// A null treasure returns early and leaves the previous display as it was.
void TreasureDebrisView::SetDebrisData(std::shared_ptr<const Model::TreasureData> treasure) {
    Bind();
    if (!treasure)
        return;
    if (resRoot1) {
        m_treasureResBigView = UI::GameResUtil::GetBaseResBigView(resRoot1.get(), true);
        if (UI::GameResBigView* icon = m_treasureResBigView.get()) {
            icon->isShowName = true;
            icon->isShowCount = true;
            icon->nameSize = 24;
            icon->NameBelow(86);
            if (const Game::GameResData* first = treasure->First())
                icon->GameResData(*first);
        }
    }
    ClearChildren(m_debrisContainer.get());
    // The old icons have just been cleared, so the reference to one of them must go too; it stays
    // empty if fewer than two fragments follow.
    _topChipBtn = nullptr;
    const size_t n = treasure->debris.size();
    // Must come before the division by n below.
    if (n == 0)
        return;
    const int32_t a0 = StartAngle(n);
    // Whole degrees: counts that don't divide 360 leave a slightly wider last gap, for example 7
    // gives steps of 51 and a last gap of 54.
    const int32_t step = 360 / static_cast<int32_t>(n);
    for (size_t i = 0; i < n; ++i) {
        const double angle = (a0 + static_cast<int32_t>(i) * step) * std::numbers::pi / 180.0;
        AddDebrisIcon(i, treasure->debris[i], static_cast<float>(Radius * std::cos(angle)),
                      static_cast<float>(Radius * std::sin(angle)));
    }
}

void TreasureDebrisView::AddDebrisIcon(size_t index, const Game::GameResData& debris, float x, float y) {
    if (!m_debrisContainer)
        return;
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    const uint32_t owned = items ? items->GetItemCount(debris.subId) : 0;
    UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(m_debrisContainer.get());
    if (!icon)
        return;
    icon->gameObject()->name("debris" + std::to_string(index));
    icon->isShowName = true;
    icon->isShowCount = true;
    icon->isEnabledCollider = true;
    icon->IsShowBg(true);
    icon->nameSize = 20;
    icon->isNameScaled = false;
    icon->Scale(80);
    icon->NameBelow(75);
    // The icon carries the owned amount instead of the amount in the treasure row, so a missing
    // fragment shows 0.
    icon->GameResData(Game::GameResData(debris.eGameResType, debris.subId, owned));
    icon->gameObject()->localPosition({x, y, 0});
    // The callback holds a Ref and tests it at click time, so a click that arrives after the panel
    // has gone does nothing.
    Engine::Ref<TreasureDebrisView> self(this);
    icon->onClickAction1 = [self](UI::GameResBigView* v) {
        if (TreasureDebrisView* panel = self.get())
            panel->ClickIcon(v);
    };
    if (owned != 0)
        icon->SetNormal();
    else
        icon->SetGray();
    if (index == 1)
        _topChipBtn = icon;
}

// Decides by the count at the time of the click, not by the grey state drawn earlier, so a
// fragment gained since then opens its tips. Without an item model the fragment counts as missing.
void TreasureDebrisView::ClickIcon(UI::GameResBigView* icon) {
    if (!icon)
        return;
    const Game::GameResData& res = icon->GameResData();
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    if (!items || items->GetItemCount(res.subId) == 0)
        OpenPlayerList(res.subId);
    else
        ResSystemTips::ResSystemTips::ShowResTips(res, Game::ResTipsType::Normal, std::nullopt);
}

void TreasureDebrisView::OpenPlayerList(uint32_t debrisId) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto* list = ui ? ui->Open<TreasureListView>(TreasureListView::PrefabPath) : nullptr;
    if (!list)
        return;
    list->debrisId(debrisId);
    const Model::TreasureProxy* proxy = Model::TreasureProxy::Instance();
    auto treasure = proxy ? proxy->GetTreasureDataByDebrisId(debrisId) : nullptr;
    // The list is told the energy cost of the treasure this fragment belongs to, or 0 when no
    // treasure is found.
    list->SetNeedEnergy(treasure ? treasure->jingLi : 0);
}

void TreasureDebrisView::ShowUIEffect(bool on) {
    Bind();
    if (on) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        if (ui && uiEffectGO)
            ui->AddEffect(uiEffectGO.get(), kEffect, gameObject(), true);
        Show(uiEffectGO, true);
    } else {
        Show(uiEffectGO, false);
    }
}

UI::GameResBigView* TreasureDebrisView::TutorialTopChipBtn() const {
    return _topChipBtn.get();
}

UI::GameResBigView* TreasureDebrisView::TreasureIcon() const {
    return m_treasureResBigView.get();
}

bool TreasureDebrisView::EffectShown() const {
    return uiEffectGO && uiEffectGO->activeSelf();
}

void TreasureDebrisView::ClickFreeWarBtn() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(FreeWarViewPath);
}

void TreasureDebrisView::ClickRewardHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(RewardViewPath);
}

}  // namespace Zel::Treasure::View
