#include "crossserver/centercity/CenterCityLists.h"

#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityProxy.h"
#include "crossserver/centercity/CenterCityView.h"
#include "engine/SceneObject.h"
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
    if (!container || !rowTemplate)
        return;
    if (auto* wrap = container->GetComponent<Engine::UICustomWrapContent>()) {
        wrap->enabled(false);
        wrap->onInitializeItem.Remove(owner);
        Engine::SceneObject::DestroyImmediate(wrap);
    }
    std::vector<Engine::SceneObject*> rows;
    for (const auto& child : container->children()) rows.push_back(child.get());
    for (Engine::SceneObject* row : rows) Engine::SceneObject::DestroyImmediate(row);
    if (scroll)
        scroll->ResetPosition();
    for (size_t k = 0; k < std::min(count, limit); ++k) {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(rowTemplate, container);
        row->localPosition({0, -step * static_cast<float>(k), 0});
        row->SetActive(true);
        fill(row, k);
    }
    if (count >= 5)
        AddRecycling(container, count, step, owner, fill);
    if (scroll)
        scroll->ResetPosition();
}

void CityListFiller::AddRecycling(Engine::SceneObject* container, size_t count, float step, const void* owner,
                                  const Fill& fill) {
    auto* wrap = container->AddComponent<Engine::UICustomWrapContent>();
    wrap->enabled(false);
    wrap->itemWidth = 800;
    wrap->itemHeight = static_cast<int>(step);
    wrap->countInEachRow = 1;
    wrap->minIndex = 1 - static_cast<int>(count);
    wrap->maxIndex = 0;
    wrap->enabled(true);
    wrap->onInitializeItem.Add(owner, [count, fill](Engine::SceneObject* row, int, int real) {
        const size_t index = static_cast<size_t>(real < 0 ? -real : real);
        if (row && index < count)
            fill(row, index);
    });
}

// --- log

void CenterCityBattleInfoTemplate::SetData(size_t index) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy || index >= proxy->CityBattleList().size())
        return;
    const Model::CityBattleInfo& r = proxy->CityBattleList()[index];
    auto row = Model::CenterCityData::GetCenterCityData(r.CityID);
    Label(gameObject(), "lbTime", UI::TimeUtil::FormatDateToYYYYMMDDHHMI(r.RecordTime));
    Label(gameObject(), "lbText",
          Language::GetLanguageById(
              19380031, r.AttackName + "." + r.AttackServerName,
              r.LoseName.empty() ? Language::GetLanguageById(19380037) : r.LoseName + "." + r.LoseServerName,
              std::to_string(row ? row->StarLV : 0)));
    Label(gameObject(), "lbTab", Language::GetLanguageById(19380032, row ? row->CityTab : 0u));
}

std::string CenterCityBattleInfoTemplate::Text() const {
    Engine::SceneObject* o = gameObject()->Find("lbText");
    auto* l = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return l ? l->text() : std::string();
}

void CenterCityBattleInfoView::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void CenterCityBattleInfoView::Start() {
    UI::UIUtil::PlayOpenViewAni(gameObject()->Find("core"), UI::UIUtil::EViewAniType::FullScreenView);
    Label(gameObject(), "core/lbTitle", Language::GetLanguageById(19380030));
    RefreshItemList();
    StartCoroutine(ResetScrollNextFrame());
}

Engine::Task CenterCityBattleInfoView::ResetScrollNextFrame() {
    // One frame later, when the rows have their places.
    co_await Engine::NextFrame();
    if (Engine::SceneObject* o = gameObject()->Find("core/svItems"))
        if (auto* scroll = o->GetComponent<Engine::UIScrollView>()) {
            scroll->ResetPosition();
            scroll->SetDragAmount(0, 0, false);
        }
}

void CenterCityBattleInfoView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(gameObject()->Find("core"), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityBattleInfoView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void CenterCityBattleInfoView::RefreshItemList() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t n = proxy ? proxy->CityBattleList().size() : 0;
    Engine::SceneObject* sv = gameObject()->Find("core/svItems");
    CityListFiller::Refill(
        gameObject()->Find("core/svItems/wrapItems"), gameObject()->Find("core/template"), n,
        limitDisplayItemCount, 120, this,
        [this](Engine::SceneObject* row, size_t index) {
            OnUpdateItem(row, static_cast<int>(index), static_cast<int>(index));
        },
        sv ? sv->GetComponent<Engine::UIScrollView>() : nullptr);
}

