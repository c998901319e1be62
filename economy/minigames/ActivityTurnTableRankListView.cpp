/*
 * Fills a ranking page from two sources: the activity record gives the reward tiers at once, while
 * the player rows come through proxy events after a request to the controller. SetData picks which
 * of the two rankings to request, and each ranking has its own event handler. Both handlers
 * rebuild the rows the same way, by clearing the grid, copying the hidden row template per entry,
 * and finishing in EndRows with layout and the player's own place. Row indexes count from 0
 * throughout, whereas the player's own rank counts from 1, with 0 for unranked.
 */
#include "economy/minigames/ActivityTurnTableRankListView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EActivityType.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityProxy;

namespace {
// Parts are looked up with TryGet, so a label the prefab lacks is skipped here instead of being
// checked at each call.
void Set(const Engine::Ref<Engine::UILabel>& l, std::string t) {
    if (l)
        l->text(std::move(t));
}
}  // namespace

// --- reward tier

void RankPrizeTemplateView::Awake() {
    const Engine::UIBinder b(gameObject());
    rankPrizeDesc = b.TryGet<Engine::UILabel>("rankPrizeDesc");
    grid = b.TryGet<Engine::UIGrid>("grid");
}

// Bounds are the last places of two neighbouring tiers. With 3 and 10 the text names places 4 to
// 10; with 3 and 4 the tier holds one place, since 3 + 1 >= 4, and only 4 is named. A negative
// previous bound also gives the single-place text.
std::string RankPrizeTemplateView::PlacesText(int32_t rankIndexPrev, int32_t rankIndexCurr) {
    if (rankIndexPrev < 0 || rankIndexPrev + 1 >= rankIndexCurr)
        return Language::GetLanguageById(WordPlace, rankIndexCurr);
    return Language::GetLanguageById(WordPlaces, rankIndexPrev + 1, rankIndexCurr);
}

void RankPrizeTemplateView::SetInfo(int32_t rankIndexPrev, int32_t rankIndexCurr,
                                    const std::vector<Game::GameResData>& awardList) {
    Set(rankPrizeDesc, PlacesText(rankIndexPrev, rankIndexCurr));
    if (!grid)
        return;
    // Icons of an earlier call go first, so filling the same tier again does not pile them up. The
    // places text is already set by then and does not depend on the grid.
    UI::TransformUtil::ClearChildren(grid->gameObject(), true);
    for (const Game::GameResData& award : awardList)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
            icon->isShowTip = true;
            icon->isEnabledCollider = true;
            icon->isShowCount = true;
            icon->Scale(IconSize);
            icon->GameResData(award);
        }
    // Laid out once, after the last icon is in; an empty award list just leaves an empty grid.
    grid->Reposition();
}

// --- ranking row

void TurnTableRankListTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    m_vipSprite = b.TryGet<Engine::UISprite>("m_vipSprite");
    m_photoSprite = b.TryGet<Engine::UISprite>("m_photoSprite");
    m_rankSprite = b.TryGet<Engine::UISprite>("m_rankSprite");
    m_rankLabel = b.TryGet<Engine::UILabel>("m_rankLabel");
    m_lvLabel = b.TryGet<Engine::UILabel>("m_lvLabel");
    m_nameLabel = b.TryGet<Engine::UILabel>("m_nameLabel");
    serverName = b.TryGet<Engine::UILabel>("serverName");
    turnTableTimes = b.TryGet<Engine::UILabel>("turnTableTimes");
    nationalSprite = b.TryGet<PlayerInfoMsg::View::NationalSpriteTemp>("nationalSprite");
    effectList.clear();
    // Each name adds an entry even when its object is not found, so the position in the list keeps
    // matching the place; ShowPlace checks the entries for null.
    for (const char* name : {"effect_1", "effect_2", "effect_3"})
        effectList.emplace_back(gameObject()->Find(name));
}

