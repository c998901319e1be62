/*
 * Fills the retrieval tab from the proxy's list of missed activities and sends free or diamond
 * requests, for one row or for the whole list. FindResView::SetInfo clones a row for each list
 * entry, and each FindResTemplate looks up its own state, where 0 means still retrievable. Click
 * handlers change no state themselves: they send through DiaoChanRewardController, and the tab
 * refreshes when the proxy raises getFindResHandler. Prices and reward previews come from the
 * FindrewardData row of the player's level.
 */
#include "economy/welfare/FindResView.h"

#include <algorithm>
#include <optional>

#include "economy/welfare/DiaoChanRewardController.h"
#include "economy/welfare/DiaoChanRewardProxy.h"
#include "economy/welfare/DiaoChanRewardTables.h"
#include "economy/welfare/RewardIcons.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "ui/Alert.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;
using Model::DiaoChanRewardProxy;
using Model::EFindResType;
using Model::FindrewardData;

namespace {

// The subId that Diamonds() puts into a price, read together with EGameResType::RES.
constexpr uint32_t kDiamond = 104;

// Looks the row up by the current level on each call, so a level-up needs no cache to be
// refreshed. Null without a GameProxy; on null OneKeyDiamondCost gives no price and
// FindResTemplate::SetInfo stops early.
std::shared_ptr<const FindrewardData> LevelRow() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? FindrewardData::GetFindrewardData(game->GetBaseRes(Game::EBaseResType::Level)) : nullptr;
}

// Normal colours while something can be retrieved, dark labels and grey sprites after.
void Shade(Engine::UILabel* label, Engine::UISprite* sprite, bool active) {
    // Only colours change here and the buttons are not disabled, which is why the click handlers
    // test the state again.
    if (label)
        label->color(active ? UI::UIUtil::NormalColor : UI::UIUtil::DarkColor);
    if (sprite)
        sprite->color(active ? UI::UIUtil::NormalColor : UI::UIUtil::GrayColor);
}

Game::GameResData Diamonds(uint32_t count) {
    Game::GameResData cost;
    cost.eGameResType = Game::EGameResType::RES;
    cost.subId = kDiamond;
    cost.count = count;
    return cost;
}

// The callback is moved into the dialog and runs later, so it must not refer to locals of the
// caller.
void ConfirmDiamonds(uint32_t cost, std::function<void()> send) {
    UI::Alert::Confirm(Language::GetLanguageById(FindResView::WordConfirmTitle),
                       Language::GetLanguageById(FindResView::WordConfirmText), Diamonds(cost),
                       std::move(send));
}

Controller::DiaoChanRewardController* Requests() {
    return Controller::DiaoChanRewardController::Instance();
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

}  // namespace

// m_hooked records that the proxy existed and the handler was added; UnregisterDelegates skips the
// removal otherwise.
void FindResView::RegisterDelegates() {
    if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance()) {
        p->getFindResHandler.Add(this, &FindResView::GetFindRes);
        m_hooked = true;
    }
}

void FindResView::UnregisterDelegates() {
    if (m_hooked)
        if (DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance())
            p->getFindResHandler.Remove(this, &FindResView::GetFindRes);
}

void FindResView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    grid = gameObject()->Find("scrollView/grid");
    templateRow = gameObject()->Find("template");
    // The template stays inactive and serves only for cloning; SetInfo switches each clone on.
    if (templateRow)
        templateRow->SetActive(false);
    getTitle = parts.TryGet<Engine::UILabel>("getTitle");
    onKeyFreeGet = parts.TryGet<Engine::UILabel>("btnFree/Label");
    onKeyDiamondGet = parts.TryGet<Engine::UILabel>("btnDiamond/Label");
    freeBtnSprite = parts.TryGet<Engine::UISprite>("btnFree");
    diamondBtnSptrite = parts.TryGet<Engine::UISprite>("btnDiamond");
    descTitle = parts.TryGet<Engine::UILabel>("descTitle");
    desc = parts.TryGet<Engine::UILabel>("desc");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    SetText(descTitle.get(), Language::GetLanguageById(WordDescTitle));
    SetText(desc.get(), Language::GetLanguageById(WordDesc));
    RegisterMessage("OneKeyFreeFindHandler", [this](const Engine::MessageArg&) { OneKeyFreeFindHandler(); });
    RegisterMessage("OneKeyDiamondFindHandler",
                    [this](const Engine::MessageArg&) { OneKeyDiamondFindHandler(); });
}

