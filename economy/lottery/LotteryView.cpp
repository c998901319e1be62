/*
 * Runs the main lottery window: two draw pages, a rotating hero showcase, the previews and a
 * scrolling list of lucky users. InitFixedObjects finds the widgets by path and wires button
 * messages, and OnStartProc then fills the window and starts its timers. IsNormal is the shared
 * state behind the pages: turning a page flips it, and the counter text and both draw buttons
 * follow. LotteryProxy delegates push later changes in, while a UI manager notification starts or
 * stops the showcase as other windows come and go.
 */
#include "economy/lottery/LotteryView.h"

#include <ctime>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "economy/lottery/LotteryChooseView.h"
#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryLuckerUserTemplate.h"
#include "economy/lottery/LotteryNewNormalBtnView.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryRewardView.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "engine/Random.h"
#include "engine/SafeSort.h"
#include "engine/SceneObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "game/EPropertyType.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/SkillTemplateView.h"
#include "heroscreens/view/StarView.h"
#include "startup/NoticeProxy.h"
#include "ui/UIMgr.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Lottery::View {

using Battle::Soldier::SoldierInstance;
using GameBase::Language::Language;
using Model::eLotteryType;
using Model::LotteryProxy;
using U = LotteryViewUtil;

// Each Add here needs its matching Remove in UnregisterDelegates, with the same object and method.
// Cooldown changes and free-draw changes share one handler. The hot lottery subscription has its
// own pair of methods, so it can be switched separately.
void LotteryView::RegisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->recruitPreviewCloseHandler.Add(this, &LotteryView::OnRecruitPreviewClose);
        p->changeRecoverTimeHandler.Add(this, &LotteryView::OnChangeEasyLotteryTimesHandler);
        p->changeEasyLotteryTimesHandler.Add(this, &LotteryView::OnChangeEasyLotteryTimesHandler);
        p->updateLotteryHandler.Add(this, &LotteryView::UpdateLotteryHandler);
        p->openRewardHandler.Add(this, &LotteryView::OpenRewardHandler);
        p->refreshLuckerUserListHandler.Add(this, &LotteryView::RefreshLuckerUserListHandler);
    }
    RegisterLotteryChange();
}

void LotteryView::RegisterLotteryChange() {
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->initedHotLotteryHandler.Add(this, &LotteryView::InitHotLottery);
}

void LotteryView::UnRegisterLotteryChange() {
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->initedHotLotteryHandler.Remove(this, &LotteryView::InitHotLottery);
}

void LotteryView::UnregisterDelegates() {
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->recruitPreviewCloseHandler.Remove(this, &LotteryView::OnRecruitPreviewClose);
        p->changeRecoverTimeHandler.Remove(this, &LotteryView::OnChangeEasyLotteryTimesHandler);
        p->changeEasyLotteryTimesHandler.Remove(this, &LotteryView::OnChangeEasyLotteryTimesHandler);
        p->updateLotteryHandler.Remove(this, &LotteryView::UpdateLotteryHandler);
        p->openRewardHandler.Remove(this, &LotteryView::OpenRewardHandler);
        p->refreshLuckerUserListHandler.Remove(this, &LotteryView::RefreshLuckerUserListHandler);
    }
    UnRegisterLotteryChange();
}

