/*
 * Shows where a resource can be obtained, in two forms: a window opened through the UI manager and
 * a panel embedded in another view. Both fill a head with icon, name and owned count through
 * FillHead, then clone a template into one row per entry of the produce list. The window adds its
 * rows over time in a coroutine, while the panel builds them all in one call. Each keeps the shown
 * resource in m_grdata, so that the item and equipment events it subscribes to in Start can
 * refresh the count. The window also holds the choice of times, shared through the static
 * ChooseTimes.
 */
#include "items/tips/AccessWayView.h"

#include "campaign/mapnew/MapController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayItem.h"
#include "items/tips/AccessWayItemInShow.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResSource.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::AccessWay::View {

using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;

// One value for all windows on a thread rather than one per window. Start sets it back to 1 and
// Choose overwrites it.
thread_local uint32_t AccessWayView::ChooseTimes = 1;

namespace {

constexpr Engine::Color White{1, 1, 1, 1};

// The owned count text ("owned/needed" for an item that combines) and the name colour of the resource.
std::string CountText(const Game::GameResData& res, Engine::Color* color, std::string* desc) {
    std::string count = std::to_string(UI::GameResUtil::GetGameResCount(res, true));
    Engine::Color c = White;
    std::string d;
    // Each case looks up the row behind subId. If there is none, or the type has no case, the
    // colour stays white and the description empty.
    switch (res.eGameResType) {
        case EGameResType::HERO:
            if (auto hero = Hero::Model::HeroData::GetHeroData(res.subId))
                c = UI::GameUtil::GetColorByHeroStar(hero->baseStar);
            break;
        case EGameResType::EQUIP:
            if (auto row = Hero::Model::EquipNewData::GetEquipNewData(res.subId)) {
                c = UI::GameUtil::GetColorByQuality(row->quality);
                d = Language::GetLanguageById(row->equipDes);
            }
            break;
        case EGameResType::ITEM:
            if (auto row = Item::Model::ItemData::GetItemData(res.subId)) {
                c = UI::GameUtil::GetColorByQuality(row->quality);
                d = Language::GetLanguageById(row->desUiWordsId);
                // A non-zero pointComItemVal is appended as the needed amount: 12 owned with a
                // value of 30 gives "12/30".
                if (row->pointComItemVal != 0)
                    count += "/" + std::to_string(row->pointComItemVal);
            }
            break;
        case EGameResType::Seed:
            // The farm tells the reward helpers its seed rows.
            if (const UI::IGameResSource* seeds = UI::GameResUtil::GetSource(EGameResType::Seed);
                seeds && seeds->Has(res.subId)) {
                c = UI::GameUtil::GetColorByQuality(static_cast<Game::EQuality>(seeds->Quality(res.subId)));
                d = seeds->Desc(res.subId);
            }
            break;
        default:
            break;
    }
    // Both outputs are optional; a count refresh passes null for them and uses just the returned
    // text.
    if (color)
        *color = c;
    if (desc)
        *desc = d;
    return count;
}

// Fills the head for both views. Each target may be null and is then skipped; the icon view it
// obtains is handed back through grbv, so the caller can reach it later.
void FillHead(const Game::GameResData& res, Engine::SceneObject* resPos, float scale,
              Engine::Ref<UI::GameResBigView>& grbv, Engine::UILabel* name, Engine::UILabel* num,
              Engine::UILabel* desc) {
    if (resPos) {
        grbv = UI::GameResUtil::GetBaseResBigView(resPos, true);
        if (grbv) {
            grbv->Scale(scale);
            // A host that names no amount (count 0) gets no "0" on the icon beside the owned line.
            grbv->isShowCount = res.count != 0;
            grbv->GameResData(res);
            // Every fill puts the icon back at the origin, so an offset set by the host has to be
            // applied again afterwards.
            grbv->gameObject()->localPosition({0, 0, 0});
        }
    }
    Engine::Color color = White;
    std::string description;
    const std::string count = CountText(res, &color, &description);
    if (name) {
        // The label itself is set to white and the resource's colour travels in the BBCode around
        // the name.
        name->color(White);
        name->text(UI::UIUtil::FormatBBCodeString(color, UI::GameResUtil::GetGameResName(res)));
    }
    if (num)
        num->text(Language::GetLanguageById(AccessWayView::WordOwned, count));
    if (desc)
        desc->text(description);
}

// A matching entry just triggers a fresh count; the amount in the message is not added to the old
// text. Several entries with the same id therefore write the same result again instead of adding
// up.
void RefreshCountOnItems(const Game::GameResData& res, Engine::UILabel* num,
                         const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items) {
    if (!num)
        return;
    for (const auto& item : items)
        if (item.templateid() == res.subId)
            num->text(Language::GetLanguageById(AccessWayView::WordOwned, CountText(res, nullptr, nullptr)));
}

// Writes the bare count, which for equipment equals what CountText returns, since the "/needed"
// part is added for items alone. Null pieces in the list are skipped.
void RefreshCountOnEquip(const Game::GameResData& res, Engine::UILabel* num,
                         const std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>>& pieces) {
    if (!num)
        return;
    for (const auto& piece : pieces)
        if (piece && piece->TemplateId() == res.subId)
            num->text(Language::GetLanguageById(AccessWayView::WordOwned,
                                                std::to_string(UI::GameResUtil::GetGameResCount(res, true))));
}

std::string TitleOr(const std::string& text) {
    return text.empty() ? Language::GetLanguageById(AccessWayView::WordDefaultTitle) : text;
}

}  // namespace

