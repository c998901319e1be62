/*
 * Draws a piece's current and next refine level, takes the refine input and plays the level-up. A
 * level is reached either by paying a listed cost with the button or by holding a material icon to
 * feed experience; the refine mode and the piece's kind decide which. Both inputs end in a
 * request, and the proxy's level handler later starts RefineLevelChange, which leads to a redraw
 * through SetInfo. Press, coroutine, release and reply share the hold state: isUse, selectIndex,
 * tempCurrExp and useCount. Bind must have run before anything is drawn.
 */
#include "heroscreens/equipview/EquipNewRefineView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipExpData.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "protocol/proto/hero.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewUtil;

namespace {
using UI::ViewParts::Label;
// The float divisor keeps the fraction: 192 / 255.0f is about 0.753, where whole numbers would
// give 0.
const Engine::Color kHintColor(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1);
const Engine::Color kOutline(0, 0, 0, 1);

// Accepts null, so parts absent from a layout need no check at the call. An object already in the
// wanted state is left alone, which means a repeated Show(true) does not switch it off and on
// again.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
// Read from the game data at each call and not kept, so the panel follows a changed mode at its
// next draw or input.
uint8_t Mode() {
    return Game::GameData::GetGameData().equipRefineMode;
}
}  // namespace

// The registered names are how layouts and animations reach these methods: CloseHandler, for one,
// passes "RealClose" as a string. Renaming one here means renaming it wherever the string is used.
void EquipNewRefineView::Awake() {
    AbstractEquipNewView::Awake();
    Bind();
    RegisterMessage("RefineHandler", [this](const Engine::MessageArg&) { RefineHandler(); });
    RegisterMessage("PlayRefineEffect", [this](const Engine::MessageArg&) { PlayRefineEffect(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("CloseAllHandler", [this](const Engine::MessageArg&) { CloseAllHandler(); });
    Show(refineEffect.get(), false);
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setRefineLevelHandler.Add(this, &EquipNewRefineView::RefineLevelHandler);
        proxy->addEquipListHandle.Add(this, &EquipNewRefineView::AddEquipHandler);
        // Set only when a proxy was there to subscribe to, so that OnDestroy removes nothing that
        // was not added.
        m_subscribed = true;
    }
    Hero::View::HeroScreenLinks::FollowItems(
        this, [this] { AddItemHandler(); }, [this] { RemoveItem(); });
    if (Observers::IFacade* hub = Observers::Facade::Instance()) {
        hub->RegisterObserver(Net::CommandName(Protocol::LOBBY2CLIENT_REFINE_EQUIP_RET),
                              Observers::NotifyCallback(this, &EquipNewRefineView::RefineEquipRet));
        m_hubHooked = true;
    }
}

// A refused hold gets no level change: the lock goes with the refusal, or no hold could follow.
bool EquipNewRefineView::RefineEquipRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<Protocol::LOBBY2CLIENT_RefineEquip_Ret>(n);
    if (msg && msg->ret() != 0) {
        isUse = false;
        selectIndex = -1;
        useCount = 0;
    }
    return true;
}

void EquipNewRefineView::OnDisable() {
    Show(refineEffect.get(), false);
    if (EquipNewRefineEffect* fly = refineEquipEffect.get())
        Show(fly->gameObject(), false);
}

// Undoes the subscriptions made in Awake. The hub and the proxy outlive no assumption here: both
// are fetched again and tested, since either may be gone by the time the panel is destroyed.
void EquipNewRefineView::OnDestroy() {
    if (m_hubHooked)
        if (Observers::IFacade* hub = Observers::Facade::Instance())
            hub->RemoveObserver(Net::CommandName(Protocol::LOBBY2CLIENT_REFINE_EQUIP_RET),
                                Observers::NotifyCallback(this, &EquipNewRefineView::RefineEquipRet));
    m_hubHooked = false;
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance) {
            proxy->setRefineLevelHandler.Remove(this, &EquipNewRefineView::RefineLevelHandler);
            proxy->addEquipListHandle.Remove(this, &EquipNewRefineView::AddEquipHandler);
        }
    m_subscribed = false;
    Hero::View::HeroScreenLinks::StopFollowingItems(this);
}

