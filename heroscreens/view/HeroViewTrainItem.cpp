/*
 * Fills one row of the train tab from an item entry and passes the row's input up to the tab.
 * Assigning the data binds the parts, builds the icon, derives experience and gold cost, and ends
 * in UpdateShow, which shows or hides the row by its count. The row keeps no pointer to the tab:
 * its messages search the parents for it, so a row outside a tab ignores its input.
 */
#include "heroscreens/view/HeroViewTrainItem.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "heroscreens/view/HeroViewTrain.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
template <class T>
T* Above(Engine::SceneObject* from) {
    // The search starts at the object itself, and a null start simply gives null, so callers may
    // pass the parent of a detached row.
    for (Engine::SceneObject* o = from; o; o = o->parent())
        if (T* c = o->GetComponent<T>())
            return c;
    return nullptr;
}
}  // namespace

uint32_t HeroViewTrainItem::GetItemAddExp(uint32_t itemId) {
    uint32_t exp = 0;
    // The loop must not stop at the first match: with entries of 100 and then 250 for one item,
    // 250 stands.
    for (const Game::GameResData& entry : Game::GameData::GetGameData().TrainingItemList)
        if (entry.subId == itemId)
            exp = static_cast<uint32_t>(entry.count);
    return exp;
}

void HeroViewTrainItem::Awake() {
    Bind();
    auto tab = [this] { return Above<HeroViewTrain>(gameObject()); };
    RegisterMessage("OnPress", [this, tab](const Engine::MessageArg&) {
        if (HeroViewTrain* t = tab())
            t->ClickItem(this);
    });
    RegisterMessage("OnRelease", [tab](const Engine::MessageArg&) {
        if (HeroViewTrain* t = tab())
            t->Release();
    });
    RegisterMessage("ClickAddBtn", [this, tab](const Engine::MessageArg&) {
        if (HeroViewTrain* t = tab())
            t->ClickAddBtn(this);
    });
}

void HeroViewTrainItem::Bind() {
    // Data may be assigned before Awake has run, so both call Bind and whichever comes first does
    // the work.
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    if (!iconRoot)
        iconRoot = root->Find("iconRoot");
    expNum = Engine::UIBinder(root).TryGet<Engine::UILabel>("expNum");
    expName = Engine::UIBinder(root).TryGet<Engine::UILabel>("expName");
    costCount = Engine::UIBinder(root).TryGet<Engine::UILabel>("costCount");
    currencyIcon = root->Find("currencyIcon");
}

void HeroViewTrainItem::GameResData(const Game::GameResData& data) {
    Bind();
    // The list the row sits in, once it has one.
    if (!grid)
        grid = Above<Engine::UIGrid>(gameObject()->parent());
    if (!scrollView)
        scrollView = Above<Engine::UIScrollView>(gameObject()->parent());
    gameResData = data;
    // The icon is built once and reused for later data. If none could be made, resBigView stays
    // empty and the next assignment tries again.
    if (!resBigView && iconRoot) {
        for (const auto& child : iconRoot->children()) Engine::SceneObject::Destroy(child.get());
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(iconRoot.get())) {
            icon->isShowCount = true;
            // The icon is where the player presses to feed: the row's collider below takes that press.
            icon->isEnabledCollider = false;
            icon->Scale(IconSize);
            resBigView = icon;
        }
    }
    if (UI::GameResBigView* icon = resBigView.get())
        icon->GameResData(data);
    exp = GetItemAddExp(data.subId);
    // With 500 experience and a rate of 2 the cost is 1000. An item without a training entry gives
    // 0 experience and so costs 0, which hides the cost label and the currency icon.
    costResCount = exp * Game::GameData::GetGameData().trainingItemCashRate;
    if (Engine::UILabel* cost = costCount.get()) {
        cost->gameObject()->SetActive(costResCount != 0);
        if (currencyIcon)
            currencyIcon->SetActive(costResCount != 0);
        cost->text(std::to_string(costResCount));
    }
    if (Engine::UILabel* name = expName.get()) {
        name->text(UI::GameResUtil::GetGameResName(data));
        name->color(UI::GameResUtil::GetGameResColor(data));
    }
    if (Engine::UILabel* l = expNum.get())
        l->text(Language::GetLanguageById(WordExp, exp));
    // The count comes from what the player owns, not from data.count. It is clamped, since a plain
    // cast would turn 5000000000 into 705032704.
    const uint64_t owned = UI::GameResUtil::GetGameResCount({Game::EGameResType::ITEM, data.subId, 0});
    itemNum = owned > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(owned);
    UpdateShow();
}

// Changes the number and its label only. At 0 the row stays visible until UpdateShow is called.
void HeroViewTrainItem::ItemNum(uint32_t count) {
    itemNum = count;
    if (UI::GameResBigView* icon = resBigView.get())
        if (Engine::UILabel* label = icon->count.get())
            label->text(count == 0 ? std::string() : std::to_string(count));
}

void HeroViewTrainItem::UpdateShow() {
    UI::GameResBigView* icon = resBigView.get();
    Engine::UILabel* label = icon ? icon->count.get() : nullptr;
    if (itemNum != 0) {
        gameObject()->SetActive(true);
        if (icon)
            icon->SetNormal();
        if (label)
            label->text(std::to_string(itemNum));
        return;
    }
    gameObject()->SetActive(false);
    if (label)
        label->text("");
    if (icon)
        icon->SetGray();
    // Only hiding a row lays out the grid again and resets the scroll position; a row that is
    // shown returns above without either.
    if (Engine::UIGrid* g = grid.get())
        g->Reposition();
    if (Engine::UIScrollView* s = scrollView.get())
        s->ResetPosition();
}

}  // namespace Zel::Hero::View