void FindResView::OnStartProc() {
    SetText(onKeyFreeGet.get(), Language::GetLanguageById(WordOneKeyFree));
    SetText(onKeyDiamondGet.get(), Language::GetLanguageById(WordOneKeyDiamond));
    SetInfo();
}

// Rebuilds the whole list instead of patching rows, both at start and on each getFindResHandler
// event. Without a proxy the list stays empty and the one-key buttons are shaded.
void FindResView::SetInfo() {
    SetText(getTitle.get(), "");
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    if (grid && templateRow) {
        UI::TransformUtil::ClearChildren(grid.get(), true);
        if (p)
            for (const DiaoChanRewardProxy::RetrieveStateInfo& entry : p->RetrieveStateList()) {
                Engine::SceneObject* row = Engine::SceneObject::Instantiate(templateRow.get(), grid.get());
                row->SetActive(true);
                if (auto* t = row->GetComponent<FindResTemplate>())
                    t->SetInfo(static_cast<EFindResType>(entry.retrieveActivity));
            }
        // The layout follows the last clone, and the scroll reset follows the layout, so the reset
        // works with the final row positions.
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
        if (scrollView)
            scrollView->ResetPosition();
    }
    // True while at least one entry is still retrievable: states 1, 0, 1 give true, but 1, 1 or an
    // empty list give false. Both one-key handlers rely on it, so it is refreshed together with
    // the rows.
    isAllGet = p && std::any_of(p->RetrieveStateList().begin(), p->RetrieveStateList().end(),
                                [](const auto& s) { return s.state == 0; });
    Shade(onKeyFreeGet.get(), freeBtnSprite.get(), isAllGet);
    Shade(onKeyDiamondGet.get(), diamondBtnSptrite.get(), isAllGet);
}

void FindResView::OneKeyFreeFindHandler() {
    if (!isAllGet)
        return;
    // The argument picks the kind of retrieval, 0 for free and 1 for diamonds, as does the second
    // argument of DoGetRetrieveReward.
    if (auto* c = Requests())
        c->DoGetAllRetrieveReward(0);
}

std::optional<uint32_t> FindResView::OneKeyDiamondCost() {
    const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance();
    auto row = LevelRow();
    if (!p || !row)
        return std::nullopt;
    // Summed in 64 bits because several 32-bit prices can pass UINT32_MAX; the result is capped
    // there instead of wrapping to a small price. Open entries priced 30 and 20 beside a finished
    // one priced 99 cost 50.
    uint64_t cost = 0;
    for (const DiaoChanRewardProxy::RetrieveStateInfo& entry : p->RetrieveStateList()) {
        if (entry.state != 0)
            continue;
        const uint32_t* price = row->DiamondCost(static_cast<EFindResType>(entry.retrieveActivity));
        // One missing price voids the whole sum, since skipping it would show the player too low a
        // total.
        if (!price)
            return std::nullopt;
        cost += *price;
    }
    return static_cast<uint32_t>(std::min<uint64_t>(cost, UINT32_MAX));
}

void FindResView::OneKeyDiamondFindHandler() {
    if (!isAllGet)
        return;
    const std::optional<uint32_t> cost = OneKeyDiamondCost();
    // Without a price no dialog opens and no request is sent.
    if (!cost) {
        GameBase::MDebug::LogWarning("one-key diamond retrieval without a price for the player's level");
        return;
    }
    // The callback is a static method, so the dialog holds no pointer to this view and does not
    // depend on it staying open.
    ConfirmDiamonds(*cost, &FindResView::SeedGetDiamondMessage);
}

