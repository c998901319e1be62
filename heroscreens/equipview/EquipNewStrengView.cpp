/*
 * Shows a piece's strengthen level, its current and next attributes and the price of the next
 * level, and turns a button press into one request for as many levels as the gold covers. Equip
 * stores the piece and redraws through SetInfo, which ends in SetNeedRes; that leaves the next
 * level's cost in res, where the affordability check and the lack-of-resource tip read it.
 * Strengthen raises a mask and sends the request but changes no level itself. The proxy's level
 * event later brings the result: it redraws the panel, plays effect and sound, and schedules the
 * flying summary and the removal of the mask.
 */
#include "heroscreens/equipview/EquipNewStrengView.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewStrengData.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroInfo.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::EquipNew::View {

using GameBase::Language::Language;
using Hero::Model::EquipNewProxy;
using Hero::Model::EquipNewStrengData;
using Hero::Model::EquipNewUtil;

namespace {
using UI::ViewParts::Label;
const Engine::Color kHintColor(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1);
const Engine::Color kOutline(0, 0, 0, 1);
const Engine::Color kWhite(1, 1, 1, 1);

// Does nothing for a null object or one already in the wanted state, so callers can pass optional
// parts unchecked.
void Show(Engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on)
        o->SetActive(on);
}
// The icon of a cost's resource.
void Icon(Engine::UISprite* sprite, const Game::GameResData& cost) {
    if (!sprite)
        return;
    // The icon may sit in another atlas than the one the sprite last used, so the atlas is set
    // along with the name. If no atlas is found, the sprite keeps its present one.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(cost)))
            sprite->atlas(atlas);
    sprite->spriteName(UI::GameResUtil::GetGameResIcon(cost));
}
}  // namespace

