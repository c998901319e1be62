/*
 * Draws one goal row and turns its clicks into claims, purchases or a jump to the feature where
 * the goal is met. Awake binds the widgets and buttons; SetData then stores the row with its
 * flags, builds the reward icons and calls UpdateSevendaysAwardData, which can also run alone when
 * the goal's state changes. That method reads status and step from SevendaysAwardProxy, where 0 is
 * unfinished, 1 claimable and 2 claimed, and shows the matching widgets. The click handlers rely
 * on the members these calls leave behind and send requests through SevendaysAwardController
 * without changing the goal's state here.
 */
#include "economy/sevendays/SevendaysAwardInfoView.h"

#include "battle/MapData.h"
#include "campaign/mapnew/ChapterData.h"
#include "economy/sevendays/ESevenDayType.h"
#include "economy/sevendays/SevendaysAwardController.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "economy/sevendays/SevendaysAwardView.h"
#include "economy/shop/BuyGoodChooseNumView.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Format.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "items/rewards/GetSelectAwardView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::SevendaysAward::View {

using Game::ESevenDayType;
using GameBase::Language::Language;
using Model::SevendaysAwardProxy;

namespace {
using UI::ViewParts::Show;
bool Is(uint32_t type, ESevenDayType kind) {
    return type == static_cast<uint32_t>(kind);
}
bool IsBuy(uint32_t type) {
    return Is(type, ESevenDayType::BuyChoose) || Is(type, ESevenDayType::Buy);
}
Controller::SevendaysAwardController* Requests() {
    return Controller::SevendaysAwardController::Instance();
}
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
}  // namespace

void SevendaysAwardInfoView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_awardTitleLabel = parts.TryGet<Engine::UILabel>("title");
    m_unfinished = gameObject()->Find("unfinished");
    m_unfinishedLabel = parts.TryGet<Engine::UILabel>("unfinished");
    m_getawardBtn = gameObject()->Find("getBtn");
    m_getawardLabel = parts.TryGet<Engine::UILabel>("getBtn/Label");
    m_buyBtn = gameObject()->Find("buyBtn");
    m_buylabel = parts.TryGet<Engine::UILabel>("buyBtn/Label");
    m_grid = parts.TryGet<Engine::UIGrid>("grid");
    statusSprite = parts.TryGet<Engine::UISprite>("status");
    alreadyGetT = gameObject()->Find("alreadyGet");
    effect = gameObject()->Find("effect");
    if (auto* b = parts.TryGet<Engine::UIButton>("getBtn"))
        b->onClick.Add(this, &SevendaysAwardInfoView::ClickGetaward);
    if (auto* b = parts.TryGet<Engine::UIButton>("buyBtn"))
        b->onClick.Add(this, &SevendaysAwardInfoView::ClickBuyHandler);
    if (auto* b = parts.TryGet<Engine::UIButton>("unfinished"))
        b->onClick.Add(this, &SevendaysAwardInfoView::ClickGotoHandler);
    // These two words are the same for every goal, so they are set once here; the title, the
    // unfinished caption and the buy label depend on the row and are filled later.
    if (m_getawardLabel)
        m_getawardLabel->text(Language::GetLanguageById(WordClaim));
    if (alreadyGetT)
        UI::UIUtil::SetText(alreadyGetT.get(), Language::GetLanguageById(WordClaimed));
}