// The paths must match the prefab's hierarchy. Later code tests the widgets for null before using
// them, so keep those tests when adding uses.
void LotteryView::InitFixedObjects() {
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    objNormal = o->Find("core/objNormal");
    closeBtn = o->Find("core/closeBtn");
    recruitPreviewLabel = parts.TryGet<Engine::UILabel>("core/btnRecruitPreview/Label");
    recruitPreviewEquipNewLabel = parts.TryGet<Engine::UILabel>("core/btnEquipPreview/Label");
    zhuanjiLabel = parts.TryGet<Engine::UILabel>("core/zhuanjiLabel");
    showHeroRootTransfrom = o->Find("core/showHero/root");
    showHeroNameLabel = parts.TryGet<Engine::UILabel>("core/showHero/name");
    showHeroDesc = parts.TryGet<Engine::UILabel>("core/showHero/desc");
    showHeroStarView = parts.TryGet<Hero::View::StarView>("core/showHero/stars");
    m_OneNormalBtn = parts.TryGet<LotteryNewNormalBtnView>("core/objNormal/btnOne");
    m_TenNormalBtn = parts.TryGet<LotteryNewNormalBtnView>("core/objNormal/btnTen");
    parent = o->Find("core/skills/scrollView/table");
    table = parts.TryGet<Engine::UITable>("core/skills/scrollView/table");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/skills/scrollView");
    stv = o->Find("core/skills/stv");
    labelNeedNum = parts.TryGet<Engine::UILabel>("core/objNormal/labelNeedNum");
    luckerObj = o->Find("core/lucker");
    lbLuck = parts.TryGet<Engine::UILabel>("core/lucker/lbLuck");
    lbLuckTime = parts.TryGet<Engine::UILabel>("core/lucker/lbLuckTime");
    svLuck = parts.TryGet<Engine::UIScrollView>("core/lucker/svLuck");
    gdLuck = parts.TryGet<Engine::UIGrid>("core/lucker/svLuck/gdLuck");
    luckTemplate = o->Find("core/lucker/luckTemplate");
    backGround = o->Find("backGround");
    backGroundSv = parts.TryGet<Engine::UIScrollView>("backGroundSv");
    backGroundGd = parts.TryGet<Engine::UIGrid>("backGroundSv/backGroundGd");
    backGroundCenter = parts.TryGet<Engine::UICenterOnChild>("backGroundSv/backGroundGd");
    // These three objects serve as sources for copies: the skill panel, the lucky user lines and
    // the background pages. They are hidden so that the originals do not appear beside their
    // copies.
    U::Show(stv.get(), false);
    U::Show(luckTemplate.get(), false);
    U::Show(backGround.get(), false);

    // The strings are the message names that the window's buttons send, so renaming one here means
    // renaming it on the button too.
    RegisterMessage("ClickHero",
                    [this](const Engine::MessageArg&) { ClickLotteryStateHandler(eLotteryType::Normal); });
    RegisterMessage("ClickEquip",
                    [this](const Engine::MessageArg&) { ClickLotteryStateHandler(eLotteryType::Easy); });
    RegisterMessage("ClickAstrology",
                    [this](const Engine::MessageArg&) { ClickLotteryStateHandler(eLotteryType::Astrology); });
    RegisterMessage("ClickPageLeft", [this](const Engine::MessageArg&) { ClickPageLeft(); });
    RegisterMessage("ClickPageRight", [this](const Engine::MessageArg&) { ClickPageRight(); });
    RegisterMessage("ClickRecruitPreview", [this](const Engine::MessageArg&) { ClickRecruitPreview(); });
    RegisterMessage("ClickEquipNewPreviewHandler",
                    [this](const Engine::MessageArg&) { ClickEquipNewPreviewHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("GenerateNewShowHero", [this](const Engine::MessageArg&) { GenerateNewShowHero(); });

    // When created.
    if (lbLuck)
        lbLuck->text("");
    if (lbLuckTime)
        lbLuckTime->text("");
    // The lucky user block stays hidden until RefreshLuckerUserListHandler runs with a list that
    // is not empty; the list is requested just below.
    U::Show(luckerObj.get(), false);
    if (auto* c = Controller::LotteryController::Instance())
        c->C2SGetLuckerUserList();
    if (LotteryProxy* p = LotteryProxy::Instance()) {
        p->SetLotteryPrice();
        p->SetDiamond();
    }
    CreateBackground();
}

// Subscribes to the panel's anchor update first, because the final page size is taken from the
// panel in RefreshSize; the pages built here are laid out again at that point.
void LotteryView::CreateBackground() {
    if (backGroundSv)
        if (Engine::UIPanel* panel = backGroundSv->panel())
            panel->onAnchorUpdate.Add(this, &LotteryView::RefreshSize);
    // The outer pages carry the same texture, so the middle page has the other background on both
    // sides and a turn either way looks alike. OnCenterOn relies on this alternation.
    TEXTURE_BG = {TEXTURE_BG_2, TEXTURE_BG_1, TEXTURE_BG_2};
    backGrounds.clear();
    if (!backGroundGd || !backGround)
        return;
    UI::TransformUtil::ClearChildren(backGroundGd->gameObject(), true);
    for (const std::string& name : TEXTURE_BG) {
        Engine::SceneObject* page = Engine::SceneObject::Instantiate(backGround.get());
        UI::UIUtil::SetLanguageTexture(page->GetComponent<Engine::UITexture>(), "texture/" + name);
        page->SetParent(backGroundGd->gameObject(), false);
        page->SetActive(true);
        backGrounds.emplace_back(page);
    }
    backGroundGd->Reposition();
    if (backGroundSv)
        backGroundSv->ResetPosition();
}

void LotteryView::RefreshSize() {
    if (_hasUpdatedSize || !backGroundSv)
        return;
    Engine::UIPanel* panel = backGroundSv->panel();
    if (!panel)
        return;
    // The flag and the Remove below make this a one-time step. In the clip region z is the width
    // and w the height, and both are also written to the shared UIUtil screen sizes, which reach
    // beyond this window.
    _hasUpdatedSize = true;
    UI::UIUtil::REAL_SCREEN_WIDTH = panel->baseClipRegion().z;
    UI::UIUtil::REAL_SCREEN_HEIGHT = panel->baseClipRegion().w;
    panel->onAnchorUpdate.Remove(this, &LotteryView::RefreshSize);
    if (backGroundGd) {
        backGroundGd->cellWidth = UI::UIUtil::REAL_SCREEN_WIDTH;
        backGroundGd->cellHeight = UI::UIUtil::REAL_SCREEN_HEIGHT;
        backGroundGd->Reposition();
    }
    backGroundSv->ResetPosition();
}

// Initialize comes first so that the button types are set before the repeating refresh begins.
// m_observing records that the observer was really registered, and OnDestroy removes it on that
// condition.
void LotteryView::OnStartProc() {
    Initialize();
    if (const LotteryProxy* p = LotteryProxy::Instance())
        _hotLotteryList = p->GetHotList();
    InvokeRepeating("ShowRecoverTime", ButtonRefresh, ButtonRefresh, [this] { RefreshButtons(); });
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                              Observers::NotifyCallback(this, &LotteryView::OpenOrCloseUIHandler));
        m_observing = true;
    }
}

