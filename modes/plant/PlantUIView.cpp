/*
 * Drives the farm's main screen: the player's header, the side menu and the bottom menu for one
 * ground. InitFixedObjects finds the scene objects that OnStartProc then fills, so it has to run
 * first; after that the delegates of GameProxy and HeroProxy keep the header current. The buttons
 * check VIP level, seeds, grounds or water locally and hand the actual work to PlantControl.
 * ShowBottomMenu stores the ground in curFarmInfo, which the ripen and water buttons read later.
 * PlantProxy supplies the farm's state and is told through isPlant whether this screen is open.
 */
#include "modes/plant/PlantUIView.h"

#include <cmath>
#include <tuple>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerExpData.h"
#include "game/PlayerInfo.h"
#include "game/VipData.h"
#include "guide/newhand/NewHandProxy.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "items/model/ItemData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/plant/PlantBagView.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantLinks.h"
#include "modes/plant/PlantProxy.h"
#include "modes/plant/PlantUtil.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/UIUtil.h"
#include "ui/util/ViewParts.h"
#include "ui/util/VipLevelDigits.h"

namespace Zel::Plant::View {

using Controller::PlantControl;
using Game::EBaseResType;
using GameBase::Language::Language;
using Model::PlantProxy;

namespace {
using UI::ViewParts::Label;
using UI::ViewParts::Show;
// Gives 0 without a GameProxy, so callers treat 0 as nothing to show: no VIP badge and no change
// of the avatar.
uint32_t BaseRes(EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
PlantControl* Control() {
    return PlantControl::Instance();
}
// Needs more than the growing time: with 600 seconds a ground is not ripe at 600 but is at 601. A
// ground for which GrowTime gives nothing is never ripe.
bool Ripe(const Model::FarmInfo& ground) {
    auto time = PlantUtil::GrowTime(ground);
    return time && PlantUtil::Elapsed(ground) > static_cast<int64_t>(*time);
}
// Sown and fewer than its growing seconds since the sowing.
bool Growing(const Model::FarmInfo& ground) {
    auto time = PlantUtil::GrowTime(ground);
    return ground.isReclaimed && ground.seedId != 0 && time &&
           PlantUtil::Elapsed(ground) < static_cast<int64_t>(*time);
}
}  // namespace

// Each Add here needs its Remove in UnregisterDelegates with the same method, otherwise the
// delegate would go on calling a view that is gone. The two proxies are hooked independently, so
// one missing does not keep the other from being used.
void PlantUIView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Add(this, &PlantUIView::SetBaseResHandler);
        game->setPlayerNameHendler.Add(this, &PlantUIView::SetPlayerNameHandler);
        game->UpdatePlayerEffectAction.Add(this, &PlantUIView::SetPlayerPower);
        game->refreshAutoPlantEffectDelegate.Add(this, &PlantUIView::SetAutoPlantEffect);
        m_hooked = true;
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance) {
        heroes->setStarLevelHandler.Add(this, &PlantUIView::SetStarLevelHandler);
        m_hooked = true;
    }
}

// The proxies are looked up again instead of being remembered, since either may have gone away
// before this view; m_hooked skips the work when nothing was ever added.
void PlantUIView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->setBaseResHandler.Remove(this, &PlantUIView::SetBaseResHandler);
        game->setPlayerNameHendler.Remove(this, &PlantUIView::SetPlayerNameHandler);
        game->UpdatePlayerEffectAction.Remove(this, &PlantUIView::SetPlayerPower);
        game->refreshAutoPlantEffectDelegate.Remove(this, &PlantUIView::SetAutoPlantEffect);
    }
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->setStarLevelHandler.Remove(this, &PlantUIView::SetStarLevelHandler);
}

