/*
 * Draws the awakening tab of a hero and sends its awakening requests. Awake finds the child
 * objects and subscribes to hero, item and base resource events; SetInfo redraws the whole tab,
 * and SetNeedRes rebuilds just the costs and item slots from the row at the hero's current
 * awakeLevel. The button first puts in missing items and, once none is missing, asks for the
 * awakening itself. Both requests raise a mask view that the answering event lifts. After an
 * awakening the slots fly first, and the redraw waits for PlayEffect.
 */
#include "heroscreens/view/HeroViewAwake.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PropertyData.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroGrowthRules.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "heroscreens/view/HeroAwakeResPreviewView.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/StarView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {
// A child that Bind did not find stays null. This helper and the two below let such a layout draw
// without the piece instead of crashing.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void Show(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
void ShowLabel(Engine::UILabel* label, bool on) {
    if (label)
        label->gameObject()->SetActive(on);
}
// Serves both as the stock test for a slot and as the stock callback of the compound counter, so
// the two work from the same number.
uint64_t Owned(uint32_t itemId) {
    return UI::GameResUtil::GetGameResCount({EGameResType::ITEM, itemId, 1});
}
// The counter gets its recipes and stock through callbacks. A new one is made for each query, so
// nothing held in an earlier counter carries over after the bag changes.
Model::CompoundCounter NewCounter() {
    return Model::CompoundCounter([](uint32_t id) { return HeroScreenLinks::ItemRecipe(id); }, &Owned);
}
// Clears the parent first, so repeated calls leave one icon instead of a pile. Returns null
// without a parent or when no icon could be made, so callers check the result before using it.
UI::GameResBigView* Icon(Engine::SceneObject* parent, const Game::GameResData& res, float size) {
    if (!parent)
        return nullptr;
    UI::TransformUtil::ClearChildren(parent, true);
    UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(parent);
    if (icon) {
        icon->Scale(size);
        icon->GameResData(res);
    }
    return icon;
}
// Joins the names in the map's insertion order, which is also what makes begin() the first named
// property for the callers. Two entries give "A,B", an empty map gives an empty string.
std::string Names(const tsl::ordered_map<Game::EPropertyType, float>& values) {
    std::string out;
    for (const auto& [type, value] : values) {
        if (!out.empty())
            out += ",";
        out += UI::UIUtil::GetPropertyNameByType(type);
    }
    return out;
}
// The cast cuts the fraction off instead of rounding: 12.9 becomes "12" and -0.5 becomes "0".
std::string Plain(float v) {
    return std::to_string(static_cast<int64_t>(v));
}
}  // namespace

// --- one slot

void AwakeResTemplate::Awake() {
    // Has to come first: before it the label references are null and SetText would skip them
    // silently.
    Bind();
    SetText(canCompound.get(), Language::GetLanguageById(10100805));
    SetText(notItem.get(), Language::GetLanguageById(10100806));
    SetText(canOutFit.get(), Language::GetLanguageById(10100807));
    RegisterMessage("ClickItemHandler", [this](const Engine::MessageArg&) { ClickItemHandler(); });
}

// Runs once, from Awake or from SetInfo, whichever comes first. A slot that is filled before its
// Awake therefore already has its references.
void AwakeResTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    notObject = root->Find("notObject");
    noneRoot = root->Find("noneRoot");
    resRoot = root->Find("resRoot");
    add = b.TryGet<Engine::UISprite>("add");
    canCompound = b.TryGet<Engine::UILabel>("canCompound");
    notItem = b.TryGet<Engine::UILabel>("notItem");
    canOutFit = b.TryGet<Engine::UILabel>("canOutFit");
}

uint64_t AwakeResTemplate::CheckCompoundNum(uint32_t itemId) {
    return NewCounter().CheckCompoundNum(itemId);
}

