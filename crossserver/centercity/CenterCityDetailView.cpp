#include "crossserver/centercity/CenterCityDetailView.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "crossserver/centercity/CenterCityController.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/ERefershType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::CenterCity::View {

using Controller::CenterCityController;
using GameBase::Language::Language;
using Model::CenterCityProxy;

namespace {
CenterCityController* Cities() {
    return CenterCityController::Instance();
}
uint64_t MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}
void FlyWord(const std::string& text) {
    UI::Alert::FlyWordErr(text);
}
}  // namespace

void CenterCityDetailView::Awake() {
    Bind();
    if (CenterCityProxy* proxy = CenterCityProxy::Instance()) {
        m_hooked = true;
        proxy->RefreshCenterCityDetailViewHandler.Add(this, &CenterCityDetailView::RefreshHoldTime);
        proxy->ShowDetectCityHandler.Add(this,
                                         [this](const Protocol::CenterCity& c) { ShowDetectCityInfo(c); });
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->refreshPurchaseTimesDelegate.Add(this, &CenterCityDetailView::RefreshRemainDetectTimes);
        m_gameHooked = true;
    }
    auto on = [this](const char* name, void (CenterCityDetailView::*act)()) {
        RegisterMessage(name, [this, act](const Engine::MessageArg&) { (this->*act)(); });
    };
    on("ClickHoldBtn", &CenterCityDetailView::ClickHoldBtn);
    on("ClickExtendBtn", &CenterCityDetailView::ClickExtendBtn);
    on("ClickGiveUpHoldBtn", &CenterCityDetailView::ClickGiveUpHoldBtn);
    on("ClickDetectBtn", &CenterCityDetailView::ClickDetectBtn);
    on("ClickCloseDetectView", &CenterCityDetailView::ClickCloseDetectView);
    on("ClickClose", &CenterCityDetailView::ClickClose);
    on("RealClose", &CenterCityDetailView::RealClose);
    on("ClickRelease", &CenterCityDetailView::ClickRelease);
    RegisterMessage("ClickPress", [this](const Engine::MessageArg& a) {
        if (const int* i = std::get_if<int>(&a); i && *i >= 0)
            ClickPress(static_cast<uint32_t>(*i));
    });
}

void CenterCityDetailView::OnDestroy() {
    if (m_hooked)
        if (CenterCityProxy* proxy = CenterCityProxy::Instance()) {
            proxy->RefreshCenterCityDetailViewHandler.Remove(this);
            proxy->ShowDetectCityHandler.Remove(this);
        }
    if (m_gameHooked)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->refreshPurchaseTimesDelegate.Remove(this, &CenterCityDetailView::RefreshRemainDetectTimes);
}

void CenterCityDetailView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    for (int i = 0; i < 3; ++i) {
        const std::string chest = "core/containerMiddleObj/chest" + std::to_string(i);
        Engine::SceneObject* label = gameObject()->Find(chest + "/label");
        Engine::SceneObject* pic = gameObject()->Find(chest + "/pic");
        m_chestLabelList.emplace_back(label ? label->GetComponent<Engine::UILabel>() : nullptr);
        m_chestPicList.emplace_back(pic ? pic->GetComponent<Engine::UISprite>() : nullptr);
    }
}

void CenterCityDetailView::Start() {
    UI::UIUtil::PlayOpenViewAni(gameObject()->Find("core"), UI::UIUtil::EViewAniType::FullScreenView);
    const std::pair<const char*, uint32_t> words[] = {
        {"core/masterObj/lbHolder", 19380014},
        {"core/harvest/lbHarvest", 19380015},
        {"core/reward/lbReward", 19380016},
        {"core/reward/lbRewardTitle", 19380017},
        {"core/lbHoldTimeTitle", 19380018},
        {"core/holdObj/btn/lbHold", 19380019},
        {"core/holdedObj/giveUpBtn/lbGiveUpHold", 19380021},
        {"core/holdedObj/extendObj/lbCost", 10140040},
    };
    for (const auto& [part, word] : words) SetLabel(part, Language::GetLanguageById(word));
}

void CenterCityDetailView::SetLabel(const char* part, const std::string& text) const {
    if (Engine::SceneObject* o = gameObject()->Find(part))
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(text);
}

void CenterCityDetailView::SetIcon(const char* part, const Game::GameResData& res) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    if (!sprite)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(res)))
            sprite->atlas(atlas);
    sprite->spriteName(UI::GameResUtil::GetGameResIcon(res));
}

std::string CenterCityDetailView::Text(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : std::string();
}

