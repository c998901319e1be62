/*
 * Fills a ranking window with rows cloned from a hidden template, out of either of two record
 * types. Awake binds the window's nodes and button messages; Start plays the opening animation,
 * subscribes to the proxy's createRankList event and sets up the tab toggles. Rows arrive through
 * that event or through ClickToggle, and each CreateItems overload clears the grid, adds its rows,
 * lays them out and rewrites the labels. Closing takes two steps: ClickClose starts the animation,
 * which is given the name of the RealClose message that closes the window.
 */
#include "modes/ghost/GhostRankView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "game/GameProxy.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostProxy.h"
#include "modes/ghost/GhostRankItemView.h"
#include "modes/rank/RankProxy.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Ghost::View {

using GameBase::Language::Language;
using namespace Common;

void GhostRankView::Awake() {
    using M = Engine::MessageArg;
    // Messages are matched by name. ClickClose hands the string "RealClose" to the closing
    // animation, so that spelling must stay the same in both places.
    RegisterMessage("ClickClose", [this](const M&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const M&) { RealClose(); });
    Engine::UIBinder b(gameObject());
    core = b.Object("core");
    grid = b.Object("core/list/grid");
    itemView = b.Object("core/rowTemplate");
    m_ScrollView = b.TryGet<Engine::UIScrollView>("core/list");
    titleLabel = b.TryGet<Engine::UILabel>("core/title");
    myGhostMapValueLabel = b.TryGet<Engine::UILabel>("core/myValue");
    myGhostMapCountLabel = b.TryGet<Engine::UILabel>("core/myCount");
    rankLabel = b.TryGet<Engine::UILabel>("core/myRank");
    globalRankLabel = b.TryGet<Engine::UILabel>("core/myGlobalRank");
    closeLabel = b.TryGet<Engine::UILabel>("core/btnClose/Label");
    for (const std::string tab : {"core/tabs/tab0", "core/tabs/tab1"})
        if (auto* toggle = b.TryGet<Engine::UIToggle>(tab)) {
            // Both vectors grow together, and a missing caption is stored as an empty entry, so
            // one index serves a toggle and its label. A toggle that isn't found takes no index.
            m_listToggleBtn.emplace_back(toggle);
            m_listToggleLabel.emplace_back(b.TryGet<Engine::UILabel>(tab + "/Label"));
        }
    Show(itemView, false);
}

void GhostRankView::Start() {
    Show(itemView, false);
    UI::UIUtil::PlayOpenViewAni(core.get(), UI::UIUtil::EViewAniType::NormalView);
    if (Model::GhostProxy* proxy = Model::GhostProxy::Instance()) {
        // The handler holds the view through a Ref and tests it on every call. The owner key
        // `this` is what OnDestroy uses to remove it.
        proxy->createRankList.Add(this, [self = Engine::Ref<GhostRankView>(this)](
                                            const std::vector<Model::GhostRankInfo>& entries) {
            if (GhostRankView* view = self.get())
                view->CreateItems(entries);
        });
        m_hooked = true;
    }
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // Both toggles share one group number, one above the manager's current index, or 1 when there
    // is no manager.
    const int group = (ui ? ui->ToggleGroupIndex() : 0) + 1;
    for (size_t i = 0; i < m_listToggleBtn.size(); ++i) {
        Engine::UIToggle* toggle = m_listToggleBtn[i].get();
        toggle->group = group;
        if (Engine::UILabel* label = m_listToggleLabel[i].get())
            label->text(Language::GetLanguageById(i == 0 ? WordTabServer : WordTabAll));
        // The first tab starts on. The handler is added only after this call, so setting the
        // initial state can't run ClickToggle, and Start itself builds no rows.
        toggle->Set(i == 0, false);
        toggle->onChange.Add(this, [self = Engine::Ref<GhostRankView>(this), i](Engine::UIToggle* t) {
            // A change that leaves the toggle off is ignored, so only the tab being switched on
            // loads a list.
            if (GhostRankView* view = self.get(); view && t && t->value())
                view->ClickToggle(static_cast<int32_t>(i));
        });
    }
    WriteLabels();
}

// Removes the subscription only if Start made it; m_hooked stays false when there was no proxy at
// that time.
void GhostRankView::OnDestroy() {
    if (m_hooked)
        if (Model::GhostProxy* proxy = Model::GhostProxy::Instance())
            proxy->createRankList.Remove(this);
}