void EquipNewStrengView::Awake() {
    AbstractEquipNewView::Awake();
    Bind();
    // The handlers are registered by name. "RealClose" must stay spelled as in CloseHandler, which
    // hands that name to the closing animation.
    RegisterMessage("EquipStrengHandler", [this](const Engine::MessageArg&) { EquipStrengHandler(); });
    RegisterMessage("EquipStrengFiveHandler",
                    [this](const Engine::MessageArg&) { EquipStrengFiveHandler(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("CloseAllHandler", [this](const Engine::MessageArg&) { CloseAllHandler(); });
    Show(strengthenEffect.get(), false);
    Show(masking.get(), false);
    if (EquipNewProxy* proxy = EquipNewProxy::instance) {
        proxy->setEquipStrengLevelHandler.Add(this, &EquipNewStrengView::EquipStrengLevelHandler);
        // Remembers that the handler was really added, since the proxy can be absent here;
        // OnDestroy removes it only in that case.
        m_subscribed = true;
    }
}

void EquipNewStrengView::OnDestroy() {
    // The proxy is looked up again because the instance may be gone by the time the panel is
    // destroyed.
    if (m_subscribed)
        if (EquipNewProxy* proxy = EquipNewProxy::instance)
            proxy->setEquipStrengLevelHandler.Remove(this, &EquipNewStrengView::EquipStrengLevelHandler);
    m_subscribed = false;
}

// Also from the first Equip: a panel laid out hidden has not woken when the container first fills it.
void EquipNewStrengView::Bind() {
    // Awake and Equip both call this in either order; the flag makes the lookups run once.
    if (m_bound)
        return;
    m_bound = true;
    Engine::UIBinder parts(gameObject());
    auto label = [&](const char* path) {
        return Engine::Ref<Engine::UILabel>(parts.TryGet<Engine::UILabel>(path));
    };
    equipName = label("equipName");
    currLevelTitle = label("currLevelTitle");
    nextLevelTitle = label("nextLevelTitle");
    labelMax = label("labelMax");
    currPropertyList = {label("currProperty1"), label("currProperty2")};
    nextPropertyList = {label("nextProperty1"), label("nextProperty2")};
    costIcon = parts.TryGet<Engine::UISprite>("cost/icon");
    costCount = label("cost/count");
    costTitle = label("cost/title");
    ownIcon = parts.TryGet<Engine::UISprite>("own/icon");
    ownTitle = label("own/title");
    ownCount = label("own/count");
    btnGrid = gameObject()->Find("btnGrid");
    btnOneLabel = label("btnGrid/btnOnce/Label");
    btnFiveLabel = label("btnGrid/btnFive/Label");
    // A second reference to the same label, so a text set through btnFiveLabel shows here too.
    btnStrengCount10 = btnFiveLabel;
    arrow = gameObject()->Find("arrow");
    strengthenEffect = gameObject()->Find("strengthenEffect");
    masking = gameObject()->Find("masking");
    core = gameObject()->Find("core");
}

// Runs when the panel is enabled and when it is disabled, so an effect left from an earlier
// strengthening is not on show when the panel returns.
void EquipNewStrengView::HideEffect() {
    Show(strengthenEffect.get(), false);
}

uint32_t EquipNewStrengView::Limit() const {
    return EquipNewUtil::EquipNewStrengLimit();
}

void EquipNewStrengView::OpenUI(Piece piece, HeroPtr wearer) {
    // Passes a copy, so piece is still valid to be moved into the base call below.
    Equip(piece);
    // Kept for PlayStrengthenHint, which asks for this hero's master notices; with a null hero
    // that part of the summary is left out.
    hero = std::move(wearer);
    AbstractEquipNewView::OpenUI(std::move(piece), hero);
}

// Entry point for a new piece and also for a redraw of the same one after a reply. A null piece is
// stored but leaves the labels as they were; the button handlers then return early.
void EquipNewStrengView::Equip(Piece piece) {
    _equip = std::move(piece);
    if (!_equip)
        return;
    Bind();
    if (!m_setUp) {
        m_setUp = true;
        // One attribute line on each side.
        for (auto* list : {&currPropertyList, &nextPropertyList})
            if (list->size() > 1 && (*list)[1])
                Show((*list)[1]->gameObject(), false);
        // The laid-out colour must be read before SetInfo runs, because SetNeedRes paints the
        // label white when gold is short. Read later, white could be taken for the normal colour.
        if (costCount)
            resLabelColor = costCount->color();
        // The configured count replaces the default of 5, so both the button's text and the number
        // of levels requested follow the configuration.
        strengthenFive = Game::GameData::GetGameData().sequiptimes;
    }
    SetInfo();
}

void EquipNewStrengView::SetInfo() {
    if (!_equip)
        return;
    const auto& row = _equip->data;
    const uint32_t level = _equip->equipStrengthenLevel;
    const uint32_t limit = Limit();
    SetName(equipName.get(), *_equip);
    LoadGameResBigView(0, true);
    Label(currLevelTitle, Language::GetLanguageById(WordLevel, level, limit));
    // Takes just the first label of the list, matching the single attribute line kept by Equip;
    // the min keeps an empty list from being read past its end.
    std::vector<Engine::Ref<Engine::UILabel>> curr(
        currPropertyList.begin(), currPropertyList.begin() + std::min<size_t>(1, currPropertyList.size()));
    std::vector<Engine::Ref<Engine::UILabel>> next(
        nextPropertyList.begin(), nextPropertyList.begin() + std::min<size_t>(1, nextPropertyList.size()));
    // Clears the next side first, since the branch for the highest level does not fill it and old
    // values would stay.
    for (const auto& l : nextPropertyList) Label(l, "");
    const Game::PropertyData add = _equip->ProperStrengAdd(), percent = _equip->ProperStrengPercent();
    FillProperties(curr, WordAttribute, &add, &percent, row ? &row->strengAddValue : nullptr,
                   row ? &row->strengAddPercent : nullptr);
    if (!curr.empty() && curr[0])
        Show(curr[0]->gameObject(), true);
    // With a limit of 100, level 99 still shows the values for 100 and the buttons; level 100
    // shows the maximum text and hides buttons and arrow.
    if (level < limit && row) {
        const Game::PropertyData nextAdd =
            Game::PropertyData::CalProperty(row->strengBaseValue, row->strengAddValue, level + 1);
        const Game::PropertyData nextPercent =
            Game::PropertyData::CalProperty(row->strengBasePercent, row->strengAddPercent, level + 1);
        FillProperties(next, WordAttribute, &nextAdd, &nextPercent, &row->strengAddValue,
                       &row->strengAddPercent);
        if (!next.empty() && next[0])
            Show(next[0]->gameObject(), true);
        Label(nextLevelTitle, Language::GetLanguageById(WordLevel, level + 1, limit));
        Label(labelMax, "");
        Show(btnGrid.get(), true);
        Show(arrow.get(), true);
    } else {
        Label(labelMax, Language::GetLanguageById(WordMax));
        Label(nextLevelTitle, "");
        Show(btnGrid.get(), false);
        Show(arrow.get(), false);
    }
    Label(btnFiveLabel, Language::GetLanguageById(WordMulti, strengthenFive));
    Label(btnOneLabel, Language::GetLanguageById(WordOnce));
    SetNeedRes();
}

// Besides drawing the price, this refreshes res for the button handlers. At the limit res is left
// as it was, which does no harm there because CheckStrengIsSuccess returns -1 before reading it.
void EquipNewStrengView::SetNeedRes() {
    if (!_equip || !_equip->data)
        return;
    const uint32_t level = _equip->equipStrengthenLevel;
    // A level's row holds several price lists; the piece's costID picks the one that applies to
    // it.
    const uint32_t column = _equip->data->costID;
    Game::GameProxy* game = Game::GameProxy::Instance();
    auto showOwned = [&](const Game::GameResData& cost) {
        Icon(ownIcon.get(), cost);
        Label(ownTitle, Language::GetLanguageById(WordOwnTitle, UI::GameResUtil::GetGameResName(cost)));
        Label(ownCount, std::to_string(UI::GameResUtil::GetGameResCount(cost)));
    };
    if (level < Limit()) {
        // The price of reaching a level is stored in that level's own row: a piece at level 7 pays
        // the cost in row 8.
        auto row = EquipNewStrengData::GetEquipNewStrengData(level + 1);
        const std::vector<Game::GameResData>* cost = row ? row->GetStrengCost(column) : nullptr;
        if (!cost || cost->empty()) {
            // No price for the next level: nothing may be asked for it.
            res.clear();
            GameBase::MDebug::LogWarning("EquipNewStrengView: no strengthen cost for level " +
                                         std::to_string(level + 1) + " column " + std::to_string(column));
            return;
        }
        res = *cost;
        const Game::GameResData& first = res.front();
        Icon(costIcon.get(), first);
        if (costIcon)
            Show(costIcon->gameObject(), true);
        const uint32_t owned = game ? game->GetBaseRes(static_cast<Game::EBaseResType>(first.subId)) : 0;
        if (Engine::UILabel* label = costCount.get()) {
            // Owning exactly the price is enough: with a price of 500, 499 shows the shortage text
            // and 500 the plain number.
            if (owned < first.count) {
                label->color(kWhite);
                label->text(Language::GetLanguageById(WordShort, first.count));
            } else {
                label->color(resLabelColor);
                label->text(std::to_string(first.count));
            }
        }
        Label(costTitle, Language::GetLanguageById(WordCostTitle, UI::GameResUtil::GetGameResName(first)));
        showOwned(first);
        return;
    }
    if (costIcon)
        Show(costIcon->gameObject(), false);
    Label(costCount, "");
    Label(costTitle, "");
    // There is no next level to pay for, so the current level's row is read just to learn which
    // resource to show as owned. Gold stands in when that row has no cost.
    auto row = EquipNewStrengData::GetEquipNewStrengData(level);
    const std::vector<Game::GameResData>* cost = row ? row->GetStrengCost(column) : nullptr;
    showOwned(cost && !cost->empty() ? cost->front()
                                     : Game::GameResData(Game::EGameResType::RES,
                                                         static_cast<uint32_t>(Game::EBaseResType::Gold), 0));
}

// Returns 0 both for a free level and for one without a price, so a caller cannot tell the two
// apart from the result.
uint32_t EquipNewStrengView::CheckNeedCoin(uint32_t level) const {
    if (!_equip || !_equip->data)
        return 0;
    auto row = EquipNewStrengData::GetEquipNewStrengData(level);
    const std::vector<Game::GameResData>* cost = row ? row->GetStrengCost(_equip->data->costID) : nullptr;
    return cost && !cost->empty() ? cost->front().count : 0;
}

// Callers must keep the results apart: -1 means no piece or the limit is reached, 0 means no cost
// is loaded or not even one level can be paid.
int32_t EquipNewStrengView::CheckStrengIsSuccess(uint32_t count) const {
    if (!_equip || _equip->equipStrengthenLevel >= Limit())
        return -1;
    if (res.empty())
        return 0;
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The balance is that of the next level's first cost, so the prices summed below are taken to
    // be in the same resource.
    const uint64_t gold = game ? game->GetBaseRes(static_cast<Game::EBaseResType>(res.front().subId)) : 0;
    // 64 bits wide, so adding several 32-bit prices does not wrap round and look affordable.
    uint64_t sum = 0;
    int32_t payable = 0;
    // Adds up the prices level by level. With 230 gold and prices of 100, 120 and 150 the sums are
    // 100, 220 and 370, so the result is 2. The sum never falls, so the levels counted are
    // consecutive from the next one.
    for (uint32_t k = 1; k <= count; ++k) {
        sum += CheckNeedCoin(_equip->equipStrengthenLevel + k);
        if (sum <= gold)
            ++payable;
    }
    return payable;
}

void EquipNewStrengView::EquipStrengHandler() {
    Strengthen(strengthenOne);
}

void EquipNewStrengView::EquipStrengFiveHandler() {
    Strengthen(strengthenFive);
}

void EquipNewStrengView::Strengthen(uint32_t count) {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!_equip || !game || !game->FunctionIsOpen(Game::FunctionType::EquipStrengthen, true))
        return;
    // May be less than count: a press for five levels with gold for three requests three.
    const int32_t n = CheckStrengIsSuccess(count);
    if (n < 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordAtLimit));
        return;
    }
    // Has to come before the n == 0 case, which reads res.front() and would be undefined on an
    // empty list.
    if (res.empty()) {
        GameBase::MDebug::LogWarning("EquipNewStrengView: no cost to check; nothing sent");
        return;
    }
    if (n == 0) {
        UI::UIUtil::ShowResTips(res.front(), Game::ResTipsType::Lack);
        return;
    }
    // Checked before the mask goes up, because it is the reply that schedules the mask's removal
    // and without a request none would come.
    auto* controller = Hero::Controller::EquipNewController::instance;
    if (!controller)
        return;
    UI::Alert::ShowMaskView();
    controller->DoStrengEquip({_equip->guid}, static_cast<uint32_t>(n));
}