// Only HaveItem is taken from the caller; for any other type the state is worked out here, stock
// before recipe. With 2 owned the slot is CanOutFit, with 0 owned but 1 that can be made it is
// CanCompound, and with neither it is NoneItem.
void AwakeResTemplate::SetInfo(const Game::GameResData& res, EHeroAwakeSlotType type) {
    Bind();
    slotType = type;
    if (type != EHeroAwakeSlotType::HaveItem) {
        if (Owned(res.subId) > 0)
            slotType = EHeroAwakeSlotType::CanOutFit;
        else
            slotType = CheckCompoundNum(res.subId) > 0 ? EHeroAwakeSlotType::CanCompound
                                                       : EHeroAwakeSlotType::NoneItem;
    }
    resData = res;
    // Back to a common starting look, because a slot can be redrawn from another state and the
    // cases below change just what differs. Without it, a slot going from NoneItem to CanOutFit
    // would keep its old label and a hidden add sign.
    ShowLabel(canCompound.get(), false);
    ShowLabel(notItem.get(), false);
    ShowLabel(canOutFit.get(), false);
    Show(notObject.get(), true);
    if (add)
        add->gameObject()->SetActive(true);
    UI::GameResBigView* grey = Icon(noneRoot.get(), res, 60);
    if (grey)
        grey->SetGray();
    // Emptied in every state, so the icon of an earlier HaveItem draw does not stay on top of a
    // slot that no longer has its item.
    if (resRoot)
        UI::TransformUtil::ClearChildren(resRoot.get(), true);
    switch (slotType) {
        case EHeroAwakeSlotType::HaveItem:
            if (add)
                add->gameObject()->SetActive(false);
            Show(notObject.get(), false);
            if (grey)
                grey->GameResData(res);  // the normal look again
            Icon(resRoot.get(), res, 60);
            break;
        case EHeroAwakeSlotType::CanCompound:
            ShowLabel(canCompound.get(), true);
            break;
        case EHeroAwakeSlotType::CanOutFit:
            ShowLabel(canOutFit.get(), true);
            break;
        case EHeroAwakeSlotType::NoneItem:
            ShowLabel(notItem.get(), true);
            if (add)
                add->gameObject()->SetActive(false);
            break;
        default:
            break;
    }
}

void AwakeResTemplate::ClickItemHandler() {
    // Climbs from the parent upwards, so the nearest tab takes the click. The tab passes on its
    // own hero, and the slot's heroId is used only when no tab is found. The type sent is the
    // state worked out in SetInfo, not the one the caller gave.
    for (Engine::SceneObject* o = gameObject()->parent(); o; o = o->parent())
        if (auto* tab = o->GetComponent<HeroViewAwake>()) {
            tab->ClickItemHandler(resData, slotType);
            return;
        }
    // A row outside the tab opens the item pop-up for the hero it was drawn for.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<HeroAwakeResView>(HeroAwakeResView::PrefabPath))
            view->Init(resData, slotType, heroId);
}

// --- one fixed cost

void FixAwakeResTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    resRoot = gameObject()->Find("resRoot");
    itemName = b.TryGet<Engine::UILabel>("itemName");
    itemCount = b.TryGet<Engine::UILabel>("itemCount");
}

void FixAwakeResTemplate::SetInfo(const Game::GameResData& cost) {
    Bind();
    // The icon is created on the first call and kept; later calls only hand it new data. This
    // differs from the item slots, which clear and remake their icons on each draw.
    if (!resView && resRoot)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetGameResBigView(resRoot.get())) {
            icon->isShowResDrop = true;
            icon->Scale(60);
            resView = icon;
        }
    res = cost;
    if (UI::GameResBigView* icon = resView.get())
        icon->GameResData(cost);
    const uint64_t owned = UI::GameResUtil::GetGameResCount(cost, true);
    if (Engine::UILabel* l = itemCount.get()) {
        l->color(Engine::Color{1, 1, 1, 1});
        // Having exactly the cost is enough: 50 owned against 50 picks the first word, 49 the
        // second. The test uses the full count, not the shortened text that is displayed.
        l->text(Language::GetLanguageById(
            owned >= cost.count ? 10100537 : 10100538,
            UI::UIUtil::ParsePropertyValue(static_cast<float>(owned), 10000, 1000), cost.count));
    }
    if (Engine::UILabel* l = itemName.get()) {
        // The icon's own name line, text and colour.
        const UI::GameResBigView* icon = resView.get();
        // Reads what the icon shows, so it has to run after the icon got its data above. Without
        // an icon or its label, name and colour come from the resource itself.
        if (icon && icon->nameLabel) {
            l->text(icon->nameLabel->text());
            l->color(icon->nameLabel->color());
        } else {
            l->text(UI::GameResUtil::GetGameResName(cost));
            l->color(UI::GameResUtil::GetGameResColor(cost));
        }
    }
}

// A row without an icon counts as not met, which makes ClickAwakeHandler stop instead of sending
// the request.
bool FixAwakeResTemplate::CheckNeedRes() const {
    const UI::GameResBigView* icon = resView.get();
    return icon && icon->CheckNeedRes();
}

// --- the tab