bool CenterCityDetailView::Shows(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    return o && o->activeSelf();
}

std::string CenterCityDetailView::Sprite(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName() : std::string();
}

int64_t CenterCityDetailView::Elapsed(uint32_t begin) const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() - int64_t{begin} : 0;
}

bool CenterCityDetailView::Mine() const {
    const Protocol::CenterCityMaster* m = curCity ? curCity->Master() : nullptr;
    return m && m->charid() == MyCharId();
}

std::optional<uint32_t> CenterCityDetailView::ExtensionStep(uint32_t totalTime, uint32_t holdTime,
                                                            uint32_t holdTimeAdd) {
    const uint64_t t2 = uint64_t{holdTime} + holdTimeAdd, t3 = t2 + holdTimeAdd;
    if (totalTime >= t3)
        return std::nullopt;
    return totalTime < t2 ? 1u : 2u;
}

void CenterCityDetailView::SetInfo(Model::CityPtr city, uint32_t add) {
    curCity = std::move(city);
    curAddValue = add;
    if (!curCity || !curCity->Data())
        return;
    const Model::CenterCityData& row = *curCity->Data();
    const Game::GameData& gd = Game::GameData::GetGameData();
    auto label = [this](const char* part, const std::string& text) {
        if (Engine::SceneObject* o = gameObject()->Find(part))
            if (auto* l = o->GetComponent<Engine::UILabel>())
                l->text(text);
    };
    auto show = [this](const char* part, bool shown) {
        if (Engine::SceneObject* o = gameObject()->Find(part))
            o->SetActive(shown);
    };
    const Protocol::CenterCityMaster* master = curCity->Master();
    uint32_t length = gd.HoldTime;
    show("core/masterObj", master != nullptr);
    if (master) {
        if (Engine::SceneObject* o = gameObject()->Find("core/masterObj/spUserIcon"))
            UI::UIUtil::SetHeroPhoto(o->GetComponent<Engine::UISprite>(), master->photo());
        label("core/masterObj/lbMasterName", master->charname() + "." + master->servername());
        label("core/masterObj/lbFightValue",
              Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(master->effect())));
        if (master->has_hold_info())
            length = master->hold_info().totaltime();
    }
    label("core/lbTitle", Language::GetLanguageById(19380013, row.StarLV));
    SetIcon("core/harvest/spHarvest", row.RewardRes);
    SetIcon("core/reward/spReward", row.RewardRes);
    harvestCount = CenterCityProxy::HarvestRate(row.RewardRes.count, add);
    label("core/harvest/lbHarvestCount", std::to_string(static_cast<int64_t>(harvestCount)) + "   / " +
                                             Language::GetLanguageById(10040406, TimePerMin));
    const uint32_t hours = CenterCityProxy::HourCount(length);
    label("core/reward/lbRewardTime", Language::GetLanguageById(10040405, hours));
    label("core/reward/lbRewardCount",
          std::to_string(static_cast<int64_t>(harvestCount * static_cast<float>(hours) *
                                              static_cast<float>(60 / TimePerMin))));
    const uint64_t t3 = uint64_t{gd.HoldTime} + 2ull * gd.HoldTimeAdd;
    int64_t elapsed = 0;
    m_holdTicker.reset();
    if (master && master->has_hold_info()) {
        elapsed = Elapsed(master->hold_info().holdbegintime());
        m_holdTicker = master->hold_info().holdbegintime();
        TickHoldTime();
    } else {
        label("core/lbHoldTime", UI::TimeUtil::FormatTimeToHMS(0));
    }
    if (Engine::SceneObject* o = gameObject()->Find("core/jifenSlider"))
        if (auto* bar = o->GetComponent<Engine::UIProgressBar>())
            bar->value(t3 == 0 ? 0.0f
                               : std::min(1.0f, static_cast<float>(std::max<int64_t>(elapsed, 0)) /
                                                    static_cast<float>(t3)));
    const uint64_t thresholds[3] = {gd.HoldTime, uint64_t{gd.HoldTime} + gd.HoldTimeAdd, t3};
    for (size_t i = 0; i < 3 && i < m_chestLabelList.size(); ++i) {
        if (Engine::UILabel* chestLabel = m_chestLabelList[i].get())
            chestLabel->text(Language::GetLanguageById(10040405, CenterCityProxy::HourCount(thresholds[i])));
        if (Engine::UISprite* sprite = m_chestPicList[i].get())
            sprite->spriteName((elapsed >= 0 && static_cast<uint64_t>(elapsed) >= thresholds[i]
                                    ? "icon_baoxiang_kai"
                                    : "icon_baoxiang_guan") +
                               std::to_string(i + 1));
    }
    const std::vector<Game::GameResData> costs = row.CostResArr();
    auto cost = [&](size_t k) { return k < costs.size() ? costs[k].count : 0u; };
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (Mine()) {
        show("core/holdObj", false);
        show("core/holdedObj", true);
        const auto step = ExtensionStep(master->hold_info().totaltime(), gd.HoldTime, gd.HoldTimeAdd);
        show("core/holdedObj/extendObj", step.has_value());
        if (step) {
            if (*step < costs.size())
                SetIcon("core/holdedObj/extendObj/spExtendCost", costs[*step]);
            label("core/holdedObj/extendObj/lbExtendCost", std::to_string(cost(*step)));
            label("core/holdedObj/extendObj/lbExtend",
                  Language::GetLanguageById(19380020, CenterCityProxy::HourCount(thresholds[*step])));
        } else if (Engine::SceneObject* giveUp = gameObject()->Find("core/holdedObj/giveUpBtn")) {
            Engine::Vector3 p = giveUp->localPosition();
            giveUp->localPosition({0, p.y, 0});
        }
        return;
    }
    const bool holdsOther = proxy && proxy->MyCity();
    show("core/holdedObj", false);
    show("core/holdObj", !holdsOther);
    if (!holdsOther) {
        if (!costs.empty())
            SetIcon("core/holdObj/spHoldCost", costs[0]);
        label("core/holdObj/lbHoldCost", std::to_string(cost(0)));
    }
    if (master) {
        RefreshRemainDetectTimes();
        show("core/lbRemainDetectTimes", true);
        show("core/containerMiddleObj", false);
    }
    show("core/detectBtn", master != nullptr);
}