// Starts with the count as sole argument and a capped progress, then lets the goal type replace
// either one. It touches no widget, so the result depends on the arguments and the lookup tables
// alone.
std::optional<std::string> SevendaysAwardInfoView::GoalText(const Model::SevendaysAwardData& row,
                                                            uint32_t status, uint64_t step) {
    const uint32_t type = row.sevendaysAwardType;
    const uint64_t num = row.num;
    // Steps beyond the target are cut off: with num 5 and step 7 the row reads 5/5.
    std::string progress = std::to_string(std::min(step, num)) + "/" + std::to_string(num);
    std::vector<Zel::FormatArg> args{num};
    // The goals on a campaign stage name the stage and its chapter; a stage whose chapter the tables lack is
    // bad data, and the row keeps what it showed.
    auto stage = [&row] { return MapNew::Model::MapData::GetMapData(row.achieveId); };
    auto chapterOf = [&row](const MapNew::Model::MapData& map) {
        auto chapter = MapNew::Model::ChapterData::GetChapterData(map.chapterID);
        if (!chapter)
            GameBase::MDebug::LogWarning("seven-day goal " + std::to_string(row.sevendaysAwardId) +
                                         ": stage " + std::to_string(map.mapID) + " names no chapter " +
                                         std::to_string(map.chapterID));
        return chapter;
    };
    switch (static_cast<ESevenDayType>(type)) {
        case ESevenDayType::NormalMap:
            // A stage that isn't in the tables still gives a text, with blank names; a known stage
            // without its chapter ends in nullopt.
            if (auto map = stage()) {
                auto chapter = chapterOf(*map);
                if (!chapter)
                    return std::nullopt;
                args = {Word(chapter->nameUIWordsID), Word(map->nameWordsID)};
            } else {
                args = {std::string(), std::string()};
            }
            break;
        case ESevenDayType::HeroMap:
            if (auto map = stage()) {
                auto chapter = chapterOf(*map);
                if (!chapter)
                    return std::nullopt;
                args = {Word(chapter->nameUIWordsID)};
            } else {
                args = {std::string()};
            }
            break;
        case ESevenDayType::NormalAllStar:
        case ESevenDayType::HeroAllStar: {
            auto map = stage();
            args = {map ? Word(map->nameWordsID) : std::string()};
            break;
        }
        case ESevenDayType::Equip:
        case ESevenDayType::EquipQuality:
        case ESevenDayType::Treasure:
        case ESevenDayType::TreasureQuality:
            // For these types num is a quality, not a count, so it becomes a colour name and the
            // progress follows the status: 0/1 while it is 0, otherwise 1/1.
            args = {UI::GameUtil::GetColorNameByQuality(static_cast<uint32_t>(num))};
            progress = status == 0 ? "0/1" : "1/1";
            break;
        case ESevenDayType::ArenaRank:
        case ESevenDayType::HasFashionEquip:
        case ESevenDayType::SecretHoleRankX:
            progress = status == 0 ? "0/1" : "1/1";
            break;
        case ESevenDayType::EquipStrengthen:
        case ESevenDayType::TreasureStrengthen:
        case ESevenDayType::TreasureRefineLevelAndNum:
            args = {num, row.achieveId};
            // step goes in without the cap used above, so 12 steps towards 10 read 12/10.
            progress = std::to_string(step) + "/" + std::to_string(num);
            break;
        case ESevenDayType::EquipQualityNum:
        case ESevenDayType::TreasureQualityNum:
        case ESevenDayType::TreasureCombin:
        case ESevenDayType::FmXHeroYStar:
            // Here achieveId carries the quality and num stays a count, so the capped progress
            // built above still fits.
            args = {num, UI::GameUtil::GetColorNameByQuality(row.achieveId)};
            break;
        case ESevenDayType::ShopNumberPurchased:
        case ESevenDayType::XChapterYCount: {
            // The goal names the feature it is reached in.
            auto function = Game::FunctionData::GetFunctionData(row.functionId);
            args = {function ? Word(function->functionNameWordsId) : std::string(), num};
            break;
        }
        case ESevenDayType::XShopCostYMoney:
            args = {UI::GameResUtil::GetBaseResName(static_cast<Game::EBaseResType>(row.achieveId)), num};
            break;
        case ESevenDayType::TreasureRefineLevel:
        case ESevenDayType::TreasureNum:
        case ESevenDayType::ResetSecretHole:
        default:
            // The goal's count alone, with the plain progress.
            break;
    }
    // The goal's own text is formatted once; the progress is appended after it, so braces in a filled-in
    // name are never read as placeholders.
    return Language::GetLanguageByIdArgs(row.sevendaysAwardUIWord, args, true) + "  (" + progress + ")";
}

// Binds the row to a goal and draws it anew. The flags and the data must be stored before
// UpdateSevendaysAwardData runs, since it reads them from the members. With null data the flags
// change but the widgets keep what they showed.
void SevendaysAwardInfoView::SetData(std::shared_ptr<const Model::SevendaysAwardData> data, bool isOpen,
                                     bool isOver, SevenDayType kind) {
    _isOver = isOver;
    _isOpen = isOpen;
    _viewType = kind;
    _sevendaysAwardData = std::move(data);
    if (!_sevendaysAwardData)
        return;
    // UpdateSevendaysAwardData can return before it touches a widget, so a closed day hides its go
    // caption and claim button here first.
    if (!isOpen) {
        Show(m_unfinished, false);
        Show(m_getawardBtn, false);
    }
    // The effect is attached and then switched off; this has to precede the update below, which
    // turns it on for a claimable goal.
    if (effect) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->AddEffect(effect.get(), "ui_button_rotate2", ui->GetView(SevendaysAwardView::PATH), true);
        effect->SetActive(false);
    }
    UpdateSevendaysAwardData();
    if (m_buylabel)
        m_buylabel->text(std::to_string(_sevendaysAwardData->achieveId));
    if (m_grid) {
        // Old icons go first; otherwise a row bound a second time would show the rewards of both
        // goals.
        UI::TransformUtil::ClearChildren(m_grid->gameObject(), true);
        for (const Game::GameResData& reward : _sevendaysAwardData->awards) {
            UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(m_grid->gameObject());
            if (!icon)
                continue;
            icon->isShowCount = true;
            icon->isShowResDrop = true;
            icon->isEnabledCollider = true;
            icon->isShowEffect = false;
            icon->Scale(75);
            if (IsBuy(_sevendaysAwardData->sevendaysAwardType))
                icon->ShowDiscount(static_cast<int>(_sevendaysAwardData->Discount));
            icon->GameResData(reward);
        }
        m_grid->gameObject()->SetActive(true);
        m_grid->Reposition();
    }
}