void LotteryView::Initialize() {
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::FullScreenView);
    curLotteryType = eLotteryType::Invalid;
    if (recruitPreviewLabel)
        recruitPreviewLabel->text(Language::GetLanguageById(WordRecruitPreview));
    if (recruitPreviewEquipNewLabel)
        recruitPreviewEquipNewLabel->text(Language::GetLanguageById(WordEquipPreview));
    if (zhuanjiLabel)
        zhuanjiLabel->text(Language::GetLanguageById(WordZhuanji));
    // The order matters from here: RefreshRemainCount reads IsNormal to choose the text and button
    // family, and GenerateNewShowHero picks from the list that InitShowHeroDataList builds. The
    // first hero is shown at once, without waiting for the timer.
    IsNormal = true;
    RefreshRemainCount();
    InitShowHeroDataList();
    GenerateNewShowHero();
    StartRotation();
}

// The timers' lambdas capture this object, so they are cancelled before it goes away. RefreshSize
// normally unsubscribes itself, but the Remove here covers a window destroyed before any anchor
// update arrived.
void LotteryView::OnDestroy() {
    CancelInvoke();
    if (m_observing)
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            hub->RemoveObserver(UI::UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                                Observers::NotifyCallback(this, &LotteryView::OpenOrCloseUIHandler));
    m_observing = false;
    if (backGroundSv)
        if (Engine::UIPanel* panel = backGroundSv->panel())
            panel->onAnchorUpdate.Remove(this, &LotteryView::RefreshSize);
    BaseView::OnDestroy();
}

void LotteryView::RefreshButtons() {
    // Prices follow a discount or tokens that arrive while the window is open.
    if (LotteryProxy* p = LotteryProxy::Instance())
        p->SetLotteryPrice();
    if (m_OneNormalBtn)
        m_OneNormalBtn->RefreshTime();
    if (m_TenNormalBtn)
        m_TenNormalBtn->RefreshTime();
}

// --- the showcase

void LotteryView::InitShowHeroDataList() {
    // Rebuilt from scratch on each call. A hero qualifies when it is marked for display and its
    // base star is 5 or more.
    _showHeroDataList.clear();
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic())
        if (row && row->isShowInTeam && row->baseStar > 4)
            _showHeroDataList.push_back(row);
    Engine::SafeSort(_showHeroDataList, [](const HeroRow& a, const HeroRow& b) {
        return Hero::Model::HeroUtil::compareHeroesByBaseStar(*a, *b) < 0;
    });
}

