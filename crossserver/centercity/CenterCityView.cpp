#include "crossserver/centercity/CenterCityView.h"

#include <algorithm>
#include <cmath>

#include "campaign/map/ArrangeHeroMainView.h"
#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityDetailView.h"
#include "crossserver/centercity/CenterCityTabViews.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::CenterCity::View {

using GameBase::Language::Language;
using Model::CenterCityProxy;
using UI::ViewParts::Label;
using UI::ViewParts::Show;

namespace {
void Picture(Engine::SceneObject* root, const std::string& part, const std::string& name) {
    if (Engine::SceneObject* o = root ? root->Find(part) : nullptr)
        if (auto* tex = o->GetComponent<Engine::UITexture>())
            tex->material("texture/" + name + "_m");
}
constexpr uint32_t kMaxPages = 5;  // the window is trimmed to this before a page is added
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

uint32_t TabBoxes::SetInfo(uint32_t& curFirstIndex, int64_t index, uint32_t maxTab) {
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
    Label(root, "lbNull", Language::GetLanguageById(19380037));
    Show(root, "arrowObj", false);
    const Model::CenterCityData* row = curCity ? curCity->Data().get() : nullptr;
    if (row) {
        Picture(root, "spCityTex", row->CityPhoto);
        auto limit = [](const Model::Limits& l) { return l.empty() ? 0u : l.begin()->second; };
        Label(root, "levelLimit",
              Language::GetLanguageById(133900013, limit(row->restrictDicMin)) + "~" +
                  std::to_string(limit(row->restrictDicMax)));
        Engine::SceneObject* gd = root->Find("gd");
        Engine::SceneObject* star = root->Find("starTemplate");
        if (gd)
            UI::TransformUtil::ClearChildren(gd, true);
        if (row->StarLV <= 5) {
            for (uint32_t k = 0; gd && star && k < row->StarLV; ++k) {
                Engine::SceneObject* copy = Engine::SceneObject::Instantiate(star, gd);
                copy->name("star" + std::to_string(k + 1));
                copy->SetActive(true);
            }
            Label(root, "bigStar/starLV", "");
            Show(root, "bigStar", false);
            if (auto* grid = gd ? gd->GetComponent<Engine::UIGrid>() : nullptr)
                grid->Reposition();
        } else {
            Label(root, "bigStar/starLV", std::to_string(row->StarLV));
            Show(root, "bigStar", true);
        }
    }
    const Protocol::CenterCityMaster* master = curCity ? curCity->Master() : nullptr;
    Show(root, "masterObj", master != nullptr);
    if (!master)
        return;
    Label(root, "lbNull", "");
    Label(root, "masterObj/lbName", master->charname());
    Label(root, "masterObj/lbServerName", master->servername());
    Label(root, "masterObj/lbFightValue",
          Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(master->effect())));
    Label(root, "masterObj/lbGuild", master->guildname());
    Label(root, "masterObj/lbLV",
          Language::GetLanguageById(10180005, UI::UIUtil::ParseResCount(master->charlv())));
    if (Engine::SceneObject* icon = root->Find("masterObj/spUserIcon"))
        UI::UIUtil::SetHeroPhoto(icon->GetComponent<Engine::UISprite>(), master->photo());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const bool mine = game && game->playerInfo() && game->playerInfo()->charId == master->charid();
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (mine && proxy)
        proxy->addValue = 0;
    if (guild && guild == curCity->GuildGuid()) {
        Show(root, "arrowObj", true);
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

// --- page

void CenterCityBGTemplate::Awake() {
    guildTipsLabelList.clear();
    for (int k = 0; k < 6; ++k)
        if (Engine::SceneObject* o = gameObject()->Find("TipsObj/label" + std::to_string(k)))
            guildTipsLabelList.emplace_back(o->GetComponent<Engine::UILabel>());
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Add(this, [this](Model::CityPtr city) { RefreshCityInfo(city); });
}

void CenterCityBGTemplate::OnDestroy() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Remove(this);
}

void CenterCityBGTemplate::Start() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* node = gameObject()->Find("effectCloudNode");
    if (ui && node)
        ui->AddEffect(node, "ui_mapcloud", ui->GetView(CenterCityView::m_strPrefabPath), true);
}