// Also from the first Equip: a panel laid out hidden has not woken when the container first fills it.
void EquipNewRefineView::Bind() {
    if (m_bound)
        return;
    // Set before the work and checked on entry, because Awake, OpenUI and Equip all call this
    // method. A second run would append the material roots and labels to their lists again.
    m_bound = true;
    BindBase();
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    auto object = [&](const char* path) {
        return Engine::Ref<Engine::SceneObject>(gameObject()->Find(path));
    };
    treasureGo = object("treasureGo");
    equipGo = object("equipGo");
    grid = object("treasureGo/grid");
    resList = CollectCostCells(grid.get());
    refineCostResIcon = parts.TryGet<Engine::UISprite>("treasureGo/costIcon");
    refineCostResCount = label("treasureGo/costCount");
    consumeTitle = label("treasureGo/consumeTitle");
    currEquipName = label("currEquipName");
    leftProperty = object("leftProperty");
    rightProperty = object("rightProperty");
    currRefineLevelTitle = label("leftProperty/currRefineLevelTitle");
    currRefineProperty1 = label("leftProperty/currRefineProperty1");
    currRefineProperty2 = label("leftProperty/currRefineProperty2");
    nextRefineLevelTitle = label("rightProperty/nextRefineLevelTitle");
    nextRefineProperty1 = label("rightProperty/nextRefineProperty1");
    nextRefineProperty2 = label("rightProperty/nextRefineProperty2");
    core = object("core");
    arrow = object("arrow");
    unopened = label("unopened");
    btnRefine = label("treasureGo/btnRefine/Label");
    refineEffect = object("refineEffect");
    titleLevel = label("equipGo/titleLevel");
    sliderRate = label("equipGo/slider/sliderRate");
    slider = parts.TryGet<Engine::UIProgressBar>("equipGo/slider");
    startTransform = object("equipGo/startTransform");
    if (Engine::SceneObject* fly = gameObject()->Find("equipGo/refineEquipEffect"))
        refineEquipEffect = fly->GetComponent<EquipNewRefineEffect>();
    if (Engine::SceneObject* fly = gameObject()->Find("treasureGo/refineMoveEffect"))
        refineMoveEffect = fly->GetComponent<EquipNewRefineEffect>();
    if (Engine::SceneObject* materials = gameObject()->Find("equipGo/materials"))
        for (const auto& child : materials->children()) {
            // Both lists grow by one for each child, even when a part is not found, so index i
            // means the same material slot in either.
            resRootList.emplace_back(child->Find("root"));
            Engine::SceneObject* exp = child->Find("exp");
            addExpValueList.emplace_back(exp ? exp->GetComponent<Engine::UILabel>() : nullptr);
        }
}

// The number of rows serves as the highest level. This holds as long as the rows are numbered from
// 1 without gaps, since they are looked up by level.
uint32_t EquipNewRefineView::MaxExpLevel() {
    return static_cast<uint32_t>(Hero::Model::EquipExpData::GetEquipExpDataDic().size());
}