void HeroViewAwake::Awake() {
    Bind();
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        // Looked up before AddEffect, which takes this object as an argument.
        rootGo = ui->Get(DETAIL_PATH);
        if (effect)
            ui->AddEffect(effect.get(), EFFECT, rootGo.get(), true);
    }
    Show(effect.get(), false);
    if (refineEquipEffect)
        Show(refineEquipEffect->gameObject(), false);
    // The layout's own colour has to be read before the first SetNeedRes, which hands it to
    // ShowCostCount along with whether the cost is covered. Read later, it could be a colour left
    // by an earlier draw.
    if (needResCount)
        resLabelColor = needResCount->color();
    SetText(needResTitle.get(), Language::GetLanguageById(10100803));
    SetText(fixNeedResTitle.get(), Language::GetLanguageById(10100804));
    SetText(previewLabel.get(), Language::GetLanguageById(10100816));
    SetText(awakeShopLabel.get(), Language::GetLanguageById(10100825));
    // The templates serve only as sources for the copies made in SetNeedRes. They are hidden here,
    // and each copy is switched on by itself.
    if (resTemplate)
        Show(resTemplate->gameObject(), false);
    if (fixResTemplate)
        Show(fixResTemplate->gameObject(), false);
    // These strings are the link to whoever sends the messages: renaming one breaks the call at
    // run time with no compile error.
    RegisterMessage("ClickAwakeHandler", [this](const Engine::MessageArg&) { ClickAwakeHandler(); });
    RegisterMessage("PlayEffect", [this](const Engine::MessageArg&) { PlayEffect(); });
    RegisterMessage("ClickAwakeShopHandler", [this](const Engine::MessageArg&) { ClickAwakeShopHandler(); });
    RegisterMessage("ClickItemPreviewHandler",
                    [this](const Engine::MessageArg&) { ClickItemPreviewHandler(); });
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setAwakeLevelHandler.Add(this, &HeroViewAwake::SetAwakeLevelHandler);
        heroes->setHeroAwakeListHandler.Add(this, &HeroViewAwake::AwakeResListRefrshHandler);
    }
    HeroScreenLinks::FollowItems(
        this, [this] { AddItemHandler(); }, [this] { RemoveItem(); });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &HeroViewAwake::SetBaseResHandler);
    // Tells OnDestroy that the subscriptions above were made. A tab destroyed before its Awake ran
    // has nothing to take back.
    m_hooked = true;
}

void HeroViewAwake::OnDestroy() {
    if (!m_hooked)
        return;
    // Mirrors the subscriptions in Awake one by one, with the same object and methods. A new
    // subscription there needs its removal here, or the event would call a destroyed tab.
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance) {
        heroes->setAwakeLevelHandler.Remove(this, &HeroViewAwake::SetAwakeLevelHandler);
        heroes->setHeroAwakeListHandler.Remove(this, &HeroViewAwake::AwakeResListRefrshHandler);
    }
    HeroScreenLinks::StopFollowingItems(this);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &HeroViewAwake::SetBaseResHandler);
}

void HeroViewAwake::OnEnable() {
    // Item and resource events are ignored while the tab is hidden, so this redraw is what brings
    // the counts up to date when it is shown again.
    if (_heroInfo)
        SetInfo();
    Show(effect.get(), false);
}

void HeroViewAwake::OnDisable() {
    // Hides both effects on the way out, so a burst or fly cut off halfway is not still on screen
    // when the tab returns.
    Show(effect.get(), false);
    if (refineEquipEffect)
        Show(refineEquipEffect->gameObject(), false);
}

// Guarded to run once, as Awake and SetInfo both call it. The paths follow the layout's nesting,
// so moving a child in the layout means changing its path here.
void HeroViewAwake::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    starLevel = b.TryGet<Engine::UILabel>("starLevel");
    starView = b.TryGet<StarView>("starView");
    addPropertyDesc = b.TryGet<Engine::UILabel>("addPropertyDesc");
    maxObject = root->Find("maxObject");
    itemObject = root->Find("itemObject");
    fixObject = root->Find("fixObject");
    needResTitle = b.TryGet<Engine::UILabel>("itemObject/needResTitle");
    resGrid = b.TryGet<Engine::UIGrid>("itemObject/resGrid");
    resTemplate = b.TryGet<AwakeResTemplate>("templates/resTemplate");
    fixNeedResTitle = b.TryGet<Engine::UILabel>("fixObject/fixNeedResTitle");
    fixResGrid = b.TryGet<Engine::UIGrid>("fixObject/fixResGrid");
    fixResTemplate = b.TryGet<FixAwakeResTemplate>("templates/fixResTemplate");
    needBaseResIcon = b.TryGet<Engine::UISprite>("maxObject/needBaseResIcon");
    needResCount = b.TryGet<Engine::UILabel>("maxObject/needResCount");
    awakeBtnLable = b.TryGet<Engine::UILabel>("maxObject/awakeBtn/awakeBtnLable");
    previewLabel = b.TryGet<Engine::UILabel>("previewBtn/previewLabel");
    awakeShopLabel = b.TryGet<Engine::UILabel>("shopBtn/awakeShopLabel");
    effect = root->Find("effect");
    refineEquipEffect = b.TryGet<EquipNew::View::EquipNewRefineEffect>("refineEquipEffect");
}

