#include "crossserver/centercity/CenterCityView.h"

#include <algorithm>

#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityDetailView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::CenterCity::View {

using GameBase::Language::Language;
using Model::CenterCityProxy;

namespace {
void Label(Engine::SceneObject* root, const std::string& part, const std::string& text) {
    if (Engine::SceneObject* o = root ? root->Find(part) : nullptr)
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(text);
}
uint32_t Bonus(uint32_t num) {
    for (const auto& [count, percent] : Game::GameData::GetGameData().GuildAddition)
        if (count == num)
            return percent;
    return 0;
}
}  // namespace

DominatingGuild DominatingGuild::Of(const std::vector<Model::CityPtr>& cities) {
    std::vector<std::pair<Model::GuildKey, uint32_t>> counts;
    std::vector<const Protocol::CenterCityMaster*> first;
    for (const Model::CityPtr& c : cities) {
        const Model::GuildKey key = c ? c->GuildGuid() : Model::GuildKey{};
        if (!key)
            continue;
        auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == key; });
        if (it == counts.end()) {
            counts.emplace_back(key, 1);
            first.push_back(c->Master());
        } else {
            ++it->second;
        }
    }
    for (size_t k = 0; k < counts.size(); ++k)
        if (counts[k].second > 3)
            return {counts[k].first, counts[k].second, first[k]->guildname(),
                    std::to_string(first[k]->guildicon())};
    return {};
}

uint32_t TabBoxes::SetInfo(int64_t index, uint32_t maxTab) {
    const int64_t top = std::max<int64_t>(1, maxTab);
    index = std::clamp<int64_t>(index, 1, top);
    if (curFirstIndex == 0 || index < curFirstIndex || index > int64_t{curFirstIndex} + 4) {
        int64_t first = index;
        if (index + 4 > top)
            first = top - 4;
        // Fewer than five tabs: the boxes start at 1 instead of at 0 or below.
        curFirstIndex = static_cast<uint32_t>(std::max<int64_t>(1, first));
    }
    return curFirstIndex;
}

// --- slot

void CenterCityTemplate::Awake() {
    RegisterMessage("ClickCityBtn", [this](const Engine::MessageArg&) { ClickCityBtn(); });
}

void CenterCityTemplate::SetInfo(Model::CityPtr info, Model::GuildKey guild, uint32_t num) {
    curCity = std::move(info);
    addValue = 0;
    Engine::SceneObject* root = gameObject();
    Label(root, "null", Language::GetLanguageById(19380037));
    if (Engine::SceneObject* arrow = root->Find("arrow"))
        arrow->SetActive(false);
    const Model::CenterCityData* row = curCity ? curCity->Data().get() : nullptr;
    if (row) {
        auto limit = [](const Model::Limits& l) { return l.empty() ? 0u : l.begin()->second; };
        Label(root, "levelLimit",
              Language::GetLanguageById(133900013, limit(row->restrictDicMin)) + "~" +
                  std::to_string(limit(row->restrictDicMax)));
        Label(root, "stars", row->StarLV <= 5 ? std::string(row->StarLV, '*') : std::to_string(row->StarLV));
    }
    const Protocol::CenterCityMaster* master = curCity ? curCity->Master() : nullptr;
    if (Engine::SceneObject* m = root->Find("master"))
        m->SetActive(master != nullptr);
    if (!master)
        return;
    Label(root, "null", "");
    Label(root, "master/name", master->charname());
    Label(root, "master/server", master->servername());
    Label(root, "master/guild", master->guildname());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const bool mine = game && game->playerInfo() && game->playerInfo()->charId == master->charid();
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (mine && proxy)
        proxy->addValue = 0;
    if (guild && guild == curCity->GuildGuid()) {
        if (Engine::SceneObject* arrow = root->Find("arrow"))
            arrow->SetActive(true);
        addValue = Bonus(num);
        if (mine && proxy)
            proxy->addValue = addValue;
    }
}

void CenterCityTemplate::ClickCityBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !curCity)
        return;
    if (auto* detail = ui->Open<CenterCityDetailView>(CenterCityDetailView::m_strPrefabPath))
        detail->SetInfo(curCity, addValue);
}

// --- map

