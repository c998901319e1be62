/*
 * Shows the city war as a row of full-width pages, one per tab, each with up to six city slots.
 * The map view keeps a small sliding window of pages, and SwitchChapter trims, scrolls, fills and
 * extends it; page slots are filled when the page is first shown. City changes arrive through the
 * proxy's refresh event, on which each page updates its own city and the map updates the state
 * line of my city. Pages need the screen size, so the first build waits for the scroll panel's
 * layout. The map's Update counts down my hold and clears the city when it ends.
 */
#include "crossserver/centercity/CenterCityView.h"

#include <algorithm>
#include <cmath>

#include "campaign/map/ArrangeHeroMainView.h"
#include "crossserver/centercity/CenterCityController.h"
#include "crossserver/centercity/CenterCityDetailView.h"
#include "crossserver/centercity/CenterCityTabViews.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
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
// A city picture: the material "texture/<name>_m".
void Picture(const Engine::Ref<Engine::UITexture>& texture, const std::string& name) {
    if (Engine::UITexture* tex = texture.get())
        tex->material("texture/" + name + "_m");
}
constexpr uint32_t kMaxPages = 5;  // the window is trimmed to this before a page is added
// The count has to match an entry exactly: a table holding only 4 gives no bonus for 5.
uint32_t Bonus(uint32_t num) {
    for (const auto& [count, percent] : Game::GameData::GetGameData().GuildAddition)
        if (count == num)
            return percent;
    return 0;
}
}  // namespace