void EquipNewStrengView::EquipStrengLevelHandler(uint64_t, uint32_t oldLevel, uint32_t newLevel,
                                                 uint32_t count, uint32_t crits) {
    // Redraws the level, attributes and next price first, so the panel already shows the new state
    // while the effect plays.
    Equip(_equip);
    // The subtraction is unsigned, so an unchanged or lower level must give 0 instead of a huge
    // number; from 7 to 12 gives 5.
    strengthenUpLevel = newLevel > oldLevel ? newLevel - oldLevel : 0;
    strentthenCount = count;
    strengthenCritCount = crits;
    if (Engine::SceneObject* place = strengthenEffect.get()) {
        Show(place, false);
        if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
            Engine::SceneObject* detail = ui->Get(DETAIL_PATH);
            ui->AddEffect(place, EFFECT, detail, true);
        }
    }
    UI::SoundMgr::PlayEff(gameObject(), Game::GameData::GetGameData().soundUIequipup);
    // Dropping pending calls makes a second reply restart both delays, so an earlier timer cannot
    // lift the mask early. The names must match those given to Invoke.
    CancelInvoke("PlayStrengthenHint");
    CancelInvoke("CloseMask");
    Invoke("PlayStrengthenHint", HintDelay, [this] { PlayStrengthenHint(); });
    Invoke("CloseMask", MaskDelay, [this] { CloseMask(); });
}