// The message names and object paths are strings that must match the prefab exactly; a renamed
// node is not noticed by the compiler. The labels and buttons of the two menus are not fetched
// here but in OnStartProc, together with their texts and handlers.
void PlantUIView::InitFixedObjects() {
    using M = Engine::MessageArg;
    RegisterMessage("HiddenBottomBtnList", [this](const M&) { HiddenBottomBtnList(); });
    RegisterMessage("BtnReturnMyPlant", [this](const M&) { BtnReturnMyPlant(); });
    RegisterMessage("returnHome", [this](const M&) { returnHome(); });
    RegisterMessage("ClickGold", [this](const M&) { ClickGold(); });
    RegisterMessage("ClickDiamond", [this](const M&) { ClickDiamond(); });
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder p(self);
    m_TopLeftObj = self->Find("Core/TopLeft");
    m_rightObj = self->Find("Core/Right");
    m_returnHomeBtn = self->Find("Core/btnReturnMyPlant");
    menuBG = self->Find("Core/Right/btnRightList");
    bottomMenuBG = self->Find("Core/Bottom/btnBottomList");
    m_EffectAutoPlant = self->Find("Core/Right/autoEffect");
    vipSprite = self->Find("Core/TopLeft/vip");
    m_returnHomeLabel = p.TryGet<Engine::UILabel>("Core/btnReturnMyPlant/Label");
    levelLabel = p.TryGet<Engine::UILabel>("Core/TopLeft/level");
    power = p.TryGet<Engine::UILabel>("Core/TopLeft/power");
    nameLabel = p.TryGet<Engine::UILabelWithUISprite>("Core/TopLeft/name");
    goldLabel = p.TryGet<Engine::UILabel>("Core/Top/gold/count");
    diamondLabel = p.TryGet<Engine::UILabel>("Core/Top/diamond/count");
    m_AutoPlantTimes = p.TryGet<Engine::UILabel>("Core/Right/autoEffect/times");
    heroAvatar = p.TryGet<Engine::UISprite>("Core/TopLeft/avatar");
    vipLevelDecade = p.TryGet<Engine::UISprite>("Core/TopLeft/vip/decade");
    vipLevelUnit = p.TryGet<Engine::UISprite>("Core/TopLeft/vip/unit");
    sliderExp = p.TryGet<Engine::UIProgressBar>("Core/TopLeft/exp");
}

void PlantUIView::OnStartProc() {
    // The screen starts on the own farm. The flag also selects the grounds and the well that
    // PlantProxy returns, so it is set before anything below can read them.
    if (PlantProxy* proxy = PlantProxy::Instance()) {
        proxy->isMyPlant = true;
        proxy->isPlant = true;
    }
    const Guild::Model::GuildProxy* guild = Guild::Model::GuildProxy::Instance();
    // The member list is requested only when it is not there yet, so reopening the farm with a
    // loaded list sends nothing.
    if (!guild || !guild->GuildMembersList())
        if (Guild::Controller::GuildController* gc = Guild::Controller::GuildController::Instance())
            gc->SendRetrieveMemberListRequest();
    InitPlayerInfo();
    Show(m_returnHomeBtn, false);
    Label(m_returnHomeLabel, Language::GetLanguageById(WordReturn));
    Engine::UIBinder p(gameObject());
    using LabelRef = Engine::Ref<Engine::UILabel> PlantUIView::*;
    // Ties each label member to its path and word, so the loop below both stores the reference and
    // sets the text. A new menu label needs only one more row.
    const std::tuple<LabelRef, const char*, uint32_t> labels[] = {
        {&PlantUIView::m_yijianzhongzhiLabel, "Core/Right/btnRightList/btnyijianzhongzhi/Label",
         WordOneKeyPlant},
        {&PlantUIView::m_yijianshouhuoLabel, "Core/Right/btnRightList/btnyijianshouhuo/Label",
         WordOneKeyHarvest},
        {&PlantUIView::m_zidongzhongzhiLabel, "Core/Right/btnRightList/btnzidongzhongzhi/Label",
         WordAutoPlant},
        {&PlantUIView::m_zhongzibaoguoLabel, "Core/Right/btnRightList/btnzhongzibaoguo/Label", WordSeedBag},
        {&PlantUIView::m_friendLabel, "Core/Right/btnRightList/btnfriends/Label", WordFriends},
        {&PlantUIView::m_lijichengshuLabel, "Core/Bottom/btnBottomList/btnlijichengshu/Label", WordRipeNow},
        {&PlantUIView::m_quanbuchengshuLabel, "Core/Bottom/btnBottomList/btnquanbuchengshu/Label",
         WordRipeAll},
        {&PlantUIView::m_jiaoshuiyiciLabel, "Core/Bottom/btnBottomList/btnzijiaoshuiyici/Label",
         WordWaterOnce},
        {&PlantUIView::m_jiaoshuiwuciLabel, "Core/Bottom/btnBottomList/btnjiaoshuiwuci/Label", WordWaterFive},
    };
    for (const auto& [member, path, word] : labels) {
        this->*member = p.TryGet<Engine::UILabel>(path);
        Label(this->*member, Language::GetLanguageById(word));
    }
    const std::pair<const char*, void (PlantUIView::*)()> buttons[] = {
        {"Core/Right/Button Arrow", &PlantUIView::ClickArrow},
        {"Core/Right/btnRightList/btnyijianzhongzhi", &PlantUIView::BtnYijinazhongzhi},
        {"Core/Right/btnRightList/btnyijianshouhuo", &PlantUIView::BtnYijinashouhuo},
        {"Core/Right/btnRightList/btnzidongzhongzhi", &PlantUIView::BtnZidongzhongzhi},
        {"Core/Right/btnRightList/btnzhongzibaoguo", &PlantUIView::Btnzhongzibaoguo},
        {"Core/Right/btnRightList/btnfriends", &PlantUIView::BtnFriengs},
        {"Core/Bottom/btnBottomList/btnlijichengshu", &PlantUIView::BtnLijichengshu},
        {"Core/Bottom/btnBottomList/btnquanbuchengshu", &PlantUIView::BtnQuanbuchengshu},
        {"Core/Bottom/btnBottomList/btnzijiaoshuiyici", &PlantUIView::BtnJiaoshuiyici},
        {"Core/Bottom/btnBottomList/btnjiaoshuiwuci", &PlantUIView::BtnJiaoshuiwuci},
    };
    // A path without a button is skipped, so a prefab lacking one of them still starts with the
    // others working.
    for (const auto& [path, handler] : buttons)
        if (Engine::UIButton* button = p.TryGet<Engine::UIButton>(path))
            button->onClick.Add(this, handler);
    // False shows the runs left rather than the full allowance. The effect object is switched
    // separately, by the proxy's flag, so an automatic planting already under way is visible again
    // when the screen reopens.
    SetAutoPlantEffect(false);
    const PlantProxy* proxy = PlantProxy::Instance();
    ShowAutoPlantEffectObject(proxy && proxy->isAutoPlant);
}