void FindResView::SeedGetDiamondMessage() {
    if (auto* c = Requests())
        c->DoGetAllRetrieveReward(1);
}

// The rows are rebuilt even when no rewards came, as the states may have changed; the award
// controller is called only with a non-empty list.
void FindResView::GetFindRes(const std::vector<Game::GameResData>& rewards) {
    SetInfo();
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
}

// --- one row

void FindResTemplate::Awake() {
    Bind();
    RegisterMessage("ClickFreeFindHandler", [this](const Engine::MessageArg&) { ClickFreeFindHandler(); });
    RegisterMessage("ClickDiamondHandler", [this](const Engine::MessageArg&) { ClickDiamondHandler(); });
}

// A row may be filled under a hidden tab, before it wakes: it finds its parts on first use.
void FindResTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    moduleTitle = parts.TryGet<Engine::UILabel>("moduleTitle");
    findResTitle = parts.TryGet<Engine::UILabel>("findResTitle");
    freeFind = parts.TryGet<Engine::UILabel>("freeFind/Label");
    diamondFind = parts.TryGet<Engine::UILabel>("diamondFind/Label");
    freeSprite = parts.TryGet<Engine::UISprite>("freeFind");
    diamondSprite = parts.TryGet<Engine::UISprite>("diamondFind");
    resRoot = gameObject()->Find("resRoot");
}

// Without a level row only the fixed labels are set; the module title, icons and shading stay as
// they are.
void FindResTemplate::SetInfo(EFindResType type) {
    Bind();
    eFindResType = type;
    SetText(freeFind.get(), Language::GetLanguageById(WordFree));
    SetText(diamondFind.get(), Language::GetLanguageById(WordDiamond));
    SetText(findResTitle.get(), Language::GetLanguageById(WordTitle));
    auto row = LevelRow();
    if (!row)
        return;
    const auto index = static_cast<uint32_t>(type);
    // Module names are consecutive text ids in enum order: type 4, Arena, reads 139700020 + 4 - 1
    // = 139700023. The type is cast from a raw number, so a value outside 1 to 6 gets an empty
    // title.
    SetText(moduleTitle.get(), index >= 1 && index <= 6
                                   ? Language::GetLanguageById(WordFirstModule + index - 1)
                                   : std::string());
    FillRewardIcons(resRoot.get(), row->GetRewardList(FindrewardData::DiamondGroup, type), 50);
    resBigView = nullptr;
    // Read after the icons are filled in; with no children the reference stays null.
    if (resRoot && resRoot->childCount() > 0)
        resBigView = resRoot->GetChild(resRoot->childCount() - 1)->GetComponent<UI::GameResBigView>();
    if (const DiaoChanRewardProxy* p = DiaoChanRewardProxy::Instance())
        for (const auto& entry : p->RetrieveStateList())
            if (entry.retrieveActivity == index)
                _currState = entry.state;
    const bool open = _currState == 0;
    Shade(freeFind.get(), freeSprite.get(), open);
    Shade(diamondFind.get(), diamondSprite.get(), open);
}

// Sends the activity's number with 0 for free. _currState is left alone, because the rebuild in
// FindResView::SetInfo replaces this row with a new one.
void FindResTemplate::ClickFreeFindHandler() {
    if (_currState != 0)
        return;
    if (auto* c = Requests())
        c->DoGetRetrieveReward(static_cast<uint32_t>(eFindResType), 0);
}

void FindResTemplate::ClickDiamondHandler() {
    if (_currState != 0)
        return;
    // A row's diamond retrieval goes out at once; the server takes the price.
    if (auto* c = Requests())
        c->DoGetRetrieveReward(static_cast<uint32_t>(eFindResType), 1);
}

}  // namespace Zel::Welfare::View
