/*
 * Runs a dialog in which a number is picked and passed to the opener's callback. A set-up method
 * stores the callback, its data and a mode flag, works out a limit and calls Show, which fills the
 * widgets and starts the counter. ClickUseMulti later tests the flags in the order recycle,
 * treasure, compose, with the plain item as the remaining case, calls the matching callback and
 * closes. A later set-up does not clear the flag of an earlier one, which is why an instance takes
 * a single set-up.
 */
#include "items/itembag/ItemMultiUseView.h"

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "items/compose/ComposeData.h"
#include "items/compose/ComposeUtil.h"
#include "items/itembag/SelectItemTempletView.h"
#include "items/itembag/SelectNumView.h"
#include "items/model/ItemData.h"
#include "items/model/ItemInfo.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Item::View {

using GameBase::MDebug;
using GameBase::Language::Language;
using UI::GameResUtil;

void ItemMultiUseView::Awake() {
    Bind();
    RegisterMessage("ClickUseMulti", [this](const Engine::MessageArg&) { ClickUseMulti(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    // CloseHandler gives this name to the close animation as a string, so the two must stay the
    // same.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Called from Awake and again from Show, so a set-up may run before Awake has; m_bound turns the
// second call into a no-op. Show and the set-ups test a part before using it, so a layout may lack
// one.
void ItemMultiUseView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    iconRoot = gameObject()->Find("core/iconRoot");
    resolveObject = gameObject()->Find("core/resolveObject");
    selectNum = parts.TryGet<SelectNumView>("core/selectNum");
    labelName = parts.TryGet<Engine::UILabel>("core/labelName");
    count = parts.TryGet<Engine::UILabel>("core/count");
    desc = parts.TryGet<Engine::UILabel>("core/desc");
    descJoke = parts.TryGet<Engine::UILabel>("core/descJoke");
    confimLable = parts.TryGet<Engine::UILabel>("core/confirmBtn/Label");
    confirmBtn = parts.TryGet<Engine::UIButton>("core/confirmBtn");
    resolveDesc = parts.TryGet<Engine::UILabel>("core/resolveObject/resolveDesc");
    resolveCount = parts.TryGet<Engine::UILabel>("core/resolveObject/resolveCount");
    resolveResIcon = parts.TryGet<Engine::UISprite>("core/resolveObject/resolveResIcon");
}

void ItemMultiUseView::Show(const Game::GameResData& res, int32_t limit, uint32_t id, bool joke) {
    Bind();
    if (confimLable)
        confimLable->text(Language::GetLanguageById(WordConfirm));
    // The big view is created once and refilled on later calls.
    if (!bigView && iconRoot)
        bigView = GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (bigView)
        bigView->GameResData(res);
    if (labelName) {
        labelName->text(GameResUtil::GetGameResName(res));
        labelName->color(UI::GameUtil::GetColorByQuality(GameResUtil::GetGameResQuality(res)));
    }
    if (count)
        count->text(Language::GetLanguageById(WordOwned, GameResUtil::GetGameResCount(res)));
    if (desc)
        desc->text(GameResUtil::GetGameResDescWordsId(res));
    if (descJoke)
        descJoke->gameObject()->SetActive(joke);
    // Hidden by default. Init turns it on again after Show returns, so that order has to stay.
    if (resolveObject)
        resolveObject->SetActive(false);
    if (resolveDesc)
        resolveDesc->text(Language::GetLanguageById(WordResolvePreview));
    // The set-ups store their data before they call Show, so CountChange finds it in place even if
    // the counter reports a number while it is being set up.
    if (selectNum)
        selectNum->Init(
            1, [this](int32_t n) { CountChange(n); }, limit, id);
    // Nothing to count: there is nothing to confirm either.
    if (confirmBtn)
        confirmBtn->isEnabled(limit > 0);
}

void ItemMultiUseView::Init(std::shared_ptr<Model::ItemInfo> item, ItemAction action, bool resolve) {
    operationAction = std::move(action);
    isWakenResolve = resolve;
    currSelectItem = std::move(item);
    if (!currSelectItem || !currSelectItem->data) {
        MDebug::LogError("multi-use dialog without an item");
        // An empty resource with limit 0 still draws the dialog but disables the confirm button,
        // and ClickUseMulti returns early on a disabled button.
        Show({}, 0, 0, false);
        return;
    }
    const Model::ItemData& row = *currSelectItem->data;
    // The minimum is taken on unsigned values before the cast, so a very large count cannot turn
    // negative: 3000000000 becomes 1000, while 7 stays 7.
    const int32_t limit = static_cast<int32_t>(std::min<uint32_t>(currSelectItem->m_uiCount, ITEM_LIMIT));
    Show({Game::EGameResType::ITEM, row.itemId, currSelectItem->m_uiCount}, limit, row.itemId, !resolve);
    // The item's own words, even where the resource lookup would fall back.
    if (labelName) {
        labelName->text(Language::GetLanguageById(row.nameUiWordsId));
        labelName->color(UI::GameUtil::GetColorByQuality(row.quality));
    }
    if (count)
        count->text(Language::GetLanguageById(WordOwned, currSelectItem->m_uiCount));
    if (desc)
        desc->text(Language::GetLanguageById(row.desUiWordsId));
    if (descJoke)
        descJoke->text(Language::GetLanguageById(row.jokeUiWordsId));
    if (resolve && !row.decomposeList.empty()) {
        if (resolveObject)
            resolveObject->SetActive(true);
        // The preview covers the first entry of the list, here and in CountChange; both must read
        // the same entry or the number would stop matching the icon.
        const Game::GameResData& first = row.decomposeList.front();
        if (resolveResIcon) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                resolveResIcon->atlas(ui->GetAtlas(GameResUtil::GetGameResAtlas(first, true)));
            resolveResIcon->spriteName(GameResUtil::GetGameResIcon(first, true));
        }
        if (resolveCount)
            resolveCount->text(ResolvePreview(first.count, selectNum ? selectNum->resultNum : 1));
    }
}

void ItemMultiUseView::InitCompose(std::shared_ptr<const Compose::Model::ComposeData> data,
                                   ComposeAction action, bool resolve) {
    composeAction = std::move(action);
    isWakenResolve = resolve;
    isCompose = true;
    currComposeData = std::move(data);
    if (!currComposeData || !currComposeData->targetGameRes) {
        MDebug::LogError("multi-use dialog without a compose recipe");
        Show({}, 0, 0, false);
        return;
    }
    const uint32_t most = Compose::ComposeUtil::MaxComposeCount(currComposeData.get());
    // A recipe that can be composed 2500 times is offered up to 1000; one that cannot be composed
    // gives 0, which disables the confirm button.
    const int32_t limit = static_cast<int32_t>(std::min<uint32_t>(most, ITEM_LIMIT));
    const Game::GameResData& target = *currComposeData->targetGameRes;
    Show(target, limit, target.subId, false);
}

void ItemMultiUseView::InitCompose(uint32_t recipeId) {
    // The lookup comes before any set-up, so an unknown id closes the dialog without filling it.
    auto row = Compose::Model::ComposeData::GetComposeData(recipeId);
    if (!row) {
        MDebug::LogError("multi-use dialog: compose of recipe " + std::to_string(recipeId) +
                         " refused, there is no such recipe");
        RealClose();
        return;
    }
    InitCompose(row, nullptr, false);
}

// One copy per thread, empty until assigned. While it is empty InitTreasure refuses any treasure.
thread_local std::function<std::optional<ItemMultiUseView::TreasureOffer>(
    const Treasure::Model::TreasureData&)>
    ItemMultiUseView::treasureOffer;

void ItemMultiUseView::InitTreasure(std::shared_ptr<const Treasure::Model::TreasureData> treasure,
                                    TreasureAction action, bool resolve) {
    treasureAction = std::move(action);
    isWakenResolve = resolve;
    isTreasure = true;
    currTreasureData = std::move(treasure);
    // Three cases end as an empty offer: no treasure, no function assigned on this thread, and a
    // function that returns none.
    const std::optional<TreasureOffer> offer =
        currTreasureData && treasureOffer ? treasureOffer(*currTreasureData) : std::nullopt;
    if (!offer) {
        MDebug::LogError(std::string("multi-use dialog: treasure combine refused, ") +
                         (currTreasureData ? "the treasure model offers nothing of it" : "no treasure"));
        // The flag and the callback are dropped before closing, so a click that still arrives
        // cannot reach the treasure branch.
        isTreasure = false;
        treasureAction = nullptr;
        RealClose();
        return;
    }
    const int32_t limit = static_cast<int32_t>(std::min<uint32_t>(offer->most, TREASURE_LIMIT));
    Show(offer->treasure, limit, offer->treasure.subId, false);
}

void ItemMultiUseView::InitSelectItem(SelectItemTempletView* cell, RecycleAction action, bool resolve) {
    recycleAction = std::move(action);
    isWakenResolve = resolve;
    isRecycle = true;
    currSelectItemTemplet = cell;
    if (!cell || !cell->CurrRes()) {
        MDebug::LogError("multi-use dialog without a recycle cell");
        Show({}, 0, 0, false);
        return;
    }
    const Game::RecycleResData& res = *cell->CurrRes();
    // The limit is the number of entries in sameResCount, not a sum of what they hold: 3 entries
    // allow 3, 130 entries allow 100.
    const int32_t limit = static_cast<int32_t>(std::min<size_t>(res.sameResCount.size(), RECYCLE_LIMIT));
    Show(res, limit, res.subId, false);
}

// Multiplies in 64 bits because the product can pass the 32-bit range: 5000000 per unit times 1000
// is 5000000000. A negative number counts as 0, since casting it to unsigned would give a huge
// total.
std::string ItemMultiUseView::ResolvePreview(uint32_t perUnit, int32_t chosen) {
    const uint64_t total = static_cast<uint64_t>(perUnit) * static_cast<uint64_t>(std::max(chosen, 0));
    return UI::UIUtil::ParseResCount(total, PREVIEW_LIMIT, PREVIEW_UNIT);
}

// The counter calls this in all modes, but there is only something to update when an item is being
// resolved; the other set-ups store no item, so their changes end at the first test.
void ItemMultiUseView::CountChange(int32_t number) {
    if (!selectNum || !isWakenResolve || !currSelectItem || !currSelectItem->data)
        return;
    const auto& list = currSelectItem->data->decomposeList;
    if (list.empty() || !resolveCount)
        return;
    resolveCount->text(ResolvePreview(list.front().count, number));
}

// A layout without a counter means one unit. A negative result becomes 0 before the cast, as -1
// would otherwise turn into 4294967295.
uint32_t ItemMultiUseView::Chosen() const {
    return selectNum ? static_cast<uint32_t>(std::max(selectNum->resultNum, 0)) : 1u;
}

void ItemMultiUseView::ClickUseMulti() {
    // Tested here as well as on the button, because this method is public and also runs on a
    // message.
    if (confirmBtn && !confirmBtn->isEnabled())
        return;
    const uint32_t n = Chosen();
    if (isRecycle) {
        SelectItemTempletView* cell = currSelectItemTemplet.get();
        if (!cell || !cell->CurrRes())
            return;
        // Cleared before the callback runs, so a second click during it cannot recycle again: it
        // falls through to the item branch and finds no item there.
        isRecycle = false;
        if (recycleAction)
            recycleAction(cell->CurrRes()->guid, n);
        RealClose();
        return;
    }
    if (isTreasure) {
        isTreasure = false;
        UI::Alert::ShowMaskView();
        // The combine reply lifts the mask; without a callback nothing is sent.
        if (auto act = std::move(treasureAction)) {
            // A moved-from std::function has an unspecified value, so the member is emptied
            // explicitly and cannot be called a second time.
            treasureAction = nullptr;
            act(currTreasureData, n);
        } else {
            UI::Alert::HideMaskView();
        }
        RealClose();
        return;
    }
    if (isCompose) {
        UI::Alert::ShowMaskView();
        // Without a recipe no request follows, so the mask is lifted at once and the dialog stays
        // open. Where the layout has a confirm button, InitCompose has already disabled it in this
        // case.
        if (!currComposeData) {
            UI::Alert::HideMaskView();
            return;
        }
        isCompose = false;
        if (composeAction) {
            auto act = std::move(composeAction);
            composeAction = nullptr;
            act(currComposeData, n);
        } else {
            UI::Alert::HideMaskView();
        }
        RealClose();
        return;
    }
    // No mode flag is set, so this is the owned item. Using and resolving share this path, and
    // what happens to the item is up to the callback.
    UI::Alert::ShowMaskView();
    if (!currSelectItem) {
        UI::Alert::HideMaskView();
        return;
    }
    if (operationAction) {
        // The reply to the request the callback sends lifts the mask.
        auto act = std::move(operationAction);
        operationAction = nullptr;
        act(currSelectItem, n);
    } else {
        // Nobody will send a request, so no reply will lift the mask.
        UI::Alert::HideMaskView();
    }
    RealClose();
}

void ItemMultiUseView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ItemMultiUseView::RealClose() {
    // Closing goes by path, so the test that the view at that path is this very object keeps a
    // leftover instance from closing a newer dialog.
    if (UI::UIMgr* ui = UI::UIMgr::Instance(); ui && ui->Get(PrefabPath) == gameObject())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Item::View