// Opens the window, fills it and then sets its title. SetData and title use the references found
// in Awake and, unlike the embedded panel, do not bind on demand, so Awake has to run inside
// ui->Open. Returns null, after logging, when there is no UI manager or the window does not open;
// callers must check for that.
AccessWayView* AccessWayView::Open(const Game::GameResData& grdata,
                                   std::shared_ptr<const Model::AccessWayData> accessWayData,
                                   const std::string& title) {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    AccessWayView* view = ui ? ui->Open<AccessWayView>(PrefabPath) : nullptr;
    if (!view) {
        MDebug::LogError("AccessWayView: cannot open " + std::string(PrefabPath));
        return nullptr;
    }
    view->SetData(grdata, std::move(accessWayData));
    view->title(title);
    return view;
}

// Any part may be missing from the prefab, which is why later uses test for null. The paths and
// message names have to match the prefab's objects and button messages.
void AccessWayView::Awake() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    resPos = gameObject()->Find("core/resPos");
    scrollView = gameObject()->Find("core/scrollView");
    m_templateGO = gameObject()->Find("core/m_templateGO");
    chooseObj = gameObject()->Find("core/chooseObj");
    chooseObjList = gameObject()->Find("core/chooseObjList");
    m_titleLabel = parts.TryGet<Engine::UILabel>("core/m_titleLabel");
    m_itemNameLabel = parts.TryGet<Engine::UILabel>("core/m_itemNameLabel");
    m_itemNumLabel = parts.TryGet<Engine::UILabel>("core/m_itemNumLabel");
    m_noItemLabel = parts.TryGet<Engine::UILabel>("core/m_noItemLabel");
    m_descLabel = parts.TryGet<Engine::UILabel>("core/m_descLabel");
    lbChoose = parts.TryGet<Engine::UILabel>("core/chooseObj/lbChoose");
    lbChooseOne = parts.TryGet<Engine::UILabel>("core/chooseObjList/one/Label");
    lbChooseTwo = parts.TryGet<Engine::UILabel>("core/chooseObjList/two/Label");
    lbChooseThree = parts.TryGet<Engine::UILabel>("core/chooseObjList/three/Label");
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // ClickClose hands this same name to the close animation, so the two strings must stay equal.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("ClickChooseBtn", [this](const Engine::MessageArg&) { ClickChooseBtn(); });
    RegisterMessage("ClickChooseBtnOne", [this](const Engine::MessageArg&) { ClickChooseBtnOne(); });
    RegisterMessage("ClickChooseBtnTwo", [this](const Engine::MessageArg&) { ClickChooseBtnTwo(); });
    RegisterMessage("ClickChooseBtnThree", [this](const Engine::MessageArg&) { ClickChooseBtnThree(); });
}

