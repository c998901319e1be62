/*
 * Shows one piece of a hero's equipment beside its next upgrade, with the cost, and sends the
 * upgrade request. OpenUI stores hero and slot and passes the piece to EquipInfo, which redraws
 * through SetInfo, SetNeedRes and SetCells. A click runs the cost and level checks and calls the
 * controller; the new piece comes back through the setStrengthen event, which feeds EquipInfo
 * again. Events for base resources, items and chips redraw the cost in between. The first entry of
 * a cost is the currency and the rest go to the cells, an offset that the drawing and the checks
 * share.
 */
#include "heroscreens/equipview/EquipStrengthenView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipController.h"
#include "hero/equip/EquipData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Equip::View {

using GameBase::Language::Language;
using Hero::Model::EquipData;

namespace {

void Show(Engine::SceneObject* o, bool show) {
    if (o)
        o->SetActive(show);
}

// Fills labels in order with (name, value) lines; the rest stay hidden. A row whose attributes are all zero
// lists its cells' entries as written when `entriesWhenZero` is set.
void FillProperties(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const EquipData& row,
                    bool entriesWhenZero) {
    std::vector<std::string> names, values;
    UI::UIUtil::GetPropertyValue(&row.propertyAddArr, &row.propertyPrecentArr, nullptr, nullptr, names,
                                 values, true, 100000, true);
    const bool any = !row.propertyAddArr.GetPropertiesNotZero().empty() ||
                     !row.propertyPrecentArr.GetPropertiesNotZero().empty();
    // Hides the whole list first, since the new row may fill fewer labels than the one shown
    // before.
    for (const auto& label : labels)
        if (label)
            label->gameObject()->SetActive(false);
    if (!any || names.empty()) {
        // For the next row the caller passes false, so a row of zeros leaves its labels hidden.
        if (!entriesWhenZero)
            return;
        size_t i = 0;
        // The index runs on across both lists: with two entries in addDic, the first of precentDic
        // takes the third label. A null label still uses up its place.
        for (const auto* list : {&row.addDic, &row.precentDic})
            for (const auto& [type, value] : *list) {
                if (i >= labels.size())
                    return;
                if (Engine::UILabel* label = labels[i++].get()) {
                    label->gameObject()->SetActive(true);
                    label->text(Language::GetLanguageById(EquipStrengthenView::WordProperty,
                                                          UI::UIUtil::GetPropertyNameByType(type), value));
                }
            }
        return;
    }
    // Names and values are paired by index, so the loop stops at the shortest of the three lists.
    for (size_t i = 0; i < names.size() && i < values.size() && i < labels.size(); ++i) {
        if (!labels[i])
            continue;
        labels[i]->gameObject()->SetActive(true);
        labels[i]->text(Language::GetLanguageById(EquipStrengthenView::WordProperty, names[i], values[i]));
    }
}

}  // namespace

// Called from Awake and from SetInfo, so the parts are found whichever runs first. The flag also
// keeps a second call from appending the same cells and labels to the lists again.
void EquipStrengthenView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    auto find = [&](const char* path) { return gameObject()->Find(std::string("core/") + path); };
    btnStrengthen = find("btnStrengthen");
    downArrow = find("downArrow");
    nextEquipInfo = find("nextEquipInfo");
    downInfo = find("downInfo");
    bottomBG1 = find("bottomBG1");
    bottomBG2 = find("bottomBG2");
    strengthenRes = find("strengthenRes");
    unopened = find("unopened");
    refineEffect = find("refineEffect");
    currProperty = find("currProperty");
    nextProperty = find("nextProperty");
    topResIcon = find("topResIcon");
    currEquipName = parts.TryGet<Engine::UILabel>("core/currEquipName");
    nextEquipName = parts.TryGet<Engine::UILabel>("core/nextEquipInfo/nextEquipName");
    heroLevel = parts.TryGet<Engine::UILabel>("core/strengthenRes/heroLevel");
    currencyCount = parts.TryGet<Engine::UILabel>("core/strengthenRes/currencyCount");
    currencyIcon = parts.TryGet<Engine::UISprite>("core/strengthenRes/currencyIcon");
    strengthenBtn = parts.TryGet<Engine::UILabel>("core/btnStrengthen/Label");
    notice = parts.TryGet<Engine::UILabel>("core/notice");
    // The cells keep the order of the children, and SetCells relies on it: cost entry 1 goes to
    // the first cell, entry 2 to the second. Children without a NeedResView are left out.
    if (Engine::SceneObject* cells = find("strengthenRes/resList"))
        for (const auto& child : cells->children())
            if (auto* cell = child->GetComponent<NeedResView>())
                resList.emplace_back(cell);
    for (auto [root, list] :
         {std::pair{currProperty.get(), &currPropertyList}, std::pair{nextProperty.get(), &nextPropertyList}})
        if (root)
            for (auto* label : root->GetComponentsInChildren<Engine::UILabel>(true))
                list->emplace_back(label);
}

