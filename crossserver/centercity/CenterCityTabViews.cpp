/*
 * Lets the player move the city map to another tab, either through the tab picker or through the
 * list of tabs where the guild holds cities. Picker input is turned into a tab number, which
 * shifts the row of five boxes and then rebuilds the open map through MapTo. The map in turn
 * reports its tab to ShowCurBoxIndex, which moves the highlight. The guild list copies one row per
 * entry of the proxy's guild counts, and a row's button jumps the map before closing the list.
 */
#include "crossserver/centercity/CenterCityTabViews.h"

#include <charconv>
#include <string>

#include "crossserver/centercity/CenterCityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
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
// Without a proxy this is 0, which makes Jump refuse any number.
uint32_t MaxTab() {
    const CenterCityProxy* proxy = CenterCityProxy::Instance();
    return proxy ? proxy->MaxTab() : 0;
}
// Every jump ends on the open map, rebuilt on that tab.
void MapTo(uint32_t tab) {
    // Without an open map nothing happens; the jump does not open one.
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
    const Engine::UIBinder b(gameObject());
    lbMinTab = b.TryGet<Engine::UILabel>("btnMin/lbMinTab");
    lbMaxTab = b.TryGet<Engine::UILabel>("btnMax/lbMaxTab");
    lbChangeTab = b.TryGet<Engine::UILabel>("btnChange/lbChangeTab");
    inputTabID = b.TryGet<Engine::UIInput>("inputTabID");
    // The three lists are parallel: entry i of each belongs to box i. A missing part is stored as
    // an empty reference, which keeps the later entries on their own box.
    tabIndexLbList.clear();
    boxIndexList.clear();
    effectList.clear();
    for (int k = 0; k < 5; ++k) {
        Engine::SceneObject* box = gameObject()->Find("box" + std::to_string(k));
        Engine::SceneObject* label = box ? box->Find("label") : nullptr;
        tabIndexLbList.emplace_back(label ? label->GetComponent<Engine::UILabel>() : nullptr);
        boxIndexList.emplace_back(box ? box->GetComponent<BoxIndexUtil>() : nullptr);
        effectList.emplace_back(box ? box->Find("effect") : nullptr);
        // The box number is captured, but the tab is read from the holder at the tap, because
        // SetInfo renumbers the boxes whenever the row shifts.
        RegisterMessage("ClickTabIDBox" + std::to_string(k), [this, k](const Engine::MessageArg&) {
            if (BoxIndexUtil* index = boxIndexList[static_cast<size_t>(k)].get())
                ClickTabIDBoxBtn(index->boxIndex);
        });
    }
}

void TabChangeView::Start() {
    Label(lbMinTab, Language::GetLanguageById(19380007));
    Label(lbMaxTab, Language::GetLanguageById(19380009));
    Label(lbChangeTab, Language::GetLanguageById(19380008));
    if (Engine::UIInput* input = inputTabID.get())
        input->value("");
    // A first index of 0 means not filled yet and makes SetInfo write the labels and holders.
    curFirstIndex = 0;
    SetInfo(1);
}

// The index is signed because the left arrow can ask for a number below 1: from first box 3 it
// passes -2, which is clamped to 1. TabBoxes::SetInfo changes curFirstIndex through the reference,
// so the earlier value is saved first to tell whether the boxes need new numbers.
void TabChangeView::SetInfo(int32_t index) {
    const uint32_t before = curFirstIndex;
    const uint32_t first = TabBoxes::SetInfo(curFirstIndex, index, MaxTab());
    if (first != before || before == 0)
        for (uint32_t i = 0; i < tabIndexLbList.size() && i < boxIndexList.size(); ++i) {
            if (Engine::UILabel* label = tabIndexLbList[i].get())
                label->text(std::to_string(first + i));
            if (BoxIndexUtil* holder = boxIndexList[i].get())
                holder->boxIndex = first + i;
        }
    // Runs after the holders have their new numbers, since the highlight is found by comparing
    // them with the current tab.
    ShowCurBoxIndex(curTabID);
}