void CenterCityDetailView::RefreshRemainDetectTimes() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    const uint32_t daily = Game::GameData::GetGameData().Dailyattackcitytimes;
    const int64_t left = int64_t{game->GetBuyTimes(Game::ERefershType::AttackCity)} + daily -
                         int64_t{game->GetRefreshCount(Game::ERefershType::AttackCity)};
    SetLabel("core/lbRemainDetectTimes", Language::GetLanguageById(WordAttacksLeft) +
                                             Language::GetLanguageById(WordAttacksOfDay, left, daily));
}

void CenterCityDetailView::ClickPress(uint32_t index) {
    if (!curCity || !curCity->Data() || index >= curCity->Data()->ExtraRewardArr.size())
        return;
    const Game::GameResData& reward = curCity->Data()->ExtraRewardArr[index];
    Engine::SceneObject* tips = gameObject()->Find("core/containerMiddleObj/BoxTips");
    if (!tips)
        return;
    tips->localPosition({static_cast<float>(index) * 160.0f + 170.0f, -78.0f, 0.0f});
    SetLabel("core/containerMiddleObj/BoxTips/boxGetLabel", std::to_string(reward.count));
    SetIcon("core/containerMiddleObj/BoxTips/boxSprite", reward);
    tips->SetActive(true);
}

void CenterCityDetailView::ClickRelease() {
    if (Engine::SceneObject* tips = gameObject()->Find("core/containerMiddleObj/BoxTips"))
        tips->SetActive(false);
}

void CenterCityDetailView::RefreshHoldTime() {
    if (CenterCityProxy* p = CenterCityProxy::Instance(); p && p->MyCity())
        SetInfo(p->MyCity(), curAddValue);
}

void CenterCityDetailView::TickHoldTime() {
    if (!m_holdTicker)
        return;
    if (Engine::SceneObject* o = gameObject()->Find("core/lbHoldTime"))
        if (auto* l = o->GetComponent<Engine::UILabel>())
            l->text(UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, Elapsed(*m_holdTicker))));
}

void CenterCityDetailView::Update() {
    TickHoldTime();
    if (m_detectTicker)
        if (Engine::SceneObject* o = gameObject()->Find("core/DetectInfoObj/lbDetectHodTiem"))
            if (auto* l = o->GetComponent<Engine::UILabel>())
                l->text(Language::GetLanguageById(19380040) +
                        UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, Elapsed(*m_detectTicker))));
}

