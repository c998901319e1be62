/*
 * Fills and drives the scrolling lists of the city war: the log of master changes, and the
 * attackers in full or as a search result. A view takes its entries from CenterCityProxy and hands
 * CityListFiller a callback; the filler copies a few rows from a template and lets a wrap layout
 * reuse them through that same callback when the list is longer. Parts are bound once, on the
 * first Bind, whether Awake or the filling of a row asks for it. Search results come in through a
 * proxy handler that the enemy view holds from Awake to OnDestroy.
 */
#include "crossserver/centercity/CenterCityLists.h"

#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityProxy.h"
#include "crossserver/centercity/CenterCityView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UICustomWrapContent.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::CenterCity::View {

using GameBase::Language::Language;
using Model::CenterCityProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

void CityListFiller::Refill(Engine::SceneObject* container, Engine::SceneObject* rowTemplate, size_t count,
                            size_t limit, float step, const void* owner, Fill fill,
                            Engine::UIScrollView* scroll) {
    // Without a container or a template nothing is touched, so rows of an earlier fill stay as
    // they are.
    if (!container || !rowTemplate)
        return;
    // The old layout goes before its rows do: switched off and unhooked first, it can neither move
    // rows nor call the old callback while they are being destroyed.
    if (auto* wrap = container->GetComponent<Engine::UICustomWrapContent>()) {
        wrap->enabled(false);
        wrap->onInitializeItem.Remove(owner);
        Engine::SceneObject::DestroyImmediate(wrap);
    }
    // The children are copied to a list of their own first, because destroying a row takes it out
    // of the container that the loop would otherwise be walking.
    std::vector<Engine::SceneObject*> rows;
    for (const auto& child : container->children()) rows.push_back(child.get());
    for (Engine::SceneObject* row : rows) Engine::SceneObject::DestroyImmediate(row);
    if (scroll)
        scroll->ResetPosition();
    // With 20 entries, a limit of 8 and a step of 120, rows 0 to 7 are made at heights 0 down to
    // -840; entries 8 to 19 appear only through recycling.
    for (size_t k = 0; k < std::min(count, limit); ++k) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(rowTemplate, container);
        row->localPosition({0, -step * static_cast<float>(k), 0});
        row->SetActive(true);
        fill(row, static_cast<int>(k), static_cast<int>(k));
    }
    // This looks at the full count, not at the rows made: 5 entries under a limit of 8 have a row
    // each and still get the layout, while 4 stay plain rows.
    if (count >= 5)
        AddRecycling(container, count, step, owner, fill);
    if (scroll)
        scroll->ResetPosition();
}

void CityListFiller::AddRecycling(Engine::SceneObject* container, size_t count, float step, const void* owner,
                                  const Fill& fill) {
    auto* wrap = container->AddComponent<Engine::UICustomWrapContent>();
    // The layout stays off until its sizes and index range are set, so that it does not start on
    // default values.
    wrap->enabled(false);
    wrap->itemWidth = 800;
    wrap->itemHeight = static_cast<int>(step);
    wrap->countInEachRow = 1;
    // Indices run downwards from 0 as the list scrolls down: 20 entries give the range -19 to 0,
    // which EntryIndex turns into entries 19 to 0.
    wrap->minIndex = 1 - static_cast<int>(count);
    wrap->maxIndex = 0;
    wrap->enabled(true);
    // Hooked up after the layout is switched on: Refill has already filled the rows, so an item
    // call made during the switch need not fill them again.
    wrap->onInitializeItem.Add(owner, fill);
}

namespace {
// The entry a recycled row stands for: |real index|.
size_t EntryIndex(int realIndex) {
    // Refill passes 7 for the eighth entry and the layout passes -7; both give 7. Widening to 64
    // bits before negating keeps the smallest int from overflowing.
    return static_cast<size_t>(realIndex < 0 ? -static_cast<int64_t>(realIndex) : realIndex);
}
}  // namespace

// --- log

void CenterCityBattleInfoTemplate::Awake() {
    Bind();
}

void CenterCityBattleInfoTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    lbTime = b.TryGet<Engine::UILabel>("lbTime");
    lbText = b.TryGet<Engine::UILabel>("lbText");
    lbTab = b.TryGet<Engine::UILabel>("lbTab");
}

