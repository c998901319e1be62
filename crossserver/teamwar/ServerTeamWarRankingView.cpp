#include "crossserver/teamwar/ServerTeamWarRankingView.h"

#include "crossserver/teamwar/ServerTeamData.h"
#include "crossserver/teamwar/ServerTeamWarProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::ServerTeamWar::View {

using GameBase::Language::Language;
using Model::ServerTeamWarProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

// Places 1 to 3 show their picture and their place effect, the others their number.
void Place(Engine::SceneObject* row, uint32_t place) {
    const bool top = place >= 1 && place <= 3;
    Show(row, "placeIcon", top);
    Show(row, "place", !top);
    for (uint32_t i = 0; i < 3; ++i) Show(row, "effect" + std::to_string(i), top && i == place - 1);
    if (top) {
        if (Engine::SceneObject* o = row->Find("placeIcon"))
            if (auto* s = o->GetComponent<Engine::UISprite>())
                s->spriteName("paihangbang_no" + std::to_string(place) + "_icon");
    } else {
        Label(row, "place", Language::GetLanguageById(ServerTeamWarRankingView::WordPlace, place));
    }
}
}  // namespace

void ServerTeamWarRankingView::InitFixedObjects() {
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    Engine::UIBinder parts(gameObject());
    for (int i = 0; i < TabCount; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        m_listToggleLabel.emplace_back(parts.TryGet<Engine::UILabel>(tab + "/label"));
        m_listToggleBtn.emplace_back(parts.TryGet<Engine::UIToggle>(tab));
        SetText(m_listToggleLabel.back().get(), Language::GetLanguageById(14835001 + i));
        if (Engine::UIToggle* t = m_listToggleBtn.back().get())
            t->group = group;
    }
    m_ScrollView = parts.TryGet<Engine::UIScrollView>("core/list");
    m_Grid = parts.TryGet<Engine::UIGrid>("core/list/grid");
    m_NoRankingLabel = parts.TryGet<Engine::UILabel>("core/noRanking");
    m_MyHonourLabel = parts.TryGet<Engine::UILabel>("core/myHonour");
    m_MyPowerLabel = parts.TryGet<Engine::UILabel>("core/myPower");
    m_MyRankingLabel = parts.TryGet<Engine::UILabel>("core/myRanking");
    RegisterMessage("ClickToggle",
                    [this](const Engine::MessageArg&) { ClickToggle(Engine::UIToggle::current()); });
    SetText(m_NoRankingLabel.get(), Language::GetLanguageById(WordNoRanking));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    SetText(m_MyHonourLabel.get(),
            Language::GetLanguageById(14835015,
                                      game ? game->GetBaseRes(Game::EBaseResType::ServerTeamHonor) : 0u));
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    SetText(m_MyPowerLabel.get(),
            Language::GetLanguageById(14835016, UI::UIUtil::ParseResCount(me ? me->PlayerEffect : 0)));
    if (ServerTeamWarProxy* proxy = ServerTeamWarProxy::Instance())
        SetText(m_MyRankingLabel.get(), proxy->GetMyRanking());
    // Switching tab 0 on fills it through its change handler.
    if (Engine::UIToggle* first = m_listToggleBtn.empty() ? nullptr : m_listToggleBtn[0].get())
        first->value(true);
    else
        CreateItems(0);
}

void ServerTeamWarRankingView::ClickToggle(Engine::UIToggle* toggle) {
    if (!toggle || !toggle->value())
        return;
    for (size_t i = 0; i < m_listToggleBtn.size(); ++i)
        if (m_listToggleBtn[i].get() == toggle) {
            CreateItems(static_cast<int>(i));
            return;
        }
}