// Rebuilds the material icons for the exp way, up to the smaller of the number of materials and
// the number of laid-out roots. Old icons are removed from their roots first, so opening the panel
// again does not stack a second set.
void EquipNewRefineView::BuildMaterials() {
    resBigViewList.clear();
    needResList = Game::GameData::GetGameData().equipRefineItemList;
    for (size_t i = 0; i < needResList.size() && i < resRootList.size(); ++i) {
        const Game::GameResData& material = needResList[i];
        // In this list a material's count is the experience one unit gives, not an amount owned;
        // DoRefineEquip adds the same number for each unit fed.
        if (i < addExpValueList.size() && addExpValueList[i])
            addExpValueList[i]->text(Language::GetLanguageById(WordUnitExp, material.count));
        Engine::SceneObject* root = resRootList[i].get();
        if (!root)
            continue;
        UI::TransformUtil::ClearChildren(root, true);
        UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(root);
        if (!icon)
            continue;
        icon->isShowCount = true;
        icon->Scale(MaterialScale);
        icon->isEnabledCollider = true;
        // The owned amount comes from the bag, and the icon gets it in place of the experience
        // value held in the list entry.
        const auto owned = static_cast<uint32_t>(
            UI::GameResUtil::GetGameResCount(Game::GameResData(material.eGameResType, material.subId, 0)));
        icon->GameResData(Game::GameResData(material.eGameResType, material.subId, owned));
        // The callbacks hold the panel through a Ref and test it when they fire, so an icon that
        // outlives the panel does not call into a destroyed object.
        Engine::Ref<EquipNewRefineView> self(this);
        icon->onPressAction1 = [self](UI::GameResBigView* v) {
            if (auto* panel = self.get())
                panel->OnPressHandler(v);
        };
        icon->onReleaseAction1 = [self](UI::GameResBigView* v) {
            if (auto* panel = self.get())
                panel->OnReleaseHandler(v);
        };
        resBigViewList.emplace_back(icon);
    }
}

// Returns the slot of an icon, or -1 for one not in the list. The hold code uses the result to
// index needResList and resRootList as well, so the order of the icons matters.
int32_t EquipNewRefineView::IndexOf(const UI::GameResBigView* icon) const {
    for (size_t i = 0; i < resBigViewList.size(); ++i)
        if (resBigViewList[i].get() == icon)
            return static_cast<int32_t>(i);
    return -1;
}

// Shows progress towards the next level, whose need is in the row for level + 1 and depends on
// quality. With 30 experience and a need of 120 the bar stands at 0.25. At the highest level there
// is no next row, so the bar is full and the text says so.
void EquipNewRefineView::EquipRefineRes() {
    if (!_equip)
        return;
    const uint32_t level = _equip->equipRefine;
    const uint32_t n = MaxExpLevel();
    Label(titleLevel, Language::GetLanguageById(WordLevel, level));
    if (level < n) {
        auto row = Hero::Model::EquipExpData::GetEquipExpData(level + 1);
        const uint32_t need = row ? row->GetExp(_equip->Quality()) : 0;
        Label(sliderRate, Language::GetLanguageById(WordExp, _equip->eqiupRefineExp, need));
        // A need of 0, as when the row is missing, would divide by zero, so the bar is set to
        // empty instead.
        if (slider)
            slider->value(need > 0 ? static_cast<float>(_equip->eqiupRefineExp) / need : 0.0f);
    } else {
        Label(sliderRate, Language::GetLanguageById(WordMax));
        if (slider)
            slider->value(1);
    }
    RefreshNeedRes();
}

void EquipNewRefineView::RefreshNeedRes() {
    for (size_t i = 0; i < resBigViewList.size() && i < needResList.size(); ++i) {
        UI::GameResBigView* icon = resBigViewList[i].get();
        if (!icon)
            continue;
        const Game::GameResData& material = needResList[i];
        const auto owned = static_cast<uint32_t>(
            UI::GameResUtil::GetGameResCount(Game::GameResData(material.eGameResType, material.subId, 0)));
        icon->GameResData(Game::GameResData(material.eGameResType, material.subId, owned));
        // An icon with none owned turns grey, has its press handling switched off and offers the
        // drop information instead; it is set back here once the bag holds some again.
        icon->IsShowPressHandler = owned > 0;
        icon->isShowResDrop = owned == 0;
        if (owned > 0)
            icon->SetNormal();
        else
            icon->SetGray();
    }
}