// True when both lists have a row for the current level, which makes it the bounds check for the
// indexing in SetNeedRes. With 30 rows in each, level 29 still has a next step and level 30 has
// none; if one list is shorter, it decides. No hero or no data row gives false.
bool HeroViewAwake::HasNext() const {
    const Model::HeroData* row = _heroInfo && _heroInfo->data ? _heroInfo->data.get() : nullptr;
    return row && _heroInfo->awakeLevel < row->wakeItemList.size() &&
           _heroInfo->awakeLevel < row->wakeResourceList.size();
}

std::string HeroViewAwake::GetAwakeStarDesc(uint32_t level) {
    // Ten levels make one star, and the rest is the step within it: level 37 gives 3 and 7, level
    // 40 gives 4 and 0.
    return Language::GetLanguageById(WordStar, level / 10, level % 10);
}

uint32_t HeroViewAwake::GetAwakeLimitLevel(uint32_t heroLevel, uint32_t& next) const {
    // Cleared before the early returns, so the caller reads 0 and not a leftover value when there
    // is no hero.
    next = 0;
    if (!_heroInfo || !_heroInfo->data)
        return 0;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return Model::HeroGrowthRules::AwakeLimitLevel(*_heroInfo->data, heroLevel,
                                                   game ? game->HeroLevelMax() : 0, next);
}

std::string HeroViewAwake::GetAwakeAddPropertyDesc(uint32_t level) const {
    if (!_heroInfo || !_heroInfo->data)
        return {};
    uint32_t next = 0;
    const uint32_t limit = GetAwakeLimitLevel(_heroInfo->level, next);
    // The hero level cap goes before any property hint: with a limit of 20, level 19 goes on to
    // the hints, while level 20 gets the text with the hero level in next.
    if (level >= limit)
        return Language::GetLanguageById(WordHeroLevel, next);
    const auto& hints = _heroInfo->data->awakePropertyHint;
    // Each hint covers the levels from its own limit up to, but not including, the next one's.
    // With limits 0, 10 and 20, level 10 picks the second hint and names level 20 as the goal. The
    // last hint only closes the range, so level 20 finds nothing and returns an empty text.
    // Writing i + 1 < size also keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < hints.size(); ++i) {
        if (!(hints[i].levelLimit <= level && level < hints[i + 1].levelLimit))
            continue;
        const auto& h = hints[i];
        const auto values =
            Game::PropertyData::CalProperty(h.awakeBaseValue, h.awakeAddValue, 0).GetPropertiesNotZero();
        const auto percents =
            Game::PropertyData::CalProperty(h.awakeBasePercent, h.awakeAddPercent, 0).GetPropertiesNotZero();
        const std::string shown = GetAwakeStarDesc(hints[i + 1].levelLimit);
        // Flat values win over percentages. The names of all properties are listed but only the
        // first amount is printed, so the properties of a hint should share one amount. With
        // neither kind, this type returns an empty text.
        if (h.showType == 1) {
            if (!values.empty())
                return Language::GetLanguageById(10100824, shown, Names(values),
                                                 Plain(values.begin()->second));
            if (!percents.empty())
                return Language::GetLanguageById(10100831, shown, Names(percents),
                                                 Plain(percents.begin()->second));
            return {};
        }
        if (h.showType == 0) {
            if (!values.empty())
                return Language::GetLanguageById(10100829, shown, Names(values),
                                                 Plain(values.begin()->second));
            // The same word serves flat values here, so the percent sign has to be added to the
            // amount. The branch above has a separate word for percentages and adds none.
            if (!percents.empty())
                return Language::GetLanguageById(10100829, shown, Names(percents),
                                                 Plain(percents.begin()->second) + "%");
            // Unlike showType 1, a hint with no properties still names the goal level and leaves
            // the other two places blank.
            return Language::GetLanguageById(10100829, shown, "", "");
        }
        return {};
    }
    return {};
}