void ServerTeamWarRankingView::CreateItems(int tab) {
    m_tab = tab;
    Engine::SceneObject* grid = gameObject()->Find("core/list/grid");
    Engine::SceneObject* rowTemplate = gameObject()->Find("core/template");
    if (!grid || !rowTemplate)
        return;
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : grid->children()) old.push_back(child.get());
    for (Engine::SceneObject* o : old) Engine::SceneObject::DestroyImmediate(o);
    Show(gameObject(), "core/noRanking", false);
    auto add = [&]() {
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(rowTemplate, grid);
        row->SetActive(true);
        return row;
    };
    if (tab == 0) {
        ServerTeamWarProxy* proxy = ServerTeamWarProxy::Instance();
        const auto* list = proxy && proxy->GetRankingList() ? &*proxy->GetRankingList() : nullptr;
        if (!list || list->empty())
            Show(gameObject(), "core/noRanking", true);
        else
            for (const ServerTeamWarProxy::Member& p : *list) {
                Engine::SceneObject* row = add();
                const auto& b = p.battle_player();
                Label(row, "name", b.charname());
                Label(row, "desc",
                      Language::GetLanguageById(14835010, ServerTeamWarProxy::GetWinRank(b.steamwin()),
                                                b.server_name()));
                Place(row, p.honor_rank());
                if (Engine::SceneObject* photo = row->Find("photo")) {
                    photo->SetActive(true);
                    UI::UIUtil::SetHeroPhoto(photo->GetComponent<Engine::UISprite>(), b.photo());
                }
                Label(row, "value", Language::GetLanguageById(14835011, p.honor()));
                Show(row, "power", true);
                Label(row, "power", Language::GetLanguageById(14830002, std::to_string(b.effect64())));
            }
    } else if (tab == 1) {
        for (const auto& r : Model::ServerTeamRankingData::GetServerTeamRankingDataDic()) {
            Engine::SceneObject* row = add();
            Place(row, r->rank);
            Engine::SceneObject* icons = row->Find("rewards");
            if (!icons)
                continue;
            icons->SetActive(true);
            for (const Game::GameResData& reward : r->rewardItems)
                if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(icons)) {
                    icon->isShowTip = true;
                    icon->isEnabledCollider = true;
                    icon->isShowCount = true;
                    icon->GameResData(reward);
                    icon->Scale(75);
                }
            if (auto* rewardGrid = icons->GetComponent<Engine::UIGrid>())
                rewardGrid->Reposition();
        }
    } else {
        const auto& titles = Model::ServerTeamData::GetServerTeamDataDic();
        for (auto it = titles.rbegin(); it != titles.rend(); ++it) {
            Engine::SceneObject* row = add();
            // A title has no place.
            Show(row, "placeIcon", false);
            Label(row, "name", Language::GetLanguageById((*it)->nameId));
            Label(row, "value", Language::GetLanguageById(14835012, (*it)->winTimes));
            Show(row, "bonus", true);
            Label(row, "bonus",
                  UI::UIUtil::GetPropertyDataDescribe(&(*it)->pdBaseValue, &(*it)->pdBasePercent, true, true,
                                                      {}, false, true));
        }
    }
    // Whatever the tab holds, the list is laid out anew and starts at its top.
    if (m_Grid)
        m_Grid->Reposition();
    if (m_ScrollView)
        m_ScrollView->ResetPosition();
}

std::vector<std::string> ServerTeamWarRankingView::Rows() const {
    std::vector<std::string> rows;
    Engine::SceneObject* grid = gameObject()->Find("core/list/grid");
    if (!grid)
        return rows;
    for (const auto& row : grid->children()) {
        std::string text;
        for (const char* part : {"name", "place", "value"})
            if (Engine::SceneObject* o = row->Find(part); o && o->activeSelf())
                if (auto* l = o->GetComponent<Engine::UILabel>(); l && !l->text().empty())
                    text += (text.empty() ? "" : "|") + l->text();
        rows.push_back(text);
    }
    return rows;
}

bool ServerTeamWarRankingView::NoRankingShown() const {
    Engine::SceneObject* o = gameObject()->Find("core/noRanking");
    return o && o->activeSelf();
}

}  // namespace Zel::ServerTeamWar::View