// Turns tempCurrExp, counted from the start of the piece's real level, into the level and
// remainder it would reach. At level 3 with needs of 100 and then 150, an amount of 120 passes the
// first sum (100) but not the second (250). That gives tempLevel 4 and tempExp 120 - (250 - 150) =
// 20.
void EquipNewRefineView::GetMaxLevel() {
    tempLevel = 0;
    tempExp = 0;
    if (!_equip)
        return;
    const uint32_t n = MaxExpLevel();
    // Kept in 64 bits, because the needs of many levels added up may not fit in 32.
    uint64_t sum = 0;
    for (uint32_t l = _equip->equipRefine + 1; l <= n; ++l) {
        auto row = Hero::Model::EquipExpData::GetEquipExpData(l);
        const uint32_t need = row ? row->GetExp(_equip->Quality()) : 0;
        sum += need;
        if (tempCurrExp < sum) {
            tempLevel = l - 1;
            tempExp = static_cast<uint32_t>(tempCurrExp - (sum - need));
            return;
        }
    }
    // The amount covers every level left, so the result is the top level with no remainder.
    tempLevel = n;
    tempExp = 0;
}

// Starts a hold. It is refused while isUse is set, that is, until the previous hold's result or
// refusal has come back, and also at the top level.
void EquipNewRefineView::OnPressHandler(UI::GameResBigView* icon) {
    if (!_equip || _equip->equipRefine >= MaxExpLevel() || isUse)
        return;
    const int32_t index = IndexOf(icon);
    if (index < 0)
        return;
    isUse = true;
    // The simulation starts from the experience the piece already has, and selectIndex must be set
    // before the coroutine starts, because the coroutine reads it to find the material.
    tempCurrExp = _equip->eqiupRefineExp;
    selectIndex = index;
    RestartCoroutine(DoRefineEquip(Engine::Ref<UI::GameResBigView>(icon)), "DoRefineEquip");
}

// Feeds one unit per tick while the icon is held and stops by itself once a level is gained. At
// level 3 with 90 of 100 and a 30-point material, the first tick gives 120, so tempLevel becomes
// 4. The next pass sees 4 above 3, releases the icon and thereby sends the request with useCount
// 1.
Engine::Task EquipNewRefineView::DoRefineEquip(Engine::Ref<UI::GameResBigView> held) {
    GetMaxLevel();
    for (;;) {
        // Fetched again on each pass, because the icon may have been destroyed or the piece
        // cleared during the wait.
        UI::GameResBigView* icon = held.get();
        if (!icon || !_equip)
            co_return;
        const uint32_t n = MaxExpLevel();
        if (tempLevel >= n || tempLevel > _equip->equipRefine) {
            // SimulateUpgrade is skipped when the top level is reached, as there is no next row to
            // show, so the full bar and the final level are drawn here.
            if (tempLevel >= n) {
                tempLevel = n;
                if (slider)
                    slider->value(1);
                Label(sliderRate, Language::GetLanguageById(WordMax));
                Label(titleLevel, Language::GetLanguageById(WordLevel, n));
            }
            OnReleaseHandler(icon);
            co_return;
        }
        if (selectIndex >= 0 && static_cast<size_t>(selectIndex) < needResList.size()) {
            tempCurrExp += needResList[selectIndex].count;
            // Counted before the simulation, because SimulateUpgrade may send the request itself
            // when the last unit is used, and that unit must be part of the count.
            ++useCount;
            GetMaxLevel();
            if (tempLevel < n && !SimulateUpgrade(icon))
                co_return;
        }
        co_await Engine::WaitSeconds(equipRefineDurationTime);
    }
}