void PlantUIView::OnDestroy() {
    if (PlantProxy* proxy = PlantProxy::Instance())
        proxy->isPlant = false;
    BaseView::OnDestroy();
}

// Draws the whole header once from the current values; afterwards SetBaseResHandler,
// SetPlayerNameHandler and SetPlayerPower update the single parts.
void PlantUIView::InitPlayerInfo() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->playerInfo())
        SetName(game->playerInfo()->ColorName());
    SetVIPLevelSprite();
    Label(levelLabel, Language::GetLanguageById(WordLevel, std::to_string(BaseRes(EBaseResType::Level))));
    SetExp();
    Label(goldLabel, UI::UIUtil::ParseResCount(BaseRes(EBaseResType::Gold)));
    Label(diamondLabel, UI::UIUtil::ParseResCount(BaseRes(EBaseResType::Diamond)));
    if (const uint32_t photo = BaseRes(EBaseResType::AvatarId); photo != 0)
        UI::UIUtil::SetHeroPhoto(heroAvatar.get(), photo);
    SetPlayerPower();
}

void PlantUIView::SetName(std::string name) {
    if (Engine::UILabelWithUISprite* n = nameLabel.get())
        n->text(std::move(name));
}

// Draws the share of the current level's experience: 250 of 1000 fills a quarter. A level without
// a row or with a requirement of 0 gives an empty bar, which also avoids the division by zero.
void PlantUIView::SetExp() {
    auto row = Game::PlayerExpData::GetPlayerExpData(BaseRes(EBaseResType::Level));
    if (Engine::UIProgressBar* bar = sliderExp.get())
        bar->value(row && row->playerExp != 0
                       ? static_cast<float>(BaseRes(EBaseResType::Exp)) / static_cast<float>(row->playerExp)
                       : 0.0f);
}

void PlantUIView::SetVIPLevelSprite() {
    const uint32_t vip = BaseRes(EBaseResType::VipLevel);
    const Game::GameProxy* game = Game::GameProxy::Instance();
    Show(vipSprite, vip != 0 && game && game->ShowVip());
    UI::VipLevelDigits::Draw(vip, vipLevelDecade.get(), vipLevelUnit.get(),
                             UI::VipLevelDigits::OneDigitOn::Tens);
}

void PlantUIView::SetPlayerPower() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint64_t effect = game && game->playerInfo() ? game->playerInfo()->PlayerEffect : 0;
    Label(power, Language::GetLanguageById(WordPower, UI::UIUtil::ParseResCount(effect)));
}