// Binds by itself, so a record can be set before Awake has run. A city the table lacks is shown
// with star level 0 and tab 0 instead of being skipped.
void CenterCityBattleInfoTemplate::SetData(const Model::CityBattleInfo& r) {
    Bind();
    auto row = Model::CenterCityData::GetCenterCityData(r.CityID);
    Label(lbTime, UI::TimeUtil::FormatDateToYYYYMMDDHHMI(r.RecordTime));
    // Names are joined with their server, so "Ann" on "S1" reads "Ann.S1". When the record has no
    // loser name, a fixed text takes the place of the whole pair, which avoids a lone dot and
    // server name.
    Label(lbText, Language::GetLanguageById(19380031, r.AttackName + "." + r.AttackServerName,
                                            r.LoseName.empty() ? Language::GetLanguageById(19380037)
                                                               : r.LoseName + "." + r.LoseServerName,
                                            std::to_string(row ? row->StarLV : 0)));
    Label(lbTab, Language::GetLanguageById(19380032, row ? row->CityTab : 0u));
}

std::string CenterCityBattleInfoTemplate::Text() const {
    return lbText ? lbText->text() : std::string();
}

void CenterCityBattleInfoView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    core = r->Find("core");
    lbTitle = b.TryGet<Engine::UILabel>("core/lbTitle");
    svItems = b.TryGet<Engine::UIScrollView>("core/svItems");
    wrapItems = r->Find("core/svItems/wrapItems");
    templateObj = r->Find("core/template");
}

void CenterCityBattleInfoView::Awake() {
    Bind();
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    // ClickClose gives this message name to the close animation, so the view is closed by the
    // message and not by the click itself.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void CenterCityBattleInfoView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    Label(lbTitle, Language::GetLanguageById(19380030));
    RefreshItemList();
    StartCoroutine(ResetScrollNextFrame());
}

Engine::Task CenterCityBattleInfoView::ResetScrollNextFrame() {
    // One frame later, when the rows have their places.
    co_await Engine::NextFrame();
    // The scroll view is looked up after the wait, not before it, so the check holds for the frame
    // in which it is used.
    if (Engine::UIScrollView* scroll = svItems.get()) {
        scroll->ResetPosition();
        scroll->SetDragAmount(0, 0, false);
    }
}

void CenterCityBattleInfoView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityBattleInfoView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void CenterCityBattleInfoView::RefreshItemList() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t n = proxy ? proxy->CityBattleList().size() : 0;
    CityListFiller::Refill(
        wrapItems.get(), templateObj.get(), n, limitDisplayItemCount, 120, this,
        [this](Engine::SceneObject* row, int wrap, int real) { OnUpdateItem(row, wrap, real); },
        svItems.get());
}

void CenterCityBattleInfoView::OnUpdateItem(Engine::SceneObject* item, int, int realIndex) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t index = EntryIndex(realIndex);
    // The index is checked against the list as it is now, which may differ from the one the rows
    // were made for; a row without an entry keeps its old content.
    if (!proxy || !item || index >= proxy->CityBattleList().size())
        return;
    if (auto* t = item->GetComponent<CenterCityBattleInfoTemplate>())
        t->SetData(proxy->CityBattleList()[index]);
}

// Counts the rows that exist, not the records: 20 records give 8 at most.
size_t CenterCityBattleInfoView::RowCount() const {
    return wrapItems ? wrapItems->children().size() : 0;
}

// --- enemies

thread_local bool CenterCityEnemyListView::canSearch = true;

void CenterCityEnemyListView::Bind() {
    if (m_bound)
        return;
    // The guard matters for more than speed here: a second pass would append another four column
    // heads to lbList.
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    core = r->Find("core");
    lbTitle = b.TryGet<Engine::UILabel>("core/lbTitle");
    for (int k = 0; k < 4; ++k)
        lbList.emplace_back(b.TryGet<Engine::UILabel>("core/lbList/label" + std::to_string(k)));
    lbSearch = b.TryGet<Engine::UILabel>("core/lbSearch");
    inputSearch = b.TryGet<Engine::UIInput>("core/inputSearch");
    svItemsAll = b.TryGet<Engine::UIScrollView>("core/svItemsAll");
    wrapItemsAll = r->Find("core/svItemsAll/wrapItemsAll");
    svItemsSearch = b.TryGet<Engine::UIScrollView>("core/svItemsSearch");
    wrapItemsSearch = r->Find("core/svItemsSearch/wrapItemsSearch");
    templateObj = r->Find("core/template");
}