void LotteryView::StartRotation() {
    // The check makes repeated calls harmless: OpenOrCloseUIHandler may call this many times, and
    // a running timer keeps its phase instead of being restarted.
    if (!IsInvoking("GenerateNewShowHero"))
        InvokeRepeating("GenerateNewShowHero", ShowcaseFirst, ShowcaseEvery,
                        [this] { GenerateNewShowHero(); });
}

void LotteryView::StopRotation() {
    CancelInvoke("GenerateNewShowHero");
}

// Replaces the showcased hero: the old figure is removed, a random row is picked, and the figure,
// labels, stars and skill panel are all built from one mock HeroInfo. It serves both the timer and
// the GenerateNewShowHero message.
void LotteryView::GenerateNewShowHero() {
    if (!showHeroRootTransfrom)
        return;
    UI::TransformUtil::ClearChildren(showHeroRootTransfrom.get(), true);
    // No hero qualifies: the showcase stays empty.
    if (_showHeroDataList.empty()) {
        m_showcaseHero = 0;
        return;
    }
    // The result is used as an index without a further check, so the upper bound has to be
    // exclusive: a list of 7 heroes needs 0 to 6.
    const int index = Engine::Random::Range(0, static_cast<int>(_showHeroDataList.size()));
    // The row is a reference into _showHeroDataList, so the list must not be rebuilt while this
    // method is running.
    const HeroRow& row = _showHeroDataList[static_cast<size_t>(index)];
    auto heroInfo = Hero::Model::HeroInfo::GetMockInitHeroInfo(row->id);
    m_showcaseHero = row->id;
    // The figure is put one sorting order above the window's panel so that it draws in front of
    // it. For a panel at 20 the body gets 21, while the hero effect is given 20. Without a panel
    // the base is 0.
    const auto* panel = gameObject()->GetComponent<Engine::UIPanel>();
    const int order = panel ? panel->sortingOrder() : 0;
    SoldierInstance* figure = SoldierInstance::CreateSoldierInstance(heroInfo, "show");
    Engine::SceneObject* body = figure->gameObject();
    if (auto* head = figure->SoldierHeadView()) {
        head->SoldierName(heroInfo->FullName());
        // The shown star count is one less than the star level, so level 5 shows 4. Level 0 is
        // kept at 0 so that the subtraction cannot go below zero; the star view further down
        // follows the same rule.
        head->StarNum(heroInfo->StarLevel() > 0 ? heroInfo->StarLevel() - 1u : 0u);
    }
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    body->SetParent(showHeroRootTransfrom.get(), false);
    figure->ShowDetail();
    Hero::Model::HeroUtil::LoadHeroEffect(body, row->model, order);
    if (showHeroNameLabel)
        showHeroNameLabel->text(row->NameWithColor());
    if (showHeroDesc)
        showHeroDesc->text(Language::GetLanguageById(row->heroDescWordsId));
    if (showHeroStarView)
        showHeroStarView->StarNum(
            static_cast<uint8_t>(heroInfo->StarLevel() > 0 ? heroInfo->StarLevel() - 1 : 0));
    SetHeroInfo(heroInfo);
    UI::ParticleSystemScaler::SetParticleSystemScale(showHeroRootTransfrom.get(), 0.3f);
    if (!body->GetComponent<Hero::View::HeroPlayAniAndRotate>()) {
        auto* rotate = body->AddComponent<Hero::View::HeroPlayAniAndRotate>();
        rotate->isDrag = true;
        rotate->isUI = true;
    }
    figure->ShowCapsuleCollider(true);
    // The layer is set recursively after the figure has been parented and its parts requested, so
    // that children already present are moved to the UI layer as well.
    UI::TransformUtil::SetLayerRecursion(body, Hero::View::HeroFigure::UILayer());
    figure->PlayAni("win");
    if (!row->soundShow.empty())
        UI::SoundMgr::PlayEff(body, row->soundShow);
}