// Gold, diamonds, level text and avatar come from newValue, but SetExp and SetVIPLevelSprite read
// the GameProxy again, so they show the new state only if it is already stored there when this
// runs.
void PlantUIView::SetBaseResHandler(EBaseResType type, uint32_t, uint32_t newValue) {
    switch (type) {
        case EBaseResType::Exp:
            SetExp();
            break;
        case EBaseResType::Gold:
            Label(goldLabel, UI::UIUtil::ParseResCount(newValue));
            break;
        case EBaseResType::Diamond:
            Label(diamondLabel, UI::UIUtil::ParseResCount(newValue));
            break;
        case EBaseResType::Level:
            Label(levelLabel, Language::GetLanguageById(WordLevel, std::to_string(newValue)));
            // The bar is redrawn too, because the experience needed, its divisor, depends on the
            // level.
            SetExp();
            break;
        case EBaseResType::VipLevel:
            SetVIPLevelSprite();
            break;
        case EBaseResType::AvatarId:
            if (newValue != 0)
                UI::UIUtil::SetHeroPhoto(heroAvatar.get(), newValue);
            break;
        default:
            break;
    }
}

// Both names are ignored and the coloured name is read from the player info, which is why
// SetStarLevelHandler can call this with empty strings just to redraw it.
void PlantUIView::SetPlayerNameHandler(const std::string&, const std::string&) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (game && game->playerInfo())
        SetName(game->playerInfo()->ColorName());
}

void PlantUIView::SetStarLevelHandler(uint64_t guid, uint32_t, uint32_t,
                                      std::shared_ptr<const Hero::Model::HeroInfo> before) {
    const Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    auto hero = heroes ? heroes->GetHero(guid) : nullptr;
    // The hero is looked up by guid; if it is no longer in the proxy, the earlier record still
    // gives the template id. With neither, the id is 0, and the test for a main hero other than 0
    // below keeps two zeros from counting as a match.
    const uint32_t templateId = hero ? hero->TemplateId() : before ? before->TemplateId() : 0;
    const uint32_t main = UI::GameUtil::GetMainHeroId();
    if (main != 0 && templateId == main)
        SetPlayerNameHandler({}, {});
}

// Only reads isMyPlant, so it has to be called after the flag has changed. On a visited farm the
// header and the side menu make way for the return button; without a proxy the farm counts as the
// player's own.
void PlantUIView::ShowAndHiddenPlantInfo() {
    const PlantProxy* proxy = PlantProxy::Instance();
    const bool mine = !proxy || proxy->isMyPlant;
    Show(m_TopLeftObj, mine);
    Show(m_rightObj, mine);
    Show(m_returnHomeBtn, !mine);
}

// On a start the label shows the full VIP allowance without subtracting the used runs; otherwise
// it shows what is left, so 10 allowed and 3 used give 7.
void PlantUIView::SetAutoPlantEffect(bool isStartAuto) {
    auto vip = Game::VipData::GetVipData(BaseRes(EBaseResType::VipLevel));
    const uint32_t allowance = vip ? vip->autoFarmtimes : 0;
    if (isStartAuto) {
        Label(m_AutoPlantTimes, std::to_string(allowance));
        return;
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::PlantAutoPlantTimes) : 0;
    // What is left, never below none.
    Label(m_AutoPlantTimes, std::to_string(used >= allowance ? 0 : allowance - used));
}

void PlantUIView::ShowAutoPlantEffectObject(bool on) {
    Show(m_EffectAutoPlant, on);
}

// The ground is kept after the menu is hidden, and the shared pointer keeps the object alive even
// if PlantProxy replaces its map meanwhile.
void PlantUIView::ShowBottomMenu(std::shared_ptr<Model::FarmInfo> ground) {
    curFarmInfo = std::move(ground);
    Show(bottomMenuBG, true);
}

bool PlantUIView::BottomMenuShown() const {
    const Engine::SceneObject* o = bottomMenuBG.get();
    return o && o->activeSelf();
}

bool PlantUIView::MenuShown() const {
    const Engine::SceneObject* o = menuBG.get();
    return o && o->activeSelf();
}

void PlantUIView::ClickArrow() {
    Engine::SceneObject* arrow = gameObject()->Find("Core/Right/Button Arrow");
    // Read before the toggle, so below it means the old state: a menu that was hidden is now open,
    // and the arrow's children get x scale -1; closing sets them back to 1. The children are
    // mirrored, not the button object itself.
    const bool shown = MenuShown();
    Show(menuBG, !shown);
    if (arrow)
        for (const auto& child : arrow->children())
            if (Engine::SceneObject* c = child.get())
                c->localScale(shown ? Engine::Vector3(1, 1, 1) : Engine::Vector3(-1, 1, 1));
}