void CenterCityEnemyListView::Awake() {
    Bind();
    // The handler captures this view and is registered under its address, which OnDestroy needs to
    // take it out again.
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->SetSearchEnemyListViewHandler.Add(this, [this] { RefreshItemSearchList(); });
    RegisterMessage("ClickSearchBtn", [this](const Engine::MessageArg&) { ClickSearchBtn(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Label(lbTitle, Language::GetLanguageById(19380024));
    RefreshItemAllList();
}

void CenterCityEnemyListView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    if (Engine::UIInput* input = inputSearch.get())
        input->value("");
    Label(lbTitle, Language::GetLanguageById(19380024));
    // Heads 0 to 3 take the text ids 19380025 to 19380028, so the order in which Bind collects the
    // labels decides which text each one gets.
    for (uint32_t k = 0; k < lbList.size(); ++k) Label(lbList[k], Language::GetLanguageById(19380025 + k));
    Label(lbSearch, Language::GetLanguageById(19380029));
    // The search list is hidden only while the full list is the current one; a search result
    // handled between Awake and Start would otherwise vanish here.
    if (isAll)
        Show(svItemsSearch, false);
    // The template is only a model to copy. Hiding it does not hide the rows, since Refill
    // switches each copy on.
    Show(templateObj, false);
    ResetScroll(svItemsAll.get());
}

void CenterCityEnemyListView::ResetScroll(Engine::UIScrollView* list) {
    // One frame later, when the rows have their places.
    if (list)
        m_resets.emplace_back(list);
}

void CenterCityEnemyListView::Update() {
    std::vector<Engine::Ref<Engine::UIScrollView>> resets;
    // The queue is emptied into a local list before the loop, so each request is served once and
    // one added meanwhile waits for the next Update instead of disturbing the iteration.
    resets.swap(m_resets);
    for (const auto& list : resets)
        if (Engine::UIScrollView* scroll = list.get()) {
            scroll->ResetPosition();
            scroll->SetDragAmount(0, 0, false);
        }
}

void CenterCityEnemyListView::OnDestroy() {
    // Without this the proxy would keep a callback into a destroyed view.
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->SetSearchEnemyListViewHandler.Remove(this);
}

// --- enemy row

void CenterCityEnemyTemplate::Awake() {
    Bind();
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
}

void CenterCityEnemyTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    auto label = [&](const char* path) { return b.TryGet<Engine::UILabel>(path); };
    spUserIcon = b.TryGet<Engine::UISprite>("spUserIcon");
    lbName = label("lbName");
    lbLV = label("lbLV");
    lbFightValue = label("lbFightValue");
    lbGuild = label("lbGuild");
    lbTimes = label("lbTimes");
    spCityTex = b.TryGet<Engine::UITexture>("spCityTex");
    bigStar = r->Find("bigStar");
    starLV = label("bigStar/starLV");
    starTemplate = r->Find("starTemplate");
    gd = b.TryGet<Engine::UIGrid>("gd");
    GotoObj = r->Find("GotoObj");
    lbGoto = label("GotoObj/lbGoto");
}

void CenterCityEnemyTemplate::SetData(const Model::CityEnemyInfo& e) {
    Bind();
    UI::UIUtil::SetHeroPhoto(spUserIcon.get(), e.CharPhoto);
    Label(lbName, e.CharName + "." + e.ServerName);
    Label(lbFightValue, Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(e.FightValue)));
    Label(lbLV, Language::GetLanguageById(10180005, e.CharLv));
    Label(lbTimes, std::to_string(e.Times));
    // A recycled row may still show the big star of the enemy it held before, so it is hidden
    // first and left to ShowCityStars to decide on.
    Show(bigStar, false);
    Label(lbGoto, Language::GetLanguageById(19380002));
    Label(lbGuild, e.GuildName.empty() ? Language::GetLanguageById(133900027) : e.GuildName);
    auto row = e.CityID != 0 ? Model::CenterCityData::GetCenterCityData(e.CityID) : nullptr;
    // City id 0 means the enemy holds no city, so the jump button and the picture are hidden
    // together.
    Show(GotoObj, e.CityID != 0);
    Show(spCityTex, e.CityID != 0);
    if (e.CityID != 0) {
        Label(lbGoto, Language::GetLanguageById(139100031));
        if (row && spCityTex) {
            // A CityPhoto of "a" gives "texture/a_m", which is loaded before the texture is told
            // to use it.
            const std::string picture = "texture/" + row->CityPhoto + "_m";
            Language::Load(picture);
            spCityTex->material(picture);
        }
        ShowCityStars(gd.get(), starTemplate.get(), bigStar.get(), starLV.get(), row ? row->StarLV : 0);
    }
    // Kept for ClickGotoBtn, so after recycling the button leads to the city of the enemy now
    // shown.
    cityID = e.CityID;
}