// Changes the display alone: words fly up, the icon's number drops by one and the bar moves. The
// piece itself is not touched, and the real values come with the redraw after the reply. Returns
// false when the last unit is used, which has already released the icon, and the calling coroutine
// must then end.
bool EquipNewRefineView::SimulateUpgrade(UI::GameResBigView* icon) {
    const Game::GameResData& material = needResList[selectIndex];
    UI::Alert::FlyWordsProperty("+" + std::to_string(material.count), {0, 0, 0}, 24, kHintColor, kOutline,
                                startTransform.get());
    Game::GameResData shown = icon->GameResData();
    // Stops at 0, since an unsigned count would otherwise wrap round to a huge number.
    shown.count = shown.count > 0 ? shown.count - 1 : 0;
    icon->GameResData(shown);
    if (shown.count == 0) {
        OnReleaseHandler(icon);
        icon->SetGray();
        return false;
    }
    if (EquipNewRefineEffect* fly = refineEquipEffect.get();
        fly && selectIndex >= 0 && static_cast<size_t>(selectIndex) < resRootList.size())
        fly->Play(resRootList[selectIndex].get(), icon);
    Label(titleLevel, Language::GetLanguageById(WordLevel, tempLevel));
    auto row = Hero::Model::EquipExpData::GetEquipExpData(tempLevel + 1);
    const uint32_t need = row && _equip ? row->GetExp(_equip->Quality()) : 0;
    Label(sliderRate, Language::GetLanguageById(WordExp, tempExp, need));
    if (slider)
        slider->value(need > 0 ? static_cast<float>(tempExp) / need : 0.0f);
    return true;
}

// Ends a hold and sends it. It is reached from the player's release and also from the coroutine
// when it stops by itself. Clearing selectIndex makes the second of the two return at the first
// check, so one hold sends one request.
void EquipNewRefineView::OnReleaseHandler(UI::GameResBigView* icon) {
    if (selectIndex < 0 || IndexOf(icon) != selectIndex)
        return;
    StopCoroutine("DoRefineEquip");
    selectIndex = -1;
    tempCurrExp = 0;
    EquipRefineSeedMessage(icon);
    // Covers the screen against further input until the level change comes back; RefineLevelChange
    // or CloseMask lifts it.
    UI::Alert::ShowMaskView();
}

void EquipNewRefineView::EquipRefineSeedMessage(UI::GameResBigView* icon) {
    // The fed material and count stay on the client: the request names the piece and one step.
    (void)icon;
    if (auto* controller = Hero::Controller::EquipNewController::instance)
        if (_equip)
            controller->DoRefineEquip({_equip->guid}, useCount, 1);
    // Reset after the request, or the next hold would add its units to those already sent.
    useCount = 0;
}

// In mode 1 a cost is paid for any piece, in mode 0 for treasures alone. Other modes give false
// here and in ExpWay, so the panel then offers no next level.
bool EquipNewRefineView::CostWay() const {
    const uint8_t mode = Mode();
    return mode == 1 || (mode == 0 && _equip && _equip->IsTreasure());
}

bool EquipNewRefineView::ExpWay() const {
    return Mode() == 0 && _equip && !_equip->IsTreasure();
}

// The sections and material icons are set up before Equip, and the order matters. Equip leads to
// SetInfo, which hides the cost section for a piece at its limit and fills the icons. Choosing the
// sections afterwards would bring the cost back for such a piece.
void EquipNewRefineView::OpenUI(Piece piece, HeroPtr wearer) {
    Bind();
    const uint8_t mode = Mode();
    if (mode == 0) {
        Show(treasureGo.get(), false);
        Show(equipGo.get(), false);
        // Drops the icons of the last piece, so that a treasure, for which none are built, leaves
        // RefreshNeedRes nothing to update.
        resBigViewList.clear();
        if (piece && piece->IsTreasure()) {
            Show(treasureGo.get(), true);
        } else {
            Show(equipGo.get(), true);
            BuildMaterials();
        }
    } else if (mode == 1) {
        Show(treasureGo.get(), true);
    }
    // Passed as a copy, because the same pointer is moved into the base class's OpenUI below.
    Equip(piece);
    _heroInfo = wearer;
    hero = std::move(wearer);
    AbstractEquipNewView::OpenUI(std::move(piece), hero);
    // A level-up still waiting for its end is finished now, so that the mask does not stay over
    // the newly opened piece until the delay runs out.
    if (IsInvoking("CloseMask")) {
        CancelInvoke("CloseMask");
        CloseMask();
    }
}