void CenterCityView::Awake() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Add(this, [this](Model::CityPtr) {
            SetMyCityStateInfo();
            FillPage();
        });
    RegisterMessage("ClickPageLeft", [this](const Engine::MessageArg&) { ClickPageLeft(); });
    RegisterMessage("ClickPageRight", [this](const Engine::MessageArg&) { ClickPageRight(); });
    RegisterMessage("ClickMyCityBtn", [this](const Engine::MessageArg&) { ClickMyCityBtn(); });
    RegisterMessage("ClcikEnemyBtn", [](const Engine::MessageArg&) {
        if (auto* c = Controller::CenterCityController::Instance())
            c->SendMsg_GetEnemyPlayerList("");
    });
    RegisterMessage("ClickCityInfoBtn", [](const Engine::MessageArg&) {
        CenterCityProxy* proxy = CenterCityProxy::Instance();
        if (auto* c = Controller::CenterCityController::Instance(); c && proxy)
            c->SendMsg_GetCityMasterChangeList(proxy->MaxCityInfoID());
    });
    RegisterMessage("ClickClose", [](const Engine::MessageArg&) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Close(m_strPrefabPath);
    });
}

void CenterCityView::OnDestroy() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Remove(this);
}

void CenterCityView::Start() {
    Label(gameObject(), "core/title", Language::GetLanguageById(19380001));
    SetMyCityStateInfo();
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    RefreshChapters(proxy && proxy->MyCity() ? proxy->MyCity()->Tab() : 1, true);
}

void CenterCityView::RefreshChapters(uint32_t tabID, bool onInit) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    uint32_t t = tabID == 0 ? 1 : tabID;
    if (proxy && t > proxy->MaxTab())
        t = std::max(1u, proxy->MaxTab());
    if (!onInit)
        return;
    _currentTabID = t;
    FillPage();
}

void CenterCityView::FillPage() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy)
        return;
    const std::vector<Model::CityPtr> cities = proxy->GetCenterCitysByTab(_currentTabID);
    const DominatingGuild guild = DominatingGuild::Of(cities);
    for (uint32_t pos = 1; pos <= 6; ++pos)
        if (Engine::SceneObject* slot = gameObject()->Find("core/page/city" + std::to_string(pos)))
            slot->SetActive(false);
    for (const Model::CityPtr& c : cities) {
        if (!c->Data() || c->Data()->CityPosition < 1 || c->Data()->CityPosition > 6)
            continue;
        if (CenterCityTemplate* slot = Slot(c->Data()->CityPosition)) {
            slot->gameObject()->SetActive(true);
            slot->SetInfo(c, guild.key, guild.num);
        }
    }
    Label(gameObject(), "core/page/tab", Language::GetLanguageById(19380032, _currentTabID));
    Label(gameObject(), "core/page/guild",
          guild.num == 0
              ? Language::GetLanguageById(19380034)
              : guild.name + " " + std::to_string(guild.num) + Language::GetLanguageById(19380006));
}

CenterCityTemplate* CenterCityView::Slot(uint32_t position) const {
    Engine::SceneObject* o = gameObject()->Find("core/page/city" + std::to_string(position));
    return o ? o->GetComponent<CenterCityTemplate>() : nullptr;
}

void CenterCityView::ClickPageLeft() {
    if (_currentTabID > 1)
        RefreshChapters(_currentTabID - 1, true);
}

void CenterCityView::ClickPageRight() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (proxy && _currentTabID < proxy->MaxTab())
        RefreshChapters(_currentTabID + 1, true);
}

void CenterCityView::ClickMyCityBtn() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy || !proxy->MyCity())
        return;
    RefreshChapters(proxy->MyCity()->Tab(), true);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* detail = ui->Open<CenterCityDetailView>(CenterCityDetailView::m_strPrefabPath))
            detail->SetInfo(proxy->MyCity(), proxy->addValue);
}

const std::string& CenterCityView::StateText() const {
    return m_state;
}

void CenterCityView::SetMyCityStateInfo() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    m_counting =
        proxy && proxy->MyCity() && proxy->MyCity()->Master() && proxy->MyCity()->Master()->has_hold_info();
    if (!m_counting) {
        m_state = Language::GetLanguageById(19380002);
        Label(gameObject(), "core/state", m_state);
    }
}

void CenterCityView::Update() {
    if (!m_counting)
        return;
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!proxy || !proxy->MyCity() || !game) {
        SetMyCityStateInfo();
        return;
    }
    const auto& hold = proxy->MyCity()->Master()->hold_info();
    const int64_t held = game->ServerTimeTicksSEC() - int64_t{hold.holdbegintime()};
    if (held < int64_t{hold.totaltime()}) {
        m_state = UI::TimeUtil::FormatTimeToHMS(int64_t{hold.totaltime()} - held);
        Label(gameObject(), "core/state", m_state);
        return;
    }
    // The hold ran out: my city is empty again, without a server message.
    m_counting = false;
    proxy->CleanMyCenterCity();
}

}  // namespace Zel::CenterCity::View