// Rebuilds the skill list for the showcased hero. The previous panel is cleared first, so panels
// do not pile up as the showcase rotates.
void LotteryView::SetHeroInfo(const std::shared_ptr<Hero::Model::HeroInfo>& heroInfo) {
    if (!parent || !stv || !heroInfo || !heroInfo->data)
        return;
    UI::TransformUtil::ClearChildren(parent.get(), true);
    tempList.clear();
    // The skill panel is the hero screens' skill list block, at the hero's unique-skill level.
    Engine::SceneObject* panel = Hero::View::TemplateView::CreateTemplate(stv.get(), parent.get());
    if (auto* block = panel->GetComponent<Hero::View::SkillTemplateView>()) {
        const auto& pd = heroInfo->HeroPD();
        // The property is a float and the skill list takes an unsigned level, so 3.0 becomes 3.
        // Missing property data or a value of 0 or less gives level 0; converting a negative float
        // to an unsigned type would be undefined.
        const float dazhao = pd ? pd->GetProperty(Game::EPropertyType::DaZhaoLv) : 0.0f;
        block->SetInfo(heroInfo->data->skillIdArr, heroInfo->data->combosSkillIDArr,
                       dazhao > 0 ? static_cast<uint32_t>(dazhao) : 0);
    } else {
        GameBase::MDebug::LogWarning("lottery: the skill panel template has no skill list");
    }
    tempList.emplace_back(panel);
    // The table is laid out before the scroll view is reset, because the reset depends on where
    // the content ends up.
    if (table)
        table->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

// --- pages and counters

void LotteryView::ShowRemainCount() {
    // The page decides which counter is read: heroes on the Normal page, equipment on the Easy
    // one. A count above 0 is put into the text, while 0 selects a separate wording without a
    // number.
    const auto* c = Controller::LotteryController::Instance();
    if (!labelNeedNum || !c)
        return;
    if (IsNormal) {
        const uint32_t n = c->NextRareRemainCount();
        labelNeedNum->text(n > 0 ? Language::GetLanguageById(WordRareHero, n)
                                 : Language::GetLanguageById(WordRareHeroNext));
    } else {
        const uint32_t n = c->NextRareEquipRemainCount();
        labelNeedNum->text(n > 0 ? Language::GetLanguageById(WordRareEquip, n)
                                 : Language::GetLanguageById(WordRareEquipNext));
    }
}

// Used when the page changes. The button types are set before RefreshButtons so that the buttons
// refresh for the new family; UpdateLotteryHandler leaves the types alone because the page stays
// the same.
void LotteryView::RefreshRemainCount() {
    ShowRemainCount();
    const eLotteryType kind = IsNormal ? eLotteryType::Normal : eLotteryType::Easy;
    if (m_OneNormalBtn)
        m_OneNormalBtn->type = kind;
    if (m_TenNormalBtn)
        m_TenNormalBtn->type = kind;
    RefreshButtons();
}

void LotteryView::UpdateLotteryHandler() {
    ShowRemainCount();
    RefreshButtons();
}

// The index may step onto an outer page or past it for a moment; OnCenterOn brings it back to an
// inner page.
void LotteryView::ClickPageLeft() {
    --currentIndex;
    OnCenterOn();
}

void LotteryView::ClickPageRight() {
    ++currentIndex;
    OnCenterOn();
}

// Turns the page and keeps the strip endless by moving the far page to the side being approached.
// With pages A B C and index 1, a left click gives index 0 and scrolls to A; C then moves to the
// left of A and takes B's texture. The order becomes C A B and the index returns to 1, which is
// still A. A right click mirrors this and gives B C A.
void LotteryView::OnCenterOn() {
    // There are two draw families, so a turn in either direction leads to the other one. This
    // happens even when too few background pages exist for scrolling.
    IsNormal = !IsNormal;
    RefreshRemainCount();
    const int32_t count = static_cast<int32_t>(backGrounds.size());
    if (count < 3)
        return;
    if (backGroundCenter) {
        // The centring component stays disabled until OnCenter enables it again at the end of the
        // move. The target is chosen before the pages are reordered below, since currentIndex
        // still refers to the old order.
        backGroundCenter->enabled(false);
        backGroundCenter->onFinished.Add(this, &LotteryView::OnCenter);
        if (currentIndex >= 0 && currentIndex < count)
            backGroundCenter->CenterOn(backGrounds[static_cast<size_t>(currentIndex)].get());
    }
    const float cell = backGroundGd ? backGroundGd->cellWidth : 0;
    auto textureOf = [](const Engine::Ref<Engine::SceneObject>& page) {
        auto* t = page ? page->GetComponent<Engine::UITexture>() : nullptr;
        return t ? t->mainTexture() : std::string();
    };
    if (currentIndex < 1) {
        Engine::Ref<Engine::SceneObject> last = backGrounds.back();
        // An index below 0 is clamped to the first page, so the lookup stays inside the list and
        // the recycled page lands one cell to the left of that page.
        const float x = backGrounds[static_cast<size_t>(std::max(currentIndex, 0))]
                            ? backGrounds[static_cast<size_t>(std::max(currentIndex, 0))]->localPosition().x
                            : 0;
        if (last) {
            last->localPosition({x - cell, 0, 0});
            if (auto* t = last->GetComponent<Engine::UITexture>())
                t->mainTexture(textureOf(backGrounds[backGrounds.size() - 2]));
        }
        backGrounds.pop_back();
        backGrounds.insert(backGrounds.begin(), last);
        currentIndex = 1;
    } else if (currentIndex >= count - 1) {
        Engine::Ref<Engine::SceneObject> first = backGrounds.front();
        const size_t at = static_cast<size_t>(std::min(currentIndex, count - 1));
        const float x = backGrounds[at] ? backGrounds[at]->localPosition().x : 0;
        if (first) {
            first->localPosition({x + cell, 0, 0});
            if (auto* t = first->GetComponent<Engine::UITexture>())
                t->mainTexture(textureOf(backGrounds[1]));
        }
        backGrounds.erase(backGrounds.begin());
        backGrounds.push_back(first);
        currentIndex = count - 2;
    }
}

void LotteryView::OnCenter() {
    if (!backGroundCenter)
        return;
    // Unsubscribes because OnCenterOn adds this handler again for the next turn.
    backGroundCenter->onFinished.Remove(this, &LotteryView::OnCenter);
    backGroundCenter->enabled(true);
}

// --- draws and previews

void LotteryView::ClickLotteryStateHandler(eLotteryType state) {
    // Astrology opens its own window and leaves curLotteryType untouched. The Easy family needs
    // its function to be open, whereas Normal skips that check through the short-circuit. Both of
    // these share the chooser window, which is told the family after it opens.
    Game::GameProxy* game = Game::GameProxy::Instance();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!game || !ui)
        return;
    if (state == eLotteryType::Astrology) {
        if (game->FunctionIsOpen(Game::FunctionType::Astrology, true))
            ui->Open(ASTROLOGY_VIEW);
        return;
    }
    if (state != eLotteryType::Easy || game->FunctionIsOpen(Game::FunctionType::Equip_New_God_Get, true)) {
        if (auto* chooser = ui->Open<LotteryChooseView>(CHOOSE_VIEW))
            chooser->Type(state);
        curLotteryType = state;
    }
}

