#include "crossserver/centercity/CenterCityTabViews.h"

#include <charconv>
#include <string>

#include "crossserver/centercity/CenterCityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::CenterCity::View {

using GameBase::Language::Language;
using Model::CenterCityProxy;
using UI::ViewParts::Label;

namespace {
uint32_t MaxTab() {
    const CenterCityProxy* proxy = CenterCityProxy::Instance();
    return proxy ? proxy->MaxTab() : 0;
}
// Every jump ends on the open map, rebuilt on that tab.
void MapTo(uint32_t tab) {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* map = ui->Get<CenterCityView>(CenterCityView::m_strPrefabPath))
            map->RefreshChapters(tab, true);
}
}  // namespace

// --- picker

void TabChangeView::Awake() {
    RegisterMessage("ClickMinTabBtn", [this](const Engine::MessageArg&) { ClickMinTabBtn(); });
    RegisterMessage("ClickMaxTabBtn", [this](const Engine::MessageArg&) { ClickMaxTabBtn(); });
    RegisterMessage("ClickChangTabBtn", [this](const Engine::MessageArg&) { ClickChangTabBtn(); });
    RegisterMessage("LeftBtn", [this](const Engine::MessageArg&) { LeftBtn(); });
    RegisterMessage("RightBtn", [this](const Engine::MessageArg&) { RightBtn(); });
    tabIndexLbList.clear();
    boxIndexList.clear();
    effectList.clear();
    for (int k = 0; k < 5; ++k) {
        Engine::SceneObject* box = gameObject()->Find("box" + std::to_string(k));
        Engine::SceneObject* label = box ? box->Find("label") : nullptr;
        tabIndexLbList.emplace_back(label ? label->GetComponent<Engine::UILabel>() : nullptr);
        boxIndexList.emplace_back(box ? box->GetComponent<BoxIndexUtil>() : nullptr);
        effectList.emplace_back(box ? box->Find("effect") : nullptr);
        RegisterMessage("ClickTabIDBox" + std::to_string(k), [this, k](const Engine::MessageArg&) {
            if (BoxIndexUtil* index = boxIndexList[static_cast<size_t>(k)].get())
                ClickTabIDBoxBtn(index->boxIndex);
        });
    }
}

void TabChangeView::Start() {
    Label(gameObject(), "btnMin/lbMinTab", Language::GetLanguageById(19380007));
    Label(gameObject(), "btnMax/lbMaxTab", Language::GetLanguageById(19380009));
    Label(gameObject(), "btnChange/lbChangeTab", Language::GetLanguageById(19380008));
    if (Engine::SceneObject* field = gameObject()->Find("inputTabID"))
        if (auto* input = field->GetComponent<Engine::UIInput>())
            input->value("");
    m_boxes.curFirstIndex = 0;
    SetInfo(1);
}

void TabChangeView::SetInfo(int32_t index) {
    const uint32_t before = m_boxes.curFirstIndex;
    const uint32_t first = m_boxes.SetInfo(index, MaxTab());
    if (first != before || before == 0)
        for (uint32_t i = 0; i < tabIndexLbList.size() && i < boxIndexList.size(); ++i) {
            if (Engine::UILabel* label = tabIndexLbList[i].get())
                label->text(std::to_string(first + i));
            if (BoxIndexUtil* holder = boxIndexList[i].get())
                holder->boxIndex = first + i;
        }
    ShowCurBoxIndex(curTabID);
}

void TabChangeView::ShowCurBoxIndex(uint32_t tabID) {
    curTabID = tabID;
    for (size_t i = 0; i < effectList.size(); ++i) {
        Engine::SceneObject* effect = effectList[i].get();
        if (!effect)
            continue;
        const BoxIndexUtil* holder = i < boxIndexList.size() ? boxIndexList[i].get() : nullptr;
        effect->SetActive(false);
        effect->SetActive(holder && holder->boxIndex == tabID);
    }
}

bool TabChangeView::Jump(int64_t tab) {
    if (tab <= 0 || tab > int64_t{MaxTab()}) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordNoSuchTab));
        return false;
    }
    SetInfo(static_cast<int32_t>(tab));
    MapTo(static_cast<uint32_t>(tab));
    return true;
}

void TabChangeView::ClickMinTabBtn() {
    SetInfo(1);
    MapTo(1);
}

void TabChangeView::ClickMaxTabBtn() {
    SetInfo(static_cast<int32_t>(MaxTab()));
    MapTo(MaxTab());
}

void TabChangeView::ClickTabIDBoxBtn(uint32_t index) {
    Jump(index);
}

void TabChangeView::ClickChangTabBtn() {
    Engine::SceneObject* field = gameObject()->Find("inputTabID");
    auto* input = field ? field->GetComponent<Engine::UIInput>() : nullptr;
    if (!input)
        return;
    const std::string& text = input->value();
    int32_t tab = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tab);
    // Text that is not a whole number is ignored.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return;
    Jump(tab);
}

// --- guild cities list

void CenterCityGuildTemplate::Awake() {
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
}

void CenterCityGuildTemplate::SetData(uint32_t tabID, uint32_t num) {
    _tabID = tabID;
    Label(gameObject(), "lbNum", std::to_string(num) + Language::GetLanguageById(19380006));
    Label(gameObject(), "btnGoto/lbGoto", Language::GetLanguageById(14300005));
    Label(gameObject(), "lbTab", Language::GetLanguageById(19380023, tabID));
    gameObject()->SetActive(true);
}

void CenterCityGuildTemplate::ClickGotoBtn() {
    MapTo(_tabID);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* list = ui->Get<CenterCityGuildView>(CenterCityGuildView::m_strPrefabPath))
            list->ClickClose();
}

void CenterCityGuildView::Awake() {
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void CenterCityGuildView::Start() {
    UI::UIUtil::PlayOpenViewAni(gameObject()->Find("core"), UI::UIUtil::EViewAniType::FullScreenView);
    Label(gameObject(), "core/lbTitle", Language::GetLanguageById(19380022));
    Engine::SceneObject* grid = gameObject()->Find("core/m_ScrollView/m_Grid");
    Engine::SceneObject* row = gameObject()->Find("core/template");
    const CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!grid || !row || !proxy)
        return;
    UI::TransformUtil::ClearChildren(grid, true);
    for (const auto& [tab, num] : proxy->GuildNumDic()) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid);
        copy->name("tab" + std::to_string(tab));
        if (auto* template_ = copy->GetComponent<CenterCityGuildTemplate>())
            template_->SetData(tab, num);
    }
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (Engine::SceneObject* sv = gameObject()->Find("core/m_ScrollView"))
        if (auto* scroll = sv->GetComponent<Engine::UIScrollView>())
            scroll->ResetPosition();
}

void CenterCityGuildView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(gameObject()->Find("core"), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityGuildView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::CenterCity::View