void AccessWayView::Start() {
    // The choice starts at 1 for every window, in step with the text put on lbChoose below.
    // Without this a choice of 10 made in an earlier window would carry over unseen.
    ChooseTimes = 1;
    // Joins the "choose" word with the "times" word formatted for n; Choose builds its text the
    // same way.
    const auto option = [](uint32_t n) {
        return Language::GetLanguageById(WordChoose) + Language::GetLanguageById(WordTimes, n);
    };
    if (lbChoose)
        lbChoose->text(option(1));
    if (lbChooseOne)
        lbChooseOne->text(option(1));
    if (lbChooseTwo)
        lbChooseTwo->text(option(3));
    if (lbChooseThree)
        lbChooseThree->text(option(10));
    if (m_descLabel)
        m_descLabel->text(Language::GetLanguageById(WordDesc));
    RegisterResChange();
}

void AccessWayView::OnDestroy() {
    UnRegisterResChange();
}

void AccessWayView::RegisterResChange() {
    if (auto* items = Item::Model::ItemProxy::Instance())
        items->Event_AddItemHandler.Add(this, &AccessWayView::Proc_AddItem);
    if (auto* equip = Hero::Model::EquipNewProxy::instance)
        equip->addEquipListHandle.Add(this, &AccessWayView::Proc_AddEquip);
    // Set even if a singleton was absent; the removal tests each of them again.
    m_registered = true;
}

// OnDestroy can come without Start having run, and then no handler was added.
void AccessWayView::UnRegisterResChange() {
    if (!m_registered)
        return;
    if (auto* items = Item::Model::ItemProxy::Instance())
        items->Event_AddItemHandler.Remove(this, &AccessWayView::Proc_AddItem);
    if (auto* equip = Hero::Model::EquipNewProxy::instance)
        equip->addEquipListHandle.Remove(this, &AccessWayView::Proc_AddEquip);
}

void AccessWayView::SetData(const Game::GameResData& grdata,
                            std::shared_ptr<const Model::AccessWayData> accessWayData) {
    // Kept as a member because the item and equipment events arrive later and carry no reference
    // to the shown resource.
    m_grdata = grdata;
    // A window may be filled again, so the rows of the previous resource are cleared first.
    if (scrollView)
        UI::TransformUtil::ClearChildren(scrollView.get(), true);
    UI::UIUtil::PlayOpenViewAni(core ? core.get() : gameObject(), UI::UIUtil::EViewAniType::NormalView);
    // No description label is passed: m_descLabel shows a fixed word set in Start.
    FillHead(grdata, resPos.get(), 100, m_grbv, m_itemNameLabel.get(), m_itemNumLabel.get(), nullptr);
    // The template serves as a source for clones and is not a row itself, so it stays hidden while
    // each clone is activated on its own.
    if (m_templateGO)
        m_templateGO->SetActive(false);
    if (accessWayData && !accessWayData->produceList.empty()) {
        if (m_noItemLabel)
            m_noItemLabel->gameObject()->SetActive(false);
        // Restarting by name ends a run still adding rows for the previous resource, which would
        // otherwise mix its rows with the new ones.
        RestartCoroutine(CreateAccessWaysItem(std::move(accessWayData)), "CreateAccessWaysItem");
    } else {
        // An empty list must stop an earlier run as well, or its remaining rows would appear
        // beneath the "none" text.
        StopCoroutine("CreateAccessWaysItem");
        if (m_noItemLabel) {
            m_noItemLabel->gameObject()->SetActive(true);
            m_noItemLabel->text(Language::GetLanguageById(WordNone));
        }
    }
}