void LotteryView::OpenRewardHandler() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Does nothing while the reward window is already opening, so a repeated notification does not
    // open it twice.
    if (!ui || ui->IsOpening(REWARD_VIEW))
        return;
    if (auto* view = ui->Open<LotteryRewardView>(REWARD_VIEW)) {
        lotteryRewardView = view;
        // The family is read from the one-draw button, which RefreshRemainCount keeps in step with
        // the current page; Normal is the fallback when the button is absent.
        view->Type(m_OneNormalBtn ? m_OneNormalBtn->type : eLotteryType::Normal);
    }
}

void LotteryView::ClickRecruitPreview() {
    // The showcase timer is stopped before the preview opens. OnRecruitPreviewClose starts it
    // again, as does OpenOrCloseUIHandler once this window is back on top.
    StopRotation();
    if (!RecruitPreviewView::OpenRecruitMode())
        GameBase::MDebug::LogError("lottery: the recruit preview did not open");
}

void LotteryView::ClickEquipNewPreviewHandler() {
    StopRotation();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (ui && !ui->Open(EQUIP_PREVIEW_VIEW))
        GameBase::MDebug::LogError("lottery: the equipment preview did not open");
}

bool LotteryView::OpenOrCloseUIHandler(Observers::INotification* n) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto path = n ? n->Body().As<std::string>() : nullptr;
    // Rotation runs when this window is on top or is the one named in the notification. Otherwise
    // it is stopped, unless is_OnRecruitPreviewClose has been set by a closed recruit preview. A
    // body that holds no path is tolerated, as the top window alone can decide.
    if ((ui && ui->GetTopUIPath() == PrefabPath) || (path && *path == PrefabPath))
        StartRotation();
    else if (IsInvoking("GenerateNewShowHero") && !is_OnRecruitPreviewClose)
        StopRotation();
    return true;
}