// A guild dominates with more than three of the given cities, so four are needed; on a page of six
// at most one guild can reach that. With a split of 4 and 2 the first guild is returned with 4,
// with 3 and 3 the result is empty.
DominatingGuild DominatingGuild::Of(const std::vector<Model::CityPtr>& cities) {
    std::vector<std::pair<Model::GuildKey, uint32_t>> counts;
    // Runs parallel to `counts`: entry k is the master of the first city found for guild k and
    // supplies its name and icon. The pointers stay valid because `cities` keeps the city objects
    // alive during the call.
    std::vector<const Protocol::CenterCityMaster*> first;
    for (const Model::CityPtr& c : cities) {
        const Model::GuildKey key = c ? c->GuildGuid() : Model::GuildKey{};
        // Cities without a guild key, including null entries, do not count.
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

// Moves the five-box row only when the wanted tab lies outside it. With 12 tabs and first box 1,
// tab 3 leaves the row alone and tab 6 makes 6 the first; tab 11 would run past the end, so the
// first becomes 12 - 4 = 8. A first index of 0 always triggers a new placement.
uint32_t TabBoxes::SetInfo(uint32_t& curFirstIndex, int64_t index, uint32_t maxTab) {
    // Treated as at least 1, so the clamp below has a valid range even when there are no tabs.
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

void ShowCityStars(Engine::UIGrid* gd, Engine::SceneObject* starTemplate, Engine::SceneObject* bigStar,
                   Engine::UILabel* starLV, uint32_t stars) {
    // Cleared first because a slot is filled again on refreshes, and the old stars would otherwise
    // pile up.
    if (gd)
        UI::TransformUtil::ClearChildren(gd->gameObject(), true);
    // Up to five stars are drawn one by one; six or more become one big star with the number on
    // it. The grid was emptied above, so both forms do not show together.
    if (stars > 5) {
        Label(starLV, std::to_string(stars));
        Show(bigStar, true);
        return;
    }
    for (uint32_t k = 0; gd && starTemplate && k < stars; ++k) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(starTemplate, gd->gameObject());
        copy->name("star" + std::to_string(k + 1));
        copy->SetActive(true);
    }
    // Undoes the big star that an earlier call may have left on this slot.
    Label(starLV, "");
    Show(bigStar, false);
    if (gd)
        gd->Reposition();
}

// --- slot

void CenterCityTemplate::Awake() {
    Bind();
    RegisterMessage("ClickCityBtn", [this](const Engine::MessageArg&) { ClickCityBtn(); });
}

// Runs from Awake or from SetInfo, whichever comes first, because a page may fill a slot before
// the slot's Awake.
void CenterCityTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    auto label = [&](const char* path) { return b.TryGet<Engine::UILabel>(path); };
    spCityTex = b.TryGet<Engine::UITexture>("spCityTex");
    lbNull = label("lbNull");
    levelLimit = label("levelLimit");
    arrowObj = r->Find("arrowObj");
    gd = b.TryGet<Engine::UIGrid>("gd");
    starTemplate = r->Find("starTemplate");
    bigStar = r->Find("bigStar");
    starLV = label("bigStar/starLV");
    masterObj = r->Find("masterObj");
    spUserIcon = b.TryGet<Engine::UISprite>("masterObj/spUserIcon");
    lbName = label("masterObj/lbName");
    lbServerName = label("masterObj/lbServerName");
    lbGuild = label("masterObj/lbGuild");
    lbFightValue = label("masterObj/lbFightValue");
    lbLV = label("masterObj/lbLV");
}

// Fills the slot from scratch: first what any city has, then the master's part if there is one.
// `guild` and `num` are the page's dominating guild and its city count, and they decide the mark
// and bonus.
void CenterCityTemplate::SetInfo(Model::CityPtr info, Model::GuildKey guild, uint32_t num) {
    Bind();
    curCity = std::move(info);
    // Reset so that a slot whose city lost the bonus does not pass the old value on to the detail
    // view.
    addValue = 0;
    // Set as for an unheld city; the text is blanked again further down once a master is known.
    Label(lbNull, Language::GetLanguageById(19380037));
    Show(arrowObj, false);
    const Model::CenterCityData* row = curCity ? curCity->Data().get() : nullptr;
    if (row) {
        Picture(spCityTex, row->CityPhoto);
        // Takes the value of the first entry, or 0 when the table sets no limit.
        auto limit = [](const Model::Limits& l) { return l.empty() ? 0u : l.begin()->second; };
        Label(levelLimit, Language::GetLanguageById(133900013, limit(row->restrictDicMin)) + "~" +
                              std::to_string(limit(row->restrictDicMax)));
        ShowCityStars(gd.get(), starTemplate.get(), bigStar.get(), starLV.get(), row->StarLV);
    }
    const Protocol::CenterCityMaster* master = curCity ? curCity->Master() : nullptr;
    Show(masterObj, master != nullptr);
    // An unheld or missing city ends here with the master block hidden, so curCity is known to be
    // set from here on.
    if (!master)
        return;
    Label(lbNull, "");
    Label(lbName, master->charname());
    Label(lbServerName, master->servername());
    Label(lbFightValue, Language::GetLanguageById(14830002, UI::UIUtil::ParseResCount(master->effect())));
    Label(lbGuild, master->guildname());
    Label(lbLV, Language::GetLanguageById(10180005, UI::UIUtil::ParseResCount(master->charlv())));
    UI::UIUtil::SetHeroPhoto(spUserIcon.get(), master->photo());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const bool mine = game && game->playerInfo() && game->playerInfo()->charId == master->charid();
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    // The proxy keeps the bonus of my own city for the map's my-city button. It goes back to 0
    // first and is set again below if my guild still dominates the page.
    if (mine && proxy)
        proxy->addValue = 0;
    if (guild && guild == curCity->GuildGuid()) {
        Show(arrowObj, true);
        addValue = Bonus(num);
        if (mine && proxy)
            proxy->addValue = addValue;
    }
}

void CenterCityTemplate::ClickCityBtn() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !curCity)
        return;
    // The detail view gets the bonus worked out when this slot was last filled.
    if (auto* detail = ui->Open<CenterCityDetailView>(CenterCityDetailView::m_strPrefabPath))
        detail->SetInfo(curCity, addValue);
}

// --- page

void CenterCityBGTemplate::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    texBg = b.TryGet<Engine::UITexture>("texBg");
    maskCollider = b.TryGet<Engine::UIBoxCollider>("maskCollider");
    effectCloudNode = r->Find("effectCloudNode");
    // Pointers to the six separate members let the loop bind them by number; "CityTemplates1" goes
    // to the first.
    Engine::Ref<CenterCityTemplate>* slots[6] = {&CityTemplates1, &CityTemplates2, &CityTemplates3,
                                                 &CityTemplates4, &CityTemplates5, &CityTemplates6};
    for (int k = 0; k < 6; ++k)
        *slots[k] = b.TryGet<CenterCityTemplate>("CityTemplates" + std::to_string(k + 1));
    TipsObj = r->Find("TipsObj");
    spGuildIcon = b.TryGet<Engine::UISprite>("TipsObj/spGuildIcon");
    lbNullGuildAddition = b.TryGet<Engine::UILabel>("lbNullGuildAddition");
    guildTipsLabelList.clear();
    for (int k = 0; k < 6; ++k)
        if (auto* label = b.TryGet<Engine::UILabel>("TipsObj/label" + std::to_string(k)))
            guildTipsLabelList.emplace_back(label);
}

