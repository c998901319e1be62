/*
 * Fills a three-tab ranking window by cloning row templates into one shared grid. InitFixedObjects
 * binds the window's parts, hides the templates, registers the toggle message and switches on the
 * first tab; from then on a toggle going on leads through ClickToggle to CreateItems, which
 * empties the grid and builds that tab's rows. Each clone gets its data through its row
 * component's SetData. Leaderboard rows come from the team-war proxy, the other two tabs from
 * static tables. Parts absent from a prefab are skipped, so a window with gaps still works.
 */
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

namespace Zel::ServerTeamWar::View {

using GameBase::Language::Language;
using Model::ServerTeamWarProxy;

namespace {
// Accepts null, so callers can pass a part that was not found in the prefab.
void SetText(Engine::UILabel* label, const std::string& text) {
    if (label)
        label->text(text);
}

void Show(Engine::Component* c, bool shown) {
    if (c)
        c->gameObject()->SetActive(shown);
}

// A missing effect keeps its slot as an empty reference, so that index 0 still belongs to place 1.
std::vector<Engine::Ref<Engine::SceneObject>> Effects(Engine::SceneObject* row) {
    std::vector<Engine::Ref<Engine::SceneObject>> list;
    for (int i = 0; i < 3; ++i) list.emplace_back(row->Find("effect" + std::to_string(i)));
    return list;
}

// Places 1 to 3 show their picture and their place effect, the others their number.
void Place(uint32_t place, Engine::UISprite* picture, Engine::UILabel* number,
           const std::vector<Engine::Ref<Engine::SceneObject>>& effects) {
    // Place 0 is not a top place and is shown as a number. For place 2 the picture and effect1 are
    // on, while the number, effect0 and effect2 are off.
    const bool top = place >= 1 && place <= 3;
    Show(picture, top);
    Show(number, !top);
    // Effects that do not apply are switched off too, so the outcome does not depend on how the
    // template was saved. The test of top also shields place - 1, which would wrap for place 0.
    for (size_t i = 0; i < effects.size(); ++i)
        if (Engine::SceneObject* e = effects[i].get())
            e->SetActive(top && i == place - 1);
    if (top) {
        if (picture)
            picture->spriteName("paihangbang_no" + std::to_string(place) + "_icon");
    } else {
        SetText(number, Language::GetLanguageById(ServerTeamWarRankingView::WordPlace, place));
    }
}
}  // namespace

// --- the row templates

void ServerTeamRankingTemplate1::Awake() {
    Engine::UIBinder parts(gameObject());
    m_photoSprite = parts.TryGet<Engine::UISprite>("photo");
    m_nameLabel = parts.TryGet<Engine::UILabel>("name");
    m_rankDescLabel = parts.TryGet<Engine::UILabel>("desc");
    // The part names "name", "place" and "value" are also what ServerTeamWarRankingView::Rows
    // looks for, so renaming one here or in the prefab changes its output.
    m_rankingLabel = parts.TryGet<Engine::UILabel>("place");
    m_rankingSprite = parts.TryGet<Engine::UISprite>("placeIcon");
    m_honourLabel = parts.TryGet<Engine::UILabel>("value");
    m_powerLabel = parts.TryGet<Engine::UILabel>("power");
    effectList = Effects(gameObject());
}

void ServerTeamRankingTemplate1::SetData(const Protocol::ClientServerTeamPlayer& p) {
    const auto& b = p.battle_player();
    SetText(m_nameLabel.get(), b.charname());
    // The title is worked out from the player's win count, then joined with the server name in one
    // text.
    SetText(
        m_rankDescLabel.get(),
        Language::GetLanguageById(14835010, ServerTeamWarProxy::GetWinRank(b.steamwin()), b.server_name()));
    Place(p.honor_rank(), m_rankingSprite.get(), m_rankingLabel.get(), effectList);
    if (m_photoSprite) {
        Show(m_photoSprite.get(), true);
        UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), b.photo());
    }
    SetText(m_honourLabel.get(), Language::GetLanguageById(14835011, p.honor()));
    Show(m_powerLabel.get(), true);
    SetText(m_powerLabel.get(), Language::GetLanguageById(14830002, std::to_string(b.effect64())));
}