void HeroViewAwake::SetInfo() {
    Bind();
    if (!_heroInfo)
        return;
    const uint32_t level = _heroInfo->awakeLevel;
    SetText(starLevel.get(), GetAwakeStarDesc(level));
    // Whole stars only, so level 37 lights 3. The cast to uint8_t holds up to level 2559.
    if (StarView* stars = starView.get())
        stars->StarNum(static_cast<uint8_t>(level / 10));
    const bool more = HasNext();
    // Despite its name, maxObject holds the base cost and the awaken button, so it is hidden
    // together with the others once there is no next step.
    Show(maxObject.get(), more);
    Show(fixObject.get(), more);
    Show(itemObject.get(), more);
    SetText(addPropertyDesc.get(),
            more ? GetAwakeAddPropertyDesc(level) : Language::GetLanguageById(WordMax));
    SetNeedRes();
}

void HeroViewAwake::SetNeedRes() {
    // Keeps the two index accesses below in range. At the last level the old rows stay as they
    // are, and SetInfo has hidden their sections.
    if (!HasNext())
        return;
    const Model::HeroInfo& hero = *_heroInfo;
    // Both lists are indexed by the level already reached, so a hero at level 12 pays row 12 for
    // the next step.
    const auto& costs = hero.data->wakeResourceList[hero.awakeLevel];
    const auto& items = hero.data->wakeItemList[hero.awakeLevel];
    // The first cost is shown beside the button and the rest become rows further down. Of three
    // costs, index 0 goes here and 1 and 2 go into the grid.
    if (!costs.empty()) {
        const Game::GameResData& base = costs.front();
        if (Engine::UISprite* icon = needBaseResIcon.get()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(base)))
                    icon->atlas(atlas);
            icon->spriteName(UI::GameResUtil::GetGameResIcon(base));
        }
        ShowCostCount(needResCount.get(), base.count,
                      UI::GameResUtil::GetGameResCount(base, true) >= base.count, resLabelColor);
    }
    // Uses the same missing list that ClickAwakeHandler tests, so the word on the button matches
    // what a click will do.
    SetText(awakeBtnLable.get(),
            Language::GetLanguageById(hero.GetWakeMissingEquipResList().empty() ? WordAwaken : WordPutIn));

    // The three lists refer to the copies about to be cleared from the grid, so they are emptied
    // first and refilled in step with the new ones.
    m_slots.clear();
    resTransformList.clear();
    resGoList.clear();
    if (Engine::UIGrid* grid = resGrid.get()) {
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
        for (const Game::GameResData& item : items) {
            Engine::SceneObject* copy =
                resTemplate ? Engine::SceneObject::Instantiate(resTemplate->gameObject(), grid->gameObject())
                            : nullptr;
            auto* slot = copy ? copy->GetComponent<AwakeResTemplate>() : nullptr;
            if (!slot)
                continue;
            copy->SetActive(true);
            slot->heroId = hero.TemplateId();
            // An item already put in is marked HaveItem. The others get Null, which leaves it to
            // the slot to judge stock and recipe: with items 5 and 6 and only 5 in the hero's
            // list, 5 shows as in and 6 is worked out.
            const bool in = std::find(hero.awakeItemList.begin(), hero.awakeItemList.end(), item.subId) !=
                            hero.awakeItemList.end();
            slot->SetInfo(item, in ? EHeroAwakeSlotType::HaveItem : EHeroAwakeSlotType::Null);
            m_slots.emplace_back(slot);
            // Both lists get the same copy at the same index, and the fly in SetAwakeLevelHandler
            // later receives them together.
            resTransformList.push_back(copy);
            resGoList.push_back(copy);
        }
        grid->Reposition();
    }
    fixAwakeResTemplateList.clear();
    if (Engine::UIGrid* grid = fixResGrid.get()) {
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
        // Starts at 1 because the first cost is already drawn by the button. An empty or single
        // cost list simply yields no rows.
        for (size_t i = 1; i < costs.size(); ++i) {
            Engine::SceneObject* copy = fixResTemplate ? Engine::SceneObject::Instantiate(
                                                             fixResTemplate->gameObject(), grid->gameObject())
                                                       : nullptr;
            auto* row = copy ? copy->GetComponent<FixAwakeResTemplate>() : nullptr;
            if (!row)
                continue;
            copy->SetActive(true);
            row->SetInfo(costs[i]);
            fixAwakeResTemplateList.emplace_back(row);
        }
        grid->Reposition();
    }
}