void CenterCityBGTemplate::Awake() {
    Bind();
    // The handler captures this page, so OnDestroy has to remove it before the page is gone.
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Add(this, [this](Model::CityPtr city) { RefreshCityInfo(city); });
}

void CenterCityBGTemplate::OnDestroy() {
    if (CenterCityProxy* proxy = CenterCityProxy::Instance())
        proxy->RefreshCenterCityViewHandler.Remove(this);
}

void CenterCityBGTemplate::Start() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    Engine::SceneObject* node = effectCloudNode.get();
    if (ui && node)
        ui->AddEffect(node, "ui_mapcloud", ui->GetView(CenterCityView::m_strPrefabPath), true);
}

// Takes the tab's cities and sizes the page, but leaves the slots alone; RefreshInfo fills those
// when the page comes into view. The dominating guild is worked out here already, because
// RefreshInfo passes it to each slot.
void CenterCityBGTemplate::SetInfo(std::vector<Model::CityPtr> infoList, float w, float h) {
    Bind();
    // The list comes from a single tab, so the first city gives the page's tab; an empty list
    // gives 0.
    _tabID = !infoList.empty() && infoList.front() ? infoList.front()->Tab() : 0;
    _cityList = std::move(infoList);
    if (Engine::UITexture* tex = texBg.get()) {
        tex->color(Engine::Color(1, 1, 1, 1));
        Language::Load("texture/territory_bg");
        tex->mainTexture("texture/territory_bg");
        // Rounded up so the picture does not fall short of a fractional page size: 1136.4 becomes
        // 1137.
        tex->SetDimensions(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
        tex->gameObject()->SetActive(true);
    }
    if (Engine::UIBoxCollider* collider = maskCollider.get())
        collider->size = {w, h, 0};
    CurTabGuildName(_tabID);
}

// Works out the guild from the page's current city list, so it has to run again after that list
// changes.
void CenterCityBGTemplate::CurTabGuildName(uint32_t) {
    const DominatingGuild guild = DominatingGuild::Of(_cityList);
    _guildGuid = guild.key;
    _guildNum = guild.num;
    _guildName = guild.name;
    _guildIcon = guild.icon;
}

// Positions are 1 to 6 as in the city table, so position 1 is array entry 0; other numbers give
// null.
CenterCityTemplate* CenterCityBGTemplate::Slot(uint32_t position) const {
    const Engine::Ref<CenterCityTemplate>* slots[6] = {&CityTemplates1, &CityTemplates2, &CityTemplates3,
                                                       &CityTemplates4, &CityTemplates5, &CityTemplates6};
    return position >= 1 && position <= 6 ? slots[position - 1]->get() : nullptr;
}

void CenterCityBGTemplate::RefreshInfo() {
    // Each slot is hidden first, so a position without a city stays hidden.
    for (uint32_t position = 1; position <= 6; ++position)
        if (CenterCityTemplate* slot = Slot(position))
            slot->gameObject()->SetActive(false);
    for (const Model::CityPtr& c : _cityList) {
        const uint32_t pos = c && c->Data() ? c->Data()->CityPosition : 0;
        // A city without table data gets position 0 and is skipped here.
        if (pos < 1 || pos > 6)
            continue;
        if (CenterCityTemplate* slot = Slot(pos)) {
            slot->gameObject()->SetActive(true);
            slot->SetInfo(c, _guildGuid, _guildNum);
        }
    }
    SetGuildAdditionInfo();
    // The page now matches its list, so later visits skip the fill and a change of guild refills
    // it at once.
    _shouldRefreshWhenVisible = false;
}

void CenterCityBGTemplate::SetGuildAdditionInfo() {
    // A count of 0 stands for no dominating guild: the tip block gives way to a plain text.
    if (_guildNum == 0) {
        Show(TipsObj, false);
        Label(lbNullGuildAddition, Language::GetLanguageById(19380034));
        return;
    }
    Label(lbNullGuildAddition, "");
    Show(TipsObj, true);
    const std::string texts[6] = {Language::GetLanguageById(19380003),
                                  Language::GetLanguageById(19380004),
                                  Language::GetLanguageById(19380005),
                                  _guildName,
                                  std::to_string(_guildNum) + Language::GetLanguageById(19380006),
                                  std::to_string(Bonus(_guildNum)) + "%"};
    for (size_t k = 0; k < guildTipsLabelList.size() && k < 6; ++k)
        if (Engine::UILabel* label = guildTipsLabelList[k].get())
            label->text(texts[k]);
    if (Engine::UISprite* sprite = spGuildIcon.get()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            sprite->atlas(ui->GetAtlas("guild_icon"));
        sprite->spriteName(_guildIcon);
    }
}

// Receives changes of cities on any tab. A page takes part only when the changed city is in its
// list, matched by table id.
void CenterCityBGTemplate::RefreshCityInfo(const Model::CityPtr& cityInfo) {
    if (!cityInfo || !cityInfo->Data())
        return;
    auto same = std::find_if(_cityList.begin(), _cityList.end(), [&](const Model::CityPtr& c) {
        return c && c->Data() && c->Data()->ID == cityInfo->Data()->ID;
    });
    if (same == _cityList.end())
        return;
    *same = cityInfo;
    // The old guild and count are saved before the recalculation, to compare them below. If a
    // guild falls from four cities to three, for example, nobody dominates any more and the other
    // three slots lose their marks as well.
    const Model::GuildKey beforeGuid = _guildGuid;
    const uint32_t beforeNum = _guildNum;
    CurTabGuildName(_tabID);
    // Another dominating guild (or none) changes the marks and bonuses of every slot, not only the changed
    // city's: a filled page is filled again.
    if (!_shouldRefreshWhenVisible && (beforeGuid != _guildGuid || beforeNum != _guildNum)) {
        RefreshInfo();
        return;
    }
    // Reached when the guild is unchanged, or when the page has not been filled yet. In the second
    // case the slot set here is written again by the later RefreshInfo.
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
    // Other resources are not shown on the map, so their changes need no redraw.
    if (type == Game::EBaseResType::Gold || type == Game::EBaseResType::Diamond ||
        type == Game::EBaseResType::Food)
        ShowResources();
}

void CenterCityView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* r = gameObject();
    const Engine::UIBinder b(r);
    auto label = [&](const char* path) { return b.TryGet<Engine::UILabel>(path); };
    core = r->Find("core");
    sv = b.TryGet<Engine::UIScrollView>("core/sv");
    // The grid and the centring component sit on the same object, whose children are the pages.
    gd = b.TryGet<Engine::UIGrid>("core/sv/gd");
    center = b.TryGet<Engine::UICenterOnChild>("core/sv/gd");
    templateObj = r->Find("core/template");
    spLeftBtn = b.TryGet<Engine::UISprite>("core/spLeftBtn");
    spRightBtn = b.TryGet<Engine::UISprite>("core/spRightBtn");
    foodLabel = label("core/foodLabel");
    goldLabel = label("core/goldLabel");
    diamondLabel = label("core/diamondLabel");
    lbTitle = label("core/lbTitle");
    lbShop = label("core/btnShop/lbShop");
    lbEnemy = label("core/btnEnemy/lbEnemy");
    lbCityInfo = label("core/btnCityInfo/lbCityInfo");
    lbSupport = label("core/btnSupport/lbSupport");
    lbGuildCity = label("core/btnGuildCity/lbGuildCity");
    lbSearch = label("core/btnSearch/lbSearch");
    lbState = label("core/lbState");
    spState = b.TryGet<Engine::UITexture>("core/spState");
    tabChangeView = b.TryGet<TabChangeView>("core/tabChangeView");
    searchCityBoxView = r->Find("core/searchCityBoxView");
    spCityTexList.clear();
    // The pictures follow the order of the child objects, and Start pairs them by index with the
    // configured names.
    if (Engine::SceneObject* list = r->Find("core/spCityTexList"))
        for (const auto& child : list->children())
            spCityTexList.emplace_back(child->GetComponent<Engine::UITexture>());
}