void CenterCityBGTemplate::SetInfo(std::vector<Model::CityPtr> infoList, float w, float h) {
    _tabID = !infoList.empty() && infoList.front() ? infoList.front()->Tab() : 0;
    _cityList = std::move(infoList);
    if (Engine::SceneObject* bg = gameObject()->Find("texBg"))
        if (auto* tex = bg->GetComponent<Engine::UITexture>()) {
            tex->color(Engine::Color(1, 1, 1, 1));
            Language::Load("texture/territory_bg");
            tex->mainTexture("texture/territory_bg");
            tex->SetDimensions(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
            bg->SetActive(true);
        }
    if (Engine::SceneObject* mask = gameObject()->Find("maskCollider"))
        if (auto* collider = mask->GetComponent<Engine::UIBoxCollider>())
            collider->size = {w, h, 0};
    CurTabGuildName(_tabID);
}

void CenterCityBGTemplate::CurTabGuildName(uint32_t) {
    const DominatingGuild guild = DominatingGuild::Of(_cityList);
    _guildGuid = guild.key;
    _guildNum = guild.num;
    _guildName = guild.name;
    _guildIcon = guild.icon;
}

namespace {
// The page's six slots, by position 1 to 6.
constexpr const char* kCitySlots[6] = {"CityTemplates1", "CityTemplates2", "CityTemplates3",
                                       "CityTemplates4", "CityTemplates5", "CityTemplates6"};
}  // namespace

CenterCityTemplate* CenterCityBGTemplate::Slot(uint32_t position) const {
    if (position < 1 || position > 6)
        return nullptr;
    Engine::SceneObject* o = gameObject()->Find(kCitySlots[position - 1]);
    return o ? o->GetComponent<CenterCityTemplate>() : nullptr;
}

void CenterCityBGTemplate::RefreshInfo() {
    for (const char* slot : kCitySlots) Show(gameObject(), slot, false);
    for (const Model::CityPtr& c : _cityList) {
        const uint32_t pos = c && c->Data() ? c->Data()->CityPosition : 0;
        if (pos < 1 || pos > 6)
            continue;
        if (CenterCityTemplate* slot = Slot(pos)) {
            slot->gameObject()->SetActive(true);
            slot->SetInfo(c, _guildGuid, _guildNum);
        }
    }
    SetGuildAdditionInfo();
    _shouldRefreshWhenVisible = false;
}

void CenterCityBGTemplate::SetGuildAdditionInfo() {
    Engine::SceneObject* root = gameObject();
    if (_guildNum == 0) {
        Show(root, "TipsObj", false);
        Label(root, "lbNullGuildAddition", Language::GetLanguageById(19380034));
        return;
    }
    Label(root, "lbNullGuildAddition", "");
    Show(root, "TipsObj", true);
    const std::string texts[6] = {Language::GetLanguageById(19380003),
                                  Language::GetLanguageById(19380004),
                                  Language::GetLanguageById(19380005),
                                  _guildName,
                                  std::to_string(_guildNum) + Language::GetLanguageById(19380006),
                                  std::to_string(Bonus(_guildNum)) + "%"};
    for (size_t k = 0; k < guildTipsLabelList.size() && k < 6; ++k)
        if (Engine::UILabel* label = guildTipsLabelList[k].get())
            label->text(texts[k]);
    if (Engine::SceneObject* icon = root->Find("TipsObj/spGuildIcon"))
        if (auto* sprite = icon->GetComponent<Engine::UISprite>()) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                sprite->atlas(ui->GetAtlas("guild_icon"));
            sprite->spriteName(_guildIcon);
        }
}

void CenterCityBGTemplate::RefreshCityInfo(const Model::CityPtr& cityInfo) {
    if (!cityInfo || !cityInfo->Data())
        return;
    auto same = std::find_if(_cityList.begin(), _cityList.end(), [&](const Model::CityPtr& c) {
        return c && c->Data() && c->Data()->ID == cityInfo->Data()->ID;
    });
    if (same == _cityList.end())
        return;
    *same = cityInfo;
    const Model::GuildKey beforeGuid = _guildGuid;
    const uint32_t beforeNum = _guildNum;
    CurTabGuildName(_tabID);
    // Another dominating guild (or none) changes the marks and bonuses of every slot, not only the changed
    // city's: a filled page is filled again.
    if (!_shouldRefreshWhenVisible && (beforeGuid != _guildGuid || beforeNum != _guildNum)) {
        RefreshInfo();
        return;
    }
    SetGuildAdditionInfo();
    const uint32_t pos = cityInfo->Data()->CityPosition;
    if (pos >= 1 && pos <= 6)
        if (CenterCityTemplate* slot = Slot(pos)) {
            slot->gameObject()->SetActive(true);
            slot->SetInfo(cityInfo, _guildGuid, _guildNum);
        }
}