void CenterCityBattleInfoView::OnUpdateItem(Engine::SceneObject* item, int, int realIndex) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t index = static_cast<size_t>(realIndex < 0 ? -static_cast<int64_t>(realIndex) : realIndex);
    if (!proxy || !item || index >= proxy->CityBattleList().size())
        return;
    if (auto* t = item->GetComponent<CenterCityBattleInfoTemplate>())
        t->SetData(index);
}

size_t CenterCityBattleInfoView::RowCount() const {
    Engine::SceneObject* rows = gameObject()->Find("core/svItems/wrapItems");
    return rows ? rows->children().size() : 0;
}

// --- enemies

thread_local bool CenterCityEnemyListView::canSearch = true;

void CenterCityEnemyListView::Awake() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->SetSearchEnemyListViewHandler.Add(this, [this] { RefreshItemSearchList(); });
    RegisterMessage("ClickSearchBtn", [this](const Engine::MessageArg&) { ClickSearchBtn(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    Label(gameObject(), "core/lbTitle", Language::GetLanguageById(19380024));
    RefreshItemAllList();
}

void CenterCityEnemyListView::Start() {
    UI::UIUtil::PlayOpenViewAni(gameObject()->Find("core"), UI::UIUtil::EViewAniType::FullScreenView);
    if (Engine::SceneObject* o = gameObject()->Find("core/inputSearch"))
        if (auto* input = o->GetComponent<Engine::UIInput>())
            input->value("");
    Label(gameObject(), "core/lbTitle", Language::GetLanguageById(19380024));
    for (uint32_t k = 0; k < 4; ++k)
        Label(gameObject(), "core/lbList/label" + std::to_string(k), Language::GetLanguageById(19380025 + k));
    Label(gameObject(), "core/lbSearch", Language::GetLanguageById(19380029));
    if (isAll)
        Show(gameObject(), "core/svItemsSearch", false);
    Show(gameObject(), "core/template", false);
    ResetScroll("core/svItemsAll");
}

void CenterCityEnemyListView::ResetScroll(const char* list) {
    // One frame later, when the rows have their places.
    m_resets.emplace_back(list);
}

void CenterCityEnemyListView::Update() {
    std::vector<std::string> resets;
    resets.swap(m_resets);
    for (const std::string& list : resets)
        if (Engine::SceneObject* o = gameObject()->Find(list))
            if (auto* scroll = o->GetComponent<Engine::UIScrollView>()) {
                scroll->ResetPosition();
                scroll->SetDragAmount(0, 0, false);
            }
}

void CenterCityEnemyListView::OnDestroy() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->SetSearchEnemyListViewHandler.Remove(this);
}

// --- enemy row

void CenterCityEnemyTemplate::Awake() {
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
}

void CenterCityEnemyTemplate::SetData(const Model::CityEnemyInfo& e) {
    Engine::SceneObject* root = gameObject();
    if (Engine::SceneObject* icon = root->Find("spUserIcon"))
        UI::UIUtil::SetHeroPhoto(icon->GetComponent<Engine::UISprite>(), e.CharPhoto);
    Label(root, "lbName", e.CharName + "." + e.ServerName);
    Label(root, "lbFightValue", Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(e.FightValue)));
    Label(root, "lbLV", Language::GetLanguageById(10180005, e.CharLv));
    Label(root, "lbTimes", std::to_string(e.Times));
    Show(root, "bigStar", false);
    Label(root, "GotoObj/lbGoto", Language::GetLanguageById(19380002));
    Label(root, "lbGuild", e.GuildName.empty() ? Language::GetLanguageById(133900027) : e.GuildName);
    auto row = e.CityID != 0 ? Model::CenterCityData::GetCenterCityData(e.CityID) : nullptr;
    Show(root, "GotoObj", e.CityID != 0);
    Show(root, "spCityTex", e.CityID != 0);
    if (e.CityID != 0) {
        Label(root, "GotoObj/lbGoto", Language::GetLanguageById(139100031));
        Engine::SceneObject* gd = root->Find("gd");
        if (gd)
            UI::TransformUtil::ClearChildren(gd, true);
        const uint32_t stars = row ? row->StarLV : 0;
        if (row)
            if (Engine::SceneObject* o = root->Find("spCityTex"))
                if (auto* tex = o->GetComponent<Engine::UITexture>()) {
                    const std::string picture = "texture/" + row->CityPhoto + "_m";
                    Language::Load(picture);
                    tex->material(picture);
                }
        if (stars <= 5) {
            Engine::SceneObject* star = root->Find("starTemplate");
            for (uint32_t k = 0; gd && star && k < stars; ++k) {
                Engine::SceneObject* copy = Engine::SceneObject::Instantiate(star, gd);
                copy->name("star" + std::to_string(k + 1));
                copy->SetActive(true);
            }
            Label(root, "bigStar/starLV", "");
            Show(root, "bigStar", false);
            if (auto* grid = gd ? gd->GetComponent<Engine::UIGrid>() : nullptr)
                grid->Reposition();
        } else {
            Label(root, "bigStar/starLV", std::to_string(stars));
            Show(root, "bigStar", true);
        }
    }
    cityID = e.CityID;
}