void CenterCityView::Awake() {
    Bind();
    RegisterDelegates();
    // The pages take the scroll view's size once its panel has laid itself out.
    if (auto* panel = sv ? sv->gameObject()->GetComponent<Engine::UIPanel>() : nullptr)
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
    // The star number is captured by value, so each of the messages ClickSearchCityBox1 to
    // ClickSearchCityBox6 searches for its own star level.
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
    // Passing the highest record id already held lets the answer be appended to the proxy's log
    // without repeating earlier records.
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
    // The list is not opened when it would have no rows; the player gets a message instead.
    if (!proxy || proxy->GuildNumDic().empty()) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(10140028));
        return;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open<CenterCityGuildView>(CenterCityGuildView::m_strPrefabPath);
}

void CenterCityView::ClickSearchBtn() {
    Show(searchCityBoxView, true);
}

void CenterCityView::HideSearchCityBox() {
    Show(searchCityBoxView, false);
}

// Starts the closing animation and names "RealClose" as the message for its end; the view itself
// is closed there.
void CenterCityView::ClickClose() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::FullScreenView);
}

void CenterCityView::RealClose() {
    // Both guide flags are switched off when the map closes through this path, before the view
    // goes away.
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->ShouldBlockMainUIGuideChecking = false;
        gc->IsGuidingToBattle = false;
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(m_strPrefabPath);
}