// Redraws the state without rebuilding the reward icons. A goal for which the proxy has no element
// counts as unfinished with step 0.
void SevendaysAwardInfoView::UpdateSevendaysAwardData() {
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (!proxy || !_sevendaysAwardData)
        return;
    const Model::SevendaysElement* e = proxy->GetSevendaysDataById(_sevendaysAwardData->sevendaysAwardId);
    const uint32_t status = e ? e->status : 0;
    const uint64_t step = e ? e->step : 0;
    const std::optional<std::string> text = GoalText(*_sevendaysAwardData, status, step);
    // Without a text the row is left entirely as it was, the status widgets and _isfinished
    // included.
    if (!text)
        return;
    if (m_awardTitleLabel)
        m_awardTitleLabel->text(*text);
    // The state widgets are all hidden first, so each case below switches on just its own and
    // nothing from the previous state stays visible.
    Show(m_unfinished, false);
    Show(m_getawardBtn, false);
    Show(alreadyGetT, false);
    Show(m_buyBtn, false);
    Show(effect, false);
    // A status outside 0 to 2 leaves these widgets hidden, while _isfinished and the status sprite
    // keep their earlier values.
    switch (status) {
        case 2:
            _isfinished = true;
            if (statusSprite)
                statusSprite->spriteName(UI::UIUtil::GetStatusSpriteName(true));
            Show(alreadyGetT, true);
            break;
        case 1:
            // A goal counts as finished as soon as it can be claimed, which makes ClickGotoHandler
            // ignore it.
            _isfinished = true;
            Show(m_getawardBtn, _isOpen);
            Show(effect, true);
            if (statusSprite)
                statusSprite->spriteName(UI::UIUtil::GetStatusSpriteName(true));
            break;
        case 0:
            _isfinished = false;
            if (_isOpen) {
                if (m_unfinishedLabel) {
                    m_unfinishedLabel->text(Language::GetLanguageById(_isOver ? WordOver : WordUnfinished));
                    // An ended goal's label stops pulsing for good.
                    if (_isOver)
                        if (auto* pulse = m_unfinishedLabel->gameObject()->GetComponent<Engine::TweenScale>())
                            Engine::SceneObject::Destroy(pulse);
                }
                if (IsBuy(_sevendaysAwardData->sevendaysAwardType))
                    Show(m_buyBtn, true);
                else
                    Show(m_unfinished, true);
            }
            if (statusSprite)
                statusSprite->spriteName(UI::UIUtil::GetStatusSpriteName(false));
            break;
        default:
            break;
    }
}

// Goals with a choice of reward open a chooser first and claim through SendAwardInfo; the others
// claim at once with index 0. Nothing is marked as claimed here: the row changes when
// UpdateSevendaysAwardData reads a new status.
void SevendaysAwardInfoView::ClickGetaward() {
    if (!_isOpen || !_sevendaysAwardData)
        return;
    const uint32_t type = _sevendaysAwardData->sevendaysAwardType;
    if (Is(type, ESevenDayType::ChooseHero) || Is(type, ESevenDayType::RechargeChoose)) {
        UI::UIMgr* ui = UI::UIMgr::Instance();
        auto* chooser =
            ui ? ui->Open<GetAward::View::GetSelectAwardView>(GetAward::View::GetSelectAwardView::PrefabPath)
               : nullptr;
        if (!chooser)
            return;
        // The chooser may call back after this row is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        Engine::Ref<SevendaysAwardInfoView> self(this);
        chooser->Open(
            [self](int32_t index, int32_t count) {
                if (self)
                    self->SendAwardInfo(index, count);
            },
            _sevendaysAwardData->awards, false, 1, 0, -1, WordChooseTitle, WordChooseTips, WordChooseAlert);
        return;
    }
    if (Controller::SevendaysAwardController* c = Requests())
        c->GetReward(_sevendaysAwardData->sevendaysAwardId, 0);
}