// Resets what an earlier place may have left on the row before showing the new one, so it can be
// called again with another index.
void TurnTableRankListTemplate::ShowPlace(int32_t rankIndex) {
    if (m_vipSprite)
        m_vipSprite->gameObject()->SetActive(false);
    for (const auto& effect : effectList)
        if (effect)
            effect->SetActive(false);
    // The index counts from 0: index 0 shows the sprite "paihangbang_no1_icon" and the first
    // effect, with the number label blank. Index 3 falls through to the number branch and reads 4.
    if (rankIndex >= 0 && rankIndex < 3) {
        Set(m_rankLabel, "");
        if (m_rankSprite) {
            m_rankSprite->gameObject()->SetActive(true);
            m_rankSprite->spriteName("paihangbang_no" + std::to_string(rankIndex + 1) + "_icon");
        }
        // The size check matters when the effect list is still empty, as it is until Awake has
        // filled it.
        if (static_cast<size_t>(rankIndex) < effectList.size() && effectList[static_cast<size_t>(rankIndex)])
            effectList[static_cast<size_t>(rankIndex)]->SetActive(true);
        return;
    }
    if (m_rankSprite)
        m_rankSprite->gameObject()->SetActive(false);
    Set(m_rankLabel, Language::GetLanguageById(WordPlaceNumber, rankIndex + 1));
}

void TurnTableRankListTemplate::SetData(int32_t rankIndex, const Protocol::PlayerTurntableData& ptData) {
    ShowPlace(rankIndex);
    Set(serverName, Language::GetLanguageById(WordServer, ptData.server_id(), ptData.server_name()));
    if (m_photoSprite)
        UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), ptData.photo());
    Set(m_nameLabel, ptData.name());
    Set(turnTableTimes, Language::GetLanguageById(WordSpins, ptData.turnnum()));
    if (nationalSprite)
        nationalSprite->setInfo(ptData.nationalid(), false);
}

// The number goes on a line of its own in either form. For gold and diamonds "\n1500" is handed to
// the language text as its argument; for the other types it is appended after the text. A type
// without its own case, FightValueRiseRanking among them, gets the power wording.
std::string TurnTableRankListTemplate::ValueText(uint32_t activityType, uint64_t value) {
    const std::string v = std::to_string(value);
    switch (static_cast<Game::EActivityType>(activityType)) {
        case Game::EActivityType::GoldConsumeRanking:
            return Language::GetLanguageById(WordGold, "\n" + v);
        case Game::EActivityType::DiamondConsumeRanking:
            return Language::GetLanguageById(WordDiamonds, "\n" + v);
        case Game::EActivityType::RobTreasureRank:
            return Language::GetLanguageById(WordRob) + "\n" + v;
        case Game::EActivityType::NormalMapRank:
            return Language::GetLanguageById(WordStages) + "\n" + v;
        case Game::EActivityType::HeroBoxRank:
            return Language::GetLanguageById(WordHeroBox) + "\n" + v;
        case Game::EActivityType::EquipBoxRank:
            return Language::GetLanguageById(WordEquipBox) + "\n" + v;
        case Game::EActivityType::ResetNormalRank:
            return Language::GetLanguageById(WordResets) + "\n" + v;
        default:
            return Language::GetLanguageById(WordPower) + "\n" + v;
    }
}

// Needs actID set on the row beforehand, because the wording of the value depends on the
// activity's type and the rank entry is not asked for it.
void TurnTableRankListTemplate::SetFightValueRiseData(int32_t rankIndex,
                                                      const Protocol::CenterRankInfo& rankData) {
    ShowPlace(rankIndex);
    // The server name is shown as received here, while SetData puts id and name into a language
    // text.
    Set(serverName, rankData.servername());
    if (m_photoSprite)
        UI::UIUtil::SetHeroPhoto(m_photoSprite.get(), rankData.photo());
    Set(m_nameLabel, rankData.charname());
    const ActivityProxy* proxy = ActivityProxy::Instance();
    const auto activity = proxy ? proxy->GetClientActivityById(actID) : nullptr;
    // An activity the proxy cannot find counts as type 0, which ends in ValueText's default
    // wording, so the value is still shown.
    Set(turnTableTimes, ValueText(activity ? activity->actype() : 0, rankData.value()));
    if (nationalSprite)
        nationalSprite->setInfo(rankData.nationalid(), false);
}

