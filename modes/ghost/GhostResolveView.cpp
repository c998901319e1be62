/*
 * Shows one item with a number selector and keeps the displayed coin yield in step with the chosen
 * number. Awake binds the nodes, and SetData fills them, stores the caller's callback and starts
 * the selector, whose change handler recomputes the yield. Confirming passes the number to the
 * callback and closes at once. Cancelling plays the closing animation and never runs the callback.
 */
#include "modes/ghost/GhostResolveView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UISprite.h"
#include "items/itembag/SelectNumView.h"
#include "items/model/ItemInfo.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostInfoView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostResolveView::Awake() {
    using M = Engine::MessageArg;
    // The message name is spelled as the handler is, and "RealClose" must match the string
    // CloseHandler gives to the animation.
    RegisterMessage("ClickConfimHandler", [this](const M&) { ClickConfimHandler(); });
    RegisterMessage("CloseHandler", [this](const M&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    iconRoot = b.Object("core/icon");
    selectNum = b.TryGet<Item::View::SelectNumView>("core/selectNum");
    labelTitle = b.TryGet<Engine::UILabel>("core/title");
    labelConfirm = b.TryGet<Engine::UILabel>("core/btnConfirm/Label");
    labelCancel = b.TryGet<Engine::UILabel>("core/btnCancel/Label");
    labelName = b.TryGet<Engine::UILabel>("core/name");
    labelHasNum = b.TryGet<Engine::UILabel>("core/held");
    labelCoinTitle = b.TryGet<Engine::UILabel>("core/coinTitle");
    labelCoin = b.TryGet<Engine::UILabel>("core/coin");
    spriteGhostCoin = b.TryGet<Engine::UISprite>("core/coinIcon");
}

void GhostResolveView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
}

// Multiplies the count by the yield of one unit held in m_yield: 3 units at 20 coins give 60. Zero
// and negative counts give 0, since casting a negative number to unsigned would turn it into a
// huge one. The cast comes before the multiplication so that the product is formed in 64 bits.
uint64_t GhostResolveView::Yield(int64_t count) const {
    return count <= 0 ? 0 : static_cast<uint64_t>(count) * m_yield.count;
}

void GhostResolveView::SetData(const Item::Model::ItemInfo& item, uint32_t titleWord,
                               std::function<void(int32_t)> callback) {
    _confirmCallBack = std::move(callback);
    const Game::GameResData res(Game::EGameResType::ITEM, item.GetItemId(), item.m_uiCount);
    // The icon is made once and kept; later calls skip the setup and only refresh its data further
    // down.
    if (!resBigView.get()) {
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (UI::GameResBigView* icon = resBigView.get()) {
            icon->isShowName = false;
            icon->isShowCount = false;
            icon->nameYOffset = -74;
            Common::GhostIconName(icon, 105);
            icon->isEnabledCollider = true;
            const bool ghost = item.data && item.data->itemType == Game::EItemType::Ghost;
            // A ghost item opens its own info window on a tap, while other items show the icon's
            // tip.
            if (ghost)
                icon->onClickAction1 = [self = Engine::Ref<GhostResolveView>(this)](UI::GameResBigView* v) {
                    if (GhostResolveView* view = self.get())
                        view->ClickBigViewHandler(v);
                };
            else
                icon->isShowTip = true;
        }
    }
    if (UI::GameResBigView* icon = resBigView.get()) {
        icon->IsShowRedPoint(false);
        icon->GameResData(res);
        icon->IsShowSelectFrame(false);
    }
    Text(labelName, UI::GameResUtil::GetGameResColorName(res));
    Text(labelConfirm, Language::GetLanguageById(WordConfirm));
    Text(labelCancel, Language::GetLanguageById(WordCancel));
    Text(labelHasNum, Language::GetLanguageById(WordHeld, item.m_uiCount));
    Text(labelTitle, Language::GetLanguageById(titleWord));
    // Only the first decompose entry counts as the yield; an item without one gets a default
    // GameResData. This must be set before the Yield call below and before the selector starts, as
    // both depend on it.
    m_yield =
        item.data && !item.data->decomposeList.empty() ? item.data->decomposeList[0] : Game::GameResData();
    if (Engine::UISprite* coin = spriteGhostCoin.get())
        coin->spriteName(UI::GameResUtil::GetBaseResIcon(Game::EBaseResType::GhostCoin));
    Text(labelCoinTitle, Language::GetLanguageById(
                             WordCoinTitle, UI::GameResUtil::GetBaseResName(Game::EBaseResType::GhostCoin)));
    max = static_cast<int>(item.m_uiCount);
    // Shows the yield of one unit, matching the selector's first argument of 1.
    Text(labelCoin, std::to_string(Yield(1)));
    // The selector's handler rewrites the coin label for each number it reports, testing the Ref
    // first. The count held is passed as max.
    if (Item::View::SelectNumView* selector = selectNum.get())
        selector->Init(
            1,
            [self = Engine::Ref<GhostResolveView>(this)](int32_t n) {
                if (GhostResolveView* view = self.get())
                    Text(view->labelCoin, std::to_string(view->Yield(n)));
            },
            max, item.GetItemId());
}

// Hands over the selector's number, or 1 if there is no selector, and then closes without the
// animation. With no callback it just closes.
void GhostResolveView::ClickConfimHandler() {
    if (_confirmCallBack) {
        const Item::View::SelectNumView* selector = selectNum.get();
        _confirmCallBack(selector ? selector->resultNum : 1);
    }
    RealClose();
}

// Opens the info window with the data the icon holds at the time of the tap, so it follows the
// latest SetData.
void GhostResolveView::ClickBigViewHandler(UI::GameResBigView* icon) {
    if (!icon)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* info = ui->Open<GhostInfoView>(GhostInfoView::PrefabPath))
            info->SetGhostData(icon->GameResData());
}

// The way out without a result: the callback is not called, and the window closes through the
// RealClose message.
void GhostResolveView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostResolveView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