// Rewrites every caption from the current state, so it is called again after each list change. A
// missing proxy, player or list shows as 0.
void GhostRankView::WriteLabels() {
    Text(titleLabel, Language::GetLanguageById(WordTitle));
    Text(closeLabel, Language::GetLanguageById(WordClose));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
    Text(myGhostMapValueLabel,
         Language::GetLanguageById(
             WordValue, game && game->playerInfo() ? game->GetBaseRes(Game::EBaseResType::Diagram) : 0));
    Text(myGhostMapCountLabel, Language::GetLanguageById(WordCount, proxy ? proxy->GetAllChapterNum() : 0));
    // The rank comes from _list, which only the ClientRankList overload fills, so it reads 0 until
    // such a list has been shown.
    Text(rankLabel, Language::GetLanguageById(WordRank, _list.empty() ? 0 : _list.front().myrank()));
    Text(globalRankLabel, Language::GetLanguageById(WordGlobalRank, proxy ? proxy->GlobalServerRank() : 0));
}

void GhostRankView::Clear() {
    UI::TransformUtil::ClearChildren(grid.get(), true);
}

// Returns null when the template or grid is gone, or when the copy has no row component; callers
// test for this before setting data.
GhostRankItemView* GhostRankView::NewRow() {
    Engine::SceneObject* templ = itemView.get();
    Engine::SceneObject* parent = grid.get();
    if (!templ || !parent)
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(templ, parent);
    // The template is kept hidden, so the copy is switched on explicitly.
    copy->SetActive(true);
    copy->localPosition(Engine::Vector3::zero());
    copy->localScale({1, 1, 1});
    return copy->GetComponent<GhostRankItemView>();
}

// Positions the rows first and then resets the scroll, so the reset works on the finished layout.
void GhostRankView::Lay() {
    if (Engine::SceneObject* g = grid.get())
        if (auto* layout = g->GetComponent<Engine::UIGrid>())
            layout->Reposition();
    if (Engine::UIScrollView* sc = m_ScrollView.get())
        sc->ResetPosition();
}

// Keeps a copy of the lists for the rank label, but makes rows from the first list only. An empty
// argument still clears the grid and refreshes the labels.
void GhostRankView::CreateItems(const RankLists& lists) {
    _list = lists;
    Clear();
    if (!_list.empty())
        for (const Protocol::ClientRank& record : _list.front().items())
            if (GhostRankItemView* row = NewRow())
                row->SetData(record, false);
    Lay();
    WriteLabels();
}

// Leaves _list untouched, so the player's rank label keeps the value of the last ClientRankList
// shown.
void GhostRankView::CreateItems(const std::vector<Model::GhostRankInfo>& entries) {
    Clear();
    for (const Model::GhostRankInfo& entry : entries)
        if (GhostRankItemView* row = NewRow())
            row->SetData(entry);
    Lay();
    WriteLabels();
}

// Shows data already held by the proxies and requests nothing. With no list, an empty one or
// another tab number, the present rows stay.
void GhostRankView::ClickToggle(int32_t tab) {
    if (tab == 1) {
        const Model::GhostProxy* proxy = Model::GhostProxy::Instance();
        if (proxy && proxy->RankList() && !proxy->RankList()->empty())
            CreateItems(*proxy->RankList());
    } else if (tab == 0) {
        const Rank::Model::RankProxy* ranks = Rank::Model::RankProxy::Instance();
        const RankLists* lists = ranks ? ranks->GetClientRankList(RankType) : nullptr;
        if (lists && !lists->empty())
            CreateItems(*lists);
    }
}

// Collects the rows from the grid's children instead of a separate list, skipping children without
// a row component. The pointers are not owning, and the next CreateItems clears the grid they come
// from.
std::vector<GhostRankItemView*> GhostRankView::Rows() const {
    std::vector<GhostRankItemView*> out;
    if (const Engine::SceneObject* g = grid.get())
        if (const auto* layout = g->GetComponent<Engine::UIGrid>())
            for (Engine::SceneObject* child : layout->GetChildList())
                if (auto* row = child->GetComponent<GhostRankItemView>())
                    out.push_back(row);
    return out;
}

void GhostRankView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GhostRankView::RealClose() {
    Close(PrefabPath);
}

}  // namespace Zel::Ghost::View