// Receives the choice made in the chooser. The count is ignored, and a negative index is dropped
// before the cast, which would turn -1 into 4294967295.
void SevendaysAwardInfoView::SendAwardInfo(int32_t index, int32_t) {
    if (!_sevendaysAwardData || index < 0)
        return;
    if (Controller::SevendaysAwardController* c = Requests())
        c->GetReward(_sevendaysAwardData->sevendaysAwardId, static_cast<uint32_t>(index));
}

// The order of the checks decides the answer: an ended event is reported even for a finished goal,
// a finished goal then does nothing, and an ended goal gets its own message last. A goal that
// passes them opens its feature.
void SevendaysAwardInfoView::ClickGotoHandler() {
    if (!_isOpen || !_sevendaysAwardData)
        return;
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    if (proxy && proxy->IsUnactived(_viewType)) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordPeriodOver));
        return;
    }
    if (_isfinished)
        return;
    if (_isOver) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordGoalOver));
        return;
    }
    // With functionId 0 the goal has no feature to go to, so the click ends without a message.
    if (_sevendaysAwardData->functionId != 0)
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->OpenFunctionWindow(static_cast<Game::FunctionType>(_sevendaysAwardData->functionId),
                                     uint64_t{_sevendaysAwardData->functionTargetVal});
}

void SevendaysAwardInfoView::ClickBuyHandler() {
    if (!_sevendaysAwardData)
        return;
    // Unlike a claim, a purchase checks neither the day nor the goal period: the window lists only reached
    // days, and a purchase the period no longer allows comes back refused with the server's word.
    SevendaysAwardProxy* proxy = SevendaysAwardProxy::Instance();
    const Model::SevendaysElement* e =
        proxy ? proxy->GetSevendaysDataById(_sevendaysAwardData->sevendaysAwardId) : nullptr;
    const uint64_t step = e ? e->step : 0;
    // For a purchase num is the limit and step the part already used: num 10 and step 4 leave 6.
    // The comparison avoids the unsigned wrap that num 5 and step 7 would cause, and gives 0.
    const uint64_t left = _sevendaysAwardData->num > step ? _sevendaysAwardData->num - step : 0;
    const uint32_t max = static_cast<uint32_t>(std::min<uint64_t>(left, UINT32_MAX));
    // Copied out so the purchase callbacks carry the id and not this: they work without the row
    // and keep naming the goal that was clicked.
    const uint32_t id = _sevendaysAwardData->sevendaysAwardId;
    const uint32_t type = _sevendaysAwardData->sevendaysAwardType;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    // A plain purchase offers the first reward alone, so a row without rewards stops before
    // front(), which is undefined on an empty list.
    if (Is(type, ESevenDayType::Buy)) {
        if (_sevendaysAwardData->awards.empty())
            return;
        auto* dialog =
            ui->Open<Shop::View::BuyGoodChooseNumView>(Shop::View::BuyGoodChooseNumView::PrefabPath);
        if (dialog)
            dialog->SetGoodData(
                [id](uint32_t count) {
                    if (Controller::SevendaysAwardController* c = Requests())
                        c->CanBuySeven(count, 0, id);
                },
                _sevendaysAwardData->awards.front(), max, _sevendaysAwardData->achieveId);
    } else if (Is(type, ESevenDayType::BuyChoose)) {
        auto* chooser =
            ui->Open<GetAward::View::GetSelectAwardView>(GetAward::View::GetSelectAwardView::PrefabPath);
        // This window takes a signed maximum, so the remainder is capped once more: 3000000000
        // becomes 2147483647 instead of a negative number.
        if (chooser)
            chooser->Open(
                [id](int32_t index, int32_t count) {
                    // Both values arrive signed and are sent unsigned, so a negative index or a
                    // count below 1 is dropped before the casts.
                    if (index < 0 || count <= 0)
                        return;
                    if (Controller::SevendaysAwardController* c = Requests())
                        c->CanBuySeven(static_cast<uint32_t>(count), static_cast<uint32_t>(index), id);
                },
                _sevendaysAwardData->awards, true, static_cast<int32_t>(std::min<uint32_t>(max, INT32_MAX)),
                0, static_cast<int32_t>(_sevendaysAwardData->achieveId), WordBuyTitle, WordBuyTips,
                WordBuyAlert);
    }
}

}  // namespace Zel::SevendaysAward::View