void ServerTeamRankingTemplate2::Awake() {
    Engine::UIBinder parts(gameObject());
    m_rankingLabel = parts.TryGet<Engine::UILabel>("place");
    m_rankingSprite = parts.TryGet<Engine::UISprite>("placeIcon");
    grid = parts.TryGet<Engine::UIGrid>("rewards");
    effectList = Effects(gameObject());
}

void ServerTeamRankingTemplate2::SetData(const Model::ServerTeamRankingData& row) {
    // Done before the grid check, so a row without a reward grid still shows its place.
    Place(row.rank, m_rankingSprite.get(), m_rankingLabel.get(), effectList);
    // The references go before the icons they point to are destroyed below.
    rewards.clear();
    if (!grid)
        return;
    Engine::SceneObject* icons = grid->gameObject();
    icons->SetActive(true);
    // The children are collected first, because destroying one while walking children() would
    // change the list being walked.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : icons->children()) old.push_back(child.get());
    for (Engine::SceneObject* o : old) Engine::SceneObject::DestroyImmediate(o);
    for (const Game::GameResData& reward : row.rewardItems)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(icons)) {
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            icon->GameResData(reward);
            icon->Scale(75);
            // Icons that could not be made are left out, so an index in rewards need not match the
            // one in row.rewardItems.
            rewards.emplace_back(icon);
        }
    // The layout is computed after the last icon has been added.
    grid->Reposition();
}

void ServerTeamRankingTemplate3::Awake() {
    Engine::UIBinder parts(gameObject());
    m_nameLabel = parts.TryGet<Engine::UILabel>("name");
    m_effectLabel = parts.TryGet<Engine::UILabel>("bonus");
    m_winTimesLabel = parts.TryGet<Engine::UILabel>("value");
}

void ServerTeamRankingTemplate3::SetData(const Model::ServerTeamData& row) {
    SetText(m_nameLabel.get(), Language::GetLanguageById(row.nameId));
    // The attribute bonus has a flat part and a percentage part; both go into one description.
    SetText(m_effectLabel.get(), UI::UIUtil::GetPropertyDataDescribe(&row.pdBaseValue, &row.pdBasePercent,
                                                                     true, true, {}, false, true));
    SetText(m_winTimesLabel.get(), Language::GetLanguageById(14835012, row.winTimes));
}

// --- the view