void CenterCityView::OnDestroy() {
    // The proxy, the game proxy, the panel and the centring component hold callbacks into this
    // view, so they are dropped before anything else happens.
    UnregisterDelegates();
    if (auto* panel = sv ? sv->gameObject()->GetComponent<Engine::UIPanel>() : nullptr)
        panel->onAnchorUpdate.Remove(this, &CenterCityView::RefreshSize);
    if (Engine::UICenterOnChild* centring = center.get())
        centring->onFinished.Remove(this);
    // Leaving the map leads home, wherever it was opened (the battle result reopens it in the battle scene);
    // a battle being entered closes every view and must not be undone.
    if (Game::GameController* gc = Game::GameController::Instance(); gc && !gc->WaitingEnterBattle())
        gc->LoadHome();
}

void CenterCityView::ShowResources() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    Label(goldLabel, UI::UIUtil::ParseResCount(game->GetBaseRes(Game::EBaseResType::Gold)));
    Label(diamondLabel, UI::UIUtil::ParseResCount(game->GetBaseRes(Game::EBaseResType::Diamond)));
    Label(foodLabel, UI::UIUtil::ParseResCount(game->GetBaseRes(Game::EBaseResType::Food)));
}

void CenterCityView::Start() {
    ShowResources();
    Label(lbTitle, Language::GetLanguageById(19380001));
    Label(lbShop, Language::GetLanguageById(10510006));
    Label(lbEnemy, Language::GetLanguageById(19380024));
    Label(lbCityInfo, Language::GetLanguageById(19380012));
    Label(lbSupport, Language::GetLanguageById(15008004));
    Label(lbSearch, Language::GetLanguageById(19380010));
    Label(lbGuildCity, Language::GetLanguageById(19380011));
    Show(searchCityBoxView, false);
    // The argument is not used; the call draws the first state of my city, since no refresh event
    // may have come yet.
    SetMyCityStateInfo(nullptr);
    const auto& pictures = Game::GameData::GetGameData().serverCityTexs;
    // Stops at the shorter of the two lists, so extra names or extra pictures are left as they
    // are.
    for (size_t i = 0; i < pictures.size() && i < spCityTexList.size(); ++i)
        UI::SetLanguageMaterial(spCityTexList[i].get(), "texture/" + pictures[i] + "_m");
}

// The page size is the scroll view's clip region, taken at the panel's first layout only.
void CenterCityView::RefreshSize() {
    if (_hasUpdatedSize)
        return;
    auto* panel = sv ? sv->gameObject()->GetComponent<Engine::UIPanel>() : nullptr;
    if (!panel)
        return;
    // Set before the rest, so a further layout event does not rebuild the map and throw the player
    // back to the first page shown.
    _hasUpdatedSize = true;
    // z and w of the clip region are its width and height. They go into shared static values that
    // the grid cells, the page sizes and the page offsets are all computed from.
    const Engine::Vector4 clip = panel->baseClipRegion();
    UI::UIUtil::REAL_SCREEN_WIDTH = clip.z;
    UI::UIUtil::REAL_SCREEN_HEIGHT = clip.w;
    panel->onAnchorUpdate.Remove(this, &CenterCityView::RefreshSize);
    DoneRefreshSize();
}

// The map opens on my city's tab, or tab 1.
void CenterCityView::DoneRefreshSize() {
    // The cell size has to be set before RefreshChapters, whose Reposition spaces the pages by it.
    if (Engine::UIGrid* grid = gd.get()) {
        grid->cellWidth = UI::UIUtil::REAL_SCREEN_WIDTH;
        grid->cellHeight = UI::UIUtil::REAL_SCREEN_HEIGHT;
    }
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    RefreshChapters(proxy && proxy->MyCity() ? proxy->MyCity()->Tab() : 1, true);
}

