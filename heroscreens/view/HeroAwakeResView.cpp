/*
 * Fills the awakening item pop-up, the list of marked items with its rows, and the hero life story
 * panel. Each view's Awake looks its parts up by path, and the pop-up and the list also register
 * their button messages and subscribe to the mark event there; an Init or Show call then writes
 * the data in. Button handlers change no label themselves: they pass the request to the
 * controller, the UI manager or HeroScreenLinks, and the subscribed callbacks redraw or close the
 * view. The pop-up's Init does not look parts up, so it has to come after Awake, while a list row
 * binds itself on first use.
 */
#include "heroscreens/view/HeroAwakeResView.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/ResTipsType.h"
#include "hero/model/HeroController.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroAwakeCompoundView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Game::EGameResType;
using GameBase::Language::Language;

namespace {
// Lets a layout leave a label out: TryGet's result is passed on unchecked throughout, and a null
// label is skipped here.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}
void Show(Engine::SceneObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
// Empties the parent before making the icon, so a second Init on the same pop-up replaces the icon
// instead of stacking another on it. Returns null when there is no parent or no icon could be
// made.
UI::GameResBigView* FreshIcon(Engine::SceneObject* parent, const Game::GameResData& res, float size) {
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
}  // namespace

// --- the item pop-up

void HeroAwakeResView::Awake() {
    // The paths below are a contract with the prefab, counted from the view's own object. A
    // renamed child gives an empty reference, which the helpers skip silently.
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    title = b.TryGet<Engine::UILabel>("core/title");
    itemName = b.TryGet<Engine::UILabel>("core/itemName");
    itemMarkName = b.TryGet<Engine::UILabel>("core/markBtn/itemMarkName");
    itemDesc = b.TryGet<Engine::UILabel>("core/itemDesc");
    ownCount = b.TryGet<Engine::UILabel>("core/ownCount");
    propertyTitle = b.TryGet<Engine::UILabel>("core/propertyTitle");
    property = b.TryGet<Engine::UILabel>("core/property");
    markDesc = b.TryGet<Engine::UILabel>("core/markBtn/markDesc");
    markSprite = root->Find("core/markBtn/markSprite");
    resRoot = root->Find("core/resRoot");
    btnsGrid = b.TryGet<Engine::UIGrid>("core/btns");
    getWayBtn = root->Find("core/btns/getWayBtn");
    compoundBtn = root->Find("core/btns/compoundBtn");
    confimBtn = root->Find("core/btns/confimBtn");
    outFitBtn = root->Find("core/btns/outFitBtn");
    getWayBtnLabel = b.TryGet<Engine::UILabel>("core/btns/getWayBtn/label");
    compoundBtnLabel = b.TryGet<Engine::UILabel>("core/btns/compoundBtn/label");
    confimBtnLabel = b.TryGet<Engine::UILabel>("core/btns/confimBtn/label");
    outFitBtnLabel = b.TryGet<Engine::UILabel>("core/btns/outFitBtn/label");
    SetText(title.get(), Language::GetLanguageById(10100808));
    SetText(getWayBtnLabel.get(), Language::GetLanguageById(10100810));
    SetText(compoundBtnLabel.get(), Language::GetLanguageById(10100811));
    SetText(confimBtnLabel.get(), Language::GetLanguageById(10100812));
    SetText(outFitBtnLabel.get(), Language::GetLanguageById(10100813));
    SetText(propertyTitle.get(), Language::GetLanguageById(10100809));
    SetText(markDesc.get(), Language::GetLanguageById(10100814));
    // Turns a member function into a handler registered under a name. The names must match what
    // the senders use, including the "RealClose" that CloseHandler hands to the closing animation.
    auto message = [this](const char* name, void (HeroAwakeResView::*method)()) {
        RegisterMessage(name, [this, method](const Engine::MessageArg&) { (this->*method)(); });
    };
    message("ClickFitHandler", &HeroAwakeResView::ClickFitHandler);
    message("ClickGetWayHandler", &HeroAwakeResView::ClickGetWayHandler);
    message("ClickCompoundHandler", &HeroAwakeResView::ClickCompoundHandler);
    message("ClickMarkShopItem", &HeroAwakeResView::ClickMarkShopItem);
    message("CloseHandler", &HeroAwakeResView::CloseHandler);
    message("RealClose", &HeroAwakeResView::RealClose);
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setHeroAwakeListHandler.Add(this, &HeroAwakeResView::AwakeListChanged);
    // The view itself is the key of this subscription, which is why OnDestroy can end it with
    // nothing but the pointer.
    HeroScreenLinks::FollowItems(this, [this] { ItemsChanged(); });
    // The link may be unset, and even when set may yield no event, so both are checked. The
    // event's address is kept for OnDestroy to compare with.
    if (HeroScreenLinks::marksChanged)
        if ((m_marks = HeroScreenLinks::marksChanged()))
            m_marks->Add(this, &HeroAwakeResView::MarksChanged);
    m_hooked = true;
}

// Undoes what Awake subscribed, and does nothing for a view whose Awake did not reach its end.
void HeroAwakeResView::OnDestroy() {
    if (!m_hooked)
        return;
    if (Model::HeroProxy* heroes = Model::HeroProxy::instance)
        heroes->setHeroAwakeListHandler.Remove(this, &HeroAwakeResView::AwakeListChanged);
    HeroScreenLinks::StopFollowingItems(this);
    // The kept pointer is used only while the link still hands out the same event. If the link was
    // cleared or now gives another one, the old event may be gone, so it is not dereferenced.
    if (m_marks && HeroScreenLinks::marksChanged && HeroScreenLinks::marksChanged() == m_marks)
        m_marks->Remove(this, &HeroAwakeResView::MarksChanged);
}

// Stores the hero and item first, because ItemsChanged, ShowMark and the click handlers all read
// those fields rather than the arguments. A heroId of 0 means there is no hero to put the item on.
void HeroAwakeResView::Init(const Game::GameResData& item, EHeroAwakeSlotType slotType, uint32_t heroId) {
    equipHeroID = heroId;
    currResData = item;
    // Two kinds of "nothing" differ here: no recipe value at all ends Init, while a present but
    // empty recipe goes on and only hides the compound button further down.
    const std::optional<std::vector<Game::GameResData>> recipe = HeroScreenLinks::ItemRecipe(item.subId);
    if (!recipe)
        return;
    SetText(itemDesc.get(), UI::GameResUtil::GetGameResDescWordsId(item));
    for (Engine::UILabel* l : {itemName.get(), itemMarkName.get()})
        if (l) {
            l->text(UI::GameResUtil::GetGameResName(item));
            l->color(UI::GameResUtil::GetGameResColor(item));
        }
    // Reuses the bag callback for the first fill of the owned count; it needs currResData to be
    // set already.
    ItemsChanged();
    FreshIcon(resRoot.get(), item, 100);
    // The call fills both sets, flat additions and percentages, and its result says whether they
    // are worth describing.
    Game::PropertyData add, percent;
    if (HeroScreenLinks::AwakeItemProperties({item.subId}, add, percent))
        SetText(property.get(), UI::UIUtil::GetPropertyDataDescribe(&add, &percent));
    // Picks the buttons by slot state. HaveItem leaves just the confirm button. CanOutFit leaves
    // just the put-in button, and only with a hero: heroId 7 shows it, heroId 0 shows none of the
    // four. CanCompound and NoneItem share a case, so the recipe and not the state decides whether
    // combining is offered.
    switch (slotType) {
        case EHeroAwakeSlotType::HaveItem:
            Show(getWayBtn.get(), false);
            Show(compoundBtn.get(), false);
            Show(outFitBtn.get(), false);
            Show(confimBtn.get(), true);
            break;
        case EHeroAwakeSlotType::CanOutFit:
            Show(getWayBtn.get(), false);
            Show(compoundBtn.get(), false);
            Show(outFitBtn.get(), heroId != 0);
            Show(confimBtn.get(), false);
            break;
        case EHeroAwakeSlotType::CanCompound:
        case EHeroAwakeSlotType::NoneItem:
            Show(getWayBtn.get(), true);
            Show(compoundBtn.get(), !recipe->empty());
            Show(outFitBtn.get(), false);
            Show(confimBtn.get(), false);
            break;
        default:
            break;
    }
    // Has to follow the switch, so that the grid is laid out with the buttons as they were just
    // shown or hidden.
    if (Engine::UIGrid* g = btnsGrid.get())
        g->Reposition();
    ShowMark();
}

// Asks for the current state instead of flipping the sprite, so it gives the right picture however
// often it is called.
void HeroAwakeResView::ShowMark() {
    Show(markSprite.get(), HeroScreenLinks::IsMarked(currResData.subId));
}

// Sends the request and leaves the pop-up open; AwakeListChanged closes it once the awakening list
// is reported as changed.
void HeroAwakeResView::ClickFitHandler() {
    if (equipHeroID == 0)
        return;
    if (Controller::HeroController* controller = Controller::HeroController::instance)
        controller->DoAwakeItem(equipHeroID, {currResData.subId});
}

void HeroAwakeResView::ClickGetWayHandler() {
    UI::UIUtil::ShowResTips(currResData, Game::ResTipsType::Lack);
}

// Opens the compound view on the same item and leaves this pop-up open. Either step may give null,
// in which case nothing happens.
void HeroAwakeResView::ClickCompoundHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* view = ui->Open<HeroAwakeCompoundView>(HeroAwakeCompoundView::PrefabPath))
            view->Init(currResData);
}