void CenterCityEnemyTemplate::ClickGotoBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    auto row = Model::CenterCityData::GetCenterCityData(cityID);
    if (!ui || !row)
        return;
    if (auto* map = ui->Get<CenterCityView>(CenterCityView::m_strPrefabPath))
        map->RefreshChapters(row->CityTab, true);
    if (auto* list = ui->Get<CenterCityEnemyListView>(CenterCityEnemyListView::PrefabPath))
        list->RealClose();
}

namespace {
void FillEnemy(Engine::SceneObject* row, const std::vector<Model::CityEnemyInfo>& list, size_t index) {
    if (!row || index >= list.size())
        return;
    if (auto* t = row->GetComponent<CenterCityEnemyTemplate>())
        t->SetData(list[index]);
}
}  // namespace

void CenterCityEnemyListView::OnUpdateItemAll(Engine::SceneObject* item, size_t index) {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        FillEnemy(item, proxy->CityAllEnemyList(), index);
}

void CenterCityEnemyListView::OnUpdateItemSearch(Engine::SceneObject* item, size_t index) {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        FillEnemy(item, proxy->CitySearchEnemyList(), index);
}

void CenterCityEnemyListView::RefreshItemAllList() {
    isAll = true;
    if (Engine::SceneObject* o = gameObject()->Find("core/svItemsAll"))
        o->SetActive(true);
    if (Engine::SceneObject* o = gameObject()->Find("core/svItemsSearch"))
        o->SetActive(false);
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t n = proxy ? proxy->CityAllEnemyList().size() : 0;
    CityListFiller::Refill(gameObject()->Find("core/svItemsAll/wrapItemsAll"),
                           gameObject()->Find("core/template"), n, limitDisplayItemCount, 140, this,
                           [this](Engine::SceneObject* row, size_t index) { OnUpdateItemAll(row, index); });
}

void CenterCityEnemyListView::RefreshItemSearchList() {
    isAll = false;
    if (Engine::SceneObject* o = gameObject()->Find("core/svItemsAll"))
        o->SetActive(false);
    if (Engine::SceneObject* o = gameObject()->Find("core/svItemsSearch"))
        o->SetActive(true);
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const size_t n = proxy ? proxy->CitySearchEnemyList().size() : 0;
    CityListFiller::Refill(
        gameObject()->Find("core/svItemsSearch/wrapItemsSearch"), gameObject()->Find("core/template"), n,
        limitDisplayItemCount, 130, this,
        [this](Engine::SceneObject* row, size_t index) { OnUpdateItemSearch(row, index); });
    ResetScroll("core/svItemsSearch");
}

void CenterCityEnemyListView::ClickSearchBtn() {
    Engine::SceneObject* o = gameObject()->Find("core/inputSearch");
    auto* input = o ? o->GetComponent<Engine::UIInput>() : nullptr;
    if (!input || input->value().empty() || !canSearch)
        return;
    if (auto* c = Controller::CenterCityController::Instance())
        c->SendMsg_GetEnemyPlayerList(input->value());
}

void CenterCityEnemyListView::ClickClose() {
    if (isAll) {
        RealClose();
        return;
    }
    isAll = true;
    if (Engine::SceneObject* o = gameObject()->Find("core/svItemsSearch"))
        o->SetActive(false);
    if (Engine::SceneObject* o = gameObject()->Find("core/svItemsAll"))
        o->SetActive(true);
}

void CenterCityEnemyListView::RealClose() {
    // One close, whether the button or the end of the close animation asks for it.
    if (m_closing)
        return;
    m_closing = true;
    ++m_closes;
    UI::UIUtil::PlayCloseViewAni(gameObject()->Find("core"), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::CenterCity::View