void HeroViewAwake::ClickAwakeHandler() {
    if (!_heroInfo || !_heroInfo->data)
        return;
    Controller::HeroController* controller = Controller::HeroController::instance;
    // A non-empty list makes this click put items in, and the awakening needs another click
    // afterwards. The request carries all missing ids without checking the stock here.
    const std::vector<Game::GameResData> missing = _heroInfo->GetWakeMissingEquipResList();
    if (!missing.empty()) {
        std::vector<uint32_t> ids;
        for (const auto& m : missing) ids.push_back(m.subId);
        // Raised before the request, so an answer that arrives during the call hides a mask that
        // is already up. AwakeResListRefrshHandler takes this one down.
        UI::Alert::ShowMaskView();
        if (controller)
            controller->DoAwakeItem(_heroInfo->TemplateId(), ids);
        return;
    }
    if (_heroInfo->awakeLevel >= _heroInfo->data->wakeResourceList.size()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordMax));
        return;
    }
    // Has to stay ahead of ShowMaskView: returning after it would leave the mask up with no
    // request on its way to lift it.
    for (const auto& row : fixAwakeResTemplateList)
        if (row && !row->CheckNeedRes())
            return;
    UI::Alert::ShowMaskView();
    if (controller)
        controller->DoAwake(_heroInfo->TemplateId());
}

void HeroViewAwake::ClickAwakeShopHandler() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::HeroAwakeShop, 0);
}

void HeroViewAwake::ClickItemPreviewHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<HeroAwakeResPreviewView>(HeroAwakeResPreviewView::PrefabPath))
            view->Init(_heroInfo);
}

// Passes the id of the tab's current hero, or 0 when none is set.
void HeroViewAwake::ClickItemHandler(const Game::GameResData& res, EHeroAwakeSlotType type) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<HeroAwakeResView>(HeroAwakeResView::PrefabPath))
            view->Init(res, type, _heroInfo ? _heroInfo->TemplateId() : 0);
}

void HeroViewAwake::PlayEffect() {
    // Switching off and then on starts the effect again even if the previous burst is still
    // showing.
    Show(effect.get(), false);
    Show(effect.get(), true);
    SetInfo();
    // Takes down the mask raised for DoAwake, so each way through SetAwakeLevelHandler for the
    // shown hero has to end in this method.
    UI::Alert::HideMaskView();
}

void HeroViewAwake::SetAwakeLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                         std::shared_ptr<const Model::HeroInfo>) {
    // The event also comes for other heroes, so the guid decides whether this tab reacts.
    if (!_heroInfo || _heroInfo->guid != guid)
        return;
    // The rows fly to the target first; the fly's finish bursts and redraws.
    if (EquipNew::View::EquipNewRefineEffect* fly = refineEquipEffect.get()) {
        // Returns without redrawing, because SetInfo would clear the very slots that are flying.
        fly->Play(resTransformList, resGoList, true);
        return;
    }
    // Without the fly there is no finish to wait for, so the burst, the redraw and the lifting of
    // the mask happen at once.
    PlayEffect();
}

void HeroViewAwake::AwakeResListRefrshHandler(uint32_t heroId, std::vector<uint32_t>) {
    // Compares the template id here, not the guid as in the level handler, because that is what
    // this event carries.
    if (_heroInfo && _heroInfo->TemplateId() == heroId)
        SetInfo();
    // Outside the test on purpose of order: the mask goes down even if another hero was selected
    // while the request was running.
    UI::Alert::HideMaskView();
}

void HeroViewAwake::AddItemHandler() {
    ItemsChanged();
}

void HeroViewAwake::RemoveItem() {
    ItemsChanged();
}

void HeroViewAwake::ItemsChanged() {
    // Redraws only the costs and slots, as the star line does not depend on the bag. A hidden tab
    // is skipped because OnEnable redraws it.
    if (_heroInfo && gameObject()->activeInHierarchy())
        SetNeedRes();
}

void HeroViewAwake::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    // Changes of other base resources cause no redraw, so a cost paid in a further type needs that
    // type added here to keep its count current.
    if ((type == Game::EBaseResType::Gold || type == Game::EBaseResType::Level) && _heroInfo &&
        gameObject()->activeInHierarchy())
        SetNeedRes();
}

}  // namespace Zel::Hero::View