void ServerTeamWarRankingView::InitFixedObjects() {
    // The tabs share this one group number, which is 0 when there is no UI manager.
    const int group = UI::UIMgr::Instance() ? UI::UIMgr::Instance()->ToggleGroupIndex() : 0;
    Engine::UIBinder parts(gameObject());
    for (int i = 0; i < TabCount; ++i) {
        const std::string tab = "core/tabs/tab" + std::to_string(i);
        // Empty references are stored as well, keeping the index in each list equal to the tab
        // number that ClickToggle and CreateItems rely on.
        m_listToggleLabel.emplace_back(parts.TryGet<Engine::UILabel>(tab + "/label"));
        m_listToggleBtn.emplace_back(parts.TryGet<Engine::UIToggle>(tab));
        // The tab captions are consecutive words, 14835001 for tab 0 up to 14835003 for tab 2, so
        // a new tab needs the next id.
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
    for (int i = 0; i < TabCount; ++i) {
        m_listTemplate.emplace_back(gameObject()->Find("core/template" + std::to_string(i)));
        // The templates serve only as sources for copies and must not appear as rows themselves.
        if (Engine::SceneObject* t = m_listTemplate.back().get())
            t->SetActive(false);
    }
    // Has to be registered before the first toggle is switched on at the end of this method, since
    // that change is what fills tab 0. The grid and the templates must be bound by then for the
    // same reason.
    RegisterMessage("ClickToggle",
                    [this](const Engine::MessageArg&) { ClickToggle(Engine::UIToggle::current()); });
    SetText(m_NoRankingLabel.get(), Language::GetLanguageById(WordNoRanking));
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // The player's own honour, power and place are written here once; changing tabs does not
    // refresh them.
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
    // The toggle that goes off when another is chosen may report its change as well; ignoring it
    // keeps the old tab from being rebuilt over the new one.
    if (!toggle || !toggle->value())
        return;
    // The tab number is the toggle's index; a toggle that is not in the list changes nothing.
    for (size_t i = 0; i < m_listToggleBtn.size(); ++i)
        if (m_listToggleBtn[i].get() == toggle) {
            CreateItems(static_cast<int>(i));
            return;
        }
}

void ServerTeamWarRankingView::CreateItems(int tab) {
    // Recorded even when there is no grid, so Tab() tells the tab last asked for, not that rows
    // were built.
    m_tab = tab;
    Engine::SceneObject* grid = m_Grid ? m_Grid->gameObject() : nullptr;
    if (!grid)
        return;
    // Old rows are removed at once, not later, so that Reposition and Rows see just the new ones.
    // They are collected first for the reason given in ServerTeamRankingTemplate2::SetData.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : grid->children()) old.push_back(child.get());
    for (Engine::SceneObject* o : old) Engine::SceneObject::DestroyImmediate(o);
    // Hidden for every tab; only an empty leaderboard turns it on again.
    Show(m_NoRankingLabel.get(), false);
    // A copy of the tab's template under the grid, shown, with its row component.
    auto add = [&]<class Row>() -> Row* {
        // A tab outside 0 to 2 finds no template and yields no rows: 3 is past the end, and -1
        // becomes a huge index.
        const size_t index = static_cast<size_t>(tab);
        Engine::SceneObject* rowTemplate =
            index < m_listTemplate.size() ? m_listTemplate[index].get() : nullptr;
        if (!rowTemplate)
            return nullptr;
        Engine::SceneObject* row = Engine::SceneObject::Instantiate(rowTemplate, grid);
        // The copy is as inactive as its template, so it is switched on here, before the caller
        // hands it data.
        row->SetActive(true);
        return row->GetComponent<Row>();
    };
    if (tab == 0) {
        ServerTeamWarProxy* proxy = ServerTeamWarProxy::Instance();
        // Points into the proxy's own list without copying it. A list that was never set and one
        // that is empty both end in the "no ranking" label.
        const auto* list = proxy && proxy->GetRankingList() ? &*proxy->GetRankingList() : nullptr;
        if (!list || list->empty())
            Show(m_NoRankingLabel.get(), true);
        else
            for (const ServerTeamWarProxy::Member& p : *list)
                if (auto* row = add.operator()<ServerTeamRankingTemplate1>())
                    row->SetData(p);
    } else if (tab == 1) {
        for (const auto& r : Model::ServerTeamRankingData::GetServerTeamRankingDataDic())
            if (auto* row = add.operator()<ServerTeamRankingTemplate2>())
                row->SetData(*r);
    } else {
        const auto& titles = Model::ServerTeamData::GetServerTeamDataDic();
        // Walked from the back, so the last title of the table stands at the top.
        for (auto it = titles.rbegin(); it != titles.rend(); ++it)
            if (auto* row = add.operator()<ServerTeamRankingTemplate3>())
                row->SetData(**it);
    }
    // Whatever the tab holds, the list is laid out anew and starts at its top.
    if (m_Grid)
        m_Grid->Reposition();
    if (m_ScrollView)
        m_ScrollView->ResetPosition();
}

std::vector<std::string> ServerTeamWarRankingView::Rows() const {
    std::vector<std::string> rows;
    Engine::SceneObject* grid = m_Grid ? m_Grid->gameObject() : nullptr;
    if (!grid)
        return rows;
    for (const auto& row : grid->children()) {
        std::string text;
        // Hidden or empty labels are left out. A leaderboard row at place 5 gives name, place and
        // value, but one at place 2 gives name and value only, as Place has hidden its number.
        for (const char* part : {"name", "place", "value"})
            if (Engine::SceneObject* o = row->Find(part); o && o->activeSelf())
                if (auto* l = o->GetComponent<Engine::UILabel>(); l && !l->text().empty())
                    text += (text.empty() ? "" : "|") + l->text();
        // A row without text still adds an empty string, so the result has one entry per row in
        // grid order.
        rows.push_back(text);
    }
    return rows;
}

bool ServerTeamWarRankingView::NoRankingShown() const {
    return m_NoRankingLabel && m_NoRankingLabel->gameObject()->activeSelf();
}

}  // namespace Zel::ServerTeamWar::View