// --- map

void CenterCityView::RegisterDelegates() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Add(this,
                                                [this](Model::CityPtr city) { SetMyCityStateInfo(city); });
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Add(this, &CenterCityView::SetBaseResHandler);
}

void CenterCityView::UnregisterDelegates() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Remove(this);
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->setBaseResHandler.Remove(this, &CenterCityView::SetBaseResHandler);
}

void CenterCityView::SetBaseResHandler(Game::EBaseResType type, uint32_t, uint32_t) {
    if (type == Game::EBaseResType::Gold || type == Game::EBaseResType::Diamond ||
        type == Game::EBaseResType::Food)
        ShowResources();
}

void CenterCityView::Awake() {
    RegisterDelegates();
    // The pages take the scroll view's size once its panel has laid itself out.
    if (Engine::SceneObject* sv = gameObject()->Find("core/sv"))
        if (auto* panel = sv->GetComponent<Engine::UIPanel>())
            panel->onAnchorUpdate.Add(this, &CenterCityView::RefreshSize);
    RegisterMessage("ClickPageLeft", [this](const Engine::MessageArg&) { ClickPageLeft(); });
    RegisterMessage("ClickPageRight", [this](const Engine::MessageArg&) { ClickPageRight(); });
    RegisterMessage("ClickMyCityBtn", [this](const Engine::MessageArg&) { ClickMyCityBtn(); });
    RegisterMessage("ClcikEnemyBtn", [this](const Engine::MessageArg&) { ClcikEnemyBtn(); });
    RegisterMessage("ClickCityInfoBtn", [this](const Engine::MessageArg&) { ClickCityInfoBtn(); });
    RegisterMessage("ClickShopBtn", [this](const Engine::MessageArg&) { ClickShopBtn(); });
    RegisterMessage("ClickSupportBtn", [this](const Engine::MessageArg&) { ClickSupportBtn(); });
    RegisterMessage("ClickGuildCityBtn", [this](const Engine::MessageArg&) { ClickGuildCityBtn(); });
    RegisterMessage("ClickSearchBtn", [this](const Engine::MessageArg&) { ClickSearchBtn(); });
    RegisterMessage("HideSearchCityBox", [this](const Engine::MessageArg&) { HideSearchCityBox(); });
    for (uint32_t star = 1; star <= 6; ++star)
        RegisterMessage("ClickSearchCityBox" + std::to_string(star),
                        [this, star](const Engine::MessageArg&) { ClickSearchCityBox(star); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void CenterCityView::ClcikEnemyBtn() {
    if (auto* c = Controller::CenterCityController::Instance())
        c->SendMsg_GetEnemyPlayerList("");
}

void CenterCityView::ClickCityInfoBtn() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (auto* c = Controller::CenterCityController::Instance(); c && proxy)
        c->SendMsg_GetCityMasterChangeList(proxy->MaxCityInfoID());
}

void CenterCityView::ClickShopBtn() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::CrossServerShop, 0);
}

void CenterCityView::ClickSupportBtn() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* arrange =
                ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH))
            arrange->SetInfo(Game::EChallengeType::maze);
}

void CenterCityView::ClickGuildCityBtn() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy || proxy->GuildNumDic().empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(10140028));
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<CenterCityGuildView>(CenterCityGuildView::m_strPrefabPath);
}

void CenterCityView::ClickSearchBtn() {
    Show(gameObject(), "core/searchCityBoxView", true);
}

void CenterCityView::HideSearchCityBox() {
    Show(gameObject(), "core/searchCityBoxView", false);
}