void EquipNewRefineView::Equip(Piece piece) {
    _equip = std::move(piece);
    if (!_equip)
        return;
    Bind();
    if (!isInit) {
        // Done once and before the first SetInfo. The cost label's colour is read while it is
        // still the laid-out one, and ShowCost later receives it in its list of parts.
        isInit = true;
        if (refineCostResCount)
            resLabelColor = refineCostResCount->color();
        refineLabelList = {currRefineProperty1, currRefineProperty2};
        refineNextLabelList = {nextRefineProperty1, nextRefineProperty2};
        // A label shows once an attribute fills it.
        for (auto* list : {&refineLabelList, &refineNextLabelList})
            for (const auto& l : *list)
                if (l)
                    Show(l->gameObject(), false);
    }
    SetInfo();
}

// Redraws the whole panel from the piece and is the common end of Equip, a level-up and a plain
// experience gain. What it shows depends on the way in use and on whether a next level exists.
void EquipNewRefineView::SetInfo() {
    if (!_equip)
        return;
    const auto& row = _equip->data;
    const uint32_t level = _equip->equipRefine;
    const bool cost = CostWay(), exp = ExpWay();
    // The two ways have different limits: the piece's own row sets it for a cost, and the size of
    // the experience table for exp. A missing row counts as limit 0, so no next level is offered.
    const uint32_t limit = cost ? (row ? row->refineLim : 0) : MaxExpLevel();
    // A refine mode without a way has no next level.
    const bool hasNext = (cost || exp) && level < limit;
    // Hidden first and shown again below when a cost limit is reached, so that the notice for a
    // finished piece does not stay on for the next one.
    if (Engine::UILabel* l = unopened.get()) {
        l->text(Language::GetLanguageById(WordUnopened));
        Show(l->gameObject(), false);
    }
    LoadGameResBigView(0, true);
    SetName(currEquipName.get(), *_equip);
    Label(currRefineLevelTitle, Language::GetLanguageById(WordLevel, level));
    if (cost) {
        Show(arrow.get(), hasNext);
        if (hasNext) {
            Label(nextRefineLevelTitle, Language::GetLanguageById(WordLevel, level + 1));
            Show(treasureGo.get(), true);
        } else {
            if (unopened)
                Show(unopened->gameObject(), true);
            Label(nextRefineLevelTitle, "");
            Show(treasureGo.get(), false);
        }
    } else if (exp) {
        Show(arrow.get(), hasNext);
        Show(rightProperty.get(), hasNext);
        Label(nextRefineLevelTitle,
              hasNext ? Language::GetLanguageById(WordLevel, level + 1) : std::string());
        if (Engine::SceneObject* left = leftProperty.get()) {
            const Engine::Vector3 p = left->localPosition();
            // Without a next level the right column is hidden, and the left one moves from x -200
            // to -85 to take up the free room; y and z stay as laid out.
            left->localPosition({hasNext ? -200.0f : -85.0f, p.y, p.z});
        }
    }
    // Emptied before being filled, because SetNextLevelProperty runs only when there is a next
    // level and old values would otherwise remain.
    for (const auto& l : refineNextLabelList) Label(l, "");
    const Game::PropertyData none;
    ShowProperties(refineLabelList, _equip->ProperRefineAdd(), _equip->ProperRefinePercent(),
                   row ? row->refineAddValue : none, row ? row->refineAddPercent : none);
    if (hasNext && row)
        SetNextLevelProperty(*row, level);
    SetNeedRes();
    Label(btnRefine, Language::GetLanguageById(WordButton));
}

// The piece holds the sums for its present level, so those for level + 1 are worked out from the
// row's base and per-level values. A piece at level 4 gets the values of level 5.
void EquipNewRefineView::SetNextLevelProperty(const Hero::Model::EquipNewData& row, uint32_t level) {
    const Game::PropertyData nextAdd =
        Game::PropertyData::CalProperty(row.refineBaseValue, row.refineAddValue, level + 1);
    const Game::PropertyData nextPercent =
        Game::PropertyData::CalProperty(row.refineBasePercent, row.refineAddPercent, level + 1);
    ShowProperties(refineNextLabelList, nextAdd, nextPercent, row.refineAddValue, row.refineAddPercent);
}