// Shows the message itself, so a caller just returns on false. A function without a row needs
// level 0 and therefore passes.
bool PlantUIView::VipEnough(uint32_t functionId) {
    auto row = Game::FunctionData::GetFunctionData(functionId);
    const uint32_t need = row ? row->vipLevel : 0;
    if (BaseRes(EBaseResType::VipLevel) < need) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordVipLow, need));
        return false;
    }
    return true;
}

// The checks run in the order VIP level, seeds, empty ground, and the first that fails decides the
// message.
void PlantUIView::BtnYijinazhongzhi() {
    if (!VipEnough(static_cast<uint32_t>(Game::FunctionType::OneKeyPlant)))
        return;
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy || proxy->GetSeedInfoList().empty()) {
        FlyWord(WordNoSeeds);
        return;
    }
    // One reclaimed ground without a seed is enough, since a single request covers the farm. The
    // return inside the loop also keeps the message below for the case that no such ground was
    // found.
    for (const auto& [id, ground] : proxy->FarmInfos())
        if (ground->isReclaimed && ground->seedId == 0) {
            if (PlantControl* c = Control())
                c->DoOneKeyPlant();
            return;
        }
    FlyWord(WordNoEmptyGround);
}

void PlantUIView::BtnYijinashouhuo() {
    if (!VipEnough(static_cast<uint32_t>(Game::FunctionType::OneKeyHarvest)))
        return;
    // Stops at the first ripe ground and sends one request for all; the message is reached only
    // when no ground, or no proxy, was found.
    if (PlantProxy* proxy = PlantProxy::Instance())
        for (const auto& [id, ground] : proxy->FarmInfos())
            if (ground->isReclaimed && ground->seedId != 0 && Ripe(*ground)) {
                if (PlantControl* c = Control())
                    c->DoOneKeyHarvest();
                return;
            }
    FlyWord(WordNothingRipe);
}

void PlantUIView::BtnZidongzhongzhi() {
    if (!VipEnough(static_cast<uint32_t>(Game::FunctionType::AutoPlant)))
        return;
    PlantProxy* proxy = PlantProxy::Instance();
    if (!proxy || proxy->GetSeedInfoList().empty()) {
        FlyWord(WordNoSeeds);
        return;
    }
    if (PlantControl* c = Control()) {
        // The button is a switch: the proxy's flag decides between start and cancel. It is not
        // changed here, so the view does not assume that the request succeeds.
        if (proxy->isAutoPlant)
            c->DoCancelAutoPlant();
        else
            c->DoAutoPlant();
    }
}

void PlantUIView::Btnzhongzibaoguo() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* bag = ui->Open<PlantBagView>(PlantBagView::PrefabPath))
            bag->groundID = 0;
}

void PlantUIView::BtnFriengs() {
    if (PlantControl* c = Control())
        c->GetFriendWaterWeel();
}

// Charges one unit for each started step of the remaining time: 601 seconds left at a step of 300
// cost 3. A finished ground costs 0, as does one without a growing time; a step of 0 is caught
// before the division. The result is always a whole number, so the later casts to uint32_t cut
// nothing off.
double PlantUIView::RipeCost(const Model::FarmInfo& ground) {
    const uint32_t step = Game::GameData::GetGameData().farmTimeCost;
    auto time = PlantUtil::GrowTime(ground);
    if (step == 0 || !time)
        return 0;
    const int64_t left = static_cast<int64_t>(*time) - PlantUtil::Elapsed(ground);
    return left <= 0 ? 0 : std::ceil(static_cast<double>(left) / static_cast<double>(step));
}

// Common end of both ripen buttons: hides the menu, then asks for confirmation with the price. The
// stock is compared before the dialog opens and decides what confirming does, either the caller's
// request or the hint that the currency is short.
void PlantUIView::Ripen(uint32_t word, double cost, std::function<void()> send) {
    Show(bottomMenuBG, false);
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    auto record = items ? items->GetItemInfo(Item::Model::ItemData::JINZUAN_ID) : nullptr;
    std::function<void()> confirm = std::move(send);
    // The dialog can outlive this view, so the callback holds a Ref and checks it instead of
    // capturing the bare pointer. The price is still shown in this case, and only the action
    // behind the confirm button differs.
    if (record && static_cast<double>(record->m_uiCount) < cost)
        confirm = [self = Engine::Ref<PlantUIView>(this)] {
            if (PlantUIView* view = self.get())
                view->StartCoroutine(view->LackAfter());
        };
    UI::Alert::ConfirmWithClose("", Language::GetLanguageById(word, cost), std::move(confirm), nullptr);
}