void EquipStrengthenView::Awake() {
    Bind();
    RegisterMessage("ClickStrengthenHandler",
                    [this](const Engine::MessageArg&) { ClickStrengthenHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Show(refineEffect.get(), false);
    if (Hero::Model::EquipProxy* equips = Hero::Model::EquipProxy::instance)
        equips->setStrengthen.Add(this, &EquipStrengthenView::OnStrengthen);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &EquipStrengthenView::OnBaseRes);
    // Any of these event pointers may be null, so each is tested before use, here and in
    // OnDestroy.
    const Hero::View::HeroScreenLinks::ItemEvents items = Hero::View::HeroScreenLinks::ItemModelEvents();
    if (items.combineChip)
        items.combineChip->Add(this, &EquipStrengthenView::OnCombineChip);
    if (items.addItem)
        items.addItem->Add(this, &EquipStrengthenView::OnItems);
    if (items.removeItem)
        items.removeItem->Add(this, &EquipStrengthenView::OnItems);
    // Tells OnDestroy that there are handlers to take back; a component that never woke has none.
    m_hooked = true;
    if (notice)
        notice->text(Language::GetLanguageById(WordNotice));
    for (const auto* list : {&currPropertyList, &nextPropertyList})
        for (const auto& label : *list)
            if (label)
                label->gameObject()->SetActive(false);
    if (strengthenBtn)
        strengthenBtn->text(Language::GetLanguageById(WordButton));
}

// Undoes Awake's registrations with the same object and method pairs, so that no event calls into
// a destroyed screen. The sources are looked up again and tested, as they may be gone by now.
void EquipStrengthenView::OnDestroy() {
    if (!m_hooked)
        return;
    if (Hero::Model::EquipProxy* equips = Hero::Model::EquipProxy::instance)
        equips->setStrengthen.Remove(this, &EquipStrengthenView::OnStrengthen);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &EquipStrengthenView::OnBaseRes);
    const Hero::View::HeroScreenLinks::ItemEvents items = Hero::View::HeroScreenLinks::ItemModelEvents();
    if (items.combineChip)
        items.combineChip->Remove(this, &EquipStrengthenView::OnCombineChip);
    if (items.addItem)
        items.addItem->Remove(this, &EquipStrengthenView::OnItems);
    if (items.removeItem)
        items.removeItem->Remove(this, &EquipStrengthenView::OnItems);
}

// Hero and slot are stored before the piece, because setting the piece redraws at once. A null
// piece keeps the one already set.
void EquipStrengthenView::OpenUI(HeroPtr hero, uint32_t index, Item info) {
    _hero = std::move(hero);
    _index = index;
    if (info)
        EquipInfo(std::move(info));
}

// A null piece is stored but not drawn: the old texts stay, while the click handler and the cost
// redraws stop at the missing row.
void EquipStrengthenView::EquipInfo(Item info) {
    _equipInfo = std::move(info);
    if (_equipInfo)
        SetInfo();
}