// Does not touch the mark sprite. That follows through MarksChanged, so a mark changed from
// another view shows here as well.
void HeroAwakeResView::ClickMarkShopItem() {
    HeroScreenLinks::ToggleMark(currResData.subId);
}

// Closing takes two steps: the animation is given the name of the message registered in Awake, and
// RealClose is what takes the view out of the UI manager.
void HeroAwakeResView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroAwakeResView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// Looks the count up afresh by the item's id, so the amount carried in currResData plays no part
// in the text.
void HeroAwakeResView::ItemsChanged() {
    SetText(ownCount.get(),
            Language::GetLanguageById(
                WordOwned, UI::GameResUtil::GetGameResCount({EGameResType::ITEM, currResData.subId, 1})));
}

// Looks at neither argument, so a change reported for any hero closes the pop-up.
void HeroAwakeResView::AwakeListChanged(uint32_t, std::vector<uint32_t>) {
    CloseHandler();
}

void HeroAwakeResView::MarksChanged(const std::vector<uint32_t>&) {
    ShowMark();
}

// --- the marked items

void HeroAwakeSelectItemTemplate::Bind() {
    // Reached from both Awake and SetInfo, whichever comes first; the flag makes the second call
    // free.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder b(gameObject());
    resRoot = gameObject()->Find("resRoot");
    itemName = b.TryGet<Engine::UILabel>("itemName");
    itemCount = b.TryGet<Engine::UILabel>("itemCount");
    deleteLabel = b.TryGet<Engine::UILabel>("delete/label");
}