void CenterCityDetailView::ClickHoldBtn() {
    if (!curCity || !curCity->Data())
        return;
    const Model::CenterCityData& row = *curCity->Data();
    uint32_t level = 0;
    if (!CenterCityProxy::CheckLimit(row.restrictDicMax, true, level)) {
        FlyWord(Language::GetLanguageById(WordAboveLimit) + std::to_string(level));
        return;
    }
    if (!CenterCityProxy::CheckLimit(row.restrictDicMin, false, level)) {
        FlyWord(Language::GetLanguageById(WordBelowLimit) + std::to_string(level));
        return;
    }
    const std::vector<Game::GameResData> costs = row.CostResArr();
    if (!costs.empty() && UI::GameResUtil::GetGameResCount(costs[0]) < costs[0].count) {
        FlyWord(Language::GetLanguageById(WordLacking));
        return;
    }
    CenterCityController* c = Cities();
    if (!c)
        return;
    if (const Protocol::CenterCityMaster* master = curCity->Master()) {
        const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
        const auto* mine = guilds ? guilds->MyGuildInfo().get() : nullptr;
        if (CenterCityProxy* proxy = CenterCityProxy::Instance())
            proxy->IsAttackSameGuildMember = mine && mine->id != 0 && mine->id == master->guildid();
        c->SendMsg_AttackCity(row.ID);
    } else {
        c->SendMsg_HoldCity(row.ID);
    }
}

void CenterCityDetailView::ClickExtendBtn() {
    const Protocol::CenterCityMaster* master = curCity ? curCity->Master() : nullptr;
    if (!Mine() || !master->has_hold_info() || !curCity->Data())
        return;
    const Game::GameData& gd = Game::GameData::GetGameData();
    const auto step = ExtensionStep(master->hold_info().totaltime(), gd.HoldTime, gd.HoldTimeAdd);
    if (!step)
        return;
    const std::vector<Game::GameResData> costs = curCity->Data()->CostResArr();
    if (*step < costs.size() && UI::GameResUtil::GetGameResCount(costs[*step]) < costs[*step].count) {
        FlyWord(Language::GetLanguageById(WordLacking));
        return;
    }
    if (CenterCityController* c = Cities())
        c->SendMsg_AddHoldTime(curCity->Data()->ID, *step);
}

void CenterCityDetailView::ClickGiveUpHoldBtn() {
    if (curCity && curCity->Data())
        if (CenterCityController* c = Cities())
            c->SendMsg_DropCity(curCity->Data()->ID);
}

void CenterCityDetailView::ClickDetectBtn() {
    if (curCity && curCity->Data())
        if (CenterCityController* c = Cities())
            c->SendMsg_DetectCity(curCity->Data()->ID);
}

void CenterCityDetailView::ClickCloseDetectView() {
    if (Engine::SceneObject* o = gameObject()->Find("core/DetectInfoObj"))
        o->SetActive(false);
    m_detectTicker.reset();
}

void CenterCityDetailView::ShowDetectCityInfo(const Protocol::CenterCity& city) {
    if (!city.has_master() || !city.master().has_hold_info()) {
        // Nothing gathered to show for a city without a hold.
        return;
    }
    const uint32_t begin = city.master().hold_info().holdbegintime();
    const int32_t got = CenterCityProxy::Gathered(harvestCount, Elapsed(begin) + int64_t{begin}, begin);
    const int64_t take =
        CenterCityProxy::Takeable(got, CenterCityProxy::GetCitybattleProportion(city.master().effect()));
    auto label = [this](const char* part, const std::string& text) {
        if (Engine::SceneObject* o = gameObject()->Find(part))
            if (auto* l = o->GetComponent<Engine::UILabel>())
                l->text(text);
    };
    label("core/DetectInfoObj/btnOk/lbDetectOkBtn", Language::GetLanguageById(10010001));
    label("core/DetectInfoObj/lbDetectTitle", Language::GetLanguageById(19380039));
    label("core/DetectInfoObj/lbDetectNowRewardTitle", Language::GetLanguageById(19380041));
    label("core/DetectInfoObj/lbDetectCanGetTitle", Language::GetLanguageById(19380042));
    if (curCity && curCity->Data()) {
        SetIcon("core/DetectInfoObj/spDetectReward", curCity->Data()->RewardRes);
        SetIcon("core/DetectInfoObj/spDetectReward2", curCity->Data()->RewardRes);
    }
    label("core/DetectInfoObj/lbDetectNowRewardCount", std::to_string(got));
    label("core/DetectInfoObj/lbDetectCanGetCount", std::to_string(take));
    if (Engine::SceneObject* o = gameObject()->Find("core/DetectInfoObj"))
        o->SetActive(true);
    m_detectTicker = begin;
}

void CenterCityDetailView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(gameObject()->Find("core"), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityDetailView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

}  // namespace Zel::CenterCity::View
