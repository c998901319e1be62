/*
 * Sells a hero's first wings: the pop-up shows the price, sends the request and closes itself once
 * the level change comes back. `Open` creates the view and `Init` hands it the hero, the tab index
 * and the callback. `Awake` ties the button messages to their handlers and listens to the hero
 * proxy. `ActivateWings` only sends the request; the callback and the closing wait for
 * `SetWingsLevelHandler`, so a request without that event leaves the pop-up open.
 */
#include "heroscreens/view/WingsActivateView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using GameBase::Language::Language;

namespace {
// The pointer leads into the game settings' own list and is null when that list is empty, so
// callers test it and must not keep or free it. Entries after the first are ignored.
const Game::GameResData* FirstCost() {
    const auto& list = Game::GameData::GetGameData().wingsNeedResList;
    return list.empty() ? nullptr : &list.front();
}
}  // namespace

// Null means the manager was absent or could not open the view; `Init` is then skipped and
// `action` is dropped without being called.
WingsActivateView* WingsActivateView::Open(std::shared_ptr<Model::HeroInfo> hero, int32_t index,
                                           std::function<void(int32_t)> action) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    WingsActivateView* view = ui ? ui->Open<WingsActivateView>(PrefabPath) : nullptr;
    if (view)
        view->Init(std::move(hero), index, std::move(action));
    return view;
}

void WingsActivateView::Awake() {
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    resRoot = root->Find("core/resRoot");
    titleLabel = b.TryGet<Engine::UILabel>("core/titleLabel");
    contentLabel = b.TryGet<Engine::UILabel>("core/contentLabel");
    lbConfirmBtn = b.TryGet<Engine::UILabel>("core/confirmBtn/lbConfirmBtn");
    auto caption = [](Engine::UILabel* l, uint32_t word) {
        if (l)
            l->text(Language::GetLanguageById(word));
    };
    caption(titleLabel.get(), WordTitle);
    caption(contentLabel.get(), WordContent);
    caption(lbConfirmBtn.get(), WordConfirm);
    // These strings must match the messages sent to the view. "RealClose" is also the name
    // `CloseHandler` passes to the closing animation.
    RegisterMessage("ActivateWings", [this](const Engine::MessageArg&) { ActivateWings(); });
    RegisterMessage("ResTipHandler", [this](const Engine::MessageArg&) { ResTipHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setWingsLevelHandler.Add(this, &WingsActivateView::SetWingsLevelHandler);
        // Remembers that the handler really was added, so that `OnDestroy` has something to
        // remove; the proxy may have been absent here.
        m_hooked = true;
    }
}

void WingsActivateView::OnDestroy() {
    if (m_hooked)
        if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
            heroes->setWingsLevelHandler.Remove(this, &WingsActivateView::SetWingsLevelHandler);
}

void WingsActivateView::Init(std::shared_ptr<Model::HeroInfo> hero, int32_t callBackIndex,
                             std::function<void(int32_t)> action) {
    CurrentHeroInfo(std::move(hero));
    finishAction = std::move(action);
    index = callBackIndex;
}

void WingsActivateView::CurrentHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    _currentHeroInfo = std::move(hero);
    SetInfo();
}

// The price is the same for each hero, yet the icon is rebuilt on every change of hero. Clearing
// the old children first keeps a second icon from piling up beside the first.
void WingsActivateView::SetInfo() {
    const Game::GameResData* cost = FirstCost();
    if (!cost || !resRoot)
        return;
    UI::TransformUtil::ClearChildren(resRoot.get(), true);
    UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(resRoot.get());
    if (!icon)
        return;
    icon->isShowResDrop = true;
    icon->isShowName = true;
    icon->isShowCount = true;
    icon->isEnabledCollider = true;
    icon->GameResData(*cost);
    // Grey means the player owns none at all: with 3 owned of a price of 10 the icon keeps its
    // colour, and `ActivateWings` is what reports the shortage.
    if (UI::GameResUtil::GetGameResCount({cost->eGameResType, cost->subId, 1}) == 0)
        icon->SetGray();
    resView = icon;
}

void WingsActivateView::ActivateWings() {
    if (!_currentHeroInfo)
        return;
    // With no price in the settings the server alone decides.
    const Game::GameResData* cost = FirstCost();
    // Owning exactly the price is enough. With 3 owned of 10 the tips open and nothing is sent.
    if (cost && UI::GameResUtil::GetGameResCount(*cost) < cost->count) {
        UI::UIUtil::ShowResTips(*cost, Game::ResTipsType::Lack);
        return;
    }
    if (Controller::HeroController* controller = Controller::HeroController::instance)
        controller->DoUpWings(_currentHeroInfo->TemplateId());
}

void WingsActivateView::ResTipHandler() {
    if (const Game::GameResData* cost = FirstCost())
        UI::UIUtil::ShowResTips(*cost, Game::ResTipsType::Normal);
}

// The event is matched by `guid`, which tells this hero from others, while the request went out by
// template id.
void WingsActivateView::SetWingsLevelHandler(uint64_t guid, uint32_t, uint32_t newLevel,
                                             std::shared_ptr<const Model::HeroInfo>) {
    // Only this pop-up's hero getting its first wings closes it.
    if (newLevel != 1 || !_currentHeroInfo || _currentHeroInfo->guid != guid)
        return;
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordActivated));
    // This copy keeps the hero alive for the `TemplateId` call below, after the callback and the
    // closing may have released the view's own pointer.
    const std::shared_ptr<Model::HeroInfo> hero = _currentHeroInfo;
    if (finishAction)
        finishAction(index);
    RealClose();
    if (Game::GameData::GetGameData().heroWingMode == 1)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->OpenFunctionWindow(Game::FunctionType::HeroWing, hero->TemplateId());
}

void WingsActivateView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

// Closes by prefab path and does not touch `finishAction`, so leaving the pop-up without
// activating never calls the opener back.
void WingsActivateView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Hero::View