// --- the ranking tab

void ActivityTurnTableRankListView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    texture_character = b.TryGet<Engine::UITexture>("texture_character");
    texture_bg = b.TryGet<Engine::UITexture>("texture_bg");
    prizeScrollView = b.TryGet<Engine::UIScrollView>("prizeScrollView");
    prizeGrid = b.TryGet<Engine::UIGrid>("prizeScrollView/prizeGrid");
    rankScrollView = b.TryGet<Engine::UIScrollView>("rankScrollView");
    rankGrid = b.TryGet<Engine::UIGrid>("rankScrollView/rankGrid");
    rankTemplate = b.TryGet<TurnTableRankListTemplate>("rankTemplate");
    prizeTemplate = b.TryGet<RankPrizeTemplateView>("prizeTemplate");
    lbMyRanking = b.TryGet<Engine::UILabel>("lbMyRanking");
    // Both templates serve only as sources for copies; left active, they would show as an extra
    // row and an extra tier.
    if (rankTemplate)
        rankTemplate->gameObject()->SetActive(false);
    if (prizeTemplate)
        prizeTemplate->gameObject()->SetActive(false);
    // Both events are joined whatever the ranking, because the activity type is not known until
    // SetData runs.
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->RefreshTurnTableRankListHandler.Add(
            this, &ActivityTurnTableRankListView::RefreshRankListInfoHandler);
        proxy->RefreshGoldDiamondRankListHandler.Add(
            this, &ActivityTurnTableRankListView::RefreshGoldDiamondRankListHandler);
    }
}

void ActivityTurnTableRankListView::Start() {
    UI::UIUtil::SetLanguageTexture(texture_bg.get(), std::string("texture/") + TEXTURE_BG);
}

// Must remove exactly the handlers Awake added. They are registered with this object as receiver,
// so one left behind would let a later reply call a destroyed view.
void ActivityTurnTableRankListView::OnDestroy() {
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->RefreshTurnTableRankListHandler.Remove(
            this, &ActivityTurnTableRankListView::RefreshRankListInfoHandler);
        proxy->RefreshGoldDiamondRankListHandler.Remove(
            this, &ActivityTurnTableRankListView::RefreshGoldDiamondRankListHandler);
    }
}

// Decides which request SetData sends. A new ranking type of this kind has to be listed here, and
// in ValueText too if it needs its own wording; otherwise the wheel's ranking is requested for it.
bool ActivityTurnTableRankListView::IsConsumeRank(uint32_t activityType) {
    switch (static_cast<Game::EActivityType>(activityType)) {
        case Game::EActivityType::GoldConsumeRanking:
        case Game::EActivityType::DiamondConsumeRanking:
        case Game::EActivityType::FightValueRiseRanking:
        case Game::EActivityType::RobTreasureRank:
        case Game::EActivityType::NormalMapRank:
        case Game::EActivityType::HeroBoxRank:
        case Game::EActivityType::EquipBoxRank:
        case Game::EActivityType::ResetNormalRank:
            return true;
        default:
            return false;
    }
}