void CenterCityView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(gameObject()->Find("core"), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityView::RealClose() {
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->ShouldBlockMainUIGuideChecking = false;
        gc->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void CenterCityView::OnDestroy() {
    UnregisterDelegates();
    if (Engine::SceneObject* sv = gameObject()->Find("core/sv"))
        if (auto* panel = sv->GetComponent<Engine::UIPanel>())
            panel->onAnchorUpdate.Remove(this, &CenterCityView::RefreshSize);
    if (auto* center = gameObject()->Find("core/sv/gd")
                           ? gameObject()->Find("core/sv/gd")->GetComponent<Engine::UICenterOnChild>()
                           : nullptr)
        center->onFinished.Remove(this);
    // Leaving the map leads home, wherever it was opened (the battle result reopens it in the battle scene);
    // a battle being entered closes every view and must not be undone.
    if (Game::GameController* gc = Game::GameController::Instance(); gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

void CenterCityView::ShowResources() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    Label(gameObject(), "core/goldLabel",
          UI::UIUtil::ParseResCount(game->GetBaseRes(Game::EBaseResType::Gold)));
    Label(gameObject(), "core/diamondLabel",
          UI::UIUtil::ParseResCount(game->GetBaseRes(Game::EBaseResType::Diamond)));
    Label(gameObject(), "core/foodLabel",
          UI::UIUtil::ParseResCount(game->GetBaseRes(Game::EBaseResType::Food)));
}

void CenterCityView::Start() {
    ShowResources();
    Engine::SceneObject* root = gameObject();
    Label(root, "core/lbTitle", Language::GetLanguageById(19380001));
    Label(root, "core/btnShop/lbShop", Language::GetLanguageById(10510006));
    Label(root, "core/btnEnemy/lbEnemy", Language::GetLanguageById(19380024));
    Label(root, "core/btnCityInfo/lbCityInfo", Language::GetLanguageById(19380012));
    Label(root, "core/btnSupport/lbSupport", Language::GetLanguageById(15008004));
    Label(root, "core/btnSearch/lbSearch", Language::GetLanguageById(19380010));
    Label(root, "core/btnGuildCity/lbGuildCity", Language::GetLanguageById(19380011));
    Show(root, "core/searchCityBoxView", false);
    SetMyCityStateInfo(nullptr);
    const auto& pictures = Game::GameData::GetGameData().serverCityTexs;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (Engine::SceneObject* o = root->Find("core/spCityTexList/tex" + std::to_string(i)))
            UI::SetLanguageMaterial(o->GetComponent<Engine::UITexture>(), "texture/" + pictures[i] + "_m");
}

// The page size is the scroll view's clip region, taken at the panel's first layout only.
void CenterCityView::RefreshSize() {
    if (_hasUpdatedSize)
        return;
    Engine::SceneObject* sv = gameObject()->Find("core/sv");
    auto* panel = sv ? sv->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel)
        return;
    _hasUpdatedSize = true;
    const Engine::Vector4 clip = panel->baseClipRegion();
    UI::UIUtil::REAL_SCREEN_WIDTH = clip.z;
    UI::UIUtil::REAL_SCREEN_HEIGHT = clip.w;
    panel->onAnchorUpdate.Remove(this, &CenterCityView::RefreshSize);
    DoneRefreshSize();
}

// The map opens on my city's tab, or tab 1.
void CenterCityView::DoneRefreshSize() {
    if (Engine::SceneObject* gd = gameObject()->Find("core/sv/gd"))
        if (auto* grid = gd->GetComponent<Engine::UIGrid>()) {
            grid->cellWidth = UI::UIUtil::REAL_SCREEN_WIDTH;
            grid->cellHeight = UI::UIUtil::REAL_SCREEN_HEIGHT;
        }
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    RefreshChapters(proxy && proxy->MyCity() ? proxy->MyCity()->Tab() : 1, true);
}

CenterCityBGTemplate* CenterCityView::AddPage(uint32_t tab, size_t at) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    Engine::SceneObject* gd = gameObject()->Find("core/sv/gd");
    Engine::SceneObject* pageTemplate = gameObject()->Find("core/template");
    if (!proxy || !gd || !pageTemplate)
        return nullptr;
    std::vector<Model::CityPtr> cities = proxy->GetCenterCitysByTab(tab);
    if (cities.empty())
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(pageTemplate, gd);
    copy->name("page" + std::to_string(tab));
    copy->SetActive(true);
    auto* page = copy->GetComponent<CenterCityBGTemplate>();
    if (!page) {
        Engine::SceneObject::DestroyImmediate(copy);
        return nullptr;
    }
    page->SetInfo(std::move(cities), UI::UIUtil::REAL_SCREEN_WIDTH, UI::UIUtil::REAL_SCREEN_HEIGHT);
    page->MarkAsShouldRefresh();
    templates.insert(templates.begin() + static_cast<std::ptrdiff_t>(std::min(at, templates.size())), copy);
    return page;
}

CenterCityBGTemplate* CenterCityView::Page(size_t index) const {
    return index < templates.size() && templates[index]
               ? templates[index]->GetComponent<CenterCityBGTemplate>()
               : nullptr;
}

std::vector<uint32_t> CenterCityView::PageTabs() const {
    std::vector<uint32_t> tabs;
    for (size_t i = 0; i < templates.size(); ++i)
        if (const CenterCityBGTemplate* page = Page(i))
            tabs.push_back(page->TabID());
    return tabs;
}

uint32_t CenterCityView::CurrentTab() const {
    const CenterCityBGTemplate* page = Page(static_cast<size_t>(std::max(_currentIndex, 0)));
    return page ? page->TabID() : 0;
}

CenterCityTemplate* CenterCityView::Slot(uint32_t position) const {
    const CenterCityBGTemplate* page = Page(static_cast<size_t>(std::max(_currentIndex, 0)));
    return page ? page->Slot(position) : nullptr;
}

void CenterCityView::RefreshChapters(uint32_t tabID, bool onInit) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy)
        return;
    uint32_t t = tabID == 0 ? 1 : tabID;
    if (t > proxy->MaxTab())
        t = proxy->MaxTab();
    if (!onInit)
        return;
    _currentTabID = t;
    _currentIndex = 0;
    templates.clear();
    Engine::SceneObject* gd = gameObject()->Find("core/sv/gd");
    auto* sv = gameObject()->Find("core/sv")
                   ? gameObject()->Find("core/sv")->GetComponent<Engine::UIScrollView>()
                   : nullptr;
    if (gd) {
        UI::TransformUtil::ClearChildren(gd, true);
        if (auto* grid = gd->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    }
    if (sv)
        sv->ResetPosition();
    // With no cities at all (no tab) no page is made.
    for (uint32_t tab = t; t != 0 && tab < t + 3; ++tab)
        if (CenterCityBGTemplate* page = AddPage(tab, templates.size()); page && t == 0)
            page->RefreshInfo();
    if (gd)
        if (auto* grid = gd->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    if (sv)
        sv->ResetPosition();
    SwitchChapter(false);
}

void CenterCityView::SwitchChapter(bool playScrollEffect) {
    if (templates.empty()) {
        RefreshPageButton();
        return;
    }
    // Trim: at most five pages stay before one is added.
    if (templates.size() > kMaxPages) {
        if (_currentIndex >= 3) {
            if (CenterCityBGTemplate* first = Page(0); first && first->TabID() == _currentTabID)
                ++_currentTabID;
            Engine::SceneObject::DestroyImmediate(templates.front().get());
            templates.erase(templates.begin());
            --_currentIndex;
        } else {
            if (CenterCityBGTemplate* last = Page(templates.size() - 1);
                last && last->TabID() == _currentTabID)
                --_currentTabID;
            Engine::SceneObject::DestroyImmediate(templates.back().get());
            templates.pop_back();
        }
    }
    _currentIndex = std::clamp<int32_t>(_currentIndex, 0, static_cast<int32_t>(templates.size()) - 1);
    Engine::SceneObject* sv = gameObject()->Find("core/sv");
    Engine::SceneObject* gd = sv ? sv->Find("gd") : nullptr;
    auto* scroll = sv ? sv->GetComponent<Engine::UIScrollView>() : nullptr;
    auto* center = gd ? gd->GetComponent<Engine::UICenterOnChild>() : nullptr;
    Engine::SceneObject* current = templates[static_cast<size_t>(_currentIndex)].get();
    if (playScrollEffect && center) {
        center->enabled(false);
        center->onFinished.Add(this, [this] { OnCenter(); });
        center->CenterOn(current);
    } else {
        if (scroll)
            scroll->MoveRelative({-static_cast<float>(_currentIndex) * UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0});
        if (center)
            center->enabled(true);
    }
    CenterCityBGTemplate* page = current->GetComponent<CenterCityBGTemplate>();
    if (page && page->ShouldRefreshWhenVisible())
        page->RefreshInfo();
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const uint32_t maxTab = proxy ? proxy->MaxTab() : 0;
    // Grow: a neighbour beyond the window's edge is made as the edge is reached.
    if (page && static_cast<size_t>(_currentIndex) == templates.size() - 1 && maxTab >= page->TabID() + 1) {
        const Engine::Vector3 at =
            templates.back()->localPosition() + Engine::Vector3{UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0};
        const uint32_t tab = _currentTabID + static_cast<uint32_t>(_currentIndex) + 1;
        if (CenterCityBGTemplate* added = AddPage(tab, templates.size()))
            added->gameObject()->localPosition(at);
    } else if (page && _currentIndex == 0 && page->TabID() >= 2) {
        const Engine::Vector3 at =
            templates.front()->localPosition() - Engine::Vector3{UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0};
        if (CenterCityBGTemplate* added = AddPage(_currentTabID - 1, 0)) {
            --_currentTabID;
            added->gameObject()->localPosition(at);
            ++_currentIndex;
        }
    }
    if (Engine::SceneObject* picker = gameObject()->Find("core/tabChangeView"))
        if (auto* tabs = picker->GetComponent<TabChangeView>())
            tabs->ShowCurBoxIndex(CurrentTab());
    Label(gameObject(), "core/lbTitle", Language::GetLanguageById(19380001) + std::to_string(CurrentTab()));
    RefreshPageButton();
}

void CenterCityView::OnCenter() {
    Engine::SceneObject* gd = gameObject()->Find("core/sv/gd");
    if (auto* center = gd ? gd->GetComponent<Engine::UICenterOnChild>() : nullptr) {
        center->onFinished.Remove(this);
        center->enabled(true);
    }
}

void CenterCityView::RefreshPageButton() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const uint32_t tab = CurrentTab();
    auto colour = [&](const char* part, bool enabled) {
        if (Engine::SceneObject* o = gameObject()->Find(part))
            if (auto* sprite = o->GetComponent<Engine::UISprite>())
                sprite->color(enabled ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
    };
    colour("core/spLeftBtn", tab > 1);
    colour("core/spRightBtn", proxy && tab != 0 && proxy->MaxTab() >= tab + 1);
}

bool CenterCityView::PageButtonEnabled(const char* part) const {
    Engine::SceneObject* o = gameObject()->Find(part);
    auto* sprite = o ? o->GetComponent<Engine::UISprite>() : nullptr;
    return sprite && !(sprite->color() == UI::UIUtil::BTN_DISABLE_COLOR);
}

void CenterCityView::ClickPageLeft() {
    if (!PageButtonEnabled("core/spLeftBtn"))
        return;
    _currentIndex = std::max(0, _currentIndex - 1);
    SwitchChapter(true);
    // Only the current page and its neighbours stay active.
    if (static_cast<size_t>(_currentIndex + 2) < templates.size())
        templates[static_cast<size_t>(_currentIndex + 2)]->SetActive(false);
    if (_currentIndex > 0)
        templates[static_cast<size_t>(_currentIndex - 1)]->SetActive(true);
}

void CenterCityView::ClickPageRight() {
    if (!PageButtonEnabled("core/spRightBtn"))
        return;
    _currentIndex = std::min(static_cast<int32_t>(templates.size()) - 1, _currentIndex + 1);
    SwitchChapter(true);
    if (static_cast<size_t>(_currentIndex + 1) < templates.size())
        templates[static_cast<size_t>(_currentIndex + 1)]->SetActive(true);
    if (_currentIndex > 1)
        templates[static_cast<size_t>(_currentIndex - 2)]->SetActive(false);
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

void CenterCityView::ClickSearchCityBox(uint32_t boxStar) {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        RefreshChapters(proxy->GetNullCenterCityByStarLV(boxStar), true);
    HideSearchCityBox();
}

const std::string& CenterCityView::StateText() const {
    return m_state;
}

// The state comes from my city, whichever city changed.
void CenterCityView::SetMyCityStateInfo(const Model::CityPtr&) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const Model::CityPtr& mine = proxy ? proxy->MyCity() : Model::CityPtr{};
    m_counting = mine && mine->Master() && mine->Master()->has_hold_info();
    if (mine && mine->Data())
        Picture(gameObject(), "core/spState", mine->Data()->CityPhoto);
    if (!m_counting) {
        const auto& pictures = Game::GameData::GetGameData().serverCityTexs;
        if (!mine && !pictures.empty())
            Picture(gameObject(), "core/spState", pictures.front());
        m_state = Language::GetLanguageById(19380002);
        Label(gameObject(), "core/lbState", m_state);
    }
}

void CenterCityView::Update() {
    if (!m_counting)
        return;
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!proxy || !proxy->MyCity() || !game) {
        SetMyCityStateInfo(nullptr);
        return;
    }
    const auto& hold = proxy->MyCity()->Master()->hold_info();
    const int64_t held = game->ServerTimeTicksSEC() - int64_t{hold.holdbegintime()};
    if (held < int64_t{hold.totaltime()}) {
        m_state = UI::TimeUtil::FormatTimeToHMS(int64_t{hold.totaltime()} - held);
        Label(gameObject(), "core/lbState", m_state);
        return;
    }
    // The hold ran out: my city is empty again, without a server message.
    m_counting = false;
    proxy->CleanMyCenterCity();
}

}  // namespace Zel::CenterCity::View