// Started as a coroutine of the view, so the confirm callback returns at once and the hint follows
// 0.4 seconds later.
Engine::Task PlantUIView::LackAfter() {
    co_await Engine::WaitSeconds(0.4);
    ResSystemTips::ResSystemTips::ShowResTips(
        Game::GameResData(Game::EGameResType::ITEM, Item::Model::ItemData::JINZUAN_ID, 1),
        Game::ResTipsType::Lack, std::nullopt);
}

void PlantUIView::BtnLijichengshu() {
    std::shared_ptr<Model::FarmInfo> ground = curFarmInfo;
    if (!ground)
        return;
    const double cost = RipeCost(*ground);
    // Id and price are captured by value: the request carries the price the player saw, although
    // the remaining time goes on shrinking while the dialog is open, and a new choice of ground
    // does not redirect it.
    Ripen(WordRipeCost, cost, [id = ground->groundId, cost] {
        if (PlantControl* c = Control())
            c->DoRipeImmediately(id, static_cast<uint32_t>(cost));
    });
}

// Each growing ground is rounded up on its own before adding: two grounds with 10 seconds left at
// a step of 60 cost 2, not 1. Empty and finished grounds are left out.
void PlantUIView::BtnQuanbuchengshu() {
    double sum = 0;
    if (PlantProxy* proxy = PlantProxy::Instance())
        for (const auto& [id, ground] : proxy->FarmInfos())
            if (Growing(*ground))
                sum += RipeCost(*ground);
    Ripen(WordRipeAllCost, sum, [sum] {
        if (PlantControl* c = Control())
            c->DoAllRipe(static_cast<uint32_t>(sum));
    });
}

void PlantUIView::Water(bool five) {
    std::shared_ptr<Model::FarmInfo> ground = curFarmInfo;
    PlantProxy* proxy = PlantProxy::Instance();
    if (!ground || !proxy)
        return;
    // A well that has had no record yet is created full by MyWeelInfo, so this comparison also
    // works before the first one arrives. Equal to the cost is enough.
    if (proxy->MyWeelInfo().curWater < Game::GameData::GetGameData().waterCost) {
        FlyWord(WordLowWater);
        return;
    }
    if (PlantControl* c = Control())
        c->DoWaterGround(ground->groundId, five);
}

void PlantUIView::BtnJiaoshuiyici() {
    Water(false);
}

void PlantUIView::BtnJiaoshuiwuci() {
    Water(true);
}

void PlantUIView::HiddenBottomBtnList() {
    Show(bottomMenuBG, false);
}

// Only asks the controller; isMyPlant and the visible parts are not touched here.
void PlantUIView::BtnReturnMyPlant() {
    if (PlantControl* c = Control())
        c->DoReturnMyPlant();
}

// The view is destroyed last, after the windows are closed and the home scene is requested, so
// nothing here uses it afterwards.
void PlantUIView::returnHome() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->CloseAll();
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->LoadHome();
    Engine::SceneObject::Destroy(this);
}

void PlantUIView::ClickGold() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(Game::FunctionType::RechargeItem,
                                 Game::GameData::GetGameData().buyGoldDirection);
}

// Takes the first way that applies: a closed recharge function ends the click, then the
// first-recharge link may handle it, and otherwise the shop opens.
void PlantUIView::ClickDiamond() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Recharge, true))
        return;
    const NewHand::Model::NewHandProxy* guide = NewHand::Model::NewHandProxy::instance;
    // Without a guide proxy the guide counts as done; with one, no function opening may be pending
    // and the step must have the end value.
    const bool guideDone =
        !guide || (guide->CurrentFunctionOpenName().empty() && guide->CurrentStep() == 2147483647u);
    const PlantLinks& links = PlantLinks::Get();
    // The order of the tests matters: the link is not called while the guide runs, and an unset
    // link is never invoked. If it returns false, the click goes on to the normal shop.
    if (guideDone && links.openFirstRecharge && links.openFirstRecharge())
        return;
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
}

}  // namespace Zel::Plant::View