// Builds the summary in order: master notices, then attempts, crits and levels gained, then the
// attribute gains. It reads the counters stored by EquipStrengLevelHandler, so it has to run after
// it.
void EquipNewStrengView::PlayStrengthenHint() {
    std::string text;
    std::vector<Game::PropertyData> masterAdd, masterPercent;
    if (hero) {
        // Also fills masterAdd and masterPercent, which are summed below, so this call must come
        // before the totals are made.
        const std::string notices = UI::UIUtil::PromptMaster(hero.get(), masterAdd, masterPercent);
        if (!notices.empty())
            text += notices + "\n";
    }
    std::string line;
    if (strentthenCount > 0) {
        line = Language::GetLanguageById(WordCount, strentthenCount);
        if (strengthenCritCount > 0)
            line += Language::GetLanguageById(WordCrits, strengthenCritCount);
        line += Language::GetLanguageById(WordLevels, strengthenUpLevel);
    }
    if (!line.empty())
        text += line + "\n";
    Game::PropertyData flat = UI::UIUtil::TidyPropertyAddtionList(masterAdd);
    Game::PropertyData percent = UI::UIUtil::TidyPropertyAddtionList(masterPercent);
    if (_equip) {
        std::vector<Game::PropertyData> growAdd, growPercent;
        EquipNewUtil::GetEquipStrengthenPropertyAddition(*_equip, growAdd, growPercent);
        // The growth is scaled by the levels gained and added to the master bonus: a growth of 12
        // over 3 levels adds 36. With no level gained it adds nothing.
        for (const auto& g : growAdd) flat = flat + g * static_cast<float>(strengthenUpLevel);
        for (const auto& g : growPercent) percent = percent + g * static_cast<float>(strengthenUpLevel);
    }
    text += UI::UIUtil::GetPropertyDataDescribe(&flat, &percent, false, false, {}, false, true);
    UI::Alert::FlyWordsProperty(text, {215, 0, 0}, 24, kHintColor, kOutline);
}

// Takes down the mask raised in Strengthen, MaskDelay seconds after the reply.
void EquipNewStrengView::CloseMask() {
    UI::Alert::HideMaskView();
    Show(masking.get(), false);
}

void EquipNewStrengView::CloseHandler() {
    // With a core the animation comes first and calls RealClose by name; without one there is
    // nothing to animate and the panel closes at once.
    if (Engine::SceneObject* c = core.get()) {
        UI::UIUtil::PlayCloseViewAni(c, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
        return;
    }
    RealClose();
}

void EquipNewStrengView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

// Closes the surrounding detail screen as well as this panel.
void EquipNewStrengView::CloseAllHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(DETAIL_PATH);
    RealClose();
}

}  // namespace Zel::EquipNew::View