// Adds one row, then waits intervalTime before the next. The shared pointer is taken by value so
// the list stays alive across the waits, after SetData has returned.
Engine::Task AccessWayView::CreateAccessWaysItem(std::shared_ptr<const Model::AccessWayData> data) {
    float y = 0;
    for (const auto& produce : data->produceList) {
        // Tested on every pass because these objects can disappear while the coroutine is waiting.
        if (!m_templateGO || !scrollView)
            co_return;
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(m_templateGO.get(), scrollView.get());
        auto* item = row->GetComponent<AccessWayItem>();
        // The template need not carry the component; a clone without it gets one here.
        if (!item)
            item = row->AddComponent<AccessWayItem>();
        // The row is filled and placed before it is activated, so it does not appear with the
        // template's texts.
        item->SetData(produce);
        row->localPosition({-intervalX / 2, y, 0});
        row->SetActive(true);
        // The row slides in from half an interval to the left: with intervalX 800 it starts at x
        // -400 and ends at 0, while y stays the same.
        item->PlayEasyInEffect({-intervalX / 2, y}, {0, y}, offset, spendTime);
        // Rows go downwards, so y falls: with intervalY 100 they sit at 0, -100, -200.
        y -= intervalY;
        // The control for choosing times is of use just for rows with isSaoDang, so the first such
        // row brings it up.
        if (chooseObj && !chooseObj->activeSelf() && item->isSaoDang)
            chooseObj->SetActive(true);
        co_await Engine::WaitSeconds(intervalTime);
    }
}

void AccessWayView::title(const std::string& text) {
    if (m_titleLabel)
        m_titleLabel->text(TitleOr(text));
}

// Starts the closing animation, which is given this object and "RealClose" as the message for the
// actual closing.
void AccessWayView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void AccessWayView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// The button and its list of options replace each other: opening the list hides the button, and
// Choose swaps them back.
void AccessWayView::ClickChooseBtn() {
    if (chooseObjList)
        chooseObjList->SetActive(true);
    if (chooseObj)
        chooseObj->SetActive(false);
}

void AccessWayView::Choose(uint32_t n) {
    if (lbChoose)
        lbChoose->text(Language::GetLanguageById(WordChoose) + Language::GetLanguageById(WordTimes, n));
    // Stored before the handlers are invoked below, so a listener that reads ChooseTimes sees the
    // new number. After Choose(10) it reads 10, not the earlier value.
    ChooseTimes = n;
    if (chooseObjList)
        chooseObjList->SetActive(false);
    if (chooseObj)
        chooseObj->SetActive(true);
    if (auto* campaign = MapNew::Controller::MapController::Instance())
        campaign->OnClickChooseTimesHandler.Invoke();
}

void AccessWayView::Proc_AddItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items) {
    RefreshCountOnItems(m_grdata, m_itemNumLabel.get(), items);
}

void AccessWayView::Proc_AddEquip(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>> pieces) {
    RefreshCountOnEquip(m_grdata, m_itemNumLabel.get(), pieces);
}

// --- the embedded panel

void AccessWayViewInShow::Awake() {
    // The parts may already be bound if the host filled the panel first; Bind then returns at
    // once, and the messages are still registered here.
    Bind();
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// The host fills the panel while its tab may still be hidden, before the panel ever woke.
void AccessWayViewInShow::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    resPos = gameObject()->Find("core/resPos");
    scrollView = gameObject()->Find("core/scrollView");
    m_templateGO = gameObject()->Find("core/m_templateGO");
    m_titleLabel = parts.TryGet<Engine::UILabel>("core/m_titleLabel");
    m_itemNameLabel = parts.TryGet<Engine::UILabel>("core/m_itemNameLabel");
    m_itemNumLabel = parts.TryGet<Engine::UILabel>("core/m_itemNumLabel");
    m_noItemLabel = parts.TryGet<Engine::UILabel>("core/m_noItemLabel");
    m_itemDesLabel = parts.TryGet<Engine::UILabel>("core/m_itemDesLabel");
}

// The count follows item and equipment events from here on. Data set before Start is already
// complete, because SetDataInstantly reads the current count itself.
void AccessWayViewInShow::Start() {
    if (auto* items = Item::Model::ItemProxy::Instance())
        items->Event_AddItemHandler.Add(this, &AccessWayViewInShow::Proc_AddItem);
    if (auto* equip = Hero::Model::EquipNewProxy::instance)
        equip->addEquipListHandle.Add(this, &AccessWayViewInShow::Proc_AddEquip);
    m_registered = true;
}