// Creates the page of a tab and inserts it in the window at `at`, or at the end if `at` is too
// large. It returns null and leaves the window as it was when the tab has no cities, which is how
// callers find out that a tab does not exist.
CenterCityBGTemplate* CenterCityView::AddPage(uint32_t tab, size_t at) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    Engine::SceneObject* pageTemplate = templateObj.get();
    if (!proxy || !gd || !pageTemplate)
        return nullptr;
    std::vector<Model::CityPtr> cities = proxy->GetCenterCitysByTab(tab);
    // Checked before the copy is made, so a tab without cities leaves no stray child in the grid.
    if (cities.empty())
        return nullptr;
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(pageTemplate, gd->gameObject());
    copy->name("page" + std::to_string(tab));
    copy->SetActive(true);
    auto* page = copy->GetComponent<CenterCityBGTemplate>();
    if (!page) {
        // A copy without the page component is removed at once, or the grid would lay it out as an
        // empty page.
        Engine::SceneObject::DestroyImmediate(copy);
        return nullptr;
    }
    page->SetInfo(std::move(cities), UI::UIUtil::REAL_SCREEN_WIDTH, UI::UIUtil::REAL_SCREEN_HEIGHT);
    // Filling six slots is put off until SwitchChapter makes this page the current one.
    page->MarkAsShouldRefresh();
    templates.insert(templates.begin() + static_cast<std::ptrdiff_t>(std::min(at, templates.size())), page);
    return page;
}

// Gives null both for an index outside the window and for an empty reference, so callers need one
// check.
CenterCityBGTemplate* CenterCityView::Page(size_t index) const {
    return index < templates.size() ? templates[index].get() : nullptr;
}

// The tabs of the window from left to right.
std::vector<uint32_t> CenterCityView::PageTabs() const {
    std::vector<uint32_t> tabs;
    for (size_t i = 0; i < templates.size(); ++i)
        if (const CenterCityBGTemplate* page = Page(i))
            tabs.push_back(page->TabID());
    return tabs;
}

uint32_t CenterCityView::CurrentTab() const {
    // A negative index is raised to 0 before the cast, which would otherwise turn it into a huge
    // number. With no pages the result is tab 0, meaning none.
    const CenterCityBGTemplate* page = Page(static_cast<size_t>(std::max(_currentIndex, 0)));
    return page ? page->TabID() : 0;
}

CenterCityTemplate* CenterCityView::Slot(uint32_t position) const {
    const CenterCityBGTemplate* page = Page(static_cast<size_t>(std::max(_currentIndex, 0)));
    return page ? page->Slot(position) : nullptr;
}

// Rebuilds the window from scratch around a tab. The tab is clamped to the existing ones, with 0
// taken as 1. Without onInit the map stays as it is.
void CenterCityView::RefreshChapters(uint32_t tabID, bool onInit) {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy)
        return;
    uint32_t t = tabID == 0 ? 1 : tabID;
    if (t > proxy->MaxTab())
        t = proxy->MaxTab();
    if (!onInit)
        return;
    // _currentTabID is the tab of the window's first page, not of the page in view. The tab at
    // index i is therefore _currentTabID + i, and SwitchChapter keeps this true whenever it adds
    // or drops a page at the front.
    _currentTabID = t;
    _currentIndex = 0;
    // The references go first, then the page objects they point to.
    templates.clear();
    if (Engine::UIGrid* grid = gd.get()) {
        UI::TransformUtil::ClearChildren(grid->gameObject(), true);
        grid->Reposition();
    }
    if (sv)
        sv->ResetPosition();
    // With no cities at all (no tab) no page is made.
    for (uint32_t tab = t; t != 0 && tab < t + 3; ++tab)
        if (CenterCityBGTemplate* page = AddPage(tab, templates.size()); page && t == 0)
            page->RefreshInfo();
    // The grid places the starting pages. Pages added later are positioned by hand beside their
    // neighbour, so those already there do not move.
    if (gd)
        gd->Reposition();
    if (sv)
        sv->ResetPosition();
    // Fills the first page and adds its left neighbour. Opening on tab 5 makes pages 5, 6 and 7;
    // this call puts 4 in front, so the first tab becomes 4 and the index 1, while tab 5 stays in
    // view.
    SwitchChapter(false);
}