void CenterCityEnemyTemplate::ClickGotoBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto row = Model::CenterCityData::GetCenterCityData(cityID);
    if (!ui || !row)
        return;
    // The map is turned to the city's tab first and the list closed last, because this row belongs
    // to the list. If the map view is not found, the list still closes.
    if (auto* map = ui->Get<CenterCityView>(CenterCityView::m_strPrefabPath))
        map->RefreshChapters(row->CityTab, true);
    // The list is open (this row is on it), so Open hands back that view.
    if (auto* list = ui->Open<CenterCityEnemyListView>(CenterCityEnemyListView::PrefabPath))
        list->RealClose();
}

namespace {
// Shared by the full and the search list, which differ only in the entries passed in; an index
// past the end leaves the row unchanged.
void FillEnemy(Engine::SceneObject* row, const std::vector<Model::CityEnemyInfo>& list, int realIndex) {
    const size_t index = EntryIndex(realIndex);
    if (!row || index >= list.size())
        return;
    if (auto* t = row->GetComponent<CenterCityEnemyTemplate>())
        t->SetData(list[index]);
}
}  // namespace

void CenterCityEnemyListView::OnUpdateItemAll(Engine::SceneObject* item, int, int realIndex) {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        FillEnemy(item, proxy->CityAllEnemyList(), realIndex);
}

void CenterCityEnemyListView::OnUpdateItemSearch(Engine::SceneObject* item, int, int realIndex) {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        FillEnemy(item, proxy->CitySearchEnemyList(), realIndex);
}

void CenterCityEnemyListView::RefreshItemAllList() {
    isAll = true;
    Show(svItemsAll, true);
    Show(svItemsSearch, false);
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t n = proxy ? proxy->CityAllEnemyList().size() : 0;
    CityListFiller::Refill(
        wrapItemsAll.get(), templateObj.get(), n, limitDisplayItemCount, 140, this,
        [this](Engine::SceneObject* row, int wrap, int real) { OnUpdateItemAll(row, wrap, real); },
        svItemsAll.get());
}

// Runs when the proxy reports a search result. An empty result still switches to the search list,
// which then has no rows, and ClickClose leads back from there.
void CenterCityEnemyListView::RefreshItemSearchList() {
    isAll = false;
    Show(svItemsAll, false);
    Show(svItemsSearch, true);
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t n = proxy ? proxy->CitySearchEnemyList().size() : 0;
    CityListFiller::Refill(
        wrapItemsSearch.get(), templateObj.get(), n, limitDisplayItemCount, 130, this,
        [this](Engine::SceneObject* row, int wrap, int real) { OnUpdateItemSearch(row, wrap, real); },
        svItemsSearch.get());
    ResetScroll(svItemsSearch.get());
}

// Only sends the request, and only for a non-empty text with no enemy request pending. The lists
// stay as they are until the proxy calls RefreshItemSearchList.
void CenterCityEnemyListView::ClickSearchBtn() {
    Engine::UIInput* input = inputSearch.get();
    if (!input || input->value().empty() || !canSearch)
        return;
    if (auto* c = Controller::CenterCityController::Instance())
        c->SendMsg_GetEnemyPlayerList(input->value());
}

// Closes in two stages: from a search result the first click returns to the full list, whose rows
// are still in place and need no refill, and the next click closes the view.
void CenterCityEnemyListView::ClickClose() {
    if (isAll) {
        RealClose();
        return;
    }
    isAll = true;
    Show(svItemsSearch, false);
    Show(svItemsAll, true);
}

void CenterCityEnemyListView::RealClose() {
    // One close, whether the button or the end of the close animation asks for it.
    if (m_closing)
        return;
    // Set before the animation starts, because that animation is given "RealClose" and its message
    // leads back here. It is never reset, so m_closes reaches 1 at most for a view.
    m_closing = true;
    ++m_closes;
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::CenterCity::View