void TabChangeView::ShowCurBoxIndex(uint32_t tabID) {
    curTabID = tabID;
    for (size_t i = 0; i < effectList.size(); ++i) {
        Engine::SceneObject* effect = effectList[i].get();
        if (!effect)
            continue;
        const BoxIndexUtil* holder = i < boxIndexList.size() ? boxIndexList[i].get() : nullptr;
        // The effect goes off before the matching one goes on, so an effect that was already
        // showing passes through the off state too.
        effect->SetActive(false);
        effect->SetActive(holder && holder->boxIndex == tabID);
    }
}

// The 64-bit parameter takes both an unsigned box number and a signed typed number unchanged, so a
// typed -3 is refused here. With fewer than five tabs a box can show a number past the last tab,
// and tapping it ends in this message.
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
    Engine::UIInput* input = inputTabID.get();
    if (!input)
        return;
    const std::string& text = input->value();
    int32_t tab = 0;
    // The parse has to use up the whole text: "12" jumps, while "12a", " 5" and a number too large
    // for int32_t are ignored without a message.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tab);
    // Text that is not a whole number is ignored.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return;
    Jump(tab);
}

// --- guild cities list

void CenterCityGuildTemplate::Awake() {
    Bind();
    RegisterMessage("ClickGotoBtn", [this](const Engine::MessageArg&) { ClickGotoBtn(); });
}

// Called from both Awake and SetData, so the labels are found whichever runs first; the flag makes
// the second call a no-op.
void CenterCityGuildTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    const Engine::UIBinder b(gameObject());
    lbNum = b.TryGet<Engine::UILabel>("lbNum");
    lbTab = b.TryGet<Engine::UILabel>("lbTab");
    lbGoto = b.TryGet<Engine::UILabel>("btnGoto/lbGoto");
}

void CenterCityGuildTemplate::SetData(uint32_t tabID, uint32_t num) {
    Bind();
    _tabID = tabID;
    Label(lbNum, std::to_string(num) + Language::GetLanguageById(19380006));
    Label(lbGoto, Language::GetLanguageById(14300005));
    Label(lbTab, Language::GetLanguageById(19380023, tabID));
    // Shown once its texts are set, as the copied template may be inactive.
    gameObject()->SetActive(true);
}

void CenterCityGuildTemplate::ClickGotoBtn() {
    MapTo(_tabID);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* list = ui->Get<CenterCityGuildView>(CenterCityGuildView::m_strPrefabPath))
            list->ClickClose();
}

void CenterCityGuildView::Awake() {
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    core = r->Find("core");
    lbTitle = b.TryGet<Engine::UILabel>("core/lbTitle");
    m_ScrollView = b.TryGet<Engine::UIScrollView>("core/m_ScrollView");
    m_Grid = r->Find("core/m_ScrollView/m_Grid");
    templateObj = r->Find("core/template");
    // ClickClose passes the name "RealClose" to the closing animation, so that string and this
    // registration have to stay the same.
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void CenterCityGuildView::Start() {
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::FullScreenView);
    Label(lbTitle, Language::GetLanguageById(19380022));
    Engine::SceneObject* grid = m_Grid.get();
    Engine::SceneObject* row = templateObj.get();
    const CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!grid || !row || !proxy)
        return;
    // Old children go first, so the grid holds nothing but the rows made below.
    UI::TransformUtil::ClearChildren(grid, true);
    // The counts are an ordered map, so the rows run by ascending tab.
    for (const auto& [tab, num] : proxy->GuildNumDic()) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid);
        copy->name("tab" + std::to_string(tab));
        if (auto* template_ = copy->GetComponent<CenterCityGuildTemplate>())
            template_->SetData(tab, num);
    }
    // Laid out once after the last row is added; the scroll position is then reset against the
    // finished layout.
    if (auto* g = grid->GetComponent<Engine::UIGrid>())
        g->Reposition();
    if (Engine::UIScrollView* scroll = m_ScrollView.get())
        scroll->ResetPosition();
}

void CenterCityGuildView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityGuildView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::CenterCity::View
