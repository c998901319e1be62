/*
 * Shows a ranking with its tabs, the player rows and the viewer's own place and value.
 * CreateUIToggleList() builds the tabs on its first use and later just refills the rows, while
 * CreateUIToggle() makes a single tab; both end in CreateItems(). A click on a tab reaches
 * ClickToggle(), which asks for that ranking's data and leaves the rows alone until CreateItems()
 * runs again.
 */
#include "crossserver/godslist/GodsListRankView.h"

#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsLiatRankToggleTempleteView.h"
#include "crossserver/godslist/GodsListParts.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "modes/rank/RankController.h"
#include "modes/rank/RankView.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;
using Model::CompareProxy;

void GodsListRankView::Awake() {
    Engine::SceneObject* o = gameObject();
    Core = o->Find("core");
    m_ScrollView = o->Find("core/scroll");
    m_Grid = o->Find("core/scroll/grid");
    itemTemplate = o->Find("core/itemTemplate");
    myrank = o->Find("core/myrank");
    myvalue = o->Find("core/myvalue");
    tag_Grid = o->Find("core/tagGrid");
    tagTemplate = o->Find("core/tagTemplate");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

// Reads the grid rather than Toggles, so the tab made by CreateUIToggle(), which is not stored
// there, is included.
std::vector<GodsLiatRankToggleTempleteView*> GodsListRankView::Tabs() const {
    std::vector<GodsLiatRankToggleTempleteView*> out;
    for (Engine::SceneObject* o : Parts::Children(tag_Grid))
        if (auto* t = o->GetComponent<GodsLiatRankToggleTempleteView>())
            out.push_back(t);
    return out;
}

std::vector<Engine::SceneObject*> GodsListRankView::Rows() const {
    return Parts::Children(m_Grid);
}

GodsLiatRankToggleTempleteView* GodsListRankView::NewTab(int32_t type, uint32_t captionWord, bool chosen) {
    Engine::SceneObject* copy = Parts::Clone(tagTemplate, tag_Grid);
    auto* tab = copy ? copy->GetComponent<GodsLiatRankToggleTempleteView>() : nullptr;
    if (!tab)
        return nullptr;
    copy->localScale({1, 1, 1});
    tab->SetInfo(type, captionWord);
    tab->Choose(chosen);
    return tab;
}

void GodsListRankView::CreateUIToggleList(const RankLists& list) {
    const CompareProxy* p = CompareProxy::Instance();
    if (!p || list.empty())
        return;
    const int32_t type = list.front().type();
    // Tabs exist already, so this list is an answer for one of them: only the rows are refilled. A
    // type that is not in ERankTypes leaves the screen unchanged.
    if (!Toggles.empty()) {
        for (size_t i = 0; i < p->ERankTypes.size(); ++i)
            if (p->ERankTypes[i] == type) {
                CreateItems(list, type, i < p->TagStrings.size() ? p->TagStrings[i] : 0);
                return;
            }
        return;
    }
    for (size_t i = 0; i < p->ERankTypes.size(); ++i) {
        // Captions are matched to types by index. With three types and two captions, the third tab
        // gets word id 0.
        const uint32_t caption = i < p->TagStrings.size() ? p->TagStrings[i] : 0;
        GodsLiatRankToggleTempleteView* tab = NewTab(p->ERankTypes[i], caption, false);
        if (!tab)
            break;
        // With ERankTypes {3, 5} and a first list of type 5, both tabs are made, but the second
        // one is chosen and its rows are filled.
        if (p->ERankTypes[i] == type) {
            CreateItems(list, type, caption);
            tab->Choose(true);
            lastToggles = tab;
        }
        Toggles.emplace_back(tab);
    }
    Parts::Relayout(tag_Grid);
}

void GodsListRankView::CreateUIToggle(const RankLists& list, uint32_t captionWord) {
    const int32_t type = list.empty() ? 0 : list.front().type();
    // The tab is created chosen, so ClickToggle() ignores clicks on it and requests nothing.
    NewTab(type, captionWord, true);
    CreateItems(list, type, captionWord);
}

void GodsListRankView::CreateItems(const RankLists& list, int32_t type, uint32_t captionWord) {
    // Runs for an empty list too: the rows disappear, while the own place and value keep their
    // former texts.
    Parts::ClearNow(m_Grid);
    if (!list.empty()) {
        const Protocol::ClientRankList& r = list.front();
        // Place 0 is not printed as a number; word 13340008 takes its slot in the same sentence.
        Parts::Text(myrank, r.myrank() != 0
                                ? Language::GetLanguageById(14200001, std::to_string(r.myrank()))
                                : Language::GetLanguageById(14200001, Language::GetLanguageById(13340008)));
        Parts::Text(myvalue,
                    Language::GetLanguageById(captionWord) + "：" + UI::UIUtil::ParseResCount(r.myvalue()));
        for (const Protocol::ClientRank& entry : r.items()) {
            Engine::SceneObject* copy = Parts::Clone(itemTemplate, m_Grid);
            // No copy means the template or the grid is absent, which would hold for the remaining
            // entries too.
            if (!copy)
                break;
            copy->localScale({1, 1, 1});
            if (auto* row = copy->GetComponent<Rank::View::RankTemplate2>()) {
                row->SetOenTheGodRank(captionWord);
                row->SetData(entry, type);
            }
        }
    }
    Parts::Relayout(m_Grid);
    Parts::ResetScroll(m_ScrollView);
}

void GodsListRankView::ClickToggle(GodsLiatRankToggleTempleteView* tab) {
    // Clicking the tab that is already chosen sends no second request.
    if (!tab || tab->isChoose)
        return;
    tab->Choose(true);
    if (auto* rank = Rank::Controller::RankController::Instance())
        rank->RequestRankData(tab->eRankType, true);
    // The earlier tab is released through lastToggles, which must therefore point at the chosen
    // tab after each switch.
    if (auto* last = lastToggles.get()) {
        last->Choose(false);
        lastToggles = tab;
    }
}

void GodsListRankView::CloseHandler() {
    // "RealClose" is the message name registered in Awake(); rename both together, or the closing
    // step is no longer reached.
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GodsListRankView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::GodList::View