// Brings the page at _currentIndex into view. The order matters: trimming can shift the index, so
// it comes before the page is looked up; growing comes after the scroll has been started, and the
// title and buttons are set last from the final index.
void CenterCityView::SwitchChapter(bool playScrollEffect) {
    if (templates.empty()) {
        RefreshPageButton();
        return;
    }
    // Trim: at most five pages stay before one is added.
    if (templates.size() > kMaxPages) {
        // The page is dropped at the end away from the current one. From pages 4 to 9 at index 5,
        // page 4 goes, the first tab becomes 5 and the index 4, so tab 9 is still the current one.
        if (_currentIndex >= 3) {
            if (CenterCityBGTemplate* first = Page(0); first && first->TabID() == _currentTabID)
                ++_currentTabID;
            // Destroyed through the reference before that reference is erased from the window.
            Engine::SceneObject::DestroyImmediate(templates.front()->gameObject());
            templates.erase(templates.begin());
            --_currentIndex;
        } else {
            if (CenterCityBGTemplate* last = Page(templates.size() - 1);
                last && last->TabID() == _currentTabID)
                --_currentTabID;
            Engine::SceneObject::DestroyImmediate(templates.back()->gameObject());
            templates.pop_back();
        }
    }
    // The callers move the index by one without knowing what was trimmed, so it is held inside the
    // window before it is used below.
    _currentIndex = std::clamp<int32_t>(_currentIndex, 0, static_cast<int32_t>(templates.size()) - 1);
    CenterCityBGTemplate* page = templates[static_cast<size_t>(_currentIndex)].get();
    Engine::SceneObject* current = page ? page->gameObject() : nullptr;
    Engine::UICenterOnChild* centring = center.get();
    if (playScrollEffect && centring && current) {
        // The centring component is off during this scroll; OnCenter turns it on again when the
        // scroll ends.
        centring->enabled(false);
        centring->onFinished.Add(this, [this] { OnCenter(); });
        centring->CenterOn(current);
    } else {
        // Jumps without animation. RefreshChapters comes here with index 0 and a freshly reset
        // scroll view, so the shift is zero.
        if (sv)
            sv->MoveRelative({-static_cast<float>(_currentIndex) * UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0});
        if (centring)
            centring->enabled(true);
    }
    // The first visit fills the slots; later visits find the flag cleared and reuse the page.
    if (page && page->ShouldRefreshWhenVisible())
        page->RefreshInfo();
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const uint32_t maxTab = proxy ? proxy->MaxTab() : 0;
    // Grow: a neighbour beyond the window's edge is made as the edge is reached.
    if (page && static_cast<size_t>(_currentIndex) == templates.size() - 1 && maxTab >= page->TabID() + 1) {
        // One page width to the right of the last page, since the grid is not laid out again.
        const Engine::Vector3 at = templates.back()->gameObject()->localPosition() +
                                   Engine::Vector3{UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0};
        // The first tab plus the index is the current tab, so one more is its right neighbour:
        // with first tab 4 and index 3, tab 8 is added. The window can hold six pages after this,
        // and the next call trims it.
        const uint32_t tab = _currentTabID + static_cast<uint32_t>(_currentIndex) + 1;
        if (CenterCityBGTemplate* added = AddPage(tab, templates.size()))
            added->gameObject()->localPosition(at);
    } else if (page && _currentIndex == 0 && page->TabID() >= 2) {
        // One growth per call, with the right side tested first. Opening on the last of 12 tabs
        // leaves a single page that is both first and last; no tab 13 exists, so this branch adds
        // tab 11.
        const Engine::Vector3 at = templates.front()->gameObject()->localPosition() -
                                   Engine::Vector3{UI::UIUtil::REAL_SCREEN_WIDTH, 0, 0};
        if (CenterCityBGTemplate* added = AddPage(_currentTabID - 1, 0)) {
            // The new page moves the others up by one, so the first tab drops and the index rises
            // together; both change only if the page was really made.
            --_currentTabID;
            added->gameObject()->localPosition(at);
            ++_currentIndex;
        }
    }
    // Read after the window has settled, so the picker, the title and the buttons agree on the tab
    // in view.
    if (TabChangeView* tabs = tabChangeView.get())
        tabs->ShowCurBoxIndex(CurrentTab());
    Label(lbTitle, Language::GetLanguageById(19380001) + std::to_string(CurrentTab()));
    RefreshPageButton();
}

void CenterCityView::OnCenter() {
    if (Engine::UICenterOnChild* centring = center.get()) {
        // The handler serves one scroll; SwitchChapter adds it again for the next.
        centring->onFinished.Remove(this);
        centring->enabled(true);
    }
}

void CenterCityView::RefreshPageButton() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const uint32_t tab = CurrentTab();
    auto colour = [](const Engine::Ref<Engine::UISprite>& button, bool enabled) {
        if (Engine::UISprite* sprite = button.get())
            sprite->color(enabled ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
    };
    // Tab 0 means there is no page, and then both buttons are greyed out.
    colour(spLeftBtn, tab > 1);
    colour(spRightBtn, proxy && tab != 0 && proxy->MaxTab() >= tab + 1);
}