// New treasure pieces may be what a cost asks for.
void EquipNewRefineView::AddEquipHandler(std::vector<Piece>) {
    if (CostWay())
        refreshTreasureRefineRes();
}

// The materials held (exp way) and the item part of a cost follow the bag.
void EquipNewRefineView::AddItemHandler() {
    ItemsChanged();
}

void EquipNewRefineView::RemoveItem() {
    ItemsChanged();
}

// The two checks are separate, because in mode 1 a piece that is no treasure passes both. With no
// piece set, either method ends without drawing a cost.
void EquipNewRefineView::ItemsChanged() {
    if (!_equip || !_equip->IsTreasure())
        RefreshNeedRes();
    if (CostWay())
        refreshTreasureRefineRes();
}

// Redraws just the cost cells, without the currency icon, its label or the properties. Costs are
// stored under the level they lead to, so a piece at level 4 looks up key 5.
void EquipNewRefineView::refreshTreasureRefineRes() {
    if (!_equip || !_equip->data || _equip->equipRefine >= _equip->data->refineLim)
        return;
    auto it = _equip->data->refineResDataDic.find(_equip->equipRefine + 1);
    if (it != _equip->data->refineResDataDic.end())
        ShowCostCells(it->second, CellScale, resList, grid.get());
}

// Fills the section that belongs to the way in use. In a mode other than 0 or 1 neither branch
// applies and nothing is drawn.
void EquipNewRefineView::SetNeedRes() {
    if (CostWay())
        TreasureRefineRes();
    else if (Mode() == 0)
        EquipRefineRes();
}

void EquipNewRefineView::TreasureRefineRes() {
    if (!_equip || !_equip->data)
        return;
    // The cells are hidden before the checks, so a return at the limit or without a cost leaves
    // none of the previous piece's cells in view.
    HideCostCells(resList);
    if (refineCostResIcon)
        Show(refineCostResIcon->gameObject(), true);
    const uint32_t level = _equip->equipRefine;
    if (level >= _equip->data->refineLim) {
        Label(refineCostResCount, "");
        return;
    }
    auto it = _equip->data->refineResDataDic.find(level + 1);
    if (it == _equip->data->refineResDataDic.end() || it->second.empty()) {
        Label(refineCostResCount, "");
        GameBase::MDebug::LogWarning("EquipNewRefineView: no refine cost for level " +
                                     std::to_string(level + 1));
        return;
    }
    ShowCost(it->second, CellScale,
             {&resList, grid.get(), refineCostResIcon.get(), refineCostResCount.get(), consumeTitle.get(),
              resLabelColor});
}

// The button's path for the cost way. The checks run from the function being open, through the
// limit and the listed cost, to whether the cost can be met; a failed one ends the method with
// nothing sent.
void EquipNewRefineView::RefineHandler() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!_equip || !_equip->data || !game || !game->FunctionIsOpen(Game::FunctionType::EquipRefine, true))
        return;
    const uint32_t level = _equip->equipRefine;
    if (level >= _equip->data->refineLim) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAtLimit));
        return;
    }
    auto it = _equip->data->refineResDataDic.find(level + 1);
    if (it == _equip->data->refineResDataDic.end() || it->second.empty()) {
        GameBase::MDebug::LogWarning("EquipNewRefineView: no refine cost; nothing sent");
        return;
    }
    if (!CheckCost(resList, it->second))
        return;
    auto* controller = Hero::Controller::EquipNewController::instance;
    const uint8_t mode = Mode();
    // Mode 0 sends the treasure request. Mode 1 uses the same request as a hold, but with 0 units
    // used, since nothing was fed.
    if (controller && mode == 0) {
        controller->DoRefineTreasure(_equip->guid);
    } else if (controller && mode == 1) {
        controller->DoRefineEquip({_equip->guid}, 0, 1);
    }
    // Sent as soon as the click has passed the checks, without waiting for a reply, so a listener
    // learns of the click and not of its success.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NEW_HAND_REFINE_CLICK);
}