void EquipStrengthenView::SetInfo() {
    Bind();
    Show(unopened.get(), false);
    // SetCells switches on just the cells a cost needs. Without this reset, going from three items
    // to one would leave two old cells visible, and CheckNeedItem would still count them.
    for (auto& cell : resList)
        if (cell)
            cell->gameObject()->SetActive(false);
    const EquipData* row = _equipInfo ? _equipInfo->data.get() : nullptr;
    if (!row)
        return;
    if (currEquipName)
        currEquipName->text(Language::GetLanguageById(row->equipNameWordsId) +
                            Language::GetLanguageById(WordQuality, row->quality));
    FillProperties(currPropertyList, *row, true);
    // An upEquipID of 0 marks the end of the chain. Other rows return inside this block, so the
    // code after it handles the last row alone.
    if (row->upEquipID != 0) {
        if (auto next = EquipData::GetEquipData(row->upEquipID)) {
            if (nextEquipName)
                nextEquipName->text(Language::GetLanguageById(next->equipNameWordsId) +
                                    Language::GetLanguageById(WordQuality, row->quality + 1));
            SetNeedRes();
            FillProperties(nextPropertyList, *next, false);
        }
        return;
    }
    // With no next row there is nothing to compare or pay, so those parts give way to the notice
    // in unopened.
    for (auto* o : {btnStrengthen.get(), downArrow.get(), nextEquipInfo.get(), downInfo.get(),
                    bottomBG1.get(), bottomBG2.get(), strengthenRes.get(), nextProperty.get()})
        Show(o, false);
    Show(unopened.get(), true);
    if (unopened)
        if (auto* label = unopened->GetComponent<Engine::UILabel>())
            label->text(Language::GetLanguageById(WordLastRow));
}

// The table is indexed by the size of the whole cost, currency included. A size of 3 means two
// items, at x -105 and 105; a size of 4 puts the first cell in the middle and the others at -140
// and 140. Sizes 0 and 1 move nothing.
void EquipStrengthenView::PlaceCells(size_t n) {
    static const std::vector<std::vector<float>> places = {
        {}, {}, {0}, {-105, 105}, {0, -140, 140}, {-157, -52, 52, 157}};
    if (n >= places.size())
        return;  // larger costs keep the cells where they are
    for (size_t i = 0; i < places[n].size() && i < resList.size(); ++i)
        if (resList[i])
            resList[i]->gameObject()->localPosition({places[n][i], 0, 0});
}

bool EquipStrengthenView::SetCells() {
    const EquipData* row = _equipInfo ? _equipInfo->data.get() : nullptr;
    if (!row || row->upEquipID == 0)
        return false;
    const auto& cost = row->equipUpResData;
    PlaceCells(cost.size());
    // Starts at 1 because entry 0 is the currency, which SetNeedRes draws; hence the i - 1 for the
    // cell.
    for (size_t i = 1; i < cost.size() && i - 1 < resList.size(); ++i) {
        if (!resList[i - 1])
            continue;
        // Being active is also what makes CheckNeedItem test this cell.
        resList[i - 1]->gameObject()->SetActive(true);
        resList[i - 1]->SetInfo(cost[i], CELL_SCALE);
    }
    return true;
}

void EquipStrengthenView::SetNeedRes() {
    // Passing this guard proves that _equipInfo and its row exist, which the unchecked access
    // below depends on. It also lets the events call this method before a piece is set.
    if (!SetCells())
        return;
    const EquipData* row = _equipInfo->data.get();
    const auto& cost = row->equipUpResData;
    if (heroLevel)
        heroLevel->text(Language::GetLanguageById(WordHeroLevel, row->needHeroLv));
    // Must stay ahead of front(), which is undefined on an empty vector.
    if (cost.empty())
        return;
    const Game::GameResData& currency = cost.front();
    if (Engine::UISprite* icon = currencyIcon.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(currency, false)))
                icon->atlas(atlas);
        icon->spriteName(UI::GameResUtil::GetGameResIcon(currency, false));
    }
    if (currencyCount) {
        currencyCount->color(Engine::Color{1, 1, 1, 1});
        const Game::GameProxy* game = Game::GameProxy::Instance();
        // Without a GameProxy the owned amount counts as 0, so any cost above 0 is shown as short.
        const uint32_t owned = game ? game->GetBaseRes(static_cast<Game::EBaseResType>(currency.subId)) : 0;
        // An exact match is enough: for a cost of 800, owning 799 picks WordShort and owning 800
        // picks WordCurrency.
        currencyCount->text(
            Language::GetLanguageById(owned < currency.count ? WordShort : WordCurrency, currency.count));
    }
}