// Can be called again on the same row with another entry. It binds first because the row may not
// have been through Awake yet.
void HeroAwakeSelectItemTemplate::SetInfo(const Game::GameResData& entry) {
    Bind();
    res = entry;
    SetText(deleteLabel.get(), Language::GetLanguageById(WordDelete));
    // The icon is made once per row and then reused. Only its data changes on later calls, so the
    // tip, collider and scale settings are needed just here.
    if (!resView && resRoot) {
        UI::TransformUtil::ClearChildren(resRoot.get(), true);
        if ((resView = UI::GameResUtil::GetGameResBigView(resRoot.get()))) {
            resView->isShowTip = true;
            resView->isEnabledCollider = true;
            resView->Scale(IconSize);
        }
    }
    if (resView)
        resView->GameResData(res);
    SetText(itemCount.get(), Language::GetLanguageById(WordOwned, UI::GameResUtil::GetGameResCount(
                                                                      {EGameResType::ITEM, res.subId, 1})));
    if (itemName) {
        // The name as the icon shows it, in its colour.
        const Engine::UILabel* shown = resView ? resView->nameLabel.get() : nullptr;
        itemName->text(shown ? shown->text() : UI::GameResUtil::GetGameResName(res));
        itemName->color(shown ? shown->color() : UI::GameResUtil::GetGameResColor(res));
    }
}