// The proxy reports changes of other pieces too, so the guid is compared first. A hidden panel
// skips the animation, and Equip draws the new level when the panel is next filled.
void EquipNewRefineView::RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t, uint32_t) {
    if (!_equip || guid != _equip->guid || !gameObject()->activeInHierarchy())
        return;
    RestartCoroutine(RefineLevelChange(oldLevel), "RefineLevelChange");
}

Engine::Task EquipNewRefineView::RefineLevelChange(uint32_t oldLevel) {
    co_await Engine::WaitSeconds(ChangeDelay);
    // Tested again after the wait, because the panel may have been given no piece in the meantime.
    if (!_equip)
        co_return;
    // Only a hold sets isUse, and holds belong to the exp way; clearing it here lets the next one
    // begin.
    if (!CostWay())
        isUse = false;
    // In mode 0 the paid cells fly into the piece first; the effect's laid-out callbacks play the level-up.
    // Without the effect (or a shown cell) the level-up plays here, so the input mask is always lifted.
    if (CostWay() && Mode() == 0 && oldLevel < _equip->equipRefine)
        if (EquipNewRefineEffect* fly = refineMoveEffect.get()) {
            std::vector<Engine::SceneObject*> sources;
            std::vector<const UI::GameResBigView*> icons;
            for (const auto& cell : resList)
                if (cell && cell->gameObject()->activeInHierarchy()) {
                    // Pushed in pairs, so that the icon at an index belongs to the source at that
                    // index, as Play expects.
                    sources.push_back(cell->gameObject());
                    icons.push_back(cell->ResView());
                }
            if (!sources.empty()) {
                fly->Play(sources, icons, true);
                co_return;
            }
        }
    // An unchanged level means that experience alone was gained: with level 3 before and after,
    // the mask is lifted and the bar redrawn without a level-up effect.
    if (oldLevel < _equip->equipRefine) {
        PlayRefineEffect();
    } else {
        UI::Alert::HideMaskView();
        SetInfo();
    }
}

void EquipNewRefineView::PlayRefineEffect() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    UI::SoundMgr::PlayEff(ui ? ui->gameObject() : gameObject(),
                          Game::GameData::GetGameData().soundUIjinglian);
    // Switched off first, because Show ignores an object that is already active; a second level-up
    // in mode 1 would otherwise not start the effect again.
    Show(refineEffect.get(), false);
    if (Mode() == 1)
        Show(refineEffect.get(), true);
    if (ui)
        if (Engine::SceneObject* detail = ui->Get(DETAIL_PATH); detail && refineEffect)
            ui->AddEffect(refineEffect.get(), EFFECT, detail, true);
    // Booked under the name that OpenUI looks for when a piece is opened before the delay has
    // passed.
    Invoke("CloseMask", MaskDelay, [this] { CloseMask(); });
}

// Ends a level-up: input is allowed again, the panel is redrawn with the new level, and then the
// gained properties fly over it.
void EquipNewRefineView::CloseMask() {
    UI::Alert::HideMaskView();
    SetInfo();
    if (_equip)
        FlyGain(RefineGainText(_heroInfo, *_equip), {0, 0, 0});
}

// With a core object, the closing animation gets the name "RealClose" to call when it is done.
// Without one there is nothing to animate, so the panel closes directly.
void EquipNewRefineView::CloseHandler() {
    if (Engine::SceneObject* c = core.get()) {
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
        return;
    }
    RealClose();
}

void EquipNewRefineView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

// Closes the detail screen as well as this panel. RealClose is called directly, so this path skips
// the closing animation.
void EquipNewRefineView::CloseAllHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(DETAIL_PATH);
    RealClose();
}

}  // namespace Zel::EquipNew::View