bool EquipStrengthenView::CheckNeedRes(const Game::GameResData& entry) {
    return UI::GameResUtil::GetGameResCount(entry) >= entry.count;
}

// Inactive cells are skipped, so a cost of currency alone passes. The first cell that fails ends
// the check.
bool EquipStrengthenView::CheckNeedItem() {
    for (auto& cell : resList)
        if (cell && cell->gameObject()->activeSelf() && !cell->CheckNeedRes(true))
            return false;
    return true;
}

// A missing row or hero counts as too low; a level equal to needHeroLv passes.
bool EquipStrengthenView::CheckNeedLevel() const {
    const EquipData* row = _equipInfo ? _equipInfo->data.get() : nullptr;
    return row && _hero && _hero->level >= row->needHeroLv;
}

// Checks run in the order currency, items, level, and the first failure ends the click. Nothing is
// redrawn here: the screen changes when setStrengthen reaches OnStrengthen.
void EquipStrengthenView::ClickStrengthenHandler() {
    const EquipData* row = _equipInfo ? _equipInfo->data.get() : nullptr;
    if (!row || row->equipUpResData.empty() || !_hero)
        return;
    const Game::GameResData& currency = row->equipUpResData.front();
    if (!UI::UIUtil::CheckNeedBaseRes(currency, static_cast<Game::EBaseResType>(currency.subId)))
        return;
    if (!CheckNeedItem())
        return;
    if (!CheckNeedLevel()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordHeroTooLow));
        return;
    }
    if (Hero::Controller::EquipController* controller = Hero::Controller::EquipController::instance)
        controller->DoUpgradeEquip(_hero->TemplateId(), _index,
                                   Hero::Controller::EquipMessageType::Strengthen);
    // Refused clicks have returned by now, so listeners hear of a click that passed the checks.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(NEW_HAND_CLICK);
}

void EquipStrengthenView::ClickNeedResHandler(const Game::GameResData& entry) {
    // Only an entry with a config row has a place to be got from.
    const bool equip = entry.eGameResType == Game::EGameResType::EQUIP &&
                       Hero::Model::EquipNewData::GetEquipNewData(entry.subId) != nullptr;
    const bool item = entry.eGameResType == Game::EGameResType::ITEM &&
                      Hero::View::HeroScreenLinks::ItemRow(entry.subId) != nullptr;
    // Entries of other types, such as the currency, leave both flags false and the tap does
    // nothing.
    if (equip || item)
        UI::UIUtil::ShowResTips(entry, Game::ResTipsType::Lack);
}

void EquipStrengthenView::OnStrengthen(uint64_t, Item item, Item) {
    if (!item)
        return;
    EquipInfo(std::move(item));
    // The effect stays active after it is shown, so it is switched off first to make a second
    // strengthening in a row start it again.
    Show(refineEffect.get(), false);
    Show(refineEffect.get(), true);
}

// Gold is the one type that triggers a redraw. The new value is not used; SetNeedRes asks the
// GameProxy for the amount.
void EquipStrengthenView::OnBaseRes(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Gold)
        SetNeedRes();
}

// Refreshes the item cells alone; the currency and level texts keep what they show.
void EquipStrengthenView::OnCombineChip() {
    SetCells();
}

void EquipStrengthenView::OnItems(const Hero::View::HeroScreenLinks::ItemRecords&) {
    SetNeedRes();
}

void EquipStrengthenView::CloseHandler() {
    // The closing animation needs core and ends by sending RealClose, the message registered in
    // Awake. Without core the screen closes directly.
    if (!core) {
        RealClose();
        return;
    }
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void EquipStrengthenView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Equip::View