// The button's colour is its only enabled state: RefreshPageButton sets it and the click handlers
// test it here. Tinting these sprites elsewhere would therefore change whether a click works. A
// missing sprite counts as disabled.
bool CenterCityView::PageButtonEnabled(const Engine::Ref<Engine::UISprite>& button) {
    const Engine::UISprite* sprite = button.get();
    return sprite && !(sprite->color() == UI::UIUtil::BTN_DISABLE_COLOR);
}

void CenterCityView::ClickPageLeft() {
    if (!PageButtonEnabled(spLeftBtn))
        return;
    // Moves within the window by one page; SwitchChapter has already prepared a neighbour on this
    // side if the tab exists.
    _currentIndex = std::max(0, _currentIndex - 1);
    SwitchChapter(true);
    // Only the current page and its neighbours stay active.
    if (static_cast<size_t>(_currentIndex + 2) < templates.size())
        templates[static_cast<size_t>(_currentIndex + 2)]->gameObject()->SetActive(false);
    // The left neighbour may have been hidden while paging right, so it is shown again. Going from
    // index 2 to 1 hides page 3 and shows page 0.
    if (_currentIndex > 0)
        templates[static_cast<size_t>(_currentIndex - 1)]->gameObject()->SetActive(true);
}

void CenterCityView::ClickPageRight() {
    if (!PageButtonEnabled(spRightBtn))
        return;
    _currentIndex = std::min(static_cast<int32_t>(templates.size()) - 1, _currentIndex + 1);
    // The index can be lower after this call because the front page was trimmed, so the lines
    // below have to read it again.
    SwitchChapter(true);
    if (static_cast<size_t>(_currentIndex + 1) < templates.size())
        templates[static_cast<size_t>(_currentIndex + 1)]->gameObject()->SetActive(true);
    // Mirrors the left button: from index 2 to 3 page 1 is hidden, and page 4 is shown if it
    // exists.
    if (_currentIndex > 1)
        templates[static_cast<size_t>(_currentIndex - 2)]->gameObject()->SetActive(false);
}

void CenterCityView::ClickMyCityBtn() {
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    if (!proxy || !proxy->MyCity())
        return;
    // Has to come before the detail view opens: the rebuild fills my city's slot, and that sets
    // the proxy's addValue passed on below.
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
    // The conditional yields a copy that the reference keeps alive to the end of this function, so
    // my city cannot vanish halfway through.
    const Model::CityPtr& mine = proxy ? proxy->MyCity() : Model::CityPtr{};
    // With hold data the text is left to Update, which writes the remaining time each frame;
    // otherwise the fixed text is set below.
    m_counting = mine && mine->Master() && mine->Master()->has_hold_info();
    if (mine && mine->Data())
        Picture(spState, mine->Data()->CityPhoto);
    if (!m_counting) {
        const auto& pictures = Game::GameData::GetGameData().serverCityTexs;
        // The default picture is for having no city at all; a held city without hold data keeps
        // its own picture set above.
        if (!mine && !pictures.empty())
            Picture(spState, pictures.front());
        m_state = Language::GetLanguageById(19380002);
        Label(lbState, m_state);
    }
}

void CenterCityView::Update() {
    if (!m_counting)
        return;
    CenterCityProxy* proxy = CenterCityProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // My city can be gone while the countdown is still on; the state line is then worked out again
    // instead of reading a missing master.
    if (!proxy || !proxy->MyCity() || !game) {
        SetMyCityStateInfo(nullptr);
        return;
    }
    // The master needs no check, because the proxy takes a city as mine only when it has one.
    const auto& hold = proxy->MyCity()->Master()->hold_info();
    // Signed 64-bit arithmetic lets this go negative when the hold begins after the current server
    // time.
    const int64_t held = game->ServerTimeTicksSEC() - int64_t{hold.holdbegintime()};
    // With a begin of 1000 and a total of 600, time 1200 shows 400 seconds left; at 1600 the hold
    // is over.
    if (held < int64_t{hold.totaltime()}) {
        m_state = UI::TimeUtil::FormatTimeToHMS(int64_t{hold.totaltime()} - held);
        Label(lbState, m_state);
        return;
    }
    // The hold ran out: my city is empty again, without a server message.
    m_counting = false;
    // The proxy swaps in an empty city, lowers the guild count and raises the refresh event. That
    // event reaches this view and its pages, so the state line and the slot are redrawn from
    // there.
    proxy->CleanMyCenterCity();
}

}  // namespace Zel::CenterCity::View
