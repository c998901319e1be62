/*
 * Keeps the player panel of the main screen in step with the player's data and reports god rank
 * progress along the way. InitPlayerInfo fills the panel as a whole; afterwards the handlers
 * redraw single parts as resource, hero, formation and equipment events arrive. Gains and
 * spendings become positive differences and go to SetGodRankReminder, which adds them to the
 * matching task record until its first target is reached. Recharge points and power come without
 * an old value, so both are compared with a last value kept in IGodRankTasks, and that value has
 * to be stored after the comparison.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "game/PlayerInfo.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "home/mainui/GodRankTasks.h"
#include "home/mainui/MainUIView.h"
#include "home/mainui/UICustomMainButton.h"
#include "protocol/proto/enums.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/util/VipLevelDigits.h"

namespace Zel::MainUI {

using Game::EBaseResType;
using Game::GameProxy;
using GameBase::MDebug;

namespace {

// Current value and limit as one text: 35 and 120 give "35/120". A value above its limit is
// printed as it is, so 130 and 120 give "130/120".
std::string Fraction(uint32_t a, uint32_t b) {
    return std::to_string(a) + "/" + std::to_string(b);
}

}  // namespace

// --- player panel

void MainUIView::InitPlayerInfo() {
    // Without player info the name is emptied, and without a proxy Res answers 0, so the labels
    // are still written.
    GameProxy* game = GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    SetLabel(Obj(nameLabel), info ? info->ColorName() : std::string());
    const uint32_t vip = Res(EBaseResType::VipLevel);
    // The badge needs a level above 0 as well as ShowVip; SetBaseResHandler repeats the same test
    // when the VIP level changes.
    SetActive(Obj(vipSprite), vip > 0 && game && game->ShowVip());
    SetVIPLevelSprite(vip, vipLevelDecade.get(), vipLevelUnit.get());
    SetLabel(Obj(levelLabel), GameBase::Language::Language::GetLanguageById(
                                  10100420, std::to_string(Res(EBaseResType::Level))));
    UpdateExpBar();
    SetLabel(Obj(jingliLabel), Fraction(Res(EBaseResType::JingLi), Res(EBaseResType::JingLiMax)));
    SetLabel(Obj(tiLiLabel), Fraction(Res(EBaseResType::TiLi), Res(EBaseResType::TiLiMax)));
    SetLabel(Obj(goldLabel), UI::UIUtil::ParseResCount(Res(EBaseResType::Gold)));
    SetLabel(Obj(diamondLabel), UI::UIUtil::ParseResCount(Res(EBaseResType::Diamond)));
    ShowRechargePoints();
}

// Shows the count of item 125021510 and reports its fall since the last look under rank type 33.
// With 500 kept and 380 counted now, 120 is reported and 380 becomes the new base. A count of 600
// would report nothing and become the base too.
void MainUIView::ShowRechargePoints() {
    const int64_t points = Feed().Value(UI::Reminder::ItemProxy::GetItemCount(125021510));
    SetLabel(Obj(lbRechargePoint),
             UI::UIUtil::ParseResCount(static_cast<uint64_t>(std::max<int64_t>(points, 0))));
    // Spent recharge points count towards the god rank. The item events reach this screen without telling
    // gains from removals, so a fall of the count since the last look is the spending, and every look
    // keeps the count: a gain in between is not taken for a spending later.
    IGodRankTasks* tasks = IGodRankTasks::Get();
    if (!tasks)
        return;
    // Clamped before the cast, so a count below 0 becomes 0 and one above the 32-bit range becomes
    // its maximum instead of wrapping.
    const uint32_t count = static_cast<uint32_t>(std::clamp<int64_t>(points, 0, UINT32_MAX));
    if (count < tasks->LastRechargePoint())
        SetGodRankReminder(33, tasks->LastRechargePoint() - count);
    tasks->LastRechargePoint(count);
}

// The bar holds a share of the level's experience: 300 of 1200 gives 0.25. Level and experience
// are both read fresh, so the Exp and the Level event can share this method.
void MainUIView::UpdateExpBar() {
    Engine::UIProgressBar* bar = sliderExp.get();
    if (!bar)
        return;
    auto row = Game::PlayerExpData::GetPlayerExpData(Res(EBaseResType::Level));
    if (!row || row->playerExp == 0) {
        // A level without its row (or with 0 experience) is a table fault: the bar keeps its place.
        MDebug::LogError("config/playerexp has no usable row for level " +
                         std::to_string(Res(EBaseResType::Level)));
        return;
    }
    // Both sides are cast first, because an integer division would give 0 for an experience below
    // the row's amount.
    bar->value(static_cast<float>(Res(EBaseResType::Exp)) / static_cast<float>(row->playerExp));
}

void MainUIView::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decadeSprite,
                                   Engine::UISprite* unitSprite) {
    UI::VipLevelDigits::Draw(level, decadeSprite, unitSprite, UI::VipLevelDigits::OneDigitOn::Tens);
}

// An id of 0 leaves the present picture alone. A null sprite stands for the view's own heroAvatar;
// the avatar event and the start of the screen both pass null.
void MainUIView::SetPhoto(uint32_t photoId, Engine::UISprite* sprite) {
    if (photoId == 0)
        return;
    if (!sprite)
        sprite = heroAvatar.get();
    MDebug::Log("SetPhoto:" + std::to_string(photoId));
    // The hero row's portrait with its atlas; an id without a row is logged and changes nothing.
    UI::UIUtil::SetHeroPhoto(sprite, photoId);
}

// Draws the power and reports its growth since the last call as god rank progress. Going from 1000
// to 1250 reports 250; an equal or lower power reports nothing.
void MainUIView::SetPlayerPower() {
    GameProxy* game = GameProxy::Instance();
    const Game::PlayerInfo* info = game ? game->playerInfo() : nullptr;
    const uint64_t power = info ? info->PlayerEffect : 0;
    SetLabel(Obj(this->power),
             GameBase::Language::Language::GetLanguageById(10020101, UI::UIUtil::ParseResCount(power)));
    if (IGodRankTasks* tasks = IGodRankTasks::Get()) {
        const uint64_t last = tasks->LastPlayerEffect();
        if (last < power) {
            // A rise beyond the 32-bit range counts as the largest rise, not as its wrapped remainder.
            const uint64_t rise = power - last;
            SetGodRankReminder(Protocol::ERankType_God_EffectDiff,
                               static_cast<uint32_t>(std::min<uint64_t>(rise, UINT32_MAX)));
        }
        // Stored after a fall too, so the next rise is measured from the lower value: 1000, 800,
        // 900 reports 100 at the last step.
        tasks->LastPlayerEffect(power);
    }
}

// Adds progress to the record of one rank type or raises the reminder. With TaskValue 90 and a
// first target of 100, a value of 5 stores 95. A value of 10 reaches 100, so the reminder is shown
// and TaskValue stays at 90.
void MainUIView::SetGodRankReminder(uint32_t rankType, uint32_t value) {
    MDebug::Log("god rank progress " + std::to_string(rankType) + " +" + std::to_string(value));
    IGodRankTasks* tasks = IGodRankTasks::Get();
    if (!tasks) {
        MDebug::Log("god rank: the progress is not counted");
        return;
    }
    // While IsSgowReminder holds or FirstCompare does not, the value is dropped and not kept for
    // later.
    if (tasks->IsSgowReminder() || !tasks->FirstCompare())
        return;
    // The check for an empty list protects front() below, which is undefined on an empty
    // container.
    IGodRankTasks::Record* record = tasks->GetGodRankInfoByERankType(rankType);
    if (!record || record->NotCompareTaskTargets.empty())
        return;
    // Summed wide: a progress near the top of its range must not wrap below the target.
    if (static_cast<uint64_t>(record->TaskValue) + value >= record->NotCompareTaskTargets.front()) {
        ShowGodRankReminder(true);
        return;
    }
    record->TaskValue += value;
}

// Works on the view that Get finds, so the caller needs no view at hand. With the screen closed
// the value goes to the log and nowhere else.
void MainUIView::AddGodRankProgress(uint32_t rankType, uint32_t value) {
    if (MainUIView* view = Get())
        view->SetGodRankReminder(rankType, value);
    else
        MDebug::Log("god rank progress " + std::to_string(rankType) + " +" + std::to_string(value) +
                    " while the main screen is closed: not counted");
}

void MainUIView::ShowGodRankReminder(bool isshow) {
    // Only the building that hosts the god rank shows it.
    Home(208, isshow);
}

// Handles a resource change in two independent steps: the chain reports a spending or a gain to
// the god rank, then the switch redraws what depends on the type. Diamond going from 500 to 380
// reports 120 under rank type 25 and then rewrites the diamond label. VipExp is reported but has
// no case in the switch. The direction is tested before the subtraction because the values are
// unsigned and would wrap.
void MainUIView::SetBaseResHandler(EBaseResType type, uint32_t oldValue, uint32_t newValue) {
    // The spendings and the recharge that count towards the god rank's tasks, by rank type.
    if ((type == EBaseResType::TiLi || type == EBaseResType::TiLiMax) && newValue < oldValue)
        SetGodRankReminder(27, oldValue - newValue);
    else if (type == EBaseResType::Gold && newValue < oldValue)
        SetGodRankReminder(26, oldValue - newValue);
    else if (type == EBaseResType::Diamond && newValue < oldValue)
        SetGodRankReminder(25, oldValue - newValue);
    else if (type == EBaseResType::VipExp && newValue > oldValue)
        SetGodRankReminder(32, newValue - oldValue);
    else if ((type == EBaseResType::JingLi || type == EBaseResType::JingLiMax) && newValue < oldValue)
        SetGodRankReminder(28, oldValue - newValue);
    switch (type) {
        case EBaseResType::Exp:
            ShowHeroReminder();
            UpdateExpBar();
            break;
        case EBaseResType::TiLi:
        case EBaseResType::TiLiMax:
            // The event carries just one of the two numbers, so both are read again through Res.
            SetLabel(Obj(tiLiLabel), Fraction(Res(EBaseResType::TiLi), Res(EBaseResType::TiLiMax)));
            break;
        case EBaseResType::Gold:
            ShowHeroReminder();
            ShowActivityReminder();
            SetLabel(Obj(goldLabel), UI::UIUtil::ParseResCount(newValue));
            break;
        case EBaseResType::Diamond:
            ShowHeroReminder();
            ShowActivityReminder();
            SetLabel(Obj(diamondLabel), UI::UIUtil::ParseResCount(newValue));
            break;
        case EBaseResType::Level:
            ShowHeroReminder();
            UnlockDailyTaskReminder();
            SetLabel(Obj(levelLabel),
                     GameBase::Language::Language::GetLanguageById(10100420, std::to_string(newValue)));
            // The full amount of the bar comes from the row of the level, so a new level moves the
            // bar even if the experience stays the same.
            UpdateExpBar();
            RefreshFunctionOpenBtn();
            ShowNewUserOpenUrl();
            RefreshEditionButtons();
            RefreshFunctionButtons();
            break;
        case EBaseResType::VipLevel: {
            GameProxy* game = GameProxy::Instance();
            SetActive(Obj(vipSprite), newValue > 0 && game && game->ShowVip());
            SetVIPLevelSprite(newValue, vipLevelDecade.get(), vipLevelUnit.get());
            break;
        }
        case EBaseResType::AvatarId:
            SetPhoto(newValue, nullptr);
            break;
        case EBaseResType::JingLi:
        case EBaseResType::JingLiMax:
            SetLabel(Obj(jingliLabel), Fraction(Res(EBaseResType::JingLi), Res(EBaseResType::JingLiMax)));
            break;
        default:
            break;
    }
}

// Both string arguments are ignored and the text is taken from the player info. That lets
// SetStarLevelHandler call this with empty strings.
void MainUIView::SetPlayerNameHandler(const std::string&, const std::string&) {
    GameProxy* game = GameProxy::Instance();
    SetLabel(Obj(nameLabel), game && game->playerInfo() ? game->playerInfo()->ColorName() : std::string());
}

void MainUIView::SetLevelHandler(uint64_t, uint32_t, uint32_t, std::shared_ptr<const Hero::Model::HeroInfo>) {
    ShowHeroReminder();
    ShowHeroAwake();
}

void MainUIView::SetStrengthenLevelHandler(uint64_t, uint32_t, uint32_t,
                                           std::shared_ptr<const Hero::Model::HeroInfo>) {
    ShowHeroReminder();
    ShowHeroAwake();
    ShowActivityReminder();
}

// Star changes of heroes other than the main hero leave the name label alone.
void MainUIView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                     std::shared_ptr<const Hero::Model::HeroInfo>) {
    if (guid == UI::GameUtil::GetMainHeroId())
        SetPlayerNameHandler({}, {});
}

void MainUIView::AddHeroHandler(std::shared_ptr<Hero::Model::HeroInfo> added) {
    if (!added)
        return;
    InitEquipTip();
    ShowHeroReminder();
    ShowHeroAwake();
    ShowActivityReminder();
}

void MainUIView::RemoveHeroHandler(uint64_t) {
    InitEquipTip();
    ShowHeroReminder();
    ShowHeroAwake();
    ShowActivityReminder();
}

// Serves the formation list and the support formation list alike. The list it is given is not
// read; SetPlayerPower takes the power from the player info.
void MainUIView::OnSetFormationListHandler(const std::vector<uint32_t>&) {
    InitEquipTip();
    ShowHeroReminder();
    SetPlayerPower();
}

// A missing proxy or list counts as not being in the formation. The 32-bit ids of the list are
// widened for the comparison with the 64-bit hero id.
static bool InFormation(uint64_t heroId) {
    GameProxy* game = GameProxy::Instance();
    const std::vector<uint32_t>* list = game ? game->GetFormation() : nullptr;
    return list && std::find(list->begin(), list->end(), heroId) != list->end();
}

// The worn suits as they stood before the piece was fitted: the equipment model has counted it already, so
// its suit counts one piece less unless another worn piece is of the same kind.
static std::map<uint32_t, uint32_t> SuitsWithout(const Hero::Model::HeroInfo& wearer,
                                                 const Hero::Model::EquipNewInfo& piece) {
    // A local copy, so taking the piece out of it leaves the wearer's own counts as they are.
    std::map<uint32_t, uint32_t> suits = wearer.ActivateSuitIdDic();
    const uint32_t suit = piece.data ? piece.data->suitID : 0;
    auto it = suits.find(suit);
    if (it == suits.end())
        return suits;
    // The piece itself is told apart by its address, since the worn list may hold it already.
    // Another piece counts as a twin when its template id is the same.
    const bool twin =
        std::any_of(wearer.equipNewList.begin(), wearer.equipNewList.end(), [&](const auto& worn) {
            return worn && worn.get() != &piece && worn->TemplateId() == piece.TemplateId();
        });
    // Without a twin a count of 3 becomes 2, while a count of 1 becomes 0 and its entry is
    // removed. With a twin the condition stops before the decrement and the count stays.
    if (!twin && --it->second == 0)
        suits.erase(it);
    return suits;
}

void MainUIView::SetHeroPropertyDataHandler(uint64_t heroId) {
    if (InFormation(heroId))
        SetPlayerPower();
}

// Refreshes the tips, then builds one floating text from several sources. The lists add and
// percent travel through the calls and gather the bonuses, and are turned into text at the end. A
// null piece or an unknown wearer ends the method before there is a text.
void MainUIView::FitOutEquipHandler(uint64_t heroId, std::shared_ptr<Hero::Model::EquipNewInfo> equip) {
    if (!equip)
        return;
    InitEquipTip();
    ShowHeroReminder();
    auto* heroes = Hero::Model::HeroProxy::instance;
    std::shared_ptr<Hero::Model::HeroInfo> wearer = heroes ? heroes->GetHero(heroId) : nullptr;
    if (!wearer)
        return;
    if (InFormation(heroId))
        SetPlayerPower();
    wearer->SetSuitInfo();
    // The state without this piece is what GetSuitPrompt below is given to set against the
    // wearer's present suits.
    const std::map<uint32_t, uint32_t> suitsBefore = SuitsWithout(*wearer, *equip);
    UI::IHeroTexts::PropertyList add, percent;
    std::string text = UI::UIUtil::PromptMaster(wearer.get(), add, percent);
    if (!text.empty())
        text += "\n";
    text += UI::UIUtil::GetFataDetailByEquip(wearer.get(), equip.get(), add, percent);
    Hero::Model::EquipNewUtil::GetEquipFitStrengthenPropertyAddition(*equip, add, percent);
    Hero::Model::EquipNewUtil::GetEquipFitRefinePropertyAddition(*equip, add, percent);
    const std::string suits = UI::UIUtil::GetSuitPrompt(wearer.get(), suitsBefore, add, percent);
    if (!suits.empty())
        text += suits + "\n";
    // Has to follow the last call that is handed the two lists; bonuses added later would be
    // absent from the text. Flat and percent values stay separate up to the description.
    const Game::PropertyData flat = UI::UIUtil::TidyPropertyAddtionList(add);
    const Game::PropertyData pct = UI::UIUtil::TidyPropertyAddtionList(percent);
    text += UI::UIUtil::GetPropertyDataDescribe(&flat, &pct);
    if (text.empty())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    const bool detailOpen = ui && ui->IsOpen("ui/hero/hero_detail_view");
    // Colour parts on the 0 to 255 scale are divided down to 0 to 1, so 192 becomes about 0.75.
    // The text sits at x -220 while the hero detail view is open and at 0 otherwise.
    UI::Alert::FlyWordsProperty(text, Engine::Vector3(detailOpen ? -220.0f : 0.0f, 0, 0), 24,
                                Engine::Color(192 / 255.0f, 237 / 255.0f, 11 / 255.0f, 1),
                                Engine::Color(0, 0, 0, 1));
}

// Unlike FitOutEquipHandler this builds no text and does not redraw the power itself.
void MainUIView::UnEquipHandler(uint64_t, std::shared_ptr<Hero::Model::EquipNewInfo> equip) {
    if (!equip)
        return;
    InitEquipTip();
    ShowHeroReminder();
    ShowActivityReminder();
}

// The new pieces are not read, so a batch leads to one refresh whatever its size.
void MainUIView::AddEquipHandler(std::vector<std::shared_ptr<Hero::Model::EquipNewInfo>>) {
    InitEquipTip();
    ShowHeroReminder();
    ShowActivityReminder();
}

void MainUIView::DeleteEquipUpdate() {
    InitEquipTip();
    ShowHeroReminder();
    ShowActivityReminder();
}

void MainUIView::SetOneKeyChangeEquipNewHandler(uint32_t, std::vector<uint64_t>) {
    InitEquipTip();
    ShowHeroReminder();
}

void MainUIView::SetEquipChangeHandler(uint64_t, std::shared_ptr<const Hero::Model::EquipInfo>,
                                       std::shared_ptr<const Hero::Model::EquipInfo>) {
    ShowHeroReminder();
}

// Two refresh types matter here, 75 and 24; others pass without effect.
void MainUIView::SetRefreshCountHandler(Game::ERefershType type, uint32_t) {
    if (static_cast<uint32_t>(type) == 75)
        RefreshVideoAD();
    if (static_cast<uint32_t>(type) == 24)
        RefreshEveryDayRechargeHandler();
}

// The dot on the button is set first, so the reminder of the bottom-right switch is worked out
// with the new state in place.
void MainUIView::ShowHeroAwake() {
    SetDot(Obj(btnHeroAwake), Feed().Test(UI::Reminder::HeroUtil::CheckAllHeroCanAwake));
    ShowBottomRightSwitchReminder();
}

}  // namespace Zel::MainUI