// A panel whose tab was never shown may be destroyed without Start, and then has no handlers to
// remove.
void AccessWayViewInShow::OnDestroy() {
    if (!m_registered)
        return;
    if (auto* items = Item::Model::ItemProxy::Instance())
        items->Event_AddItemHandler.Remove(this, &AccessWayViewInShow::Proc_AddItem);
    if (auto* equip = Hero::Model::EquipNewProxy::instance)
        equip->addEquipListHandle.Remove(this, &AccessWayViewInShow::Proc_AddEquip);
}

// Builds the whole panel in this call, without coroutine or slide-in, so the rows exist when it
// returns. It binds first, since the host may call it before Awake. Calling it again replaces the
// earlier rows.
void AccessWayViewInShow::SetDataInstantly(const Game::GameResData& grdata,
                                           std::shared_ptr<const Model::AccessWayData> accessWayData) {
    Bind();
    m_grdata = grdata;
    if (scrollView)
        UI::TransformUtil::ClearChildren(scrollView.get(), true);
    // Unlike the window, the panel passes a description label, so the resource's own text is
    // shown, or an empty one if its type has none.
    FillHead(grdata, resPos.get(), Scale, m_grbv, m_itemNameLabel.get(), m_itemNumLabel.get(),
             m_itemDesLabel.get());
    if (!accessWayData || accessWayData->produceList.empty()) {
        if (m_noItemLabel) {
            m_noItemLabel->gameObject()->SetActive(true);
            m_noItemLabel->text(Language::GetLanguageById(AccessWayView::WordNone));
        }
        return;
    }
    if (m_templateGO)
        m_templateGO->SetActive(false);
    float index = 0;
    for (const auto& produce : accessWayData->produceList) {
        if (!m_templateGO || !scrollView)
            break;
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(m_templateGO.get(), scrollView.get());
        auto* item = row->GetComponent<AccessWayItemInShow>();
        if (!item)
            item = row->AddComponent<AccessWayItemInShow>();
        item->SetData(produce);
        // Rows are stacked downwards from 0: with intervalY 100 the third row, index 2, sits at y
        // -200.
        row->localPosition({0, -intervalY * index, 0});
        row->SetActive(true);
        // Row clicks are forwarded just when the host already has a handler at this moment, so the
        // host must add it to OnClickItemHandler before filling the panel. The lambda holds the
        // panel by raw pointer, which requires the panel to live as long as its rows; they hang
        // under its own scroll view.
        if (!OnClickItemHandler.Empty())
            item->clickAction.Add(this, [this] { OnClickItemHandler.Invoke(); });
        index += 1;
    }
    if (m_noItemLabel)
        m_noItemLabel->gameObject()->SetActive(false);
}

// Binds first, so a host can set the title before the panel has woken. An empty text gives the
// default title.
void AccessWayViewInShow::title(const std::string& text) {
    Bind();
    if (m_titleLabel)
        m_titleLabel->text(TitleOr(text));
}

// Has an effect only once a fill has created the icon view, so call it after SetDataInstantly, and
// again after each further fill.
void AccessWayViewInShow::grbvLocalPosition(Engine::Vector3 position) {
    if (m_grbv)
        m_grbv->gameObject()->localPosition(position);
}

void AccessWayViewInShow::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void AccessWayViewInShow::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

// Works from the resource of the latest fill; entries with other ids leave the label as it is.
void AccessWayViewInShow::Proc_AddItem(const google::protobuf::RepeatedPtrField<Protocol::ItemInfo>& items) {
    RefreshCountOnItems(m_grdata, m_itemNumLabel.get(), items);
}

void AccessWayViewInShow::Proc_AddEquip(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>> pieces) {
    RefreshCountOnEquip(m_grdata, m_itemNumLabel.get(), pieces);
}

}  // namespace Zel::AccessWay::View