void HeroAwakeSelectItemView::Awake() {
    Engine::SceneObject* root = gameObject();
    Engine::UIBinder b(root);
    core = root->Find("core");
    title = b.TryGet<Engine::UILabel>("core/title");
    scrollView = b.TryGet<Engine::UIScrollView>("core/scrollView");
    countLabel = b.TryGet<Engine::UILabel>("core/countLabel");
    btnLabel = b.TryGet<Engine::UILabel>("core/closeBtn/btnLabel");
    grid = b.TryGet<Engine::UIGrid>("core/scrollView/grid");
    rowTemplate = root->Find("core/template");
    // The template sits in the view as a live object, so it is hidden here and each copy is
    // switched on in Init.
    Show(rowTemplate.get(), false);
    SetText(title.get(), Language::GetLanguageById(10100819));
    SetText(btnLabel.get(), Language::GetLanguageById(10100821));
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (HeroScreenLinks::marksChanged)
        if ((m_marks = HeroScreenLinks::marksChanged()))
            m_marks->Add(this, &HeroAwakeSelectItemView::MarksChanged);
}

void HeroAwakeSelectItemView::OnDestroy() {
    // No separate flag is needed: m_marks stays null when nothing was subscribed. The comparison
    // guards against an event that has since been replaced.
    if (m_marks && HeroScreenLinks::marksChanged && HeroScreenLinks::marksChanged() == m_marks)
        m_marks->Remove(this, &HeroAwakeSelectItemView::MarksChanged);
}

// Rebuilds the whole list from the current marks, both from Start and on each mark change, so rows
// need no updating one by one. Without a grid or template it stops with no rows, leaving the count
// label alone.
void HeroAwakeSelectItemView::Init() {
    const std::vector<uint32_t> marks = HeroScreenLinks::MarkedItems();
    m_rows.clear();
    Engine::UIGrid* g = grid.get();
    if (!g || !rowTemplate)
        return;
    // Clears the previous rows first; otherwise each mark change would append a second full set.
    UI::TransformUtil::ClearChildren(g->gameObject(), true);
    for (uint32_t id : marks) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(rowTemplate.get(), g->gameObject());
        row->SetActive(true);
        const Game::GameResData res{EGameResType::ITEM, id, 0};
        // Accepts a template with or without the row component already on it.
        auto* cell = row->GetComponent<HeroAwakeSelectItemTemplate>();
        if (!cell)
            cell = row->AddComponent<HeroAwakeSelectItemTemplate>();
        cell->SetInfo(res);
        // The entry is captured by value, since the loop's own copy is gone by the time the button
        // is clicked.
        if (Engine::SceneObject* del = row->Find("delete"))
            Engine::UIEventListener::Get(del)->onClick.Add(
                this, [this, res](Engine::SceneObject*) { DeleteSelectItem(res); });
        m_rows.emplace_back(row);
    }
    // Two texts are nested: the inner one takes the number of marks and the maximum, and its
    // result is the argument of the outer one. With 3 marks and a maximum of 8, the inner text
    // receives 3 and 8.
    SetText(countLabel.get(),
            Language::GetLanguageById(10100822,
                                      Language::GetLanguageById(10100823, marks.size(),
                                                                Game::GameData::GetGameData().wakeShopMax)));
    // The grid places the rows before the scroll view resets, so the reset works on the new
    // layout.
    g->Reposition();
    if (Engine::UIScrollView* view = scrollView.get())
        view->ResetPosition();
}

// Removes no row here; the list is rebuilt when the mark event reaches MarksChanged.
void HeroAwakeSelectItemView::DeleteSelectItem(const Game::GameResData& res) {
    HeroScreenLinks::MarkItem(res.subId, 2);
}

void HeroAwakeSelectItemView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void HeroAwakeSelectItemView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// --- the life story

void HeroLifeView::Awake() {
    Engine::UIBinder b(gameObject());
    labelTitle = b.TryGet<Engine::UILabel>("labelTitle");
    labelDes = b.TryGet<Engine::UILabel>("labelDes");
}

// An unknown hero id leaves both labels as they are. The name comes ready coloured from the hero's
// row, while the story is a word id that still has to be looked up.
void HeroLifeView::showLifeByHeroID(uint32_t heroId) {
    auto row = Model::HeroData::GetHeroData(heroId);
    if (!row)
        return;
    SetText(labelTitle.get(), row->NameWithColor());
    SetText(labelDes.get(), Language::GetLanguageById(row->Life));
}

}  // namespace Zel::Hero::View