void ActivityTurnTableRankListView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    // The base class gets the data even when it is null; after that a null record sends no request
    // and leaves the shown tiers alone.
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    // The request comes before the check of the tier parts, so the ranking is asked for even if
    // the prefab has no tier grid or template.
    if (Controller::ActivityController* controller = Controller::ActivityController::Instance()) {
        if (IsConsumeRank(data->actype()))
            controller->RequestGoldDiamondRank(data->id());
        else
            controller->RequestTurnTableRank(data->id());
    }
    if (!prizeGrid || !prizeTemplate)
        return;
    UI::TransformUtil::ClearChildren(prizeGrid->gameObject(), true);
    // Each value is the last place of its tier. Values 1, 3, 10 give the bounds (-1, 1), (1, 3)
    // and (3, 10), shown as place 1, places 2 to 3 and places 4 to 10.
    for (int i = 0; i < data->values_size(); ++i) {
        Engine::SceneObject* o =
            Engine::SceneObject::Instantiate(prizeTemplate->gameObject(), prizeGrid->gameObject());
        o->SetActive(true);
        auto* tier = o->GetComponent<RankPrizeTemplateView>();
        if (!tier)
            continue;
        const int32_t prev = i == 0 ? -1 : static_cast<int32_t>(data->values(i - 1));
        std::vector<Game::GameResData> rewards;
        // A record may hold fewer rewards than values; a tier past the end of the rewards still
        // shows its places, with no icons.
        if (i < data->rewards_size())
            rewards = UI::GameResUtil::ConvertGameResDataFromClientSource(&data->rewards(i).source());
        tier->SetInfo(prev, static_cast<int32_t>(data->values(i)), rewards);
    }
    prizeGrid->Reposition();
    if (prizeScrollView)
        prizeScrollView->ResetPosition();
}

// Returns null when the grid or the template is missing. The handlers then skip the entry but
// still reach EndRows, so the player's own rank is updated regardless.
Engine::SceneObject* ActivityTurnTableRankListView::NewRow() {
    if (!rankGrid || !rankTemplate)
        return nullptr;
    Engine::SceneObject* o =
        Engine::SceneObject::Instantiate(rankTemplate->gameObject(), rankGrid->gameObject());
    o->SetActive(true);
    return o;
}

// Closes both kinds of refresh, and runs for an empty list too. The grid is laid out before the
// scroll view is reset, so the reset works with the rows in their final positions.
void ActivityTurnTableRankListView::EndRows(uint32_t myrank) {
    if (rankGrid)
        rankGrid->Reposition();
    if (rankScrollView)
        rankScrollView->ResetPosition();
    // Rank 0 means unranked and puts the "not ranked" text where the number would stand; other
    // ranks are shown unchanged, without the + 1 the rows use.
    if (myrank == 0)
        Set(lbMyRanking, Language::GetLanguageById(WordMyRank, Language::GetLanguageById(WordNotRanked)));
    else
        Set(lbMyRanking, Language::GetLanguageById(WordMyRank, myrank));
}

void ActivityTurnTableRankListView::RefreshRankListInfoHandler(
    uint32_t /*actID*/, const std::vector<Protocol::PlayerTurntableData>& data, uint32_t myrank) {
    if (rankGrid)
        UI::TransformUtil::ClearChildren(rankGrid->gameObject(), true);
    // A row's place is its position in the reply, so the entries must arrive sorted: the third
    // entry has k = 2 and gets the third badge.
    for (size_t k = 0; k < data.size(); ++k)
        if (Engine::SceneObject* o = NewRow())
            if (auto* row = o->GetComponent<TurnTableRankListTemplate>())
                row->SetData(static_cast<int32_t>(k), data[k]);
    EndRows(myrank);
}

void ActivityTurnTableRankListView::RefreshGoldDiamondRankListHandler(
    uint32_t actID, const std::vector<Protocol::CenterRankInfo>& rankdata, uint32_t myrank) {
    if (rankGrid)
        UI::TransformUtil::ClearChildren(rankGrid->gameObject(), true);
    for (size_t k = 0; k < rankdata.size(); ++k)
        if (Engine::SceneObject* o = NewRow())
            if (auto* row = o->GetComponent<TurnTableRankListTemplate>()) {
                // Has to be set before the next call, which looks up the activity type through it.
                row->actID = actID;
                row->SetFightValueRiseData(static_cast<int32_t>(k), rankdata[k]);
            }
    EndRows(myrank);
}

}  // namespace Zel::Activity::View