void LotteryView::OnRecruitPreviewClose() {
    // Stopping first is needed for a fresh start, since StartRotation ignores a timer that is
    // already running. The next hero therefore comes after the initial ShowcaseFirst delay.
    StopRotation();
    StartRotation();
    is_OnRecruitPreviewClose = true;
}

void LotteryView::InitHotLottery(const std::vector<uint32_t>& list) {
    _hotLotteryList = list;
}

// --- lucky users

void LotteryView::RefreshLuckerUserListHandler() {
    // An empty list returns early and leaves the block as it was, hidden or showing earlier
    // entries.
    const LotteryProxy* p = LotteryProxy::Instance();
    if (!p || p->luckerUserList.empty())
        return;
    U::Show(luckerObj.get(), true);
    if (lbLuck)
        lbLuck->text(Language::GetLanguageById(WordLuck));
    if (lbLuckTime) {
        // The date shown is today's in the device's local time zone. tm_year counts from 1900 and
        // tm_mon from 0, so 100 and 0 become year 2000 and month 01.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        lbLuckTime->text(
            Language::GetLanguageById(WordLuckTime) +
            Zel::Format("{0:D4}-{1:D2}-{2:D2}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    }
    if (!gdLuck || !luckTemplate)
        return;
    UI::TransformUtil::ClearChildren(gdLuck->gameObject(), true);
    for (const auto& entry : p->luckerUserList) {
        Engine::SceneObject* line = Engine::SceneObject::Instantiate(luckTemplate.get());
        line->SetParent(gdLuck->gameObject(), false);
        line->localPosition({0, 0, 0});
        line->SetActive(true);
        if (auto* t = line->GetComponent<LotteryLuckerUserTemplate>())
            t->SetInfo(entry);
    }
    gdLuck->repositionNow = true;
    gdLuck->Reposition();
    if (svLuck)
        svLuck->ResetPosition();
    // The old scroller is stopped by name first, so two never push the same list. Starting after
    // ResetPosition lets the coroutine measure its start from the top of the list.
    StopCoroutine("MoveCoroutine");
    StartCoroutine(MoveCoroutine(speed), "MoveCoroutine");
}

// Scrolls the list upwards and jumps back to the start at its end. With content 500 high and a
// clip of 300, it moves while the offset is under 200; at 200 the test 500 > 200 + 300 fails and
// the list resets. Content no taller than the clip fails the test at once, so a short list never
// scrolls.
Engine::Task LotteryView::MoveCoroutine(float step) {
    Engine::Ref<Engine::UIScrollView> sv = svLuck;
    if (!sv)
        co_return;
    _startY = sv->gameObject()->localPosition().y;
    _boundsHeight = sv->bounds().size().y;
    _clipHeight = sv->panel() ? sv->panel()->baseClipRegion().w : 0;
    for (;;) {
        // The reference is resolved again on every frame, because the scroll view may be destroyed
        // between frames; the coroutine then ends.
        Engine::UIScrollView* s = sv.get();
        if (!s)
            co_return;
        const Engine::Vector3 at = s->gameObject()->localPosition();
        if (_boundsHeight > std::abs(at.y - _startY) + _clipHeight) {
            // The spring's target is always one step ahead of the current position and is renewed
            // each frame, which gives a continuous drift.
            Engine::SpringPanel::Begin(s->gameObject(), at + Engine::Vector3{0, step, 0}, 8);
        } else {
            s->ResetPosition();
            // The height is measured again at each reset, so a change in the list's content is
            // picked up by the next pass.
            _boundsHeight = s->bounds().size().y;
        }
        co_await Engine::NextFrame();
    }
}

// --- closing

void LotteryView::CloseHandler() {
    // Closing takes two stages: the animation is given RealClose by name, so renaming that method
    // means changing this string too.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void LotteryView::RealClose() {
    // The code after Close uses no member of this object, so it still works if closing destroys
    // the window. Keep it that way when adding steps here.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
    if (Login::NoticeProxy* notices = Login::NoticeProxy::Instance())
        notices->PlayNotice();
}

}  // namespace Zel::Lottery::View
